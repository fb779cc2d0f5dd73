#pragma once
// The report chooser's logic: the report names it offers (table 2 of reference_field_value) and
// running the chosen one on its control. The name is resolved inside the reports folder like any
// other report file, so a text from the database never becomes a path of its own.
#include <QString>
#include <QStringList>

namespace corvane {

class report_control;

// The Data of every reference_field_value row of table 2, in the order read.
QStringList load_report_names();

// ReportFileName := reports folder + the trimmed name + ".rpt"; no DataFiles, no formula (the
// control's last one is cleared, so nothing of an earlier run narrows the chosen report); runs it.
// Raises the engine's errors.
void run_chosen_report(report_control& control, const QString& name);

} // namespace corvane
