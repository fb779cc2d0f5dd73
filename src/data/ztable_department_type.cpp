/*
 * Stores and reads each department's Department_Type row, whose ten slot columns
 * reference_data_type_id_1 to reference_data_type_id_10 are named by slot_column instead of being
 * spelled out. Insert and update bind the record's slots 1 to 10 under :slot1 to :slot10. The read
 * fills the record and clears its changed flags. The single-slot lookup, the count and the usage
 * test query the same ten columns by number.
 */
#include "data/ztable_department_type.h"

#include "app/text_helpers.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

#include <QStringList>

namespace corvane {

namespace {

// The slot number goes into the SQL text, not into a binding. Every caller passes 1 to 10: the
// loops here, or the slot that get_department_type_reference_field_id has already range-checked.
QString slot_column(int n) {
    return QStringLiteral("reference_data_type_id_%1").arg(n);
}

} // namespace

void insert_department_type(const department_type_record& department_type) {
    QStringList columns{QStringLiteral("Department_Id")};
    QStringList placeholders{QStringLiteral(":department_id")};
    // The column list and the placeholder list grow in step, so the nth column meets :slotn; slot
    // 3, for example, writes reference_data_type_id_3 from :slot3.
    for (int n = 1; n <= 10; ++n) {
        columns << slot_column(n);
        placeholders << QStringLiteral(":slot%1").arg(n);
    }
    db::query q(QStringLiteral("INSERT INTO Department_Type (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                QStringLiteral("insert_department_type"));
    q.bind(QStringLiteral(":department_id"), department_type.department_id);
    for (int n = 1; n <= 10; ++n)
        q.bind(QStringLiteral(":slot%1").arg(n),
               department_type.reference_data_type_id[static_cast<std::size_t>(n)]);
    q.exec();
}

void update_department_type(const department_type_record& department_type) {
    QStringList sets;
    for (int n = 1; n <= 10; ++n)
        sets << QStringLiteral("%1 = :slot%2").arg(slot_column(n)).arg(n);
    // Only the ten slots are set, and Department_Id stays the key. A department without a row
    // gains none, because an UPDATE adds no rows.
    db::query q(QStringLiteral("UPDATE Department_Type SET %1 WHERE Department_Id = :department_id")
                    .arg(sets.join(QStringLiteral(", "))),
                QStringLiteral("update_department_type"));
    q.bind(QStringLiteral(":department_id"), department_type.department_id);
    for (int n = 1; n <= 10; ++n)
        q.bind(QStringLiteral(":slot%1").arg(n),
               department_type.reference_data_type_id[static_cast<std::size_t>(n)]);
    q.exec();
}

void delete_department_type(int department_id) {
    db::execute(QStringLiteral("DELETE FROM Department_Type WHERE Department_Id = :id"),
                {{QStringLiteral(":id"), department_id}}, QStringLiteral("delete_department_type"));
}

void get_department_type_details_by_id(int department_id, department_type_record& department_type) {
    db::query q(QStringLiteral("SELECT * FROM Department_Type WHERE Department_Id = :id"),
                QStringLiteral("get_department_type_details_by_id"));
    q.bind(QStringLiteral(":id"), department_id).exec();
    // Only the first matching row is read.
    if (q.next()) {
        department_type.department_id = department_id;
        for (int n = 1; n <= 10; ++n)
            department_type.reference_data_type_id[static_cast<std::size_t>(n)] = q.integer(slot_column(n));
    }
    // clear_department_general_fields acts on these flags, so a freshly loaded record empties no
    // General column until a slot is marked changed again.
    department_type.reference_data_type_changed.fill(0);
}

int get_department_type_reference_field_id(int department_id, int slot) {
    // The range check comes before the query, so slot 0 or 11 raises run_time_error instead of
    // naming a column that is not in the table.
    if (slot < 1 || slot > 10)
        throw run_time_error(err_invalid_argument, QStringLiteral("get_department_type_reference_field_id"),
                             QStringLiteral("There is no slot %1 in a department type.").arg(slot));
    db::query q(QStringLiteral("SELECT * FROM Department_Type WHERE Department_Id = :id"),
                QStringLiteral("get_department_type_reference_field_id"));
    q.bind(QStringLiteral(":id"), department_id).exec();
    if (!q.next()) {
        message_box(QStringLiteral("ERROR: No Department_reference_field exists for the department_Id : ") +
                        signed_number_text(department_id) +
                        QStringLiteral(". Error in function call 'get_department_type_reference_field_id'"),
                    mb_ok_only);
        // This 0 is the same value as a slot that was never set, so a caller cannot tell the two
        // apart from the result.
        return 0;
    }
    return q.integer(slot_column(slot));
}

int count_department_type_reference_fields(int department_id) {
    db::query q(QStringLiteral("SELECT * FROM Department_Type WHERE Department_Id = :id"),
                QStringLiteral("count_department_type_reference_fields"));
    q.bind(QStringLiteral(":id"), department_id).exec();
    if (!q.next())
        return 0;
    int count = 0;
    for (int n = 1; n <= 10; ++n)
        if (q.integer(slot_column(n)) > 0)
            ++count;
    return count;
}

bool is_reference_field_used_by_department_type(int reference_field_id) {
    QStringList tests;
    // This yields "reference_data_type_id_1 = :id OR … OR reference_data_type_id_10 = :id", so the
    // one :id value is compared with each of the ten columns.
    for (int n = 1; n <= 10; ++n)
        tests << slot_column(n) + QStringLiteral(" = :id");
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Department_Type WHERE ") +
                          tests.join(QStringLiteral(" OR ")),
                      {{QStringLiteral(":id"), reference_field_id}},
                      QStringLiteral("is_reference_field_used_by_department_type"))
               .toInt() > 0;
}

} // namespace corvane
