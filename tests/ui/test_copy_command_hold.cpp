// While a command works in a copy of the file (Employee Details filling its work tables in the
// report's copy, the automatic week in its private tables), what the program starts meanwhile (a
// timer's tick, a queued call, a click on the main window) neither writes into the copy nor says it
// saved: it waits for the command and then reaches the file, a click opens nothing, and the
// progress window's Cancel still stops the command.
#include "app/database_session.h"
#include "data/ztable_roster_booking.h"
#include "maintenance/organisation_edits.h"
#include "platform/db/work_copy.h"
#include "platform/command_hold.h"
#include "platform/events.h"
#include "reports/report_control.h"
#include "reports/report_document.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/auto/percent_complete_frm.h"
#include "roster/auto/scheduling_publish.h"
#include "roster/model/roster_week.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "shell/main_menu_handlers.h"
#include "shell/main_report_runs.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/fake_roster_view.h"
#include "support/quiet_main_window.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/week_selection.h"
#include "widgets/form_instance.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"
#include "../reports/report_test_support.h"
#include "../roster/auto/acting_progress.h"
#include "../roster/auto/scheduling_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace corvane;
using namespace corvane::test;

namespace test_copy_command_hold_file {
namespace {

const QDate monday = scheduling_week_start;
const QDate tuesday = monday.addDays(1);

enum class copy_command { employee_details, by_required_shifts, by_workforce };
enum class queued_work { add_department, copy_day };

int g_method_item = 1;

dialog_answer remove_and_run() {
    apply_automatic_scheduling_method(g_method_item);
    return dialog_answer::remove_existing_bookings;
}

class counted_previews final : public report_preview_service {
public:
    counted_previews() : previous_(set_report_preview_service(this)) {}
    ~counted_previews() override { set_report_preview_service(previous_); }
    counted_previews(const counted_previews&) = delete;
    counted_previews& operator=(const counted_previews&) = delete;
    void show_preview(std::shared_ptr<const report_document>, std::shared_ptr<QPrinter>,
                      const QString&) override {
        ++shown;
    }
    bool select_printer(QPrinter&) override { return true; }
    int shown = 0;

private:
    report_preview_service* previous_;
};

void post_click(QWidget* widget, const QPoint& at) {
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, QPointF(at), global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at), global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void let_events_run() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// When and how the planner presses a progress window's Cancel.
enum class cancel_when { while_the_command_runs, as_the_window_shows };
enum class cancel_how { button, escape };

void press_cancel(percent_complete_frm& window, cancel_how how) {
    if (how == cancel_how::escape)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        QTest::mouseClick(window.Command1, Qt::LeftButton);
}

// Presses Cancel on the general progress window that the command opens first, as it comes onto the
// screen: at the first event that its showing lets through, before the command has its window back.
class cancel_as_the_window_shows final : public progress_service {
public:
    explicit cancel_as_the_window_shows(cancel_how how) : how_(how), real_(set_progress_service(this)) {}
    ~cancel_as_the_window_shows() override { set_progress_service(real_); }
    cancel_as_the_window_shows(const cancel_as_the_window_shows&) = delete;
    cancel_as_the_window_shows& operator=(const cancel_as_the_window_shows&) = delete;

    std::unique_ptr<progress_window> open(progress_kind kind) override {
        if (kind != progress_kind::general || armed_ == false)
            return real_->open(kind);
        armed_ = false;
        const QPointer<percent_complete_frm> window = &form<percent_complete_frm>();
        bool returned = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, window, &returned] {
                if (!window || returned)
                    return;
                pressed_as_it_showed = true;
                press_cancel(*window, how_);
            },
            Qt::QueuedConnection);
        std::unique_ptr<progress_window> progress = real_->open(kind);
        returned = true;
        return progress;
    }

    bool pressed_as_it_showed = false;

private:
    cancel_how how_;
    progress_service* real_;
    bool armed_ = true;
};

int bookings_on(const QDate& date) {
    return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d"),
                 {{QStringLiteral(":d"), date}});
}

int planned_bookings_on(const QDate& date) {
    return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 0"),
                 {{QStringLiteral(":d"), date}});
}

// The main window as the program shows it, with the session connected.
main_corvane_frm& start_main_window(const test_environment& env) {
    g_home_directory = env.home();
    g_database_connection.connected = true;
    form<main_container_frm>().show_main_window();
    form<main_container_frm>().show();
    return form<main_corvane_frm>();
}

