// A week pass run from the editor while another planner saves a change to a day the pass reads but
// does not change: the pass leaves the day to them, and the editor shows it as they saved it, the
// shown day at once, so that an edit there is saved beside their change without a question.
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/saved_week_lock.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/grid_control.h"

#include <QPushButton>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_pass_shown_day_file {
namespace {

constexpr int cara = 3;
constexpr int wednesday = 3;

// Cara's Wednesday bookings in the file, earliest first.
QStringList caras_wednesday_bookings() {
    return column_texts(QStringLiteral("SELECT start_time || '-' || finish_time FROM Roster_Booking"
                                       " WHERE Employee_Id = 3 AND \"Date\" = '2026-12-09 00:00:00'"
                                       " AND Actual = 0 ORDER BY start_datetime"));
}

// Whether every day of the week is in memory as read from the file: a pass has read the week.
bool week_read() {
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        if (current_week().data.days[day].loaded != -1)
            return false;
    return true;
}

class test_roster_pass_shown_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_editor_and_main_windows();
        end_editor_session();
    }

    void a_day_left_to_another_planner_shows_their_change_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("closing_box");
        QTest::addColumn<int>("shown_day");
        const QString found = QStringLiteral("Done. Completed finding hours for underutilised staff.");
        for (int shown : {wednesday, 1}) {
            const char* where = shown == wednesday ? "Wednesday shown" : "Monday shown";
            QTest::addRow("Swap Days Off, %s", where)
                << "swap_emps_assigned_pref_days_off" << QString() << shown;
            QTest::addRow("Find Hours, %s", where) << "Add" << found << shown;
        }
    }
    // Cara works 12:00-16:00 on Wednesday; once the pass has read the week, another planner moves
    // the shift's end to 18:00. The pass changes nothing of Wednesday and asks nothing about it.
    // With Monday shown, Wednesday is read when it is next shown (the control).
    void a_day_left_to_another_planner_shows_their_change() {
        QFETCH(QString, item);
        QFETCH(QString, closing_box);
        QFETCH(int, shown_day);
        test_environment env;
        add_editor_organisation();
        run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual,"
            " break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES (3,"
            " '2026-12-09 00:00:00', 1, 1, 0, 0, '12:00', '16:00', '2026-12-09 12:00:00',"
            " '2026-12-09 16:00:00')"));
        // Every employee is under-utilised and none over: Find Hours goes through each of them on
        // every day, and finds nobody to take hours from.
        run(QStringLiteral("UPDATE Class SET Min_Hrs_Week = 40 WHERE Class_Id = 1"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Waiter"));
        if (shown_day != 1)
            click_day_button(editor, shown_day);
        QCOMPARE(current_week().current_day(), shown_day);

        second_connection planner_b(env);
        bool changed = false;
        env.progress().on_value([&](int) {
            if (changed || !week_read())
                return;
            changed = true;
            QCOMPARE(
                planner_b.execute(QStringLiteral(
                    "UPDATE Roster_Booking SET finish_time = '18:00', finish_datetime = '2026-12-09 18:00:00'"
                    " WHERE Employee_Id = 3 AND \"Date\" = '2026-12-09 00:00:00'")),
                1);
        });
        if (!closing_box.isEmpty())
            env.boxes().expect(closing_box);
        trigger(editor, qPrintable(item));
        env.progress().on_value({});
        QVERIFY(changed);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(caras_wednesday_bookings(), QStringList{QStringLiteral("12:00-18:00")});

        if (shown_day != wednesday)
            click_day_button(editor, wednesday);
        QCOMPARE(current_week().current_day(), wednesday);
        // Wednesday as the other planner saved it, in memory and on the screen.
        QCOMPARE(cells_of(cara), saved_week::booked_hours({{12, 18}}));
        const QStringList on_screen = saved_week::day_on_screen(editor);
        editor.display_roster_day(wednesday, current_week().periods.split_parameter_grid);
        QCOMPARE(saved_week::day_on_screen(editor), on_screen);

        // An hour booked there is saved by leaving the day, without a question, beside their change.
        const int row = find_employee_position(cara, wednesday) - 1;
        QVERIFY(row >= 0);
        env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes);
        drag_cells(*editor_control<grid_control>(editor, "Grid"), row, saved_week::column_of(20), row,
                   saved_week::column_of(21) - 1);
        QVERIFY(day_has_unsaved_changes(wednesday));
        click_day_button(editor, 4);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 4);
        QCOMPARE(caras_wednesday_bookings(),
                 (QStringList{QStringLiteral("12:00-18:00"), QStringLiteral("20:00-21:00")}));
    }
};

CORVANE_TEST_MAIN(test_roster_pass_shown_day)

} // namespace
} // namespace test_roster_pass_shown_day_file

#include "test_roster_pass_shown_day.moc"
