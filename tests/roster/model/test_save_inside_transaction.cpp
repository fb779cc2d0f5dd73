// A day saved inside a caller's transaction is written only as a part of it: the day counts as
// saved (loaded, no unsaved changes, its stored state taken, no hand-off left, the editor told) only
// once the outermost transaction has committed. A rollback at any level, or a COMMIT that another
// planner's reading keeps from the file, leaves the day as the planner left it, its edit still to
// be saved, and a later save writes it without a question.
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "day_save_fixture.h"
#include "roster_day_fixture.h"
#include "support/stored_state_text.h"
#include "support/fake_roster_view.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/week_selection.h"

#include <QSignalSpy>
#include <QTest>
#include <optional>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::day_save;

namespace test_save_inside_transaction_file {
namespace {

// The file before the save: Margaret and Grace at the location, Robert at the second location.
const QStringList rows_before = {"1@1 08:00-12:00", "7@1 09:00-13:00", "14@2 07:00-09:00"};
// The save's: Jack added, Robert's rows deleted with his hand-off.
const QStringList rows_saved = {"1@1 08:00-12:00", "7@1 09:00-13:00", "12@1 14:00-18:00"};

// The day read with job description 3 and, in memory only, Jack booked 14:00-18:00 and Robert
// handed off it (an exchange of a pass: the next save deletes his planned rows of the date).
void open_day_with_an_unsaved_booking() {
    use_roster_day_scale(96, 1);
    current_week().set_current_day(day);
    book_row(db::main_connection, margaret, location, 8, 12);
    book_row(db::main_connection, grace, location, 9, 13);
    book_row(db::main_connection, robert, 2, 7, 9);
    initialise_roster_week();
    load_roster_day(day, location, 0, 0, job);
    QCOMPARE(current_week().data.days[day].employee_count, 2);
    const int position = add_employee_to_day(jack, day, 0);
    allocate_employee_periods(position, day, location, job, 57, 72, 0, QStringLiteral("14:00"),
                              QStringLiteral("18:00"));
    mark_day_changed(day);
    current_week().data.days[day].handed_off_employee_ids << robert;
}

// How the caller's transactions end around the save.
enum class around {
    outer_rolls_back,
    savepoint_released_outer_rolls_back,
    savepoint_rolled_back_outer_commits,
    commit_kept_from_the_file,
    outer_commits,
    savepoint_released_outer_commits,
};

class test_save_inside_transaction : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        reset_roster_model(week_start);
        current_week().data.roster_start_period = 1;
        current_week().data.booking_view_mode = booking_view_scheduled;
        current_week().set_location_id(location);
        set_job_description_list({job});
        set_requirement_row(0, 0);
    }

    void the_day_counts_as_saved_only_once_the_file_holds_it_data() {
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("saved");
        QTest::newRow("outer transaction rolls back") << int(around::outer_rolls_back) << false;
        QTest::newRow("savepoint released, outer transaction rolls back")
            << int(around::savepoint_released_outer_rolls_back) << false;
        QTest::newRow("savepoint rolled back, outer transaction commits")
            << int(around::savepoint_rolled_back_outer_commits) << false;
        QTest::newRow("outer COMMIT kept from the file by a reader")
            << int(around::commit_kept_from_the_file) << false;
        QTest::newRow("outer transaction commits") << int(around::outer_commits) << true;
        QTest::newRow("savepoint released, outer transaction commits")
            << int(around::savepoint_released_outer_commits) << true;
    }
    void the_day_counts_as_saved_only_once_the_file_holds_it() {
        QFETCH(int, ending);
        QFETCH(bool, saved);
        const around how = around(ending);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        open_day_with_an_unsaved_booking();
        const roster_day_record& d = current_week().data.days[day];
        const int loaded_before = d.loaded;
        const QStringList stored_before = stored_groups(d.stored);
        QVERIFY(!stored_before.isEmpty());
        QCOMPARE(planned_rows(), rows_before);
        QSignalSpy told_saved(&current_week(), &roster_week::day_saved);

        second_connection reader(env);
        const short_lock_wait wait;
        {
            db::transaction outer;
            const bool in_savepoint = how == around::savepoint_released_outer_rolls_back ||
                                      how == around::savepoint_rolled_back_outer_commits ||
                                      how == around::savepoint_released_outer_commits;
            {
                std::optional<db::transaction> savepoint;
                if (in_savepoint)
                    savepoint.emplace();
                save_roster_day(day, location, 0, job);
                if (savepoint && how == around::savepoint_rolled_back_outer_commits)
                    savepoint->rollback();
                else if (savepoint)
                    savepoint->commit();
            }
            // Written in the transaction, not yet in the file: the day is not saved yet.
            QVERIFY(day_has_unsaved_changes(day));
            QCOMPARE(d.handed_off_employee_ids, QList<int>{robert});
            QCOMPARE(told_saved.count(), 0);
            switch (how) {
            case around::outer_rolls_back:
            case around::savepoint_released_outer_rolls_back:
                outer.rollback();
                break;
            case around::commit_kept_from_the_file: {
                reader.execute(QStringLiteral("BEGIN"));
                reader.execute(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking"));
                std::optional<run_time_error> failure;
                try {
                    outer.commit();
                } catch (const run_time_error& error) {
                    failure = error;
                }
                QVERIFY2(failure, "the COMMIT went through beside a reader");
                break;
            }
            default:
                outer.commit();
                break;
            }
        }
        if (how == around::commit_kept_from_the_file)
            reader.execute(QStringLiteral("ROLLBACK"));

        if (saved) {
            QCOMPARE(planned_rows(), rows_saved);
            QVERIFY(!day_has_unsaved_changes(day));
            QCOMPARE(d.loaded, -1);
            QVERIFY(d.handed_off_employee_ids.isEmpty());
            QCOMPARE(stored_groups(d.stored), stored_groups(read_day_stored_state(day_date)));
            QCOMPARE(told_saved.count(), 1);
            return;
        }
        // Nothing of the save is in the file, and the day is as the planner left it.
        QCOMPARE(planned_rows(), rows_before);
        QVERIFY(day_has_unsaved_changes(day));
        QVERIFY(d.unsaved_changes != 0);
        QCOMPARE(d.handed_off_employee_ids, QList<int>{robert});
        QCOMPARE(d.loaded, loaded_before);
        QCOMPARE(stored_groups(d.stored), stored_before);
        QCOMPARE(told_saved.count(), 0);
        QVERIFY(find_employee_position(jack, day) > 0);

        // The day still knows what the file holds: the next save writes the edit without asking.
        save_roster_day(day, location, 0, job);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts(), QStringList());
        QCOMPARE(planned_rows(), rows_saved);
        QVERIFY(!day_has_unsaved_changes(day));
        QCOMPARE(told_saved.count(), 1);
    }
};

CORVANE_TEST_MAIN(test_save_inside_transaction)

} // namespace
} // namespace test_save_inside_transaction_file

#include "test_save_inside_transaction.moc"
