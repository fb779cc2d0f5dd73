// An automatic week schedules one job description at one location. Its employees may also work
// other job descriptions that day: the week never changes those rows, and the breaks it places and
// the shifts it grows keep each employee's whole day within his class's break rule.
#include "app/preferences.h"
#include "platform/db/database.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/auto/roster_auto_required_fill.h"
#include "roster/auto/roster_auto_week.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/week_selection.h"

#include <QHash>
#include <QScopeGuard>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_auto_week_other_work_file {
namespace {

// The fixture's classes: a compulsory half-hour break after five hours' work.
constexpr double hours_before_break = 5;

const QDate tuesday = scheduling_week_start.addDays(1);

// The sample's week, as the clock shows it to a new user.
const QDate sample_week_start(2026, 12, 14);

// A planned row as the file holds it.
struct planned_row {
    int employee_id = 0;
    QDate date;
    int location_id = 0;
    int job_description_id = 0;
    QDateTime start;
    QDateTime finish;
    QString start_text;
    QString finish_text;
    int breaks = 0;

    QString text() const {
        return QStringLiteral("employee %1 %2 location %3 job %4 %5-%6 (%7-%8) breaks %9")
            .arg(employee_id)
            .arg(date.toString(Qt::ISODate))
            .arg(location_id)
            .arg(job_description_id)
            .arg(start.toString(QStringLiteral("HH:mm")), finish.toString(QStringLiteral("HH:mm")),
                 start_text, finish_text)
            .arg(breaks);
    }
};

// Every planned row of the week from `week_start`, by employee, date and start.
QList<planned_row> planned_rows(const QDate& week_start) {
    db::query q(
        QStringLiteral("SELECT Employee_Id, \"Date\", Location_Id, Job_Description_Id, start_datetime,"
                       " finish_datetime, start_time, finish_time, break_period_count"
                       " FROM Roster_Booking WHERE Actual = 0 AND \"Date\" BETWEEN :first AND :last"
                       " ORDER BY Employee_Id, \"Date\", start_datetime"));
    q.bind(QStringLiteral(":first"), week_start);
    q.bind(QStringLiteral(":last"), week_start.addDays(6));
    q.exec();
    QList<planned_row> rows;
    while (q.next())
        rows << planned_row{q.integer(0),
                            q.value(1).toDate(),
                            q.integer(2),
                            q.integer(3),
                            q.value(4).toDateTime(),
                            q.value(5).toDateTime(),
                            q.text(6),
                            q.text(7),
                            q.integer(8)};
    return rows;
}

// The rows of every job description and location but the one scheduled, as text.
QStringList other_work_rows(const QList<planned_row>& rows, int scheduled_location_id,
                            int scheduled_job_description_id) {
    QStringList texts;
    for (const planned_row& row : rows)
        if (row.location_id != scheduled_location_id ||
            row.job_description_id != scheduled_job_description_id)
            texts << row.text();
    return texts;
}

// The rows of one location and job description, as text.
QStringList rows_at(const QList<planned_row>& rows, int location_id, int job_description_id) {
    QStringList texts;
    for (const planned_row& row : rows)
        if (row.location_id == location_id && row.job_description_id == job_description_id)
            texts << row.text();
    return texts;
}

// An employee's hours before the compulsory break, for those whose class has one.
QHash<int, double> hours_before_break_by_employee() {
    db::query q(QStringLiteral("SELECT e.Employee_Id, c.Hrs_Before_Break FROM Employee e"
                               " JOIN Class c ON c.Class_Id = e.Class_Id"
                               " WHERE c.has_compulsory_break <> 0 AND c.Length_Of_Compulsory_Break > 0"));
    q.exec();
    QHash<int, double> hours;
    while (q.next())
        hours.insert(q.integer(0), q.value(1).toDouble());
    return hours;
}

// The hours from the start of row `first` to the finish of row `last`, rows one after another.
double hours_of_stretch(const QList<planned_row>& rows, qsizetype first, qsizetype last) {
    return double(rows[first].start.secsTo(rows[last].finish)) / 3600.0;
}

// Rows first..last, one after another without a gap, as a stretch of work too long without a break.
QString stretch_without_a_break(const QList<planned_row>& rows, qsizetype first, qsizetype last) {
    QStringList stretch;
    for (qsizetype r = first; r <= last; ++r)
        stretch << rows[r].text();
    return QStringLiteral("%1 hours without a break: ").arg(hours_of_stretch(rows, first, last)) +
           stretch.join(QStringLiteral("; "));
}

// What is wrong with the employees' days: two planned rows of one employee at the same time, or
// work of more than one job description or location done in one stretch, without a gap between
// the rows, for longer than the employee's class allows before its break.
QStringList broken_days(const QList<planned_row>& rows) {
    const QHash<int, double> limits = hours_before_break_by_employee();
    QStringList broken;
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype end = i; // the rows of one employee and date: i .. end - 1
        while (end < rows.size() && rows[end].employee_id == rows[i].employee_id &&
               rows[end].date == rows[i].date)
            ++end;
        for (qsizetype a = i; a < end; ++a)
            for (qsizetype b = a + 1; b < end; ++b)
                if (rows[a].start < rows[b].finish && rows[b].start < rows[a].finish)
                    broken << QStringLiteral("overlap: ") + rows[a].text() + QStringLiteral(" and ") +
                                  rows[b].text();
        if (limits.contains(rows[i].employee_id)) {
            qsizetype first = i;
            while (first < end) {
                qsizetype last = first;
                bool mixed = false;
                while (last + 1 < end && rows[last + 1].start == rows[last].finish) {
                    ++last;
                    mixed = mixed || rows[last].job_description_id != rows[first].job_description_id ||
                            rows[last].location_id != rows[first].location_id;
                }
                if (mixed && hours_of_stretch(rows, first, last) > limits.value(rows[i].employee_id) + 1e-9)
                    broken << stretch_without_a_break(rows, first, last);
                first = last + 1;
            }
        }
        i = end;
    }
    return broken;
}

