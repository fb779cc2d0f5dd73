#pragma once
// What the add, edit and delete defined-shift windows check and write, without the windows.
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// The boxes of the add and edit windows.
struct defined_shift_entry {
    QString name;
    QString abbreviation; // the masked box's text; its prompt character '_' is no letter
    QString start_time;   // "hh:mm" as typed, prompts '_' included
    QString end_time;
    QList<int> job_description_ids; // the applicable list, in its order
};

// A masked time box's text after it loses the focus: prompts become zeros and the minutes go down
// to the period step ("07:40" -> "07:30" with 96 periods a day).
QString correct_defined_shift_time(const QString& text, int periods_per_day);

// The messages of every check that fails, in the order the window shows them; empty when the entry
// may be saved. Both windows correct the two times first (into the entry). Only a new shift is
// checked against the names and abbreviations of the others. stored_name: the edited shift's name
// as read, which it keeps whatever characters it holds.
QStringList check_defined_shift_entry(defined_shift_entry& entry, bool adding,
                                      const QString& stored_name = {});

// Adds the shift (defined_shift_id 0) or rewrites the one with that id, its job descriptions
// replaced by the entry's, in one transaction. The shift's id; 0 when the write failed (reported).
int save_defined_shift(const defined_shift_entry& entry, int defined_shift_id);

// Deletes the shift, its job-description links and the dated availability ranges that name it, in
// one transaction. False when the write failed (reported).
bool delete_defined_shift_everywhere(int defined_shift_id);

} // namespace corvane
