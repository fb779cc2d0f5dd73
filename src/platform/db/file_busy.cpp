#include "platform/db/file_busy.h"

#include "platform/run_time_error.h"

namespace corvane::db {

bool is_file_busy(const run_time_error& error) {
    // SQLite's own words for SQLITE_BUSY, whichever statement met it (BEGIN, a write, COMMIT).
    return error.description().contains(QStringLiteral("database is locked"), Qt::CaseInsensitive);
}

QString file_busy_text(const QString& outcome) {
    return QStringLiteral("Another planner is writing to the database file and it stayed busy for longer "
                          "than Corvane waits. ") +
           outcome + QStringLiteral(" Please try again in a moment.");
}

} // namespace corvane::db
