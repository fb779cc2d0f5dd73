/*
 * Text rules of the add-required-shift dialog: stepping the time and number boxes, and turning the
 * three boxes into a required_shift_record through the roster period conversions.
 */
#include "roster/dialogs/required_shift_entry.h"

#include "roster/model/required_shift_record.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_time_texts.h"

namespace corvane {

QString step_required_shift_time(const QString& time_text, bool up) {
    return up ? increment_time_text_quarter_hour(time_text.trimmed())
              : decrement_time_text_quarter_hour(time_text.trimmed());
}

QString end_time_after_start_change(const QString& start_text, const QString& end_text) {
    // The end is read in end form (-1) and the start in start form (0), the same way
    // read_required_shift_entry converts them.
    if (convert_24_hour_time_to_roster_period(end_text.trimmed(), -1) <
        convert_24_hour_time_to_roster_period(start_text.trimmed(), 0))
        return start_text;
    return end_text;
}

QString step_required_shift_number(const QString& text, bool up) {
    // toInt gives 0 for text that is no number, so "x" steps up to 1, or down to -1, which the
    // floor then lifts to 1.
    int value = text.trimmed().toInt() + (up ? 1 : -1);
    if (value < 1)
        value = 1;
    return QString::number(value);
}

bool read_required_shift_entry(const QString& start_text, const QString& end_text, const QString& staff_text,
                               required_shift_record& shift, QString& message) {
    const int start_period = convert_24_hour_time_to_roster_period(start_text.trimmed(), 0);
    const int end_period = convert_24_hour_time_to_roster_period(end_text.trimmed(), -1);
    // Equal periods are rejected too, so a shift covers at least one period.
    if (start_period >= end_period) {
        message = QStringLiteral("You must enter an 'End Time' greater than the 'Start Time'\r\n\r\n"
                                 "This roster has a start time of: ") +
                  convert_actual_period_to_24_hour_time(get_roster_start_time_as_actual_period(), 0);
        return false;
    }
    bool number = false;
    // Passing the flag rejects "3a" and an empty box, which plain toInt would read as 0.
    const int staff = staff_text.trimmed().toInt(&number);
    if (!number || staff < 1) {
        message = QStringLiteral("Please enter a 'Required Staff Count' of 1 or more.");
        return false;
    }
    // The shift is written only after both checks pass, so a failed read leaves it as it was.
    shift.start_period = start_period;
    shift.start_time24hr = start_text.trimmed();
    shift.end_period = end_period;
    shift.end_time24hr = end_text.trimmed();
    shift.required_staff_count = staff;
    return true;
}

} // namespace corvane
