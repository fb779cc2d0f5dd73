/*
 * Checks the employee functions against a test database: ids and counts, storing and reading back
 * the employee record, trimming and width limits on texts, lookups that ignore case, single-value
 * getters, days off, alternate day-off rules and the Leave rows they generate, skill rows in
 * Employee_Job_Description, bulk replacements, clearing general fields, and deletes.
 * insert_employee writes the new id back into the record it is given and adds a skill row for the
 * primary job description, so most tests first add that job description with
 * add_job_description(). Rows of other tables are written with plain SQL, and skill_rows() and
 * count_where() read results back directly.
 */
#include "data/ztable_department_type.h"
#include "data/ztable_employee.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_employee_file {
namespace {

// Writes a Job_Description row directly; its text is what the skill rows later show next to the
// id.
void add_job_description(int id, const QString& text) {
    db::execute(
        QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (:id, :d)"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":d"), text}});
}

// Builds a record in class 2 with job description 10 and pay rate 2150; the other fields keep the
// record's defaults.
employee_record make_employee(const QString& name, const QString& number, int department_id = 1) {
    employee_record e;
    e.Department_Id = department_id;
    e.Class_Id = 2;
    e.Description_Id = 10;
    e.Pay_Rate = 2150;
    e.Employee_Name = name;
    e.Employee_Number = number;
    return e;
}

// Inserts the record and returns the id that insert_employee wrote back into it.
int insert(const QString& name, const QString& number, int department_id = 1) {
    employee_record e = make_employee(name, number, department_id);
    insert_employee(e);
    return e.Employee_Id;
}

// Lists an employee's skill rows as "id text level", ordered by job description id and joined with
// "; ", as in "10 Cook 1; 11 Waiter 1".
QString skill_rows(int employee_id) {
    db::query q(QStringLiteral(
        "SELECT Job_Description_Id, Job_Description, Skill_Level FROM Employee_Job_Description "
        "WHERE Employee_Id = :e ORDER BY Job_Description_Id"));
    q.bind(QStringLiteral(":e"), employee_id).exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3").arg(q.integer(0)).arg(q.text(1)).arg(q.integer(2));
    return rows.join(QStringLiteral("; "));
}

// Counts the rows of a table under a condition pasted into the SQL as text; the tests pass only
// fixed conditions.
int count_where(const QString& table, const QString& where) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
}

class test_ztable_employee : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ids_and_counts() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        // The next id is one past the largest stored: 1 on an empty table, and 8 once employee 2
        // has been renumbered to 7.
        QCOMPARE(get_next_employee_id(), 1);
        QCOMPARE(count_employees(), 0);
        QCOMPARE(insert(QStringLiteral("Ann"), QStringLiteral("1")), 1);
        QCOMPARE(insert(QStringLiteral("Bob"), QStringLiteral(""), 2), 2);
        db::execute(QStringLiteral("UPDATE Employee SET Employee_Id = 7 WHERE Employee_Id = 2"));
        QCOMPARE(get_next_employee_id(), 8);
        QCOMPARE(count_employees(), 2);
        // Department 0 counts every employee, the same as count_employees().
        QCOMPARE(count_employees_by_department(0), count_employees());
        QCOMPARE(count_employees_by_department(2), 1);
        QCOMPARE(count_employees_by_department(3), 0);
        // Bob's empty number is the one counted as missing.
        QCOMPARE(count_employees_without_number(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // A record the windows fill field by field leaves the texts they do not touch unset: they must
    // still be stored as empty texts, or the number test before the payroll file misses them.
    void unset_texts_are_stored_empty_data() {
        QTest::addColumn<bool>("by_update");
        QTest::newRow("insert") << false;
        QTest::newRow("update") << true;
    }
    void unset_texts_are_stored_empty() {
        QFETCH(bool, by_update);
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        employee_record e;
        e.Department_Id = 1;
        e.Class_Id = 2;
        e.Description_Id = 10;
        e.Employee_Name = QStringLiteral("Ann");
        // The update case first stores real texts and then clears them to null strings before
        // update_employee, so both the insert and the update path are covered.
        if (by_update) {
            e.Employee_Number = QStringLiteral("A1");
            e.cti_agent_id = QStringLiteral("x");
            e.General[3] = QStringLiteral("y");
            insert_employee(e);
            e.Employee_Number = QString();
            e.cti_agent_id = QString();
            e.General[3] = QString();
            update_employee(e);
        } else {
            insert_employee(e);
        }
        QCOMPARE(count_employees_without_number(), 1);
        // No text column holds NULL afterwards, and the record counts as having no number in both
        // cases.
        QCOMPARE(count_where(QStringLiteral("Employee"),
                             QStringLiteral("Employee_Number IS NULL OR cti_agent_id IS NULL OR "
                                            "General_1 IS NULL OR General_3 IS NULL OR General_10 IS NULL")),
                 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void insert_and_read_back_round_trips() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        // Blanks around the name and the number are cut, while the quotes and commas inside them
        // are kept.
        employee_record e = make_employee(QStringLiteral("  O'Brien, \"Jo\"  "), QStringLiteral(" 12'3, 4 "));
        // The day-off arrays are indexed by weekday 1 to 7 and hold -1 for yes, 0 for no.
        e.Definite_Day_Off[3] = -1;
        e.Preferred_Day_Off[6] = -1;
        e.Preferred_Day_Off[7] = -1;
        e.Total_Definite_Days_Off = 1;
        e.Retain_Bookings_On_Auto_Roster = -1;
        e.General[1] = QStringLiteral("12 Main St, 'Flat' 2");
        e.General[10] = QStringLiteral("last");
        e.cti_agent_id = QStringLiteral(" agent-7 ");
        // The second argument is the skill level of the primary job description's row; the other
        // tests leave it out and get level 1.
        insert_employee(e, 4);
        // The record passed in now carries its new id.
        QCOMPARE(e.Employee_Id, 1);

        employee_record back;
        get_employee_details_by_id(1, back);
        QCOMPARE(back.Employee_Id, 1);
        QCOMPARE(back.Department_Id, 1);
        QCOMPARE(back.Class_Id, 2);
        QCOMPARE(back.Description_Id, 10);
        QCOMPARE(back.Pay_Rate, 2150);
        QCOMPARE(back.Employee_Name, QStringLiteral("O'Brien, \"Jo\""));
        QCOMPARE(back.Employee_Number, QStringLiteral("12'3, 4"));
        QCOMPARE(back.Definite_Day_Off, (std::array<int, 8>{0, 0, 0, -1, 0, 0, 0, 0}));
        QCOMPARE(back.Preferred_Day_Off, (std::array<int, 8>{0, 0, 0, 0, 0, 0, -1, -1}));
        QCOMPARE(back.Retain_Bookings_On_Auto_Roster, -1);
        QCOMPARE(back.General[1], QStringLiteral("12 Main St, 'Flat' 2"));
        QCOMPARE(back.General[2], QString());
        QCOMPARE(back.General[10], QStringLiteral("last"));
        // The agent id is trimmed like the other texts.
        QCOMPARE(back.cti_agent_id, QStringLiteral("agent-7"));
        // The load does not read the total.
        QCOMPARE(back.Total_Definite_Days_Off, 0);
        // The total was still written, as a direct count on the table shows.
        QCOMPARE(count_where(QStringLiteral("Employee"), QStringLiteral("Total_Definite_Days_Off = 1")), 1);
        // The primary job description has its skill row with the level given.
        QCOMPARE(skill_rows(1), QStringLiteral("10 Cook 4"));
        CORVANE_VERIFY_BOXES(env);
    }

    // A row written padded by another program reads back as every stored text does: trimmed.
    void padded_stored_texts_read_back_trimmed() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        const int id = insert(QStringLiteral("Ann"), QStringLiteral("A1"));
        db::execute(
            QStringLiteral("UPDATE Employee SET Employee_Name = '  Ann  ', Employee_Number = ' A1   ',"
                           " General_2 = 'note   ' WHERE Employee_Id = :id"),
            {{QStringLiteral(":id"), id}});
        employee_record back;
        get_employee_details_by_id(id, back);
        QCOMPARE(back.Employee_Name, QStringLiteral("Ann"));
        QCOMPARE(back.Employee_Number, QStringLiteral("A1"));
        QCOMPARE(back.General[2], QStringLiteral("note"));
        CORVANE_VERIFY_BOXES(env);
    }

    void name_and_number_are_cut_to_their_width() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        // A 70-character name and a 35-character number are stored cut to 60 and 30 characters.
        const QString long_name = QString(70, u'n');
        const QString long_number = QString(35, u'7');
        const int id = insert(long_name, long_number);
        employee_record back;
        get_employee_details_by_id(id, back);
        QCOMPARE(back.Employee_Name, QString(60, u'n'));
        QCOMPARE(back.Employee_Number, QString(30, u'7'));
        // The name check still finds the row when it is given the full 70-character name.
        QVERIFY(exists_employee_name_other_id(0, long_name));
        CORVANE_VERIFY_BOXES(env);
    }

    void lookups_ignore_case_and_surrounding_blanks() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        const int ann = insert(QStringLiteral("Ann O'Neil"), QStringLiteral("AB-12"));
        const int bob = insert(QStringLiteral("Bob"), QStringLiteral("77"));
        // The number check trims and ignores case, but the shorter "AB-1" does not match "AB-12".
        QVERIFY(exists_employee_number(QStringLiteral("  ab-12 ")));
        QVERIFY(!exists_employee_number(QStringLiteral("AB-1")));
        QCOMPARE(get_employee_id_by_number(QStringLiteral(" ab-12")), ann);
        // An unknown number gives 0.
        QCOMPARE(get_employee_id_by_number(QStringLiteral("nobody")), 0);
        // The other-id checks leave out the row of the id given, and 0 leaves out none: Ann's own
        // name is no clash for Ann, but it is one for Bob.
        QVERIFY(exists_employee_name_other_id(0, QStringLiteral(" ANN O'NEIL ")));
        QVERIFY(!exists_employee_name_other_id(ann, QStringLiteral("ann o'neil")));
        QVERIFY(exists_employee_name_other_id(bob, QStringLiteral("ann o'neil")));
        QVERIFY(exists_employee_number_other_id(bob, QStringLiteral("ab-12")));
        QVERIFY(!exists_employee_number_other_id(ann, QStringLiteral("ab-12")));

        employee_record by_name;
        // Loading by name also trims and ignores case, and returns the name as stored.
        get_employee_details_by_name(QStringLiteral("  ann o'neil "), by_name);
        QCOMPARE(by_name.Employee_Id, ann);
        QCOMPARE(by_name.Employee_Name, QStringLiteral("Ann O'Neil"));
        CORVANE_VERIFY_BOXES(env);
    }

