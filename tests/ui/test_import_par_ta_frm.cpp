// The two import windows: picking a file, OK running the import and staying open, Cancel; the
// time-and-attendance window empties timeclock before every import.
#include "interchange/import_par_ta_frm.h"
#include "interchange/import_parameter_data_frm.h"
#include "interchange/interchange_fixture.h"
#include "interchange/ztable_clock_in.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_import_par_ta_frm_file {
namespace {

// Looks up a push button by object name; the template keyword is needed because the window type is
// a template parameter.
template <class W> QPushButton* button(W& window, const char* name) {
    return window.template findChild<QPushButton*>(QLatin1String(name));
}

// Label4 shows the path of the picked import file and is empty until a pick is made.
template <class W> QString label_text(W& window) {
    return window.template findChild<QLabel*>(QStringLiteral("Label4"))->text();
}

// Writes clock.par under the test home with CRLF line ends. The first line is "B ", 34 x
// characters, "Dec 07", 10 spaces and "2026", making 56 characters; the second line is one fixed
// record. The path is returned even when the file could not be opened.
QString punch_file(const test_environment& env) {
    const QString path = env.home() + QStringLiteral("clock.par");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("B " + QByteArray(34, 'x') + "Dec 07" + QByteArray(10, ' ') +
                   "2026\r\nIC004212070009000100\r\n");
    return path;
}

class test_import_par_ta_frm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void designs_data() {
        QTest::addColumn<bool>("time_and_attendance");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("frame");
        QTest::newRow("time and attendance") << true << "Import 'Time and Attendance' Data"
                                             << "Import 'Time and Attendance' Data from file :";
        QTest::newRow("parameter") << false << "Import 'Parameter' Data"
                                   << "Import 'Parameter' Data from file :";
    }
    // Both windows are built in every row, and the row picks which one is checked. Neither window
    // has minimize or maximize buttons.
    void designs() {
        QFETCH(bool, time_and_attendance);
        QFETCH(QString, caption);
        QFETCH(QString, frame);
        import_par_ta_frm time_and_attendance_window;
        import_parameter_data_frm parameter_window;
        QDialog& window = time_and_attendance ? static_cast<QDialog&>(time_and_attendance_window)
                                              : static_cast<QDialog&>(parameter_window);
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(window.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), frame);
        QCOMPARE(button(window, "Command3")->text(), QStringLiteral("<< &Select Import File"));
        QCOMPARE(button(window, "Command1")->text(), QStringLiteral("&OK"));
        QCOMPARE(button(window, "Command4")->text(), QStringLiteral("&Cancel"));
        QVERIFY(label_text(window).isEmpty());
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }

    // OK with no file raises the box and leaves the window open.
    void ok_without_a_file_says_so() {
        test_environment env;
        import_par_ta_frm window;
        window.show();
        env.boxes().expect(QStringLiteral("You must select an Import File first."));
        QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
        QVERIFY(window.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void ok_imports_the_picked_file_and_stays_open() {
        test_environment env;
        // An organisation, employee 1, an installed roster view, a week location, a job list and a
        // requirement row are all set up before start_week. A timeclock row is then inserted to
        // show that the import empties the table.
        add_organisation();
        add_employee(1, QStringLiteral("Ann"), QStringLiteral("42"), 2000);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        current_week().set_location_id(front);
        test::set_job_description_list({cook});
        test::set_requirement_row(0, 1);
        start_week();
        run(QStringLiteral("INSERT INTO timeclock (Employee_Number, Date_Time, Punch_Code, Error_Code)"
                           " VALUES (1, '2026-12-01 09:00:00', 1, 0)"));
        import_par_ta_frm window;
        window.show();
        // Two answers are queued for the two clicks; the second, empty answer is a cancelled pick
        // and leaves Label4 on the first path.
        env.file_picks().answer(punch_file(env));
        env.file_picks().answer(QString()); // a second pick cancelled keeps the first
        QTest::mouseClick(button(window, "Command3"), Qt::LeftButton);
        QTest::mouseClick(button(window, "Command3"), Qt::LeftButton);
        QCOMPARE(label_text(window), env.home() + QStringLiteral("clock.par"));
        QCOMPARE(env.file_picks().requests().first().title, QStringLiteral("Select T&A Import File Name"));
        // The confirmation is answered Yes, then the success box follows.
        env.boxes().expect(QStringLiteral("Are you sure"), mb_yes);
        env.boxes().expect(QStringLiteral("File Import: Successful"));

        QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);

        // One Clock_In row is imported from the file and timeclock is emptied, while the window
        // stays open.
        QCOMPARE(count_rows(QStringLiteral("Clock_In")), 1);
        QCOMPARE(count_rows(QStringLiteral("timeclock")), 0);
        QVERIFY(window.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void timeclock_is_emptied_when_the_import_fails() {
        test_environment env;
        run(QStringLiteral("INSERT INTO timeclock (Employee_Number, Date_Time, Punch_Code, Error_Code)"
                           " VALUES (1, '2026-12-01 09:00:00', 1, 0)"));
        // The window is never shown here. The missing file fails the import after its box, yet the
        // timeclock row is still deleted.
        import_par_ta_frm window;
        env.file_picks().answer(env.home() + QStringLiteral("missing.par"));
        QTest::mouseClick(button(window, "Command3"), Qt::LeftButton);
        env.boxes().expect(QStringLiteral("The import file could not be opened"));
        QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
        QCOMPARE(count_rows(QStringLiteral("timeclock")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void parameter_window_runs_the_requirement_import() {
        test_environment env;
        import_parameter_data_frm window;
        window.show();
        // The box for the failed parameter import names the missing file, and the window stays
        // open.
        env.file_picks().answer(env.home() + QStringLiteral("missing.csv"));
        QTest::mouseClick(button(window, "Command3"), Qt::LeftButton);
        QCOMPARE(env.file_picks().requests().first().title,
                 QStringLiteral("Select Parameter Import File Name"));
        env.boxes().expect(QStringLiteral("missing.csv"));
        QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
        QVERIFY(window.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void cancel_and_close_box_unload() {
        test_environment env;
        import_par_ta_frm time_and_attendance_window;
        time_and_attendance_window.show();
        // Cancel hides the window with the Rejected result.
        QTest::mouseClick(button(time_and_attendance_window, "Command4"), Qt::LeftButton);
        QVERIFY(!time_and_attendance_window.isVisible());
        QCOMPARE(time_and_attendance_window.result(), int(QDialog::Rejected));
        import_parameter_data_frm parameter_window;
        parameter_window.show();
        // Waiting for exposure makes close() act on a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&parameter_window));
        parameter_window.close();
        QVERIFY(!parameter_window.isVisible());
    }
};

CORVANE_TEST_MAIN(test_import_par_ta_frm)

} // namespace
} // namespace test_import_par_ta_frm_file

#include "test_import_par_ta_frm.moc"
#include "roster/model/roster_week.h"
