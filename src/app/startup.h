#pragma once
#include <QString>

namespace corvane {

// How a run of the start-up sequence ended.
enum class startup_outcome {
    started,               // the main window is shown
    no_application_folder, // the container was unloaded: the program ends
    no_database,           // the container stays open, minimised and empty
    failed,                // a run-time error stopped the sequence; the container stays as it was
};

// The container window's load: fixes the versions, finds the application folder, starts the
// log, opens the database, brings the application_version row up to date, shows the splash,
// records the first start and shows the main window. The windows come from app_windows().
startup_outcome run_startup_sequence();

// The folder the program runs from (the application folder when it holds corvanedatabase/).
// Tests point it elsewhere; empty returns to the running program's folder.
void set_program_folder(const QString& folder);
QString program_folder();

// Finds the application folder (program folder, else the stored setting, else the user picks
// the program file), saves it, and sets the folder and file-name globals. False when no folder
// was found.
bool establish_application_location(const QString& application_version,
                                    const QString& required_database_version);

// Sets the program's help file under the application folder.
void setup_corvane_helpfile();

// Records the first start: while the user preference "startup" is set, logs it and clears it.
void record_startup();

// Where the maker's support is found, named in the message when the database cannot be opened.
inline const QString support_web_address = QStringLiteral("https://www.corvane.example/support");

} // namespace corvane
