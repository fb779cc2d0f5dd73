// An automatic week that was saved while another planner then shut the file, readers too, before
// the editor could read the new week back: the planner is told that the new roster was saved and
// could not be shown yet, the editor keeps nothing of the week before the run (a save can never
// write it over the new roster), and the day shows the new roster once it is read again. Whatever
// saves the day left unread reads it first: the run's bookings and the counts of its required
// shifts stay as the run left them, and what the planner drew there is saved beside them or stays
// on the screen, unsaved, with one box. A check whose reading back of the day meets such a lock
// leaves the day to be read in the same way.
#include "app/preferences.h"
#include "platform/db/database.h"
#include "platform/db/sqlite_guard.h"
#include "platform/dialog_protocol.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "reports/report_test_support.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/auto/scheduling_publish.h"
#include "roster/dialogs/employee_picker_lists.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/saved_week_lock.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "roster/model/unread_day_read.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <sqlite3.h>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::saved_week;

namespace test_roster_saved_week_lock_file {
namespace {

// The Waiters' planned bookings of the week at the first location and the required shifts' counts
// of staff that fill them, as the file holds them.
QStringList waiters_week_in_file() {
    return column_texts(QStringLiteral(
        "SELECT Employee_Id || ' ' || start_datetime || ' ' || finish_datetime FROM Roster_Booking"
        " WHERE Location_Id = 1 AND Job_Description_Id = 1 AND Actual = 0"
        " UNION ALL SELECT 'required ' || fulfilled_staff_count FROM required_shift ORDER BY 1"));
}

// What the planner does on the day that the saved week left unread.
enum class on_the_unread_day {
    draw_and_save,               // Eli put on the day, a booking drawn for him, the toolbar's Save
    draw_and_choose_tuesday,     // the same, then Tuesday's button
    draw_and_save_while_shut,    // the same, Save while another planner shuts the file, and again once free
    draw_and_save_while_written, // the same, Save while another planner writes, and again once free
    draw_beside_rows_not_read,   // Eli put on without his rows read, a booking drawn beside his, Save
    draw_over_rows_not_read,     // Ben put on without his rows read, a booking drawn over his, Save
    draw_requirement,            // a requirement drawn (QuickDraw) where the file asks for another, Save
    type_requirement,            // a requirement typed where the file asks for none, Save, Tuesday's button
    choose_location,             // Eli put on the day, a booking drawn for him, another location chosen
    choose_job_description,      // the same, another job description chosen
    choose_booking_type,         // the same, the other booking type chosen
    check_on_screen,             // nothing, Auto Check Roster on Screen
    check_report,                // nothing, the Roster Check report
    workforce_week,              // nothing, By Workforce Requirements
};

class test_roster_saved_week_lock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { session_.emplace(); }
    void cleanup() { session_.reset(); }

