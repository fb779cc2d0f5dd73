/*
 * Keeps recurring days off. An alternate_day_off rule per employee and weekday repeats every
 * every_nth_week weeks from start_date, and one-day Leave rows marked alternate_day_off = 1 mirror
 * it. calculate_next_alternate_day_off_date finds the first cycle day on or after a reference day.
 * generate_alternate_day_off_leave_for_week uses it to rebuild one week's generated leave inside a
 * single transaction. A rule lookup fills its record only when a row exists.
 */
#include "data/ztable_alternate_day_off.h"

#include "app/day_numbers.h"
#include "data/ztable_employee.h"
#include "platform/clock.h"
#include "platform/db/database.h"

#include <QList>

namespace corvane {


namespace {

// A generated one-day leave row, unless the same one is already there.
void insert_generated_leave(int employee_id, const QDate& date, const QString& source) {
    // The NOT EXISTS check means a second run for the same employee and day adds nothing. :date is
    // bound once and fills both From_Date and To_Date.
    db::execute(
        QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
                       "SELECT :employee_id, :date, :date, 'Alternate Day Off', 1 "
                       "WHERE NOT EXISTS (SELECT 1 FROM Leave WHERE Employee_Id = :employee_id "
                       "AND From_Date = :date AND To_Date = :date AND alternate_day_off = 1)"),
        {{QStringLiteral(":employee_id"), employee_id}, {QStringLiteral(":date"), date}}, source);
}

// floor(a / b) for b > 0.
qint64 floor_div(qint64 a, qint64 b) {
    // C++ division truncates toward zero, so a negative a is handled by rounding its magnitude up.
    // For a = -10 and b = 7 this gives -((10 + 6) / 7) = -2, which is the floor of -1.43.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

void insert_alternate_day_off(const alternate_day_off_record& rule) {
    // The rule and its leave row are written in one transaction. Unlike insert_generated_leave,
    // the leave insert here does not check for an existing row.
    db::transaction guard;
    db::execute(
        QStringLiteral("INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, start_date, "
                       "next_date) VALUES (:employee_id, :day_nr, :every_nth_week, :start_date, :next_date)"),
        {{QStringLiteral(":employee_id"), rule.employee_id},
         {QStringLiteral(":day_nr"), rule.day_nr},
         {QStringLiteral(":every_nth_week"), rule.every_nth_week},
         {QStringLiteral(":start_date"), rule.start_date},
         {QStringLiteral(":next_date"), rule.next_date}},
        QStringLiteral("insert_alternate_day_off"));
    // The rule's own leave row, as every rule adds one for its next day off.
    db::execute(
        QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
                       "VALUES (:employee_id, :date, :date, 'Alternate Day Off', 1)"),
        {{QStringLiteral(":employee_id"), rule.employee_id}, {QStringLiteral(":date"), rule.next_date}},
        QStringLiteral("insert_alternate_day_off"));
    guard.commit();
}

// Only the rule row is deleted; Leave rows already generated from it remain.
void delete_alternate_day_off(const employee_record& employee, int weekday) {
    db::execute(
        QStringLiteral("DELETE FROM alternate_day_off WHERE employee_id = :employee_id AND day_nr = :day_nr"),
        {{QStringLiteral(":employee_id"), employee.Employee_Id}, {QStringLiteral(":day_nr"), weekday}},
        QStringLiteral("delete_alternate_day_off"));
}

bool exists_alternate_day_off(const employee_record& employee, int weekday) {
    const QVariant count = db::scalar(
        QStringLiteral("SELECT COUNT(*) FROM alternate_day_off "
                       "WHERE employee_id = :employee_id AND day_nr = :day_nr"),
        {{QStringLiteral(":employee_id"), employee.Employee_Id}, {QStringLiteral(":day_nr"), weekday}},
        QStringLiteral("exists_alternate_day_off"));
    // The answer is true for one or more matching rows.
    return count.toInt() != 0;
}

void get_alternate_day_off_details_by_employee_day(int employee_id, int weekday,
                                                   alternate_day_off_record& rule) {
    db::query q(
        QStringLiteral("SELECT employee_id, day_nr, every_nth_week, start_date, next_date "
                       "FROM alternate_day_off WHERE employee_id = :employee_id AND day_nr = :day_nr"),
        QStringLiteral("get_alternate_day_off_details_by_employee_day"));
    q.bind(QStringLiteral(":employee_id"), employee_id).bind(QStringLiteral(":day_nr"), weekday).exec();
    // Without a row the record keeps its previous contents, enabled included.
    if (!q.next())
        return;
    rule.employee_id = q.integer(QStringLiteral("employee_id"));
    rule.day_nr = q.integer(QStringLiteral("day_nr"));
    rule.every_nth_week = q.integer(QStringLiteral("every_nth_week"));
    rule.start_date = q.date(QStringLiteral("start_date"));
    rule.next_date = q.date(QStringLiteral("next_date"));
    // enabled is set to -1 only when a row was found.
    rule.enabled = -1;
}

QDate calculate_next_alternate_day_off_date(int employee_id, int weekday, const QDate& reference_date,
                                            const alternate_day_off_record& rule, bool read_rule) {
    // A rule read from the table starts empty: without a row there is no rule, whatever rule was
    // worked on before.
    alternate_day_off_record r = read_rule ? alternate_day_off_record{} : rule;
    if (read_rule)
        get_alternate_day_off_details_by_employee_day(employee_id, weekday, r);
    // A cycle of no weeks (a rule the employee window never stores) would divide by zero.
    if (r.every_nth_week < 1 || !r.start_date.isValid() || !reference_date.isValid())
        return QDate();
    // The smallest whole number of cycles k with start + k cycles >= reference, in whole days so
    // that no rounding of the fraction can move the result.
    const qint64 cycle_days = 7LL * r.every_nth_week;
    const qint64 span = r.start_date.daysTo(reference_date);
    const qint64 cycles = -floor_div(-span, cycle_days);
    return r.start_date.addDays(cycles * cycle_days);
}

void generate_alternate_day_off_leave_for_week(const QDate& week_start, const QDate& week_end) {
    const QString source = QStringLiteral("generate_alternate_day_off_leave_for_week");
    const QDate today = clock_today();
    // The current week is the roster week that holds today, seven days from its start.
    const QDate current_week_start = roster_week_start_for(today);
    const QDate current_week_end = current_week_start.addDays(6);

    db::transaction guard;
    // Only generated rows that start in the asked week and before the current week's last day are
    // removed. Later rows stay, and the NOT EXISTS check keeps re-insertion from duplicating them.
    db::execute(QStringLiteral("DELETE FROM Leave WHERE From_Date BETWEEN :week_start AND :week_end "
                               "AND From_Date < :current_week_end AND alternate_day_off = 1"),
                {{QStringLiteral(":week_start"), week_start},
                 {QStringLiteral(":week_end"), week_end},
                 {QStringLiteral(":current_week_end"), current_week_end}},
                source);

    // The rules are gathered first, and the block closes the query before the writes below run on
    // the same tables.
    QList<std::pair<int, int>> rules;
    {
        // The join with Employee skips rules whose employee has no row.
        db::query q(QStringLiteral("SELECT ado.employee_id, ado.day_nr FROM Employee emp "
                                   "JOIN alternate_day_off ado ON emp.Employee_Id = ado.employee_id "
                                   "ORDER BY ado.employee_id, ado.day_nr"),
                    source);
        q.exec();
        while (q.next())
            rules.append({q.integer(0), q.integer(1)});
    }
    for (const auto& [employee_id, weekday] : rules) {
        // Each rule is read again from the table by employee and weekday, counting from today.
        QDate next =
            calculate_next_alternate_day_off_date(employee_id, weekday, today, {}, true);
        if (!next.isValid())
            continue;
        // When today's next day off falls in the current week, the rule's next_date moves to it
        // and its leave is written, whichever week was asked.
        if (current_week_start <= next && next <= current_week_end) {
            db::execute(QStringLiteral("UPDATE alternate_day_off SET next_date = :next_date "
                                       "WHERE employee_id = :employee_id AND day_nr = :day_nr"),
                        {{QStringLiteral(":next_date"), next},
                         {QStringLiteral(":employee_id"), employee_id},
                         {QStringLiteral(":day_nr"), weekday}},
                        source);
            insert_generated_leave(employee_id, next, source);
        } else {
            // Otherwise a second search starts at week_start, and leave is written only if that
            // day lies in the asked week; next_date is not updated in this branch.
            next = calculate_next_alternate_day_off_date(employee_id, weekday, week_start, {}, true);
            if (next.isValid() && week_start <= next && next <= week_end)
                insert_generated_leave(employee_id, next, source);
        }
    }
    // Commit covers the delete, the next_date updates and every inserted leave row together.
    guard.commit();
}

} // namespace corvane
