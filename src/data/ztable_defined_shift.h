#pragma once
#include <QString>

namespace corvane {

// A named standard shift with fixed start and end times (one `defined_shift` row). The periods
// are roster periods counted from the roster day's start when the shift was saved; readers take
// the times from the two texts and derive periods afresh.
struct defined_shift_record {
    int defined_shift_id = 0;
    QString defined_shift_name;
    QString abbreviation;
    int start_period = 0;
    QString start_time24hr;
    int end_period = 0;
    QString end_time24hr;
};

// Adds the shift under the next id (the record's own id is not used); returns that id.
int insert_defined_shift(const defined_shift_record& shift);
// Rewrites name, abbreviation, periods and times of the shift with the record's id.
void update_defined_shift(const defined_shift_record& shift);
void delete_defined_shift(int defined_shift_id);

// Whether a shift has that name / abbreviation; letter case and surrounding blanks do not count.
bool exists_defined_shift_by_name(const QString& name);
bool exists_defined_shift_by_abbreviation(const QString& abbreviation);

int get_defined_shift_count();
// The next id (db::next_id): never one a shift had before.
int get_next_defined_shift_id();

// Fills the record from the shift's row; when there is none, says so and leaves it unchanged.
void get_defined_shift_details_by_id(int defined_shift_id, defined_shift_record& shift);

} // namespace corvane
