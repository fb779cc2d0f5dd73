// The QuickBooks export: the request file (numbering, durations from whole periods, escaped names),
// the exchange through a fake processor, refused entries, failures, and the default processor.
#include "app/folders.h"
#include "interchange/interchange_fixture.h"
#include "interchange/quickbooks_processor.h"
#include "interchange/vendor_quicken_sdk.h"
#include "platform/clock.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_vendor_quicken_sdk_file {
namespace {

// Job description 2 is the ' Waiter ' row that export_fixture inserts.
constexpr int waiter = 2;

// The fake records each call in calls, keeps the last request text it was given, and answers with
// response or throws; it stands in for the QuickBooks processor.
class fake_processor final : public quickbooks_request_processor {
public:
    QString response;
    bool fail_on_request = false;
    QStringList calls;
    QString request;

    // The fake always reports itself available, so the export goes on to the exchange instead of
    // the path for a missing SDK.
    bool is_available() override { return true; }
    void open_connection(const QString& id, const QString& name) override {
        calls << QStringLiteral("open(%1,%2)").arg(id, name);
    }
    QString begin_session(const QString& file, int mode) override {
        calls << QStringLiteral("begin(%1,%2)").arg(file).arg(mode);
        // The ticket is fixed, so the tests can expect the same "ticket-1" in process and end.
        return QStringLiteral("ticket-1");
    }
    QString process_request(const QString& ticket, const QString& text) override {
        calls << QStringLiteral("process(%1)").arg(ticket);
        // The request is stored before the possible throw, so a failing exchange still leaves the
        // sent text behind to check.
        request = text;
        if (fail_on_request)
            throw run_time_error(-2147220472, QStringLiteral("process_request"),
                                 QStringLiteral("Could not start QuickBooks."));
        return response;
    }
    void end_session(const QString& ticket) override { calls << QStringLiteral("end(%1)").arg(ticket); }
    void close_connection() override { calls << QStringLiteral("close"); }
};

struct installed_processor {
    fake_processor processor;
    // processor is declared before previous, so it already exists when its address is installed;
    // the destructor restores whatever was installed before, even if a test fails.
    quickbooks_request_processor* previous = set_quickbooks_processor(&processor);
    ~installed_processor() { set_quickbooks_processor(previous); }
};

QString responses(const QStringList& parts) {
    // The status elements are wrapped in the QBXML response envelope; with no parts, the envelope
    // holds no statuses.
    return QStringLiteral("<?xml version=\"1.0\" ?><QBXML><QBXMLMsgsRs>") + parts.join(QString()) +
           QStringLiteral("</QBXMLMsgsRs></QBXML>");
}

QString status(int id, const QString& severity, const QString& code, const QString& message) {
    // arg(id) fills %1, then code, severity and message fill %2, %3 and %4, so statusCode receives
    // the code even though severity is the second parameter.
    return QStringLiteral("<TimeTrackingAddRs requestID=\"%1\" statusCode=\"%2\" statusSeverity=\"%3\" "
                          "statusMessage=\"%4\"/>")
        .arg(id)
        .arg(code, severity, message);
}

// An attended booking of roster day `day` from one time for so many minutes.
void attended(int employee_id, int day, const QTime& start, int minutes, int job_description_id) {
    // Roster day 1 is week_monday itself; every booking here goes to location front with Actual =
    // 1 and no breaks.
    const QDateTime from = make_datetime(week_monday.addDays(day - 1), start);
    // A minutes value of 0 gives a finish equal to the start, which is how Eli's 0-hour entry is
    // made.
    const QDateTime to = from.addSecs(60 * minutes);
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
                    " VALUES (:e, :d, :l, :j, 1, 0, :st, :ft, :sdt, :fdt)"),
                {{QStringLiteral(":e"), employee_id},
                 {QStringLiteral(":d"), week_monday.addDays(day - 1)},
                 {QStringLiteral(":l"), front},
                 {QStringLiteral(":j"), job_description_id},
                 {QStringLiteral(":st"), from.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":ft"), to.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":sdt"), from},
                 {QStringLiteral(":fdt"), to}});
}

