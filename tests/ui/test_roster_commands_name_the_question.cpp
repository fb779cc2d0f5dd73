// Commands that save the planner's edit of the shown day before they go on, when another planner
// has saved a change to the day meanwhile: one question, the editor's own, names the command and
// says what each answer does to it. Reload shows the day as the file holds it and Cancel keeps the
// edit on the screen unsaved, neither doing the command; Save Anyway saves the edit over the other
// planner's change, then does it. Never an error box.
#include "app/preferences.h"
#include "dialogs/generic_select_frm.h"
#include "platform/message_box.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/recording_windows.h"
#include "support/saved_week_lock.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/grid_control.h"

#include <QFile>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::saved_week;

namespace test_roster_commands_name_the_question_file {
namespace {

enum class command {
    remove_employee,
    required_shifts_from_bookings,
    swap_days_off,
    find_hours,
    import_required_shifts,
    set_start_day,
    optimise
};

constexpr int ava = 1;
constexpr int cara = 3;
constexpr int waiter = 1;
// The period of 19:00, where the planner types a requirement of three Waiters.
const int typed_period = column_of(19) + 1;

QString command_name(command c) {
    switch (c) {
    case command::remove_employee:
        return QStringLiteral("Remove Employee From Day");
    case command::required_shifts_from_bookings:
        return QStringLiteral("Create Required Shifts from Roster Bookings");
    case command::swap_days_off:
        return QStringLiteral("Swap Days Off");
    case command::find_hours:
        return QStringLiteral("Find Hours");
    case command::import_required_shifts:
        return QStringLiteral("Import Required Shifts");
    case command::set_start_day:
        return QStringLiteral("Set Start Day of Week");
    case command::optimise:
        return QStringLiteral("Optimise Roster");
    }
    return QString();
}

// The question's first words, as every save asks them.
const QString day_changed_words = QStringLiteral(
    "Another planner has saved changes to this day since you opened it. Your changes have not been saved.");

// The question a command asks, in the words the planner reads.
QString question_naming(const QString& command) {
    return day_changed_words +
           QStringLiteral(
               "\r\n\r\nNothing of %1 has been done yet.\r\n"
               "Reload shows the day as the other planner saved it, without your changes, and does "
               "not do %1.\r\n"
               "Save Anyway saves your changes over theirs, then does %1.\r\n"
               "Cancel keeps your changes on the screen, not saved, and does not do %1.")
               .arg(command);
}

const char* menu_item(command c) {
    switch (c) {
    case command::remove_employee:
        return "mnuOption_RemoveEmployeeFromDay";
    case command::required_shifts_from_bookings:
        return "mnuOption_CreateReqShtsFromRosterBookgs";
    case command::swap_days_off:
        return "swap_emps_assigned_pref_days_off";
    case command::find_hours:
        return "Add";
    case command::import_required_shifts:
        return "Import_REquired_Shifts_via_CSV";
    case command::set_start_day:
        return "Set_Start_Day_Of_Week";
    case command::optimise:
        return "mnuOption_Optimise_Roster";
    }
    return "";
}

const QString find_hours_done = QStringLiteral("Done. Completed finding hours for underutilised staff.");

// The Waiters' requirement of Monday's 19:00 as the file holds it.
int requirement_in_file() {
    return count(QStringLiteral("SELECT Period_%1 FROM Parameter WHERE \"Date\" = '2026-12-07 00:00:00'"
                                " AND Location_Id = 1 AND Class_Id = 0 AND Job_Description_Id = 1")
                     .arg(typed_period));
}

// Whether the command has done its work: Cara off Monday in the file, required shifts made from
// Monday's bookings, the swap pass's search shown, the hours pass's closing box.
bool command_done(command c, test_environment& env) {
    switch (c) {
    case command::remove_employee:
        return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 3"
                                    " AND \"Date\" = '2026-12-07 00:00:00'")) == 0;
    case command::required_shifts_from_bookings:
        return count(QStringLiteral("SELECT COUNT(*) FROM required_shift WHERE \"date\" = "
                                    "'2026-12-07 00:00:00' AND location_id = 1 AND job_description_id = 1")) >
               0;
    case command::swap_days_off:
        for (const auto& window : env.progress().windows())
            if (window->label1.join(u'|').contains(QStringLiteral("Finding replacements for Employees")))
                return true;
        return false;
    case command::find_hours:
        return !env.boxes().texts().filter(find_hours_done).isEmpty();
    case command::import_required_shifts:
        return count(
                   QStringLiteral("SELECT COUNT(*) FROM required_shift WHERE \"date\" = '2026-12-07 00:00:00'"
                                  " AND required_staff_count = 2")) > 0;
    case command::set_start_day:
        return get_user_preference(QStringLiteral("start_day")) == 2;
    case command::optimise:
        return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 3"
                                    " AND start_datetime = '2026-12-07 11:00:00'")) == 1;
    }
    return false;
}

