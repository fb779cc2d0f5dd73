#pragma once
#include <QString>

namespace corvane {

// The program's own version and the database version it needs; the stored version is read from
// the open database at start-up.
extern QString g_application_version;
extern QString g_required_database_version;
extern QString g_database_version;

inline const QString application_version_text = QStringLiteral("10.0514");
inline const QString required_database_version_text = QStringLiteral("10.053");

} // namespace corvane
