/*
 * Reads and writes the user-defined fields of reference_field, keyed by reference_field_Id.
 * Inserting draws a new id from get_next_reference_field_id inside a transaction. The update and
 * the detail load work on an existing id, and the remaining queries answer the counts and checks
 * that the maintenance windows can make before saving. Flags go through db::flag_to_db on the way
 * in.
 */
#include "data/ztable_reference_field.h"

#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {


void insert_reference_field(const reference_field_record& field) {
    // The next id is read and the row inserted under one transaction. Commit is reached only once
    // the insert has returned, so a throwing insert is never committed.
    db::transaction guard;
    const int id = get_next_reference_field_id();
    db::execute(
        QStringLiteral("INSERT INTO reference_field (reference_table_id, reference_field_Id,"
                       " reference_field_Label, reference_data_type_Id, Cardinality, Required, system)"
                       " VALUES (:table_id, :id, :label, :data_type_id, :cardinality, :required, :system)"),
        {{QStringLiteral(":table_id"), field.reference_table_id},
         {QStringLiteral(":id"), id},
         {QStringLiteral(":label"), field.reference_field_Label.trimmed()},
         {QStringLiteral(":data_type_id"), field.reference_data_type_Id},
         {QStringLiteral(":cardinality"), field.Cardinality},
         {QStringLiteral(":required"), db::flag_to_db(field.Required)},
         {QStringLiteral(":system"), db::flag_to_db(field.system)}},
        QStringLiteral("insert_reference_field"));
    guard.commit();
}

void update_reference_field(const reference_field_record& field) {
    // Keyed by the record's reference_field_Id. An id that matches no row changes nothing and
    // raises no error.
    db::execute(QStringLiteral("UPDATE reference_field SET reference_field_Label = :label,"
                               " reference_table_id = :table_id, reference_data_type_Id = :data_type_id,"
                               " Cardinality = :cardinality, Required = :required"
                               " WHERE reference_field_Id = :id"),
                {{QStringLiteral(":label"), field.reference_field_Label.trimmed()},
                 {QStringLiteral(":table_id"), field.reference_table_id},
                 {QStringLiteral(":data_type_id"), field.reference_data_type_Id},
                 {QStringLiteral(":cardinality"), field.Cardinality},
                 {QStringLiteral(":required"), db::flag_to_db(field.Required)},
                 {QStringLiteral(":id"), field.reference_field_Id}},
                QStringLiteral("update_reference_field"));
}

void delete_reference_field(int reference_field_id) {
    db::execute(QStringLiteral("DELETE FROM reference_field WHERE reference_field_Id = :id"),
                {{QStringLiteral(":id"), reference_field_id}}, QStringLiteral("delete_reference_field"));
}

int count_reference_fields() {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM reference_field"), {},
                      QStringLiteral("count_reference_fields"))
        .toInt();
}

int get_next_reference_field_id() {
    // The settings of reference_field_value number their fields per table, not by these ids.
    return db::next_id(QStringLiteral("reference_field"), QStringLiteral("reference_field_Id"),
                       db::id_columns{{}, {QStringLiteral("reference_field_value")}});
}

void get_reference_field_details_by_id(int reference_field_id, reference_field_record& field) {
    db::query q(QStringLiteral("SELECT * FROM reference_field WHERE reference_field_Id = :id"),
                QStringLiteral("get_reference_field_details_by_id"));
    q.bind(QStringLiteral(":id"), reference_field_id).exec();
    // Without a row only the message box is shown, and the caller's record keeps whatever it held,
    // so the returned fields alone do not tell a miss from a hit.
    if (!q.next()) {
        message_box(QStringLiteral("Cannot location Confguration_Item for reference_field_Id - '%1'")
                        .arg(reference_field_id),
                    mb_ok_only);
        return;
    }
    // The id comes from the argument, not from the row. The system column is not read, so it keeps
    // the caller's value.
    field.reference_field_Id = reference_field_id;
    field.reference_field_Label = q.text(QStringLiteral("reference_field_Label"));
    field.reference_table_id = q.integer(QStringLiteral("reference_table_id"));
    field.reference_data_type_Id = q.integer(QStringLiteral("reference_data_type_Id"));
    field.Cardinality = q.integer(QStringLiteral("Cardinality"));
    field.Required = q.flag16(QStringLiteral("Required"));
}

bool is_reference_field_required(int reference_field_id) {
    // Counts the rows of this id whose Required is exactly 1. An id with no row gives 0, and so
    // false.
    return db::scalar(
               QStringLiteral(
                   "SELECT COUNT(*) FROM reference_field WHERE reference_field_Id = :id AND Required = 1"),
               {{QStringLiteral(":id"), reference_field_id}}, QStringLiteral("is_reference_field_required"))
               .toInt() > 0;
}

bool is_reference_field_label_unique(int reference_field_id, const QString& label) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM reference_field WHERE reference_field_Label = :label");
    // An id above 0 leaves the field's own row out of the count, so saving field 4 under the label
    // it already has still counts as unique. Id 0 checks against every field.
    if (reference_field_id > 0)
        sql += QStringLiteral(" AND reference_field_Id <> :id");
    db::query q(sql, QStringLiteral("is_reference_field_label_unique"));
    // Trimmed like the labels that insert and update store, so ' Name ' is compared as 'Name'.
    q.bind(QStringLiteral(":label"), label.trimmed());
    if (reference_field_id > 0)
        q.bind(QStringLiteral(":id"), reference_field_id);
    q.exec();
    // Also false when the count query yields no row.
    return q.next() && q.integer(0) == 0;
}

} // namespace corvane
