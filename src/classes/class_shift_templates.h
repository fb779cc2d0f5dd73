#pragma once
#include "data/ztable_class_shift.h"

#include <QList>

namespace corvane {

// A shift template as the edit window's grid shows it: every class's templates, each with its
// class, so that only the edited class's rows are changed there.
struct class_shift_row {
    qint64 rowid = 0;
    class_shift_record shift;
};

enum class_shift_column {
    shift_class_id = 0,
    shift_start_period = 1,
    shift_start_time = 2,
    shift_end_period = 3,
    shift_end_time = 4
};

QList<class_shift_row> load_class_shifts();

// A new template of the class: the roster day's first period, as a start and an end time.
void add_class_shift(int class_id);

// A key in a time cell of the row: the up arrow steps the time a quarter hour later, the down
// arrow a quarter hour earlier (any other key steps nothing); then both periods are worked out
// again from the times and the row is written. A step that would put the end before the start
// is refused and nothing changes. False when the row was left as it was.
bool step_class_shift_time(class_shift_row& row, int column, int step);

} // namespace corvane
