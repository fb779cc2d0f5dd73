/*
 * Tests the weighting rule editor against the organisation fixture. It covers the location, class
 * and job description lists offered for picking a rule, reading a rule by its location/class/job
 * key, parsing the three typed fields into a weighting_record, saving, and the explanatory texts.
 * read_weighting fills a record that read_weighting_fields then updates field by field.
 * save_weighting stores that record, and stored_rule reads it back to confirm. Records are
 * compared as "location/class/job:control,weighting,minimum" strings.
 */
#include "data/ztable_weighting.h"
#include "maintenance/organisation_fixture.h"
#include "maintenance/weighting_edit.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_weighting_edit_file {
namespace {

QString texts(const QList<link_entry>& entries) {
    QStringList out;
    for (const link_entry& e : entries)
        out << QStringLiteral("%1=%2").arg(e.text).arg(e.id);
    return out.join(u',');
}

// Produces "location/class/job:control,weighting,minimum", for example "3/1/1:5,2.5,2".
QString record_text(const weighting_record& w) {
    return QStringLiteral("%1/%2/%3:%4,%5,%6")
        .arg(w.location_id)
        .arg(w.class_id)
        .arg(w.job_description_id)
        .arg(w.control_value)
        .arg(w.weighting)
        .arg(w.minimum);
}

// Starts from all -1 so a field left unfilled by the lookup shows as -1. location_id is set from
// the argument rather than taken from the lookup.
QString stored_rule(int location_id, int class_id, int job_description_id) {
    weighting_record found{-1, -1, -1, -1, -1, -1};
    get_weighting_details(location_id, class_id, job_description_id, found);
    found.location_id = location_id;
    return record_text(found);
}

class test_weighting_edit : public QObject {
    Q_OBJECT
private slots:
    void lists();
    void missing_rule_reads_as_default_and_is_inserted_on_save();
    void fields_data();
    void fields();
    void reading_aid();
};

// A location's classes are the classes linked to its departments, with "Any Class/Award" (0)
// always first. Job descriptions narrow with the class: for Airport, class 0 offers three and
// class 2 offers only Waiter.
void test_weighting_edit::lists() {
    test_environment env;
    test::load_organisation_fixture();
    // Mall has no department link and is not offered.
    QCOMPARE(texts(weighting_locations()), QStringLiteral("Airport=3,Harbour=1"));
    QCOMPARE(texts(weighting_classes(3)), QStringLiteral("Any Class/Award=0,Casual=1,Full Time=2"));
    QCOMPARE(texts(weighting_classes(1)), QStringLiteral("Any Class/Award=0,Casual=1"));
    QCOMPARE(texts(weighting_job_descriptions(3, 0)), QStringLiteral("Cleaner=3,Cook=1,Waiter=2"));
    QCOMPARE(texts(weighting_job_descriptions(3, 2)), QStringLiteral("Waiter=2"));
    QCOMPARE(texts(weighting_job_descriptions(1, 0)), QStringLiteral("Cleaner=3,Cook=1"));
    // A location whose departments have no class links offers only any class.
    run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (5, 'Bare')"));
    run(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (5, 2)"));
    QCOMPARE(texts(weighting_classes(2)), QStringLiteral("Any Class/Award=0"));
    QCOMPARE(texts(weighting_job_descriptions(2, 0)), QString());
    CORVANE_VERIFY_BOXES(env);
}

// Row 3/1/1 exists as 5,2.5,2. Key 3/0/3 has no row and must read as the default 1,1,1 rather than
// keep the values left in shown. Saving the default-derived record inserts a row; saving again
// updates it, and the count confirms a single row.
void test_weighting_edit::missing_rule_reads_as_default_and_is_inserted_on_save() {
    test_environment env;
    test::load_organisation_fixture();
    weighting_record shown;
    read_weighting(3, 1, 1, shown);
    QCOMPARE(record_text(shown), QStringLiteral("3/1/1:5,2.5,2"));
    // Airport, any class, Cleaner has no row: the default rule shows, not the previous key's.
    read_weighting(3, 0, 3, shown);
    QCOMPARE(record_text(shown), QStringLiteral("3/0/3:1,1,1"));
    QVERIFY(read_weighting_fields(3, 0, 3, QStringLiteral("7"), QStringLiteral("1.5"), QStringLiteral("2"),
                                  shown));
    save_weighting(shown);
    QCOMPARE(stored_rule(3, 0, 3), QStringLiteral("3/0/3:7,1.5,2"));
    // A second save updates the one row.
    shown.control_value = 8;
    save_weighting(shown);
    QCOMPARE(stored_rule(3, 0, 3), QStringLiteral("3/0/3:8,1.5,2"));
    QCOMPARE(count(QStringLiteral(
                 "SELECT COUNT(*) FROM Weighting WHERE location_id = 3 AND job_description_id = 3")),
             1);
    CORVANE_VERIFY_BOXES(env);
}

// Control value and minimum are rounded half to even, so 2.5 becomes 2 and 3.5 becomes 4, while
// weighting keeps fractions such as 0.75. Each bad field raises its own box and keeps its old
// value, while the valid fields in the same call are still applied. For example, "two points"
// yields 5,1,1. Values must lie from 0 to 32767: 32767 is accepted and 32767.5 is refused.
void test_weighting_edit::fields_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("weighting");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("record"); // starting from 3/1/1:5,2.5,2

    QTest::newRow("2.5 to 2, 3.5 to 4") << "2.5"
                                        << "0.75"
                                        << "3.5" << QStringList() << "3/1/1:2,0.75,4";
    QTest::newRow("3.5 to 4, 2.5 to 2") << " 3.5 "
                                        << "2"
                                        << "2.5" << QStringList() << "3/1/1:4,2,2";
    QTest::newRow("all empty")
        << " "
        << ""
        << ""
        << QStringList{"You must provide a value for the 'Control Value' field",
                       "You must provide a value for the 'Weighting' field",
                       "You must provide a value for the 'Minimum Staffing Level' field"}
        << "3/1/1:5,2.5,2";
    QTest::newRow("empty minimum keeps its value")
        << "9"
        << "3"
        << "" << QStringList{"You must provide a value for the 'Minimum Staffing Level' field"}
        << "3/1/1:9,3,2";
    QTest::newRow("negative, point, too large")
        << "-1"
        << "."
        << "40000"
        << QStringList{"The 'Control Value' field must be a number from 0 to 32767",
                       "The 'Weighting' field must be a number from 0 to 32767",
                       "The 'Minimum Staffing Level' field must be a number from 0 to 32767"}
        << "3/1/1:5,2.5,2";
    QTest::newRow("two points") << "1.2.3"
                                << "1"
                                << "1"
                                << QStringList{"The 'Control Value' field must be a number from 0 to 32767"}
                                << "3/1/1:5,1,1";
    QTest::newRow("16-bit edge")
        << "32767"
        << "1"
        << "32767.5" << QStringList{"The 'Minimum Staffing Level' field must be a number from 0 to 32767"}
        << "3/1/1:32767,1,2";
}

void test_weighting_edit::fields() {
    QFETCH(QString, control);
    QFETCH(QString, weighting);
    QFETCH(QString, minimum);
    QFETCH(QStringList, messages);
    QFETCH(QString, record);
    test_environment env;
    test::load_organisation_fixture();
    for (const QString& message : messages)
        env.boxes().expect(message);
    weighting_record shown;
    read_weighting(3, 1, 1, shown);
    // Every row starts from 3/1/1 as read, and the call must succeed exactly when no message is
    // expected.
    QCOMPARE(read_weighting_fields(3, 1, 1, control, weighting, minimum, shown), messages.isEmpty());
    QCOMPARE(record_text(shown), record);
    CORVANE_VERIFY_BOXES(env);
}

// The reading aid trims the control value (" 5 " becomes 5) and uses \r\n line breaks.
// any_class_note gives a note for class 0 and an empty string for class 2.
void test_weighting_edit::reading_aid() {
    test_environment env;
    QCOMPARE(weighting_reading_aid(QStringLiteral("Airport"), QStringLiteral(" 5 "), QStringLiteral("2.5"),
                                   QStringLiteral("2")),
             QStringLiteral(
                 "When Location 'Airport' receives 5 Sales $\r\n   ....set a Workforce Requirement of 2.5 "
                 "Staff/Work Period, \r\n       .....with a minimum of 2 Staff/Work Period.\r\n\r\n"));
    QVERIFY(any_class_note(0).startsWith(QLatin1String("NB 'Class' is set to 'Any Class/Award' (above).")));
    QVERIFY(any_class_note(2).isEmpty());
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_GUILESS_MAIN(test_weighting_edit)

} // namespace
} // namespace test_weighting_edit_file

#include "test_weighting_edit.moc"
