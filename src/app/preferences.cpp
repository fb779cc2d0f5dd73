#include "app/preferences.h"

#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

namespace corvane {

int get_user_preference(const QString& preference_type) {
    try {
        db::query q(QStringLiteral("SELECT Preference_Nr FROM User_Preferences"
                                   " WHERE Preference_Type = :type"),
                    QStringLiteral("get_user_preference"));
        q.bind(QStringLiteral(":type"), preference_type.trimmed()).exec();
        if (!q.next()) {
            report_error(QStringLiteral("Error: user_preference: '") + preference_type +
                             QStringLiteral("' not found."),
                         QStringLiteral("get_user_preference"));
            return 0;
        }
        return q.integer(0); // an empty column reads as 0
    } catch (const run_time_error&) {
        report_error(QStringLiteral("Error: get_user_preference: ") + preference_type,
                     QStringLiteral("get_user_preference"));
        return 0;
    }
}

void update_user_preference(const QString& preference_type, int value) {
    // Option names are stored trimmed; a padded name must still reach its row.
    db::execute(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = :nr"
                               " WHERE Preference_Type = :type"),
                {{QStringLiteral(":nr"), value}, {QStringLiteral(":type"), preference_type.trimmed()}},
                QStringLiteral("update_user_preference"));
}

QString get_preference_description_by_name_number(const QString& preference_name, int preference_nr) {
    try {
        db::query q(QStringLiteral("SELECT Description FROM Preferences"
                                   " WHERE Preference_Name = :name AND Preference_Nr = :nr"
                                   " ORDER BY rowid"),
                    QStringLiteral("get_preference_description_by_name_number"));
        q.bind(QStringLiteral(":name"), preference_name.trimmed())
            .bind(QStringLiteral(":nr"), preference_nr)
            .exec();
        if (!q.next())
            return QString();
        if (q.is_null(QStringLiteral("Description")))
            throw run_time_error(err_database, QStringLiteral("get_preference_description_by_name_number"),
                                 QStringLiteral("Description is empty."));
        return q.text(0);
    } catch (const run_time_error&) {
        report_error(QStringLiteral("Error: get_preference_description_by_name_number"),
                     QStringLiteral("get_preference_description_by_name_number"));
        return QString();
    }
}

bool exists_preference(const QString& preference_name) {
    try {
        const QVariant found = db::scalar(QStringLiteral("SELECT 1 FROM Preferences"
                                                         " WHERE Preference_Name = :name LIMIT 1"),
                                          {{QStringLiteral(":name"), preference_name.trimmed()}},
                                          QStringLiteral("exists_preference"));
        return found.isValid();
    } catch (const run_time_error&) {
        report_error(QStringLiteral("Error: exists_preference"), QStringLiteral("exists_preference"));
        return false;
    }
}

} // namespace corvane
