// The week editor while another planner keeps the file past the wait, with a write under way or
// with a write that shuts readers out as well (an exclusive lock): each command says in words what
// became of the work, shows nothing else, leaves the editor on the day, week and selection it
// showed, complete, and does its work once the file is free.
#include "app/folders.h"
#include "app/preferences.h"
#include "maintenance/public_holiday_frm.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "platform/error_report.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/calendar_answers.h"
#include "support/attendance_fixture.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <functional>

using namespace corvane;
using corvane::test::avas_monday_bookings;
using corvane::test::lock_kind;
using corvane::test::short_lock_wait;
using corvane::test::test_environment;
using corvane::test::unbook_ava_on_monday;

namespace test_roster_exclusive_lock_file {
namespace {

// When the other planner takes the lock.
enum class lock_taken {
    before_the_command,       // and holds it throughout
    at_the_confirmation,      // while the automatic week's confirmation is open
    once_the_shown_day_saved, // right after the command's save of the shown day
    in_its_window,            // while the calendar, the public holidays or the question it opens is open
};

// What the scripted confirmation of the automatic week answers: keep the week's bookings, with
// the method of the row; what happens while it is open.
int g_method_item = 2;
std::function<void()> g_while_confirming;
dialog_answer retain_with_method() {
    if (g_while_confirming)
        g_while_confirming();
    apply_automatic_scheduling_method(g_method_item);
    return dialog_answer::retain_existing_bookings;
}

class test_roster_exclusive_lock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        test::start_editor_session();
        previous_window_ = set_autoroster_confirmation_window(&retain_with_method);
    }
    void cleanup() {
        set_autoroster_confirmation_window(previous_window_);
        unload_form<roster_frm>();
        test::end_editor_session();
    }

