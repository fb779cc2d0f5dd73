#pragma once
#include <QString>

namespace corvane {

// User-defined data items grouped by reference table (reference_field). Table 1 holds the
// employees' personal-information fields.
struct reference_field_record {
    int reference_table_id = 0;
    int reference_field_Id = 0;
    QString reference_field_Label;
    int reference_data_type_Id = 0; // 1 = Text
    int Cardinality = 0;            // largest length of a Text value
    int Required = 0;               // flag: non-zero when the value must be filled in
    bool system = false;            // left out of the maintenance windows' lists
};

// Inserts the field under a new id (get_next_reference_field_id; the record's own id is ignored
// and not updated). The label is stored trimmed.
void insert_reference_field(const reference_field_record& field);
// Rewrites label, table, data type, cardinality and required of the field; system stays.
void update_reference_field(const reference_field_record& field);
void delete_reference_field(int reference_field_id);
int count_reference_fields();
// MAX(reference_field_Id) + 1; 1 on an empty table.
int get_next_reference_field_id();

// Fills the record (system is left as it was). Without a row: the box "Cannot location
// Confguration_Item for reference_field_Id - '<id>'" and the record unchanged.
void get_reference_field_details_by_id(int reference_field_id, reference_field_record& field);

bool is_reference_field_required(int reference_field_id);
// True when no other field (any field for id 0) has the label, regardless of case and of blanks
// around it.
bool is_reference_field_label_unique(int reference_field_id, const QString& label);

} // namespace corvane
