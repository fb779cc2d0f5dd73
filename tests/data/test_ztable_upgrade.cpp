/*
 * Tests the upgrade list functions across two databases: the program database of the test
 * environment holds the list of upgrades with their done flags, and upgrade_fixture builds and
 * opens a second upgrade database whose upgrade and upgrade_sql rows are offered for copying.
 * Tests offer rows there, call copy_upgrades_from_upgrade_database, then drive
 * count_pending_upgrades, get_next_required_upgrade, set_upgrade_implemented and the version
 * queries against g_database_version. init clears that global before each test, and program_rows
 * reads the program list back as id:flag.
 */
#include "app/versions.h"
#include "data/ztable_upgrade.h"
#include "platform/db/database.h"
#include "platform/db/sql_script.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_upgrade_file {
namespace {

// The program database of the test environment plus an upgrade database opened beside it.
class upgrade_fixture {
public:
    // Builds the upgrade database from upgrade_schema.sql under the environment's home and opens
    // it as g_upgrade_database; the destructor closes it when the fixture goes out of scope.
    upgrade_fixture() {
        const QString path =
            env.home() + QStringLiteral("corvanedatabase/corvanedatabaseupgrade/corvanedatabaseupgrade.kdb");
        db::build_database(
            path, {QDir(test_environment::scripts_folder()).filePath(QStringLiteral("upgrade_schema.sql"))});
        db::open_database(path, g_upgrade_database);
    }
    ~upgrade_fixture() { db::close_database(g_upgrade_database); }

    // A row of the upgrade database, with `steps` statements.
    void offer(int id, const QString& from, const QString& to, int steps = 1) {
        db::execute(
            QStringLiteral(
                "INSERT INTO upgrade (upgrade_id, from_version, to_version, successful_implementation)"
                " VALUES (:id, :from, :to, 0)"),
            {{QStringLiteral(":id"), id}, {QStringLiteral(":from"), from}, {QStringLiteral(":to"), to}},
            QString(), g_upgrade_database);
        // Each step is a trivial SELECT numbered from 1; steps = 0 leaves the upgrade with no step
        // rows.
        for (int step = 1; step <= steps; ++step)
            db::execute(
                QStringLiteral("INSERT INTO upgrade_sql (upgrade_id, sequence_nr, upgrade_type, sql_string)"
                               " VALUES (:id, :nr, 1, 'SELECT 1')"),
                {{QStringLiteral(":id"), id}, {QStringLiteral(":nr"), step}}, QString(), g_upgrade_database);
    }

    // A row of the program database's own list.
    static void known(int id, const QString& from, const QString& to, bool done) {
        // -1 marks a done row and 0 a pending one; done rows read back as 1 through program_rows.
        insert_upgrade({id, from, to, done ? -1 : 0});
    }

    // "id:done" for every row of the program database's list, in id order.
    static QStringList program_rows() {
        db::query q(
            QStringLiteral("SELECT upgrade_id, successful_implementation FROM upgrade ORDER BY upgrade_id"));
        q.exec();
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1:%2").arg(q.integer(0)).arg(q.integer(1));
        return rows;
    }

    // The member's constructor runs before the constructor body, so env.home() is ready when the
    // path is built.
    test_environment env;
};

class test_ztable_upgrade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test sets g_database_version itself, so clearing it stops a value carrying over from
    // the previous test.
    void init() { g_database_version.clear(); }

    // Versions offered with surrounding spaces are stored trimmed, and every copied row starts
    // pending.
    void copy_adds_new_upgrades_as_pending() {
        upgrade_fixture f;
        f.offer(1, QStringLiteral("10.051"), QStringLiteral("10.052"));
        f.offer(2, QStringLiteral(" 10.052 "), QStringLiteral("10.053 "));
        copy_upgrades_from_upgrade_database();
        QCOMPARE(upgrade_fixture::program_rows(),
                 (QStringList{QStringLiteral("1:0"), QStringLiteral("2:0")}));
        QCOMPARE(db::scalar(QStringLiteral(
                                "SELECT from_version || '>' || to_version FROM upgrade WHERE upgrade_id = 2"))
                     .toString(),
                 QStringLiteral("10.052>10.053"));
        QCOMPARE(count_pending_upgrades(), 2);
        CORVANE_VERIFY_BOXES(f.env);
    }

