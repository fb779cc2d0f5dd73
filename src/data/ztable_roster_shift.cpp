/*
 * Counts, deletes and renumbers the rows of required_shift that form one list, keyed by date,
 * location, class and job description. Every list query shares list_condition and binds its four
 * named parameters, and each statement passes its own source name to db::execute or db::scalar.
 * Deleting one shift leaves a hole in the numbering, which close_gap_in_required_shift_sequence
 * with the same number then closes. make_room_in_required_shift_sequence frees a number for a new
 * shift. Both renumberings run as one UPDATE in renumber_later_required_shifts.
 */
#include "data/ztable_roster_shift.h"

#include "platform/db/database.h"

namespace corvane {

namespace {

// The WHERE part shared by the list queries; "date" is quoted so the SQL reads it as a column
// name, and every caller must bind all four parameters.
const QString list_condition =
    QStringLiteral("\"date\" = :date AND location_id = :location_id "
                   "AND class_id = :class_id AND job_description_id = :job_description_id");

// Moves every later shift of the list on by `step`, each by its own number: a list with a gap in
// its numbering keeps its order.
void renumber_later_required_shifts(const QDate& date, int location_id, int class_id, int job_description_id,
                                    int schedule_sequence_nr, int step, const QString& statement) {
    // Worked example: step +1 and n = 2 turn shifts 1, 3, 5, 6 into 1, 4, 6, 7, so number 3 is
    // free; step -1 with n = 2 turns 1, 3, 4 into 1, 2, 3.
    db::execute(QStringLiteral(
                    "UPDATE required_shift SET schedule_sequence_nr = schedule_sequence_nr + :step WHERE ") +
                    list_condition + QStringLiteral(" AND schedule_sequence_nr > :schedule_sequence_nr"),
                {{QStringLiteral(":step"), step},
                 {QStringLiteral(":date"), date},
                 {QStringLiteral(":location_id"), location_id},
                 {QStringLiteral(":class_id"), class_id},
                 {QStringLiteral(":job_description_id"), job_description_id},
                 {QStringLiteral(":schedule_sequence_nr"), schedule_sequence_nr}},
                statement);
}

} // namespace

int count_required_shifts(const QDate& date, int location_id, int class_id, int job_description_id) {
    // COUNT over the column skips rows whose number is NULL; a list with no rows gives 0.
    return db::scalar(QStringLiteral("SELECT COUNT(schedule_sequence_nr) FROM required_shift WHERE ") +
                          list_condition,
                      {{QStringLiteral(":date"), date},
                       {QStringLiteral(":location_id"), location_id},
                       {QStringLiteral(":class_id"), class_id},
                       {QStringLiteral(":job_description_id"), job_description_id}},
                      QStringLiteral("count_required_shifts"))
        .toInt();
}

void delete_required_shift(const QDate& date, int location_id, int class_id, int job_description_id,
                           int schedule_sequence_nr) {
    // Removes only the row with that number; when none matches, nothing changes.
    db::execute(QStringLiteral("DELETE FROM required_shift WHERE ") + list_condition +
                    QStringLiteral(" AND schedule_sequence_nr = :schedule_sequence_nr"),
                {{QStringLiteral(":date"), date},
                 {QStringLiteral(":location_id"), location_id},
                 {QStringLiteral(":class_id"), class_id},
                 {QStringLiteral(":job_description_id"), job_description_id},
                 {QStringLiteral(":schedule_sequence_nr"), schedule_sequence_nr}},
                QStringLiteral("delete_required_shift"));
}

void delete_required_shifts(const QDate& date, int location_id, int class_id, int job_description_id) {
    // The same condition without a number, so every shift of the list goes and no renumbering is
    // needed.
    db::execute(QStringLiteral("DELETE FROM required_shift WHERE ") + list_condition,
                {{QStringLiteral(":date"), date},
                 {QStringLiteral(":location_id"), location_id},
                 {QStringLiteral(":class_id"), class_id},
                 {QStringLiteral(":job_description_id"), job_description_id}},
                QStringLiteral("delete_required_shifts"));
}

void delete_required_shifts_by_date(const QDate& date) {
    // Filters on the date alone, across all lists of that day.
    db::execute(QStringLiteral("DELETE FROM required_shift WHERE \"date\" = :date"),
                {{QStringLiteral(":date"), date}}, QStringLiteral("delete_required_shifts_by_date"));
}

void make_room_in_required_shift_sequence(const QDate& date, int location_id, int class_id,
                                          int job_description_id, int schedule_sequence_nr) {
    // Call before writing shift n + 1; with n = 0 the whole list moves up and number 1 is free.
    renumber_later_required_shifts(date, location_id, class_id, job_description_id, schedule_sequence_nr, +1,
                                   QStringLiteral("make_room_in_required_shift_sequence"));
}

void close_gap_in_required_shift_sequence(const QDate& date, int location_id, int class_id,
                                          int job_description_id, int schedule_sequence_nr) {
    // Meant to follow the deletion of shift n; if shift n still exists, shift n + 1 moves down
    // onto its number and two shifts share it.
    renumber_later_required_shifts(date, location_id, class_id, job_description_id, schedule_sequence_nr, -1,
                                   QStringLiteral("close_gap_in_required_shift_sequence"));
}

} // namespace corvane
