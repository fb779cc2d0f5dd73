// Booking on the week editor's allocation grid with the mouse: each key held at the release, the
// grey columns past the day, free and booked cells, with and without a job description.
#include "app/preferences.h"
#include "app/session_operator.h"
#include "platform/busy.h"
#include "platform/dialog_protocol.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/balloon_tip.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTimer>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_booking_frm_file {
namespace {

// Expected text of the question that a plain drag over free cells raises. The box checker compares
// whole texts, so any change to this wording in the editor must also be made here.
const QString allocate_question =
    QStringLiteral("Do you want to allocate the selected time range?\r\n\r\nHint: Hold down the [Alt] key as "
                   "you release the left "
                   "mouse button to effect this command and avoid this message.");
// Expected when a booking or requirement gesture is made while job description 0, "All Job
// Descriptions", is chosen.
const QString m1 =
    QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop down list, before "
                   "allocating Workforce Requirements.");
// Expected when the same gestures are made while requirements are viewed per class and job
// description.
const QString m2 =
    QStringLiteral("Please select a 'Class/Job Description' in the 'Job Description' drop down list, "
                   "before allocating Workforce Requirements.");
// Expected when a Ctrl+Shift drag is made while the day still has bookings stored in the database,
// even if those bookings were cleared in memory.
const QString m3 = QStringLiteral("To use the QuickDraw Workforce Requirements ([Ctrl]+[Shift]) feature, "
                                  "there should be no bookings for the day.");

// Fixture bookings on Monday at Quay Kitchen, one quarter-hour column per period from midnight:
// Ava 09:00-13:00 (row 0), Ben 10:00-15:00 (row 1), Cara 12:00-16:00 (row 2), Dev 17:00-21:00 (row 3);
// row 4 is "<Add Employee>".
constexpr int ava = 1, ben = 2, cara = 3, dev = 4;
// Job description ids, used both to open the editor and to compare with a cell's
// job_description_id.
constexpr int waiter = 1, cook = 2;

// Maps a time of day to a zero-based quarter-hour grid column: 10:00 gives 40, and 08:45 gives 32
// + 3 = 35. Adding one gives the one-based period that day cells use. That is why the tests pass
// period - 1 to the grid and period to day_cell.
int column_of(int hour, int minute = 0) {
    return hour * 4 + minute / 15;
}

// A cell counts as booked when it carries any location at all, whichever location that is. Period
// is one-based, and position is the one-based employee row.
bool booked(int period, int position) {
    return test::day_cell(period, position).location_id != 0;
}

// Looks up the allocation grid by its object name. The dereference assumes the control exists.
grid_control& booking_grid(roster_frm& editor) {
    return *test::editor_control<grid_control>(editor, "Grid");
}