    void a_command_that_cannot_read_the_file_keeps_the_day_shown_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("box");
        const int before = int(lock_taken::before_the_command);
        const int confirming = int(lock_taken::at_the_confirmation);
        const int after_save = int(lock_taken::once_the_shown_day_saved);
        const QString kept = database_busy_text();
        const QString week_kept = database_busy_text(
            QStringLiteral("The new roster has not been saved; the week is shown as it was before."));
        const QString not_read =
            QStringLiteral("The day you chose could not be read, so the day shown has not changed.");
        QTest::newRow("toolbar save") << "toolbar save" << true << before << kept;
        QTest::newRow("day button, edited day") << "day button" << true << before << kept;
        QTest::newRow("day button, edited day saved, next day unread")
            << "day button" << true << after_save
            << database_busy_text(QStringLiteral("Your changes have been saved. ") + not_read);
        QTest::newRow("undo") << "undo" << true << before
                              << database_busy_text(QStringLiteral(
                                     "The day could not be read again, so your changes are still on the "
                                     "screen and not saved."));
        QTest::newRow("day button, browsing")
            << "day button" << false << before << database_busy_text(not_read);
        for (const char* method : {"workforce week", "required-shifts week"}) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", method, name) << QString::fromLatin1(method);
            };
            row("locked before it asks") << true << before << kept;
            row("the edits' save") << true << confirming << kept;
            row("edits saved, then locked before the run") << true << after_save << week_kept;
        }
        QTest::newRow("required-shifts week, no edits, the days-off totals")
            << "required-shifts week" << false << confirming << week_kept;
    }
    void a_command_that_cannot_read_the_file_keeps_the_day_shown() {
        QFETCH(QString, command);
        QFETCH(bool, edited);
        QFETCH(int, taken);
        QFETCH(QString, box);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = test::open_editor();
        const bool week = command.endsWith(u"week");
        if (week)
            test::pick_job_description(editor, QStringLiteral("Waiter"));
        g_method_item = command.startsWith(u"required") ? 1 : 2;
        const auto run_command = [&] {
            if (command == u"toolbar save")
                editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
            else if (command == u"undo")
                editor.Undo_Click();
            else if (command == u"day button")
                QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")),
                                  Qt::LeftButton);
            else
                editor.menu_item(QStringLiteral("mnuOption_AutomaticallyGenerateRoster"))->trigger();
        };
        if (edited) {
            unbook_ava_on_monday();
            editor.display_roster_day(1, current_week().periods.split_parameter_grid);
        }
        const QStringList screen_before = test::editor_screen(editor);
        const QStringList memory_before = test::shown_day_in_memory();

        const short_lock_wait short_wait;
        test::second_connection planner_b(env);
        test::exclusive_lock lock(planner_b);
        if (taken == int(lock_taken::before_the_command))
            lock.take();
        if (taken == int(lock_taken::at_the_confirmation))
            g_while_confirming = [&] { lock.take(); };
        const QMetaObject::Connection on_save =
            connect(&current_week(), &roster_week::day_saved, this, [&] { lock.take(); });
        if (command == u"workforce week" && taken != int(lock_taken::before_the_command))
            env.boxes().expect(QStringLiteral("AutoRoster will remove all bookings for the current week."),
                               mb_yes);
        env.boxes().expect(box);
        run_command();
        disconnect(on_save);
        g_while_confirming = {};
        CORVANE_VERIFY_BOXES(env);
        QVERIFY2(lock.held(), "the lock was never taken");
        QCOMPARE(env.boxes().shown().last().text, box);

        // The editor stays on the day it showed, as it showed it; its day buttons work.
        QCOMPARE(current_week().current_day(), 1);
        QVERIFY(editor.findChild<QPushButton*>(QStringLiteral("button(1)"))->isEnabled());
        QCOMPARE(test::editor_screen(editor), screen_before);
        // The day in memory holds what it held; its edits are still to be saved unless the command
        // saved them before the lock.
        const bool saved_before_lock = edited && (taken == int(lock_taken::once_the_shown_day_saved) ||
                                                  command.startsWith(u"public holiday"));
        QCOMPARE(test::shown_day_in_memory().mid(1), memory_before.mid(1));
        QCOMPARE(day_has_unsaved_changes(1), edited && !saved_before_lock);

        // Once the file is free the planner's edits are saved (the day button saves on its way).
        lock.release();
        QCOMPARE(avas_monday_bookings(), saved_before_lock ? 0 : 1);
        if (command == u"day button") {
            run_command();
            QCOMPARE(current_week().current_day(), 2);
        } else {
            editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        }
        QCOMPARE(avas_monday_bookings(), edited ? 0 : 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The commands that move the editor to another week, location or job description, read the
    // shown day again or book on Grid, with another planner keeping the file: they read and write
    // what they need before the shown day leaves the screen, and when they cannot they leave the
    // week, the selectors and the screen as they were, with one box that says what became of the
    // work. Once the file is free the command works and the edits are saved.
    void a_change_that_cannot_get_the_file_leaves_the_editor_as_it_was_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("box");
        const int before = int(lock_taken::before_the_command);
        const int after_save = int(lock_taken::once_the_shown_day_saved);
        const int in_window = int(lock_taken::in_its_window);
        const QString saved = QStringLiteral("Your changes have been saved. ");
        const auto not_opened = [](const char* chosen) {
            return QStringLiteral("The %1 you chose could not be opened, so the %1 shown has not changed.")
                .arg(QString::fromLatin1(chosen));
        };
        for (const lock_kind kind : {lock_kind::write, lock_kind::exclusive}) {
            const char* lock = kind == lock_kind::write ? "write lock" : "exclusive lock";
            const auto row = [&](const char* command, const char* name) -> QTestData& {
                return QTest::addRow("%s, %s, %s", lock, command, name)
                       << QString::fromLatin1(command) << int(kind);
            };
            for (const char* command : {"next week", "previous week"}) {
                row(command, "browsing") << false << before << database_busy_text(not_opened("week"));
                row(command, "edits saved, then locked")
                    << true << after_save << database_busy_text(saved + not_opened("week"));
            }
            row("week calendar", "browsing, locked in the calendar")
                << false << in_window << database_busy_text(not_opened("week"));
            row("week calendar", "edits saved, then locked")
                << true << after_save << database_busy_text(saved + not_opened("week"));
            row("location", "browsing") << false << before << database_busy_text(not_opened("location"));
            row("location", "edits not saved") << true << before << database_busy_text();
            row("location", "edits saved, then locked")
                << true << after_save << database_busy_text(saved + not_opened("location"));
            row("job description", "browsing")
                << false << before << database_busy_text(not_opened("job description"));
            row("job description", "edits saved, then locked")
                << true << after_save << database_busy_text(saved + not_opened("job description"));
            row("requirement row", "browsing")
                << false << before << database_busy_text(not_opened("job description"));
            // The booking type and the current class stay as the day shown has them; the box comes
            // only when the change is made.
            const QString type_kept = QStringLiteral("The booking type has not been changed.");
            row("booking type", "browsing") << false << before << database_busy_text(type_kept);
            row("booking type", "edits not saved")
                << true << before
                << database_busy_text(type_kept + " Your changes are still on the screen and not saved.");
            row("booking type", "edits saved, then locked")
                << true << after_save << database_busy_text(saved + type_kept);
            // Exit Roster remembers the location on its way out: the editor stays open.
            const QString not_closed = QStringLiteral("The Roster has not been closed.");
            row("exit roster", "browsing")
                << false << before << database_busy_text(not_closed + " There were no changes to save.");
            row("exit roster", "edits not saved")
                << true << before
                << database_busy_text(not_closed + " Your changes are still on the screen and not saved.");
            row("exit roster", "edits saved, then locked")
                << true << after_save << database_busy_text(saved + not_closed);
        }
        // A write under way lets these read: they need nothing more from the file.
        const auto row = [&](const char* command, const char* name) -> QTestData& {
            return QTest::addRow("exclusive lock, %s, %s", command, name)
                   << QString::fromLatin1(command) << int(lock_kind::exclusive);
        };
        row("week calendar", "browsing")
            << false << before
            << database_busy_text(
                   QStringLiteral("The calendar could not be opened, so the week shown has not changed."));
        for (const char* command : {"public holiday", "public holiday box"}) {
            row(command, "browsing")
                << false << in_window
                << database_busy_text(
                       QStringLiteral("The day could not be read again, so the day shown has not changed."));
            // The edits are saved before the public holidays window opens.
            row(command, "edited") << true << in_window
                                   << database_busy_text(QStringLiteral(
                                          "Your changes have been saved. The day could not be read again, so "
                                          "the day shown has not changed."));
        }
        const QString nothing_booked = database_busy_text(
            QStringLiteral("Nothing has been booked or cleared, and the day shown has not changed."));
        for (const char* command : {"grid click", "grid drag"}) {
            row(command, "browsing") << false << before << nothing_booked;
            row(command, "edited") << true << before << nothing_booked;
        }
        row("grid drag", "locked at its question") << false << in_window << nothing_booked;
        // The attendance view's reload tries again at its next tick: no box, and no wait.
        row("attendance timer", "browsing") << false << before << QString();
    }
    void a_change_that_cannot_get_the_file_leaves_the_editor_as_it_was() {
        QFETCH(QString, command);
        QFETCH(int, kind);
        QFETCH(bool, edited);
        QFETCH(int, taken);
        QFETCH(QString, box);
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = test::open_editor();
        auto& locations = test::editor_child<frt_combo>(editor, "LocationCombo");
        auto& jobs = test::editor_child<frt_combo>(editor, "ClassJobDescriptionCombo");
        auto& types = test::editor_child<frt_combo>(editor, "AllJDAllClassJDCombo");
        auto& grid = test::editor_child<grid_control>(editor, "Grid");
        // Picks an entry as the planner does; a change that cannot be made puts the selector back.
        const auto choose = [](frt_combo& selector, const QString& text) {
            for (int i = 0; i < selector.list_count(); ++i)
                if (selector.itemText(i) == text)
                    selector.set_list_index(i);
        };
        // The planner picked the waiters: the job description is the selector in colour, and the
        // next job-description change saves first.
        choose(jobs, QStringLiteral("Waiter"));
        QCOMPARE(jobs.currentText(), QStringLiteral("Waiter"));
        // A requirement row is picked by its double click while all job descriptions are shown.
        if (command == u"requirement row")
            jobs.set_list_index(0);
        if (command == u"attendance timer") {
            write_attendance_configuration(env);
            test::trigger(editor, "mnuOption_ViewActualAttendance");
        }
        const QDate picked_week(2026, 11, 30);
        const auto answer_window = [&](std::function<void()> meanwhile) {
            QTimer::singleShot(0, [&, meanwhile] {
                if (command == u"week calendar") {
                    QTRY_VERIFY(test::shown_dialog<calendar_frm>() != nullptr);
                    if (meanwhile)
                        meanwhile();
                    test::answer_open_calendar(*test::shown_dialog<calendar_frm>(), picked_week);
                } else {
                    QTRY_VERIFY(test::shown_dialog<public_holiday_frm>() != nullptr);
                    if (meanwhile)
                        meanwhile();
                    test::shown_dialog<public_holiday_frm>()->done(QDialog::Accepted);
                }
            });
        };
        const int avas_row = [] {
            const roster_day_record& d = current_week().data.days[1];
            for (int e = 1; e <= d.employee_count; ++e)
                if (d.employees[e].employee_Id == 1)
                    return e - 1;
            return -1;
        }();
        QVERIFY(avas_row >= 0 || !command.startsWith(u"grid"));
        const auto run_command = [&] {
            if (command == u"next week")
                QTest::mouseClick(&test::editor_child<QAbstractButton>(editor, "SSCommand3"), Qt::LeftButton);
            else if (command == u"previous week")
                QTest::mouseClick(&test::editor_child<QAbstractButton>(editor, "SSCommand2"), Qt::LeftButton);
            else if (command == u"week calendar")
                test::trigger(editor, "mnuOption_RosterViewRosterWeekBeginning");
            else if (command == u"location")
                choose(locations, QStringLiteral("Arcade Cafe"));
            else if (command == u"job description")
                choose(jobs, QStringLiteral("Cook"));
            else if (command == u"booking type")
                choose(types, QStringLiteral("Class / Job Description"));
            else if (command == u"exit roster")
                test::trigger(editor, "exit_roster");
            else if (command == u"requirement row") {
                for (int i = 0; i < jobs.list_count(); ++i)
                    if (jobs.itemText(i) == u"Cook")
                        test::editor_child<grid_control>(editor, "Grid2").set_row(i);
                editor.Grid2_DblClick();
            } else if (command == u"public holiday")
                test::trigger(editor, "mnuOption_RosterSetPublicHoliday");
            else if (command == u"public holiday box") {
                auto& check = test::editor_child<QCheckBox>(editor, "Check1");
                QTest::mousePress(&check, Qt::LeftButton);
                QTest::mouseRelease(&check, Qt::LeftButton);
            } else if (command == u"grid click")
                test::click_cell(grid, avas_row, 40); // in Ava's morning: frees that quarter hour
            else if (command == u"grid drag")
                test::drag_cells(grid, avas_row, 80, avas_row, 83); // her free evening: asks to book it
            else
                QVERIFY(QMetaObject::invokeMethod(editor.timer_time_and_attendance, "timeout",
                                                  Qt::DirectConnection));
        };
        if (edited) {
            unbook_ava_on_monday();
            editor.display_roster_day(1, current_week().periods.split_parameter_grid);
        }
        const QStringList screen_before = test::editor_screen(editor);
        const QStringList memory_before = test::shown_day_in_memory();
        const QStringList week_before = test::week_in_memory_of(editor);
        const int colour_option = get_user_preference(QStringLiteral("view_bookings_by_job_description"));
        const int booking_type = types.list_index();
        const int view_by = get_user_preference(QStringLiteral("View Bookings By"));

        // The attendance reload must not stand waiting for the file: a long wait shows it if it does.
        const bool timer = command == u"attendance timer";
        const short_lock_wait wait(std::chrono::milliseconds(timer ? 4000 : 200));
        test::second_connection planner_b(env);
        test::exclusive_lock lock(planner_b, lock_kind(kind));
        if (taken == int(lock_taken::before_the_command))
            lock.take();
        const QMetaObject::Connection on_save =
            taken == int(lock_taken::once_the_shown_day_saved)
                ? connect(&current_week(), &roster_week::day_saved, this, [&] { lock.take(); })
                : QMetaObject::Connection();
        if (command == u"public holiday box")
            env.boxes().expect(QStringLiteral("Do you want to create a Public Holiday for this day?"),
                               mb_yes);
        if (command == u"week calendar" && taken != int(lock_taken::before_the_command))
            answer_window(taken == int(lock_taken::in_its_window)
                              ? std::function<void()>([&] { lock.take(); })
                              : std::function<void()>());
        if (command.startsWith(u"public holiday"))
            answer_window([&] { lock.take(); });
        if (command == u"grid drag" && taken == int(lock_taken::in_its_window))
            env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes,
                               [&] { lock.take(); });
        if (!box.isEmpty())
            env.boxes().expect(box);
        QElapsedTimer took;
        took.start();
        run_command();
        const qint64 waited = took.elapsed();
        QCoreApplication::processEvents();
        disconnect(on_save);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY2(lock.held(), "the lock was never taken");
        if (!box.isEmpty())
            QCOMPARE(env.boxes().shown().last().text, box);
        if (timer)
            QVERIFY2(waited < 2000, qPrintable(QStringLiteral("waited %1 ms for the file").arg(waited)));

        // The editor shows what it showed, the selectors as they were; the week in memory holds what
        // it held, the edits still to be saved unless the command saved them before the lock.
        const bool saved_before_lock = edited && (taken == int(lock_taken::once_the_shown_day_saved) ||
                                                  command.startsWith(u"public holiday"));
        QCOMPARE(test::editor_screen(editor), screen_before);
        QCOMPARE(test::week_in_memory_of(editor), week_before);
        QCOMPARE(test::shown_day_in_memory().mid(1), memory_before.mid(1));
        QCOMPARE(day_has_unsaved_changes(1), edited && !saved_before_lock);
        QVERIFY(editor.findChild<QPushButton*>(QStringLiteral("button(1)"))->isEnabled());
        QCOMPARE(types.list_index(), booking_type);
        QCOMPARE(current_week().class_job_description_mode(), booking_type == 0 ? 0 : 1);
        QCOMPARE(editor.frm_unloading, 0);

        // Once the file is free nothing was written meanwhile but the save; the command works, and
        // the edits are saved on its way or by the toolbar's save.
        lock.release();
        QCOMPARE(avas_monday_bookings(), saved_before_lock ? 0 : 1);
        QCOMPARE(get_user_preference(QStringLiteral("view_bookings_by_job_description")), colour_option);
        QCOMPARE(get_user_preference(QStringLiteral("View Bookings By")), view_by);
        if (command.endsWith(u"week") || command == u"week calendar") {
            const QDate shown = current_week().data.week_start_date;
            if (command == u"week calendar")
                answer_window({});
            run_command();
            QCOMPARE(current_week().data.week_start_date, command == u"next week"       ? shown.addDays(7)
                                                          : command == u"previous week" ? shown.addDays(-7)
                                                                                        : picked_week);
        } else if (command == u"location") {
            run_command();
            QCOMPARE(get_current_location_id(), 2);
            QCOMPARE(locations.palette().color(QPalette::Text), QColor(Qt::blue));
        } else if (command == u"job description" || command == u"requirement row") {
            run_command();
            QCOMPARE(get_current_job_description_id(), 2);
        } else if (command == u"booking type") {
            env.boxes().expect(QStringLiteral("You have selected to view 'Required Staff Levels' by 'Class / "
                                              "Job Description'"));
            run_command();
            QCOMPARE(types.list_index(), 1);
            QCOMPARE(get_user_preference(QStringLiteral("View Bookings By")), 1);
            QCOMPARE(get_current_class_id(0), 1);
            QCOMPARE(jobs.currentText(), QStringLiteral("All Class / Job Descriptions"));
        } else if (command == u"exit roster") {
            run_command();
            QCOMPARE(editor.frm_unloading, -1);
        } else {
            editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        }
        QCOMPARE(avas_monday_bookings(), edited ? 0 : 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The grids beside Grid follow it twice a second and on every cell move; that reads the
    // preferences, and must never stand waiting for a file another planner keeps.
    void lining_up_the_grids_waits_for_no_lock() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = test::open_editor();
        const short_lock_wait long_wait(std::chrono::milliseconds(4000));
        test::second_connection planner_b(env);
        test::exclusive_lock lock(planner_b);
        lock.take();
        QElapsedTimer timer;
        timer.start();
        editor.refresh_roster_grid();
        const qint64 took = timer.elapsed();
        QVERIFY2(took < 2000, qPrintable(QStringLiteral("waited %1 ms for the file").arg(took)));
        QCOMPARE(db::lock_wait(), std::chrono::milliseconds(4000));
        lock.release();
        // Once the file is free the grids follow again: the hour grid takes Grid's hour.
        const int per_hour = current_week().periods.per_hour;
        grid_control& grid = *editor.findChild<grid_control*>(QStringLiteral("Grid"));
        grid.set_left_col(2 * per_hour);
        QCOMPARE(grid.left_col(), 2 * per_hour);
        editor.refresh_roster_grid();
        QCOMPARE(editor.findChild<grid_control*>(QStringLiteral("hour_grid"))->left_col(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

private:
    autoroster_confirmation_window previous_window_ = nullptr;
};

CORVANE_TEST_MAIN(test_roster_exclusive_lock)

} // namespace
} // namespace test_roster_exclusive_lock_file

#include "test_roster_exclusive_lock.moc"