void cancel_rows() {
    QTest::addColumn<int>("when");
    QTest::addColumn<int>("how");
    QTest::newRow("while it runs") << int(cancel_when::while_the_command_runs) << int(cancel_how::button);
    QTest::newRow("Esc while it runs") << int(cancel_when::while_the_command_runs) << int(cancel_how::escape);
    QTest::newRow("as the window shows") << int(cancel_when::as_the_window_shows) << int(cancel_how::button);
    QTest::newRow("Esc as the window shows")
        << int(cancel_when::as_the_window_shows) << int(cancel_how::escape);
}

class test_copy_command_hold : public QObject {
    Q_OBJECT

private slots:
    void work_queued_during_the_command_reaches_the_file_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("run_saved");
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("days_later"); // the copied day's target, from Tuesday
        QTest::newRow("Employee Details, a department added")
            << int(copy_command::employee_details) << true << int(queued_work::add_department) << 0;
        QTest::newRow("Employee Details, a day copied")
            << int(copy_command::employee_details) << true << int(queued_work::copy_day) << 1;
        for (const copy_command method : {copy_command::by_required_shifts, copy_command::by_workforce}) {
            const char* name = method == copy_command::by_required_shifts ? "required shifts" : "workforce";
            QTest::addRow("%s, saved, a day two weeks later copied", name)
                << int(method) << true << int(queued_work::copy_day) << 14;
            QTest::addRow("%s, saved, a day of the week copied", name)
                << int(method) << true << int(queued_work::copy_day) << 1;
            QTest::addRow("%s, not saved, a day of the week copied", name)
                << int(method) << false << int(queued_work::copy_day) << 1;
        }
    }
    // The work comes from a timer whose tick falls in one of the command's yields, as a queued
    // click's or a timer's handler does.
    void work_queued_during_the_command_reaches_the_file() {
        QFETCH(int, command);
        QFETCH(bool, run_saved);
        QFETCH(int, work);
        QFETCH(int, days_later);
        test_environment env(database_kind::empty);
        select_scheduling_week_at_location_one();
        fake_roster_view view;
        const scoped_roster_view installed(&view);
        // Tuesday keeps bookings through a run: a retained employee's and an attendance.
        add_staff_with_tuesday_bookings();
        add_requirement(monday, 1, 1, 37, 68, 1);
        add_required_shift(monday, 1, 1, 37, 68);
        current_week().set_current_day(2);

        const QDate target = tuesday.addDays(days_later);
        QStringList told;
        bool ran_during_the_command = false;
        QTimer queued;
        queued.setSingleShot(true);
        connect_guarded(&queued, &QTimer::timeout, &queued, [&] {
            ran_during_the_command = db::work_copy::current() != nullptr ||
                                     count(QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master"
                                                          " WHERE name = 'Roster_Booking'")) > 0;
            if (work == int(queued_work::add_department))
                told << (add_department_ok(QStringLiteral("Night Shift"), QStringLiteral("NS")) ==
                                 edit_outcome::saved
                             ? QStringLiteral("saved")
                             : QStringLiteral("not saved"));
            else {
                copy_roster_day(tuesday, target, false);
                told << QStringLiteral("copied");
            }
        });

        if (command == int(copy_command::employee_details)) {
            use_shipped_reports(env);
            env.boxes().expect(QStringLiteral("Note: This report will take about a minute"));
            bool started = false;
            env.progress().on_value([&](int) {
                if (!std::exchange(started, true))
                    queued.start(0);
            });
            quiet_main_window window;
            report_control control;
            Employee_Details_All_Employees(window, control);
            env.progress().on_value({});
        } else {
            g_method_item = command == int(copy_command::by_required_shifts) ? 1 : 2;
            const autoroster_confirmation_window previous =
                set_autoroster_confirmation_window(&remove_and_run);
            if (command == int(copy_command::by_workforce))
                env.boxes().expect(
                    QStringLiteral("AutoRoster will remove all bookings for the current week."), mb_yes);
            if (!run_saved)
                env.boxes().expect(week_changed_by_others_text());
            second_connection planner_b(env);
            acting_progress progress;
            progress.on_label2(QStringLiteral("Creating Roster for Monday"), [&] {
                queued.start(0);
                if (!run_saved)
                    planner_b.execute(
                        QStringLiteral("UPDATE Roster_Booking SET finish_time = '14:00',"
                                       " finish_datetime = '2026-12-08 14:00:00' WHERE Employee_Id = 1"));
            });
            run_guarded("mnuOption_AutomaticallyGenerateRoster", [] { automatically_generate_roster(); });
            set_autoroster_confirmation_window(previous);
            QCOMPARE(progress.pending(), QStringList{});
        }
        let_events_run();

        if (work == int(queued_work::add_department)) {
            QCOMPARE(told, QStringList{QStringLiteral("saved")});
            QCOMPARE(count(QStringLiteral(
                         "SELECT COUNT(*) FROM Department WHERE Department_Name = 'Night Shift'")),
                     1);
        } else {
            QCOMPARE(told, QStringList{QStringLiteral("copied")});
            // The copy writes Tuesday's plan; its attendance stays on Tuesday.
            QVERIFY(planned_bookings_on(tuesday) > 0);
            QCOMPARE(bookings_on(target), planned_bookings_on(tuesday));
        }
        QVERIFY(!ran_during_the_command);
        CORVANE_VERIFY_BOXES(env);
    }

    // A click on the main window's menu bar while Employee Details fills its tables opens no menu,
    // and so no window that could save.
    void a_click_on_the_main_menu_during_the_fill_opens_nothing() {
        test_environment env(database_kind::sample);
        use_shipped_reports(env);
        int opened = 0;
        register_window(QStringLiteral("add_department_frm"), [&] { ++opened; });
        main_corvane_frm& main = start_main_window(env);
        QAction* department_menu = main.menu_item(QStringLiteral("mnu_Department"));
        QAction* add_department = main.menu_item(QStringLiteral("Add_Department"));
        QVERIFY(department_menu && department_menu->menu() && add_department && add_department->isEnabled());
        // The container shows the main window's menus in its own bar.
        QMenuBar* bar = form<main_container_frm>().menuBar();
        QVERIFY(bar->actions().contains(department_menu));
        int values = 0;
        bool menu_shown = false;
        env.progress().on_value([&](int) {
            ++values;
            if (values == 1) {
                post_click(bar, bar->actionGeometry(department_menu).center());
            } else if (department_menu->menu()->isVisible() && !menu_shown) {
                menu_shown = true;
                QMenu* menu = department_menu->menu();
                post_click(menu, menu->actionGeometry(add_department).center());
            }
        });
        env.boxes().expect(QStringLiteral("Note: This report will take about a minute"));

        main.menu_item(QStringLiteral("Employee_Details_All_Employees"))->trigger();
        env.progress().on_value({});
        let_events_run();

        QVERIFY(values > 2);
        QVERIFY(!menu_shown);
        QCOMPARE(opened, 0);
        // Once the command has ended, the menu opens again.
        post_click(bar, bar->actionGeometry(department_menu).center());
        let_events_run();
        QVERIFY(department_menu->menu()->isVisible());
        department_menu->menu()->close();
        CORVANE_VERIFY_BOXES(env);
    }

    // The progress window stays free: its Cancel (the button, or Esc on the window), pressed while
    // the main window is held, stops the fill and no report is printed; also when it is pressed as
    // the window comes onto the screen.
    void the_progress_windows_cancel_stops_the_fill_data() { cancel_rows(); }
    void the_progress_windows_cancel_stops_the_fill() {
        QFETCH(int, when);
        QFETCH(int, how);
        test_environment env(database_kind::sample);
        use_shipped_reports(env);
        install_progress_windows();
        counted_previews previews;
        main_corvane_frm& main = start_main_window(env);
        std::optional<cancel_as_the_window_shows> as_it_shows;
        if (cancel_when(when) == cancel_when::as_the_window_shows)
            as_it_shows.emplace(cancel_how(how));
        bool pressed = false;
        QTimer press_later;
        QObject::connect(&press_later, &QTimer::timeout, [&] {
            percent_complete_frm* progress = shown_dialog<percent_complete_frm>();
            if (!progress || pressed || progress->HScroll1->value() == 0)
                return;
            pressed = true;
            press_cancel(*progress, cancel_how(how));
        });
        if (!as_it_shows)
            press_later.start(0);
        env.boxes().expect(QStringLiteral("Note: This report will take about a minute"));

        {
            const event_dispatch_scope chosen;
            main.menu_item(QStringLiteral("Employee_Details_All_Employees"))->trigger();
        }
        press_later.stop();

        QVERIFY(as_it_shows ? as_it_shows->pressed_as_it_showed : pressed);
        QCOMPARE(previews.shown, 0);
        QVERIFY(!shown_dialog<percent_complete_frm>());
        QVERIFY(!copy_command_holds());
        CORVANE_VERIFY_BOXES(env);
    }

    // The automatic week's progress window stays free as well: its Cancel, pressed while the week
    // editor and the run's copy are held, closes the window at once, the run goes on to the end of
    // the week and saves it, and the editor takes input again once the run has ended.
    void the_progress_windows_cancel_lets_the_week_run_on_data() {
        QTest::addColumn<int>("method_item");
        QTest::addColumn<int>("when");
        QTest::addColumn<int>("how");
        for (const auto& [method_item, method] :
             {std::pair{1, "by required shifts"}, std::pair{2, "by workforce requirements"}}) {
            QTest::addRow("%s, while it runs", method)
                << method_item << int(cancel_when::while_the_command_runs) << int(cancel_how::button);
            QTest::addRow("%s, as the window shows", method)
                << method_item << int(cancel_when::as_the_window_shows) << int(cancel_how::button);
            QTest::addRow("%s, Esc as the window shows", method)
                << method_item << int(cancel_when::as_the_window_shows) << int(cancel_how::escape);
        }
    }
    void the_progress_windows_cancel_lets_the_week_run_on() {
        QFETCH(int, method_item);
        QFETCH(int, when);
        QFETCH(int, how);
        test_environment env;
        start_editor_session();
        struct editor_closed {
            ~editor_closed() {
                unload_editor_and_main_windows();
                end_editor_session();
            }
        } closed;
        use_shipped_reports(env);
        counted_previews previews;
        install_progress_windows();
        add_editor_organisation();
        // Monday to Thursday each need one Waiter from 09:00 to 13:00, by requirement and by required
        // shift, and the two Waiters are free on those days: the run yields on every day.
        for (int day = 0; day < 4; ++day) {
            const QDate date = monday.addDays(day);
            add_requirement(date, 1, 1, 37, 52, 1);
            add_required_shift(date, 1, 1, 37, 52);
        }
        run(QStringLiteral(
            "INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, Skill_Level)"
            " VALUES (1, 1, 1), (3, 1, 1)"));
        for (const int employee : {1, 3})
            for (int weekday = 1; weekday <= 4; ++weekday)
                db::execute(QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period,"
                                           " end_period, use_date, \"date\") VALUES (:e, :d, 1, 96, 0,"
                                           " '2005-01-01 00:00:00')"),
                            {{QStringLiteral(":e"), employee}, {QStringLiteral(":d"), weekday}});
        limit_the_class_hours();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        pick_job_description(editor, QStringLiteral("Waiter"));
        g_method_item = method_item;
        const autoroster_confirmation_window previous = set_autoroster_confirmation_window(&remove_and_run);
        if (method_item == 2)
            env.boxes().expect(QStringLiteral("AutoRoster will remove all bookings for the current week."),
                               mb_yes);

        // Watches the run from its yields: presses Cancel on the first day (unless it was pressed as
        // the window showed), then notes whether the window was gone while the run still held the
        // program.
        std::optional<cancel_as_the_window_shows> as_it_shows;
        if (cancel_when(when) == cancel_when::as_the_window_shows)
            as_it_shows.emplace(cancel_how(how));
        bool pressed = false;
        bool closed_during_the_run = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            percent_complete_frm* progress = shown_dialog<percent_complete_frm>();
            if (!pressed && !as_it_shows) {
                if (progress && progress->Label2->text().startsWith(QStringLiteral("Creating Roster for"))) {
                    pressed = true;
                    post_click(progress->Command1, progress->Command1->rect().center());
                }
            } else if (copy_command_holds() && !progress) {
                closed_during_the_run = true;
            }
        });
        watch.start(0);
        editor.menu_item(QStringLiteral("mnuOption_AutomaticallyGenerateRoster"))->trigger();
        watch.stop();
        set_autoroster_confirmation_window(previous);
        let_events_run();

        QVERIFY(as_it_shows ? as_it_shows->pressed_as_it_showed : pressed);
        QVERIFY(closed_during_the_run);
        QVERIFY(!shown_dialog<percent_complete_frm>());
        // The run went on: every day of the four was booked in the file.
        for (int day = 0; day < 4; ++day)
            QVERIFY2(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d"
                                          " AND Job_Description_Id = 1 AND Actual = 0"),
                           {{QStringLiteral(":d"), monday.addDays(day)}}) > 0,
                     qPrintable(monday.addDays(day).toString(Qt::ISODate)));
        // The editor takes input again.
        auto* tuesday_button = editor.findChild<QPushButton*>(QStringLiteral("button(1)"));
        QTest::mouseClick(tuesday_button, Qt::LeftButton);
        QCOMPARE(current_week().current_day(), 2);
        // By required shifts the run ends with its check report.
        QCOMPARE(previews.shown, method_item == 1 ? 1 : 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

} // namespace
} // namespace test_copy_command_hold_file

using test_copy_command_hold_file::test_copy_command_hold;
CORVANE_TEST_MAIN(test_copy_command_hold)
#include "test_copy_command_hold.moc"
