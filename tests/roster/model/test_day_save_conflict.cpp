// Two planners on one database file: a day save never deletes what another planner saved after this
// planner read the day, unless this planner says so.
#include "platform/db/database.h"
#include "platform/db/work_copy.h"
#include "platform/message_box.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "day_save_fixture.h"
#include "roster_day_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>
#include <algorithm>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::day_save;

namespace test_day_save_conflict_file {
namespace {

int requirement_of_period_10() {
    return count(QStringLiteral("SELECT Period_10 FROM Parameter WHERE \"Date\" = :date AND Location_Id = 1"
                                " AND Job_Description_Id = 3"),
                 {{QStringLiteral(":date"), day_date}});
}

// Planner A's day: Margaret and Grace planned at location 1, read with job description 3 (so a save
// also rewrites the requirement row), and Jack booked 14:00-18:00 in memory, not yet saved.
void open_day_with_an_unsaved_booking() {
    use_roster_day_scale(96, 1);
    current_week().set_current_day(day);
    book_row(db::main_connection, margaret, location, 8, 12);
    book_row(db::main_connection, grace, location, 9, 13);
    db::execute(QStringLiteral("INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id,"
                               " Period_10) VALUES (:date, 0, 3, 1, 1)"),
                {{QStringLiteral(":date"), day_date}});
    initialise_roster_week();
    load_roster_day(day, location, 0, 0, job);
    QCOMPARE(current_week().data.days[day].employee_count, 2);
    const int position = add_employee_to_day(jack, day, 0);
    // Roster periods of 14:00-18:00 with the day starting at midnight.
    allocate_employee_periods(position, day, location, job, 57, 72, 0, QStringLiteral("14:00"),
                              QStringLiteral("18:00"));
    mark_day_changed(day);
}

// Planner B books Margaret at location 2 from 15:00 to 17:00 on the day A has open.
void book_margaret_elsewhere_as_another_planner(const test_environment& env) {
    second_connection planner_b(env);
    book_row(planner_b.connection(), margaret, 2, 15, 17);
}

// The editor's selection: location 1, any class, job description 3.
void show_the_day_in_selection() {
    current_week().set_location_id(location);
    test::set_job_description_list({job});
    test::set_requirement_row(0, 0);
}

const QStringList planner_a_rows = {"1@1 08:00-12:00", "7@1 09:00-13:00", "12@1 14:00-18:00"};

class test_day_save_conflict : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        reset_roster_model(week_start);
        current_week().data.roster_start_period = 1;
        current_week().data.booking_view_mode = booking_view_scheduled;
    }

