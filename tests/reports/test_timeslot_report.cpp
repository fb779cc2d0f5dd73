// The time-slot reports: each stretch of equal location and job description of the week in the
// employee's rows, reconciled with the stored bookings; and the total labour cost notice.
#include "app/database_session.h"
#include "app/log.h"
#include "reports/report_control.h"
#include "reports/report_painter.h"
#include "reports/report_runs.h"
#include "reports/report_timeslot_tables.h"
#include "report_fixture.h"
#include "report_test_support.h"
#include "support/recording_windows.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::reports;

namespace test_timeslot_report_file {
namespace {

// One day of an employee's row: "start-finish location / job", or "" when free.
QString slot(int employee, int sequence_nr, int day) {
    // The day number goes into all four column names, so day 3 reads day3_start, day3_finish and
    // both day3 descriptions of the one row.
    db::query q(
        QStringLiteral("SELECT day%1_start, day%1_finish, day%1_description1, day%1_description2"
                       " FROM report_timeslot_description WHERE employee_id = :e AND sequence_nr = :s")
            .arg(day));
    q.bind(QStringLiteral(":e"), employee).bind(QStringLiteral(":s"), sequence_nr).exec();
    // "no row" tells a missing sequence row apart from a row whose day is free.
    if (!q.next())
        return QStringLiteral("no row");
    // An empty start marks a free day, returned as "" whatever the other three columns hold.
    if (q.text(0).isEmpty())
        return QString();
    // Example: 06:00, 10:00, Harbour Street, Baker give "06:00-10:00 Harbour Street / Baker".
    return QStringLiteral("%1-%2 %3 / %4").arg(q.text(0), q.text(1), q.text(2), q.text(3));
}

// One row is written per sequence number, so this is the number of rows the employee needs across
// the week.
int rows_of(int employee) {
    return count(QStringLiteral("SELECT COUNT(*) FROM report_timeslot_description WHERE employee_id = :e"),
                 {{QStringLiteral(":e"), employee}});
}

// The box text up to the employee's name; the mismatch test appends the name, the day and the
// closing sentence.
const QString mismatch_start =
    QStringLiteral("Error: create_timeslots_by_location_report: Reconciliation failed for ");

// Runs the time-slot report, its department and coloured versions, and the labour cost notice,
// checking the rows written to report_timeslot_description, the previews and the message boxes.
class test_timeslot_report : public QObject {
    Q_OBJECT

private slots:
    void slots_fill_rows_across_the_week_data();
    void slots_fill_rows_across_the_week();
    void reconciles_only_the_kinds_on_view_data();
    void reconciles_only_the_kinds_on_view();
    void a_real_mismatch_is_reported_once_rows_are_written();
    void department_and_coloured_versions();
    void a_department_without_employees();
    void total_labour_cost_data();
    void total_labour_cost();
};

// Each row gives employee, sequence number, day and the expected text; day 1 is Monday and day 6
// Saturday, as the boxes and labels below show.
void test_timeslot_report::slots_fill_rows_across_the_week_data() {
    QTest::addColumn<int>("employee");
    QTest::addColumn<int>("sequence_nr");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");

    // Ann's split shift fills two rows on the same day rather than two slots in one row.
    QTest::newRow("split shift, first") << ann << 1 << 1 << "06:00-10:00 Harbour Street / Baker";
    QTest::newRow("split shift, second") << ann << 2 << 1 << "16:00-20:00 Harbour Street / Baker";
    QTest::newRow("two locations, morning") << oneil << 1 << 1 << "08:00-12:00 Harbour Street / Barista";
    // A second location on the same day starts a slot in the next row.
    QTest::newRow("two locations, afternoon")
        << oneil << 2 << 1 << "13:00-17:00 O'Brien's Market / O'Hara's Counter";
    QTest::newRow("next day in the first row") << oneil << 1 << 2 << "09:00-17:00 Harbour Street / Barista";
    // O'Neil works one stretch on day 2, so his second row is free that day.
    QTest::newRow("no second slot that day") << oneil << 2 << 2 << "";
    // A shift past midnight stays on its start day, with its finish after midnight.
    QTest::newRow("past midnight") << ben << 1 << 3 << "20:00-02:00 Harbour Street / Baker";
    // A change of job at noon at the same location ends one slot and starts the next in row 2.
    QTest::newRow("job change starts a slot") << eve << 2 << 5 << "12:00-14:00 O'Brien's Market / Barista";
    // An employee without bookings still gets one row with every day free.
    QTest::newRow("nobody booked: row 1, empty") << finn << 1 << 1 << "";
    QTest::newRow("nobody booked: no row 2") << finn << 2 << 1 << "no row";
}

void test_timeslot_report::slots_fill_rows_across_the_week() {
    QFETCH(int, employee);
    QFETCH(int, sequence_nr);
    QFETCH(int, day);
    QFETCH(QString, text);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    // Eve changes job at noon in the middle of her stretch at the market.
    run(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = 5"));
    add_booking(eve, 5, QTime(10, 0), 120, market, counter);
    add_booking(eve, 5, QTime(12, 0), 120, market, barista);
    editor_state editor;
    recording_previews previews;
    report_control control;
    // Department 0 prints R16 over everyone, with no selection formula.
    run_timeslot_report(control, 0);
    CORVANE_VERIFY_BOXES(env);
    // The work table is read while the printed result is held.
    const auto printed = previews.read_printed();
    QCOMPARE(slot(employee, sequence_nr, day), text);
    QCOMPARE(rows_of(finn), 1);
    QCOMPARE(rows_of(ann), 2);
    QCOMPARE(rows_of(oneil), 2);
    QCOMPARE(control.report_file_name.section(u'/', -1),
             QStringLiteral("R16-CORVANE-EmployeeTimeSlotDescription.rpt"));
    QCOMPARE(control.selection_formula, QString());
    QCOMPARE(control.settings.value(10).toBool(), true);
    QCOMPARE(control.settings.value(42).toInt(), 1);
    // The report's connection ends with the current session's database path.
    QVERIFY(control.connect.endsWith(g_database_connection.database_path));
    const auto& window = *env.progress().windows().first();
    // The progress window is closed when the run ends.
    QVERIFY(window.closed);
    // Label3 follows the comparison employee by employee, day by day; the bar the first pass.
    QVERIFY2(window.label3.contains(QStringLiteral("Ann Baker\r\nMonday\r\n8\r\n8\r\n")),
             qPrintable(window.label3.join(u'|')));
    QVERIFY(window.label3.contains(QStringLiteral("Ben Night\r\nWednesday\r\n6\r\n6\r\n")));
    QCOMPARE(window.values.first(), 17); // one of six employees entered
    // The roster day is drawn again exactly once after the run.
    QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day(1,0)")), 1);
}

void test_timeslot_report::reconciles_only_the_kinds_on_view_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("boxes");
    // Dana is planned 08:00-12:00 and attended 08:00-11:00 on day 2.
    QTest::newRow("scheduled") << 100 << QStringList();
    QTest::newRow("attendance") << 101 << QStringList();
}

void test_timeslot_report::reconciles_only_the_kinds_on_view() {
    QFETCH(int, view);
    QFETCH(QStringList, boxes);
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    current_week().data.booking_view_mode = view;
    editor_state editor;
    recording_previews previews;
    report_control control;
    run_timeslot_report(control, 0);
    CORVANE_VERIFY_BOXES(env);
    QCOMPARE(env.boxes().texts(), boxes);
    const auto printed = previews.read_printed();
    // View 100 prints Dana's planned 08:00-12:00; view 101 prints her attended 08:00-11:00.
    QCOMPARE(slot(dana, 1, 2), view == 100 ? QStringLiteral("08:00-12:00 Harbour Street / Barista")
                                           : QStringLiteral("08:00-11:00 Harbour Street / Barista"));
}

void test_timeslot_report::a_real_mismatch_is_reported_once_rows_are_written() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    // Two planned rows that overlap: 6 hours on the roster, 8 stored.
    add_booking(eve, 6, QTime(10, 0), 240, market, counter);
    add_booking(eve, 6, QTime(12, 0), 240, market, counter);
    editor_state editor;
    recording_previews previews;
    report_control control;
    // The box names the employee and the day; day 6 reads Saturday.
    env.boxes().expect(mismatch_start +
                       QStringLiteral("Eve Market\r\n on day Saturday\r\n\r\nThe printed report does not "
                                      "reflect the saved data in the Corvane database."));
    run_timeslot_report(control, 0);
    CORVANE_VERIFY_BOXES(env);
    const auto printed = previews.read_printed();
    // The overlapping bookings print as one slot, 10:00 to 16:00.
    QCOMPARE(slot(eve, 1, 6), QStringLiteral("10:00-16:00 O'Brien's Market / O'Hara's Counter"));
    // The mismatch does not stop the report: the preview is still shown once.
    QCOMPARE(previews.shown.size(), 1);
}

void test_timeslot_report::department_and_coloured_versions() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    editor_state editor;
    recording_previews previews;
    report_control control;
    run_timeslot_report(control, front);
    QCOMPARE(control.selection_formula, QStringLiteral("{Department.Department_Id} = 2"));
    // Ann's rows are counted while the printed result is held; she is outside the selected
    // department and has none.
    QCOMPARE(
        [&] {
            const auto printed = previews.read_printed();
            return rows_of(ann);
        }(),
        0);
    QCOMPARE(previews.shown.last()->file_name,
             QStringLiteral("R17-CORVANE-EmployeeTimeSlotDescriptionByDepartment.rpt"));
    QCOMPARE(previews.captions.last(), QString());
    // Only the coloured version logs how it opens its report.
    const auto opening_lines = [] {
        return log_lines(log_file_path()).filter(QStringLiteral("create_timeslots_by_location_report\t"));
    };
    QVERIFY(opening_lines().isEmpty());

