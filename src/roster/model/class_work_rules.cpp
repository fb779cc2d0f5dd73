/*
 * Checks an employee against their class's work rules by counting the days they worked in each
 * rule's window. It also forwards the record-based look-ups to the id-based ones.
 */
#include "roster/model/class_work_rules.h"

#include "app/preferences.h"
#include "data/ztable_class.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"

#include <optional>
#include <vector>

namespace corvane {

bool is_employee_within_work_rules(const roster_employee_record& employee, const QDate& date,
                                   bool preferred) {
    struct rule {
        int maximum_days;
        int for_duration;
    };
    // The rules are all collected, and the query's scope closed, before the loop runs its own day
    // counts for each rule.
    std::vector<rule> rules;
    {
        db::query q(
            QStringLiteral("SELECT w_r.Maximum_Days, w_r.For_Duration"
                           "  FROM Employee emp JOIN Work_Rules w_r ON w_r.Class_Id = emp.Class_Id"
                           " WHERE emp.Employee_Id = :employee_id AND w_r.Preference_Work_Rule = :preferred"),
            QStringLiteral("is_employee_within_work_rules"));
        q.bind(QStringLiteral(":employee_id"), employee.employee_Id)
            .bind(QStringLiteral(":preferred"), preferred)
            .exec();
        while (q.next())
            rules.push_back({q.integer(0), q.integer(1)});
    }

    bool within = true;
    // The preference is read at most once, and only when the class has at least one rule of the
    // chosen kind.
    std::optional<bool> use_current_week;
    for (const rule& r : rules) {
        if (!use_current_week)
            use_current_week = get_user_preference(QStringLiteral("use_current_week_for_work_rules")) != 0;
        QDate start;
        int n = 0;
        // The current-week window always starts on the roster week's first day, with n 6, whatever
        // the rule's For_Duration.
        if (*use_current_week) {
            start = get_roster_week_start_date();
            n = 6;
        } else {
            // n counts the days after start: For_Duration 7 on the 10th gives start on the 4th
            // with n 6, a window ending on the date.
            n = r.for_duration - 1;
            start = date.addDays(-n);
        }
        // Every rule is checked even after one fails. With Maximum_Days 5 and 5 days worked, the
        // employee is no longer within the rules.
        if (count_days_worked_from_date(employee.employee_Id, start, n) >= r.maximum_days)
            within = false;
    }
    return within;
}

// The record form uses only employee_Id, so the rest of the record has no effect.
int count_days_worked_from_date(const roster_employee_record& employee, const QDate& start, int n) {
    return count_days_worked_from_date(employee.employee_Id, start, n);
}

QString get_class_abbreviation_by_employee(const roster_employee_record& employee) {
    return get_class_abbreviation_by_employee(employee.employee_Id);
}

} // namespace corvane
