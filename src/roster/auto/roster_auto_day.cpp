/*
 * Fills one day's staff requirement for a location and job description in two ways. The
 * bidirectional scheduler repeatedly books single candidates through
 * find_employees_for_period_range at four points, the current period, ahead of the peak, behind
 * the peak and the last unmet period, with lengths from a fixed curve. The unidirectional
 * scheduler walks the day's existing positions from both ends, giving each a length from its own
 * class curve and booking it through allocate_employee_periods_with_breaks when
 * can_employee_work_range allows. Both stop working on a period once the unmet span falls below
 * the minimum.
 */
#include "roster/auto/roster_auto_day.h"

#include "data/ztable_class.h"
#include "roster/auto/roster_auto_booking.h"
#include "roster/auto/roster_auto_breaks.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"

#include <algorithm>

namespace corvane {

namespace {

bool is_unmet(int day, int period) {
    // Periods outside the slots count as met, so a probe that steps off the day books nothing
    // there.
    if (period < 1 || period > roster_period_slots)
        return false;
    const roster_period_record& p = current_week().data.days[day].periods[period];
    return p.required_staff > 0 && p.requirement_met == 0;
}

// The fixed bell curve of the bidirectional scheduler: 2 to 5 hours about a mean of 4.
int draw_fixed_length() {
    // The day minimum 2 and maximum 10 are passed, but the draw does not use the maximum; at 4
    // periods an hour this gives 12 to 20 periods.
    return get_random_shift_duration(2, 10, 2, 5, 4, 30);
}

int draw_length_for(const roster_employee_record& e) {
    return get_random_shift_duration(e.min_hrs_day, e.max_hrs_day, e.optimal_minimum_hours,
                                     e.optimal_maximum_hours, e.optimal_mean_hours, e.standard_deviation);
}

int book_one(int day, int location_id, int job_description_id, int first, int last) {
    // Books one employee and puts the text 00.00 in the first and last booked cell.
    return find_employees_for_period_range(day, location_id, job_description_id, first, last, 1,
                                           QStringLiteral("00.00"), QStringLiteral("00.00"));
}

} // namespace

void auto_schedule_day_bidirectional(int day, int location_id, int job_description_id, bool /*unused*/) {
    const int last_period = current_week().periods.per_day;
    const int m = get_minimum_min_periods_per_day_by_class_job_description(location_id, 0, job_description_id,
                                                                           current_week().periods.per_hour);
    const int first = get_first_requirement_period(day);
    const int last = get_last_requirement_period(day);
    int x = last;
    const int peak = get_peak_requirement_period(day);
    // The points ahead of and behind the peak start a fifth of the minimum length away from it, by
    // integer division: m of 12 gives 2.
    const int o = m / 5;
    // The points before and behind the peak stay within the day.
    int f = std::clamp(peak - o, 1, last_period);
    int b = std::clamp(peak + o, 1, last_period);

    for (int c = first; c <= last; ++c) {
        // x follows the last unmet period found by the backward step, so a period c at or past it
        // is no longer served from the front.
        while (get_unmet_span(day) >= m && c < x && is_unmet(day, c)) {
            int booked = 0;
            // Forward from c.
            {
                const int n = draw_fixed_length();
                booked += book_one(day, location_id, job_description_id, c, std::min(c + n - 1, last_period));
            }
            // Forward from before the peak.
            f = find_next_unmet_period(day, f);
            const int e = find_unmet_range_end(day, f);
            int s = e - f;
            if (s >= m && f < last_period && f <= x && get_unmet_span(day) >= m && is_unmet(day, f)) {
                // The drawn length is cut to s, so the range stays inside the unmet run that
                // starts at f.
                const int n = std::min(draw_fixed_length(), s);
                if (f + n - 1 <= e)
                    booked +=
                        book_one(day, location_id, job_description_id, f, std::min(f + n - 1, last_period));
            }
            // Backward from behind the peak.
            b = find_previous_unmet_period(day, b);
            int start = find_unmet_range_start(day, b);
            s = b - start;
            if (s >= m && b != 0 && b >= c && get_unmet_span(day) >= m && is_unmet(day, b)) {
                const int n = std::min(draw_fixed_length(), s);
                if (b - n + 1 >= start)
                    booked += book_one(day, location_id, job_description_id, std::max(b - n + 1, 1), b);
            }
            // Backward from the last unmet period.
            const int u = get_last_unmet_period(day);
            // x shrinks to the last unmet period, bounding both the while test and the check on f.
            x = u;
            start = find_unmet_range_start(day, u);
            s = u - start;
            if (s >= m && u != 0 && u >= c && get_unmet_span(day) >= m && is_unmet(day, u)) {
                const int n = std::min(draw_fixed_length(), s);
                if (u - n + 1 >= start)
                    booked += book_one(day, location_id, job_description_id, std::max(u - n + 1, 1), u);
            }
            // Nothing changed: the same cycle would repeat for ever.
            if (booked == 0)
                break;
        }
    }
}

void auto_schedule_day_unidirectional(int day, int location_id, int job_description_id, bool /*unused*/,
                                      int minimum_span, bool strict_with_preference_times) {
    roster_day_record& d = current_week().data.days[day];
    const int first = get_first_requirement_period(day);
    const int last = get_last_requirement_period(day);
    int front = 1;
    int back = d.employee_count;

    for (int c = first; c <= last; ++c) {
        bool c_unmet = is_unmet(day, c);
        // Each pass uses one front position and possibly one back position whether or not they
        // were booked, so each position is tried at most once in the day and the loop ends when
        // front reaches back.
        while (get_unmet_span(day) >= minimum_span && c_unmet && front <= d.employee_count && front < back) {
            {
                const int n = draw_length_for(d.employees[front]);
                const int z = std::min(c + n - 1, current_week().periods.per_day);
                if (can_employee_work_range(day, c, z, d.employees[front], strict_with_preference_times))
                    allocate_employee_periods_with_breaks(day, location_id, job_description_id, front, c, z,
                                                          0);
                ++front;
            }
            // c is tested again after the front booking, ending the loop for c once it is met.
            c_unmet = is_unmet(day, c);
            const int u = get_last_unmet_period(day);
            if (u != 0 && u >= c && get_unmet_span(day) >= minimum_span && is_unmet(day, u)) {
                const int n = draw_length_for(d.employees[back]);
                // The back range ends at the last unmet period and reaches back by the drawn
                // length, never before period 1.
                const int a = std::max(u - n + 1, 1);
                if (can_employee_work_range(day, a, u, d.employees[back], strict_with_preference_times))
                    allocate_employee_periods_with_breaks(day, location_id, job_description_id, back, a, u,
                                                          0);
                --back;
            }
        }
    }
}

} // namespace corvane