    void copy_never_turns_a_run_upgrade_back_into_a_pending_one() {
        upgrade_fixture f;
        f.offer(1, QStringLiteral("10.051"), QStringLiteral("10.052"));
        f.offer(2, QStringLiteral("10.052"), QStringLiteral("10.053"));
        copy_upgrades_from_upgrade_database();
        // Upgrade 1 is done; the refresh then removes pending rows above 10.052 and copies
        // everything again, yet upgrade 1 stays done and upgrade 2 is pending once.
        set_upgrade_implemented(1);

        // The refresh before the next upgrade copies everything again.
        g_database_version = QStringLiteral("10.052");
        delete_pending_upgrades_after_version(10.052);
        copy_upgrades_from_upgrade_database();
        QCOMPARE(upgrade_fixture::program_rows(),
                 (QStringList{QStringLiteral("1:1"), QStringLiteral("2:0")}));
        QCOMPARE(count_pending_upgrades(), 1);
        CORVANE_VERIFY_BOXES(f.env);
    }

    // An insert with an existing id keeps the stored row, its done flag and its to_version.
    void insert_of_a_known_id_is_dropped_silently() {
        upgrade_fixture f;
        upgrade_fixture::known(5, QStringLiteral("10.050"), QStringLiteral("10.051"), true);
        insert_upgrade({5, QStringLiteral("9.0"), QStringLiteral("9.1"), 0});
        QCOMPARE(upgrade_fixture::program_rows(), QStringList{QStringLiteral("5:1")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT to_version FROM upgrade WHERE upgrade_id = 5")).toString(),
                 QStringLiteral("10.051"));
        CORVANE_VERIFY_BOXES(f.env);
    }

    // A pending row goes when its from_version is above the given version: at 10.052 only upgrade
    // 4 goes, at 9.0 every pending row goes, at 11.0 none. Done rows stay in every case.
    void delete_drops_only_pending_upgrades_above_the_version_data() {
        QTest::addColumn<double>("version");
        QTest::addColumn<QStringList>("left");
        // Rows: 1 10.050 done, 2 10.051 pending, 3 10.052 pending, 4 10.053 pending, 5 10.054 done.
        QTest::newRow("at 10.052") << 10.052 << QStringList{"1:1", "2:0", "3:0", "5:1"};
        // 10.051f is a little below 10.051: the pending upgrade from 10.051 must stay.
        QTest::newRow("single precision 10.051")
            << static_cast<double>(10.051f) << QStringList{"1:1", "2:0", "5:1"};
        QTest::newRow("below all") << 9.0 << QStringList{"1:1", "5:1"};
        QTest::newRow("above all") << 11.0 << QStringList{"1:1", "2:0", "3:0", "4:0", "5:1"};
    }
    void delete_drops_only_pending_upgrades_above_the_version() {
        QFETCH(double, version);
        QFETCH(QStringList, left);
        upgrade_fixture f;
        upgrade_fixture::known(1, QStringLiteral("10.050"), QStringLiteral("10.051"), true);
        upgrade_fixture::known(2, QStringLiteral("10.051"), QStringLiteral("10.052"), false);
        upgrade_fixture::known(3, QStringLiteral("10.052"), QStringLiteral("10.053"), false);
        upgrade_fixture::known(4, QStringLiteral("10.053"), QStringLiteral("10.054"), false);
        upgrade_fixture::known(5, QStringLiteral("10.054"), QStringLiteral("10.055"), true);
        delete_pending_upgrades_after_version(version);
        QCOMPARE(upgrade_fixture::program_rows(), left);
        CORVANE_VERIFY_BOXES(f.env);
    }

    // At 10.052 the pending upgrade from 10.052 is next, and the minimum version required is its
    // to_version.
    void next_upgrade_after_one_has_run() {
        upgrade_fixture f;
        upgrade_fixture::known(1, QStringLiteral("10.051"), QStringLiteral("10.052"), true);
        upgrade_fixture::known(2, QStringLiteral("10.052"), QStringLiteral("10.053"), false);
        g_database_version = QStringLiteral("10.052");

        QCOMPARE(count_pending_upgrades(), 1);
        QCOMPARE(get_minimum_upgrade_version_required(), QStringLiteral("10.053"));
        upgrade_record upgrade;
        get_next_required_upgrade(upgrade);
        QCOMPARE(upgrade.upgrade_id, 2);
        QCOMPARE(upgrade.from_version, QStringLiteral("10.052"));
        QCOMPARE(upgrade.to_version, QStringLiteral("10.053"));
        QCOMPARE(upgrade.successful_implementation, 0);
        CORVANE_VERIFY_BOXES(f.env);
    }

    void upgrades_run_in_version_order() {
        upgrade_fixture f;
        // Offered out of order: the ids do not decide, the versions do.
        f.offer(7, QStringLiteral("10.053"), QStringLiteral("10.054"));
        f.offer(3, QStringLiteral("10.051"), QStringLiteral("10.052"));
        f.offer(5, QStringLiteral("10.052"), QStringLiteral("10.053"));
        copy_upgrades_from_upgrade_database();
        g_database_version = QStringLiteral("10.051");

        QStringList ran;
        // Each pass takes the next upgrade, marks it done and moves the version to its to_version,
        // so the order follows from_version: 3, then 5, then 7. The size check ends the test if
        // upgrades keep coming back.
        while (count_pending_upgrades() > 0) {
            upgrade_record upgrade;
            get_next_required_upgrade(upgrade);
            ran << QStringLiteral("%1:%2").arg(upgrade.upgrade_id).arg(upgrade.to_version);
            set_upgrade_implemented(upgrade.upgrade_id);
            g_database_version = upgrade.to_version.trimmed();
            QVERIFY(ran.size() <= 3);
        }
        QCOMPARE(ran, (QStringList{QStringLiteral("3:10.052"), QStringLiteral("5:10.053"),
                                   QStringLiteral("7:10.054")}));
        QCOMPARE(upgrade_fixture::program_rows(),
                 (QStringList{QStringLiteral("3:1"), QStringLiteral("5:1"), QStringLiteral("7:1")}));
        CORVANE_VERIFY_BOXES(f.env);
    }

    void versions_compare_as_numbers() {
        upgrade_fixture f;
        // "10.0530" is the version 10.053 written longer: nothing is left to reach.
        upgrade_fixture::known(1, QStringLiteral("10.052"), QStringLiteral("10.053"), false);
        g_database_version = QStringLiteral("10.0530");
        // The expected error text is registered before the call that raises it.
        f.env.boxes().expect(
            QStringLiteral("Error: get_minimum_upgrade_version_required: no record returned"));
        QCOMPARE(get_minimum_upgrade_version_required(), QString());
        CORVANE_VERIFY_BOXES(f.env);

        // One step further up is above it.
        upgrade_fixture::known(2, QStringLiteral("10.053"), QStringLiteral("10.054"), false);
        QCOMPARE(get_minimum_upgrade_version_required(), QStringLiteral("10.054"));
        CORVANE_VERIFY_BOXES(f.env);
    }

    // With every upgrade done, both lookups report an error, the count is 0, and the passed record
    // keeps the values it was given.
    void nothing_left_to_run() {
        upgrade_fixture f;
        upgrade_fixture::known(1, QStringLiteral("10.051"), QStringLiteral("10.052"), true);
        upgrade_fixture::known(2, QStringLiteral("10.052"), QStringLiteral("10.053"), true);
        g_database_version = QStringLiteral("10.053");
        upgrade_record upgrade{2, QStringLiteral("10.052"), QStringLiteral("10.053"), -1};

        f.env.boxes().expect(QStringLiteral("Error: get_next_required_upgrade: no record returned"));
        f.env.boxes().expect(
            QStringLiteral("Error: get_minimum_upgrade_version_required: no record returned"));
        get_next_required_upgrade(upgrade);
        QCOMPARE(get_minimum_upgrade_version_required(), QString());
        QCOMPARE(count_pending_upgrades(), 0);
        // The record keeps what it held.
        QCOMPARE(upgrade.upgrade_id, 2);
        QCOMPARE(upgrade.to_version, QStringLiteral("10.053"));
        QCOMPARE(upgrade.successful_implementation, -1);
        CORVANE_VERIFY_BOXES(f.env);
    }

    // Upgrade 1 lies wholly below the current 10.053, yet it still counts as pending.
    void pending_count_includes_rows_not_above_the_version() {
        upgrade_fixture f;
        upgrade_fixture::known(1, QStringLiteral("10.050"), QStringLiteral("10.051"), false);
        upgrade_fixture::known(2, QStringLiteral("10.051"), QStringLiteral("10.052"), true);
        g_database_version = QStringLiteral("10.053");
        QCOMPARE(count_pending_upgrades(), 1);
        CORVANE_VERIFY_BOXES(f.env);
    }

    // Steps are counted in the upgrade database: three for upgrade 1. Upgrade 2 has none, so the
    // count returns 0 with an error.
    void step_count_reads_the_upgrade_database() {
        upgrade_fixture f;
        f.offer(1, QStringLiteral("10.052"), QStringLiteral("10.053"), 3);
        f.offer(2, QStringLiteral("10.053"), QStringLiteral("10.054"), 0);
        QCOMPARE(get_upgrade_sequence_step_count(1), 3);
        CORVANE_VERIFY_BOXES(f.env);

        // The expectation is a prefix of the message; the full text, which ends with the id, is
        // compared with the last recorded one.
        f.env.boxes().expect(QStringLiteral("Error: get_upgrade_sequence_step_count:"));
        QCOMPARE(get_upgrade_sequence_step_count(2), 0);
        QCOMPARE(f.env.boxes().texts().last(),
                 QStringLiteral("Error: get_upgrade_sequence_step_count: 0 value returned: Id = 2"));
        CORVANE_VERIFY_BOXES(f.env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_upgrade)

} // namespace
} // namespace test_ztable_upgrade_file

#include "test_ztable_upgrade.moc"