// Every stretch of an employee's work, his rows one after another without a gap whatever their
// job descriptions and locations, that lasts longer than his class allows before its break.
QStringList stretches_past_break_limit(const QList<planned_row>& rows) {
    const QHash<int, double> limits = hours_before_break_by_employee();
    QStringList found;
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype last = first;
        while (last + 1 < rows.size() && rows[last + 1].employee_id == rows[first].employee_id &&
               rows[last + 1].date == rows[first].date && rows[last + 1].start == rows[last].finish)
            ++last;
        const auto limit = limits.constFind(rows[first].employee_id);
        if (limit != limits.cend() && hours_of_stretch(rows, first, last) > *limit + 1e-9)
            found << stretch_without_a_break(rows, first, last);
        first = last + 1;
    }
    return found;
}

// How the week is scheduled.
enum class method { workforce_requirements, required_shifts };

// The fixture's cases, each on Tuesday with job description 1 scheduled and 2 the other work.
enum class situation {
    // Employee 1 works job 2 from 11:00 to 15:00; job 1 needs one from 07:00 to 11:00, which only
    // he can work. Booked right up to his other work, the stretch is eight hours: the break
    // belongs in the new booking, not in his job-2 shift.
    booking_beside_other_work,
    // Employee 2 keeps his bookings: job 1 07:00-11:00 and 11:30-15:30, then job 2 15:30-16:30.
    // Job 1 needs one from 07:00 to 15:30: growing his afternoon shift into the half hour before it
    // makes a five-and-a-quarter-hour stretch that ends in his job-2 row, where the break must not go.
    shift_grown_towards_other_work,
    // Employee 3 keeps his job-1 booking 07:00-10:00 and works job 2 from 11:00 to 15:00; job 1
    // needs one until 11:00. Growing his morning shift up to 11:00 joins it to his job-2 shift into
    // eight hours without a break.
    shift_grown_into_other_work,
    // Employee 4 works job 1 at location 2 from 11:00 to 15:00; job 1 at location 1 needs one from
    // 07:00 to 11:00. As the first case, with work at another site, which the required shifts'
    // week (it passes over the employees already booked at its own location) meets as well.
    booking_beside_another_site,
};

