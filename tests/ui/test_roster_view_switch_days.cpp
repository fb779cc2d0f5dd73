// A switch between the planned and the attended bookings while another day of the week is still in
// memory from the old view: that day, shown again, holds the new view's rows, and an edit of it
// saves beside them instead of replacing the rows the old view never read.
#include "app/folders.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "support/attendance_fixture.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/saved_week_lock.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/unsaved_edits.h"
#include "widgets/grid_control.h"

#include <QPushButton>
#include <QTest>
#include <QTime>

#include <initializer_list>
#include <utility>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_view_switch_days_file {
namespace {

const QString monday_text = QStringLiteral("2026-12-07 00:00:00");
constexpr int cara = 3;

// The day's cells at the first location over the times given (quarter-hour periods from
// midnight), as cells_of() writes them.
QString cells_at_quay_kitchen(std::initializer_list<std::pair<const char*, const char*>> runs) {
    QString cells(96, u'0');
    for (const auto& [from, to] : runs) {
        const QTime start = QTime::fromString(QString::fromLatin1(from), QStringLiteral("HH:mm"));
        const QTime finish = QTime::fromString(QString::fromLatin1(to), QStringLiteral("HH:mm"));
        for (int column = start.msecsSinceStartOfDay() / 900000;
             column < finish.msecsSinceStartOfDay() / 900000; ++column)
            cells[column] = u'1';
    }
    return cells;
}

// Cara's rows of the kind (0 planned, 1 attended) on Monday, as booking_rows_of() writes them.
QStringList caras_monday_rows(int actual) {
    QStringList rows;
    for (const QString& row : booking_rows_of(monday_text))
        if (row.startsWith(QStringLiteral("3|")) && row.section(u'|', 3, 3) == QString::number(actual))
            rows << row;
    return rows;
}

class test_roster_view_switch_days : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { session_.start(); }
    void cleanup() { session_.end(); }

    void a_day_left_in_the_old_view_is_read_and_saved_in_the_new_one_data() {
        QTest::addColumn<bool>("from_attendance");
        QTest::addColumn<bool>("switched_on_monday");
        QTest::newRow("planned to attended, switched on Tuesday") << false << false;
        QTest::newRow("attended to planned, switched on Tuesday") << true << false;
        QTest::newRow("planned to attended, switched on Monday") << false << true;
        QTest::newRow("attended to planned, switched on Monday") << true << true;
    }
    // Monday, edited and saved in one view, stays in memory when the planner moves to Tuesday; the
    // view is switched there (or, as the control, on Monday itself) and Monday is shown and edited
    // again. Cara has planned 12:00-16:00 and attended 12:30-14:00 and 14:30-16:30.
    void a_day_left_in_the_old_view_is_read_and_saved_in_the_new_one() {
        QFETCH(bool, from_attendance);
        QFETCH(bool, switched_on_monday);
        // Thursday: no day edited here is today, so the attendance view's refresh stays off.
        test_environment env(database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        add_attendance_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        write_attendance_configuration(env);
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Waiter"));
        QCOMPARE(current_week().current_day(), 1);
        const char* old_view =
            from_attendance ? "mnuOption_ViewActualAttendance" : "mnuOption_ViewScheduledBookings";
        const char* new_view =
            from_attendance ? "mnuOption_ViewScheduledBookings" : "mnuOption_ViewActualAttendance";
        const int old_kind = from_attendance ? 1 : 0;
        const int new_kind = 1 - old_kind;
        if (from_attendance)
            trigger(editor, old_view);
        const QStringList new_kind_rows = caras_monday_rows(new_kind);
        QCOMPARE(new_kind_rows.size(), from_attendance ? 1 : 2);

        draw_an_hour(env, editor, cara, 18);
        if (switched_on_monday) {
            trigger(editor, new_view);
        } else {
            click_day_button(editor, 2);
            QCOMPARE(current_week().current_day(), 2);
            trigger(editor, new_view);
            click_day_button(editor, 1);
        }
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 1);
        QVERIFY(!day_has_unsaved_changes(1));
        // The first edit was saved as the old view's kind of row, beside the other kind.
        const QStringList old_kind_rows = caras_monday_rows(old_kind);
        QCOMPARE(old_kind_rows.filter(QStringLiteral("|18:00|19:00|")).size(), 1);
        QCOMPARE(caras_monday_rows(new_kind), new_kind_rows);
        const QStringList monday_before = booking_rows_of(monday_text);

        // Monday shows the new view's rows of Cara, on the screen as in memory.
        const QString new_kind_cells = from_attendance
                                           ? cells_at_quay_kitchen({{"12:00", "16:00"}})
                                           : cells_at_quay_kitchen({{"12:30", "14:00"}, {"14:30", "16:30"}});
        QCOMPARE(cells_of(cara), new_kind_cells);
        if (!from_attendance) {
            // The list of attended times shows her first attendance row, not her planned shift.
            const grid_control& list = *editor_control<grid_control>(editor, "actual_times_grid");
            const int row = find_employee_position(cara, 1) - 1;
            QCOMPARE(list.text_at(row, 1), QStringLiteral("12:30 PM"));
            QCOMPARE(list.text_at(row, 2), QStringLiteral("02:00 PM"));
        }
        const QStringList on_screen = saved_week::day_on_screen(editor);
        editor.display_roster_day(1, current_week().periods.split_parameter_grid);
        QCOMPARE(saved_week::day_on_screen(editor), on_screen);

        // An edit there, saved by leaving the day: the new kind's rows stay, the edit joins them,
        // and the old kind's rows are as they were.
        draw_an_hour(env, editor, cara, 20);
        click_day_button(editor, 2);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 2);
        QVERIFY(!day_has_unsaved_changes(1));
        const QStringList added = caras_monday_rows(new_kind).filter(QStringLiteral("|20:00|21:00|"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(caras_monday_rows(new_kind), QStringList(new_kind_rows) << added);
        QCOMPARE(caras_monday_rows(old_kind), old_kind_rows);
        QStringList expected = monday_before;
        expected << added;
        expected.sort();
        QStringList after = booking_rows_of(monday_text);
        after.sort();
        QCOMPARE(after, expected);
    }

private:
    editor_session_keeping_folders session_;
};

CORVANE_TEST_MAIN(test_roster_view_switch_days)

} // namespace
} // namespace test_roster_view_switch_days_file

#include "test_roster_view_switch_days.moc"
