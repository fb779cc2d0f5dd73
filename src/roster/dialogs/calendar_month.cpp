/*
 * Does the calendar arithmetic behind the calendar dialog: month lengths, the weekday of a month's
 * 1st, the 6 x 7 layout of a month, the opening state, month steps, and the answered date and its
 * text. The dialog passes get_weekday_of_first_of_month's result straight into fill_calendar_grid,
 * so both must keep the same Sunday = 1 numbering.
 */
#include "roster/dialogs/calendar_month.h"

#include <QLocale>

namespace corvane {

int get_days_in_month(int month) {
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return 28;
    default:
        return 31;
    }
}

bool is_leap_year(int year) {
    return QDate::isLeapYear(year);
}

int get_weekday_of_first_of_month(int month, int year) {
    // Qt counts Monday = 1 ... Sunday = 7.
    return QDate(year, month, 1).dayOfWeek() % 7 + 1;
}

calendar_layout fill_calendar_grid(int weekday_of_first, int shown_month, int shown_year, int selected_day) {
    calendar_layout layout;
    const int days = get_days_in_month(shown_month);
    // This turns the weekday into a 1-based, Monday-first column. Monday (2) gives 1, so no cells
    // are skipped. Sunday (1) gives 0, which becomes 7, so six cells are skipped and the 1st lands
    // in column 6.
    int first_column = weekday_of_first - 1; // Monday = 1 ... Sunday = 7
    if (first_column == 0)
        first_column = 7;
    bool found = false;
    int day = 0;
    for (int row = 1; row <= 6; ++row) {
        for (int count = 1; count <= 7; ++count) {
            QString& cell = layout.cells[row - 1][count - 1];
            if (row == 1 && count < first_column)
                continue;
            // day counts every cell from the 1st onward, blanks past the month's end included, so
            // a selected_day beyond the month matches a blank cell.
            ++day;
            if (day <= days)
                cell = QString::number(day);
            else if (day == 29 && shown_month == 2 && is_leap_year(shown_year))
                cell = QStringLiteral("29");
            if (day == selected_day && !found) {
                found = true;
                layout.selected_row = row;
                layout.selected_col = count - 1;
            }
        }
    }
    return layout;
}

calendar_state calendar_opening(const QDate& today, int start_day) {
    QDate start = today;
    if (start_day > 0)
        start = today.addDays(start_day - today.dayOfWeek());
    return calendar_state{start.day(), start.month(), start.year()};
}

void go_to_previous_month(calendar_state& state) {
    // January wraps back to December of the previous year; go_to_next_month mirrors this from
    // December to January.
    if (--state.shown_month < 1) {
        state.shown_month = 12;
        --state.shown_year;
    }
}

void go_to_next_month(calendar_state& state) {
    if (++state.shown_month > 12) {
        state.shown_month = 1;
        ++state.shown_year;
    }
}

QDate calendar_answer_date(const calendar_state& state) {
    const QDate first(state.shown_year, state.shown_month, 1);
    // A day out of range is clamped to the month's length: day 31 in April, or 0 from a blank
    // cell, gives 30.
    const int day = state.selected_day >= 1 && state.selected_day <= first.daysInMonth()
                        ? state.selected_day
                        : first.daysInMonth();
    return QDate(state.shown_year, state.shown_month, day);
}

QString calendar_answer_text(const calendar_state& state) {
    // The English locale keeps the month abbreviation the same whatever the system language is.
    return QLocale(QLocale::English).toString(calendar_answer_date(state), QStringLiteral("d MMM yyyy"));
}

QString month_name(int month) {
    return QLocale(QLocale::English).standaloneMonthName(month, QLocale::LongFormat);
}

} // namespace corvane
