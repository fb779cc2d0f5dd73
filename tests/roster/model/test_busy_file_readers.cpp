// The readers that answer a failing statement with their box and a default value: a file that
// another planner keeps past the wait (readers shut out too) is passed on unchanged, with no box;
// any other failure keeps the box and the default.
#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_employee_availability.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QHash>
#include <QTest>
#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace test_busy_file_readers_file {
namespace {

// Each reader with the arguments of its row, its answer as a number.
int read_with(const QString& name) {
    const QDate date(2026, 12, 7);
    const QHash<QString, std::function<int()>> readers{
        {QStringLiteral("get_user_preference"),
         [] { return get_user_preference(QStringLiteral("workforce_requirements_by")); }},
        {QStringLiteral("get_preference_description_by_name_number"),
         [] {
             return int(
                 get_preference_description_by_name_number(QStringLiteral("database_version"), 1).size());
         }},
        {QStringLiteral("exists_preference"),
         [] { return int(exists_preference(QStringLiteral("database_version"))); }},
        {QStringLiteral("get_minimum_preferred_start_period_by_employee_date"),
         [date] { return get_minimum_preferred_start_period_by_employee_date(1, date); }},
        {QStringLiteral("get_maximum_end_period_by_day"), [] { return get_maximum_end_period_by_day(1, 2); }},
        {QStringLiteral("get_minimum_start_period_by_day"),
         [] { return get_minimum_start_period_by_day(1, 2); }},
        {QStringLiteral("does_class_have_compulsory_break"),
         [] { return int(does_class_have_compulsory_break(1)); }},
        {QStringLiteral("convert_24_hour_time_to_actual_period"),
         [] { return convert_24_hour_time_to_actual_period(QStringLiteral("09:00"), 0); }},
    };
    return readers.value(name)();
}

// The table the tests share: each reader, the table renamed away for a failure of another kind,
// that failure's box and the value it then gives.
void readers_table() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("default_value");
    QTest::newRow("get_user_preference") << "get_user_preference"
                                         << "User_Preferences"
                                         << "Error: get_user_preference: workforce_requirements_by" << 0;
    QTest::newRow("get_preference_description_by_name_number")
        << "get_preference_description_by_name_number"
        << "Preferences"
        << "Error: get_preference_description_by_name_number" << 0;
    QTest::newRow("exists_preference") << "exists_preference"
                                       << "Preferences"
                                       << "Error: exists_preference" << 0;
    QTest::newRow("get_minimum_preferred_start_period_by_employee_date")
        << "get_minimum_preferred_start_period_by_employee_date"
        << "preference_times"
        << "Error: get_minimum_preferred_start_period_by_employee_date: SQL Error Returned" << 0;
    QTest::newRow("get_maximum_end_period_by_day")
        << "get_maximum_end_period_by_day"
        << "preference_times"
        << "Error: get_maximum_end_period_by_day: No record for EmployeeId, Day: 1,2" << 0;
    QTest::newRow("get_minimum_start_period_by_day")
        << "get_minimum_start_period_by_day"
        << "preference_times"
        << "Error: get_minimum_start_period_by_day: No record for EmployeeId, Day: 1,2" << 0;
    QTest::newRow("does_class_have_compulsory_break")
        << "does_class_have_compulsory_break"
        << "Class"
        << "Error: does_class_have_compulsory_break: class_id :1" << 0;
    // What it reads of the file is the period count, whose own reader answers a failure of another
    // kind: 96 periods a day, 09:00 is period 37.
    QTest::newRow("convert_24_hour_time_to_actual_period")
        << "convert_24_hour_time_to_actual_period"
        << "User_Preferences"
        << "Error: get_user_preference: roster_period_count" << 37;
}

class test_busy_file_readers : public QObject {
    Q_OBJECT

private slots:
    void readers_pass_on_a_file_another_planner_keeps_data() { readers_table(); }
    void readers_pass_on_a_file_another_planner_keeps() {
        QFETCH(QString, reader);
        test_environment env;
        // Employee 1 is available on Tuesdays from 09:00: the free file answers without a box.
        run(QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period)"
                           " VALUES (1, 2, 37, 68)"));
        const short_lock_wait short_wait;
        second_connection planner_b(env);
        exclusive_lock lock(planner_b);
        lock.take();
        bool raised_busy = false;
        try {
            read_with(reader);
        } catch (const run_time_error& error) {
            raised_busy = is_database_busy(error);
        }
        QVERIFY(raised_busy);
        QCOMPARE(env.boxes().shown().size(), 0);
        lock.release();
        // Once the file is free the same reader answers without a box.
        read_with(reader);
        CORVANE_VERIFY_BOXES(env);
    }

    void other_failures_keep_the_box_and_the_default_data() { readers_table(); }
    void other_failures_keep_the_box_and_the_default() {
        QFETCH(QString, reader);
        QFETCH(QString, table);
        QFETCH(QString, box);
        QFETCH(int, default_value);
        test_environment env;
        run(QStringLiteral("ALTER TABLE %1 RENAME TO moved_away").arg(table));
        env.boxes().expect(box);
        QCOMPARE(read_with(reader), default_value);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts(), QStringList{box});
    }
};

CORVANE_TEST_GUILESS_MAIN(test_busy_file_readers)

} // namespace
} // namespace test_busy_file_readers_file

#include "test_busy_file_readers.moc"
