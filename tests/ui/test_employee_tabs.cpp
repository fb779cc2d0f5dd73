// The edit window's skills, leave and alternate-day-off tabs, the leave window, the leave diary
// and the availability editor's range commands, driven as a user would.
#include "app/preferences.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "maintenance/diary_view_frm.h"
#include "maintenance/edit_employee_frm.h"
#include "maintenance/employee_availability_multiple_frm.h"
#include "maintenance/employee_leave_frm.h"
#include "maintenance/employee_windows_frm.h"
#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "roster/model/ztable_employee_index.h"
#include "roster/model/roster_week.h"
#include "../maintenance/employee_fixture.h"
#include "support/shown_dialog.h"
#include "support/calendar_answers.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/window_controls.h"
#include "widgets/bound_grid_view.h"
#include "widgets/bound_table_model.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"
#include "widgets/refresh_timer.h"
#include "widgets/window_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>

using namespace corvane;
using corvane::test::answer_calendar;
using corvane::test::control;
using corvane::test::count;
using corvane::test::flush_unloads;
using corvane::test::test_environment;

namespace test_employee_tabs_file {
namespace {

// Opens the registered window; `drive` runs once it is up.
// `input` is what the window opens on: the record's id, the employee window's employee, ...
template <class F>
void while_shown(const QString& window_name, std::function<void(F&)> drive, const window_input& input = {}) {
    // The zero-delay timer only fires once an event loop runs, which happens while
    // open_registered_window below is showing the window. QTRY_VERIFY then polls until
    // shown_dialog finds the window, so `drive` never runs against a window that is not yet up.
    // `drive` is captured by value because the lambda outlives this call's frame only if the
    // window stays open.
    QTimer::singleShot(0, [drive] {
        QTRY_VERIFY(test::shown_dialog<F>() != nullptr);
        drive(*test::shown_dialog<F>());
        // A failed check leaves the window open: close it so the test ends.
        if (QTest::currentTestFailed())
            if (F* still_shown = test::shown_dialog<F>())
                still_shown->done(QDialog::Rejected);
    });
    // The timer has to be queued before this call, because the window is already showing by the
    // time the callback must run. The QVERIFY fails the test if no window is registered under
    // `window_name` or the window will not open.
    QVERIFY(open_registered_window(window_name, input));
    // This runs only after the window has closed, so its pending unloads are finished before the
    // caller checks the database or opens the next window.
    flush_unloads();
}

// Mouse events go to the viewport, not the view itself, at the centre of the rectangle where the
// cell is drawn. A click reaches the cell only while that cell is laid out on screen.
void click_cell(bound_grid_view* grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, column)).center());
}

// The current index is set first so the Delete key acts on that exact cell and not on whatever
// cell was current before.
void press_delete_on(bound_grid_view* grid, int row, int column) {
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_Delete);
}

// Reads one column top to bottom and joins the values with commas. For example, rows holding
// "Cook" and "Porter" give "Cook,Porter", and an empty model gives an empty string. The expected
// strings below rely on this row order.
QString column_texts(QAbstractItemModel* model, int column) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts.join(u',');
}

// Moves the grid's cursor to the cell, then sends the key with Shift held. The editors below use
// Shift+Up and Shift+Down to step a value in that cell.
void shift_key(grid_control* grid, int row, int col, Qt::Key key) {
    grid->set_row(row);
    grid->set_col(col);
    QTest::keyClick(grid, key, Qt::ShiftModifier);
}

// Each slot builds its own test_environment and fixture, so no slot depends on rows written by
// another.
class test_employee_tabs : public QObject {
    Q_OBJECT
private slots:
    // Registration happens once, and every open_registered_window and is_window_registered call
    // below looks windows up by the names it adds.
    void initTestCase() { register_employee_windows(); }
    // current_week is shared by every slot. Its periods are put back to 96 a day and 4 an hour (24
    // hours in quarter hours) so a slot that changes the roster periods does not leak that change
    // into the next one.
    void cleanup() {
        flush_unloads();
        current_week().periods.per_day = 96;
        current_week().periods.per_hour = 4;
    }

