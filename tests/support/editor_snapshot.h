#pragma once
// What a window test compares before and after a command that must leave the week editor as it
// was: what the planner sees of the shown day, what the week in memory holds of it, and the week
// and selection the editor keeps.
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

namespace corvane::test {

// What the planner sees: the day's labels and caption, the public-holiday box, the selectors with
// their colours and bar pictures, the day buttons, and every cell of the grids that show the day
// (the tallies included).
inline QStringList editor_screen(roster_frm& editor) {
    QStringList shown;
    for (const char* name : {"day_label", "Label5", "Label6", "Label8", "label_mode"})
        shown << editor.findChild<QLabel*>(QString::fromLatin1(name))->text();
    shown << QString::number(editor.findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
    for (const char* name : {"LocationCombo", "ClassJobDescriptionCombo"}) {
        const frt_combo& selector = *editor.findChild<frt_combo*>(QString::fromLatin1(name));
        shown << selector.currentText() << selector.palette().color(QPalette::Text).name();
    }
    for (const char* name : {"LocationBarPicture", "JobDescriptionBarPicture"})
        shown << QStringLiteral("%1 hidden %2")
                     .arg(QString::fromLatin1(name))
                     .arg(editor.findChild<QLabel*>(QString::fromLatin1(name))->isHidden());
    shown << QString::number(
        editor.menu_item(QStringLiteral("View_Bookings_by_Job_Description_Colour"))->isChecked());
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

// The employee's cells of the shown day in memory, as shown_day_in_memory() writes them.
inline QString cells_of(int employee_id) {
    const QString start = QString::number(employee_id) + u' ';
    for (const QString& line : shown_day_in_memory())
        if (line.startsWith(start))
            return line.mid(start.size());
    return QString();
}

// The week in memory and the selection the editor keeps for the shown day: the week and the day,
// the colour flags, the selection and what the next save goes by.
inline QStringList week_in_memory_of(const roster_frm& editor) {
    const roster_week& week = current_week();
    const roster_requirement_row current =
        week.requirement_rows().empty() ? roster_requirement_row{} : week.requirement_rows().front();
    return {week.data.week_start_date.toString(Qt::ISODate), QString::number(week.current_day()),
            QStringLiteral("colour %1 %2")
                .arg(week.data.colour_by_location)
                .arg(week.data.colour_by_job_description),
            QStringLiteral("location %1 job %2 row 0 %3 %4")
                .arg(week.location_id().value_or(-1))
                .arg(week.job_description_id())
                .arg(current.class_id.value_or(-1))
                .arg(current.job_description_id.value_or(-1)),
            QStringLiteral("saved location %1 shown job %2")
                .arg(editor.saved_location_id)
                .arg(editor.shown_job_description_id)};
}

} // namespace corvane::test
