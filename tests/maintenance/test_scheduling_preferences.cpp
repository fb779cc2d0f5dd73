/*
 * Tests the scheduling preferences: saving a scheduling_choices value into User_Preferences,
 * reading the rule flags back, the roster start hour list, and moving weekdays within the Days
 * schedule order. Tests write preference values directly with SQL or update_user_preference to set
 * up a state, call the function under test, and read results through pref. The order and positions
 * helpers read load_day_order, once for day numbers and once for sequence numbers, so a move can
 * be checked both ways. Period count changes must also reach current_week's period fields. Invalid
 * input must be refused with a box and must leave stored values untouched.
 */
#include "app/preferences.h"
#include "maintenance/scheduling_preferences.h"
#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_scheduling_preferences_file {
namespace {

// The weekday numbers in scheduling order, e.g. "1234567".
QString order() {
    QString out;
    for (const day_order_row& row : load_day_order())
        out += QString::number(row.day_nr);
    return out;
}

// The sequence numbers in load order; after any accepted move this is expected to be exactly
// "1234567".
QString positions() {
    QString out;
    for (const day_order_row& row : load_day_order())
        out += QString::number(row.sequence_nr);
    return out;
}

int pref(const char* name) {
    return get_user_preference(QLatin1String(name));
}

class test_scheduling_preferences : public QObject {
    Q_OBJECT
private slots:
    void values_written();
    void unselected_lists_keep_their_values();
    void no_time_display_refused();
    void change_from_48_sets_the_period_globals();
    void rules_read_data();
    void rules_read();
    void start_entries_are_hours();
    void day_moves_data();
    void day_moves();
    void refused_positions_data();
    void refused_positions();
    void out_of_step_positions_closed_up();
};

// The expected values show how each rule is encoded. Roster_Least_Expensive_First stores 2 when
// set and 1 when clear, while the other rule preferences store -1 when set and 0 when clear. The
// period count, start period, start day and time display are stored as given.
void test_scheduling_preferences::values_written() {
    test_environment env;
    scheduling_choices choices;
    choices.rules = {true, true, false, true};
    choices.roster_period_count = 96;
    choices.roster_start_period = 29;
    choices.start_day = 3;
    choices.time_display = 2;
    // Presets workforce_requirements_by to 48, so reading 96 afterwards shows that the save made
    // it follow roster_period_count.
    run(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = 48 WHERE Preference_Type = "
                       "'workforce_requirements_by'"));
    QVERIFY(save_scheduling_preferences(choices));
    QCOMPARE(pref("roster_period_count"), 96);
    QCOMPARE(pref("workforce_requirements_by"), 96);
    QCOMPARE(pref("Roster_Least_Expensive_First"), 2);
    QCOMPARE(pref("roster_higher_skill_level_first"), -1);
    QCOMPARE(pref("use_optimum_booking_lengths"), 0);
    QCOMPARE(pref("be_strict_with_preference_times"), -1);
    QCOMPARE(pref("roster_start_time_as_actual_period"), 29);
    QCOMPARE(pref("start_day"), 3);
    QCOMPARE(pref("24 Hour"), 2);
    choices.rules = {};
    QVERIFY(save_scheduling_preferences(choices));
    QCOMPARE(pref("Roster_Least_Expensive_First"), 1);
    QCOMPARE(pref("roster_higher_skill_level_first"), 0);
    QCOMPARE(pref("be_strict_with_preference_times"), 0);
    CORVANE_VERIFY_BOXES(env);
}

// A default-constructed scheduling_choices leaves the period count, start period and start day
// unselected. The save must keep the stored 48, 3 and 6, and workforce_requirements_by must stay
// at 48 with the count.
void test_scheduling_preferences::unselected_lists_keep_their_values() {
    test_environment env;
    run(QStringLiteral(
        "UPDATE User_Preferences SET Preference_Nr = 48 WHERE Preference_Type = 'roster_period_count'"));
    run(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = 3 WHERE Preference_Type = "
                       "'roster_start_time_as_actual_period'"));
    run(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = 6 WHERE Preference_Type = 'start_day'"));
    scheduling_choices choices;
    choices.time_display = 1;
    QVERIFY(save_scheduling_preferences(choices));
    QCOMPARE(pref("roster_period_count"), 48);
    QCOMPARE(pref("workforce_requirements_by"), 48);
    QCOMPARE(pref("roster_start_time_as_actual_period"), 3);
    QCOMPARE(pref("start_day"), 6);
    CORVANE_VERIFY_BOXES(env);
}

// time_display is left at its default, so the save is refused. Neither the least-expensive rule
// nor start_day 4 is written; both keep their starting value of 1.
void test_scheduling_preferences::no_time_display_refused() {
    test_environment env;
    scheduling_choices choices;
    choices.rules.least_expensive_first = true;
    choices.start_day = 4;
    env.boxes().expect(
        QStringLiteral("Please select a value for the 'Display Times As' field (within the [Layout] Tab)."));
    QVERIFY(!save_scheduling_preferences(choices));
    QCOMPARE(pref("Roster_Least_Expensive_First"), 1);
    QCOMPARE(pref("start_day"), 1);
    CORVANE_VERIFY_BOXES(env);
}

