/*
 * Tests the department-to-location and department-to-class links against the organisation fixture.
 * It covers the item list for each view, the linked and unlinked lists for the item shown, the
 * heading sentence for each kind and view, and save_links. A save takes the kind, the view, the id
 * shown, the ids to link and the ids to unlink. The tests then count pair rows in
 * Department_Location or Department_Class and check the Weighting rows that new links bring. The
 * failure test forces a database error mid-save and expects no part of the save to remain.
 */
#include "maintenance/organisation_fixture.h"
#include "maintenance/relationship_links.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_relationship_links_file {
namespace {

// Formats each entry as "text=id" joined by commas, so one string comparison checks texts, ids and
// their order.
QString texts(const QList<link_entry>& entries) {
    QStringList out;
    for (const link_entry& e : entries)
        out << QStringLiteral("%1=%2").arg(e.text).arg(e.id);
    return out.join(u',');
}

// Picks the partner column from the table name; any table other than Department_Location is
// treated as keyed by Class_Id. The table and column are spliced into the SQL text, while the two
// ids are bound as parameters.
int pair_rows(const QString& table, int department_id, int other_id) {
    const QString other = table == QLatin1String("Department_Location") ? QStringLiteral("Location_Id")
                                                                        : QStringLiteral("Class_Id");
    // Returns 0 when the pair is absent and more than 1 if a pair were stored twice, which
    // save_stores_each_pair_once relies on.
    return count(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Department_Id = :d AND %2 = :o").arg(table, other),
        {{QStringLiteral(":d"), department_id}, {QStringLiteral(":o"), other_id}});
}

class test_relationship_links : public QObject {
    Q_OBJECT
private slots:
    void lists_of_each_view_data();
    void lists_of_each_view();
    void sentences();
    void save_stores_each_pair_once();
    void save_gives_only_new_links_default_weightings();
    void save_failure_changes_nothing();
};

// Columns are the kind, the view, the id of the item shown, and three "text=id" lists: every item
// in the view, those linked to the shown item, and those not linked. Order is part of each
// comparison. For example, the Airport row expects the linked departments as "Kitchen=1,Front=2".
void test_relationship_links::lists_of_each_view_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QString>("unlinked");

    QTest::newRow("locations of Kitchen")
        << int(relationship_kind::department_location) << view_by_department << 1 << "Front=2,Kitchen=1"
        << "Airport=3,Harbour=1"
        << "Mall=2";
    QTest::newRow("departments at Airport")
        << int(relationship_kind::department_location) << view_by_other << 3 << "Airport=3,Harbour=1,Mall=2"
        << "Kitchen=1,Front=2"
        << "";
    QTest::newRow("classes of Front")
        << int(relationship_kind::department_class) << view_by_department << 2 << "Front=2,Kitchen=1"
        << "Full Time=2"
        << "Casual=1";
    QTest::newRow("departments of Casual")
        << int(relationship_kind::department_class) << view_by_other << 1 << "Casual=1,Full Time=2"
        << "Kitchen=1"
        << "Front=2";
}

void test_relationship_links::lists_of_each_view() {
    QFETCH(int, kind);
    QFETCH(int, view);
    QFETCH(int, shown);
    QFETCH(QString, items);
    QFETCH(QString, linked);
    QFETCH(QString, unlinked);
    test_environment env;
    test::load_organisation_fixture();
    // The kind travels through the data table as an int and is cast back here.
    const auto k = static_cast<relationship_kind>(kind);
    QCOMPARE(texts(load_view_items(k, view)), items);
    QCOMPARE(texts(load_linked_items(k, view, shown)), linked);
    QCOMPARE(texts(load_unlinked_items(k, view, shown)), unlinked);
    CORVANE_VERIFY_BOXES(env);
}

