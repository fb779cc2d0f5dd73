#pragma once
// Report_Line: the lines a report prints, grouped by week_day_nr and ordered by Line_Nr. Scheduling
// by required shifts writes its shortfalls here; the week check writes its findings.
#include <QString>

namespace corvane {

// Empties the table.
void delete_all_report_line();

// Appends a line numbered one above the highest Line_Nr (1 in an empty table) in the group. A
// doubled apostrophe in the text stands for one and is stored as one.
void insert_report_line(const QString& text, int week_day_nr);

} // namespace corvane
