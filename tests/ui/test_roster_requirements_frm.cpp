// Editing the workforce requirement in the week editor: keys typed into the requirement grid, the
// value dialog from the grid and its pop-up menu, and the copy, delete and import commands, each
// read back from the day in memory and from the Parameter table.
#include "app/preferences.h"
#include "app/session_operator.h"
#include "platform/busy.h"
#include "platform/dialog_protocol.h"
#include "roster/dialogs/required_staff_levels.h"
#include "roster/dialogs/roster_required_staff_levels_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/recording_windows.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/frt_combo.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_requirements_frm_file {
namespace {

// Job description ids as the test data stores them; the inserted Parameter rows in the
// week-deletion test use 1 for the waiter rows and 2 for the cook row.
constexpr int waiter = 1, cook = 2;

// The message shown when no job description is chosen; the keyboard path expects it with a
// right-click hint appended, while the pop-up item expects it alone.
const QString select_first =
    QStringLiteral("Before you set 'Required Staff Levels', you need to select the Job Description for which "
                   "you want to set the "
                   "levels.\r\n\r\nSelect a Job Description in the drop-down-list to the left of this grid.");

// Looks the grid up by its object name on every call and dereferences the result unchecked.
grid_control& requirement_grid(roster_frm& editor) {
    return *test::editor_control<grid_control>(editor, "parameter_grid");
}

// The requirement of slot (= quarter hour) `slot` of Monday for the job description, in memory.
int requirement(int slot, int job_description_id = waiter) {
    // Slots count from 1, so grid column c holds slot c + 1: column 39 is slot 40, the quarter
    // from 09:45 to 10:00, as the information box text in the first test confirms.
    return get_period_requirement(1, slot, 0, 0, job_description_id);
}

// Reads the saved value rather than the one in memory: SUM adds the Period_<slot> column over
// every matching row of the test week's Monday at location 1, and COALESCE turns "no row" into 0.
int stored_requirement(int slot, int job_description_id = waiter) {
    return test::count(QStringLiteral("SELECT COALESCE(SUM(Period_%1), 0) FROM Parameter WHERE \"Date\" = "
                                      "'2026-12-07 00:00:00' AND Location_Id = 1 AND Job_Description_Id = %2")
                           .arg(slot)
                           .arg(job_description_id));
}

// Always row 0, the collapsed grid's only row; col is the zero-based column, one below the slot
// number.
void click_requirement_cell(roster_frm& editor, int col) {
    test::click_cell(requirement_grid(editor), 0, col);
}

// Backspace and Return are sent as named keys, any other character as its Latin-1 key, each to the
// requirement grid so the editor's key handling sees them one at a time.
void type(roster_frm& editor, const QString& keys) {
    for (const QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(&requirement_grid(editor), Qt::Key_Backspace);
        else if (c == u'\r')
            QTest::keyClick(&requirement_grid(editor), Qt::Key_Return);
        else
            QTest::keyClick(&requirement_grid(editor), c.toLatin1());
    }
}

// The location preference is written before the window opens so the editor starts on location 1,
// the location stored_requirement filters on; used where test rows are inserted first and the
// editor must read them on opening.
roster_frm& open_on_waiter() {
    update_user_preference(QStringLiteral("Last_Location"), 1);
    roster_frm& editor = test::open_editor_window();
    test::choose_job_description(editor, waiter);
    return editor;
}

// Runs `act` on the value dialog once it is up (it is modal: the test carries on meanwhile).
void when_dialog_opens(std::function<void(roster_required_staff_levels_frm&)> act) {
    // The zero-delay timer only runs once the event loop turns, which happens inside the modal
    // dialog's own loop, so this must be armed before the action that opens the dialog; the lambda
    // holds its own copy of act.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<roster_required_staff_levels_frm*>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("the value dialog did not open");
            return;
        }
        act(*dialog);
    });
}