    // The third argument asks for the coloured version, here over all departments.
    run_timeslot_report(control, 0, true);
    const QString log_source = QStringLiteral("create_timeslots_by_location_report\t");
    // Exactly these three lines, in this order; the last ends with the session's database path.
    QCOMPARE(opening_lines(), (QStringList{log_source + QStringLiteral("Opening the Report"),
                                           log_source + QStringLiteral("Setting the report margins etc"),
                                           log_source + QStringLiteral("Setting Table database name to: ") +
                                               db::database_path()}));
    QCOMPARE(control.selection_formula, QString());
    QCOMPARE(previews.captions.last(), QStringLiteral("Report Viewer"));
    const std::shared_ptr<const report_document> coloured = previews.shown.last();
    QCOMPARE(coloured->kind, report_kind::coloured_slots);
    // Slots are filled in their job description's colour, free days are not.
    int filled = 0;
    int free = 0;
    // Each row band is counted from its second cell on, the first column left out; a valid fill
    // counts as filled, any other cell as free.
    for (const report_page& page : coloured->pages)
        for (const report_band& band : page.bands)
            if (band.kind == report_band_kind::row)
                for (int c = 1; c < band.cells.size(); ++c)
                    (band.fills.value(c).isValid() ? filled : free) += 1;
    QCOMPARE(filled, 8); // Ann 2, Ben 1, O'Neil 3, Dana 1, Eve 1
    QVERIFY(free > 0);
    // The coloured document is written and read back; the past-midnight slot "20:00-02:00" must be
    // printed.
    const QString pdf = env.home() + QStringLiteral("R18.pdf");
    write_report_pdf(*coloured, pdf);
    const QString text = pdf_text(pdf);
    for (const char* expected :
         {"Coloured Job Descriptions", "Sean O'Neil", "O'Hara's Counter", "Wednesday", "20:00-02:00"})
        QVERIFY2(text.contains(QLatin1String(expected)),
                 qPrintable(QStringLiteral("%1 missing in\n%2").arg(expected, text)));
    CORVANE_VERIFY_BOXES(env);
}

