#pragma once
// The time-bar work tables: report_gannt (one row per employee and roster day, 96 quarter-hour
// marks), the on-duty and required tallies per half hour, and the hour captions.
#include <QString>
#include <QStringList>

#include <array>

namespace corvane {

void clear_report_gannt();
// The 24 hour captions of the roster day (column 1 the hour the day starts at).
void set_report_gannt_hours(const QStringList& captions);
// The captions the editor's hour grid shows from the roster day's start hour: "0", "100", ...
// "2300", or "0am" ... "11pm" while the editor shows standard time.
QStringList roster_hour_captions();
void create_gannt_actual_tallies(int location_id);
// Required staff per half hour for the editor's class and job description (by row when the
// requirement grid is split): the mean of the two quarter hours, or the half hour itself when the
// day has 48 periods.
void create_gannt_allocated_tallies(int location_id);
void insert_report_gannt_row(int day, int location_id, int job_description_id, int employee_id,
                             const std::array<QString, 96>& texts);
// Everything the time bar prints for the location, from the loaded days 1 to 7, in one transaction.
void create_timebar_report_data(int location_id);

} // namespace corvane
