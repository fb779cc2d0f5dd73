/*
 * Checks and corrects the class windows' number boxes as focus enters and leaves them, and checks
 * the whole form before it is saved. The boxes' texts travel in class_boxes, and numbers the edit
 * window accepts are copied into class_record. The record also keeps the last accepted values,
 * which put a refused box back. accept_class_box_key filters keystrokes, enter_class_box clears
 * placeholder zeros on entry, and leave_class_box sends each box to its own rule, which may
 * rewrite boxes and record and returns true when focus should stay; check_fields runs over
 * everything at OK. The add window mostly checks only the absolute limits and keeps numbers it
 * refused.
 */
#include "classes/class_field_rules.h"

#include "app/name_characters.h"
#include "app/preferences.h"
#include "app/time_text_checks.h"
#include "classes/class_box_numbers.h"
#include "classes/class_fields.h"
#include "data/ztable_class.h"
#include "data/ztable_class_job_description_pay_rate.h"
#include "platform/message_box.h"
#include "platform/text_lines.h"

namespace corvane {

namespace {

// A week's limit is 7 × 24 = 168 hours; exactly 168, or exactly 24 a day, is still allowed.
constexpr float hours_in_week = 168;
constexpr float hours_in_day = 24;
// Deviations above this are cut back to it when the box is left; exactly 30 stays.
constexpr float deviation_ceiling = 30;

// Returns a reference so callers can rewrite the chosen box in place. standard_deviation_text
// breaks out to the last return, so every enumerator yields a box.
QString& text_of(class_boxes& boxes, class_number_box box) {
    switch (box) {
    case class_number_box::field1:
        return boxes.field1;
    case class_number_box::field2:
        return boxes.field2;
    case class_number_box::field3:
        return boxes.field3;
    case class_number_box::field4:
        return boxes.field4;
    case class_number_box::field5:
        return boxes.field5;
    case class_number_box::field6:
        return boxes.field6;
    case class_number_box::field7:
        return boxes.field7;
    case class_number_box::optimal_max_hrs_text:
        return boxes.optimal_max_hrs_text;
    case class_number_box::optimal_min_hrs_text:
        return boxes.optimal_min_hrs_text;
    case class_number_box::optimal_mean_hrs_text:
        return boxes.optimal_mean_hrs_text;
    case class_number_box::standard_deviation_text:
        break;
    }
    return boxes.standard_deviation_text;
}

// The four hour-limit boxes are, by the rules leave_class_box sends them to, weekly maximum,
// weekly minimum, daily maximum and daily minimum.
bool is_hour_limit(class_number_box box) {
    return box == class_number_box::field1 || box == class_number_box::field2 ||
           box == class_number_box::field3 || box == class_number_box::field4;
}

// Penalty boxes take whole numbers only: accept_class_box_key refuses the decimal point in them.
bool is_penalty(class_number_box box) {
    return box == class_number_box::field5 || box == class_number_box::field6 ||
           box == class_number_box::field7;
}

void inform(const QString& text) {
    message_box(text, mb_ok_only | mb_information);
}

// Returns true, after telling the user, only for numbers above 168; callers then keep focus in the
// box.
bool refuse_weekly_above_limit(float number) {
    if (number <= hours_in_week)
        return false;
    inform(QStringLiteral("Can't Work more than 168 hours in a week"));
    return true;
}

bool refuse_daily_above_limit(float number) {
    if (number <= hours_in_day)
        return false;
    inform(QStringLiteral("Can't Work more than 24 hours in a day."));
    return true;
}

// The step follows the roster preference: 96 periods a day give quarter hours, 48 give half hours,
// and any other count shows no message at all.
void show_period_message() {
    const int count = get_user_preference(QStringLiteral("roster_period_count"));
    const QString step = count == 96 ? QStringLiteral("1/4") : QStringLiteral("1/2");
    if (count != 48 && count != 96)
        return;
    inform(
        QStringLiteral("The current preference set for the Roster Form is scheduling by %1 hour increments.")
            .arg(step) +
        crlf + crlf +
        QStringLiteral("The value for this field needs to be equally divisible by %1 hour.").arg(step));
}

// The add window checks only the 168-hour limit and keeps the number. In the edit window both
// boxes' current texts are compared. Leaving the maximum is refused when the minimum is equal to
// or above it, and field1 then shows Max_Hrs_Week again; leaving the minimum is accepted while the
// maximum is not below it. Example: minimum 40, maximum typed as 38: refused and the stored
// maximum comes back.
bool leave_weekly_box(class_window window, class_number_box box, class_boxes& boxes, class_record& record) {
    const float number = leading_number(text_of(boxes, box));
    if (refuse_weekly_above_limit(number))
        return true;
    if (window == class_window::add)
        return false;
    const float maximum = leading_number(boxes.field1);
    const float minimum = leading_number(boxes.field2);
    if (box == class_number_box::field1) {
        if (minimum >= maximum) {
            inform(QStringLiteral("Please enter a value more than the 'Minimum Hours Per Week'") + crlf +
                   QStringLiteral("in the 'Maximum Hours Per Week' field."));
            boxes.field1 = box_number_text(record.Max_Hrs_Week);
            return true;
        }
        record.Max_Hrs_Week = number;
        return false;
    }
    if (maximum >= minimum) {
        record.Min_Hrs_Week = number;
        return false;
    }
    inform(QStringLiteral("Please enter a value less than or equal to the 'Maximum Hours Per Week'") + crlf +
           QStringLiteral("in the 'Minimum Hours Per Week' field."));
    boxes.field2 = box_number_text(record.Min_Hrs_Week);
    return true;
}

// The edit window checks in order: the 24-hour limit, then the weekly maximum's text, then the
// roster step, stopping at the first refusal. Only an accepted number reaches Max_Hrs_Day.
bool leave_daily_maximum(class_window window, class_boxes& boxes, class_record& record) {
    const float number = leading_number(boxes.field3);
    bool keep_focus = false;
    if (window == class_window::add) {
        keep_focus = refuse_daily_above_limit(number);
        // The add window keeps even a refused number; OK refuses it later.
        record.Max_Hrs_Day = number;
        // In the add window the optimal maximum is raised to a larger daily maximum. Example:
        // daily 10, optimal 8 gives an optimal 10.
        if (as_float(record.Max_Hrs_Day) > as_float(record.optimal_maximum_hours)) {
            record.optimal_maximum_hours = record.Max_Hrs_Day;
            boxes.optimal_max_hrs_text = box_number_text(record.optimal_maximum_hours);
        }
    } else {
        if (refuse_daily_above_limit(number)) {
            keep_focus = true;
        } else if (leading_number(boxes.field1) < number) {
            inform(QStringLiteral("Please enter a value less than or equal to the 'Maximum Hours Per Week'") +
                   crlf + QStringLiteral("in the 'Maximum Hours Per Day' field."));
            boxes.field3 = box_number_text(record.Max_Hrs_Day);
            keep_focus = true;
        } else if (is_multiple_of_roster_period(number)) {
            record.Max_Hrs_Day = number;
        } else {
            show_period_message();
            keep_focus = true;
        }
        // In the edit window the optimal maximum is lowered to the stored daily maximum, even
        // after a refusal. Example: daily 8, optimal 10 gives an optimal 8. Either way the mean is
        // then moved back between the optimal limits.
        if (as_float(record.Max_Hrs_Day) < as_float(record.optimal_maximum_hours)) {
            record.optimal_maximum_hours = record.Max_Hrs_Day;
            boxes.optimal_max_hrs_text = box_number_text(record.optimal_maximum_hours);
        }
    }
    check_optimal_mean_hours(boxes, record);
    return keep_focus;
}

// The edit window refuses numbers above 24 or above the daily maximum's text and puts Min_Hrs_Day
// back in the box. The add window keeps any number.
bool leave_daily_minimum(class_window window, class_boxes& boxes, class_record& record) {
    const float number = leading_number(boxes.field4);
    bool keep_focus = false;
    if (window == class_window::add) {
        keep_focus = refuse_daily_above_limit(number);
        record.Min_Hrs_Day = number;
    } else if (refuse_daily_above_limit(number)) {
        keep_focus = true;
    } else if (leading_number(boxes.field3) >= number) {
        record.Min_Hrs_Day = number;
    } else {
        inform(QStringLiteral("Please enter a value less than or equal to the 'Maximum Hours Per Dayk'") +
               crlf + QStringLiteral("in the 'Minimum Hours Per Day' field."));
        boxes.field4 = box_number_text(record.Min_Hrs_Day);
        keep_focus = true;
    }
    // The optimal minimum is raised to the daily minimum. Example: daily 6, optimal 4 gives an
    // optimal 6 in both record and box.
    if (as_float(record.Min_Hrs_Day) > as_float(record.optimal_minimum_hours)) {
        record.optimal_minimum_hours = record.Min_Hrs_Day;
        boxes.optimal_min_hrs_text = box_number_text(record.optimal_minimum_hours);
    }
    check_optimal_mean_hours(boxes, record);
    return keep_focus;
}

// A leading whole number of 0 is refused: the box is set to 100 and keeps focus.
bool leave_penalty(QString& text) {
    if (leading_whole_number(text) != 0)
        return false;
    inform(QStringLiteral("Can't have a 0% penalty rate"));
    text = QStringLiteral("100");
    return true;
}

// An empty box counts as 0. A 0 with a daily minimum above 0 takes the daily maximum's text. A
// number above the daily maximum is reported and replaced by it: daily 10, typed 12 gives 10.
void leave_optimal_maximum(class_window window, class_boxes& boxes, class_record& record) {
    if (boxes.optimal_max_hrs_text.isEmpty())
        boxes.optimal_max_hrs_text = QStringLiteral("0");
    const float daily_maximum = leading_number(boxes.field3);
    const float number = leading_number(boxes.optimal_max_hrs_text);
    bool took_daily_maximum = false;
    if (daily_maximum >= number) {
        if (number == 0 && leading_number(boxes.field4) > 0) {
            boxes.optimal_max_hrs_text = boxes.field3;
            took_daily_maximum = true;
        }
    } else {
        message_box(
            QStringLiteral("You cannot have an 'optimal Maximum Hours' greater than the 'Maximum Hours/Day' "
                           "for the same Class") +
            crlf + crlf + QStringLiteral("The current 'Maximum Hours/Day' for this Class is ") +
            boxes.field3.trimmed() + QStringLiteral(" hours."));
        boxes.optimal_max_hrs_text = boxes.field3;
        took_daily_maximum = true;
    }
    // The record follows only in the edit window, and only when the box took the daily maximum.
    if (window == class_window::edit && took_daily_maximum)
        record.optimal_maximum_hours = leading_number(boxes.optimal_max_hrs_text);
}

// Raises the box to the daily minimum's text when it lies below it. The record is left as it is.
void leave_optimal_minimum(class_boxes& boxes) {
    if (boxes.optimal_min_hrs_text.isEmpty())
        boxes.optimal_min_hrs_text = QStringLiteral("0");
    if (leading_number(boxes.field4) > leading_number(boxes.optimal_min_hrs_text)) {
        message_box(
            QStringLiteral("You cannot have an 'optimal Minimum Hours' less than the 'Minimum Hours/Day' for "
                           "the same Class") +
            crlf + crlf + QStringLiteral("The current 'Minimum Hours/Day' for this Class is ") +
            boxes.field4.trimmed() + QStringLiteral(" hours."));
        boxes.optimal_min_hrs_text = boxes.field4;
    }
}

// The mean may equal either limit. Outside them it becomes minimum plus half_way_step(minimum,
// maximum), and focus stays.
bool leave_optimal_mean(class_boxes& boxes) {
    if (boxes.optimal_mean_hrs_text.isEmpty())
        boxes.optimal_mean_hrs_text = QStringLiteral("0");
    const float mean = leading_number(boxes.optimal_mean_hrs_text);
    const float minimum = leading_number(boxes.optimal_min_hrs_text);
    const float maximum = leading_number(boxes.optimal_max_hrs_text);
    if (mean >= minimum && mean <= maximum)
        return false;
    message_box(QStringLiteral("the 'Optimal Mean Hours' must be between the 'optimal Minimum Hours' and the "
                               "'Optimal Maximum Hours'."));
    boxes.optimal_mean_hrs_text = box_number_text(minimum + half_way_step(minimum, maximum));
    return true;
}

// An empty box becomes 1.
void leave_deviation(class_boxes& boxes) {
    if (boxes.standard_deviation_text.isEmpty())
        boxes.standard_deviation_text = QStringLiteral("1");
    if (leading_number(boxes.standard_deviation_text) > deviation_ceiling) {
        message_box(QStringLiteral("It is not recommended to have a 'Deviation' value greater than 30"));
        boxes.standard_deviation_text = QStringLiteral("30");
    }
}

} // namespace

// The edit window's deviation box takes any key. Elsewhere only digits, Enter (\r), Backspace
// (\b), and a point outside the penalty boxes pass. The hour-limit and penalty boxes word their
// refusal differently from the others.
bool accept_class_box_key(class_window window, class_number_box box, QChar key) {
    if (window == class_window::edit && box == class_number_box::standard_deviation_text)
        return true;
    const bool digit = key >= u'0' && key <= u'9';
    if (digit || key == u'\r' || key == u'\b' || (key == u'.' && !is_penalty(box)))
        return true;
    message_box(is_hour_limit(box) || is_penalty(box)
                    ? QStringLiteral("Must Press Numeric Keys in this field")
                    : QStringLiteral("You must press Numeric Keys in this field."));
    return false;
}

// On entry, a zero is cleared so the user types over an empty box. Hour-limit boxes are cleared
// when their number is 0, in the add window all four and in the edit window only field1. field6
// and field7 are left alone, and the rest are cleared only when exactly "0".
void enter_class_box(class_window window, class_number_box box, class_boxes& boxes) {
    QString& text = text_of(boxes, box);
    if (box == class_number_box::standard_deviation_text) {
        if (text.isEmpty())
            text = QStringLiteral("1");
        return;
    }
    if (is_hour_limit(box)) {
        if ((window == class_window::add || box == class_number_box::field1) && leading_number(text) == 0)
            text.clear();
        return;
    }
    if (box == class_number_box::field6 || box == class_number_box::field7)
        return;
    if (text == u"0")
        text.clear();
}

// Returns true when focus should stay in the box just left. Each rule may also rewrite other boxes
// and the record.
bool leave_class_box(class_window window, class_number_box box, class_boxes& boxes, class_record& record) {
    switch (box) {
    case class_number_box::field1:
    case class_number_box::field2:
        return leave_weekly_box(window, box, boxes, record);
    case class_number_box::field3:
        return leave_daily_maximum(window, boxes, record);
    case class_number_box::field4:
        return leave_daily_minimum(window, boxes, record);
    case class_number_box::field5:
    case class_number_box::field6:
    case class_number_box::field7:
        return leave_penalty(text_of(boxes, box));
    case class_number_box::optimal_max_hrs_text:
        leave_optimal_maximum(window, boxes, record);
        return false;
    case class_number_box::optimal_min_hrs_text:
        leave_optimal_minimum(boxes);
        return false;
    case class_number_box::optimal_mean_hrs_text:
        return leave_optimal_mean(boxes);
    case class_number_box::standard_deviation_text:
        leave_deviation(boxes);
        return false;
    }
    return false;
}

// Re-centres only when minimum < maximum and the mean is on or outside a limit. Example: 4, 8,
// mean 8 gives 4 + half_way_step(4, 8). With minimum ≥ maximum the mean stays. The mean box is
// rewritten from the record in every case.
void check_optimal_mean_hours(class_boxes& boxes, class_record& record) {
    const float minimum = as_float(record.optimal_minimum_hours);
    const float maximum = as_float(record.optimal_maximum_hours);
    const float mean = as_float(record.optimal_mean_hours);
    if (minimum < maximum && (mean <= minimum || mean >= maximum))
        record.optimal_mean_hours = minimum + half_way_step(minimum, maximum);
    boxes.optimal_mean_hrs_text = box_number_text(record.optimal_mean_hours);
}

// The preview needs all three optimal hours above 0.
bool optimal_hours_complete(const class_boxes& boxes) {
    return leading_number(boxes.optimal_min_hrs_text) > 0 && leading_number(boxes.optimal_max_hrs_text) > 0 &&
           leading_number(boxes.optimal_mean_hrs_text) > 0;
}

// Each failed check shows its own message and later checks still run, so one OK can show several.
bool check_fields(class_window window, const class_boxes& boxes, const class_record& record, int class_id) {
    bool passed = true;
    const auto fail = [&passed](const QString& text) {
        message_box(text);
        passed = false;
    };
    if (boxes.Text4.trimmed().isEmpty())
        fail(QStringLiteral("You must enter a Class Name before saving."));
    // The edit window also hands over the stored name of the class for the character check. The
    // add window hands over an empty text.
    const QString name_problem = name_character_problem(QStringLiteral("Class Name"), boxes.Text4, [&] {
        return window == class_window::edit ? get_class_name_by_id(class_id) : QString();
    });
    if (!name_problem.isEmpty())
        fail(name_problem);
    if (boxes.Text3.trimmed().isEmpty())
        fail(QStringLiteral("You must enter an Abbreviation for this Class before saving."));
    if (count_class_job_description_pay_rates(class_id) == 0)
        fail(QStringLiteral("Must have at least on Pay_Rate/Job_Description for this class."));
    // Break checks apply only when the class has a compulsory break. The break length above 0 is
    // checked only in the add window.
    if (record.has_compulsory_break != 0) {
        if (leading_number(boxes.field9) == 0)
            fail(QStringLiteral("Hours before compulsory break must be greater than 0."));
        if (window == class_window::add && as_float(record.Length_Of_Compulsory_Break) == 0)
            fail(QStringLiteral("The 'Compulsory Break Length' must be greater than 0 hours in length."));
        if (as_float(record.Hrs_Before_Break) + as_float(record.Length_Of_Compulsory_Break) >=
            as_float(record.Max_Hrs_Day))
            fail(QStringLiteral(
                "The 'Hours to Compulsory Break' plus (+) 'length of Compulsory Break' must be less "
                "than the 'Maximum Hours Per Day'."));
    }
    const bool before_limits = passed;
    passed = true;
    const float week_maximum = leading_number(boxes.field1);
    const float week_minimum = leading_number(boxes.field2);
    const float day_maximum = leading_number(boxes.field3);
    const float day_minimum = leading_number(boxes.field4);
    // A maximum above 168 is reported instead of the zero check, not besides it.
    if (week_maximum > hours_in_week)
        fail(QStringLiteral("Maximum Hours per Week must be less than 168."));
    else if (week_maximum == 0)
        fail(QStringLiteral("Maximum Hours per Week must be greater than 0."));
    if (week_minimum > hours_in_week)
        fail(QStringLiteral("Minimum Hours per Week must be less than 168."));
    if (day_maximum > hours_in_day)
        fail(QStringLiteral("Maximum Hours per Day must be less than 24."));
    else if (day_maximum == 0)
        fail(QStringLiteral("Maximum Hours per Day must be greater than 0."));
    if (day_minimum > hours_in_day)
        fail(QStringLiteral("Minimum Hours per Day must be less than 24."));
    else if (day_minimum == 0)
        fail(QStringLiteral("Minimum Hours per Day must be greater than 0."));
    // No shift could keep both limits of a class whose minimum lies above its maximum.
    if (passed) {
        if (week_minimum > week_maximum)
            fail(QStringLiteral(
                "The 'Minimum Hours per Week' must not be greater than the 'Maximum Hours per Week'."));
        if (day_minimum > day_maximum)
            fail(QStringLiteral(
                "The 'Minimum Hours per Day' must not be greater than the 'Maximum Hours per Day'."));
    }
    passed = passed && before_limits;
    // The optimal and deviation checks read the record, not the box texts.
    const float optimal_minimum = as_float(record.optimal_minimum_hours);
    const float optimal_maximum = as_float(record.optimal_maximum_hours);
    const float optimal_mean = as_float(record.optimal_mean_hours);
    if (optimal_maximum < optimal_minimum)
        fail(QStringLiteral("The 'Optimal Maximum Hours' must be greater than the 'Optimal Minimum Hours'."));
    if (optimal_minimum > optimal_maximum)
        fail(QStringLiteral("The 'Optimal Minimum Hours' must be less than the 'Optimal Maximum Hours'."));
    if (optimal_mean < optimal_minimum || optimal_mean > optimal_maximum)
        fail(QStringLiteral(
            "The 'Optimal Mean Hours' must be a value between the 'Optimal Maximum Hours' and the "
            "'Optimal Minimum Hours'."));
    if (as_float(record.standard_deviation) == 0)
        fail(QStringLiteral("The 'Deviation' value must be greater than 0."));
    return passed;
}

} // namespace corvane
