/*
 * Qt Test cases for the job description table functions, each run against its own test_environment
 * database. They cover id allocation, how texts are stored, look-ups that ignore case and blanks,
 * and the message for an unknown text. They also cover renames that carry over to employees'
 * copies, deletes that take the pay rates with them, and the check for employees of a class. Tests
 * that expect a message box register it with env.boxes().expect before the call and check the
 * boxes with CORVANE_VERIFY_BOXES afterwards.
 */
#include "data/ztable_job_description.h"
#include "platform/db/database.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_ztable_job_description_file {
namespace {

class test_ztable_job_description : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void next_id_is_1_on_an_empty_table_then_the_largest_plus_1() {
        test_environment env;
        // On an empty table the next id is 1, and the insert returns the id it used.
        QCOMPARE(get_next_job_description_id(), 1);
        QCOMPARE(insert_job_description({7, QStringLiteral("Waiter")}), 1); // the record's id is not used
        // Writing id 4 directly leaves a gap: the next id is the largest, 4, plus 1, so 5 and not
        // 2.
        run(QStringLiteral(
            "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (4, 'Chef')"));
        QCOMPARE(get_next_job_description_id(), 5);
        // Deleting row 1 leaves 4 as the largest, so the next id stays 5.
        run(QStringLiteral("DELETE FROM Job_Description WHERE Job_Description_Id = 1"));
        QCOMPARE(get_next_job_description_id(), 5);
        // An employee still names deleted job description 4 (as Description_Id): 4 is not reused.
        run(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id,"
                           " Description_Id) VALUES (1, 1, 'Ann', 1, 4)"));
        run(QStringLiteral("DELETE FROM Job_Description WHERE Job_Description_Id = 4"));
        // The table is empty at this point, yet the answer is 5 rather than the empty-table 1.
        QCOMPARE(get_next_job_description_id(), 5);
        QCOMPARE(insert_job_description({0, QStringLiteral("Cook")}), 5);
    }

    // The stored text loses its outer blanks and keeps only its first 40 characters, so 45 x's
    // come back as 40.
    void texts_are_stored_trimmed_and_cut_to_40() {
        test_environment env;
        insert_job_description({1, QStringLiteral("  Barista   ")});
        insert_job_description({2, QString(45, u'x')});
        // Reads the column directly, which shows the trimming is in the stored value and not
        // applied when reading.
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT Description FROM Job_Description WHERE Job_Description_Id = 1"))
                .toString(),
            QStringLiteral("Barista"));
        QCOMPARE(get_job_description_by_id(2), QString(40, u'x'));
    }

    // Each row's text must find the row inserted with the expected id. The quote row checks that
    // an apostrophe is matched as typed.
    void look_ups_by_text_ignore_blanks_and_case_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("id");
        QTest::newRow("as stored") << "Kitchen Hand" << true << 1;
        QTest::newRow("padded both sides") << "  Kitchen Hand    " << true << 1;
        QTest::newRow("other case") << "KITCHEN HAND" << true << 1;
        QTest::newRow("quote in text") << "Chef's mate" << true << 2;
    }
    void look_ups_by_text_ignore_blanks_and_case() {
        QFETCH(QString, text);
        QFETCH(bool, exists);
        QFETCH(int, id);
        test_environment env;
        // Ids come from the next-id rule and not the record, so Kitchen Hand gets 1 and Chef's
        // mate gets 2, as the data rows expect.
        insert_job_description({0, QStringLiteral("Kitchen Hand")});
        insert_job_description({0, QStringLiteral("Chef's mate")});
        QCOMPARE(exists_job_description(text), exists);
        QCOMPARE(get_job_description_by_description(text), id);
        CORVANE_VERIFY_BOXES(env);
    }

    void an_unknown_text_shows_its_message_with_the_text_as_given() {
        test_environment env;
        const QString message = QStringLiteral("Error: There is no Job Description - ' Cook '. Error in "
                                               "function 'get_job_description_by_description'.");
        // The expected message quotes the text exactly as passed, with its blanks and without
        // trimming.
        env.boxes().expect(message);
        QVERIFY(!exists_job_description(QStringLiteral(" Cook ")));
        // An unknown text gives 0 as its id.
        QCOMPARE(get_job_description_by_description(QStringLiteral(" Cook ")), 0);
        CORVANE_VERIFY_BOXES(env);
        // The first box shown must carry the whole message, so both the quoting of ' Cook ' and
        // the function name are checked.
        QCOMPARE(env.boxes().shown().first().text, message);
    }

    // Unlike a look-up by text, an unknown id gives an empty string and shows no box.
    void an_unknown_id_reads_empty_without_a_message() {
        test_environment env;
        QCOMPARE(get_job_description_by_id(12), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    void rename_changes_the_text_and_the_employees_copies() {
        test_environment env;
        insert_job_description({1, QStringLiteral("Waiter")});
        insert_job_description({2, QStringLiteral("Chef")});
        // Employee rows 10 and 11 hold the old text in two different cases. Row 12 holds another
        // text and must stay.
        run(QStringLiteral(
            "INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, Job_Description)"
            " VALUES (10, 1, 'Waiter'), (11, 1, 'waiter'), (12, 2, 'Chef')"));
        // Both texts have outer blanks and the old one is in upper case: the match ignores case
        // and blanks, and the new text is stored trimmed.
        rename_job_description(QStringLiteral(" WAITER "), QStringLiteral(" Floor Staff "));
        QCOMPARE(get_job_description_by_id(1), QStringLiteral("Floor Staff"));
        // Both copies of Waiter, whatever their case, now read Floor Staff, so the count is 2.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM Employee_Job_Description WHERE Job_Description = 'Floor Staff'")),
                 2);
        QCOMPARE(get_job_description_by_id(2), QStringLiteral("Chef"));
        QCOMPARE(get_job_description_by_description(QStringLiteral("floor staff")), 1);
    }

    void renaming_an_unknown_text_changes_nothing() {
        test_environment env;
        insert_job_description({1, QStringLiteral("Waiter")});
        // An old text that matches nothing leaves the table as it was and shows no box.
        rename_job_description(QStringLiteral("Cook"), QStringLiteral("Chef"));
        QCOMPARE(get_job_description_by_id(1), QStringLiteral("Waiter"));
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_removes_the_pay_rates_of_every_class() {
        test_environment env;
        insert_job_description({1, QStringLiteral("Waiter")});
        insert_job_description({2, QStringLiteral("Chef")});
        run(QStringLiteral(
            "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
            " VALUES (1, 1, 2000), (2, 1, 2100), (1, 2, 2500)"));
        // Of the three pay-rate rows, the two for job description 1 go with it and one is left.
        // Its Job_Description row goes as well, leaving one row.
        delete_job_description(1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Job_Description")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM class_job_description_pay_rate")), 1);
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM class_job_description_pay_rate WHERE job_description_id = 2")),
                 1);
    }

    void employees_of_a_class_with_the_job_description_data() {
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<int>("class_id");
        QTest::addColumn<bool>("exists");
        // Only the employee's own pair, job description 5 in class 2, gives true. A match on just
        // one of the two gives false.
        QTest::newRow("same pair") << 5 << 2 << true;
        QTest::newRow("other class") << 5 << 3 << false;
        QTest::newRow("other job description") << 6 << 2 << false;
    }
    void employees_of_a_class_with_the_job_description() {
        QFETCH(int, job_description_id);
        QFETCH(int, class_id);
        QFETCH(bool, exists);
        test_environment env;
        run(QStringLiteral(
            "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id, Description_Id)"
            " VALUES (1, 1, 'Ann', 2, 5)"));
        QCOMPARE(exists_employees_with_job_description_in_class(job_description_id, class_id), exists);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_job_description)

} // namespace
} // namespace test_ztable_job_description_file

#include "test_ztable_job_description.moc"
