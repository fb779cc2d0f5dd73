// A command that shows its progress window and runs on, letting the loop run only to have the
// windows drawn (the week editor's reports, the week check report, the swap of preferred days off,
// the search for hours): what the planner does to the editor meanwhile is never acted on, during
// the command or after it, while the windows are drawn again whenever the window system asks. Its
// progress window is drawn as it shows, with a Cancel that does not look pressable, since it could
// not stop the command.
#include "app/preferences.h"
#include "interchange/interchange_fixture.h"
#include "interchange/vendor_myob.h"
#include "platform/error_report.h"
#include "platform/command_hold.h"
#include "platform/events.h"
#include "platform/progress.h"
#include "platform/run_time_error.h"
#include "reports/report_test_support.h"
#include "roster/auto/percent_complete_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/paint_counter.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

using namespace corvane;
using namespace corvane::test;

namespace test_progress_command_input_file {
namespace {

void post_mouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                Qt::MouseButtons held) {
    QCoreApplication::postEvent(widget, new QMouseEvent(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                                                        button, held, Qt::NoModifier));
}

// A click on Tuesday's button and a drag over two hours of Ava's row, queued as the planner's input
// is while the command runs.
void queue_the_planners_input(roster_frm& editor) {
    auto* tuesday = editor.findChild<QPushButton*>(QStringLiteral("button(1)"));
    QVERIFY(tuesday);
    post_mouse(tuesday, QEvent::MouseButtonPress, tuesday->rect().center(), Qt::LeftButton, Qt::LeftButton);
    post_mouse(tuesday, QEvent::MouseButtonRelease, tuesday->rect().center(), Qt::LeftButton, Qt::NoButton);
    auto* grid = editor.findChild<grid_control*>(QStringLiteral("Grid"));
    QVERIFY(grid);
    const QPoint from = cell_centre(*grid, 1, 40);
    const QPoint to = grid->cell_rect(1, 47).center();
    QWidget* viewport = grid->viewport();
    post_mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    post_mouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    post_mouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The program's progress windows, with a look at each as it opens and as the command first moves
// its bar. The planner's input is queued as the window opens: it reaches the program at the first
// event that the showing of the window lets through, while the command runs on.
class watched_progress final : public progress_service {
public:
    watched_progress() : real_((install_progress_windows(), set_progress_service(this))) {}
    ~watched_progress() override { set_progress_service(real_); }
    watched_progress(const watched_progress&) = delete;
    watched_progress& operator=(const watched_progress&) = delete;

    std::function<void()> on_opening;
    // Called as the command moves its bar, every time.
    std::function<void()> on_value;
    std::function<void()> on_closing;
    // Whether a refresh of the window may let the windows be drawn, as it does in the program.
    // Kept from it, the command's other chances to draw are seen alone: its statements between
    // two refreshes.
    bool refresh_draws = true;
    bool cancel_offered = true;
    bool drawn = false;
    bool held = false;

    std::unique_ptr<progress_window> open(progress_kind kind) override {
        if (const std::function<void()> act = std::exchange(on_opening, {}))
            act();
        auto window = real_->open(kind);
        if (percent_complete_frm* shown = form_slot<percent_complete_frm>()) {
            cancel_offered = shown->Command1->isEnabled();
            drawn = shown->isVisible() && shown->windowHandle() && shown->windowHandle()->isExposed();
        }
        held = copy_command_holds();
        return std::make_unique<forwarding>(*this, std::move(window));
    }

private:
    struct forwarding final : progress_window {
        forwarding(watched_progress& owner, std::unique_ptr<progress_window> real)
            : owner_(owner), real_(std::move(real)) {}
        void set_label1(const QString& text) override { real_->set_label1(text); }
        void set_label2(const QString& text) override { real_->set_label2(text); }
        void set_label3(const QString& text) override { real_->set_label3(text); }
        void set_value(int percent) override {
            real_->set_value(percent);
            if (owner_.on_value)
                owner_.on_value();
        }
        void update_percent_complete_bar() override { real_->update_percent_complete_bar(); }
        void refresh() override {
            if (owner_.refresh_draws) {
                real_->refresh();
                return;
            }
            // The program has yielded since the window showed: no interval passes meanwhile.
            const window_drawing_interval_scope not_now(std::chrono::hours(1));
            real_->refresh();
        }
        bool cancelled() const override { return real_->cancelled(); }
        void close() override {
            if (const std::function<void()> act = std::exchange(owner_.on_closing, {}))
                act();
            real_->close();
        }
        watched_progress& owner_;
        std::unique_ptr<progress_window> real_;
    };
    progress_service* real_;
};

// The editor's organisation with the shipped reports, the editor open on the Waiters.
roster_frm& open_waiters_editor(const test_environment& env) {
    use_shipped_reports(env);
    add_editor_organisation();
    update_user_preference(QStringLiteral("Last_Location"), 1);
    roster_frm& editor = open_editor();
    pick_job_description(editor, QStringLiteral("Waiter"));
    return editor;
}

// The commands that show a progress window whose Cancel cannot stop them: the menu item, the
// previews they show, the box they close with, and the move of their bar that comes after they have
// read the week (the search for hours moves it once before: the week read's own yields would draw
// whatever was marked then; and moves it again only for staff under their weekly minimum).
struct command_row {
    const char* name;
    const char* item;
    int previews;
    QString closing_box;
    int move_after_the_week_read;
    QString weekly_minimum_sql;
};

QList<command_row> command_rows() {
    return {
        {"managerial copy", "mnuOption_Mangerial_Copy_All_Departments", 1, QString(), 1, QString()},
        {"sign-on sheet", "sign_on_sheet_for_current_day", 1, QString(), 1, QString()},
        {"time slots", "mnuOption_ReportSplitShiftByLocjobDescAllDeptsStd", 1, QString(), 1, QString()},
        {"week check report", "Auto_Check_By_Current_Location", 1, QString(), 1, QString()},
        {"swap of preferred days off", "swap_emps_assigned_pref_days_off", 0, QString(), 1, QString()},
        {"hours for under-utilised staff", "Add", 0,
         QStringLiteral("Done. Completed finding hours for underutilised staff."), 2,
         QStringLiteral("UPDATE Class SET Min_Hrs_Week = 10")},
    };
}

void commands() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("previews");
    QTest::addColumn<QString>("closing_box");
    for (const command_row& row : command_rows())
        QTest::newRow(row.name) << QString::fromLatin1(row.item) << row.previews << row.closing_box;
}

// Forty more Waiters of the organisation's department, each booked at the Quay Kitchen on every day
// of the editor's week: the week check puts them on the days in memory one by one, past the rows
// the editor's lists have.
void book_forty_waiters_all_week() {
    run(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 139) "
        "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, Class_Id, "
        "Description_Id, Pay_Rate) SELECT i, 1, 'Waiter ' || i, 'W' || i, 1, 1, 2500 FROM n"));
    run(QStringLiteral(
        "WITH RECURSIVE d(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM d WHERE k < 6) "
        "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
        "break_period_count, start_time, finish_time, start_datetime, finish_datetime) "
        "SELECT e.Employee_Id, date('2026-12-07', '+' || k || ' days') || ' 00:00:00', 1, 1, 0, 0, "
        "'09:00', '13:00', date('2026-12-07', '+' || k || ' days') || ' 09:00:00', "
        "date('2026-12-07', '+' || k || ' days') || ' 13:00:00' FROM Employee e, d "
        "WHERE e.Employee_Id >= 100"));
}

