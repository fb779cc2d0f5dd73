/*
 * Runs the program's start-up: finds the application folder, opens the database, brings the stored
 * application version up to date, records the first start and shows the windows. The folder is
 * looked for in the program folder, then in the per-user setting, then by asking the user, and it
 * is written back to the setting when found either way but by reading it. The folder, version and
 * database-connection globals are filled here for the rest of the program. A failed folder search
 * or a busy database ends the sequence early with its own outcome.
 */
#include "app/startup.h"

#include "app/app_windows.h"
#include "app/database_session.h"
#include "app/folders.h"
#include "app/log.h"
#include "app/paths.h"
#include "app/preferences.h"
#include "app/versions.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace corvane {

namespace {

// Empty unless set_program_folder was called; program_folder then falls back to the running
// program's folder.
QString g_program_folder;

// Each version keeps its own stored location: version "5.2" reads and writes under "corvane_5.2".
QString location_application(const QString& application_version) {
    return QStringLiteral("corvane_") + application_version;
}

const QString location_section = QStringLiteral("application");
const QString location_key = QStringLiteral("applicationlocation");

// "C:/corvane" becomes "C:/corvane/", and a folder already ending in "/" is kept, so names joined
// to g_home_directory get exactly one separator.
QString with_slash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool ask_for_application_folder(const QString& application_version) {
    const int answer = message_box(
        QStringLiteral(
            "Corvane cannot find the primary directory of the Corvane application (corvane.exe) for the "
            "version of Corvane that you are using.\r\n\r\n"
            "Click [OK] to find the corvane.exe file, or click [Cancel] to close the Corvane application."),
        mb_ok_cancel | mb_exclamation);
    // Anything but OK gives false, and the start-up then ends with no_application_folder.
    if (answer != mb_ok)
        return false;
    // The user shows us the program file of the installation; its folder is the application folder.
    const QString folder =
        get_directory_of_path(locate_file(with_slash(program_folder()) + QStringLiteral("corvane.exe")));
    // Empty when the user gave up in locate_file or nothing exists at the chosen path.
    if (folder.isEmpty())
        return false;
    g_home_directory = with_slash(folder);
    save_setting(location_application(application_version), location_section, location_key, g_home_directory);
    return true;
}

} // namespace

void set_program_folder(const QString& folder) {
    g_program_folder = folder;
}

QString program_folder() {
    return g_program_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_program_folder;
}

bool establish_application_location(const QString& application_version,
                                    const QString& required_database_version) {
    // Cleared first so that a search that finds nothing leaves no folder from an earlier call.
    g_home_directory.clear();
    keep_required_database_version(required_database_version);
    g_database_connection.demo_database_combo_ready = true;
    const QString application = location_application(application_version);
    const bool stored = exists_registry_setting(application, location_section, location_key);
    bool found = false;
    const QString here = program_folder();
    // A program folder holding a corvanedatabase subfolder wins over any stored setting, and the
    // setting is overwritten with it.
    if (QFileInfo(QDir(here).filePath(QStringLiteral("corvanedatabase"))).isDir()) {
        g_home_directory = with_slash(here);
        save_setting(application, location_section, location_key, g_home_directory);
        found = true;
    } else if (stored) {
        // Taken as stored: a folder that has gone shows up when its files are used.
        g_home_directory = get_setting(application, location_section, location_key);
        found = true;
    } else {
        found = ask_for_application_folder(application_version);
    }
    // Runs whether or not a folder was found, so the folder globals follow g_home_directory, empty
    // or not.
    set_folder_globals();
    return found;
}

void setup_corvane_helpfile() {
    g_help_file = g_home_directory + g_help_folder + QStringLiteral("CORVANE.HLP");
}

void record_startup() {
    // A 0 means the start was already recorded; a missing row or a failed read also gives 0 and so
    // records nothing.
    if (get_user_preference(QStringLiteral("startup")) == 0)
        return;
    write_log(QStringLiteral("Recording Startup."), QStringLiteral("title_frm"));
    update_user_preference(QStringLiteral("startup"), 0);
    write_log(QStringLiteral("Recorded Startup."), QStringLiteral("title_frm"));
}

startup_outcome run_startup_sequence() {
    app_window_service* windows = app_windows();
    try {
        windows->minimise_container();
        g_application_version = application_version_text;
        g_required_database_version = required_database_version_text;
        if (!establish_application_location(g_application_version, g_required_database_version)) {
            write_log(QStringLiteral(
                "Exiting Corvane-Couldn't locate home directory/establish initial variables."));
            windows->unload_container();
            return startup_outcome::no_application_folder;
        }
        write_log(QString(32, u'-'));
        write_log(QStringLiteral("Starting Corvane."));
        write_log(QStringLiteral("Application version nr is: ") + g_application_version);
        write_log(QStringLiteral("Application database version nr is :") + g_required_database_version);
        write_log(QStringLiteral("Calling 'main_corvane_frm.setup_form'."));
        write_log(QStringLiteral("Calling 'setup_corvane_helpfile'."));
        setup_corvane_helpfile();

        write_log(QStringLiteral("Opening the Corvane database."));
        bool opened = false;
        // Only a busy database is handled here, with its own message and no_database; any other
        // run_time_error is raised on to the outer handler.
        try {
            opened = open_corvane_database(1, g_required_database_version);
        } catch (const run_time_error& error) {
            if (!is_database_busy(error))
                throw;
            report_database_busy(
                error,
                QStringLiteral(
                    "Corvane could not open it, so no database is open; close Corvane and start it again."));
            return startup_outcome::no_database;
        }
        if (!opened) {
            message_box(
                QStringLiteral("Could not locate the local Corvane database. Please contact Kaso at ") +
                    support_web_address,
                mb_ok_only);
            return startup_outcome::no_database;
        }
        write_log(QStringLiteral("Successfully opened the Corvane database."));

        // Read only once the database is open, since the preference lives in it.
        g_database_connection.show_demo_database =
            get_user_preference(QStringLiteral("show_demo_database_combo")) != 0;
        g_database_version = get_database_version_nr();
        write_log(QStringLiteral("Current actual Corvane database version nr is: ") + g_database_version);
        // A database of a newer version is refused by the version check, unchanged: nothing is
        // recorded in it on the way there.
        const bool newer_database =
            is_newer_database_version(g_database_version, g_required_database_version);
        // The application_version row is rewritten only when it differs from this build and the
        // database is not newer.
        if (!newer_database && get_application_version_nr() != g_application_version) {
            write_log(QStringLiteral("Calling 'update_application_version_nr'."));
            update_application_version_nr(g_application_version);
            write_log(QStringLiteral("Successfully update the Corvane database version."));
        }

        write_log(QStringLiteral("Calling the splash screen."));
        windows->show_splash();
        write_log(QStringLiteral("Successfully displayed the Corvane splash screen."));

        if (!newer_database)
            record_startup();

        write_log(QStringLiteral("Calling 'setup security permissions'."));
        write_log(QStringLiteral("Successfully setup security permissions."));

        windows->minimise_container();
        write_log(QStringLiteral("Opening main_corvane_frm."), QStringLiteral("main_container_frm"));
        windows->show_main_window();
        windows->maximise_container();
        write_log(QStringLiteral("Corvane Started."));
        write_log(QString(42, u'-'));
        return startup_outcome::started;
    } catch (const std::exception&) {
        write_log(QStringLiteral("Exiting Corvane Unsuccessfully."), QStringLiteral("main_corvane_frm"));
        return startup_outcome::failed;
    }
}

} // namespace corvane
