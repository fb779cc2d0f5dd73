// A command that saves the shown day inside its own transaction (Remove Employee From Day, Create
// Required Shifts from Roster Bookings) while another planner reads the file past the wait: the
// COMMIT cannot take the file, the file is rolled back, one box says the changes on the screen are
// kept, and they are: the day still holds the planner's edit unsaved, with Undo, and the edit is
// saved once the file is free and the planner leaves the day.
#include "app/preferences.h"
#include "platform/error_report.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/saved_week_lock.h"
#include "support/sql_helpers.h"
#include "support/stored_state_text.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::saved_week;

namespace test_roster_commit_refused_file {
namespace {

// Ava's Monday booking up to the break that AutoAssign 'Breaks' opens at 11:00, as a save writes it.
const QString avas_shift_to_the_break =
    QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 1 AND Actual = 0 AND \"Date\" = "
                   "'2026-12-07 00:00:00' AND finish_datetime = '2026-12-07 11:00:00'");

class test_roster_commit_refused : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_editor_and_main_windows();
        end_editor_session();
    }

    void a_refused_commit_leaves_the_day_unsaved_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Remove Employee From Day") << QStringLiteral("mnuOption_RemoveEmployeeFromDay");
        QTest::newRow("Create Required Shifts from Roster Bookings")
            << QStringLiteral("mnuOption_CreateReqShtsFromRosterBookgs");
    }
    void a_refused_commit_leaves_the_day_unsaved() {
        QFETCH(QString, command);
        test_environment env;
        add_editor_organisation();
        // Two hours before a half-hour break: AutoAssign 'Breaks' opens 11:00-11:30 in Ava's shift.
        run(QStringLiteral(
            "UPDATE Class SET Hrs_Before_Break = 2, Length_Of_Compulsory_Break = 0.5 WHERE Class_Id = 1"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor_window();
        current_week().data.RemoveEmployeeFromRosterDay = -1;
        QAction* undo = editor.menu_item(QStringLiteral("Undo"));
        trigger(editor, "mnuOption_AutoAssignBreaks");
        QVERIFY(day_has_unsaved_changes(1));
        QVERIFY(undo->isEnabled());
        const roster_day_record& monday = current_week().data.days[1];
        const int loaded = monday.loaded;
        const QStringList stored = stored_groups(monday.stored);
        QVERIFY(!stored.isEmpty());
        const QStringList file = bookings_and_shifts_in_file();

        {
            // Another planner reads the file from before the command until past its wait.
            second_connection planner_b(env);
            const short_lock_wait wait;
            reader_lock reading(planner_b);
            env.boxes().expect(database_busy_text());
            editor.popup_employee_id = 2; // Ben
            trigger(editor, command.toLatin1().constData());
        }

        QCOMPARE(env.boxes().texts(), QStringList{database_busy_text()});
        CORVANE_VERIFY_BOXES(env);
        env.boxes().clear();
        QCOMPARE(bookings_and_shifts_in_file(), file);
        QVERIFY(day_has_unsaved_changes(1));
        QCOMPARE(monday.loaded, loaded);
        QCOMPARE(stored_groups(monday.stored), stored);
        QVERIFY(undo->isEnabled());

        // The file free, the planner leaves Monday and comes back: the breaks are in the file.
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")), Qt::LeftButton);
        QCOMPARE(current_week().current_day(), 2);
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(0)")), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(count(avas_shift_to_the_break), 1);
        QCOMPARE(avas_monday_bookings(), 2);
        QCOMPARE(current_week().data.days[1].cells(45, 1).break_flag, -1);
    }
};

CORVANE_TEST_MAIN(test_roster_commit_refused)

} // namespace
} // namespace test_roster_commit_refused_file

#include "test_roster_commit_refused.moc"
