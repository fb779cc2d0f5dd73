/*
 * Drives the roster editor through its attendance views with Qt Test. Each test function builds a
 * fresh test_environment with a fixed clock and seeds the attendance organisation, usually through
 * prepare. It then opens the editor and triggers menu items, edits the attendance list or answers
 * dialogs, and checks the Roster_Booking and Parameter tables and the in-memory week against what
 * it recorded first. modal_answers polls for modal windows so the calendar and options dialogs
 * opened inside a triggered command are answered in turn. Message boxes are expected through
 * env.boxes() and checked by CORVANE_VERIFY_BOXES. The row-reading helpers return rows in a fixed
 * order, so lists read before and after a command can be compared whole.
 */
#include "app/folders.h"
#include "app/preferences.h"
#include "app/session_operator.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "roster/dialogs/calendar_frm.h"
#include "roster/dialogs/copy_roster_data_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_copy_days.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_changes.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "support/attendance_fixture.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace corvane;
using corvane::test::open_editor;
using corvane::test::test_environment;
using corvane::test::trigger;

namespace test_roster_attendance_file {
namespace {

// The shown Monday as a midnight date-time string, the form in which the Date columns of
// Roster_Booking and Parameter are matched below.
const QString monday_text = QStringLiteral("2026-12-07 00:00:00");
const QString tuesday_text = QStringLiteral("2026-12-08 00:00:00");

// findChild searches the editor's children by object name and gives null when no child has that
// name.
grid_control* grid(roster_frm& editor, const char* name) {
    return editor.findChild<grid_control*>(QString::fromLatin1(name));
}

// The attendance organisation with Quay Kitchen as the editor's last location, and the automatic
// refresh switched off in the configuration.
void prepare(const test_environment& env) {
    test::add_attendance_organisation();
    // Location 1 is then the editor's location: the delete test counts its rows as the shown
    // location's, and Location_Id 2 as another.
    update_user_preference(QStringLiteral("Last_Location"), 1);
    // The refresh starts off; refresh_decision writes its own setting over this one after prepare
    // has run.
    write_attendance_configuration(env, QStringLiteral("False"));
}

// The prepared organisation in the editor with its actual attendance in view.
roster_frm& open_actual_attendance(const test_environment& env) {
    // The seeding has to come before open_editor, so the editor opens on the prepared organisation
    // and location.
    prepare(env);
    roster_frm& editor = open_editor();
    trigger(editor, "mnuOption_ViewActualAttendance");
    return editor;
}

// Positions index the day's employees array from 1 (the tests read employees[position]), so
// subtracting one gives the grid row. An employee not on the day gives no position above zero, and
// the row comes out negative, which the cara >= 0 check relies on.
int employee_row(int employee_id) {
    return find_employee_position(employee_id, current_week().current_day()) - 1;
}

// The condition is pasted after WHERE as plain SQL, so callers quote string values themselves, as
// in "Employee_Id = 3 AND finish_time = '14:15'".
int rows_where(const QString& condition) {
    return test::count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE ") + condition);
}

// Answers the modal windows as they come up, one handler each, in order.
class modal_answers : public QObject {
public:
    // Every 5 ms the timer looks at the active modal widget. A modal not seen before takes the
    // first remaining handler, which is removed from the list before it runs. The timer keeps
    // firing inside a dialog's own event loop, which is how a dialog opened by a triggered command
    // gets answered while trigger has not yet returned.
    explicit modal_answers(QList<std::function<void(QWidget*)>> handlers) : handlers_(std::move(handlers)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // The window just handled is skipped so it is not answered twice while it closes. Once
            // every handler is used, further modals are left alone.
            if (!modal || modal == last_ || handlers_.isEmpty())
                return;
            // Recorded before the handler runs, so a tick arriving while the same window is still
            // active does not hand it to the next handler.
            last_ = modal;
            handlers_.takeFirst()(modal);
        });
        timer_.start();
    }
    // Checked after the command returns: false means a modal the test queued an answer for never
    // came up.
    bool all_answered() const { return handlers_.isEmpty(); }

private:
    // Used front to back, one handler for each distinct modal window.
    QList<std::function<void(QWidget*)>> handlers_;
    QTimer timer_;
    QPointer<QWidget> last_; // a dialog gone is no longer the last one, whatever its address
};

