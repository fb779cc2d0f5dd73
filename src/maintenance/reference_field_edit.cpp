/*
 * Checks and writes reference fields for the add and edit windows, and supplies their lists and
 * the delete step. OK copies the input into the record first, then runs the checks in order and
 * shows one message for the first that fails. Only after all checks pass is the row inserted or
 * updated. Each list loader runs one query and returns id and text pairs in rowid order. Deleting
 * refuses when there are no fields, when nothing is selected, or when a department type uses the
 * field, and asks for confirmation last.
 */
#include "maintenance/reference_field_edit.h"

#include "app/name_characters.h"
#include "data/ztable_department_type.h"
#include "data/ztable_reference_field.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/numbers.h"

#include <cmath>

namespace corvane {

bool read_cardinality(const QString& text, int& cardinality) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        cardinality = 0;
        return true;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !is_numeric_text(trimmed) || !std::isfinite(value) || std::abs(value) > 1e9)
        return false;
    // For example 2.5 gives 2 and 3.5 gives 4.
    cardinality = round_half_even(value);
    return true;
}

bool check_reference_field_input(const reference_field_input& input, reference_field_record& field) {
    // An edited field comes with its stored row; a new one has no id yet.
    const QString stored_label = field.reference_field_Id != 0 ? field.reference_field_Label : QString();
    field.reference_field_Label = input.label_text.trimmed();
    field.reference_table_id = input.reference_table_id;
    field.reference_data_type_Id = input.reference_data_type_id;
    field.Required = input.required ? -1 : 0;
    int cardinality = 0;
    // Cardinality is read only for the text type. For any other type it stays 0, and the
    // short-circuit makes cardinality_read true.
    const bool cardinality_read = input.reference_data_type_id != text_data_type ||
                                  read_cardinality(input.cardinality_text, cardinality);
    // The record is filled before any check, so after a failed check field_ holds the rejected
    // input, not the stored values.
    field.Cardinality = cardinality;

    // The character check sees the raw label text, while the uniqueness test uses the trimmed
    // label.
    if (!check_name_characters(QStringLiteral("reference_field_Label"), input.label_text, stored_label))
        return false;
    if (!is_reference_field_label_unique(field.reference_field_Id, field.reference_field_Label)) {
        message_box(QStringLiteral("The reference_field_Label '") + field.reference_field_Label +
                    QStringLiteral("' is already used. You must select a unique reference_field_Label."));
        return false;
    }
    if (!cardinality_read) {
        message_box(QStringLiteral("The Cardinality of a Text type reference_field must be a whole number."));
        return false;
    }
    // For example 255.4 rounds to 255 and passes, while 255.5 rounds to the even 256 and fails.
    if (field.Cardinality >= 256) {
        message_box(
            QStringLiteral("The Cardinality of a Text type reference_field cannot be more than 255."));
        return false;
    }
    return true;
}

bool add_reference_field_ok(const reference_field_input& input, reference_field_record& field) {
    field.reference_field_Id = 0; // no own row to leave out of the label test
    field.system = false;
    if (!check_reference_field_input(input, field))
        return false;
    insert_reference_field(field);
    return true;
}

bool edit_reference_field_ok(const reference_field_input& input, reference_field_record& field) {
    if (!check_reference_field_input(input, field))
        return false;
    update_reference_field(field);
    return true;
}

namespace {

QList<link_entry> entries_of(const QString& sql, const QString& source) {
    QList<link_entry> entries;
    db::query q(sql, source);
    q.exec();
    while (q.next())
        entries.append({q.text(1), q.integer(0)});
    return entries;
}

} // namespace

QList<link_entry> reference_table_entries(bool edit_window) {
    if (edit_window)
        return entries_of(
            QStringLiteral("SELECT reference_table_Id, reference_table_name FROM reference_table"
                           " WHERE reference_table_Id NOT IN (0, 2) ORDER BY rowid"),
            QStringLiteral("setup_form"));
    return entries_of(QStringLiteral("SELECT reference_table_Id, reference_table_name FROM reference_table"
                                     " WHERE system = 0 ORDER BY rowid"),
                      QStringLiteral("load_reference_tables"));
}

QList<link_entry> reference_data_type_entries() {
    return entries_of(QStringLiteral("SELECT reference_data_type_Id, Data_Type FROM reference_data_type"
                                     " WHERE null_value = 0 ORDER BY rowid"),
                      QStringLiteral("load_reference_data_types"));
}

delete_outcome delete_reference_field_entry(int reference_field_id, const QString& entry_text) {
    // This message shows only when the table holds no fields at all; an id of 0 or less is handled
    // separately below.
    if (count_reference_fields() == 0) {
        message_box(QStringLiteral("There are no reference_fields to delete."));
        return delete_outcome::nothing;
    }
    if (reference_field_id <= 0)
        return delete_outcome::nothing; // only system fields exist: nothing is offered
    if (is_reference_field_used_by_department_type(reference_field_id)) {
        message_box(QStringLiteral(
            "This reference_field is used for a Geneneral field for Employees. You cannot delete this "
            "reference_field without removing it from the Department_Type in which it is used."));
        return delete_outcome::nothing;
    }
    // Only a Yes answer deletes; the question shows the trimmed name in quotes.
    if (message_box(QStringLiteral("Are you sure that you want to delete the reference_field '") +
                        entry_text.trimmed() + u'\'',
                    mb_yes_no | mb_critical) != mb_yes)
        return delete_outcome::nothing;
    delete_reference_field(reference_field_id);
    return delete_outcome::deleted;
}

} // namespace corvane
