/*
 * Reads and writes the program-wide options in the Preferences and User_Preferences tables, with
 * an optional in-memory copy of option values. A preference_read_scope raises a shared counter;
 * while it is above zero, get_user_preference answers repeated reads from the remembered table and
 * update_user_preference keeps that table in step with what it wrote. When the last scope ends the
 * table is emptied. Each reader turns a database failure into its error box and a default, except
 * a busy file, which it raises unchanged.
 */
#include "app/preferences.h"

#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include <QHash>

namespace corvane {

namespace {

// Count of live preference_read_scope objects; nested scopes raise it, so remembered values last
// until the outermost one ends.
int g_preference_scopes = 0;

// A function-local static, so the table is built on first use; its keys are option names trimmed
// and lower-cased.
QHash<QString, int>& remembered_preferences() {
    static QHash<QString, int> values;
    return values;
}

} // namespace

preference_read_scope::preference_read_scope() {
    ++g_preference_scopes;
}

preference_read_scope::~preference_read_scope() {
    // Only the last scope to end clears: with two nested scopes the count goes 1, 2, 1, 0, and
    // values read inside the inner one are still answered after it ends.
    if (--g_preference_scopes == 0)
        remembered_preferences().clear();
}

int get_user_preference(const QString& preference_type) {
    // Trimmed and lower-cased so that " Startup" and "startup" share one remembered entry.
    const QString key = preference_type.trimmed().toLower();
    if (g_preference_scopes > 0) {
        const auto found = remembered_preferences().constFind(key);
        if (found != remembered_preferences().constEnd())
            return found.value();
    }
    try {
        db::query q(QStringLiteral("SELECT Preference_Nr FROM User_Preferences"
                                   " WHERE Preference_Type = :type"),
                    QStringLiteral("get_user_preference"));
        q.bind(QStringLiteral(":type"), preference_type.trimmed()).exec();
        // The 0 for a missing row is not remembered, so the next read inside a scope asks the file
        // again and shows the box again.
        if (!q.next()) {
            report_error(QStringLiteral("Error: user_preference: '") + preference_type +
                             QStringLiteral("' not found."),
                         QStringLiteral("get_user_preference"));
            return 0;
        }
        const int value = q.integer(0); // an empty column reads as 0
        if (g_preference_scopes > 0)
            remembered_preferences().insert(key, value);
        return value;
    } catch (const run_time_error& error) {
        // A file another planner keeps is no answer of 0: the caller's command says what became of
        // its work.
        if (is_database_busy(error))
            throw;
        report_error(QStringLiteral("Error: get_user_preference: ") + preference_type,
                     QStringLiteral("get_user_preference"));
        return 0;
    }
}

void update_user_preference(const QString& preference_type, int value) {
    const QString key = preference_type.trimmed().toLower();
    // Dropped before the write, so a write that raises or matches no row leaves no stale value
    // behind and the next read asks the file.
    remembered_preferences().remove(key);
    // Option names are stored trimmed; a padded name must still reach its row.
    const int rows =
        db::execute(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = :nr"
                                   " WHERE Preference_Type = :type"),
                    {{QStringLiteral(":nr"), value}, {QStringLiteral(":type"), preference_type.trimmed()}},
                    QStringLiteral("update_user_preference"));
    // Within a scope the option now reads as written without asking the file again: a command that
    // writes an option last, once it has read everything else, shows the day without the file.
    if (g_preference_scopes > 0 && rows > 0)
        remembered_preferences().insert(key, value);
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
        // A null Description is raised inside the try, so it ends in the same box and empty text
        // as a database error.
        if (q.is_null(QStringLiteral("Description")))
            throw run_time_error(err_database, QStringLiteral("get_preference_description_by_name_number"),
                                 QStringLiteral("Description is empty."));
        return q.text(0);
    } catch (const run_time_error& error) {
        if (is_database_busy(error))
            throw;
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
        // The selected 1 makes any found row a valid QVariant; no row leaves it invalid, giving
        // false.
        return found.isValid();
    } catch (const run_time_error& error) {
        if (is_database_busy(error))
            throw;
        report_error(QStringLiteral("Error: exists_preference"), QStringLiteral("exists_preference"));
        return false;
    }
}

} // namespace corvane
