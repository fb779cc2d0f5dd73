/*
 * Writes and deletes Parameter rows from the loaded week's requirement lists, one statement per
 * list element from 1 up. Each batch runs inside a db::transaction whose commit is reached only
 * after every statement has run.
 */
#include "roster/model/ztable_parameter_day.h"

#include "data/ztable_parameter.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

#include <span>

namespace corvane {

namespace {

void insert_requirement(const QDate& date, const workforce_requirement_record& row) {
    insert_parameter_row(date, row[wr_class_id], row[wr_job_description_id], row[wr_location_id],
                         std::span<const int>(&row[1 + wr_period_offset], parameter_period_count));
}

} // namespace

void insert_parameters(const QDate& date, const roster_list<workforce_requirement_record>& requirements) {
    db::transaction guard;
    for (int i = 1; i <= requirements.upper_bound(); ++i)
        insert_requirement(date, requirements[i]);
    guard.commit();
}

void insert_parameters_for_day(int day) {
    // The date comes from roster_day_date and the list from the day current_week() holds, so both
    // follow the same loaded week.
    insert_parameters(roster_day_date(day), current_week().data.days[day].workforce_requirements);
}

void delete_parameters_for_day(int day) {
    const QDate date = roster_day_date(day);
    const roster_list<workforce_requirement_record>& requirements =
        current_week().data.days[day].workforce_requirements;
    db::transaction guard;
    for (int i = 1; i <= requirements.upper_bound(); ++i) {
        const workforce_requirement_record& row = requirements[i];
        // Each element deletes by its class, job description and location only. An element with no
        // stored row deletes nothing, and duplicate elements match the same rows.
        db::execute(
            QStringLiteral("DELETE FROM Parameter WHERE \"Date\" = :date AND Class_Id = :class_id "
                           "AND Job_Description_Id = :job_description_id AND Location_Id = :location_id"),
            {{QStringLiteral(":date"), date},
             {QStringLiteral(":class_id"), row[wr_class_id]},
             {QStringLiteral(":job_description_id"), row[wr_job_description_id]},
             {QStringLiteral(":location_id"), row[wr_location_id]}},
            QStringLiteral("delete_parameters_for_day"));
    }
    guard.commit();
}

} // namespace corvane
