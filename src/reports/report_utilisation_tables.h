#pragma once
// The staff utilisation analysis: the week's requirement and booked hours at a location against
// the weekly minimum and maximum hours of the location's staff, written into Report_Line as fixed
// sentences with a verdict, then the minimum hours per class and the booked hours per class.
namespace corvane {

// Empties Report_Line and writes the analysis in one transaction. Days 1 to 7 that are not loaded
// yet are loaded for the selection first; the shown day stays as the editor holds it.
void create_utilisation_report_data(int location_id, int class_job_description_mode, int class_id,
                                    int job_description_id);

} // namespace corvane
