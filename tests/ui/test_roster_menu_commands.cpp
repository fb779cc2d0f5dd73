// The week editor's Report, Import / Export, AutoAssist and Employee look-up items, triggered from
// the editor's own menus on a small organisation: each item runs its work on the database and
// leaves the editor on the day it showed.
#include "app/database_session.h"
#include "app/preferences.h"
#include "app/session_operator.h"
#include "interchange/create_attache_t5_file_frm.h"
#include "interchange/export_quickbooks_frm.h"
#include "interchange/import_par_ta_frm.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "reports/report_control.h"
#include "reports/report_test_support.h"
#include "roster/dialogs/supernumery_frm.h"
#include "roster/dialogs/where_is_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "dialogs/generic_select_frm.h"
#include "support/editor_fixture.h"
#include "support/attendance_fixture.h"
#include "support/editor_session.h"
#include "support/shown_dialog.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_menu_commands_file {
namespace {

// Fixed clock for the environments that take it, so the editor opens on the week holding this
// Thursday, and its Monday (day 1) is where the bookings these tests read sit.
const QDateTime thursday(QDate(2026, 12, 10), QTime(9, 0));

// Runs `act` on the modal window W once it shows; `acted` tells that it did.
template <class W> void while_modal(const std::function<void(W&)>& act, bool& acted) {
    // The single shot has to be queued before the menu item is triggered: the trigger blocks in
    // the dialog's modal loop, and that loop runs this timer. If no W is shown by then, nothing is
    // done and `acted` stays false, so the caller's QVERIFY(acted) fails instead of the test
    // hanging. `act` is copied into the lambda because the reference passed in does not outlive
    // this call, while `acted` is held by reference and must live in the caller until the timer
    // fires.
    QTimer::singleShot(0, [act, &acted] {
        W* window = test::shown_dialog<W>();
        if (!window)
            return;
        act(*window);
        acted = true;
    });
}

// Answers the department or location pick list: the entry named, or Cancel when empty.
void answer_pick(const QString& entry, bool& acted) {
    while_modal<generic_select_frm>(
        [entry](generic_select_frm& pick) {
            if (entry.isEmpty()) {
                // Command2 dismisses the list without a choice, so the menu item that asked sees
                // the pick refused.
                QTest::mouseClick(pick.Command2, Qt::LeftButton);
                return;
            }
            // findText gives -1 for a name not in the list, which leaves the combo with no current
            // entry before Command1 confirms.
            pick.Combo1->setCurrentIndex(pick.Combo1->findText(entry));
            QTest::mouseClick(pick.Command1, Qt::LeftButton);
        },
        acted);
}

// The file of the editor's last report run.
QString report_file(roster_frm& editor) {
    // Keeps the text after the last slash only, so "reports/R01-CORVANE-CheckCorvane.rpt" compares
    // as "R01-CORVANE-CheckCorvane.rpt"; a name without a slash comes back whole.
    return editor.CrystalReport1().report_file_name.section(u'/', -1);
}

// What the editor shows afterwards: the same day with the same employees.
QStringList shown_employees() {
    QStringList names;
    // Employees on a day record are numbered from position 1 to employee_count. The ids come back
    // in shown order, so a comparison also catches a change of order, not only of membership.
    const roster_day_record& d = current_week().data.days[current_week().current_day()];
    for (int position = 1; position <= d.employee_count; ++position)
        names << QString::number(d.employees[position].employee_Id);
    return names;
}

int stored_bookings() {
    // Counts every booking, planned and actual alike; the fixture organisation starts with four,
    // and tests compare against that to show a command wrote nothing.
    return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking"));
}

class test_roster_menu_commands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { test::start_editor_session(); }
    // The payroll window and the editor are unloaded before the shared connection is reset and the
    // session ends, so neither outlives the database it was opened on.
    void cleanup() {
        unload_form<create_attache_t5_file_frm>();
        unload_form<roster_frm>();
        // Puts the global connection back to a default record so the next test opens its own.
        g_database_connection = database_connection_record();
        test::end_editor_session();
    }

