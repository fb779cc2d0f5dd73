#pragma once
#include <QString>

namespace corvane {

// What the database-version check asks of the main window.
class version_check_window {
public:
    virtual ~version_check_window() = default;
    virtual void hide_workflow() = 0;
    virtual void show_workflow() = 0; // show_pictorial_workflow
    virtual void stop_timer() = 0;
    virtual void show_location_window() = 0;
    virtual void show_upgrade_window() = 0;
    // Unloads the main window and ends the program, without the closing backup.
    virtual void close_program() = 0;
};

// Where the upgrade database ships: corvanedatabase/corvanedatabaseupgrade/ under the
// application folder.
QString upgrade_database_path();

// One tick of the main window's Timer: compares the open database's version with the required
// one (as numbers) and, when it is older, offers the upgrade or another database; a newer one is
// refused with one box and the program closes without writing to it. A tick that comes while an
// earlier one is still open (its question or window), or while a command works in a copy of the
// file, does nothing.
void database_version_check_tick(version_check_window& window);

} // namespace corvane
