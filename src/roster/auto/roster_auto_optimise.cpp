#include "roster/auto/roster_auto_optimise.h"

#include "data/ztable_employee.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/auto/roster_auto_breaks.h"
#include "roster/auto/scheduling_limits.h"
#include "roster/model/read_after_writing.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/shown_day_read_again.h"

#include <QHash>

#include <map>
#include <vector>

namespace corvane {

namespace {

bool is_worked_cell(const roster_cell& cell, int location_id, int job_description_id) {
    return cell.location_id == location_id && cell.job_description_id == job_description_id;
}

// The position's first and last booked period at any location.
int first_booked(int day, int position) {
    const roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= current_week().periods.per_day; ++p)
        if (d.cells(p, position).location_id > 0)
            return p;
    return 0;
}

int last_booked(int day, int position) {
    const roster_day_record& d = current_week().data.days[day];
    for (int p = current_week().periods.per_day; p >= 1; --p)
        if (d.cells(p, position).location_id > 0)
            return p;
    return 0;
}

double position_day_hours(int day, int position) {
    return get_hours_on_day_employee(day, current_week().data.days[day].employees[position].employee_Id,
                                     current_week().periods.include_breaks_in_total_hours);
}

enum class trim_end { last, first };

void cut_pass(int day, int location_id, int job_description_id, trim_end end) {
    roster_day_record& d = current_week().data.days[day];
    const auto cut_at = [&](int p) {
        for (int e = d.employee_count; e >= 1; --e) {
            roster_period_record& figures = d.periods[p];
            if (figures.staff_allocated <= figures.required_staff)
                continue;
            // Only the day's first or last booked period may go, so a shift never gets a hole;
            // and only at the location and job description worked, so another site's or job's
            // part of a shift is never cut.
            const int edge = end == trim_end::last ? last_booked(day, e) : first_booked(day, e);
            if (edge != p || !is_worked_cell(d.cells(p, e), location_id, job_description_id))
                continue;
            if (!(position_day_hours(day, e) > d.employees[e].min_hrs_day + hours_slack))
                continue;
            roster_cell& cell = d.cells(p, e);
            cell.location_id = 0;
            cell.job_description_id = 0;
            cell.break_flag = 0;
            figures.staff_allocated -= 1;
        }
    };
    if (end == trim_end::last)
        for (int p = current_week().periods.per_day; p >= 2; --p)
            cut_at(p);
    else
        for (int p = 1; p <= current_week().periods.per_day; ++p)
            cut_at(p);
}

// What the extension needs to know of an employee beyond the day, read once per extension.
struct employee_limits {
    double week_hours_outside_day = 0;
    class_rest_rule rest;
    neighbour_bookings neighbours;
};

class extension {
public:
    extension(int day, int location_id, int job_description_id)
        : day_(day), location_id_(location_id), job_description_id_(job_description_id),
          d_(current_week().data.days[day]) {}

    // Whether position e may take free period p beside its shift ending or starting there.
    bool may_extend(int e, int p, int neighbour, bool backward) {
        if (d_.cells(neighbour, e).location_id <= 0 || d_.cells(p, e).location_id > 0)
            return false;
        if (is_period_within_break_window(day_, e, p, current_week().periods.per_hour))
            return false;
        const roster_employee_record& employee = d_.employees[e];
        const double on_day = position_day_hours(day_, e);
        if (!(on_day < employee.max_hrs_day))
            return false;
        const employee_limits& limits = limits_of(employee.employee_Id);
        if (!(limits.week_hours_outside_day + on_day < employee.max_hrs_week))
            return false;
        const int first = backward ? p : first_booked(day_, e);
        const int last = backward ? last_booked(day_, e) : p;
        if (!is_range_within_day_availability(employee.employee_Id, day_, first, last))
            return false;
        if (limits.rest.required && !is_rest_kept_for_shift(limits.neighbours, day_, e, p, limits.rest.hours))
            return false;
        return true;
    }

