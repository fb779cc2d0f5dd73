#pragma once

namespace corvane {

// One job description that a defined shift applies to.
struct defined_shift_job_description_record {
    int defined_shift_id = 0;
    int job_description_id = 0;
};

void insert_defined_shift_job_description(const defined_shift_job_description_record& link);
// Removes every job-description link of the shift.
void delete_defined_shift_job_descriptions(int defined_shift_id);

} // namespace corvane
