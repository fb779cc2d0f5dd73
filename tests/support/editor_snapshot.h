#pragma once
// What a window test compares before and after a command that must leave the week editor as it
// was: what the planner sees of the shown day, and what the week in memory holds of it.
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "widgets/grid_control.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace corvane::test {

// The day's labels, the day buttons, and every cell of the grids that show the day (the tallies
// included).
inline QStringList editor_screen(roster_frm& editor) {
    QStringList shown;
    for (const char* name : {"day_label", "Label5", "Label6"})
        shown << editor.findChild<QLabel*>(QString::fromLatin1(name))->text();
    for (int i = 0; i < 7; ++i)
        shown << QString::number(
            editor.findChild<QPushButton*>(QStringLiteral("button(%1)").arg(i))->isEnabled());
    for (const char* name : {"Grid", "Employee_List", "Class_Abrev_Grid", "tally_grid", "Grid2"}) {
        const grid_control& grid = *editor.findChild<grid_control*>(QString::fromLatin1(name));
        shown << QStringLiteral("%1 %2x%3").arg(QString::fromLatin1(name)).arg(grid.rows()).arg(grid.cols());
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                if (!grid.text_at(r, c).isEmpty() || !grid.picture_at(r, c).isEmpty())
                    shown << QStringLiteral("%1,%2 %3 %4")
                                 .arg(r)
                                 .arg(c)
                                 .arg(grid.text_at(r, c), grid.picture_at(r, c));
    }
    return shown;
}

// The shown day in memory: first its number and flags, then its employees with their booked cells
// and its tally.
inline QStringList shown_day_in_memory() {
    const roster_week& week = current_week();
    const int day = week.current_day();
    const roster_day_record& d = week.data.days[day];
    QStringList held{
        QStringLiteral("day %1 loaded %2 unsaved %3").arg(day).arg(d.loaded).arg(d.unsaved_changes)};
    for (int e = 1; e <= d.employee_count; ++e) {
        QString cells;
        for (int p = 1; p <= week.periods.per_day; ++p)
            cells += QString::number(d.cells(p, e).location_id);
        held << QString::number(d.employees[e].employee_Id) + u' ' + cells;
    }
    QString tally;
    for (int p = 1; p <= week.periods.per_day; ++p)
        tally += QString::number(week.staff_tally[day][p]) + u' ';
    held << tally;
    return held;
}

} // namespace corvane::test
