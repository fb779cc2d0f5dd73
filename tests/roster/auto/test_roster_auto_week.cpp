/*
 * Tests the week-long automatic roster. Each test starts from an empty database holding one
 * location, two job descriptions, one class and eight employees. It then adds requirements,
 * bookings, leave or work rules, runs auto_create_roster_week or the command that wraps it, and
 * checks the booking table, the progress window, the expected message boxes and the in-memory
 * week. Several tests replace the progress service with a probe whose label callbacks run code as
 * each day starts, so they can observe or interfere with the run part way. These tests put the
 * previous service back afterwards.
 */
#include "acting_progress.h"
#include "app/preferences.h"
#include "platform/busy.h"
#include "platform/progress.h"
#include "platform/run_time_error.h"
#include "roster/auto/roster_auto_week.h"
#include "roster/auto/scheduling_publish.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <optional>
#include <utility>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_auto_week_file {
namespace {

// Saturday is five days after the scheduling fixture's week start, so both dates fall in the one
// week the run covers.
const QDate monday = scheduling_week_start;
const QDate saturday = monday.addDays(5);

// Counts planned rows (Actual = 0) at location 1 for one date and job description, which defaults
// to 1. Tests use it to see whether the run booked a day or left a prior booking in place.
int planned_on(const QDate& date, int job_description_id = 1) {
    return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 0"
                                " AND Location_Id = 1 AND Job_Description_Id = :j"),
                 {{QStringLiteral(":d"), date}, {QStringLiteral(":j"), job_description_id}});
}