    void a_saved_week_the_file_will_not_show_is_told_data() {
        QTest::addColumn<int>("method_item");
        QTest::addColumn<QString>("box");
        QTest::newRow("by required shifts") << 1 << week_saved_not_shown_text(true);
        QTest::newRow("by workforce requirements") << 2 << week_saved_not_shown_text();
    }
    void a_saved_week_the_file_will_not_show_is_told() {
        QFETCH(int, method_item);
        QFETCH(QString, box);
        test_environment env;
        add_editor_organisation();
        // Monday's requirement (two Waiters at 09:45-10:15), a required shift of three Waiters from
        // 09:00 to 13:00, and a third Waiter free that day.
        run(QStringLiteral(
            "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id,"
            " schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period,"
            " end_time24hr, fulfilled_staff_count, fulfilled) VALUES ('2026-12-07 00:00:00', 1, 0, 1, 1, 3,"
            " 37, '09.00', 52, '13.00', 0, 0)"));
        add_a_waiter_free_on_monday();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        pick_job_description(editor, QStringLiteral("Waiter"));
        const QStringList screen_before = editor_screen(editor);
        const QStringList file_before = waiters_week_in_file();

        const short_lock_wait short_wait;
        second_connection planner_b(env);
        exclusive_lock lock(planner_b);
        publish_under_the_lock(env, editor, method_item, lock, {box});
        if (QTest::currentTestFailed())
            return;

        // The editor shows nothing of the old week and holds nothing of it: the shown day is to be
        // read again.
        QVERIFY(editor_screen(editor) != screen_before);
        const roster_day_record& monday = current_week().data.days[1];
        QCOMPARE(monday.loaded, 0);
        QCOMPARE(monday.employee_count, 0);
        QVERIFY(!day_has_unsaved_changes(1));
        QCOMPARE(day_on_screen(editor), QStringList());

        // A save has nothing of the old week to write, while the file is shut and once it is free;
        // the file holds the new roster.
        editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        lock.release();
        const QStringList new_week = waiters_week_in_file();
        QVERIFY(new_week != file_before);
        editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(waiters_week_in_file(), new_week);

        // Chosen again, the day shows the new roster, as the file holds it.
        for (const char* button : {"button(1)", "button(0)"})
            QTest::mouseClick(editor.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(current_week().data.days[1].loaded, -1);
        const QStringList shown = editor_screen(editor);
        const QStringList held = shown_day_in_memory();
        pick_job_description(editor, QStringLiteral("Waiter"));
        QCOMPARE(editor_screen(editor), shown);
        QCOMPARE(shown_day_in_memory(), held);
        QVERIFY(shown != screen_before);
        CORVANE_VERIFY_BOXES(env);
    }

    void whatever_saves_the_unread_day_keeps_the_run_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("method_item"); // of the run whose saved week is left unread
        QTest::addColumn<QString>("job_description");
        QTest::addColumn<bool>("both_directions");
        QTest::addColumn<bool>("unclassed"); // another planner takes its class off the job description
        using step = on_the_unread_day;
        const QString waiter = QStringLiteral("Waiter");
        QTest::newRow("a booking drawn, Save") << int(step::draw_and_save) << 1 << waiter << false << false;
        QTest::newRow("a booking drawn, another day chosen")
            << int(step::draw_and_choose_tuesday) << 1 << waiter << false << false;
        QTest::newRow("a booking drawn, Save while the file is shut, then once it is free")
            << int(step::draw_and_save_while_shut) << 1 << waiter << false << false;
        QTest::newRow("a booking drawn, Save while another planner writes, then once the file is free")
            << int(step::draw_and_save_while_written) << 1 << waiter << false << false;
        QTest::newRow("a booking drawn beside rows not read, Save")
            << int(step::draw_beside_rows_not_read) << 1 << waiter << false << false;
        QTest::newRow("a booking drawn over rows not read, Save")
            << int(step::draw_over_rows_not_read) << 1 << waiter << false << false;
        QTest::newRow("a requirement drawn where the file asks for another, Save")
            << int(step::draw_requirement) << 2 << QStringLiteral("Host") << false << false;
        QTest::newRow("a requirement typed where the file asks for none, Save, another day chosen")
            << int(step::type_requirement) << 1 << waiter << false << false;
        QTest::newRow("a booking drawn, another location chosen")
            << int(step::choose_location) << 1 << waiter << false << false;
        QTest::newRow("a booking drawn, another job description chosen")
            << int(step::choose_job_description) << 1 << waiter << false << false;
        QTest::newRow("a booking drawn, the other booking type chosen")
            << int(step::choose_booking_type) << 1 << waiter << false << false;
        QTest::newRow("Auto Check Roster on Screen")
            << int(step::check_on_screen) << 1 << waiter << false << false;
        QTest::newRow("the Roster Check report") << int(step::check_report) << 1 << waiter << false << false;
        QTest::newRow("By Workforce Requirements in both directions")
            << int(step::workforce_week) << 2 << waiter << true << false;
        // Host's class is taken off it by another planner while the editor shows it.
        QTest::newRow("By Workforce Requirements for a job description without a class")
            << int(step::workforce_week) << 2 << QStringLiteral("Host") << false << true;
    }
    void whatever_saves_the_unread_day_keeps_the_run() {
        QFETCH(int, step);
        QFETCH(int, method_item);
        QFETCH(QString, job_description);
        QFETCH(bool, both_directions);
        QFETCH(bool, unclassed);
        using enum on_the_unread_day;
        test_environment env;
        use_shipped_reports(env);
        add_required_shift_organisation();
        update_user_preference(QStringLiteral("use_bidirectional_auto_scheduling"), both_directions ? 1 : 0);
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, job_description);
        const short_lock_wait short_wait;
        second_connection planner_b(env);
        // The runs draw their shift lengths and candidates from one fixed sequence.
        set_fixed_random_seed(random_seed);
        if (unclassed)
            planner_b.execute(
                QStringLiteral("DELETE FROM class_job_description_pay_rate WHERE job_description_id = 3"));
        exclusive_lock lock(planner_b);
        const QStringList before_the_run = bookings_in_file();
        QStringList run_boxes;
        if (unclassed)
            // As today, the run with no class to book from says so.
            run_boxes << QStringLiteral(
                "Error: no result: get_minimum_min_periods_per_day_by_class_job_description");
        run_boxes << week_saved_not_shown_box(method_item);
        publish_under_the_lock(env, editor, method_item, lock, run_boxes);
        if (QTest::currentTestFailed())
            return;
        lock.release();
        // Monday, shown, is left unread and empty; the file holds the run's week.
        const roster_day_record& monday = current_week().data.days[1];
        QVERIFY(!monday.stored.taken);
        QCOMPARE(monday.employee_count, 0);
        const QStringList run_left = bookings_and_shifts_in_file();
        if (method_item == 1) {
            // Ava's booking and Eli's, the run's, fill the required shift.
            QVERIFY(run_left.contains(
                QStringLiteral("required 2026-12-07 00:00:00 job 1 37-52 staff 2 fulfilled 1")));
            QCOMPARE(
                run_left.filter(QStringLiteral("5 job 1 actual 0 2026-12-07 09:00:00 - 2026-12-07 13:00:00"))
                    .size(),
                1);
        }

