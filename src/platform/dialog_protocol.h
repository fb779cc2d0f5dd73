#pragma once
#include <QDate>
#include <QString>

namespace corvane {

// How a dialog answers its caller: the caller sets the result to neutral, shows the dialog,
// then reads the result and the global the dialog filled.
inline constexpr int dialog_cancelled = 100;
inline constexpr int dialog_ok = 101;
inline constexpr int dialog_neutral = 102;
inline constexpr int dialog_remove_existing_bookings = 200;
inline constexpr int dialog_retain_existing_bookings = 201;

extern int g_dialog_result;
extern int g_selected_id;
extern QString g_import_file_path;
// The calendar's mode, set by its caller and put back to 0 once it has closed: 1 (Monday) .. 7
// (Sunday) picks the first day of a week starting on that weekday; 0 or less picks any date.
extern int g_calendar_start_day;
extern QDate g_calendar_date;
// The calendar's choice as the text it showed, for callers that keep the text.
extern QString g_calendar_date_text;

// Puts every dialog global back as at start-up (tests use it between cases).
void reset_dialog_protocol();

} // namespace corvane
