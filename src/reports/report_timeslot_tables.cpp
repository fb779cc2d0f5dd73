/*
 * Fills the report_timeslot_description work table for the time-slot report from the week held in
 * memory. create_timeslot_report_data first empties the table and gives each employee of the
 * department an empty row with sequence 1. It then walks each day's runs of booked periods and
 * writes each run into the employee's lowest row whose day is still free, adding a row when none
 * is. All writes happen inside one transaction that is committed only after the last employee.
 * Each day's placed hours are compared with the hours stored in Roster_Booking, and days that
 * differ are returned as mismatches.
 */
#include "reports/report_timeslot_tables.h"

#include "app/day_numbers.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "platform/db/database.h"
#include "platform/progress.h"
#include "platform/run_time_error.h"
#include "reports/report_work_tables.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <cmath>

namespace corvane {

namespace {

const QString source = QStringLiteral("time-slot report");

void check_day(int day) {
    // Every helper that builds a dayN_ column name checks the day first, so only day1 to day7
    // reach the SQL text.
    if (day < 1 || day > 7)
        throw run_time_error(err_invalid_argument, source, QStringLiteral("No roster day %1").arg(day));
}

// Names read without the getters' boxes: a fill runs inside its transaction.
QString location_name(int location_id) {
    return db::scalar(QStringLiteral("SELECT Location_Name FROM Location WHERE Location_Id = :id"),
                      {{QStringLiteral(":id"), location_id}}, source)
        .toString()
        .trimmed();
}

QString job_description_name(int job_description_id) {
    return db::scalar(
               QStringLiteral("SELECT Description FROM Job_Description WHERE Job_Description_Id = :id"),
               {{QStringLiteral(":id"), job_description_id}}, source)
        .toString()
        .trimmed();
}

QString employee_name(int employee_id) {
    return db::scalar(QStringLiteral("SELECT Employee_Name FROM Employee WHERE Employee_Id = :id"),
                      {{QStringLiteral(":id"), employee_id}}, source)
        .toString()
        .trimmed();
}

// Hours of the employee's stored bookings on the day's date, of the kinds the week was loaded with.
double stored_hours(int employee_id, int day) {
    QString sql = QStringLiteral("SELECT start_datetime, finish_datetime FROM Roster_Booking"
                                 " WHERE Employee_Id = :e AND \"Date\" = :d");
    // Mode 100 reads only scheduled bookings and 101 only actual ones; any other mode adds no
    // filter and sums both kinds.
    if (current_week().data.booking_view_mode == 100)
        sql += QStringLiteral(" AND Actual = 0");
    else if (current_week().data.booking_view_mode == 101)
        sql += QStringLiteral(" AND Actual = 1");
    db::query q(sql, source);
    q.bind(QStringLiteral(":e"), employee_id).bind(QStringLiteral(":d"), roster_day_date(day)).exec();
    // Hours are summed from seconds: a booking from 09:00 to 17:30 adds 30600 s, which is 8.5 h.
    qint64 seconds = 0;
    while (q.next())
        seconds += q.datetime(QStringLiteral("start_datetime"))
                       .secsTo(q.datetime(QStringLiteral("finish_datetime")));
    return double(seconds) / 3600.0;
}

// Free days are stored as empty texts, never as nulls: the search for a free row compares with ''.
QString text_value(const QString& text) {
    // A null text would be bound as SQL NULL, which the day%1_start = '' search never matches, so
    // the row would never be reused.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace

void init_report_timeslot_description(report_timeslot_description_record& record) {
    record = report_timeslot_description_record{};
}

void insert_report_timeslot_description(const report_timeslot_description_record& r) {
    // The statement names 30 columns: employee_id, sequence_nr and four per day, day1_start
    // through day7_description2, with one placeholder of the same name for each.
    QStringList columns{QStringLiteral("employee_id"), QStringLiteral("sequence_nr")};
    QStringList values{QStringLiteral(":e"), QStringLiteral(":s")};
    for (int d = 1; d <= 7; ++d)
        for (const char* part : {"start", "finish", "description1", "description2"}) {
            columns << QStringLiteral("day%1_%2").arg(d).arg(QLatin1String(part));
            values << QStringLiteral(":day%1_%2").arg(d).arg(QLatin1String(part));
        }
    db::query q(QStringLiteral("INSERT INTO report_timeslot_description (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                source);
    q.bind(QStringLiteral(":e"), r.employee_id).bind(QStringLiteral(":s"), r.sequence_nr);
    for (int d = 1; d <= 7; ++d) {
        const report_timeslot_day& day = r.days[std::size_t(d - 1)];
        q.bind(QStringLiteral(":day%1_start").arg(d), text_value(day.start))
            .bind(QStringLiteral(":day%1_finish").arg(d), text_value(day.finish))
            .bind(QStringLiteral(":day%1_description1").arg(d), text_value(day.description1))
            .bind(QStringLiteral(":day%1_description2").arg(d), text_value(day.description2));
    }
    q.exec();
}

void update_report_timeslot_description_day(const report_timeslot_description_record& r, int day) {
    check_day(day);
    const report_timeslot_day& d = r.days[std::size_t(day - 1)];
    // Only the four columns of the one day are written, so runs already placed on other days of
    // the same row stay as they are.
    db::execute(
        QStringLiteral("UPDATE report_timeslot_description SET day%1_start = :start, day%1_finish = :finish,"
                       " day%1_description1 = :d1, day%1_description2 = :d2"
                       " WHERE employee_id = :e AND sequence_nr = :s")
            .arg(day),
        {{QStringLiteral(":start"), text_value(d.start)},
         {QStringLiteral(":finish"), text_value(d.finish)},
         {QStringLiteral(":d1"), text_value(d.description1)},
         {QStringLiteral(":d2"), text_value(d.description2)},
         {QStringLiteral(":e"), r.employee_id},
         {QStringLiteral(":s"), r.sequence_nr}},
        source);
}

bool get_min_report_timeslot_description_sequence_nr_by_employee(int employee_id, int day, int& sequence_nr) {
    check_day(day);
    // MIN over no matching rows returns NULL, which is reported as false so that the caller adds a
    // new row.
    const QVariant min = db::scalar(QStringLiteral("SELECT MIN(sequence_nr) FROM report_timeslot_description"
                                                   " WHERE employee_id = :e AND day%1_start = ''")
                                        .arg(day),
                                    {{QStringLiteral(":e"), employee_id}}, source);
    if (min.isNull() || !min.isValid())
        return false;
    sequence_nr = min.toInt();
    return true;
}

int get_max_report_timeslot_description_sequence_nr_by_employee(int employee_id) {
    // With no rows MAX is NULL and toInt gives 0, so the next row would be 1; in the fill, row 1
    // always exists by then.
    return db::scalar(QStringLiteral(
                          "SELECT MAX(sequence_nr) FROM report_timeslot_description WHERE employee_id = :e"),
                      {{QStringLiteral(":e"), employee_id}}, source)
        .toInt();
}

void delete_all_report_timeslot_descriptions() {
    clear_report_table(QStringLiteral("report_timeslot_description"));
}

QString timeslot_progress_text(const QString& employee_name, int day, double placed_hours,
                               double stored_hours) {
    // Four CRLF-ended lines: the name, the weekday, then the placed and stored hours as floats.
    return employee_name + QStringLiteral("\r\n") + get_day_name(convert_roster_day_nr_to_weekday(day)) +
           QStringLiteral("\r\n") + QString::number(float(placed_hours)) + QStringLiteral("\r\n") +
           QString::number(float(stored_hours)) + QStringLiteral("\r\n");
}

QList<timeslot_mismatch> create_timeslot_report_data(int department_id, progress_window* progress) {
    const QList<int> employees = get_employee_ids_by_department(department_id);
    QList<timeslot_mismatch> mismatches;
    // Nothing below is committed unless every step completes and commit is reached.
    db::transaction work;
    delete_all_report_timeslot_descriptions();
    int done = 0;
    // Row 1 is created for every employee up front, so an employee with no bookings still has a
    // row in the report. Progress counts these inserts: after 3 of 4 employees it shows 75. An
    // empty department never reaches the division.
    for (int employee : employees) {
        report_timeslot_description_record first;
        init_report_timeslot_description(first);
        first.employee_id = employee;
        first.sequence_nr = 1;
        insert_report_timeslot_description(first);
        if (progress) {
            progress->set_value(int(std::lround(100.0 * ++done / double(employees.size()))));
            progress->refresh();
        }
    }
    // With 96 periods a day this gives 4 periods per hour.
    const double periods_per_hour = current_week().periods.per_day / 24.0;
    for (int employee : employees) {
        for (int d = 1; d <= 7; ++d) {
            double placed = 0;
            const int position = get_employee_position(employee, d);
            // Only an employee whose position lies within the day's employee count and who is
            // booked that day is read from the grid; otherwise placed stays 0 and is still
            // reconciled.
            if (position <= get_day_employee_count(d) && is_employee_booked_on_day(d, employee)) {
                for (int p = get_first_start_period(employee, d, position);
                     p >= 1 && p <= current_week().periods.per_day; ++p) {
                    const int location = get_cell_location_id(d, p, position);
                    // A period with no location holds no booking and is stepped over one period at
                    // a time.
                    if (location == 0)
                        continue;
                    const int job = get_cell_job_description_id(d, p, position);
                    // The run ends at the next end period for the same location and job, never
                    // before p. Periods 37 to 44 at 4 per hour add 8 / 4 = 2 hours.
                    const int end = std::max(p, get_next_end_period(employee, d, p, location, job, position));
                    placed += (end - p + 1) / periods_per_hour;
                    report_timeslot_description_record r;
                    init_report_timeslot_description(r);
                    r.employee_id = employee;
                    // The lowest row whose day is free is reused, keeping an employee's runs
                    // packed into as few rows as possible; only when every row holds that day is a
                    // row added after the highest.
                    if (!get_min_report_timeslot_description_sequence_nr_by_employee(employee, d,
                                                                                     r.sequence_nr)) {
                        r.sequence_nr =
                            get_max_report_timeslot_description_sequence_nr_by_employee(employee) + 1;
                        insert_report_timeslot_description(r);
                    }
                    report_timeslot_day& slot = r.days[std::size_t(d - 1)];
                    slot.start = convert_roster_period_to_24_hour_time(p, 0, QStringLiteral(":"));
                    slot.finish = convert_roster_period_to_24_hour_time(end, -1, QStringLiteral(":"));
                    slot.description1 = location_name(location);
                    slot.description2 = job_description_name(job);
                    update_report_timeslot_description_day(r, d);
                    // Setting p to the run's end lets the loop's increment resume at the period
                    // after the run.
                    p = end;
                }
            }
            const double stored = stored_hours(employee, d);
            if (progress) {
                progress->set_label3(timeslot_progress_text(employee_name(employee), d, placed, stored));
                progress->refresh();
            }
            // Both sums are compared as floats with a small tolerance, so rounding in the period
            // arithmetic does not count as a difference.
            if (std::fabs(float(placed) - float(stored)) > 1e-4)
                mismatches << timeslot_mismatch{employee, d, placed, stored};
        }
    }
    work.commit();
    return mismatches;
}

QString timeslot_mismatch_text(const timeslot_mismatch& m) {
    // The employee's name is read through the getter here, outside the fill's transaction; an
    // unknown id gives an empty name.
    return QStringLiteral("Error: create_timeslots_by_location_report: Reconciliation failed for ") +
           get_employee_name_by_id(m.employee_id).value_or(QString()) + QStringLiteral("\r\n on day ") +
           get_day_name(convert_roster_day_nr_to_weekday(m.day)) +
           QStringLiteral(
               "\r\n\r\nThe printed report does not reflect the saved data in the Corvane database.");
}

} // namespace corvane
