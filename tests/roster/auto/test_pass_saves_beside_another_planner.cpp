// The passes over a whole week (Swap Days Off, Find Hours) while another planner saves a change to
// the same week after the pass has read it: a day the pass did not change is never written over the
// other planner's change and nobody is asked about it; a day it did change is asked about once, and
// Cancel there leaves no exchange half in the file, the days unsaved in memory, and no further box.
#include "acting_progress.h"
#include "pass_fixture.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/auto/roster_auto_preferred_days_off.h"
#include "roster/auto/roster_auto_underutilised.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>
#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace test_pass_saves_beside_another_planner_file {
namespace {

const QDate monday = scheduling_week_start;
const QDate tuesday = monday.addDays(1);
const QDate thursday = monday.addDays(3);
const QDate saturday = monday.addDays(5);

// The other planner lengthens the employee's booking of the date from 17:00 to 18:00.
void lengthen_booking(second_connection& planner, int employee_id, const QDate& date) {
    const int changed = planner.execute(
        QStringLiteral("UPDATE Roster_Booking SET finish_time = '18:00',"
                       " finish_datetime = replace(finish_datetime, '17:00', '18:00')"
                       " WHERE Employee_Id = :e AND date(\"Date\") = :d"),
        {{QStringLiteral(":e"), employee_id}, {QStringLiteral(":d"), date.toString(Qt::ISODate)}});
    QCOMPARE(changed, 1);
}

// Three employees of one class, each booked 09:00-17:00: the first on Monday, the second on
// Tuesday, the third on Thursday, a day no pass touches. With `monday_off` the first prefers
// Monday off, so that Swap Days Off exchanges Monday and Tuesday.
void book_monday_tuesday_thursday(bool monday_off) {
    add_class(1);
    add_employee(1, 1);
    if (monday_off)
        set_employee_field(1, QStringLiteral("Preferred_Day_Off_1"), 1);
    book_hours(1, monday, 9, 17);
    add_employee(2, 1);
    book_hours(2, tuesday, 9, 17);
    add_employee(3, 1);
    book_hours(3, thursday, 9, 17);
    write_availability_texts();
}

// Runs the pass as an editor command would: what escapes it is the text of the box that the
// command's guard would show.
QString run_pass(const std::function<void()>& pass) {
    try {
        pass();
    } catch (const run_time_error& error) {
        return run_time_error_text(error);
    }
    return QString();
}

QString swap_question_on_monday() {
    return QStringLiteral(
        "Another planner has saved changes to Monday 7 December 2026 since Swap Days Off read the week, and "
        "Swap Days Off has changed that day too. That day has not been saved yet.\r\n\r\nSave Anyway writes "
        "the day as Swap Days Off left it, over the other planner's changes.\r\nCancel stops Swap Days Off: "
        "No day has been saved. The changes it made to Monday and Tuesday are dropped, and those days show "
        "what the file holds.");
}

class test_pass_saves_beside_another_planner : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        set_up_pass_selection();
        add_location(1);
        add_job_description(1);
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    void swap_days_off_leaves_another_planners_day_data() {
        QTest::addColumn<bool>("exchange");
        QTest::newRow("an exchange of Monday and Tuesday") << true;
        QTest::newRow("no exchange") << false;
    }
    // Thursday's booking, which the pass does not touch, is changed by another planner after the
    // pass has read the week: nobody is asked, their change stays, and the pass's exchange of
    // Monday and Tuesday is saved whole.
    void swap_days_off_leaves_another_planners_day() {
        QFETCH(bool, exchange);
        book_monday_tuesday_thursday(exchange);
        second_connection planner_b(*env_);
        // The pass's first line shows once it has read the week, before it saves anything.
        acting_progress acting;
        acting.on_label1(QStringLiteral("Finding replacements"),
                         [&] { lengthen_booking(planner_b, 3, thursday); });
        scoped_roster_view installed(&view_);

        QCOMPARE(run_pass([] { swap_preferred_days_off(); }), QString());

        QCOMPARE(acting.pending(), QStringList{});
        QCOMPARE(env_->boxes().texts(), QStringList());
        QCOMPARE(saved_bookings(3, thursday), QStringList{QStringLiteral("1:09:00-18:00")});
        const QStringList shift{QStringLiteral("1:09:00-17:00")};
        QCOMPARE(saved_bookings(1, monday), exchange ? QStringList() : shift);
        QCOMPARE(saved_bookings(2, monday), exchange ? shift : QStringList());
        QCOMPARE(saved_bookings(1, tuesday), exchange ? shift : QStringList());
        QCOMPARE(saved_bookings(2, tuesday), exchange ? QStringList() : shift);
        for (int day = 1; day <= 7; ++day)
            QVERIFY(!day_has_unsaved_changes(day));
    }

