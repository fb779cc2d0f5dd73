/*
 * Builds the under- and over-utilised lists of a location's week in memory, matching the rows
 * SQLite statements would return. The constructor reads the staff once and then each date's
 * planned bookings, grouped by employee. read_date keeps the per-date sums and their weekly totals
 * in step as dates are read again or bookings are deleted. The two list methods filter and order
 * the staff from those totals. The stored weekly minimum is compared and ordered by SQLite's type
 * rules, so a null, text or blob minimum behaves as it would in the query.
 */
#include "roster/auto/utilisation_lists.h"

#include "platform/db/database.h"

#include <algorithm>
#include <compare>

namespace corvane {

// Dividing each epoch-seconds value by 3600 before subtracting counts the hour boundaries crossed.
// For example, 09:30 to 10:10 gives 10 - 9 = 1, while 09:05 to 09:55 gives 0. A missing date-time
// makes the whole expression null, which SUM and COUNT skip.
QString booking_hours_sql(const QString& alias) {
    return QStringLiteral("(CAST(strftime('%s', %1.finish_datetime) AS INTEGER) / 3600"
                          " - CAST(strftime('%s', %1.start_datetime) AS INTEGER) / 3600)")
        .arg(alias);
}

namespace {

// SQLite's comparison of a whole number with a stored value: null compares with nothing, numbers by
// value, and any number sorts before a text or a blob.
std::partial_ordering compare_with(qint64 sum, const QString& type, double value) {
    // A null minimum is unordered, so both the `< 0` and `> 0` tests fail and the employee enters
    // neither list. A text or blob minimum makes every sum compare less, so such an employee can
    // be under-utilised but never over-utilised.
    if (type == QLatin1String("null"))
        return std::partial_ordering::unordered;
    if (type == QLatin1String("integer") || type == QLatin1String("real"))
        return double(sum) <=> value;
    return std::partial_ordering::less;
}

int type_rank(const QString& type) {
    if (type == QLatin1String("null"))
        return 0;
    if (type == QLatin1String("text"))
        return 2;
    if (type == QLatin1String("blob"))
        return 3;
    return 1;
}

} // namespace

// Orders two weekly minimums as SQLite's ORDER BY would: by type rank first, then numbers by
// value, texts and blobs by their bytes. Two nulls compare equal, since both keep empty bytes.
int utilisation_lists::compare_minimums(const staff_member& a, const staff_member& b) {
    const int rank_a = type_rank(a.minimum_type);
    const int rank_b = type_rank(b.minimum_type);
    if (rank_a != rank_b)
        return rank_a < rank_b ? -1 : 1;
    if (rank_a == 1)
        return a.min_hrs_week < b.min_hrs_week ? -1 : b.min_hrs_week < a.min_hrs_week ? 1 : 0;
    return a.minimum_bytes < b.minimum_bytes ? -1 : b.minimum_bytes < a.minimum_bytes ? 1 : 0;
}

utilisation_lists::utilisation_lists(int location_id, const QDate& week_start) {
    // The week is the seven consecutive dates from week_start; the query binds the first and last
    // as :d0 and :d6.
    for (int i = 0; i < 7; ++i)
        dates_ << week_start.addDays(i);
    db::query q(QStringLiteral("SELECT emp.employee_id, emp.employee_name, cl.min_hrs_day, cl.min_hrs_week,"
                               " typeof(cl.min_hrs_week) AS minimum_type,"
                               " (emp.total_definite_days_off < 7 AND cl.min_hrs_week > 0) AS may_be_under,"
                               " (emp.employee_id NOT IN (SELECT employee_Id FROM Leave"
                               "   WHERE from_date <= :d0 AND to_date >= :d6)) AS not_on_leave"
                               " FROM Employee emp, Class cl"
                               " WHERE emp.class_id = cl.class_id"
                               " AND emp.department_id IN (SELECT department_id FROM Department_Location"
                               " WHERE location_id = :location_id)"
                               " ORDER BY emp.employee_id"),
                QStringLiteral("find_hours_for_underutilised_staff"));
    q.bind(QStringLiteral(":location_id"), location_id)
        .bind(QStringLiteral(":d0"), dates_.first())
        .bind(QStringLiteral(":d6"), dates_.last())
        .exec();
    while (q.next()) {
        staff_member member;
        member.employee_id = q.integer(QStringLiteral("employee_id"));
        member.employee_name = q.text(QStringLiteral("employee_name"));
        member.min_hrs_day = q.real(QStringLiteral("min_hrs_day"));
        member.min_hrs_week = q.real(QStringLiteral("min_hrs_week"));
        member.minimum_type = q.text(QStringLiteral("minimum_type"));
        // Bytes are kept only for text and blob minimums, the only ranks whose order
        // compare_minimums takes from bytes.
        if (member.minimum_type == QLatin1String("text") || member.minimum_type == QLatin1String("blob"))
            member.minimum_bytes = q.value(QStringLiteral("min_hrs_week")).toByteArray();
        // A condition that comes out null holds no more than a false one.
        member.may_be_under = q.integer(QStringLiteral("may_be_under")) != 0;
        member.not_on_leave = q.integer(QStringLiteral("not_on_leave")) != 0;
        staff_.push_back(member);
    }
    // Staff are read first, then each date, whose read also builds the weekly totals in week_.
    for (const QDate& date : dates_)
        read_date(date);
}

void utilisation_lists::read_date(const QDate& date) {
    // A date outside the week changes nothing, so date_written for another week is harmless.
    if (!dates_.contains(date))
        return;
    db::query q(QStringLiteral("SELECT r_b.Employee_Id, COUNT(*), SUM(%1), COUNT(%1) FROM Roster_Booking r_b"
                               " WHERE r_b.Actual = 0 AND r_b.\"Date\" = :date GROUP BY r_b.Employee_Id")
                    .arg(booking_hours_sql(QStringLiteral("r_b"))),
                QStringLiteral("find_hours_for_underutilised_staff"));
    q.bind(QStringLiteral(":date"), date).exec();
    QHash<int, date_hours>& held = planned_[date];
    // The date's previous per-employee sums are taken off the weekly totals before it is read
    // again, so reading a date twice never counts it twice. For example, 8 hours held and 6 now
    // read leaves the week at 8 - 8 + 6.
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        add_to_week(it.key(), it.value(), -1);
    held.clear();
    rows_without_employee_.remove(date);
    while (q.next()) {
        const int rows = q.integer(1);
        // The group whose Employee_Id is null is kept apart by date, for the NOT IN rule in
        // underutilised.
        if (q.value(0).isNull()) {
            rows_without_employee_[date] = rows;
            continue;
        }
        // Columns 1, 3 and 2 give all rows, rows with both date-times, and their hours. A SUM over
        // no counted rows is null and reads as 0, with counted 0 marking it.
        const date_hours hours{rows, q.integer(3), q.value(2).toLongLong()};
        held.insert(q.integer(0), hours);
        add_to_week(q.integer(0), hours, 1);
    }
}

void utilisation_lists::add_to_week(int employee_id, const date_hours& hours, int sign) {
    date_hours& week = week_[employee_id];
    week.rows += sign * hours.rows;
    week.counted += sign * hours.counted;
    week.hours += sign * hours.hours;
}

void utilisation_lists::planned_bookings_deleted(int employee_id, const QDate& date) {
    const auto held = planned_.find(date);
    if (held == planned_.end() || !held->contains(employee_id))
        return;
    // take removes the entry as well, so a later read_date of the date does not subtract these
    // hours a second time.
    add_to_week(employee_id, held->take(employee_id), -1);
}

void utilisation_lists::date_written(const QDate& date) {
    read_date(date);
}

utilisation_lists::date_hours utilisation_lists::week_of(int employee_id) const {
    return week_.value(employee_id);
}

int utilisation_lists::rows_without_employee() const {
    int rows = 0;
    for (const int n : rows_without_employee_)
        rows += n;
    return rows;
}

utilisation_row utilisation_lists::row_of(const staff_member& member, qint64 sum) {
    return {member.employee_id, member.employee_name, member.min_hrs_day, member.min_hrs_week, sum};
}

QList<utilisation_row> utilisation_lists::underutilised() const {
    struct listed {
        const staff_member* member;
        qint64 sum;
    };
    std::vector<listed> rows;
    // An employee without planned bookings is listed only when no planned booking of the week
    // lacks its employee: "NOT IN" a list that holds a null holds for nobody.
    const bool none_without_employee = rows_without_employee() == 0;
    for (const staff_member& member : staff_) {
        if (!member.may_be_under)
            continue;
        const date_hours week = week_of(member.employee_id);
        if (week.rows == 0) {
            if (member.not_on_leave && none_without_employee)
                rows.push_back({&member, 0});
        } else if (week.counted > 0 &&
                   compare_with(week.hours, member.minimum_type, member.min_hrs_week) < 0) {
            rows.push_back({&member, week.hours});
        }
    }
    // The weekly minimum, largest first; then the hours, fewest first; then the employee id.
    std::stable_sort(rows.begin(), rows.end(), [](const listed& a, const listed& b) {
        // Comparing b with a puts larger minimums first. The stable sort keeps the staff's id
        // order among equal minimums and sums. For example, with minimums 38 and 20, the 38 comes
        // first; with both at 38 and sums 10 and 0, the 0 comes first.
        if (const int order = compare_minimums(*b.member, *a.member); order != 0)
            return order < 0;
        return a.sum < b.sum;
    });
    QList<utilisation_row> result;
    for (const listed& row : rows)
        result << row_of(*row.member, row.sum);
    return result;
}

QList<utilisation_row> utilisation_lists::overutilised() const {
    QList<utilisation_row> rows;
    for (const staff_member& member : staff_) {
        const date_hours week = week_of(member.employee_id);
        // Unlike underutilised, this list does not look at may_be_under or leave; only counted
        // hours above the minimum decide.
        if (week.counted > 0 && compare_with(week.hours, member.minimum_type, member.min_hrs_week) > 0)
            rows << row_of(member, week.hours);
    }
    // The most hours first, equal sums by employee id (the staff are in id order).
    std::stable_sort(rows.begin(), rows.end(), [](const utilisation_row& a, const utilisation_row& b) {
        return a.sum_hours > b.sum_hours;
    });
    return rows;
}

} // namespace corvane
