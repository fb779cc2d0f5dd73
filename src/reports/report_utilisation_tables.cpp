/*
 * Builds the staff utilisation report in Report_Line. It sums the requirement and booked hours of
 * roster days 1 to 7 at the location and totals the weekly minimum and maximum class hours of the
 * employees linked to that location. It then writes fixed sentences with line numbers 1 to 28, and
 * write_verdict adds at most one of three verdicts from those totals. Two grouped queries then add
 * per-class lines. All writing happens inside one transaction, opened after the days are loaded,
 * and the table is emptied first so each run replaces the last.
 */
#include "reports/report_utilisation_tables.h"

#include "data/ztable_class.h"
#include "data/ztable_report_line.h"
#include "platform/db/database.h"
#include "reports/report_format.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

const QString report_utilisation_tables_source = QStringLiteral("create_utilisation_report_data");
// A horizontal rule of 68 underscores that closes the heading block and each verdict.
const QString rule = QString(68, QLatin1Char('_'));

// A number as the report lines print it when they give no pattern.
QString plain_number(const QVariant& value) {
    // An empty pattern leaves the choice of format to format_report_value.
    return format_report_value(value, QString());
}

// Weekly hour totals of the location's staff: the sums of their classes' minimum and maximum
// hours.
struct staff_totals {
    double minimum = 0;
    double maximum = 0;
};

// Every employee of every department linked to the location, each once.
staff_totals location_staff_totals(int location_id) {
    staff_totals totals;
    db::query employees(
        QStringLiteral("SELECT Emp.Class_Id FROM Employee AS Emp WHERE Emp.Department_Id IN"
                       " (SELECT Department_Id FROM Department_Location WHERE Location_Id = :l)"),
        report_utilisation_tables_source);
    employees.bind(QStringLiteral(":l"), location_id).exec();
    while (employees.next()) {
        const int class_id = employees.value(QStringLiteral("Class_Id")).toInt();
        const QVariant minimum = get_class_min_hrs_week_by_id(class_id);
        // A class with no minimum adds nothing to the minimum total, while its maximum is added
        // for every employee.
        if (minimum.isValid() && !minimum.isNull())
            totals.minimum += minimum.toDouble();
        totals.maximum += get_class_max_hrs_week_by_id(class_id);
    }
    return totals;
}

// Picks the first condition that holds, in this order: requirement under the staff minimum,
// requirement over the staff maximum, booked hours under the staff minimum. Each branch writes its
// own line numbers (8–13, 14–19, 20–22), and nothing is written when none holds.
void write_verdict(double required, double booked, const staff_totals& staff) {
    if (required < staff.minimum) {
        insert_report_line(
            QStringLiteral("Your organisation has More staff available to work at this Location"), 8);
        insert_report_line(QStringLiteral(" then are required to meet the requirements for this schedule."),
                           9);
        insert_report_line(QStringLiteral(" "), 10);
        insert_report_line(QStringLiteral("The Allocated Hours for this schedule Under-Utilises your staff"),
                           11);
        // Reached only when required is below the minimum, so this is the share of staff hours
        // left unused: required 120 against minimum 150 gives (1 − 0.8) × 100 = 20%.
        insert_report_line(QStringLiteral(" for this Location by ") +
                               format_00_00((1 - required / staff.minimum) * 100) + QStringLiteral("%."),
                           12);
        insert_report_line(rule, 13);
    } else if (required > staff.maximum) {
        insert_report_line(
            QStringLiteral("Your organisation has less staff available to work at this Location "), 14);
        insert_report_line(
            QStringLiteral("then are required by the Allocated Staff Requirements for this schedule."), 15);
        insert_report_line(QStringLiteral(" "), 16);
        insert_report_line(QStringLiteral("To meet this schedule, your staff will be Over-Utilised"), 17);
        // Reached only when required exceeds the maximum: required 200 against maximum 160 gives
        // (1 − 0.8) × 100 = 20% beyond what the staff can cover.
        insert_report_line(QStringLiteral(" to the extent of ") +
                               format_00_00((1 - staff.maximum / required) * 100) + QStringLiteral("%."),
                           18);
        insert_report_line(rule, 19);
    } else if (booked < staff.minimum) {
        insert_report_line(
            QStringLiteral("The current schedule does not meet the Minimum requirements of the staff "), 20);
        insert_report_line(QStringLiteral(" based on the total of their minimum required hours per week."),
                           21);
        insert_report_line(rule, 22);
    }
}

