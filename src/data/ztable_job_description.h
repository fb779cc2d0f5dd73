#pragma once
#include <QString>

namespace corvane {

// Job descriptions (Job_Description), shared by every class that pays for them. Texts are stored
// trimmed (at most 40 characters) and found by their trimmed text regardless of case.
struct job_description_record {
    int Job_Description_Id = 0;
    QString Description;
};

// The next id (db::next_id): never one a job description had before.
int get_next_job_description_id();
// Adds the job description under the next id (the record's own id is not used); returns that id.
int insert_job_description(const job_description_record& job_description);
bool exists_job_description(const QString& description);

// The id of the job description with the text. Without one: the box "Error: There is no Job
// Description - '<text as given>'. Error in function 'get_job_description_by_description'." and 0.
int get_job_description_by_description(const QString& description);
// The text, trimmed; an empty text without a row (no message).
QString get_job_description_by_id(int job_description_id);

// Renames the job description and the employees' copies of its text, in one transaction. The id
// stays. A text that no row has changes nothing.
void rename_job_description(const QString& old_description, const QString& new_description);

// Deletes the job description and its pay rates in every class, in one transaction.
void delete_job_description(int job_description_id);

// Whether an employee of the class has the job description as their own.
bool exists_employees_with_job_description_in_class(int job_description_id, int class_id);

} // namespace corvane
