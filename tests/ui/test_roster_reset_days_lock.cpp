// Commands that reset days of the week in memory and read them back, shut out by another planner
// as they read the shown day. A command that has written nothing yet (Swap Employees off Preferred
// Days Off, Find Hours for Under-utilised Staff, which save a drawing of the shown day first and are
// then shut out as they read the next day) leaves the week in memory, the planner's drawing and the
// screen as they were; one that wrote first (View Actual Attendance, the deletion of a
// required shift's bookings) leaves the day dropped, to be read before anything writes it, in the
// view it had. Either way one box says what became of the work, and a later save neither writes
// over what the file holds nor asks about another planner's changes that are this planner's own.
#include "platform/error_report.h"
#include "platform/random.h"
#include "reports/report_test_support.h"
#include "roster/dialogs/employee_picker_lists.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/saved_week_lock.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::saved_week;

namespace test_roster_reset_days_lock_file {
namespace {

enum class command { swap_days_off, find_hours, view_attendance, delete_shift_bookings };
enum class week { unread, drawn }; // left unread by a saved automatic week; with a drawing unsaved
enum class then { check_on_screen, place_draw_and_save, save };

const char* menu_item_of(command c) {
    switch (c) {
    case command::swap_days_off:
        return "swap_emps_assigned_pref_days_off";
    case command::find_hours:
        return "Add";
    case command::view_attendance:
        return "mnuOption_ViewActualAttendance";
    case command::delete_shift_bookings:
        return "mnuOption_DeleteRostrBookngsForReqShift";
    }
    return "";
}

// The one box the command gives, shut out as it reads the shown day (or, for the passes that
// saved a drawing first, the next day of the week).
QString busy_box(command c, bool drawing_on_screen) {
    // The passes save a drawing before they read the week.
    const QString saved = drawing_on_screen ? QStringLiteral("Your changes have been saved. ") : QString();
    switch (c) {
    case command::swap_days_off:
        return database_busy_text(
            saved + QStringLiteral("The week could not be read, so no employees have been swapped off their "
                                   "preferred days off and the day shown has not changed."));
    case command::find_hours:
        return database_busy_text(saved + QStringLiteral("The week could not be read, so no hours have been "
                                                         "found for under-utilised staff and the day shown "
                                                         "has not changed."));
    case command::view_attendance:
        return database_busy_text(
            (drawing_on_screen ? QStringLiteral("Your changes have been saved. ") : QString()) +
            QStringLiteral("The day could not be read for the view you chose, so the view has not changed. "
                           "Choose the view again to see the day."));
    case command::delete_shift_bookings:
        return database_busy_text(
            QStringLiteral("The bookings of the required shift have been deleted, but the day could not be "
                           "read back to be shown yet. Choose a day to see it."));
    }
    return QString();
}

// Whether the command writes the shown day before it reads it back.
bool writes_first(command c) {
    return c == command::view_attendance || c == command::delete_shift_bookings;
}

class test_roster_reset_days_lock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { session_.emplace(); }
    void cleanup() { session_.reset(); }