void add_fixture(situation kind) {
    add_location(1);
    add_job_description(1);
    add_job_description(2);
    class_limits limits;
    limits.before_break = hours_before_break;
    limits.break_length = 0.5;
    add_class(1, limits);
    const auto book = [](int employee_id, int from_hour, int from_minute, int to_hour, int to_minute,
                         int job_description_id) {
        add_booking(employee_id, tuesday, at(tuesday, from_hour, from_minute),
                    at(tuesday, to_hour, to_minute), 1, job_description_id);
    };
    const auto retain = [](int employee_id) {
        db::execute(
            QStringLiteral("UPDATE Employee SET Retain_Bookings_On_Auto_Roster = 1 WHERE Employee_Id = :id"),
            {{QStringLiteral(":id"), employee_id}});
    };
    switch (kind) {
    case situation::booking_beside_another_site:
        add_location(2);
        add_employee(4, 1);
        add_booking(4, tuesday, at(tuesday, 11), at(tuesday, 15), 2, 1);
        add_requirement(tuesday, 1, 1, 29, 44, 1);
        add_required_shift(tuesday, 1, 1, 29, 44);
        break;
    case situation::booking_beside_other_work:
        add_employee(1, 1);
        book(1, 11, 0, 15, 0, 2);
        add_requirement(tuesday, 1, 1, 29, 44, 1);
        add_required_shift(tuesday, 1, 1, 29, 44);
        break;
    case situation::shift_grown_towards_other_work:
        add_employee(2, 1);
        retain(2);
        book(2, 7, 0, 11, 0, 1);
        book(2, 11, 30, 15, 30, 1);
        book(2, 15, 30, 16, 30, 2);
        add_requirement(tuesday, 1, 1, 29, 62, 1);
        break;
    case situation::shift_grown_into_other_work:
        add_employee(3, 1);
        retain(3);
        book(3, 7, 0, 10, 0, 1);
        book(3, 11, 0, 15, 0, 2);
        add_requirement(tuesday, 1, 1, 29, 44, 1);
        break;
    }
}

class test_auto_week_other_work : public QObject {
    Q_OBJECT

    // The menu's confirmation, answered as the planner does: the method chosen, the week's
    // bookings removed.
    static dialog_answer confirm() {
        apply_automatic_scheduling_method(g_method_item);
        return dialog_answer::remove_existing_bookings;
    }
    static inline int g_method_item = 1;

