/*
 * Checks the roster editor's start-up steps one at a time: period values from the period-count
 * preference, the week's opening data, the preference snapshot, the location and job-description
 * lists, and the warning for a location without classes. Most slots build a test_environment, seed
 * preferences or rows, call one start-up function, and compare both its result and what it wrote
 * into current_week().
 */
#include "app/preferences.h"
#include "platform/run_time_error.h"
#include "roster/editor/roster_editor_startup.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_editor_startup_file {
namespace {

class test_roster_editor_startup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 48 and 96 periods a day give half and quarter hours. The 24 row expects the 7, 70 and 77
    // preset in the body to be left untouched.
    void period_globals_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("per_hour");
        QTest::addColumn<int>("per_day");
        QTest::addColumn<int>("minutes");
        QTest::newRow("48") << 48 << 2 << 48 << 30;
        QTest::newRow("96") << 96 << 4 << 96 << 15;
        QTest::newRow("other keeps what was there") << 24 << 7 << 70 << 77;
    }
    void period_globals() {
        QFETCH(int, count);
        QFETCH(int, per_hour);
        QFETCH(int, per_day);
        QFETCH(int, minutes);
        test_environment env;
        current_week().periods.per_hour = 7;
        current_week().periods.per_day = 70;
        current_week().periods.minutes = 77;
        // Day 5 is set so the check below shows that initialise_roster_globals resets the current
        // day to 1.
        current_week().set_current_day(5);
        update_user_preference(QStringLiteral("roster_period_count"), count);
        update_user_preference(QStringLiteral("gridline_width"), 2);
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 29);
        roster_editor_values values;
        // The expectations also show grid_line_width and roster_start_actual_period copied from
        // their preferences into values.
        initialise_roster_globals(values);
        QCOMPARE(current_week().periods.per_hour, per_hour);
        QCOMPARE(current_week().periods.per_day, per_day);
        QCOMPARE(current_week().periods.minutes, minutes);
        QCOMPARE(values.grid_line_width, 2);
        QCOMPARE(values.roster_start_actual_period, 29);
        QCOMPARE(current_week().current_day(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The expected start is the given weekday inside the Monday-to-Sunday week holding the clock's
    // Thursday, so a Saturday start lies two days ahead of today.
    void week_opens_on_the_start_day_of_this_week_data() {
        QTest::addColumn<int>("start_day");
        QTest::addColumn<QDate>("week_start");
        // Today is Thursday 10 December 2026.
        QTest::newRow("Monday") << 1 << QDate(2026, 12, 7);
        QTest::newRow("Thursday, today") << 4 << QDate(2026, 12, 10);
        QTest::newRow("Saturday, after today") << 6 << QDate(2026, 12, 12);
    }
    void week_opens_on_the_start_day_of_this_week() {
        QFETCH(int, start_day);
        QFETCH(QDate, week_start);
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(15, 0)));
        // The struct is cleared, then two fields get values that start-up must overwrite:
        // booking_view_mode comes back as 100 and grid_mouse_down as 0.
        current_week().data = roster_data_struct{};
        current_week().data.booking_view_mode = 101;
        current_week().data.grid_mouse_down = -1;
        update_user_preference(QStringLiteral("start_day"), start_day);
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 13);
        // The argument 30 returns as minutes_per_period, and roster_start_period takes the 13
        // stored just above.
        initialise_roster_data_struct(30);
        QCOMPARE(current_week().data.week_start_date, week_start);
        QCOMPARE(current_week().data.booking_view_mode, 100);
        QCOMPARE(current_week().data.minutes_per_period, 30);
        QCOMPARE(current_week().data.roster_start_period, 13);
        QCOMPARE(current_week().data.grid_mouse_down, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // A 2 under "24 Hour" gives standard_time, a 2 under split_parameter_grid gives an expanded
    // grid, and -1 switches on use_required_shifts and control_grid. The numeric preferences come
    // back as stored.
    void preferences_applied_at_start_up() {
        test_environment env;
        update_user_preference(QStringLiteral("24 Hour"), 2);
        update_user_preference(QStringLiteral("split_parameter_grid"), 2);
        update_user_preference(QStringLiteral("view_required_shifts"), -1);
        update_user_preference(QStringLiteral("view_bookings_by_job_description"), -1);
        update_user_preference(QStringLiteral("use_required_shifts"), -1);
        update_user_preference(QStringLiteral("include_breaks_in_total_hours"), -1);
        update_user_preference(QStringLiteral("control_grid"), -1);
        update_user_preference(QStringLiteral("Show_Class_Abbreviations"), 2);
        update_user_preference(QStringLiteral("workforce_requirements_by"), 48);
        // This is zero beforehand, so the -1 expected below shows the split state is written into
        // the week as well.
        current_week().periods.split_parameter_grid = 0;
        const roster_editor_preferences p = process_user_preferences();
        QVERIFY(p.standard_time);
        QVERIFY(p.split_parameter_grid);
        QCOMPARE(current_week().periods.split_parameter_grid, -1);
        QVERIFY(p.use_required_shifts);
        QCOMPARE(current_week().periods.include_breaks_in_total_hours, -1);
        QVERIFY(p.control_grid);
        QCOMPARE(p.show_class_abbreviations, 2);
        QCOMPARE(p.requirements_resolution, 48);
        // The required-shift view is always off when the editor opens.
        QCOMPARE(get_user_preference(QStringLiteral("view_required_shifts")), 0);
        QCOMPARE(get_user_preference(QStringLiteral("view_bookings_by_job_description")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // 1 is a split value other than 2, so the grid reads collapsed and the week's -1 becomes 0.
    // With "24 Hour" unset, standard_time is false.
    void split_grid_other_than_expanded_reads_collapsed() {
        test_environment env;
        update_user_preference(QStringLiteral("split_parameter_grid"), 1);
        update_user_preference(QStringLiteral("control_grid"), 1);
        current_week().periods.split_parameter_grid = -1;
        const roster_editor_preferences p = process_user_preferences();
        QVERIFY(!p.split_parameter_grid);
        QCOMPARE(current_week().periods.split_parameter_grid, 0);
        QVERIFY(!p.control_grid); // only -1 shows the control grid
        QVERIFY(!p.standard_time);
        CORVANE_VERIFY_BOXES(env);
    }

    // The three fixture locations come back ordered by name, with ids 2, 1 and 30.
    // remembered_location_index gives the position of a stored id, 0 when the id is absent, and -1
    // only for an empty list.
    void locations_by_name_and_the_remembered_one() {
        test_environment env;
        test::add_editor_organisation();
        const std::vector<roster_location_entry> locations = read_location_names();
        QCOMPARE(locations.size(), std::size_t(3));
        QCOMPARE(locations[0].name, QStringLiteral("Arcade Cafe"));
        QCOMPARE(locations[0].location_id, 2);
        QCOMPARE(locations[1].location_id, 1);
        QCOMPARE(locations[2].location_id, 30);
        QCOMPARE(remembered_location_index(locations, 30), 2);
        QCOMPARE(remembered_location_index(locations, 77), 0); // a deleted location
        QCOMPARE(remembered_location_index({}, 1), -1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Only 0 and 1 map to themselves; negative or larger types give -1.
    void booking_type_selection() {
        QCOMPARE(booking_type_index(0), 0);
        QCOMPARE(booking_type_index(1), 1);
        QCOMPARE(booking_type_index(2), -1);
        QCOMPARE(booking_type_index(-1), -1);
    }

    // The inserts give department 1 a second class, CAS, paid for job 1, and give class 1 a second
    // job description named Cook with id 3. Mode 0 lists one entry per job description, each with
    // class_id 0.
    void job_descriptions_of_a_location() {
        test_environment env;
        test::add_editor_organisation();
        test::run(QStringLiteral(
            "INSERT INTO Class (Class_Id, Class_Name, Abbreviation) VALUES (2, 'Casual', 'CAS')"));
        test::run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 2)"));
        test::run(QStringLiteral(
            "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (3, 'Cook')"));
        test::run(QStringLiteral(
            "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate) "
            "VALUES (2, 1, 2000), (1, 3, 2900)"));

        const auto by_job = read_class_job_descriptions(1, 0);
        QStringList texts;
        QList<int> ids;
        for (const auto& entry : by_job) {
            texts << entry.text;
            ids << entry.job_description_id;
            QCOMPARE(entry.class_id, 0);
        }
        // Two job descriptions of one text are two entries, by id; Waiter is listed once.
        QCOMPARE(texts, (QStringList{"Cook", "Cook", "Waiter"}));
        QCOMPARE(ids, (QList<int>{2, 3, 1}));

        // Mode 1 prefixes each text with the class abbreviation and keeps the class id. CAS lists
        // only Waiter, the one job its pay-rate row names.
        const auto by_class = read_class_job_descriptions(1, 1);
        texts.clear();
        for (const auto& entry : by_class)
            texts << entry.text + u'#' + QString::number(entry.class_id);
        QCOMPARE(texts, (QStringList{"FT/Cook#1", "FT/Cook#1", "FT/Waiter#1", "CAS/Waiter#2"}));

        // A location without classes yields nothing, while a mode other than 0 or 1 throws
        // run_time_error.
        QVERIFY(read_class_job_descriptions(30, 0).empty());
        QVERIFY_THROWS_EXCEPTION(run_time_error, read_class_job_descriptions(1, 2));
        QCOMPARE(all_job_descriptions_text(0), QStringLiteral("All Job Descriptions"));
        QCOMPARE(all_job_descriptions_text(1), QStringLiteral("All Class / Job Descriptions"));
        CORVANE_VERIFY_BOXES(env);
    }

    void warning_for_a_location_without_classes() {
        test_environment env;
        test::add_editor_organisation();
        QVERIFY(class_for_location_warning(1, QStringLiteral("Quay Kitchen")).isEmpty());
        // The trailing blanks of the name are trimmed inside the quote. Location 1 above has
        // classes, so its warning is empty.
        const QString warning = class_for_location_warning(30, QStringLiteral("Zeta Depot   "));
        QVERIFY(warning.startsWith(
            QStringLiteral("There are no Location-Department-Class relationships "
                           "established for the current Location ('Zeta Depot').\r\n\r\n")));
        QVERIFY(warning.endsWith(QStringLiteral("can work at the 'Northside Kitchen' Location.")));
        // Split on CRLF, the warning runs to 12 pieces, blank lines included.
        QCOMPARE(warning.split(QStringLiteral("\r\n")).size(), 12);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_editor_startup)

} // namespace
} // namespace test_roster_editor_startup_file

#include "test_roster_editor_startup.moc"
