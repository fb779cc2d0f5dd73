/*
 * Throws every report engine error as a run_time_error whose source reads "report engine".
 */
#include "reports/report_errors.h"

namespace corvane {

void raise_report_error(int number, const QString& description) {
    throw run_time_error(number, QStringLiteral("report engine"), description);
}

} // namespace corvane