// Ava's Monday finish in the file: 13:00 as the editor read it, 14:00 as the other planner saved it.
QString avas_finish_in_file() {
    return db::scalar(QStringLiteral("SELECT finish_datetime FROM Roster_Booking WHERE Employee_Id = 1"
                                     " AND \"Date\" = '2026-12-07 00:00:00'"))
        .toString();
}

class test_roster_commands_name_the_question : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_editor_and_main_windows();
        end_editor_session();
    }

    void the_question_names_the_command_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("answer"); // -1: nobody else changed the day, nothing is asked
        const command commands[] = {
            command::remove_employee, command::required_shifts_from_bookings, command::swap_days_off,
            command::find_hours,      command::import_required_shifts,        command::set_start_day,
            command::optimise};
        for (command c : commands) {
            const QByteArray name = command_name(c).toUtf8();
            QTest::addRow("%s, Reload", name.constData()) << int(c) << int(day_changed_reload);
            QTest::addRow("%s, Save Anyway", name.constData()) << int(c) << int(day_changed_save_anyway);
            QTest::addRow("%s, Cancel", name.constData()) << int(c) << int(day_changed_cancel);
            QTest::addRow("%s, nobody else changed the day", name.constData()) << int(c) << -1;
        }
    }
    void the_question_names_the_command() {
        QFETCH(int, which);
        QFETCH(int, answer);
        const command c = command(which);
        const bool changed_by_others = answer >= 0;
        test_environment env;
        add_editor_organisation();
        update_user_preference(QStringLiteral("use_required_shifts"), -1);
        update_user_preference(QStringLiteral("Last_Location"), 1);
        // Two Waiters asked for at 11:00-12:00, where Ava works: Optimise grows Cara's shift back to
        // 11:00.
        if (c == command::optimise) {
            free_waiters_on_monday({ava, 2, cara, 4});
            require_waiters(column_of(11) + 1, column_of(12), 2);
        }
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Waiter"));
        current_week().data.RemoveEmployeeFromRosterDay = -1;
        QCOMPARE(cells_of(ava), booked_hours({{9, 13}}));
        QVERIFY(!cells_of(cara).isEmpty());

        // Three Waiters typed at 19:00, where the file asks for none.
        grid_control& requirements = *editor_control<grid_control>(editor, "parameter_grid");
        requirements.set_row(0);
        requirements.set_col(column_of(19));
        QTest::keyClick(&requirements, '3');
        QCOMPARE(get_period_requirement(1, typed_period, 0, 0, waiter), 3);
        QVERIFY(day_has_unsaved_changes(1));
        QCOMPARE(requirement_in_file(), 0);
        // The whole day drawn again with the requirement (the grid's typing draws its own row).
        editor.display_roster_day(1, current_week().periods.split_parameter_grid);
        const QStringList edited_on_screen = day_on_screen(editor);

        // The other planner lengthens Ava's Monday shift to 14:00.
        if (changed_by_others) {
            second_connection planner_b(env);
            QCOMPARE(planner_b.execute(
                         QStringLiteral("UPDATE Roster_Booking SET finish_time = '14:00', finish_datetime = "
                                        "'2026-12-07 14:00:00' WHERE Employee_Id = 1")),
                     1);
        }
        const QStringList file_before = bookings_and_shifts_in_file();
        QVERIFY(!command_done(c, env));

        if (changed_by_others)
            QCOMPARE(avas_finish_in_file(), QStringLiteral("2026-12-07 14:00:00"));
        const QString question = question_naming(command_name(c));
        if (changed_by_others)
            env.boxes().expect(question, answer);
        const bool done = !changed_by_others || answer == day_changed_save_anyway;
        if (done && c == command::find_hours)
            env.boxes().expect(find_hours_done);
        if (done && c == command::import_required_shifts)
            env.boxes().expect(QStringLiteral("File Import: Successful"));
        // The import's file and the start day picked (Tuesday), each asked before the save.
        recording_windows picker;
        const scoped_app_windows windows(&picker);
        if (c == command::import_required_shifts) {
            const QString path = env.home() + QStringLiteral("shifts.csv");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("2,0600,0800\r\n");
            file.close();
            picker.picker_answers << path;
        }
        if (c == command::set_start_day)
            QTimer::singleShot(0, this, [] {
                QTRY_VERIFY(shown_dialog<generic_select_frm>() != nullptr);
                generic_select_frm& pick = *shown_dialog<generic_select_frm>();
                pick.Combo1->setCurrentIndex(pick.Combo1->findText(QStringLiteral("Tuesday")));
                QTest::mouseClick(pick.Command1, Qt::LeftButton);
            });
        editor.popup_employee_id = cara;
        trigger(editor, menu_item(c));

        CORVANE_VERIFY_BOXES(env);
        for (const QString& text : env.boxes().texts())
            QVERIFY2(!text.contains(QStringLiteral("Run-time error")), qPrintable(text));
        if (changed_by_others) {
            // One question, in the words that name the command, and the editor's answers.
            QCOMPARE(env.boxes().texts().first(), question);
            QCOMPARE(env.boxes().texts().filter(day_changed_words).size(), 1);
            QCOMPARE(env.boxes().choice_buttons(),
                     (QList<QStringList>{{QStringLiteral("&Reload"), QStringLiteral("&Save Anyway"),
                                          QStringLiteral("Cancel")}}));
        } else {
            QCOMPARE(env.boxes().texts().filter(day_changed_words).size(), 0);
        }
        QCOMPARE(command_done(c, env), done);
        // What the screen shows of the day is what memory holds of it.
        const QStringList on_screen = day_on_screen(editor);
        editor.display_roster_day(1, current_week().periods.split_parameter_grid);
        QCOMPARE(day_on_screen(editor), on_screen);

        if (done) {
            // The edit is in the file, over the other planner's change when there was one: the
            // day as the editor holds it replaced theirs, Ava back to 13:00.
            QCOMPARE(requirement_in_file(), 3);
            QVERIFY(!day_has_unsaved_changes(1));
            if (changed_by_others)
                QCOMPARE(avas_finish_in_file(), QStringLiteral("2026-12-07 13:00:00"));
            return;
        }
        // Not done: the command changed nothing in the file, and nothing of the edit is there.
        QCOMPARE(bookings_and_shifts_in_file(), file_before);
        QCOMPARE(requirement_in_file(), 0);
        if (answer == day_changed_reload) {
            // The day as the other planner saved it, without the edit.
            QVERIFY(!day_has_unsaved_changes(1));
            QCOMPARE(get_period_requirement(1, typed_period, 0, 0, waiter), 0);
            QCOMPARE(cells_of(ava), booked_hours({{9, 14}}));
        } else {
            // The edit still on the screen, not saved.
            QCOMPARE(on_screen, edited_on_screen);
            QVERIFY(day_has_unsaved_changes(1));
            QCOMPARE(get_period_requirement(1, typed_period, 0, 0, waiter), 3);
            QCOMPARE(cells_of(ava), booked_hours({{9, 13}}));
        }
    }
};

CORVANE_TEST_MAIN(test_roster_commands_name_the_question)

} // namespace
} // namespace test_roster_commands_name_the_question_file

#include "test_roster_commands_name_the_question.moc"
