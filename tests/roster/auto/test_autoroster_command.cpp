#include "app/preferences.h"
#include "roster/auto/autoroster_confirmation.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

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

dialog_answer scripted_dialog() {
    ++g_shown;
    if (g_answer != dialog_answer::cancelled)
        apply_automatic_scheduling_method(g_method_item);
    return g_answer;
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
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        current_week().data.automatic_scheduling_method = 0;
        view_ = std::make_unique<fake_roster_view>();
        current_week().set_location_id(1);
        test::set_job_description_list({1});
        test::set_requirement_row(0, 0);
        installed_ = std::make_unique<scoped_roster_view>(view_.get());
        previous_window_ = set_autoroster_confirmation_window(&scripted_dialog);
        g_shown = 0;
        add_location(1);
        add_job_description(1);
        add_class(1);
        for (int id = 1; id <= 4; ++id)
            add_employee(id, 1);
        run(QStringLiteral("UPDATE Employee SET Retain_Bookings_On_Auto_Roster = 1 WHERE Employee_Id = 2"));
        add_booking(1, tuesday, at(tuesday, 9), at(tuesday, 13));
        add_booking(2, tuesday, at(tuesday, 9), at(tuesday, 13));
        add_booking(3, tuesday, at(tuesday, 9), at(tuesday, 13), 1, 1, true);
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        set_autoroster_confirmation_window(previous_window_);
        installed_.reset();
        view_.reset();
        env_.reset();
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

    void remove_then_no_to_the_week_generation() {
        g_answer = dialog_answer::remove_existing_bookings;
        g_method_item = 2;
        env_->boxes().expect(QStringLiteral("AutoRoster will remove all bookings for the current week."),
                             mb_no);
        automatically_generate_roster();
        // Removal happened before the generation asked; attendance and retained bookings stay.
        QCOMPARE(bookings_of(1), 0);
        QCOMPARE(bookings_of(2), 1);
        QCOMPARE(bookings_of(3), 1);
    }

    void retain_with_required_shifts_removes_nothing() {
        g_answer = dialog_answer::retain_existing_bookings;
        g_method_item = 1;
        automatically_generate_roster();
        QCOMPARE(current_week().data.automatic_scheduling_method, -1);
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 3);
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
