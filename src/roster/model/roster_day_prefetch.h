#pragma once
// What loading one day reads about each of its employees, read for all of them at once: their
// Employee fields, their classes, their availability ranges of the day and their bookings of the
// date. While a prefetch is installed, adding an employee to that day and loading its bookings
// work from memory instead of a few statements per employee; the results are the same.
#include "data/ztable_class.h"
#include "roster/model/preference_times_record.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace corvane::db {
class query;
}

namespace corvane {

struct prefetched_employee {
    int description_id = 0;
    int pay_rate = 0;
    int class_id = 0;
};

struct prefetched_booking {
    int location_id = 0;
    int job_description_id = 0;
    int actual = 0;
    int break_period_count = 0;
    QString start_time;
    QString finish_time;
    QDateTime start_datetime;
    QDateTime finish_datetime;
};

// The columns of `Roster_Booking` a prefetched booking holds, to follow SELECT.
extern const QLatin1String prefetched_booking_columns;
// The current row of a query that selected `prefetched_booking_columns`.
prefetched_booking read_prefetched_booking(const db::query& row);

// Whose facts a prefetch reads: the employees with a booking on the date (all a day load can add),
// or every employee (all a scheduler may add to the day).
enum class prefetch_employees { booked, everyone };

class day_prefetch {
public:
    // Reads everything for roster day `day` and installs itself; `view_filter` is the condition on
    // Actual that selects the viewed kind of booking. What it holds stays as read: it is for a
    // stretch of work that does not write the date's bookings or the employees' rows.
    day_prefetch(int day, const QString& view_filter, prefetch_employees who = prefetch_employees::booked);
    ~day_prefetch();
    day_prefetch(const day_prefetch&) = delete;
    day_prefetch& operator=(const day_prefetch&) = delete;

    // The installed prefetch of roster day `day`, or nullptr.
    static const day_prefetch* of_day(int day);

    // Nothing when the Employee row is missing.
    std::optional<prefetched_employee> employee(int employee_id) const;
    // Nothing when the class has no row: the caller reads it as usual (and is told it is missing).
    std::optional<class_record> class_details(int class_id) const;
    QList<preference_times_record> ranges(int employee_id) const;
    QList<prefetched_booking> bookings(int employee_id) const;

private:
    int day_ = 0;
    const day_prefetch* previous_ = nullptr;
    QHash<int, prefetched_employee> employees_;
    QHash<int, class_record> classes_;
    QHash<int, QList<preference_times_record>> ranges_;
    QHash<int, QList<prefetched_booking>> bookings_;
};

} // namespace corvane