// Three people attended on Monday at the front: Ann as cook, then 6.5 h as waiter; "Smith & Sons"
// as cook, then half an hour as waiter; "Cara <Lee>" an hour as cook, then 7.25 h as waiter. Ann
// also waited 2 h on Tuesday.
// The editor shows Monday at the front for the cook in the actual-attendance view.
struct export_fixture {
    fake_roster_view view;
    // installed is declared after view so that it installs a view that already exists;
    // previous_home is captured before the constructor body changes g_home_directory.
    scoped_roster_view installed{&view};
    QString previous_home = g_home_directory;

    explicit export_fixture(const test_environment& env) {
        // The home directory is redirected into the environment before set_folder_globals, so the
        // import/export folder lands inside the test home.
        g_home_directory = env.home();
        set_folder_globals();
        add_organisation();
        run(QStringLiteral(
            "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (2, ' Waiter ')"));
        add_employee(1, QStringLiteral("Ann Baker"), QStringLiteral("1"), 2000);
        // The & and <> in these names must come out escaped in the XML request.
        add_employee(2, QStringLiteral("Smith & Sons"), QStringLiteral("2"), 2000);
        add_employee(3, QStringLiteral("Cara <Lee>"), QStringLiteral("3"), 2000);
        attended(1, 1, QTime(8, 0), 240, cook);
        attended(1, 1, QTime(12, 0), 390, waiter);
        attended(2, 1, QTime(9, 0), 240, cook);
        attended(2, 1, QTime(13, 0), 30, waiter);
        attended(3, 1, QTime(12, 0), 60, cook);
        attended(3, 1, QTime(13, 0), 435, waiter);
        attended(1, 2, QTime(10, 0), 120, cook);
        attended(1, 2, QTime(12, 0), 120, waiter);
        // The editor is set to location front with only cook in its job-description list, then the
        // actual view of day 1 is loaded, which is the state the export commands start from.
        current_week().set_location_id(front);
        test::set_job_description_list({cook});
        test::set_requirement_row(0, 1);
        start_week();
        current_week().data.booking_view_mode = booking_view_actual;
        current_week().set_current_day(1);
        load_unloaded_days();
    }
    // The destructor puts back the home directory that was in place before the fixture.
    ~export_fixture() { g_home_directory = previous_home; }
};

QString log_text() {
    // The log is read as Latin-1, so only its ASCII parts are checked.
    return QString::fromLatin1(file_bytes(log_file_path()));
}

