#pragma once
#include <QDate>
#include <QString>

#include <array>

namespace corvane {

// The calendar dialog's month, without its window: which day numbers fill the 6 x 7 day cells
// (Monday first), which cell holds the chosen day, and the answer's text and date.

// Days of the month without the leap day (February gives 28).
int get_days_in_month(int month);
bool is_leap_year(int year);
// Weekday of the 1st of the month, Sunday = 1 ... Saturday = 7.
int get_weekday_of_first_of_month(int month, int year);

struct calendar_layout {
    // Day cells by week row (0..5, grid rows 1..6) and column (0 Monday .. 6 Sunday); blank: "".
    std::array<std::array<QString, 7>, 6> cells;
    // The cell whose running day number is the selected day (it may be blank past the month's
    // end); grid row 1..6, or row 0 column 0 when no cell matched.
    int selected_row = 0;
    int selected_col = 0;
};

// Lays the month out: row 1 starts at the 1st's weekday; the running number keeps counting
// through the blank cells past the month's end.
calendar_layout fill_calendar_grid(int weekday_of_first, int shown_month, int shown_year, int selected_day);

struct calendar_state {
    int selected_day = 1;
    int shown_month = 1;
    int shown_year = 2000;
};

// The dialog's opening state: today, or in week-picker mode (start_day 1 Monday .. 7 Sunday) the
// picker's weekday within the Monday-to-Sunday week that holds today.
calendar_state calendar_opening(const QDate& today, int start_day);

void go_to_previous_month(calendar_state& state);
void go_to_next_month(calendar_state& state);

// The answer as "d Mmm yyyy" with English month names. A day the shown month does not have (kept
// over a month step, or the 0 of a blank cell) answers the month's last day.
QString calendar_answer_text(const calendar_state& state);
QDate calendar_answer_date(const calendar_state& state);

// "January" ... "December".
QString month_name(int month);

} // namespace corvane
