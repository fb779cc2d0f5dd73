#pragma once
// The employee picture of the workflow guide: which of the sixteen pictures the user chose, kept
// for every workstation in reference_field_value table 5 (field 1 "1": show the choice; field 2:
// the picture's name).
#include <QString>

namespace corvane {

inline constexpr int employee_image_count = 16;

// The chooser's caption and the picture's name at a position (0 for the first); an empty name
// outside 0 to 15.
QString employee_image_caption(int position);
QString employee_image_name(int position);

// The picture the guide shows instead of its default: the stored name when field 1 holds "1",
// else an empty text.
QString chosen_employee_image_name();

// Stores the picture at the position as the choice (an empty name outside 0 to 15).
void change_image(int position);

} // namespace corvane
