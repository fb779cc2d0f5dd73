// The week roster reports: the employee copy, the managerial copy, the sign-on sheet and the
// split-shift roster, each filled from the loaded week and run through the report control.
#include "app/preferences.h"
#include "reports/report_control.h"
#include "reports/report_errors.h"
#include "reports/report_painter.h"
#include "reports/report_runs.h"
#include "reports/report_work_tables.h"
#include "reports/roster_copy_reports.h"
#include "report_fixture.h"
#include "report_test_support.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::reports;

namespace test_roster_copy_reports_file {
namespace {

QString day_value(const QString& table, int employee, const QString& column) {
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM %2 WHERE employee_Id = :e").arg(column, table),
                      {{QStringLiteral(":e"), employee}})
        .toString();
}

// Writes the document the control produced last to a PDF in the test's home folder and returns the
// text taken from it, so tests can search for printed labels and names. A report must have run
// first, because last_document() is dereferenced without a check.
QString pdf_of_last(const report_control& control, const test_environment& env, const QString& name) {
    const QString pdf = env.home() + name;
    write_report_pdf(*control.last_document(), pdf);
    return pdf_text(pdf);
}

// Every test slot builds its own test_environment and week, so no test depends on tables, boxes or
// progress windows left behind by another; the _data slots only fill rows for the slot that
// follows them.
class test_roster_copy_reports : public QObject {
    Q_OBJECT

private slots:
    void day_tables_follow_roster_days();
    void employee_copy_rows_and_print();
    void managerial_copy_wages_and_control_totals();
    void every_run_sets_its_own_formula();
    void sign_on_sheet_for_the_shown_day();
    void sign_on_sheet_needs_one_job_description_data();
    void sign_on_sheet_needs_one_job_description();
    void split_shift_rows_data();
    void split_shift_rows();
    void an_error_shows_the_box_and_restores_the_editor();
    void apostrophes_are_stored_as_typed();
    void the_shown_day_is_saved_first_only_when_edited_data();
    void the_shown_day_is_saved_first_only_when_edited();
};

// Calls the work-table helpers directly, without running a report.
void test_roster_copy_reports::day_tables_follow_roster_days() {
    test_environment env;
    set_up_week();
    update_user_preference(QStringLiteral("start_day"), 3);
    // With start_day set to 3, day number 1 still maps to report_monday and day 7 to
    // report_sunday, so the table follows the roster day number, not the weekday the week starts
    // on.
    QCOMPARE(report_day_table(1), QStringLiteral("report_monday"));
    QCOMPARE(report_day_table(7), QStringLiteral("report_sunday"));
    // The day name is padded with spaces and still reaches report_monday. The checks below show
    // that an empty time is stored as "-", the null values leave hours_on at 0, and the
    // description loses its leading spaces and is cut to eight characters ("abcdefgh").
    insert_report_day_row(QStringLiteral(" monday "), 9, QString(), QStringLiteral("10:00"), QString(),
                          QString(), QVariant(), QVariant(), 3, QStringLiteral("  abcdefghijklmno"));
    QCOMPARE(day_value(QStringLiteral("report_monday"), 9, QStringLiteral("1_From")), QStringLiteral("-"));
    QCOMPARE(day_value(QStringLiteral("report_monday"), 9, QStringLiteral("1_To")), QStringLiteral("10:00"));
    QCOMPARE(day_value(QStringLiteral("report_monday"), 9, QStringLiteral("hours_on")), QStringLiteral("0"));
    QCOMPARE(day_value(QStringLiteral("report_monday"), 9, QStringLiteral("description")),
             QStringLiteral("abcdefgh"));
    // A null hours total is stored as 0, so the count of rows with Hours = 0 for employee 9 is
    // exactly one.
    insert_report_total_hours(9, QVariant());
    QCOMPARE(
        count(QStringLiteral("SELECT COUNT(*) FROM report_total_hours WHERE Employee_Id = 9 AND Hours = 0")),
        1);
    // clear_report_table must refuse any table that is not a work table by throwing
    // run_time_error; reaching QFAIL means Employee would have been emptied.
    try {
        clear_report_table(QStringLiteral("Employee"));
        QFAIL("a table that is not a work table was emptied");
    } catch (const run_time_error&) {
    }
    // The stored row joins three fields with '|': the week start as a long date, the same date as
    // a timestamp, and first_day_nr, which carries the start_day preference of 3 set above.
    set_report_roster_week_beginning(QDate(2007, 3, 5));
    QCOMPARE(
        db::scalar(QStringLiteral("SELECT roster_week_beginning || '|' || \"date\" || '|' || first_day_nr"
                                  " FROM report_roster_week_beginning"))
            .toString(),
        QStringLiteral("05 March 2007|2007-03-05 00:00:00|3"));
}

// Runs the employee copy for the bakery department from start to end and checks the filled day
// tables, the control's settings, the progress window, the state of the editor afterwards and the
// printed PDF.
void test_roster_copy_reports::employee_copy_rows_and_print() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    update_user_preference(QStringLiteral("start_day"), 1);
    editor_state editor;
    recording_previews previews;
    report_control control;
    run_employee_copy_report(control, bakery);
    CORVANE_VERIFY_BOXES(env);
    const auto printed = previews.read_printed();

