/*
 * Reads the chooser's report names from the reference table and runs a chosen name as a report
 * file from the reports folder on a given report control.
 */
#include "reports/run_report.h"

#include "platform/db/database.h"
#include "reports/report_control.h"
#include "reports/report_files.h"

namespace corvane {

QStringList load_report_names() {
    db::query q(
        QStringLiteral("SELECT Data FROM reference_field_value WHERE reference_table_id = 2 ORDER BY rowid"),
        QStringLiteral("load_report_names"));
    q.exec();
    QStringList names;
    while (q.next())
        names << q.text(0);
    return names;
}

void run_chosen_report(report_control& control, const QString& name) {
    control.report_file_name = reports_folder_path() + name.trimmed() + QStringLiteral(".rpt");
    control.selection_formula.clear();
    // Started only once the file name and the cleared formula are in place, so the run uses both.
    control.action(1);
}

} // namespace corvane