class test_progress_command_input : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_form<percent_complete_frm>();
        unload_form<roster_frm>();
        end_editor_session();
    }

    void input_during_the_command_is_never_acted_on_data() { commands(); }
    void input_during_the_command_is_never_acted_on() {
        QFETCH(QString, item);
        QFETCH(int, previews);
        QFETCH(QString, closing_box);
        test_environment env;
        roster_frm& editor = open_waiters_editor(env);
        auto* grid = editor.findChild<grid_control*>(QStringLiteral("Grid"));
        QVERIFY(grid);
        const int selected_before = grid->sel_end_col() - grid->sel_start_col();
        recording_previews shown;
        watched_progress progress;
        bool queued = false;
        progress.on_opening = [&] {
            queue_the_planners_input(editor);
            queued = true;
        };

        if (!closing_box.isEmpty())
            env.boxes().expect(closing_box);
        {
            // As the program runs a menu's command: inside the event that chose it.
            const event_dispatch_scope chosen;
            trigger(editor, item.toLatin1().constData());
        }
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();

        QVERIFY(queued);
        QCOMPARE(int(shown.shown.size()), previews);
        // Neither the click nor the drag was acted on: Monday is shown, nothing is selected and
        // no allocation was asked about (an unexpected box fails the test).
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(grid->sel_end_col() - grid->sel_start_col(), selected_before);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(!copy_command_holds());
        // The window was drawn as it showed, and the program held from then on.
        QVERIFY(progress.drawn);
        QVERIFY(progress.held);
        QVERIFY(!progress.cancel_offered);

        // Once the command has ended the editor takes input again.
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("button(1)")), Qt::LeftButton);
        QCOMPARE(current_week().current_day(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // While the command runs, the windows are drawn again whenever the window system asks (here:
    // the editor's grid marked to be drawn as the command moves its bar, once it has read the
    // week), not only once the command has ended: at its progress window's refreshes, and between
    // two of them at its statements.
    void the_windows_are_drawn_again_during_the_command_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("previews");
        QTest::addColumn<QString>("closing_box");
        QTest::addColumn<int>("marked_at_move");
        QTest::addColumn<QString>("weekly_minimum_sql");
        QTest::addColumn<bool>("refresh_draws");
        for (bool refresh_draws : {true, false}) {
            for (const command_row& row : command_rows()) {
                const QByteArray name =
                    QByteArray(row.name) +
                    (refresh_draws ? QByteArray() : QByteArray(", between two refreshes"));
                QTest::newRow(name.constData())
                    << QString::fromLatin1(row.item) << row.previews << row.closing_box
                    << row.move_after_the_week_read << row.weekly_minimum_sql << refresh_draws;
            }
        }
    }
    void the_windows_are_drawn_again_during_the_command() {
        QFETCH(QString, item);
        QFETCH(int, previews);
        QFETCH(QString, closing_box);
        QFETCH(int, marked_at_move);
        QFETCH(QString, weekly_minimum_sql);
        QFETCH(bool, refresh_draws);
        test_environment env;
        roster_frm& editor = open_waiters_editor(env);
        if (!weekly_minimum_sql.isEmpty())
            run(weekly_minimum_sql);
        QWidget* viewport = editor.findChild<grid_control*>(QStringLiteral("Grid"))->viewport();
        paint_counter paints;
        viewport->installEventFilter(&paints);
        recording_previews shown;
        watched_progress progress;
        progress.refresh_draws = refresh_draws;
        int painted_at_the_mark = -1;
        int painted_at_the_end = -1;
        int moves = 0;
        progress.on_value = [&] {
            if (++moves != marked_at_move)
                return;
            painted_at_the_mark = paints.count;
            viewport->update();
        };
        progress.on_closing = [&] { painted_at_the_end = paints.count; };
        // Every chance to draw is taken: the small fixture's command runs for less than the
        // interval the program waits between two.
        const window_drawing_interval_scope every_chance(std::chrono::milliseconds(0));

        if (!closing_box.isEmpty())
            env.boxes().expect(closing_box);
        {
            const event_dispatch_scope chosen;
            trigger(editor, item.toLatin1().constData());
        }

        QVERIFY(painted_at_the_mark >= 0);
        QVERIFY2(painted_at_the_end > painted_at_the_mark, "the grid was not drawn before the command ended");
        QCOMPARE(int(shown.shown.size()), previews);
        CORVANE_VERIFY_BOXES(env);
    }

    // The payroll export writes its rows in one transaction of the file and refreshes its progress
    // window for every employee. The loop never runs while that transaction holds the file's write
    // lock, for another planner's save would wait as long as the windows took; before and after
    // it, the windows are drawn as in any command.
    void the_export_never_yields_while_it_holds_the_files_write_lock() {
        test_environment env;
        add_organisation();
        for (int id = 1; id <= 4; ++id)
            add_employee(id, QStringLiteral("Employee %1").arg(id), QStringLiteral("10%1").arg(id), 2000);
        start_week();
        put_employees(1, {1, 2, 3, 4});
        for (int position = 1; position <= 4; ++position)
            book(1, position, period_at(9), period_at(13) - 1, front, cook);
        // The program's own progress windows, whose refresh asks for a chance to draw.
        install_progress_windows();
        second_connection other_planner(env);
        // At every turn of the loop: whether another planner could have begun to write then.
        QList<bool> could_write;
        QTimer every_turn;
        every_turn.setInterval(0);
        connect(&every_turn, &QTimer::timeout, this, [&] {
            const short_lock_wait at_once(std::chrono::milliseconds(0));
            exclusive_lock write(other_planner, lock_kind::write);
            try {
                write.take();
                could_write << true;
            } catch (const run_time_error& error) {
                if (!is_database_busy(error))
                    throw;
                could_write << false;
            }
        });
        every_turn.start();
        const window_drawing_interval_scope every_chance(std::chrono::milliseconds(0));
        env.boxes().expect(QStringLiteral("MYOB export complete: 4 rows"));
        {
            const event_dispatch_scope chosen;
            QCOMPARE(create_myob_export(week_monday, week_monday, env.home() + QStringLiteral("PAYTSHT.INP")),
                     4);
        }
        every_turn.stop();

        QVERIFY2(!could_write.contains(false), "the loop ran while the export held the file's write lock");
        QVERIFY(could_write.contains(true));
        CORVANE_VERIFY_BOXES(env);
    }

    // The week check reads the location's week into memory behind the screen, which grows the
    // editor's lists row by row; with every chance to draw taken, none of them is drawn from the
    // check's start to its end, and they are drawn once it has ended.
    void the_week_check_draws_nothing_in_the_editors_grids_while_it_runs() {
        test_environment env;
        roster_frm& editor = open_waiters_editor(env);
        book_forty_waiters_all_week();
        QCoreApplication::processEvents();
        // The lists whose rows the week read sets.
        QList<grid_control*> grids;
        for (const char* name : {"Grid", "Employee_List", "Class_Abrev_Grid"})
            grids << editor.findChild<grid_control*>(QLatin1String(name));
        QVERIFY(!grids.contains(nullptr));
        std::vector<std::unique_ptr<paint_counter>> paints;
        for (grid_control* grid : grids) {
            paints.push_back(std::make_unique<paint_counter>());
            grid->viewport()->installEventFilter(paints.back().get());
        }
        const auto painted = [&] {
            QStringList names;
            for (std::size_t i = 0; i < paints.size(); ++i)
                names << QStringLiteral("%1: %2").arg(grids[int(i)]->objectName()).arg(paints[i]->count);
            return names;
        };
        grid_control* list = grids[1];
        const int rows_before = list->rows();
        recording_previews shown;
        watched_progress progress;
        QStringList at_the_start;
        QStringList at_the_end;
        int rows_at_the_end = 0;
        int list_paints_at_the_end = 0;
        progress.on_opening = [&] { at_the_start = painted(); };
        progress.on_closing = [&] {
            at_the_end = painted();
            rows_at_the_end = list->rows();
            list_paints_at_the_end = paints[std::size_t(grids.indexOf(list))]->count;
        };
        const window_drawing_interval_scope every_chance(std::chrono::milliseconds(0));
        {
            const event_dispatch_scope chosen;
            trigger(editor, "Auto_Check_By_Current_Location");
        }

        QVERIFY(!at_the_start.isEmpty());
        QVERIFY2(rows_at_the_end > rows_before + 40, "the check did not grow the lists");
        QCOMPARE(at_the_end.join(u' '), at_the_start.join(u' '));
        QCOMPARE(int(shown.shown.size()), 1);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY2(paints[std::size_t(grids.indexOf(list))]->count > list_paints_at_the_end,
                 "the list was not drawn after the check");
        CORVANE_VERIFY_BOXES(env);
    }
};

} // namespace
} // namespace test_progress_command_input_file

using test_progress_command_input_file::test_progress_command_input;
CORVANE_TEST_MAIN(test_progress_command_input)
#include "test_progress_command_input.moc"
