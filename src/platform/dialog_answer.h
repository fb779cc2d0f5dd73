#pragma once
// The answers a dialog gives its caller. The numbers are the ones stored and compared by the
// program's older callers, so they stay as they are.
namespace corvane {

enum class dialog_answer : int {
    cancelled = 100,
    ok = 101,
    neutral = 102,
    remove_existing_bookings = 200,
    retain_existing_bookings = 201,
};

} // namespace corvane
