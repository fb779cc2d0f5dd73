#pragma once
#include <QDate>
#include <QString>
#include <span>

namespace corvane {

// Parameter: the workforce requirements. One row per date, class (0 for a row kept per job
// description alone), job description and location, with the staff required in each of the 96
// periods of the roster day (Period_1 .. Period_96, counted from the roster day's start).
// The inserts and deletes that work on a loaded day's requirement list live beside the roster
// week model (ztable_parameter_day.h).

inline constexpr int parameter_period_count = 96;

// Every row of the date, at every location.
void delete_parameters_by_date(const QDate& date);

// The rows of the date, location and job description, of every class (class 0 included).
void delete_parameters_by_location_job_description(const QDate& date, int location_id,
                                                   int job_description_id);

// Adds one row. `periods` holds the requirement of periods 1 to 96 in order; a shorter span
// leaves the remaining periods at 0, a longer one is an error (run_time_error).
void insert_parameter_row(const QDate& date, int class_id, int job_description_id, int location_id,
                          std::span<const int> periods);

// "Period_1, Period_2, ..., Period_96": the value columns in order, for statements that copy rows.
QString parameter_period_columns();

} // namespace corvane
