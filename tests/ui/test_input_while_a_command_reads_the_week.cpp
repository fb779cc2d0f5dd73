// A command that reads the week before its progress window shows (the swap of preferred days off,
// the sign-on sheet, the payroll export started from its window) lets the loop run after each day
// it reads. What the planner does to the editor then (a click on a day, the shortcut of another
// booking view) is never acted on: the command goes on in the view and on the day it began with, so
// it saves, prints and exports the planned week, and the attendance on the file stays as it was.
#include "app/folders.h"
#include "interchange/create_attache_t5_file_frm.h"
#include "platform/command_hold.h"
#include "platform/progress.h"
#include "reports/report_test_support.h"
#include "roster/auto/percent_complete_frm.h"
#include "roster/auto/percent_t5_complete_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/attendance_fixture.h"
#include "support/calendar_answers.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "../roster/auto/pass_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_input_while_a_command_reads_the_week_file {
namespace {

const QDate monday(2026, 12, 7);
const QDate tuesday = monday.addDays(1);

enum class command { swap_days_off, sign_on_sheet, payroll_export };

// The attendance organisation, with an exchange for the swap of preferred days off to make: Ava (1)
// prefers Monday off and works 09:00-13:00 there; Eve (5), a Waiter too, works the same hours on
// Tuesday. Both may work any hour of any day.
void add_organisation_with_an_exchange() {
    add_attendance_organisation();
    limit_the_class_hours();
    run(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, "
                       "Class_Id, Description_Id, Pay_Rate) VALUES (5, 1, 'Eve Frost', '0005', 1, 1, 2500)"));
    run(QStringLiteral("UPDATE Employee SET Preferred_Day_Off_1 = 1 WHERE Employee_Id = 1"));
    book_hours(5, tuesday, 9, 13);
    for (const int employee_id : {1, 5})
        for (int weekday = 1; weekday <= 7; ++weekday)
            db::execute(
                QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                               " use_date, \"date\") VALUES (:id, :w, 1, 96, 0, '2005-01-01 00:00:00')"),
                {{QStringLiteral(":id"), employee_id}, {QStringLiteral(":w"), weekday}});
    write_availability_texts();
}

// Every attendance row on the file as comparable text, in a stable order.
QStringList attendance_rows() {
    QStringList rows;
    for (int day = 0; day < 7; ++day)
        for (const QString& row :
             booking_rows_of(monday.addDays(day).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))))
            if (row.section(u'|', 3, 3) != QLatin1String("0"))
                rows << row;
    return rows;
}

// The planner comes to the editor, clicks Tuesday's button and presses Ctrl+A (View 'Actual
// Attendance'), as the window system gives them: through the application, shortcut first.
void give_the_planners_input(roster_frm& editor) {
    QApplication::setActiveWindow(&editor);
    QTest::mouseClick(&editor_child<QPushButton>(editor, "button(1)"), Qt::LeftButton);
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
}

// The sign-on sheet's rows as printed: the employee and the first shift's hours, of those who work.
QStringList printed_sign_on_rows(const recording_previews& previews) {
    const auto printed = previews.read_printed();
    db::query q(QStringLiteral("SELECT employee_Id, \"1_From\", \"1_To\" FROM report_monday"
                               " WHERE hours_on > 0 ORDER BY employee_Id"));
    q.exec();
    QStringList rows;
    while (q.next())
        rows
            << QStringLiteral("%1 %2-%3").arg(q.integer(0)).arg(q.value(1).toString(), q.value(2).toString());
    return rows;
}

// The program's own progress windows, as the command shows them, instead of the scripted ones.
class program_progress_windows {
public:
    program_progress_windows() : previous_(set_progress_service(nullptr)) { install_progress_windows(); }
    ~program_progress_windows() { set_progress_service(previous_); }
    program_progress_windows(const program_progress_windows&) = delete;
    program_progress_windows& operator=(const program_progress_windows&) = delete;

private:
    progress_service* previous_;
};

QPushButton& button_of(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QLatin1String(name));
    if (!button)
        qFatal("no button %s", name);
    return *button;
}

