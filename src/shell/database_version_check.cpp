/*
 * Runs the database-version check that each main-window timer tick starts. When the open
 * database's version is older than the required one, it asks whether to upgrade, reads every
 * upgrade record from the upgrade database, stores them as pending in the program database, and
 * then opens the upgrade window. The check reaches the main window only through
 * version_check_window. Every path except the one that leads to the location window stops the
 * timer, and some paths also close the program after a message. database_version_check_tick stops
 * a tick from entering check while an earlier tick is still inside it.
 */
#include "shell/database_version_check.h"

#include "app/folders.h"
#include "app/paths.h"
#include "app/preferences.h"
#include "app/versions.h"
#include "data/ztable_upgrade.h"
#include "platform/command_hold.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

namespace corvane {

namespace {

// Read again each time a message is built, so a message made after the upgrade window has closed
// shows what the preference holds at that moment.
QString stored_version() {
    return get_preference_description_by_name_number(QStringLiteral("database_version"), 1);
}

// Yes leads on to the upgrade. Any other answer opens the location window instead.
QString upgrade_question() {
    return QStringLiteral("Corvane has detected that 'Corvane Database Version' upgrade is required. \r\n\r\n"
                          "Your current Corvane Database Version is: ") +
           stored_version() + QStringLiteral("\r\nThe required Corvane Database Version is: ") +
           g_required_database_version +
           QStringLiteral(
               "\r\n\r\nNote: This message appears because you have recently installed an upgrade to "
               "Corvane, or because there is an outstanding Corvane database upgrade that is requried "
               "for the successful operation of the Corvane system.\r\n\r\n"
               "Press [Yes] to continue with the database upgrade.\r\n"
               "Press [No] to locate an alternative database.");
}

// Shared as the closing text of the missing-file message.
const QString restart_advice = QStringLiteral(
    "The required database update must be performed to continue successfully using Corvane.\r\n\r\n"
    "Please restart Corvane and complete the required database update/s.");

QString missing_file_message() {
    return QStringLiteral(
               "The file required to upgrade the Corvane database (corvanedatabaseupgrade.kdb) is "
               "missing.\r\n\r\nReinstall the Corvane upgrade, and if the problem still exists contact "
               "Kaso.\r\n\r\nCorvane will now close.\r\n\r\n") +
           restart_advice;
}

QString failed_upgrade_message() {
    return QStringLiteral("Corvane will now close.\r\n\r\n"
                          "The required database update must be performed to continue successfully using "
                          "Corvane.\r\n\r\nYour current Corvane Database Version is: ") +
           stored_version() + QStringLiteral("\r\nThe required Corvane Database Version is: ") +
           g_required_database_version +
           QStringLiteral("\r\n\r\nPlease restart Corvane and complete the required database update/s.");
}

// The timer stops before the modal box, so no further tick is waiting when the program closes
// after the user dismisses it.
void close_with(version_check_window& window, const QString& message) {
    window.stop_timer();
    message_box(message, mb_exclamation);
    window.close_program();
}

// Keeps the upgrade database open for as long as the check needs it.
class upgrade_database_guard {
public:
    // Created only once the file has been located. From then on it closes g_upgrade_database on
    // every return, and also when the open fails and throws.
    ~upgrade_database_guard() { db::close_database(g_upgrade_database); }
};

void check(version_check_window& window) {
    // Equal versions need nothing: stopping the timer ends the check for good.
    if (is_same_database_version(g_database_version, g_required_database_version)) {
        window.stop_timer();
        return;
    }
    // No upgrade leads back to an older version: the program leaves that file as it is.
    if (is_newer_database_version(g_database_version, g_required_database_version)) {
        close_with(window, newer_database_version_text(g_database_version));
        return;
    }
    // The guide picture stays hidden through the question and the windows that follow. Only a
    // successful upgrade shows it again.
    window.hide_workflow();
    if (message_box(upgrade_question(), mb_yes_no | mb_exclamation) != mb_yes) {
        window.show_location_window();
        return;
    }
    // An empty result means the upgrade file was not found, and the program closes.
    const QString located = locate_file(upgrade_database_path());
    if (located.isEmpty()) {
        close_with(window, missing_file_message());
        return;
    }
    upgrade_database_guard closing;
    // The upgrade file is read in full before the program database changes.
    QList<upgrade_record> upgrades;
    try {
        db::open_read_only_database(located, g_upgrade_database);
        upgrades = read_upgrades_from_upgrade_database();
    } catch (const run_time_error& error) {
        // Not an upgrade database (or not readable): say which file and why, then close as for a
        // missing file.
        message_box(QStringLiteral("The file '") + located +
                        QStringLiteral("' cannot be used to upgrade the Corvane database:\r\n\r\n") +
                        error.description(),
                    mb_exclamation);
        close_with(window, missing_file_message());
        return;
    }
    try {
        replace_pending_upgrades(g_database_version.trimmed().toDouble(), upgrades);
    } catch (const run_time_error& error) {
        // A busy database closes the program with its own report. Any other error closes it with
        // the error's source and description.
        if (is_database_busy(error)) {
            // The pending upgrades are written in one transaction, rolled back whole.
            window.stop_timer();
            report_database_busy(error,
                                 QStringLiteral("The database has not been upgraded, and nothing in it "
                                                "was changed. Corvane will now close."));
            window.close_program();
            return;
        }
        close_with(window,
                   QStringLiteral("Error: ") + error.source() + QStringLiteral(": ") + error.description());
        return;
    }
    // With no pending upgrades there is nothing to run. The timer stops, but the program stays
    // open on the old database.
    if (count_pending_upgrades() <= 0) {
        window.stop_timer();
        message_box(
            QStringLiteral("Please contact Kaso Customer Support. The Corvane database requires an upgrade, "
                           "however the upgrade information is not available."),
            mb_exclamation);
        return;
    }
    // The upgrade window is modal, so the comparison below runs only after it closes. If the
    // versions are still unequal, the program closes.
    window.show_upgrade_window();
    if (is_same_database_version(g_database_version, g_required_database_version)) {
        window.show_workflow();
        window.stop_timer();
        return;
    }
    close_with(window, failed_upgrade_message());
}

} // namespace

// Plain concatenation of the three parts: any separators must come from the parts themselves.
QString upgrade_database_path() {
    return g_home_directory + g_upgrade_folder + upgrade_database_file_name;
}

void database_version_check_tick(version_check_window& window) {
    // Set for the whole of check, which can wait in modal boxes and windows. Their event loops can
    // still deliver timer ticks, and those ticks return at once.
    static bool running = false;
    // While a command works in a copy of the file, an upgrade would go to the copy: a later tick
    // checks.
    if (running || copy_command_holds())
        return;
    running = true;
    try {
        check(window);
    } catch (...) {
        // Cleared before rethrowing, so an exception does not block every later tick.
        running = false;
        throw;
    }
    running = false;
}

} // namespace corvane
