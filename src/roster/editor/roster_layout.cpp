/*
 * Works out the week editor's layout in twips from plain widths and counts, touching no widget.
 * The hour count from hour_columns_for_width feeds the column counts of the period grids and the
 * divider positions, and the column widths then follow from the hour column's width.
 * lay_out_editor_columns places the names, the attendance list and the period grids.
 */
#include "roster/editor/roster_layout.h"

#include "platform/numbers.h"

#include <algorithm>

namespace corvane {

int hour_columns_for_width(int window_width, int employee_list_width) {
    // Integer division drops a part column. Example: a window of 20000 and a list of 3000 leave
    // 17000, which gives 29 columns.
    const int spare = round_half_even(static_cast<double>(window_width) - employee_list_width);
    const int hours = spare / hour_column_twips;
    return std::max(hours, minimum_hour_columns);
}

int day_buttons_left(int window_width, int buttons_width, int strip_width) {
    const int centred = window_width / 2 - buttons_width / 2;
    // This is how far the strip of days would run past the right edge if the buttons stayed
    // centred. The buttons shift left by that much, but no further than 0.
    const int overrun = centred + buttons_width + day_strip_gap_twips + strip_width - window_width;
    if (overrun <= 0)
        return centred;
    return std::max(0, centred - overrun);
}

int roster_grid_cols(int periods_per_day, int hour_columns) {
    // The grid gets two columns per hour plus five, and never fewer than 49. For 24 hours that is
    // max(53, 49) = 53.
    if (periods_per_day == 48)
        return std::max(2 * hour_columns + 5, 49);
    if (periods_per_day == 96)
        return std::max(4 * hour_columns + 5, 99);
    return 0;
}

int requirement_grid_cols(int requirements_by, int hour_columns) {
    if (requirements_by != 24 && requirements_by != 48 && requirements_by != 96)
        return 0;
    // For example, 48 values a day over 30 hours gives 2 * 30 + 7 = 67 columns.
    return requirements_by / 24 * std::max(hour_columns, minimum_hour_columns) + 7;
}

int roster_grid_col_width(int hour_col_width, int grid_line_width, int periods_per_hour) {
    if (periods_per_hour <= 0)
        return 0;
    // Example: (580 - 15) / 2 = 282.5, which rounds to 282.
    return round_half_even(static_cast<double>(hour_col_width - grid_line_width) / periods_per_hour);
}

int requirement_col_width(int requirements_by, int hour_col_width, int grid_line_width) {
    switch (requirements_by) {
    case 24:
        return hour_col_width;
    case 48:
        return round_half_even(static_cast<double>(hour_col_width - grid_line_width) / 2);
    case 96:
        return round_half_even(static_cast<double>(hour_col_width - grid_line_width) / 4);
    default:
        return 0;
    }
}

std::vector<int> divider_lefts(int hour_grid_left, int hour_col_width, int pitch_extra, int hour_columns) {
    std::vector<int> lefts;
    const int first = hour_grid_left + hour_col_width;
    const int step = hour_col_width + pitch_extra;
    for (int i = 0; i <= hour_columns; ++i)
        lefts.push_back(first + i * step);
    return lefts;
}

editor_columns lay_out_editor_columns(const editor_columns_input& input) {
    editor_columns columns;
    const int beside_names = input.names_width + input.attendance_list_width;
    if (!input.required_shift_view) {
        columns.names_left = 0;
        columns.attendance_list_left = input.names_width;
        columns.period_grids_left = beside_names;
        return columns;
    }
    // Line 5 of the layout without the view, which only the names precede: a place fixed by the
    // widths alone, whatever stood where before.
    const int line5 = divider_lefts(input.names_width, input.hour_col_width, input.hour_pitch_extra, 5)[5];
    columns.period_grids_left = std::max(line5, beside_names);
    columns.attendance_list_left = columns.period_grids_left - input.attendance_list_width;
    columns.names_left = columns.attendance_list_left - input.names_width;
    columns.required_shift_list_width = columns.period_grids_left;
    return columns;
}

QString location_bar_picture_name(int location_id) {
    // Locations count down: id 1 gives BAR29 and id 30 gives BAR30.
    return QStringLiteral("BAR") + QString::number(30 - location_id % 30);
}

QString job_description_bar_picture_name(int job_description_id) {
    int n = job_description_id % 30;
    if (n == 0)
        n = 1;
    return QStringLiteral("BAR") + QString::number(n);
}

} // namespace corvane
