#include "acting_progress.h"
#include "app/preferences.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/auto/scheduling_publish.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "platform/busy.h"
#include "platform/error_report.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/guarded_slot.h"

#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <optional>

using namespace corvane;
using namespace corvane::test;

namespace test_autoroster_command_file {
namespace {

const QDate monday = scheduling_week_start;
const QDate tuesday = monday.addDays(1);

// What the scripted dialog answers, and how often it was shown.
dialog_answer g_answer = dialog_answer::cancelled;
int g_method_item = 2;
int g_shown = 0;
// What happens while the dialog is open (another planner acting meanwhile).
std::function<void()> g_while_shown;

dialog_answer scripted_dialog() {
    ++g_shown;
    if (g_while_shown)
        std::exchange(g_while_shown, {})();
    if (g_answer != dialog_answer::cancelled)
        apply_automatic_scheduling_method(g_method_item);
    return g_answer;
}

// What another planner does while the week is being created.
enum class other_planner {
    saves_elsewhere,           // saves a booking of another week
    changes_the_removed_week,  // changes a booking the run removes
    holds_the_lock,            // holds the file's write lock until the run has ended
    holds_the_lock_a_while,    // holds it until the run has waited for it once
    holds_the_lock_throughout, // holds it from the confirmation until the run has ended
};

// When another planner has the file while the command saves the planner's own unsaved edits.
enum class lock_taken {
    none,
    through_the_edits_save,         // from the confirmation until the command has ended
    day_changed_by_another,         // another planner saves the shown day while the dialog is up
    through_the_days_off_totals,    // from the save of the edits until the command has ended
    a_while_at_the_days_off_totals, // from the save of the edits until the run has waited once
    through_the_publish,            // from the first generated day until the command has ended
};

// What became of the planner's unsaved booking.
enum class edits_outcome {
    kept_unsaved, // nothing written, nothing reset: the booking on screen, marked unsaved
    saved,        // saved before the run, which was not saved
    run_saved,    // saved before the run, which was saved
};

// How deep the wait pointer is shown (the hook the window layer installs).
int g_pointer_depth = 0;

// The position of the employee on the day, 0 when absent.
int position_of(int day, int employee_id) {
    const roster_day_record& d = current_week().data.days[day];
    for (int e = 1; e <= d.employee_count; ++e)
        if (d.employees[e].employee_Id == employee_id)
            return e;
    return 0;
}

int bookings_of(int employee_id) {
    return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = :id"),
                 {{QStringLiteral(":id"), employee_id}});
}

class test_autoroster_command : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        select_scheduling_week_at_location_one();
        view_ = std::make_unique<fake_roster_view>();
        installed_ = std::make_unique<scoped_roster_view>(view_.get());
        previous_window_ = set_autoroster_confirmation_window(&scripted_dialog);
        g_shown = 0;
        g_while_shown = {};
        add_staff_with_tuesday_bookings();
    }
    void cleanup() {
        // Undone whatever the boxes' check finds: the next test starts from its own environment.
        const auto undo = qScopeGuard([this] {
            set_autoroster_confirmation_window(previous_window_);
            installed_.reset();
            view_.reset();
            env_.reset();
        });
        CORVANE_VERIFY_BOXES(*env_);
    }

    void refusals_data() {
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<int>("job_description");
        QTest::addColumn<QString>("box");
        QTest::newRow("actual attendance")
            << booking_view_actual << 1
            << "You are currently viewing Roster Bookings in the 'Actual Attendance' mode.\r\n\r\nYou cannot "
               "automatically generate a Schedule in this mode.\r\n\r\nPlease change to the 'Scheduled "
               "Bookings' mode "
               "before electing to automatically generate a Schedule.";
        QTest::newRow("adherence")
            << booking_view_adherence << 1
            << "You are currently viewing Roster Bookings in the 'Adherance/Variance' mode.\r\n\r\n";
        QTest::newRow("no job description") << booking_view_scheduled << 0
                                            << "Please select a 'Job Description' in the 'Job Description' "
                                               "drop down list, before automatically "
                                               "creating a schedule.";
    }
    void refusals() {
        QFETCH(int, view_mode);
        QFETCH(int, job_description);
        QFETCH(QString, box);
        current_week().data.booking_view_mode = view_mode;
        test::set_job_description_list({job_description});
        env_->boxes().expect(box);
        automatically_generate_roster();
        QCOMPARE(g_shown, 0);
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 3);
        QCOMPARE(view_->count_calls(QStringLiteral("show_class_job_description_hint")),
                 job_description == 0 ? 1 : 0);
    }

    void cancel_changes_nothing() {
        run(QStringLiteral("UPDATE Days SET Day_Name = 'x'"));
        g_answer = dialog_answer::cancelled;
        automatically_generate_roster();
        QCOMPARE(g_shown, 1);
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Day_Name FROM Days WHERE Day_Nr = 2")).toString(),
                 QStringLiteral("Tuesday"));
    }

    // The generation does not run: the removal the user asked for is made all the same.
    void remove_then_no_to_the_week_generation_data() {
        QTest::addColumn<int>("split_grid");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("answer");
        QTest::newRow("answered No") << 0
                                     << QStringLiteral(
                                            "AutoRoster will remove all bookings for the current week.")
                                     << int(mb_no);
        QTest::newRow("split requirement grid")
            << 1 << QStringLiteral("before running 'Auto Create Roster'.") << int(mb_ok);
    }
    void remove_then_no_to_the_week_generation() {
        QFETCH(int, split_grid);
        QFETCH(QString, box);
        QFETCH(int, answer);
        g_answer = dialog_answer::remove_existing_bookings;
        g_method_item = 2;
        current_week().periods.split_parameter_grid = split_grid;
        // The shown day holds an unsaved booking of employee 4; nothing saves it here.
        current_week().set_current_day(2);
        load_roster_day(2, 1, 0, 0, 1);
        book(2, add_employee_to_day(4, 2, 0), 57, 72, 1, 1);
        mark_day_changed(2);
        env_->boxes().expect(box, answer);
        view_->calls.clear();
        automatically_generate_roster();
        // Removal happened before the generation asked; attendance and retained bookings stay.
        QCOMPARE(bookings_of(1), 0);
        QCOMPARE(bookings_of(2), 1);
        QCOMPARE(bookings_of(3), 1);
        QCOMPARE(bookings_of(4), 0);
        // The week in memory is reset with the removal, the unsaved booking with it, and the shown
        // day is read and drawn again at once: it holds Ben's retained plan and nothing removed.
        const roster_day_record& shown = current_week().data.days[2];
        QCOMPARE(shown.loaded, -1);
        QCOMPARE(shown.employee_count, 1);
        QCOMPARE(shown.employees[1].employee_Id, 2);
        QCOMPARE(shown.unsaved_changes, 0);
        QCOMPARE(current_week().data.days[3].loaded, 0);
        QCOMPARE(view_->count_calls(QStringLiteral("display_roster_day(2,%1)").arg(split_grid)), 1);
    }

    // The week in the file after a run that is refused or fails is the week before the command, the
    // removal asked for included; either way the editor holds only the shown day, read from the file.
    void a_run_that_is_not_saved_leaves_the_week_as_it_was_data() {
        QTest::addColumn<int>("method_item");
        QTest::addColumn<int>("other");
        QTest::addColumn<bool>("disk_full");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("saved");
        const QString changed = week_changed_by_others_text();
        const QString busy = week_not_saved_file_busy_text();
        const QString failed = QStringLiteral("disk full");
        for (const int item : {1, 2}) {
            const char* method = item == 1 ? "required shifts" : "workforce";
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", method, name) << item;
            };
            row("another planner saves another week")
                << int(other_planner::saves_elsewhere) << false << QString() << true;
            row("another planner changes a removed booking")
                << int(other_planner::changes_the_removed_week) << false << changed << false;
            row("the final write fails") << int(other_planner::saves_elsewhere) << true << failed << false;
            row("the file stays locked") << int(other_planner::holds_the_lock) << false << busy << false;
            row("the file is locked for a while")
                << int(other_planner::holds_the_lock_a_while) << false << QString() << true;
        }
        // The required-shifts run writes the days-off totals before it starts.
        QTest::newRow("required shifts, the file is locked from the start")
            << 1 << int(other_planner::holds_the_lock_throughout) << false << busy << false;
    }
    void a_run_that_is_not_saved_leaves_the_week_as_it_was() {
        QFETCH(int, method_item);
        QFETCH(int, other);
        QFETCH(bool, disk_full);
        QFETCH(QString, box);
        QFETCH(bool, saved);
        // A lock held past the wait costs the test a second, not the program's fifteen.
        const short_lock_wait short_wait(std::chrono::milliseconds(1000));
        g_answer = dialog_answer::remove_existing_bookings;
        g_method_item = method_item;
        current_week().set_current_day(2);
        add_requirement(monday, 1, 1, 37, 68, 1);
        add_required_shift(monday, 1, 1, 37, 68);
        if (disk_full)
            run(QStringLiteral(
                "CREATE TRIGGER disk_full BEFORE INSERT ON Roster_Booking"
                " WHEN NEW.\"Date\" = '2026-12-07 00:00:00' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        if (method_item == 2)
            env_->boxes().expect(QStringLiteral("AutoRoster will remove all bookings for the current week."),
                                 mb_yes);
        if (!box.isEmpty())
            env_->boxes().expect(box);

        second_connection planner_b(*env_);
        std::optional<db::transaction> held;
        const auto save_another_week = [&] {
            planner_b.execute(QStringLiteral(
                "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                " Actual, start_datetime, finish_datetime) VALUES (4, '2026-12-15 00:00:00', 1, 1, 0,"
                " '2026-12-15 08:00:00', '2026-12-15 12:00:00')"));
        };
        acting_progress progress;
        if (other == int(other_planner::holds_the_lock_throughout)) {
            g_while_shown = [&] {
                held.emplace(planner_b.connection(), db::transaction::writes::shared_file);
                save_another_week();
            };
        } else {
            progress.on_label2(QStringLiteral("Creating Roster for Monday"), [&] {
                if (other == int(other_planner::changes_the_removed_week)) {
                    planner_b.execute(
                        QStringLiteral("UPDATE Roster_Booking SET finish_time = '14:00',"
                                       " finish_datetime = '2026-12-08 14:00:00' WHERE Employee_Id = 1"));
                    return;
                }
                if (other != int(other_planner::saves_elsewhere))
                    held.emplace(planner_b.connection(), db::transaction::writes::shared_file);
                save_another_week();
            });
        }
        if (other == int(other_planner::holds_the_lock_a_while))
            progress.on_label2(QStringLiteral("Waiting for another planner"), [&] {
                held->commit();
                held.reset();
            });
        automatically_generate_roster();
        if (held)
            held->commit();
        QCOMPARE(progress.pending(), QStringList{});

        const auto planned = [](const QDate& date) {
            return count(
                QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 0"
                               " AND Location_Id = 1"),
                {{QStringLiteral(":d"), date}});
        };
        const auto on_tuesday = [](int employee_id) {
            return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = :id"
                                        " AND \"Date\" = '2026-12-08 00:00:00'"),
                         {{QStringLiteral(":id"), employee_id}});
        };
        QCOMPARE(planned(monday) > 0, saved);
        QCOMPARE(on_tuesday(1), saved ? 0 : 1);
        QCOMPARE(on_tuesday(2), 1);
        QCOMPARE(on_tuesday(3), 1);
        // The other planner's write is in the file, whatever the run did.
        QCOMPARE(count(other == int(other_planner::changes_the_removed_week)
                           ? QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE finish_time = '14:00'")
                           : QStringLiteral("SELECT COUNT(*) FROM Roster_Booking"
                                            " WHERE \"Date\" = '2026-12-15 00:00:00'")),
                 1);

        // The editor holds the shown day (Tuesday) as the file has it, and nothing of the other days.
        for (int day = roster_first_day; day <= roster_last_day; ++day) {
            const roster_day_record& d = current_week().data.days[day];
            if (day == 2) {
                QCOMPARE(d.loaded, -1);
                QList<int> in_memory;
                for (int e = 1; e <= d.employee_count; ++e)
                    in_memory << d.employees[e].employee_Id;
                std::sort(in_memory.begin(), in_memory.end());
                QCOMPARE(in_memory,
                         column_ints(QStringLiteral("SELECT DISTINCT Employee_Id FROM Roster_Booking"
                                                    " WHERE \"Date\" = '2026-12-08 00:00:00'"
                                                    " AND Location_Id = 1 AND Actual = 0"
                                                    " ORDER BY Employee_Id")));
            } else {
                QCOMPARE(d.loaded, 0);
                QCOMPARE(d.employee_count, 0);
            }
        }
        QCOMPARE(view_->count_calls(QStringLiteral("run_report(")), method_item == 1 && saved ? 1 : 0);
    }

    // With Remove, the planner's unsaved edits are saved before the week in memory is dropped; a save
    // that cannot be made stops the command with the edits on screen and one message, and every wait
    // of the command shows the wait pointer.
    void unsaved_edits_data() {
        QTest::addColumn<int>("method_item");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<int>("employee");
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("outcome");
        // What the edit leaves in the day's `loaded`: a booking drawn in the editor marks the day
        // to be read again (0), other edits leave it as read (-1).
        QTest::addColumn<int>("loaded");
        const QString kept = database_busy_text();
        const QString not_saved = week_not_saved_file_busy_text();
        const QString changed = day_changed_by_others_text();
        for (const int item : {1, 2}) {
            const char* method = item == 1 ? "required shifts" : "workforce";
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", method, name) << item;
            };
            for (const bool remove : {true, false}) {
                const auto option = [&](const char* name) -> QTestData& {
                    return QTest::addRow("%s, %s, %s", method, remove ? "Remove" : "Retain", name)
                           << item << remove;
                };
                option("the file locked through the save of the edits")
                    << 4 << int(lock_taken::through_the_edits_save) << kept
                    << int(edits_outcome::kept_unsaved) << -1;
                option("the day changed by another planner, Cancel")
                    << 4 << int(lock_taken::day_changed_by_another) << changed
                    << int(edits_outcome::kept_unsaved) << -1;
                option("the file locked at the publish") << 4 << int(lock_taken::through_the_publish)
                                                         << not_saved << int(edits_outcome::saved) << -1;
                option("a booking drawn in the editor, the file locked through the save of the edits")
                    << 4 << int(lock_taken::through_the_edits_save) << kept
                    << int(edits_outcome::kept_unsaved) << 0;
                option("a booking drawn in the editor, the file locked at the publish")
                    << 4 << int(lock_taken::through_the_publish) << not_saved << int(edits_outcome::saved)
                    << 0;
            }
            // The removal leaves a retained employee's bookings: their unsaved one is kept with them.
            row("Remove, a retained employee's booking")
                << true << 2 << int(lock_taken::none) << QString() << int(edits_outcome::run_saved) << -1;
        }
        QTest::newRow("required shifts, Remove, the file locked at the days-off totals")
            << 1 << true << 4 << int(lock_taken::through_the_days_off_totals) << not_saved
            << int(edits_outcome::saved) << -1;
        QTest::newRow("required shifts, Remove, the file locked a while at the days-off totals")
            << 1 << true << 4 << int(lock_taken::a_while_at_the_days_off_totals) << QString()
            << int(edits_outcome::run_saved) << -1;
    }
    void unsaved_edits() {
        QFETCH(int, method_item);
        QFETCH(bool, remove);
        QFETCH(int, employee);
        QFETCH(int, lock);
        QFETCH(QString, box);
        QFETCH(int, outcome);
        QFETCH(int, loaded);
        // Long enough past one attempt of a waiting write (half a second) for the run to say it waits.
        const short_lock_wait short_wait(std::chrono::milliseconds(1000));
        g_answer = remove ? dialog_answer::remove_existing_bookings : dialog_answer::retain_existing_bookings;
        g_method_item = method_item;
        add_requirement(monday, 1, 1, 37, 68, 1);
        add_required_shift(monday, 1, 1, 37, 68);

        // The planner's unsaved booking on the shown day, 14:00 to 18:00.
        current_week().set_current_day(2);
        load_roster_day(2, 1, 0, 0, 1);
        book(2, add_employee_to_day(employee, 2, 0), 57, 72, 1, 1);
        mark_day_changed(2);
        current_week().data.days[2].loaded = loaded;
        const auto booked_on_screen = [&] {
            const int position = position_of(2, employee);
            const roster_day_record& d = current_week().data.days[2];
            return position > 0 && d.cells(57, position).location_id == 1 &&
                   d.cells(72, position).location_id == 1;
        };
        const auto booked_in_file = [&] {
            return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = :id"
                                        " AND start_datetime = '2026-12-08 14:00:00' AND Actual = 0"),
                         {{QStringLiteral(":id"), employee}});
        };

        if (method_item == 2)
            env_->boxes().expect(QStringLiteral("AutoRoster will remove all bookings for the current week."),
                                 mb_yes);
        if (!box.isEmpty())
            env_->boxes().expect(
                box, lock == int(lock_taken::day_changed_by_another) ? int(day_changed_cancel) : int(mb_ok));

        g_pointer_depth = 0;
        set_wait_cursor_hook([](bool waiting) { g_pointer_depth += waiting ? 1 : -1; });
        second_connection planner_b(*env_);
        std::optional<db::transaction> held;
        const auto take_the_lock = [&] {
            held.emplace(planner_b.connection(), db::transaction::writes::shared_file);
        };
        const auto free_the_lock = [&] {
            if (held) {
                held->commit();
                held.reset();
            }
        };
        acting_progress progress;
        QMetaObject::Connection after_save;
        switch (lock_taken(lock)) {
        case lock_taken::none:
            break;
        case lock_taken::through_the_edits_save:
            g_while_shown = take_the_lock;
            break;
        case lock_taken::day_changed_by_another:
            g_while_shown = [&] {
                planner_b.execute(
                    QStringLiteral("UPDATE Roster_Booking SET finish_time = '14:00',"
                                   " finish_datetime = '2026-12-08 14:00:00' WHERE Employee_Id = 1"));
            };
            break;
        case lock_taken::through_the_days_off_totals:
        case lock_taken::a_while_at_the_days_off_totals:
            after_save = QObject::connect(&current_week(), &roster_week::day_saved, [&] {
                QObject::disconnect(after_save);
                take_the_lock();
            });
            break;
        case lock_taken::through_the_publish:
            progress.on_label2(QStringLiteral("Creating Roster for Monday"), take_the_lock);
            break;
        }
        const bool waits = lock == int(lock_taken::through_the_days_off_totals) ||
                           lock == int(lock_taken::a_while_at_the_days_off_totals) ||
                           lock == int(lock_taken::through_the_publish);
        bool pointer_while_waiting = false;
        if (waits)
            progress.on_label2(QStringLiteral("Waiting for another planner"), [&] {
                pointer_while_waiting = g_pointer_depth > 0;
                if (lock == int(lock_taken::a_while_at_the_days_off_totals))
                    free_the_lock();
            });

        // As the editor's menu runs it: what the command raises reaches the boundary's catch-all.
        run_guarded("mnuOption_AutomaticallyGenerateRoster", [] { automatically_generate_roster(); });
        QObject::disconnect(after_save);
        free_the_lock();
        set_wait_cursor_hook(nullptr);
        QCOMPARE(progress.pending(), QStringList{});
        QCOMPARE(pointer_while_waiting, waits);
        QCOMPARE(g_pointer_depth, 0);

        const auto planned_on_monday = [] {
            return count(
                QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = '2026-12-07 00:00:00'"
                               " AND Actual = 0 AND Location_Id = 1"));
        };
        const auto first_on_tuesday = [] {
            return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 1"
                                        " AND \"Date\" = '2026-12-08 00:00:00'"));
        };
        const roster_day_record& shown = current_week().data.days[2];
        QCOMPARE(shown.loaded, outcome == int(edits_outcome::kept_unsaved) ? loaded : -1);
        const bool run_saved = outcome == int(edits_outcome::run_saved);
        QCOMPARE(planned_on_monday() > 0, run_saved);
        QCOMPARE(first_on_tuesday(), run_saved && remove ? 0 : 1);
        if (outcome == int(edits_outcome::kept_unsaved)) {
            // Nothing reset, nothing removed: the booking is still on screen, marked unsaved.
            QVERIFY(shown.unsaved_changes != 0);
            QVERIFY(booked_on_screen());
            QCOMPARE(booked_in_file(), 0);
            QCOMPARE(bookings_of(2), 1);
            if (lock != int(lock_taken::day_changed_by_another)) {
                // With the file free again, the day saves.
                save_roster_day(2, 1, 0, 1);
                QCOMPARE(booked_in_file(), 1);
            }
            return;
        }
        // The booking was saved before the run: it is in the file, and on screen as the file holds it,
        // unless the run's removal took it out.
        const bool kept = !run_saved || !remove || employee == 2;
        QCOMPARE(shown.unsaved_changes, 0);
        QCOMPARE(booked_in_file(), kept ? 1 : 0);
        QCOMPARE(booked_on_screen(), kept);
    }

    void retain_with_required_shifts_removes_nothing() {
        g_answer = dialog_answer::retain_existing_bookings;
        g_method_item = 1;
        // The shown day holds the planner's unsaved booking of employee 4: it is saved with the run.
        current_week().set_current_day(2);
        load_roster_day(2, 1, 0, 0, 1);
        const int position = add_employee_to_day(4, 2, 0);
        book(2, position, 57, 72, 1, 1);
        mark_day_changed(2);
        automatically_generate_roster();
        QCOMPARE(current_week().data.automatic_scheduling_method, -1);
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 4);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 4"
                                      " AND start_datetime = '2026-12-08 14:00:00'")),
                 1);
        QCOMPARE(view_->count_calls(QStringLiteral("run_report(")), 1);
    }

    void the_method_item_data_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("after");
        QTest::newRow("by required shifts") << 0 << 1 << -1;
        QTest::newRow("by workforce requirements") << -1 << 2 << 0;
        QTest::newRow("unknown keeps the value") << -1 << 3 << -1;
    }
    void the_method_item_data() {
        QFETCH(int, before);
        QFETCH(int, item);
        QFETCH(int, after);
        current_week().data.automatic_scheduling_method = before;
        apply_automatic_scheduling_method(item);
        QCOMPARE(current_week().data.automatic_scheduling_method, after);
    }

    void dialog_texts() {
        const QList<scheduling_method_entry> methods = load_automatic_scheduling_methods();
        QCOMPARE(methods.size(), 2);
        QCOMPARE(methods[0].description, QStringLiteral("By Required Shifts"));
        QCOMPARE(methods[0].item_data, 1);
        QCOMPARE(remove_bookings_help_message(1, 1, monday),
                 QStringLiteral(
                     "All Roster Bookings for the Location, 'Site 1', and the Job Descriptipon, 'Job 1', for "
                     "the Roster Week beginning Monday, 07 Dec 2026, will be removed."));
        QVERIFY(
            retain_bookings_help_message(1, 1, monday).endsWith(QStringLiteral("2026, will be retained.")));
    }

private:
    std::unique_ptr<test_environment> env_;
    std::unique_ptr<fake_roster_view> view_;
    std::unique_ptr<scoped_roster_view> installed_;
    autoroster_confirmation_window previous_window_ = nullptr;
};

CORVANE_TEST_GUILESS_MAIN(test_autoroster_command)

} // namespace
} // namespace test_autoroster_command_file

#include "test_autoroster_command.moc"
#include "roster/model/roster_week.h"
