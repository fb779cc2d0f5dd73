#pragma once
// The lists of under- and over-utilised employees of a location's week, held in memory while the
// pass that finds hours for under-utilised staff runs. The pass asks for the under-utilised list on
// every day and for the over-utilised list on every attempt, each time as the saved bookings stand
// then; reading the week's bookings for each of those grows with the staff twice over. The lists
// are worked out from each employee's planned hours per date instead, which are read once and kept
// up to date as the pass writes: a deletion of an employee's planned bookings of a date clears them,
// a save of a day reads that date again.
//
// The lists answer as the statements of build_sql_underutilised_employees and
// build_sql_overutilised_employees would at that moment: the hours of a booking are the hour
// boundaries it crosses, a booking without both date-times counts no hours (an employee whose
// bookings all lack them is in neither list with bookings), and the rows come in the statements'
// order, equal sums by employee id.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace corvane {

// The hours of a booking of Roster_Booking `alias` as the lists count them: the hour boundaries
// between its start and its finish.
QString booking_hours_sql(const QString& alias);

struct utilisation_row {
    int employee_id = 0;
    QString employee_name; // trimmed
    double min_hrs_day = 0;
    double min_hrs_week = 0;
    qint64 sum_hours = 0;
};

class utilisation_lists {
public:
    // Reads the location's staff, the week's leave and the planned bookings of the week starting
    // on week_start.
    utilisation_lists(int location_id, const QDate& week_start);

    QList<utilisation_row> underutilised() const;
    QList<utilisation_row> overutilised() const;

    // This planner deleted the employee's planned bookings of the date.
    void planned_bookings_deleted(int employee_id, const QDate& date);
    // The date's bookings were written: its planned bookings are read again.
    void date_written(const QDate& date);

private:
    struct staff_member {
        int employee_id = 0;
        QString employee_name;
        double min_hrs_day = 0;
        double min_hrs_week = 0;
        // The weekly minimum as stored, for comparing and ordering it as SQLite does: its type
        // ("null", "integer", "real", "text" or "blob") and, for a text or a blob, its bytes.
        QString minimum_type;
        QByteArray minimum_bytes;
        bool may_be_under = false; // fewer than 7 definite days off and a weekly minimum above 0
        bool not_on_leave = false; // no leave spans the whole week
    };
    // An employee's planned bookings of one date: how many, and the hours of those with both
    // date-times.
    struct date_hours {
        int rows = 0;
        int counted = 0;
        qint64 hours = 0;
    };

    static int compare_minimums(const staff_member& a, const staff_member& b);
    static utilisation_row row_of(const staff_member& member, qint64 sum);
    date_hours week_of(int employee_id) const;
    int rows_without_employee() const;
    void read_date(const QDate& date);
    void add_to_week(int employee_id, const date_hours& hours, int sign);

    QList<QDate> dates_;
    std::vector<staff_member> staff_; // in id order
    QHash<QDate, QHash<int, date_hours>> planned_;
    QHash<int, date_hours> week_;             // the sums of planned_ over the week, by employee
    QHash<QDate, int> rows_without_employee_; // planned bookings whose employee is null
};

} // namespace corvane
