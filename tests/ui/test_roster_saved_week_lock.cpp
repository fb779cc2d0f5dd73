// An automatic week that was saved while another planner then shut the file, readers too, before
// the editor could read the new week back: the planner is told that the new roster was saved and
// could not be shown yet, the editor keeps nothing of the week before the run (a save can never
// write it over the new roster), and the day shows the new roster once it is read again.
#include "app/preferences.h"
#include "platform/db/database.h"
#include "platform/db/sqlite_guard.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/auto/scheduling_publish.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <sqlite3.h>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_saved_week_lock_file {
namespace {

int g_method_item = 2;
dialog_answer retain_with_method() {
    apply_automatic_scheduling_method(g_method_item);
    return dialog_answer::retain_existing_bookings;
}

// Takes the other planner's lock just before the program's next statement once a run has written
// the shared file (its publish): the moment the run's new week is in the file and the editor has
// yet to read it back.
class lock_after_the_publish {
public:
    lock_after_the_publish(exclusive_lock& lock) : lock_(lock), connection_(db::sqlite_connection()) {
        sqlite3_update_hook(connection_, &lock_after_the_publish::written, this);
        sqlite3_trace_v2(connection_, SQLITE_TRACE_STMT, &lock_after_the_publish::statement, this);
    }
    ~lock_after_the_publish() {
        sqlite3_update_hook(connection_, nullptr, nullptr);
        sqlite3_trace_v2(connection_, 0, nullptr, nullptr);
    }
    lock_after_the_publish(const lock_after_the_publish&) = delete;
    lock_after_the_publish& operator=(const lock_after_the_publish&) = delete;

    // Set once the run works on its copy: the shared file's next change is the publish.
    bool run_under_way = false;

private:
    static void written(void* self, int, const char* database, const char*, sqlite3_int64) {
        auto& hook = *static_cast<lock_after_the_publish*>(self);
        if (hook.run_under_way && qstrcmp(database, "main") == 0)
            hook.published_ = true;
    }
    static int statement(unsigned, void* self, void*, void*) {
        auto& hook = *static_cast<lock_after_the_publish*>(self);
        // The publish has committed: no transaction of the program is open.
        if (hook.published_ && !hook.lock_.held() && sqlite3_get_autocommit(hook.connection_) != 0)
            hook.lock_.take();
        return 0;
    }

    exclusive_lock& lock_;
    sqlite3* connection_;
    bool published_ = false;
};

// The Waiters' planned bookings of the week at the first location and the required shifts' counts
// of staff that fill them, as the file holds them.
QStringList waiters_week_in_file() {
    QStringList rows;
    db::query query(QStringLiteral(
        "SELECT Employee_Id || ' ' || start_datetime || ' ' || finish_datetime FROM Roster_Booking"
        " WHERE Location_Id = 1 AND Job_Description_Id = 1 AND Actual = 0"
        " UNION ALL SELECT 'required ' || fulfilled_staff_count FROM required_shift ORDER BY 1"));
    query.exec();
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

class test_roster_saved_week_lock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        start_editor_session();
        previous_window_ = set_autoroster_confirmation_window(&retain_with_method);
    }
    void cleanup() {
        set_autoroster_confirmation_window(previous_window_);
        unload_form<roster_frm>();
        end_editor_session();
    }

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
        run(QStringLiteral(
            "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number,"
            " Class_Id, Description_Id, Pay_Rate) VALUES (5, 1, 'Eli Fox', '0005', 1, 1, 2500)"));
        run(QStringLiteral(
            "INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, Skill_Level)"
            " VALUES (5, 1, 1)"));
        run(QStringLiteral(
            "INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, use_date,"
            " \"date\") VALUES (5, 1, 1, 96, 0, '2005-01-01 00:00:00')"));
        run(QStringLiteral("UPDATE Class SET Min_Hrs_Day = 2, Max_Hrs_Day = 8, Min_Hrs_Week = 0,"
                           " Max_Hrs_Week = 40 WHERE Class_Id = 1"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        pick_job_description(editor, QStringLiteral("Waiter"));
        g_method_item = method_item;
        const QStringList screen_before = editor_screen(editor);
        const QStringList file_before = waiters_week_in_file();

        const short_lock_wait short_wait;
        second_connection planner_b(env);
        exclusive_lock lock(planner_b);
        if (method_item == 2)
            env.boxes().expect(QStringLiteral("AutoRoster will remove all bookings for the current week."),
                               mb_yes);
        env.boxes().expect(box);
        {
            lock_after_the_publish hook(lock);
            env.progress().on_value([&](int value) {
                if (value >= 10)
                    hook.run_under_way = true;
            });
            editor.menu_item(QStringLiteral("mnuOption_AutomaticallyGenerateRoster"))->trigger();
            env.progress().on_value({});
        }
        CORVANE_VERIFY_BOXES(env);
        QVERIFY2(lock.held(), "the lock was never taken");

        // The editor shows nothing of the old week and holds nothing of it: the shown day is to be
        // read again.
        QVERIFY(editor_screen(editor) != screen_before);
        const roster_day_record& monday = current_week().data.days[1];
        QCOMPARE(monday.loaded, 0);
        QCOMPARE(monday.employee_count, 0);
        QVERIFY(!day_has_unsaved_changes(1));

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

private:
    autoroster_confirmation_window previous_window_ = nullptr;
};

CORVANE_TEST_MAIN(test_roster_saved_week_lock)

} // namespace
} // namespace test_roster_saved_week_lock_file

#include "test_roster_saved_week_lock.moc"
