// Commands that go on from the shown day (Employee Days On, the roster checks) while the day is read
// and not edited, and another planner has saved a change to it meanwhile: the planner has nothing
// to save, so nothing is written over the other planner's change and nobody is asked about it, then
// or when the planner leaves the day; the command runs as usual, and the day shown again shows the
// other planner's change, as after a day button.
#include "app/preferences.h"
#include "dialogs/generic_select_frm.h"
#include "reports/report_test_support.h"
#include "roster/dialogs/employee_statistics_frm.h"
#include "roster/dialogs/roster_dialog_windows_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/saved_week_lock.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/window_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::saved_week;

namespace test_roster_unedited_day_commands_file {
namespace {

enum class command { employee_days_on, check_report, check_on_screen, day_button };

// Ava's Monday booking as the other planner leaves it, one hour longer than the editor read it.
const QString avas_longer_booking =
    QStringLiteral("1 job 1 actual 0 2026-12-07 09:00:00 - 2026-12-07 14:00:00 as '09:00'-'14:00' breaks 0");

// The days of the week in memory that hold something no save has written (the editor's close box
// names them, and leaving the editor saves them).
QList<int> days_marked_unsaved() {
    QList<int> days;
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        if (day_has_unsaved_changes(day))
            days << day;
    return days;
}

// The four employees free all Monday and the class's limits of hours: the on-screen check finds
// nothing to ask about.
void nothing_for_the_check_to_find() {
    limit_the_class_hours();
    for (int id = 1; id <= 4; ++id)
        db::execute(
            QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                           " use_date, \"date\") VALUES (:id, 1, 1, 96, 0, '2005-01-01 00:00:00')"),
            {{QStringLiteral(":id"), id}});
}

// Picks the employee from the pick list and closes their days-on window once it shows, noting whose
// window it was.
void show_days_on_of(QObject* context, const QString& name, QString& shown_for) {
    QTimer::singleShot(0, context, [context, name, &shown_for] {
        generic_select_frm* pick = shown_dialog<generic_select_frm>();
        QVERIFY(pick);
        pick->Combo1->setCurrentIndex(pick->Combo1->findText(name));
        QTimer::singleShot(0, context, [&shown_for] {
            QTRY_VERIFY(shown_dialog<employee_statistics_frm>() != nullptr);
            employee_statistics_frm& window = *shown_dialog<employee_statistics_frm>();
            shown_for = control<QLabel>(window, QStringLiteral("Label2"))->text();
            QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Command3")), Qt::LeftButton);
        });
        QTest::mouseClick(pick->Command1, Qt::LeftButton);
    });
}

class test_roster_unedited_day_commands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_editor_and_main_windows();
        end_editor_session();
    }

    void an_unedited_day_is_not_written_over_another_planners_change_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("Employee Days On") << int(command::employee_days_on);
        QTest::newRow("Auto Check Roster, report") << int(command::check_report);
        QTest::newRow("Auto Check Roster on Screen") << int(command::check_on_screen);
        QTest::newRow("Tuesday's day button (control)") << int(command::day_button);
    }
    void an_unedited_day_is_not_written_over_another_planners_change() {
        QFETCH(int, which);
        const command c = command(which);
        test_environment env;
        use_shipped_reports(env);
        add_editor_organisation();
        nothing_for_the_check_to_find();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        register_roster_dialog_windows();
        roster_frm& editor = open_editor();
        recording_previews previews;
        QCOMPARE(current_week().current_day(), 1);
        QVERIFY(days_marked_unsaved().isEmpty());
        QCOMPARE(cells_of(1), booked_hours({{9, 13}}));

        // The other planner lengthens Ava's Monday shift to 14:00.
        {
            second_connection planner_b(env);
            QCOMPARE(planner_b.execute(
                         QStringLiteral("UPDATE Roster_Booking SET finish_time = '14:00', finish_datetime = "
                                        "'2026-12-07 14:00:00' WHERE Employee_Id = 1")),
                     1);
        }
        QVERIFY(bookings_in_file().contains(avas_longer_booking));
        const QStringList file_changed = bookings_and_shifts_in_file();

        QString days_on_of;
        switch (c) {
        case command::employee_days_on:
            // Cara's days on: she works on Monday too, beside Ava.
            show_days_on_of(this, QStringLiteral("Cara Dunn"), days_on_of);
            trigger(editor, "mnuOption_EmployeeDaysOn");
            break;
        case command::check_report:
            trigger(editor, "Auto_Check_By_Current_Location");
            break;
        case command::check_on_screen:
            env.boxes().expect(QStringLiteral("AutoCheck Roster is Complete."));
            trigger(editor, "mnuOption_AutoCheckRosterOnScreen");
            break;
        case command::day_button:
            QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")), Qt::LeftButton);
            QCOMPARE(current_week().current_day(), 2);
            break;
        }

        // No question about changes the planner never made, and the other planner's change kept.
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(bookings_and_shifts_in_file(), file_changed);
        // The command ran.
        QCOMPARE(days_on_of, c == command::employee_days_on ? QStringLiteral("Cara Dunn") : QString());
        QCOMPARE(previews.shown.size(), c == command::check_report ? 1 : 0);
        // Nothing is held as the planner's to save.
        QCOMPARE(days_marked_unsaved(), QList<int>());

        // The planner leaves Monday and comes back: nothing asked or written, and the day shows the
        // other planner's change.
        if (current_week().current_day() == 1)
            QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 2);
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(0)")), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts().size(), c == command::check_on_screen ? 1 : 0);
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(cells_of(1), booked_hours({{9, 14}}));
        QCOMPARE(bookings_and_shifts_in_file(), file_changed);
    }

    // Remove Employee From Day on the unedited day: only the employee's rows go, with no question,
    // and the other planner's change to Ava stays; the day shown then holds it.
    void removing_an_employee_from_an_unedited_day_keeps_another_planners_change() {
        test_environment env;
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        current_week().data.RemoveEmployeeFromRosterDay = -1;
        QVERIFY(days_marked_unsaved().isEmpty());
        {
            second_connection planner_b(env);
            QCOMPARE(planner_b.execute(
                         QStringLiteral("UPDATE Roster_Booking SET finish_time = '14:00', finish_datetime = "
                                        "'2026-12-07 14:00:00' WHERE Employee_Id = 1")),
                     1);
        }
        const auto rows_of = [](int employee_id) {
            return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = :e"
                                             " AND \"Date\" = '2026-12-07 00:00:00'"),
                              {{QStringLiteral(":e"), employee_id}})
                .toInt();
        };
        QVERIFY(rows_of(2) > 0);

        editor.popup_employee_id = 2; // Ben
        trigger(editor, "mnuOption_RemoveEmployeeFromDay");

        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(rows_of(2), 0);
        QVERIFY(bookings_in_file().contains(avas_longer_booking));
        QVERIFY(days_marked_unsaved().isEmpty());
        QCOMPARE(cells_of(1), booked_hours({{9, 14}}));
    }
};

CORVANE_TEST_MAIN(test_roster_unedited_day_commands)

} // namespace
} // namespace test_roster_unedited_day_commands_file

#include "test_roster_unedited_day_commands.moc"
