#pragma once
// class_shift: the shift templates of a class, each a run of roster periods with its clock texts.
#include <QString>

namespace corvane {

struct class_shift_record {
    int class_id = 0;
    int start_period = 0;
    QString start_time24hr;
    int end_period = 0;
    QString end_time24hr;
};

// The longest template of the class (of every class when class_id is 0) that ends at end_period,
// copied into the record (the first such row on a tie). False, with the record unchanged, when none.
bool get_class_shift_details_by_end_period(int class_id, int end_period, class_shift_record& record);

// Writes the template as a new row.
void insert_class_shift(const class_shift_record& record);

} // namespace corvane