// Moving from 48 to 96 periods a day must update current_week: per_day goes to 96 and per_hour
// goes to 96 / 24 = 4.
void test_scheduling_preferences::change_from_48_sets_the_period_globals() {
    test_environment env;
    run(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = 48 WHERE Preference_Type IN"
                       " ('roster_period_count', 'workforce_requirements_by')"));
    current_week().periods.per_hour = 2;
    current_week().periods.per_day = 48;
    scheduling_choices choices;
    choices.roster_period_count = 96;
    choices.time_display = 1;
    QVERIFY(save_scheduling_preferences(choices));
    QCOMPARE(current_week().periods.per_hour, 4);
    QCOMPARE(current_week().periods.per_day, 96);
    QCOMPARE(pref("roster_period_count"), 96);
    QCOMPARE(pref("workforce_requirements_by"), 96);
    CORVANE_VERIFY_BOXES(env);
}

// Uses the same encodings as values_written: stored 2 and -1 read as set, and stored 1 and 0 read
// as clear.
void test_scheduling_preferences::rules_read_data() {
    QTest::addColumn<int>("least_expensive");
    QTest::addColumn<int>("strict");
    QTest::addColumn<bool>("check1");
    QTest::addColumn<bool>("check4");
    QTest::newRow("stored 1 and 0") << 1 << 0 << false << false;
    QTest::newRow("stored 2 and -1") << 2 << -1 << true << true;
}

void test_scheduling_preferences::rules_read() {
    QFETCH(int, least_expensive);
    QFETCH(int, strict);
    QFETCH(bool, check1);
    QFETCH(bool, check4);
    test_environment env;
    update_user_preference(QStringLiteral("Roster_Least_Expensive_First"), least_expensive);
    update_user_preference(QStringLiteral("be_strict_with_preference_times"), strict);
    const scheduling_rules rules = read_scheduling_rules();
    QCOMPARE(rules.least_expensive_first, check1);
    QCOMPARE(rules.strict_preference_times, check4);
    CORVANE_VERIFY_BOXES(env);
}

// One entry per hour, with text "HH.00" and id 4 * hour + 1. For example, hour 9 gives 37 and hour
// 23 gives 93.
void test_scheduling_preferences::start_entries_are_hours() {
    const QList<link_entry> entries = roster_start_entries();
    QCOMPARE(entries.size(), 24);
    QCOMPARE(entries.first().text, QStringLiteral("00.00"));
    QCOMPARE(entries.first().id, 1);
    QCOMPARE(entries.at(9).text, QStringLiteral("09.00"));
    QCOMPARE(entries.at(9).id, 37);
    QCOMPARE(entries.last().text, QStringLiteral("23.00"));
    QCOMPARE(entries.last().id, 93);
}

// expected lists day numbers in schedule order after moving day to the typed position, with the
// days between shifting by one. For example, moving 5 to 2 gives 1,5,2,3,4,6,7. Moving 2 to 5
// gives 1,3,4,5,2,6,7. The " 7 " row shows the typed text is trimmed.
void test_scheduling_preferences::day_moves_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("5 to 2") << 5 << "2"
                            << "1523467";
    QTest::newRow("2 to 5") << 2 << "5"
                            << "1345267";
    QTest::newRow("same number") << 3 << "3"
                                 << "1234567";
    QTest::newRow("1 to 7") << 1 << " 7 "
                            << "2345671";
}

void test_scheduling_preferences::day_moves() {
    QFETCH(int, day);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    test_environment env;
    QVERIFY(set_day_schedule_position(day, typed));
    QCOMPARE(order(), expected);
    QCOMPARE(positions(), QStringLiteral("1234567"));
    CORVANE_VERIFY_BOXES(env);
}

// The data tag is the typed text itself. Entries are out of range, fractional, non-numeric, empty
// or negative.
void test_scheduling_preferences::refused_positions_data() {
    QTest::addColumn<QString>("typed");
    for (const char* text : {"77", "1.5", "0", "8", "x", "", "-2"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void test_scheduling_preferences::refused_positions() {
    QFETCH(QString, typed);
    test_environment env;
    env.boxes().expect(QStringLiteral("Must Press Numeric Keys between 1 and 7 in this field"));
    // The refused move must leave both the order and the sequence numbers unchanged.
    QVERIFY(!set_day_schedule_position(4, typed));
    QCOMPARE(order(), QStringLiteral("1234567"));
    QCOMPARE(positions(), QStringLiteral("1234567"));
    CORVANE_VERIFY_BOXES(env);
}

// Day 6 is put on the same sequence as day 3, leaving a gap. Moving day 7 to the front must
// renumber every day 1 to 7; the tie comes out with day 3 before day 6.
void test_scheduling_preferences::out_of_step_positions_closed_up() {
    test_environment env;
    // Two days at 3, none at 6.
    run(QStringLiteral("UPDATE Days SET Schedule_Sequence_Nr = 3 WHERE Day_Nr = 6"));
    QVERIFY(set_day_schedule_position(7, QStringLiteral("1")));
    QCOMPARE(positions(), QStringLiteral("1234567"));
    QCOMPARE(order(), QStringLiteral("7123645"));
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_GUILESS_MAIN(test_scheduling_preferences)

} // namespace
} // namespace test_scheduling_preferences_file

#include "test_scheduling_preferences.moc"
