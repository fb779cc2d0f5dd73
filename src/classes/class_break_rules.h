#pragma once
#include "classes/class_window_kind.h"

#include <QString>

namespace corvane {

struct class_boxes;
struct class_record;

// The compulsory break ("Break" tab) and the minimum rest between shifts ("Shift Work Rules").
// The arrows step by one roster period of the window's period count (48: half an hour, 96: a
// quarter); any other count steps by nothing.

// Ticking or unticking the break: the edit window shows the record's accepted values, or "N/A".
void tick_compulsory_break(class_window window, class_boxes& boxes, const class_record& record);
// Leaving the hours before the break; True when the focus stays in the box.
bool leave_hours_before_break(class_window window, class_boxes& boxes, class_record& record);
// Leaving the break length (the edit window only); True when the focus stays in the box.
bool leave_break_length(class_boxes& boxes, class_record& record);
void step_hours_before_break(class_window window, bool up, int period_count, class_boxes& boxes,
                             class_record& record);
void step_break_length(class_window window, bool up, int period_count, class_boxes& boxes,
                       class_record& record);

// Ticking or unticking the rest requirement puts "00.00" into its box.
void tick_min_hours_between_shifts(class_boxes& boxes);
// Leaving the rest box: cut down to whole periods, at least one period (with its message).
void leave_min_hours_between_shifts(class_boxes& boxes);
void step_min_hours_between_shifts(bool up, int period_count, class_boxes& boxes, class_record& record);

} // namespace corvane
