/*
 * Exercises the class pay-rate logic against the database that the class fixture fills. Each test
 * builds a test_environment and loads the fixture, then drives a pay_rate_frame through load,
 * click and enter calls. It then checks the frame's lists and the rows in
 * class_job_description_pay_rate, Employee, Weighting and related tables. Message boxes are
 * scripted beforehand through env.boxes().expect, sometimes with the answer to return, and
 * CORVANE_VERIFY_BOXES then checks them. Selection matters: click_rate and click_job_description
 * pick the row that a following enter or delete acts on.
 */
#include "class_fixture.h"
#include "classes/class_delete.h"
#include "classes/class_pay_rates.h"
#include "data/ztable_class.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::count_rows;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_class_pay_rates_file {
namespace {

// Opens the frame as the edit window of an existing class and fills it through load_pay_rates, so
// frame.rates holds that class's rates before any click; tests then pick rows by index into those
// lists.
pay_rate_frame edit_frame(int class_id) {
    pay_rate_frame frame;
    frame.window = class_window::edit;
    frame.class_id = class_id;
    load_pay_rates(frame);
    return frame;
}

// Counts rate rows for one class, job description and rate, so tests can see where rows went after
// a change; 0 means that triple is absent.
int rate_rows(int class_id, int job_description_id, int rate) {
    return count(QStringLiteral("SELECT COUNT(*) FROM class_job_description_pay_rate WHERE class_id = :c AND "
                                "job_description_id = :j AND pay_rate = :r"),
                 {{QStringLiteral(":c"), class_id},
                  {QStringLiteral(":j"), job_description_id},
                  {QStringLiteral(":r"), rate}});
}

// Each private slot is one Qt test function; a slot whose name ends in _data supplies the rows
// that the slot of the same name without it runs once per row.
class test_class_pay_rates : public QObject {
    Q_OBJECT
private slots:
    // Changing 1000 to 1200 moves the class's rows and its employees; 1000 stays known.
    void change_rate_rewrites_rows_and_employees() {
        test_environment env;
        test::add_class_fixture();
        pay_rate_frame frame = edit_frame(1);
        // In the fixture class 1 has only rate 1000; clicking index 0 selects it and lists its two
        // job descriptions.
        QCOMPARE(frame.rates, QStringList{QStringLiteral("1000")});
        click_rate(frame, 0);
        QCOMPARE(frame.job_descriptions.size(), 2);
        frame.rate_box = QStringLiteral("1200");
        // Typing a different rate while one is highlighted asks to change it; mb_yes is the
        // scripted answer, so enter_rate rewrites the rate rather than adding a second one.
        env.boxes().expect(
            QStringLiteral("You have the 1000 payrate highlighted. Do you want to change it to 1200"),
            mb_yes);
        enter_rate(frame);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(frame.rates, QStringList{QStringLiteral("1200")});
        // Both job descriptions' rows moved to 1200, and the class's two employees with them.
        QCOMPARE(rate_rows(1, 1, 1200) + rate_rows(1, 2, 1200), 2);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Class_Id = 1 AND Pay_Rate = 1200")), 2);
        // Class 2's employee still on 900 shows the rewrite stays within class 1.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Class_Id = 2 AND Pay_Rate = 900")),
                 1);

        // 1000 is still known: typing it again adds nothing.
        frame.rate_box = QStringLiteral("1000");
        // No box is scripted for this entry, so the verify below also covers that the repeat
        // raises none.
        enter_rate(frame);
        QCOMPARE(frame.rates, QStringList{QStringLiteral("1200")});
        CORVANE_VERIFY_BOXES(env);
    }

