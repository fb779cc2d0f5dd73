// The payroll export window's logic: the dates taken from the calendar, the checks of OK, the
// export of the chosen range and the editor's week put back afterwards, also after a failure.
#include "app/folders.h"
#include "app/preferences.h"
#include "interchange/interchange_fixture.h"
#include "interchange/payroll_export.h"
#include "platform/clock.h"
#include "platform/dialog_protocol.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_payroll_export_file {
namespace {

// One week after week_monday, which the fixture's comment gives as Monday 7 December.
const QDate shown_monday(2026, 12, 14); // the week the editor shows

// Planned bookings are stored with Actual 0, location 1 and job 1. The finish is start plus
// minutes: 09:00 plus 480 minutes gives 17:00. The times are written both as HH:mm text and as
// date-times.
void planned(int employee_id, const QDate& date, const QTime& start, int minutes) {
    const QDateTime from = make_datetime(date, start);
    const QDateTime to = from.addSecs(60 * minutes);
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
                    " VALUES (:e, :d, 1, 1, 0, 0, :st, :ft, :sdt, :fdt)"),
                {{QStringLiteral(":e"), employee_id},
                 {QStringLiteral(":d"), date},
                 {QStringLiteral(":st"), from.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":ft"), to.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":sdt"), from},
                 {QStringLiteral(":fdt"), to}});
}

// Ann worked 8 hours on Monday 7 and on Tuesday 8 December; the editor shows the planned week of
// Monday 14 December at the front for the cook, with Ann booked 4 hours on the 14th.
struct export_fixture {
    fake_roster_view view;
    scoped_roster_view installed{&view};

    // Staff and bookings are stored before the week of shown_monday is reset and loaded. Day 1
    // then holds Ann's 4-hour booking, which the tests later find as employee_count 1.
    explicit export_fixture(const test_environment& env) {
        g_home_directory = env.home();
        set_folder_globals();
        add_organisation();
        add_employee(1, QStringLiteral("Ann Baker"), QStringLiteral("1043"), 2000);
        planned(1, week_monday, QTime(9, 0), 480);
        planned(1, week_monday.addDays(1), QTime(9, 0), 480);
        planned(1, shown_monday, QTime(9, 0), 240);
        current_week().set_location_id(front);
        test::set_job_description_list({cook});
        test::set_requirement_row(0, 1);
        reset_roster_model(shown_monday);
        current_week().data.booking_view_mode = booking_view_scheduled;
        current_week().set_current_day(1);
        load_unloaded_days();
    }
};

payroll_export_range range(const QDate& from, const QDate& to) {
    return payroll_export_range{from, to};
}