        grid_control& grid = *editor_control<grid_control>(editor, "Grid");
        // On the first row of the day, which is empty before.
        const auto draw = [&](int from, int to) {
            env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes);
            drag_cells(grid, 0, column_of(from), 0, column_of(to) - 1);
        };
        const auto save = [&] { editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save")); };
        // The planner leaves the day: Tuesday is shown, with no box.
        const auto choose_tuesday = [&] {
            QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")), Qt::LeftButton);
            CORVANE_VERIFY_BOXES(env);
            QCOMPARE(current_week().current_day(), 2);
        };
        // A save that the file's own bookings refuse: one box, and the file, the screen and the day
        // in memory stay as they were, the changes unsaved.
        const auto save_is_refused = [&] {
            const QStringList screen = editor_screen(editor);
            const QStringList held = shown_day_in_memory();
            env.boxes().expect(unread_day_clash_text());
            save();
            CORVANE_VERIFY_BOXES(env);
            QCOMPARE(bookings_and_shifts_in_file(), run_left);
            QCOMPARE(editor_screen(editor), screen);
            QCOMPARE(shown_day_in_memory(), held);
            QVERIFY(day_has_unsaved_changes(1));
        };
        QStringList drawn_in_file = run_left;
        drawn_in_file << drawn_booking;
        drawn_in_file.sort();
        const QString eli_read_and_drawn = booked_hours({{9, 13}, {14, 15}});

        switch (on_the_unread_day(step)) {
        case draw_and_save:
        case draw_and_choose_tuesday:
        case draw_and_save_while_shut:
        case draw_and_save_while_written:
        case draw_beside_rows_not_read: {
            if (on_the_unread_day(step) == draw_beside_rows_not_read) {
                // As a command that does not read his rows: the file books him 09:00-13:00.
                add_employee_to_day(eli, 1, 1);
            } else {
                // As the employee picker puts him on the day: with his rows of the date.
                QVERIFY(place_employee_on_day(eli, true));
            }
            redraw_editor_after_placement();
            draw(14, 15);
            CORVANE_VERIFY_BOXES(env);
            if (on_the_unread_day(step) == draw_and_save_while_shut) {
                // The day cannot be read: it stays as it was, on the screen too.
                const QStringList screen = editor_screen(editor);
                const QStringList held = shown_day_in_memory();
                lock.take();
                env.boxes().expect(database_busy_text());
                save();
                CORVANE_VERIFY_BOXES(env);
                lock.release();
                QCOMPARE(editor_screen(editor), screen);
                QCOMPARE(shown_day_in_memory(), held);
                QVERIFY(day_has_unsaved_changes(1));
                QCOMPARE(bookings_and_shifts_in_file(), run_left);
            }
            if (on_the_unread_day(step) == draw_and_save_while_written) {
                // The day is read, and shown with the drawn booking beside the run's, not saved.
                exclusive_lock writing(planner_b, lock_kind::write);
                writing.take();
                env.boxes().expect(database_busy_text());
                save();
                CORVANE_VERIFY_BOXES(env);
                writing.release();
                QVERIFY(day_has_unsaved_changes(1));
                QCOMPARE(cells_of(eli), eli_read_and_drawn);
                QCOMPARE(shown_day_in_memory().size(), 5); // the day, Ava, Eli and Cara, the tally
                const QStringList screen = editor_screen(editor);
                editor.display_roster_day(1, current_week().periods.split_parameter_grid);
                QCOMPARE(editor_screen(editor), screen);
                QCOMPARE(bookings_and_shifts_in_file(), run_left);
            }
            if (on_the_unread_day(step) == draw_and_choose_tuesday) {
                QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")),
                                  Qt::LeftButton);
                QCOMPARE(current_week().current_day(), 2);
                QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(0)")),
                                  Qt::LeftButton);
            } else {
                save();
            }
            CORVANE_VERIFY_BOXES(env);
            QCOMPARE(bookings_and_shifts_in_file(), drawn_in_file);
            // The day shown is the day saved: the run's bookings and the drawn one.
            QCOMPARE(current_week().current_day(), 1);
            QVERIFY(!day_has_unsaved_changes(1));
            QCOMPARE(cells_of(eli), eli_read_and_drawn);
            QCOMPARE(shown_day_in_memory().size(), 5); // the day, Ava, Eli and Cara, the tally
            const QStringList screen = editor_screen(editor);
            editor.display_roster_day(1, current_week().periods.split_parameter_grid);
            QCOMPARE(editor_screen(editor), screen);
            break;
        }
        case draw_over_rows_not_read: {
            // Put on the day without his rows read: the file books him as a cook 10:00-15:00.
            add_employee_to_day(ben, 1, 1);
            redraw_editor_after_placement();
            draw(11, 12);
            save_is_refused();
            QCOMPARE(cells_of(ben), booked_hours({{11, 12}}));
            break;
        }
        case draw_requirement: {
            // Two more hosts from 07:00 to 08:00, where the file asks for one from 07:00 to 07:30: the
            // file's requirement stays, the drawn one goes, and the box says so; the day is saved
            // and can be left.
            drag_cells(grid, 0, column_of(7), 1, column_of(8) - 1, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(get_period_requirement(1, column_of(7) + 1, 0, 0, 3), 2);
            env.boxes().expect(unread_day_requirement_dropped_text());
            save();
            CORVANE_VERIFY_BOXES(env);
            QCOMPARE(bookings_and_shifts_in_file(), run_left);
            QCOMPARE(get_period_requirement(1, column_of(7) + 1, 0, 0, 3), 1);
            QCOMPARE(get_period_requirement(1, column_of(7) + 3, 0, 0, 3), 0);
            QVERIFY(!day_has_unsaved_changes(1));
            choose_tuesday();
            break;
        }
        case type_requirement: {
            // Three waiters at 19:00, where the file asks for none: beside the file's requirement.
            grid_control& requirements = *editor_control<grid_control>(editor, "parameter_grid");
            requirements.set_row(0);
            requirements.set_col(column_of(19));
            QTest::keyClick(&requirements, '3');
            QCOMPARE(get_period_requirement(1, column_of(19) + 1, 0, 0, 1), 3);
            save();
            CORVANE_VERIFY_BOXES(env);
            QStringList typed = run_left;
            const QString waiters = QStringLiteral("requirement 2026-12-07 00:00:00 at 1 class 0 job 1:");
            for (QString& line : typed)
                if (line.startsWith(waiters))
                    line += QStringLiteral(" %1=3").arg(column_of(19) + 1);
            QCOMPARE(bookings_and_shifts_in_file(), typed);
            QCOMPARE(get_period_requirement(1, column_of(9) + 1, 0, 0, 1), 1);
            QVERIFY(!day_has_unsaved_changes(1));
            choose_tuesday();
            QCOMPARE(bookings_and_shifts_in_file(), typed);
            break;
        }
        case choose_location:
        case choose_job_description:
        case choose_booking_type: {
            // The day left is read and saved as it was shown, whatever the selector shows now: the
            // run's bookings and counts stay, the drawn booking goes beside them, and no requirement
            // row of the new selection is written.
            QVERIFY(place_employee_on_day(eli, true));
            redraw_editor_after_placement();
            draw(14, 15);
            CORVANE_VERIFY_BOXES(env);
            const auto choose = [&](const char* selector, const QString& text) {
                auto& combo = *editor_control<frt_combo>(editor, selector);
                for (int i = 0; i < combo.list_count(); ++i)
                    if (combo.itemText(i) == text)
                        combo.set_list_index(i);
                QCOMPARE(combo.currentText(), text);
            };
            if (on_the_unread_day(step) == choose_location) {
                choose("LocationCombo", QStringLiteral("Arcade Cafe"));
            } else if (on_the_unread_day(step) == choose_job_description) {
                choose("ClassJobDescriptionCombo", QStringLiteral("Cook"));
            } else {
                env.boxes().expect(QStringLiteral("You have selected to view 'Required Staff Levels' by '"));
                auto& types = *editor_control<frt_combo>(editor, "AllJDAllClassJDCombo");
                choose("AllJDAllClassJDCombo", types.itemText(1));
            }
            CORVANE_VERIFY_BOXES(env);
            QCOMPARE(bookings_and_shifts_in_file(), drawn_in_file);
            QVERIFY(!day_has_unsaved_changes(1));
            break;
        }
        case check_on_screen: {
            env.boxes().allow_unexpected(true); // the check tells its findings as it goes
            trigger(editor, "mnuOption_AutoCheckRosterOnScreen");
            const QStringList texts = env.boxes().texts();
            QVERIFY2(!texts.isEmpty() && texts.last() == QLatin1String("AutoCheck Roster is Complete."),
                     qPrintable(texts.join(u'|')));
            QCOMPARE(bookings_and_shifts_in_file(), run_left);
            break;
        }
        case check_report: {
            recording_previews previews;
            trigger(editor, "Auto_Check_By_Current_Location");
            QCOMPARE(previews.shown.size(), 1);
            QCOMPARE(bookings_and_shifts_in_file(), run_left);
            break;
        }
        case workforce_week: {
            // The run gives the bookings it gave from the day read: another planner's booking of the
            // job description, made meanwhile, goes as the run removes the week's bookings first.
            const QStringList first_run = bookings_in_file();
            QVERIFY(first_run != before_the_run);
            planner_b.execute(
                QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime,"
                    " finish_datetime) SELECT 2, '2026-12-07 00:00:00', 1, Job_Description_Id, 0, 0,"
                    " '05:00', '06:00', '2026-12-07 05:00:00', '2026-12-07 06:00:00'"
                    " FROM Job_Description WHERE Description = :name"),
                {{QStringLiteral(":name"), job_description}});
            QCOMPARE(bookings_in_file().size(), first_run.size() + 1);
            env.boxes().expect(QStringLiteral("AutoRoster will remove all bookings for the current week."),
                               mb_yes);
            run_boxes.removeLast();
            for (const QString& box : run_boxes)
                env.boxes().expect(box);
            set_fixed_random_seed(random_seed); // the first run's draws again
            trigger(editor, "mnuOption_AutomaticallyGenerateRoster");
            CORVANE_VERIFY_BOXES(env);
            QCOMPARE(bookings_in_file(), first_run);
            break;
        }
        }
        CORVANE_VERIFY_BOXES(env);
    }

    void a_command_that_saves_the_unread_day_in_its_transaction_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("clash");      // a booking drawn over rows not read, not a requirement
        QTest::addColumn<bool>("busy_first"); // another planner writes during the first try
        const QString create = QStringLiteral("mnuOption_CreateReqShtsFromRosterBookgs");
        const QString remove = QStringLiteral("mnuOption_RemoveEmployeeFromDay");
        for (const QString& command : {create, remove}) {
            const char* name = command == create ? "Create Required Shifts from Roster Bookings"
                                                 : "Remove Employee From Day";
            QTest::addRow("%s, a requirement drawn where the file asks for another", name)
                << command << false << false;
            QTest::addRow("%s, the same while another planner writes, then once the file is free", name)
                << command << false << true;
            QTest::addRow("%s, a booking drawn over rows not read", name) << command << true << false;
        }
    }
    // A command that saves the shown day inside its own transaction, on the day that a saved
    // automatic week left unread: the day is read and given the planner's changes first, so that a
    // requirement drawn where the file asks for another number of staff is dropped and told once,
    // after the command has done its work, and a booking over the file's is refused in one box
    // with nothing done. While another planner writes, nothing is done and the day stays as the
    // planner left it, unread, its requirement too.
    void a_command_that_saves_the_unread_day_in_its_transaction() {
        QFETCH(QString, command);
        QFETCH(bool, clash);
        QFETCH(bool, busy_first);
        test_environment env;
        add_required_shift_organisation();
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Host"));
        const short_lock_wait short_wait;
        second_connection planner_b(env);
        set_fixed_random_seed(random_seed);
        exclusive_lock lock(planner_b);
        publish_under_the_lock(env, editor, 2, lock, {week_saved_not_shown_box(2)});
        if (QTest::currentTestFailed())
            return;
        lock.release();
        QVERIFY(day_must_be_read_before_saving(1));
        const QStringList run_left = bookings_and_shifts_in_file();
        // The run took Dev's booking as a host; he works as a cook in the evening.
        const QString devs_booking = QStringLiteral(
            "4 job 2 actual 0 2026-12-07 17:00:00 - 2026-12-07 21:00:00 as '17:00'-'21:00' breaks 0");
        QVERIFY(run_left.contains(devs_booking));
        current_week().data.RemoveEmployeeFromRosterDay = -1;

        grid_control& grid = *editor_control<grid_control>(editor, "Grid");
        int removed = dev;
        if (clash) {
            // Ben, put on the day without his rows read, booked as a host where the file books him
            // as a cook.
            removed = ben;
            add_employee_to_day(ben, 1, 1);
            redraw_editor_after_placement();
            env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes);
            drag_cells(grid, 0, column_of(11), 0, column_of(12) - 1);
        } else {
            // Dev, put on the day with his rows and booked as a host from 14:00 to 15:00, and two
            // more hosts from 07:00 to 08:00 where the file asks for one from 07:00 to 07:30.
            QVERIFY(place_employee_on_day(dev, true));
            redraw_editor_after_placement();
            env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes);
            drag_cells(grid, 0, column_of(14), 0, column_of(15) - 1);
            drag_cells(grid, 0, column_of(7), 1, column_of(8) - 1, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(get_period_requirement(1, column_of(7) + 1, 0, 0, 3), 2);
        }
        CORVANE_VERIFY_BOXES(env);
        env.boxes().clear();
        const QStringList screen = editor_screen(editor);
        const QStringList held = shown_day_in_memory();
        const auto run_command = [&] {
            editor.popup_employee_id = removed;
            trigger(editor, command.toLatin1().constData());
        };
        // Nothing done: the file as the run left it, the day as the planner left it, unread and
        // on the screen.
        const auto nothing_done = [&](const QString& box) {
            QCOMPARE(env.boxes().texts(), QStringList{box});
            CORVANE_VERIFY_BOXES(env);
            env.boxes().clear();
            QCOMPARE(bookings_and_shifts_in_file(), run_left);
            QCOMPARE(editor_screen(editor), screen);
            QCOMPARE(shown_day_in_memory(), held);
            QVERIFY(day_must_be_read_before_saving(1));
            QVERIFY(day_has_unsaved_changes(1));
        };

        if (clash) {
            env.boxes().expect(unread_day_clash_text());
            run_command();
            nothing_done(unread_day_clash_text());
            return;
        }
        if (busy_first) {
            exclusive_lock writing(planner_b, lock_kind::write);
            writing.take();
            env.boxes().expect(database_busy_text());
            run_command();
            writing.release();
            nothing_done(database_busy_text());
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(get_period_requirement(1, column_of(7) + 1, 0, 0, 3), 2);
        }

        env.boxes().expect(unread_day_requirement_dropped_text());
        run_command();
        QCOMPARE(env.boxes().texts(), QStringList{unread_day_requirement_dropped_text()});
        CORVANE_VERIFY_BOXES(env);
        // The file's requirement stays; the command has done its work on the day saved: Dev's
        // bookings taken off it, or his host's booking saved and a required shift made of it.
        QStringList done = run_left;
        if (command == QLatin1String("mnuOption_RemoveEmployeeFromDay"))
            done.removeOne(devs_booking);
        else
            done << QStringLiteral("4 job 3 actual 0 2026-12-07 14:00:00 - 2026-12-07 15:00:00 as "
                                   "'14:00'-'15:00' breaks 0")
                 << QStringLiteral("required 2026-12-07 00:00:00 job 3 57-60 staff 0 fulfilled 0");
        done.sort();
        QCOMPARE(bookings_and_shifts_in_file(), done);
        QVERIFY(!day_must_be_read_before_saving(1));
        QVERIFY(!day_has_unsaved_changes(1));
        QCOMPARE(get_period_requirement(1, column_of(7) + 1, 0, 0, 3), 1);
        QCOMPARE(get_period_requirement(1, column_of(7) + 3, 0, 0, 3), 0);
        QCOMPARE(is_employee_on_day(1, dev), command != QLatin1String("mnuOption_RemoveEmployeeFromDay"));
    }

    void a_check_that_cannot_read_the_day_back_leaves_it_to_be_read_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Auto Check Roster on Screen") << QStringLiteral("mnuOption_AutoCheckRosterOnScreen");
        QTest::newRow("the Roster Check report") << QStringLiteral("Auto_Check_By_Current_Location");
    }
    // The check drops the week and meets another planner's lock as it reads the shown day back: the
    // day, empty in memory, is read before a save writes it, so that a booking drawn for Ben, who
    // works as a cook that day, is saved beside his booking rather than over it.
    void a_check_that_cannot_read_the_day_back_leaves_it_to_be_read() {
        QFETCH(QString, command);
        test_environment env;
        use_shipped_reports(env);
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Waiter"));
        QVERIFY(current_week().data.days[1].stored.taken);
        const QStringList before = bookings_and_shifts_in_file();
        QVERIFY(before.contains(QStringLiteral(
            "2 job 2 actual 0 2026-12-07 10:00:00 - 2026-12-07 15:00:00 as '10:00'-'15:00' breaks 0")));

        const short_lock_wait short_wait;
        second_connection planner_b(env);
        exclusive_lock lock(planner_b);
        env.boxes().allow_unexpected(true); // the check tells its findings as it goes
        {
            recording_previews previews;
            lock_at_the_day_read_back hook(lock, QStringLiteral("2026-12-07 00:00:00"));
            trigger(editor, command.toLatin1().constData());
            QCOMPARE(previews.shown.size(),
                     command == QLatin1String("Auto_Check_By_Current_Location") ? 1 : 0);
        }
        QVERIFY2(lock.held(), "the lock was never taken");
        lock.release();
        // The check was made; only the day's reading back failed, told in the busy words.
        const QStringList texts = env.boxes().texts();
        QVERIFY2(!texts.isEmpty() && texts.last() == database_busy_text(), qPrintable(texts.join(u'|')));
        QCOMPARE(texts.filter(QStringLiteral("Another planner")).size(), 1);
        if (command == QLatin1String("mnuOption_AutoCheckRosterOnScreen"))
            QCOMPARE(texts.value(texts.size() - 2), QStringLiteral("AutoCheck Roster is Complete."));
        QCOMPARE(current_week().data.days[1].employee_count, 0);
        // The screen shows what memory holds of the day: nothing.
        QCOMPARE(day_on_screen(editor), QStringList());
        QCOMPARE(bookings_and_shifts_in_file(), before);
        CORVANE_VERIFY_BOXES(env);
        env.boxes().allow_unexpected(false);
        env.boxes().clear();

        // Ben, put on the day as a command puts him (his rows not read), and a booking drawn for him
        // beside his cook's, then Save once the file is free.
        add_employee_to_day(ben, 1, 1);
        redraw_editor_after_placement();
        env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes);
        drag_cells(*editor_control<grid_control>(editor, "Grid"), 0, column_of(16), 0, column_of(17) - 1);
        CORVANE_VERIFY_BOXES(env);
        editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        CORVANE_VERIFY_BOXES(env);
        QStringList saved = before;
        saved << QStringLiteral(
            "2 job 1 actual 0 2026-12-07 16:00:00 - 2026-12-07 17:00:00 as '16:00'-'17:00' breaks 0");
        saved.sort();
        QCOMPARE(bookings_and_shifts_in_file(), saved);
        QVERIFY(!day_has_unsaved_changes(1));
        QCOMPARE(cells_of(ben), booked_hours({{10, 15}, {16, 17}}));
    }

private:
    std::optional<saved_week_session> session_;
};

CORVANE_TEST_MAIN(test_roster_saved_week_lock)

} // namespace
} // namespace test_roster_saved_week_lock_file

#include "test_roster_saved_week_lock.moc"
