/*
 * Checks roster_week, which holds a roster's current day, location, job descriptions, requirement
 * rows, per-day unsaved changes and an id stack. Setters signal only on a real change (day_changed
 * for the day, selection_changed for the rest), while mark_day_changed signals cells_changed every
 * time. install_roster_week and roster_week_installation make a week current, nesting and
 * restoring the previous one. The model's free functions read the current week, which falls back
 * to the default week when none is installed or the installed one is destroyed.
 */
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_week_file {
namespace {

// The number of the run-time error a read raises, 0 when it raises none.
int error_of(const std::function<void()>& read) {
    // Turns a thrown run_time_error into its number, so a test can compare the error with QCOMPARE
    // instead of catching it.
    try {
        read();
    } catch (const run_time_error& error) {
        return error.number();
    }
    return 0;
}

// A change of one part of a document and the signal it must raise.
struct week_change {
    // Also used as the data row's name in the signal test.
    const char* name;
    std::function<void(roster_week&)> change;
    bool day; // day_changed, else selection_changed
};

// Each entry sets a value a fresh week does not hold, so its first application is a change and its
// second is a repeat.
const week_change changes[] = {
    {"current day", [](roster_week& w) { w.set_current_day(4); }, true},
    {"location", [](roster_week& w) { w.set_location_id(7); }, false},
    {"no location", [](roster_week& w) { w.set_location_id(std::nullopt); }, false},
    {"job-description list", [](roster_week& w) { w.set_job_description(3, 9); }, false},
    {"chosen job description", [](roster_week& w) { w.set_job_description(0, 9); }, false},
    {"class and job-description mode", [](roster_week& w) { w.set_class_job_description_mode(1); }, false},
    {"requirement rows",
     [](roster_week& w) {
         w.set_requirement_rows({{2, 5, QStringLiteral("Cook")}});
     },
     false},
    {"current requirement row",
     [](roster_week& w) {
         w.set_current_requirement_row({2, 6, QString()});
     },
     false},
};

class test_roster_week : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_change_signals_once_and_a_repeat_not_at_all_data() {
        QTest::addColumn<int>("change");
        for (int i = 0; i < int(std::size(changes)); ++i)
            QTest::newRow(changes[i].name) << i;
    }
    void a_change_signals_once_and_a_repeat_not_at_all() {
        QFETCH(int, change);
        const week_change& c = changes[change];
        roster_week week;
        QSignalSpy days(&week, &roster_week::day_changed);
        QSignalSpy selections(&week, &roster_week::selection_changed);
        // The first call must signal once, and the repeat must not signal at all.
        c.change(week);
        c.change(week);
        QCOMPARE(days.size(), c.day ? 1 : 0);
        QCOMPARE(selections.size(), c.day ? 0 : 1);
        // The day signal carries the new day, 4.
        if (c.day)
            QCOMPARE(days.first().first().toInt(), 4);
    }

    void clearing_the_selection_signals_only_when_something_was_selected() {
        roster_week week;
        QSignalSpy selections(&week, &roster_week::selection_changed);
        // Clearing an empty selection signals nothing.
        week.clear_selection();
        QCOMPARE(selections.size(), 0);
        week.set_location_id(3);
        week.set_job_description(2, 8);
        week.set_requirement_rows({{1, 8, QString()}});
        // Drops the signals raised by the setters so that only the clear is counted.
        selections.clear();
        week.clear_selection();
        QCOMPARE(selections.size(), 1);
        // After clearing, the location reads back as 0, not as an empty optional.
        QCOMPARE(week.location_id(), std::optional<int>(0));
        QCOMPARE(week.job_description_count(), 0);
        QVERIFY(week.requirement_rows().empty());
    }

    void an_edit_of_a_day_tells_the_week_every_time() {
        test_environment env(test::database_kind::none);
        roster_week week;
        roster_week_installation installed(week);
        QSignalSpy cells(&week, &roster_week::cells_changed);
        QVERIFY(!week.has_unsaved_changes());
        // Marking the same day twice still raises cells_changed twice, each carrying the day
        // number.
        mark_day_changed(3);
        mark_day_changed(3);
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells.at(1).first().toInt(), 3);
        QVERIFY(week.has_unsaved_changes());
        // has_unsaved_changes follows the per-day flags: zeroing day 3's count makes the week
        // clean again.
        week.data.days[3].unsaved_changes = 0;
        QVERIFY(!week.has_unsaved_changes());
        CORVANE_VERIFY_BOXES(env);
    }

    void the_installed_week_is_current_until_it_is_put_back() {
        QCOMPARE(&current_week(), &default_roster_week());
        roster_week outer;
        {
            roster_week_installation first(outer);
            QCOMPARE(&current_week(), &outer);
            roster_week inner;
            {
                roster_week_installation second(inner);
                QCOMPARE(&current_week(), &inner);
            }
            QCOMPARE(&current_week(), &outer);
        }
        QCOMPARE(&current_week(), &default_roster_week());
        // Installing nothing puts the program's week back; the previous one is returned.
        QCOMPARE(install_roster_week(&outer), nullptr);
        QCOMPARE(install_roster_week(nullptr), &outer);
        QCOMPARE(&current_week(), &default_roster_week());
    }

    void a_week_that_goes_while_installed_leaves_the_program_week() {
        auto week = std::make_unique<roster_week>();
        install_roster_week(week.get());
        // Destroying the installed week leaves the default week current with no explicit
        // uninstall.
        week.reset();
        QCOMPARE(&current_week(), &default_roster_week());
    }

    void the_model_reads_the_selection_of_the_current_week() {
        test_environment env(test::database_kind::none);
        roster_week week;
        week.set_location_id(5);
        week.set_job_description(3, 11);
        week.set_class_job_description_mode(1);
        week.set_requirement_rows(
            {{4, 11, QStringLiteral("Casual / Cook")}, {6, 12, QStringLiteral("Casual / Waiter")}});
        week.periods.split_parameter_grid = -1;
        {
            roster_week_installation installed(week);
            QCOMPARE(get_current_location_id(), 5);
            QCOMPARE(get_current_job_description_id(), 11);
            QCOMPARE(is_class_job_description_mode(), 1);
            // The class id at index i is the first id of requirement row i, and a row's job
            // description id is its second.
            QCOMPARE(get_current_class_id(0), 4);
            QCOMPARE(get_current_class_id(1), 6);
            QCOMPARE(get_requirement_row_job_description_id(1), 12);
            QCOMPARE(get_requirement_row_text(1), QStringLiteral("Casual / Waiter"));
            // Reading a row past the end gives empty text rather than an error.
            QCOMPARE(get_requirement_row_text(2), QString());
        }
        // Without the week the program's own answers: nothing selected.
        QCOMPARE(get_current_location_id(), 0);
        QCOMPARE(is_class_job_description_mode(), 0);
        // Without an installed week the default answers 0, and reading a class id raises a type
        // mismatch.
        QCOMPARE(error_of([] { get_current_class_id(0); }), err_type_mismatch);
        CORVANE_VERIFY_BOXES(env);
    }

    void an_editor_without_a_choice_fails_as_its_selectors_do() {
        test_environment env(test::database_kind::none);
        roster_week week;
        roster_week_installation installed(week);
        // No location chosen: LocationCombo's "Invalid property array index".
        week.set_location_id(std::nullopt);
        QCOMPARE(error_of([] { get_current_location_id(); }), 381);
        // An empty job-description list: the box, and 0.
        env.boxes().expect(QStringLiteral("Error: Tried called get_current_job_description_id() when "
                                          "Roster_Frm.ClassJobDescriptionCombo not populated."));
        QCOMPARE(get_current_job_description_id(), 0);
        // A requirement row whose ids were never written.
        week.set_requirement_rows({{std::nullopt, std::nullopt, QString()}});
        QCOMPARE(error_of([] { get_current_class_id(0); }), err_type_mismatch);
        QCOMPARE(error_of([] { get_requirement_row_job_description_id(0); }), err_type_mismatch);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_id_stack_is_the_current_weeks() {
        roster_week week;
        {
            roster_week_installation installed(week);
            initialise_stack();
            push_stack(12);
            push_stack(7);
            QVERIFY(is_in_stack(7));
        }
        // The stack belongs to the week installed when it was used, so the week keeps its two ids
        // after the scope ends. Slot 0 holds 0, the pushed ids follow from slot 1, and the default
        // week never saw 7.
        QCOMPARE(week.ids.count, 2);
        QCOMPARE(week.ids.values, (std::vector<int>{0, 12, 7}));
        QVERIFY(!default_roster_week().ids.contains(7));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_week)

} // namespace
} // namespace test_roster_week_file

#include "test_roster_week.moc"