    // The span of the split day, no second shift, the day's hours.
    QCOMPARE(day_value(QStringLiteral("report_monday"), ann, QStringLiteral("1_From")),
             QStringLiteral("06:00"));
    // Ann's split Monday, which is 06:00–10:00 and 16:00–20:00 in split_shift_rows, appears in the
    // employee copy as one span from the first start to the last end. hours_on is the 4 + 4 = 8
    // hours worked, not the 14-hour span.
    QCOMPARE(day_value(QStringLiteral("report_monday"), ann, QStringLiteral("1_To")),
             QStringLiteral("20:00"));
    QCOMPARE(day_value(QStringLiteral("report_monday"), ann, QStringLiteral("2_From")), QStringLiteral("-"));
    QCOMPARE(day_value(QStringLiteral("report_monday"), ann, QStringLiteral("hours_on")).toDouble(), 8.0);
    // Past midnight within roster day 3.
    QCOMPARE(day_value(QStringLiteral("report_wednesday"), ben, QStringLiteral("1_To")),
             QStringLiteral("02:00"));
    // Nobody booked: seven rows of hyphens and 0 hours, and a total of 0.
    QCOMPARE(
        count(QStringLiteral("SELECT COUNT(*) FROM report_sunday WHERE employee_Id = 6 AND \"1_From\" = '-'"
                             " AND \"1_To\" = '-' AND hours_on = 0")),
        1);
    QCOMPARE(
        count(QStringLiteral("SELECT COUNT(*) FROM report_total_hours WHERE Employee_Id = 6 AND Hours = 0")),
        1);
    // The day tables hold one row per employee of the chosen department: three here, against six
    // when every department is run.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM report_total_hours")), 3);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM report_monday")), 3);

    // The department filter reaches the report engine as a selection formula on
    // Department.Department_Id, and the first data file is the test database.
    QCOMPARE(control.selection_formula, QStringLiteral("{Department.Department_Id} = 1"));
    QCOMPARE(control.data_files.value(0), env.database_file());
    QCOMPARE(previews.shown.size(), 1);
    QCOMPARE(previews.shown.first()->row_count, 3);
    // The run shows one progress window, labelled for the employee report; it reaches 100 and is
    // closed.
    QCOMPARE(env.progress().windows().size(), 1);
    QCOMPARE(env.progress().windows().first()->label2,
             QStringList{QStringLiteral("Preparing Employee Report.")});
    QCOMPARE(env.progress().windows().first()->values.last(), 100);
    QVERIFY(env.progress().windows().first()->closed);
    // The editor is back on the shown day.
    QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day(1,0)")), 1);
    QCOMPARE(current_week().data.days[2].loaded, 0);

    const QString text = pdf_of_last(control, env, QStringLiteral("R02.pdf"));
    for (const char* expected :
         {"Roster - Employee Copy", "Week beginning 07 December 2026", "Location: Harbour Street", "Monday",
          "Sunday", "Ann Baker", "06:00-20:00", "Finn Idle", "Department: Bakery", "Page 1 of 1"})
        QVERIFY2(text.contains(QLatin1String(expected)),
                 qPrintable(QStringLiteral("%1 missing in\n%2").arg(expected, text)));
    // Sean O'Neil must be absent here, because the bakery filter leaves him out. The managerial
    // copy below runs for all departments and does print him.
    QVERIFY(!text.contains(QLatin1String("Sean O'Neil")));
}