    // The sample with the clock on Monday 14 December 2026, the week shown in the scheduled view
    // at the sample's first location; the menu's confirmation is answered by confirm() until the
    // guard returned goes.
    [[nodiscard]] auto open_sample(quint64 seed) {
        env_ = std::make_unique<test_environment>(database_kind::sample,
                                                  QDateTime(sample_week_start, QTime(10, 0)));
        reset_roster_model(sample_week_start);
        set_fixed_random_seed(seed);
        current_week().data.booking_view_mode = booking_view_scheduled;
        current_week().set_location_id(1);
        set_requirement_row(0, 0);
        const autoroster_confirmation_window previous = set_autoroster_confirmation_window(&confirm);
        return qScopeGuard([previous] { set_autoroster_confirmation_window(previous); });
    }
    // The required shifts of Baker, Cook, Barista and Counter Service filled one after another.
    static void fill_sample_required_shifts() {
        g_method_item = 1; // by required shifts
        for (int job_description_id : {1, 6, 3, 4}) {
            set_job_description_list({job_description_id});
            automatically_generate_roster();
        }
    }
    // The week of Counter Service by its workforce requirements, the week's bookings removed.
    void generate_counter_service_week() {
        g_method_item = 2; // by workforce requirements
        set_job_description_list({4});
        env_->boxes().expect(QStringLiteral("AutoRoster will remove all bookings for the current week."),
                             mb_yes);
        automatically_generate_roster();
    }

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        view_ = std::make_unique<fake_roster_view>();
        installed_ = std::make_unique<scoped_roster_view>(view_.get());
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        installed_.reset();
        view_.reset();
        env_.reset();
    }

    // Each situation through each method that meets it, from several seeds (the workforce week
    // draws its shift lengths at random): the other job description's rows are as they were, and
    // nobody's day has rows at the same time or a stretch across job descriptions longer than the
    // class allows before its break. The week did schedule the employee for job 1.
    void other_work_stays_whole_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("how");
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1ull, 2ull, 3ull}) {
            QTest::addRow("booking beside other work, by requirements, seed %llu", seed)
                << int(situation::booking_beside_other_work) << int(method::workforce_requirements) << seed;
            QTest::addRow("shift grown towards other work, seed %llu", seed)
                << int(situation::shift_grown_towards_other_work) << int(method::workforce_requirements)
                << seed;
            QTest::addRow("shift grown into other work, seed %llu", seed)
                << int(situation::shift_grown_into_other_work) << int(method::workforce_requirements) << seed;
        }
        for (quint64 seed : {1ull, 2ull})
            QTest::addRow("booking beside another site, by requirements, seed %llu", seed)
                << int(situation::booking_beside_another_site) << int(method::workforce_requirements) << seed;
        QTest::newRow("booking beside another site, by required shifts")
            << int(situation::booking_beside_another_site) << int(method::required_shifts) << quint64(1);
    }
    void other_work_stays_whole() {
        QFETCH(int, kind);
        QFETCH(int, how);
        QFETCH(quint64, seed);
        reset_scheduling_week(seed);
        current_week().data.booking_view_mode = booking_view_scheduled;
        current_week().set_location_id(1);
        set_job_description_list({1});
        set_requirement_row(0, 0);
        add_fixture(situation(kind));
        const QStringList other_before = other_work_rows(planned_rows(scheduling_week_start), 1, 1);
        QVERIFY(!other_before.isEmpty());

        if (method(how) == method::required_shifts)
            automatically_generate_roster_by_required_shifts(1, 0, 1, true);
        else
            auto_create_roster_week();

        const QList<planned_row> after = planned_rows(scheduling_week_start);
        QStringList broken = broken_days(after);
        const QStringList other_after = other_work_rows(after, 1, 1);
        if (other_after != other_before)
            broken << QStringLiteral("other work was:") << other_before << QStringLiteral("and is:")
                   << other_after;
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Actual = 0 AND \"Date\" = :d"
                                     " AND Location_Id = 1 AND Job_Description_Id = 1"),
                      {{QStringLiteral(":d"), tuesday}}) > 0);
    }

    // The sample as a new user tries it, with the clock on Monday 14 December 2026: the required
    // shifts of Baker, Cook, Barista and Counter Service filled one after another, then the week of
    // Counter Service by its workforce requirements, each through the menu's command with the
    // week's bookings removed. The Cook fill gives Jack Morrison (a casual, five hours before his
    // break) Thursday's Cook shift 11:00-15:00, which the Counter Service week booked him next to.
    // With Robert Ashdown's Baker hour 15:30-16:30 added on Tuesday, right after his retained
    // Counter Service 11:30-15:30. No row but Counter Service's changes, and nobody's stretch across
    // job descriptions outlasts the class's hours before its break.
    void the_sample_week_keeps_other_work_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("robert_bakes");
        for (quint64 seed : {2ull, 3ull, 5ull})
            QTest::addRow("Jack's Thursday, seed %llu", seed) << seed << false;
        QTest::newRow("Robert's Baker hour, seed 1") << quint64(1) << true;
    }
    void the_sample_week_keeps_other_work() {
        QFETCH(quint64, seed);
        QFETCH(bool, robert_bakes);
        const QDate week = sample_week_start;
        const auto restore = open_sample(seed);
        const QDate tuesday_15 = week.addDays(1);
        const QDate thursday_17 = week.addDays(3);
        if (robert_bakes)
            add_booking(14, tuesday_15, at(tuesday_15, 15, 30), at(tuesday_15, 16, 30), 1, 1);

        fill_sample_required_shifts();
        const QList<planned_row> before = planned_rows(week);
        const auto jacks_thursday_cook = [&](const QList<planned_row>& rows) {
            QStringList texts;
            for (const planned_row& row : rows)
                if (row.employee_id == 12 && row.date == thursday_17 && row.job_description_id == 6)
                    texts << row.text();
            return texts;
        };
        if (!robert_bakes)
            QCOMPARE(jacks_thursday_cook(before),
                     QStringList{QStringLiteral("employee 12 2026-12-17 location 1 job 6 11:00-15:00 "
                                                "(11.00-15.00) breaks 0")});

        generate_counter_service_week();

        const QList<planned_row> after = planned_rows(week);
        QStringList broken = broken_days(after);
        const QStringList other_before = other_work_rows(before, 1, 4);
        const QStringList other_after = other_work_rows(after, 1, 4);
        if (other_after != other_before) {
            for (const QString& row : other_before)
                if (!other_after.contains(row))
                    broken << QStringLiteral("gone: ") + row;
            for (const QString& row : other_after)
                if (!other_before.contains(row))
                    broken << QStringLiteral("new: ") + row;
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
        // The week did book Counter Service.
        QVERIFY(
            count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Actual = 0 AND Location_Id = 1"
                                 " AND Job_Description_Id = 4 AND \"Date\" BETWEEN :first AND :last"),
                  {{QStringLiteral(":first"), week}, {QStringLiteral(":last"), week.addDays(6)}}) > 0);
    }

    // The sample's four required-shift fills, then, where asked, its Counter Service week by
    // workforce requirements, under seeds with which the week grew Robert Ashdown's retained
    // afternoon shift (11:30-15:30, after his morning shift and its break) on to 17:00, five and a
    // half hours where his class allows five. Nobody's stretch of work, whatever its job
    // descriptions, outlasts his class's hours before a break. The fills alone (the control)
    // leave none either, so any stretch found after the week is the week's own.
    void the_sample_week_keeps_every_stretch_within_the_break_rule_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("workforce_week");
        QTest::newRow("the fills alone") << quint64(12) << false;
        for (quint64 seed : {12ull, 15ull, 21ull, 36ull})
            QTest::addRow("then the Counter Service week, seed %llu", seed) << seed << true;
    }
    void the_sample_week_keeps_every_stretch_within_the_break_rule() {
        QFETCH(quint64, seed);
        QFETCH(bool, workforce_week);
        const auto restore = open_sample(seed);
        fill_sample_required_shifts();
        const QList<planned_row> after_fills = planned_rows(sample_week_start);
        const QStringList too_long_after_fills = stretches_past_break_limit(after_fills);
        QVERIFY2(too_long_after_fills.isEmpty(), qPrintable(too_long_after_fills.join(u'\n')));
        if (!workforce_week)
            return;

        generate_counter_service_week();

        const QList<planned_row> after = planned_rows(sample_week_start);
        const QStringList too_long = stretches_past_break_limit(after);
        QVERIFY2(too_long.isEmpty(), qPrintable(too_long.join(u'\n')));
        // The week did run: Counter Service's rows are its own now.
        const QStringList counter_service = rows_at(after, 1, 4);
        QVERIFY(!counter_service.isEmpty());
        QVERIFY(counter_service != rows_at(after_fills, 1, 4));
    }

private:
    std::unique_ptr<test_environment> env_;
    std::unique_ptr<fake_roster_view> view_;
    std::unique_ptr<scoped_roster_view> installed_;
};

CORVANE_TEST_MAIN(test_auto_week_other_work)

} // namespace
} // namespace test_auto_week_other_work_file

#include "test_auto_week_other_work.moc"
