#pragma once
#include <QString>
#include <QVariant>

namespace corvane {

// Overtime bands of a class (Overtime_Type), numbered 1 to n without gaps: band 1 takes the hours
// beyond the class's Max_Hrs_Day up to its Duration, band 2 the next Duration hours, and so on.

int count_overtime_types(int class_id);
// The largest band number; 0 when the class has no bands.
int get_max_overtime_type_sequence_nr(int class_id);
bool exists_overtime_type(int class_id, int sequence_nr);
// The band's hours as stored; an invalid QVariant when the class has no such band.
QVariant get_overtime_type_duration(int class_id, int sequence_nr);
// The band's percent; 0 when there is no such band.
int get_overtime_type_penalty(int class_id, int sequence_nr);
// The band's payroll code, trimmed; an empty text when there is no such band.
QString get_overtime_type_code(int class_id, int sequence_nr);

void delete_overtime_type(int class_id, int sequence_nr);
// Every band numbered sequence_nr or more moves down by one.
void close_gap_in_overtime_type_sequence(int class_id, int sequence_nr);
// Closes every gap, so the bands end numbered 1 to n in their old order; one transaction.
void renumber_overtime_types(int class_id);

} // namespace corvane