    void book(int e, int p) {
        roster_cell& cell = d_.cells(p, e);
        cell.location_id = location_id_;
        cell.job_description_id = job_description_id_;
        d_.periods[p].staff_allocated += 1;
    }

    // Books p at the start of position e's shift and marks its breaks again. Marking them again
    // books the cells of the break it moves, and a break opened at a shift's very end lies past
    // it, on periods nobody checked: where one of those is outside the employee's availability
    // the step is taken back, so that growing a shift never books the employee when he is not
    // available. So is a step that would join the shift to the employee's work of another job
    // description or location into a run too long for his class's break, or leave any stretch of
    // work longer than the class allows before its break where the day had none when the
    // extension began. Returns whether the step was kept.
    bool extend_backward(int e, int p) {
        const stretches_past_break_limit& at_start = stretches_at_start(e);
        const position_step step(day_, e);
        book(e, p);
        remark_breaks(e);
        if (!step.keeps_other_work(location_id_, job_description_id_) || !at_start.none_new_or_longer()) {
            step.take_back();
            return false;
        }
        for (int q = 1; q <= roster_period_slots; ++q) {
            if (q == p || d_.cells(q, e).location_id <= 0 || step.cell_before(q).location_id > 0)
                continue;
            if (!is_range_within_day_availability(d_.employees[e].employee_Id, day_, q, q)) {
                step.take_back();
                return false;
            }
        }
        return true;
    }

    // Books p at the end of position e's shift, unless the shift would then run longer than the
    // employee's class allows before its break: this pass marks no breaks again, and the break
    // window only guards the day's first stretch, so a later shift would grow past the limit. Nor
    // may the step join the shift to the employee's work of another job description or location
    // into a run too long for his class's break. A stretch that was already too long when the
    // extension began is not made longer. Returns whether the step was kept.
    bool extend_forward(int e, int p) {
        const stretches_past_break_limit& at_start = stretches_at_start(e);
        const position_step step(day_, e);
        book(e, p);
        if (step.keeps_other_work(location_id_, job_description_id_) && at_start.none_new_or_longer())
            return true;
        step.take_back();
        return false;
    }

    // Marks the position's breaks again; staff_allocated then follows the cells once more.
    void remark_breaks(int e) {
        employee_record employee;
        get_employee_details_by_id(d_.employees[e].employee_Id, employee);
        assign_employee_breaks(day_, e, 0);
        set_employee_break_cells(employee, day_, e, current_week().periods.per_hour, location_id_,
                                 job_description_id_);
        // The break goes among the periods of the location and job description worked: the
        // employee's other work on the day is never freed for it.
        open_breaks_keeping_other_work(day_, e, location_id_, job_description_id_, 0);
        assign_employee_breaks(day_, e, 0);
        recount_day_staff_allocated_for_location_job(day_, location_id_, job_description_id_);
        for (int p = 1; p <= roster_period_slots; ++p) {
            roster_period_record& figures = d_.periods[p];
            if (figures.required_staff > 0)
                figures.requirement_met = figures.required_staff > figures.staff_allocated ? 0 : -1;
        }
    }

private:
    // The position's stretches of work past its class's limit before a break as they were before
    // the extension's first step on it: only within those may a stretch stay that long.
    const stretches_past_break_limit& stretches_at_start(int e) {
        auto found = stretches_at_start_.find(e);
        if (found == stretches_at_start_.end())
            found = stretches_at_start_.try_emplace(e, day_, e).first;
        return found->second;
    }

    const employee_limits& limits_of(int employee_id) {
        auto found = limits_.find(employee_id);
        if (found == limits_.end()) {
            employee_limits limits;
            limits.week_hours_outside_day = get_week_hours_outside_day(
                employee_id, day_, current_week().periods.include_breaks_in_total_hours);
            limits.rest = read_class_rest_rule(employee_id);
            if (limits.rest.required)
                limits.neighbours = read_neighbour_bookings(employee_id, day_);
            found = limits_.insert(employee_id, limits);
        }
        return *found;
    }

