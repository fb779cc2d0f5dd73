/*
 * Fills the time-bar work tables from the roster loaded in the editor. create_timebar_report_data
 * runs the whole fill inside one transaction: it clears the three row tables, writes the hour
 * captions and the week's start date, inserts seven rows each of on-duty and required tallies,
 * then one row per booked employee and day with 96 quarter-hour marks. The tables use numbered
 * columns "1" to "96" for marks, "1" to "48" for tallies and "1" to "24" for hours, and the insert
 * statements are built with numbered_columns and numbered_values so column "k" receives :vk.
 */
#include "reports/report_gannt_tables.h"

#include "app/preferences.h"
#include "platform/db/database.h"
#include "reports/report_work_tables.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_time_texts.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// Passed to each db::query of the file as its source.
const QString source = QStringLiteral("time bar report");

// "1, 2, ... n" as quoted column names, and ":v1, ... :vn" as their values.
QString numbered_columns(int n) {
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QStringLiteral("\"%1\"").arg(i);
    return names.join(QStringLiteral(", "));
}

// Placeholders :v1 to :vn line up with the columns from numbered_columns in the same order.
QString numbered_values(int n) {
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QStringLiteral(":v%1").arg(i);
    return names.join(QStringLiteral(", "));
}

} // namespace

void clear_report_gannt() {
    clear_report_table(QStringLiteral("report_gannt"));
    clear_report_table(QStringLiteral("report_gannt_actual_tallies"));
    clear_report_table(QStringLiteral("report_gannt_allocated_tallies"));
}

QStringList roster_hour_captions() {
    // The editor's hour grid: 24-hour captions unless its View menu chose standard time, a choice
    // it keeps in the preference "24 Hour" (2: standard time).
    return hour_labels(get_roster_start_time_as_actual_period(), current_week().periods.per_hour,
                       get_user_preference(QStringLiteral("24 Hour")) != 2);
}

void set_report_gannt_hours(const QStringList& captions) {
    QStringList sets;
    // With no WHERE every row of report_gannt_hours is set, and since the table is not cleared it
    // must already hold a row; a caption missing from the list binds as an empty text.
    for (int c = 1; c <= 24; ++c)
        sets << QStringLiteral("\"%1\" = :v%1").arg(c);
    db::query q(QStringLiteral("UPDATE report_gannt_hours SET ") + sets.join(QStringLiteral(", ")), source);
    for (int c = 1; c <= 24; ++c)
        q.bind(QStringLiteral(":v%1").arg(c), captions.value(c - 1));
    q.exec();
}

void create_gannt_actual_tallies(int location_id) {
    // Seven rows, days 1 to 7, each holding the on-duty counts of half hours 1 to 48.
    for (int d = 1; d <= 7; ++d) {
        db::query q(
            QStringLiteral(
                "INSERT INTO report_gannt_actual_tallies (Day_Nr, Location_Id, %1) VALUES (:d, :l, %2)")
                .arg(numbered_columns(48), numbered_values(48)),
            source);
        q.bind(QStringLiteral(":d"), d).bind(QStringLiteral(":l"), location_id);
        for (int k = 1; k <= 48; ++k)
            q.bind(QStringLiteral(":v%1").arg(k), count_employees_on_duty_in_half_hour(d, k));
        q.exec();
    }
}

void create_gannt_allocated_tallies(int location_id) {
    // The job description and class are read once, so every day's requirement is for the same
    // pair.
    const int job_description = get_current_job_description_id();
    const int class_id = get_current_class_id(0);
    for (int d = 1; d <= 7; ++d) {
        db::query q(
            QStringLiteral(
                "INSERT INTO report_gannt_allocated_tallies (Day_Nr, Job_Description_Id, Location_Id, %1)"
                " VALUES (:d, :j, :l, %2)")
                .arg(numbered_columns(48), numbered_values(48)),
            source);
        q.bind(QStringLiteral(":d"), d)
            .bind(QStringLiteral(":j"), job_description)
            .bind(QStringLiteral(":l"), location_id);
        // With 96 periods half hour k is the mean of periods 2k-1 and 2k: for k = 3, periods 5 and
        // 6 requiring 2 and 3 give 2.5.
        for (int k = 1; k <= 48; ++k) {
            const auto r = [&](int p) {
                return get_period_requirement(d, p, current_week().periods.split_parameter_grid, class_id,
                                              job_description);
            };
            // With half-hour periods the half hour is period k itself.
            const double value =
                current_week().periods.per_day == 48 ? r(k) : (r(2 * k - 1) + r(2 * k)) / 2.0;
            q.bind(QStringLiteral(":v%1").arg(k), value);
        }
        q.exec();
    }
}

void insert_report_gannt_row(int day, int location_id, int job_description_id, int employee_id,
                             const std::array<QString, 96>& texts) {
    db::query q(
        QStringLiteral("INSERT INTO report_gannt (Day_Nr, Location_Id, Employee_Id, Job_Description_Id, %1)"
                       " VALUES (:d, :l, :e, :j, %2)")
            .arg(numbered_columns(96), numbered_values(96)),
        source);
    q.bind(QStringLiteral(":d"), day)
        .bind(QStringLiteral(":l"), location_id)
        .bind(QStringLiteral(":e"), employee_id)
        .bind(QStringLiteral(":j"), job_description_id);
    for (int p = 1; p <= 96; ++p) {
        const QString& text = texts[std::size_t(p - 1)];
        // An empty text is stored as one space, the same value an unmarked quarter hour gets in
        // create_timebar_report_data.
        q.bind(QStringLiteral(":v%1").arg(p), text.isEmpty() ? QStringLiteral(" ") : text);
    }
    q.exec();
}

void create_timebar_report_data(int location_id) {
    // Every write below is made inside this transaction and committed only after the last employee
    // row is inserted.
    db::transaction work;
    clear_report_gannt();
    set_report_gannt_hours(roster_hour_captions());
    set_report_roster_week_beginning(get_roster_week_start_date());
    create_gannt_actual_tallies(location_id);
    create_gannt_allocated_tallies(location_id);
    // A half-hour period covers two of the report's quarter-hour columns.
    const int columns_per_period = current_week().periods.per_day == 48 ? 2 : 1;
    for (int d = 1; d <= 7; ++d) {
        // Positions run from 1 to the day's employee count; an employee not booked at the location
        // gets no row for that day.
        for (int p = 1; p <= get_day_employee_count(d); ++p) {
            const int employee = get_employee_id_at_position(d, p);
            if (!is_employee_booked_at_location(employee, location_id, d))
                continue;
            std::array<QString, 96> texts;
            texts.fill(QStringLiteral(" "));
            int job_description = 0;
            bool marked = false;
            // The loop stops at the last period whose columns still lie within the 96: with 48
            // periods and two columns each, period 48 fills columns 95 and 96.
            for (int i = 1; i <= current_week().periods.per_day && i * columns_per_period <= 96; ++i) {
                // Cells booked at another location stay blank in this location's bar.
                if (get_cell_location_id(d, i, p) != location_id)
                    continue;
                for (int c = 0; c < columns_per_period; ++c)
                    texts[std::size_t((i - 1) * columns_per_period + c)] = QStringLiteral("*");
                // The row's job description is that of the first marked period; later periods do
                // not change it, and a row with no marked period stores 0.
                if (!marked)
                    job_description = get_cell_job_description_id(d, i, p);
                marked = true;
            }
            // Every booked employee gets a row, even one with no cell at this location, whose
            // marks are then all blank.
            insert_report_gannt_row(d, location_id, job_description, employee, texts);
        }
    }
    work.commit();
}

} // namespace corvane
