#pragma once
// The roster week in memory: the one picture of a schedule that the editor shows, the display
// paints, the scheduler fills and the loaders move to and from the database.
//
// Index conventions are kept as the rest of the program reads them: days 0 to 7 (day 0 is the day
// before the week), periods 1 to 96 (a day always has 96 slots; with half-hour periods only 1 to
// 48 are used), employee positions 1 to employee_count, and lists whose element 0 holds nothing.
// Flags hold -1 (true) and 0 (false). Every index is checked: one outside its bounds raises
// run_time_error err_subscript_out_of_range.
#include "roster/model/day_stored_state.h"
#include "roster/model/preference_times_record.h"
#include "roster/model/required_shift_record.h"
#include "roster/model/roster_booking_record.h"
#include "roster/model/roster_list.h"
#include "roster/model/workforce_requirement_record.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

namespace corvane {

inline constexpr int roster_period_slots = 96; // period slots of every day in memory
inline constexpr int roster_first_day = 0;
inline constexpr int roster_last_day = 7;

// One employee position in one period. Booked when location_id > 0; a free cell has every number
// and flag 0 and empty texts. A break inside a booking is a free cell with break_flag -1.
struct roster_cell {
    int location_id = 0;
    int job_description_id = 0;
    int break_flag = 0; // the record's `break` field (a reserved word here)
    QString start_time;
    QString finish_time;
    int actual = 0;
    int scheduled = 0;

    bool operator==(const roster_cell&) const = default;
};

// cells(p, e): roster period p (always 1 to 96) by employee position e (0 to the upper bound of
// positions; position 0 is never used). A day that was never set up has no cells at all.
class roster_cell_array {
public:
    // Discards every cell and re-creates the array with positions 0 to `position_upper` free.
    void recreate(int position_upper);
    // Sets the upper bound of positions, keeping the cells that stay.
    void redim_preserve_positions(int position_upper);
    // No cells at all.
    void clear() {
        cells_.clear();
        position_upper_ = -1;
    }

    // -1 when the array has no cells.
    int position_upper_bound() const { return position_upper_; }
    static constexpr int period_lower_bound() { return 1; }
    static constexpr int period_upper_bound() { return roster_period_slots; }