class test_vendor_quicken_sdk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void request_of_the_shown_day() {
        test_environment env;
        export_fixture fixture(env);
        // true asks for the shown day only, here roster day 1 at front for waiters; the file
        // always has the same name in the import/export folder.
        const QString path = create_quicken_xml_file(true, 1, front, waiter);
        QCOMPARE(path, env.home() + g_import_export_folder + QStringLiteral("CorvaneToQuickbooks.xml"));
        QCOMPARE(file_bytes(path), file_bytes(test_file(QStringLiteral("quickbooks_request_day.xml"))));
    }

    // The request lists the staff of the job description chosen for the export, whatever job
    // description the editor shows; the editor's week is loaded for its own selection afterwards.
    void requests_follow_the_chosen_job_description_data() {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("chosen");
        // In request order, each entry pairs the escaped name with its ISO 8601 duration; for
        // example, Ann's 390 waiter minutes become PT6H30M and Cara's 435 become PT7H15M.
        QTest::addColumn<QStringList>("requests"); // name and duration, in request order
        // Eli clocked in and out at once: a request of 0 hours.
        QTest::newRow("editor on cooks, export of waiters")
            << cook << waiter
            << QStringList{"Ann Baker PT6H30M", "Smith &amp; Sons PT0H30M", "Cara &lt;Lee&gt; PT7H15M",
                           "Dev Ng PT2H0M", "Eli Ode PT0H0M"};
        QTest::newRow("editor on waiters, export of cooks")
            << waiter << cook
            << QStringList{"Ann Baker PT4H0M", "Smith &amp; Sons PT4H0M", "Cara &lt;Lee&gt; PT1H0M"};
        QTest::newRow("both on cooks")
            << cook << cook
            << QStringList{"Ann Baker PT4H0M", "Smith &amp; Sons PT4H0M", "Cara &lt;Lee&gt; PT1H0M"};
    }
    void requests_follow_the_chosen_job_description() {
        QFETCH(int, shown);
        QFETCH(int, chosen);
        QFETCH(QStringList, requests);
        test_environment env;
        export_fixture fixture(env);
        // Dev and Eli waited only.
        add_employee(4, QStringLiteral("Dev Ng"), QStringLiteral("4"), 2000);
        // Dev and Eli are added after the fixture and only as waiters, so they are absent from a
        // cook view but must still be in a waiter export.
        attended(4, 1, QTime(14, 0), 120, waiter);
        add_employee(5, QStringLiteral("Eli Ode"), QStringLiteral("5"), 2000);
        attended(5, 1, QTime(15, 0), 0, waiter);
        test::set_job_description_list({shown});
        // The editor's week is rebuilt and reloaded for the job description now shown.
        initialise_roster_week();
        load_unloaded_days();
        // The lambda lists day 1's employee ids by position, from 1 to employee_count.
        const auto shown_staff = [] {
            QList<int> ids;
            const roster_day_record& day = current_week().data.days[1];
            for (int position = 1; position <= day.employee_count; ++position)
                ids << day.employees[position].employee_Id;
            return ids;
        };
        // The editor's staff are recorded before the export, so the later comparison shows the
        // export restored the editor's own selection.
        const QList<int> editor_staff = shown_staff();

        const QString text = QString::fromUtf8(file_bytes(create_quicken_xml_file(true, 1, front, chosen)));

        QStringList seen;
        const QRegularExpression entry(
            QStringLiteral("<EntityRef><FullName>(.*?)</FullName>.*?<Duration>(\\w+)<"));
        for (auto it = entry.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            seen << match.captured(1) + u' ' + match.captured(2);
        }
        QCOMPARE(seen, requests);
        QCOMPARE(shown_staff(), editor_staff);
        CORVANE_VERIFY_BOXES(env);
    }

    void week_request_numbers_across_days() {
        test_environment env;
        export_fixture fixture(env);
        // false asks for the whole week, so Tuesday's 2 waiter hours for Ann are added to Monday's
        // three entries.
        const QString text = QString::fromUtf8(file_bytes(create_quicken_xml_file(false, 1, front, waiter)));
        QStringList seen;
        const QRegularExpression entry(QStringLiteral(
            "requestID=\"(\\d+)\"><TimeTrackingAdd><TxnDate>([0-9-]+)</TxnDate>.*?<Duration>(\\w+)<"));
        for (auto it = entry.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            seen << match.captured(1) + u' ' + match.captured(2) + u' ' + match.captured(3);
        }
        // Tuesday's entry gets ID 4, right after Monday's three.
        QCOMPARE(seen, (QStringList{"1 2026-12-07 PT6H30M", "2 2026-12-07 PT0H30M", "3 2026-12-07 PT7H15M",
                                    "4 2026-12-08 PT2H0M"}));
    }

    void accepted_exchange() {
        test_environment env;
        export_fixture fixture(env);
        installed_processor installed;
        // Info and Warn statuses both count as accepted, so a 530 warning does not fail the
        // export.
        installed.processor.response =
            responses({status(1, "Info", "0", "Status OK"), status(2, "Info", "0", "OK"),
                       status(3, "Warn", "530", "Minor")});
        env.boxes().expect(QStringLiteral("The 'Time & Attedance' Export to Quickbooks was Successful!!"));

        QVERIFY(export_quickbooks_now(true, waiter));

        // The connection is opened, the session begun, the request processed, and the session
        // ended and closed in that order, with empty connection id and file arguments.
        QCOMPARE(installed.processor.calls,
                 (QStringList{"open(,Corvane)", "begin(,2)", "process(ticket-1)", "end(ticket-1)", "close"}));
        QCOMPARE(installed.processor.request.toUtf8(),
                 file_bytes(test_file(QStringLiteral("quickbooks_request_day.xml"))));
        // The raw response is saved at quickbooks_response_path.
        QCOMPARE(QString::fromLatin1(file_bytes(quickbooks_response_path())), installed.processor.response);
        QCOMPARE(env.boxes().shown().first().style, mb_ok_only | mb_exclamation);
        // After the exchange the shown day 1 is displayed once again.
        QCOMPARE(fixture.view.count_calls(QStringLiteral("display_roster_day(1,")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void refused_entries_report_the_first() {
        test_environment env;
        export_fixture fixture(env);
        installed_processor installed;
        installed.processor.response =
            responses({status(1, "Info", "0", "Status OK"),
                       status(2, "Error", "3140", "There is an invalid reference to QuickBooks Employee"),
                       status(3, "Error", "3180", "Second refusal")});
        env.boxes().expect(
            QStringLiteral("The following error was returned from Quickbooks :\r\n\r\n"
                           "Quickbooks Error: '3140 - There is an invalid reference to QuickBooks "
                           "Employee'\r\n\r\nThis means"));

        QVERIFY(!export_quickbooks_now(true, waiter));

        QCOMPARE(env.boxes().shown().size(), 1);
        QVERIFY(!env.boxes().shown().first().text.contains(QStringLiteral("Second refusal")));
        // The log line starts with the function name and a tab, then a number of its own directly
        // before the refusal message.
        QVERIFY(log_text().contains(
            QStringLiteral("post_quicken_xml_stream\t-2147221404There is an invalid reference "
                           "to QuickBooks Employee\r\n\r\nXML Export Error: Corvane to "
                           "Quickbooks.")));
        // mid(3) skips open, begin and process; the session is still ended and the connection
        // closed after a refusal.
        QCOMPARE(installed.processor.calls.mid(3), (QStringList{"end(ticket-1)", "close"}));
        CORVANE_VERIFY_BOXES(env);
    }

    void other_failures_are_told_and_logged_data() {
        QTest::addColumn<bool>("fail_on_request");
        QTest::addColumn<QString>("response");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QStringList>("closing");
        QTest::newRow("the processor fails")
            << true << ""
            << "Could not start QuickBooks." << QStringList{"end(ticket-1)", "close"};
        QTest::newRow("the response is not XML")
            << false << "<QBXML><unclosed"
            << "not readable XML" << QStringList{"end(ticket-1)", "close"};
    }
    void other_failures_are_told_and_logged() {
        QFETCH(bool, fail_on_request);
        QFETCH(QString, response);
        QFETCH(QString, told);
        QFETCH(QStringList, closing);
        test_environment env;
        export_fixture fixture(env);
        installed_processor installed;
        installed.processor.fail_on_request = fail_on_request;
        installed.processor.response = response;
        env.boxes().expect(QStringLiteral("The 'Time & Attendance' export to Quickbooks failed:"));

        // false exports the whole week, so these failures are checked on the week path as well.
        QVERIFY(!export_quickbooks_now(false, waiter));

        QVERIFY(env.boxes().shown().first().text.contains(told));
        QVERIFY(log_text().contains(QStringLiteral("post_quicken_xml_stream\t")));
        QCOMPARE(installed.processor.calls.mid(3), closing);
        CORVANE_VERIFY_BOXES(env);
    }

    void default_processor_says_where_the_request_is() {
        test_environment env;
        export_fixture fixture(env);
        env.boxes().expect(QStringLiteral("needs the QuickBooks SDK"));

        // With no fake installed, the default processor fails, but it first leaves the request
        // file in place and names its path in the box.
        QVERIFY(!export_quickbooks_now(true, waiter));

        QVERIFY(env.boxes().shown().first().text.contains(quickbooks_request_path()));
        QVERIFY(QFile::exists(quickbooks_request_path()));
        // No response file is written when there was no exchange.
        QVERIFY(!QFile::exists(quickbooks_response_path()));
        CORVANE_VERIFY_BOXES(env);
    }

    void no_job_description_no_exchange() {
        test_environment env;
        export_fixture fixture(env);
        installed_processor installed;
        env.boxes().expect(QStringLiteral("Please select a Job Description"));
        // A job description id of 0 stops the export before any processor call and before any
        // request file is written.
        QVERIFY(!export_quickbooks_now(true, 0));
        QVERIFY(installed.processor.calls.isEmpty());
        QVERIFY(!QFile::exists(quickbooks_request_path()));
        CORVANE_VERIFY_BOXES(env);
    }

    void shown_day_is_saved_before_the_week_reloads() {
        test_environment env;
        export_fixture fixture(env);
        installed_processor installed;
        // An empty response holds no statuses and counts as success.
        installed.processor.response = responses({});
        // An attended hour typed into the shown day, not saved yet: Smith waits 10:00 to 11:00.
        book(1, 2, period_at(13), period_at(14) - 1, front, waiter);
        for (int p = period_at(13); p < period_at(14); ++p)
            current_week().data.days[1].cells(p, 2).actual = -1;
        // Marking the day changed makes the edit unsaved, so the export has to save it before
        // reloading the week.
        mark_day_changed(1);
        env.boxes().expect(QStringLiteral("Successful"));

        QVERIFY(export_quickbooks_now(true, waiter));

        // The request must contain the new one-hour waiter entry, which is only there if the save
        // came first.
        QVERIFY(installed.processor.request.contains(QStringLiteral(
            "<FullName>Smith &amp; Sons</FullName></EntityRef><CustomerRef><FullName>Waiter</FullName>"
            "</CustomerRef><Duration>PT1H0M</Duration>")));
        CORVANE_VERIFY_BOXES(env);
    }

    // Another planner keeps the file while the export reads the week for its job description: the
    // week goes back to what the editor held (not an emptied or partly read one), and the busy
    // failure goes on to the command, which tells it.
    void busy_file_leaves_the_week_as_held() {
        test_environment env;
        export_fixture fixture(env);
        // The second connection holds the exclusive lock only inside the inner block, while
        // create_quicken_xml_file runs.
        second_connection other(env);
        const short_lock_wait wait;
        const auto employees_of = [](int day) {
            QList<int> ids;
            const roster_day_record& record = current_week().data.days[day];
            for (int position = 1; position <= record.employee_count; ++position)
                ids << record.employees[position].employee_Id;
            return ids;
        };
        // The staff and the loaded flag of day 1 are recorded so that they can be compared after
        // the busy failure.
        const QList<int> monday = employees_of(1);
        const int monday_loaded = current_week().data.days[1].loaded;
        QVERIFY(!monday.isEmpty());
        {
            exclusive_lock lock(other);
            lock.take();
            try {
                create_quicken_xml_file(true, 1, front, waiter);
                // Reaching this line means the busy failure was swallowed instead of being passed
                // on as a run_time_error.
                QFAIL("the busy file was not passed on");
            } catch (const run_time_error& error) {
                // Only a busy-database error is accepted here; any other run_time_error fails the
                // check.
                QVERIFY(is_database_busy(error));
            }
        }
        // After the lock is released, the week start, day 1's staff and its loaded flag must all
        // match what was recorded.
        QCOMPARE(current_week().data.week_start_date, week_monday);
        QCOMPARE(employees_of(1), monday);
        QCOMPARE(current_week().data.days[1].loaded, monday_loaded);
        CORVANE_VERIFY_BOXES(env);
    }

    // Another planner keeps the file from the start of the export: its box says what became of the
    // shown day. Unedited, nothing was written, and the box says only that nothing was exported;
    // with an edit, the save could not be made and the edit is still on the screen.
    void the_busy_box_says_what_was_saved_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("unedited day") << false << QStringLiteral("Nothing was exported.");
        QTest::newRow("edited day (control)")
            << true << QStringLiteral("Nothing was exported, and the changes on your screen have been kept.");
    }
    void the_busy_box_says_what_was_saved() {
        QFETCH(bool, edited);
        QFETCH(QString, outcome);
        test_environment env;
        export_fixture fixture(env);
        installed_processor installed;
        if (edited) {
            // In the edited row, this adds the same unsaved attended hour as the shown-day-save
            // test.
            book(1, 2, period_at(13), period_at(14) - 1, front, waiter);
            for (int p = period_at(13); p < period_at(14); ++p)
                current_week().data.days[1].cells(p, 2).actual = -1;
            mark_day_changed(1);
        }
        // The booking count is taken before the lock, so it can show that the failed export saved
        // nothing.
        const int rows_before = count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking"));
        second_connection other(env);
        const short_lock_wait wait;
        {
            exclusive_lock lock(other);
            lock.take();
            // The box is expected inside the lock scope, because the export meets the lock as it
            // starts.
            env.boxes().expect(outcome);
            QVERIFY(!export_quickbooks_now(true, waiter));
        }
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts().size(), 1);
        // The outcome sentence must follow a blank line and be followed by the retry advice, and
        // the box must never claim anything was saved.
        QVERIFY(env.boxes().texts().first().contains(QStringLiteral("\r\n\r\n") + outcome +
                                                     QStringLiteral(" Please try again in a moment.")));
        QVERIFY(!env.boxes().texts().first().contains(QStringLiteral("had been saved")));
        // No processor call is made, so the busy failure stops the export before the exchange.
        QVERIFY(installed.processor.calls.isEmpty());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking")), rows_before);
        // The edited day stays unsaved, and the unedited day stays clean.
        QCOMPARE(day_has_unsaved_changes(1), edited);
    }

    void editor_command_checks_data() {
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<QString>("message");
        QTest::newRow("planned view")
            << int(booking_view_scheduled) << cook << "'Actual Roster Bookings' view mode";
        QTest::newRow("no job description")
            << int(booking_view_actual) << 0 << "Please select a 'Class/Job Description'";
        QTest::newRow("ready") << int(booking_view_actual) << cook << "";
    }
    void editor_command_checks() {
        QFETCH(int, view_mode);
        QFETCH(int, job_description_id);
        QFETCH(QString, message);
        test_environment env;
        g_home_directory = env.home();
        set_folder_globals();
        fake_roster_view view;
        scoped_roster_view installed(&view);
        test::set_job_description_list({job_description_id});
        current_week().data.booking_view_mode = view_mode;
        if (!message.isEmpty())
            env.boxes().expect(message);
        // The check passes only when no message is expected, and each refusal shows its message in
        // a box.
        QCOMPARE(can_export_to_quickbooks(), message.isEmpty());
        CORVANE_VERIFY_BOXES(env);
        // Only a missing job description sends the user to the job-description list.
        QCOMPARE(view.count_calls(QStringLiteral("focus_class_job_description_combo")),
                 job_description_id == 0 ? 1 : 0);
    }

    void job_descriptions_of_the_location() {
        test_environment env;
        g_home_directory = env.home();
        set_folder_globals();
        add_organisation();
        run(QStringLiteral(
            "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (2, 'Barista'),"
            " (3, 'Driver')"));
        // Department 2 and its class 2 belong to location 2, so Driver, paid only in class 2, must
        // not appear for front.
        run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                           " VALUES (2, 'Transport', 'TRN')"));
        // Location 3 is linked to no department, which is why it gives an empty list.
        run(QStringLiteral(
            "INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 1), (2, 2)"));
        run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 1), (2, 2)"));
        run(QStringLiteral(
            "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
            " VALUES (1, 1, 2000), (1, 2, 2100), (1, 1, 2200), (2, 3, 2500)"));
        // The expected list is ordered by description, Barista before Cook, and each name is
        // paired with its job description id.
        const QList<QPair<QString, int>> expected{{QStringLiteral("Barista"), 2},
                                                  {QStringLiteral("Cook"), 1}};
        QCOMPARE(quickbooks_job_descriptions(front), expected);
        QCOMPARE(quickbooks_job_descriptions(3), (QList<QPair<QString, int>>{}));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_vendor_quicken_sdk)

} // namespace
} // namespace test_vendor_quicken_sdk_file

#include "test_vendor_quicken_sdk.moc"