// QVERIFY2 returns from this helper only; the failure is still recorded against the running test
// function, with the button name as its message.
void click(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// The options dialog's answer: tick the named boxes, then OK.
std::function<void(QWidget*)> tick_and_ok(QStringList boxes) {
    // The list is captured by value, so the returned handler stays valid after the caller's
    // QStringList is gone.
    return [boxes](QWidget* dialog) {
        for (const QString& name : boxes)
            dialog->findChild<QCheckBox*>(name)->setChecked(true);
        click(dialog, "okay_button");
    };
}

// The planned rows of `days` dates from `first`, as booking_rows_of writes them, with their dates
// and date-times moved on by `shift` ("+7 days"): what a copy of them onto those dates writes.
QStringList planned_rows_moved(const QDate& first, int days, const QString& shift) {
    // The Date column is left out of the selection, but rows are ordered by the shifted date, then
    // employee, start and location. A source read with "+7 days" and a target read with "+0 days"
    // therefore line up row for row. With first the source Monday and days 7, the window is the
    // seven days from first up to first + 7, exclusive, and each start_datetime comes out a week
    // later.
    db::query q(QStringLiteral(
        "SELECT Employee_Id, Location_Id, Job_Description_Id, Actual, break_period_count, start_time, "
        "finish_time, datetime(start_datetime, :shift), datetime(finish_datetime, :shift) "
        "FROM Roster_Booking WHERE Actual = 0 AND \"Date\" >= :first AND \"Date\" < :end "
        "ORDER BY datetime(\"Date\", :shift), Employee_Id, start_datetime, Location_Id"));
    // The one :shift value serves all three uses: the two moved date-times and the ordering.
    q.bind(QStringLiteral(":shift"), shift)
        .bind(QStringLiteral(":first"), first)
        .bind(QStringLiteral(":end"), first.addDays(days));
    q.exec();
    // Nine matches the nine selected columns.
    return test::joined_rows(q, 9);
}

// Every attendance row of the file.
QStringList attendance_rows() {
    // Unlike planned_rows_moved it keeps the Date column, so an attendance row that moved to
    // another day changes the list, as does one added or removed.
    db::query q(QStringLiteral("SELECT \"Date\", Employee_Id, Location_Id, Job_Description_Id, "
                               "break_period_count, start_time, finish_time, start_datetime, "
                               "finish_datetime FROM Roster_Booking WHERE Actual = 1 "
                               "ORDER BY \"Date\", Employee_Id, start_datetime, Location_Id"));
    q.exec();
    // Nine columns, as selected above.
    return test::joined_rows(q, 9);
}

// Pairs of planned rows of one employee and date whose times overlap.
int overlapping_planned_pairs() {
    // a.rowid < b.rowid counts each pair once and never pairs a row with itself. Two bookings
    // overlap when each starts before the other finishes, so one ending at 12:00 and one starting
    // at 12:00 do not count.
    return test::count(QStringLiteral(
        "SELECT COUNT(*) FROM Roster_Booking a JOIN Roster_Booking b ON a.Employee_Id = b.Employee_Id "
        "AND a.\"Date\" = b.\"Date\" AND a.rowid < b.rowid WHERE a.Actual = 0 AND b.Actual = 0 "
        "AND a.start_datetime < b.finish_datetime AND b.start_datetime < a.finish_datetime"));
}

// Qt Test runs each private slot as a test function; a slot named X_data supplies the rows that X
// runs once for, read through QFETCH.
class test_roster_attendance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test function, so session_ frames each
    // test on its own.
    void init() { session_.start(); }
    void cleanup() { session_.end(); }

    // first is an optional view item triggered before second; the other columns are what the
    // editor shows after second. They cover the list's visibility, Grid's background colour,
    // whether the plan-only items are enabled, the check item's caption and the mode label.
    void view_switches_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("list_shown");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("scheduled_items");
        QTest::addColumn<QString>("check_caption");
        QTest::addColumn<QString>("mode_label");
        // Each colour is checked against Grid's back_color: white for the plan, pale for
        // attendance and sand for adherence, as the rows below pair them.
        const QColor white(0xFF, 0xFF, 0xFF);
        const QColor pale(0xFA, 0xFA, 0xDA);
        const QColor sand(0xDF, 0xD5, 0xA5);
        const QString scheduled = QStringLiteral("...on &Screen (Scheduled Roster Bookings)");
        const QString attended = QStringLiteral("...on &Screen (Actual Attendance)");
        QTest::newRow("to attendance")
            << ""
            << "mnuOption_ViewActualAttendance" << true << pale << false << attended << "Time & Attendance";
        QTest::newRow("to adherence from the plan") << ""
                                                    << "mnuOption_ViewAdheranceVariance" << false << sand
                                                    << false << attended << "Adherance / Variance";
        QTest::newRow("attendance to adherence keeps the list")
            << "mnuOption_ViewActualAttendance"
            << "mnuOption_ViewAdheranceVariance" << true << sand << false << attended
            << "Adherance / Variance";
        QTest::newRow("attendance back to the plan")
            << "mnuOption_ViewActualAttendance"
            << "mnuOption_ViewScheduledBookings" << false << white << true << scheduled << "";
        QTest::newRow("adherence back to the plan")
            << "mnuOption_ViewAdheranceVariance"
            << "mnuOption_ViewScheduledBookings" << false << white << true << scheduled << "";
        // Choosing the view already shown leaves it exactly as a first switch to it would.
        QTest::newRow("the same view again")
            << "mnuOption_ViewActualAttendance"
            << "mnuOption_ViewActualAttendance" << true << pale << false << attended << "Time & Attendance";
    }
    void view_switches() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, list_shown);
        QFETCH(QColor, colour);
        QFETCH(bool, scheduled_items);
        QFETCH(QString, check_caption);
        QFETCH(QString, mode_label);
        // Thursday: the shown Monday is not today, so the attendance view shows no message.
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        prepare(env);
        // Monday's stored rows before any switch. Switching views may save the day, and the check
        // at the end requires every such save to leave the stored rows unchanged.
        const QStringList monday = test::booking_rows_of(monday_text);
        roster_frm& editor = open_editor();
        // The editor opens on the plan, where the attendance list is hidden.
        QVERIFY(!grid(editor, "actual_times_grid")->isVisible());

        // Rows with an empty first column switch straight from the plan.
        if (!first.isEmpty())
            trigger(editor, first.toLatin1().constData());
        trigger(editor, second.toLatin1().constData());

        QCOMPARE(grid(editor, "actual_times_grid")->isVisible(), list_shown);
        QCOMPARE(grid(editor, "Grid")->back_color(), colour);
        // A label shows its text as it is: one ampersand.
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("label_mode"))->text(), mode_label);
        // These items work only on the plan: enabled exactly when the last switch went back to the
        // scheduled view.
        for (const char* item : {"Copy_Tallies_into_Parameters_For_Day", "mnuOption_Hour_Variance_Report",
                                 "mnuOption_UtilisationReport", "Add", "swap_emps_assigned_pref_days_off"})
            QVERIFY2(editor.menu_item(QString::fromLatin1(item))->isEnabled() == scheduled_items, item);
        // The export item is enabled only in the attendance view; adherence and the plan disable
        // it.
        QCOMPARE(editor.menu_item(QStringLiteral("mnuOption_ExportTADataToQuickbooks"))->isEnabled(),
                 second == QStringLiteral("mnuOption_ViewActualAttendance"));
        QCOMPARE(editor.menu_item(QStringLiteral("mnuOption_AutoCheckRosterOnScreen"))->text(),
                 check_caption);
        // The list sits between the names and Grid only while it shows.
        const int grid_left = grid(editor, "Grid")->x();
        grid_control* list = grid(editor, "actual_times_grid");
        // When the list shows, Grid's left edge meets the list's right edge exactly; when it is
        // hidden, the two positions must differ.
        QCOMPARE(grid_left == list->x() + list->width(), list_shown);
        // Every save on the way kept its own kind: the stored rows are those of the start.
        QCOMPARE(test::booking_rows_of(monday_text), monday);
        CORVANE_VERIFY_BOXES(env);
    }

    void attendance_list_shows_the_first_record_of_each_employee() {
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        roster_frm& editor = open_actual_attendance(env);
        grid_control* list = grid(editor, "actual_times_grid");
        const int cara = employee_row(3);
        QVERIFY(cara >= 0);
        // Column 0 holds the record number and columns 1 and 2 the start and finish in 12-hour
        // text. actual_times_value returns the same finish cell's 24-hour text.
        QCOMPARE(list->text_at(cara, 0), QStringLiteral("1"));
        QCOMPARE(list->text_at(cara, 1), QStringLiteral("12:30 PM"));
        QCOMPARE(list->text_at(cara, 2), QStringLiteral("02:00 PM"));
        QCOMPARE(editor.actual_times_value(cara, 2), QStringLiteral("14:00"));
        // Her second record: typed number 2, shown on release, highlighted on Grid.
        list->set_row(cara);
        // The number column is made current before the value is typed into it, as a user editing
        // that cell would.
        list->set_col(0);
        editor.set_actual_times_value(cara, 0, QStringLiteral("2"));
        editor.show_actual_booking_of_row();
        QCOMPARE(list->text_at(cara, 1), QStringLiteral("02:30 PM"));
        QCOMPARE(list->text_at(cara, 2), QStringLiteral("04:30 PM"));
        grid_control* g = grid(editor, "Grid");
        QCOMPARE(g->sel_start_row(), cara);
        // The period helper counts from 1 and Grid's columns from 0, hence the minus one on both
        // ends. The end uses -1 as its second argument where the start uses 0, and the selection
        // must match each exactly.
        QCOMPARE(g->sel_start_col(), convert_24_hour_time_to_roster_period(QStringLiteral("14:30"), 0) - 1);
        QCOMPARE(g->sel_end_col(), convert_24_hour_time_to_roster_period(QStringLiteral("16:30"), -1) - 1);
        // A number above her records reads as the last one.
        editor.set_actual_times_value(cara, 0, QStringLiteral("9"));
        editor.begin_actual_time_edit(QStringLiteral("9"));
        editor.finish_actual_time_edit(true);
        QCOMPARE(list->text_at(cara, 0), QStringLiteral("2"));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_corrected_finish_is_saved_with_the_attendance() {
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        roster_frm& editor = open_actual_attendance(env);
        grid_control* list = grid(editor, "actual_times_grid");
        const int cara = employee_row(3);
        list->set_row(cara);
        list->set_col(2);
        // A double click on the finish cell opens the line editor over it.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->cell_rect(cara, 2).center());
        auto* typing = editor.findChild<QLineEdit*>(QStringLiteral("actual_times_editor"));
        QVERIFY(typing && typing->isVisible());
        typing->selectAll();
        // The four digits replace the selected text; after Return the cell reads 02:15 PM and the
        // stored finish 14:15.
        QTest::keyClicks(typing, QStringLiteral("1415"));
        // The day counts as unsaved as soon as typing starts, before Return is pressed.
        QVERIFY(day_has_unsaved_changes(1));
        // While the edit is open the 20 s reload stays away.
        QVERIFY(!editor.time_and_attendance_tick_allowed());
        QTest::keyClick(typing, Qt::Key_Return);
        QVERIFY(!typing->isVisible());
        QCOMPARE(list->text_at(cara, 2), QStringLiteral("02:15 PM"));

        // Going back to the plan saves the day, so the table can be checked. The edit must reach
        // the attendance row alone, with employee 3's planned 12:00 start kept and still two
        // attendance records, one changed rather than one added.
        trigger(editor, "mnuOption_ViewScheduledBookings");
        QCOMPARE(rows_where(QStringLiteral("Employee_Id = 3 AND Actual = 1 AND finish_time = '14:15' AND "
                                           "finish_datetime = '2026-12-07 14:15:00'")),
                 1);
        QCOMPARE(rows_where(QStringLiteral("Employee_Id = 3 AND Actual = 1")), 2);
        QCOMPARE(rows_where(QStringLiteral("Employee_Id = 3 AND Actual = 0 AND start_time = '12:00'")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_finish_before_the_start_is_undone_with_its_message() {
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        roster_frm& editor = open_actual_attendance(env);
        grid_control* list = grid(editor, "actual_times_grid");
        const int cara = employee_row(3);
        list->set_row(cara);
        list->set_col(2);
        // Only this box may appear; the keystroke path later in the test must not raise a second
        // one.
        env.boxes().expect(QStringLiteral(
            "The 'Finish Time' is before the 'Start Time'.\r\n\r\nThis error may occur because of the "
            "following:\r\n\r\nWhen you type '02' into the hour column of this control the time is converted "
            "to 02:00 AM.\r\n\r\nThis is before the Start Time of 12:30 PM and an error will result.\r\n\r\n"
            "e.g. Try typing '14' instead of '02'."));
        // 0200 is read as 02:00, before the 12:30 start. The box shows, the finish goes back to
        // 14:00 and the cell reads 02:00 PM.
        editor.begin_actual_time_edit(QStringLiteral("0200"));
        editor.finish_actual_time_edit(true);
        QCOMPARE(list->text_at(cara, 2), QStringLiteral("02:00 PM"));
        // The in-memory day 1 is indexed by the employee position, row + 1. Its actual_bookings[1]
        // is the record the list shows as number 1, whose finish is 14:00.
        const roster_booking_record& b = current_week().data.days[1].employees[cara + 1].actual_bookings[1];
        QCOMPARE(b.finish_time, QStringLiteral("14:00"));
        // Undoing the finish leaves the day with nothing unsaved.
        QVERIFY(!day_has_unsaved_changes(1));
        // Stepped with the keys instead, the same finish is undone without a message.
        editor.begin_actual_time_edit(QStringLiteral("1300"));
        auto* typing = editor.findChild<QLineEdit*>(QStringLiteral("actual_times_editor"));
        typing->setText(QStringLiteral("12:30"));
        // The keystroke path is given 12:30, again before the start. The cell keeps 14:00, and
        // closing with false ends the edit without a box.
        editor.apply_actual_time_keystroke();
        QCOMPARE(editor.actual_times_value(cara, 2), QStringLiteral("14:00"));
        editor.finish_actual_time_edit(false);
        // b refers into the week, so it shows the record as the closed edit left it.
        QCOMPARE(b.finish_time, QStringLiteral("14:00"));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_start_after_the_finish_is_refused() {
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        roster_frm& editor = open_actual_attendance(env);
        grid_control* list = grid(editor, "actual_times_grid");
        const int cara = employee_row(3);
        list->set_row(cara);
        list->set_col(1);
        // As a start, 1500 falls after the 14:00 finish. No box is expected, and the cell keeps
        // its 12:30 start.
        editor.begin_actual_time_edit(QStringLiteral("1500"));
        editor.finish_actual_time_edit(true);
        QCOMPARE(editor.actual_times_value(cara, 1), QStringLiteral("12:30"));
        // Switching to the plan saves the day, so the untouched attendance row can be counted in
        // the table.
        trigger(editor, "mnuOption_ViewScheduledBookings");
        // The record is still stored, unchanged.
        QCOMPARE(rows_where(QStringLiteral("Employee_Id = 3 AND Actual = 1 AND start_time = '12:30'")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void tick_reloads_only_a_clean_attendance_view_data() {
        // situation names the state set up before the timer fires; reloads says whether that tick
        // may read the shown day again.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("attendance view") << "none" << true;
        QTest::newRow("scheduled view") << "scheduled" << false;
        QTest::newRow("adherence view") << "adherence" << false;
        QTest::newRow("mouse held on Grid") << "mouse" << false;
        QTest::newRow("unsaved booking") << "unsaved" << false;
        QTest::newRow("unsaved booking on another day") << "unsaved elsewhere" << false;
        QTest::newRow("long command running") << "busy" << false;
    }
    void tick_reloads_only_a_clean_attendance_view() {
        QFETCH(QString, situation);
        QFETCH(bool, reloads);
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        prepare(env);
        roster_frm& editor = open_editor();
        // The timer runs from opening at 20000 ms even though prepare switched the automatic
        // refresh off.
        QVERIFY(editor.timer_time_and_attendance->isActive());
        QCOMPARE(editor.timer_time_and_attendance->interval(), 20000);
        if (situation == QStringLiteral("scheduled"))
            ; // the editor opens on the plan
        else if (situation == QStringLiteral("adherence"))
            trigger(editor, "mnuOption_ViewAdheranceVariance");
        else
            trigger(editor, "mnuOption_ViewActualAttendance");
        if (situation == QStringLiteral("mouse"))
            current_week().data.grid_mouse_down = -1;
        if (situation == QStringLiteral("unsaved"))
            allocate_employee_periods(1, 1, 1, 1, 60, 62, 0);
        if (situation == QStringLiteral("unsaved elsewhere")) {
            // Ben attended on Tuesday too; Tuesday is read and his attendance made an hour longer.
            test::run(QStringLiteral(
                "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
                "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
                "(2, '2026-12-08 00:00:00', 1, 2, 1, 0, '10:00', '15:00', '2026-12-08 10:00:00', "
                "'2026-12-08 15:00:00')"));
            // Day 2 is read into memory so the allocation below is unsaved on a day other than the
            // shown one.
            load_roster_day(2, get_current_location_id(), 0, get_current_class_id(0),
                            get_current_job_description_id());
            const int ben = find_employee_position(2, 2);
            QVERIFY(ben > 0);
            allocate_employee_periods(ben, 2, 1, 2, 61, 64, 0);
        }
        // Taken before the tick: however the tick goes, the set of unsaved days must be the same
        // afterwards.
        const QList<int> unsaved = days_with_unsaved_changes();
        // std::optional lets only the busy row hold a busy_guard, which then lasts until the test
        // function returns.
        std::optional<busy_guard> busy;
        if (situation == QStringLiteral("busy"))
            busy.emplace();
        // Ben's attendance arrives meanwhile.
        test::run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
            "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
            "(2, '2026-12-07 00:00:00', 1, 2, 1, 0, '10:00', '15:00', '2026-12-07 10:00:00', "
            "'2026-12-07 15:00:00')"));
        // A mark that only the memory holds: a reload replaces it with what the database says.
        current_week().data.days[1].public_holiday = 7;
        // Invoking the timeout signal directly runs the tick at once, inside this call, instead of
        // after 20 s.
        QVERIFY(QMetaObject::invokeMethod(editor.timer_time_and_attendance, "timeout", Qt::DirectConnection));
        // The 7 was set only in memory, so any other value afterwards shows the day was read again
        // from the database.
        QCOMPARE(current_week().data.days[1].public_holiday != 7, reloads);
        if (reloads)
            QVERIFY(find_employee_position(2, 1) > 0);
        // No tick drops what a day holds unsaved.
        QCOMPARE(days_with_unsaved_changes(), unsaved);
        current_week().data.grid_mouse_down = 0;
        CORVANE_VERIFY_BOXES(env);
    }

    void refresh_decision_data() {
        // refresh is time_and_attendance_refresh after the switch to attendance. It reads 100 only
        // when the shown Monday is today and the setting reads as on ("True" or "-1"). "false" and
        // "perhaps" give 101, and so does "TRUE" when today is Wednesday.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("refresh");
        QTest::newRow("today, on") << QDate(2026, 12, 7) << "True" << 100;
        QTest::newRow("today, on as a number") << QDate(2026, 12, 7) << "-1" << 100;
        QTest::newRow("today, off") << QDate(2026, 12, 7) << "false" << 101;
        QTest::newRow("today, unreadable") << QDate(2026, 12, 7) << "perhaps" << 101;
        QTest::newRow("another day, on") << QDate(2026, 12, 9) << "TRUE" << 101;
    }
    void refresh_decision() {
        QFETCH(QDate, today);
        QFETCH(QString, setting);
        QFETCH(int, refresh);
        test_environment env(test::database_kind::empty, QDateTime(today, QTime(9, 0)));
        prepare(env);
        write_attendance_configuration(env, setting);
        roster_frm& editor = open_editor();
        // The timer is stopped first, so isActive afterwards reflects only what the switch to
        // attendance decided.
        editor.timer_time_and_attendance->stop();
        if (refresh == 100)
            env.boxes().expect(QStringLiteral(
                "You are viewing the current date, 07 Dec 2026.\r\nAutomatica Refresh of 'Time & Attendance' "
                "data "
                "is turning on,so that Agent/Employee data will be reflected in real-time on your screen."));
        trigger(editor, "mnuOption_ViewActualAttendance");
        QCOMPARE(current_week().data.time_and_attendance_refresh, refresh);
        QCOMPARE(editor.timer_time_and_attendance->isActive(), refresh == 100);
        // Opening the editor again keeps the decision and runs the timer.
        unload_form<roster_frm>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        roster_frm& again = open_editor();
        QCOMPARE(current_week().data.time_and_attendance_refresh, refresh);
        // A reopened editor runs the timer whatever was decided, while the decision itself carries
        // over in current_week.
        QVERIFY(again.timer_time_and_attendance->isActive());
        CORVANE_VERIFY_BOXES(env);
    }

    void day_copy_writes_the_picked_day_as_plan_and_keeps_attendance() {
        // Today is Tuesday: the calendar offers it, the editor shows Monday.
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 8), QTime(9, 0)));
        prepare(env);
        roster_frm& editor = open_editor();
        // Monday's attendance count before the copy; the copy must leave it as it is.
        const int attended = rows_where(QStringLiteral("\"Date\" = '2026-12-07 00:00:00' AND Actual = 1"));

        // After Yes, Command2 accepts the date the calendar offers, today's Tuesday, whose plan
        // holds the one booking of employee 4 at location 2.
        env.boxes().expect(QStringLiteral("Are you sure you want to copy Corvane from another day?"), mb_yes);
        modal_answers answers({[](QWidget* calendar) { click(calendar, "Command2"); }});
        trigger(editor, "mnuOption_CopyRosterFromDayToCurrentDay");
        QVERIFY(answers.all_answered());
        // Monday now has a single planned row, the copied one.
        QCOMPARE(rows_where(QStringLiteral("\"Date\" = '2026-12-07 00:00:00' AND Actual = 0")), 1);
        QCOMPARE(
            rows_where(QStringLiteral("\"Date\" = '2026-12-07 00:00:00' AND Actual = 0 AND Employee_Id = 4 "
                                      "AND Location_Id = 2 AND start_time = '08:00'")),
            1);
        QCOMPARE(rows_where(QStringLiteral("\"Date\" = '2026-12-07 00:00:00' AND Actual = 1")), attended);
        // Tuesday has no requirements: Monday's were replaced by none.
        QCOMPARE(test::count(QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE \"Date\" = :d"),
                             {{QStringLiteral(":d"), monday_text}}),
                 0);
        // The shown day was read again: nobody is planned at Quay Kitchen any more.
        QCOMPARE(current_week().data.days[1].employee_count, 0);
        QCOMPARE(current_week().data.days[1].loaded, -1);
        CORVANE_VERIFY_BOXES(env);
    }

    // A copy writes the source's plan as the target's plan and leaves attendance as it is, whatever
    // the view it is run from: a source whose attendance records the work of its plan books nobody
    // twice. The source is the week before the shown one, holding Monday's rows of both kinds an
    // hour later. Afterwards the shown day is what the file holds: showing it again changes nothing.
    void copies_write_the_plan_and_keep_attendance_data() {
        // item is the copy command, attended_source whether the source also holds attendance, and
        // view_item the view the command is run from.
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("attended_source");
        QTest::addColumn<QString>("view_item");
        const struct {
            const char* item;
            const char* name;
        } commands[] = {
            {"mnuOption_CopyRosterFromDayToCurrentDay", "day copy"},
            {"mnuOption_EditCopyRosterExtededFromDay", "extended day copy"},
            {"Copy_Roster_From_Week_To_Current_Week", "week copy"},
            {"mnuOption_EditCopyRosterExtededFromWeek", "extended week copy"},
        };
        // Four commands, two views and two source kinds give 16 rows, each named after its three
        // choices.
        for (const auto& command : commands)
            for (const char* view : {"mnuOption_ViewScheduledBookings", "mnuOption_ViewActualAttendance"})
                for (const bool attended : {true, false})
                    QTest::addRow("%s, %s view, %s", command.name,
                                  QByteArray(view).contains("Actual") ? "attendance" : "scheduled",
                                  attended ? "planned and attended source" : "planned source")
                        << QString::fromLatin1(command.item) << attended << QString::fromLatin1(view);
    }
    void copies_write_the_plan_and_keep_attendance() {
        QFETCH(QString, item);
        QFETCH(bool, attended_source);
        QFETCH(QString, view_item);
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 8), QTime(9, 0)));
        prepare(env);
        const QDate source(2026, 11, 30);
        // Monday's rows are written seven days back and an hour later, with start_time and
        // finish_time recomputed from the moved date-times. Without attended_source only the
        // planned rows are written, so the source holds no attendance.
        test::run(QStringLiteral(
                      "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, "
                      "Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime) "
                      "SELECT Employee_Id, datetime(\"Date\", '-7 days'), Location_Id, Job_Description_Id, "
                      "Actual, break_period_count, strftime('%H:%M', start_datetime, '-7 days', '+1 hour'), "
                      "strftime('%H:%M', finish_datetime, '-7 days', '+1 hour'), "
                      "datetime(start_datetime, '-7 days', '+1 hour'), "
                      "datetime(finish_datetime, '-7 days', '+1 hour') FROM Roster_Booking "
                      "WHERE \"Date\" = '2026-12-07 00:00:00'") +
                  (attended_source ? QString() : QStringLiteral(" AND Actual = 0")));
        // The target week's own attendance of Tuesday's planned work.
        test::run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
            "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
            "(4, '2026-12-08 00:00:00', 2, 1, 1, 0, '08:00', '12:15', '2026-12-08 08:00:00', "
            "'2026-12-08 12:15:00')"));
        roster_frm& editor = open_editor();
        // The editor opens on the plan, so only the attendance rows need a switch.
        if (view_item != QStringLiteral("mnuOption_ViewScheduledBookings"))
            trigger(editor, view_item.toLatin1().constData());
        // Week commands carry "Week" in their item name; they compare seven days of rows, day
        // commands one.
        const bool week = item.contains(QStringLiteral("Week"));
        // The source's planned rows moved a week on, read before the copy, are what the target
        // must hold afterwards.
        const QStringList expected = planned_rows_moved(source, week ? 7 : 1, QStringLiteral("+7 days"));
        // All attendance rows, source and target alike, must come out of the copy the same.
        const QStringList attendance = attendance_rows();
        QVERIFY(!attendance.isEmpty());

        env.boxes().expect(week ? QStringLiteral("Are you sure you want to copy Corvane from another week?")
                                : QStringLiteral("Are you sure you want to copy Corvane from another day?"),
                           mb_yes);
        // show_date moves the calendar onto the source date before Command2 accepts it.
        QList<std::function<void(QWidget*)>> handlers{[source](QWidget* calendar) {
            qobject_cast<calendar_frm*>(calendar)->show_date(source);
            click(calendar, "Command2");
        }};
        // Extended commands open the options dialog after the calendar; only roster bookings are
        // ticked.
        if (item.contains(QStringLiteral("Exteded")))
            handlers << tick_and_ok({QStringLiteral("roster_bookings_checkbox")});
        modal_answers answers(handlers);
        trigger(editor, item.toLatin1().constData());
        QVERIFY(answers.all_answered());

        // Read with "+0 days", the target's planned rows must equal the moved source rows: each
        // copied once, at the shifted times, with no earlier planned rows left in the window.
        QCOMPARE(planned_rows_moved(QDate(2026, 12, 7), week ? 7 : 1, QStringLiteral("+0 days")), expected);
        // Across the whole table no employee has two planned bookings that overlap on one date.
        QCOMPARE(overlapping_planned_pairs(), 0);
        QCOMPARE(attendance_rows(), attendance);
        // The screen shows the file: reading the shown day again draws the same.
        QCOMPARE(current_week().current_day(), 1);
        const QStringList screen = test::editor_screen(editor);
        const QStringList memory = test::shown_day_in_memory();
        editor.day_button_click(2); // Wednesday: today's Tuesday would switch the attendance refresh on
        // Button 0 brings Monday back, read from the file again; screen and memory must match what
        // the copy left.
        editor.day_button_click(0);
        QCOMPARE(test::editor_screen(editor), screen);
        QCOMPARE(test::shown_day_in_memory(), memory);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failing_copy_is_reported_and_leaves_the_day_as_it_was() {
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 8), QTime(9, 0)));
        prepare(env);
        roster_frm& editor = open_editor();
        const QStringList monday = test::booking_rows_of(monday_text);
        const int shown = current_week().data.days[1].employee_count;
        // The trigger aborts every insert into Roster_Booking, so the copy fails as soon as it
        // writes a booking.
        test::run(QStringLiteral("CREATE TRIGGER refuse_copy BEFORE INSERT ON Roster_Booking "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        env.boxes().expect(QStringLiteral("Are you sure you want to copy Corvane from another day?"), mb_yes);
        // As with the other partial texts given to expect, this is only the start of the box; the
        // database's message follows it.
        env.boxes().expect(QStringLiteral("Error: copy_roster_day: "));
        modal_answers answers({[](QWidget* calendar) { click(calendar, "Command2"); }});
        trigger(editor, "mnuOption_CopyRosterFromDayToCurrentDay");
        QVERIFY(answers.all_answered());
        // Nothing stored for Monday changed: the bookings are as before and its one Parameter row
        // remains, so no part of the copy's writes stayed.
        QCOMPARE(test::booking_rows_of(monday_text), monday);
        QCOMPARE(test::count(QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE \"Date\" = :d"),
                             {{QStringLiteral(":d"), monday_text}}),
                 1);
        // The editor keeps showing the employees it had before the failed copy.
        QCOMPARE(current_week().data.days[1].employee_count, shown);
        CORVANE_VERIFY_BOXES(env);
    }

    void cancelled_copies_change_nothing_and_lift_the_week_restriction_data() {
        QTest::addColumn<QString>("item");
        // answer is the reply to the confirmation; the two flags choose Cancel in the calendar or
        // in the options dialog.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cancel_calendar");
        QTest::addColumn<bool>("cancel_options");
        QTest::newRow("day copy: No")
            << "mnuOption_CopyRosterFromDayToCurrentDay" << int(mb_no) << false << false;
        QTest::newRow("day copy: calendar cancelled")
            << "mnuOption_CopyRosterFromDayToCurrentDay" << int(mb_yes) << true << false;
        QTest::newRow("extended day: calendar cancelled, options OK")
            << "mnuOption_EditCopyRosterExtededFromDay" << int(mb_yes) << true << false;
        QTest::newRow("extended day: options cancelled")
            << "mnuOption_EditCopyRosterExtededFromDay" << int(mb_yes) << false << true;
        QTest::newRow("extended week: calendar cancelled")
            << "mnuOption_EditCopyRosterExtededFromWeek" << int(mb_yes) << true << false;
        QTest::newRow("week copy: calendar cancelled")
            << "Copy_Roster_From_Week_To_Current_Week" << int(mb_yes) << true << false;
    }
    void cancelled_copies_change_nothing_and_lift_the_week_restriction() {
        QFETCH(QString, item);
        QFETCH(int, answer);
        QFETCH(bool, cancel_calendar);
        QFETCH(bool, cancel_options);
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 8), QTime(9, 0)));
        prepare(env);
        roster_frm& editor = open_editor();
        const QStringList monday = test::booking_rows_of(monday_text);
        // A known option record is stored first, so a cancelled options dialog can be seen to
        // leave copy_roster_bookings at its -1.
        editor.copy_roster_options() = copy_roster_options_record{0, -1, 0, -1};

        // This start of the text matches both the day and the week question.
        env.boxes().expect(QStringLiteral("Are you sure you want to copy Corvane from another"), answer);
        const bool extended = item.contains(QStringLiteral("Exteded"));
        QList<std::function<void(QWidget*)>> handlers;
        // After No no dialog opens, so no handlers are queued and all_answered holds at once.
        if (answer == mb_yes) {
            handlers << [cancel_calendar](QWidget* calendar) {
                // Command1 cancels the calendar and Command2 accepts it.
                click(calendar, cancel_calendar ? "Command1" : "Command2");
            };
            if (extended)
                handlers << (cancel_options ? std::function<void(QWidget*)>(
                                                  [](QWidget* dialog) { click(dialog, "cancel_button"); })
                                            : tick_and_ok({QStringLiteral("roster_bookings_checkbox")}));
        }
        modal_answers answers(handlers);
        trigger(editor, item.toLatin1().constData());
        QVERIFY(answers.all_answered());
        QCOMPARE(test::booking_rows_of(monday_text), monday);
        if (cancel_options)
            // Cancel keeps what the last OK stored.
            QCOMPARE(editor.copy_roster_options().copy_roster_bookings, -1);

        // The day copy that follows picks any date: no weekday restriction outlives the command.
        env.boxes().expect(QStringLiteral("Are you sure you want to copy Corvane from another day?"), mb_yes);
        // It stays -1 if the calendar never opens, so the comparison below fails in that case too.
        int day_copy_start_day = -1;
        modal_answers day_pick({[&day_copy_start_day](QWidget* calendar) {
            day_copy_start_day = qobject_cast<calendar_frm*>(calendar)->start_day();
            // Cancelling the calendar ends this day copy without writing anything.
            click(calendar, "Command1");
        }});
        trigger(editor, "mnuOption_CopyRosterFromDayToCurrentDay");
        QVERIFY(day_pick.all_answered());
        // The day calendar reports 0 here. The week picker in the extended week test reports 1, so
        // a restriction left over from a week command would show.
        QCOMPARE(day_copy_start_day, 0);
        QCOMPARE(test::booking_rows_of(monday_text), monday);
        CORVANE_VERIFY_BOXES(env);
    }

    void extended_week_copy_copies_the_ticked_kinds() {
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 8), QTime(9, 0)));
        prepare(env);
        roster_frm& editor = open_editor();
        // Show the next week: the copy's source is the week of today.
        current_week().data.week_start_date = QDate(2026, 12, 14);
        env.boxes().expect(QStringLiteral("Are you sure you want to copy Corvane from another week?"),
                           mb_yes);
        // The first handler checks the picker and accepts its date; the second ticks only roster
        // bookings in the options dialog.
        modal_answers answers({[](QWidget* calendar) {
                                   // The week picker: today's Tuesday is moved onto Monday's column.
                                   QCOMPARE(qobject_cast<calendar_frm*>(calendar)->start_day(), 1);
                                   click(calendar, "Command2");
                               },
                               tick_and_ok({QStringLiteral("roster_bookings_checkbox")})});
        trigger(editor, "mnuOption_EditCopyRosterExtededFromWeek");
        QVERIFY(answers.all_answered());
        // The stored options are those of the OK: bookings on, workforce requirements off.
        QCOMPARE(editor.copy_roster_options().copy_roster_bookings, -1);
        QCOMPARE(editor.copy_roster_options().copy_workforce_requirements, 0);
        // The target Monday receives as many planned rows as the source Monday holds, and none of
        // its attendance.
        QCOMPARE(rows_where(QStringLiteral("\"Date\" = '2026-12-14 00:00:00' AND Actual = 0")),
                 rows_where(QStringLiteral("\"Date\" = '2026-12-07 00:00:00' AND Actual = 0")));
        QCOMPARE(rows_where(QStringLiteral("\"Date\" = '2026-12-14 00:00:00' AND Actual = 1")), 0);
        // The target Tuesday holds exactly one row for employee 4.
        QCOMPARE(rows_where(QStringLiteral("\"Date\" = '2026-12-15 00:00:00' AND Employee_Id = 4")), 1);
        // Requirements were not ticked, so no Parameter row reaches the target Monday.
        QCOMPARE(test::count(
                     QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE \"Date\" = '2026-12-14 00:00:00'")),
                 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void deletes_keep_other_locations_and_show_the_retained_bookings_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("question");
        QTest::newRow("day")
            << "Delete_Bookings_for_Current_Day"
            << "Are you sure that you wan to delete all Roster bookings for the current day?";
        QTest::newRow("week")
            << "Delete_Bookings_for_Current_Week"
            << "Are you sure that you wan to delete all Roster bookings for the current week?";
    }
    void deletes_keep_other_locations_and_show_the_retained_bookings() {
        QFETCH(QString, item);
        QFETCH(QString, question);
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        // The attendance configuration is not written here, only the organisation and the
        // location.
        test::add_attendance_organisation();
        test::run(
            QStringLiteral("UPDATE Employee SET Retain_Bookings_On_Auto_Roster = 1 WHERE Employee_Id = 2"));
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        // Location 2's rows, counted before the delete, must survive the delete of location 1's
        // day or week.
        const int elsewhere = rows_where(QStringLiteral("Location_Id = 2"));
        env.boxes().expect(question, mb_yes);
        trigger(editor, item.toLatin1().constData());
        QCOMPARE(rows_where(QStringLiteral("Location_Id = 2")), elsewhere);
        // One row stays at location 1: employee 2's retained booking.
        QCOMPARE(rows_where(QStringLiteral("Location_Id = 1")), 1);
        // Ben's retained plan is what the shown day now holds, and a save keeps it.
        QCOMPARE(current_week().data.days[1].employee_count, 1);
        QCOMPARE(current_week().data.days[1].employees[1].employee_Id, 2);
        // Switching views saves the shown day, which must write the retained plan back instead of
        // dropping it.
        trigger(editor, "mnuOption_ViewScheduledBookings");
        QCOMPARE(rows_where(QStringLiteral("Location_Id = 1 AND Employee_Id = 2 AND Actual = 0")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void leaving_a_day_another_planner_changed_asks_data() {
        QTest::addColumn<int>("answer");
        // day_after is the day shown once the question is answered.
        QTest::addColumn<int>("day_after");
        QTest::addColumn<QString>("stored_finish"); // Ben's planned finish in the table afterwards
        QTest::addColumn<QString>("shown_finish");  // and in the editor's day
        // Cancel stays on Monday with the other planner's 16:00 stored and the editor still at
        // 15:00. Reload shows 16:00. Saving anyway moves on to Tuesday and writes 15:00 over the
        // other planner's value.
        QTest::newRow("cancel") << int(day_changed_cancel) << 1 << "16:00"
                                << "15:00";
        QTest::newRow("reload") << int(day_changed_reload) << 1 << "16:00"
                                << "16:00";
        QTest::newRow("save anyway") << int(day_changed_save_anyway) << 2 << "15:00"
                                     << "";
    }
    void leaving_a_day_another_planner_changed_asks() {
        QFETCH(int, answer);
        QFETCH(int, day_after);
        QFETCH(QString, stored_finish);
        QFETCH(QString, shown_finish);
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        prepare(env);
        roster_frm& editor = open_editor();
        QCOMPARE(current_week().current_day(), 1);
        // This planner holds a change of the day (a day without one is left without a save).
        mark_day_changed(1);
        {
            // The second connection writes from outside the editor; the block closes it before the
            // day button is pressed.
            test::second_connection planner_b(env);
            planner_b.execute(QStringLiteral("UPDATE Roster_Booking SET finish_time = '16:00',"
                                             " finish_datetime = '2026-12-07 16:00:00'"
                                             " WHERE Employee_Id = 2 AND Actual = 0"));
        }
        // The question alone: a refused save stops the day button without a further error box.
        env.boxes().expect(day_changed_by_others_text(), answer);
        // Button 1 leaves Monday for Tuesday, which makes the editor save Monday.
        editor.day_button_click(1);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), day_after);
        QCOMPARE(
            rows_where(
                QStringLiteral("Employee_Id = 2 AND Actual = 0 AND finish_time = '%1'").arg(stored_finish)),
            1);
        // With an empty shown_finish the editor's Monday is not checked; that row has already
        // moved on to Tuesday.
        if (!shown_finish.isEmpty()) {
            const roster_employee_record& ben =
                current_week().data.days[1].employees[find_employee_position(2, 1)];
            QCOMPARE(ben.scheduled_bookings[1].finish_time, shown_finish);
        }
    }

    // The editor's own writes to the shown day's rows are remembered: leaving the day afterwards
    // saves it without asking about other planners.
    void own_writes_then_leaving_the_day_ask_nothing_data() {
        // item is the command run after the editor's own save, with question its confirmation. An
        // empty item runs the attendance reload instead.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("question");
        QTest::newRow("delete the day's bookings")
            << "Delete_Bookings_for_Current_Day"
            << "Are you sure that you wan to delete all Roster bookings for the current day?";
        QTest::newRow("delete the week's bookings")
            << "Delete_Bookings_for_Current_Week"
            << "Are you sure that you wan to delete all Roster bookings for the current week?";
        QTest::newRow("copy a day") << "mnuOption_CopyRosterFromDayToCurrentDay"
                                    << "Are you sure you want to copy Corvane from another day?";
        QTest::newRow("attendance reload") << ""
                                           << "";
    }
    void own_writes_then_leaving_the_day_ask_nothing() {
        QFETCH(QString, item);
        QFETCH(QString, question);
        // Today is Tuesday: the calendar offers it, the editor shows Monday.
        test_environment env(test::database_kind::empty, QDateTime(QDate(2026, 12, 8), QTime(9, 0)));
        prepare(env);
        roster_frm& editor = open_editor();
        // The editor's own save first: it too is remembered.
        editor.day_button_click(1);
        editor.day_button_click(0);
        if (item.isEmpty()) {
            // The timer is stopped and its handler called directly, so the reload happens exactly
            // once, at a known moment.
            trigger(editor, "mnuOption_ViewActualAttendance");
            editor.timer_time_and_attendance->stop();
            editor.timer_time_and_attendance_Timer();
        } else {
            env.boxes().expect(question, mb_yes);
            // Command2 accepts the calendar's date for the copy; the delete commands open no
            // calendar, and the handler simply stays unused.
            modal_answers answers({[](QWidget* calendar) { click(calendar, "Command2"); }});
            trigger(editor, item.toLatin1().constData());
        }
        // Read after the command: leaving Monday must store the same rows, with no question about
        // other planners.
        const QStringList stored = test::booking_rows_of(monday_text);
        if (item.isEmpty()) // Tuesday is today, shown in the attendance view
            env.boxes().expect(QStringLiteral("You are viewing the real time date"));
        editor.day_button_click(1);
        // Tuesday is reached, which a question about other planners would have stopped.
        QCOMPARE(current_week().current_day(), 2);
        QCOMPARE(test::booking_rows_of(monday_text), stored);
        CORVANE_VERIFY_BOXES(env);
    }

    void copy_options_dialog_data() {
        // control_grid is the preference written before the dialog opens; control_enabled is
        // whether the control data box may be used.
        QTest::addColumn<int>("control_grid");
        QTest::addColumn<bool>("control_enabled");
        QTest::newRow("control grid shown") << -1 << true;
        QTest::newRow("control grid hidden") << 0 << false;
    }
    void copy_options_dialog() {
        QFETCH(int, control_grid);
        QFETCH(bool, control_enabled);
        // The default environment opens no editor; the options dialog is called on its own.
        test_environment env;
        // -1 in control_grid enables the control data box and 0 disables it.
        update_user_preference(QStringLiteral("control_grid"), control_grid);
        modal_answers answers({[control_enabled](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Copy Roster Information"));
            // The dialog opens with every box clear, whatever earlier tests ticked.
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                QVERIFY(!box->isChecked());
            auto* control = dialog->findChild<QCheckBox*>(QStringLiteral("control_data_checkbox"));
            QCOMPARE(control->isEnabled(), control_enabled);
            control->setChecked(true);
            dialog->findChild<QCheckBox*>(QStringLiteral("required_shifts_checkbox"))->setChecked(true);
            click(dialog, "okay_button");
        }});
        // With a null parent the dialog returns its options on OK and nothing on cancel.
        const std::optional<copy_roster_options_record> options = pick_copy_roster_options(nullptr);
        QVERIFY(answers.all_answered());
        QVERIFY(options);
        // Control data is ticked in both rows, yet the result reads -1 only when its box is
        // enabled; a disabled box gives 0.
        QCOMPARE(options->copy_control_data, control_enabled ? -1 : 0);
        QCOMPARE(options->copy_required_shifts, -1);
        QCOMPARE(options->copy_workforce_requirements, 0);
        QCOMPARE(options->copy_roster_bookings, 0);

        // Esc and Enter cancel: no answer, whatever was ticked.
        for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
            modal_answers keys({[key](QWidget* dialog) {
                dialog->findChild<QCheckBox*>(QStringLiteral("roster_bookings_checkbox"))->setChecked(true);
                QTest::keyClick(dialog, Qt::Key(key));
            }});
            // Enter closes the dialog like Esc, with no options, even with roster bookings ticked.
            QVERIFY(!pick_copy_roster_options(nullptr));
            QVERIFY(keys.all_answered());
        }
        CORVANE_VERIFY_BOXES(env);
    }

private:
    // Shared by init and cleanup, which start and end it around each test function.
    test::editor_session_keeping_folders session_;
};

CORVANE_TEST_MAIN(test_roster_attendance)

} // namespace
} // namespace test_roster_attendance_file

#include "test_roster_attendance.moc"
