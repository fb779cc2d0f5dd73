// The editor's report commands fill their work tables in the run's own copy of the file: another
// planner writes the file while a fill is under way, and another planner's rows written between a
// fill and its report never reach that report.
#include "platform/run_time_error.h"
#include "reports/report_control.h"
#include "reports/report_runs.h"
#include "report_fixture.h"
#include "report_test_support.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

#include <functional>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::reports;

namespace test_report_fill_copies_file {
namespace {

enum class command { employee_copy, managerial_copy, sign_on_sheet, time_slots, hour_variance };

void run_command(command which, report_control& control) {
    switch (which) {
    case command::employee_copy:
        run_employee_copy_report(control, 0);
        break;
    case command::managerial_copy:
        run_managerial_copy_report(control, std::nullopt);
        break;
    case command::sign_on_sheet:
        run_sign_on_sheet_report(control);
        break;
    case command::time_slots:
        run_timeslot_report(control, 0);
        break;
    case command::hour_variance:
        run_hour_variance_report(control);
        break;
    }
}

// Every text the report printed, its headings included.
QStringList printed_cells(const report_document& document) {
    QStringList cells;
    for (const report_page& page : document.pages)
        for (const report_band& band : page.bands)
            cells << band.cells;
    return cells;
}

class test_report_fill_copies : public QObject {
    Q_OBJECT

private slots:
    void another_planner_writes_during_a_fill_data();
    void another_planner_writes_during_a_fill();
    void the_report_prints_its_own_rows_data();
    void the_report_prints_its_own_rows();
};

void test_report_fill_copies::another_planner_writes_during_a_fill_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("printed_rows");
    QTest::newRow("employee copy") << int(command::employee_copy) << 6;
    QTest::newRow("managerial copy") << int(command::managerial_copy) << 6;
    QTest::newRow("sign-on sheet") << int(command::sign_on_sheet) << 6;
    QTest::newRow("time slots") << int(command::time_slots) << 8;
}

// The other planner's save comes while the progress window moves, in the middle of the fill; it
// waits no longer than the test's short wait for the file, and the file holds it afterwards.
void test_report_fill_copies::another_planner_writes_during_a_fill() {
    QFETCH(int, which);
    QFETCH(int, printed_rows);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    recording_previews previews;
    report_control control;
    second_connection other(env);
    const short_lock_wait wait(std::chrono::milliseconds(200));
    int saves = 0;
    QStringList failures;
    env.progress().on_value([&](int) {
        try {
            other.execute(
                QStringLiteral("INSERT INTO Location (Location_Id, Location_Name) VALUES (:id, :name)"),
                {{QStringLiteral(":id"), 100 + saves}, {QStringLiteral(":name"), QStringLiteral("New")}});
            ++saves;
        } catch (const run_time_error& error) {
            failures << error.description();
        }
    });

    run_command(command(which), control);

    env.progress().on_value({});
    CORVANE_VERIFY_BOXES(env);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    QVERIFY(saves > 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Location WHERE Location_Name = 'New'")), saves);
    // The fill wrote nothing to the file: no work table there holds a row.
    for (const char* table :
         {"report_monday", "report_total_hours", "report_control_totals", "report_timeslot_description"})
        QCOMPARE(count_rows(QLatin1String(table)), 0);
    QCOMPARE(previews.shown.size(), 1);
    QCOMPARE(previews.shown.first()->row_count, printed_rows);
}

void test_report_fill_copies::the_report_prints_its_own_rows_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("replacement"); // the other planner's statements
    QTest::addColumn<int>("printed_rows");
    QTest::newRow("hour variance")
        << int(command::hour_variance)
        << QStringList{QStringLiteral("UPDATE report_variance SET Allocated_Hours = 999, Actual_Hours = 999"),
                       QStringLiteral(
                           "INSERT INTO report_variance (Dummy_Sort_Field, Day_Nr, Allocated_Hours,"
                           " Actual_Hours, Variance) VALUES (1, 1, 999, 999, 1)")}
        << 7;
    QTest::newRow("sign-on sheet")
        << int(command::sign_on_sheet)
        << QStringList{QStringLiteral("UPDATE report_monday SET \"1_From\" = '09:59', \"1_To\" = '09:59'"),
                       QStringLiteral(
                           "INSERT INTO report_monday (employee_Id, \"1_From\", \"1_To\", hours_on,"
                           " day_nr) VALUES (1, '09:59', '09:59', 999, 1)")}
        << 6;
}

// Between the fill and the report the editor draws its day again: that is when the other planner
// replaces the work tables' rows in the file.
void test_report_fill_copies::the_report_prints_its_own_rows() {
    QFETCH(int, which);
    QFETCH(QStringList, replacement);
    QFETCH(int, printed_rows);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    recording_previews previews;
    report_control control;
    second_connection other(env);
    int replaced = 0;
    editor.view.while_displaying_day = [&] {
        if (!previews.shown.isEmpty() || replaced > 0)
            return;
        for (const QString& statement : replacement)
            other.execute(statement);
        ++replaced;
    };

    run_command(command(which), control);

    CORVANE_VERIFY_BOXES(env);
    QCOMPARE(replaced, 1);
    QCOMPARE(previews.shown.size(), 1);
    QCOMPARE(previews.shown.first()->row_count, printed_rows);
    const QStringList cells = printed_cells(*previews.shown.first());
    QVERIFY(!cells.isEmpty());
    for (const QString& cell : cells)
        QVERIFY2(!cell.contains(QLatin1String("999")) && !cell.contains(QLatin1String("09:59")),
                 qPrintable(QStringLiteral("another planner's value printed: %1").arg(cell)));
}

} // namespace
} // namespace test_report_fill_copies_file

using test_report_fill_copies_file::test_report_fill_copies;
CORVANE_TEST_MAIN(test_report_fill_copies)
#include "test_report_fill_copies.moc"