// The managerial copy for all departments (std::nullopt) fills all six Monday rows and control
// totals per day, and leaves report_total_hours empty.
void test_roster_copy_reports::managerial_copy_wages_and_control_totals() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    recording_previews previews;
    report_control control;
    run_managerial_copy_report(control, std::nullopt);
    CORVANE_VERIFY_BOXES(env);
    const auto printed = previews.read_printed();

    QCOMPARE(count_rows(QStringLiteral("report_total_hours")), 0);
    QCOMPARE(count_rows(QStringLiteral("report_monday")), 6);
    // Control totals are stored with one decimal: Day_1 holds 20.0 hours and Day_2 holds 0.0.
    QCOMPARE(db::scalar(QStringLiteral("SELECT Day_1 || '|' || Day_2 FROM report_control_totals")).toString(),
             QStringLiteral("20.0|0.0"));
    // Ann's Monday: 8 hours at 20.00.
    QCOMPARE(db::scalar(QStringLiteral("SELECT wages FROM report_monday WHERE employee_Id = 1")).toDouble(),
             160.0);
    QCOMPARE(env.progress().windows().first()->label2,
             QStringList{QStringLiteral("Preparing Managerial Report.")});

    const QString text = pdf_of_last(control, env, QStringLiteral("R08.pdf"));
    for (const char* expected : {"Roster - Managerial Copy", "Department totals", "Grand totals",
                                 "Sean O'Neil", "Control hours:", "160.00"})
        QVERIFY2(text.contains(QLatin1String(expected)),
                 qPrintable(QStringLiteral("%1 missing in\n%2").arg(expected, text)));
}

// One report_control is reused for every run here, so each run has to set or clear
// selection_formula itself; a formula left over from the run before would filter the next report.
void test_roster_copy_reports::every_run_sets_its_own_formula() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    recording_previews previews;
    report_control control;
    run_employee_copy_report(control, front);
    QCOMPARE(control.selection_formula, QStringLiteral("{Department.Department_Id} = 2"));
    // The employee copy of every department (department 0) prints them all.
    run_employee_copy_report(control, 0);
    QCOMPARE(control.selection_formula, QString());
    QCOMPARE(previews.shown.last()->row_count, 6);
    run_employee_copy_report(control, front);
    // The managerial copy for all departments must not inherit the department's formula.
    run_managerial_copy_report(control, std::nullopt);
    QCOMPARE(control.selection_formula, QString());
    QCOMPARE(previews.shown.last()->row_count, 6);
    run_split_shift_report(control, front);
    // The split-shift report filters on Employee.Department_Id, not on Department.Department_Id as
    // the copies do.
    QCOMPARE(control.selection_formula, QStringLiteral("{Employee.Department_Id} = 2"));
    run_split_shift_report(control, std::nullopt);
    QCOMPARE(control.selection_formula, QString());
    QCOMPARE(previews.shown.last()->row_count, 6);
    CORVANE_VERIFY_BOXES(env);
}

void test_roster_copy_reports::sign_on_sheet_for_the_shown_day() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    // Eve's 10:00–14:00 booking on day 5 from the shared week, plus this hour from 15:00, give the
    // span 10:00–16:00 and 05.00 hours (4 + 1) on the sheet.
    add_booking(eve, 5, QTime(15, 0), 60, harbour, barista);
    editor_state editor;
    recording_previews previews;
    report_control control;
    current_week().set_current_day(5); // Friday 11 December
    run_sign_on_sheet_report(control);
    CORVANE_VERIFY_BOXES(env);
    const auto printed = previews.read_printed();
    QCOMPARE(count_rows(QStringLiteral("report_monday")), 6);
    // The sign-on sheet covers only the day shown in the editor: all six rows go to report_monday
    // with day_nr 5, and the week-beginning table holds that day's date instead of the week's
    // start.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM report_monday WHERE day_nr = 5")), 6);
    // Loaded for the editor's location, with every booking of the people booked there.
    QCOMPARE(day_value(QStringLiteral("report_monday"), eve, QStringLiteral("1_From")),
             QStringLiteral("10:00"));
    QCOMPARE(day_value(QStringLiteral("report_monday"), eve, QStringLiteral("1_To")),
             QStringLiteral("16:00"));
    // Ann has no booking on day 5, so her row shows "-".
    QCOMPARE(day_value(QStringLiteral("report_monday"), ann, QStringLiteral("1_From")), QStringLiteral("-"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT roster_week_beginning FROM report_roster_week_beginning"))
                 .toString(),
             QStringLiteral("11 December 2026"));
    QCOMPARE(control.selection_formula, QString());
    const QString text = pdf_of_last(control, env, QStringLiteral("R09.pdf"));
    for (const char* expected :
         {"Sign On Sheet", "Date: 11 December 2026", "Eve Market", "10:00", "16:00", "05.00", "Signature on"})
        QVERIFY2(text.contains(QLatin1String(expected)),
                 qPrintable(QStringLiteral("%1 missing in\n%2").arg(expected, text)));
}

