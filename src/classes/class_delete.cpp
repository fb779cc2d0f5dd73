/*
 * Deletes one class after checking that classes exist and that no employee uses the class. The
 * class row, its department links and its weightings are removed under a single db::transaction.
 */
#include "classes/class_delete.h"

#include "data/ztable_class.h"
#include "data/ztable_department_class.h"
#include "data/ztable_weighting.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

namespace corvane {

bool delete_unused_class(int class_id) {
    if (count_classes() == 0) {
        message_box(QStringLiteral("There is no Class to delete."));
        return false;
    }
    if (exists_employees_in_class(class_id)) {
        message_box(
            QStringLiteral("This Class is used by 'Employee' records. You cannot delete this Class until "
                           "there are no Employees of this Class."));
        return false;
    }
    // commit is reached only after all three deletes succeed, so a run_time_error from any of them
    // skips it.
    try {
        db::transaction guard;
        delete_class(class_id);
        delete_department_classes_by_class(class_id);
        delete_weightings_by_class(class_id);
        guard.commit();
        return true;
    } catch (const run_time_error& error) {
        // A busy database gets its own report, and any other error is reported with the
        // delete_class context.
        report_error_unless_busy(
            error, QStringLiteral("Error: delete_class: %1").arg(QString::fromUtf8(error.what())),
            QStringLiteral("delete_class"), QStringLiteral("The class has not been deleted."));
        return false;
    }
}

} // namespace corvane
