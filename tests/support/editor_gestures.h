#pragma once
// Opening the week editor on the editor fixture and working its grids with the mouse and keys as a
// user would: real press, move and release events on the grids' cells.
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_week.h"
#include "support/editor_session.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace corvane::test {

// The editor over the whole screen, so that every hour of the grids can be reached.
inline roster_frm& open_editor_window() {
    return open_editor(QGuiApplication::primaryScreen()->geometry());
}

template <class T> T* editor_control(roster_frm& editor, const char* name) {
    T* found = editor.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// Clicks the editor's button of the week's day `day` (1 for the week's first day).
inline void click_day_button(roster_frm& editor, int day) {
    QTest::mouseClick(
        editor_control<QPushButton>(editor, qPrintable(QStringLiteral("button(%1)").arg(day - 1))),
        Qt::LeftButton);
}

// Picks the entry of the job-description list whose item data is the id (0: the first entry)
// without reloading the day, then shows that job description's requirement and list.
inline void choose_job_description(roster_frm& editor, int job_description_id) {
    auto* jobs = editor_control<frt_combo>(editor, "ClassJobDescriptionCombo");
    for (int i = 0; i < jobs->list_count(); ++i)
        if (jobs->item_data(i) == job_description_id) {
            // Muted: the day keeps every employee of the location whatever the job description,
            // so that the rows stay where the tests expect them.
            editor.selection_events_muted = -1;
            jobs->set_list_index(i);
            editor.selection_events_muted = 0;
            // Row 0 of Grid2 holds the selection, as the list's change writes it.
            editor.set_current_class_job_description(0, job_description_id, jobs->itemText(i));
            // The change reloads the requirement rows of that job description and repaints.
            load_day_requirements(current_week().current_day(), editor.location_combo_item_data(), 0,
                                  job_description_id, 0);
            editor.fill_parameter_grid(current_week().current_day(),
                                       current_week().periods.split_parameter_grid, job_description_id);
            editor.fill_employee_list(current_week().current_day(), job_description_id);
            return;
        }
    qWarning("no job description %d", job_description_id);
}

// The editor fixture's organisation with its first location as the editor's last one, and the
// editor open on the whole screen.
inline roster_frm& open_editor_window_on_organisation() {
    add_editor_organisation();
    update_user_preference(QStringLiteral("Last_Location"), 1);
    return open_editor_window();
}

// As above, with the job description chosen (0: the first entry).
inline roster_frm& open_editor_window_on_job_description(int job_description_id) {
    roster_frm& editor = open_editor_window_on_organisation();
    choose_job_description(editor, job_description_id);
    return editor;
}

// The centre of a cell in the grid's viewport, scrolling the grid to the cell's hour first.
inline QPoint cell_centre(grid_control& grid, int row, int col) {
    const int left = col - col % (current_week().periods.per_hour > 0 ? current_week().periods.per_hour : 1);
    if (grid.left_col() > col || !grid.cell_rect(row, col).isValid() ||
        grid.cell_rect(row, col).right() > grid.viewport()->width())
        grid.set_left_col(left);
    return grid.cell_rect(row, col).center();
}

inline void send_mouse(grid_control& grid, QEvent::Type type, QPoint at, Qt::MouseButton button,
                       Qt::MouseButtons held, Qt::KeyboardModifiers keys) {
    QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(grid.viewport(), &event);
}

// Presses on the first cell, drags to the last with the button held and releases there; the keys
// are held throughout (the release reads them).
inline void drag_cells(grid_control& grid, int first_row, int first_col, int last_row, int last_col,
                       Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint from = cell_centre(grid, first_row, first_col);
    send_mouse(grid, QEvent::MouseButtonPress, from, button, button, keys);
    const QPoint to = grid.cell_rect(last_row, last_col).center();
    send_mouse(grid, QEvent::MouseMove, to, Qt::NoButton, button, keys);
    send_mouse(grid, QEvent::MouseButtonRelease, to, button, Qt::NoButton, keys);
}

inline void click_cell(grid_control& grid, int row, int col, Qt::KeyboardModifiers keys = Qt::NoModifier,
                       Qt::MouseButton button = Qt::LeftButton) {
    drag_cells(grid, row, col, row, col, keys, button);
}

// The cell of position `position` (1 based) in period `period` of the shown day.
inline const roster_cell& day_cell(int period, int position) {
    return current_week().data.days[current_week().current_day()].cells(period, position);
}

} // namespace corvane::test
