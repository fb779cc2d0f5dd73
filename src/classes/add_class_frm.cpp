#include "classes/add_class_frm.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include <memory>

namespace corvane {

add_class_frm::add_class_frm() : class_details_frm(class_window::add) {
    setObjectName(QStringLiteral("add_class_frm"));
    Form_Load();
}

void show_add_class() {
    std::unique_ptr<add_class_frm> dialog;
    try {
        dialog = std::make_unique<add_class_frm>();
    } catch (const run_time_error& error) {
        // The window reads the file as it loads: when another planner keeps it, it does not open.
        if (!is_database_busy(error))
            throw;
        report_database_busy(error, QStringLiteral("The Add Class window has not been opened."));
        return;
    }
    dialog->exec();
}

} // namespace corvane
