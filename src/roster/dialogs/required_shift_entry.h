#pragma once
// What the add-required-shift dialog checks before it stores a shift, without the window.
#include <QString>

namespace corvane {

struct required_shift_record;

// The time boxes' quarter-hour steps: `up` 15 minutes later, else earlier.
QString step_required_shift_time(const QString& time_text, bool up);
// The start box after a key: when the end (end form) now lies before the start (start form), the
// end box takes the start's text; otherwise the end as it is.
QString end_time_after_start_change(const QString& start_text, const QString& end_text);
// A number box after an arrow key: +1 or -1, never below 1. Text that is no number counts as 0.
QString step_required_shift_number(const QString& text, bool up);

// Reads the boxes into the shift: the periods from the trimmed times (start form, end form), the
// time texts as typed (trimmed) and the staff count. False, with the message to show, when the end
// is not after the start or the staff count is not a whole number of at least 1; the shift is then
// unchanged.
bool read_required_shift_entry(const QString& start_text, const QString& end_text, const QString& staff_text,
                               required_shift_record& shift, QString& message);

} // namespace corvane