    void skills_are_added_kept_and_refreshed() {
        test_environment env;
        test::fill_employee_fixture();
        // Ann: class A, primary Cook, held as her only skill
        const employee_window_input input = employee_window_input_for(1);
        // Expected boxes are listed in the order they appear. The first comes from the Delete on
        // the primary job's row, the second from the level "0".
        env.boxes().expect(QStringLiteral("Can't delete Primary Job_Description of Employee."));
        env.boxes().expect(QStringLiteral("is not a whole number of 1 or more."));
        while_shown<edit_employee_frm>(
            QStringLiteral("edit_employee_frm"),
            [](edit_employee_frm& w) {
                auto* grid = control<bound_grid_view>(w, QStringLiteral("DBGrid2"));
                auto* available = control<QListWidget>(w, QStringLiteral("List3"));
                // Column 0 is hidden, and column 1 holds the job description names compared below.
                QVERIFY(grid->isColumnHidden(0));
                QCOMPARE(column_texts(grid->model(), 1), QStringLiteral("Cook"));
                // The available list offers only skills the employee does not hold yet. With Cook
                // held, only Porter is left.
                QCOMPARE(available->count(), 1);
                QCOMPARE(available->item(0)->text(), QStringLiteral("Porter"));
                // The skills grid refreshes every 4000 ms while the window is up.
                QCOMPARE(w.timer_employee_skills_refresh->interval(), 4000);
                QVERIFY(w.timer_employee_skills_refresh->is_ticking());

                // SSCommand1 moves the available skill into the grid, which empties the list.
                QTest::mouseClick(control<QToolButton>(w, QStringLiteral("SSCommand1")), Qt::LeftButton);
                QCOMPARE(column_texts(grid->model(), 1), QStringLiteral("Cook,Porter"));
                QCOMPARE(available->count(), 0);

                // A click on the grid puts the next refresh off.
                click_cell(grid, 0, 1);
                // One click doubles the interval from 4000 to 8000 ms.
                QCOMPARE(w.timer_employee_skills_refresh->interval(), 8000);
                // The primary's row stays; another skill goes and the refreshes stop.
                press_delete_on(grid, 0, 1);
                QCOMPARE(column_texts(grid->model(), 1), QStringLiteral("Cook,Porter"));
                press_delete_on(grid, 1, 1);
                QCOMPARE(column_texts(grid->model(), 1), QStringLiteral("Cook"));
                // Deleting a non-primary skill stops the refresh timer altogether.
                QVERIFY(!w.timer_employee_skills_refresh->is_ticking());

                // Levels are whole numbers from 1; a good one is kept when the window closes.
                QVERIFY(!grid->model()->setData(grid->model()->index(0, 2), QStringLiteral("0")));
                QVERIFY(grid->model()->setData(grid->model()->index(0, 2), QStringLiteral("3")));
                // Another user's skill row shows at the next tick, the level typed stays meanwhile.
                test::run(QStringLiteral("INSERT INTO Employee_Job_Description VALUES (1, 2, 'Porter', 1)"));
                // fire() runs the refresh tick now instead of waiting out the interval.
                w.timer_employee_skills_refresh->fire();
                QCOMPARE(column_texts(grid->model(), 1), QStringLiteral("Cook,Porter"));
                // The refresh keeps the current row where the user left it, on Cook.
                QCOMPARE(grid->currentIndex().row(), 0);
                // Command3 closes the window. The query after the window has closed shows level 3
                // was written anyway.
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
            },
            input);
        // count returns the first column of the query, which here is the level itself rather than
        // a row count.
        QCOMPARE(
            count(QStringLiteral("SELECT Skill_Level FROM Employee_Job_Description WHERE Employee_Id = 1 AND "
                                 "Job_Description_Id = 1")),
            3);
        CORVANE_VERIFY_BOXES(env);
    }

