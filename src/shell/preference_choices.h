#pragma once
#include "shell/operator_maintenance.h"

namespace corvane {

// The choices of one user preference, from Preferences in stored order, and which of them is the
// current value (-1 when none matches).
struct preference_choice_list {
    QList<pick_item> items;
    int selected = -1;
};
preference_choice_list load_preference_choices(const QString& preference_name);
// Stores the value of the choice at that position; without a choice (-1) the preference keeps
// its value.
void save_preference_choice(const QString& preference_name, const preference_choice_list& choices, int index);

// The pivot minutes offered for time-and-attendance rounding: 2 to 14.
inline constexpr int first_pivot_minutes = 2;
inline constexpr int last_pivot_minutes = 14;
inline const QString pivot_preference = QStringLiteral("Pivot_Time_For_T&A");
// The position of the current pivot in that list; -1 when it lies outside.
int current_pivot_index();
// Stores the pivot at that position; without one (-1) the preference keeps its value.
void save_pivot_index(int index);

} // namespace corvane