    void a_command_shut_out_as_it_reads_the_day_loses_nothing_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("situation");
        QTest::addColumn<int>("afterwards");
        const auto row = [](const char* name, command c, week w, then t) {
            QTest::newRow(name) << int(c) << int(w) << int(t);
        };
        row("Swap Days Off, unread day, Auto Check on Screen", command::swap_days_off, week::unread,
            then::check_on_screen);
        row("Swap Days Off, unread day, a booking drawn and saved", command::swap_days_off, week::unread,
            then::place_draw_and_save);
        row("Swap Days Off, a drawing on screen, Save", command::swap_days_off, week::drawn, then::save);
        row("Find Hours, unread day, Auto Check on Screen", command::find_hours, week::unread,
            then::check_on_screen);
        row("Find Hours, unread day, a booking drawn and saved", command::find_hours, week::unread,
            then::place_draw_and_save);
        row("Find Hours, a drawing on screen, Save", command::find_hours, week::drawn, then::save);
        row("View Actual Attendance, unread day, Auto Check on Screen", command::view_attendance,
            week::unread, then::check_on_screen);
        row("View Actual Attendance, unread day, a booking drawn and saved", command::view_attendance,
            week::unread, then::place_draw_and_save);
        row("View Actual Attendance, a drawing on screen, Save", command::view_attendance, week::drawn,
            then::save);
        row("Delete Roster Bookings for this Required Shift, a drawing on screen, a booking drawn and saved",
            command::delete_shift_bookings, week::drawn, then::place_draw_and_save);
    }
    void a_command_shut_out_as_it_reads_the_day_loses_nothing() {
        QFETCH(int, which);
        QFETCH(int, situation);
        QFETCH(int, afterwards);
        const command c = command(which);
        const bool unread = week(situation) == week::unread;
        test_environment env;
        use_shipped_reports(env);
        add_required_shift_organisation();
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Waiter"));
        const short_lock_wait short_wait;
        second_connection planner_b(env);
        set_fixed_random_seed(random_seed);
        exclusive_lock lock(planner_b);
        grid_control& grid = *editor_control<grid_control>(editor, "Grid");
        // Eli put on the day with the picker, with his rows of the date, and a booking drawn for him
        // from the hour `from` to the next.
        const auto place_and_draw = [&](int from) {
            QVERIFY(place_employee_on_day(eli, true));
            redraw_editor_after_placement();
            const int row = find_employee_position(eli, 1) - 1;
            env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes);
            drag_cells(grid, row, column_of(from), row, column_of(from + 1) - 1);
            CORVANE_VERIFY_BOXES(env);
        };
        const auto save = [&] { editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save")); };

        if (unread) {
            // Monday, shown, is left unread and empty by the saved run; the file holds the run's week.
            publish_under_the_lock(env, editor, 1, lock, {week_saved_not_shown_box(1)});
            if (QTest::currentTestFailed())
                return;
            lock.release();
            QVERIFY(day_must_be_read_before_saving(1));
        } else {
            place_and_draw(14);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(day_has_unsaved_changes(1));
        }
        const QStringList file_before = bookings_and_shifts_in_file();
        const QStringList screen_before = editor_screen(editor);
        const QStringList held_before = shown_day_in_memory();

        // The shown day's reading is the first whole reading of its date outside a save: a day left
        // unread and unedited is not saved, so nothing reads it first.
        const int reads_to_pass = 0;
        if (c == command::delete_shift_bookings)
            // The day's one required shift is the required-shift grid's current row.
            env.boxes().expect(QStringLiteral("Are you sure you want to select the 'Roster Bookings' for the "
                                              "currently selected 'Required Shift'?"),
                               mb_yes);
        env.boxes().expect(busy_box(c, !unread));
        // A pass that saved the drawing keeps the shown day and reads the others.
        const bool drawing_saved_first = !unread && !writes_first(c);
        {
            lock_at_the_day_read_back hook(lock,
                                           drawing_saved_first ? QStringLiteral("2026-12-08 00:00:00")
                                                               : QStringLiteral("2026-12-07 00:00:00"),
                                           reads_to_pass);
            trigger(editor, menu_item_of(c));
        }
        QVERIFY2(lock.held(), "the lock was never taken");
        lock.release();
        CORVANE_VERIFY_BOXES(env);

        // The view and the day shown stay.
        QCOMPARE(current_week().data.booking_view_mode, int(booking_view_scheduled));
        QVERIFY(editor_control<grid_control>(editor, "actual_times_grid")->isHidden());
        QCOMPARE(current_week().current_day(), 1);
        const QStringList file_after = bookings_and_shifts_in_file();
        if (writes_first(c)) {
            // The day saved stays dropped, to be read before it is written, and the screen shows
            // what memory holds of it: nothing.
            QVERIFY(day_must_be_read_before_saving(1));
            QCOMPARE(current_week().data.days[1].employee_count, 0);
            QCOMPARE(day_on_screen(editor), QStringList());
            if (!unread && c == command::view_attendance)
                QVERIFY(file_after.contains(drawn_booking));
        } else if (drawing_saved_first) {
            // Only the drawing was written: the shown day in memory, saved, and the screen are as
            // they were.
            QStringList expected = file_before;
            expected << drawn_booking;
            expected.sort();
            QCOMPARE(file_after, expected);
            QCOMPARE(shown_day_in_memory().mid(1), held_before.mid(1));
            QVERIFY(!day_has_unsaved_changes(1));
            QCOMPARE(editor_screen(editor), screen_before);
            QVERIFY(!day_must_be_read_before_saving(1));
        } else {
            // Nothing was written: the week in memory, the drawing and the screen are as they were.
            QCOMPARE(file_after, file_before);
            QCOMPARE(shown_day_in_memory(), held_before);
            QCOMPARE(editor_screen(editor), screen_before);
            QCOMPARE(day_must_be_read_before_saving(1), unread);
        }

        switch (then(afterwards)) {
        case then::check_on_screen: {
            env.boxes().clear();
            env.boxes().allow_unexpected(true); // the check tells its findings as it goes
            trigger(editor, "mnuOption_AutoCheckRosterOnScreen");
            const QStringList texts = env.boxes().texts();
            QVERIFY2(!texts.isEmpty() && texts.last() == QLatin1String("AutoCheck Roster is Complete."),
                     qPrintable(texts.join(u'|')));
            QCOMPARE(texts.filter(QStringLiteral("Another planner")).size(), 0);
            env.boxes().allow_unexpected(false);
            env.boxes().clear();
            break;
        }
        case then::place_draw_and_save:
            // After a drawing saved by the command, another one.
            place_and_draw(unread ? 14 : 19);
            save();
            break;
        case then::save:
            save();
            break;
        }
        CORVANE_VERIFY_BOXES(env);
        // The file keeps what it held after the command, the run's bookings and counts of staff
        // included, with the drawing beside them.
        QStringList expected = file_after;
        if (then(afterwards) != then::check_on_screen && !expected.contains(drawn_booking))
            expected << drawn_booking;
        if (!unread && then(afterwards) == then::place_draw_and_save)
            expected << QStringLiteral(
                "5 job 1 actual 0 2026-12-07 19:00:00 - 2026-12-07 20:00:00 as '19:00'-'20:00' breaks 0");
        if (c == command::delete_shift_bookings) {
            // The deletion took Ava's shift: the save after it counts the staff the file still books.
            QVERIFY(!expected.contains(QStringLiteral(
                "1 job 1 actual 0 2026-12-07 09:00:00 - 2026-12-07 13:00:00 as '09:00'-'13:00' breaks 0")));
            QVERIFY(expected.removeOne(
                QStringLiteral("required 2026-12-07 00:00:00 job 1 37-52 staff 1 fulfilled 0")));
            expected << QStringLiteral("required 2026-12-07 00:00:00 job 1 37-52 staff 0 fulfilled 0");
        }
        expected.sort();
        QCOMPARE(bookings_and_shifts_in_file(), expected);
        QVERIFY(!day_has_unsaved_changes(1));
    }

private:
    std::optional<saved_week_session> session_;
};

CORVANE_TEST_MAIN(test_roster_reset_days_lock)

} // namespace
} // namespace test_roster_reset_days_lock_file

#include "test_roster_reset_days_lock.moc"