// Three settings that must stop the sign-on sheet before anything is written: all job descriptions
// selected, the split requirement grid in use (split -1), and class/job description mode, which
// changes only the wording of the message.
void test_roster_copy_reports::sign_on_sheet_needs_one_job_description_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("split");
    QTest::addColumn<int>("class_mode");
    QTest::addColumn<QString>("message");
    const QString jd = QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop down "
                                      "list, before running this report.");
    const QString cjd = QStringLiteral("Please select a 'Class/Job Description' in the 'Job Description' "
                                       "drop down list, before running this report.");
    QTest::newRow("all job descriptions") << 0 << 0 << 0 << jd;
    QTest::newRow("split requirement grid") << 1 << -1 << 0 << jd;
    QTest::newRow("class and job description mode") << 0 << 0 << 1 << cjd;
}

void test_roster_copy_reports::sign_on_sheet_needs_one_job_description() {
    QFETCH(int, selected);
    QFETCH(int, split);
    QFETCH(int, class_mode);
    QFETCH(QString, message);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    // The list holds 0, which stands for all job descriptions, and barista; the row's index picks
    // one of the two.
    test::set_job_description_list({0, barista}, selected);
    current_week().set_class_job_description_mode(class_mode);
    current_week().periods.split_parameter_grid = split;
    recording_previews previews;
    report_control control;
    // The expected box is registered before the run, and CORVANE_VERIFY_BOXES then checks that it
    // was shown.
    env.boxes().expect(message);
    run_sign_on_sheet_report(control);
    CORVANE_VERIFY_BOXES(env);
    QVERIFY(previews.shown.isEmpty());
    QCOMPARE(count_rows(QStringLiteral("report_monday")), 0);
    QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 9); // nothing saved
    // The user is taken to the job-description list, with the grid's selection cleared.
    QCOMPARE(editor.view.count_calls(QStringLiteral("focus_class_job_description_combo")), 1);
    QCOMPARE(editor.view.count_calls(QStringLiteral("reset_roster_grid_selection")), 1);
}

// Each row names an employee and a day number, and gives the four time columns expected in that
// day's table, joined by single spaces.
void test_roster_copy_reports::split_shift_rows_data() {
    QTest::addColumn<int>("department"); // 0: all departments
    QTest::addColumn<int>("employee");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("times"); // 1_From 1_To 2_From 2_To

    QTest::newRow("split shift") << 0 << ann << 1 << "06:00 10:00 16:00 20:00";
    QTest::newRow("two locations, all departments") << 0 << oneil << 1 << "08:00 12:00 13:00 17:00";
    QTest::newRow("one shift") << 0 << oneil << 2 << "09:00 17:00 - -";
    QTest::newRow("past midnight") << 0 << ben << 3 << "20:00 02:00 - -";
    QTest::newRow("elsewhere, all departments") << 0 << eve << 5 << "10:00 14:00 - -";
    // Under the front filter Eve's day 5 is all hyphens, while the run for all departments shows
    // her 10:00–14:00. O'Neil keeps both of his Monday shifts under the same filter.
    QTest::newRow("elsewhere, one department") << front << eve << 5 << "- - - -";
    QTest::newRow("two locations, one department") << front << oneil << 1 << "08:00 12:00 13:00 17:00";
    QTest::newRow("no booking") << 0 << finn << 4 << "- - - -";
}

void test_roster_copy_reports::split_shift_rows() {
    QFETCH(int, department);
    QFETCH(int, employee);
    QFETCH(int, day);
    QFETCH(QString, times);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    // Ann's day 1 already has two shifts, so this extra hour from 21:00 must leave the "split
    // shift" row at 06:00 10:00 16:00 20:00.
    add_booking(ann, 1, QTime(21, 0), 60, harbour, baker); // a third shift is not shown
    editor_state editor;
    recording_previews previews;
    report_control control;
    // A department of 0 in the data means no filter and is passed as std::nullopt.
    run_split_shift_report(control, department ? std::optional<int>(department) : std::nullopt);
    CORVANE_VERIFY_BOXES(env);
    const auto printed = previews.read_printed();
    // The table is picked by day number, as day_tables_follow_roster_days checks.
    const QString table = report_day_table(day);
    QStringList got;
    for (const char* column : {"1_From", "1_To", "2_From", "2_To"})
        got << day_value(table, employee, QLatin1String(column));
    QCOMPARE(got.join(u' '), times);
    // The split-shift roster fills only times: every row of the day's table keeps hours_on at 0.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE hours_on <> 0").arg(table)), 0);
    QCOMPARE(previews.shown.size(), 1);
    const QString text = pdf_of_last(control, env, QStringLiteral("R11.pdf"));
    QVERIFY2(text.contains(QLatin1String("Split Shift Roster")), qPrintable(text));
}