// Compared exactly, including the space before ':' in three sentences and its absence in the
// class-by-department one.
void test_relationship_links::sentences() {
    QCOMPARE(relationship_sentence(relationship_kind::department_location, view_by_department,
                                   QStringLiteral("Kitchen")),
             QStringLiteral("Employees in the 'Kitchen' Department can work at the Locations below :"));
    QCOMPARE(
        relationship_sentence(relationship_kind::department_location, view_by_other, QStringLiteral("Mall")),
        QStringLiteral("Employees in the Departments listed below can work in the 'Mall' Location :"));
    QCOMPARE(relationship_sentence(relationship_kind::department_class, view_by_department,
                                   QStringLiteral("Front")),
             QStringLiteral("Employees in the 'Front' Department can be of any of the following Classes:"));
    QCOMPARE(
        relationship_sentence(relationship_kind::department_class, view_by_other, QStringLiteral("Casual")),
        QStringLiteral("Employees in the Departments listed below can be of the 'Casual' Class :"));
}

// Both rounds pass the same linked set, so a second save must not insert duplicate pairs.
void test_relationship_links::save_stores_each_pair_once() {
    test_environment env;
    test::load_organisation_fixture();
    // Kitchen: Airport and Harbour stay linked, Mall is added; saved twice.
    for (int round = 0; round < 2; ++round)
        QCOMPARE(save_links(relationship_kind::department_location, view_by_department, 1, {3, 1, 2}, {}),
                 link_save::saved);
    QCOMPARE(pair_rows(QStringLiteral("Department_Location"), 1, 3), 1);
    QCOMPARE(pair_rows(QStringLiteral("Department_Location"), 1, 2), 1);
    // By class: Casual gets Front, loses Kitchen.
    QCOMPARE(save_links(relationship_kind::department_class, view_by_other, 1, {2}, {1}), link_save::saved);
    QCOMPARE(save_links(relationship_kind::department_class, view_by_other, 1, {2}, {1}), link_save::saved);
    QCOMPARE(pair_rows(QStringLiteral("Department_Class"), 2, 1), 1);
    QCOMPARE(pair_rows(QStringLiteral("Department_Class"), 1, 1), 0);
    QCOMPARE(pair_rows(QStringLiteral("Department_Class"), 2, 2), 1);
    CORVANE_VERIFY_BOXES(env);
}

// Two rules are checked. Re-saving links that already exist must not recreate a deleted Weighting
// rule. Adding a new link must create the default rows with control_value, weighting and minimum
// all 1.
void test_relationship_links::save_gives_only_new_links_default_weightings() {
    test_environment env;
    test::load_organisation_fixture();
    // A rule the planner removed for an existing link is not put back by a save of that link.
    run(QStringLiteral("DELETE FROM Weighting WHERE location_id = 3 AND class_id = 0"));
    // Airport (location 3) viewed by location keeps its existing departments 1 and 2, so no link
    // here is new.
    QCOMPARE(save_links(relationship_kind::department_location, view_by_other, 3, {1, 2}, {}),
             link_save::saved);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Weighting WHERE location_id = 3 AND class_id = 0")),
             0);
    // The new link of Mall to Kitchen brings Mall's defaults: Casual's Cook and Cleaner, and class 0.
    QCOMPARE(save_links(relationship_kind::department_location, view_by_other, 2, {1}, {}), link_save::saved);
    // Expects exactly 4 default rows for Mall after the Kitchen link.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Weighting WHERE location_id = 2 AND control_value = 1"
                                  " AND weighting = 1 AND minimum = 1")),
             4);
    CORVANE_VERIFY_BOXES(env);
}

void test_relationship_links::save_failure_changes_nothing() {
    test_environment env;
    test::load_organisation_fixture();
    // The trigger makes any delete from Department_Location abort with the message 'locked', which
    // the test expects to appear in a box.
    run(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Department_Location"
                       " BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    env.boxes().expect(QStringLiteral("locked"));
    // Mall linked (an insert), Airport unlinked (the delete fails): neither stays.
    QCOMPARE(save_links(relationship_kind::department_location, view_by_department, 1, {1, 2}, {3}),
             link_save::failed);
    QCOMPARE(pair_rows(QStringLiteral("Department_Location"), 1, 2), 0);
    // The Kitchen-Airport pair survives and no Weighting rows exist for Mall, so the earlier
    // insert and its defaults were rolled back with the failed delete.
    QCOMPARE(pair_rows(QStringLiteral("Department_Location"), 1, 3), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Weighting WHERE location_id = 2")), 0);
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_GUILESS_MAIN(test_relationship_links)

} // namespace
} // namespace test_relationship_links_file

#include "test_relationship_links.moc"
