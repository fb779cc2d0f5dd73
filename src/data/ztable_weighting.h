#pragma once

namespace corvane {

// Weighting rules (Weighting): per location, class (0 = any class) and job description, the staff
// per work period that an amount of the control figure calls for, with a minimum.
struct weighting_record {
    int location_id = 0;
    int class_id = 0;
    int job_description_id = 0;
    int control_value = 0; // amount of the control figure the rule speaks of
    double weighting = 0;  // staff per work period for that amount
    int minimum = 0;       // minimum staff per work period
};

// Default rules (control value 1, weighting 1.0, minimum 1), inserted for every (location, class,
// job description) reachable from the location (or class) through the department links and the
// class pay rates, plus the class-0 rule of each reachable (location, job description). Rules that
// exist already are kept as they are.
void create_default_weightings_for_location(int location_id);
void create_default_weightings_for_class(int class_id);

// Inserts the rule (location, 0, job description, 1, 1.0, 1).
void insert_default_class0_weighting(int location_id, int job_description_id);

// Inserts the rule; a rule for the same location, class and job description already there is
// kept and the insert is dropped without notice.
void insert_weighting(const weighting_record& weighting);
// Rewrites control value, weighting and minimum of the rule; no rule, no change.
void update_weighting(const weighting_record& weighting);
// Reads the rule into the record; without a rule the record is left as it was.
void get_weighting_details(int location_id, int class_id, int job_description_id,
                           weighting_record& weighting);

bool exists_weighting_for_job_description(int job_description_id);
// Whether a class-0 rule for the job description exists at any location (location 0 included).
bool exists_class0_weighting(int job_description_id);

void delete_weightings_by_class(int class_id);
void delete_weightings_by_location(int location_id);
void delete_weightings_by_job_description(int job_description_id);

} // namespace corvane
