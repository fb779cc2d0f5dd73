// Report lines: the staff utilisation analysis, the variance command around it and the check
// report that prints the lines the roster check and the scheduling run leave.
#include "data/ztable_report_line.h"
#include "reports/report_control.h"
#include "reports/report_engine.h"
#include "reports/report_files.h"
#include "reports/report_painter.h"
#include "reports/report_runs.h"
#include "reports/report_utilisation_tables.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_week.h"
#include "report_fixture.h"
#include "report_test_support.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::reports;

namespace test_utilisation_report_file {
namespace {

QStringList lines_of_group(int group) {
    QStringList lines;
    db::query q(QStringLiteral("SELECT line_text FROM Report_Line WHERE week_day_nr = :g ORDER BY Line_Nr"));
    q.bind(QStringLiteral(":g"), group).exec();
    while (q.next())
        lines << q.value(0).toString();
    return lines;
}

// Writes the control's last document to a PDF under the environment's home and returns its text
// with whitespace collapsed by simplified(). The expected fragments must therefore use single
// spaces: the stored "for Week':   00.75" is checked as "for Week': 00.75". The command must have
// left a document in control.last_document().
QString printed(const report_control& control, const test_environment& env, const QString& name) {
    const QString pdf = env.home() + name;
    write_report_pdf(*control.last_document(), pdf);
    return pdf_text(pdf).simplified();
}

// Checks each fragment on its own, and a failure names the missing fragment and the whole text.
// QVERIFY2 returns only from this helper, so the caller's later checks still run after a failure.
void verify_contains(const QString& text, const QStringList& expected) {
    for (const QString& e : expected)
        QVERIFY2(text.contains(e), qPrintable(QStringLiteral("%1 missing in\n%2").arg(e, text)));
}

// Each *_data slot fills the rows that its same-named test reads back through QFETCH, in the order
// of the columns.
class test_utilisation_report : public QObject {
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
    void summary_and_class_lines();
    void utilisation_command_prints_the_lines();
    void commands_need_one_job_description_data();
    void commands_need_one_job_description();
    void variance_command_empties_the_lines_and_names_the_days();
    void check_report_formula_data();
    void check_report_formula();
};

// Worked percentages for the rows: 0.75 required against 180 minimum leaves 1 - 0.75/180 =
// 0.99583, printed 99.58%. In the third row, 32.75 required against 6 x 5 = 30 maximum is
// 2.75/32.75 = 0.08397 over, printed 08.40%. A maximum of 0 leaves the whole requirement
// uncovered, so it prints 100.00%. Group 0 marks the row where no verdict line may be written.
void test_utilisation_report::verdict_data() {
    QTest::addColumn<double>("class_minimum"); // per employee; six employees at the harbour
    QTest::addColumn<int>("class_maximum");
    QTest::addColumn<bool>("large_requirement"); // 32 more hours on day 3
    QTest::addColumn<bool>("no_department");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("line");
    // 0.75 required hours against 180 minimum hours.
    QTest::newRow("more staff than required")
        << 30.0 << 40 << false << false << 12 << " for this Location by 99.58%.";
    QTest::newRow("staff maximum below the requirement")
        << 0.0 << 0 << false << false << 18 << " to the extent of 100.00%.";
    // 32.75 required, 6 x 5 hours at most.
    QTest::newRow("partly over-utilised") << 0.0 << 5 << true << false << 18 << " to the extent of 08.40%.";
    // 32.75 required between 30 and 240, a few barista hours booked.
    QTest::newRow("booked below the staff minimum")
        << 5.0 << 40 << true << false << 20
        << "The current schedule does not meet the Minimum requirements of the staff ";
    QTest::newRow("no verdict") << 0.0 << 40 << false << false << 0 << "";
}

// Sets the weekly limits on every Class row, optionally adds requirements and removes location 1
// from its departments, then builds the utilisation lines for the harbour and barista.
void test_utilisation_report::verdict() {
    QFETCH(double, class_minimum);
    QFETCH(int, class_maximum);
    QFETCH(bool, large_requirement);
    QFETCH(bool, no_department);
    QFETCH(int, group);
    QFETCH(QString, line);
    test_environment env;
    set_up_week();
    add_organisation();
    db::execute(QStringLiteral("UPDATE Class SET Min_Hrs_Week = :mi, Max_Hrs_Week = :ma"),
                {{QStringLiteral(":mi"), class_minimum}, {QStringLiteral(":ma"), class_maximum}});
    if (large_requirement) {
        QList<QPair<int, int>> periods;
        for (int p = 1; p <= 64; ++p)
            periods.append({p, 2});
        // Added to the existing 0.75 this gives the 32.75 required hours that the row comments
        // use.
        add_requirement(3, barista, periods);
    }
    if (no_department)
        run(QStringLiteral("DELETE FROM Department_Location WHERE Location_Id = 1"));
    editor_state editor;
    create_utilisation_report_data(harbour, 0, 0, barista);
    // Verdict lines occupy groups 8 to 22; lines in any other group are summary or class lines and
    // do not count.
    const int verdict_lines =
        count(QStringLiteral("SELECT COUNT(*) FROM Report_Line WHERE week_day_nr BETWEEN 8 AND 22"));
    if (group == 0) {
        QCOMPARE(verdict_lines, 0);
    } else {
        // The failure message lists the group's lines joined by '|', which shows what was written
        // instead.
        QVERIFY2(lines_of_group(group).contains(line), qPrintable(lines_of_group(group).join(u'|')));
        // Exactly one of the three verdicts, each ending with the rule.
        QCOMPARE(verdict_lines, group == 20 ? 3 : 6);
    }
    CORVANE_VERIFY_BOXES(env);
}

// The 180 and 240 below are six employees times 30 and 40 hours, the same figures the verdict rows
// set explicitly.
void test_utilisation_report::summary_and_class_lines() {
    test_environment env;
    set_up_week();
    add_organisation();
    // 09:30 to 10:15 crosses one hour boundary: one more hour in the per-class line.
    add_booking(finn, 4, QTime(9, 30), 45, market, counter);
    // This stale group-9 line, left by an earlier run, must be gone after the run. The check below
    // confirms that the report data is rebuilt rather than appended to.
    insert_report_line(QStringLiteral("a last run's line"), 9);
    editor_state editor;
    create_utilisation_report_data(harbour, 0, 0, barista);
    QCOMPARE(lines_of_group(1),
             QStringList{QStringLiteral("Total 'Workforce Requirement' Hours for Week':   00.75")});
    QCOMPARE(lines_of_group(4),
             QStringList{QStringLiteral("Total 'Minimum Hours Per Week' required by Employees "
                                        "available for this Location:   180.00")});
    QCOMPARE(lines_of_group(5),
             QStringList{QStringLiteral("Total 'Maximum Hours Per Week' required by Employees "
                                        "available for this Location:   240.00")});
    // Group 2 is a single empty spacer line, and group 7 is a rule of 68 underscores.
    QCOMPARE(lines_of_group(2), QStringList{QString()});
    QCOMPARE(lines_of_group(7), QStringList{QString(68, QLatin1Char('_'))});
    QCOMPARE(lines_of_group(25),
             QStringList{QStringLiteral("Total 'Minimum Hours Per Week' required for Full Time = 180")});
    // Every booking of the week, scheduled and attended, at every location.
    QCOMPARE(lines_of_group(28),
             QStringList{QStringLiteral("Total Hours allocated to Employees of 'Full Time' Class. = 42")});
    // The per-class detail uses group 26 with two lines; group 27 stays empty for this
    // organisation.
    QCOMPARE(lines_of_group(26).size(), 2);
    QCOMPARE(lines_of_group(27).size(), 0);
    // Without this booking, the printed R12 report in the next test shows 41, so the 45-minute
    // booking accounts for the step to 42.
    QVERIFY(!lines_of_group(9).contains(QStringLiteral("a last run's line")));
    // Numbered from 1 in the order written.
    QCOMPARE(count(QStringLiteral("SELECT MIN(Line_Nr) FROM Report_Line")), 1);
    QCOMPARE(count(QStringLiteral("SELECT MAX(Line_Nr) FROM Report_Line")),
             count(QStringLiteral("SELECT COUNT(*) FROM Report_Line")));
    // The last line written belongs to group 28, the per-class total.
    QCOMPARE(count(QStringLiteral("SELECT week_day_nr FROM Report_Line ORDER BY Line_Nr DESC LIMIT 1")), 28);
    CORVANE_VERIFY_BOXES(env);
}

void test_utilisation_report::utilisation_command_prints_the_lines() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    // The editor's day is loaded first so the test can check afterwards that the command restores
    // it.
    load_roster_day(1, harbour, 0, 0, barista); // the day the editor shows
    recording_previews previews;
    report_control control;
    // The stale formula would restrict the print to group 1; the command must clear it so that
    // every group prints.
    control.selection_formula = QStringLiteral("{Report_Line.week_day_nr} = 1"); // a last run's
    run_utilisation_report(control);
    CORVANE_VERIFY_BOXES(env);
    QCOMPARE(previews.shown.size(), 1);
    QVERIFY(control.report_file_name.endsWith(QLatin1String("R12-CORVANE-UtilisationAnalysis.rpt")));
    QVERIFY(control.selection_formula.isEmpty());
    verify_contains(printed(control, env, QStringLiteral("R12.pdf")),
                    {QStringLiteral("Staff Utilisation Analysis"),
                     QStringLiteral("Week beginning 07 December 2026"),
                     QStringLiteral("Total 'Workforce Requirement' Hours for Week': 00.75"),
                     QStringLiteral("The Allocated Hours for this schedule Under-Utilises your staff"),
                     QStringLiteral("Total Hours allocated to Employees of 'Full Time' Class. = 41"),
                     QStringLiteral("Page 1 of 1")});
    // The editor shows its day again.
    QVERIFY(current_week().data.days[1].loaded != 0);
    QVERIFY(current_week().data.days[2].loaded == 0);
}

// The list {0, barista} puts the "all" entry at index 0. Either index 0 or a split grid of -1
// stops the command. The messages differ only in the report name.
void test_utilisation_report::commands_need_one_job_description_data() {
    QTest::addColumn<bool>("variance");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("split");
    QTest::addColumn<QString>("message");
    QTest::newRow("utilisation, all job descriptions")
        << false << 0 << 0
        << "Please select a 'Job Description' in the 'Job Description' drop down list, before running the "
           "Utilisation Report.";
    QTest::newRow("utilisation, split grid")
        << false << 1 << -1
        << "Please select a 'Job Description' in the 'Job Description' drop down list, before running the "
           "Utilisation Report.";
    QTest::newRow("variance, all job descriptions")
        << true << 0 << 0
        << "Please select a 'Job Description' in the 'Job Description' drop down list, before running the "
           "Requirements to Allocation Variance Report.";
}

// The command must stop before writing anything. The "kept" line survives, no variance rows appear
// and nothing is previewed.
void test_utilisation_report::commands_need_one_job_description() {
    QFETCH(bool, variance);
    QFETCH(int, selected);
    QFETCH(int, split);
    QFETCH(QString, message);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    insert_report_line(QStringLiteral("kept"), 1);
    editor_state editor;
    test::set_job_description_list({0, barista}, selected);
    current_week().periods.split_parameter_grid = split;
    recording_previews previews;
    report_control control;
    // The box is expected before the command runs; CORVANE_VERIFY_BOXES afterwards checks that it
    // was actually shown.
    env.boxes().expect(message);
    if (variance)
        run_hour_variance_report(control);
    else
        run_utilisation_report(control);
    // The split setting is put back before the checks so that later code does not run on a split
    // grid.
    current_week().periods.split_parameter_grid = 0;
    CORVANE_VERIFY_BOXES(env);
    QVERIFY(previews.shown.isEmpty());
    QCOMPARE(lines_of_group(1), QStringList{QStringLiteral("kept")});
    QCOMPARE(count_rows(QStringLiteral("report_variance")), 0);
    // The user is taken to the job-description list, with the grid's selection cleared.
    QCOMPARE(editor.view.count_calls(QStringLiteral("focus_class_job_description_combo")), 1);
    QCOMPARE(editor.view.count_calls(QStringLiteral("reset_roster_grid_selection")), 1);
}

void test_utilisation_report::variance_command_empties_the_lines_and_names_the_days() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    insert_report_line(QStringLiteral("a check line"), 1);
    // Overwriting every day name lets the test see that the run writes its own names into the
    // printed copy while the database keeps 'x'.
    run(QStringLiteral("UPDATE Days SET Day_Name = 'x'"));
    editor_state editor;
    recording_previews previews;
    report_control control;
    control.selection_formula = QStringLiteral("{Days.Day_Nr} <= 7");
    run_hour_variance_report(control);
    CORVANE_VERIFY_BOXES(env);
    QCOMPARE(previews.shown.size(), 1);
    QVERIFY(control.report_file_name.endsWith(QLatin1String("R07-CORVANE-HourVariance.rpt")));
    QVERIFY(control.selection_formula.isEmpty());
    {
        // What the run wrote is in the copy it printed from; the file is left as it was.
        const auto printed_copy = previews.read_printed();
        QCOMPARE(count_rows(QStringLiteral("Report_Line")), 0);
        QCOMPARE(count_rows(QStringLiteral("report_variance")), 7);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Days WHERE Day_Name = 'x'")), 0);
    }
    // Once the copy is gone, the earlier check line, the empty variance table and the 'x' names
    // are all back as they were.
    QCOMPARE(lines_of_group(1), QStringList{QStringLiteral("a check line")});
    QCOMPARE(count_rows(QStringLiteral("report_variance")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Days WHERE Day_Name = 'x'")), 7);
    verify_contains(printed(control, env, QStringLiteral("R07.pdf")),
                    {QStringLiteral("Requirements to Allocation Variance"),
                     QStringLiteral("Week beginning 07 December 2026")});
}

// With no formula the whole-week line of group 9 prints. Under "{Days.Day_Nr} <= 7", which the
// scheduling run passes, it is left out.
void test_utilisation_report::check_report_formula_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("week_lines");
    QTest::newRow("check command") << QString() << true;
    QTest::newRow("after scheduling") << QStringLiteral("{Days.Day_Nr} <= 7") << false;
}

void test_utilisation_report::check_report_formula() {
    QFETCH(QString, formula);
    QFETCH(bool, week_lines);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    // The doubled apostrophe is the escape inside the SQL literal; the printed report shows a
    // single one.
    insert_report_line(QStringLiteral("Sean O''Neil is short of 2 hours"), 2);
    insert_report_line(QStringLiteral("Whole week line"), 9);
    recording_previews previews;
    report_control control;
    run_check_report(control, formula);
    CORVANE_VERIFY_BOXES(env);
    QCOMPARE(previews.shown.size(), 1);
    // Unlike the utilisation and variance commands, the check report keeps the formula it was
    // given.
    QCOMPARE(control.selection_formula, formula);
    const QString text = printed(control, env, QStringLiteral("R01.pdf"));
    verify_contains(text,
                    {QStringLiteral("Roster Check"), QStringLiteral("Sean O'Neil is short of 2 hours")});
    QCOMPARE(text.contains(QLatin1String("Whole week line")), week_lines);
}

CORVANE_TEST_MAIN(test_utilisation_report)

} // namespace
} // namespace test_utilisation_report_file

#include "test_utilisation_report.moc"
