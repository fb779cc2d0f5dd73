#pragma once
#include <QString>

namespace corvane {

// What the week editor needs before it can open: the message naming the first missing kind of
// master data (locations, classes, departments, employees, in that order), or an empty text when
// all four exist.
QString view_corvane_missing_message();

// The help pane's first-steps page opens at load while any of the six master tables is empty:
// classes, locations, departments, employees, department-location and department-class links.
bool first_steps_needed();
// Closing the help pane offers the wizard while classes, locations, departments or employees
// are missing (the two link tables do not count there).
bool basic_master_data_missing();

// The getting-started offer: the command's message, two line breaks and the question.
QString getting_started_offer_text(const QString& message);

} // namespace corvane
