/*
 * Writes and removes links between defined shifts and job descriptions. The insert does not check
 * for an existing pair, and the delete clears every link of a shift at once. A shift's set can
 * therefore be replaced by deleting its links and then inserting the new ones.
 */
#include "data/ztable_defined_shift_job_description.h"

#include "platform/db/database.h"

namespace corvane {

void insert_defined_shift_job_description(const defined_shift_job_description_record& link) {
    db::execute(
        QStringLiteral("INSERT INTO defined_shift_job_description (defined_shift_id, job_description_id) "
                       "VALUES (:shift, :job_description)"),
        {{QStringLiteral(":shift"), link.defined_shift_id},
         {QStringLiteral(":job_description"), link.job_description_id}},
        QStringLiteral("insert_defined_shift_job_description"));
}

void delete_defined_shift_job_descriptions(int defined_shift_id) {
    db::execute(QStringLiteral("DELETE FROM defined_shift_job_description WHERE defined_shift_id = :shift"),
                {{QStringLiteral(":shift"), defined_shift_id}},
                QStringLiteral("delete_defined_shift_job_descriptions"));
}

} // namespace corvane