void test_roster_copy_reports::an_error_shows_the_box_and_restores_the_editor() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    // Deleting the shipped employee-copy report file makes the run fail with err_report_file.
    QVERIFY(QFile::remove(env.home() + QStringLiteral("corvanereports/R02-CORVANE-EmployeeCopy.rpt")));
    editor_state editor;
    recording_previews previews;
    report_control control;
    // The box must begin with the error number followed by "." and a carriage return. The check
    // below also requires the database file set off by blank lines, and the box must end with the
    // missing report's file name.
    env.boxes().expect(QStringLiteral("Error#: %1.\r").arg(err_report_file));
    run_employee_copy_report(control, bakery);
    CORVANE_VERIFY_BOXES(env);
    const QString box = env.boxes().texts().value(0);
    QVERIFY2(box.contains(QStringLiteral("\r\n\r\n") + env.database_file() + QStringLiteral("\r\n\r\n")) &&
                 box.endsWith(QLatin1String("R02-CORVANE-EmployeeCopy.rpt")),
             qPrintable(box));
    QVERIFY(previews.shown.isEmpty());
    // The progress window is gone and the editor shows its day for its location again: the
    // other days are no longer loaded with every location's bookings.
    QVERIFY(env.progress().windows().first()->closed);
    QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day(1,0)")), 1);
    // After the failure, days 2 to 7 are reset to 0 and day 1 is -1, so only the editor's own day
    // keeps a loaded state.
    for (int d = 2; d <= 7; ++d)
        QCOMPARE(current_week().data.days[d].loaded, 0);
    QCOMPARE(current_week().data.days[1].loaded, -1);
}

// The report saves the shown day first when it holds unsaved changes. A day only looked at is not
// written, so another planner's change to it since it was read stays, without a question.
void test_roster_copy_reports::the_shown_day_is_saved_first_only_when_edited_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("ann_rows_after");
    QTest::newRow("unedited, changed by another planner meanwhile") << false << 2;
    QTest::newRow("Ann taken off in memory") << true << 0;
}
// In the unedited case a second planner deletes O'Neil's Monday booking at location 2. If the
// report wrote the unchanged day back from memory, that row would return and the count would stay
// 2.
void test_roster_copy_reports::the_shown_day_is_saved_first_only_when_edited() {
    QFETCH(bool, edited);
    QFETCH(int, ann_rows_after);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    // Loads Monday for harbour as the editor's shown day; O'Neil holds two Monday bookings at this
    // point.
    load_roster_day(1, harbour, 0, 0, 0);
    const QString monday_oneil = QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 3"
                                                " AND \"Date\" = '2026-12-07 00:00:00'");
    QCOMPARE(count(monday_oneil), 2);
    if (edited) {
        // Clearing Ann's cells changes only memory. Her Monday rows disappear from Roster_Booking
        // only if the report saves the day before it runs.
        clear_employee_cells(1, find_employee_position(ann, 1), 0);
    } else {
        second_connection planner_b(env);
        planner_b.execute(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = 3"
                                         " AND \"Date\" = '2026-12-07 00:00:00' AND Location_Id = 2"));
    }
    recording_previews previews;
    report_control control;
    run_employee_copy_report(control, bakery);
    CORVANE_VERIFY_BOXES(env);
    QCOMPARE(previews.shown.size(), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 1"
                                  " AND \"Date\" = '2026-12-07 00:00:00'")),
             ann_rows_after);
    // When the day was edited, no other planner deleted anything, so O'Neil's two Monday bookings
    // stay.
    QCOMPARE(count(monday_oneil), edited ? 2 : 1);
}

// A location name with apostrophes must reach the work table and the PDF exactly as typed.
void test_roster_copy_reports::apostrophes_are_stored_as_typed() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    // The editor's location is switched to market, whose name contains two apostrophes.
    current_week().set_location_id(market);
    recording_previews previews;
    report_control control;
    run_split_shift_report(control, std::nullopt);
    CORVANE_VERIFY_BOXES(env);
    const auto printed = previews.read_printed();
    QCOMPARE(db::scalar(QStringLiteral("SELECT current_location_name FROM report_roster_week_beginning"))
                 .toString(),
             QStringLiteral("O'Brien's Market"));
    const QString text = pdf_of_last(control, env, QStringLiteral("R11m.pdf"));
    QVERIFY2(text.contains(QLatin1String("Location: O'Brien's Market")) &&
                 text.contains(QLatin1String("Sean O'Neil")),
             qPrintable(text));
}

CORVANE_TEST_MAIN(test_roster_copy_reports)

} // namespace
} // namespace test_roster_copy_reports_file

#include "test_roster_copy_reports.moc"
