#pragma once

namespace corvane {

// The numbers of the dialog answers (dialog_answer.h), for the code that still passes them on as
// plain numbers: a long preparation that the user cancelled returns dialog_cancelled.
inline constexpr int dialog_cancelled = 100;
inline constexpr int dialog_ok = 101;
inline constexpr int dialog_neutral = 102;
inline constexpr int dialog_remove_existing_bookings = 200;
inline constexpr int dialog_retain_existing_bookings = 201;

} // namespace corvane
