// Commands of the week editor after another command left days of the week in memory as read for
// the editor's location and job description (a pass, or a day edited and left): the time-slot report
// prints every location's bookings of every day, with nothing to reconcile, and the week check on
// screen checks every employee of the location.
#include "reports/report_painter.h"
#include "reports/report_test_support.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_week_read_for_one_selection_file {
namespace {

// How the week came to hold days read for the editor's selection.
enum class before_command { find_hours, swap_days_off, day_edited_and_left };

void add_selection_rows() {
    QTest::addColumn<int>("before");
    QTest::newRow("Find Hours") << int(before_command::find_hours);
    QTest::newRow("Swap Days Off") << int(before_command::swap_days_off);
    QTest::newRow("a day edited and left") << int(before_command::day_edited_and_left);
}

void add_booking(int employee, int day, int from_hour, int to_hour, int location, int job) {
    const QDate date = QDate(2026, 12, 7).addDays(day - 1);
    db::execute(
        QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual,"
            " break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
            " VALUES (:e, :d, :l, :j, 0, 0, :st, :ft, :sdt, :fdt)"),
        {{QStringLiteral(":e"), employee},
         {QStringLiteral(":d"), date},
         {QStringLiteral(":l"), location},
         {QStringLiteral(":j"), job},
         {QStringLiteral(":st"), QTime(from_hour, 0).toString(QStringLiteral("HH:mm"))},
         {QStringLiteral(":ft"), QTime(to_hour, 0).toString(QStringLiteral("HH:mm"))},
         {QStringLiteral(":sdt"), QDateTime(date, QTime(from_hour, 0))},
         {QStringLiteral(":fdt"), QDateTime(date, QTime(to_hour, 0))}});
}

// The editor on Monday at the first location, showing the Waiters, after `before`: Wednesday is then
// in memory as read for the Waiters there. Ava's Wednesday as a Waiter is what the planner edits.
void leave_wednesday_read_for_the_waiters(test_environment& env, before_command before) {
    add_booking(1, 3, 9, 13, 1, 1);
    update_user_preference(QStringLiteral("Last_Location"), 1);
    roster_frm& editor = open_editor();
    pick_job_description(editor, QStringLiteral("Waiter"));
    switch (before) {
    case before_command::find_hours:
        env.boxes().expect(QStringLiteral("Done. Completed finding hours for underutilised staff."));
        trigger(editor, "Add");
        break;
    case before_command::swap_days_off:
        trigger(editor, "swap_emps_assigned_pref_days_off");
        break;
    case before_command::day_edited_and_left: {
        // Saved when Monday is shown again, Wednesday stays in memory as it was read.
        editor.button_Click(2);
        roster_day_record& wednesday = current_week().data.days[3];
        for (int e = 1; e <= wednesday.employee_count; ++e)
            if (wednesday.employees[e].employee_Id == 1)
                for (int p = 1; p <= current_week().periods.per_day; ++p)
                    wednesday.cells(p, e) = roster_cell{};
        mark_day_changed(3);
        editor.button_Click(0);
        break;
    }
    }
    CORVANE_VERIFY_BOXES(env);
    QCOMPARE(current_week().data.days[3].loaded, -1);
}

// The employee's slot of the day in the first row the report wrote, "start-finish location / job".
QString first_slot(int employee, int day) {
    db::query q(QStringLiteral("SELECT day%1_start, day%1_finish, day%1_description1, day%1_description2"
                               " FROM report_timeslot_description WHERE employee_id = :e AND sequence_nr = 1")
                    .arg(day));
    q.bind(QStringLiteral(":e"), employee).exec();
    if (!q.next())
        return QStringLiteral("no row");
    return QStringLiteral("%1-%2 %3 / %4").arg(q.text(0), q.text(1), q.text(2), q.text(3));
}

class test_roster_week_read_for_one_selection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_editor_and_main_windows();
        end_editor_session();
    }

    void the_timeslot_report_prints_every_location_data() { add_selection_rows(); }
    void the_timeslot_report_prints_every_location() {
        QFETCH(int, before);
        test_environment env;
        use_shipped_reports(env);
        add_editor_organisation();
        // Ben cooks at the other location only, later in the week.
        add_booking(2, 3, 11, 15, 2, 2);
        leave_wednesday_read_for_the_waiters(env, before_command(before));
        if (QTest::currentTestFailed())
            return;
        roster_frm& editor = form<roster_frm>();

        recording_previews previews;
        trigger(editor, "mnuOption_ReportSplitShiftByLocjobDescAllDeptsStd");
        // No reconciliation box.
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(previews.shown.size(), 1);
        {
            const auto printed = previews.read_printed();
            QCOMPARE(first_slot(2, 3), QStringLiteral("11:00-15:00 Arcade Cafe / Cook"));
            QCOMPARE(first_slot(2, 1), QStringLiteral("10:00-15:00 Quay Kitchen / Cook"));
        }
        const QString pdf = env.home() + QStringLiteral("timeslots.pdf");
        write_report_pdf(*previews.shown.last(), pdf);
        const QString text = pdf_text(pdf);
        QVERIFY2(text.contains(QStringLiteral("Arcade Cafe")) && text.contains(QStringLiteral("11:00")),
                 qPrintable(text));
        // The editor shows Monday at its own location again.
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(get_current_location_id(), 1);
    }

    void the_week_check_on_screen_checks_every_employee_data() { add_selection_rows(); }
    void the_week_check_on_screen_checks_every_employee() {
        QFETCH(int, before);
        test_environment env;
        add_editor_organisation();
        // Ben cooks at the editor's location on Wednesday for longer than his class allows.
        run(QStringLiteral("UPDATE Class SET Max_Hrs_Day = 8 WHERE Class_Id = 1"));
        add_booking(2, 3, 8, 20, 1, 2);
        leave_wednesday_read_for_the_waiters(env, before_command(before));
        if (QTest::currentTestFailed())
            return;

        env.boxes().allow_unexpected(true);
        trigger(form<roster_frm>(), "mnuOption_AutoCheckRosterOnScreen");
        const QStringList texts = env.boxes().texts();
        QVERIFY2(texts.filter(QStringLiteral("Ben Cole has too many hours assigned on Wednesday")).size() ==
                     1,
                 qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.isEmpty() && texts.last() == QStringLiteral("AutoCheck Roster is Complete."),
                 qPrintable(texts.join(u'|')));
    }
};

CORVANE_TEST_MAIN(test_roster_week_read_for_one_selection)

} // namespace
} // namespace test_roster_week_read_for_one_selection_file

#include "test_roster_week_read_for_one_selection.moc"
