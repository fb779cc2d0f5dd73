#pragma once
#include "classes/class_window_kind.h"

#include <QString>

namespace corvane {

struct class_record;

// The texts and ticks of the class windows' boxes, named as the controls. The window copies its
// controls into this and back, so that the rules run without a window.
struct class_boxes {
    QString Text4;                          // class name
    QString Text3;                          // abbreviation
    QString field1, field2, field3, field4; // weekly maximum and minimum, daily maximum and minimum
    QString field5, field6, field7;         // Saturday, Sunday and public-holiday penalty
    QString field9, field10;                // hours before the break, length of the break
    bool Check1 = false;                    // day penalties override the overtime bands
    bool compulsory_break_checkbox = false;
    QString optimal_min_hrs_text, optimal_max_hrs_text, optimal_mean_hrs_text, standard_deviation_text;
    bool min_hours_between_shifts_checkbox = false;
    QString min_hours_between_shifts_field;
};

// The add window's fresh record: blank and zero, a deviation of 1 and ordinary pay (100) as the
// overtime penalty. The id is the one the window reserved.
void setup_new_class_record(class_record& record, int reserved_class_id);

// What the boxes show when a window opens: the add window's defaults, or the edit window's class.
class_boxes new_class_boxes();
class_boxes boxes_of_class(const class_record& record);

// Copies every box into the record (the name cut to 25 characters, penalties rounded half to
// even, the break only when the class has one). Hours_Between_Shifts is always 10; the id and
// the overtime penalty are left as the record holds them.
void get_fields(const class_boxes& boxes, class_record& record);

} // namespace corvane
