#pragma once
// The scheduler's commands as the benchmark runs them, through the editor's functions, for every
// site of the instance with job description 1.
#include <QString>

namespace corvane::bench {

// "workforce": week generation by workforce requirements (answering Yes to its question).
// "required": required shifts from each day's requirement curve, then filling them by the week.
// "check": week generation, then the week check report of every site; its finding counts are the
// extra fields (check_day, check_week, check_unbooked, check_off_week).
// "passes": week generation, then moving staff off preferred days off and finding hours for the
// under-utilised at every site; the extra fields give the passes' time and the figures before them.
bool is_known_op(const QString& op);
// Runs the op and returns its extra key=value fields, each preceded by a blank.
QString run_op(const QString& op);

// Message boxes shown during run_op, and those among them that were not the week generation's
// own question.
int boxes_shown();
int stray_boxes();

} // namespace corvane::bench
