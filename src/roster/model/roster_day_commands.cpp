/*
 * Edits one day of current_week() in memory: each command looks the day record up by its index and
 * changes its employees, its cell grid (indexed by period and position) or its per-period figures.
 * Employee details come from the day_prefetch installed for the same day when there is one, and
 * otherwise from per-employee database reads. A booking lives both as an entry in an employee's
 * actual_bookings or scheduled_bookings, lists indexed from 1 over an element zero, and as the
 * cells it covers. book_employee_periods and clear_employee_cells change only cells, and
 * add_day_roster_employee_roster_booking changes only a list; the rebuild and apply functions copy
 * one form into the other.
 */
#include "roster/model/roster_day_commands.h"

#include "platform/busy.h"

#include "app/day_numbers.h"
#include "app/preferences.h"
#include "app/id_stack.h"
#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "platform/clock.h"
#include "platform/error_report.h"
#include "platform/numbers.h"
#include "roster/model/hours_value.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_breaks.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_prefetch.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_view.h"
#include "roster/model/run_booking.h"
#include "roster/model/roster_week.h"

#include <QStringList>

namespace corvane {

namespace {

// The employee list's placeholder row text; clear_selected_cells leaves the cells of a row showing
// it.
const QString add_employee_row_text = QStringLiteral("<Add Employee>");

// Steps shared by adding an employee and refreshing its details: the employee's own fields, its
// availability (adding fills it on days 1 to 7 only, refreshing on every day) and its class's limits.
// While a day loads, what it reads of each employee was read for all of them at once.
void fill_employee_details(int employee_id, roster_employee_record& employee, const day_prefetch* prefetch) {
    // The id is set in both branches; fields these steps do not fill keep what the caller left in
    // the record.
    employee.employee_Id = employee_id;
    // An employee the prefetch did not read falls back to the two per-employee reads below, as
    // does every employee when no prefetch is passed.
    if (const std::optional<prefetched_employee> row =
            prefetch ? prefetch->employee(employee_id) : std::nullopt) {
        employee.description_id = row->description_id;
        employee.pay_rate = row->pay_rate;
        return;
    }
    employee.description_id = get_employee_job_description_id_by_id(employee_id);
    employee.pay_rate = get_employee_pay_rate_by_id(employee_id).value_or(0);
}

void fill_employee_availability(int employee_id, int day, roster_employee_record& employee,
                                const day_prefetch* prefetch) {
    // The prefetch holds the ranges of the employees booked on the date (those with a row).
    if (prefetch && prefetch->employee(employee_id)) {
        // Having a prefetched row decides the branch, so a prefetched employee with no ranges gets
        // just element zero and no database read.
        employee.preference_times = roster_list<preference_times_record>::with_element_zero();
        for (const preference_times_record& range : prefetch->ranges(employee_id))
            employee.preference_times.append(range);
    } else {
        load_preferred_periods_by_employee_day(employee_id, day, convert_roster_day_nr_to_weekday(day),
                                               employee.preference_times);
    }
    // The count is the list's upper bound, since ranges sit at 1 and up over element zero; a
    // negative bound counts as 0. Example: two ranges at 1 and 2 give 2.
    employee.preference_times_count = std::max(0, employee.preference_times.upper_bound());
}

void fill_employee_class(int employee_id, roster_employee_record& employee, const day_prefetch* prefetch) {
    const std::optional<prefetched_employee> row = prefetch ? prefetch->employee(employee_id) : std::nullopt;
    employee.class_id = row ? row->class_id : get_employee_class_id_by_id(employee_id);
    class_record details;
    // A class the prefetch holds no row for is read by get_class_details_by_id, the same call the
    // prefetch made for each class it does hold.
    if (const std::optional<class_record> held =
            prefetch ? prefetch->class_details(employee.class_id) : std::nullopt)
        details = *held;
    else
        get_class_details_by_id(employee.class_id, details);
    // Every limit passes through hours_value; the four optimal figures are then narrowed to float.
    employee.max_hrs_week = hours_value(details.Max_Hrs_Week);
    employee.min_hrs_week = hours_value(details.Min_Hrs_Week);
    employee.max_hrs_day = hours_value(details.Max_Hrs_Day);
    employee.min_hrs_day = hours_value(details.Min_Hrs_Day);
    employee.has_compulsory_break = details.has_compulsory_break;
    employee.hrs_before_break = hours_value(details.Hrs_Before_Break);
    employee.optimal_minimum_hours = static_cast<float>(hours_value(details.optimal_minimum_hours));
    employee.optimal_maximum_hours = static_cast<float>(hours_value(details.optimal_maximum_hours));
    employee.optimal_mean_hours = static_cast<float>(hours_value(details.optimal_mean_hours));
    employee.standard_deviation = static_cast<float>(hours_value(details.standard_deviation));
}

void free_cell(roster_cell& cell) {
    cell = roster_cell{};
}

} // namespace

int add_employee_to_day(int employee_id, int day, int append) {
    roster_day_record& d = current_week().data.days[day];
    // With append set the position is one past the last; otherwise get_employee_position decides,
    // and only a result past employee_count adds a slot. Example: with 4 employees, append 1 gives
    // 5.
    const int position = append != 0 ? d.employee_count + 1 : get_employee_position(employee_id, day);
    if (position > d.employee_count) {
        // The employee list and the cell grid both grow to the new position, keeping their
        // existing entries, before the slot is written.
        d.employees.redim_preserve(position);
        d.cells.redim_preserve_positions(position);
        push_stack(employee_id);
        d.employee_count = position;

        roster_employee_record& employee = d.employees[position];
        employee = roster_employee_record{};
        const day_prefetch* prefetch = day_prefetch::of_day(day);
        fill_employee_details(employee_id, employee, prefetch);
        if (day > 0)
            fill_employee_availability(employee_id, day, employee, prefetch);
        fill_employee_class(employee_id, employee, prefetch);
        // Element-zero lists, so bookings are appended from index 1.
        employee.actual_bookings = roster_list<roster_booking_record>::with_element_zero();
        employee.scheduled_bookings = roster_list<roster_booking_record>::with_element_zero();
        mark_day_changed(day);
    }

    roster_view& view = current_roster_view();
    // Runs even when no slot was added. Example: at 12 ids and 12 Employee_List rows, the list
    // gets 13 rows, the grid 12 and the class abbreviation grid 13.
    if (current_week().ids.count >= view.employee_list_rows()) {
        view.set_employee_list_rows(current_week().ids.count + 1);
        view.set_grid_rows(current_week().ids.count);
        view.set_class_abrev_grid_rows(current_week().ids.count + 1);
    }
    return position;
}

void update_roster_employee_details(int employee_id, int day) {
    // Checked first, so find_employee_position is only called for an employee on the day.
    if (!is_employee_on_day(day, employee_id)) {
        report_error(
            QStringLiteral("Error: update_roster_employee_details: Employee not allocated to RosterDay"),
            QStringLiteral("update_roster_employee_details"));
        return;
    }
    roster_employee_record& employee =
        current_week().data.days[day].employees[find_employee_position(employee_id, day)];
    // No prefetch is consulted, even one installed for this day, so every field comes from the
    // database.
    fill_employee_details(employee_id, employee, nullptr);
    fill_employee_availability(employee_id, day, employee, nullptr);
    fill_employee_class(employee_id, employee, nullptr);
}

void add_day_roster_employee_roster_booking(int day, int /*employee_id*/,
                                            const roster_booking_record& booking, int actual, int position) {
    // Addressed by position only; the employee id is ignored, so the position must already hold a
    // loaded employee.
    roster_employee_record& employee = current_week().data.days[day].employees[position];
    (actual != 0 ? employee.actual_bookings : employee.scheduled_bookings).append(booking);
    mark_day_changed(day);
}

void rebuild_employee_bookings_from_cells(int day, int position) {
    roster_day_record& d = current_week().data.days[day];
    roster_employee_record& employee = d.employees[position];
    // Both lists are emptied first, so running this twice gives the same lists, not doubled ones.
    employee.actual_bookings = roster_list<roster_booking_record>::with_element_zero();
    employee.scheduled_bookings = roster_list<roster_booking_record>::with_element_zero();

    const run_bookings bookings(day);
    const int employee_id = employee.employee_Id;

    int p = 1;
    while (p <= current_week().periods.per_day) {
        const roster_cell& cell = d.cells(p, position);
        const int location_id = cell.location_id;
        const int job_description_id = cell.job_description_id;
        if (location_id == 0) {
            ++p;
            continue;
        }
        const int actual = cell.actual;
        // The run's last period, looked up with the cell's actual flag so that an actual run stops
        // where the actual cells stop. Example: cells 3 to 6 at one location and job give end 6
        // and one booking 3..6, and the walk resumes at 7.
        const int end =
            get_next_end_period_for_emp_pos(position, day, p, location_id, job_description_id, actual != 0);
        roster_booking_record b;
        bookings.fill(b, position, p, end);
        b.actual = actual;
        b.scheduled = actual != 0 ? 0 : -1;
        // Each appended booking also marks the day changed through this call.
        add_day_roster_employee_roster_booking(day, employee_id, b, actual, position);
        p = end + 1;
    }
}

void apply_employee_bookings_to_cells(int day, int position) {
    roster_day_record& d = current_week().data.days[day];
    roster_employee_record& employee = d.employees[position];
    // Index 0 is skipped because the lists hold their bookings from 1.
    for (int i = 1; i <= employee.actual_bookings.upper_bound(); ++i) {
        const roster_booking_record& booking = employee.actual_bookings[i];
        for (int p = booking.start_period; p <= booking.end_period; ++p) {
            roster_cell& cell = d.cells(p, position);
            cell.location_id = booking.location_id;
            cell.job_description_id = booking.job_description_id;
            // Actual cells are written with scheduled 0; the scheduled pass below may then set it
            // for the same periods.
            cell.actual = booking.actual;
            cell.scheduled = 0;
            cell.start_time = booking.start_time;
            cell.finish_time = booking.finish_time;
        }
    }
    for (int i = 1; i <= employee.scheduled_bookings.upper_bound(); ++i) {
        const roster_booking_record& booking = employee.scheduled_bookings[i];
        for (int p = booking.start_period; p <= booking.end_period; ++p) {
            roster_cell& cell = d.cells(p, position);
            // A period that was both planned and attended keeps what the attendance recorded (the
            // actual save writes these cells back) and only gains the scheduled mark.
            if (cell.actual != 0) {
                cell.scheduled = booking.scheduled;
                continue;
            }
            cell.location_id = booking.location_id;
            cell.job_description_id = booking.job_description_id;
            cell.scheduled = booking.scheduled;
            cell.start_time = booking.start_time;
            cell.finish_time = booking.finish_time;
        }
    }
}

void book_employee_periods(int position, int day, int location_id, int job_description_id, int from_period,
                           int to_period, const std::optional<QString>& start_time,
                           const std::optional<QString>& finish_time) {
    roster_day_record& d = current_week().data.days[day];
    // The day is marked changed even when from_period exceeds to_period and no cell is touched.
    mark_day_changed(day);
    for (int p = from_period; p <= to_period; ++p) {
        roster_cell& cell = d.cells(p, position);
        cell.location_id = location_id;
        cell.job_description_id = job_description_id;
        // Booking a period drops any break mark it had.
        cell.break_flag = 0;
        // Given times go only to the run's ends, and every other cell gets empty text. Example:
        // periods 4..7 with both times put the start in 4 and the finish in 7.
        cell.start_time = (start_time && p == from_period) ? *start_time : QString();
        cell.finish_time = (finish_time && p == to_period) ? *finish_time : QString();
        roster_period_record& figures = d.periods[p];
        // Each booked period adds one to the day's figures; this code only ever sets
        // requirement_met to -1. Example: required 3 and allocated 2 before gives 3 after, so it
        // is met.
        figures.staff_allocated += 1;
        if (figures.staff_allocated >= figures.required_staff)
            figures.requirement_met = -1;
    }
}

void allocate_employee_periods(int position, int day, int location_id, int job_description_id,
                               int from_period, int to_period, int paint,
                               const std::optional<QString>& start_time,
                               const std::optional<QString>& finish_time) {
    book_employee_periods(position, day, location_id, job_description_id, from_period, to_period, start_time,
                          finish_time);
    const roster_employee_record& employee = current_week().data.days[day].employees[position];
    // Employees whose class has no compulsory break get no break handling.
    if (employee.has_compulsory_break == 0)
        return;
    // Hours are counted after the new booking, with or without break periods as the week's setting
    // says.
    const double hours = get_hours_on_day_employee(day, employee.employee_Id,
                                                   current_week().periods.include_breaks_in_total_hours);
    // Strictly greater: with hrs_before_break 5, exactly 5 hours leaves the breaks alone, while
    // 5.5 re-marks them.
    if (hours > employee.hrs_before_break) {
        employee_record details;
        get_employee_details_by_id(employee.employee_Id, details);
        reposition_employee_breaks(details, day, position, paint);
    }
}

void clear_employee_cells(int day, int position, int /*flag*/) {
    roster_day_record& d = current_week().data.days[day];
    mark_day_changed(day);
    for (int p = 1; p <= current_week().periods.per_day; ++p)
        free_cell(d.cells(p, position));
}

void clear_selected_cells() {
    roster_view& view = current_roster_view();
    // Without a selection nothing happens and no wait cursor shows.
    if (!current_week().grid_has_selection())
        return;
    const wait_cursor hourglass;
    // A copy: moving the grid's current cell changes the document's selection.
    const roster_grid_selection selection = current_week().grid_selection();
    view.set_grid_row(selection.start_row);
    view.set_grid_col(selection.start_col);
    view.clear_grid_selection_picture();
    QStringList names;
    // Row texts are read once, before the loop moves Employee_List's current row, and are reused
    // for every column.
    for (int r = selection.start_row; r <= selection.end_row; ++r)
        names << employee_list_row_text(r);
    for (int c = selection.start_col; c <= selection.end_col; ++c) {
        for (int r = selection.start_row; r <= selection.end_row; ++r) {
            view.set_employee_list_row(r);
            const QString& name = names[r - selection.start_row];
            // The placeholder row and blank rows hold no employee, so their cells are left as they
            // are.
            if (name == add_employee_row_text || name.trimmed().isEmpty())
                continue;
            // Grid columns and rows count from 0, while periods and positions count from 1: column
            // 4 of row 2 clears period 5 of position 3.
            int period = c + 1;
            set_cell(current_week().current_day(), period, r + 1, 0, 0, 0);
        }
    }
    current_week().data.days[current_week().current_day()].loaded = 0;
    // Staff are recounted once after every cell is cleared, and only for the current location.
    recount_day_staff_allocated_for_location(get_current_location_id(), current_week().current_day());
    redraw_tally_grid(current_week().current_day());
    fill_employee_list(current_week().current_day(), get_current_job_description_id());
}

} // namespace corvane
