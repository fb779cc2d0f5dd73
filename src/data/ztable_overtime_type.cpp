/*
 * Reads and maintains the overtime bands of a class in Overtime_Type, each band identified by
 * Class_Id and Sequence_Nr. The single-band getters share a helper that selects one column of the
 * lowest-rowid matching row and gives an invalid QVariant when there is none; each getter turns
 * that into its own result. Deleting a band leaves a hole in the numbering.
 * close_gap_in_overtime_type_sequence shifts the higher bands down by one, and
 * renumber_overtime_types repeats such passes until the highest number no longer exceeds the count
 * or stops falling.
 */
#include "data/ztable_overtime_type.h"

#include "platform/db/database.h"

namespace corvane {

namespace {

QVariant band_value(const QString& column, int class_id, int sequence_nr, const QString& source) {
    // Column names come from this file only.
    db::query q(QStringLiteral("SELECT %1 FROM Overtime_Type WHERE Class_Id = :class_id AND Sequence_Nr = :nr"
                               " ORDER BY rowid")
                    .arg(column),
                source);
    q.bind(QStringLiteral(":class_id"), class_id).bind(QStringLiteral(":nr"), sequence_nr).exec();
    // Gives q.value(0) when a row exists, otherwise an invalid QVariant. exists_overtime_type
    // reads that as absence, and toInt or toString turn it into 0 or an empty text.
    return q.next() ? q.value(0) : QVariant();
}

} // namespace

int count_overtime_types(int class_id) {
    // COUNT(Sequence_Nr) counts only bands whose number is not null.
    return db::scalar(
               QStringLiteral("SELECT COUNT(Sequence_Nr) FROM Overtime_Type WHERE Class_Id = :class_id"),
               {{QStringLiteral(":class_id"), class_id}}, QStringLiteral("count_overtime_types"))
        .toInt();
}

int get_max_overtime_type_sequence_nr(int class_id) {
    // MAX of no rows is null, which reads as 0.
    return db::scalar(QStringLiteral("SELECT MAX(Sequence_Nr) FROM Overtime_Type WHERE Class_Id = :class_id"),
                      {{QStringLiteral(":class_id"), class_id}},
                      QStringLiteral("get_max_overtime_type_sequence_nr"))
        .toInt();
}

bool exists_overtime_type(int class_id, int sequence_nr) {
    return band_value(QStringLiteral("Sequence_Nr"), class_id, sequence_nr,
                      QStringLiteral("exists_overtime_type"))
        .isValid();
}

QVariant get_overtime_type_duration(int class_id, int sequence_nr) {
    // The raw value is returned so that the caller can tell a missing band (an invalid QVariant)
    // apart.
    return band_value(QStringLiteral("Duration"), class_id, sequence_nr,
                      QStringLiteral("get_overtime_type_duration"));
}

int get_overtime_type_penalty(int class_id, int sequence_nr) {
    return band_value(QStringLiteral("Penalty"), class_id, sequence_nr,
                      QStringLiteral("get_overtime_type_penalty"))
        .toInt();
}

QString get_overtime_type_code(int class_id, int sequence_nr) {
    return band_value(QStringLiteral("Overtime_Code"), class_id, sequence_nr,
                      QStringLiteral("get_overtime_type_code"))
        .toString()
        .trimmed();
}

void delete_overtime_type(int class_id, int sequence_nr) {
    db::transaction guard;
    db::execute(QStringLiteral("DELETE FROM Overtime_Type WHERE Class_Id = :class_id AND Sequence_Nr = :nr"),
                {{QStringLiteral(":class_id"), class_id}, {QStringLiteral(":nr"), sequence_nr}},
                QStringLiteral("delete_overtime_type"));
    guard.commit();
}

void close_gap_in_overtime_type_sequence(int class_id, int sequence_nr) {
    db::transaction guard;
    // Every band at or above sequence_nr moves down by one: with bands 1, 2, 4 and 5, a call with
    // 4 gives 1, 2, 3 and 4.
    db::execute(QStringLiteral("UPDATE Overtime_Type SET Sequence_Nr = Sequence_Nr - 1"
                               " WHERE Class_Id = :class_id AND Sequence_Nr >= :nr"),
                {{QStringLiteral(":class_id"), class_id}, {QStringLiteral(":nr"), sequence_nr}},
                QStringLiteral("close_gap_in_overtime_type_sequence"));
    guard.commit();
}

void renumber_overtime_types(int class_id) {
    // One transaction: the bands are never left half renumbered.
    db::transaction guard;
    int previous_max = -1;
    for (;;) {
        const int count = count_overtime_types(class_id);
        // Each missing number i pulls all higher bands down by one; the count taken before this
        // inner loop bounds i.
        for (int i = 1; i <= count; ++i)
            if (!exists_overtime_type(class_id, i))
                close_gap_in_overtime_type_sequence(class_id, i + 1);
        // A gap left above the numbers this pass looked at needs another pass; each pass lowers
        // the largest number, and a pass that does not ends the loop.
        const int max = get_max_overtime_type_sequence_nr(class_id);
        // With bands 1 and 5 the count is 2. The first pass finds 2 missing and lowers 5 to 4, so
        // max 4 exceeds the count. A second pass lowers it to 3, and a third to 2, where max
        // equals the count and the loop ends.
        if (count_overtime_types(class_id) >= max || max == previous_max)
            break;
        previous_max = max;
    }
    guard.commit();
}

} // namespace corvane
