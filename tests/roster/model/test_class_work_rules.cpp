/*
 * Checks is_employee_within_work_rules, count_days_worked_from_date and
 * get_class_abbreviation_by_employee against rows written straight into Class, Employee,
 * Work_Rules and Roster_Booking. Each test opens its own test_environment, adds two employees,
 * gives class 7 rules of the form "at most N days within D days" and books days in March 2027. The
 * rows show that reaching Maximum_Days already breaks a rule and that rules flagged as preferred
 * decide the answer when the last argument is true but not when it is false. With
 * use_current_week_for_work_rules set, the loaded roster week takes the place of the window ending
 * at the date.
 */
#include "app/preferences.h"
#include "platform/db/database.h"
#include "roster/model/class_work_rules.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::run;
using corvane::test::test_environment;

// Lets QList<int> serve as a QTest data column type.
Q_DECLARE_METATYPE(QList<int>)

namespace test_class_work_rules_file {
namespace {

// Employee 1 of class 7; employee 2 of class 8, which has no rules.
void staff() {
    run(QStringLiteral("INSERT INTO Class (Class_Id, Class_Name) VALUES (7, 'Casual'), (8, 'Salaried')"));
    run(QStringLiteral(
        "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id, Description_Id)"
        " VALUES (1, 1, 'Ann', 7, 1), (2, 1, 'Bob', 8, 1)"));
}

// Every rule is for class 7: at most maximum_days booked days within for_duration days; preferred
// fills Preference_Work_Rule.
void rule(int maximum_days, int for_duration, bool preferred) {
    db::execute(
        QStringLiteral("INSERT INTO Work_Rules (Class_Id, Maximum_Days, For_Duration, Preference_Work_Rule)"
                       " VALUES (7, :maximum, :duration, :preferred)"),
        {{QStringLiteral(":maximum"), maximum_days},
         {QStringLiteral(":duration"), for_duration},
         {QStringLiteral(":preferred"), preferred}});
}

// A planned booking (Actual = 0) with job description 1; location defaults to 10, so a second call
// with another location can put two rows on one day.
void book(int employee_id, const QDate& date, int location_id = 10) {
    db::execute(
        QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual)"
            " VALUES (:employee_id, :date, :location_id, 1, 0)"),
        {{QStringLiteral(":employee_id"), employee_id},
         {QStringLiteral(":date"), date},
         {QStringLiteral(":location_id"), location_id}});
}

roster_employee_record employee(int id) {
    roster_employee_record record;
    record.employee_Id = id;
    return record;
}

class test_class_work_rules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void five_days_within_seven_data() {
        QTest::addColumn<QList<int>>("march_days");
        QTest::addColumn<bool>("within");
        // Date 10 March: the window is 4 to 10 March.
        QTest::newRow("five days in the window") << QList<int>{4, 5, 6, 8, 9} << false;
        QTest::newRow("four days in the window") << QList<int>{4, 5, 8, 9} << true;
        QTest::newRow("four in, one before") << QList<int>{3, 4, 5, 8, 9} << true;
        QTest::newRow("five with the date itself") << QList<int>{5, 6, 8, 9, 10} << false;
        QTest::newRow("none") << QList<int>{} << true;
    }
    void five_days_within_seven() {
        QFETCH(QList<int>, march_days);
        QFETCH(bool, within);
        test_environment env;
        staff();
        rule(5, 7, false);
        for (int day : march_days)
            book(1, QDate(2027, 3, day));
        // The last argument false checks the rules not flagged as preferred.
        QCOMPARE(is_employee_within_work_rules(employee(1), QDate(2027, 3, 10), false), within);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_class_without_rules_is_within() {
        test_environment env;
        staff();
        for (int day = 1; day <= 10; ++day)
            book(2, QDate(2027, 3, day));
        // Class 8 has no Work_Rules rows, so ten days in a row pass both checks.
        QVERIFY(is_employee_within_work_rules(employee(2), QDate(2027, 3, 10), false));
        QVERIFY(is_employee_within_work_rules(employee(2), QDate(2027, 3, 10), true));
    }

    void one_failing_rule_fails_whatever_the_order_data() {
        QTest::addColumn<bool>("failing_first");
        QTest::newRow("failing rule first") << true;
        QTest::newRow("failing rule last") << false;
    }
    void one_failing_rule_fails_whatever_the_order() {
        QFETCH(bool, failing_first);
        test_environment env;
        staff();
        // Three days in the last three: 3 within 3 fails, 6 within 14 holds.
        if (failing_first)
            rule(3, 3, false);
        // The holding rule sits before or after the failing one, and the answer must not depend on
        // which row comes first.
        rule(6, 14, false);
        if (!failing_first)
            rule(3, 3, false);
        for (int day : {8, 9, 10})
            book(1, QDate(2027, 3, day));
        QVERIFY(!is_employee_within_work_rules(employee(1), QDate(2027, 3, 10), false));
    }

    void preferred_rules_and_work_rules_are_checked_apart() {
        test_environment env;
        staff();
        rule(5, 7, false);
        rule(2, 7, true);
        for (int day : {8, 9, 10})
            book(1, QDate(2027, 3, day));
        QVERIFY(is_employee_within_work_rules(employee(1), QDate(2027, 3, 10), false));
        QVERIFY(!is_employee_within_work_rules(employee(1), QDate(2027, 3, 10), true));
    }

    void with_the_preference_set_the_window_is_the_roster_week() {
        test_environment env;
        staff();
        rule(3, 2, false);
        update_user_preference(QStringLiteral("use_current_week_for_work_rules"), 1);
        // The week is set up after the preference is stored and before its start date, 1 March, is
        // given.
        initialise_roster_week();
        current_week().data.week_start_date = QDate(2027, 3, 1);
        // Three days early in the week: far from the given date, inside the loaded week.
        for (int day : {1, 2, 7})
            book(1, QDate(2027, 3, day));
        QVERIFY(!is_employee_within_work_rules(employee(1), QDate(2027, 3, 30), false));
        // The day after the week does not count.
        run(QStringLiteral("DELETE FROM Roster_Booking WHERE \"Date\" = '2027-03-07 00:00:00'"));
        // Moving the 7 March booking to 8 March leaves two days inside the week of 1 to 7 March,
        // below the maximum of 3.
        book(1, QDate(2027, 3, 8));
        QVERIFY(is_employee_within_work_rules(employee(1), QDate(2027, 3, 30), false));
        CORVANE_VERIFY_BOXES(env);
    }

    void record_forms_use_the_employee_id() {
        test_environment env;
        staff();
        run(QStringLiteral("UPDATE Class SET Abbreviation = 'CAS' WHERE Class_Id = 7"));
        book(1, QDate(2027, 3, 1));
        book(1, QDate(2027, 3, 1), 11);
        book(1, QDate(2027, 3, 3));
        // The two rows on 1 March at locations 10 and 11 count as one day; with 3 March that makes
        // 2.
        QCOMPARE(count_days_worked_from_date(employee(1), QDate(2027, 3, 1), 6), 2);
        QCOMPARE(get_class_abbreviation_by_employee(employee(1)), QStringLiteral("CAS"));
        // Employee 3 has no Employee row, so the abbreviation comes back as a null QString.
        QCOMPARE(get_class_abbreviation_by_employee(employee(3)), QString());
    }
};

CORVANE_TEST_GUILESS_MAIN(test_class_work_rules)

} // namespace
} // namespace test_class_work_rules_file

#include "test_class_work_rules.moc"
