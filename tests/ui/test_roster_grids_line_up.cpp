// The week editor's grids across the window in every view: the hour header, the allocation grid,
// the requirement and tally grids and the required-shift time bar show each hour at the same x, the
// divider lines stand on the hour edges, and the attendance list stands beside the names, level
// with Grid, whichever of the views was switched on first.
#include "app/preferences.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/required_shift_record.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "support/attendance_fixture.h"
#include "support/editor_session.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_grids_line_up_file {
namespace {

grid_control& grid(roster_frm& editor, const char* name) {
    return test::editor_child<grid_control>(editor, name);
}

// Where a widget's point stands in the window.
QPoint in_window(roster_frm& editor, const QWidget& widget, QPoint point) {
    return widget.mapTo(&editor, point);
}

// The left edge of a column's cells in the window.
int col_x(roster_frm& editor, const grid_control& period_grid, int col) {
    return in_window(editor, *period_grid.viewport(), period_grid.cell_rect(0, col).topLeft()).x();
}

// A required shift of the shown day for the editor's selection, from `start` up to `end`.
void add_required_shift(QTime start, QTime end) {
    const int per_hour = current_week().periods.per_hour;
    const int first = start.hour() * per_hour + start.minute() * per_hour / 60 + 1;
    const int last = end.hour() * per_hour + end.minute() * per_hour / 60;
    required_shift_record s;
    s.date = roster_day_date(current_week().current_day());
    s.location_id = get_current_location_id();
    s.class_id = get_current_class_id(0);
    s.job_description_id = get_current_job_description_id();
    s.schedule_sequence_nr = 1;
    s.required_staff_count = 1;
    s.start_period = first;
    s.start_time24hr = convert_roster_period_to_24_hour_time(first, 0);
    s.end_period = last;
    s.end_time24hr = convert_roster_period_to_24_hour_time(last, -1);
    insert_required_shift(s);
}

// The first column of a grid's row with a picture, or -1.
int first_painted_col(const grid_control& period_grid, int row) {
    for (int c = 0; c < period_grid.cols(); ++c)
        if (!period_grid.picture_at(row, c).isEmpty())
            return c;
    return -1;
}

class test_roster_grids_line_up : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { test::start_editor_session(); }
    void cleanup() {
        test::unload_editor_and_main_windows();
        test::end_editor_session();
    }

