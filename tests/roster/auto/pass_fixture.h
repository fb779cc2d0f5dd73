#pragma once
// Shared setting of the week passes' tests: the editor's selection at location 1, job description 1
// and the automatically selected class, and what the passes leave in Roster_Booking.
#include "scheduling_fixture.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"

namespace corvane::test {

inline void set_up_pass_selection() {
    current_week().set_location_id(1);
    test::set_job_description_list({1});
    test::set_requirement_row(0, 0);
}

// Gives every availability range its time texts, which the weekday look-ups read.
inline void write_availability_texts() {
    db::query q(QStringLiteral("SELECT rowid, start_period, end_period FROM preference_times"));
    q.exec();
    QList<QList<int>> rows;
    while (q.next())
        rows << QList<int>({q.integer(0), q.integer(1), q.integer(2)});
    for (const QList<int>& row : rows)
        db::execute(
            QStringLiteral(
                "UPDATE preference_times SET start_time24hr = :s, end_time24hr = :e WHERE rowid = :r"),
            {{QStringLiteral(":s"), convert_actual_period_to_24_hour_time(row[1], 0, QStringLiteral(":"))},
             {QStringLiteral(":e"), convert_actual_period_to_24_hour_time(row[2], -1, QStringLiteral(":"))},
             {QStringLiteral(":r"), row[0]}});
}

inline void set_employee_field(int employee_id, const QString& column, const QVariant& value) {
    db::execute(QStringLiteral("UPDATE Employee SET %1 = :v WHERE Employee_Id = :id").arg(column),
                {{QStringLiteral(":v"), value}, {QStringLiteral(":id"), employee_id}});
}

inline void book_hours(int employee_id, const QDate& date, int from_hour, int to_hour, int location_id = 1,
                       bool actual = false) {
    add_booking(employee_id, date, at(date, from_hour), at(date, to_hour), location_id, 1, actual);
}

// The employee's saved bookings of the date as "location:hh:mm-hh:mm" (planned) or with "A"
// before (actual), in order of start.
inline QStringList saved_bookings(int employee_id, const QDate& date) {
    db::query q(
        QStringLiteral("SELECT Location_Id, Actual, start_datetime, finish_datetime FROM Roster_Booking"
                       " WHERE Employee_Id = :e AND \"Date\" = :d ORDER BY start_datetime, Actual"));
    q.bind(QStringLiteral(":e"), employee_id);
    q.bind(QStringLiteral(":d"), date);
    q.exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1%2:%3-%4")
                    .arg(q.integer(1) != 0 ? QStringLiteral("A") : QString())
                    .arg(q.integer(0))
                    .arg(q.datetime(QStringLiteral("start_datetime")).toString(QStringLiteral("HH:mm")),
                         q.datetime(QStringLiteral("finish_datetime")).toString(QStringLiteral("HH:mm")));
    return rows;
}

} // namespace corvane::test