    // What the other planner does between A's read and A's save, and what A answers.
    void a_stale_save_writes_nothing_unless_told_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer"); // -1: nobody answers (the box's default)
        QTest::addColumn<QStringList>("rows_after");
        QTest::addColumn<int>("requirement_after");
        QTest::addColumn<bool>("jack_in_memory");
        // B's own rows after B's change, which a refused save keeps.
        const QStringList b_booked_margaret = {"1@1 08:00-12:00", "1@2 15:00-17:00", "7@1 09:00-13:00"};
        const QStringList b_moved_grace = {"1@1 08:00-12:00", "7@1 10:00-14:00"};
        const QStringList b_deleted_grace = {"1@1 08:00-12:00"};
        const QStringList b_booked_jack = {"1@1 08:00-12:00", "7@1 09:00-13:00", "12@2 06:00-09:00"};
        const QStringList b_rows = {"1@1 08:00-12:00", "7@1 09:00-13:00"};
        QTest::newRow("B books Margaret elsewhere, A cancels")
            << "book margaret" << int(day_changed_cancel) << b_booked_margaret << 1 << true;
        QTest::newRow("B books Margaret elsewhere, nobody answers")
            << "book margaret" << -1 << b_booked_margaret << 1 << true;
        QTest::newRow("B moves Grace, A cancels")
            << "move grace" << int(day_changed_cancel) << b_moved_grace << 1 << true;
        QTest::newRow("B deletes Grace, A cancels")
            << "delete grace" << int(day_changed_cancel) << b_deleted_grace << 1 << true;
        QTest::newRow("B books Jack, whom A added, A cancels")
            << "book jack" << int(day_changed_cancel) << b_booked_jack << 1 << true;
        QTest::newRow("B changes the requirement, A cancels")
            << "requirement" << int(day_changed_cancel) << b_rows << 2 << true;
        QTest::newRow("B books Margaret elsewhere, A reloads")
            << "book margaret" << int(day_changed_reload) << b_booked_margaret << 1 << false;
        QTest::newRow("B moves Grace, A saves anyway")
            << "move grace" << int(day_changed_save_anyway) << planner_a_rows << 4 << true;
        QTest::newRow("B changes the requirement, A saves anyway")
            << "requirement" << int(day_changed_save_anyway) << planner_a_rows << 4 << true;
    }
    void a_stale_save_writes_nothing_unless_told() {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(QStringList, rows_after);
        QFETCH(int, requirement_after);
        QFETCH(bool, jack_in_memory);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        show_the_day_in_selection();
        scoped_roster_view installed(&view);
        open_day_with_an_unsaved_booking();
        // A also raises the requirement of period 10 in memory.
        current_week().data.days[day].workforce_requirements[1][10 + wr_period_offset] = 4;

        {
            second_connection planner_b(env);
            if (change == QLatin1String("book margaret"))
                book_row(planner_b.connection(), margaret, 2, 15, 17);
            else if (change == QLatin1String("move grace"))
                planner_b.execute(QStringLiteral("UPDATE Roster_Booking SET start_time = '10:00',"
                                                 " finish_time = '14:00' WHERE Employee_Id = 7"));
            else if (change == QLatin1String("delete grace"))
                planner_b.execute(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = 7"));
            else if (change == QLatin1String("book jack"))
                book_row(planner_b.connection(), jack, 2, 6, 9);
            else
                planner_b.execute(QStringLiteral("UPDATE Parameter SET Period_10 = 2"));
        }

        if (answer < 0)
            env.boxes().allow_unexpected(true);
        else
            env.boxes().expect(day_changed_by_others_text(), answer);
        const int calls_before = view.count_calls(QStringLiteral("display_roster_day"));
        bool refused = false;
        try {
            save_roster_day(day, location, 0, job);
        } catch (const day_save_refused& error) {
            refused = true;
            QCOMPARE(error.user_told(), true);
        }
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts(), QStringList{day_changed_by_others_text()});
        QCOMPARE(env.boxes().choice_buttons().value(0),
                 (QStringList{QStringLiteral("&Reload"), QStringLiteral("&Save Anyway"),
                              QStringLiteral("Cancel")}));
        QCOMPARE(refused, answer != day_changed_save_anyway);
        QCOMPARE(planned_rows(), rows_after);
        QCOMPARE(requirement_of_period_10(), requirement_after);
        QCOMPARE(find_employee_position(jack, day) > 0, jack_in_memory);
        // A refused day keeps its unsaved mark; a reloaded or saved one holds what is stored.
        QCOMPARE(day_has_unsaved_changes(day),
                 answer != day_changed_save_anyway && answer != day_changed_reload);
        QCOMPARE(view.count_calls(QStringLiteral("display_roster_day")) - calls_before,
                 answer == day_changed_reload ? 1 : 0);

        // A refused day stays refused: the next save asks again. A reloaded or overwritten day is
        // what this planner now knows: the next save asks nothing.
        env.boxes().clear();
        env.boxes().allow_unexpected(false);
        if (refused && answer != day_changed_reload) {
            env.boxes().expect(day_changed_by_others_text(), day_changed_cancel);
            QVERIFY_THROWS_EXCEPTION(day_save_refused, save_roster_day(day, location, 0, job));
            QCOMPARE(planned_rows(), rows_after);
        } else {
            save_roster_day(day, location, 0, job);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // The editor's selectors may already show another location and job description while the day
    // they leave is saved: Reload reads the day for the selection it is saved with, the one it was
    // shown with, and not for the selectors' new entries.
    void a_reload_reads_the_day_as_it_was_shown() {
        test_environment env(database_kind::sample);
        fake_roster_view view;
        show_the_day_in_selection();
        scoped_roster_view installed(&view);
        open_day_with_an_unsaved_booking();
        book_margaret_elsewhere_as_another_planner(env);
        current_week().set_location_id(2);
        set_job_description_list({0, job + 1}, 1);

        env.boxes().expect(day_changed_by_others_text(), day_changed_reload);
        QVERIFY_THROWS_EXCEPTION(day_save_refused, save_roster_day(day, location, 0, job));
        CORVANE_VERIFY_BOXES(env);
        const roster_day_record& d = current_week().data.days[day];
        QList<int> employees;
        for (int e = 1; e <= d.employee_count; ++e)
            employees << d.employees[e].employee_Id;
        std::sort(employees.begin(), employees.end());
        QCOMPARE(employees, (QList<int>{margaret, grace}));
        QCOMPARE(d.workforce_requirements.upper_bound(), 1);
        QCOMPARE(d.workforce_requirements[1][wr_location_id], location);
        QCOMPARE(d.workforce_requirements[1][wr_job_description_id], job);
        QCOMPARE(d.workforce_requirements[1][10 + wr_period_offset], 1);
        QVERIFY(!day_has_unsaved_changes(day));
    }

    // Saves whose rows nobody else changed write as they always did, without a question.
    void a_save_that_is_not_stale_writes_without_a_question() {
        test_environment env(database_kind::sample);
        fake_roster_view view;
        show_the_day_in_selection();
        scoped_roster_view installed(&view);
        open_day_with_an_unsaved_booking();
        {
            // B books Robert, who is not on A's day, and another date of Margaret's.
            second_connection planner_b(env);
            book_row(planner_b.connection(), robert, 2, 7, 9);
            planner_b.execute(QStringLiteral("UPDATE Roster_Booking SET \"Date\" = '2027-01-06 00:00:00'"
                                             " WHERE Employee_Id = 14"));
            book_row(planner_b.connection(), robert, 1, 7, 9);
            // B writes A's rows as A read them: no change.
            planner_b.execute(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = 1 AND"
                                             " \"Date\" = '2027-01-05 00:00:00'"));
            book_row(planner_b.connection(), margaret, location, 8, 12);
        }
        save_roster_day(day, location, 0, job);
        QCOMPARE(planned_rows(),
                 (QStringList{"1@1 08:00-12:00", "7@1 09:00-13:00", "12@1 14:00-18:00", "14@1 07:00-09:00"}));
        // A's own save is remembered: A edits again and saves again.
        const int position = find_employee_position(jack, day);
        allocate_employee_periods(position, day, location, job, 73, 76, 0, QString(), QString());
        save_roster_day(day, location, 0, job);
        // Adding an employee reads that employee's rows: B's change before that is no conflict.
        {
            second_connection planner_b(env);
            planner_b.execute(
                QStringLiteral("UPDATE Roster_Booking SET Location_Id = 2 WHERE Employee_Id = 14"));
        }
        load_employee_day_bookings(day, robert);
        save_roster_day(day, location, 0, job);
        QVERIFY(planned_rows().contains(QStringLiteral("14@2 07:00-09:00")));
        CORVANE_VERIFY_BOXES(env);
    }

    // A save remembers what it leaves in the file without reading the date again: what it keeps
    // must be what a reading after the save gives, or the next save would see a change by nobody.
    void the_state_kept_after_a_save_is_what_the_file_holds_data() {
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<bool>("save_actual");
        QTest::addColumn<int>("job_description");
        QTest::addColumn<bool>("clear_grace");
        QTest::newRow("planned, with the requirement rows")
            << int(booking_view_scheduled) << false << job << false;
        QTest::newRow("planned, Grace's run cleared") << int(booking_view_scheduled) << false << job << true;
        QTest::newRow("planned, no requirement rows") << int(booking_view_scheduled) << false << 0 << false;
        QTest::newRow("attendance") << int(booking_view_actual) << true << job << false;
        QTest::newRow("both kinds shown") << 0 << false << job << true;
    }
    void the_state_kept_after_a_save_is_what_the_file_holds() {
        QFETCH(int, view_mode);
        QFETCH(bool, save_actual);
        QFETCH(int, job_description);
        QFETCH(bool, clear_grace);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        show_the_day_in_selection();
        scoped_roster_view installed(&view);
        // Rows the save must leave alone: Margaret's attendance row and Robert at another location.
        db::execute(QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id,"
                                   " Job_Description_Id, Actual, break_period_count, start_time, finish_time,"
                                   " start_datetime, finish_datetime) VALUES (1, :date, 1, 3, 1, 2, '08:05',"
                                   " '12:10', :start, :finish)"),
                    {{QStringLiteral(":date"), day_date},
                     {QStringLiteral(":start"), QDateTime(day_date, QTime(8, 5))},
                     {QStringLiteral(":finish"), QDateTime(day_date, QTime(12, 10))}});
        book_row(db::main_connection, robert, 2, 7, 9);
        open_day_with_an_unsaved_booking();
        current_week().data.booking_view_mode = view_mode;
        current_week().data.days[day].workforce_requirements[1][10 + wr_period_offset] = 3;
        if (clear_grace)
            clear_employee_cells(day, find_employee_position(grace, day), 0);

        save_roster_day(day, location, 0, job_description, save_actual);

        const day_stored_state& kept = current_week().data.days[day].stored;
        const day_stored_state fresh = read_day_stored_state(day_date);
        QVERIFY(kept.taken);
        QCOMPARE(kept.date, day_date);
        QCOMPARE(QStringList(kept.bookings.keys()).size(), QStringList(fresh.bookings.keys()).size());
        for (auto it = fresh.bookings.begin(); it != fresh.bookings.end(); ++it) {
            QVERIFY2(kept.bookings.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(kept.bookings.value(it.key()).digest, it.value().digest);
            QCOMPARE(kept.bookings.value(it.key()).key, it.value().key);
        }
        QCOMPARE(kept.parameters.size(), fresh.parameters.size());
        for (auto it = fresh.parameters.begin(); it != fresh.parameters.end(); ++it) {
            QVERIFY2(kept.parameters.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(kept.parameters.value(it.key()).digest, it.value().digest);
        }
        // And so the next save, with nobody else writing, asks nothing.
        save_roster_day(day, location, 0, job_description, save_actual);
        CORVANE_VERIFY_BOXES(env);
    }

    // Inside a caller's transaction the save cannot ask: it refuses at once and writes nothing.
    void a_stale_save_inside_a_transaction_refuses_without_a_question() {
        test_environment env(database_kind::sample);
        fake_roster_view view;
        show_the_day_in_selection();
        scoped_roster_view installed(&view);
        open_day_with_an_unsaved_booking();
        book_margaret_elsewhere_as_another_planner(env);
        bool told = true;
        {
            db::transaction transaction;
            try {
                save_roster_day(day, location, 0, job);
                QFAIL("the stale save went through");
            } catch (const day_save_refused& error) {
                told = error.user_told();
            }
        }
        QVERIFY(!told);
        QVERIFY(!save_failure_already_told(day_save_refused(false)));
        QVERIFY(planned_rows().contains(QStringLiteral("1@2 15:00-17:00")));
        QVERIFY(!planned_rows().contains(QStringLiteral("12@1 14:00-18:00")));
        CORVANE_VERIFY_BOXES(env);
    }

    // A save made while a redirect sends the program's statements to a copy in memory, inside a
    // transaction of the program's own: the copy's commit does not put the day in the file, so
    // the day stays unsaved until the program's transaction commits, and for good when it rolls
    // back.
    void a_save_under_a_redirect_counts_the_day_saved_only_with_the_program() {
        test_environment env(database_kind::sample);
        fake_roster_view view;
        show_the_day_in_selection();
        scoped_roster_view installed(&view);
        open_day_with_an_unsaved_booking();
        const db::work_copy copy;
        {
            db::transaction program;
            {
                const db::work_copy_fill fill;
                save_roster_day(day, location, 0, job);
            }
            QVERIFY(day_has_unsaved_changes(day));
            // The program's transaction rolls back.
        }
        QVERIFY(day_has_unsaved_changes(day));
        QVERIFY(!planned_rows().contains(QStringLiteral("12@1 14:00-18:00")));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_day_save_conflict)

} // namespace
} // namespace test_day_save_conflict_file

#include "test_day_save_conflict.moc"
