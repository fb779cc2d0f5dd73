/*
 * Saves an employee after checking the row against the copy read earlier, and turns a conflict
 * into a choice for the user. save_edited_employee loops over update_employee. The first pass
 * compares against `loaded`; after Save Anyway the next pass compares against nothing, so it
 * writes over the other planner's change.
 */
#include "data/employee_save.h"

#include "data/employee_record.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

#include <QStringList>

namespace corvane {

QString employee_changed_by_others_text() {
    return QStringLiteral("Another planner has saved changes to this employee since you opened it. Your "
                          "changes have not been saved.");
}

QString employee_deleted_by_others_text(const QString& employee_name) {
    return QStringLiteral("Another planner has deleted the employee '%1' since you opened it. Your changes "
                          "have not been saved.")
        .arg(message_field(employee_name.trimmed()));
}

employee_save_outcome save_edited_employee(const employee_record& employee, const employee_record& loaded) {
    // Starts as the loaded copy; it becomes nullptr once the user chooses Save Anyway.
    const employee_record* compared = &loaded;
    for (;;) {
        // The check and the write are one transaction inside update_employee: it has ended before
        // anyone is asked.
        const employee_write found = update_employee(employee, compared);
        if (found == employee_write::written)
            return employee_save_outcome::saved;
        // A caller's own transaction would still hold the write lock: then nobody is asked.
        if (db::transaction::is_active())
            return found == employee_write::deleted ? employee_save_outcome::deleted
                                                    : employee_save_outcome::not_saved;
        // Reached only outside any transaction, so the message box never waits while the write
        // lock is held.
        if (found == employee_write::deleted) {
            message_box(employee_deleted_by_others_text(loaded.Employee_Name), mb_exclamation);
            return employee_save_outcome::deleted;
        }
        switch (message_box_choice(
            employee_changed_by_others_text(),
            {QStringLiteral("&Reload"), QStringLiteral("&Save Anyway"), QStringLiteral("Cancel")},
            employee_changed_cancel, employee_changed_cancel, mb_exclamation)) {
        case employee_changed_save_anyway:
            // The loop goes round again, so a deletion found on that unchecked pass is still
            // reported.
            compared = nullptr;
            continue;
        case employee_changed_reload:
            return employee_save_outcome::reload;
        // Any answer other than Reload and Save Anyway, Cancel included, writes nothing and
        // returns not_saved.
        default:
            return employee_save_outcome::not_saved;
        }
    }
}

} // namespace corvane
