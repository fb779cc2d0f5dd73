/*
 * Tests the Weighting table's default rules and its record functions, each test on a fresh
 * test_environment. A test adds organisation rows with raw SQL through run, calls one weighting
 * function, and compares the whole table, read back by rules(), with a literal list. The defaults
 * follow reachable triples: a location reaches a class through a department linked to both, and a
 * class reaches a job description through a pay rate row. Each triple gets its own rule and one
 * for class 0, both with control value 1, weighting 1 and minimum 1.
 */
#include "data/ztable_department_class.h"
#include "data/ztable_weighting.h"
#include "platform/db/database.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_ztable_weighting_file {
namespace {

// Location 10 with departments 1 and 2; department 1 has class 3, paying job descriptions 5 and 6.
void organisation() {
    // Both departments sit at location 10, but only department 1 carries a class, so department 2
    // adds no rules there.
    run(QStringLiteral(
        "INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 10), (2, 10)"));
    run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 3)"));
    // Two pay rates under class 3 give two triples for location 10, so its defaults come to four
    // rows: two for class 3 and two for class 0.
    run(QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
                       " VALUES (3, 5, 2000), (3, 6, 2200)"));
}

// The rows of the table as "location/class/job description:control value,weighting,minimum".
QStringList rules() {
    QStringList rows;
    // Ordering by the three keys makes the list independent of insert order, and class 0 rows sort
    // before class 3 rows of the same location.
    db::query q(QStringLiteral("SELECT * FROM Weighting ORDER BY location_id, class_id, job_description_id"));
    q.exec();
    // The weighting goes through arg(double), so a stored 1.0 prints as "1" and 1.5 as "1.5",
    // which is how the expected strings are written.
    while (q.next())
        rows << QStringLiteral("%1/%2/%3:%4,%5,%6")
                    .arg(q.integer(QStringLiteral("location_id")))
                    .arg(q.integer(QStringLiteral("class_id")))
                    .arg(q.integer(QStringLiteral("job_description_id")))
                    .arg(q.integer(QStringLiteral("control_value")))
                    .arg(q.real(QStringLiteral("weighting")))
                    .arg(q.integer(QStringLiteral("minimum")));
    return rows;
}

