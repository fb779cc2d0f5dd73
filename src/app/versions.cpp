#include "app/versions.h"

#include "app/preferences.h"
#include "platform/db/database.h"

namespace corvane {

QString g_application_version;
QString g_required_database_version;
QString g_database_version;

QString get_database_version_nr() {
    return get_preference_description_by_name_number(QStringLiteral("database_version"), 1);
}

QString get_application_version_nr() {
    db::query q(QStringLiteral("SELECT Description FROM Preferences"
                               " WHERE Preference_Name = 'application_version' ORDER BY rowid"),
                QStringLiteral("get_application_version_nr"));
    q.exec();
    return q.next() ? q.text(0) : QString();
}

void update_application_version_nr(const QString& version) {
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

} // namespace corvane
