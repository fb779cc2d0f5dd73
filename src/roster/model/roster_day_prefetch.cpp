/*
 * Reads in a handful of queries what loading one day would otherwise read employee by employee:
 * Employee rows, their classes' details, availability ranges on days 1 to 7, and the date's
 * Roster_Booking rows, all kept in maps keyed by employee or class id. A constructed day_prefetch
 * becomes the installed one, and its destructor restores whichever was installed before, so
 * instances nest and must end in the reverse order of their creation. of_day hands out the
 * installed one only for its own day, and the lookups give nullopt or an empty list for ids not
 * read.
 */
#include "roster/model/roster_day_prefetch.h"

#include "app/day_numbers.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/ztable_employee_availability_day.h"

namespace corvane {

namespace {

// The innermost live prefetch, or nullptr; it is set only after the constructor's queries have all
// run.
const day_prefetch* installed = nullptr;

const QString day_prefetch_source = QStringLiteral("day_prefetch");

// The employees with a booking of any kind on the date: the only ones a day load can add.
const QString booked_employees =
    QStringLiteral("SELECT Employee_Id FROM Roster_Booking WHERE \"Date\" = :date");
// Used when every employee is asked for; it has no :date, which is why the binds below are skipped
// for it.
const QString every_employee = QStringLiteral("SELECT Employee_Id FROM Employee");

} // namespace

// The column names read_prefetched_booking reads back by name, so a column added here needs a read
// there.
const QLatin1String prefetched_booking_columns(
    "Location_Id, Job_Description_Id, Actual, break_period_count, start_time, finish_time, start_datetime,"
    " finish_datetime");

prefetched_booking read_prefetched_booking(const db::query& row) {
    prefetched_booking b;
    b.location_id = row.integer(QStringLiteral("Location_Id"));
    b.job_description_id = row.integer(QStringLiteral("Job_Description_Id"));
    b.actual = row.flag16(QStringLiteral("Actual"));
    b.break_period_count = row.integer(QStringLiteral("break_period_count"));
    b.start_time = row.text(QStringLiteral("start_time"));
    b.finish_time = row.text(QStringLiteral("finish_time"));
    b.start_datetime = row.datetime(QStringLiteral("start_datetime"));
    b.finish_datetime = row.datetime(QStringLiteral("finish_datetime"));
    return b;
}

day_prefetch::day_prefetch(int day, const QString& view_filter, prefetch_employees who)
    : day_(day), previous_(installed) {
    const QDate date = roster_day_date(day);
    const bool everyone = who == prefetch_employees::everyone;
    const QString& employees = everyone ? every_employee : booked_employees;

    // The employee subquery is pasted in, so the :date bind applies only when it is
    // booked_employees.
    db::query staff(QStringLiteral("SELECT Employee_Id, Description_Id, Pay_Rate, Class_Id FROM Employee"
                                   " WHERE Employee_Id IN (") +
                        employees + u')',
                    day_prefetch_source);
    if (!everyone)
        staff.bind(QStringLiteral(":date"), date);
    staff.exec();
    while (staff.next())
        employees_.insert(staff.integer(0),
                          prefetched_employee{staff.integer(1), staff.integer(2), staff.integer(3)});

    // Each class once, read as a single employee's load reads it. A class without a row is left out
    // so that its employees are told about it as before.
    db::query classes(
        QStringLiteral("SELECT Class_Id FROM Class WHERE Class_Id IN (SELECT Class_Id FROM Employee"
                       " WHERE Employee_Id IN (") +
            employees + QStringLiteral("))"),
        day_prefetch_source);
    if (!everyone)
        classes.bind(QStringLiteral(":date"), date);
    classes.exec();
    // Class ids are all collected before any class details are read.
    QList<int> class_ids;
    while (classes.next())
        class_ids << classes.integer(0);
    for (int class_id : class_ids) {
        class_record record;
        get_class_details_by_id(class_id, record);
        classes_.insert(class_id, record);
    }

    // Day 0 leaves ranges_ empty, so ranges() gives an empty list for every employee.
    if (day > 0)
        ranges_ =
            everyone ? load_preferred_periods_of_every_employee(day, convert_roster_day_nr_to_weekday(day))
                     : load_preferred_periods_of_booked_employees(day, convert_roster_day_nr_to_weekday(day));

    // view_filter is pasted after the date condition, so it must be empty or start with its own
    // AND clause. Ordering by Employee_Id and then rowid keeps each employee's bookings in
    // insertion order.
    db::query rows(QStringLiteral("SELECT Employee_Id, ") + prefetched_booking_columns +
                       QStringLiteral(" FROM Roster_Booking WHERE \"Date\" = :date") + view_filter +
                       QStringLiteral(" ORDER BY Employee_Id, rowid"),
                   day_prefetch_source);
    rows.bind(QStringLiteral(":date"), date).exec();
    while (rows.next())
        bookings_[rows.integer(QStringLiteral("Employee_Id"))].append(read_prefetched_booking(rows));
    installed = this;
}

day_prefetch::~day_prefetch() {
    installed = previous_;
}

// Example: with a prefetch for day 3 installed, of_day(4) gives nullptr and callers fall back to
// per-employee reads.
const day_prefetch* day_prefetch::of_day(int day) {
    return installed && installed->day_ == day ? installed : nullptr;
}

std::optional<prefetched_employee> day_prefetch::employee(int employee_id) const {
    const auto found = employees_.constFind(employee_id);
    // With booked_employees this covers anyone without a booking on the date.
    if (found == employees_.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<class_record> day_prefetch::class_details(int class_id) const {
    const auto found = classes_.constFind(class_id);
    if (found == classes_.constEnd())
        return std::nullopt;
    return *found;
}

QList<preference_times_record> day_prefetch::ranges(int employee_id) const {
    return ranges_.value(employee_id);
}

QList<prefetched_booking> day_prefetch::bookings(int employee_id) const {
    return bookings_.value(employee_id);
}

} // namespace corvane