    // Columns: the text typed, the box expected (empty means none) and the rate list expected
    // after enter_rate. 1500 is appended after 1000; 0 adds nothing and warns nothing; 40000
    // exceeds 32767, the largest signed 16-bit value, and is refused with a box; 32767 itself is
    // accepted.
    void new_rates_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("rates");
        QTest::newRow("a new rate") << "1500"
                                    << "" << QStringList{"1000", "1500"};
        QTest::newRow("rate 0 counts as known") << "0"
                                                << "" << QStringList{"1000"};
        QTest::newRow("above 16 bits")
            << "40000"
            << "A Pay Rate cannot be more than 32767 cents." << QStringList{"1000"};
        QTest::newRow("the largest rate") << "32767"
                                          << "" << QStringList{"1000", "32767"};
    }
    void new_rates() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, rates);
        test_environment env;
        test::add_class_fixture();
        pay_rate_frame frame = edit_frame(1);
        frame.rate_box = typed;
        // Only rows with a message script a box; for the others no box is expected.
        if (!message.isEmpty())
            env.boxes().expect(message);
        enter_rate(frame);
        QCOMPARE(frame.rates, rates);
        CORVANE_VERIFY_BOXES(env);
    }

    // accept_rate_key filters keystrokes: a digit passes with no box, while '.' is refused with
    // the numeric-keys message.
    void rate_keys() {
        test_environment env;
        QVERIFY(accept_rate_key(u'7'));
        env.boxes().expect(QStringLiteral("Must Press Numeric Keys to enter Pay Rate in cents"));
        QVERIFY(!accept_rate_key(u'.'));
        CORVANE_VERIFY_BOXES(env);
    }

    // The edit window refuses to delete a rate its employees are paid.
    void delete_rate_in_use() {
        test_environment env;
        test::add_class_fixture();
        pay_rate_frame frame = edit_frame(1);
        click_rate(frame, 0);
        // Two boxes in order: the confirmation, answered yes, then the refusal because employees
        // are paid 1000. Afterwards the frame keeps its one rate and the table its three rows.
        env.boxes().expect(QStringLiteral("Do you want to delete the 1000 Pay Rate?"), mb_yes);
        env.boxes().expect(QStringLiteral(" There are employees who are graded under this PayRate."));
        delete_rate(frame);
        QCOMPARE(frame.rates.size(), 1);
        QCOMPARE(count_rows(QStringLiteral("class_job_description_pay_rate")), 3);
        CORVANE_VERIFY_BOXES(env);
    }

    void duplicate_job_description_hint() {
        test_environment env;
        test::add_class_fixture();
        pay_rate_frame frame = edit_frame(1);
        // Adding 1200 writes no rate rows by itself, as the count of 3 at the end shows; clicking
        // index 1 selects it, since it follows 1000 in the list.
        frame.rate_box = QStringLiteral("1200");
        enter_rate(frame);
        click_rate(frame, 1);
        frame.job_description_box = QStringLiteral("Chef");
        // Chef already belongs to class 1, so typing it under 1200 is refused with a hint that
        // appends the rate in brackets, and no row is inserted.
        env.boxes().expect(
            QStringLiteral("The 'Chef' Job Description already exists for this Class.\r\n\r\nHint: Try "
                           "'Chef (1200)'"));
        enter_job_description(frame);
        QCOMPARE(count_rows(QStringLiteral("class_job_description_pay_rate")), 3);
        CORVANE_VERIFY_BOXES(env);
    }

    // A new text under a rate of the add window: a new job description, its rows under the
    // reserved id, and its any-class weighting.
    void add_job_description_in_add_window() {
        test_environment env;
        test::add_class_fixture();
        // A default-constructed frame serves as the add window here, given the next class id: 4,
        // after the fixture's classes 1 to 3.
        pay_rate_frame frame;
        frame.class_id = get_next_class_id();
        QCOMPARE(frame.class_id, 4);
        frame.job_description_box = QStringLiteral("Barista");
        // A job description entered before any rate is selected is refused with this box.
        env.boxes().expect(QStringLiteral("Select a PayRate from the payrate listbox"));
        enter_job_description(frame);
        frame.rate_box = QStringLiteral("1100");
        enter_rate(frame);
        click_rate(frame, 0);
        frame.job_description_box = QStringLiteral("Barista");
        // With 1100 added and selected, Barista is accepted; its new id is read back from the
        // frame, and one rate row under class 4 and one Weighting row under class 0 are expected
        // for it.
        QVERIFY(enter_job_description(frame));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(frame.job_descriptions.size(), 1);
        const int id = frame.job_descriptions.at(0).job_description_id;
        QCOMPARE(rate_rows(4, id, 1100), 1);
        QCOMPARE(count(QStringLiteral(
                           "SELECT COUNT(*) FROM Weighting WHERE class_id = 0 AND job_description_id = :j"),
                       {{QStringLiteral(":j"), id}}),
                 1);
    }

    // Renaming Grill onto Chef in class 1 merges: class 2 keeps its own Chef rate, employees move.
    void merge_keeps_other_classes_rates() {
        test_environment env;
        test::add_class_fixture();
        // Rows are (class_id, job_description_id, pay_rate): class 3 gains Grill (2) at 800, and
        // class 2 gains Grill at 950 beside its Chef (1) at 900. Removing class 1's Chef row
        // leaves class 1 with Grill only, so index 0 selects it.
        run(QStringLiteral("INSERT INTO class_job_description_pay_rate VALUES (3, 2, 800), (2, 2, 950)"));
        run(QStringLiteral(
            "DELETE FROM class_job_description_pay_rate WHERE class_id = 1 AND job_description_id = 1"));
        pay_rate_frame frame = edit_frame(1);
        click_rate(frame, 0);
        QCOMPARE(frame.job_descriptions.size(), 1);
        click_job_description(frame, 0);
        frame.job_description_box = QStringLiteral("Chef");
        env.boxes().expect(
            QStringLiteral("You have the 'Grill' Job Description highlighted. Do you want to change it "
                           "to 'Chef'"),
            mb_yes);
        enter_job_description(frame);
        CORVANE_VERIFY_BOXES(env);
        // Class 1 now pays Chef at its former Grill rate. The checks below show job description 2
        // is gone everywhere: no rate rows, no Job_Description row, and no Employee or
        // Employee_Job_Description rows still point at it.
        QCOMPARE(rate_rows(1, 1, 1000), 1);
        QCOMPARE(rate_rows(2, 1, 900), 1); // already paid Chef: keeps its own rate
        QCOMPARE(rate_rows(3, 1, 800), 1); // paid Grill only: now pays Chef at that rate
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM class_job_description_pay_rate WHERE job_description_id = 2")),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Job_Description WHERE Job_Description_Id = 2")),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Description_Id = 2")), 0);
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM Employee_Job_Description WHERE Job_Description_Id = 2")),
                 0);
        // The frame reloads to the single entry with id 1, so the surviving id is the target's,
        // not the renamed one's.
        QCOMPARE(frame.job_descriptions.size(), 1);
        QCOMPARE(frame.job_descriptions.at(0).job_description_id, 1);
    }

    // Taking a job description off one class keeps the other classes' weightings of it.
    void remove_job_description_keeps_other_weightings() {
        test_environment env;
        test::add_class_fixture();
        // Weighting rows are (location_id, class_id, job_description_id, ...): Chef (1) is
        // weighted for classes 1, 2 and 0; Grill (2) for classes 0 and 1.
        run(QStringLiteral(
            "INSERT INTO Weighting (location_id, class_id, job_description_id, control_value, weighting,"
            " minimum) VALUES (1, 1, 1, 1, 1, 1), (1, 2, 1, 1, 1, 1), (0, 0, 1, 1, 1, 1),"
            " (0, 0, 2, 1, 1, 1), (1, 1, 2, 1, 1, 1)"));
        remove_job_description_from_class(1, 1);
        // Only class 1's Chef weighting goes; those of class 2 and class 0 remain, 2 rows.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Weighting WHERE job_description_id = 1")), 2);
        remove_job_description_from_class(1, 2); // no class pays Grill any more
        // Once no class pays Grill, its class 0 weighting goes too, yet Job_Description still
        // holds 3 rows, so no description is deleted.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Weighting WHERE job_description_id = 2")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Job_Description")), 3);
    }

    void unsaved_class_rows_go() {
        test_environment env;
        test::add_class_fixture();
        // Clears class 2's dependent rows: afterwards Overtime_Type is empty, the rate table drops
        // from 3 rows to 2 and class_shift holds 2.
        delete_rows_of_unsaved_class(2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Overtime_Type")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM class_job_description_pay_rate")), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM class_shift")), 2);
    }

    void delete_class_refused_while_in_use() {
        test_environment env;
        test::add_class_fixture();
        // Class 1 has employees, so the delete is refused with this box and all three classes
        // stay.
        env.boxes().expect(QStringLiteral("This Class is used by 'Employee' records."));
        QVERIFY(!delete_unused_class(1));
        QCOMPARE(count_classes(), 3);
        // Class 3 is then linked to department 1; that link does not block deletion, and deleting
        // the class removes its Department_Class rows.
        run(QStringLiteral("INSERT INTO Department_Class VALUES (1, 3)"));
        QVERIFY(delete_unused_class(3));
        QCOMPARE(count_classes(), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Department_Class WHERE Class_Id = 3")), 0);
        // Its templates stay, and the next class takes a fresh id.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM class_shift WHERE class_id = 3")), 2);
        // With class 3 deleted the next id is 4 rather than the freed 3.
        QCOMPARE(get_next_class_id(), 4);
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_class_with_no_classes() {
        test_environment env;
        // With no fixture loaded there is no class at all, so the delete is refused with this box.
        env.boxes().expect(QStringLiteral("There is no Class to delete."));
        QVERIFY(!delete_unused_class(1));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_class_pay_rates)

} // namespace
} // namespace test_class_pay_rates_file

#include "test_class_pay_rates.moc"
