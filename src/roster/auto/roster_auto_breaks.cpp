/*
 * Books periods and marks compulsory breaks for automatic scheduling on one day of
 * current_week().data, and lets the scheduler undo a step that disturbed an employee's work at
 * another location or job description. Booking a range sets the cells, raises the period figures
 * and then calls the model's break marking; open_breaks_keeping_other_work places breaks around
 * cells of other work. stretches_past_break_limit and position_step each copy a position's state
 * when built and compare the live cells with that copy later, so they must be built before the
 * change they judge.
 */
#include "roster/auto/roster_auto_breaks.h"

#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "roster/model/hours_value.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <algorithm>

namespace corvane {

namespace {

struct break_rule {
    int before_break = 0; // H
    int length = 0;       // B
    int first_booked = 0; // F
};

break_rule read_break_rule(int day, int position, int periods_per_hour) {
    const roster_day_record& d = current_week().data.days[day];
    const roster_employee_record& employee = d.employees[position];
    break_rule rule;
    rule.before_break = get_class_hrs_before_break_periods_by_id(employee.class_id, periods_per_hour);
    rule.length = get_class_length_of_compulsory_break_periods_by_id(employee.class_id, periods_per_hour);
    rule.first_booked = get_first_start_period(employee.employee_Id, day, position);
    return rule;
}

// H of the position's class in periods, or 0 when the class has no compulsory break to keep.
int hours_before_break_periods(const roster_employee_record& employee) {
    // Returns 0 unless the position is flagged for a compulsory break and the class gives both a
    // positive H and a positive B, so callers treat 0 as no limit.
    if (employee.has_compulsory_break == 0)
        return 0;
    const int per_hour = current_week().periods.per_hour;
    const int before_break = get_class_hrs_before_break_periods_by_id(employee.class_id, per_hour);
    const int length = get_class_length_of_compulsory_break_periods_by_id(employee.class_id, per_hour);
    return before_break > 0 && length > 0 ? before_break : 0;
}

} // namespace

void allocate_employee_periods_with_breaks(int day, int location_id, int job_description_id, int position,
                                           int first_period, int last_period, int display_breaks,
                                           int actual) {
    roster_day_record& d = current_week().data.days[day];
    // The day ends at its last period: a range reaching past it is booked up to there.
    const int last = std::min(last_period, current_week().periods.per_day);
    for (int p = first_period; p <= last; ++p) {
        int period = p;
        set_cell(day, period, position, location_id, job_description_id, actual);
        roster_cell& cell = d.cells(period, position);
        // Only the range's first cell gets a start clock text and only its last a finish text,
        // passing offsets 0 and -1 to the converter.
        if (p == first_period)
            cell.start_time = convert_roster_period_to_24_hour_time(p, 0, QStringLiteral(":"));
        if (p == last)
            cell.finish_time = convert_roster_period_to_24_hour_time(p, -1, QStringLiteral(":"));
        roster_period_record& figures = d.periods[period];
        // Each booked period counts one more staff; requirement_met becomes -1 once allocated
        // reaches required, and is never set back to 0 here.
        figures.staff_allocated += 1;
        if (figures.staff_allocated >= figures.required_staff)
            figures.requirement_met = -1;
    }
    employee_record employee;
    get_employee_details_by_id(d.employees[position].employee_Id, employee);
    if (d.employees[position].has_compulsory_break != 0)
        reposition_employee_breaks(employee, day, position, display_breaks);
    assign_employee_breaks(day, position, display_breaks);
}

void set_employee_break_cells(const employee_record& /*employee*/, int day, int position,
                              int periods_per_hour, int location_id, int job_description_id) {
    const break_rule rule = read_break_rule(day, position, periods_per_hour);
    assign_employee_breaks(day, position, 0);
    roster_day_record& d = current_week().data.days[day];
    // Example: F 3, H 16, B 2 gives cells 20 to 22; on a day of 21 periods only 20 and 21 are
    // looked at.
    const int first = rule.first_booked + rule.before_break + 1;
    // The window may reach past the day's last period, where the day has no cells to book.
    const int last =
        std::min(rule.first_booked + rule.before_break + rule.length + 1, current_week().periods.per_day);
    for (int p = first; p <= last; ++p) {
        roster_cell& cell = d.cells(p, position);
        if (cell.break_flag == -1) {
            cell.location_id = location_id;
            cell.job_description_id = job_description_id;
        }
    }
}

bool is_period_within_break_window(int day, int position, int period, int periods_per_hour) {
    const break_rule rule = read_break_rule(day, position, periods_per_hour);
    const int start = rule.first_booked + rule.before_break;
    // Example: F 3, H 16, B 2 gives periods 19 and 20.
    return start <= period && period <= start + rule.length - 1;
}

void assign_all_employee_breaks(int day, int display_breaks) {
    const int count = current_week().data.days[day].employee_count;
    for (int e = 1; e <= count; ++e) {
        const int employee_id = current_week().data.days[day].employees[e].employee_Id;
        employee_record employee;
        get_employee_details_by_id(employee_id, employee);
        const double hours =
            get_hours_on_day_employee(day, employee_id, current_week().periods.include_breaks_in_total_hours);
        // The class limit in hours, converted by hours_value, is compared with the day's hours; a
        // position at or under it keeps its cells as they are.
        if (hours > hours_value(get_class_hrs_before_break_by_id(employee.Class_Id)))
            reposition_employee_breaks(employee, day, e, display_breaks);
    }
}

bool is_other_work(const roster_cell& cell, int location_id, int job_description_id) {
    return cell.location_id > 0 &&
           (cell.location_id != location_id || cell.job_description_id != job_description_id);
}

void open_breaks_keeping_other_work(int day, int position, int location_id, int job_description_id,
                                    int display_breaks) {
    roster_day_record& d = current_week().data.days[day];
    const int per_day = current_week().periods.per_day;
    const int class_id = d.employees[position].class_id;
    const int before_break =
        get_class_hrs_before_break_periods_by_id(class_id, current_week().periods.per_hour);
    const int length =
        get_class_length_of_compulsory_break_periods_by_id(class_id, current_week().periods.per_hour);
    // Whether a break may start at period k: none of its periods holds other work.
    const auto fits = [&](int k) {
        // The break's periods are capped at the day's last period, so a break near the end is
        // judged only on cells the day has.
        for (int p = k; p <= std::min(k + length - 1, per_day); ++p)
            if (is_other_work(d.cells(p, position), location_id, job_description_id))
                return false;
        return true;
    };
    // As the model's marking, the day's last slot is never scanned.
    int run_start = 0; // 0: no run open
    // A run is closed at the first empty cell after it, so j - run_start is the run's length.
    for (int j = 1; j < roster_period_slots; ++j) {
        const bool booked = d.cells(j, position).location_id > 0;
        if (run_start == 0) {
            if (booked)
                run_start = j;
            continue;
        }
        if (booked)
            continue;
        // The run run_start..j - 1 has ended.
        if (j - run_start < before_break) {
            run_start = 0;
            continue;
        }
        // Example: a run of periods 5 to 30 with H 16 and B 2 first tries 21 and 22; if 22 holds
        // other work the search goes down from 20 and takes 20 and 21, leaving 15 periods of work
        // before the break.
        int first = run_start + before_break;
        const bool moved = !fits(first);
        if (moved) {
            first = 0;
            // The search stops above run_start, so the break never takes the run's first period;
            // finding no place leaves the run without a break.
            for (int k = run_start + before_break - 1; k > run_start; --k)
                if (fits(k)) {
                    first = k;
                    break;
                }
        }
        run_start = 0;
        if (first == 0)
            continue;
        const int last = open_break(day, position, first, length, display_breaks);
        // What follows a break placed early is a run of its own, which may need a break too.
        if (moved && last + 1 < j)
            j = last;
    }
}

stretches_past_break_limit::stretches_past_break_limit(int day, int position)
    : day_(day), position_(position),
      before_break_(hours_before_break_periods(current_week().data.days[day].employees[position])),
      taken_(read()) {}

std::vector<stretches_past_break_limit::period_run> stretches_past_break_limit::read() const {
    std::vector<period_run> stretches;
    // H is cached when constructed; with 0 no stretch is ever recorded, so none_new_or_longer is
    // then always true.
    if (before_break_ <= 0)
        return stretches;
    const roster_day_record& d = current_week().data.days[day_];
    int p = 1;
    while (p <= roster_period_slots) {
        if (d.cells(p, position_).location_id <= 0) {
            ++p;
            continue;
        }
        const int first = p;
        while (p <= roster_period_slots && d.cells(p, position_).location_id > 0)
            ++p;
        // A run counts only when strictly longer than H: with H 16 a run of 16 periods is not
        // recorded.
        if (p - first > before_break_)
            stretches.push_back({first, p - 1});
    }
    return stretches;
}

bool stretches_past_break_limit::none_new_or_longer() const {
    const std::vector<period_run> now = read();
    // Example: taken holds 10 to 30; a run now of 10 to 32 lies within none of them and gives
    // false, while 12 to 30 lies within and passes.
    return std::all_of(now.begin(), now.end(), [&](const period_run& stretch) {
        return std::any_of(taken_.begin(), taken_.end(), [&](const period_run& around) {
            return around.first <= stretch.first && stretch.last <= around.last;
        });
    });
}

position_step::position_step(int day, int position)
    : day_(day), position_(position), column_(roster_period_slots + 1),
      figures_(current_week().data.days[day].periods) {
    const roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= roster_period_slots; ++p)
        column_[p] = d.cells(p, position);
}

