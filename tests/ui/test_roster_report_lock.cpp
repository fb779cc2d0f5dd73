// The week editor's report commands while another planner keeps the database file: a command whose
// save of the shown day cannot be made stops with the editor as it was and the edits unsaved; one
// that fails after the save leaves the day shown as it was; each says once, in true words, that the
// report was not made and what became of the work.
#include "app/preferences.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "reports/report_test_support.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/shown_dialog.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "dialogs/generic_select_frm.h"
#include "widgets/form_instance.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_report_lock_file {
namespace {

// When the other planner takes the lock.
enum class lock_taken {
    before_the_command,
    once_the_shown_day_saved,
    never, // another planner's change to the shown day comes before the command instead
};

// The employee copy prints one department: the pick list, once shown, is answered with the one
// department there is; `while_picking` runs before OK is pressed (the pick list reads the file
// before the planner chooses).
void pick_the_department_when_asked(const std::function<void()>& while_picking) {
    QTimer::singleShot(0, [while_picking] {
        if (generic_select_frm* pick = shown_dialog<generic_select_frm>()) {
            pick->Combo1->setCurrentIndex(pick->Combo1->findText(QStringLiteral("Floor")));
            while_picking();
            QTest::mouseClick(pick->Command1, Qt::LeftButton);
        }
    });
}

QString busy(const QString& outcome) {
    return database_busy_text(outcome);
}

const QString total_box = QStringLiteral("The total labor Cost for this roster:");

// The editor on Monday at location 1, showing the waiters (the sign-on sheet and the cost reports
// need one job description), with Ava's booking taken off the screen when `edited`.
roster_frm& open_editor_on_the_waiters(test_environment& env, bool edited) {
    use_shipped_reports(env);
    add_editor_organisation();
    update_user_preference(QStringLiteral("Last_Location"), 1);
    roster_frm& editor = open_editor();
    pick_job_description(editor, QStringLiteral("Waiter"));
    if (edited) {
        unbook_ava_on_monday();
        editor.display_roster_day(1, current_week().periods.split_parameter_grid);
    }
    return editor;
}

class test_roster_report_lock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_form<roster_frm>();
        end_editor_session();
    }

    void a_report_that_cannot_save_or_read_keeps_the_work_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("taken");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer"); // to the question about another planner's change
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("made");
        const struct {
            const char* name;
            const char* item;
        } commands[] = {
            {"employee copy", "Employee_Copy_Selected_Location"},
            {"managerial copy", "mnuOption_Mangerial_Copy_All_Departments"},
            {"sign-on sheet", "sign_on_sheet_for_current_day"},
            {"split shift roster", "Split_Shift_Roster_All_Departments"},
            {"time slots", "mnuOption_ReportSplitShiftByLocjobDescAllDeptsStd"},
            {"time slots, coloured", "mnuOption_ReportSplitShiftByLocjobDescAllDeptsColor"},
            {"time bar", "mnuOption_TimebarRosterCurrentLocJobDesc"},
            {"hour variance", "mnuOption_Hour_Variance_Report"},
            {"utilisation", "mnuOption_UtilisationReport"},
            {"total labor cost", "Show_Total_Wages"},
        };
        const int write = int(lock_kind::write);
        const int exclusive = int(lock_kind::exclusive);
        const int before = int(lock_taken::before_the_command);
        const int after_save = int(lock_taken::once_the_shown_day_saved);
        const int none = -1;
        for (const auto& command : commands) {
            const bool total = QLatin1String(command.item) == QLatin1String("Show_Total_Wages");
            const QString not_made = total ? QStringLiteral("The total labor cost has not been worked out.")
                                           : QStringLiteral("The report has not been made.");
            const QString edits_kept =
                busy(not_made + " Your changes are still on the screen and not saved.");
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", command.name, what) << QString::fromLatin1(command.item);
            };
            row("write lock, edited") << write << before << true << none << edits_kept << false;
            // Other planners may read while one writes: the report is made from the file.
            row("write lock, not edited")
                << write << before << false << none << (total ? total_box : QString()) << true;
            row("exclusive lock, edited") << exclusive << before << true << none << edits_kept << false;
            row("exclusive lock, not edited")
                << exclusive << before << false << none
                << busy(not_made + " The day could not be read again, so it is shown as it was.") << false;
            row("exclusive lock once the edits are saved")
                << exclusive << after_save << true << none
                << busy(not_made +
                        " Your changes have been saved. The day could not be read again, so it is shown as "
                        "it was.")
                << false;
        }
        const int changed = int(lock_taken::never);
        QTest::newRow("employee copy, another planner's change, Cancel")
            << "Employee_Copy_Selected_Location" << write << changed << true << int(day_changed_cancel)
            << day_changed_by_others_text(QStringLiteral("the report")) << false;
        QTest::newRow("employee copy, another planner's change, Reload")
            << "Employee_Copy_Selected_Location" << write << changed << true << int(day_changed_reload)
            << day_changed_by_others_text(QStringLiteral("the report")) << false;
        QTest::newRow("total labor cost, another planner's change, Cancel")
            << "Show_Total_Wages" << write << changed << true << int(day_changed_cancel)
            << day_changed_by_others_text(QStringLiteral("the report")) << false;
    }
    void a_report_that_cannot_save_or_read_keeps_the_work() {
        QFETCH(QString, item);
        QFETCH(int, kind);
        QFETCH(int, taken);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(QString, box);
        QFETCH(bool, made);
        test_environment env;
        roster_frm& editor = open_editor_on_the_waiters(env, edited);
        recording_previews previews;
        const QStringList screen_before = editor_screen(editor);
        const QStringList memory_before = shown_day_in_memory();
        const QString avas_cells_before = cells_of(1);

        const short_lock_wait short_wait;
        second_connection planner_b(env);
        exclusive_lock lock(planner_b, lock_kind(kind));
        const bool changed_by_others = taken == int(lock_taken::never);
        if (changed_by_others)
            planner_b.execute(
                QStringLiteral("UPDATE Roster_Booking SET finish_time = '12:00', finish_datetime "
                               "= '2026-12-07 12:00:00' WHERE Employee_Id = 1"));
        const bool picks = item == u"Employee_Copy_Selected_Location";
        if (taken == int(lock_taken::before_the_command) && !picks)
            lock.take();
        const QMetaObject::Connection on_save = connect(&current_week(), &roster_week::day_saved, this, [&] {
            if (taken == int(lock_taken::once_the_shown_day_saved))
                lock.take();
        });
        if (!box.isEmpty())
            env.boxes().expect(box, answer == -1 ? mb_ok : answer);

        if (picks)
            pick_the_department_when_asked([&] {
                if (taken == int(lock_taken::before_the_command))
                    lock.take();
            });
        trigger(editor, item.toLatin1().constData());
        disconnect(on_save);

        CORVANE_VERIFY_BOXES(env);
        if (!box.isEmpty() && box != total_box)
            QCOMPARE(env.boxes().shown().last().text, box);
        QCOMPARE(previews.shown.size(), made && item != u"Show_Total_Wages" ? 1 : 0);
        QVERIFY(lock.held() || changed_by_others);
        for (const auto& window : env.progress().windows())
            QVERIFY(window->closed);

        const bool saved = edited && taken == int(lock_taken::once_the_shown_day_saved);
        QCOMPARE(current_week().current_day(), 1);
        if (answer == int(day_changed_reload)) {
            // The day as the file holds it: Ava's booking as the other planner left it, no edits.
            QVERIFY(!day_has_unsaved_changes(1));
            QVERIFY(cells_of(1) != avas_cells_before);
            QCOMPARE(cells_of(1).count(u'1'), 12);
            lock.release();
            QCOMPARE(avas_monday_bookings(), 1);
            return;
        }
        // The editor shows the day as it did, and the day in memory holds what the screen shows;
        // the edits are still to be saved unless the command saved them.
        QCOMPARE(editor_screen(editor), screen_before);
        QCOMPARE(shown_day_in_memory().mid(1), memory_before.mid(1));
        QCOMPARE(day_has_unsaved_changes(1), edited && !saved);
        lock.release();
        QCOMPARE(avas_monday_bookings(), edited && saved ? 0 : 1);

        // Once the file is free the planner's edits are saved (Save Anyway over the other planner's
        // change).
        if (changed_by_others)
            env.boxes().expect(day_changed_by_others_text(), day_changed_save_anyway);
        editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(avas_monday_bookings(), edited ? 0 : 1);
        QVERIFY(!day_has_unsaved_changes(1));
    }

    // The report items for one department read the pick list before anything else: when the file
    // cannot be read, nothing is saved, reset or printed, and one box says so, and what became of
    // the edits.
    void a_department_pick_that_cannot_read_the_file_makes_no_report_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("box");
        for (const char* item :
             {"Employee_Copy_Selected_Location", "Managerial_Copy_Selected_Location",
              "Split_Shift_Roster_Selectected_Depart", "mnuOption_ReportSplitShiftbyLocJobDescDepartment"}) {
            QTest::addRow("%s, not edited", item)
                << QString::fromLatin1(item) << false
                << busy(QStringLiteral("The report has not been made, and the day shown has not changed."));
            QTest::addRow("%s, edited", item)
                << QString::fromLatin1(item) << true
                << busy(QStringLiteral(
                       "The report has not been made. Your changes are still on the screen and not saved."));
        }
    }
    void a_department_pick_that_cannot_read_the_file_makes_no_report() {
        QFETCH(QString, item);
        QFETCH(bool, edited);
        QFETCH(QString, box);
        test_environment env;
        roster_frm& editor = open_editor_on_the_waiters(env, edited);
        recording_previews previews;
        const QStringList screen_before = editor_screen(editor);
        const QStringList memory_before = shown_day_in_memory();

        const short_lock_wait short_wait;
        second_connection planner_b(env);
        exclusive_lock lock(planner_b);
        lock.take();
        env.boxes().expect(box, mb_ok);
        trigger(editor, item.toLatin1().constData());
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().shown().last().text, box);
        QCOMPARE(previews.shown.size(), 0);
        QCOMPARE(editor_screen(editor), screen_before);
        QCOMPARE(shown_day_in_memory(), memory_before);
        QCOMPARE(day_has_unsaved_changes(1), edited);
        lock.release();
        editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(avas_monday_bookings(), edited ? 0 : 1);
    }
};

CORVANE_TEST_MAIN(test_roster_report_lock)

} // namespace
} // namespace test_roster_report_lock_file

#include "test_roster_report_lock.moc"
