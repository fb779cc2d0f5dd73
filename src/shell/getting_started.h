#pragma once
// The getting-started wizard's steps and texts, and the position it keeps in the user preference
// "Getting Started": 0 to 5 the current step, 6 when the last step was passed, 7 when every step
// was found complete at opening.
#include <QString>

#include <array>

namespace corvane {

inline constexpr int getting_started_step_count = 6;

struct getting_started_step {
    const char* check_box; // Check1 .. Check6
    const char* caption;
    const char* go_caption;
    const char* window; // the window Go opens; empty for the employee step's pick and add window
};

const getting_started_step& getting_started_step_at(int index);

// Whether the step's table holds a row: locations, classes, departments, department-class
// links, department-location links, employees.
bool is_getting_started_step_complete(int index);

// Writes the position: the lowest incomplete step, or 7 when every step is complete. Answers
// which steps are complete.
std::array<bool, getting_started_step_count> check_for_completed_steps();

int getting_started_position();
void set_getting_started_position(int position);

QString getting_started_welcome_text();
QString getting_started_all_complete_text();
QString getting_started_step_notes(int index);
QString getting_started_completion_text(int index);

} // namespace corvane
