/*
 * Covers adding an employee from the checks through to the stored rows. check_new_employee_fields
 * shows one box per broken rule and returns true only when none was shown. choose_class and
 * choose_job_description keep the class and job-description choice in line with existing pay
 * rates. The list readers supply the choices. clear_new_employee and fill_new_employee prepare the
 * record, and save_new_employee then writes the Employee row, its job-description skill and seven
 * whole-day preference ranges together. A failure leaves none of these behind, and an id still
 * named by left-over rows is not handed out again.
 */
#include "data/employee_record.h"
#include "data/ztable_employee.h"
#include "maintenance/employee_add.h"
#include "maintenance/employee_lists.h"
#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "employee_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::test_environment;

namespace test_employee_add_file {
namespace {

// Zero-initialised, so no definite or preferred days off, for tests where days off do not matter.
const bool no_days[7] = {};

// Clears e and fills it for department 1 with the given name, number and class and job choice and
// no days off, ready for save_new_employee.
employee_record new_employee(const QString& name, const QString& number, new_employee_choice choice) {
    employee_record e;
    clear_new_employee(e);
    fill_new_employee(e, 1, name, number, choice, no_days, no_days);
    return e;
}

class test_employee_add : public QObject {
    Q_OBJECT
private slots:
    // Each row lists every box the check must show; an empty list means the fields must pass with
    // no box at all.
    void check_rules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("class_id");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("all good") << QStringLiteral("New One") << QStringLiteral("N9") << 1 << 1
                                  << QStringList{};
        // A null name, a taken number, and class and job description 0 give four boxes, so every
        // rule is checked, not just the first that fails.
        QTest::newRow("everything missing")
            << QString() << QStringLiteral("E1") << 0 << 0
            << QStringList{QStringLiteral("You must enter an Employee's name"),
                           QStringLiteral("This Employee Number is already used"),
                           QStringLiteral("You must select a Class name"),
                           QStringLiteral("You must select a Job Description")};
        // Surrounding spaces are trimmed before comparing, so this name matches the stored 'Ann
        // Able'.
        QTest::newRow("name taken, compared trimmed")
            << QStringLiteral("  Ann Able ") << QStringLiteral("N9") << 1 << 1
            << QStringList{QStringLiteral(
                   "This Employee Name is already used by another Employee.\r\nEnter another")};
        // Character code 1 lies below the space and is reported by its numeric code.
        QTest::newRow("control character in the name")
            << QStringLiteral("New") + QChar(1) + QStringLiteral("One") << QStringLiteral("N9") << 1 << 1
            << QStringList{QStringLiteral("The Employee Name holds a control character (code 1)")};
        QTest::newRow("invisible character in the name")
            << QStringLiteral("New\u2028One") << QStringLiteral("N9") << 1 << 1
            << QStringList{QStringLiteral("The Employee Name holds an invisible character (U+2028)")};
        // A name made only of this character is refused in the same way as a name that contains
        // it.
        QTest::newRow("Hangul filler for a name")
            << QStringLiteral("\u3164") << QStringLiteral("N9") << 1 << 1
            << QStringList{QStringLiteral("The Employee Name holds an invisible character (U+3164)")};
        // The tag character lies beyond the 16-bit range and is reported as the single code point
        // U+E0041, not as two UTF-16 units, so the check works on whole code points.
        QTest::newRow("tag character in the name")
            << QString::fromUcs4(U"New\U000E0041One") << QStringLiteral("N9") << 1 << 1
            << QStringList{QStringLiteral("The Employee Name holds an invisible character (U+E0041)")};
        // A variation selector after an ideograph passes with no box, although it also lies beyond
        // the 16-bit range.
        QTest::newRow("variation selector in the name") << QString::fromUcs4(U"\u845B\U000E0100\u9089")
                                                        << QStringLiteral("N9") << 1 << 1 << QStringList{};
        // Stored numbers are cut to 30 characters: a longer one that starts like a stored one is taken.
        QTest::newRow("number taken once cut")
            << QStringLiteral("New One") << QStringLiteral("123456789012345678901234567890XYZ") << 1 << 1
            << QStringList{QStringLiteral("This Employee Number is already used")};
    }
    void check_rules() {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(int, class_id);
        QFETCH(int, job_description_id);
        QFETCH(QStringList, boxes);
        test_environment env;
        test::fill_employee_fixture();
        // Employee 9 holds a number of exactly 30 characters, so the longer number in the last
        // row, cut to 30, equals it, while N9 matches no stored number.
        test::run(QStringLiteral("INSERT INTO Employee (Employee_Id, Employee_Name, Employee_Number) "
                                 "VALUES (9, 'Long Number', '123456789012345678901234567890')"));
        for (const QString& box : boxes)
            env.boxes().expect(box);
        // The check's result must be true exactly when no box is expected.
        QCOMPARE(check_new_employee_fields(name, number, {class_id, job_description_id}), boxes.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    void choosing_class_and_job_description() {
        test_environment env;
        test::fill_employee_fixture();
        new_employee_choice choice;
        // Without a class no job description can be chosen: the call returns false and the id
        // stays 0.
        env.boxes().expect(QStringLiteral("Please select a 'Class' for the Employee before selecting"));
        QVERIFY(!choose_job_description(choice, 1));
        QCOMPARE(choice.primary_job_description_id, 0);

        choose_class(choice, 1);
        // Class 1 has a pay rate for job description 2, so the choice is taken.
        QVERIFY(choose_job_description(choice, 2));
        QCOMPARE(choice.primary_job_description_id, 2);
        // Class B has no rate for Porter: the choice is dropped.
        choose_class(choice, 2);
        // The new class is kept even though the job description chosen under the old one is
        // dropped.
        QCOMPARE(choice.current_class_id, 2);
        QCOMPARE(choice.primary_job_description_id, 0);
        // And Porter cannot be chosen under class B: the user is told, nothing is chosen.
        env.boxes().expect(QStringLiteral("Error: No PayRate for ClassId:2 and JobDescriptionId:2"));
        QVERIFY(!choose_job_description(choice, 2));
        QCOMPARE(choice.primary_job_description_id, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void lists() {
        test_environment env;
        test::fill_employee_fixture();
        QStringList texts;
        // Only job descriptions with a pay rate under class 2 are listed, as id and text: 1 Cook
        // and 3 Waiter, while 2 Porter is left out.
        for (const id_text& item : read_job_descriptions_of_class(2))
            texts << QStringLiteral("%1:%2").arg(item.id).arg(item.text);
        QCOMPARE(texts, (QStringList{QStringLiteral("1:Cook"), QStringLiteral("3:Waiter")}));
        QCOMPARE(read_class_names().size(), 2);
        // A class id with no rates, such as 7, gives an empty list.
        QVERIFY(read_job_descriptions_of_class(7).isEmpty());
    }

    // last_period is the number of periods a whole-day range must span: 96 for quarter hours, 48
    // for half hours.
    void save_writes_row_skill_and_whole_day_ranges_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("last_period");
        QTest::newRow("quarter hours") << 96 << 96;
        QTest::newRow("half hours") << 48 << 48;
    }
    void save_writes_row_skill_and_whole_day_ranges() {
        QFETCH(int, periods_per_day);
        QFETCH(int, last_period);
        test_environment env;
        test::fill_employee_fixture();
        // per_hour is derived as per_day / 24, so 96 gives 4 and 48 gives 2. current_week() is
        // shared, so both values are set back to 96 and 4 at the end.
        current_week().periods.per_day = periods_per_day;
        current_week().periods.per_hour = periods_per_day / 24;
        // Index 0 is day 1, so definite marks days 3 and 7 and preferred marks day 1, matching the
        // Definite_Day_Off_3, Definite_Day_Off_7 and Preferred_Day_Off_1 columns checked below.
        const bool definite[7] = {false, false, true, false, false, false, true};
        const bool preferred[7] = {true, false, false, false, false, false, false};
        employee_record e;
        clear_new_employee(e);
        fill_new_employee(e, 2, QStringLiteral("  Eve East "), QStringLiteral(" E5 "), {2, 3}, definite,
                          preferred);
        // The pay rate follows from class 2 and job description 3, and the two true entries of
        // definite give Total_Definite_Days_Off = 2.
        QCOMPARE(e.Pay_Rate, 1900);
        QCOMPARE(e.Total_Definite_Days_Off, 2);
        save_new_employee(e);
        // save_new_employee writes the new id back into e; the name and number are stored trimmed,
        // as the query below checks.
        QCOMPARE(e.Employee_Id, 5);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Id = 5 AND Employee_Name = "
                                 "'Eve East' AND Employee_Number = 'E5' AND Department_Id = 2 AND "
                                 "Definite_Day_Off_3 = 1 AND Definite_Day_Off_7 = 1 AND "
                                 "Definite_Day_Off_1 = 0 AND Preferred_Day_Off_1 = 1")),
            1);
        // One skill row links the new employee to job description 3, the one chosen.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee_Job_Description WHERE Employee_Id = 5 "
                                      "AND Job_Description_Id = 3")),
                 1);
        // Seven ranges over the whole roster day: the first to the last period.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM preference_times WHERE employee_id = 5 "
                                      "AND end_period - start_period + 1 = :n"),
                       {{QStringLiteral(":n"), last_period}}),
                 7);
        current_week().periods.per_day = 96;
        current_week().periods.per_hour = 4;
        CORVANE_VERIFY_BOXES(env);
    }

    void failed_save_writes_nothing() {
        test_environment env;
        test::fill_employee_fixture();
        // Class 1 with job description 1 is a valid choice, so only the range insert is made to
        // fail.
        employee_record e = new_employee(QStringLiteral("Fay Ford"), QStringLiteral("F1"), {1, 1});
        // The ranges cannot be written: the employee and its skill must not stay behind.
        test::run(QStringLiteral("CREATE TRIGGER no_ranges BEFORE INSERT ON preference_times "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // Boxes raised along the way are allowed rather than checked, since only the exception and
        // the rows matter here.
        env.boxes().allow_unexpected(true);
        // The failure surfaces as a thrown exception, and the checks below require the Employee
        // and skill rows not to remain.
        QVERIFY_THROWS_EXCEPTION(std::exception, save_new_employee(e));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Name = 'Fay Ford'")), 0);
        // 5 is the id the employee would have received, as the other save tests show.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee_Job_Description WHERE Employee_Id = 5")),
                 0);
    }

    void ids_never_reused() {
        test_environment env;
        test::fill_employee_fixture();
        // Employee 4 was deleted; its skill row stays and names it.
        test::run(QStringLiteral("DELETE FROM Employee WHERE Employee_Id = 4"));
        employee_record e = new_employee(QStringLiteral("Gil Gray"), QStringLiteral("G1"), {1, 1});
        // The new id is still 5 after employee 4's row is removed, so the left-over skill row
        // naming 4 can never attach to the newcomer.
        save_new_employee(e);
        QCOMPARE(e.Employee_Id, 5);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_add)

} // namespace
} // namespace test_employee_add_file

#include "test_employee_add.moc"
