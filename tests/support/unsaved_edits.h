#pragma once
// The planner's unsaved edits of the week editor's days, made as the planner makes them: an hour
// drawn on the shown day with the mouse, and a shift taken off another day held in memory.
#include "platform/message_box.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "support/editor_gestures.h"
#include "support/test_environment.h"
#include "widgets/grid_control.h"

#include <QTest>

namespace corvane::test {

// Books the employee's row of the shown day from one whole hour to the next with the mouse,
// answering Yes, and leaves the day unsaved.
inline void draw_an_hour(test_environment& env, roster_frm& editor, int employee_id, int hour) {
    grid_control& grid = *editor_control<grid_control>(editor, "Grid");
    const int row = find_employee_position(employee_id, current_week().current_day()) - 1;
    QVERIFY(row >= 0);
    env.boxes().expect(QStringLiteral("Do you want to allocate the selected time range?"), mb_yes);
    drag_cells(grid, row, hour * 4, row, hour * 4 + 3);
    CORVANE_VERIFY_BOXES(env);
    QVERIFY(day_has_unsaved_changes(current_week().current_day()));
}

// The day (not the shown one) read into memory as its button reads it, with the editor's location,
// class and job description, and the employee's shift taken off it, as the mouse would; left to be
// read again when next shown, as a drawn booking leaves a day.
inline void unbook_on_a_day_not_shown(int employee_id, int day) {
    initialise_day(day);
    load_roster_day(day, get_current_location_id(), 0, get_current_class_id(0),
                    get_current_job_description_id());
    roster_day_record& d = current_week().data.days[day];
    bool found = false;
    for (int e = 1; e <= d.employee_count; ++e)
        if (d.employees[e].employee_Id == employee_id) {
            found = true;
            for (int p = 1; p <= current_week().periods.per_day; ++p)
                d.cells(p, e) = roster_cell{};
        }
    QVERIFY(found);
    mark_day_changed(day);
    d.loaded = 0;
}

} // namespace corvane::test
