/*
 * Reads the per-user database location and switches the session's open database. switch_database
 * opens a file and, on success, updates the global connection record, the version and the stored
 * setting; on failure it tries to reopen the previous file and reports. save_database_location
 * trims the typed path, checks it with database_location_checked, asks the user, and picks same
 * path, switch, upgrade or refusal, returning a location_outcome for the window.
 * database_size_text formats a byte count for the information window.
 */
#include "shell/database_location.h"

#include "app/database_session.h"
#include "app/log.h"
#include "app/versions.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "platform/settings.h"

namespace corvane {

namespace {

const QString log_source = QStringLiteral("database_location_frm");

// The setting lives under an application name that includes the required database version, so each
// required version keeps its own stored location.
QString location_application() {
    return QStringLiteral("corvane_") + g_required_database_version;
}

} // namespace

QString database_location_setting() {
    return get_setting(location_application(), QStringLiteral("database"), QStringLiteral("databaselocation"),
                       QString());
}

bool switch_database(const QString& path) {
    // Taken before the open so the old file can be reopened if the new one fails.
    const QString previous = db::database_path();
    try {
        db::open_database(path);
    } catch (const run_time_error& error) {
        // Records whether the old file came back; the busy report's wording depends on it.
        bool previous_open = false;
        try {
            // An empty previous path means no database was open, so there is nothing to reopen.
            if (!previous.isEmpty()) {
                db::open_database(previous);
                previous_open = true;
            }
        } catch (const run_time_error&) {
            // The previous file is gone too: the session stays as the failed open left it.
        }
        write_log(QStringLiteral("Could not switch the Corvane database to: ") + path, log_source);
        // A busy database gets its own report; any other failure gets a message naming both the
        // path tried and the previous one.
        if (is_database_busy(error)) {
            report_database_busy(
                error, previous_open ? database_not_switched_outcome()
                                     : QStringLiteral("Corvane has not switched to it, and the database "
                                                      "it had open could not be opened again."));
            return false;
        }
        message_box(QStringLiteral("Corvane could not open the database at '") + path +
                    QStringLiteral("'.\r\n\r\n") + error.description() +
                    QStringLiteral("\r\n\r\nThe Corvane database location remains as:\r\n\r\n") + previous);
        return false;
    }
    // Reached only after a successful open; none of these globals or the setting change on any
    // failure above.
    g_database_connection.connected = true;
    g_database_connection.database_path = path;
    g_database_connection.ado_connection_string =
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; Data Source=") + path;
    g_database_version = get_database_version_nr();
    save_setting(location_application(), QStringLiteral("database"), QStringLiteral("databaselocation"),
                 path);
    write_log(QStringLiteral("Switched the Corvane database to: ") + path, log_source);
    return true;
}

location_outcome save_database_location(const QString& typed_path) {
    const QString current = database_location_setting();
    // Trimmed before the comparison below, so added spaces do not count as a new location.
    const QString path = typed_path.trimmed();
    QString found_version;
    const std::optional<bool> checked = database_location_checked(
        path, found_version,
        QStringLiteral("The Corvane database location has not been changed; Corvane is still using the "
                       "database it had open."));
    // No answer from the check counts as a failed switch; the text passed in is the check's
    // wording for that case.
    if (!checked)
        return location_outcome::switch_failed;
    // true is treated as a database of the required version; on false, found_version tells no
    // database (empty) from one of another version.
    const bool required = *checked;
    // Example: the stored path typed again, at the required version, gives unchanged without
    // reopening anything.
    if (required && path == current) {
        message_box(
            QStringLiteral("Confirmation: You have not changed the location of the Corvane database. The "
                           "Corvane database location remains as:\r\n\r\n") +
            path + QStringLiteral("\r\n\r\n"));
        return location_outcome::unchanged;
    }
    if (required) {
        const int answer = message_box(
            QStringLiteral("Please confirm that you would like to change the Corvane database to:\r\n\r\n") +
                path + QStringLiteral("\r\n\r\nClick [OK] to save or [Cancel] to exit without saving."),
            mb_ok_cancel | mb_question);
        // Any answer but OK, such as Cancel, declines and nothing is opened.
        if (answer != mb_ok)
            return location_outcome::declined;
        return switch_database(path) ? location_outcome::switched : location_outcome::switch_failed;
    }
    if (found_version.isEmpty()) {
        message_box(QStringLiteral("Corvane cannot locate a Corvane database at the specified location,\r\n"
                                   "OR the database exists but is not the correct database version.\r\n\r\n"
                                   "Please check the Corvane Database Location before saving."));
        return location_outcome::not_found;
    }
    // No upgrade leads back to an older version: the newer file is neither taken nor changed.
    if (is_newer_database_version(found_version, g_required_database_version)) {
        message_box(newer_database_version_text(found_version), mb_exclamation);
        return location_outcome::upgrade_declined;
    }
    const int answer = message_box(
        QStringLiteral(
            "Corvane successfully logged onto the Corvane database you have selected,\r\n"
            "but it is a different database version than that required by this installation of "
            "Corvane.\r\n\r\n"
            "Please press [Yes] to upgrade the selected database to the required database version."),
        mb_yes_no);
    // Any answer but Yes keeps the current database and leaves the window open.
    if (answer != mb_yes)
        return location_outcome::upgrade_declined;
    if (!switch_database(path))
        return location_outcome::switch_failed;
    // Overwrites the version switch_database stored with the one the check found in the file, so
    // the version check that upgrade_chosen calls for starts from that older version.
    g_database_version = found_version;
    return location_outcome::upgrade_chosen;
}

QString database_size_text(qint64 bytes) {
    // Example: 1572864 bytes is 1.5 MB, written as "1.500", read back as 1.5, and printed as "1.5
    // MB"; 123456 bytes is about 0.11774, which rounds to "0.118" and prints as "0.118 MB".
    const float megabytes = static_cast<float>(bytes) / 1048576.0f;
    // Going through a three-decimal string and back drops the further digits; the 'g' format then
    // removes trailing zeros, so 1048576 bytes shows as "1 MB".
    const float rounded = QString::number(static_cast<double>(megabytes), 'f', 3).toFloat();
    return QString::number(static_cast<double>(rounded), 'g', 7) + QStringLiteral(" MB");
}

} // namespace corvane