    void name_test_traps_a_failing_query() {
        test_environment env;
        db::execute(QStringLiteral("DROP TABLE Employee"));
        // The box announced is built from err_database and a comma; the failing query also makes
        // the check throw run_time_error.
        env.boxes().expect(QStringLiteral("%1,").arg(err_database));
        QVERIFY_THROWS_EXCEPTION(run_time_error, exists_employee_name_other_id(0, QStringLiteral("Ann")));
        CORVANE_VERIFY_BOXES(env);
    }

    void single_values_by_id() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        const int id = insert(QStringLiteral("Ann"), QStringLiteral("A1"));
        QCOMPARE(get_employee_class_id_by_id(id), 2);
        QCOMPARE(get_employee_job_description_id_by_id(id), 10);
        QCOMPARE(get_employee_pay_rate_by_id(id), std::optional<int>(2150));
        QCOMPARE(get_employee_name_by_id(id), std::optional<QString>(QStringLiteral("Ann")));
        QCOMPARE(get_employee_number_by_id(id), QStringLiteral("A1"));
        // No row: 0, no value, an empty text.
        QCOMPARE(get_employee_class_id_by_id(99), 0);
        QCOMPARE(get_employee_job_description_id_by_id(99), 0);
        QVERIFY(!get_employee_pay_rate_by_id(99).has_value());
        QVERIFY(!get_employee_name_by_id(99).has_value());
        QCOMPARE(get_employee_number_by_id(99), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    // Neither a missing id nor an unknown name changes the record passed in, so id 42 and the name
    // stay.
    void details_of_a_missing_employee_leave_the_record_as_it_was() {
        test_environment env;
        employee_record e = make_employee(QStringLiteral("Kept"), QStringLiteral("K"));
        e.Employee_Id = 42;
        get_employee_details_by_id(99, e);
        get_employee_details_by_name(QStringLiteral("nobody"), e);
        QCOMPARE(e.Employee_Id, 42);
        QCOMPARE(e.Employee_Name, QStringLiteral("Kept"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Ann's definite days are Monday (1) and Sunday (7), and her preferred days are Wednesday (3)
    // and Sunday; each row asks about one weekday.
    void days_off_data() {
        QTest::addColumn<int>("weekday");
        QTest::addColumn<bool>("definite");
        QTest::addColumn<bool>("preferred");
        QTest::newRow("Monday") << 1 << true << false;
        QTest::newRow("Wednesday") << 3 << false << true;
        QTest::newRow("Sunday") << 7 << true << true;
        QTest::newRow("Friday") << 5 << false << false;
    }
    void days_off() {
        QFETCH(int, weekday);
        QFETCH(bool, definite);
        QFETCH(bool, preferred);
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        employee_record e = make_employee(QStringLiteral("Ann"), QStringLiteral("1"));
        e.Definite_Day_Off[1] = -1;
        e.Definite_Day_Off[7] = -1;
        e.Preferred_Day_Off[3] = -1;
        e.Preferred_Day_Off[7] = -1;
        insert_employee(e);
        QCOMPARE(is_definite_day_off(e.Employee_Id, weekday), definite);
        QCOMPARE(is_preferred_day_off(e.Employee_Id, weekday), preferred);
        CORVANE_VERIFY_BOXES(env);
    }

    void weekday_outside_the_week_is_an_error() {
        test_environment env;
        // 0, 8 and 9 lie outside the weekdays 1 to 7, and each throws run_time_error, for the two
        // query functions and the setter alike.
        QVERIFY_THROWS_EXCEPTION(run_time_error, is_definite_day_off(1, 0));
        QVERIFY_THROWS_EXCEPTION(run_time_error, is_preferred_day_off(1, 8));
        QVERIFY_THROWS_EXCEPTION(run_time_error, set_definite_day_off(1, 9));
        CORVANE_VERIFY_BOXES(env);
    }

    void definite_days_off_and_their_total() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        const int ann = insert(QStringLiteral("Ann"), QStringLiteral("1"));
        const int bob = insert(QStringLiteral("Bob"), QStringLiteral("2"));
        // Each call marks one weekday: Ann gets two definite days off and Bob one.
        set_definite_day_off(ann, 2);
        set_definite_day_off(ann, 6);
        set_definite_day_off(bob, 7);
        QVERIFY(is_definite_day_off(ann, 6));
        // The totals are worked out again from the day flags: 2 for Ann and 1 for Bob.
        update_total_definite_days_off();
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT Total_Definite_Days_Off FROM Employee WHERE Employee_Id = :e"),
                       {{QStringLiteral(":e"), ann}})
                .toInt(),
            2);
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT Total_Definite_Days_Off FROM Employee WHERE Employee_Id = :e"),
                       {{QStringLiteral(":e"), bob}})
                .toInt(),
            1);
        CORVANE_VERIFY_BOXES(env);
    }

    void load_fills_the_alternate_day_off_slots() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        const int id = insert(QStringLiteral("Ann"), QStringLiteral("1"));
        db::execute(
            QStringLiteral("INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, start_date, "
                           "next_date) VALUES (:e, 3, 2, '2026-11-04 00:00:00', '2026-12-02 00:00:00')"),
            {{QStringLiteral(":e"), id}});
        employee_record e;
        // Slot 5 is given a rule first, so the load can be seen to reset it when weekday 5 has no
        // row.
        e.alternate_day_off[5].enabled = -1;
        e.alternate_day_off[5].every_nth_week = 9; // a slot without a rule keeps its other fields
        get_employee_details_by_id(id, e);
        // Slot 3 is filled from the row whose day_nr is 3, with both dates read back as dates.
        QCOMPARE(e.alternate_day_off[3].enabled, -1);
        QCOMPARE(e.alternate_day_off[3].employee_id, id);
        QCOMPARE(e.alternate_day_off[3].day_nr, 3);
        QCOMPARE(e.alternate_day_off[3].every_nth_week, 2);
        QCOMPARE(e.alternate_day_off[3].start_date, QDate(2026, 11, 4));
        QCOMPARE(e.alternate_day_off[3].next_date, QDate(2026, 12, 2));
        // Slot 5 has no row, so it is disabled and given the employee and its weekday, while its
        // cycle of 9 is left as it was.
        QCOMPARE(e.alternate_day_off[5].enabled, 0);
        QCOMPARE(e.alternate_day_off[5].every_nth_week, 9);
        QCOMPARE(e.alternate_day_off[5].day_nr, 5);
        QCOMPARE(e.alternate_day_off[5].employee_id, id);
        // A second rule for a weekday does not replace the first; another weekday's rule is read too.
        db::execute(
            QStringLiteral("INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, start_date, "
                           "next_date) VALUES (:e, 3, 4, '2026-11-11 00:00:00', '2026-12-09 00:00:00'),"
                           " (:e, 1, 3, '2026-11-02 00:00:00', '2026-11-23 00:00:00')"),
            {{QStringLiteral(":e"), id}});
        // Loading again into the same record: slot 3 still shows the cycle of 2 from the first
        // row, not the 4 of the second, and slot 1 is filled from its own row.
        get_employee_details_by_id(id, e);
        QCOMPARE(e.alternate_day_off[3].every_nth_week, 2);
        QCOMPARE(e.alternate_day_off[3].next_date, QDate(2026, 12, 2));
        QCOMPARE(e.alternate_day_off[1].enabled, -1);
        QCOMPARE(e.alternate_day_off[1].every_nth_week, 3);
        CORVANE_VERIFY_BOXES(env);
    }

    void update_rewrites_the_row() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        add_job_description(11, QStringLiteral("Waiter"));
        const int id = insert(QStringLiteral("Ann"), QStringLiteral("1"));
        employee_record e;
        get_employee_details_by_id(id, e);
        e.Employee_Name = QStringLiteral("Ann-Marie d'Arc");
        e.Employee_Number = QStringLiteral("N, 2");
        e.Description_Id = 11;
        e.Pay_Rate = 2500;
        e.Definite_Day_Off[4] = -1;
        e.Total_Definite_Days_Off = 1;
        e.General[2] = QStringLiteral("x");
        e.Retain_Bookings_On_Auto_Roster = -1;
        update_employee(e);

        employee_record back;
        get_employee_details_by_id(id, back);
        QCOMPARE(back.Employee_Name, QStringLiteral("Ann-Marie d'Arc"));
        QCOMPARE(back.Employee_Number, QStringLiteral("N, 2"));
        QCOMPARE(back.Pay_Rate, 2500);
        QCOMPARE(back.Definite_Day_Off[4], -1);
        QCOMPARE(back.General[2], QStringLiteral("x"));
        QCOMPARE(back.Retain_Bookings_On_Auto_Roster, -1);
        // The new primary job description got its skill row; the old one stays.
        QCOMPARE(skill_rows(id), QStringLiteral("10 Cook 1; 11 Waiter 1"));
        CORVANE_VERIFY_BOXES(env);
    }

    void update_rewrites_alternate_days_off() {
        // The environment gets the empty database kind and a fixed time, which the dates of the
        // generated leave below depend on.
        test_environment env(test::database_kind::empty, make_datetime(2026, 12, 7, 10));
        add_job_description(10, QStringLiteral("Cook"));
        const int id = insert(QStringLiteral("Ann"), QStringLiteral("1"));
        // A hand-entered leave row and an older generated one.
        db::execute(QStringLiteral(
                        "INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
                        "VALUES (:e, '2026-12-20 00:00:00', '2026-12-24 00:00:00', 'Holiday', 0), "
                        "(:e, '2026-11-02 00:00:00', '2026-11-02 00:00:00', 'Alternate Day Off', 1)"),
                    {{QStringLiteral(":e"), id}});
        db::execute(
            QStringLiteral("INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, start_date, "
                           "next_date) VALUES (:e, 7, 2, '2026-11-01 00:00:00', '2026-11-15 00:00:00')"),
            {{QStringLiteral(":e"), id}});

        employee_record e;
        get_employee_details_by_id(id, e);
        // Weekdays 2 and 5 get a three-week rule, and each date is a base date moved on by weekday
        // minus 1 days, so weekday 2's next date is the base plus 1 day and weekday 5's the base
        // plus 4 days.
        for (int w : {2, 5}) {
            alternate_day_off_record& rule = e.alternate_day_off[static_cast<std::size_t>(w)];
            rule.enabled = -1;
            rule.every_nth_week = 3;
            rule.start_date = QDate(2026, 11, 30).addDays(w - 1);
            rule.next_date = QDate(2026, 12, 7).addDays(w - 1);
        }
        // Weekday 7's rule, loaded from the row above, is turned off.
        e.alternate_day_off[7].enabled = 0;
        // A slot filled with the cycle alone is still stored under the employee and its weekday.
        e.alternate_day_off[5].employee_id = 0;
        e.alternate_day_off[5].day_nr = 0;
        update_employee(e);

        // Only the two enabled rules stay stored, both under this employee with their weekdays and
        // a three-week cycle; weekday 7's row is gone.
        QCOMPARE(count_where(QStringLiteral("alternate_day_off"), QStringLiteral("1 = 1")), 2);
        QCOMPARE(count_where(
                     QStringLiteral("alternate_day_off"),
                     QStringLiteral("day_nr IN (2, 5) AND every_nth_week = 3 AND employee_id = %1").arg(id)),
                 2);
        // The older generated row goes; each enabled weekday keeps its own next day off.
        QCOMPARE(count_where(QStringLiteral("Leave"), QStringLiteral("alternate_day_off = 1")), 2);
        // Each generated row covers a single day at its rule's next date, the base plus 1 and plus
        // 4 days.
        QCOMPARE(count_where(QStringLiteral("Leave"),
                             QStringLiteral("alternate_day_off = 1 AND To_Date = From_Date AND From_Date IN "
                                            "('2026-12-08 00:00:00', '2026-12-11 00:00:00')")),
                 2);
        // The hand-entered Holiday row is not touched.
        QCOMPARE(count_where(QStringLiteral("Leave"), QStringLiteral("Rationale = 'Holiday'")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void update_without_rules_keeps_generated_leave() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        const int id = insert(QStringLiteral("Ann"), QStringLiteral("1"));
        db::execute(QStringLiteral(
                        "INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
                        "VALUES (:e, '2026-11-02 00:00:00', '2026-11-02 00:00:00', 'Alternate Day Off', 1)"),
                    {{QStringLiteral(":e"), id}});
        db::execute(
            QStringLiteral("INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, start_date, "
                           "next_date) VALUES (:e, 1, 2, '2026-11-02 00:00:00', '2026-11-02 00:00:00')"),
            {{QStringLiteral(":e"), id}});
        employee_record e;
        get_employee_details_by_id(id, e);
        // Turning off the only rule removes its row.
        e.alternate_day_off[1].enabled = 0;
        update_employee(e);
        QCOMPARE(count_where(QStringLiteral("alternate_day_off"), QStringLiteral("1 = 1")), 0);
        // Its generated leave row lies before today on the environment's clock and is kept.
        QCOMPARE(count_where(QStringLiteral("Leave"), QStringLiteral("alternate_day_off = 1")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_rule_given_up_gives_no_more_days_off() {
        test_environment env; // today: Monday 7 December 2026
        add_job_description(10, QStringLiteral("Cook"));
        const int id = insert(QStringLiteral("Ann"), QStringLiteral("1"));
        // Monday's rule with a day off taken, today's and a coming one; Friday's rule stays.
        db::execute(
            QStringLiteral(
                "INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) VALUES "
                "(:e, '2026-11-23 00:00:00', '2026-11-23 00:00:00', 'Alternate Day Off', 1), "
                "(:e, '2026-12-07 00:00:00', '2026-12-07 00:00:00', 'Alternate Day Off', 1), "
                "(:e, '2026-12-21 00:00:00', '2026-12-21 00:00:00', 'Alternate Day Off', 1), "
                "(:e, '2026-12-21 00:00:00', '2026-12-21 00:00:00', 'Day Off', 0), "
                "(:e, '2026-12-11 00:00:00', '2026-12-11 00:00:00', 'Alternate Day Off', 1)"),
            {{QStringLiteral(":e"), id}});
        // Monday's rule has its next date on today, and Friday's rule is for weekday 5.
        db::execute(
            QStringLiteral(
                "INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, start_date, next_date) "
                "VALUES (:e, 1, 2, '2026-11-23 00:00:00', '2026-12-07 00:00:00'), "
                "(:e, 5, 2, '2026-12-11 00:00:00', '2026-12-11 00:00:00')"),
            {{QStringLiteral(":e"), id}});
        employee_record e;
        get_employee_details_by_id(id, e);
        e.alternate_day_off[1].enabled = 0;
        e.alternate_day_off[5].enabled = 0;
        update_employee(e);
        // Both rule rows are removed. Generated rows dated today or later go, whichever rule made
        // them, the past one stays, and the row with flag 0 is kept although it shares a date with
        // a removed one.
        QCOMPARE(count_where(QStringLiteral("alternate_day_off"), QStringLiteral("1 = 1")), 0);
        // Only the day already taken is left of the generated rows; the hand-entered one stays.
        QCOMPARE(count_where(QStringLiteral("Leave"), QStringLiteral("alternate_day_off = 1")), 1);
        QCOMPARE(count_where(QStringLiteral("Leave"), QStringLiteral("alternate_day_off = 1 AND From_Date = "
                                                                     "'2026-11-23 00:00:00'")),
                 1);
        QCOMPARE(count_where(QStringLiteral("Leave"), QStringLiteral("Rationale = 'Day Off'")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void skill_row_for_an_existing_pair_changes_nothing() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        add_job_description(11, QStringLiteral("Chef's \"helper\""));
        const int id = insert(QStringLiteral("Ann"), QStringLiteral("1"));
        // The insert already gave the employee a level 1 row for job 10, so adding (10, 5) leaves
        // level 1.
        insert_employee_job_description(id, 10, 5);
        insert_employee_job_description(id, 11, 3);
        // A second insert for job 11 does not replace level 3 with 9.
        insert_employee_job_description(id, 11, 9);
        QVERIFY(exists_employee_job_description(id, 11));
        QVERIFY(!exists_employee_job_description(id, 12));
        QCOMPARE(skill_rows(id), QStringLiteral("10 Cook 1; 11 Chef's \"helper\" 3"));
        // Deleting a pair removes only that row.
        delete_employee_job_description(id, 10);
        QCOMPARE(skill_rows(id), QStringLiteral("11 Chef's \"helper\" 3"));
        CORVANE_VERIFY_BOXES(env);
    }

    void replace_job_description() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        add_job_description(20, QStringLiteral("Chef"));
        const int both = insert(QStringLiteral("Both"), QStringLiteral("1"));
        insert_employee_job_description(both, 20, 2);
        const int old_only = insert(QStringLiteral("Old only"), QStringLiteral("2"));
        // Every employee whose primary job description is 10 is moved to 20.
        replace_job_description_for_employees(10, 20);
        // The employee with both keeps both rows; the other's row moves (keeping its old text).
        QCOMPARE(skill_rows(both), QStringLiteral("10 Cook 1; 20 Chef 2"));
        QCOMPARE(skill_rows(old_only), QStringLiteral("20 Cook 1"));
        // Both employees now have 20 as their primary job description.
        QCOMPARE(get_employee_job_description_id_by_id(both), 20);
        QCOMPARE(get_employee_job_description_id_by_id(old_only), 20);
        CORVANE_VERIFY_BOXES(env);
    }

    void replace_pay_rate_for_class() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        const int a = insert(QStringLiteral("A"), QStringLiteral("1")); // class 2, rate 2150
        const int b = insert(QStringLiteral("B"), QStringLiteral("2"));
        const int c = insert(QStringLiteral("C"), QStringLiteral("3"));
        // B's rate and C's class are changed directly, so A is the only employee in class 2 at
        // rate 2150.
        db::execute(QStringLiteral("UPDATE Employee SET Pay_Rate = 1900 WHERE Employee_Id = :e"),
                    {{QStringLiteral(":e"), b}});
        db::execute(QStringLiteral("UPDATE Employee SET Class_Id = 3 WHERE Employee_Id = :e"),
                    {{QStringLiteral(":e"), c}});
        // Only employees matching both class 2 and rate 2150 move to 2300: A does, while B (rate
        // 1900) and C (class 3) keep their rates.
        replace_employee_pay_rate_for_class(2, 2150, 2300);
        QCOMPARE(get_employee_pay_rate_by_id(a), std::optional<int>(2300));
        QCOMPARE(get_employee_pay_rate_by_id(b), std::optional<int>(1900));
        QCOMPARE(get_employee_pay_rate_by_id(c), std::optional<int>(2150));
        CORVANE_VERIFY_BOXES(env);
    }

    void clear_general_fields_of_changed_slots() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        employee_record e = make_employee(QStringLiteral("In dept"), QStringLiteral("1"), 4);
        for (int n = 1; n <= 10; ++n)
            e.General[static_cast<std::size_t>(n)] = QStringLiteral("g%1").arg(n);
        insert_employee(e);
        // The copy gets its own id from insert_employee, which the read of other below relies on;
        // only its name and department differ.
        employee_record other = e;
        other.Employee_Name = QStringLiteral("Other dept");
        other.Department_Id = 5;
        insert_employee(other);

        department_type_record type;
        type.department_id = 4;
        // Slots 2 and 10 of department 4's type are flagged as changed; the slot ids themselves
        // are left unset.
        type.reference_data_type_changed[2] = -1;
        type.reference_data_type_changed[10] = -1;
        // Employees of department 4 lose General 2 and 10, the flagged slots; their other general
        // fields stay, and the employee in department 5 keeps all of them.
        clear_department_general_fields(type);

        employee_record back;
        get_employee_details_by_id(e.Employee_Id, back);
        QCOMPARE(back.General[1], QStringLiteral("g1"));
        QCOMPARE(back.General[2], QString());
        QCOMPARE(back.General[9], QStringLiteral("g9"));
        QCOMPARE(back.General[10], QString());
        get_employee_details_by_id(other.Employee_Id, back);
        QCOMPARE(back.General[2], QStringLiteral("g2"));
        CORVANE_VERIFY_BOXES(env);
    }

    void deletes() {
        test_environment env;
        add_job_description(10, QStringLiteral("Cook"));
        const int a = insert(QStringLiteral("A"), QStringLiteral("1"));
        insert(QStringLiteral("B"), QStringLiteral("2"));
        // Only the Employee row goes, and the count falls from 2 to 1.
        delete_employee(a);
        QCOMPARE(count_employees(), 1);
        // Only the Employee row: the skill row stays for its own procedure.
        QCOMPARE(count_where(QStringLiteral("Employee_Job_Description"),
                             QStringLiteral("Employee_Id = %1").arg(a)),
                 1);
        db::execute(QStringLiteral("INSERT INTO report_employee_id (Employee_Id) VALUES (1), (2)"));
        // Empties the report_employee_id table.
        delete_all_report_employee_id();
        QCOMPARE(count_where(QStringLiteral("report_employee_id"), QStringLiteral("1 = 1")), 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_employee)

} // namespace
} // namespace test_ztable_employee_file

#include "test_ztable_employee.moc"
