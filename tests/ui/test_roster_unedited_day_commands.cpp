// Commands that go on from the shown day (Employee Days On, the roster checks, Optimise Roster, the
// required shifts made from the bookings or imported, the start day of the week) while the day is
// read and not edited, and another planner has saved a change to it meanwhile: the planner has
// nothing to save, so nothing is written over the other planner's change and nobody is asked about
// it, then or when the planner leaves the day; the command runs as usual, and the day shown again
// shows the other planner's change, as after a day button.
#include "app/preferences.h"
#include "dialogs/generic_select_frm.h"
#include "interchange/create_attache_t5_file_frm.h"
#include "reports/report_test_support.h"
#include "roster/dialogs/employee_statistics_frm.h"
#include "roster/dialogs/roster_dialog_windows_frm.h"
#include "roster/editor/roster_frm.h"
#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "support/calendar_answers.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/editor_gestures.h"
#include "support/editor_snapshot.h"
#include "support/recording_windows.h"
#include "support/saved_week_lock.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/window_controls.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::saved_week;

namespace test_roster_unedited_day_commands_file {
namespace {

enum class command {
    employee_days_on,
    check_report,
    check_on_screen,
    optimise_nothing_to_extend,
    optimise_extending,
    required_shifts_from_bookings,
    import_required_shifts,
    set_start_day,
    day_button
};

const QDate monday = QDate(2026, 12, 7);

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

// The shipped reports and the editor's organisation, with the four employees free all Monday and
// the class's limits of hours: the on-screen check finds nothing to ask about.
void organisation_with_nothing_for_the_check_to_find(const test_environment& env) {
    use_shipped_reports(env);
    add_editor_organisation();
    limit_the_class_hours();
    for (int id = 1; id <= 4; ++id)
        db::execute(
            QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                           " use_date, \"date\") VALUES (:id, 1, 1, 96, 0, '2005-01-01 00:00:00')"),
            {{QStringLiteral(":id"), id}});
}

// The other planner lengthens Ava's Monday shift to 14:00 through a connection of their own; the
// rows changed.
int lengthen_avas_monday_elsewhere(test_environment& env) {
    second_connection planner_b(env);
    return planner_b.execute(
        QStringLiteral("UPDATE Roster_Booking SET finish_time = '14:00', finish_datetime = "
                       "'2026-12-07 14:00:00' WHERE Employee_Id = 1"));
}

// Cara's Monday bookings in the file, as start-finish.
QStringList caras_monday_bookings() {
    return column_texts(
        QStringLiteral("SELECT substr(start_datetime, 12, 5) || '-' || substr(finish_datetime, 12, 5)"
                       " FROM Roster_Booking WHERE Employee_Id = 3"
                       " AND \"Date\" = '2026-12-07 00:00:00' ORDER BY 1"));
}

// Monday's required shifts of the Waiters at the first location, as periods and staff.
QStringList required_waiter_shifts() {
    return column_texts(
        QStringLiteral("SELECT start_period || '-' || end_period || ' staff ' || required_staff_count"
                       " FROM required_shift WHERE \"date\" = '2026-12-07 00:00:00'"
                       " AND location_id = 1 ORDER BY 1"));
}

// Counts every Roster_Booking row written from here on (inserted, deleted or updated), whatever the
// rows hold afterwards: a day written again as it was read leaves the file as it was, but not the
// count.
void count_booking_writes() {
    run(QStringLiteral("CREATE TABLE booking_writes (n INTEGER)"));
    for (const char* event : {"INSERT", "DELETE", "UPDATE"})
        run(QStringLiteral("CREATE TRIGGER booking_%1_counted AFTER %1 ON Roster_Booking"
                           " BEGIN INSERT INTO booking_writes (n) VALUES (1); END")
                .arg(QLatin1String(event)));
}
int booking_writes() {
    return count(QStringLiteral("SELECT COUNT(*) FROM booking_writes"));
}

// Whether the command does nothing to the file: then the file stays as the other planner left it.
bool leaves_the_file_alone(command c) {
    switch (c) {
    case command::optimise_extending:
    case command::required_shifts_from_bookings:
    case command::import_required_shifts:
        return false;
    default:
        return true;
    }
}

// Whether the command needs one job description shown (the Waiters).
bool shows_the_waiters(command c) {
    return c == command::optimise_nothing_to_extend || c == command::optimise_extending ||
           c == command::required_shifts_from_bookings;
}

// Picks the employee from the pick list and closes their days-on window once it shows, noting whose
// window it was; `while_shown` runs while the window is up.
void show_days_on_of(QObject* context, const QString& name, QString& shown_for,
                     std::function<void()> while_shown = {}) {
    QTimer::singleShot(0, context, [context, name, &shown_for, while_shown] {
        generic_select_frm* pick = shown_dialog<generic_select_frm>();
        QVERIFY(pick);
        pick->Combo1->setCurrentIndex(pick->Combo1->findText(name));
        QTimer::singleShot(0, context, [&shown_for, while_shown] {
            QTRY_VERIFY(shown_dialog<employee_statistics_frm>() != nullptr);
            employee_statistics_frm& window = *shown_dialog<employee_statistics_frm>();
            shown_for = control<QLabel>(window, QStringLiteral("Label2"))->text();
            if (while_shown)
                while_shown();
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
        if (is_loaded<create_attache_t5_file_frm>())
            unload_form<create_attache_t5_file_frm>();
        unload_editor_and_main_windows();
        end_editor_session();
    }

    void an_unedited_day_is_not_written_over_another_planners_change_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("Employee Days On") << int(command::employee_days_on);
        QTest::newRow("Auto Check Roster, report") << int(command::check_report);
        QTest::newRow("Auto Check Roster on Screen") << int(command::check_on_screen);
        QTest::newRow("Optimise Roster, nothing to extend") << int(command::optimise_nothing_to_extend);
        QTest::newRow("Optimise Roster, extending Cara") << int(command::optimise_extending);
        QTest::newRow("Create Required Shifts from Roster Bookings")
            << int(command::required_shifts_from_bookings);
        QTest::newRow("Import Required Shifts") << int(command::import_required_shifts);
        QTest::newRow("Set Start Day of Week") << int(command::set_start_day);
        QTest::newRow("Tuesday's day button (control)") << int(command::day_button);
    }
    void an_unedited_day_is_not_written_over_another_planners_change() {
        QFETCH(int, which);
        const command c = command(which);
        test_environment env;
        organisation_with_nothing_for_the_check_to_find(env);
        // For Optimise no Waiters asked for, or two at 11:00-12:00, where Ava works and Cara's shift
        // can grow back to 11:00.
        if (c == command::optimise_nothing_to_extend || c == command::optimise_extending)
            run(QStringLiteral("UPDATE Parameter SET Period_40 = 0, Period_41 = 0"));
        if (c == command::optimise_extending)
            require_waiters(column_of(11) + 1, column_of(12), 2);
        if (c == command::required_shifts_from_bookings)
            update_user_preference(QStringLiteral("use_required_shifts"), -1);
        update_user_preference(QStringLiteral("Last_Location"), 1);
        register_roster_dialog_windows();
        roster_frm& editor = open_editor();
        if (shows_the_waiters(c))
            pick_job_description(editor, QStringLiteral("Waiter"));
        recording_previews previews;
        QCOMPARE(current_week().current_day(), 1);
        QVERIFY(days_marked_unsaved().isEmpty());
        QCOMPARE(cells_of(1), booked_hours({{9, 13}}));
        QCOMPARE(caras_monday_bookings(), QStringList{QStringLiteral("12:00-16:00")});
        QVERIFY(required_waiter_shifts().isEmpty());

        // The other planner lengthens Ava's Monday shift to 14:00.
        QCOMPARE(lengthen_avas_monday_elsewhere(env), 1);
        QVERIFY(bookings_in_file().contains(avas_longer_booking));
        const QStringList file_changed = bookings_and_shifts_in_file();
        count_booking_writes();

        QString days_on_of;
        recording_windows picker;
        const QString shifts_file = env.home() + QStringLiteral("shifts.csv");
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
        case command::optimise_nothing_to_extend:
        case command::optimise_extending:
            trigger(editor, "mnuOption_Optimise_Roster");
            break;
        case command::required_shifts_from_bookings:
            trigger(editor, "mnuOption_CreateReqShtsFromRosterBookgs");
            break;
        case command::import_required_shifts: {
            QFile file(shifts_file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("2,0600,0800\r\n");
            file.close();
            picker.picker_answers << shifts_file;
            const scoped_app_windows windows(&picker);
            env.boxes().expect(QStringLiteral("File Import: Successful"));
            trigger(editor, "Import_REquired_Shifts_via_CSV");
            break;
        }
        case command::set_start_day:
            QTimer::singleShot(0, this, [] {
                QTRY_VERIFY(shown_dialog<generic_select_frm>() != nullptr);
                generic_select_frm& pick = *shown_dialog<generic_select_frm>();
                pick.Combo1->setCurrentIndex(pick.Combo1->findText(QStringLiteral("Tuesday")));
                QTest::mouseClick(pick.Command1, Qt::LeftButton);
            });
            trigger(editor, "Set_Start_Day_Of_Week");
            break;
        case command::day_button:
            QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")), Qt::LeftButton);
            QCOMPARE(current_week().current_day(), 2);
            break;
        }

        // No question about changes the planner never made, and the other planner's change kept.
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(bookings_in_file().contains(avas_longer_booking));
        if (leaves_the_file_alone(c))
            QCOMPARE(bookings_and_shifts_in_file(), file_changed);
        // The command ran.
        QCOMPARE(days_on_of, c == command::employee_days_on ? QStringLiteral("Cara Dunn") : QString());
        QCOMPARE(previews.shown.size(), c == command::check_report ? 1 : 0);
        QCOMPARE(caras_monday_bookings(),
                 QStringList{c == command::optimise_extending ? QStringLiteral("11:00-16:00")
                                                              : QStringLiteral("12:00-16:00")});
        switch (c) {
        case command::required_shifts_from_bookings:
            // Made from Monday as the file holds it: Ava's shift to 14:00 (periods 37-56), Cara's.
            QCOMPARE(required_waiter_shifts(),
                     (QStringList{QStringLiteral("37-56 staff 1"), QStringLiteral("49-64 staff 1")}));
            break;
        case command::import_required_shifts:
            QCOMPARE(picker.picker_captions.size(), 1);
            QCOMPARE(required_waiter_shifts(), QStringList{QStringLiteral("25-32 staff 2")});
            break;
        default:
            QVERIFY(required_waiter_shifts().isEmpty());
            break;
        }
        if (c == command::set_start_day) {
            QCOMPARE(get_user_preference(QStringLiteral("start_day")), 2);
            QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 1));
        }
        // No booking row written but those the command changed: none of the unedited day's is
        // written again.
        const int written = booking_writes();
        QCOMPARE(written > 0, c == command::optimise_extending);
        // Nothing is held as the planner's to save.
        QCOMPARE(days_marked_unsaved(), QList<int>());

        // The planner leaves Monday and comes back: nothing asked or written, and the day shows the
        // other planner's change.
        const QStringList file_after = bookings_and_shifts_in_file();
        const int monday_day = int(current_week().data.week_start_date.daysTo(monday)) + 1;
        const int other_day = monday_day == 1 ? 2 : 1;
        if (current_week().current_day() != other_day)
            QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(%1)").arg(other_day - 1)),
                              Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), other_day);
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(%1)").arg(monday_day - 1)),
                          Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts().size(),
                 c == command::check_on_screen || c == command::import_required_shifts ? 1 : 0);
        QCOMPARE(current_week().current_day(), monday_day);
        QCOMPARE(cells_of(1), booked_hours({{9, 14}}));
        QCOMPARE(bookings_and_shifts_in_file(), file_after);
        QCOMPARE(booking_writes(), written);
    }

    // A command after which the unedited day stays shown, left to be read again: the day shows the
    // other planner's change at once, in memory and on the screen, and an hour booked there then is
    // saved beside it without a question. The two week checks read the day again themselves.
    void the_shown_day_shows_another_planners_change_at_once_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("Employee Days On") << int(command::employee_days_on);
        QTest::newRow("Auto Check Roster, report (control)") << int(command::check_report);
        QTest::newRow("Auto Check Roster on Screen (control)") << int(command::check_on_screen);
    }
    void the_shown_day_shows_another_planners_change_at_once() {
        QFETCH(int, which);
        const command c = command(which);
        test_environment env;
        organisation_with_nothing_for_the_check_to_find(env);
        update_user_preference(QStringLiteral("Last_Location"), 1);
        register_roster_dialog_windows();
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Waiter"));
        recording_previews previews;
        QCOMPARE(cells_of(1), booked_hours({{9, 13}}));
        QCOMPARE(lengthen_avas_monday_elsewhere(env), 1);

        QString days_on_of;
        QStringList under_the_window;
        switch (c) {
        case command::employee_days_on:
            show_days_on_of(this, QStringLiteral("Cara Dunn"), days_on_of,
                            [&] { under_the_window = day_on_screen(editor); });
            trigger(editor, "mnuOption_EmployeeDaysOn");
            QCOMPARE(days_on_of, QStringLiteral("Cara Dunn"));
            break;
        case command::check_report:
            trigger(editor, "Auto_Check_By_Current_Location");
            QCOMPARE(previews.shown.size(), 1);
            break;
        default:
            env.boxes().expect(QStringLiteral("AutoCheck Roster is Complete."));
            trigger(editor, "mnuOption_AutoCheckRosterOnScreen");
            break;
        }
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 1);

        // Monday as the other planner saved it, in memory and on the screen.
        QCOMPARE(cells_of(1), booked_hours({{9, 14}}));
        const QStringList on_screen = day_on_screen(editor);
        editor.display_roster_day(1, current_week().periods.split_parameter_grid);
        QCOMPARE(day_on_screen(editor), on_screen);
        // The days-on window opened over the day already drawn so.
        if (c == command::employee_days_on)
            QCOMPARE(under_the_window, on_screen);

        // An hour booked for Cara is saved by leaving the day, without a question, beside their change.
        const int row = find_employee_position(3, 1) - 1;
        QVERIFY(row >= 0);
        env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes);
        drag_cells(*editor_control<grid_control>(editor, "Grid"), row, column_of(20), row, column_of(21) - 1);
        QVERIFY(day_has_unsaved_changes(1));
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 2);
        QVERIFY(bookings_in_file().contains(avas_longer_booking));
        QCOMPARE(caras_monday_bookings(),
                 (QStringList{QStringLiteral("12:00-16:00"), QStringLiteral("20:00-21:00")}));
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
        QCOMPARE(lengthen_avas_monday_elsewhere(env), 1);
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

    // The payroll export's window stays open beside the editor. The unedited day, left to be read
    // again by the export's save step, shows another planner's change as the window opens; after
    // the export the week is read again, and the day on the screen is the one read.
    void the_payroll_export_shows_the_day_as_the_file_holds_it() {
        test_environment env;
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Waiter"));
        QCOMPARE(cells_of(1), booked_hours({{9, 13}}));
        QCOMPARE(lengthen_avas_monday_elsewhere(env), 1);

        trigger(editor, "create_attache_t5_file");
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(is_loaded<create_attache_t5_file_frm>());
        QCOMPARE(cells_of(1), booked_hours({{9, 14}}));
        const QStringList at_opening = day_on_screen(editor);
        editor.display_roster_day(1, current_week().periods.split_parameter_grid);
        QCOMPARE(day_on_screen(editor), at_opening);

        // The other planner lengthens Ava's shift once more while the window is open; the planner
        // exports Monday.
        {
            second_connection planner_b(env);
            QCOMPARE(planner_b.execute(
                         QStringLiteral("UPDATE Roster_Booking SET finish_time = '15:00', finish_datetime = "
                                        "'2026-12-07 15:00:00' WHERE Employee_Id = 1")),
                     1);
        }
        create_attache_t5_file_frm& window = form<create_attache_t5_file_frm>();
        answer_calendar(monday);
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
        const QString path = env.home() + QStringLiteral("PAYTSHT.INP");
        env.file_picks().answer(path);
        // The organisation's classes have no overtime bands: the export says so of the hours.
        env.boxes().expect(QStringLiteral("These booked hours lie past the last overtime band"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(QFile::exists(path));
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(cells_of(1), booked_hours({{9, 15}}));
        const QStringList after_export = day_on_screen(editor);
        editor.display_roster_day(1, current_week().periods.split_parameter_grid);
        QCOMPARE(day_on_screen(editor), after_export);
        QCOMPARE(days_marked_unsaved(), QList<int>());
    }
};

CORVANE_TEST_MAIN(test_roster_unedited_day_commands)

} // namespace
} // namespace test_roster_unedited_day_commands_file

#include "test_roster_unedited_day_commands.moc"
