// The sample organisation as a new user meets it: on the shipped settings, both scheduling methods
// fill its week at Harbour Street for every job description that asks for staff there, and the
// week they make keeps the sample's own rules.
#include "app/preferences.h"
#include "data/ztable_employee.h"
#include "data/ztable_overtime_type.h"
#include "data/ztable_class.h"
#include "data/ztable_roster_booking.h"
#include "platform/db/database.h"
#include "roster/auto/roster_auto_required_fill.h"
#include "roster/auto/roster_auto_week.h"
#include "roster/auto/roster_week_check_on_screen.h"
#include "roster/auto/roster_week_check_report.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_wages.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace corvane;
using namespace corvane::test;

namespace test_sample_week_file {
namespace {

// The job descriptions Harbour Street asks staff for in the sample week: Baker, Barista, Counter
// Service and Cook.
const QList<int> scheduled_job_descriptions = {1, 3, 4, 6};

// The same four as the week editor's job-description selector lists them, by name.
const QList<int> job_descriptions_in_selector_order = {1, 3, 6, 4};

// The four's names, for naming an order.
QString job_description_names(const QList<int>& job_descriptions) {
    static const QHash<int, QString> names = {{1, QStringLiteral("Baker")},
                                              {3, QStringLiteral("Barista")},
                                              {4, QStringLiteral("Counter Service")},
                                              {6, QStringLiteral("Cook")}};
    QStringList texts;
    for (int id : job_descriptions)
        texts << names.value(id);
    return texts.join(QStringLiteral(", "));
}

// The classes whose staff the sample week must give their weekly minimum.
const QStringList classes_with_a_weekly_minimum = {QStringLiteral("Full Time"), QStringLiteral("Part Time")};

// Schedules the sample week at Harbour Street for one job description, as the editor's command does
// on its confirmation's default: the week's bookings of the job description go first, but for those
// kept on purpose. The program seeds its random numbers from the clock; a test fixes the seed.
void schedule_sample_week(int job_description_id, bool by_required_shifts, std::uint64_t seed = 7) {
    reset_scheduling_week(seed);
    current_week().data.booking_view_mode = booking_view_scheduled;
    current_week().set_location_id(1);
    test::set_job_description_list({job_description_id});
    test::set_requirement_row(0, 0);
    for (int d = 0; d < 7; ++d)
        delete_roster_bookings_by_date_location(1, scheduling_week_start.addDays(d), job_description_id,
                                                true);
    if (by_required_shifts)
        automatically_generate_roster_by_required_shifts(1, 0, job_description_id);
    else
        auto_create_roster_week();
}

// The break counts a day's planned runs should be stored with, one per run in the order of the
// runs: the break cells between the run and the position's next booked cell, 0 after the last.
QHash<int, QList<int>> break_counts_of_cells(int day) {
    const roster_day_record& d = current_week().data.days[day];
    const int per_day = current_week().periods.per_day;
    QHash<int, QList<int>> counts; // by employee
    for (int position = 1; position <= d.employee_count; ++position) {
        QList<int>& runs = counts[d.employees[position].employee_Id];
        int p = 1;
        while (p <= per_day) {
            const roster_cell& cell = d.cells(p, position);
            if (cell.location_id <= 0 || cell.actual != 0) {
                ++p;
                continue;
            }
            int end = p;
            while (end < per_day && d.cells(end + 1, position).location_id == cell.location_id &&
                   d.cells(end + 1, position).job_description_id == cell.job_description_id)
                ++end;
            int breaks = 0;
            int next = end + 1;
            for (; next <= per_day && d.cells(next, position).location_id <= 0; ++next)
                if (d.cells(next, position).break_flag == -1)
                    ++breaks;
            runs << (next <= per_day ? breaks : 0);
            p = end + 1;
        }
    }
    return counts;
}

QString list_text(const QList<int>& values) {
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(u',');
}

// The wage of the employee's day priced from the hours the loaded cells hold, breaks included as
// the preference says: the ordinary hours up to the class's day maximum at the day's penalty, then
// the class's overtime bands.
double wage_from_cells(int employee_id, int day) {
    employee_record employee;
    get_employee_details_by_id(employee_id, employee);
    const double rate = employee.Pay_Rate / 100.0;
    const double ratio = get_day_penalty(day, scheduling_week_start, employee.Class_Id) / 100.0;
    double wage = rate * ratio *
                  get_ordinary_hours_worked_on_day_employee(
                      employee_id, day, current_week().periods.include_breaks_in_total_hours);
    const bool override_penalty = get_class_penalty_override_by_id(employee.Class_Id) != 0;
    for (int band = 1; band <= count_overtime_types(employee.Class_Id); ++band) {
        const double factor =
            override_penalty ? ratio : get_overtime_type_penalty(employee.Class_Id, band) / 100.0 * ratio;
        wage += factor * rate *
                get_overtime_tier_hours_on_day_employee(employee_id, day, employee.Class_Id, band);
    }
    return wage;
}

class test_sample_week : public QObject {
    Q_OBJECT

private slots:
    void both_methods_fill_the_week_data() {
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<bool>("by_required_shifts");
        QTest::addColumn<int>("days");
        // Every job description asked for at Harbour Street, both ways; cooks only on weekdays
        // (Margaret's kept bookings are the bakehouse's Monday). By requirements the shifts are
        // two to five hours long, so the sample has a part-time baker for the weekend and a
        // casual who cooks on Mondays: the full-timers' days are longer than that.
        QTest::newRow("baker by requirements") << 1 << false << 7;
        QTest::newRow("barista by requirements") << 3 << false << 7;
        QTest::newRow("counter service by requirements") << 4 << false << 7;
        QTest::newRow("cook by requirements") << 6 << false << 5;
        QTest::newRow("baker by required shifts") << 1 << true << 7;
        QTest::newRow("barista by required shifts") << 3 << true << 7;
        QTest::newRow("counter service by required shifts") << 4 << true << 7;
        QTest::newRow("cook by required shifts") << 6 << true << 5;
    }
    void both_methods_fill_the_week() {
        QFETCH(int, job_description_id);
        QFETCH(bool, by_required_shifts);
        QFETCH(int, days);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        const scoped_roster_view installed(&view);
        schedule_sample_week(job_description_id, by_required_shifts);

        QStringList empty_days;
        for (int d = 0; d < days; ++d) {
            const QDate date = scheduling_week_start.addDays(d);
            if (count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 0"
                                     " AND Location_Id = 1 AND Job_Description_Id = :j"),
                      {{QStringLiteral(":d"), date}, {QStringLiteral(":j"), job_description_id}}) == 0)
                empty_days << date.toString(Qt::ISODate);
        }
        QStringList shortfalls;
        if (by_required_shifts) {
            // Every required shift found its staff.
            db::query q(QStringLiteral("SELECT week_day_nr, line_text FROM Report_Line WHERE line_text LIKE"
                                       " 'Unable to find%' OR line_text LIKE 'From %' ORDER BY line_nr"));
            q.exec();
            while (q.next())
                shortfalls << QStringLiteral("day %1: %2").arg(q.integer(0)).arg(q.text(1).trimmed());
        }
        QVERIFY2(empty_days.isEmpty() && shortfalls.isEmpty(),
                 qPrintable(empty_days.join(u' ') + u'\n' + shortfalls.join(u'\n')));
        CORVANE_VERIFY_BOXES(env);
    }