    int day_;
    int location_id_;
    int job_description_id_;
    roster_day_record& d_;
    QHash<int, employee_limits> limits_;
    std::map<int, stretches_past_break_limit> stretches_at_start_; // by position
};

} // namespace

void mark_requirement_met(int day) {
    roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= roster_period_slots; ++p)
        d.periods[p].requirement_met = d.periods[p].required_staff > d.periods[p].staff_allocated ? 0 : -1;
}

void recount_day_staff_allocated_for_location_job(int day, int location_id, int job_description_id) {
    roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= roster_period_slots; ++p) {
        int n = 0;
        for (int e = 1; e <= d.employee_count; ++e)
            if (is_worked_cell(d.cells(p, e), location_id, job_description_id))
                ++n;
        d.periods[p].staff_allocated = n;
    }
}

void cut_back_shifts_to_requirements(int day, int location_id, int job_description_id) {
    cut_pass(day, location_id, job_description_id, trim_end::last);
    cut_pass(day, location_id, job_description_id, trim_end::first);
}

void extend_shifts_to_requirements(int day, int location_id, int job_description_id) {
    roster_day_record& d = current_week().data.days[day];
    extension work(day, location_id, job_description_id);
    // Backward: shifts grow at their start, later positions first.
    for (int p = current_week().periods.per_day - 1; p >= 1; --p) {
        if (!(d.periods[p].staff_allocated < d.periods[p].required_staff))
            continue;
        for (int e = d.employee_count; e >= 1; --e) {
            if (!work.may_extend(e, p, p + 1, true))
                continue;
            if (!work.extend_backward(e, p))
                continue;
            if (d.periods[p].staff_allocated >= d.periods[p].required_staff) {
                d.periods[p].requirement_met = -1;
                break;
            }
        }
    }
    // Forward: shifts grow at their end, earlier positions first; breaks are not marked again.
    for (int p = 2; p <= current_week().periods.per_day; ++p) {
        if (!(d.periods[p].staff_allocated < d.periods[p].required_staff))
            continue;
        const int count = d.employee_count;
        for (int e = 1; e <= count; ++e) {
            if (!work.may_extend(e, p, p - 1, false))
                continue;
            if (!work.extend_forward(e, p))
                continue;
            if (d.periods[p].staff_allocated >= d.periods[p].required_staff) {
                d.periods[p].requirement_met = -1;
                break;
            }
        }
    }
}

bool is_scheduled_booking_view() {
    return current_week().data.booking_view_mode == booking_view_scheduled;
}

bool optimise_roster_day(int day, int location_id, int job_description_id) {
    // Every cell the extension books takes the job description: with all of them shown there is
    // none to give it.
    if (!is_scheduled_booking_view() || job_description_id <= 0)
        return false;
    const int class_id = get_current_class_id(0);
    const day_rework done = rework_day_and_save(
        day, {location_id, class_id, job_description_id}, QStringLiteral("Optimise Roster"),
        QStringLiteral("optimise_roster_day"), QStringLiteral("the day has not been optimised"), [&] {
            recount_day_staff_allocated_for_location_job(day, location_id, job_description_id);
            mark_requirement_met(day);
            extend_shifts_to_requirements(day, location_id, job_description_id);
        });
    if (done == day_rework::not_done)
        return false;
    if (done == day_rework::unchanged) {
        // Nothing extended and nothing written: the day is shown as the file holds it.
        display_roster_day(day, current_week().periods.split_parameter_grid);
        return true;
    }
    if (!read_back_after_writing(
            days_reset::week,
            [&] {
                initialise_roster_week();
                load_roster_day(day, location_id, is_class_job_description_mode(), class_id,
                                job_description_id);
            },
            [](const run_time_error& error) {
                report_database_busy(error, day_written_not_shown_text(
                                                QStringLiteral("The day has been optimised and saved")));
            }))
        return true;
    int shown = day;
    display_roster_day(shown, current_week().periods.split_parameter_grid);
    return true;
}

} // namespace corvane
