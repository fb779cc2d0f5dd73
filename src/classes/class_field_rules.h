#pragma once
#include "classes/class_window_kind.h"

#include <QString>

namespace corvane {

struct class_boxes;
struct class_record;

// The boxes of the hour limits, penalties and preferred durations that have rules of their own.
enum class class_number_box {
    field1,
    field2,
    field3,
    field4,
    field5,
    field6,
    field7,
    optimal_max_hrs_text,
    optimal_min_hrs_text,
    optimal_mean_hrs_text,
    standard_deviation_text,
};

// Whether the key (its character; "\r" for Enter, "\b" for Backspace) may reach the box. A
// refused key shows its message. The edit window's deviation box takes any key.
bool accept_class_box_key(class_window window, class_number_box box, QChar key);

// Entering a box: a 0 is emptied where the window does that, an empty deviation becomes 1.
void enter_class_box(class_window window, class_number_box box, class_boxes& boxes);

// Leaving a box: its checks, with their messages, and the couplings between the daily limits
// and the preferred durations, which compare with the working record. True when the box refused
// its value and keeps the focus.
bool leave_class_box(class_window window, class_number_box box, class_boxes& boxes, class_record& record);

// Puts the working mean back half-way between the working minimum and maximum when it is not
// strictly between them, and shows it.
void check_optimal_mean_hours(class_boxes& boxes, class_record& record);

// Whether the preview may draw: the three optimal boxes hold numbers above 0.
bool optimal_hours_complete(const class_boxes& boxes);

// OK's check: every rule runs and shows one box per failed rule, in a fixed order; True when all
// passed. The rates counted are those of the class id given. Beyond the single limits, a
// minimum above its maximum (per week or per day) is refused once those limits passed.
bool check_fields(class_window window, const class_boxes& boxes, const class_record& record, int class_id);

} // namespace corvane
