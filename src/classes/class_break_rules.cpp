/*
 * Applies the Break and Shift Work Rules of a class window to a class_boxes snapshot and to the
 * class_record that is being edited. Leaving a box checks the hours before the break plus the
 * break length against the record's daily maximum and minimum hours. A refused value restores the
 * record's accepted one, and the return value tells the caller whether focus stays in the box. The
 * arrows step by one roster period, and some paths also store the new value in the record.
 */
#include "classes/class_break_rules.h"

#include "app/preferences.h"
#include "classes/class_box_numbers.h"
#include "classes/class_fields.h"
#include "data/ztable_class.h"
#include "platform/message_box.h"
#include "platform/text_lines.h"

#include <cmath>

namespace corvane {

namespace {

const QString not_applicable = QStringLiteral("N/A");

QString break_sum_message(const QString& limit) {
    return QStringLiteral(
               "You can't have a duration of time 'Hours to Compulsory Break' + 'Length of Compulsory "
               "Break'") +
           crlf + QStringLiteral("greater than or equal to the '%1'").arg(limit);
}

void maximum_message() {
    message_box(break_sum_message(QStringLiteral("Maximum Hours Per Day")));
}

void minimum_message() {
    message_box(break_sum_message(QStringLiteral("Minimum Hours Per Day")));
}

// A count other than 48 or 96 gives a step of 0, so the arrows then leave the value as it is.
float step_of(int period_count) {
    if (period_count == 48)
        return 0.5f;
    if (period_count == 96)
        return 0.25f;
    return 0;
}

// The stepped number, computed in decimal: written as its shortest text and read back.
float stepped(const QString& text, bool up, int period_count) {
    const float step = step_of(period_count);
    // The text round trip also floors negatives: "0.25" stepped down by 0.5 gives -0.25, whose
    // text "-0.25" reads back as 0.
    return leading_number(box_number_text(leading_number(text) + (up ? step : -step)));
}

// Zero-padded to five characters with two decimals, so 1.5 becomes "01.50", which fits the "99.99"
// input mask.
QString rest_text(float hours) {
    return QString::asprintf("%05.2f", static_cast<double>(hours));
}

// A box holding only mask blanks (spaces or underscores) and the point counts as empty. An empty
// text counts as blank too.
bool is_blank_rest(const QString& text) {
    for (const QChar c : text) {
        if (c != u' ' && c != u'_' && c != u'.')
            return false;
    }
    return true;
}

} // namespace

void tick_compulsory_break(class_window window, class_boxes& boxes, const class_record& record) {
    // The add window does not change the boxes when the break is ticked.
    if (window == class_window::add)
        return;
    if (boxes.compulsory_break_checkbox) {
        boxes.field9 = box_number_text(record.Hrs_Before_Break);
        boxes.field10 = box_number_text(record.Length_Of_Compulsory_Break);
    } else {
        boxes.field9 = boxes.field10 = not_applicable;
    }
}

bool leave_hours_before_break(class_window window, class_boxes& boxes, class_record& record) {
    const float hours = leading_number(boxes.field9);
    // The add window refuses only 0. Any other value is left in the box as typed and is not stored
    // in the record here.
    if (window == class_window::add) {
        if (hours != 0)
            return false;
        message_box(QStringLiteral("Can't have a 0% work hours before a break."), mb_information);
        boxes.field9 = QStringLiteral("1");
        return true;
    }
    // The break length used for the check is the record's accepted value, not the length box.
    const float length = as_float(record.Length_Of_Compulsory_Break);
    const QString previous = box_number_text(record.Hrs_Before_Break);
    if (hours == 0) {
        message_box(QStringLiteral("Can't have a '0' work hours before a break."), mb_information);
        boxes.field9 = previous;
        return true;
    }
    // With a maximum of 8 hours and a break of 0.5, typing 7.5 gives 8.0 >= 8. The old value is
    // restored and focus stays.
    if (hours + length >= as_float(record.Max_Hrs_Day)) {
        maximum_message();
        boxes.field9 = previous;
        return true;
    }
    // Crossing the daily minimum also restores the old value, but focus is allowed to move on.
    if (hours + length >= as_float(record.Min_Hrs_Day)) {
        minimum_message();
        boxes.field9 = previous;
        return false;
    }
    // The record takes the hours only after both checks pass, and the box is rewritten in its
    // normalised form.
    boxes.field9 = box_number_text(hours);
    record.Hrs_Before_Break = hours;
    return false;
}

// The same checks as for the hours before the break, with the roles swapped, and without the zero
// test.
bool leave_break_length(class_boxes& boxes, class_record& record) {
    const float length = leading_number(boxes.field10);
    const float hours = as_float(record.Hrs_Before_Break);
    const QString previous = box_number_text(record.Length_Of_Compulsory_Break);
    if (hours + length >= as_float(record.Max_Hrs_Day)) {
        maximum_message();
        boxes.field10 = previous;
        return true;
    }
    if (length + hours >= as_float(record.Min_Hrs_Day)) {
        minimum_message();
        boxes.field10 = previous;
        return false;
    }
    boxes.field10 = box_number_text(length);
    record.Length_Of_Compulsory_Break = length;
    return false;
}

void step_hours_before_break(class_window window, bool up, int period_count, class_boxes& boxes,
                             class_record& record) {
    if (!up) {
        // Stepping down an empty box does nothing. Stepping down never checks the daily limits.
        if (boxes.field9.trimmed().isEmpty())
            return;
        const float v = std::max(stepped(boxes.field9, false, period_count), 0.0f);
        boxes.field9 = box_number_text(v);
        record.Hrs_Before_Break = v;
        return;
    }
    // The up arrow starts an empty box from 0. Only the edit window checks the daily maximum, and
    // it falls back to the stored hours.
    if (boxes.field9.isEmpty())
        boxes.field9 = QStringLiteral("0");
    float v = stepped(boxes.field9, true, period_count);
    if (window == class_window::edit &&
        as_float(record.Length_Of_Compulsory_Break) + v >= as_float(record.Max_Hrs_Day)) {
        maximum_message();
        v = as_float(record.Hrs_Before_Break);
    }
    boxes.field9 = box_number_text(v);
    record.Hrs_Before_Break = v;
}

void step_break_length(class_window window, bool up, int period_count, class_boxes& boxes,
                       class_record& record) {
    if (!up) {
        if (boxes.field10.trimmed().isEmpty())
            return;
        const float v = stepped(boxes.field10, false, period_count);
        // Stepping down changes only the box, which shows "0" at or below zero. The record's break
        // length is not updated here.
        boxes.field10 = v > 0 ? box_number_text(v) : QStringLiteral("0");
        return;
    }
    if (boxes.field10.isEmpty())
        boxes.field10 = QStringLiteral("0");
    float v = stepped(boxes.field10, true, period_count);
    if (window == class_window::edit && as_float(record.Hrs_Before_Break) + v >= as_float(record.Max_Hrs_Day)) {
        maximum_message();
        v = as_float(record.Length_Of_Compulsory_Break);
    }
    boxes.field10 = box_number_text(v);
    record.Length_Of_Compulsory_Break = v;
}

void tick_min_hours_between_shifts(class_boxes& boxes) {
    boxes.min_hours_between_shifts_field = QStringLiteral("00.00");
}

void leave_min_hours_between_shifts(class_boxes& boxes) {
    // The preference is read here rather than taken from the window. Any count other than 96 cuts
    // to half hours.
    const int per_hour = get_user_preference(QStringLiteral("roster_period_count")) == 96 ? 4 : 2;
    // The value is cut down to whole periods: 2.7 with 2 periods per hour gives floor(5.4)/2 =
    // 2.5, shown as "02.50".
    float v = std::floor(leading_number(boxes.min_hours_between_shifts_field.trimmed()) *
                         static_cast<float>(per_hour)) /
              static_cast<float>(per_hour);
    // A value below one period, such as 0.3 in half hours, floors to 0, so it is raised to one
    // period with a message. The record is not changed here.
    if (v == 0) {
        message_box(QStringLiteral("If you elect to use the 'Minimum Hours between Shifts' option, then the "
                                   "value must be greater than 0"));
        v = 1.0f / static_cast<float>(per_hour);
    }
    boxes.min_hours_between_shifts_field = rest_text(v);
}

void step_min_hours_between_shifts(bool up, int period_count, class_boxes& boxes, class_record& record) {
    QString& text = boxes.min_hours_between_shifts_field;
    if (!up && is_blank_rest(text))
        return;
    if (is_blank_rest(text))
        text = QStringLiteral("00.00");
    float v = stepped(text.trimmed(), up, period_count);
    // Stepping down cannot reach zero: a result of 0 or less becomes one step.
    if (!up && v <= 0)
        v = step_of(period_count);
    text = rest_text(v);
    record.minimum_hours_between_shifts = v;
}

} // namespace corvane