    roster_cell& operator()(int period, int position) { return cells_[slot(period, position)]; }
    const roster_cell& operator()(int period, int position) const { return cells_[slot(period, position)]; }

private:
    std::size_t slot(int period, int position) const;
    std::vector<roster_cell> cells_; // position-major, so growing positions keeps the cells
    int position_upper_ = -1;
};

// The figures of one period of a day.
struct roster_period_record {
    float control_value = 0;
    int required_staff = 0;
    int requirement_met = 0; // -1 when the booked staff reach the requirement
    int shift_cover_met = 0; // -1 when the required shifts' staff reach the requirement
    int staff_allocated = 0; // employees booked in the period
    int required_shift_staff = 0;
};

// An employee on a day; also the element of the scheduler's candidate index, which alone fills
// the candidate fields.
struct roster_employee_record {
    int employee_Id = 0;
    int class_id = 0;
    int description_id = 0; // primary job description
    int pay_rate = 0;       // cents an hour
    double min_hrs_week = 0;
    double max_hrs_week = 0;
    double min_hrs_day = 0;
    double max_hrs_day = 0;
    int has_compulsory_break = 0;
    double hrs_before_break = 0;
    roster_list<preference_times_record> preference_times; // of 1..n only the periods are used
    int preference_times_count = 0;
    int retain_bookings_on_auto_roster = 0;
    int skill_level = 0;
    float max_to_min_hours_ratio = 0;
    float optimal_minimum_hours = 0;
    float optimal_maximum_hours = 0;
    float optimal_mean_hours = 0;
    float standard_deviation = 0;
    int total_definite_days_off = 0;
    float total_hours = 0;
    int reserved_value = 0;
    int require_minimum_hours_between_shifts = 0;
    float minimum_hours_between_shifts = 0;
    float hours_since_last_shift = 0; // -1 when none
    roster_list<roster_booking_record> scheduled_bookings;
    roster_list<roster_booking_record> actual_bookings;
};

// A cell of a position that a hand-over filled from the saved bookings of the position's new
// employee: the period, the cell as it was and the cell as it was filled.
struct taken_in_cell {
    int period = 0;
    roster_cell before;
    roster_cell taken;
};

// One day of the week.
struct roster_day_record {
    QDate date;
    QDateTime roster_start_datetime; // the date at the roster start time
    int employee_count = 0;
    roster_cell_array cells;
    roster_list<roster_employee_record> employees; // element e: the employee at position e
    bounded_array<roster_period_record, 1, roster_period_slots> periods;
    int public_holiday = 0;
    roster_list<workforce_requirement_record> workforce_requirements;
    roster_list<required_shift_record> required_shifts; // in schedule_sequence_nr order
    int loaded = 0; // -1: read from, or just written to, the database; anything else: read again
    // -1 once the day holds an edit that no save has written yet (any booking, cell or actual
    // time changed in memory); 0 after a reset, a load and a save. `loaded` cannot tell: it is -1
    // after a read and after a save alike.
    int unsaved_changes = 0;
    // What the database held of the rows a save replaces, when this planner last read or wrote
    // them; a save compares it with the database before it writes.
    day_stored_state stored;
    // Employees whose positions this planner handed to others (a pass's exchange, the swap window):
    // the next save of the day deletes their rows of the date of the kind the view saves with the
    // rest, so that the file never holds the old shift deleted and the new one not yet written.
    QList<int> handed_off_employee_ids;
    // By employee, the cells its own saved bookings of the date filled when a hand-over gave it a
    // position, until the day is saved: handed on again before that, they stay the employee's.
    QHash<int, QList<taken_in_cell>> taken_in_cells;
};

// The roster week; roster_week (roster_week.h) holds it.
struct roster_data_struct {
    QDate week_start_date; // the date of day 1; day d has week_start_date + d - 1
    bounded_array<roster_day_record, roster_first_day, roster_last_day> days;
    int automatic_scheduling_method = 0; // -1 from required shifts, 0 from workforce requirements
    int roster_start_period = 0;         // actual period at which every roster day starts
    int minutes_per_period = 0;          // 15 or 30
    int grid_mouse_down = 0;
    int time_and_attendance_refresh = 0; // 100 reloading periodically, 101 suspended
    int booking_view_mode = 0;           // 100 scheduled, 101 actual, 102 both
    int colour_by_job_description = 0;
    int colour_by_location = 0;
    int AddRosterBookings = 0;
    int EditRosterBookings = 0;
    int DeleteRosterBookings = 0;
    int AddEmployeeToRosterDay = 0;
    int RemoveEmployeeFromRosterDay = 0;
    int SwapEmployeeOnRosterDay = 0;
    int AddWorkforceRequirements = 0;
    int EditWorkforceRequirements = 0;
    int DeleteWorkforceRequirements = 0;
    int AddRemovePublicHoliday = 0;
};

inline constexpr int booking_view_scheduled = 100;
inline constexpr int booking_view_actual = 101;
inline constexpr int booking_view_adherence = 102;

// staff_tally[d][p] of the week document: employees of day d booked at the editor's current
// location in period p (index 0 of the period dimension is not used).
using location_staff_tally =
    bounded_array<bounded_array<int, 0, roster_period_slots>, roster_first_day, roster_last_day>;

// The functions below work on the current week document (current_week()).

// Resets all eight days (every field cleared), then runs initialise_day for days 0 to 7.
// The week's own fields (start date, view mode, rights, ...) are not touched. A day that holds
// changes no save has written (day_has_unsaved_changes) is never dropped without a word: unless a
// unsaved_changes_dropped_scope names it, the reset refuses before it changes anything, raising
// err_unsaved_days_kept (week_changes.h) that names the days.
void initialise_roster_week();
// While one lives, a reset of the week drops the unsaved changes of `days` (the command's purpose
// is to drop them, or the file holds what replaces them). Scopes nest; the innermost holds.
class unsaved_changes_dropped_scope {
public:
    explicit unsaved_changes_dropped_scope(QList<int> days);
    ~unsaved_changes_dropped_scope();
    unsaved_changes_dropped_scope(const unsaved_changes_dropped_scope&) = delete;
    unsaved_changes_dropped_scope& operator=(const unsaved_changes_dropped_scope&) = delete;

private:
    QList<int> days_;
    const QList<int>* previous_;
};
// Every day of the week, for an unsaved_changes_dropped_scope.
QList<int> all_roster_days();
// Resets one day: empties the employee-id stack; not loaded, no employees, no public holiday, no
// remembered database state;
// one free cell column (position 0); no required shifts; every period with requirement 0 and
// both "met" flags -1; no employees (not even element 0); requirement rows with element 0 alone;
// and zeroes the staff tally of every day. Refreshes the week's last_visible_grid_row. A day to be
// read before it is saved (day_must_be_read_before_saving) stays so: only reading it takes the mark
// away, and a reset whose reading then fails must not leave the day to be written from memory.
void initialise_day(int day);
// Marks the day as holding an edit that no save has written yet (unsaved_changes -1) and tells the
// week's listeners (cells_changed). Every edit of the day in memory calls it; loading, saving and resetting
// the day clear the mark.
void mark_day_changed(int day);
// Whether the day holds something that no save has written: such an edit, or employees handed off
// it (a pass's exchange), whose rows its next save deletes. The one test of "the file does not hold
// this day as memory does" (week_changes.h).
bool day_has_unsaved_changes(int day);
// Writes one cell: location, job description, break 0 and the actual flag (texts and the scheduled
// flag stay). A period above the week's periods per day is lowered to it, in the caller's
// variable too.
void set_cell(int day, int& period, int position, int location_id, int job_description_id, int actual);
// staff_allocated and the week's staff tally of each period (1 to 48 or 96 by roster_period_count)
// = the positions booked at that location. Any other period count changes nothing.
void recount_day_staff_allocated_for_location(int location_id, int day);
// staff_allocated of each period = the positions booked at any location; the tally stays.
void recount_day_staff_allocated(int day);
// The day's employee ids in position order, separated by commas ("12,7,31"); "9999", an id that
// matches no employee, when the day has none.
QString get_day_employee_id_list(int day);
// Empties the employee-id stack and pushes the day's employee ids in position order.
void push_day_employee_ids(int day);
// week_start_date = the date as given.
void set_roster_week_start_date_value(const QDate& date);
// week_start_date = the weekday start_day within the date's Monday-to-Sunday week (after the date
// when its weekday comes before start_day).
void set_roster_week_containing_date(const QDate& date);
// The date of roster day d of the week in memory: week_start_date + d - 1.
QDate roster_day_date(int day);

} // namespace corvane
