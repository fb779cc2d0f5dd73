/*
 * Fills report_variance with seven rows, one per roster day, taken from the roster model's day
 * totals after each day is loaded for the given selection. All figures are gathered in a first
 * loop. A second loop writes them between the clear and the commit of one transaction.
 */
#include "reports/report_variance_tables.h"

#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_week.h"

#include <array>

namespace corvane {

namespace {
const QString report_variance_tables_source = QStringLiteral("hour variance report");
}

void clear_report_variance() {
    db::execute(QStringLiteral("DELETE FROM report_variance"), {}, report_variance_tables_source);
}

// Requirement hours go into the Allocated_Hours column and booked hours into Actual_Hours;
// Dummy_Sort_Field is always 1.
void insert_report_variance(int day, double requirement_hours, double booked_hours, double variance) {
    db::execute(
        QStringLiteral("INSERT INTO report_variance (Dummy_Sort_Field, Day_Nr, Allocated_Hours, Actual_Hours,"
                       " Variance) VALUES (1, :d, :r, :b, :v)"),
        {{QStringLiteral(":d"), day},
         {QStringLiteral(":r"), requirement_hours},
         {QStringLiteral(":b"), booked_hours},
         {QStringLiteral(":v"), variance}},
        report_variance_tables_source);
}

void create_hour_variance_report_data(int location_id, int class_job_description_mode, int class_id,
                                      int job_description_id) {
    // The days are read before the transaction opens: loading may show the model's own boxes.
    std::array<double, 7> required{};
    std::array<double, 7> booked{};
    for (int d = 1; d <= 7; ++d) {
        load_roster_day(d, location_id, class_job_description_mode, class_id, job_description_id);
        required[std::size_t(d - 1)] = get_total_requirement_hours_day(d);
        booked[std::size_t(d - 1)] =
            get_total_allocated_hours_day(d, current_week().periods.include_breaks_in_total_hours);
    }
    db::transaction work;
    clear_report_variance();
    for (int d = 1; d <= 7; ++d) {
        const double r = required[std::size_t(d - 1)];
        const double b = booked[std::size_t(d - 1)];
        // Ratio of booked to required hours: 6 booked against 8 required gives 0.75, and a zero
        // requirement writes 0 instead of dividing.
        insert_report_variance(d, r, b, r != 0 ? b / r : 0);
    }
    work.commit();
}

} // namespace corvane
