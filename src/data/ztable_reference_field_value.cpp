/*
 * Reads and updates single stored values of reference_field_value, addressed by table id and field
 * id. No row is ever inserted or deleted here.
 */
#include "data/ztable_reference_field_value.h"

#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

namespace corvane {

QString get_reference_field_value(int reference_table_id, int reference_field_id) {
    return db::scalar(
               QStringLiteral("SELECT Data FROM reference_field_value"
                              " WHERE reference_table_id = :table_id AND reference_field_Id = :field_id"),
               {{QStringLiteral(":table_id"), reference_table_id},
                {QStringLiteral(":field_id"), reference_field_id}},
               QStringLiteral("get_reference_field_value"))
        .toString()
        .trimmed();
}

// An UPDATE that matches no row changes nothing and raises no error.
void update_reference_field_value(const reference_field_value_record& value) {
    try {
        db::execute(
            QStringLiteral("UPDATE reference_field_value SET Data = :data"
                           " WHERE reference_table_id = :table_id AND reference_field_Id = :field_id"),
            {{QStringLiteral(":data"), value.data.trimmed()},
             {QStringLiteral(":table_id"), value.reference_table_id},
             {QStringLiteral(":field_id"), value.reference_field_id}},
            QStringLiteral("update_reference_field_value"));
    } catch (const run_time_error& error) {
        // The error is reported and not rethrown, so the caller carries on as if the call returned
        // normally and cannot tell from it whether the value was stored.
        report_command_error(error, QStringLiteral("update_reference_field_value"),
                             QStringLiteral("The choice has not been saved."));
    }
}

} // namespace corvane
