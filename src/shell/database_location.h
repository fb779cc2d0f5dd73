#pragma once
#include <QString>

namespace corvane {

// The per-user setting that names the database file (empty when none is stored).
QString database_location_setting();

// How the location window's Save ended.
enum class location_outcome {
    unchanged,        // the same path: nothing changed, the window closes
    switched,         // the program works on the file now, the window closes
    declined,         // the user cancelled the switch, the window closes
    not_found,        // no database of any version there: the window stays
    switch_failed,    // the file could not be opened after all: the old one stays, the window stays
    upgrade_declined, // a database of another version, not taken: the window stays
    upgrade_chosen,   // switched to a database of another version: the version check must run again
};
// Save of the location window: checks the file at the typed path, asks, and switches the session.
location_outcome save_database_location(const QString& typed_path);

// Opens the file as the program database through the session: on success the connection record,
// the version and the location setting follow it; on failure the previous database stays open
// and nothing is recorded.
bool switch_database(const QString& path);

// The information window's size: the file's size in megabytes, three decimals at most, " MB".
QString database_size_text(qint64 bytes);

} // namespace corvane
