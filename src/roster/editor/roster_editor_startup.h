#pragma once
// What the week editor's start-up decides without a widget: the period globals, the scalars of
// the roster week it opens on, the preferences it applies to its menus, the entries of its
// selectors and the warning about a location without department-class links.
#include <QString>
#include <vector>

namespace corvane {

// The editor's own copies that initialise_roster_globals fills.
struct roster_editor_values {
    int grid_line_width = 0;
    int roster_start_actual_period = 0;
    int requirements_resolution = 0;
};

// Period globals from roster_period_count (48 or 96; any other count leaves them), the hint text
// emptied, the grid-line width and roster start read, and day 1 shown.
void initialise_roster_globals(roster_editor_values& values);
// The week containing today, scheduled bookings, the period length and roster start, no drag.
void initialise_roster_data_struct(int minutes_per_period);

// The preferences the editor applies to its menus at start-up. Reading them also stores
// view_bookings_by_job_description 0 and switches the required-shift view off, and sets
// current_week().periods.include_breaks_in_total_hours and current_week().periods.split_parameter_grid.
struct roster_editor_preferences {
    int requirements_resolution = 0;
    bool standard_time = false; // "24 Hour" 2: 12-hour labels
    bool use_required_shifts = false;
    bool split_parameter_grid = false;
    bool view_employee_preference_times = false;
    bool view_employee_preference_times_over_bookings = false;
    int show_class_abbreviations = 0; // 1 name only, 2 class abbreviation, 3 first job description
    bool control_grid = false;
};
roster_editor_preferences process_user_preferences();

struct roster_location_entry {
    QString name;
    int location_id = 0;
};
// Every location by name, names trimmed.
std::vector<roster_location_entry> read_location_names();
// The entry whose id is the remembered location, else entry 0; -1 for an empty list.
int remembered_location_index(const std::vector<roster_location_entry>& locations, int last_location);

// Index of AllJDAllClassJDCombo for "View Bookings By": 0 or 1, -1 (nothing selected) otherwise.
int booking_type_index(int view_bookings_by);

struct roster_job_description_entry {
    QString text;
    int class_id = 0; // 0 in job-description mode
    int job_description_id = 0;
};
// The job descriptions (view-by 0) or class and job description pairs (view-by 1) that have a pay
// rate for a class linked to a department working at the location, by description, then class
// id, then job description id. Entry 0 ("All ...") is not included. Any other view-by raises
// run_time_error, as the query cannot be built.
std::vector<roster_job_description_entry> read_class_job_descriptions(int location_id, int view_by);
// The caption of entry 0 of the job-description selector.
QString all_job_descriptions_text(int view_by);
// The booking-type selector's entries: by job description alone, then by class and job description.
QStringList booking_type_texts();

// The warning shown when the location has no department-class links; empty when it has some.
QString class_for_location_warning(int location_id, const QString& location_text);

// The start-up failure message.
QString roster_frm_setup_error(const QString& description);

} // namespace corvane