// Counts rows in the database table, not in memory, so it shows only what a save has written.
int stored_bookings(int employee_id) {
    return test::count(
        QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = %1").arg(employee_id));
}

// Each test opens a fresh editor inside a test_environment and ends with CORVANE_VERIFY_BOXES,
// which checks that the message boxes shown were exactly the expected ones.
class test_roster_booking_frm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before, and cleanup after, each test function and each of its data rows,
    // so every case starts from a new session.
    void init() { test::start_editor_session(); }
    // The editor and main windows are unloaded before the session is ended.
    void cleanup() {
        test::unload_editor_and_main_windows();
        test::end_editor_session();
    }

    // Rows cover the editor straight after opening and after a list entry is chosen. Job
    // description 0 stands for All Job Descriptions.
    void a_click_frees_one_period_in_memory_data() {
        QTest::addColumn<bool>("as_opened");
        QTest::addColumn<int>("job_description");
        // The editor opens on "All Job Descriptions", its list's current cell on the status column.
        QTest::newRow("All Job Descriptions, as the editor opens") << true << 0;
        QTest::newRow("All Job Descriptions chosen") << false << 0;
        QTest::newRow("a job description chosen") << false << waiter;
    }
    // A plain click on a booked cell frees that quarter hour in memory only, whichever job
    // description the list shows.
    void a_click_frees_one_period_in_memory() {
        QFETCH(bool, as_opened);
        QFETCH(int, job_description);
        test_environment env;
        roster_frm& editor = as_opened ? test::open_editor_window_on_organisation()
                                       : test::open_editor_window_on_job_description(job_description);
        // Period 41 is 10:00 to 10:15, inside Ava's 09:00 to 13:00 booking, so both neighbours of
        // the clicked cell are booked too.
        const int period = column_of(10) + 1;
        QVERIFY(booked(period, ava));
        // The first tally index is the day: 1 is Monday, the day the fixture books.
        const int tally = current_week().staff_tally[1][period];

        // Grid rows and columns are zero-based, hence ava - 1 and period - 1.
        test::click_cell(booking_grid(editor), ava - 1, period - 1);

        // Only the clicked period is freed. The periods on either side keep the booking, which
        // splits Ava's run in two.
        QVERIFY(!booked(period, ava));
        QVERIFY(booked(period - 1, ava));
        QVERIFY(booked(period + 1, ava));
        // The release marks Monday as changed, lowers its tally by one, sets loaded to 0 and
        // clears the mouse-down flag.
        QVERIFY(day_has_unsaved_changes(1));
        QCOMPARE(current_week().staff_tally[1][period], tally - 1);
        QCOMPARE(current_week().data.days[1].loaded, 0);
        QCOMPARE(current_week().data.grid_mouse_down, 0);
        // Nothing reaches the database before a save.
        QCOMPARE(test::count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 1 AND "
                                            "start_time = '09:00' AND finish_time = '13:00'")),
                 1);
        // Any box raised by the click would fail this check, because none was expected.
        CORVANE_VERIFY_BOXES(env);
    }

    // Every release that is not one of the four gestures is the plain release: on a booked cell it
    // frees the period, whatever job description is chosen.
    void other_releases_are_the_plain_release_data() {
        // Each row is a modifier combination that is not a gesture of its own, or a middle-button
        // press, which behaves as plain even with Ctrl or Alt held.
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("job_description");
        QTest::newRow("no keys") << int(Qt::NoModifier) << int(Qt::LeftButton) << waiter;
        QTest::newRow("shift+alt") << int(Qt::ShiftModifier | Qt::AltModifier) << int(Qt::LeftButton)
                                   << waiter;
        QTest::newRow("ctrl+alt") << int(Qt::ControlModifier | Qt::AltModifier) << int(Qt::LeftButton)
                                  << waiter;
        QTest::newRow("ctrl+shift+alt") << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)
                                        << int(Qt::LeftButton) << waiter;
        QTest::newRow("middle button") << int(Qt::NoModifier) << int(Qt::MiddleButton) << waiter;
        QTest::newRow("middle button with ctrl")
            << int(Qt::ControlModifier) << int(Qt::MiddleButton) << waiter;
        QTest::newRow("middle button with alt") << int(Qt::AltModifier) << int(Qt::MiddleButton) << waiter;
    }
    // Each row must free exactly the clicked booked period, as a plain left click would.
    void other_releases_are_the_plain_release() {
        QFETCH(int, keys);
        QFETCH(int, button);
        QFETCH(int, job_description);
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(job_description);
        // Period 45 is 11:00, inside Ben's 10:00 to 15:00 booking.
        const int period = column_of(11) + 1;
        // A press of another button leaves the current cell where it is: put it on the cell first.
        grid_control& grid = booking_grid(editor);
        // The current cell and a one-cell selection are both set to Ben's period, so the release
        // acts on that cell whatever button is used.
        grid.set_row(ben - 1);
        grid.set_col(period - 1);
        grid.set_sel_start_row(ben - 1);
        grid.set_sel_end_row(ben - 1);
        grid.set_sel_start_col(period - 1);
        grid.set_sel_end_col(period - 1);

        // The row's keys and button are passed through to both the press and the release.
        test::click_cell(grid, ben - 1, period - 1, Qt::KeyboardModifiers(keys), Qt::MouseButton(button));

        // Only the clicked period is freed. The next period keeps Ben's booking.
        QVERIFY(!booked(period, ben));
        QVERIFY(booked(period + 1, ben));
        // The location list stays on location 1, so Ctrl with the middle button does not jump to
        // another location.
        QCOMPARE(test::editor_control<frt_combo>(editor, "LocationCombo")->currentData().toInt(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_plain_drag_over_free_cells_asks_data() {
        // The button returned to the allocation question.
        QTest::addColumn<int>("answer");
        QTest::newRow("yes books") << int(mb_yes);
        QTest::newRow("no leaves free") << int(mb_no);
    }
    // Dev's row has no morning booking, so the drag covers free cells only and the editor asks
    // before booking.
    void a_plain_drag_over_free_cells_asks() {
        QFETCH(int, answer);
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(cook);
        // Dev's morning and the <Add Employee> row below him are free.
        const int first = column_of(7) + 1, last = column_of(8, 45) + 1;
        // Periods 29 to 36 run from 07:00 to 09:00. The box checker answers the question with the
        // row's button.
        env.boxes().expect(allocate_question, answer);

        // The drag ends on grid row dev, which is the <Add Employee> row below Dev.
        test::drag_cells(booking_grid(editor), dev - 1, first - 1, dev, last - 1);

        QCOMPARE(env.boxes().texts(), QStringList{allocate_question});
        // On Yes, each period of the range is booked for Dev under the cook id. On No, each period
        // stays free.
        for (int p = first; p <= last; ++p) {
            QCOMPARE(booked(p, dev), answer == mb_yes);
            if (answer == mb_yes)
                QCOMPARE(test::day_cell(p, dev).job_description_id, cook);
        }
        // The run's start time is stored on its first cell and its finish time on its last. The
        // last period starts at 08:45, so the run ends at 09:00.
        QCOMPARE(test::day_cell(first, dev).start_time,
                 answer == mb_yes ? QStringLiteral("07:00") : QString());
        QCOMPARE(test::day_cell(last, dev).finish_time,
                 answer == mb_yes ? QStringLiteral("09:00") : QString());
        // The periods just outside the range are untouched, so the range was neither widened nor
        // shifted.
        QVERIFY(!booked(first - 1, dev));
        QVERIFY(!booked(last + 1, dev));
        // The tally follows at once.
        QCOMPARE(get_period_staff_allocated(1, first), answer == mb_yes ? 1 : 0);
        // The <Add Employee> row inside the drag adds no employee: the day still lists four.
        QCOMPARE(current_week().data.days[1].employee_count, 4);
        CORVANE_VERIFY_BOXES(env);
    }

    // When even one cell in the dragged range is booked, a plain drag clears every cell in it
    // without asking.
    void a_plain_drag_over_any_booking_clears_the_range_without_asking() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        // Ava and Ben from 08:00 to 09:15: one booked cell of Ava's (09:00) is enough.
        const int first = column_of(8) + 1, last = column_of(9, 15) + 1;

        // Periods 33 to 38, 08:00 to 09:15, over Ava's and Ben's rows. No box is expected, so a
        // question would fail the box check.
        test::drag_cells(booking_grid(editor), ava - 1, first - 1, ben - 1, last - 1);

        for (int p = first; p <= last; ++p) {
            QVERIFY(!booked(p, ava));
            QVERIFY(!booked(p, ben));
        }
        // Ava's period 39, starting 09:30, lies past the range and keeps its booking.
        QVERIFY(booked(last + 1, ava));
        // A loaded value of 0 marks the day as changed.
        QCOMPARE(current_week().data.days[1].loaded, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_drag_needs_a_job_description_data() {
        QTest::addColumn<int>("keys");
        // Whether the refused drag collapses the selection to one column. A plain drag keeps the
        // selection; Alt and Shift reset it.
        QTest::addColumn<bool>("resets_selection");
        QTest::newRow("plain") << int(Qt::NoModifier) << false;
        QTest::newRow("alt") << int(Qt::AltModifier) << true;
        QTest::newRow("shift") << int(Qt::ShiftModifier) << true;
    }
    void a_drag_needs_a_job_description() {
        QFETCH(int, keys);
        QFETCH(bool, resets_selection);
        test_environment env;
        // Job description 0 opens the editor on All Job Descriptions.
        roster_frm& editor = test::open_editor_window_on_job_description(0);
        grid_control& grid = booking_grid(editor);
        // Periods 21 to 25, from 05:00 to 06:15, are free in Dev's row.
        const int first = column_of(5) + 1, last = column_of(6) + 1;
        env.boxes().expect(m1);

        // The same m1 box is expected for every row, whatever modifier is held.
        test::drag_cells(grid, dev - 1, first - 1, dev - 1, last - 1, Qt::KeyboardModifiers(keys));

        // Nothing in the range is booked.
        for (int p = first; p <= last; ++p)
            QVERIFY(!booked(p, dev));
        // Besides the box, a balloon tip is shown and a five-second timer is started to close it.
        QVERIFY(editor.job_description_tooltip->is_shown());
        QVERIFY(editor.timer_hidetooltips->isActive());
        QCOMPARE(editor.timer_hidetooltips->interval(), 5000);
        // A collapsed selection has equal start and end columns.
        QCOMPARE(grid.sel_end_col() == grid.sel_start_col(), resets_selection);
        // When the timer fires, the balloon closes.
        editor.timer_hidetooltips->setInterval(0);
        // QTRY_VERIFY keeps processing events while it polls, so the zero-interval timer gets to
        // fire.
        QTRY_VERIFY(!editor.job_description_tooltip->is_shown());
        // Once the balloon has closed, the timer is no longer running.
        QVERIFY(!editor.timer_hidetooltips->isActive());
        CORVANE_VERIFY_BOXES(env);
    }

    // Alt books the listed employees in the dragged range straight away, with no question.
    void alt_books_listed_employees_without_asking() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        // Cara and Dev, and the <Add Employee> row, from 06:00 to 07:45.
        const int first = column_of(6) + 1, last = column_of(7, 45) + 1;

        // Rows cara - 1 through dev span Cara, Dev and the <Add Employee> row. Because Alt raises
        // no question, no box is expected.
        test::drag_cells(booking_grid(editor), cara - 1, first - 1, dev, last - 1, Qt::AltModifier);

        // Each period from 06:00 to 07:45 carries the waiter id and location 1. An actual value of
        // 0 marks rostered, not attended, time.
        for (int p = first; p <= last; ++p) {
            QCOMPARE(test::day_cell(p, cara).job_description_id, waiter);
            QCOMPARE(test::day_cell(p, dev).location_id, 1);
            QCOMPARE(test::day_cell(p, dev).actual, 0);
        }
        // No employee is added for the <Add Employee> row, so the count stays at four and only
        // Cara and Dev make up the tally of 2.
        QCOMPARE(current_week().data.days[1].employee_count, 4);
        QCOMPARE(current_week().data.days[1].loaded, 0);
        QCOMPARE(get_period_staff_allocated(1, first), 2);
        // The selection is reset after the booking.
        QCOMPARE(booking_grid(editor).sel_end_col(), booking_grid(editor).sel_start_col());
        // Only Dev's stored evening booking is in the database until a save.
        QCOMPARE(stored_bookings(dev), 1);

        // The next save writes the new runs.
        save_roster_day(1, 1, 0, waiter);
        // After the save Dev has two rows. Periods 25 to 32 are stored as 06:00 to 08:00, because
        // the last period ends a quarter hour after it starts.
        QCOMPARE(stored_bookings(dev), 2);
        QCOMPARE(
            test::count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 4 AND "
                                       "Job_Description_Id = 1 AND start_time = '06:00' AND finish_time = "
                                       "'08:00'")),
            1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The user's own pick of the list, the dragged shift, the toolbar save and a day change are
    // all traced through to the database and back.
    void a_dragged_shift_is_saved_and_found_again() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_organisation();
        // The user's own pick of the list: the day is shown again for the cooks, Ben then Dev.
        auto* jobs = test::editor_control<frt_combo>(editor, "ClassJobDescriptionCombo");
        // Choosing Cook reloads the day with only the cooks.
        jobs->set_list_index(jobs->findText(QStringLiteral("Cook")));
        // Two cooks remain: Ben in row 0 and Dev in row 1, so position 2 refers to Dev.
        QCOMPARE(current_week().data.days[1].employee_count, 2);
        QCOMPARE(test::editor_control<grid_control>(editor, "Employee_List")->text_at(1, 0),
                 QStringLiteral("Dev Ellis"));
        env.boxes().expect(allocate_question, mb_yes);

        // Grid columns 28 to 35 are periods 29 to 36, from 07:00 to 09:00, booked after a Yes.
        test::drag_cells(booking_grid(editor), 1, column_of(7), 1, column_of(8, 45));
        QCOMPARE(test::day_cell(column_of(7) + 1, 2).job_description_id, cook);
        // The new booking exists only in memory so far.
        QCOMPARE(stored_bookings(dev), 1);

        // The save is reached through the toolbar action named "save", the same way a user would
        // reach it.
        for (QAction* action : editor.toolbar_corvane_standard->actions())
            if (action->objectName() == QLatin1String("save"))
                action->trigger();
        QCOMPARE(stored_bookings(dev), 2);
        // Moving to day 2 and back to day 1 makes the editor read Monday again from the database.
        test::editor_control<QPushButton>(editor, "button(1)")->click();
        QCOMPARE(current_week().current_day(), 2);
        test::editor_control<QPushButton>(editor, "button(0)")->click();
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(test::count(QStringLiteral(
                     "SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 4 AND \"Date\" = "
                     "'2026-12-07 00:00:00' AND start_time = '07:00' AND finish_time = '09:00'")),
                 1);
        // Monday, left without a change, is read again: Dev, now the earliest start, comes first.
        QCOMPARE(test::day_cell(column_of(8) + 1, find_employee_position(dev, 1)).job_description_id, cook);
        // The only box shown in this test is the allocation question.
        CORVANE_VERIFY_BOXES(env);
    }

    // In the attendance view an Alt drag books attended time and fills the actual-times list.
    void alt_in_the_attendance_view_books_attended_time() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        // Switching this view mode is what makes Alt book attended time rather than rostered time.
        current_week().data.booking_view_mode = booking_view_actual;
        // Periods 21 to 24, from 05:00 to 06:00, are free for Dev.
        const int first = column_of(5) + 1, last = column_of(5, 45) + 1;

        test::drag_cells(booking_grid(editor), dev - 1, first - 1, dev - 1, last - 1, Qt::AltModifier);

        // Each booked period carries a non-zero actual value.
        for (int p = first; p <= last; ++p)
            QVERIFY(test::day_cell(p, dev).actual != 0);
        // The actual-times list shows the attended run at once.
        QVERIFY(editor.actual_times_values.size() >= dev);
        QCOMPARE(editor.actual_times_values[dev - 1].at(1), test::day_cell(first, dev).start_time);
        QCOMPARE(editor.actual_times_values[dev - 1].at(2), test::day_cell(last, dev).finish_time);
        // A non-empty start shows the list was filled, not merely that two empty strings matched.
        QVERIFY(!editor.actual_times_values[dev - 1].at(1).isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    void without_the_right_alt_does_nothing() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        // With both booking rights turned off, neither an Alt drag nor a plain click changes any
        // cell.
        current_week().data.AddRosterBookings = 0;
        current_week().data.EditRosterBookings = 0;
        const int first = column_of(5) + 1, last = column_of(6) + 1;

        test::drag_cells(booking_grid(editor), dev - 1, first - 1, dev - 1, last - 1, Qt::AltModifier);
        // Grid column 40 is period 41, inside Ava's booking.
        test::click_cell(booking_grid(editor), ava - 1, column_of(10));

        QVERIFY(!booked(first, dev));
        QVERIFY(booked(column_of(10) + 1, ava));
        CORVANE_VERIFY_BOXES(env);
    }

    // A Ctrl click moves the location list to the location of the booking it is pressed on, and
    // only when that location differs from the one shown.
    void ctrl_goes_to_the_location_of_the_booking_under_the_press() {
        test_environment env;
        test::add_editor_organisation();
        // Ava also works at the Arcade Cafe in the evening.
        test::run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
            "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES (1, "
            "'2026-12-07 00:00:00', 2, 1, 0, 0, '18:00', '20:00', '2026-12-07 18:00:00', '2026-12-07 "
            "20:00:00')"));
        // The Last_Location preference makes the editor open on location 1.
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = test::open_editor_window();
        auto* locations = test::editor_control<frt_combo>(editor, "LocationCombo");
        QCOMPARE(locations->currentData().toInt(), 1);
        // The grid also shows bookings at other locations: Ava's 19:00 cell carries location 2.
        QCOMPARE(test::day_cell(column_of(19) + 1, ava).location_id, 2);
        int clicks = 0;
        // Counts each emission of the list's Click signal.
        connect(locations, &frt_combo::Click, this, [&] { ++clicks; });

        // A free cell and a booking of the shown location change nothing.
        test::click_cell(booking_grid(editor), ava - 1, column_of(5), Qt::ControlModifier);
        // Ctrl on a free cell and Ctrl on Ava's booking at the shown location emit no Click and
        // free nothing.
        test::click_cell(booking_grid(editor), ava - 1, column_of(10), Qt::ControlModifier);
        QCOMPARE(locations->currentData().toInt(), 1);
        QCOMPARE(clicks, 0);
        QVERIFY(booked(column_of(10) + 1, ava));

        // Pressed on the evening bar, released elsewhere: the press decides.
        grid_control& grid = booking_grid(editor);
        // Grid column 76 is Ava's 19:00 cell, on the evening booking at location 2.
        const QPoint from = test::cell_centre(grid, ava - 1, column_of(19));
        // The press and the release are sent directly to the grid, each with Ctrl held.
        test::send_mouse(grid, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton,
                         Qt::ControlModifier);
        test::send_mouse(grid, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton,
                         Qt::ControlModifier);
        // The list moves to location 2, and Click is emitted exactly once.
        QCOMPARE(locations->currentData().toInt(), 2);
        QCOMPARE(clicks, 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // With no bookings for the chosen job description, Ctrl+Shift turns the dragged rows into that
    // many required staff per period.
    void ctrl_shift_draws_requirements_on_a_day_without_bookings() {
        test_environment env;
        test::add_editor_organisation();
        // Removing the cook bookings leaves Monday with none for cooks.
        test::run(QStringLiteral("DELETE FROM Roster_Booking WHERE Job_Description_Id = 2"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = test::open_editor_window();
        test::choose_job_description(editor, cook);
        // Three rows over 02:00 to 02:45 (periods 9 to 12).
        const int first = 9, last = 12;
        // The requirement at the first period before the drag, used as the baseline below.
        const int before = get_period_requirement(1, first, 0, 0, cook);

        // Grid rows 0 to 2 and columns 8 to 11: three rows add three required staff to each of the
        // four periods.
        test::drag_cells(booking_grid(editor), 0, first - 1, 2, last - 1,
                         Qt::ControlModifier | Qt::ShiftModifier);

        for (int p = first; p <= last; ++p) {
            // Both the query and the day's period data rise by three.
            QCOMPARE(get_period_requirement(1, p, 0, 0, cook), before + 3);
            QCOMPARE(current_week().data.days[1].periods[p].required_staff, before + 3);
        }
        // Period 13 lies outside the drag and keeps its old value.
        QCOMPARE(get_period_requirement(1, last + 1, 0, 0, cook), before);
        // The parameter grid shows the new value in row 0, at the period's zero-based column.
        QCOMPARE(test::editor_control<grid_control>(editor, "parameter_grid")->text_at(0, first - 1),
                 QString::number(before + 3));
        // No booking was made.
        for (int p = first; p <= last; ++p)
            QVERIFY(!booked(p, ava));
        CORVANE_VERIFY_BOXES(env);
    }

    void ctrl_shift_is_refused_while_bookings_are_stored() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        // Clearing the bookings in memory does not count: they are still stored.
        test::drag_cells(booking_grid(editor), ava - 1, column_of(9), cara - 1, column_of(16),
                         Qt::NoModifier);
        // The plain drag over rows Ava to Cara, columns 36 to 64, cleared the bookings in memory
        // without a question.
        QVERIFY(!booked(column_of(10) + 1, ava));
        const int before = get_period_requirement(1, 9, 0, 0, waiter);
        env.boxes().expect(m3);

        // The Ctrl+Shift drag covers periods 9 to 12 over rows 0 and 1.
        test::drag_cells(booking_grid(editor), 0, 8, 1, 11, Qt::ControlModifier | Qt::ShiftModifier);

        // The refusal leaves the requirement unchanged.
        QCOMPARE(get_period_requirement(1, 9, 0, 0, waiter), before);
        CORVANE_VERIFY_BOXES(env);
    }

    void ctrl_shift_without_a_job_description() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(0);
        env.boxes().expect(m1);

        test::drag_cells(booking_grid(editor), 0, 8, 1, 11, Qt::ControlModifier | Qt::ShiftModifier);

        // The m1 refusal also shows the balloon.
        QVERIFY(editor.job_description_tooltip->is_shown());
        // The selection's end column is reset to 0.
        QCOMPARE(booking_grid(editor).sel_end_col(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void ctrl_shift_per_class_and_job_description_gives_the_message_only() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_organisation();
        // Choosing index 1 of the view list raises its own message first.
        env.boxes().expect(
            QStringLiteral("You have selected to view 'Required Staff Levels' by 'Class / Job Description'"));
        test::editor_control<frt_combo>(editor, "AllJDAllClassJDCombo")->set_list_index(1);
        QCOMPARE(editor.is_class_job_description_mode(), 1);
        env.boxes().expect(m2);

        test::drag_cells(booking_grid(editor), 0, 8, 1, 11, Qt::ControlModifier | Qt::ShiftModifier);

        // In this mode the Ctrl+Shift refusal shows the box but no balloon, and starts no timer.
        QVERIFY(!editor.job_description_tooltip->is_shown());
        QVERIFY(!editor.timer_hidetooltips->isActive());
        QCOMPARE(booking_grid(editor).sel_end_col(), 0);
        // Booking gestures give the balloon as well.
        env.boxes().expect(m2);
        // An Alt drag in the same mode shows the same box and also the balloon.
        test::drag_cells(booking_grid(editor), dev - 1, 8, dev - 1, 11, Qt::AltModifier);
        QVERIFY(editor.job_description_tooltip->is_shown());
        CORVANE_VERIFY_BOXES(env);
    }

    // Shift hands the dragged row count to the scheduler, which looks for free employees instead
    // of booking the dragged rows.
    void shift_lets_the_scheduler_book() {
        test_environment env;
        test::add_editor_organisation();
        // One more waiter, free all day.
        test::run(QStringLiteral(
            "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, Class_Id, "
            "Description_Id, Pay_Rate) VALUES (5, 1, 'Eve Ford', '0005', 1, 1, 2500)"));
        // The editor opens on location 1, and the waiter list is chosen next.
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = test::open_editor_window();
        test::choose_job_description(editor, waiter);
        // Periods 25 to 40 cover 06:00 to 10:00.
        const int first = column_of(6) + 1, last = column_of(9, 45) + 1;
        // The message text depends on how many employees are found, so the box is read afterwards
        // rather than expected beforehand.
        env.boxes().allow_unexpected(true);

        // Two rows wanted over 06:00 to 10:00.
        test::drag_cells(booking_grid(editor), ava - 1, first - 1, ben - 1, last - 1, Qt::ShiftModifier);

        // Employees the scheduler finds are listed after the four fixture rows, so the extra rows
        // give the number found.
        const int found = current_week().data.days[1].employee_count - 4;
        // Fewer than two are found here, which produces the shortfall message.
        QVERIFY(found < 2);
        const QStringList texts = env.boxes().texts();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(
            texts.first(),
            QStringLiteral("Unable to find 2 Employees to fill the selected range/shift.\r\nFrom 06.00 to "
                           "10.00.\r\nFound %1 Employees only.\r\n\r\nPossible Reason/s:\r\n   a) Timebar is "
                           "shorter than Minimum Hours/Day for Employees who can work at this Location.\r\n  "
                           " b) All available Employees are already allocated to this day.")
                .arg(found));
        // Whoever was found is booked; the dragged rows are only a count.
        for (int position = 5; position <= current_week().data.days[1].employee_count; ++position)
            QCOMPARE(test::day_cell(first, position).job_description_id, waiter);
        // Ava's row, though dragged over, is not booked.
        QVERIFY(!booked(first, ava));
        // The tally at the first period equals the number found.
        QCOMPARE(get_period_staff_allocated(1, first), found);
    }

    void the_grey_columns_past_the_day_only_move_back() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        grid_control& grid = booking_grid(editor);
        // Columns 0 to 95 are the day's 96 quarter hours. Columns from 96 on are the grey ones
        // past the day.
        QVERIFY(grid.cols() > 96);

        // A press there moves the current cell back onto the day's last period, and its release
        // books nothing; a plain click there frees nothing.
        test::click_cell(grid, dev - 1, 96, Qt::AltModifier);
        // After an Alt click on column 96, the current cell is column 95, and period 96 (grid
        // column 95) stays free.
        QCOMPARE(grid.col(), 95);
        QVERIFY(!booked(96, dev));
        // A plain click on column 97 moves back the same way and frees nothing.
        test::click_cell(grid, ava - 1, 97);
        QCOMPARE(grid.col(), 95);
        // A loaded value of -1, as the editor opens, shows that nothing was recorded as changed.
        QCOMPARE(current_week().data.days[1].loaded, -1);
        QCOMPARE(current_week().data.grid_mouse_down, 0);
        // A release while the current cell lies past the day only moves it back.
        grid.set_col(98);
        // A lone release with no press, sent while the current cell is column 98.
        const QPoint at = test::cell_centre(grid, dev - 1, 98);
        test::send_mouse(grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCOMPARE(grid.col(), 95);
        QCOMPARE(current_week().data.days[1].loaded, -1);
        CORVANE_VERIFY_BOXES(env);
    }

    // With Yes, the refresh value becomes 101 and the timer stays stopped. With No, it stays 100
    // and the timer runs again.
    void with_live_attendance_every_release_asks_to_suspend_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("refresh");
        QTest::addColumn<bool>("timer_running");
        QTest::newRow("yes suspends") << int(mb_yes) << 101 << false;
        QTest::newRow("no keeps it") << int(mb_no) << 100 << true;
    }
    void with_live_attendance_every_release_asks_to_suspend() {
        QFETCH(int, answer);
        QFETCH(int, refresh);
        QFETCH(bool, timer_running);
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        // A refresh value of 100 turns live attendance on. The timer is stopped first so the No
        // row can show that the release restarts it.
        current_week().data.time_and_attendance_refresh = 100;
        editor.timer_time_and_attendance->stop();
        env.boxes().expect(
            QStringLiteral("The automatic refresh of Actual Time & Attendance data is turned on.\r\n"
                           "Do you want to suspend automatic refresh of Time & Attendance data while "
                           "you make changes?"),
            answer);

        test::click_cell(booking_grid(editor), ava - 1, column_of(10));

        QCOMPARE(current_week().data.time_and_attendance_refresh, refresh);
        QCOMPARE(editor.timer_time_and_attendance->isActive(), timer_running);
        // Whatever the answer, the release still frees the clicked period.
        QVERIFY(!booked(column_of(10) + 1, ava));
        CORVANE_VERIFY_BOXES(env);
    }

    void nothing_happens_while_busy() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        {
            // Clicks and drags on the grid are ignored while the guard lives. It is released at
            // the closing brace.
            const busy_guard busy;
            test::click_cell(booking_grid(editor), ava - 1, column_of(10));
            test::drag_cells(booking_grid(editor), dev - 1, 20, dev - 1, 24, Qt::AltModifier);
        }
        // Ava's booking stays, Dev's Alt drag over grid columns 20 to 24 books nothing, and loaded
        // stays at -1.
        QVERIFY(booked(column_of(10) + 1, ava));
        QVERIFY(!booked(21, dev));
        QCOMPARE(current_week().data.days[1].loaded, -1);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_RUNNER(test_roster_booking_frm) {
    // The platform is set before QApplication is built, so Qt uses the offscreen platform and the
    // tests need no display.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    test_roster_booking_frm test;
    // qExec runs every private slot in declaration order, each once per row of its _data function.
    return QTest::qExec(&test, argc, argv);
}

} // namespace
} // namespace test_roster_booking_frm_file

#include "test_roster_booking_frm.moc"