    // AutoAssist > AutoAssign 'Breaks': the compulsory breaks open in memory and on the grid, the
    // day is not saved, and Undo brings the day back as last saved; a later save writes them.
    void auto_assign_breaks_then_undo() {
        test_environment env;
        add_editor_organisation();
        // Two hours before a half-hour break: Ava's 09:00-13:00 loses 11:00-11:30.
        run(QStringLiteral(
            "UPDATE Class SET Hrs_Before_Break = 2, Length_Of_Compulsory_Break = 0.5 WHERE Class_Id = 1"));
        // Scaling by ten lets the integer helper read the stored hours: 2 becomes 20, which proves
        // the update reached class 1 before the editor loads it.
        QCOMPARE(count(QStringLiteral("SELECT Hrs_Before_Break * 10 FROM Class WHERE Class_Id = 1")), 20);
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        QAction* undo = editor.menu_item(QStringLiteral("Undo"));
        QVERIFY(!undo->isEnabled());
        // Periods are quarter hours counted from 1 at midnight: (45 - 1) × 15 min = 660 min =
        // 11:00, so the half-hour break covers periods 45 and 46.
        const int ava = 1, eleven = 45;
        // Reads Monday (day 1) for the employee at position 1, straight from the in-memory week
        // rather than the grid.
        const auto cell = [](int period) { return current_week().data.days[1].cells(period, 1); };
        QCOMPARE(cell(eleven).location_id, 1);
        // The location's head count at 11:00 before the pass; each break period should lower it by
        // one.
        const int tally = current_week().staff_tally[1][eleven];
        auto* grid = editor.findChild<grid_control*>(QStringLiteral("Grid"));

        trigger(editor, "mnuOption_AutoAssignBreaks");

        for (int p : {eleven, eleven + 1}) {
            QCOMPARE(cell(p).location_id, 0);
            QCOMPARE(cell(p).break_flag, -1);
            // The grid is zero-based while positions and periods start at 1, hence the two minus
            // ones.
            QCOMPARE(grid->text_at(ava - 1, p - 1), QStringLiteral("b"));
            QCOMPARE(current_week().staff_tally[1][p], tally - 1);
        }
        // Periods 44 (10:45) and 47 (11:30) border the break and must stay at the location, so the
        // break is exactly two periods wide.
        QCOMPARE(cell(eleven - 1).location_id, 1);
        QCOMPARE(cell(eleven + 2).location_id, 1);
        QVERIFY(day_has_unsaved_changes(1));
        QVERIFY(undo->isEnabled());
        // Ava's planned (Actual = 0) Monday row, still whole with no break periods; it is counted
        // again after Undo to show neither the pass nor the Undo touched the database.
        const QString stored = QStringLiteral(
            "SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 1 AND Actual = 0 AND \"Date\" = "
            "'2026-12-07 00:00:00' AND start_time = '09:00' AND finish_time = '13:00' AND break_period_count "
            "= 0");
        QCOMPARE(count(stored), 1);

        undo->trigger();
        // Undo restores the cell, its flag and the tally together, and leaves nothing more to
        // undo.
        QCOMPARE(cell(eleven).location_id, 1);
        QCOMPARE(cell(eleven).break_flag, 0);
        QCOMPARE(current_week().staff_tally[1][eleven], tally);
        QVERIFY(!day_has_unsaved_changes(1));
        QVERIFY(!undo->isEnabled());
        QCOMPARE(count(stored), 1);

        // Run again and saved, the break is written: the save finds the day's rows as last read.
        trigger(editor, "mnuOption_AutoAssignBreaks");
        // Saving through the toolbar's "save" handler, as a click on that button would.
        editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        QVERIFY(!day_has_unsaved_changes(1));
        // Ava's shift is stored as its two runs around the break.
        const QStringList ava_rows = test::booking_rows_of(QStringLiteral("2026-12-07 00:00:00"))
                                         .filter(QRegularExpression(QStringLiteral("^1\\|")));
        // Both rows keep the shift's 09:00–13:00 text, while their start and finish datetimes
        // split at 11:00 and 11:30 around the break.
        QCOMPARE(ava_rows, (QStringList{"1|1|1|0|2|09:00|13:00|2026-12-07 09:00:00|2026-12-07 11:00:00",
                                        "1|1|1|0|0|09:00|13:00|2026-12-07 11:30:00|2026-12-07 13:00:00"}));
        CORVANE_VERIFY_BOXES(env);
    }

