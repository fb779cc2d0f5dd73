#include "app/preferences.h"
#include "roster/auto/scheduling_held_facts.h"
#include "roster/auto/scheduling_limits.h"
#include "scheduling_fixture.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_scheduling_held_facts_file {
namespace {

const QDate monday = scheduling_week_start;

roster_employee_record employee(int id) {
    roster_employee_record record;
    record.employee_Id = id;
    return record;
}

// A four-hour booking of employee 1 on the day `offset` days from Monday.
void book(int offset, bool actual = false, int location_id = 1) {
    const QDate date = monday.addDays(offset);
    add_booking(1, date, at(date, 9), at(date, 13), location_id, 1, actual);
}

struct answers {
    bool within[2];      // is_employee_within_work_rules, work rules then preferred rules
    bool date_within[2]; // is_date_within_class_work_rules, likewise
    bool operator==(const answers& other) const {
        return within[0] == other.within[0] && within[1] == other.within[1] &&
               date_within[0] == other.date_within[0] && date_within[1] == other.date_within[1];
    }
};

answers ask(int employee_id, const QDate& date) {
    answers a{};
    for (const bool preferred : {false, true}) {
        a.within[preferred] = is_within_work_rules(employee(employee_id), date, preferred);
        a.date_within[preferred] = is_date_within_class_work_rules(employee_id, date, preferred);
    }
    return a;
}

QString shown(const answers& a) {
    return QStringLiteral("within %1/%2, date within %3/%4")
        .arg(a.within[0])
        .arg(a.within[1])
        .arg(a.date_within[0])
        .arg(a.date_within[1]);
}

class test_scheduling_held_facts : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        add_location(1);
        add_location(2, 2);
        add_job_description(1);
        add_class(1);
        add_class(2);
        add_employee(1, 1);
        add_employee(2, 2); // a class without rules
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    // A run answers the work-rule checks from what it holds exactly as the database does: days of
    // any kind and site for the rule up to the date, planned days around the date for the rule over
    // every window that holds it, the editor's week when the preference says so, and rules longer
    // than the weeks around the run's week.
    void work_rules_answer_as_the_database_data() {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("preferred_rule");
        QTest::addColumn<QList<int>>("planned");
        QTest::addColumn<QList<int>>("attended");
        QTest::addColumn<int>("date");
        QTest::addColumn<bool>("current_week");
        QTest::addColumn<bool>("within"); // the checked kind of rule, for the date
        // Days are counted from Monday; the date asked is a day of the week.
        QTest::newRow("limit reached before the date")
            << 2 << 3 << false << QList<int>{0, 1} << QList<int>{} << 2 << false << false;
        QTest::newRow("attendance counts up to the date")
            << 2 << 3 << false << QList<int>{0} << QList<int>{1} << 2 << false << false;
        QTest::newRow("later planned days count around the date")
            << 2 << 3 << false << QList<int>{3, 4} << QList<int>{} << 2 << false << true;
        QTest::newRow("days before the window")
            << 2 << 3 << false << QList<int>{-3, -2} << QList<int>{} << 2 << false << true;
        QTest::newRow("preferred rule")
            << 1 << 2 << true << QList<int>{1} << QList<int>{} << 2 << false << false;
        QTest::newRow("the editor's week")
            << 3 << 2 << false << QList<int>{0, 4, 6} << QList<int>{} << 2 << true << false;
        QTest::newRow("four weeks back")
            << 5 << 28 << false << QList<int>{-20, -15, -10, -9, -8} << QList<int>{} << 2 << false << false;
        QTest::newRow("four weeks ahead")
            << 2 << 28 << false << QList<int>{25, 29} << QList<int>{} << 2 << false << true;
        QTest::newRow("a rule of no days")
            << 0 << 0 << false << QList<int>{} << QList<int>{} << 2 << false << false;
    }
    void work_rules_answer_as_the_database() {
        QFETCH(int, maximum);
        QFETCH(int, duration);
        QFETCH(bool, preferred_rule);
        QFETCH(QList<int>, planned);
        QFETCH(QList<int>, attended);
        QFETCH(int, date);
        QFETCH(bool, current_week);
        QFETCH(bool, within);
        add_work_rule(1, maximum, duration, preferred_rule);
        update_user_preference(QStringLiteral("use_current_week_for_work_rules"), current_week ? 1 : 0);
        for (const int offset : planned)
            book(offset);
        for (const int offset : attended)
            book(offset, true, 2);

        for (const int employee_id : {1, 2}) {
            const answers queried = ask(employee_id, monday.addDays(date));
            answers held{};
            {
                const scheduling_run_scope scope;
                held = ask(employee_id, monday.addDays(date));
            }
            QVERIFY2(held == queried, qPrintable(QStringLiteral("employee %1: held %2, queried %3")
                                                     .arg(employee_id)
                                                     .arg(shown(held), shown(queried))));
        }
        QCOMPARE(ask(1, monday.addDays(date)).within[preferred_rule], within);
        QVERIFY(ask(2, monday.addDays(date)).within[0]);
    }

    // What the run saves of a day counts for the next checks of the run; bookings written behind
    // its back are not seen until the run is told.
    void a_day_saved_within_the_run_counts() {
        add_work_rule(1, 2, 3, false);
        const QDate wednesday = monday.addDays(2);
        const scheduling_run_scope scope;
        QVERIFY(is_within_work_rules(employee(1), wednesday, false));
        book(0);
        book(1);
        QVERIFY(is_within_work_rules(employee(1), wednesday, false));
        scheduling_bookings_changed_on(monday);
        QVERIFY(is_within_work_rules(employee(1), wednesday, false));
        scheduling_bookings_changed_on(monday.addDays(1));
        QVERIFY(!is_within_work_rules(employee(1), wednesday, false));
        QVERIFY(!is_date_within_class_work_rules(1, wednesday, false));
        // A save that removed the day's bookings.
        db::execute(QStringLiteral("DELETE FROM Roster_Booking WHERE \"Date\" = :d"),
                    {{QStringLiteral(":d"), monday}});
        scheduling_bookings_changed_on(monday);
        QVERIFY(is_within_work_rules(employee(1), wednesday, false));
        // Any other write drops all the held bookings.
        book(0);
        scheduling_facts_changed();
        QVERIFY(!is_within_work_rules(employee(1), wednesday, false));
    }

private:
    std::unique_ptr<test_environment> env_;
};

CORVANE_TEST_GUILESS_MAIN(test_scheduling_held_facts)

} // namespace
} // namespace test_scheduling_held_facts_file

#include "test_scheduling_held_facts.moc"