    void leave_tab_adds_and_picks_dates() {
        test_environment env;
        test::fill_employee_fixture();
        // Bob: a day off and a generated day off
        const employee_window_input input = employee_window_input_for(2);
        // The question names the date picked, and mb_yes lets the day off be added.
        env.boxes().expect(QStringLiteral("Add ''Day Off'' for date of 05 Mar 2007?"), mb_yes);
        env.boxes().expect(QStringLiteral("The last day of the leave (01 Jan 2027) lies before its first day "
                                          "(04 Jan 2027)."));
        while_shown<edit_employee_frm>(
            QStringLiteral("edit_employee_frm"),
            [](edit_employee_frm& w) {
                // Tab 3 is the leave tab, holding DBGrid1 and the Command6 and Command7 buttons.
                control<QTabWidget>(w, QStringLiteral("employee_tabs"))->setCurrentIndex(3);
                auto* grid = control<bound_grid_view>(w, QStringLiteral("DBGrid1"));
                // Only the taken day off is listed; the generated one is left off this tab.
                QCOMPARE(column_texts(grid->model(), 2), QStringLiteral("Day Off"));
                auto* day_off = control<QPushButton>(w, QStringLiteral("Command7"));
                // A cancelled calendar adds nothing and asks nothing.
                answer_calendar(std::nullopt);
                QTest::mouseClick(day_off, Qt::LeftButton);
                QCOMPARE(grid->model()->rowCount(), 1);
                answer_calendar(QDate(2007, 3, 5));
                QTest::mouseClick(day_off, Qt::LeftButton);
                // The new day off is appended after the existing row rather than sorted by date.
                QCOMPARE(column_texts(grid->model(), 0), QStringLiteral("9 Dec 2026,5 Mar 2007"));
                // Command6 adds a leave allocation row whose rationale is "<New Leave
                // Allocation>", with no dates yet.
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command6")), Qt::LeftButton);
                QCOMPARE(column_texts(grid->model(), 2),
                         QStringLiteral("Day Off,Day Off,<New Leave Allocation>"));
                // Dates come from the calendar, written at once; a last day before the first is refused.
                QVERIFY(!(grid->model()->flags(grid->model()->index(2, 0)) & Qt::ItemIsEditable));
                // The first day, 4 Jan 2027, is picked by clicking the row's column 0.
                answer_calendar(QDate(2027, 1, 4));
                click_cell(grid, 2, 0);
                // Working on a leave cell switches the leave refresh timer off, so a tick cannot
                // reload the grid under the user.
                QVERIFY(!w.timer_employee_leave_refresh->enabled());
                // A last day of 1 Jan 2027 lies before the first day of 4 Jan, so it raises the
                // second expected box and To_Date stays empty.
                answer_calendar(QDate(2027, 1, 1));
                click_cell(grid, 2, 1);
                // A cancelled pick changes nothing.
                answer_calendar(std::nullopt);
                click_cell(grid, 2, 1);
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command3")), Qt::LeftButton);
            },
            input);
        // A single day off is stored with To_Date equal to From_Date.
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 2 AND From_Date = "
                                 "'2007-03-05 00:00:00' AND To_Date = From_Date AND Rationale = 'Day Off'")),
            1);
        // To_Date IS NULL shows that both the refused pick and the cancelled pick left the last
        // day unset.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 2 AND From_Date = "
                                      "'2027-01-04 00:00:00' AND To_Date IS NULL")),
                 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void alternate_days_off_set_up_with_keys() {
        test_environment env;
        test::fill_employee_fixture();
        // With this start day the grid lists Monday in row 1, so row 3 is Wednesday and row 5 is
        // Friday.
        update_user_preference(QStringLiteral("start_day"), 1);
        // Bob: every second Wednesday from 2 December 2026
        const employee_window_input input = employee_window_input_for(2);
        while_shown<edit_employee_frm>(
            QStringLiteral("edit_employee_frm"),
            [](edit_employee_frm& w) {
                control<QTabWidget>(w, QStringLiteral("employee_tabs"))->setCurrentIndex(1);
                auto* grid = control<grid_control>(w, QStringLiteral("alternate_day_off_grid"));
                // There are 8 rows, a header plus seven weekdays, and column 0 (the day name) is
                // the only fixed column.
                QCOMPARE(grid->rows(), 8);
                QCOMPARE(grid->fixed_cols(), 1);
                // The columns are day, every nth week, start date and next day off. From 2/12/2026
                // every second week, with today the 7th, the next day off is 2 + 14 = 16/12.
                QCOMPARE(grid->text_at(3, 0) + u' ' + grid->text_at(3, 1) + u' ' + grid->text_at(3, 2) +
                             u' ' + grid->text_at(3, 3),
                         QStringLiteral("Wednesday 2 02/12/2026 16/12/2026"));
                // "." marks a weekday without a rule.
                QCOMPARE(grid->text_at(5, 1), QStringLiteral("."));
                auto* friday = control<QCheckBox>(w, QStringLiteral("definite_days_off_checkbox(4)"));
                auto* preferred_monday =
                    control<QCheckBox>(w, QStringLiteral("preferred_days_off_checkbox(0)"));
                // The preferred-day tick is only held in the window until Command1 saves it, which
                // the Preferred_Day_Off_1 check after the window closes shows.
                QTest::mouseClick(preferred_monday, Qt::LeftButton); // not saved yet
                // Shift+Up on a weekday without a rule creates one with every nth week at 2.
                shift_key(grid, 5, 1, Qt::Key_Up);
                // Today is Monday 7 December: the rule starts on Friday 11th.
                QCOMPARE(grid->text_at(5, 1) + u' ' + grid->text_at(5, 2) + u' ' + grid->text_at(5, 3),
                         QStringLiteral("2 11/12/2026 11/12/2026"));
                // A weekday with an alternate rule shows its definite box partly checked and its
                // label in view. The label for Friday is (5) while the box is (4).
                QCOMPARE(friday->checkState(), Qt::PartiallyChecked);
                QVERIFY(!control<QLabel>(w, QStringLiteral("alternate_day_off_label(5)"))->isHidden());
                QVERIFY(preferred_monday->isChecked());
                QVERIFY(control<QLabel>(w, QStringLiteral("alternate_day_off_help_label"))
                            ->text()
                            .startsWith(
                                QStringLiteral("[Shift] + [^] - Keys to increase 'Every nth Week' value.")));
                // Wednesday's rule ends.
                shift_key(grid, 3, 1, Qt::Key_Down);
                QCOMPARE(grid->text_at(3, 1), QStringLiteral("."));
                QCOMPARE(control<QCheckBox>(w, QStringLiteral("definite_days_off_checkbox(2)"))->checkState(),
                         Qt::Unchecked);
                // The start of a weekday without a rule does not move.
                shift_key(grid, 1, 2, Qt::Key_Up);
                QCOMPARE(grid->text_at(1, 2), QStringLiteral("."));
                // Command1 saves the rules, which the queries after the window closes check.
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            },
            input);
        // Friday is day_nr 5, and its rule starts on the first Friday after today, 11 Dec.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM alternate_day_off WHERE employee_id = 2 AND day_nr = 5 "
                     "AND every_nth_week = 2 AND start_date = '2026-12-11 00:00:00'")),
                 1);
        // Wednesday's rule, day_nr 3, was removed from the database, not just from the grid.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM alternate_day_off WHERE day_nr = 3")), 0);
        QCOMPARE(count(QStringLiteral("SELECT Preferred_Day_Off_1 FROM Employee WHERE Employee_Id = 2")) != 0,
                 true);
        CORVANE_VERIFY_BOXES(env);
    }

    void leave_window_lists_every_row_and_adds_an_item() {
        test_environment env;
        test::fill_employee_fixture();
        // The box expected here is the one that shows the INSERT statement for the new leave item,
        // with no dates and not generated.
        env.boxes().expect(
            QStringLiteral("INSERT INTO Leave VALUES (2, NULL, NULL, '<New Leave Item>', FALSE)"));
        // Checked first so a missing registration fails here rather than inside while_shown.
        QVERIFY(is_window_registered(QStringLiteral("employee_leave_frm")));
        while_shown<employee_leave_frm>(
            QStringLiteral("employee_leave_frm"),
            [](employee_leave_frm& w) {
                QCOMPARE(w.windowTitle(), QStringLiteral("Edit Leave Form"));
                auto* grid = control<bound_grid_view>(w, QStringLiteral("DBGrid1"));
                // The generated day off shows here, unlike on the leave tab.
                QCOMPARE(column_texts(grid->model(), 2), QStringLiteral("Day Off,Alternate Day Off"));
                // Command2 adds a leave item row with rationale "<New Leave Item>".
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command2")), Qt::LeftButton);
                QCOMPARE(column_texts(grid->model(), 2),
                         QStringLiteral("Day Off,Alternate Day Off,<New Leave Item>"));
                // Dates are typed; one that is not a date is refused.
                QVERIFY(grid->model()->setData(grid->model()->index(2, 0), QStringLiteral("4 Jan 2027")));
                // Command1 closes the window, and the typed date is then found stored as
                // From_Date.
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            },
            2);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 2 AND "
                                 "Rationale = '<New Leave Item>' AND From_Date = '2027-01-04 00:00:00'")),
            1);
        CORVANE_VERIFY_BOXES(env);
    }

    void diary_picks_an_employee_or_answers_cancelled() {
        test_environment env;
        test::fill_employee_fixture();
        // Cy's holiday covers every day of the week starting 7 Dec 2026, so he belongs in the
        // whole-week list.
        test::run(QStringLiteral(
            "INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
            "VALUES (3, '2026-12-01 00:00:00', '2026-12-31 00:00:00', 'Holiday', 0)"));
        // The diary reads the week and day from current_week, so both are set before it opens.
        current_week().data.week_start_date = QDate(2026, 12, 7);
        current_week().set_current_day(3); // Wednesday 9 December
        QVERIFY(is_window_registered(QStringLiteral("diary_view_frm")));
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(test::shown_dialog<diary_view_frm>() != nullptr);
            diary_view_frm& w = *test::shown_dialog<diary_view_frm>();
            // DBGrid1 lists leave that spans the whole week, and DBGrid3 lists leave on the
            // current day.
            auto* whole_week = control<QTableWidget>(w, QStringLiteral("DBGrid1"));
            auto* includes = control<QTableWidget>(w, QStringLiteral("DBGrid2"));
            auto* day_off = control<QTableWidget>(w, QStringLiteral("DBGrid3"));
            // Cy is the only employee on leave all week, so the label's count is 1.
            QCOMPARE(whole_week->item(0, 0)->text(), QStringLiteral("Cy Cole"));
            QCOMPARE(control<QLabel>(w, QStringLiteral("leave_for_whole_week_label"))->text(),
                     QStringLiteral("1"));
            // Bob's day off and his generated one of the 16th: one row on the 9th.
            QCOMPARE(day_off->rowCount(), 1);
            QCOMPARE(includes->rowCount(), 1);
            // The header names the rationale and the current day, 09 Dec 2026.
            QCOMPARE(day_off->horizontalHeaderItem(0)->text(),
                     QStringLiteral("Leave 'Day Off' for 09 Dec 2026"));
            QVERIFY(day_off->isColumnHidden(1));
            const QRect cell = day_off->visualItemRect(day_off->item(0, 0));
            // The single click selects the row, and the double click picks it and closes the
            // diary.
            QTest::mouseClick(day_off->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(day_off->viewport(), Qt::LeftButton, {}, cell.center());
        });
        // pick_from_leave_diary shows the diary and answers the employee picked, Bob's id 2.
        QCOMPARE(pick_from_leave_diary(), std::optional<int>(2));
        flush_unloads();
        // The diary is opened a second time and closed with Escape, without a pick.
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(test::shown_dialog<diary_view_frm>() != nullptr);
            QTest::keyClick(test::shown_dialog<diary_view_frm>(), Qt::Key_Escape);
        });
        // After a pick, closing answers nothing: the earlier pick does not come back.
        QCOMPARE(pick_with_registered_window(QStringLiteral("diary_view_frm")), std::nullopt);
        flush_unloads();
        CORVANE_VERIFY_BOXES(env);
    }

    void availability_ranges_added_deleted_and_stepped() {
        test_environment env;
        test::fill_employee_fixture();
        // "24 Hour" shows times as 08.00, and 96 periods make each step a quarter hour.
        update_user_preference(QStringLiteral("24 Hour"), 1);
        update_user_preference(QStringLiteral("roster_period_count"), 96);
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 1);
        env.boxes().expect(
            QStringLiteral("There is no room to add another Availability Range for this Employee on "
                           "this Day."));
        while_shown<employee_availability_multiple_frm>(
            QStringLiteral("employee_availability_multiple_frm"),
            [](employee_availability_multiple_frm& w) {
                // button(2) shows Wednesday. The chosen day's button is disabled while the other
                // days' buttons stay enabled.
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("button(2)")), Qt::LeftButton);
                QVERIFY(!control<QPushButton>(w, QStringLiteral("button(2)"))->isEnabled());
                QVERIFY(control<QPushButton>(w, QStringLiteral("button(0)"))->isEnabled());
                grid_control* weekly = control<grid_control>(w, QStringLiteral("availability_range_grid(0)"));
                auto* add = control<QPushButton>(w, QStringLiteral("add_availability_range_button"));
                auto* remove = control<QPushButton>(w, QStringLiteral("delete_availability_range_button"));
                // Delete stays disabled until a range row has been clicked.
                QVERIFY(add->isEnabled());
                QVERIFY(!remove->isEnabled());
                // 08.00-16.00 and 17.00-20.00: the add goes after the latest to midnight.
                QTest::mouseClick(add, Qt::LeftButton);
                QCOMPARE(weekly->rows(), 4);
                QCOMPARE(weekly->text_at(3, 0) + u'-' + weekly->text_at(3, 1), QStringLiteral("20.00-00.00"));
                // Then before the earliest, then there is no room.
                QTest::mouseClick(add, Qt::LeftButton);
                QCOMPARE(weekly->text_at(1, 0) + u'-' + weekly->text_at(1, 1), QStringLiteral("00.00-08.00"));
                // The free hour from 16.00 to 17.00 between ranges is not used, so this third add
                // finds no room. It raises the expected box and the grid stays at 5 rows.
                QTest::mouseClick(add, Qt::LeftButton);
                QCOMPARE(weekly->rows(), 5);
                // Step the finish of 08.00-16.00 back a quarter.
                shift_key(weekly, 2, 1, Qt::Key_Down);
                QCOMPARE(weekly->text_at(2, 1), QStringLiteral("15.45"));
                // Its neighbour 00.00-08.00 cannot grow into it.
                shift_key(weekly, 1, 1, Qt::Key_Up);
                QCOMPARE(weekly->text_at(1, 1), QStringLiteral("08.00"));
                // Delete the row clicked: only that row.
                weekly->set_row(2);
                weekly->set_col(0);
                emit weekly->Click();
                QVERIFY(remove->isEnabled());
                // Only row 2 goes, leaving 00.00-08.00, 17.00-20.00 and 20.00-00.00 below the
                // header. Delete is disabled again afterwards.
                QTest::mouseClick(remove, Qt::LeftButton);
                QCOMPARE(weekly->rows(), 4);
                QVERIFY(!remove->isEnabled());
                // Command1 saves the weekly ranges for Wednesday.
                QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
            },
            2);
        // The three ranges left are stored as weekly (use_date = 0) rows for day 3.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM preference_times WHERE employee_id = 2 AND use_date = 0 "
                     "AND day_nr = 3")),
                 3);
        // The dated range with the same texts as the deleted one is still there.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM preference_times WHERE employee_id = 2 AND use_date = 1 "
                     "AND use_defined_shift = 0 AND start_time24hr = '08.00' AND "
                     "end_time24hr = '16.00'")),
                 1);
        CORVANE_VERIFY_BOXES(env);
    }
};

// Builds the test program's entry point that runs this class's slots.
CORVANE_TEST_MAIN(test_employee_tabs)

} // namespace
} // namespace test_employee_tabs_file

#include "test_employee_tabs.moc"