    // A click on the day label flags the short gaps of the week's first day and marks them on the
    // grid, whatever day is shown; a gap longer than the compulsory break is left alone.
    void day_label_marks_the_first_days_gaps() {
        test_environment env;
        add_editor_organisation();
        run(QStringLiteral("UPDATE Class SET Length_Of_Compulsory_Break = 0.5 WHERE Class_Id = 1"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // Clicking button(1) moves the editor to day 2, so the label click below runs while
        // another day is shown.
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")), Qt::LeftButton);
        QCOMPARE(current_week().current_day(), 2);
        // Ava's Monday 09:00-13:00 opened at 11:00-11:30 (two periods) and 12:00-12:45 (three).
        roster_day_record& monday = current_week().data.days[1];
        const int ava = 1, eleven = 45, noon = 49;
        for (int p : {eleven, eleven + 1, noon, noon + 1, noon + 2})
            monday.cells(p, ava).location_id = 0;
        auto* grid = editor.findChild<grid_control*>(QStringLiteral("Grid"));

        // With a half-hour compulsory break, the two-period gap (30 min) qualifies and the
        // three-period gap (45 min) is longer, so only the first is flagged.
        QTest::mouseClick(editor.findChild<QLabel*>(QStringLiteral("day_label")), Qt::LeftButton);

        for (int p : {eleven, eleven + 1}) {
            QCOMPARE(monday.cells(p, ava).break_flag, -1);
            QCOMPARE(grid->text_at(ava - 1, p - 1), QStringLiteral("b"));
        }
        for (int p : {noon, noon + 1, noon + 2}) {
            QCOMPARE(monday.cells(p, ava).break_flag, 0);
            QVERIFY(grid->text_at(ava - 1, p - 1) != QStringLiteral("b"));
        }
        QCOMPARE(current_week().current_day(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // Items that need nothing chosen: the report, its work table and how many rows it holds.
    void report_items_run_their_reports_data() {
        // Each row names the menu item's object name, the report file it must run, a work table
        // (or a filtered query on one) and the row count expected there.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        // Four employees, one row per employee in each day table.
        QTest::newRow("managerial copy, all departments") << "mnuOption_Mangerial_Copy_All_Departments"
                                                          << "R08-CORVANE-ManagerialCopy.rpt"
                                                          << "report_monday" << 4;
        QTest::newRow("split shift roster, all departments") << "Split_Shift_Roster_All_Departments"
                                                             << "R11-CORVANE-SplitShiftCorvane.rpt"
                                                             << "report_total_hours" << 4;
        QTest::newRow("time slots, all departments") << "mnuOption_ReportSplitShiftByLocjobDescAllDeptsStd"
                                                     << "R16-CORVANE-EmployeeTimeSlotDescription.rpt"
                                                     << "report_timeslot_description" << 4;
        QTest::newRow("time slots, coloured") << "mnuOption_ReportSplitShiftByLocjobDescAllDeptsColor"
                                              << "R18-CORVANE-EmployeeTimeSlotDescriptionCR11.rpt"
                                              << "report_timeslot_description" << 4;
        // Each booking at the location, every one on Monday.
        QTest::newRow("time bar") << "mnuOption_TimebarRosterCurrentLocJobDesc"
                                  << "R06-CORVANE-Timebar.rpt"
                                  << "report_gannt" << 4;
        // The check empties the lines of earlier runs (one stands there before it).
        QTest::newRow("week check, current location") << "Auto_Check_By_Current_Location"
                                                      << "R01-CORVANE-CheckCorvane.rpt"
                                                      << "Report_Line WHERE line_text = 'stale'" << 0;
    }
    void report_items_run_their_reports() {
        QFETCH(QString, item);
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(int, rows);
        // An empty database with the fixed clock; the fixture organisation is added on top of it.
        test_environment env(database_kind::empty, thursday);
        // The shipped report files are used so the editor's report control resolves a real file
        // name for each run.
        use_shipped_reports(env);
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        // This stale line is in place before any item runs. Only the week-check row counts it,
        // expecting 0 rows left; the other rows look at their own tables.
        run(QStringLiteral(
            "INSERT INTO Report_Line (Line_Nr, line_text, week_day_nr) VALUES (1, 'stale', 1)"));
        roster_frm& editor = open_editor();
        const QStringList before = shown_employees();
        // Captures report previews instead of showing them: `shown` records each run and
        // `captions` the window titles.
        recording_previews previews;
        env.boxes().allow_unexpected(true); // the week check tells its findings as it goes

        // trigger takes the item's object name as a C string; the temporary QByteArray lives until
        // the end of this statement.
        trigger(editor, item.toLatin1().constData());

        QCOMPARE(previews.shown.size(), 1);
        QCOMPARE(report_file(editor), file);
        // Only the coloured version opens in the viewer's own caption.
        QCOMPARE(previews.captions.first() == QLatin1String("Report Viewer"),
                 file.startsWith(QLatin1String("R18")));
        {
            // The work tables as the run filled them in the copy it printed from.
            const auto printed = previews.read_printed();
            // The count runs while `printed` is alive; leaving the block drops it before the
            // checks on the editor below.
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), rows);
        }
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(shown_employees(), before);
        // Running a report leaves the four stored bookings as they were.
        QCOMPARE(stored_bookings(), 4);
    }

    // The department items ask first; the pick names the department the report prints.
    void department_items_ask_for_the_department_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("formula");
        QTest::newRow("employee copy") << "Employee_Copy_Selected_Location"
                                       << "R02-CORVANE-EmployeeCopy.rpt"
                                       << "{Department.Department_Id} = 1";
        QTest::newRow("managerial copy") << "Managerial_Copy_Selected_Location"
                                         << "R08-CORVANE-ManagerialCopy.rpt"
                                         << "";
        QTest::newRow("split shift roster") << "Split_Shift_Roster_Selectected_Depart"
                                            << "R11-CORVANE-SplitShiftCorvane.rpt"
                                            << "{Employee.Department_Id} = 1";
        QTest::newRow("time slots") << "mnuOption_ReportSplitShiftbyLocJobDescDepartment"
                                    << "R17-CORVANE-EmployeeTimeSlotDescriptionByDepartment.rpt"
                                    << "{Department.Department_Id} = 1";
    }
    void department_items_ask_for_the_department() {
        QFETCH(QString, item);
        QFETCH(QString, file);
        QFETCH(QString, formula);
        test_environment env(database_kind::empty, thursday);
        use_shipped_reports(env);
        add_editor_organisation();
        // Adds a second department and moves Dev (employee 4) into it, so a report limited to
        // department 1 must leave one employee out.
        run(QStringLiteral(
            "INSERT INTO Department (Department_Id, Department_Name, Department_Code) VALUES (2, "
            "'Kitchen', 'KI')"));
        run(QStringLiteral("UPDATE Employee SET Department_Id = 2 WHERE Employee_Id = 4"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        recording_previews previews;
        // A formula for department 2 is set beforehand, so the compare after the run shows the
        // item replaced it; for the managerial copy the expected formula is empty.
        editor.CrystalReport1().selection_formula = QStringLiteral("{Department.Department_Id} = 2");

        // Cancelled: nothing runs.
        bool acted = false;
        // The answer is queued before the trigger, as while_modal requires.
        answer_pick(QString(), acted);
        trigger(editor, item.toLatin1().constData());
        QVERIFY(acted);
        QVERIFY(previews.shown.isEmpty());
        // Only report_monday is checked after the cancel, for every row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM report_monday")), 0);

        acted = false;
        // The formulas expected after this pick all name department 1, so "Floor" is the
        // organisation's department 1.
        answer_pick(QStringLiteral("Floor"), acted);
        trigger(editor, item.toLatin1().constData());
        QVERIFY(acted);
        QCOMPARE(previews.shown.size(), 1);
        QCOMPARE(report_file(editor), file);
        QCOMPARE(editor.CrystalReport1().selection_formula, formula);
        // Department 1's three employees only; Dev of the kitchen is left out.
        const auto printed = previews.read_printed();
        // Only the time-slots item's name starts with "mnuOption_ReportSplit"; it fills the
        // time-slot table, and the other three fill report_monday.
        const QString table = item.startsWith(QLatin1String("mnuOption_ReportSplit"))
                                  ? QStringLiteral("report_timeslot_description")
                                  : QStringLiteral("report_monday");
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE employee_id = 4").arg(table)), 0);
        // Three distinct employees: the four of the organisation less Dev.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT employee_id) FROM %1").arg(table)), 3);
        QCOMPARE(current_week().current_day(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The sign-on sheet and the two analysis reports need one job description: without it they
    // say so, move the focus to the list and print nothing; with it they print.
    void job_description_reports_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("sign on sheet") << "sign_on_sheet_for_current_day"
                                       << "R09-CORVANE-SignIn.rpt"
                                       << "before running this report.";
        QTest::newRow("variance") << "mnuOption_Hour_Variance_Report"
                                  << "R07-CORVANE-HourVariance.rpt"
                                  << "before running the Requirements to Allocation Variance Report.";
        QTest::newRow("utilisation") << "mnuOption_UtilisationReport"
                                     << "R12-CORVANE-UtilisationAnalysis.rpt"
                                     << "before running the Utilisation Report.";
    }
    void job_description_reports() {
        QFETCH(QString, item);
        QFETCH(QString, file);
        QFETCH(QString, refusal);
        test_environment env(database_kind::empty, thursday);
        use_shipped_reports(env);
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // The editor must be the active window for the focus checks below to mean anything.
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto* jobs = editor.findChild<frt_combo*>(QStringLiteral("ClassJobDescriptionCombo"));
        auto* day = editor.findChild<QPushButton*>(QStringLiteral("button(2)"));
        // Focus starts on a day button so that a move to the job description list can be seen.
        day->setFocus();
        QVERIFY(day->hasFocus());
        recording_previews previews;

        // Every row shares the opening of the message and differs only in its ending.
        env.boxes().expect(QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop "
                                          "down list, ") +
                           refusal);
        // The item is triggered without a job description chosen, so it must refuse.
        trigger(editor, item.toLatin1().constData());
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(previews.shown.isEmpty());
        QVERIFY(jobs->hasFocus());

        pick_job_description(editor, QStringLiteral("Waiter"));
        // With a job description chosen the reports may show boxes of their own, which this test
        // does not check.
        env.boxes().allow_unexpected(true);
        trigger(editor, item.toLatin1().constData());
        QCOMPARE(previews.shown.size(), 1);
        QCOMPARE(report_file(editor), file);
        // The choice of job description survives the report run.
        QCOMPARE(jobs->currentText(), QStringLiteral("Waiter"));
        QCOMPARE(current_week().current_day(), 1);
    }

    // Ava 4 h and Cara 4 h at 25.00, Ben 5 h and Dev 4 h at 28.00: 452.00, whatever the week holds
    // of attendance; the editor's location alone has all the bookings here.
    void total_labour_cost_counts_each_shift_once() {
        test_environment env(database_kind::empty, thursday);
        add_editor_organisation();
        // The class's daily hour limit is raised to 8 before the organisation's shifts are costed.
        run(QStringLiteral("UPDATE Class SET Max_Hrs_Day = 8"));
        // Ava's attendance of her shift records the same work again.
        run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
            "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
            "(1, '2026-12-07 00:00:00', 1, 1, 1, 0, '09:00', '12:00', '2026-12-07 09:00:00', "
            "'2026-12-07 12:00:00')"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // The box opens by naming the week from its Monday to its Sunday.
        env.boxes().expect(QStringLiteral("- for period 07 Dec 2026 to 13 Dec 2026\r\n"));
        trigger(editor, "Show_Total_Wages");
        CORVANE_VERIFY_BOXES(env);
        // 4 × 25.00 + 4 × 25.00 + 5 × 28.00 + 4 × 28.00 = 100 + 100 + 140 + 112 = 452.00. The
        // QVERIFY2 message shows the box text when it differs.
        QVERIFY2(env.boxes().texts().last().endsWith(QStringLiteral(" $452.00")),
                 qPrintable(env.boxes().texts().last()));
        QCOMPARE(shown_employees(), (QStringList{"1", "2", "3", "4"}));
    }

    void quickbooks_item_checks_the_editor_first() {
        test_environment env(database_kind::empty, thursday);
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // In the planned view the export is refused with this box, and no export window appears.
        env.boxes().expect(QStringLiteral("You need to be in the 'Actual Roster Bookings' view mode"));
        trigger(editor, "mnuOption_ExportTADataToQuickbooks");
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(!test::shown_dialog<export_quickbooks_frm>());

        // In the attendance view with the waiter chosen, the export window opens over the editor.
        current_week().data.booking_view_mode = booking_view_actual;
        pick_job_description(editor, QStringLiteral("Waiter"));
        bool acted = false;
        QStringList offered;
        while_modal<export_quickbooks_frm>(
            [&offered](export_quickbooks_frm& window) {
                // findChild may find no list; the `list &&` test then leaves `offered` empty, and
                // the compare below fails.
                auto* list = window.findChild<QComboBox*>(QStringLiteral("combo_job_description"));
                for (int i = 0; list && i < list->count(); ++i)
                    offered << list->itemText(i);
                // Cancel closes the export window, so the modal trigger returns.
                window.button_cancel_Click();
            },
            acted);
        trigger(editor, "mnuOption_ExportTADataToQuickbooks");
        QVERIFY(acted);
        // The export offers both job descriptions in this order, not only the one chosen in the
        // editor.
        QCOMPARE(offered, (QStringList{"Cook", "Waiter"}));
        CORVANE_VERIFY_BOXES(env);
    }

    void punch_import_item_imports_through_its_window() {
        test_environment env(database_kind::empty, thursday);
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // The punch file is written under the environment's home, so it goes away with the
        // environment.
        const QString path = env.home() + QStringLiteral("clock.par");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A header line followed by one punch record, each ended by CR LF.
            file.write("B " + QByteArray(34, 'x') + "Dec 07" + QByteArray(10, ' ') +
                       "2026\r\nIC000212070009000100000212070013000200\r\n");
        }
        // The next file-open dialog returns this path, so the import window reads the file written
        // above.
        env.file_picks().answer(path);
        // The confirmation naming the file's Monday is answered Yes.
        env.boxes().expect(QStringLiteral("Mon Dec 07 2026"), mb_yes);
        env.boxes().expect(QStringLiteral("File Import: Successful"));
        bool acted = false;
        while_modal<import_par_ta_frm>(
            [](import_par_ta_frm& window) {
                // The three buttons are clicked in this order within one modal run; the last one
                // closes the window so the trigger returns.
                QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
                QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
                QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
            },
            acted);
        trigger(editor, "Import_Time_And_Attendance_Data");
        QVERIFY(acted);
        CORVANE_VERIFY_BOXES(env);
        // The one record line gives employee number 2 two Clock_In rows.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Clock_In WHERE Employee_Number = 2")), 2);
        // The import leaves the editor's Monday with the same four employees.
        QCOMPARE(shown_employees(), (QStringList{"1", "2", "3", "4"}));
    }

    // The payroll export item stays hidden as designed; run, it saves the day and opens its window.
    void payroll_export_item_opens_its_window() {
        test_environment env(database_kind::empty, thursday);
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // The action is hidden, yet trigger still fires it.
        QVERIFY(!editor.menu_item(QStringLiteral("create_attache_t5_file"))->isVisible());
        trigger(editor, "create_attache_t5_file");
        QVERIFY(is_loaded<create_attache_t5_file_frm>());
        QVERIFY(form<create_attache_t5_file_frm>().isVisible());
        CORVANE_VERIFY_BOXES(env);

        // The window is unloaded first, so is_loaded being false afterwards shows the second run
        // refused to open it.
        unload_form<create_attache_t5_file_frm>();
        // Blanking one employee's number is enough to make the item refuse with the box below.
        run(QStringLiteral("UPDATE Employee SET Employee_Number = '' WHERE Employee_Id = 3"));
        env.boxes().expect(QStringLiteral("There are Employees with no Employee Number."));
        trigger(editor, "create_attache_t5_file");
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(!is_loaded<create_attache_t5_file_frm>());
    }

    // "By Location" checks the picked location's week; the editor comes back to its own.
    void week_check_by_location() {
        test_environment env(database_kind::empty, thursday);
        use_shipped_reports(env);
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        recording_previews previews;
        bool acted = false;
        // Cancelling the location pick runs no check, so no preview is shown.
        answer_pick(QString(), acted);
        trigger(editor, "Auto_Check_By_Location");
        QVERIFY(acted);
        QVERIFY(previews.shown.isEmpty());

        // The check tells its findings in boxes, which this test does not check.
        env.boxes().allow_unexpected(true);
        acted = false;
        answer_pick(QStringLiteral("Arcade Cafe"), acted);
        trigger(editor, "Auto_Check_By_Location");
        QVERIFY(acted);
        QCOMPARE(previews.shown.size(), 1);
        QCOMPARE(report_file(editor), QStringLiteral("R01-CORVANE-CheckCorvane.rpt"));
        // After checking the picked location the editor is back on location 1, with the same
        // employees shown.
        QCOMPARE(get_current_location_id(), 1);
        QCOMPARE(shown_employees(), (QStringList{"1", "2", "3", "4"}));
    }

    // Each AutoAssist item runs its pass; the box that ends (or refuses) it shows that it ran.
    void autoassist_items_run_their_passes_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("closing");
        // Each row gives the item's object name and the opening of the last box it should show;
        // the auto-roster row expects the refusal, since no job description is chosen.
        QTest::newRow("hours for the under-utilised")
            << "Add"
            << "Done. Completed finding hours for underutilised staff.";
        QTest::newRow("week check on screen") << "mnuOption_AutoCheckRosterOnScreen"
                                              << "AutoCheck Roster is Complete.";
        QTest::newRow("auto roster without a job description") << "mnuOption_AutomaticallyGenerateRoster"
                                                               << "Please select a 'Job Description'";
    }
    void autoassist_items_run_their_passes() {
        QFETCH(QString, item);
        QFETCH(QString, closing);
        test_environment env(database_kind::empty, thursday);
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        env.boxes().allow_unexpected(true);
        trigger(editor, item.toLatin1().constData());
        const QStringList texts = env.boxes().texts();
        // Only the last box counts; on failure every box text is listed, joined by '|'.
        QVERIFY2(!texts.isEmpty() && texts.last().startsWith(closing), qPrintable(texts.join(u'|')));
        // Whatever each pass does in memory, nothing reaches the stored bookings.
        QCOMPARE(stored_bookings(), 4);
        QCOMPARE(current_week().current_day(), 1);
    }

    void employee_look_up_items_open_their_windows_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("where_is");
        QTest::newRow("where is") << "mnuOption_EmployeeWhereIs" << true;
        QTest::newRow("supernumery") << "mnuOption_EmployeeSupernumery" << false;
    }
    void employee_look_up_items_open_their_windows() {
        QFETCH(QString, item);
        QFETCH(bool, where_is);
        test_environment env(database_kind::empty, thursday);
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        bool acted = false;
        // The window is closed with reject, as a Cancel would, so the trigger returns once the
        // window has been seen.
        if (where_is)
            while_modal<where_is_frm>([](where_is_frm& window) { window.reject(); }, acted);
        else
            while_modal<supernumery_frm>([](supernumery_frm& window) { window.reject(); }, acted);
        trigger(editor, item.toLatin1().constData());
        QVERIFY(acted);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_roster_menu_commands)

} // namespace
} // namespace test_roster_menu_commands_file

#include "test_roster_menu_commands.moc"
