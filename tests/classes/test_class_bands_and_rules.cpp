/*
 * Checks the overtime band and work rule helpers of the class window: how new band codes are
 * built, how a delete renumbers the remaining bands, which typed cells are accepted for a given
 * roster period count, and how the two kinds of work rule stay apart. Band tests load the class
 * fixture into a fresh test_environment. Cell tests first set the roster_period_count preference,
 * register any expected message box, call the check and then verify the boxes.
 */
#include "app/preferences.h"
#include "class_fixture.h"
#include "classes/class_overtime_bands.h"
#include "classes/class_work_rules.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_class_bands_and_rules_file {
namespace {

class test_class_bands_and_rules : public QObject {
    Q_OBJECT
private slots:
    void new_band_codes() {
        test_environment env;
        test::add_class_fixture();
        // Class 4 has no bands, and with an empty abbreviation the code is a bare OT1; the
        // returned value is the new band's number.
        QCOMPARE(add_overtime_band(4, QString()), 1);
        QCOMPARE(load_overtime_bands(4).at(0).Overtime_Code, QStringLiteral("OT1"));
        // The trailing space of "CK " is dropped from the code CK-OT1, and a fresh band starts at
        // a duration of 1 hour and a penalty of 100.
        QCOMPARE(add_overtime_band(1, QStringLiteral("CK ")), 1);
        const overtime_band_row band = load_overtime_bands(1).at(0);
        QCOMPARE(band.Overtime_Code, QStringLiteral("CK-OT1"));
        QCOMPARE(band.Duration.toDouble(), 1.0);
        QCOMPARE(band.Penalty, 100);
        // Class 2 already has three bands in the fixture, so the next one is number 4.
        QCOMPARE(add_overtime_band(2, QStringLiteral("KH")), 4);
    }

    // Deleting band 2 of 3 renumbers at once: a save right after finds bands 1 and 2.
    void delete_renumbers_in_the_same_step() {
        test_environment env;
        test::add_class_fixture();
        // Band 3 of class 2 moves down to number 2 and keeps its code KH-OT3 and its penalty of
        // 200.
        delete_overtime_band(2, 2);
        const QList<overtime_band_row> bands = load_overtime_bands(2);
        QCOMPARE(bands.size(), 2);
        QCOMPARE(bands.at(1).Sequence_Nr, 2);
        QCOMPARE(bands.at(1).Overtime_Code, QStringLiteral("KH-OT3"));
        QCOMPARE(bands.at(1).Penalty, 200);
    }

    void band_cells_data() {
        QTest::addColumn<int>("period_count");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        // With 48 periods a duration must be a multiple of 0.5, and with 96 a multiple of 0.25;
        // 24, text that isn't a number and an empty cell are refused with no message expected.
        QTest::newRow("7.5 by half hours") << 48 << int(band_duration) << "7.5" << true << "";
        QTest::newRow("7.25 by half hours")
            << 48 << int(band_duration) << "7.25" << false << "by 1/2 hour increments";
        QTest::newRow("7.25 by quarter hours") << 96 << int(band_duration) << "7.25" << true << "";
        QTest::newRow("24 hours") << 48 << int(band_duration) << "24" << false << "";
        QTest::newRow("not a number") << 48 << int(band_duration) << "a.b" << false << "";
        QTest::newRow("empty duration") << 48 << int(band_duration) << "" << false << "";
        // Penalties must be present and whole, while the code column takes any text.
        QTest::newRow("penalty 150") << 48 << int(band_penalty) << "150" << true << "";
        QTest::newRow("penalty 150.5") << 48 << int(band_penalty) << "150.5" << false << "";
        QTest::newRow("empty penalty") << 48 << int(band_penalty) << "" << false << "";
        QTest::newRow("any code") << 48 << int(band_code) << "X-1" << true << "";
    }
    void band_cells() {
        QFETCH(int, period_count);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        test_environment env;
        update_user_preference(QStringLiteral("roster_period_count"), period_count);
        // Rows with an empty message register no expected box.
        if (!message.isEmpty())
            env.boxes().expect(message);
        QCOMPARE(accept_overtime_cell(column, typed), accepted);
        CORVANE_VERIFY_BOXES(env);
    }

    void work_rule_cells_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("maximum_days");
        QTest::addColumn<int>("within_days");
        QTest::addColumn<bool>("accepted");
        // A maximum above the within days (2 within 1) is refused, and so is a within value equal
        // to the maximum (5 and 5); 0 and a trailing letter are refused as well.
        QTest::newRow("2 within 1") << int(rule_maximum_days) << "2" << 1 << 1 << false;
        QTest::newRow("within 7") << int(rule_within_days) << "7" << 1 << 1 << true;
        QTest::newRow("5 within 7") << int(rule_maximum_days) << "5" << 1 << 7 << true;
        QTest::newRow("0 days") << int(rule_maximum_days) << "0" << 1 << 7 << false;
        QTest::newRow("within 5 of 5") << int(rule_within_days) << "5" << 5 << 7 << false;
        QTest::newRow("a letter") << int(rule_within_days) << "7a" << 1 << 1 << false;
    }
    void work_rule_cells() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, maximum_days);
        QFETCH(int, within_days);
        QFETCH(bool, accepted);
        // The row's first field is 1; only its maximum and within days change from row to row.
        QCOMPARE(accept_work_rule_cell(column, typed, work_rule_row{1, maximum_days, within_days}), accepted);
    }

    // Each grid shows its own kind only.
    void work_rule_kinds() {
        test_environment env;
        // The bool picks the kind, and class 4 gets one rule of each kind; the untouched kind
        // shows that a new rule starts with For_Duration 1.
        add_work_rule(4, false);
        add_work_rule(4, true);
        QList<work_rule_row> rules = load_work_rules(4, false);
        QCOMPARE(rules.size(), 1);
        // Editing and deleting by rowid affect only that rule, so the other kind keeps its single
        // row with For_Duration 1.
        update_work_rule_cell(rules.at(0).rowid, rule_within_days, 7);
        QCOMPARE(load_work_rules(4, false).at(0).For_Duration, 7);
        QCOMPARE(load_work_rules(4, true).at(0).For_Duration, 1);
        delete_work_rule(rules.at(0).rowid);
        QVERIFY(load_work_rules(4, false).isEmpty());
        QCOMPARE(load_work_rules(4, true).size(), 1);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_class_bands_and_rules)

} // namespace
} // namespace test_class_bands_and_rules_file

#include "test_class_bands_and_rules.moc"
