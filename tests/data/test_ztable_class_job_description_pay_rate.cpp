/*
 * Tests the functions for the class, job description and pay rate table. Each slot starts from a
 * fresh test_environment, seeds the same job descriptions and four rates through rates(), then
 * calls the data functions and checks what they return or leave in the tables. Messages the code
 * shows are caught by the environment's boxes: a slot announces an expected text with expect, and
 * CORVANE_VERIFY_BOXES then checks what was shown.
 */
#include "data/ztable_class_job_description_pay_rate.h"
#include "platform/db/database.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_ztable_class_job_description_pay_rate_file {
namespace {

// Classes 1 and 2. Class 1 pays job descriptions 5 and 6 at 2000 and 7 at 2500; class 2 pays 5 at 2000.
void rates() {
    // Job description texts are seeded so exists_class_job_description can match by text; Cleaner
    // (8) is known but gets no rate for any class.
    run(QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description)"
                       " VALUES (5, 'Waiter'), (6, 'Barista'), (7, 'Chef'), (8, 'Cleaner')"));
    // Each record is class id, job description id, pay rate, and each goes in through the data
    // function rather than raw SQL.
    for (const class_job_description_pay_rate_record& r : {class_job_description_pay_rate_record{1, 5, 2000},
                                                           class_job_description_pay_rate_record{1, 6, 2000},
                                                           class_job_description_pay_rate_record{1, 7, 2500},
                                                           class_job_description_pay_rate_record{2, 5, 2000}})
        insert_class_job_description_pay_rate(r);
}

class test_ztable_class_job_description_pay_rate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Class 2 has only job description 5, so the pair (2, 6) must not exist even though class 1
    // pays 6.
    void rate_of_a_pair() {
        test_environment env;
        rates();
        QCOMPARE(get_class_job_description_pay_rate(1, 7), 2500);
        QCOMPARE(get_class_job_description_pay_rate(2, 5), 2000);
        QVERIFY(exists_class_job_description_pay_rate(1, 6));
        QVERIFY(!exists_class_job_description_pay_rate(2, 6));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_pair_without_a_rate_shows_its_message_and_gives_0() {
        test_environment env;
        rates();
        // The text must match exactly, with the class id and job description id of the missing
        // pair filled in.
        const QString message = QStringLiteral("Error: No PayRate for ClassId:2 and JobDescriptionId:7");
        env.boxes().expect(message);
        // The missing pair (2, 7) gives 0 after the message, not a rate of another class.
        QCOMPARE(get_class_job_description_pay_rate(2, 7), 0);
        CORVANE_VERIFY_BOXES(env);
        // The expected message must also be the first one actually shown.
        QCOMPARE(env.boxes().shown().first().text, message);
    }

    // Each row gives a class, a job description text and whether that class pays it; the padded
    // row shows that surrounding blanks and letter case are ignored.
    void job_description_of_a_class_by_text_data() {
        QTest::addColumn<int>("class_id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exists");
        QTest::newRow("paid") << 1 << "Barista" << true;
        QTest::newRow("paid, padded other case") << 1 << "  barista " << true;
        QTest::newRow("not paid by the class") << 2 << "Barista" << false;
        QTest::newRow("known but paid by nobody") << 1 << "Cleaner" << false;
        QTest::newRow("unknown text") << 1 << "Juggler" << false;
    }
    void job_description_of_a_class_by_text() {
        QFETCH(int, class_id);
        QFETCH(QString, text);
        QFETCH(bool, exists);
        test_environment env;
        rates();
        // An unknown text is answered without the look-up that would show a message.
        QCOMPARE(exists_class_job_description(class_id, text), exists);
        CORVANE_VERIFY_BOXES(env);
    }

    // Class 1 has 3 rates and class 2 has 1; class 3 has none, so it counts 0.
    void count_per_class_and_over_all_classes() {
        test_environment env;
        rates();
        QCOMPARE(count_class_job_description_pay_rates(1), 3);
        QCOMPARE(count_class_job_description_pay_rates(2), 1);
        QCOMPARE(count_class_job_description_pay_rates(3), 0);
        // Class id 0 counts over all classes: 3 + 1 = 4.
        QCOMPARE(count_class_job_description_pay_rates(0), 4);
    }

    // Ann is in class 1 with job description 5 at 2000, copied into her own Pay_Rate column.
    void replacing_a_rate_changes_only_that_class_and_not_employees() {
        test_environment env;
        rates();
        run(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id, "
                           "Description_Id, Pay_Rate)"
                           " VALUES (1, 1, 'Ann', 1, 5, 2000)"));
        // Every class 1 rate equal to 2000 (job descriptions 5 and 6) becomes 2100; the 2500 rate
        // and class 2's 2000 must stay.
        replace_class_job_description_pay_rate(1, 2000, 2100);
        QCOMPARE(get_class_job_description_pay_rate(1, 5), 2100);
        QCOMPARE(get_class_job_description_pay_rate(1, 6), 2100);
        QCOMPARE(get_class_job_description_pay_rate(1, 7), 2500);
        QCOMPARE(get_class_job_description_pay_rate(2, 5), 2000);
        // Employee pay rates are not rewritten, so Ann still has 2000.
        QCOMPARE(db::scalar(QStringLiteral("SELECT Pay_Rate FROM Employee")).toInt(), 2000);
        // Only class 1 at 2000 matches Ann; 2100 is used by no employee, and class 2 has no
        // employees.
        QVERIFY(is_pay_rate_used_by_employees(1, 2000));
        QVERIFY(!is_pay_rate_used_by_employees(1, 2100));
        QVERIFY(!is_pay_rate_used_by_employees(2, 2000));
    }

    // Each delete narrows differently: one pair, then every rate of a class at one value, then a
    // whole class, until the count over all classes is 0.
    void deletes_by_pair_rate_and_class() {
        test_environment env;
        rates();
        delete_class_job_description_pay_rate(1, 7);
        QCOMPARE(count_class_job_description_pay_rates(1), 2);
        // The two rates left in class 1 are both 2000, so deleting by that rate empties class 1
        // but not class 2.
        delete_class_job_description_pay_rates_by_pay_rate(1, 2000);
        QCOMPARE(count_class_job_description_pay_rates(1), 0);
        QCOMPARE(count_class_job_description_pay_rates(2), 1);
        delete_class_job_description_pay_rates_by_class(2);
        QCOMPARE(count_class_job_description_pay_rates(0), 0);
    }
};

// Builds the test program's main for this test object without a GUI.
CORVANE_TEST_GUILESS_MAIN(test_ztable_class_job_description_pay_rate)

} // namespace
} // namespace test_ztable_class_job_description_pay_rate_file

#include "test_ztable_class_job_description_pay_rate.moc"
