/*
 * Reads, writes and compares the version texts kept in Preferences: the database version in its
 * row number 1 and the application version in the application_version rows. Comparisons read both
 * versions as decimal numbers when both parse as one.
 */
#include "app/versions.h"

#include "app/preferences.h"
#include "platform/db/database.h"

#include <optional>

namespace corvane {

QString g_application_version;
QString g_required_database_version;
QString g_database_version;

// Goes through the reader in preferences.cpp, so a failure other than a busy file shows its box
// and gives an empty text.
QString get_database_version_nr() {
    return get_preference_description_by_name_number(QStringLiteral("database_version"), 1);
}

QString get_application_version_nr() {
    // Takes the first row by rowid, whatever its number, and has no error handler of its own,
    // unlike get_database_version_nr.
    db::query q(QStringLiteral("SELECT Description FROM Preferences"
                               " WHERE Preference_Name = 'application_version' ORDER BY rowid"),
                QStringLiteral("get_application_version_nr"));
    q.exec();
    return q.next() ? q.text(0) : QString();
}

void update_application_version_nr(const QString& version) {
    // Writes every application_version row, while the database version write below touches only
    // row number 1, the one its reader uses.
    db::execute(QStringLiteral("UPDATE Preferences SET Description = :version"
                               " WHERE Preference_Name = 'application_version'"),
                {{QStringLiteral(":version"), version.trimmed()}},
                QStringLiteral("update_application_version_nr"));
}

void update_database_version_nr(const QString& version) {
    db::execute(QStringLiteral("UPDATE Preferences SET Description = :version"
                               " WHERE Preference_Name = 'database_version' AND Preference_Nr = 1"),
                {{QStringLiteral(":version"), version.trimmed()}},
                QStringLiteral("update_database_version_nr"));
}

namespace {

std::optional<double> version_number(const QString& version) {
    bool number = false;
    const double value = version.trimmed().toDouble(&number);
    return number ? std::optional<double>(value) : std::nullopt;
}

} // namespace

bool is_same_database_version(const QString& version, const QString& other) {
    const std::optional<double> a = version_number(version);
    const std::optional<double> b = version_number(other);
    // As numbers "5.10" and "5.1" are the same version; when either text is not a number, the
    // trimmed texts must match exactly.
    if (a && b)
        return *a == *b;
    return version.trimmed() == other.trimmed();
}

bool is_newer_database_version(const QString& version, const QString& than) {
    const std::optional<double> a = version_number(version);
    const std::optional<double> b = version_number(than);
    // False when either text is not a number, so an unreadable version is never taken as newer.
    return a && b && *a > *b;
}

QString newer_database_version_text(const QString& database_version) {
    return QStringLiteral("This database was written by a newer version of Corvane (database version %1); "
                          "this version of Corvane uses database version %2. Use the newer version.")
        .arg(database_version.trimmed(), g_required_database_version.trimmed());
}

} // namespace corvane