// A control of the value dialog by its name.
template <class T> T* part(QWidget& dialog, const char* name) {
    // findChild searches all descendants by object name; a missing control stops the whole run
    // with qFatal instead of handing back null.
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Each slot is run by QtTest as a test function, with init before and cleanup after it; functions
// ending in _data supply rows for the function of the same name.
class test_roster_requirements_frm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { test::start_editor_session(); }
    // Windows are unloaded before the session ends, so no editor outlives the session it was
    // opened in.
    void cleanup() {
        test::unload_editor_and_main_windows();
        test::end_editor_session();
    }

    // Slot 40 starts at 12, so the replacement after entering the cell is visible: 3 replaces 12,
    // 4 extends it to 34, Backspace takes it back to 3, and a letter extends it to 30.
    void typed_digits_replace_then_extend() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        int slot = 40;
        set_requirement_for_slot(1, slot, 12, 0, 0, waiter);
        click_requirement_cell(editor, 39);
        // Entering a cell arms replacement, so the first digit overwrites the old value instead of
        // appending to it.
        QVERIFY(editor.replace_on_next_digit);

        type(editor, QStringLiteral("3"));
        QCOMPARE(requirement(40), 3);
        type(editor, QStringLiteral("4"));
        QCOMPARE(requirement(40), 34);
        QCOMPARE(requirement_grid(editor).text_at(0, 39), QStringLiteral("34"));
        type(editor, QStringLiteral("\b"));
        QCOMPARE(requirement(40), 3);
        QCOMPARE(requirement_grid(editor).text_at(0, 39), QStringLiteral("3"));
        // A letter after a digit acts as the digit 0.
        type(editor, QStringLiteral("x"));
        QCOMPARE(requirement(40), 30);
        // The neighbouring slot keeps the test day's value of 2, showing the keys touched only the
        // current slot.
        QCOMPARE(requirement(41), 2);
        // The week's day array is indexed by the same 1-based slot number that requirement()
        // takes.
        QCOMPARE(current_week().data.days[1].periods[40].required_staff, 30);
        // The information box beside the slot tells the value and the tally.
        auto* box = test::editor_control<QPlainTextEdit>(editor, "RequiredStaffingLevelLabel");
        QVERIFY(box->isVisible());
        QVERIFY(box->toPlainText().startsWith(
            QStringLiteral("30 - Workforce Requirement From: 09.45 To: 10.00")));
        QVERIFY(box->toPlainText().contains(QStringLiteral("1 - Workforce Tally From: 09.45 To: 10.00")));

        // Stored with the day's save, not before.
        QCOMPARE(stored_requirement(40), 2);
        save_roster_day(1, 1, 0, waiter);
        QCOMPARE(stored_requirement(40), 30);
        CORVANE_VERIFY_BOXES(env);
    }

    // A requirement typed into the grid is the day's only edit: leaving the day saves it.
    void a_requirement_edit_alone_is_saved_when_the_day_is_left() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_organisation();
        // Picked as the user picks it: the day is read again for the waiters, saved with them.
        auto* jobs = test::editor_control<frt_combo>(editor, "ClassJobDescriptionCombo");
        // The waiter is chosen through the combo's list index, as a user would pick it, so the day
        // is read again for the waiters before any key is typed.
        for (int i = 0; i < jobs->list_count(); ++i)
            if (jobs->item_data(i) == waiter)
                jobs->set_list_index(i);
        QCOMPARE(editor.shown_job_description_id, waiter);
        // The freshly read day starts clean, so the single typed digit is the only change that can
        // make it dirty.
        QVERIFY(!day_has_unsaved_changes(1));
        click_requirement_cell(editor, 39);
        type(editor, QStringLiteral("5"));
        QVERIFY(day_has_unsaved_changes(1));
        QCOMPARE(stored_requirement(40), 2);
        QTest::mouseClick(test::editor_control<QPushButton>(editor, "button(1)"), Qt::LeftButton);
        // Moving to day 2 is what writes the edit: Parameter now holds 5 without any explicit save
        // call.
        QCOMPARE(current_week().current_day(), 2);
        QCOMPARE(stored_requirement(40), 5);
        CORVANE_VERIFY_BOXES(env);
    }

    void backspace_and_the_limit() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        int slot = 10;
        set_requirement_for_slot(1, slot, 7, 0, 0, waiter);
        click_requirement_cell(editor, 9);
        // Backspace on the one-digit value 7 leaves 0, shown as "0", rather than an empty cell.
        type(editor, QStringLiteral("\b"));
        QCOMPARE(requirement(10), 0);
        QCOMPARE(requirement_grid(editor).text_at(0, 9), QStringLiteral("0"));
        // On an empty slot right after the cell was entered, Backspace does nothing.
        click_requirement_cell(editor, 11);
        type(editor, QStringLiteral("\b"));
        // The untouched empty slot keeps showing nothing instead of turning into "0".
        QCOMPARE(requirement_grid(editor).text_at(0, 11), QString());

        click_requirement_cell(editor, 12);
        type(editor, QStringLiteral("9999"));
        QCOMPARE(requirement(13), 9999);
        // The message is registered before the key that raises it, since the environment checks
        // each box against what was expected.
        env.boxes().expect(
            QStringLiteral("You cannot enter a 'Workforce Requirement' for more than 10,000 Employees."));
        type(editor, QStringLiteral("5"));
        // 9999 followed by 5 would be 99995; the editor warns and stores the cap of 10000 instead.
        QCOMPARE(requirement(13), 10000);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_letter_l_copies_the_previous_slot() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        grid_control& grid = requirement_grid(editor);
        int slot = 6;
        set_requirement_for_slot(1, slot, 5, 0, 0, waiter);
        // Slot 96 is cleared first so copying into it visibly changes it to slot 95's 8.
        slot = 96;
        set_requirement_for_slot(1, slot, 0, 0, 0, waiter);
        slot = 95;
        set_requirement_for_slot(1, slot, 8, 0, 0, waiter);

        click_requirement_cell(editor, 0);
        // On column 0, slot 1 has no slot before it: the value stays 0 and the cursor does not
        // move.
        type(editor, QStringLiteral("l"));
        QCOMPARE(grid.col(), 0);
        QCOMPARE(requirement(1), 0);

        click_requirement_cell(editor, 6);
        // Column 6 is slot 7; l copies slot 6's 5 into it, steps right to column 7 and arms
        // replacement for the next digit.
        type(editor, QStringLiteral("l"));
        QCOMPARE(requirement(7), 5);
        QCOMPARE(grid.col(), 7);
        QVERIFY(editor.replace_on_next_digit);

        // On the last slot it copies and stays.
        click_requirement_cell(editor, 95);
        type(editor, QStringLiteral("l"));
        QCOMPARE(requirement(96), 8);
        QCOMPARE(grid.col(), 95);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_digit_0_clears_slot_after_slot() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        grid_control& grid = requirement_grid(editor);
        click_requirement_cell(editor, 39);
        // Each 0 clears the current slot and steps right: from column 39 the two zeros clear slots
        // 40 and 41 and leave the cursor on column 41, slot 42.
        type(editor, QStringLiteral("00"));
        QCOMPARE(requirement(40), 0);
        QCOMPARE(requirement(41), 0);
        QCOMPARE(grid.col(), 41);
        QVERIFY(editor.replace_on_next_digit);
        // A digit now replaces the third slot's value.
        type(editor, QStringLiteral("7"));
        QCOMPARE(requirement(42), 7);

        click_requirement_cell(editor, 95);
        // On the last column the cursor cannot step right and stays on 95.
        type(editor, QStringLiteral("0"));
        QCOMPARE(grid.col(), 95);
        CORVANE_VERIFY_BOXES(env);
    }

    void keys_need_a_job_description() {
        test_environment env;
        // Job description 0 is the "All Job Descriptions" choice, for which typed keys may not set
        // a value.
        roster_frm& editor = test::open_editor_window_on_job_description(0);
        const int before = current_week().data.days[1].periods[40].required_staff;
        env.boxes().expect(select_first +
                           QStringLiteral("\r\n\r\nHint: [Right Click] on this grid to expand to show "
                                          "all the workforce requirements (by Job Description) "
                                          "applicable to the currently selected Location."));
        click_requirement_cell(editor, 39);
        type(editor, QStringLiteral("5"));
        QCOMPARE(current_week().data.days[1].periods[40].required_staff, before);
        // The box is shown with the information icon; the mask strips the button bits from the
        // style before comparing.
        QCOMPARE(env.boxes().shown().first().style & mb_icon_mask, int(mb_information));
        CORVANE_VERIFY_BOXES(env);
    }

    void keys_need_a_right() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        // With both the add and the edit rights cleared, the key is ignored silently: the slot
        // keeps 2 and no message box is expected.
        current_week().data.AddWorkforceRequirements = 0;
        current_week().data.EditWorkforceRequirements = 0;
        click_requirement_cell(editor, 39);
        type(editor, QStringLiteral("5"));
        QCOMPARE(requirement(40), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void enter_opens_the_value_dialog_except_on_the_last_slot() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        click_requirement_cell(editor, 95);
        // On the last column Enter opens no dialog and leaves slot 96 at 0.
        type(editor, QStringLiteral("\r"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(requirement(96), 0);

        click_requirement_cell(editor, 20);
        when_dialog_opens(
            [](roster_required_staff_levels_frm& dialog) { part<QPushButton>(dialog, "Command2")->click(); });
        type(editor, QStringLiteral("\r"));
        QCOMPARE(requirement(21), 4);
        QCOMPARE(requirement_grid(editor).text_at(0, 20), QStringLiteral("4"));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_double_click_opens_the_dialog_on_any_slot() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        grid_control& grid = requirement_grid(editor);
        // The point is taken before the click, then the single click makes column 95 current so
        // the double click acts on it.
        const QPoint at = test::cell_centre(grid, 0, 95);
        test::click_cell(grid, 0, 95);
        when_dialog_opens([](roster_required_staff_levels_frm& dialog) {
            part<QLineEdit>(dialog, "Combo1_text")->setText(QStringLiteral("9"));
            part<QPushButton>(dialog, "Command2")->click();
        });
        // Unlike Enter, a double click opens the dialog on the last column too; the typed 9 lands
        // in slot 96.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(requirement(96), 9);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_pop_up_item_edits_the_last_left_clicked_slot() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        grid_control& grid = requirement_grid(editor);
        click_requirement_cell(editor, 5);
        // The right button opens the pop-up menu without moving the current cell.
        test::click_cell(grid, 0, 9, Qt::NoModifier, Qt::RightButton);
        QCOMPARE(grid.col(), 5);
        QAction* item = editor.menu_item(QStringLiteral("mnuLoad_Parameter_Frm"));
        QCOMPARE(item->text(), QStringLiteral("Use &Required Staff Levels Form"));
        // The pop-up menu is closed by hand; the item is then triggered directly, as choosing it
        // would.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        when_dialog_opens([](roster_required_staff_levels_frm& dialog) {
            part<QListWidget>(dialog, "Combo1_list")->setCurrentRow(12);
            part<QPushButton>(dialog, "Command2")->click();
        });
        item->trigger();
        QCOMPARE(requirement(6), 12);
        // Slot 10, under the right click, is left untouched, which shows the dialog edited slot 6
        // and not the clicked column.
        QCOMPARE(requirement(10), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_pop_up_item_needs_a_job_description() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(0);
        env.boxes().expect(select_first);
        editor.menu_item(QStringLiteral("mnuLoad_Parameter_Frm"))->trigger();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Only the bare message appears, without the keyboard path's right-click hint, and no
        // dialog is opened.
        QCOMPARE(env.boxes().texts(), QStringList{select_first});
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row answers the confirmation box with one of the two buttons.
    void copying_the_tallies_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(mb_yes);
        QTest::newRow("no") << int(mb_no);
    }
    void copying_the_tallies() {
        QFETCH(int, answer);
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        (void)editor;
        env.boxes().expect(
            QStringLiteral("Warning ! Copying Tallies into Parameters to the current day will overwrite "
                           "all Parameters for this day (for the current Location only).\r\n\r\nAre "
                           "you sure you want to copy the Tallies into the Parameters for the "
                           "current day?"),
            answer);
        editor.menu_item(QStringLiteral("Copy_Tallies_into_Parameters_For_Day"))->trigger();
        // 10:00 to 10:15: Ava and Ben are booked. 20:00: Dev. 05:00: nobody.
        if (answer == mb_yes) {
            // Slot 41 is 10:00 to 10:15, slot 81 is 20:00 and slot 21 is 05:00, so the two, one
            // and zero bookings become the stored values 2, 1 and 0.
            QCOMPARE(stored_requirement(41), 2);
            QCOMPARE(stored_requirement(81), 1);
            QCOMPARE(stored_requirement(21), 0);
            // The copy also updates the day held in memory, not only the Parameter rows.
            QCOMPARE(current_week().data.days[1].periods[41].required_staff, 2);
        } else {
            // Slot 41 already held 2 before the copy, so slot 81 staying 0 is what shows the
            // refusal left the rows alone.
            QCOMPARE(stored_requirement(41), 2);
            QCOMPARE(stored_requirement(81), 0);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    void copying_the_tallies_needs_a_job_description() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(0);
        env.boxes().expect(
            QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop down list, "
                           "before copying Workforce Tallies into Workforce Requirements."));
        editor.menu_item(QStringLiteral("Copy_Tallies_into_Parameters_For_Day"))->trigger();
        // Without a job description the copy stops at the message and slot 81 stays 0.
        QCOMPARE(stored_requirement(81), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void deleting_the_weeks_requirement_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(mb_yes);
        QTest::newRow("no") << int(mb_no);
    }
    void deleting_the_weeks_requirement() {
        QFETCH(int, answer);
        test_environment env;
        // The rows are inserted after the organisation exists and before the editor opens, so the
        // editor reads them when it loads the week.
        test::add_editor_organisation();
        // Thursday's waiter requirement, a cook row and the next week's row.
        test::run(QStringLiteral(
            "INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, Period_40) VALUES "
            "('2026-12-10 00:00:00', 0, 1, 1, 3), ('2026-12-07 00:00:00', 0, 2, 1, 4), "
            "('2026-12-14 00:00:00', 0, 1, 1, 5)"));
        roster_frm& editor = open_on_waiter();
        env.boxes().expect(
            QStringLiteral("Are you sure that you wan to delete all Workforce Requirements for the "
                           "current week, for the current Location and Job Description?"),
            answer);
        editor.menu_item(QStringLiteral("mnuOption_delete_wrkfce_reqs_current_wk"))->trigger();
        const int left =
            test::count(QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE Job_Description_Id = 1 AND "
                                       "\"Date\" < '2026-12-14'"));
        // Before the next week there are two waiter rows, the seeded Monday one and the Thursday
        // one; yes removes both, no keeps both.
        QCOMPARE(left, answer == mb_yes ? 0 : 2);
        // The cook row of the same week survives either answer, since only the chosen job
        // description is deleted.
        QCOMPARE(stored_requirement(40, cook), 4);
        QCOMPARE(test::count(
                     QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE \"Date\" = '2026-12-14 00:00:00'")),
                 1);
        // On yes the day in memory is cleared too, so slot 40 reads 0 without reloading.
        QCOMPARE(requirement(40), answer == mb_yes ? 0 : 2);
        // The confirmation uses the exclamation icon.
        QCOMPARE(env.boxes().shown().first().style & mb_icon_mask, int(mb_exclamation));
        CORVANE_VERIFY_BOXES(env);
    }

    void moving_the_cell_scrolls_both_grids_to_a_whole_hour() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        grid_control& grid = requirement_grid(editor);
        grid_control& bookings = *test::editor_control<grid_control>(editor, "Grid");
        // The first visible column is the third quarter of 08:00.
        grid.set_left_col(34);
        QCOMPARE(grid.left_col(), 34);
        const QPoint at = grid.cell_rect(0, 45).center();
        // Press and release are sent directly to the grid, so the current-cell change runs through
        // the grid's own mouse handling.
        test::send_mouse(grid, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        test::send_mouse(grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCOMPARE(grid.col(), 45);
        // Clicking column 45 scrolls the grid back to column 32 = 8 × 4, the whole hour 08:00, and
        // the bookings grid follows to the same column.
        QCOMPARE(grid.left_col(), 32);
        QCOMPARE(bookings.left_col(), 32);
        // The information box follows the cell and never passes the screen's right edge.
        auto* box = test::editor_control<QPlainTextEdit>(editor, "RequiredStaffingLevelLabel");
        click_requirement_cell(editor, 95);
        type(editor, QStringLiteral("7"));
        QVERIFY(box->isVisible());
        // The box beside the last column is still placed so its right edge does not pass the
        // screen width.
        QVERIFY(box->geometry().right() <= editor.screen()->geometry().width());
        CORVANE_VERIFY_BOXES(env);
    }

    void the_slot_length_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("slot_count");
        QTest::addColumn<int>("cols");
        // Each row gives a menu item, the slots per day it selects and the expected column count
        // of the requirement and control grids.
        QTest::newRow("hour") << "Parameters_By_Hour" << 24 << 27;
        QTest::newRow("half hour") << "Parameters_by_half_hour" << 48 << 51;
        QTest::newRow("quarter hour") << "Parameters_by_Quarter_Hour" << 96 << 100;
    }
    void the_slot_length() {
        QFETCH(QString, item);
        QFETCH(int, slot_count);
        QFETCH(int, cols);
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        QAction* action = editor.menu_item(item);
        action->setEnabled(true);
        action->trigger();
        // The choice is kept as the slot count in the user preferences and in the editor.
        QCOMPARE(get_user_preference(QStringLiteral("workforce_requirements_by")), slot_count);
        QCOMPARE(editor.requirements_resolution, slot_count);
        QVERIFY(action->isChecked());
        // The three items act as one choice: only the triggered item stays checked.
        for (const char* other :
             {"Parameters_By_Hour", "Parameters_by_half_hour", "Parameters_by_Quarter_Hour"})
            if (item != QLatin1String(other))
                QVERIFY(!editor.menu_item(QString::fromLatin1(other))->isChecked());
        grid_control& grid = requirement_grid(editor);
        QCOMPARE(grid.cols(), cols);
        QCOMPARE(test::editor_control<grid_control>(editor, "control_grid")->cols(), cols);
        // The slots of one hour span one column of the hour grid, less the grid lines between them.
        const int hour = test::editor_control<grid_control>(editor, "hour_grid")->col_width(0);
        const int per_hour = slot_count / 24;
        // Worked for quarter hours: per_hour is 96 / 24 = 4, so four slot columns must match one
        // hour column within 4 × (1 + grid line width) pixels.
        QVERIFY(qAbs(grid.col_width(0) * per_hour - hour) <= per_hour * (1 + editor.grid_line_width));
        // A slot shows the requirement of its first quarter hour: Waiter's 10:00 one.
        const int slot_of_1000 = (40 * slot_count) / 96;
        QCOMPARE(grid.text_at(0, slot_of_1000), QStringLiteral("2"));
        CORVANE_VERIFY_BOXES(env);
    }

    void scheduling_by_half_hours_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << int(mb_ok);
        QTest::newRow("cancel") << int(mb_cancel);
    }
    void scheduling_by_half_hours() {
        QFETCH(int, answer);
        test_environment env;
        test::add_editor_organisation();
        // Employee 1's booking is moved to 09:15, a quarter-hour start that is not a boundary of a
        // half-hour day.
        test::run(
            QStringLiteral("UPDATE Roster_Booking SET start_time = '09:15', start_datetime = '2026-12-07 "
                           "09:15:00' WHERE Employee_Id = 1"));
        roster_frm& editor = open_on_waiter();
        env.boxes().expect(
            QStringLiteral("WARNING: Changing between Half Hour and Quarter Hour scheduling will take a "
                           "few minutes.\r\nAre you sure you want to change the scheduling period?"),
            answer);
        editor.menu_item(QStringLiteral("Roster_By_Half_Hour"))->trigger();
        const bool changed = answer == mb_ok;
        // Only OK changes the preference, the week's slots per day and the checked item; cancel
        // leaves all three at 96.
        QCOMPARE(get_user_preference(QStringLiteral("roster_period_count")), changed ? 48 : 96);
        QCOMPARE(current_week().periods.per_day, changed ? 48 : 96);
        QCOMPARE(editor.menu_item(QStringLiteral("Roster_By_Half_Hour"))->isChecked(), changed);
        QCOMPARE(editor.menu_item(QStringLiteral("mnuOption_roster_bookings_by_quarter_hr"))->isChecked(),
                 !changed);
        // After the change the 09:15 booking starts at 09:30; on cancel no booking starts there.
        QCOMPARE(test::count(QStringLiteral(
                     "SELECT COUNT(*) FROM Roster_Booking WHERE start_datetime = '2026-12-07 09:30:00'")),
                 changed ? 1 : 0);
        // The shown day was loaded again, for the waiters.
        QCOMPARE(current_week().data.days[1].employee_count, changed ? 2 : 4);
        CORVANE_VERIFY_BOXES(env);
    }

    void expanding_and_collapsing_the_grid() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(0);
        grid_control& grid = requirement_grid(editor);
        QAction* popup_item = editor.menu_item(QStringLiteral("mnuSplit_Required_Staff_Levels_Grid"));
        QAction* view_item = editor.menu_item(QStringLiteral("Split_Parameter_Grid_By_Job_Description"));

        // "All Job Descriptions": a double click expands the grid instead of opening the dialog.
        const QPoint at = test::cell_centre(grid, 0, 39);
        test::click_cell(grid, 0, 39);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The double click on the "All Job Descriptions" grid sets split_parameter_grid to -1 and
        // shows three rows instead of opening the value dialog.
        QCOMPARE(current_week().periods.split_parameter_grid, -1);
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(popup_item->text(), QStringLiteral("&Collapse 'Workforce Requirements Grid'"));
        QVERIFY(view_item->isChecked());
        // Row 0 is never edited: the current cell goes to row 1.
        grid.set_row(2);
        // The row is first set to 2 so that the move to row 0 starts away from row 1; the grid
        // then puts the current cell on row 1.
        grid.set_row(0);
        QCOMPARE(grid.row(), 1);

        // Collapsing from the View menu.
        view_item->trigger();
        QCOMPARE(current_week().periods.split_parameter_grid, 0);
        QCOMPARE(grid.rows(), 1);
        QCOMPARE(view_item->text(), QStringLiteral("&Expand 'Workforce Requirements Grid'"));
        QCOMPARE(popup_item->text(), QStringLiteral("&Expand 'Workforce Requirements Grid'"));
        CORVANE_VERIFY_BOXES(env);
    }

    void the_employee_count_panel() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        auto* tally_panel = test::editor_control<QWidget>(editor, "workforce_tally_panel");
        // Pressing on the tally panel fills the bottom-right panel with the employee count on a
        // light blue background.
        QTest::mousePress(tally_panel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        auto* panel = test::editor_control<QLabel>(editor, "BottomRightPanel");
        QCOMPARE(panel->text(), QStringLiteral("4 - Employee Count"));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(0xA7, 0xD0, 0xFF));
        QTest::mouseRelease(tally_panel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        // After the release, a move with no button held clears the panel text.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), tally_panel->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tally_panel, &move);
        QVERIFY(panel->text().isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    void importing_through_the_weighting_rules_can_be_cancelled() {
        test_environment env;
        roster_frm& editor = test::open_editor_window_on_job_description(waiter);
        test::recording_windows windows;
        // The recording windows are installed for this scope only, so the import meets a recorded
        // file picker instead of a real one.
        test::scoped_app_windows installed(&windows);
        editor.menu_item(QStringLiteral("Use_Weighting_Rules"))->trigger();
        QCOMPARE(windows.picker_captions.size(), 1);
        // Only the first two captions of the one picker are compared.
        QCOMPARE(windows.picker_captions.first().mid(0, 2),
                 (QStringList{"Import Parameters Using Weighting Rules", "Import Data from file :"}));
        // The import stops at the picker, so Parameter keeps the seeded 2.
        QCOMPARE(stored_requirement(40), 2);
        CORVANE_VERIFY_BOXES(env);
    }
};

// The value dialog on its own, over the editor's shown day.
class test_roster_required_staff_levels_frm : public QObject {
    Q_OBJECT

    int repaints_ = 0;
    // Owns the dialog under test; cleanup destroys it after each test function.
    std::unique_ptr<roster_required_staff_levels_frm> dialog_;

    roster_required_staff_levels_frm& open(int slot) {
        repaints_ = 0;
        // The dialog edits row 0 for the waiter on the given slot of the current day; the callback
        // counts how many times it asks for a repaint.
        dialog_ = std::make_unique<roster_required_staff_levels_frm>(requirement_row{0, waiter}, slot,
                                                                     [this] { ++repaints_; });
        // show() instead of exec(): the dialog is not modal here, so the test drives it directly
        // without a timer.
        dialog_->show();
        return *dialog_;
    }
    static void type_into(roster_required_staff_levels_frm& dialog, const QString& keys) {
        for (const QChar c : keys) {
            if (c == u'\r')
                QTest::keyClick(part<QLineEdit>(dialog, "Combo1_text"), Qt::Key_Return);
            else if (c == u'\b')
                QTest::keyClick(part<QLineEdit>(dialog, "Combo1_text"), Qt::Key_Backspace);
            else
                QTest::keyClick(part<QLineEdit>(dialog, "Combo1_text"), c.toLatin1());
        }
    }
    // Reads the dialog's result straight from Monday in the week held in memory.
    static int level(int slot) { return current_week().data.days[1].periods[slot].required_staff; }

private Q_SLOTS:
    void init() {
        // A fresh week with only slot 30 set to 3 and Monday current, so each test starts from the
        // same day whatever the previous test left.
        current_week().data = roster_data_struct{};
        current_week().data.days[1].periods[30].required_staff = 3;
        current_week().set_current_day(1);
        // The collapsed grid, matching the dialog opened on row 0.
        current_week().periods.split_parameter_grid = 0;
    }
    void cleanup() { dialog_.reset(); }

    void opens_on_4_and_ok_sets_it() {
        test_environment env;
        roster_required_staff_levels_frm& dialog = open(30);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Workforce Requirement"));
        // The list offers 0 to 40, one entry per number, so item 40 reads "40".
        QCOMPARE(part<QListWidget>(dialog, "Combo1_list")->count(), 41);
        QCOMPARE(part<QListWidget>(dialog, "Combo1_list")->item(40)->text(), QStringLiteral("40"));
        QCOMPARE(part<QListWidget>(dialog, "Combo1_list")->currentItem()->text(), QStringLiteral("4"));
        QCOMPARE(part<QLineEdit>(dialog, "Combo1_text")->text(), QStringLiteral("4"));
        QVERIFY(part<QPushButton>(dialog, "Command2")->isDefault());
        QCOMPARE(part<QLabel>(dialog, "Label1")->text(),
                 QStringLiteral("- Select or Type the Required Staff Level, then press [OK]."));
        part<QPushButton>(dialog, "Command2")->click();
        // The dialog opens on 4, not on the slot's stored 3, so OK alone stores 4 and asks for
        // exactly one repaint.
        QCOMPARE(level(30), 4);
        QCOMPARE(repaints_, 1);
        QVERIFY(!dialog.isVisible());
    }

    void a_double_click_on_the_list_sets_and_closes() {
        test_environment env;
        roster_required_staff_levels_frm& dialog = open(30);
        QListWidget& list = *part<QListWidget>(dialog, "Combo1_list");
        list.scrollToItem(list.item(12));
        const QPoint at = list.visualItemRect(list.item(12)).center();
        // The single click selects item 12 first; the double click then stores it and closes the
        // dialog.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(level(30), 12);
        QVERIFY(!dialog.isVisible());
    }

    void typing_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("level"); // -1: nothing set, the dialog still open
        // Enter commits 7 and 59 but not 60 or 605; a third digit is accepted after 60 but refused
        // after 61.
        QTest::newRow("7 and Enter") << "7\r"
                                     << "7" << 7;
        QTest::newRow("605 and Enter does not commit") << "605\r"
                                                       << "605" << -1;
        QTest::newRow("61 takes no further digit") << "612"
                                                   << "61" << -1;
        QTest::newRow("60 takes one more") << "609"
                                           << "609" << -1;
        // Letters, signs and Backspace never reach the field, which keeps only the digits.
        QTest::newRow("letters and signs are discarded") << "1a-.2"
                                                         << "12" << -1;
        QTest::newRow("Backspace is discarded") << "35\b"
                                                << "35" << -1;
        QTest::newRow("59 and Enter") << "59\r"
                                      << "59" << 59;
        QTest::newRow("60 and Enter does not commit") << "60\r"
                                                      << "60" << -1;
    }
    void typing() {
        QFETCH(QString, keys);
        QFETCH(QString, field);
        QFETCH(int, level);
        test_environment env;
        roster_required_staff_levels_frm& dialog = open(30);
        // The field is cleared first, so the 4 the dialog opens with does not prefix the typed
        // keys.
        part<QLineEdit>(dialog, "Combo1_text")->clear();
        type_into(dialog, keys);
        QCOMPARE(part<QLineEdit>(dialog, "Combo1_text")->text(), field);
        if (level >= 0) {
            QCOMPARE(this->level(30), level);
            QVERIFY(!dialog.isVisible());
        } else {
            // Rows with level -1 leave slot 30 at its 3 and the dialog still showing.
            QCOMPARE(this->level(30), 3);
            QVERIFY(dialog.isVisible());
        }
    }

    void ok_commits_what_enter_refuses() {
        test_environment env;
        roster_required_staff_levels_frm& dialog = open(30);
        part<QLineEdit>(dialog, "Combo1_text")->clear();
        type_into(dialog, QStringLiteral("605\r"));
        QVERIFY(dialog.isVisible());
        // The OK button stores 605, the value Enter refused for the same field.
        part<QPushButton>(dialog, "Command2")->click();
        QCOMPARE(level(30), 605);
    }

    void no_level_beyond_a_whole_number() {
        test_environment env;
        roster_required_staff_levels_frm& dialog = open(30);
        QLineEdit& field = *part<QLineEdit>(dialog, "Combo1_text");
        field.setText(QStringLiteral("0060"));
        // With the cursor at the start, a 9 would make 90060 and is refused, while a 3 makes 30060
        // and is kept.
        field.setCursorPosition(0);
        type_into(dialog, QStringLiteral("9"));
        QCOMPARE(field.text(), QStringLiteral("0060"));
        field.setText(QStringLiteral("0060"));
        field.setCursorPosition(0);
        type_into(dialog, QStringLiteral("3"));
        QCOMPARE(field.text(), QStringLiteral("30060"));
        part<QPushButton>(dialog, "Command2")->click();
        // OK stores the whole number 30060 from the field.
        QCOMPARE(level(30), 30060);
    }

    void an_empty_field_and_ok_stay_open_and_cancel_changes_nothing() {
        test_environment env;
        roster_required_staff_levels_frm& dialog = open(30);
        part<QLineEdit>(dialog, "Combo1_text")->clear();
        // OK with an empty field neither closes the dialog nor changes slot 30.
        part<QPushButton>(dialog, "Command2")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(level(30), 3);
        // Escape leaves the dialog open; only the Command1 button closes it without storing
        // anything.
        QTest::keyClick(part<QLineEdit>(dialog, "Combo1_text"), Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        part<QPushButton>(dialog, "Command1")->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(level(30), 3);
        // Closing without a value never asks for a repaint.
        QCOMPARE(repaints_, 0);
    }
};

CORVANE_TEST_RUNNER(test_roster_requirements_frm) {
    // The offscreen platform is set before QApplication is built, since the platform is chosen
    // when the application starts.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    int status = 0;
    {
        test_roster_requirements_frm test;
        // The results are combined with OR, so a failure in either class makes the exit status
        // non-zero.
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        test_roster_required_staff_levels_frm test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

} // namespace
} // namespace test_roster_requirements_frm_file

#include "test_roster_requirements_frm.moc"
