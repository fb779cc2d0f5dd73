/*
 * Tells a Corvane database from any other SQLite file by looking up, in sqlite_master of the given
 * connection, each of the five tables every version has kept. require_corvane_tables turns a miss
 * into a run_time_error that names the file.
 */
#include "app/database_identity.h"

#include "platform/run_time_error.h"

#include <QStringList>

namespace corvane {

namespace {

// Tables of the first database version, kept by every upgrade since.
const QStringList corvane_tables{QStringLiteral("Preferences"), QStringLiteral("Department"),
                                 QStringLiteral("Location"), QStringLiteral("Employee"),
                                 QStringLiteral("Roster_Booking")};

} // namespace

bool holds_corvane_tables(const QString& connection) {
    for (const QString& table : corvane_tables) {
        // COLLATE NOCASE lets a table whose stored name differs only in letter case still count as
        // found.
        const int found =
            db::scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"
                                      " WHERE type = 'table' AND name = :name COLLATE NOCASE"),
                       {{QStringLiteral(":name"), table}}, QStringLiteral("holds_corvane_tables"), connection)
                .toInt();
        // The first missing table ends the search, so an empty database fails on "Preferences"
        // after one query.
        if (found == 0)
            return false;
    }
    return true;
}

void require_corvane_tables(const QString& path, const QString& connection) {
    if (!holds_corvane_tables(connection))
        throw run_time_error(err_database, QStringLiteral("open_database"),
                             QStringLiteral("The file %1 is not a Corvane database.").arg(path));
}

} // namespace corvane