bool position_step::keeps_other_work(int location_id, int job_description_id) const {
    const roster_day_record& d = current_week().data.days[day_];
    const auto changed = [&](int p) {
        const roster_cell& now = d.cells(p, position_);
        const roster_cell& before = column_[p];
        return now.location_id != before.location_id || now.job_description_id != before.job_description_id ||
               now.start_time != before.start_time || now.finish_time != before.finish_time;
    };
    // First test: each cell that held other work before the step must keep its location, job
    // description and both clock texts.
    for (int p = 1; p <= roster_period_slots; ++p)
        if (is_other_work(column_[p], location_id, job_description_id) && changed(p))
            return false;
    const int before_break = hours_before_break_periods(d.employees[position_]);
    if (before_break <= 0)
        return true;
    int p = 1;
    // Second test, over the live column: a run longer than H that holds both other work and a
    // changed cell means the step joined its work onto the other work past the break limit.
    while (p <= roster_period_slots) {
        if (d.cells(p, position_).location_id <= 0) {
            ++p;
            continue;
        }
        bool holds_other_work = false;
        bool holds_change = false;
        const int start = p;
        for (; p <= roster_period_slots && d.cells(p, position_).location_id > 0; ++p) {
            holds_other_work =
                holds_other_work || is_other_work(d.cells(p, position_), location_id, job_description_id);
            holds_change = holds_change || changed(p);
        }
        // Example: H 16, other work at 5 to 12 and the step booking 13 to 24 make one run of 20
        // periods holding both, so the step fails unless an empty cell splits it.
        if (holds_other_work && holds_change && p - start > before_break)
            return false;
    }
    return true;
}

void position_step::take_back() const {
    roster_day_record& d = current_week().data.days[day_];
    // Restores only this position's cells and the day's period figures; other positions' cells are
    // not touched.
    for (int p = 1; p <= roster_period_slots; ++p)
        d.cells(p, position_) = column_[p];
    d.periods = figures_;
}

} // namespace corvane
