// The payroll export window and the archive window: dates from the calendar, the checks of OK,
// and the archive run from the window.
#include "app/folders.h"
#include "interchange/archive_roster_bookings_frm.h"
#include "interchange/create_attache_t5_file_frm.h"
#include "platform/clock.h"
#include "support/calendar_answers.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace corvane;
using namespace corvane::test;

namespace test_interchange_windows_file {
namespace {

// Clicks the push button of that object name; a missing button fails through QVERIFY2, which
// returns only from this helper, so the calling test goes on after the failure is recorded.
void click(QWidget& window, const char* name) {
    QPushButton* button = window.findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Text of the named label; the label is dereferenced without a check.
QString label(QWidget& window, const char* name) {
    return window.findChild<QLabel*>(QLatin1String(name))->text();
}

// Saves a picture of the window only when CORVANE_SCREENSHOTS names a folder; with the variable
// unset or empty nothing is written.
void save_screenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(folder + QLatin1Char('/') + name);
}

// Adds one planned booking (Actual 0) for employee 1 at location 1 with job 1, from 09:00 to 10:00
// on the given date; the finish datetime is the start plus 3600 seconds.
void add_booking(const QDate& date) {
    const QDateTime start = make_datetime(date, QTime(9, 0));
    db::execute(
        QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                       " Actual, start_time, finish_time, start_datetime, finish_datetime)"
                       " VALUES (1, :d, 1, 1, 0, '09:00', '10:00', :s, :f)"),
        {{QStringLiteral(":d"), date},
         {QStringLiteral(":s"), start},
         {QStringLiteral(":f"), start.addSecs(3600)}});
}

class test_interchange_windows : public QObject {
    Q_OBJECT

private slots:
    // Unloads both windows and then delivers posted DeferredDelete events, so any window released
    // with deleteLater is destroyed before the next test loads a fresh one.
    void cleanup() {
        unload_form<create_attache_t5_file_frm>();
        unload_form<archive_roster_bookings_frm>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A fresh export window has the first option checked and shows no From or To date until the
    // calendar gives one.
    void export_window_controls() {
        test_environment env;
        create_attache_t5_file_frm& window = form<create_attache_t5_file_frm>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Create ATTACHE T5 File"));
        QCOMPARE(window.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Create ATTACHE T5 File"));
        QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
        QCOMPARE(window.findChild<QRadioButton*>(QStringLiteral("Option2"))->text(),
                 QStringLiteral("Use Actual Punch Clock Times"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Command2"))->text(),
                 QStringLiteral("<< Select &From Date"));
        QVERIFY(label(window, "Label3").isEmpty());
        QVERIFY(label(window, "Label4").isEmpty());
    }

    // The zero-delay timer fires once the calendar's own event loop runs, and clicks its Command2,
    // which closes it on the date it opened with.
    void export_dates_from_the_calendar() {
        test_environment env;
        create_attache_t5_file_frm& window = form<create_attache_t5_file_frm>();
        window.show();
        // The calendar's own OK: it opens on today.
        QTimer::singleShot(0, [] {
            QTest::mouseClick(
                shown_dialog<calendar_frm>()->findChild<QPushButton*>(QStringLiteral("Command2")),
                Qt::LeftButton);
        });
        click(window, "Command2");
        // Picking only the From date fills both labels with it, in the format "dddd, MMM d yyyy".
        const QString today = clock_today().toString(QStringLiteral("dddd, MMM d yyyy"));
        QCOMPARE(label(window, "Label3"), today);
        QCOMPARE(label(window, "Label4"), today); // one click gives a one-day range
        // answer_calendar sets the reply for the next calendar, so each pick is primed before the
        // button that opens it.
        answer_calendar(QDate(2026, 12, 7));
        click(window, "Command3");
        QCOMPARE(label(window, "Label4"), QStringLiteral("Monday, Dec 7 2026"));
        answer_calendar(QDate(2026, 12, 1));
        click(window, "Command2");
        QCOMPARE(label(window, "Label3"), QStringLiteral("Tuesday, Dec 1 2026"));
        QCOMPARE(label(window, "Label4"), QStringLiteral("Monday, Dec 7 2026")); // kept
        // A cancelled calendar keeps the date shown.
        answer_calendar(std::nullopt);
        click(window, "Command2");
        QCOMPARE(*window.range().from, QDate(2026, 12, 1));
        QCOMPARE(label(window, "Label3"), QStringLiteral("Tuesday, Dec 1 2026"));
        save_screenshot(window, QStringLiteral("create_attache_t5_file_frm.png"));
        QVERIFY(shown_dialog<calendar_frm>() == nullptr);
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row gives the dates picked and the message OK must show, or an empty message when the
    // checks pass and the Save dialog is asked for instead. Dec 1 to Dec 8 is 7 days apart and is
    // refused; Dec 1 to Dec 7, 6 days apart, passes.
    void export_ok_checks_the_range_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("message"); // empty: the Save dialog comes
        QTest::newRow("no dates")
            << QDate() << QDate()
            << "Please select the From Date and the To Date before creating the export file.";
        QTest::newRow("span of 7 days")
            << QDate(2026, 12, 1) << QDate(2026, 12, 8) << "The period selected is greater than 7 days.";
        QTest::newRow("to before from")
            << QDate(2026, 12, 8) << QDate(2026, 12, 7) << "Start date must be before end date.";
        QTest::newRow("span of 6 days") << QDate(2026, 12, 1) << QDate(2026, 12, 7) << QString();
    }

    void export_ok_checks_the_range() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, message);
        test_environment env;
        create_attache_t5_file_frm& window = form<create_attache_t5_file_frm>();
        // The no-dates row opens no calendar, so OK meets both dates unset.
        if (from.isValid()) {
            answer_calendar(from);
            click(window, "Command2");
            answer_calendar(to);
            click(window, "Command3");
        }
        if (!message.isEmpty())
            env.boxes().expect(message);
        // The Save dialog's answer is primed with an empty name, a cancel, so a passing row stops
        // there without writing a file.
        env.file_picks().answer(QString()); // the Save dialog, cancelled
        click(window, "Command1");
        CORVANE_VERIFY_BOXES(env);
        // The Save dialog is asked for only when no message was shown, and then with its own
        // title.
        QCOMPARE(env.file_picks().requests().size(), message.isEmpty() ? 1 : 0);
        if (message.isEmpty())
            QCOMPARE(env.file_picks().requests().first().title,
                     QStringLiteral("Set T5 File Name and Directory"));
        QVERIFY(is_loaded<create_attache_t5_file_frm>()); // modeless, it stays open
    }

    // Bookings on Dec 9 and Dec 10 with the cut at Dec 10: only the Dec 9 booking lies before it,
    // so the box reports 1 booking moved and one row is left.
    void archive_window_moves_old_bookings() {
        test_environment env;
        set_folder_globals();
        g_home_directory = env.home();
        add_booking(QDate(2026, 12, 9));
        add_booking(QDate(2026, 12, 10));
        archive_roster_bookings_frm& window = form<archive_roster_bookings_frm>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Archive Roster Bookings"));
        QCOMPARE(window.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Archive bookings before this date :"));
        // Command4, the button that closes the window, is the default one.
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("Command4"))->isDefault());
        window.show();
        answer_calendar(QDate(2026, 12, 10));
        click(window, "Command2");
        QCOMPARE(label(window, "Label3"), QStringLiteral("Thursday, Dec 10 2026"));
        // A cancelled second calendar keeps Dec 10 as the cut.
        answer_calendar(std::nullopt);
        click(window, "Command2");
        QCOMPARE(label(window, "Label3"), QStringLiteral("Thursday, Dec 10 2026"));
        save_screenshot(window, QStringLiteral("archive_roster_bookings_frm.png"));
        const QString file = env.home() + QStringLiteral("archive-10-12-2026.kdb");
        env.file_picks().answer(file);
        env.boxes().expect(
            QStringLiteral("Archive complete.\r\n\r\n1 roster bookings and 0 workforce requirement"));
        click(window, "Command1");
        CORVANE_VERIFY_BOXES(env);
        // The Save dialog is offered a name ending in backup/ followed by the cut date as
        // dd-MM-yyyy.
        QVERIFY(env.file_picks().requests().first().file_name.endsWith(QLatin1String("backup/10-12-2026")));
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 1);
        // After the run the working directory is the home directory.
        QCOMPARE(QDir::currentPath() + QLatin1Char('/'),
                 QDir(g_home_directory).absolutePath() + QLatin1Char('/'));
        QVERIFY(is_loaded<archive_roster_bookings_frm>()); // stays open
        click(window, "Command4");
        QVERIFY(!is_loaded<archive_roster_bookings_frm>());
    }

    // OK with no date shows the request for one; the file answer primed for the Save dialog goes
    // unused, no archive file appears and the booking stays.
    void archive_window_asks_for_a_date() {
        test_environment env;
        set_folder_globals();
        g_home_directory = env.home();
        add_booking(QDate(2026, 12, 9));
        archive_roster_bookings_frm& window = form<archive_roster_bookings_frm>();
        env.file_picks().answer(env.home() + QStringLiteral("archive.kdb"));
        env.boxes().expect(QStringLiteral(
            "Please Select a Date before wich you would like all Roster Bookings to be Archived"));
        click(window, "Command1");
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(!QFileInfo::exists(env.home() + QStringLiteral("archive.kdb")));
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 1);
    }
};

CORVANE_TEST_MAIN(test_interchange_windows)

} // namespace
} // namespace test_interchange_windows_file

#include "test_interchange_windows.moc"
