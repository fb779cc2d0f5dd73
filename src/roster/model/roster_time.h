#pragma once
// The two period scales of a day and their conversions to clock-time texts.
//
// An actual period counts from midnight (1 = the first period after midnight). A roster period
// counts from the roster start s (the user preference roster_start_time_as_actual_period) and runs
// for a whole day, past midnight into the next date. The period length comes from the user
// preference roster_period_count: 96 quarter hours or 48 half hours a day (N below).
//
// Every period/time conversion has a start form (end_form 0: the time the period begins) and an
// end form (any other value, callers pass -1: the time it ends).
#include <QDateTime>
#include <QString>

namespace corvane {

// The two forms, as callers pass them.
inline constexpr int period_start_form = 0;
inline constexpr int period_end_form = -1;

// --- the roster start and the wrap point ---

// s: the user preference roster_start_time_as_actual_period.
int get_roster_start_time_as_actual_period();
void set_roster_start_time_as_actual_period(int actual_period);
// The first roster period that falls on the next date, N - s + 2; 1 when s = 1 (no wrap).
// 0 stands in for N when roster_period_count is neither 48 nor 96.
int get_roster_day_wrap_offset();
// s + 95: the unwrapped actual period of roster period 96.
int get_last_roster_actual_period();

// --- between the scales ---

// s + p - 1, not wrapped: roster periods after midnight give values above N.
int convert_roster_period_to_actual_period(int roster_period);
// The roster period of an actual period (wrapped); above 96 gives 96.
int convert_actual_period_to_roster_period(int actual_period);

// --- 24-hour time texts ("hh.nn", or another separator) to periods ---

// Hours are the first two characters and minutes the last two ("0930", "09.30", "09:30").
// Minutes go to the nearest period boundary. "0000" in the end form is the end of the day.
// A text that cannot be read as numbers shows "Error: convert_24_hour_time_to_actual_period:"
// and the error's description, and gives 0. The period count is an option read from the file: a
// file another planner keeps past the wait is raised.
int convert_24_hour_time_to_actual_period(const QString& time_text, int end_form);
int convert_24_hour_time_to_roster_period(const QString& time_text, int end_form);

// --- periods to time texts ---

// Two-digit hours, the separator, two-digit minutes; periods up to 2N give the clock time.
QString convert_actual_period_to_24_hour_time(int actual_period, int end_form,
                                              const QString& separator = QStringLiteral("."));
// The wrapped conversion every screen and table uses for roster periods.
QString convert_roster_period_to_24_hour_time(int roster_period, int end_form,
                                              const QString& separator = QStringLiteral("."));
// The hour without a leading zero, ".15"/".30"/".45" when needed, "am" or "pm" (midnight "0am").
QString convert_actual_period_to_12_hour_time(int actual_period, int end_form);
// The 12-hour text of period + offset - 1, wrapped past the end of the day (by
// current_week().periods.per_hour).
QString convert_roster_period_offset_to_12_hour_time(int period, int offset, int end_form);
// The number of periods in hours (by current_week().periods.per_hour): 6 quarter hours give "1.5".
QString convert_period_count_to_hours_text(int period_count);

// --- time and attendance ---

// Moves a recorded time to a period boundary of its date: down to the boundary, or up to the
// next one when at least the user preference "Pivot_Time_For_T&A" minutes (counted for a quarter
// hour, in proportion for a half hour) have passed. Seconds are ignored.
QDateTime round_ta_datetime_to_period(const QDateTime& time);

} // namespace corvane
