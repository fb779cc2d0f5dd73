#pragma once
#include <QString>

#include <optional>

namespace corvane {

// The one database session of the program. The open database itself is the main connection
// db::main_connection; this record says what is open and how it was reached.
struct database_connection_record {
    bool connected = false;
    QString ado_connection_string; // set on every successful open
    QString database_path;         // full path of the open file; set on every successful open
    QString help_home_page;        // written and read only by the main window
    bool show_demo_database = false;
    bool demo_database_combo_ready = false;
};

extern database_connection_record g_database_connection;

// The version a database must have to pass check_database_location; start-up keeps it when it
// establishes the application folder.
void keep_required_database_version(const QString& version);
QString kept_required_database_version();

// Opens the database as the main connection. Without a location the stored per-user location
// (corvane_<version>/database/databaselocation) is used, falling back to the default file.
// On failure the user may pick another file (retried with attempt + 1), see the error text, or
// give up; from attempt 10 on it answers false at once. Never creates a database file. A file
// that another planner keeps past the wait is no failure to find: that run_time_error is passed
// on (logged, no box, nothing open) for the caller to tell.
bool open_corvane_database(int attempt, const QString& version, const QString& location = QString(),
                           bool save = true);

// Whether the file at the path is a database of the required version, without leaving it open:
// the previously open database is open again afterwards. `opened` tells whether the file could
// be opened at all, `found_version` what its database_version row says (empty without one). When
// the file could not be opened because another planner keeps it past the wait, that
// run_time_error is passed on (the previous database open again).
bool check_database_location(const QString& path, bool& opened, QString& found_version);
// check_database_location for a command that would switch to the file: when the file stays busy,
// says so with `busy_outcome` (database_busy_text) and answers std::nullopt.
std::optional<bool> database_location_checked(const QString& path, QString& found_version,
                                              const QString& busy_outcome);

// Switches the main connection to the file at the path when it passes the check, and stores it
// as the database location. When the file stays busy, says so, and that the database in use
// before is still open.
bool change_database_location(const QString& path);
// What a busy file's box says became of a switch to it.
QString database_not_switched_outcome();

} // namespace corvane