class test_payroll_export : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The span is the day count from From to To. 1 to 7 December is a span of 6 and is accepted. 1
    // to 8 December is a span of 7, eight days counted inclusively, and is refused.
    void checks_of_ok_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("message"); // empty: the export runs
        const QDate dec1(2026, 12, 1);
        QTest::newRow("1 to 7 December, span 6") << dec1 << QDate(2026, 12, 7) << "";
        QTest::newRow("one day") << week_monday << week_monday << "";
        QTest::newRow("1 to 8 December, span 7")
            << dec1 << QDate(2026, 12, 8)
            << "The period selected is greater than 7 days.\r\n\r\nYou can only";
        QTest::newRow("To before From") << week_monday << dec1 << "Start date must be before end date.";
        QTest::newRow("no dates chosen")
            << QDate() << QDate() << "Please select the From Date and the To Date before creating the export";
    }
    // When the message is empty, one file pick is answered and the file is written. Otherwise the
    // message is expected, and no file is picked or written.
    void checks_of_ok() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, message);
        test_environment env;
        export_fixture fixture(env);
        const QString path = env.home() + QStringLiteral("PAYTSHT.INP");
        if (message.isEmpty())
            env.file_picks().answer(path);
        else
            env.boxes().expect(message);

        // The invalid From date of the "no dates chosen" row is passed as an empty range.
        const payroll_export_range chosen = from.isValid() ? range(from, to) : payroll_export_range{};
        QCOMPARE(create_payroll_export(chosen, false), message.isEmpty());

        QCOMPARE(env.file_picks().requests().size(), message.isEmpty() ? 1 : 0);
        QCOMPARE(QFile::exists(path), message.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    void export_of_the_range_puts_the_week_back() {
        test_environment env;
        export_fixture fixture(env);
        const QString path = env.home() + QStringLiteral("PAYTSHT.INP");
        env.file_picks().answer(path);

        // The range covers Ann's two planned 8-hour days, 7 and 8 December.
        QVERIFY(create_payroll_export(range(week_monday, week_monday.addDays(1)), false));

        // Both days share this prefix, with the week beginning 7 December. Each line adds its own
        // date and twelve commas. The lines are joined by "\r\n", and there is no final line
        // break.
        const QByteArray line = "T5,,1043,Week Beginning 07 Dec 2026,O,NORMAL,8,,,20.0000,";
        QCOMPARE(file_bytes(path), line + "07 Dec 2026,,,,,,,,,,,,\r\n" + line + "08 Dec 2026,,,,,,,,,,,,");
        const file_pick_request& request = env.file_picks().requests().first();
        QCOMPARE(request.title, QStringLiteral("Set T5 File Name and Directory"));
        QCOMPARE(request.file_name, QStringLiteral("PAYTSHT"));
        // After the export, the editor is back on the week of 14 December, with day 1 holding Ann
        // and loaded at -1.
        QCOMPARE(current_week().data.week_start_date, shown_monday);
        QCOMPARE(current_week().data.days[1].employee_count, 1);
        QCOMPARE(current_week().data.days[1].loaded, -1);
        CORVANE_VERIFY_BOXES(env);
    }

    void failure_is_reported_and_the_week_put_back() {
        test_environment env;
        export_fixture fixture(env);
        const QString folder = env.home() + QStringLiteral("a folder");
        QVERIFY(QDir().mkpath(folder));
        // A folder is picked as the export file, so writing it fails.
        env.file_picks().answer(folder); // a file that cannot be written
        env.boxes().expect(QStringLiteral("Error: create_attache_t5_file: "));

        // The failure is reported in a box and false is returned. The shown week, the date of day
        // 1, its one employee and the closed progress window are all put back.
        QVERIFY(!create_payroll_export(range(week_monday, week_monday), false));

        QCOMPARE(current_week().data.week_start_date, shown_monday);
        QCOMPARE(current_week().data.days[1].date, shown_monday);
        QCOMPARE(current_week().data.days[1].employee_count, 1);
        QVERIFY(env.progress().windows().first()->closed);
        CORVANE_VERIFY_BOXES(env);
    }

    void shown_day_is_saved_first() {
        test_environment env;
        export_fixture fixture(env);
        // Two more hours typed into the shown day (14 December), not saved yet.
        book(1, 1, period_at(13), period_at(15) - 1, front, cook);
        mark_day_changed(1);
        env.file_picks().answer(env.home() + QStringLiteral("PAYTSHT.INP"));

        QVERIFY(create_payroll_export(range(week_monday, week_monday), false));

        QCOMPARE(db::scalar(QStringLiteral("SELECT finish_datetime FROM Roster_Booking WHERE \"Date\" = :d"),
                            {{QStringLiteral(":d"), shown_monday}})
                     .toString(),
                 QStringLiteral("2026-12-14 15:00:00"));
        // 9:00 to 15:00 fills 24 of the 96 periods of day 1, four periods an hour. The edit
        // survived the export.
        int cells = 0;
        for (int p = 1; p <= 96; ++p)
            cells += current_week().data.days[1].cells(p, 1).location_id > 0 ? 1 : 0;
        QCOMPARE(cells, 24);
    }

    void cancelled_file_dialog_exports_nothing() {
        test_environment env;
        export_fixture fixture(env);
        // An empty answer stands for a cancelled file dialog. Nothing is exported and the week
        // stays as shown.
        env.file_picks().answer(QString());
        QVERIFY(!create_payroll_export(range(week_monday, week_monday), false));
        QCOMPARE(current_week().data.week_start_date, shown_monday);
        CORVANE_VERIFY_BOXES(env);
    }

    void myob_when_export_to_is_not_1() {
        test_environment env;
        export_fixture fixture(env);
        // Any export_to other than 1 takes the MYOB path. Over 7 to 13 December, Ann's two planned
        // days give 2 rows.
        update_user_preference(QStringLiteral("export_to"), 2);
        env.file_picks().answer(env.home() + QStringLiteral("PAYTSHT.INP"));
        env.boxes().expect(QStringLiteral("MYOB export complete: 2 rows"));

        QVERIFY(create_payroll_export(range(week_monday, week_monday.addDays(6)), false));

        QCOMPARE(count_rows(QStringLiteral("report_myop_exp")), 2);
        QCOMPARE(current_week().data.week_start_date, shown_monday);
        CORVANE_VERIFY_BOXES(env);
    }

    void dates_from_the_calendar() {
        test_environment env;
        // No fixture is needed; only the range and the label are tested.
        payroll_export_range chosen;
        // Choosing From while To is empty sets both to the same day.
        QVERIFY(take_from_date(chosen, QDate(2026, 12, 3)));
        QCOMPARE(chosen.to, std::optional<QDate>(QDate(2026, 12, 3))); // one click gives a one-day range
        QVERIFY(take_to_date(chosen, QDate(2026, 12, 5)));
        // A new From keeps the To already chosen.
        QVERIFY(take_from_date(chosen, QDate(2026, 12, 1)));
        QCOMPARE(chosen.from, std::optional<QDate>(QDate(2026, 12, 1)));
        QCOMPARE(chosen.to, std::optional<QDate>(QDate(2026, 12, 5)));
        // A cancelled calendar keeps what was chosen.
        QVERIFY(!take_from_date(chosen, std::nullopt));
        QVERIFY(!take_to_date(chosen, std::nullopt));
        QCOMPARE(chosen.from, std::optional<QDate>(QDate(2026, 12, 1)));
        QCOMPARE(chosen.to, std::optional<QDate>(QDate(2026, 12, 5)));
        QCOMPARE(export_date_label(QDate(2026, 12, 7)), QStringLiteral("Monday, Dec 7 2026"));
    }

    void employees_without_number_stop_the_command() {
        test_environment env;
        export_fixture fixture(env);
        add_employee(2, QStringLiteral("New"), QStringLiteral(""), 2000);
        env.boxes().expect(QStringLiteral("There are Employees with no Employee Number.\r\n\r\nTo create"));
        // The employee with an empty number blocks the command and shows one box. Once a number is
        // set, the second call passes without a box.
        QVERIFY(!can_create_attache_t5_file());
        run(QStringLiteral("UPDATE Employee SET Employee_Number = '7' WHERE Employee_Id = 2"));
        QVERIFY(can_create_attache_t5_file());
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_payroll_export)

} // namespace
} // namespace test_payroll_export_file

#include "test_payroll_export.moc"
