// The week editor's required-shift view: the list, the time bar and its tally, the keys, drag and
// spin edits, the add dialog and the whole-day commands, checked in memory, in the table and on
// the painted grids together.
#include "app/preferences.h"
#include "app/session_operator.h"
#include "data/ztable_roster_shift.h"
#include "platform/db/database.h"
#include "roster/dialogs/add_required_shift_frm.h"
#include "roster/dialogs/calendar_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "support/attendance_fixture.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/shown_dialog.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/control_geometry.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <tuple>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_required_shifts_file {
namespace {

// Tests the week editor's required-shift view by writing shifts into the required_shift table for
// the shown day, opening the editor on them, driving it through menu actions, key clicks, emitted
// grid signals and its dialogs, and checking the table, the week model in memory and the painted
// grids together. add_shift writes a row for the editor's current location, class and job
// description; stored() reads the rows back as "number:staff:start-end"; bar_span reads which
// columns of a time-bar row carry a bar. editor_with_shifts fixes the order every test relies on:
// organisation and preferences, editor opened, Cook picked, shifts stored, then the view switched
// on so the grids load them. Bar columns are zero-based while periods start at 1, so period p
// paints column p - 1. Each test makes its own test_environment, whose expected message boxes and
// answers are checked at the end by CORVANE_VERIFY_BOXES.
grid_control& grid(roster_frm& editor, const char* name) {
    return test::editor_child<grid_control>(editor, name);
}

// The week model's current day index, turned into its calendar date; every helper that reads or
// writes the table keys on this date.
QDate shown_date() {
    return roster_day_date(current_week().current_day());
}

// A shift of the shown day for the editor's current location, class and job description.
void add_shift(int number, int staff, int start, int end, int fulfilled = 0) {
    // Only the fields set below are filled; the rest keep required_shift_record's defaults.
    required_shift_record s;
    s.date = shown_date();
    s.location_id = get_current_location_id();
    s.class_id = get_current_class_id(0);
    s.job_description_id = get_current_job_description_id();
    s.schedule_sequence_nr = number;
    s.required_staff_count = staff;
    s.start_period = start;
    // The start is converted with offset 0 and the end with -1, the same pair the list's time
    // columns are compared against in the_grids_show_the_day.
    s.start_time24hr = convert_roster_period_to_24_hour_time(start, 0);
    s.end_period = end;
    s.end_time24hr = convert_roster_period_to_24_hour_time(end, -1);
    // A fulfilled shift (any nonzero flag, the tests pass -1) gets its whole staff count as
    // fulfilled, so it paints as BAR3; otherwise the fulfilled count is 0.
    s.fulfilled_staff_count = fulfilled != 0 ? staff : 0;
    s.fulfilled = fulfilled;
    insert_required_shift(s);
}

// "number:staff:start-end" of the shown day's stored shifts of the current selection.
QStringList stored() {
    // Filters by date, location and job description but not class, and orders by sequence number
    // so the strings compare position by position with the expected lists.
    db::query q(QStringLiteral("SELECT * FROM required_shift WHERE \"date\" = :d AND location_id = :l AND "
                               "job_description_id = :j ORDER BY schedule_sequence_nr"));
    q.bind(QStringLiteral(":d"), shown_date())
        .bind(QStringLiteral(":l"), get_current_location_id())
        .bind(QStringLiteral(":j"), get_current_job_description_id())
        .exec();
    QStringList rows;
    // One string per row; with no rows the list is empty, which the whole-day deletion and week
    // copy tests expect.
    while (q.next())
        rows << QStringLiteral("%1:%2:%3-%4")
                    .arg(q.integer(QStringLiteral("schedule_sequence_nr")))
                    .arg(q.integer(QStringLiteral("required_staff_count")))
                    .arg(q.integer(QStringLiteral("start_period")))
                    .arg(q.integer(QStringLiteral("end_period")));
    return rows;
}

// The columns of a time-bar row that carry a bar, as "first-last" (or "" for none).
QString bar_span(grid_control& bar, int row) {
    int first = -1;
    int last = -1;
    // Every column is scanned, including any past the roster day, so a span is the first and last
    // barred column even if unbarred columns lie between them.
    for (int c = 0; c < bar.cols(); ++c) {
        const QString picture = bar.picture_at(row, c);
        // Both the fulfilled picture and the plain required-shift picture count as bar.
        if (picture == QStringLiteral("BAR3") || picture == QStringLiteral("BAR_REQUIRED_SHIFT")) {
            if (first < 0)
                first = c;
            last = c;
        }
    }
    // For example a shift stored as periods 5-12 gives "4-11"; the spare row under the last shift
    // gives an empty string.
    return first < 0 ? QString() : QStringLiteral("%1-%2").arg(first).arg(last);
}

void view_on(roster_frm& editor) {
    QAction* item = editor.menu_item(QStringLiteral("mnuOption_ViewRequiredShifts"));
    // Triggering toggles the check, so it is only triggered when off; a second call leaves the
    // view on.
    if (!item->isChecked())
        item->trigger();
    // QVERIFY in a void helper only returns from the helper; the calling test goes on after a
    // failure here.
    QVERIFY(item->isChecked());
}

// The editor with the view on for Cook at location 1, and the shifts stored before it is shown.
roster_frm& editor_with_shifts(const std::function<void()>& add_shifts) {
    test::add_editor_organisation();
    // The editor opens on location 1, the location the booking tests write their rows for.
    update_user_preference(QStringLiteral("Last_Location"), 1);
    // -1 is this program's on value, as view_required_shifts reads -1 when the view's item is
    // checked.
    update_user_preference(QStringLiteral("use_required_shifts"), -1);
    roster_frm& editor = test::open_editor(QGuiApplication::primaryScreen()->geometry());
    // With every job description shown the view is refused with a message, so a single job
    // description must be picked first.
    test::pick_job_description(editor, QStringLiteral("Cook"));
    // The shifts are stored after the pick and before the view comes on, so the grids show them
    // from the start without a reload.
    add_shifts();
    view_on(editor);
    return editor;
}

void put_bar_cursor(roster_frm& editor, int row, int col) {
    grid_control& bar = grid(editor, "required_shifts_grid");
    bar.set_row(row);
    bar.set_col(col);
    // Focus puts the following QTest key clicks onto the bar rather than another grid.
    bar.setFocus();
}

class test_roster_required_shifts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test runs in a fresh editor session; cleanup closes the editor and main windows before
    // ending the session.
    void init() { test::start_editor_session(); }
    void cleanup() {
        test::unload_editor_and_main_windows();
        test::end_editor_session();
    }

