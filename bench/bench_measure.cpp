/*
 * Recomputes what a scheduled bench week looks like, using only the database. It reads the class
 * limits, hard work rules, days off, preference ranges, leave and the non-actual bookings. Each
 * booking of the week is checked for nine kinds of breach, and the hours and work rules are
 * checked per employee. The week's bookings are hashed into a short digest, and quarter-hour
 * staffing at each bench location is compared with the Parameter requirements.
 */
#include "bench_measure.h"

#include "bench_instance.h"
#include "platform/clock.h"
#include "platform/db/database.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <algorithm>

namespace corvane::bench {

namespace {

// Tolerance for comparing hours, so that rounding such as 8.0000001 hours against a limit of 8 is
// not counted as a breach.
constexpr double slack = 1e-6;

struct booking {
    int employee = 0;
    QDate date;
    int location = 0;
    int job_description = 0;
    QDateTime start;
    QDateTime finish;
    // For example, 09:00 to 13:30 is 16200 s, which gives 4.5 hours.
    double hours() const { return start.secsTo(finish) / 3600.0; }
};

struct class_limits {
    double max_day = 0, max_week = 0, min_week = 0, before_break = 0, break_length = 0, rest = 0;
    bool has_break = false, requires_rest = false;
    QList<QPair<int, int>> hard_rules; // maximum days, within days
};

struct employee_facts {
    int class_id = 0;
    // Indexed 1 to 7 like QDate::dayOfWeek (Monday is 1); index 0 stays unused.
    bool day_off[8] = {};
};

// A span of quarter-hour periods in which the employee can work; both start and end are inclusive.
struct range {
    int start = 0;
    int end = 0;
    int kind = 0; // 0 weekly, 1 dated, 2 dated defined shift
    QDate date;
    int weekday = 0;
};

QList<booking> read_bookings() {
    // Sorted by employee and then by start, so each employee's bookings are contiguous; the
    // double-booking loop stops at the first booking of another employee and relies on this order.
    db::query q(QStringLiteral(
        "SELECT Employee_Id, \"Date\", Location_Id, Job_Description_Id, start_datetime, finish_datetime"
        "  FROM Roster_Booking WHERE Actual = 0 ORDER BY Employee_Id, start_datetime, finish_datetime,"
        "  Location_Id"));
    q.exec();
    QList<booking> result;
    while (q.next())
        result << booking{q.integer(0), db::date_from_db(q.value(1)),     q.integer(2),
                          q.integer(3), db::datetime_from_db(q.value(4)), db::datetime_from_db(q.value(5))};
    return result;
}

// The seven dates from bench_week_start to six days after it, both included.
bool in_week(const QDate& date) {
    return date >= bench_week_start && date <= bench_week_start.addDays(6);
}

// Actual period (1 = from midnight of the roster date) in which a date-time starts or ends.
int period_from(const QDate& date, const QDateTime& t) {
    // For example, 09:00 on the roster date is 32400 s, which gives period 37; a finish at 10:00
    // gives 41, so the booking's last period is 40.
    return int(make_datetime(date).secsTo(t) / 900) + 1;
}

} // namespace

schedule_figures measure_schedule() {
    QHash<int, class_limits> classes;
    {
        db::query q(
            QStringLiteral("SELECT Class_Id, Max_Hrs_Day, Max_Hrs_Week, Min_Hrs_Week, Hrs_Before_Break,"
                           " has_compulsory_break, require_minimum_hours_between_shifts,"
                           " minimum_hours_between_shifts, Length_Of_Compulsory_Break FROM Class"));
        q.exec();
        while (q.next()) {
            // Limits are read by column name and the two flags by position; a class missing from
            // Class keeps all limits at zero.
            class_limits& c = classes[q.integer(0)];
            c.max_day = q.real(QStringLiteral("Max_Hrs_Day"));
            c.max_week = q.real(QStringLiteral("Max_Hrs_Week"));
            c.min_week = q.real(QStringLiteral("Min_Hrs_Week"));
            c.before_break = q.real(QStringLiteral("Hrs_Before_Break"));
            c.has_break = q.integer(5) != 0;
            c.requires_rest = q.integer(6) != 0;
            c.rest = q.real(QStringLiteral("minimum_hours_between_shifts"));
            c.break_length = q.real(QStringLiteral("Length_Of_Compulsory_Break"));
        }
        // Only hard rules (Preference_Work_Rule = 0) are read; each rule adds a (maximum days,
        // within days) pair to its class.
        db::query rules(QStringLiteral("SELECT Class_Id, Maximum_Days, For_Duration FROM Work_Rules"
                                       " WHERE Preference_Work_Rule = 0"));
        rules.exec();
        while (rules.next())
            classes[rules.integer(0)].hard_rules << qMakePair(rules.integer(1), rules.integer(2));
    }
    QHash<int, employee_facts> employees;
    {
        db::query q(
            QStringLiteral("SELECT Employee_Id, Class_Id, Definite_Day_Off_1, Definite_Day_Off_2,"
                           " Definite_Day_Off_3, Definite_Day_Off_4, Definite_Day_Off_5, Definite_Day_Off_6,"
                           " Definite_Day_Off_7 FROM Employee"));
        q.exec();
        while (q.next()) {
            employee_facts& e = employees[q.integer(0)];
            e.class_id = q.integer(1);
            for (int w = 1; w <= 7; ++w)
                e.day_off[w] = q.integer(1 + w) != 0;
        }
    }
    QHash<int, QList<range>> ranges;
    {
        db::query q(QStringLiteral(
            "SELECT employee_id, day_nr, start_period, end_period, use_date, use_defined_shift,"
            " \"date\" FROM preference_times"));
        q.exec();
        // A range with use_date 0 is weekly (kind 0, matched on day_nr); otherwise it is dated,
        // and it becomes kind 2 when it uses a defined shift.
        while (q.next())
            ranges[q.integer(0)] << range{q.integer(2), q.integer(3),
                                          q.integer(4) == 0 ? 0 : (q.integer(5) != 0 ? 2 : 1),
                                          db::date_from_db(q.value(6)), q.integer(1)};
    }
    QHash<int, QList<QPair<QDate, QDate>>> leave;
    {
        db::query q(QStringLiteral("SELECT Employee_Id, From_Date, To_Date FROM Leave"));
        q.exec();
        while (q.next())
            leave[q.integer(0)] << qMakePair(db::date_from_db(q.value(1)), db::date_from_db(q.value(2)));
    }

    // Bookings of every date are read: those outside the week are not checked, but they still
    // count as earlier shifts for rest and as worked days for the work rules.
    const QList<booking> bookings = read_bookings();
    QMap<QString, int> count;
    const QStringList kinds = {"availability", "days_off",        "leave",      "day_hours", "week_hours",
                               "rest",         "double_bookings", "work_rules", "break_runs"};
    // Every kind starts at zero, so the printed line always carries all nine keys in this order.
    for (const QString& kind : kinds)
        count[kind] = 0;

    QHash<int, QMap<QDate, double>> hours;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (int i = 0; i < bookings.size(); ++i) {
        const booking& b = bookings[i];
        if (!in_week(b.date))
            continue;
        // Fields are joined with | and each booking ends with ;. Because the query order is fixed,
        // the same bookings always give the same digest.
        digest.addData(QStringLiteral("%1|%2|%3|%4|%5|%6;")
                           .arg(b.employee)
                           .arg(b.date.toString(Qt::ISODate))
                           .arg(b.location)
                           .arg(b.job_description)
                           .arg(b.start.toString(Qt::ISODate), b.finish.toString(Qt::ISODate))
                           .toUtf8());
        // An employee or class that is not found gives default facts, so no day off and all limits
        // zero.
        const employee_facts& e = employees.value(b.employee);
        const class_limits& c = classes.value(e.class_id);
        hours[b.employee][b.date] += b.hours();
        const int weekday = b.date.dayOfWeek();
        if (e.day_off[weekday])
            ++count["days_off"];
        for (const auto& span : leave.value(b.employee))
            if (span.first <= b.date && b.date <= span.second) {
                ++count["leave"];
                break;
            }
        // The ranges that apply on the date: dated defined-shift ranges, else dated ones, else weekly.
        const QList<range>& all = ranges.value(b.employee);
        // The highest dated kind on this date wins. For example, if both a dated range and a
        // defined-shift range exist on the date, only the kind-2 ranges are tested; with neither,
        // the weekly ranges of that weekday are tested.
        int applying_kind = 0;
        for (const range& r : all)
            if (r.kind != 0 && r.date == b.date)
                applying_kind = std::max(applying_kind, r.kind);
        const int first = period_from(b.date, b.start);
        const int last = period_from(b.date, b.finish) - 1;
        bool available = false;
        for (const range& r : all) {
            const bool applies = applying_kind == 0 ? (r.kind == 0 && r.weekday == weekday)
                                                    : (r.kind == applying_kind && r.date == b.date);
            // The booking must fit inside a single applying range; two adjoining ranges together
            // do not count.
            if (applies && r.start <= first && last <= r.end)
                available = true;
        }
        if (!available)
            ++count["availability"];
        // A booking longer than the hours allowed before a compulsory break counts as a run
        // without its break.
        if (c.has_break && b.hours() > c.before_break + slack)
            ++count["break_runs"];
        // Pairs with the employee's other bookings: overlaps, and the rest before the booking. Two
        // bookings of one date are two shifts when the gap between them is longer than the class's
        // break (a shorter gap is the break of one shift).
        for (int j = i + 1; j < bookings.size() && bookings[j].employee == b.employee; ++j) {
            const booking& o = bookings[j];
            // Only later bookings are compared, so each overlapping pair counts once.
            if (o.start < b.finish && b.start < o.finish)
                ++count["double_bookings"];
        }
        if (c.requires_rest)
            for (int j = 0; j < bookings.size(); ++j) {
                const booking& o = bookings[j];
                // The candidates are the same employee's other bookings on this date or earlier.
                if (o.employee != b.employee || o.date > b.date || j == i)
                    continue;
                const qint64 gap = o.finish.secsTo(b.start);
                // A same-date gap no longer than the break is treated as the break inside one
                // shift. For example, a 0.5 h break means a gap of up to 1800 s is skipped.
                if (o.date == b.date && gap <= qint64(c.break_length * 3600 + 0.5))
                    continue;
                // The first earlier shift ending too close to this start counts once for this
                // booking; then the search stops.
                if (o.finish <= b.start && gap < qint64(c.rest * 3600 + 0.5)) {
                    ++count["rest"];
                    break;
                }
            }
    }
    // Hours and work rules per employee over the week (and the days before it for the rules).
    QHash<int, QList<QDate>> worked;
    for (const booking& b : bookings)
        if (!worked[b.employee].contains(b.date))
            worked[b.employee] << b.date;
    int below_min_week = 0;
    for (auto it = employees.cbegin(); it != employees.cend(); ++it) {
        const class_limits& c = classes.value(it->class_id);
        double week = 0;
        for (auto d = hours.value(it.key()).cbegin(); d != hours.value(it.key()).cend(); ++d) {
            week += d.value();
            if (d.value() > c.max_day + slack)
                ++count["day_hours"];
        }
        // Counted at most once per employee, and only for employees listed in Employee.
        if (week > c.max_week + slack)
            ++count["week_hours"];
        // Not a violation kind; it is reported on its own as below_min_week.
        if (week + slack < c.min_week)
            ++below_min_week;
        const QList<QDate>& dates = worked.value(it.key());
        for (const auto& [maximum, within] : c.hard_rules)
            for (int offset = -within + 1; offset < 7; ++offset) {
                const QDate from = bench_week_start.addDays(offset);
                const QDate to = from.addDays(within - 1);
                const auto n = std::count_if(dates.cbegin(), dates.cend(),
                                             [&](const QDate& d) { return from <= d && d <= to; });
                if (n > maximum) {
                    ++count["work_rules"];
                    break;
                }
            }
    }

    schedule_figures figures;
    for (const QString& kind : kinds) {
        figures.violations << qMakePair(kind, count[kind]);
        figures.total_violations += count[kind];
    }
    figures.below_min_week = below_min_week;
    // Keeps the first 12 hex digits of the SHA-1, which is 48 bits.
    figures.bookings_digest = QString::fromLatin1(digest.result().toHex().left(12));

    // Cover: staff at each site and job description against its requirement, quarter hour by quarter hour.
    for (int location = 1; location <= bench_locations; ++location)
        for (int d = 0; d < 7; ++d) {
            const QDate date = bench_week_start.addDays(d);
            // Indexed by period 1 to 96; index 0 stays unused.
            int staff[97] = {};
            for (const booking& b : bookings) {
                if (b.date != date || b.location != location || b.job_description != bench_job_description)
                    continue;
                // The range is clamped to the day's 96 periods, so a booking running past midnight
                // adds only to this date.
                const int first = std::max(1, period_from(date, b.start));
                const int last = std::min(96, period_from(date, b.finish) - 1);
                for (int p = first; p <= last; ++p)
                    ++staff[p];
            }
            QString columns;
            for (int p = 1; p <= 96; ++p)
                columns += (p > 1 ? QStringLiteral(", ") : QString()) + QStringLiteral("Period_%1").arg(p);
            db::query q(
                QStringLiteral("SELECT ") + columns +
                QStringLiteral(
                    " FROM Parameter WHERE \"Date\" = :d AND Location_Id = :l AND Job_Description_Id = 1"));
            q.bind(QStringLiteral(":d"), date).bind(QStringLiteral(":l"), location).exec();
            int required[97] = {};
            // If several Parameter rows match, their requirements are added together.
            while (q.next())
                for (int p = 1; p <= 96; ++p)
                    required[p] += q.integer(p - 1);
            // For example, a requirement of 3 with 2 staff adds 2 covered and 1 under; a
            // requirement of 1 with 3 staff adds 1 covered and 2 over.
            for (int p = 1; p <= 96; ++p) {
                figures.required += required[p];
                figures.covered += std::min(required[p], staff[p]);
                figures.under += std::max(0, required[p] - staff[p]);
                figures.over += std::max(0, staff[p] - required[p]);
            }
        }
    return figures;
}

} // namespace corvane::bench
