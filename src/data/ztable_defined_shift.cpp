/*
 * Stores defined shifts: inserts, updates, deletions, existence checks, a count and a read into a
 * record. Texts are trimmed before they are written or compared, so stored names, abbreviations
 * and times carry no surrounding blanks and lookups meet them trimmed. An insert takes the next id
 * and writes the row under one transaction guard, so the row is committed with the id computed for
 * it. Lookups that find no row report it in a message box rather than failing the call.
 */
#include "data/ztable_defined_shift.h"

#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {


int insert_defined_shift(const defined_shift_record& shift) {
    // The id comes from get_next_defined_shift_id inside the guard; the record's own
    // defined_shift_id is ignored.
    db::transaction guard;
    const int id = get_next_defined_shift_id();
    db::execute(
        QStringLiteral("INSERT INTO defined_shift (defined_shift_id, defined_shift_name, abbreviation, "
                       "start_period, start_time24hr, end_period, end_time24hr) "
                       "VALUES (:id, :name, :abbreviation, :start_period, :start_time, :end_period, "
                       ":end_time)"),
        {{QStringLiteral(":id"), id},
         {QStringLiteral(":name"), shift.defined_shift_name.trimmed()},
         {QStringLiteral(":abbreviation"), shift.abbreviation.trimmed()},
         {QStringLiteral(":start_period"), shift.start_period},
         {QStringLiteral(":start_time"), shift.start_time24hr.trimmed()},
         {QStringLiteral(":end_period"), shift.end_period},
         {QStringLiteral(":end_time"), shift.end_time24hr.trimmed()}},
        QStringLiteral("insert_defined_shift"));
    guard.commit();
    return id;
}

// Matches on the record's defined_shift_id; an id with no row changes no row.
void update_defined_shift(const defined_shift_record& shift) {
    db::execute(
        QStringLiteral("UPDATE defined_shift SET defined_shift_name = :name, abbreviation = :abbreviation, "
                       "start_period = :start_period, start_time24hr = :start_time, "
                       "end_period = :end_period, end_time24hr = :end_time "
                       "WHERE defined_shift_id = :id"),
        {{QStringLiteral(":name"), shift.defined_shift_name.trimmed()},
         {QStringLiteral(":abbreviation"), shift.abbreviation.trimmed()},
         {QStringLiteral(":start_period"), shift.start_period},
         {QStringLiteral(":start_time"), shift.start_time24hr.trimmed()},
         {QStringLiteral(":end_period"), shift.end_period},
         {QStringLiteral(":end_time"), shift.end_time24hr.trimmed()},
         {QStringLiteral(":id"), shift.defined_shift_id}},
        QStringLiteral("update_defined_shift"));
}

// Removes only the shift row; its job-description links are removed separately by
// delete_defined_shift_job_descriptions.
void delete_defined_shift(int defined_shift_id) {
    db::execute(QStringLiteral("DELETE FROM defined_shift WHERE defined_shift_id = :id"),
                {{QStringLiteral(":id"), defined_shift_id}}, QStringLiteral("delete_defined_shift"));
}

// Only the argument is trimmed here; stored names are already trimmed by insert and update.
bool exists_defined_shift_by_name(const QString& name) {
    const QVariant count = db::scalar(
        QStringLiteral("SELECT COUNT(*) FROM defined_shift WHERE defined_shift_name = :name"),
        {{QStringLiteral(":name"), name.trimmed()}}, QStringLiteral("exists_defined_shift_by_name"));
    // An invalid result converts to 0 and so reads as false.
    return count.toInt() > 0;
}

bool exists_defined_shift_by_abbreviation(const QString& abbreviation) {
    const QVariant count =
        db::scalar(QStringLiteral("SELECT COUNT(*) FROM defined_shift WHERE abbreviation = :abbreviation"),
                   {{QStringLiteral(":abbreviation"), abbreviation.trimmed()}},
                   QStringLiteral("exists_defined_shift_by_abbreviation"));
    return count.toInt() > 0;
}

int get_defined_shift_count() {
    const QVariant count = db::scalar(QStringLiteral("SELECT COUNT(*) FROM defined_shift"), {},
                                      QStringLiteral("get_defined_shift_count"));
    // Unlike the existence checks, an invalid result is announced before 0 is returned.
    if (!count.isValid()) {
        message_box(QStringLiteral("Error: get_defined_shift_count: Error in SQL query"));
        return 0;
    }
    return count.toInt();
}

int get_next_defined_shift_id() {
    return db::next_id(QStringLiteral("defined_shift"), QStringLiteral("defined_shift_id"));
}

void get_defined_shift_details_by_id(int defined_shift_id, defined_shift_record& shift) {
    db::query q(QStringLiteral("SELECT defined_shift_id, defined_shift_name, abbreviation, start_period, "
                               "start_time24hr, end_period, end_time24hr "
                               "FROM defined_shift WHERE defined_shift_id = :id"),
                QStringLiteral("get_defined_shift_details_by_id"));
    q.bind(QStringLiteral(":id"), defined_shift_id).exec();
    // With no row, every field of the record stays as the caller passed it, so the message is the
    // only sign of the miss.
    if (!q.next()) {
        message_box(QStringLiteral("Error: get_defined_shift_details_by_id: No matching defined_shift for "
                                   "defined_shift_Id: %1")
                        .arg(defined_shift_id));
        return;
    }
    // Columns are read by name, so the order of the select list does not matter here.
    shift.defined_shift_id = q.integer(QStringLiteral("defined_shift_id"));
    shift.defined_shift_name = q.text(QStringLiteral("defined_shift_name"));
    shift.abbreviation = q.text(QStringLiteral("abbreviation"));
    shift.start_period = q.integer(QStringLiteral("start_period"));
    shift.start_time24hr = q.text(QStringLiteral("start_time24hr"));
    shift.end_period = q.integer(QStringLiteral("end_period"));
    shift.end_time24hr = q.text(QStringLiteral("end_time24hr"));
}

} // namespace corvane
