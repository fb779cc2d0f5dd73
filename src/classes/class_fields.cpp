/*
 * Moves a class between its stored record and the texts and ticks its window's boxes show. A new
 * class starts from setup_new_class_record and new_class_boxes; an existing class fills the boxes
 * through boxes_of_class; get_fields then writes the boxes back into the same record. Yes/no
 * columns are stored as -1 for yes and 0 for no, and a box whose feature is off shows "N/A" or
 * stays empty.
 */
#include "classes/class_fields.h"

#include "classes/class_box_numbers.h"
#include "data/ztable_class.h"

namespace corvane {

namespace {

constexpr int ordinary_pay_percent = 100;
// The value get_fields writes into Hours_Between_Shifts whatever the boxes hold.
constexpr double hours_between_shifts_written = 10;

// Turns a tick into the stored flag: ticked gives -1, unticked gives 0.
int flag_of(bool ticked) {
    return ticked ? -1 : 0;
}

// Zero-pads to five characters with two decimals, so 8 shows as "08.00" and 12.5 as "12.50".
QString two_decimals(double value) {
    return QString::asprintf("%05.2f", value);
}

} // namespace

void setup_new_class_record(class_record& record, int reserved_class_id) {
    // Resetting the whole record first means nothing from an earlier class survives into the new
    // one.
    record = class_record{};
    record.Class_Id = reserved_class_id;
    // The windows never show the overtime penalty; a new class pays overtime at ordinary rate
    // until its overtime bands say otherwise.
    record.Overtime_Penalty = ordinary_pay_percent;
}

class_boxes new_class_boxes() {
    class_boxes boxes;
    // The weekly and daily limits start at 0, and the three day penalties start at 100.
    boxes.field1 = boxes.field2 = boxes.field3 = boxes.field4 = QStringLiteral("0");
    boxes.field5 = boxes.field6 = boxes.field7 = QStringLiteral("100");
    boxes.Check1 = true;
    boxes.standard_deviation_text = QStringLiteral("1");
    return boxes;
}

class_boxes boxes_of_class(const class_record& record) {
    class_boxes boxes;
    boxes.Text4 = record.Class_Name.trimmed();
    boxes.Text3 = record.Abbreviation.trimmed();
    boxes.field1 = box_number_text(record.Max_Hrs_Week);
    boxes.field2 = box_number_text(record.Min_Hrs_Week);
    boxes.field3 = box_number_text(record.Max_Hrs_Day);
    boxes.field4 = box_number_text(record.Min_Hrs_Day);
    boxes.field5 = QString::number(record.Saturday_Penalty);
    boxes.field6 = QString::number(record.Sunday_Penalty);
    boxes.field7 = QString::number(record.Public_Holiday_Penalty);
    // Any nonzero flag counts as ticked here.
    boxes.compulsory_break_checkbox = record.has_compulsory_break != 0;
    if (boxes.compulsory_break_checkbox) {
        boxes.field9 = box_number_text(record.Hrs_Before_Break);
        boxes.field10 = box_number_text(record.Length_Of_Compulsory_Break);
    } else {
        // Without a break, both break boxes show "N/A" instead of the stored numbers.
        boxes.field9 = boxes.field10 = QStringLiteral("N/A");
    }
    boxes.optimal_max_hrs_text = box_number_text(record.optimal_maximum_hours);
    boxes.optimal_min_hrs_text = box_number_text(record.optimal_minimum_hours);
    boxes.optimal_mean_hrs_text = box_number_text(record.optimal_mean_hours);
    boxes.standard_deviation_text = box_number_text(record.standard_deviation);
    // Unlike the other flags, only exactly -1 ticks this box.
    boxes.Check1 = record.Penalty_Override == -1;
    boxes.min_hours_between_shifts_checkbox = record.require_minimum_hours_between_shifts != 0;
    // When the requirement is off, the box stays empty rather than showing the stored hours.
    if (boxes.min_hours_between_shifts_checkbox)
        boxes.min_hours_between_shifts_field = two_decimals(record.minimum_hours_between_shifts);
    return boxes;
}

void get_fields(const class_boxes& boxes, class_record& record) {
    record.Class_Name = boxes.Text4.left(class_name_width).trimmed();
    record.Abbreviation = boxes.Text3.left(class_abbreviation_width).trimmed();
    record.Max_Hrs_Week = leading_number(boxes.field1);
    record.Min_Hrs_Week = leading_number(boxes.field2);
    record.Max_Hrs_Day = leading_number(boxes.field3);
    record.Min_Hrs_Day = leading_number(boxes.field4);
    record.Saturday_Penalty = leading_whole_number(boxes.field5);
    record.Sunday_Penalty = leading_whole_number(boxes.field6);
    record.Public_Holiday_Penalty = leading_whole_number(boxes.field7);
    record.has_compulsory_break = flag_of(boxes.compulsory_break_checkbox);
    // An unticked break stores 0 for both break values, whatever text (such as "N/A") the boxes
    // hold.
    record.Hrs_Before_Break = boxes.compulsory_break_checkbox ? leading_number(boxes.field9) : 0.0f;
    record.Length_Of_Compulsory_Break =
        boxes.compulsory_break_checkbox ? leading_number(boxes.field10) : 0.0f;
    record.Penalty_Override = flag_of(boxes.Check1);
    record.Hours_Between_Shifts = hours_between_shifts_written;
    record.optimal_minimum_hours = leading_number(boxes.optimal_min_hrs_text);
    record.optimal_maximum_hours = leading_number(boxes.optimal_max_hrs_text);
    record.optimal_mean_hours = leading_number(boxes.optimal_mean_hrs_text);
    record.standard_deviation = leading_number(boxes.standard_deviation_text);
    record.require_minimum_hours_between_shifts = flag_of(boxes.min_hours_between_shifts_checkbox);
    record.minimum_hours_between_shifts = leading_number(boxes.min_hours_between_shifts_field);
}

} // namespace corvane