    // Checks the Ctrl+H item, its refusal with every job description shown, the preference it
    // writes, and where the list, the period grids and the divider lines sit while the view is on
    // and after it goes off.
    void the_view_switches_on_and_off() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("use_required_shifts"), -1);
        roster_frm& editor = test::open_editor(QGuiApplication::primaryScreen()->geometry());
        QAction* item = editor.menu_item(QStringLiteral("mnuOption_ViewRequiredShifts"));
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        // Every job description shown: refused, the view stays off.
        env.boxes().expect(
            QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop down "
                           "list, before displaying 'Required Shifts'."));
        // Refused: the expected box is shown, the item stays unchecked and the preference stays 0.
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!grid(editor, "RequiredShiftDBGrid").isVisible());
        QCOMPARE(get_user_preference(QStringLiteral("view_required_shifts")), 0);

        test::pick_job_description(editor, QStringLiteral("Cook"));
        item->trigger();
        QVERIFY(item->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("view_required_shifts")), -1);
        // The list, the time bar and the tally all come on with the view.
        for (const char* name : {"RequiredShiftDBGrid", "required_shifts_grid", "required_shifts_tally_grid"})
            QVERIFY2(grid(editor, name).isVisible(), name);
        QVERIFY(test::editor_child<QPushButton>(editor, "add_required_shift_button").isVisible());
        grid_control& list = grid(editor, "RequiredShiftDBGrid");
        // Row 0 of the list is its header; column 1 is the start time.
        QCOMPARE(list.text_at(0, 1), QStringLiteral("Start Time (24Hr)"));
        // The period grids start right of the list, Grid below the bar.
        QCOMPARE(grid(editor, "Grid").x(), list.x() + list.width());
        // The divider lines move with the hours: none stands over the list, line 0 closes the
        // first hour shown.
        const grid_control& hours = grid(editor, "hour_grid");
        const int first_edge = hours.viewport()->mapTo(&editor, hours.cell_rect(0, 0).topRight()).x() + 1;
        QVERIFY(editor.Picture1[0]->isVisible());
        // One pixel of slack is allowed between the line and the hour's edge.
        QVERIFY(qAbs(editor.Picture1[0]->mapTo(&editor, QPoint(0, 0)).x() - first_edge) <= 1);
        QVERIFY(editor.Picture1[0]->x() > list.x() + list.width());
        QVERIFY(grid(editor, "Grid").y() > grid(editor, "required_shifts_grid").y());

        // The second trigger turns the view off and writes 0 back to the preference.
        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("view_required_shifts")), 0);
        QVERIFY(!list.isVisible());
        QVERIFY(!grid(editor, "required_shifts_grid").isVisible());
        QVERIFY(editor.Picture1[0]->isVisible());
        // With the list hidden the employee list returns to the editor's left edge.
        QCOMPARE(grid(editor, "Employee_List").x(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Three shifts: shift 1 fulfilled over periods 5-12 with 2 staff, shift 2 over 20-30 with 1,
    // shift 3 on period 40 alone with 3.
    void the_grids_show_the_day() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {
            add_shift(1, 2, 5, 12, -1);
            add_shift(2, 1, 20, 30);
            add_shift(3, 3, 40, 40);
        });
        grid_control& list = grid(editor, "RequiredShiftDBGrid");
        grid_control& bar = grid(editor, "required_shifts_grid");
        grid_control& tally = grid(editor, "required_shifts_tally_grid");
        // The list has a header row plus one per shift; the bar has no header but one spare row
        // under the last shift, so both have 4.
        QCOMPARE(list.rows(), 4);
        QCOMPARE(bar.rows(), 4);
        QCOMPARE(list.text_at(1, 0), QStringLiteral("1"));
        QCOMPARE(list.text_at(1, 1), convert_roster_period_to_24_hour_time(5, 0));
        QCOMPARE(list.text_at(1, 2), convert_roster_period_to_24_hour_time(12, -1));
        // List column 3 is the staff count, here shift 3's 3.
        QCOMPARE(list.text_at(3, 3), QStringLiteral("3"));
        // Periods 5-12 paint columns 4-11, the fulfilled shift with BAR3 and the others with
        // BAR_REQUIRED_SHIFT.
        QCOMPARE(bar_span(bar, 0), QStringLiteral("4-11"));
        QCOMPARE(bar.picture_at(0, 4), QStringLiteral("BAR3")); // fulfilled
        QCOMPARE(bar_span(bar, 1), QStringLiteral("19-29"));
        QCOMPARE(bar.picture_at(1, 19), QStringLiteral("BAR_REQUIRED_SHIFT"));
        // A one-period shift paints a single column.
        QCOMPARE(bar_span(bar, 2), QStringLiteral("39-39"));
        QCOMPARE(bar_span(bar, 3), QString()); // the spare row
        // The bar and the tally have Grid's columns; those past the roster day are grey.
        QCOMPARE(bar.cols(), grid(editor, "Grid").cols());
        // The whole-day add in adding_through_the_dialog stores periods 1-96, so column 96 is the
        // first past the day; the grey check only applies when the grids are that wide.
        if (bar.cols() > 96) {
            QCOMPARE(bar.picture_at(0, 96), QStringLiteral("GreyBar"));
            QCOMPARE(tally.picture_at(1, 96), QStringLiteral("GreyBar"));
        }
        // Nothing is required of Cooks: asked-for staff shows red, nothing asked shows nothing.
        QCOMPARE(tally.text_at(0, 4), QStringLiteral("2"));
        QCOMPARE(tally.picture_at(1, 4), QStringLiteral("REDBAR"));
        // Period 3 (column 2) lies in no shift, so the tally has neither text nor picture there.
        QCOMPARE(tally.text_at(0, 2), QString());
        QCOMPARE(tally.picture_at(1, 2), QString());
        // The bar's cursor starts at the top-left cell and the list is not highlighted.
        QCOMPARE(bar.row(), 0);
        QCOMPARE(bar.col(), 0);
        QVERIFY(!list.high_light());
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row is a bar cursor cell, a key with modifiers, and the three stored shifts expected
    // after it, starting from 1:2:10-20, 2:1:30-40 and 3:1:50-60.
    void time_bar_keys_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("expected");
        const int shift = int(Qt::ShiftModifier);
        const int ctrl = int(Qt::ControlModifier);
        const QString first = QStringLiteral("1:2:10-20");
        const QString third = QStringLiteral("3:1:50-60");
        // Column 39 is period 40, shift 2's last, so Shift+Right moves its end from 40 to 41.
        QTest::newRow("end later") << 1 << 39 << int(Qt::Key_Right) << shift
                                   << QStringList{first, QStringLiteral("2:1:30-41"), third};
        // Column 29 is period 30, shift 2's first, so Shift+Left moves its start from 30 to 29.
        QTest::newRow("start earlier") << 1 << 29 << int(Qt::Key_Left) << shift
                                       << QStringList{first, QStringLiteral("2:1:29-40"), third};
        // Column 34 is inside shift 2 at neither end, so Shift+Right changes nothing.
        QTest::newRow("inside: no change") << 1 << 34 << int(Qt::Key_Right) << shift
                                           << QStringList{first, QStringLiteral("2:1:30-40"), third};
        // Shift+Up anywhere in the shift raises its staff count, here 1 to 2.
        QTest::newRow("staff up") << 1 << 34 << int(Qt::Key_Up) << shift
                                  << QStringList{first, QStringLiteral("2:2:30-40"), third};
        // Shift+Down cannot take the staff count below 1.
        QTest::newRow("staff down stays at 1") << 1 << 34 << int(Qt::Key_Down) << shift
                                               << QStringList{first, QStringLiteral("2:1:30-40"), third};
        // Ctrl+Down exchanges shift 2's times and staff with shift 3's while each row keeps its
        // sequence number.
        QTest::newRow("ctrl+down exchanges")
            << 1 << 34 << int(Qt::Key_Down) << ctrl
            << QStringList{first, QStringLiteral("2:1:50-60"), QStringLiteral("3:1:30-40")};
        // Ctrl+Up on the first shift has nothing above to exchange with, so nothing changes.
        QTest::newRow("ctrl+up on the first")
            << 0 << 12 << int(Qt::Key_Up) << ctrl << QStringList{first, QStringLiteral("2:1:30-40"), third};
        // Row 3 is the spare row under the last shift; keys there change no stored shift.
        QTest::newRow("the spare row") << 3 << 12 << int(Qt::Key_Right) << shift
                                       << QStringList{first, QStringLiteral("2:1:30-40"), third};
    }
    // Runs one key from the data table on the bar, then checks the table and what memory, list and
    // bar show.
    void time_bar_keys() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, expected);
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {
            add_shift(1, 2, 10, 20);
            add_shift(2, 1, 30, 40);
            add_shift(3, 1, 50, 60);
        });
        put_bar_cursor(editor, row, col);
        grid_control& bar = grid(editor, "required_shifts_grid");
        // The key and modifiers are stored as ints in the data table and cast back here.
        QTest::keyClick(&bar, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(stored(), expected);
        // Memory, list and bar show what the table holds.
        const auto& shifts = current_week().data.days[current_week().current_day()].required_shifts;
        grid_control& list = grid(editor, "RequiredShiftDBGrid");
        for (int k = 1; k <= 3; ++k) {
            // Each expected string splits into sequence number, staff count and "start-end".
            const QStringList parts = expected[k - 1].split(u':');
            // The day's required_shifts in memory are indexed from 1, matching sequence numbers
            // and list rows.
            QCOMPARE(QStringLiteral("%1-%2").arg(shifts[k].start_period).arg(shifts[k].end_period), parts[2]);
            QCOMPARE(list.text_at(k, 3), parts[1]);
            const QStringList span = parts[2].split(u'-');
            // The bar shows each shift one column left of its periods, on row k - 1 because the
            // bar has no header.
            QCOMPARE(bar_span(bar, k - 1),
                     QStringLiteral("%1-%2").arg(span[0].toInt() - 1).arg(span[1].toInt() - 1));
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // A one-period shift at period 30 is edited from column 29, its only column.
    void a_one_period_shift_moves_whole_both_ways() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] { add_shift(1, 1, 30, 30); });
        grid_control& bar = grid(editor, "required_shifts_grid");
        put_bar_cursor(editor, 0, 29);
        // On a one-period shift start and end are the same cell, so Shift+Right moves the whole
        // shift one period: 30-30, then 31-31 after the first click, 32-32 after the second.
        QTest::keyClick(&bar, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&bar, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(stored(), QStringList{QStringLiteral("1:1:32-32")});
        // The cursor follows the moved shift to column 31, which is period 32.
        QCOMPARE(bar.col(), 31);
        // Shift+Left moves it back whole to 31-31, painted at column 30.
        QTest::keyClick(&bar, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(stored(), QStringList{QStringLiteral("1:1:31-31")});
        QCOMPARE(bar_span(bar, 0), QStringLiteral("30-30"));
        // Before the shift its start can't pass its end.
        put_bar_cursor(editor, 0, 10);
        // The refusal's box is expected and the stored shift is left as it was.
        env.boxes().expect(QStringLiteral("can't end before it starts"));
        QTest::keyClick(&bar, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(stored(), QStringList{QStringLiteral("1:1:31-31")});
        CORVANE_VERIFY_BOXES(env);
    }

    // Splits shift 1 on the bar with Shift+S and replicates shift 3 with Ctrl+Shift, answering no
    // then yes.
    void splitting_and_replicating_on_the_bar() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {
            add_shift(1, 2, 10, 20);
            add_shift(2, 1, 30, 40);
        });
        grid_control& bar = grid(editor, "required_shifts_grid");
        // Column 14 is period 15, so the split question names the time of period 15.
        put_bar_cursor(editor, 0, 14);
        env.boxes().expect(QStringLiteral("Are you sure you want to split this shift at ") +
                               convert_roster_period_to_24_hour_time(15, 0) + QStringLiteral("?"),
                           mb_yes);
        // After yes, shift 1 keeps 10-14 and a new shift 2 takes 15-20 with the same 2 staff; the
        // old shift 2 is renumbered 3.
        QTest::keyClick(&bar, Qt::Key_S, Qt::ShiftModifier);
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:2:10-14"), QStringLiteral("2:2:15-20"),
                                        QStringLiteral("3:1:30-40")}));
        // Three shifts plus the spare row; the cursor moves to the new second piece, painted at
        // columns 14-19.
        QCOMPARE(bar.rows(), 4);
        QCOMPARE(bar.row(), 1);
        QCOMPARE(bar_span(bar, 1), QStringLiteral("14-19"));

        // Row 2 is now the old shift 2, periods 30-40.
        put_bar_cursor(editor, 2, 35);
        env.boxes().expect(QStringLiteral("Are you sure you want to replicate this shift?"), mb_no);
        // Pressing the Control key itself with Control and Shift held asks to replicate; no leaves
        // the three shifts as they are.
        QTest::keyClick(&bar, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(stored().size(), 3);
        env.boxes().expect(QStringLiteral("Are you sure you want to replicate this shift?"), mb_yes);
        // Yes appends the copy after the last shift as shift 4 with the same periods and a staff
        // count of 0.
        QTest::keyClick(&bar, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:2:10-14"), QStringLiteral("2:2:15-20"),
                                        QStringLiteral("3:1:30-40"), QStringLiteral("4:0:30-40")}));
        QCOMPARE(grid(editor, "RequiredShiftDBGrid").text_at(4, 3), QStringLiteral("0"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Selecting bar cells on a shift's row and emitting MouseUp sets that shift's span from the
    // selection, after a box showing the new times.
    void dragging_a_new_span() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {
            add_shift(1, 2, 10, 20);
            add_shift(2, 1, 30, 40);
        });
        grid_control& bar = grid(editor, "required_shifts_grid");
        // Only row 1, the row of shift 2, is dragged; MouseUp's arguments are passed as the
        // handler takes them.
        const auto drag = [&](int first, int last) {
            select_grid_cells(bar, 1, first, 1, last);
            Q_EMIT bar.MouseUp(1, 0, 0, 0);
        };
        env.boxes().expect(QStringLiteral("Start Time: ") + convert_roster_period_to_24_hour_time(4, 0) +
                               QStringLiteral("\r\n  End Time: ") +
                               convert_roster_period_to_24_hour_time(7, -1),
                           mb_ok);
        // Columns 3-6 are periods 4-7, so shift 2 keeps its number and staff and takes 4-7 in
        // place of 30-40.
        drag(3, 6);
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:2:10-20"), QStringLiteral("2:1:4-7")}));
        // A single-cell selection counts as a click: no box and no change.
        drag(5, 5); // a click
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:2:10-20"), QStringLiteral("2:1:4-7")}));
        if (bar.cols() > 96) {
            // Into the grey columns: the day's part is offered and stored.
            env.boxes().expect(QStringLiteral("  End Time: ") + convert_roster_period_to_24_hour_time(96, -1),
                               mb_ok);
            // A drag running into the grey columns is cut at period 96, so columns 90 to the last
            // become periods 91-96.
            drag(90, bar.cols() - 1);
            QCOMPARE(stored(), (QStringList{QStringLiteral("1:2:10-20"), QStringLiteral("2:1:91-96")}));
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // Five shifts, shift k with k staff over periods 10k to 10k+5; the third is deleted with the
    // button.
    void deleting_three_of_five() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {
            for (int k = 1; k <= 5; ++k)
                add_shift(k, k, 10 * k, 10 * k + 5);
        });
        // Row 2, column 32 is inside shift 3 (30-35), the shift the button deletes.
        put_bar_cursor(editor, 2, 32);
        QTest::mouseClick(&test::editor_child<QPushButton>(editor, "delete_required_shift_button"),
                          Qt::LeftButton);
        // Shifts 4 and 5 close the gap as 3 and 4, keeping their staff and periods.
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:1:10-15"), QStringLiteral("2:2:20-25"),
                                        QStringLiteral("3:4:40-45"), QStringLiteral("4:5:50-55")}));
        grid_control& bar = grid(editor, "required_shifts_grid");
        // The cursor goes to the row above the deleted one, shift 2.
        QCOMPARE(bar.row(), 1); // on shift 2
        // Four shifts remain plus the spare row, which shows no bar.
        QCOMPARE(bar.rows(), 5);
        QCOMPARE(grid(editor, "RequiredShiftDBGrid").text_at(3, 3), QStringLiteral("4"));
        QCOMPARE(bar_span(bar, 4), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    // The add button opens a modal dialog; the zero-delay timer runs inside its event loop, fills
    // it in and presses Command1.
    void adding_through_the_dialog() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {});
        // Nothing required of Cooks: the whole day for one.
        QTimer::singleShot(0, [&env] {
            // QTRY_VERIFY polls until the dialog is shown, since the timer may fire before it
            // appears.
            QTRY_VERIFY(test::shown_dialog<add_required_shift_frm>() != nullptr);
            add_required_shift_frm& dialog = *test::shown_dialog<add_required_shift_frm>();
            auto* staff = dialog.findChild<QLineEdit*>(QStringLiteral("required_staff_count_text"));
            // The staff count is offered as 1 and the sequence number cannot be edited.
            QCOMPARE(staff->text(), QStringLiteral("1"));
            QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("schedule_sequence_nr_text"))->isReadOnly());
            // A staff count of 0 is refused with a box and the dialog stays open for another try.
            staff->setText(QStringLiteral("0"));
            env.boxes().expect(QStringLiteral("'Required Staff Count' of 1 or more"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
            staff->setText(QStringLiteral("2"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        QTest::mouseClick(&test::editor_child<QPushButton>(editor, "add_required_shift_button"),
                          Qt::LeftButton);
        // With nothing required of Cooks the new shift spans the whole day, periods 1-96, with the
        // 2 staff typed in.
        QCOMPARE(stored(), QStringList{QStringLiteral("1:2:1-96")});
        QCOMPARE(grid(editor, "RequiredShiftDBGrid").text_at(1, 3), QStringLiteral("2"));
        // Memory holds one shift, at index 1.
        QCOMPARE(current_week().data.days[current_week().current_day()].required_shifts.upper_bound(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Shift with arrow keys edits the cell under the list's cursor: column 3 staff, column 2 end,
    // column 1 start, column 0 moves the whole shift.
    void list_keys_and_spin() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {
            add_shift(1, 1, 10, 20);
            add_shift(2, 1, 30, 40);
            add_shift(3, 2, 50, 60);
        });
        grid_control& list = grid(editor, "RequiredShiftDBGrid");
        // Each key puts the list's cursor on a cell, gives it focus and sends the key with Shift
        // held.
        const auto key = [&](int row, int col, Qt::Key k) {
            list.set_row(row);
            list.set_col(col);
            list.setFocus();
            QTest::keyClick(&list, k, Qt::ShiftModifier);
        };
        // Staff of shift 1 is 1 and Shift+Down cannot lower it.
        key(1, 3, Qt::Key_Down); // 1 stays 1
        // Row 3's staff goes from 2 to 3; Up on row 2's end moves it later, 40 to 41; Down on row
        // 2's start moves it earlier, 30 to 29.
        key(3, 3, Qt::Key_Up);
        key(2, 2, Qt::Key_Up);
        key(2, 1, Qt::Key_Down);
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:1:10-20"), QStringLiteral("2:1:29-41"),
                                        QStringLiteral("3:3:50-60")}));
        QCOMPARE(list.text_at(3, 3), QStringLiteral("3"));
        // Shift+Down on a Seq Nr moves the shift down, and the list with it.
        key(1, 0, Qt::Key_Down);
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:1:29-41"), QStringLiteral("2:1:10-20"),
                                        QStringLiteral("3:3:50-60")}));
        QCOMPARE(list.row(), 2);
        // Shift+Up on row 2 exchanges them back, leaving the cursor on row 1.
        key(2, 0, Qt::Key_Up);
        QCOMPARE(list.row(), 1);
        // SpinUp on the Seq Nr of shift 3 makes it shift 2.
        list.set_row(3);
        list.set_col(0);
        test::editor_child<QScrollBar>(editor, "SpinButton")
            .triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:1:10-20"), QStringLiteral("2:3:50-60"),
                                        QStringLiteral("3:1:29-41")}));
        QCOMPARE(list.row(), 2);
        QCOMPARE(list.text_at(2, 3), QStringLiteral("3"));
        // Ctrl+Shift copies the shift after the last, with no staff asked for yet.
        list.set_row(1);
        list.set_col(2);
        env.boxes().expect(QStringLiteral("Are you sure you want to replicate this shift?"), mb_yes);
        // The new shift 4 copies shift 1's periods with 0 staff, and the list grows to a header
        // plus four rows.
        QTest::keyClick(&list, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(stored().last(), QStringLiteral("4:0:10-20"));
        QCOMPARE(stored().size(), 4);
        QCOMPARE(list.rows(), 5);
        // Typing is refused.
        env.boxes().expect(QStringLiteral("You may only press Numeric Keys (0 to 9) in this field."));
        // A letter key is refused with a box, as only digits may be typed into this field.
        QTest::keyClick(&list, Qt::Key_A);
        CORVANE_VERIFY_BOXES(env);
    }

    // Deletes every shift of the shown day for the current location and job description from the
    // menu.
    void deleting_the_days_shifts() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {
            add_shift(1, 1, 10, 20);
            add_shift(2, 1, 30, 40);
        });
        editor.menu_item(QStringLiteral("mnuOption_DeleteReqShiftsDayLctnJobDsks"))->trigger();
        // The list keeps a header and one empty row, the bar only its spare row, and the table has
        // none left.
        QCOMPARE(stored(), QStringList{});
        QCOMPARE(grid(editor, "RequiredShiftDBGrid").rows(), 2);
        QCOMPARE(grid(editor, "required_shifts_grid").rows(), 1);
        QCOMPARE(grid(editor, "RequiredShiftDBGrid").text_at(1, 0), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    // Deletes the planned bookings that match one required shift, after an unsaved change
    // elsewhere on the same day.
    void deleting_one_shifts_bookings() {
        test_environment env;
        // Periods 33-48 match the 08:00 to 12:00 bookings written below.
        roster_frm& editor = editor_with_shifts([] { add_shift(1, 1, 33, 48); }); // 08:00 to 12:00
        // Each booking starts at 08:00 at location 1 and the same job description id 2 as Ben's
        // cells below; only employee, finish time and the Actual flag vary.
        const auto booking = [](int employee, const QString& finish, int actual) {
            db::execute(
                QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, "
                    "Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime) "
                    "VALUES (:e, :d, 1, 2, :a, 0, '08:00', :f, :s, :fd)"),
                {{QStringLiteral(":e"), employee},
                 {QStringLiteral(":d"), shown_date()},
                 {QStringLiteral(":a"), actual},
                 {QStringLiteral(":f"), finish},
                 {QStringLiteral(":s"), QDateTime(shown_date(), QTime(8, 0))},
                 {QStringLiteral(":fd"), QDateTime(shown_date(), QTime::fromString(finish, u"hh:mm"))}});
        };
        // The table is emptied first so the counts below see only these three bookings.
        db::execute(QStringLiteral("DELETE FROM Roster_Booking"));
        // Planned 08:00-12:00 for employee 2 matches the shift; planned to 12:15 for employee 4
        // does not; employee 2's actual booking is not planned.
        booking(2, QStringLiteral("12:00"), 0);
        booking(4, QStringLiteral("12:15"), 0);
        booking(2, QStringLiteral("12:00"), 1);
        // Picking the job description again reloads the day from the table, so memory holds the
        // bookings just written.
        test::pick_job_description(editor, QStringLiteral("Cook")); // the day as the table now holds it
        // An unsaved change elsewhere on the day: Ben also works 20:00 to 21:00.
        roster_day_record& d = current_week().data.days[current_week().current_day()];
        // Employee 2's row on the current day; a positive result means it was found.
        const int ben = find_employee_position(2, current_week().current_day());
        QVERIFY(ben > 0);
        // Periods 81-84 are marked scheduled at location 1 for job description 2, and the day is
        // marked changed so the change counts as unsaved.
        for (int p = 81; p <= 84; ++p) {
            d.cells(p, ben).location_id = 1;
            d.cells(p, ben).job_description_id = 2;
            d.cells(p, ben).scheduled = -1;
        }
        mark_day_changed(current_week().current_day());
        env.boxes().expect(
            QStringLiteral("Are you sure you want to select the 'Roster Bookings' for the currently "
                           "selected 'Required Shift'?"),
            mb_yes);
        // Column 40 is period 41, inside the shift, so the command acts on shift 1.
        put_bar_cursor(editor, 0, 40);
        editor.menu_item(QStringLiteral("mnuOption_DeleteRostrBookngsForReqShift"))->trigger();
        const auto count = [](const char* where) {
            return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE ") +
                              QLatin1String(where))
                .toInt();
        };
        // Only the matching planned booking is deleted; the later finish and the actual booking
        // stay.
        QCOMPARE(count("Actual = 0 AND finish_time = '12:00'"), 0);
        QCOMPARE(count("Actual = 0 AND finish_time = '12:15'"), 1);
        QCOMPARE(count("Actual <> 0"), 1);
        // Employee 2's planned booking ending 21:00 exists, so the unsaved cells were written to
        // the table before the deletion.
        QCOMPARE(count("Actual = 0 AND Employee_Id = 2 AND finish_datetime LIKE '% 21:00:00'"),
                 1); // saved first
        // The command's own writes are remembered: leaving the day saves it without a question.
        editor.day_button_click(current_week().current_day() % 7);
        CORVANE_VERIFY_BOXES(env);
    }

    // The deletion takes planned rows. A view that does not show the plan alone refuses it before
    // it asks, and deletes nothing; the scheduled view deletes the shift's planned booking and keeps
    // the attendance of the same work.
    void deleting_one_shifts_bookings_in_each_view_data() {
        // Each row names a view menu item (empty for the scheduled view), the box expected, the
        // answer given, and how many planned bookings remain.
        QTest::addColumn<QString>("view_item");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("planned_left");
        // The shared tail of both refusal messages; each view's row puts its own opening sentence
        // before it.
        const QString refused = QStringLiteral(
            "mode.\r\n\r\nYou cannot delete the 'Roster Bookings' of a 'Required Shift' in this "
            "mode.\r\n\r\nPlease change to the 'Scheduled Bookings' mode before electing to delete the "
            "'Roster Bookings' of a 'Required Shift'.");
        // In the scheduled view the question is answered yes and the planned booking goes.
        QTest::newRow("scheduled")
            << QString()
            << QStringLiteral("Are you sure you want to select the 'Roster Bookings' for the currently "
                              "selected 'Required Shift'?")
            << int(mb_yes) << 0;
        // The attendance views show the refusal, answered with OK, and the planned booking stays.
        QTest::newRow("actual attendance")
            << QStringLiteral("mnuOption_ViewActualAttendance")
            << QStringLiteral("You are currently viewing Roster Bookings in the 'Actual Attendance' ") +
                   refused
            << int(mb_ok) << 1;
        QTest::newRow("adherence")
            << QStringLiteral("mnuOption_ViewAdheranceVariance")
            << QStringLiteral("You are currently viewing Roster Bookings in the 'Adherance/Variance' ") +
                   refused
            << int(mb_ok) << 1;
    }
    // Runs the booking deletion of one shift in the view named by the data row and counts what is
    // left.
    void deleting_one_shifts_bookings_in_each_view() {
        QFETCH(QString, view_item);
        QFETCH(QString, box);
        QFETCH(int, answer);
        QFETCH(int, planned_left);
        test_environment env;
        // The attendance views read the program's configuration file.
        const auto restore = qScopeGuard([home = g_home_directory, folder = g_configuration_folder] {
            g_home_directory = home;
            g_configuration_folder = folder;
        });
        test::write_attendance_configuration(env);
        roster_frm& editor = editor_with_shifts([] { add_shift(1, 1, 33, 48); }); // 08:00 to 12:00
        db::execute(QStringLiteral("DELETE FROM Roster_Booking"));
        // Ben's plan of the shift, and his attendance of the same work.
        for (const int actual : {0, 1})
            db::execute(
                QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, "
                    "Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime) "
                    "VALUES (2, :d, 1, 2, :a, 0, '08:00', '12:00', :s, :f)"),
                {{QStringLiteral(":d"), shown_date()},
                 {QStringLiteral(":a"), actual},
                 {QStringLiteral(":s"), QDateTime(shown_date(), QTime(8, 0))},
                 {QStringLiteral(":f"), QDateTime(shown_date(), QTime(12, 0))}});
        test::pick_job_description(editor, QStringLiteral("Cook")); // the day as the table now holds it
        // The scheduled row triggers no view item and stays in the editor's opening view.
        if (!view_item.isEmpty())
            editor.menu_item(view_item)->trigger();
        // The shift must be loaded for the day before the command is tried.
        QCOMPARE(count_day_required_shifts(current_week().current_day()), 1);
        env.boxes().expect(box, answer);
        put_bar_cursor(editor, 0, 40);
        editor.menu_item(QStringLiteral("mnuOption_DeleteRostrBookngsForReqShift"))->trigger();
        // The planned count is 0 only where the deletion ran; the actual booking survives in all
        // three views.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Actual = 0")).toInt(),
                 planned_left);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Actual = 1")).toInt(),
                 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Checks that the cursor cannot leave the roster day and that follow mode moves it with the
    // mouse.
    void the_cursor_stays_in_the_day_and_follows_the_mouse() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {
            add_shift(1, 1, 10, 20);
            add_shift(2, 1, 30, 40);
        });
        grid_control& bar = grid(editor, "required_shifts_grid");
        if (bar.cols() > 96) {
            // Setting the last column lands on column 95, period 96, the day's last.
            bar.set_col(bar.cols() - 1);
            QCOMPARE(bar.col(), 95);
        }
        // Follow mode: the cursor goes to the shift under the mouse, its first period before its
        // end, its last from there on; below the last shift, the spare row.
        Q_EMIT bar.DblClick();
        QCOMPARE(editor.required_shift_follow_mouse, -1);
        const auto hover = [&](int row, int col) {
            const QPoint centre = bar.cell_rect(row, col).center();
            // The cell centre in pixels is scaled by 15 for the MouseMove signal's float
            // coordinates.
            Q_EMIT bar.MouseMove(0, 0, float(centre.x() * 15), float(centre.y() * 15));
        };
        // Column 32 lies in shift 2 (30-40) before its end, so the cursor goes to the shift's
        // first period, column 29.
        hover(1, 32);
        QCOMPARE(bar.row(), 1);
        QCOMPARE(bar.col(), 29);
        // Column 25 lies past shift 1's end (10-20), so the cursor goes to its last period, column
        // 19.
        hover(0, 25);
        QCOMPARE(bar.row(), 0);
        QCOMPARE(bar.col(), 19);
        // The panel shows the hovered shift's fulfilled count against its staff count.
        QCOMPARE(test::editor_child<QLabel>(editor, "BottomRightPanel").text(),
                 QStringLiteral("Shift 'Fulfilled Staff Count' - 0 of 1"));
        // Any key ends follow mode.
        QTest::keyClick(&bar, Qt::Key_Home);
        QCOMPARE(editor.required_shift_follow_mouse, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Copies another day's shifts onto the shown day through the calendar dialog, first cancelled,
    // then confirmed.
    void copying_another_days_shifts() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] { add_shift(1, 4, 1, 8); });
        // Tuesday's shifts for this selection and another location's on the shown day.
        const QDate tuesday = shown_date().addDays(1);
        // Two shifts on the next day for this selection, periods 20-24 and 40-44, and one on the
        // shown day at location 2, which the copy must leave alone.
        for (const auto& [date, location, number] :
             {std::tuple{tuesday, 1, 1}, std::tuple{tuesday, 1, 2}, std::tuple{shown_date(), 2, 1}}) {
            required_shift_record s;
            s.date = date;
            s.location_id = location;
            s.class_id = get_current_class_id(0);
            s.job_description_id = get_current_job_description_id();
            s.schedule_sequence_nr = number;
            s.required_staff_count = 1;
            s.start_period = 20 * number;
            s.end_period = 20 * number + 4;
            insert_required_shift(s);
        }
        // The confirmation box is answered yes before the calendar opens; the zero-delay timer
        // then acts inside the calendar's event loop.
        const auto copy_with_calendar = [&](bool ok) {
            QTimer::singleShot(0, [ok, tuesday] {
                QTRY_VERIFY(test::shown_dialog<calendar_frm>() != nullptr);
                calendar_frm& calendar = *test::shown_dialog<calendar_frm>();
                auto* days = calendar.findChild<grid_control*>(QStringLiteral("Grid1"));
                // The cell whose text is the source day's number is clicked, only in rows 0 to 3.
                for (int r = 0; r < days->rows(); ++r)
                    for (int c = 0; c < days->cols(); ++c)
                        if (days->text_at(r, c).trimmed() == QString::number(tuesday.day()) && r < 4)
                            QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                                              days->cell_rect(r, c).center());
                // Command2 confirms the picked day and Command1 cancels.
                QTest::mouseClick(calendar.findChild<QPushButton*>(ok ? QStringLiteral("Command2")
                                                                      : QStringLiteral("Command1")),
                                  Qt::LeftButton);
            });
            env.boxes().expect(
                QStringLiteral("Are you sure you want to copy 'Required Shifts' from another day?"), mb_yes);
            editor.menu_item(QStringLiteral("mnuOption_CpyRqShiftsFromDayToCurrentDay"))->trigger();
        };
        copy_with_calendar(false);
        // Cancelled: the shown day keeps its own shift.
        QCOMPARE(stored(), QStringList{QStringLiteral("1:4:1-8")});
        copy_with_calendar(true);
        // Confirmed: the shown day's shifts are replaced by the source day's two, with their
        // numbers and periods.
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:1:20-24"), QStringLiteral("2:1:40-44")}));
        QCOMPARE(grid(editor, "RequiredShiftDBGrid").rows(), 3);
        // Location 2's shift on the shown day is untouched.
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT COUNT(*) FROM required_shift WHERE location_id = 2")).toInt(),
            1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Copies a whole week's shifts from the week after the current one through the calendar
    // dialog.
    void copying_another_weeks_shifts() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] { add_shift(1, 4, 1, 8); });
        const QDate week_start = current_week().data.week_start_date;
        const QDate source_start = week_start.addDays(7);
        // Offset of the shown day within its week, so the source shift lands on the next weekday.
        const int shown_offset = int(week_start.daysTo(shown_date()));
        // The source week holds one shift, on the weekday after the shown one.
        required_shift_record s;
        s.date = source_start.addDays(shown_offset + 1);
        s.location_id = get_current_location_id();
        s.class_id = get_current_class_id(0);
        s.job_description_id = get_current_job_description_id();
        s.schedule_sequence_nr = 1;
        s.required_staff_count = 2;
        s.start_period = 40;
        s.end_period = 50;
        insert_required_shift(s);
        QTimer::singleShot(0, [source_start] {
            QTRY_VERIFY(test::shown_dialog<calendar_frm>() != nullptr);
            calendar_frm& calendar = *test::shown_dialog<calendar_frm>();
            // The calendar starts its weeks on the user's start_day preference.
            QCOMPARE(calendar.start_day(), get_user_preference(QStringLiteral("start_day")));
            auto* days = calendar.findChild<grid_control*>(QStringLiteral("Grid1"));
            for (int r = 0; r < days->rows(); ++r)
                for (int c = 0; c < days->cols(); ++c)
                    if (days->text_at(r, c).trimmed() == QString::number(source_start.day()) && r < 5)
                        QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                                          days->cell_rect(r, c).center());
            QTest::mouseClick(calendar.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        });
        env.boxes().expect(
            QStringLiteral("Are you sure you want to copy 'Required Shifts' from another week?"), mb_yes);
        editor.menu_item(QStringLiteral("mnoOption_copyRequirdShiftsWkCurrentWeek"))->trigger();
        // The calendar's picked date is the source week's first day.
        QCOMPARE(last_picked_date(), source_start);
        // The shown day had no source shifts: its own are gone; the next day has the copy.
        QCOMPARE(stored(), QStringList{});
        // An empty day's list still has its header and one empty row.
        QCOMPARE(grid(editor, "RequiredShiftDBGrid").rows(), 2);
        QCOMPARE(
            count_required_shifts(shown_date().addDays(1), s.location_id, s.class_id, s.job_description_id),
            1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The control data grid switched on and off with the view on: the view's list, bar and tally
    // move down with the hour grid and back, and Grid keeps ending on the day buttons.
    void the_control_grid_switches_under_the_view() {
        test_environment env;
        roster_frm& editor = editor_with_shifts([] { add_shift(1, 2, 33, 48); });
        const QList<const char*> names{"hour_grid",
                                       "parameter_grid",
                                       "RequiredShiftDBGrid",
                                       "required_shifts_tally_grid",
                                       "required_shifts_grid",
                                       "tally_grid",
                                       "Grid",
                                       "Employee_List"};
        // The geometries are read in the order of names, so indexes match between the lists.
        const auto places = [&] {
            QList<QRect> found;
            for (const char* name : names)
                found << grid(editor, name).geometry();
            return found;
        };
        const QList<QRect> view = places();
        const QWidget& day_buttons = test::editor_child<QWidget>(editor, "button_box");
        // Grid's bottom edge meets the day buttons exactly.
        QCOMPARE(view.at(names.indexOf("Grid")).bottom() + 1, day_buttons.y());

        editor.menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->trigger();
        const QList<QRect> shown = places();
        const grid_control& control_data = grid(editor, "control_grid");
        // The distance the first grid, the hour grid, moved down when the control grid came on.
        const int down = shown.at(0).y() - view.at(0).y();
        QVERIFY(down > 0);
        // The hour grid starts on the control grid's bottom line, overlapping it by one grid line
        // width.
        QCOMPARE(shown.at(0).y(), control_data.y() + control_data.height() - control_data.grid_line_width());
        for (int i = 0; i < names.size(); ++i) {
            // Every listed grid moves down by the same distance and stays visible.
            QVERIFY2(shown.at(i).topLeft() == view.at(i).topLeft() + QPoint(0, down), names.at(i));
            QVERIFY2(grid(editor, names.at(i)).isVisible(), names.at(i));
        }
        QCOMPARE(shown.at(names.indexOf("Grid")).bottom() + 1, day_buttons.y());

        editor.menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->trigger();
        // Turning the control grid off again puts every grid back where it was.
        QCOMPARE(places(), view);
        CORVANE_VERIFY_BOXES(env);
    }

    // Saves an image of the editor with the view on, only when the environment variable names a
    // PNG path; otherwise it is skipped.
    void screenshot_with_the_view_on() {
        const QString path = qEnvironmentVariable("CORVANE_SCREENSHOT");
        if (path.isEmpty())
            QSKIP("set CORVANE_SCREENSHOT to a PNG path to grab the view");
        test_environment env;
        roster_frm& editor = editor_with_shifts([] {
            add_shift(1, 2, 33, 48, -1);
            add_shift(2, 1, 37, 60);
            add_shift(3, 1, 57, 84);
        });
        editor.menuBar()->show();
        // The short wait lets the menu bar and grids paint before the grab.
        QTest::qWait(200);
        QVERIFY(editor.grab().save(path));
    }
};

CORVANE_TEST_MAIN(test_roster_required_shifts)

} // namespace
} // namespace test_roster_required_shifts_file

#include "test_roster_required_shifts.moc"
