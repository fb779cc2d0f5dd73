/*
 * Checks the roster week of one location and writes its findings as report lines, then has the
 * check report print them. The command saves the shown day and opens a work copy. Inside that copy
 * it reloads the week for the checked location and makes four passes. They cover each booked
 * employee's findings per day (groups 1-7), each booked person's week hours (group 8), the
 * location's staff with no booking that week (group 9) and staff off the whole week (group 10).
 * Progress runs 7-49 over the days, 50-59 over the staff, then 60-69 and 80-99 over the two lists,
 * and afterwards the editor's own day is read again.
 */
#include "roster/auto/roster_week_check_report.h"

#include "app/folders.h"
#include "data/ztable_employee.h"
#include "data/ztable_employee_availability.h"
#include "data/ztable_report_line.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/db/work_copy.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/text_lines.h"
#include "roster/auto/roster_week_check.h"
#include "roster/model/week_changes.h"
#include "roster/model/hours_value.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time_texts.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "app/day_numbers.h"
#include "data/ztable_class.h"

#include <QDate>

namespace corvane {

namespace {

// A rule of 68 underscores closes each finding and also heads the list of staff without bookings.
const QString underscores = QString(68, u'_');

// Report_Line reads a doubled apostrophe as one: doubling every apostrophe keeps names such as
// O'Brien intact.
void add_line(const QString& text, int group) {
    QString stored = text;
    stored.replace(u'\'', QStringLiteral("''"));
    insert_report_line(stored, group);
}

// Writes one finding under the group of its roster day (1-7). Every kind of finding ends with the
// underscore rule, even when its switch case writes only one line.
void add_day_finding_lines(day_finding finding, int employee_id, const employee_record& employee, int day) {
    const QString name = check_employee_name(employee);
    const QString day_name = check_day_name(day);
    switch (finding) {
    case day_finding::too_few_hours:
        add_line(name + QStringLiteral(" has too few hours assigned on ") + day_name, day);
        add_line(crlf, day);
        add_line(name + QStringLiteral(" requires a minimum of ") +
                     number_text(hours_value(get_class_min_hrs_day_by_id(employee.Class_Id))) +
                     QStringLiteral(" hrs per day."),
                 day);
        break;
    case day_finding::too_many_hours:
        add_line(name + QStringLiteral(" has too many hours assigned on ") + day_name, day);
        add_line(crlf, day);
        add_line(name + QStringLiteral(" requires a maximum of ") +
                     QString::number(get_class_max_hrs_day_by_id(employee.Class_Id)) +
                     QStringLiteral(" hrs per day."),
                 day);
        break;
    case day_finding::too_long_before_break:
        add_line(name + QStringLiteral(" has too many hours assigned before a break on ") + day_name, day);
        break;
    case day_finding::outside_availability: {
        // The preferred-time lookups take a weekday, so the roster day number is converted for
        // them. The booked-time lookups below keep the roster day number.
        const int weekday = convert_roster_day_nr_to_weekday(day);
        add_line(name + QStringLiteral(" has hours outside his/her preferred work times on ") + day_name +
                     QStringLiteral("."),
                 day);
        add_line(crlf, day);
        add_line(name + QStringLiteral(" prefers to start at ") +
                     get_preferred_start_time_text_by_employee_day(employee_id, weekday),
                 day);
        add_line(QStringLiteral("and prefers to finish at ") +
                     get_preferred_end_time_text_by_employee_day(employee_id, weekday) +
                     QStringLiteral(" on ") + day_name + QStringLiteral("."),
                 day);
        // From the booked periods, at any location: the time texts stored with a booking's first
        // cell are empty or "00.00" for shifts the scheduler booked.
        add_line(name + QStringLiteral(" is assigned to start at ") +
                     get_start_time_text_on_day_employee(employee_id, day, 0),
                 day);
        add_line(name + QStringLiteral(" is assigned to finish at ") +
                     get_finish_time_text_on_day_employee(employee_id, day),
                 day);
        break;
    }
    case day_finding::definite_day_off:
    case day_finding::preferred_day_off: {
        // Both day-off kinds share their lines and differ only in this word.
        const QString kind = finding == day_finding::definite_day_off ? QStringLiteral("Definite")
                                                                      : QStringLiteral("Preferred");
        add_line(name + QStringLiteral(" has ") + day_name + QStringLiteral(" as a ") + kind +
                     QStringLiteral(" Day Off."),
                 day);
        add_line(crlf, day);
        add_line(QStringLiteral("Please check that it is OK to schedule ") + name + QStringLiteral(" on ") +
                     day_name + QStringLiteral("."),
                 day);
        break;
    }
    }
    add_line(underscores, day);
}

// Writes the week's hours finding under group 8. The hours count breaks only when the week's
// periods say to include them in the total.
void add_week_finding_lines(int status, int employee_id, const employee_record& employee) {
    const int week_group = 8;
    const QString name = check_employee_name(employee);
    const QString hours = number_text(
        get_hours_on_week_employee(employee_id, current_week().periods.include_breaks_in_total_hours));
    // The caller passes only the below-minimum or above-maximum status, so the else branch is the
    // above-maximum case.
    if (status == hours_status_below_week_minimum) {
        add_line(name + QStringLiteral(" has too few hours assigned to the week"), week_group);
        add_line(name + QStringLiteral(" has ") + hours + QStringLiteral(" hours assigned."), week_group);
        add_line(name + QStringLiteral(" requires at least ") +
                     number_text(hours_value(get_class_min_hrs_week_by_id(employee.Class_Id))) +
                     QStringLiteral(" hours for the week."),
                 week_group);
        // An empty line separates the class's requirement from the employee's available hours.
        add_line(QString(), week_group);
        add_line(name + QStringLiteral(" is available ") +
                     number_text(get_available_hours_by_employee_week(employee_id,
                                                                      current_week().data.week_start_date)) +
                     QStringLiteral(" hours over the current week."),
                 week_group);
    } else {
        add_line(name + QStringLiteral(" has too many hours assigned to the week"), week_group);
        add_line(name + QStringLiteral(" has ") + hours + QStringLiteral(" hours assigned."), week_group);
        add_line(name + QStringLiteral(" requires only ") +
                     QString::number(get_class_max_hrs_week_by_id(employee.Class_Id)) +
                     QStringLiteral(" hours for the week."),
                 week_group);
    }
    add_line(underscores, week_group);
}

// Returns every employee when location_id is 0 or less, and otherwise those whose department is
// linked to the location. The bind is skipped along with the filter because the unfiltered query
// has no :location_id placeholder.
QList<int> location_employee_ids(int location_id) {
    QString sql = QStringLiteral("SELECT Employee_Id FROM Employee");
    if (location_id > 0)
        sql += QStringLiteral(" WHERE Department_Id IN (SELECT Department_Id FROM Department_Location"
                              " WHERE Location_Id = :location_id)");
    db::query q(sql, QStringLiteral("auto_check_roster_report"));
    if (location_id > 0)
        q.bind(QStringLiteral(":location_id"), location_id);
    q.exec();
    QList<int> ids;
    while (q.next())
        ids << q.integer(0);
    return ids;
}

// Binds :d0 to :d6 to the week's start date plus 0 to 6 days. It pairs with week_date_list, which
// writes the same seven names into an IN list, so both loops must keep the count of 7.
void bind_week_dates(db::query& q) {
    for (int i = 0; i < 7; ++i)
        q.bind(QStringLiteral(":d%1").arg(i), current_week().data.week_start_date.addDays(i));
}

QString week_date_list() {
    QStringList names;
    for (int i = 0; i < 7; ++i)
        names << QStringLiteral(":d%1").arg(i);
    return names.join(u',');
}

// Refills report_employee_id with the staff off the whole week. These are employees with all seven
// Definite_Day_Off columns nonzero, and employees with a single leave row that starts on or before
// the week's first date and ends on or after its last.
void fill_report_employee_id() {
    delete_all_report_employee_id();
    QString all_days_off = QStringLiteral("INSERT INTO report_employee_id (Employee_Id)"
                                          " SELECT Employee_Id FROM Employee WHERE Definite_Day_Off_1 <> 0");
    // Appends the conditions for columns 2 to 7 to the one for column 1, so an employee qualifies
    // only when every column is nonzero.
    for (int n = 2; n <= 7; ++n)
        all_days_off += QStringLiteral(" AND Definite_Day_Off_%1 <> 0").arg(n);
    db::execute(all_days_off, {}, QStringLiteral("auto_check_roster_report"));
    db::execute(
        QStringLiteral("INSERT INTO report_employee_id (Employee_Id)"
                       " SELECT Employee_Id FROM Leave WHERE From_Date <= :first AND To_Date >= :last"),
        {{QStringLiteral(":first"), current_week().data.week_start_date},
         {QStringLiteral(":last"), current_week().data.week_start_date.addDays(6)}},
        QStringLiteral("auto_check_roster_report"));
}

void add_staff_without_bookings(int location_id, progress_window& progress) {
    const int group = 9;
    add_line(QStringLiteral("The following staff have no hours assigned to the current week:"), group);
    add_line(underscores, group);
    // The inner joins leave out employees without a matching class, department or job description.
    // Excluding report_employee_id keeps staff off the whole week out of this list, so
    // fill_report_employee_id must run before this.
    db::query q(QStringLiteral("SELECT Emp.Employee_Id, Cl.Class_Name, Dep.Department_Name"
                               " FROM Employee Emp, Class Cl, Department Dep, Job_Description J_D"
                               " WHERE Emp.Class_Id = Cl.Class_Id"
                               " AND Emp.Department_Id = Dep.Department_Id"
                               " AND Emp.Description_Id = J_D.Job_Description_Id"
                               " AND Emp.Employee_Id NOT IN (SELECT R.Employee_Id FROM Roster_Booking R"
                               " WHERE R.\"Date\" IN (") +
                    week_date_list() +
                    QStringLiteral("))"
                                   " AND Emp.Department_Id IN (SELECT Department_Id FROM Department_Location"
                                   " WHERE Location_Id = :location_id)"
                                   " AND NOT Emp.Employee_Id IN (SELECT Employee_Id FROM report_employee_id)"
                                   " ORDER BY Cl.Class_Name"),
                QStringLiteral("auto_check_roster_report"));
    bind_week_dates(q);
    q.bind(QStringLiteral(":location_id"), location_id);
    q.exec();
    // The lines are all gathered first so that the progress step can be worked out from their
    // final count.
    QList<QString> lines;
    while (q.next())
        lines << get_employee_name_by_id(q.integer(0)).value_or(QString()) + QStringLiteral("   (") +
                     q.text(QStringLiteral("Department_Name")) + QStringLiteral(",") +
                     q.text(QStringLiteral("Class_Name")) + QStringLiteral(")");
    for (int i = 0; i < lines.size(); ++i) {
        add_line(lines[i], group);
        // Maps the lines onto 60-69. For example, with 4 lines the first gives 2.5 + 59 = 61.5,
        // which rounds half to even to 62, and the last gives 69. An empty list leaves the bar
        // where it was.
        progress.set_value(round_half_even((i + 1) / double(lines.size()) * 10 + 59));
        progress.refresh();
    }
}

void add_staff_off_all_week(progress_window& progress) {
    const int group = 10;
    add_line(QStringLiteral("The following staff have :"), group);
    add_line(QStringLiteral("    * every day marked as a 'Definite Day Off' or"), group);
    add_line(QStringLiteral("    * have the entire week as leave."), group);
    add_line(underscores, group);
    db::query q(QStringLiteral("SELECT Employee_Id FROM report_employee_id"),
                QStringLiteral("auto_check_roster_report"));
    q.exec();
    QList<int> ids;
    while (q.next())
        ids << q.integer(0);
    for (int i = 0; i < ids.size(); ++i) {
        add_line(get_employee_name_by_id(ids[i]).value_or(QString()), group);
        // Maps the ids onto 80-99. The last id always gives 20 + 79 = 99, and with 3 ids the first
        // gives about 85.67, shown as 86.
        progress.set_value(round_half_even((i + 1) / double(ids.size()) * 20 + 79));
        progress.refresh();
    }
}

} // namespace

void auto_check_roster_report(int& location_id) {
    // The week read for the check puts the location's staff on the days in memory one by one, which
    // grows the editor's lists: they are drawn once the check has ended, not at every chance the
    // check gives the windows to be drawn.
    const grids_drawing_hold grids_not_redrawn;
    const std::unique_ptr<progress_window> progress =
        open_progress_window(progress_kind::general_without_cancel);
    progress->set_label1(QStringLiteral("Percent of Roster Checked :"));
    progress->refresh();

    // The week is reset and its unread days are loaded for the location before any check, so the
    // day loop below walks days that hold the location's staff.
    initialise_roster_week();
    load_unloaded_days_for_location(location_id);
    // Clears the earlier run's lines so the report holds only this check's findings.
    delete_all_report_line();

    for (int day = 1; day <= 7; ++day) {
        // Positions run from 1 up to the day's employee_count, because the day's employee list is
        // indexed from 1.
        for (int position = 1; position <= current_week().data.days[day].employee_count; ++position) {
            const int employee_id = current_week().data.days[day].employees[position].employee_Id;
            const QList<day_finding> findings = find_day_findings(employee_id, day, true);
            const employee_record employee = read_check_employee(employee_id);
            for (day_finding finding : findings)
                add_day_finding_lines(finding, employee_id, employee, day);
        }
        // The days fill 0-49: day 1 shows 7, day 4 shows 28 and day 7 reaches 49.
        progress->set_value(round_half_even(day / 7.0 * 49));
        progress->refresh();
    }

    const QList<int> staff = location_employee_ids(location_id);
    for (int i = 0; i < staff.size(); ++i) {
        // Only staff booked on at least one day are judged on their week hours. Staff booked on no
        // day are left to the lists in groups 9 and 10.
        if (count_days_with_employee(staff[i]) > 0) {
            const int status = find_week_status(staff[i]);
            // Any other status writes nothing for that employee.
            if (status == hours_status_below_week_minimum || status == hours_status_above_week_maximum)
                add_week_finding_lines(status, staff[i], read_check_employee(staff[i]));
        }
        // Maps the staff onto 50-59. With 5 staff the first gives 51 and the last 59.
        progress->set_value(round_half_even((i + 1) / double(staff.size()) * 10 + 49));
        progress->refresh();
    }

    // Must come before the group 9 list, whose query leaves out everyone this puts in
    // report_employee_id.
    fill_report_employee_id();
    add_staff_without_bookings(location_id, *progress);
    add_staff_off_all_week(*progress);
    progress->close();
}

void auto_check_roster_report_command(int checked_location_id) {
    int location_id = get_current_location_id();
    // Both the actual and the adherence view save the shown day as actual. Every other view mode
    // saves it as not actual.
    const bool actual = current_week().data.booking_view_mode == booking_view_actual ||
                        current_week().data.booking_view_mode == booking_view_adherence;
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    // When the shown day is not saved, the function returns before any copy is made or anything is
    // checked.
    if (!save_day_first(current_week().current_day(), {location_id, class_id, job_description_id}, actual,
                        QStringLiteral("the roster check"), QStringLiteral("auto_check_roster_report"),
                        QStringLiteral("the roster has not been checked")))
        return;
    {
        // The lines are written in a copy of the file that the report then reads (its run nests
        // into the copy): the file's Report_Line keeps the scheduling run's lines, and another
        // planner's check or scheduling run meanwhile neither waits for this one nor changes what
        // it prints.
        const db::work_copy copy;
        {
            // The fill and the hourglass end with this block, before the report is run on the
            // copy.
            const db::work_copy_fill fill;
            const wait_cursor hourglass;
            // The checked location may differ from the editor's. The editor's location is used
            // only to save the day and to reload it afterwards.
            auto_check_roster_report(checked_location_id);
        }
        // The report runs while the work copy is still open, because the copy's scope ends only
        // after this call.
        roster_view& view = current_roster_view();
        view.run_report(db::database_path(),
                        g_home_directory + g_reports_folder + QStringLiteral("R01-CORVANE-CheckCorvane.rpt"),
                        QString());
    }
    // The check left the week loaded for the checked location with every class and job
    // description. Once the copy is closed, this reloads the editor's own location, class and job
    // description.
    read_week_again_after_check(location_id, class_id, job_description_id);
}

} // namespace corvane
