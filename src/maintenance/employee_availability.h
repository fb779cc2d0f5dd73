#pragma once
#include "roster/model/preference_times_record.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// The availability editor's logic that needs no widget: reading one grid's ranges and laying out
// the hour ruler and the drag bar under it.

// The editor's three grids, one per kind of range.
enum availability_grid : int {
    weekly_ranges = 0,
    dated_ranges = 1,
    defined_shift_ranges = 2,
};

// One range of a grid, with the row it was read from: a command acts on that row and no other,
// also when another row of the weekday holds the same times.
struct availability_range {
    qint64 rowid = 0;
    preference_times_record range;
};

// The employee's ranges of one grid, earliest start first: the weekly ranges of the weekday, or
// the dated (plain or defined-shift) ranges of the date. Periods come from the time texts (start
// and end form); a row without a date reads as 1 January 2005; a defined-shift range carries its
// shift's abbreviation.
QList<availability_range> read_availability_ranges(int employee_id, availability_grid grid, int weekday,
                                                   const QDate& date = QDate());

// The texts of a range's start and finish by the "24 Hour" preference: 1 the 24-hour form, 2 the
// 12-hour form, anything else none.
QStringList availability_range_time_texts(const preference_times_record& range, int hour_preference);

// A date as the date labels show it ("Wednesday, 9 December 2026").
QString long_date_text(const QDate& date);

// The hour ruler: 24 two-digit hours from the hour the roster day starts in.
QStringList hour_ruler_texts();
inline constexpr int hour_ruler_column_width = 284;
// The width of one drag-bar column, so that a bar lies under its hours: a quarter or a half of an
// hour column.
int drag_bar_column_width(int period_count);
// The drag-bar columns (0 first) a range shades, from the roster period of its start to that of
// its end.
struct drag_bar_cells {
    int first = 0;
    int last = 0;
};
drag_bar_cells drag_bar_cells_of(const preference_times_record& range);

} // namespace corvane