    void another_planners_change_on_an_exchanged_day_is_asked_about_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel") << 1;
        QTest::newRow("Save Anyway") << 0;
    }
    // Another planner lengthens the Monday shift that the pass then hands from employee 1 to
    // employee 2: one question, in the pass's words. Cancel writes nothing of the exchange (employee
    // 2 keeps the Tuesday shift in the file), drops both days from memory and shows nothing
    // more; Save Anyway writes the exchange over the other planner's change.
    void another_planners_change_on_an_exchanged_day_is_asked_about() {
        QFETCH(int, answer);
        add_class(1);
        add_employee(1, 1);
        set_employee_field(1, QStringLiteral("Preferred_Day_Off_1"), 1);
        book_hours(1, monday, 9, 17);
        add_employee(2, 1);
        book_hours(2, tuesday, 9, 17);
        write_availability_texts();
        second_connection planner_b(*env_);
        acting_progress acting;
        acting.on_label1(QStringLiteral("Finding replacements"),
                         [&] { lengthen_booking(planner_b, 1, monday); });
        scoped_roster_view installed(&view_);
        env_->boxes().expect(swap_question_on_monday(), answer);

        QCOMPARE(run_pass([] { swap_preferred_days_off(); }), QString());

        QCOMPARE(env_->boxes().texts(), QStringList{swap_question_on_monday()});
        QCOMPARE(env_->boxes().choice_buttons().value(0),
                 (QStringList{QStringLiteral("&Save Anyway"), QStringLiteral("Cancel")}));
        const QStringList shift{QStringLiteral("1:09:00-17:00")};
        if (answer == 1) {
            QCOMPARE(saved_bookings(1, monday), QStringList{QStringLiteral("1:09:00-18:00")});
            QCOMPARE(saved_bookings(2, tuesday), shift);
            QCOMPARE(saved_bookings(2, monday), QStringList());
            QCOMPARE(saved_bookings(1, tuesday), QStringList());
            // Neither half of the exchange stays in memory to be saved apart from the other: the
            // day shown (Monday) has been read again as the file holds it, Tuesday is read again
            // when next shown.
            for (int day : {1, 2})
                QVERIFY(!day_has_unsaved_changes(day));
            QCOMPARE(current_week().current_day(), 1);
            QCOMPARE(current_week().data.days[1].loaded, -1);
            QVERIFY(find_employee_position(1, 1) != 0);
            QCOMPARE(find_employee_position(2, 1), 0);
            QVERIFY(current_week().data.days[2].loaded != -1);
        } else {
            QCOMPARE(saved_bookings(1, monday), QStringList());
            QCOMPARE(saved_bookings(2, monday), shift);
            QCOMPARE(saved_bookings(1, tuesday), shift);
            QCOMPARE(saved_bookings(2, tuesday), QStringList());
            QVERIFY(!day_has_unsaved_changes(1));
            QVERIFY(!day_has_unsaved_changes(2));
        }
    }

    // Thursday holds a change from before the pass (employee 3's day, marked changed), which the pass
    // does not touch, and another planner changes it after the pass has read the week. The question
    // does not say that the pass changed that day, and Cancel says the changes to it are dropped,
    // not that the pass made them; the exchange of Monday and Tuesday, saved before, stays.
    void a_day_the_pass_did_not_change_is_not_said_to_be_changed_by_it() {
        book_monday_tuesday_thursday(true);
        load_unloaded_days();
        mark_day_changed(4);
        second_connection planner_b(*env_);
        acting_progress acting;
        acting.on_label1(QStringLiteral("Finding replacements"),
                         [&] { lengthen_booking(planner_b, 3, thursday); });
        scoped_roster_view installed(&view_);
        const QString question = QStringLiteral(
            "Another planner has saved changes to Thursday 10 December 2026 since Swap Days Off read the "
            "week. That day holds changes that have not been saved yet.\r\n\r\nSave Anyway writes the day "
            "as Swap Days Off left it, over the other planner's changes.\r\nCancel stops Swap Days Off: "
            "Monday, Tuesday and Wednesday have been saved. The changes to Thursday are dropped, and that "
            "day shows "
            "what the file holds.");
        env_->boxes().expect(question, 1);

        QCOMPARE(run_pass([] { swap_preferred_days_off(); }), QString());

        QCOMPARE(env_->boxes().texts(), QStringList{question});
        const QStringList shift{QStringLiteral("1:09:00-17:00")};
        QCOMPARE(saved_bookings(1, tuesday), shift);
        QCOMPARE(saved_bookings(2, monday), shift);
        QCOMPARE(saved_bookings(3, thursday), QStringList{QStringLiteral("1:09:00-18:00")});
        for (int day = 1; day <= 7; ++day)
            QVERIFY(!day_has_unsaved_changes(day));
    }

    // Find Hours takes employee 2's Monday to Wednesday for employee 1, saving each day as it goes;
    // another planner changes Saturday's booking of employee 3 after the pass has read the week. No
    // question, their change stays, the take-overs are saved, and the closing words are the usual.
    void find_hours_leaves_another_planners_day() {
        add_class(1, {.min_week = 20});
        add_class(2, {.min_week = 8});
        add_class(3, {.min_week = 0});
        add_employee(1, 1);
        add_employee(2, 2);
        for (int d = 0; d < 5; ++d)
            book_hours(2, monday.addDays(d), 9, 17);
        add_employee(3, 3);
        book_hours(3, saturday, 9, 17);
        write_availability_texts();
        second_connection planner_b(*env_);
        acting_progress acting;
        acting.on_label3(QStringLiteral("Scanning"), [&] { lengthen_booking(planner_b, 3, saturday); });
        const QString closing = QStringLiteral(
            "Done. Completed finding hours for underutilised staff.\r\n\r\nFound 24 extra hours for 1 "
            "Employees.\r\n\r\nThere are 0 Employees with too few hours for the week.");
        env_->boxes().expect(closing);
        scoped_roster_view installed(&view_);

        int location = 1;
        QCOMPARE(run_pass([&] { find_hours_for_underutilised_staff(location); }), QString());

        QCOMPARE(acting.pending(), QStringList{});
        QCOMPARE(env_->boxes().texts(), QStringList{closing});
        QCOMPARE(saved_bookings(3, saturday), QStringList{QStringLiteral("1:09:00-18:00")});
        for (int d = 0; d < 3; ++d) {
            QCOMPARE(saved_bookings(1, monday.addDays(d)), QStringList{QStringLiteral("1:09:00-17:00")});
            QCOMPARE(saved_bookings(2, monday.addDays(d)), QStringList());
        }
        QCOMPARE(saved_bookings(2, thursday), QStringList{QStringLiteral("1:09:00-17:00")});
    }

private:
    std::unique_ptr<test_environment> env_;
    fake_roster_view view_;
};

CORVANE_TEST_GUILESS_MAIN(test_pass_saves_beside_another_planner)

} // namespace
} // namespace test_pass_saves_beside_another_planner_file

#include "test_pass_saves_beside_another_planner.moc"
