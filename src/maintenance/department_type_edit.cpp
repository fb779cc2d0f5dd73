/*
 * Reads and writes a department's type, meaning the reference field held by each of its ten
 * general field slots. Choices are validated by check_department_type_slots. save_department_type
 * then writes them in one transaction, marking each changed slot in the record and calling
 * clear_department_general_fields when any slot changed.
 */
#include "maintenance/department_type_edit.h"

#include "data/ztable_department_type.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

namespace corvane {

namespace {

// Chooses between update and insert in save_department_type: a count above zero means the
// department already has its row.
bool has_department_type_row(int department_id) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Department_Type WHERE Department_Id = :id"),
                      {{QStringLiteral(":id"), department_id}}, QStringLiteral("save_department_type"))
               .toInt() > 0;
}

} // namespace

QList<link_entry> department_type_field_entries() {
    QList<link_entry> entries;
    db::query q(QStringLiteral("SELECT reference_field_Id, reference_field_Label FROM reference_field"
                               " WHERE reference_table_Id = 1 ORDER BY rowid"),
                QStringLiteral("load_reference_fields"));
    q.exec();
    while (q.next())
        entries.append({q.text(1), q.integer(0)});
    return entries;
}

department_type_record load_department_type(int department_id) {
    department_type_record department_type;
    // The id is set before reading, so the record carries it even when
    // get_department_type_details_by_id finds no row.
    department_type.department_id = department_id;
    get_department_type_details_by_id(department_id, department_type);
    return department_type;
}

bool check_department_type_slots(const department_type_slots& choices) {
    bool used_seen = false;
    bool blank_after_used = false;
    for (const std::optional<int>& slot : choices) {
        if (!slot)
            continue;
        // A blank after a used slot arms the refusal; a blank before any used slot stays harmless.
        // For example, used, blank, used is refused at the third slot, while blank, used, used
        // passes. Unselected slots are skipped, so used, blank, none, used is still refused.
        if (*slot == blank_reference_field_id) {
            blank_after_used = used_seen;
            continue;
        }
        if (blank_after_used) {
            message_box(QStringLiteral("Please make sure that there are no 'Null Val' general fields between "
                                       "non 'Null Val' fields."));
            return false;
        }
        used_seen = true;
    }
    return true;
}

bool save_department_type(department_type_record& department_type, const department_type_slots& choices) {
    if (!check_department_type_slots(choices))
        return false;
    // Works on a copy, so the caller's record stays as loaded if the database fails.
    department_type_record record = department_type;
    const int department_id = record.department_id;
    bool any_changed = false;
    for (int n = 1; n <= 10; ++n) {
        const std::optional<int>& chosen = choices[static_cast<std::size_t>(n - 1)];
        record.reference_data_type_changed[n] = 0;
        // A slot with no selection keeps its stored id and a changed flag of 0. A differing choice
        // is stored with the flag set to -1.
        if (chosen && *chosen != record.reference_data_type_id[n]) {
            record.reference_data_type_changed[n] = -1;
            record.reference_data_type_id[n] = *chosen;
            any_changed = true;
        }
    }
    try {
        db::transaction guard;
        if (has_department_type_row(department_id))
            update_department_type(record);
        else
            insert_department_type(record);
        if (any_changed)
            clear_department_general_fields(record);
        guard.commit();
    } catch (const run_time_error& error) {
        // The transaction has rolled back (its guard is gone) before the box shows.
        report_error_unless_busy(error, run_time_error_text(error),
                                 QStringLiteral("edit_department_type_frm"),
                                 QStringLiteral("Nothing was saved; your choices are still in the window."));
        return false;
    }
    department_type = record;
    return true;
}

} // namespace corvane