    // Every job description of the week scheduled one way, one after another as a planner runs them
    // in the editor, then the week checked: the sample's classes, required shifts, availability and
    // staff agree, so a job description run later still finds the staff its required shifts need
    // (every run's Roster Check lines say so), no hard rule is broken and every full-timer and
    // part-timer gets the class's weekly minimum. A preferred day off is a wish, not a rule, and may
    // be reported. Scheduling by requirements draws its shift lengths and candidate order at random,
    // so it is run from several seeds. By required shifts a planner may run the four in any order,
    // and a job description run earlier takes the staff a later one would have booked: every order.
    void the_scheduled_week_keeps_the_rules_data() {
        QTest::addColumn<QList<int>>("job_descriptions");
        QTest::addColumn<bool>("by_required_shifts");
        QTest::addColumn<quint64>("seed");
        const std::pair<const char*, QList<int>> orders[] = {
            {"Baker, Barista, Counter Service, Cook", scheduled_job_descriptions},
            {"in the selector's order", job_descriptions_in_selector_order}};
        for (const auto& [order, job_descriptions] : orders)
            for (quint64 seed : {7ull, 19ull, 2026ull, 48271ull, 4294967311ull})
                QTest::addRow("by workforce requirements, %s, seed %llu", order, seed)
                    << job_descriptions << false << seed;
        QList<int> permutation = scheduled_job_descriptions; // ascending: the first of the permutations
        do {
            const QByteArray name = job_description_names(permutation).toUtf8();
            const char* selector =
                permutation == job_descriptions_in_selector_order ? " (the selector's order)" : "";
            for (quint64 seed : {7ull, 2026ull})
                QTest::addRow("by required shifts, %s%s, seed %llu", name.constData(), selector, seed)
                    << permutation << true << seed;
        } while (std::next_permutation(permutation.begin(), permutation.end()));
    }
    void the_scheduled_week_keeps_the_rules() {
        QFETCH(QList<int>, job_descriptions);
        QFETCH(bool, by_required_shifts);
        QFETCH(quint64, seed);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        const scoped_roster_view installed(&view);

        // The full-timers and part-timers of Harbour Street, whose classes keep a weekly minimum.
        struct member {
            int id;
            QString name;
            QString class_name;
            double minimum;
        };
        QList<member> staff;
        {
            db::query q(
                QStringLiteral("SELECT e.Employee_Id, e.Employee_Name, c.Class_Name, c.Min_Hrs_Week"
                               " FROM Employee e JOIN Class c ON c.Class_Id = e.Class_Id"
                               " WHERE e.Department_Id IN (SELECT Department_Id FROM Department_Location"
                               " WHERE Location_Id = 1) ORDER BY e.Employee_Id"));
            q.exec();
            while (q.next())
                if (classes_with_a_weekly_minimum.contains(q.text(2).trimmed()))
                    staff.append(
                        {q.integer(0), q.text(1).trimmed(), q.text(2).trimmed(), q.value(3).toDouble()});
        }
        QStringList classes_seen;
        for (const member& m : staff) {
            QVERIFY2(m.minimum > 0, qPrintable(m.class_name + QStringLiteral(" has no weekly minimum")));
            if (!classes_seen.contains(m.class_name))
                classes_seen << m.class_name;
        }
        QCOMPARE(classes_seen.size(), classes_with_a_weekly_minimum.size());

        // Each run by required shifts leaves its own Roster Check lines: a shift it could not staff
        // is an "Unable to find" line followed by the shift's times, a day whose shifts all found
        // their staff says so.
        QStringList broken;
        for (int job_description_id : job_descriptions) {
            schedule_sample_week(job_description_id, by_required_shifts, seed);
            if (!by_required_shifts)
                continue;
            db::query q(QStringLiteral("SELECT week_day_nr, line_text FROM Report_Line WHERE line_text LIKE"
                                       " 'Unable to find%' OR line_text LIKE 'From %' ORDER BY line_nr"));
            q.exec();
            while (q.next())
                broken << QStringLiteral("run for job description %1, day %2: %3")
                              .arg(job_description_id)
                              .arg(q.integer(0))
                              .arg(q.text(1).trimmed());
            const int days_with_shifts = count(
                QStringLiteral("SELECT COUNT(DISTINCT \"date\") FROM required_shift WHERE location_id = 1"
                               " AND job_description_id = :j AND \"date\" BETWEEN :first AND :last"),
                {{QStringLiteral(":j"), job_description_id},
                 {QStringLiteral(":first"), scheduling_week_start},
                 {QStringLiteral(":last"), scheduling_week_start.addDays(6)}});
            const int days_filled = count(QStringLiteral("SELECT COUNT(DISTINCT week_day_nr) FROM Report_Line"
                                                         " WHERE line_text LIKE '%have been fulfilled.%'"));
            QVERIFY(days_with_shifts > 0);
            if (days_filled != days_with_shifts)
                broken << QStringLiteral(
                              "run for job description %1: %2 of %3 days with required shifts filled")
                              .arg(job_description_id)
                              .arg(days_filled)
                              .arg(days_with_shifts);
        }

        static const QRegularExpression broken_rule(
            QStringLiteral("has too (few|many) hours|outside his/her preferred work times|Definite Day Off"));

        // On screen: every finding in a box, answered OK.
        env.boxes().allow_unexpected(true);
        bool actual = false;
        auto_check_roster_on_screen(actual);
        for (const auto& box : env.boxes().shown())
            if (broken_rule.match(box.text).hasMatch())
                broken << QStringLiteral("on screen: ") + box.text.section(u'\r', 0, 0);
        QCOMPARE(env.boxes().shown().last().text, QStringLiteral("AutoCheck Roster is Complete."));

        // As the report: the findings' headlines of the days (groups 1 to 7) and of the week (8).
        int location = 1;
        auto_check_roster_report(location);
        db::query q(
            QStringLiteral("SELECT week_day_nr, line_text FROM Report_Line WHERE week_day_nr BETWEEN 1"
                           " AND 8 ORDER BY line_nr"));
        q.exec();
        while (q.next()) {
            const QString line = q.text(1);
            if (broken_rule.match(line).hasMatch())
                broken << QStringLiteral("group %1: %2").arg(q.integer(0)).arg(line);
        }

        // Nobody of those classes is listed without hours, and each has the class's minimum, counted
        // as the check counts week hours: the week it has just loaded, breaks as the settings say.
        QStringList without_hours;
        {
            db::query lines(QStringLiteral("SELECT line_text FROM Report_Line WHERE week_day_nr = 9"));
            lines.exec();
            while (lines.next())
                without_hours << lines.text(0);
        }
        for (const member& m : staff) {
            const QString listed = m.name + QStringLiteral("   (");
            for (const QString& line : without_hours)
                if (line.startsWith(listed))
                    broken << QStringLiteral("group 9: ") + line;
            const double hours =
                get_hours_on_week_employee(m.id, current_week().periods.include_breaks_in_total_hours);
            if (hours < m.minimum)
                broken << QStringLiteral("week hours of %1 (%2): %3, of at least %4")
                              .arg(m.name, m.class_name)
                              .arg(hours)
                              .arg(m.minimum);
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
        // The checks had a scheduled week to look at.
        QVERIFY(
            count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Actual = 0 AND Location_Id = 1"
                                 " AND \"Date\" BETWEEN :first AND :last"),
                  {{QStringLiteral(":first"), scheduling_week_start},
                   {QStringLiteral(":last"), scheduling_week_start.addDays(6)}}) > 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // The week scheduled, every job description one way: each stored break count is the break
    // cells the save saw between the run and the employee's next booking (0 after the last), and
    // with breaks counted in the hours, the hours and wages read from the file are those the editor
    // counts from the cells it loads.
    void stored_break_counts_follow_the_cells_data() {
        QTest::addColumn<bool>("by_required_shifts");
        QTest::newRow("by workforce requirements") << false;
        QTest::newRow("by required shifts") << true;
    }
    void stored_break_counts_follow_the_cells() {
        QFETCH(bool, by_required_shifts);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        const scoped_roster_view installed(&view);
        // What each save saw of each employee's day; a later save of the day replaces it.
        QHash<QString, QList<int>> expected; // by "date employee"
        const QMetaObject::Connection watching =
            QObject::connect(&current_week(), &roster_week::day_saved, [&](int day) {
                const QHash<int, QList<int>> counts = break_counts_of_cells(day);
                for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                    expected[QStringLiteral("%1 %2")
                                 .arg(roster_day_date(day).toString(Qt::ISODate))
                                 .arg(it.key())] = it.value();
            });
        for (int job_description_id : scheduled_job_descriptions)
            schedule_sample_week(job_description_id, by_required_shifts);
        QObject::disconnect(watching);

        QHash<QString, QList<int>> stored;
        db::query q(QStringLiteral("SELECT \"Date\", Employee_Id, break_period_count FROM Roster_Booking"
                                   " WHERE Actual = 0 AND \"Date\" BETWEEN :first AND :last"
                                   " ORDER BY Employee_Id, \"Date\", start_datetime"));
        q.bind(QStringLiteral(":first"), scheduling_week_start);
        q.bind(QStringLiteral(":last"), scheduling_week_start.addDays(6));
        q.exec();
        while (q.next())
            stored[QStringLiteral("%1 %2").arg(q.value(0).toDate().toString(Qt::ISODate)).arg(q.integer(1))]
                << q.integer(2);
        QStringList wrong;
        int checked = 0;
        int breaks = 0;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            // The rows of an employee that no save of the run put on the day are as shipped.
            if (!expected.contains(it.key()))
                continue;
            if (expected.value(it.key()) != it.value())
                wrong << QStringLiteral("%1: stored %2, the cells give %3")
                             .arg(it.key(), list_text(it.value()), list_text(expected.value(it.key())));
            checked += int(it.value().size());
            for (int count : it.value())
                breaks += count;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QVERIFY(checked > 0);
        QVERIFY(breaks > 0); // the week has breaks between bookings to count

        update_user_preference(QStringLiteral("include_breaks_in_total_hours"), 1);
        current_week().periods.include_breaks_in_total_hours = -1;
        initialise_roster_week();
        for (int day = 1; day <= 7; ++day)
            load_roster_day(day, 1, 0, 0, 0);
        int compared = 0;
        for (int day = 1; day <= 7; ++day) {
            const roster_day_record& d = current_week().data.days[day];
            for (int position = 1; position <= d.employee_count; ++position) {
                const int employee_id = d.employees[position].employee_Id;
                // The day's hours from the file take attendance rows too, which the planned view
                // does not load: those days are compared by their wages, priced from planned rows.
                const bool attended =
                    count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = :e"
                                         " AND \"Date\" = :d AND Actual = 1"),
                          {{QStringLiteral(":e"), employee_id},
                           {QStringLiteral(":d"), roster_day_date(day)}}) > 0;
                const double file_hours = get_hours_on_day_employee_db(employee_id, day, -1);
                const double cell_hours = get_hours_on_day_employee(day, employee_id, -1);
                const double file_wage = get_wages_on_day_employee(employee_id, day);
                const double cell_wage = wage_from_cells(employee_id, day);
                if ((!attended && qAbs(file_hours - cell_hours) > 1e-9) || qAbs(file_wage - cell_wage) > 1e-6)
                    wrong << QStringLiteral(
                                 "employee %1, day %2: the file gives %3 h, $%4; the cells %5 h, $%6")
                                 .arg(employee_id)
                                 .arg(day)
                                 .arg(file_hours)
                                 .arg(file_wage, 0, 'f', 2)
                                 .arg(cell_hours)
                                 .arg(cell_wage, 0, 'f', 2);
                ++compared;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QVERIFY(compared > 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_sample_week)

} // namespace
} // namespace test_sample_week_file

#include "test_sample_week.moc"
#include "roster/model/roster_week.h"
