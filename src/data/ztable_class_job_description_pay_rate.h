#pragma once
#include <QString>

namespace corvane {

// What a class pays for each job description it covers (class_job_description_pay_rate), in
// cents an hour. The rates of a class are the distinct pay_rate values of its rows.
struct class_job_description_pay_rate_record {
    int class_id = 0;
    int job_description_id = 0;
    int pay_rate = 0; // cents an hour
};

void insert_class_job_description_pay_rate(const class_job_description_pay_rate_record& rate);

// The rate of the pair. Without a row: the box "Error: No PayRate for ClassId: <class> and
// JobDescriptionId: <job description>" and 0.
int get_class_job_description_pay_rate(int class_id, int job_description_id);

bool exists_class_job_description_pay_rate(int class_id, int job_description_id);
// Whether the class pays the job description with that text; False without looking at the rates
// when no job description has the text.
bool exists_class_job_description(int class_id, const QString& description);
// The rows of the class; of every class for class id 0.
int count_class_job_description_pay_rates(int class_id);
// Every job description of the class paid at the old rate gets the new one (employees' own rates
// are not touched).
void replace_class_job_description_pay_rate(int class_id, int old_pay_rate, int new_pay_rate);
bool is_pay_rate_used_by_employees(int class_id, int pay_rate);
void delete_class_job_description_pay_rate(int class_id, int job_description_id);
void delete_class_job_description_pay_rates_by_pay_rate(int class_id, int pay_rate);
void delete_class_job_description_pay_rates_by_class(int class_id);

} // namespace corvane
