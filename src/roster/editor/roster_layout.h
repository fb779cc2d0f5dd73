#pragma once
// The week editor's layout arithmetic in twips, apart from the widgets it is applied to: how many
// hour columns the window shows, the column counts and widths of the period grids, where the hour
// divider lines stand, and the labels of the hour grid.
#include <QString>
#include <QStringList>
#include <vector>

namespace corvane {

inline constexpr int hour_column_twips = 580;
inline constexpr int minimum_hour_columns = 24;

// H: the hour columns that fit beside Employee_List, at least 24.
int hour_columns_for_width(int window_width, int employee_list_width);

// Columns of Grid for 48 or 96 periods a day (tally_grid has two more); 0 for any other count.
int roster_grid_cols(int periods_per_day, int hour_columns);
// Columns of the requirement grids for 24, 48 or 96 values a day; 0 for any other resolution.
int requirement_grid_cols(int requirements_by, int hour_columns);

// Width of one period column of Grid: (hour width - G) / periods per hour, halves to even.
int roster_grid_col_width(int hour_col_width, int grid_line_width, int periods_per_hour);
// Width of one requirement column; 0 for a resolution other than 24, 48 or 96.
int requirement_col_width(int requirements_by, int hour_col_width, int grid_line_width);

// Left edges of the divider lines 0 to H: line i stands on the right edge of hour column i.
// `pitch_extra` is what a grid line adds to the hour grid's column pitch.
std::vector<int> divider_lefts(int hour_grid_left, int hour_col_width, int pitch_extra, int hour_columns);

// What stands left of the period grids, in twips. The employee names always, and the attendance
// list between them and the period grids while it shows. In the required-shift view the list of
// required shifts takes the room above them: it reaches as far as divider line 5 stands without
// the view (further where the names and the attendance list need more), the period grids start at
// its right edge, and the names and the attendance list stand right against them.
struct editor_columns_input {
    int names_width = 0;
    int attendance_list_width = 0; // 0 while the list is hidden
    bool required_shift_view = false;
    int hour_col_width = 0;
    int hour_pitch_extra = 0; // what a grid line adds to the hour grid's column pitch
};

struct editor_columns {
    int names_left = 0;
    int attendance_list_left = 0;      // right of the names, whether or not the list shows
    int period_grids_left = 0;         // every grid of the day's periods: the hours, Grid, the time bar
    int required_shift_list_width = 0; // from the window's left edge to the period grids
};

editor_columns lay_out_editor_columns(const editor_columns_input& input);

// The gap between the day buttons and the strip of days to their right.
inline constexpr int day_strip_gap_twips = 50;

// Left edge of the day buttons: centred in the window, or as far left of that as the strip of
// days beside them needs to end inside the window, but never left of the window's edge.
int day_buttons_left(int window_width, int buttons_width, int strip_width);

// Colour icons: "BAR" + (30 - id mod 30) for a location; "BAR" + (id mod 30, or 1 when that is 0)
// for a job description.
QString location_bar_picture_name(int location_id);
QString job_description_bar_picture_name(int job_description_id);

} // namespace corvane
