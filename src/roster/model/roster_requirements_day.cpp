/*
 * Edits the requirement and required-shift figures of one loaded day in current_week().data.days.
 * Every change to shift staff goes through add_shift_staff, which adds a shift's count to each
 * period it covers and re-derives that period's shift_cover_met. Requirement edits go through
 * set_requirement_for_slot, which maps a slot to periods by the workforce_requirements_by
 * preference, writes both the periods and the first matching requirement row, then marks the day
 * changed. Clearing or reordering shifts leaves the period figures alone, so
 * recalculate_day_required_shift_staff must follow when they are to match.
 */
#include "roster/model/roster_requirements_day.h"

#include "app/preferences.h"
#include "platform/numbers.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// With required_staff 0 any shift count gives -1; with required_staff 3 and shift staff 2 it gives
// 0.
void set_shift_cover(roster_period_record& period) {
    period.shift_cover_met = period.required_shift_staff >= period.required_staff ? -1 : 0;
}

// Covers start_period through end_period inclusive; an end before the start adds nothing.
void add_shift_staff(roster_day_record& d, const required_shift_record& shift) {
    for (int p = shift.start_period; p <= shift.end_period; ++p) {
        roster_period_record& period = d.periods[p];
        period.required_shift_staff += shift.required_staff_count;
        set_shift_cover(period);
    }
}

// Sets periods first..last of the day and of the first requirement row of the class and job
// description.
void set_requirement_periods(roster_day_record& d, int first, int last, int value, int class_id,
                             int job_description_id) {
    // requirement_met is cleared to 0 for every period written, whatever the new value.
    for (int p = first; p <= last; ++p) {
        d.periods[p].required_staff = value;
        d.periods[p].requirement_met = 0;
    }
    // Row 0 is skipped. Only the first matching row is written; later rows of the same class and
    // job description keep their values, and with no match only the periods change.
    for (int row = 1; row <= d.workforce_requirements.upper_bound(); ++row) {
        workforce_requirement_record& r = d.workforce_requirements[row];
        if (r[wr_class_id] == class_id && r[wr_job_description_id] == job_description_id) {
            for (int p = first; p <= last; ++p)
                r[p + wr_period_offset] = value;
            return;
        }
    }
}

// A cell counts as booked when its location is above 0; location 0 is a free cell.
bool is_booked(const roster_day_record& d, int period, int position) {
    return d.cells(period, position).location_id > 0;
}

} // namespace

void reset_day_required_shift_staff(int day) {
    roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= roster_period_slots; ++p) {
        roster_period_record& period = d.periods[p];
        period.required_shift_staff = 0;
        period.shift_cover_met = period.required_staff == 0 ? -1 : 0;
    }
}

// Only element 0 remains; required_shift_staff and shift_cover_met of the periods keep what the
// removed shifts gave them.
void clear_day_required_shifts(int day) {
    current_week().data.days[day].required_shifts = roster_list<required_shift_record>::with_element_zero();
}

void add_day_required_shift(int day, const required_shift_record& shift) {
    roster_day_record& d = current_week().data.days[day];
    d.required_shifts.append(shift);
    add_shift_staff(d, shift);
}

// The swap goes through a copy of shift j. With i equal to j the shift stays where it is and gets
// schedule_sequence_nr i.
void update_day_required_shift(int day, int i, int j) {
    roster_list<required_shift_record>& shifts = current_week().data.days[day].required_shifts;
    const required_shift_record kept = shifts[j];
    shifts[j] = shifts[i];
    shifts[j].schedule_sequence_nr = j;
    shifts[i] = kept;
    shifts[i].schedule_sequence_nr = i;
}

void recalculate_day_required_shift_staff(int day) {
    roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= roster_period_slots; ++p)
        d.periods[p].required_shift_staff = 0;
    // Element 0 is skipped; shifts 1 to upper_bound are each added again, setting shift_cover_met
    // only where they cover.
    for (int k = 1; k <= d.required_shifts.upper_bound(); ++k)
        add_shift_staff(d, d.required_shifts[k]);
}

void set_requirement_for_slot(int day, int& slot, int value, int /*unused*/, int class_id,
                              int job_description_id) {
    roster_day_record& d = current_week().data.days[day];
    switch (get_user_preference(QStringLiteral("workforce_requirements_by"))) {
    // Hourly slots: slot 5 writes periods 17 to 20; a slot of 30 is first lowered to 24 and writes
    // 93 to 96.
    case 24:
        if (slot > 24)
            slot = 24;
        set_requirement_periods(d, 4 * slot - 3, 4 * slot, value, class_id, job_description_id);
        break;
    // Half-hour slots are not lowered: slot 3 writes periods 5 and 6.
    case 48:
        set_requirement_periods(d, 2 * slot - 1, 2 * slot, value, class_id, job_description_id);
        break;
    case 96:
        if (slot > 96)
            slot = 96;
        set_requirement_periods(d, slot, slot, value, class_id, job_description_id);
        break;
    // Any other preference value returns before mark_day_changed, so the day is not marked.
    default:
        return;
    }
    // The save writes the requirement rows: a day whose only edit is its requirement has changes
    // to save as much as one with a new booking.
    mark_day_changed(day);
}

void set_requirements_for_slot_range(int day, int class_id, int job_description_id, int from_slot,
                                     int to_slot, int change) {
    for (int k = from_slot; k <= to_slot; ++k) {
        const int value = get_period_requirement(day, k, 0, class_id, job_description_id) + change;
        // The setter may lower the slot it is given; the loop keeps its own count, or a range past
        // the last hourly slot would come back to slot 24 for ever.
        int slot = k;
        set_requirement_for_slot(day, slot, value, 0, class_id, job_description_id);
    }
}

void copy_period_tallies_to_requirements(int day) {
    roster_day_record& d = current_week().data.days[day];
    // Rows past 1 are dropped; row 1's class and job description entries are left as they were.
    d.workforce_requirements.redim_preserve(1);
    workforce_requirement_record& row = d.workforce_requirements[1];
    for (int p = 1; p <= roster_period_slots; ++p) {
        const int staff = d.periods[p].staff_allocated;
        d.periods[p].required_staff = staff;
        row[p + wr_period_offset] = staff;
    }
    mark_day_changed(day);
}

int count_employees_on_duty_in_half_hour(int day, int half_hour_slot) {
    const roster_day_record& d = current_week().data.days[day];
    // Chosen by roster_period_count, not by workforce_requirements_by as the setters above are.
    switch (get_user_preference(QStringLiteral("roster_period_count"))) {
    case 48: {
        int count = 0;
        for (int e = 1; e <= d.employee_count; ++e)
            if (is_booked(d, half_hour_slot, e))
                ++count;
        return count;
    }
    case 96: {
        int quarters = 0;
        for (int e = 1; e <= d.employee_count; ++e) {
            if (is_booked(d, 2 * half_hour_slot - 1, e))
                ++quarters;
            if (is_booked(d, 2 * half_hour_slot, e))
                ++quarters;
        }
        // Two quarter cells make one employee: 3 quarters give 1.5, rounded to 2; 5 give 2.5,
        // rounded to 2.
        return round_half_even(quarters / 2.0);
    }
    default:
        return 0;
    }
}

} // namespace corvane
