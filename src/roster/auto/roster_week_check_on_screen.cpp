/*
 * Runs the on-screen roster check. The command first saves the shown day and stops if that save
 * fails. It then reads every other day of the week again for the whole location and walks the days
 * in order, showing one message per finding of each position, where OK goes on and Cancel stops on
 * that day. Next, each employee booked on some loaded day gets a message when the week's hours are
 * out of the class limits. Whichever way the check ends, the week is dropped and the shown day is
 * read again with the editor's selection.
 */
#include "roster/auto/roster_week_check_on_screen.h"

#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "data/ztable_employee_availability.h"
#include "app/day_numbers.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/text_lines.h"
#include "roster/auto/roster_week_check.h"
#include "roster/model/week_changes.h"
#include "roster/model/hours_value.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// Only the three hours findings end with this OK/Cancel prompt text. The availability and day-off
// messages do not, even though every day-finding message is shown with OK and Cancel.
QString prompt_ending() {
    return crlf + crlf + QStringLiteral("Press [OK] to continue checking the pr_roster.") + crlf +
           QStringLiteral("Press [Cancel] to return to the roster form.");
}

// Builds the text for one finding. The day minimum and maximum come from the employee's class, and
// the preferred times come from the weekday.
QString day_finding_message(day_finding finding, int employee_id, const employee_record& employee, int day) {
    const QString name = check_employee_name(employee);
    const QString day_name = check_day_name(day);
    const int weekday = convert_roster_day_nr_to_weekday(day);
    switch (finding) {
    case day_finding::too_few_hours:
        return name + QStringLiteral(" has too few hours assigned on ") + day_name + crlf + crlf + name +
               QStringLiteral(" requires a minimum of ") +
               number_text(hours_value(get_class_min_hrs_day_by_id(employee.Class_Id))) +
               QStringLiteral(" hrs per day.") + prompt_ending();
    case day_finding::too_many_hours:
        return name + QStringLiteral(" has too many hours assigned on ") + day_name + crlf + crlf + name +
               QStringLiteral(" requires a maximum of ") +
               QString::number(get_class_max_hrs_day_by_id(employee.Class_Id)) +
               QStringLiteral(" hrs per day.") + prompt_ending();
    case day_finding::too_long_before_break:
        return name + QStringLiteral(" has too many hours assigned ") + crlf +
               QStringLiteral("before a break on ") + day_name + prompt_ending();
    case day_finding::outside_availability:
        return name + QStringLiteral(" has hours outside his/her preferred work times on ") + day_name +
               QStringLiteral(". ") + crlf + crlf + name + QStringLiteral(" preferes to start at ") +
               get_preferred_start_time_text_by_employee_day(employee_id, weekday) + crlf +
               QStringLiteral(" preferes to finish at ") +
               get_preferred_end_time_text_by_employee_day(employee_id, weekday);
    case day_finding::definite_day_off:
    case day_finding::preferred_day_off: {
        const QString kind = finding == day_finding::definite_day_off ? QStringLiteral("'Definite Day Off'")
                                                                      : QStringLiteral("'Preferred Day Off'");
        return name + QStringLiteral(" has ") + day_name + QStringLiteral(" as a ") + kind +
               QStringLiteral(".") + crlf + crlf + QStringLiteral("Please check that it is OK to schedule ") +
               name + QStringLiteral(" on ") + day_name + QStringLiteral(".");
    }
    }
    // Reached only for a finding value outside the listed cases.
    return QString();
}

// Reads every employee in the table, at any location. The week pass filters out those booked on no
// loaded day.
QList<int> all_employee_ids() {
    db::query q(QStringLiteral("SELECT Employee_Id FROM Employee"),
                QStringLiteral("auto_check_roster_on_screen"));
    q.exec();
    QList<int> ids;
    while (q.next())
        ids << q.integer(0);
    return ids;
}

} // namespace

void auto_check_roster_on_screen(bool& actual) {
    (void)actual;
    roster_view& view = current_roster_view();
    // The other days are read again for the whole location: one that another command left in
    // memory (a pass reads the week for the editor's job description, a day left after an edit
    // stays as read) would hold only that selection's staff, and the others would go unchecked.
    // The shown day is checked as the editor holds it.
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        if (day != current_week().current_day())
            current_week().data.days[day].loaded = 0;
    load_unloaded_days_for_location(get_current_location_id());
    int shown = current_week().current_day();
    // Shown again so the screen matches the days just read.
    display_roster_day(shown, current_week().periods.split_parameter_grid);

    // Roster days 1 to 7 are walked in order, and each position's findings are shown one message
    // at a time.
    for (int day = 1; day <= 7; ++day) {
        for (int position = 1; position <= current_week().data.days[day].employee_count; ++position) {
            const int employee_id = current_week().data.days[day].employees[position].employee_Id;
            const QList<day_finding> findings = find_day_findings(employee_id, day, false);
            // The employee's row is read once per position and serves every finding of that
            // position.
            const employee_record employee = read_check_employee(employee_id);
            for (day_finding finding : findings) {
                // Cancel ends the whole check at once, including the week pass, and selects the
                // day's button. The button index is the day minus one, so day 3 selects button 2.
                if (message_box(day_finding_message(finding, employee_id, employee, day), mb_ok_cancel,
                                QStringLiteral("Corvane")) == mb_cancel) {
                    view.day_button_click(day - 1);
                    return;
                }
            }
        }
    }

    // Reached only when no day message was cancelled.
    for (int employee_id : all_employee_ids()) {
        if (count_days_with_employee(employee_id) == 0)
            continue;
        const int status = find_week_status(employee_id);
        const QString name = check_employee_name(read_check_employee(employee_id));
        // A week status within the limits gives no message.
        if (status == hours_status_below_week_minimum)
            message_box(name + QStringLiteral(" has too few hours assigned to the week"));
        else if (status == hours_status_above_week_maximum)
            message_box(name + QStringLiteral(" has too many hours assigned to the week"));
    }
    // The closing message follows the week pass, which runs only after an uncancelled day pass.
    message_box(QStringLiteral("AutoCheck Roster is Complete."));
}

void auto_check_roster_on_screen_command() {
    const int location_id = get_current_location_id();
    // Both the actual and the adherence views count as actual for the save.
    bool actual = current_week().data.booking_view_mode == booking_view_actual ||
                  current_week().data.booking_view_mode == booking_view_adherence;
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    // The check goes through the shown day as memory holds it: an unedited day is not written.
    if (!save_day_first(current_week().current_day(), {location_id, class_id, job_description_id}, actual,
                        QStringLiteral("the roster check"), QStringLiteral("auto_check_roster_on_screen"),
                        QStringLiteral("the roster has not been checked"), unedited_day::kept_as_held))
        return;
    // Reached only after the shown day's save succeeded, or when it was kept as held.
    auto_check_roster_on_screen(actual);
    // Reads the week again after every check, cancelled or not, so the days loaded for the whole
    // location do not stay in memory.
    read_week_again_after_check(location_id, class_id, job_description_id);
}

} // namespace corvane
