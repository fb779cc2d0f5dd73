#pragma once
// The value dialog of the week editor's requirement grid: which keys its level field takes, and
// writing the chosen level into one slot of the shown day in memory (the day's save stores it).
#include <QString>

namespace corvane {

// The requirement row the dialog writes to, as the editor read it from its requirement grid.
struct requirement_row {
    int class_id = 0;
    int job_description_id = 0;
};

enum class required_staff_key {
    discard, // the character never reaches the field
    accept,  // the character goes into the field
    commit,  // Enter: the dialog acts as on OK
};

// The typing rule of the level field, for one character typed into `text` that would make it
// `result`: Enter commits while the field holds less than 60 and is otherwise discarded; a digit is
// accepted while the field holds 60 or less (wherever the caret stands), unless `result` is too
// large for a level; every other character is discarded.
required_staff_key required_staff_key_rule(const QString& text, const QString& result, QChar typed);

// The number the field's text holds: its leading digits, 0 when there are none.
int required_staff_value(const QString& text);

// The largest level a slot takes.
inline constexpr int required_staff_limit = 32767;

// Writes the level into `slot` (1 based) of current_week().current_day() for the requirement row, as the
// requirement grid is split or not.
void set_required_staff_level(const requirement_row& row, int slot, int value);

} // namespace corvane