    void every_view_lines_up_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<QStringList>("steps");
        const QString attendance = QStringLiteral("mnuOption_ViewActualAttendance");
        const QString adherence = QStringLiteral("mnuOption_ViewAdheranceVariance");
        const QString scheduled = QStringLiteral("mnuOption_ViewScheduledBookings");
        const QString shifts = QStringLiteral("mnuOption_ViewRequiredShifts");
        const QString control_data = QStringLiteral("mnuOption_ViewControlDataGrid");
        const QString split = QStringLiteral("Split_Parameter_Grid_By_Job_Description");
        // Quarter hours make the attendance list narrower than the first hours' room in the
        // required-shift view, half hours wider.
        for (int periods : {96, 48}) {
            const auto row = [periods](const char* name) -> QTestData& {
                return QTest::newRow(
                           qPrintable(QStringLiteral("%1, %2").arg(periods).arg(QLatin1String(name))))
                       << periods;
            };
            row("scheduled") << QStringList{};
            row("attendance") << QStringList{attendance};
            row("required shifts") << QStringList{shifts};
            row("required shifts, then attendance") << QStringList{shifts, attendance};
            row("attendance, then required shifts") << QStringList{attendance, shifts};
            row("both, then scheduled") << QStringList{attendance, shifts, scheduled};
            row("both, then the required shifts off") << QStringList{attendance, shifts, shifts};
            row("required shifts, attendance, then adherence") << QStringList{shifts, attendance, adherence};
            row("both, then the control data grid") << QStringList{attendance, shifts, control_data};
            row("required shifts, control data grid, then attendance")
                << QStringList{shifts, control_data, attendance};
            // The requirement grid split by job description, and collapsed again, moves Grid down
            // and back up.
            row("attendance, then the requirement grid split") << QStringList{attendance, split};
            row("attendance, the requirement grid split and collapsed")
                << QStringList{attendance, split, split};
            row("the requirement grid split, then attendance") << QStringList{split, attendance};
        }
    }
    void every_view_lines_up() {
        QFETCH(int, periods);
        QFETCH(QStringList, steps);
        test_environment env;
        test::add_attendance_organisation();
        test::write_attendance_configuration(env);
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("use_required_shifts"), -1);
        update_user_preference(QStringLiteral("roster_period_count"), periods);
        update_user_preference(QStringLiteral("workforce_requirements_by"), periods);
        roster_frm& editor = test::open_editor();
        test::pick_job_description(editor, QStringLiteral("Waiter"));
        add_required_shift(QTime(5, 0), QTime(10, 0));
        for (const QString& step : steps)
            test::trigger(editor, step.toLatin1().constData());

        const int per_hour = current_week().periods.per_hour;
        QCOMPARE(per_hour, periods / 24);
        grid_control& hours = grid(editor, "hour_grid");
        grid_control& bookings = grid(editor, "Grid");
        grid_control& names = grid(editor, "Employee_List");
        grid_control& bar = grid(editor, "required_shifts_grid");
        const bool shift_view = bar.isVisible();
        QCOMPARE(shift_view, editor.menu_item(QStringLiteral("mnuOption_ViewRequiredShifts"))->isChecked());

        // Hour for hour, as far as the header shows them.
        QList<std::pair<const grid_control*, int>> period_grids{{&bookings, per_hour},
                                                                {&grid(editor, "tally_grid"), per_hour},
                                                                {&grid(editor, "parameter_grid"), per_hour}};
        if (grid(editor, "control_grid").isVisible())
            period_grids.append({&grid(editor, "control_grid"), per_hour});
        if (shift_view) {
            period_grids.append({&bar, per_hour});
            period_grids.append({&grid(editor, "required_shifts_tally_grid"), per_hour});
        }
        const int shown_right = hours.viewport()->width();
        int compared = 0;
        for (int h = hours.left_col(); h < 24; ++h) {
            const QRect cell = hours.cell_rect(0, h);
            if (cell.right() >= shown_right)
                break;
            const int x = col_x(editor, hours, h);
            for (const auto& [period_grid, per_col] : period_grids)
                QVERIFY2(qAbs(col_x(editor, *period_grid, h * per_col) - x) <= 1,
                         qPrintable(QStringLiteral("%1: hour %2 at %3, the header's at %4")
                                        .arg(period_grid->objectName())
                                        .arg(h)
                                        .arg(col_x(editor, *period_grid, h * per_col))
                                        .arg(x)));
            ++compared;
        }
        QVERIFY2(compared >= 8, qPrintable(QStringLiteral("%1 hours in sight").arg(compared)));
        // Each divider line shown stands on the right edge of its hour in the header.
        for (int i = 0; i < editor.Picture1.size(); ++i) {
            const QFrame* line = editor.Picture1[i];
            if (!line->isVisible())
                continue;
            const int edge = in_window(editor, *hours.viewport(), hours.cell_rect(0, i).topRight()).x() + 1;
            const int at = in_window(editor, *line->parentWidget(), line->pos()).x();
            QVERIFY2(qAbs(at - edge) <= 1,
                     qPrintable(QStringLiteral("line %1 at %2, edge %3").arg(i).arg(at).arg(edge)));
        }
        // The required shift from 05:00 is drawn under 05:00 of the header.
        if (shift_view) {
            QCOMPARE(first_painted_col(bar, 0), 5 * per_hour);
            QVERIFY(qAbs(col_x(editor, bar, 5 * per_hour) - col_x(editor, hours, 5)) <= 1);
        }

        // Left of Grid: the names, then the attendance list while it shows, level with Grid.
        const grid_control& list = grid(editor, "actual_times_grid");
        const int names_right = names.x() + names.width();
        QVERIFY(names.x() >= 0);
        QCOMPARE(names.y(), bookings.y());
        if (list.isVisible()) {
            QCOMPARE(list.x(), names_right);
            QCOMPARE(list.x() + list.width(), bookings.x());
            QVERIFY2(qAbs(list.y() - bookings.y()) <= 1,
                     qPrintable(QStringLiteral("list at %1, Grid at %2").arg(list.y()).arg(bookings.y())));
            const QLabel& caption = test::editor_child<QLabel>(editor, "labelprompt_actual_times");
            QCOMPARE(caption.x(), list.x());
            QCOMPARE(caption.y() + caption.height(), bookings.y());
            if (shift_view)
                QVERIFY(list.y() >= bar.y() + bar.height());
        } else {
            QCOMPARE(bookings.x(), names_right);
        }
        const grid_control& shift_list = grid(editor, "RequiredShiftDBGrid");
        if (shift_view)
            QCOMPARE(shift_list.x() + shift_list.width(), bookings.x());
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_roster_grids_line_up)

} // namespace
} // namespace test_roster_grids_line_up_file

#include "test_roster_grids_line_up.moc"
