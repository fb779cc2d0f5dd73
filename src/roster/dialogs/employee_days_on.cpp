/*
 * Serves the days-on window from the editor's roster week in memory. load_days_on_week saves the
 * shown day and loads the employee's bookings for the whole week. read_days_on_week builds the
 * figures for each day from that week. show_days_on_day and reload_shown_day_without load an
 * editor day again. Both read the editor's current selection first and reload the day with it, so
 * the reloaded day matches what the editor is set to show.
 */
#include "roster/dialogs/employee_days_on.h"

#include "app/day_numbers.h"
#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "roster/model/week_changes.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time_texts.h"
#include "roster/model/roster_view.h"
#include "roster/model/ztable_leave_day.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// Holds the location, the class/job-description mode flag and the two ids, in the order
// load_roster_day takes them.
struct editor_selection {
    int location_id = 0;
    int mode = 0;
    int class_id = 0;
    int job_description_id = 0;
};

// The editor's selection as a day is loaded for it: the all-locations entry loads with no class,
// job description or booking type.
editor_selection read_editor_selection() {
    editor_selection s;
    s.location_id = get_current_location_id();
    s.class_id = get_current_class_id(0);
    s.job_description_id = get_current_job_description_id();
    s.mode = is_class_job_description_mode();
    // For the all-locations entry the mode and both ids are forced to 0, whatever the editor had
    // selected.
    if (s.location_id == all_locations_id)
        s.mode = s.class_id = s.job_description_id = 0;
    return s;
}

void load_and_show(int day, const editor_selection& s) {
    load_roster_day(day, s.location_id, s.mode, s.class_id, s.job_description_id);
    int shown = day;
    display_roster_day(shown, current_week().periods.split_parameter_grid);
}

} // namespace

bool load_days_on_week(int employee_id) {
    // When the planner has answered the question about another planner's change, the day may still
    // hold unsaved changes: the window, whose day commands read the day again from the file, does
    // not open.
    if (!save_day_first(
            current_week().current_day(),
            {get_current_location_id(), get_current_class_id(0), get_current_job_description_id()},
            current_week().data.booking_view_mode != booking_view_scheduled,
            QStringLiteral("Employee Days On"), QStringLiteral("load_days_on_week"),
            QStringLiteral("the days on have not been shown")))
        return false;
    // This is reached only after save_day_first succeeds, so the week's bookings are never loaded
    // over a day the save refused.
    load_employee_week_bookings(employee_id);
    return true;
}

days_on_week read_days_on_week(int employee_id) {
    days_on_week week;
    employee_record employee;
    get_employee_details_by_id(employee_id, employee);
    week.employee_name = get_employee_name_by_id(employee_id).value_or(QString());
    week.class_name = get_class_name_by_id(employee.Class_Id);
    week.department_name = get_department_name_by_id(employee.Department_Id);
    week.job_description = get_job_description_by_id(employee.Description_Id);
    // The roster day number k indexes days[] directly, which leaves element 0 unused.
    for (int k = roster_first_day + 1; k <= roster_last_day; ++k) {
        days_on_column& column = week.days[static_cast<std::size_t>(k)];
        const int weekday = convert_roster_day_nr_to_weekday(k);
        column.day_name = get_day_name(weekday).left(3);
        const double hours = get_hours_on_calendar_day_employee(employee_id, k);
        // Hours on the date take precedence, so a worked day shows no leave mark. Otherwise a
        // leave of exactly that date gives OFF before a longer leave covering it gives HOLS.
        if (hours > 0) {
            column.worked = true;
            column.hours = QString::number(hours);
            // Period 0 is the first booked period; its text is trimmed.
            column.start = get_start_time_text_on_day_employee(employee_id, k, 0).trimmed();
        } else if (exists_single_day_leave(employee_id, k)) {
            column.leave_mark = QStringLiteral("OFF");
        } else if (exists_leave_covering_date(employee_id, k)) {
            column.leave_mark = QStringLiteral("HOLS");
        }
        // Definite_Day_Off is indexed by the weekday, not by the roster day, and the tick is set
        // whatever the hours or leave are.
        column.available = employee.Definite_Day_Off[static_cast<std::size_t>(weekday)] == 0;
    }
    const double total =
        get_hours_on_week_employee(employee_id, current_week().periods.include_breaks_in_total_hours);
    // Totals that are not negative get a leading space where a minus sign would stand: 37.5 gives
    // " 37.5" and -2 gives "-2".
    week.total_hours = (total < 0 ? QString() : QStringLiteral(" ")) + QString::number(total);
    return week;
}

bool show_days_on_day(int day) {
    // The selection is read before the day check and before the week is emptied.
    const editor_selection s = read_editor_selection();
    if (day == 0)
        return false;
    // The current day is set and its header shown before the grids are cleared and the week
    // emptied; then the day is loaded and drawn.
    current_week().set_current_day(day);
    roster_view& view = current_roster_view();
    view.show_current_day_header(day);
    view.clear_roster_grids();
    initialise_roster_week();
    load_and_show(day, s);
    return true;
}

void reload_shown_day_without(int employee_id) {
    const int day = current_week().current_day();
    // When the employee has a booking on the shown day, the day is left as it is.
    if (exists_roster_booking_by_employee_day(day, employee_id))
        return;
    const editor_selection s = read_editor_selection();
    // The day is emptied before it is loaded again, so the bookings added for the window drop out.
    initialise_day(day);
    load_and_show(day, s);
}

} // namespace corvane
