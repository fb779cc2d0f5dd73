#pragma once
#include "maintenance/organisation_edits.h"

#include <QString>

namespace corvane {

struct reference_field_record;

// What the add and edit reference field windows hold when OK is pressed.
struct reference_field_input {
    QString label_text;
    int reference_table_id = 0;
    int reference_data_type_id = 0;
    QString cardinality_text;
    bool required = false;
};

inline constexpr int text_data_type = 1;

// The cardinality box read as a whole number (halves to the even neighbour); an empty box is 0.
// False for a text that is not a number ("." or "1.2.3").
bool read_cardinality(const QString& text, int& cardinality);

// get_fields and check_fields of both windows: fills the record from the input and checks it in
// order (no character a name may not hold, unless the edited field's stored label has it; label
// unique across every field, ignoring case; cardinality a number; at most 255), one message for the
// first rule that fails. True when the record may be written.
bool check_reference_field_input(const reference_field_input& input, reference_field_record& field);

// OK of the add window (the record's id is not used) and of the edit window (the record's id and
// system flag as read). True when written: the window closes.
bool add_reference_field_ok(const reference_field_input& input, reference_field_record& field);
bool edit_reference_field_ok(const reference_field_input& input, reference_field_record& field);

// The reference tables the add window offers (not the system's) and the edit window offers (all but
// tables 0 and 2), and the data types that may be chosen.
QList<link_entry> reference_table_entries(bool edit_window);
QList<link_entry> reference_data_type_entries();

// "<< &Delete" of the delete window; reference_field_id 0 when its list is empty.
delete_outcome delete_reference_field_entry(int reference_field_id, const QString& entry_text);

} // namespace corvane