void write_class_minimum_lines() {
    // Sums minimum hours per class over every employee, not only the location's, with one term per
    // employee, so a class held by three employees counts its minimum three times.
    db::query classes(QStringLiteral("SELECT Cl.Class_Name, SUM(Cl.Min_Hrs_Week) AS Min_Hours"
                                     " FROM Class AS Cl, Employee AS Emp WHERE Cl.Class_Id = Emp.Class_Id"
                                     " GROUP BY Cl.Class_Name"),
                      report_utilisation_tables_source);
    classes.exec();
    while (classes.next())
        insert_report_line(QStringLiteral("Total ''Minimum Hours Per Week'' required for ") +
                               classes.value(QStringLiteral("Class_Name")).toString().trimmed() +
                               QStringLiteral(" = ") +
                               plain_number(classes.value(QStringLiteral("Min_Hours"))),
                           25);
}

// Hours as whole hour boundaries crossed between start and finish, every booking kind, every
// location, the week's seven dates.
void write_class_booked_lines(const QDate& first) {
    QStringList names;
    // One placeholder per day, :d0 to :d6, so the IN list binds the seven dates rather than
    // writing them into the SQL text.
    for (int d = 0; d < 7; ++d)
        names << QStringLiteral(":d%1").arg(d);
    // Each endpoint is cut to whole hours since the epoch before subtracting: 08:30 to 10:15 gives
    // 10 − 8 = 2, and 08:10 to 08:50 gives 0.
    db::query classes(
        QStringLiteral("SELECT cl.class_name, SUM(CAST(strftime('%s', R_B.finish_datetime) AS INTEGER) / 3600"
                       " - CAST(strftime('%s', R_B.start_datetime) AS INTEGER) / 3600) AS sum_hours"
                       " FROM class AS cl, employee AS emp, roster_booking AS R_B"
                       " WHERE cl.class_id = emp.class_id AND emp.employee_Id = R_B.employee_Id"
                       " AND R_B.\"Date\" IN (") +
            names.join(QStringLiteral(", ")) + QStringLiteral(") GROUP BY cl.class_name"),
        report_utilisation_tables_source);
    // Placeholder d is bound to first + d days, so the list covers the seven days starting at
    // first.
    for (int d = 0; d < 7; ++d)
        classes.bind(names[d], first.addDays(d));
    classes.exec();
    while (classes.next())
        insert_report_line(QStringLiteral("Total Hours allocated to Employees of ''") +
                               classes.value(QStringLiteral("class_name")).toString().trimmed() +
                               QStringLiteral("'' Class. = ") +
                               plain_number(classes.value(QStringLiteral("sum_hours"))),
                           28);
}

} // namespace

void create_utilisation_report_data(int location_id, int class_job_description_mode, int class_id,
                                    int job_description_id) {
    // The days are loaded before the transaction opens: loading may show the model's own boxes.
    double required = 0;
    double booked = 0;
    // Both sums take all seven days; the booked hours follow the week's
    // include_breaks_in_total_hours setting.
    for (int d = 1; d <= 7; ++d) {
        load_roster_day(d, location_id, class_job_description_mode, class_id, job_description_id);
        required += get_total_requirement_hours_day(d);
        booked += get_total_allocated_hours_day(d, current_week().periods.include_breaks_in_total_hours);
    }
    db::transaction work;
    // Emptied inside the same transaction as the writes that replace it.
    delete_all_report_line();
    const staff_totals staff = location_staff_totals(location_id);
    insert_report_line(
        QStringLiteral("Total ''Workforce Requirement'' Hours for Week'':   ") + format_00_00(required), 1);
    insert_report_line(QString(), 2);
    insert_report_line(QStringLiteral("Total ''Allocated Hours Per Week'':   ") + format_00_00(booked), 3);
    insert_report_line(
        QStringLiteral(
            "Total ''Minimum Hours Per Week'' required by Employees available for this Location:   ") +
            format_00_00(staff.minimum),
        4);
    insert_report_line(
        QStringLiteral(
            "Total ''Maximum Hours Per Week'' required by Employees available for this Location:   ") +
            format_00_00(staff.maximum),
        5);
    insert_report_line(QStringLiteral(" "), 6);
    insert_report_line(rule, 7);
    // Adds lines numbered between 8 and 22, or none, so the numbers from 23 on stay the same
    // whichever branch ran.
    write_verdict(required, booked, staff);
    insert_report_line(QStringLiteral(" "), 23);
    insert_report_line(QStringLiteral(" "), 24);
    write_class_minimum_lines();
    insert_report_line(QStringLiteral(" "), 26);
    insert_report_line(QStringLiteral(" "), 26);
    // The booked class lines use the roster week's start date and count every location and booking
    // kind, not just the days loaded above.
    write_class_booked_lines(get_roster_week_start_date());
    work.commit();
}

} // namespace corvane