// Each slot gets a fresh environment from init, and cleanup fails the slot if an expected message
// box was not shown.
class test_roster_auto_week : public QObject {
    Q_OBJECT

private slots:
    // The environment comes first because every later helper writes to its database. All eight
    // employees are in class 1, and the bidirectional preference is on, so only the test that
    // clears it runs the one-ended scheduler.
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        view_ = std::make_unique<fake_roster_view>();
        current_week().set_location_id(1);
        test::set_job_description_list({1});
        test::set_requirement_row(0, 0);
        installed_ = std::make_unique<scoped_roster_view>(view_.get());
        add_location(1);
        add_job_description(1);
        add_job_description(2);
        add_class(1);
        for (int id = 1; id <= 8; ++id)
            add_employee(id, 1);
        update_user_preference(QStringLiteral("use_bidirectional_auto_scheduling"), 1);
    }
    // Expected boxes are checked while the environment still exists, and the scoped view
    // installation is released before the view it points at.
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        installed_.reset();
        view_.reset();
        env_.reset();
    }

    void generates_the_days_with_a_requirement_in_sequence_order() {
        // Saturday is scheduled first, then Monday.
        run(QStringLiteral("UPDATE Days SET Schedule_Sequence_Nr = Day_Nr + 1 WHERE Day_Nr < 6"));
        run(QStringLiteral("UPDATE Days SET Schedule_Sequence_Nr = 1 WHERE Day_Nr = 6"));
        // The last argument matches the staff counts checked below: one on Monday, two on
        // Saturday.
        add_requirement(monday, 1, 1, 37, 68, 1);
        add_requirement(saturday, 1, 1, 41, 72, 2);
        auto_create_roster_week();

        QVERIFY(planned_on(monday) >= 1);
        QVERIFY(planned_on(saturday) >= 2);
        // Days without a requirement get no bookings at all, so only the two requested dates may
        // hold rows.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" NOT IN (:a, :b)"),
                       {{QStringLiteral(":a"), monday}, {QStringLiteral(":b"), saturday}}),
                 0);
        // The first progress window the run opened.
        const auto& window = *env_->progress().windows().at(0);
        QCOMPARE(window.values, (QList<int>{5, 12, 25}));
        // The label order proves the sequence numbers are followed: Saturday's day is started
        // before Monday's.
        QCOMPARE(window.label2, (QStringList{QString(), QStringLiteral("Creating Roster for Saturday"),
                                             QStringLiteral("Creating Roster for Monday")}));
        QCOMPARE(window.label3,
                 QStringList{QStringLiteral("Automatically creating Roster for: \r\r\n\r\r\n"
                                            "Location: Site 1\r\r\nClass: <Automatically Selected>"
                                            "\r\r\nJob Description: Job 1")});
        QVERIFY(window.closed);
        // Nobody works past the class's day maximum or twice at once.
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM (SELECT Employee_Id, \"Date\","
                                 " SUM(strftime('%s', finish_datetime) - strftime('%s', start_datetime)) s"
                                 " FROM Roster_Booking GROUP BY Employee_Id, \"Date\") WHERE s > 36000")),
            0);
        // Joining on a.rowid < b.rowid counts each overlapping pair once, and the strict
        // comparisons let back-to-back shifts pass.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM Roster_Booking a JOIN Roster_Booking b"
                     " ON a.Employee_Id = b.Employee_Id AND a.rowid < b.rowid"
                     " AND a.start_datetime < b.finish_datetime AND b.start_datetime < a.finish_datetime")),
                 0);
        // The shown day is the only one in memory afterwards.
        QCOMPARE(current_week().data.days[1].loaded, -1);
        // Saturday keeps no positions in memory once the run ends.
        QCOMPARE(current_week().data.days[6].employee_count, 0);
    }

    void clearing_the_week_keeps_what_scheduling_must_not_touch() {
        // With this flag set, employee 2's bookings survive the week's clearing.
        run(QStringLiteral("UPDATE Employee SET Retain_Bookings_On_Auto_Roster = 1 WHERE Employee_Id = 2"));
        const QDate tuesday = monday.addDays(1);
        add_booking(1, tuesday, at(tuesday, 9), at(tuesday, 13));             // goes
        add_booking(2, tuesday, at(tuesday, 9), at(tuesday, 13));             // retained
        add_booking(3, tuesday, at(tuesday, 9), at(tuesday, 13), 1, 1, true); // attendance
        add_booking(4, tuesday, at(tuesday, 9), at(tuesday, 13), 1, 2);       // other job description
        add_booking(5, tuesday.addDays(7), at(tuesday.addDays(7), 9),
                    at(tuesday.addDays(7), 13)); // next week
        // No requirement is added, so the run only clears the week and books nothing.
        auto_create_roster_week();
        // Only employee 1's row is removed. It is planned, in this week, at the shown job
        // description and not retained.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 1")), 0);
        for (int id = 2; id <= 5; ++id)
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = :id"),
                           {{QStringLiteral(":id"), id}}),
                     1);
    }

    // The trigger makes inserts on one day abort after earlier days have been worked out. The
    // clearing and writing must then roll back together, so the Tuesday booking survives.
    void a_failure_part_way_leaves_the_week_as_it_was() {
        const QDate tuesday = monday.addDays(1);
        add_booking(1, tuesday, at(tuesday, 9), at(tuesday, 13));
        add_requirement(monday, 1, 1, 37, 68, 1);
        add_requirement(monday.addDays(2), 1, 1, 37, 68, 1);
        // Writing Wednesday's bookings fails.
        run(QStringLiteral(
            "CREATE TRIGGER fail_wednesday BEFORE INSERT ON Roster_Booking"
            " WHEN NEW.\"Date\" = '2026-12-09 00:00:00' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        // The failure is shown as it is, and the editor holds only the shown day, read from the file.
        env_->boxes().expect(QStringLiteral("disk full"));
        // Tuesday is made the shown day, so the reload after the failure reads it back with
        // employee 1's booking, giving one position.
        current_week().set_current_day(2);
        auto_create_roster_week();
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 1);
        QCOMPARE(planned_on(tuesday), 1);
        // The busy flag is cleared even when the run fails.
        QVERIFY(!is_busy());
        for (int day = roster_first_day; day <= roster_last_day; ++day) {
            QCOMPARE(current_week().data.days[day].loaded, day == 2 ? -1 : 0);
            QCOMPARE(current_week().data.days[day].employee_count, day == 2 ? 1 : 0);
        }
    }

    void the_generation_is_busy_while_it_yields() {
        // A progress service whose window records is_busy() each time a non-empty second label is
        // set, which happens as each day starts.
        struct busy_probe final : progress_service {
            struct window final : progress_window {
                explicit window(QList<bool>& seen) : seen_(seen) {}
                void set_label1(const QString&) override {}
                void set_label2(const QString& text) override {
                    if (!text.isEmpty())
                        seen_ << is_busy();
                }
                void set_value(int) override {}
                void refresh() override {}
                bool cancelled() const override { return false; }
                void close() override {}
                QList<bool>& seen_;
            };
            std::unique_ptr<progress_window> open(progress_kind) override {
                return std::make_unique<window>(seen);
            }
            QList<bool> seen;
        } probe;
        // The run reports through the installed service, which returns the one it replaced.
        progress_service* previous = set_progress_service(&probe);
        add_requirement(monday, 1, 1, 37, 68, 1);
        auto_create_roster_week();
        set_progress_service(previous);
        // One requirement day gives exactly one label, and the run was busy then.
        QCOMPARE(probe.seen, QList<bool>{true});
        QVERIFY(!is_busy());
    }

    void the_one_ended_scheduler_books_only_the_day_s_employees() {
        // With the preference off, the one-ended scheduler only books employees already on the
        // day. Nobody has a Monday booking, so Monday stays empty.
        update_user_preference(QStringLiteral("use_bidirectional_auto_scheduling"), 0);
        add_requirement(monday, 1, 1, 37, 68, 1);
        auto_create_roster_week();
        QCOMPARE(planned_on(monday), 0);
    }

    // The days the run books count for its later days: with two employees who may work two days in
    // seven, nobody works a third day, however many days ask for staff.
    void a_work_rule_limit_reached_within_the_run_holds_on_later_days() {
        add_work_rule(1, 2, 7, false);
        // Leave for employees 3 to 8 leaves only employees 1 and 2 to book.
        for (int id = 3; id <= 8; ++id)
            add_leave(id, monday, monday.addDays(6));
        for (int day = 0; day < 5; ++day)
            add_requirement(monday.addDays(day), 1, 1, 37, 68, 1);
        auto_create_roster_week();
        const QList<int> days_worked =
            column_ints(QStringLiteral("SELECT COUNT(DISTINCT \"Date\") FROM Roster_Booking WHERE Actual = 0"
                                       " GROUP BY Employee_Id ORDER BY Employee_Id"));
        // Each of the two employees works exactly two days, the limit and no more, although five
        // days ask for staff.
        QCOMPARE(days_worked, (QList<int>{2, 2}));
    }

    // Another planner saves while the week is being created: the run holds no lock meanwhile, and
    // its write at the end refuses only when the planner changed rows the run replaces.
    void another_planner_saves_while_the_week_is_created_data() {
        // write is the SQL another planner commits mid-run. run_saved says whether the run's final
        // write still goes through.
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("run_saved");
        const QString tuesday = QStringLiteral("2026-12-08 00:00:00");
        // Employee 1's planned Tuesday booking is one the run removes.
        QTest::newRow("a booking the run replaces")
            << QStringLiteral("UPDATE Roster_Booking SET finish_time = '14:00', finish_datetime ="
                              " '2026-12-08 14:00:00' WHERE Employee_Id = 1")
            << false;
        // An attended row is not one the run replaces, so it does not stop the save.
        QTest::newRow("attendance in the week")
            << QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id,"
                              " Job_Description_Id, Actual, start_datetime, finish_datetime) VALUES"
                              " (2, '%1', 1, 1, 1, '2026-12-08 08:00:00', '2026-12-08 12:00:00')")
                   .arg(tuesday)
            << true;
        // A row in the following week is outside the run's range and does not conflict.
        QTest::newRow("the next week")
            << QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id,"
                              " Job_Description_Id, Actual, start_datetime, finish_datetime) VALUES"
                              " (1, '2026-12-15 00:00:00', 1, 1, 0, '2026-12-15 08:00:00',"
                              " '2026-12-15 12:00:00')")
            << true;
    }
    void another_planner_saves_while_the_week_is_created() {
        QFETCH(QString, write);
        QFETCH(bool, run_saved);
        const QDate tuesday = monday.addDays(1);
        // Employee 1's planned Tuesday booking is the row the run clears, and the first data row
        // changes it.
        add_booking(1, tuesday, at(tuesday, 9), at(tuesday, 13));
        add_requirement(monday, 1, 1, 37, 68, 1);
        // A second connection to the same file acts as the other planner.
        second_connection planner_b(*env_);
        // The write waits for the lock as the program does (5 s): a run that holds the lock makes it
        // fail with "database is locked".
        acting_progress progress;
        // The planner's write runs once the run reports it is creating a day, that is after the
        // run has read the week but before its final write.
        progress.on_label2(QStringLiteral("Creating Roster for"), [&] { planner_b.execute(write); });
        if (!run_saved)
            env_->boxes().expect(week_changed_by_others_text());
        auto_create_roster_week();
        // Nothing pending means the write really ran during the run.
        QCOMPARE(progress.pending(), QStringList{});
        // The planner's write is in the table, whatever the run did.
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking"
                                 " WHERE finish_datetime = '2026-12-08 14:00:00'"
                                 " OR (Employee_Id = 2 AND Actual = 1) OR \"Date\" = '2026-12-15 00:00:00'")),
            1);
        // If the save went through, Monday is booked and Tuesday cleared; otherwise the week stays
        // as it was.
        QCOMPARE(planned_on(monday) > 0, run_saved);
        QCOMPARE(planned_on(tuesday), run_saved ? 0 : 1);
        QVERIFY(!is_busy());
    }

    // Another planner holds the file's write lock while the run works out its first day (its own
    // save waiting for the run, or a long import): the run writes only its private copy meanwhile,
    // so it neither waits for that lock nor fails, and its write at the end finds the lock free.
    void the_run_works_while_another_planner_holds_the_write_lock() {
        // A progress service that opens a write transaction on the planner's connection while the
        // run works out its first day.
        struct locking_progress final : progress_service {
            struct window final : progress_window {
                explicit window(locking_progress& owner) : owner_(owner) {}
                void set_label1(const QString&) override {}
                void set_label2(const QString& text) override {
                    if (!text.isEmpty())
                        owner_.day_started();
                }
                void set_value(int) override {}
                void refresh() override {}
                bool cancelled() const override { return false; }
                void close() override {}
                locking_progress& owner_;
            };
            std::unique_ptr<progress_window> open(progress_kind) override {
                return std::make_unique<window>(*this);
            }
            // The lock is taken as the first day starts and given back as the second starts.
            void day_started() {
                ++days;
                if (days == 1) {
                    // The transaction is held open across the insert, so the planner keeps the
                    // file's write lock until the second day starts.
                    held.emplace(planner.connection());
                    planner.execute(QStringLiteral(
                        "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                        " Actual, start_datetime, finish_datetime) VALUES (2, '2026-12-15 00:00:00', 1, 1, 0,"
                        " '2026-12-15 08:00:00', '2026-12-15 12:00:00')"));
                } else if (days == 2) {
                    // Committing releases the lock before the run reaches its final write.
                    held->commit();
                    held.reset();
                }
            }
            explicit locking_progress(second_connection& other) : planner(other) {}
            second_connection& planner;
            std::optional<db::transaction> held;
            int days = 0;
        };
        const QDate tuesday = monday.addDays(1);
        add_requirement(monday, 1, 1, 37, 68, 1);
        add_requirement(tuesday, 1, 1, 37, 68, 1);
        second_connection planner_b(*env_);
        locking_progress progress(planner_b);
        progress_service* previous = set_progress_service(&progress);
        QElapsedTimer timer;
        timer.start();
        // The previous service is restored before QFAIL because QFAIL returns from the test at
        // once.
        try {
            auto_create_roster_week();
        } catch (const run_time_error& e) {
            set_progress_service(previous);
            QFAIL(qPrintable(e.description()));
        }
        set_progress_service(previous);
        // Waiting out the lock would have taken the planner's whole wait (5 s).
        QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
        // Both days started, and the lock taken at the first was given back at the second.
        QCOMPARE(progress.days, 2);
        QVERIFY(!progress.held);
        QVERIFY(planned_on(monday) > 0);
        QVERIFY(planned_on(tuesday) > 0);
        // The planner's committed next-week row is kept alongside the run's bookings.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = '2026-12-15 00:00:00'")),
                 1);
        QVERIFY(!is_busy());
    }

    // A job description of 0 means none is selected, and class_mode picks which wording of the
    // refusal is shown. answer is the reply given to the box, and generated says whether the week
    // was created.
    void the_command_refuses_or_asks_data() {
        QTest::addColumn<int>("job_description");
        QTest::addColumn<int>("class_mode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("generated");
        QTest::newRow("no job description")
            << 0 << 0
            << "Please select a 'Job Description' in the 'Job Description' drop down "
               "list, before running 'Auto Create Roster'."
            << int(mb_ok) << false;
        QTest::newRow("no class/job description")
            << 0 << 1
            << "Please select a 'Class/Job Description' in the 'Job "
               "Description' drop down list, before running 'Auto Create "
               "Roster'."
            << int(mb_ok) << false;
        QTest::newRow("answered No")
            << 1 << 0
            << "AutoRoster will remove all bookings for the current week.\r\nContinue "
               "with automatic roster?"
            << int(mb_no) << false;
        QTest::newRow("answered Yes")
            << 1 << 0
            << "AutoRoster will remove all bookings for the current week.\r\nContinue "
               "with automatic roster?"
            << int(mb_yes) << true;
    }
    void the_command_refuses_or_asks() {
        QFETCH(int, job_description);
        QFETCH(int, class_mode);
        QFETCH(QString, box);
        QFETCH(int, answer);
        QFETCH(bool, generated);
        // The editor's list holds a single item, so that item is the one shown.
        test::set_job_description_list({job_description});
        current_week().set_class_job_description_mode(class_mode);
        add_requirement(monday, 1, 1, 37, 68, 1);
        const QDate tuesday = monday.addDays(1);
        add_booking(1, tuesday, at(tuesday, 9), at(tuesday, 13));
        // The box must appear with this text and receives the given reply.
        env_->boxes().expect(box, answer);
        // The command checks the selection and asks for confirmation before it runs the week
        // generation.
        automatically_generate_roster_by_workforce_requirements();
        QCOMPARE(planned_on(monday) > 0, generated);
        // If the roster is refused or declined, Tuesday's existing booking stays; if it is
        // accepted, the clearing removes it.
        QCOMPARE(planned_on(tuesday), generated ? 0 : 1);
        // The job description combo gets focus only when the command refuses for lack of a
        // selection.
        QCOMPARE(view_->count_calls(QStringLiteral("focus_class_job_description_combo")),
                 job_description == 0 ? 1 : 0);
    }

private:
    // Owns the database for one test slot, recreated in init.
    std::unique_ptr<test_environment> env_;
    std::unique_ptr<fake_roster_view> view_;
    // Keeps the fake view installed for the slot and must be released before view_.
    std::unique_ptr<scoped_roster_view> installed_;
};

// Runs the tests without a GUI application.
CORVANE_TEST_GUILESS_MAIN(test_roster_auto_week)

} // namespace
} // namespace test_roster_auto_week_file

#include "test_roster_auto_week.moc"
#include "roster/model/roster_week.h"
