// The week editor while another planner's write shuts readers out as well (an exclusive lock held
// past the wait): each command says in words what became of the work, shows nothing else, leaves
// the editor on the day it showed, complete, and does its work once the file is free.
#include "app/preferences.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "platform/error_report.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_exclusive_lock_file {
namespace {

// When the other planner takes the lock.
enum class lock_taken {
    before_the_command,       // and holds it throughout
    at_the_confirmation,      // while the automatic week's confirmation is open
    once_the_shown_day_saved, // right after the command's save of the shown day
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

// What the planner sees: the day's labels, the day buttons, and every cell of the grids that show
// the day (the tallies included).
QStringList screen_of(roster_frm& editor) {
    QStringList shown;
    for (const char* name : {"day_label", "Label5", "Label6"})
        shown << editor.findChild<QLabel*>(QString::fromLatin1(name))->text();
    for (int i = 0; i < 7; ++i)
        shown << QString::number(
            editor.findChild<QPushButton*>(QStringLiteral("button(%1)").arg(i))->isEnabled());
    for (const char* name : {"Grid", "Employee_List", "Class_Abrev_Grid", "tally_grid", "Grid2"}) {
        const grid_control& grid = *editor.findChild<grid_control*>(QString::fromLatin1(name));
        shown << QStringLiteral("%1 %2x%3").arg(QString::fromLatin1(name)).arg(grid.rows()).arg(grid.cols());
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                if (!grid.text_at(r, c).isEmpty() || !grid.picture_at(r, c).isEmpty())
                    shown << QStringLiteral("%1,%2 %3 %4")
                                 .arg(r)
                                 .arg(c)
                                 .arg(grid.text_at(r, c), grid.picture_at(r, c));
    }
    return shown;
}

// The shown day in memory: its employees with their booked cells, its tally and its flags.
QStringList day_in_memory() {
    const roster_week& week = current_week();
    const int day = week.current_day();
    const roster_day_record& d = week.data.days[day];
    QStringList held{
        QStringLiteral("day %1 loaded %2 unsaved %3").arg(day).arg(d.loaded).arg(d.unsaved_changes)};
    for (int e = 1; e <= d.employee_count; ++e) {
        QString cells;
        for (int p = 1; p <= week.periods.per_day; ++p)
            cells += QString::number(d.cells(p, e).location_id);
        held << QString::number(d.employees[e].employee_Id) + u' ' + cells;
    }
    QString tally;
    for (int p = 1; p <= week.periods.per_day; ++p)
        tally += QString::number(week.staff_tally[day][p]) + u' ';
    held << tally;
    return held;
}

// Ava's Monday booking taken off the day in memory, as the mouse would.
void unbook_ava_on_monday() {
    roster_day_record& d = current_week().data.days[1];
    for (int e = 1; e <= d.employee_count; ++e)
        if (d.employees[e].employee_Id == 1)
            for (int p = 1; p <= 96; ++p)
                d.cells(p, e) = roster_cell{};
    mark_day_changed(1);
}

int avas_monday_bookings() {
    return test::count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 1"
                                      " AND \"Date\" = '2026-12-07 00:00:00'"));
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
        const QStringList screen_before = screen_of(editor);
        const QStringList memory_before = day_in_memory();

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
        QCOMPARE(screen_of(editor), screen_before);
        // The day in memory holds what it held; its edits are still to be saved unless the command
        // saved them before the lock.
        const bool saved_before_lock = edited && taken == int(lock_taken::once_the_shown_day_saved);
        QCOMPARE(day_in_memory().mid(1), memory_before.mid(1));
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