class test_input_while_a_command_reads_the_week : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_form<create_attache_t5_file_frm>();
        unload_form<percent_t5_complete_frm>();
        unload_form<percent_complete_frm>();
        unload_form<roster_frm>();
        end_editor_session();
    }

    void input_as_the_week_is_read_is_never_acted_on_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("swap of preferred days off") << int(command::swap_days_off);
        QTest::newRow("sign-on sheet") << int(command::sign_on_sheet);
        QTest::newRow("payroll export from its window") << int(command::payroll_export);
    }
    void input_as_the_week_is_read_is_never_acted_on() {
        QFETCH(int, which);
        test_environment env;
        use_shipped_reports(env);
        write_attendance_configuration(env);
        add_organisation_with_an_exchange();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        // With its menus on the bar: a shortcut lives only there.
        roster_frm& editor = open_editor(QRect(0, 0, 1024, 768), editor_menu_bar::shown);
        pick_job_description(editor, QStringLiteral("Waiter"));
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        const program_progress_windows progress_windows;
        recording_previews previews;
        const QStringList attendance_before = attendance_rows();
        QVERIFY(!attendance_before.isEmpty());

        // The export's window is open in front, with its dates, and the file it writes answered.
        QPushButton* start = nullptr;
        const QString export_file = env.home() + QStringLiteral("PAYTSHT.INP");
        if (which == int(command::payroll_export)) {
            trigger(editor, "create_attache_t5_file");
            create_attache_t5_file_frm& window = form<create_attache_t5_file_frm>();
            answer_calendar(monday);
            QTest::mouseClick(&button_of(window, "Command2"), Qt::LeftButton);
            answer_calendar(tuesday);
            QTest::mouseClick(&button_of(window, "Command3"), Qt::LeftButton);
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            env.file_picks().answer(export_file);
            start = &button_of(window, "Command1");
        }

        // Queued before the command, the input comes at its first yield, while it reads the week.
        bool running = false;
        bool given_while_running = false;
        int days_unread_then = 0;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                given_while_running = running;
                for (int day = 1; day <= 7; ++day)
                    days_unread_then += current_week().data.days[day].loaded != -1 ? 1 : 0;
                give_the_planners_input(editor);
            },
            Qt::QueuedConnection);
        {
            // As the program runs a command: inside the event that started it.
            const event_dispatch_scope chosen;
            running = true;
            if (which == int(command::swap_days_off))
                trigger(editor, "swap_emps_assigned_pref_days_off");
            else if (which == int(command::sign_on_sheet))
                trigger(editor, "sign_on_sheet_for_current_day");
            else
                QTest::mouseClick(start, Qt::LeftButton);
            running = false;
        }
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();

        QVERIFY(given_while_running);
        QVERIFY(days_unread_then > 0);
        QVERIFY(!copy_command_holds());
        // Neither the click nor the shortcut was acted on, and no box was shown.
        QCOMPARE(current_week().data.booking_view_mode, booking_view_scheduled);
        QCOMPARE(current_week().current_day(), 1);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(attendance_rows(), attendance_before);
        if (which == int(command::swap_days_off)) {
            QCOMPARE(saved_bookings(5, monday), QStringList({QStringLiteral("1:09:00-13:00")}));
            QCOMPARE(saved_bookings(1, tuesday), QStringList({QStringLiteral("1:09:00-13:00")}));
        }
        QCOMPARE(int(previews.shown.size()), which == int(command::sign_on_sheet) ? 1 : 0);
        if (which == int(command::sign_on_sheet)) {
            // Monday's planned shifts of the Waiters, not their attendance.
            QCOMPARE(printed_sign_on_rows(previews),
                     QStringList({QStringLiteral("1 09:00-13:00"), QStringLiteral("3 12:00-16:00")}));
        }
        if (which == int(command::payroll_export)) {
            // The planned hours of the Waiters, as the export was asked for them.
            QFile exported(export_file);
            QVERIFY(exported.open(QIODevice::ReadOnly));
            const QString week = QStringLiteral("Week Beginning 07 Dec 2026,O,NORMAL,4,,,25.0000,");
            const QString rest = QStringLiteral(",,,,,,,,,,,,");
            QCOMPARE(
                QString::fromLatin1(exported.readAll()).split(QStringLiteral("\r\n")),
                QStringList({QStringLiteral("T5,,0001,") + week + QStringLiteral("07 Dec 2026") + rest,
                             QStringLiteral("T5,,0003,") + week + QStringLiteral("07 Dec 2026") + rest,
                             QStringLiteral("T5,,0005,") + week + QStringLiteral("08 Dec 2026") + rest}));
        }

        // Given once the command has ended, the same input is acted on.
        give_the_planners_input(editor);
        QCOMPARE(current_week().current_day(), 2);
        QCOMPARE(current_week().data.booking_view_mode, booking_view_actual);
        CORVANE_VERIFY_BOXES(env);
    }
};

} // namespace
} // namespace test_input_while_a_command_reads_the_week_file

using test_input_while_a_command_reads_the_week_file::test_input_while_a_command_reads_the_week;
CORVANE_TEST_MAIN(test_input_while_a_command_reads_the_week)
#include "test_input_while_a_command_reads_the_week.moc"
