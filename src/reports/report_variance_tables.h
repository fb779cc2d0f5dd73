#pragma once
// The hour variance work table report_variance: per roster day the requirement hours, the booked
// hours and their ratio, for the editor's location, class and job description.
namespace corvane {

void clear_report_variance();
void insert_report_variance(int day, double requirement_hours, double booked_hours, double variance);
// Loads days 1 to 7 that are not loaded yet for the selection and writes their seven rows in one
// transaction. The variance is booked / required, 0 for a day without requirement.
void create_hour_variance_report_data(int location_id, int class_job_description_mode, int class_id,
                                      int job_description_id);

} // namespace corvane