class test_ztable_weighting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Department 1 links location 10 to class 3, but class 3 has no pay rate row, so no job
    // description is reachable and nothing is written.
    void a_location_that_reaches_no_paid_class_gets_no_rules() {
        test_environment env;
        run(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 10)"));
        run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 3)"));
        create_default_weightings_for_location(10);
        QVERIFY(rules().isEmpty());
    }

    void one_reachable_triple_gets_its_rule_and_the_class0_rule() {
        test_environment env;
        run(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 10)"));
        run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 3)"));
        run(QStringLiteral(
            "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
            " VALUES (3, 5, 2000)"));
        create_default_weightings_for_location(10);
        // The expected list holds the triple's own rule and its class 0 twin, both with the
        // default values.
        QCOMPARE(rules(), (QStringList{"10/0/5:1,1,1", "10/3/5:1,1,1"}));
    }

    void every_reachable_triple_gets_its_rules() {
        test_environment env;
        organisation();
        create_default_weightings_for_location(10);
        QCOMPARE(rules(), (QStringList{"10/0/5:1,1,1", "10/0/6:1,1,1", "10/3/5:1,1,1", "10/3/6:1,1,1"}));
    }

    // Department 1 now sits at locations 10 and 11, so class 3 gives 2 locations × 2 job
    // descriptions × 2 rows (own and class 0) = 8 rows. Department 2's class 4 has no pay rates
    // and is not the class asked for.
    void class_defaults_reach_every_location_of_its_departments() {
        test_environment env;
        organisation();
        run(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 11)"));
        run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (2, 4)"));
        create_default_weightings_for_class(3);
        QCOMPARE(rules(), (QStringList{"10/0/5:1,1,1", "10/0/6:1,1,1", "10/3/5:1,1,1", "10/3/6:1,1,1",
                                       "11/0/5:1,1,1", "11/0/6:1,1,1", "11/3/5:1,1,1", "11/3/6:1,1,1"}));
    }

    void defaults_keep_rules_the_user_set() {
        test_environment env;
        organisation();
        // The user's rule for 10/3/5 must survive, and the count stays 4, so the default for that
        // triple is not added as a second row beside it.
        insert_weighting({10, 3, 5, 20, 1.5, 2});
        create_default_weightings_for_location(10);
        QVERIFY(rules().contains(QStringLiteral("10/3/5:20,1.5,2")));
        QCOMPARE(rules().size(), 4);
    }

    void linking_a_department_and_class_gives_the_class_its_defaults() {
        test_environment env;
        run(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 10)"));
        run(QStringLiteral(
            "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
            " VALUES (3, 5, 2000)"));
        // Location 10 and the pay rate for job description 5 are already in place, so the link
        // itself is what brings in the two rules for 10/3/5 and 10/0/5.
        insert_department_class(1, 3);
        QVERIFY(exists_department_class(1, 3));
        QCOMPARE(rules(), (QStringList{"10/0/5:1,1,1", "10/3/5:1,1,1"}));
    }

    void insert_default_class0_rule() {
        test_environment env;
        // The first argument lands in location_id: the row reads location 0, class 0, job
        // description 8, with default values.
        insert_default_class0_weighting(0, 8);
        QCOMPARE(rules(), QStringList{"0/0/8:1,1,1"});
        QVERIFY(exists_class0_weighting(8));
        QVERIFY(!exists_class0_weighting(9));
    }

    // Both inserts share the key 1/2/3. The first one's values are the ones kept, so the second
    // does not overwrite them.
    void a_repeated_insert_is_dropped_without_notice() {
        test_environment env;
        insert_weighting({1, 2, 3, 4, 0.5, 1});
        insert_weighting({1, 2, 3, 9, 9.0, 9});
        QCOMPARE(rules(), QStringList{"1/2/3:4,0.5,1"});
        CORVANE_VERIFY_BOXES(env);
    }

    void update_and_read_a_rule() {
        test_environment env;
        insert_weighting({1, 2, 3, 1, 1.0, 1});
        // The update finds the row by its three keys and replaces control value, weighting and
        // minimum.
        update_weighting({1, 2, 3, 250, 2.25, 3});
        weighting_record read;
        get_weighting_details(1, 2, 3, read);
        QCOMPARE(read.location_id, 1);
        QCOMPARE(read.class_id, 2);
        QCOMPARE(read.job_description_id, 3);
        QCOMPARE(read.control_value, 250);
        QCOMPARE(read.weighting, 2.25);
        QCOMPARE(read.minimum, 3);
    }

    void update_of_a_missing_rule_changes_nothing() {
        test_environment env;
        insert_weighting({1, 2, 3, 1, 1.0, 1});
        // No row has job description 4, so the update matches nothing and does not insert one
        // either.
        update_weighting({1, 2, 4, 250, 2.25, 3});
        QCOMPARE(rules(), QStringList{"1/2/3:1,1,1"});
    }

    void reading_a_missing_rule_keeps_the_record() {
        test_environment env;
        // Every field is preset to 7 or 7.5, so a read that finds no row shows up as untouched
        // values.
        weighting_record read{7, 7, 7, 7, 7.5, 7};
        get_weighting_details(1, 2, 3, read);
        QCOMPARE(read.location_id, 7);
        QCOMPARE(read.weighting, 7.5);
        CORVANE_VERIFY_BOXES(env);
    }

    // A class 0 rule counts at location 0 and at location 4 alike, while a class 2 rule alone does
    // not. exists_weighting_for_job_description is expected true in all three rows.
    void class0_rules_exist_at_any_location_data() {
        QTest::addColumn<int>("location_id");
        QTest::addColumn<int>("class_id");
        QTest::addColumn<bool>("exists");
        QTest::newRow("location 0") << 0 << 0 << true;
        QTest::newRow("location 4") << 4 << 0 << true;
        QTest::newRow("only a class rule") << 4 << 2 << false;
    }
    void class0_rules_exist_at_any_location() {
        QFETCH(int, location_id);
        QFETCH(int, class_id);
        QFETCH(bool, exists);
        test_environment env;
        insert_weighting({location_id, class_id, 5, 1, 1.0, 1});
        QCOMPARE(exists_class0_weighting(5), exists);
        QVERIFY(exists_weighting_for_job_description(5));
        QVERIFY(!exists_weighting_for_job_description(6));
    }

    void deletes_by_class_location_and_job_description() {
        test_environment env;
        for (const weighting_record& w :
             {weighting_record{1, 0, 5, 1, 1, 1}, weighting_record{1, 3, 5, 1, 1, 1},
              weighting_record{2, 3, 6, 1, 1, 1}, weighting_record{2, 4, 7, 1, 1, 1}})
            insert_weighting(w);
        // Class 3's rows at both locations go, but the class 0 row for the same job description 5
        // stays.
        delete_weightings_by_class(3);
        QCOMPARE(rules(), (QStringList{"1/0/5:1,1,1", "2/4/7:1,1,1"}));
        // This removes 1/0/5, the last row at location 1.
        delete_weightings_by_location(1);
        QCOMPARE(rules(), QStringList{"2/4/7:1,1,1"});
        delete_weightings_by_job_description(7);
        QVERIFY(rules().isEmpty());
    }
};

// Builds the test executable's main for this class without a GUI application.
CORVANE_TEST_GUILESS_MAIN(test_ztable_weighting)

} // namespace
} // namespace test_ztable_weighting_file

#include "test_ztable_weighting.moc"
