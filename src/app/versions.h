#pragma once
#include <QString>

namespace corvane {

// The program's own version and the database version it needs; the stored version is read from
// the open database at start-up and rewritten by the upgrade run.
extern QString g_application_version;
extern QString g_required_database_version;
extern QString g_database_version;

inline const QString application_version_text = QStringLiteral("10.0514");
inline const QString required_database_version_text = QStringLiteral("10.053");

// The Description of the Preferences row database_version number 1 (empty when missing).
QString get_database_version_nr();

// The Description of the first Preferences row application_version; empty when there is none.
// A database error raises run_time_error.
QString get_application_version_nr();

// Rewrites the application_version row(s); a missing row is not created.
void update_application_version_nr(const QString& version);

// Rewrites the database_version row number 1 with the trimmed version.
void update_database_version_nr(const QString& version);

// Database versions are texts that read as numbers ("10.053") and compare as numbers: "10.0530"
// is "10.053", and "10.1" is newer than "10.053". Texts that are no numbers are the same only
// when they read the same, and are never newer.
bool is_same_database_version(const QString& version, const QString& other);
bool is_newer_database_version(const QString& version, const QString& than);

// The box for a database that a newer version of the program has written: this version neither
// uses nor changes it.
QString newer_database_version_text(const QString& database_version);

} // namespace corvane
