#pragma once
// The scheduler's commands as the benchmark runs them, through the editor's functions, for every
// site of the instance with job description 1.
#include <QString>

namespace corvane::bench {

// "workforce": week generation by workforce requirements (answering Yes to its question).
// "required": required shifts from each day's requirement curve, then filling them by the week.
bool is_known_op(const QString& op);
void run_op(const QString& op);

// Message boxes shown during run_op, and those among them that were not the week generation's
// own question.
int boxes_shown();
int stray_boxes();

} // namespace corvane::bench