void test_timeslot_report::a_department_without_employees() {
    test_environment env;
    set_up_week();
    use_shipped_reports(env);
    add_organisation();
    run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (3, 'Empty')"));
    // A refused run writes nothing to the file: an earlier row stays as it was.
    run(QStringLiteral("INSERT INTO report_timeslot_description (employee_id, sequence_nr) VALUES (1, 1)"));
    editor_state editor;
    recording_previews previews;
    report_control control;
    env.boxes().expect(QStringLiteral(
        "There are no Employees in the Department, Empty.\r\n\r\nThis report can be invoked for "
        "Departments containing Employees, or for all Departments."));
    run_timeslot_report(control, 3);
    CORVANE_VERIFY_BOXES(env);
    // Only the preset row remains, and no preview is shown.
    QCOMPARE(count_rows(QStringLiteral("report_timeslot_description")), 1);
    QVERIFY(previews.shown.isEmpty());
    // The roster day is still drawn once after the refused run.
    QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day(1,0)")), 1);
}

void test_timeslot_report::total_labour_cost_data() {
    QTest::addColumn<bool>("bookings");
    QTest::addColumn<QString>("total");
    // Ann 8 h and Ben 6 h at 20.00, O'Neil 16 h, Dana 4 h and Eve 4 h at 25.00: 880.00. Dana's
    // 3 attended hours record the same work as her planned ones and are not paid again.
    QTest::newRow("the week") << true << "880.00";
    // With every booking removed, the notice reads "00.00".
    QTest::newRow("no bookings") << false << "00.00";
}

void test_timeslot_report::total_labour_cost() {
    QFETCH(bool, bookings);
    QFETCH(QString, total);
    test_environment env;
    set_up_week();
    add_organisation();
    if (!bookings)
        run(QStringLiteral("DELETE FROM Roster_Booking"));
    editor_state editor;
    // The whole box text must match, with the total right after " $".
    env.boxes().expect(
        QStringLiteral("The total labor Cost for this roster:\r\n- for period 07 Dec 2026 to 13 Dec 2026\r\n"
                       "- based on the Class structures entered for your organisation;\r\nis:\r\n\r\n $") +
        total);
    show_total_wages();
    CORVANE_VERIFY_BOXES(env);
    // Exactly one box is shown: the cost notice.
    QCOMPARE(env.boxes().texts().size(), 1);
    QCOMPARE(editor.view.count_calls(QStringLiteral("display_roster_day(1,0)")), 1);
}

CORVANE_TEST_MAIN(test_timeslot_report)

} // namespace
} // namespace test_timeslot_report_file

#include "test_timeslot_report.moc"
#include "roster/model/roster_week.h"
