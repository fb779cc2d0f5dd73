#pragma once
#include <QString>

namespace corvane {

// The application folder and the names below it. Every full path is built as
// g_home_directory + sub-folder + file name. g_home_directory ends with "/" once it has been
// found or chosen (empty before, or when start-up could not find it); the sub-folders are
// relative names ending with "/".
extern QString g_home_directory;
extern QString g_reports_folder;       // "corvanereports/"
extern QString g_database_folder;      // "corvanedatabase/"
extern QString g_backup_folder;        // "corvanedatabase/backup/"
extern QString g_upgrade_folder;       // "corvanedatabase/corvanedatabaseupgrade/"
extern QString g_log_folder;           // "corvanelog/"
extern QString g_configuration_folder; // "corvaneconfiguration/"
extern QString g_import_export_folder; // "corvaneimportexport/"
extern QString g_control_data_folder;  // "corvanecontroldata/"
extern QString g_help_folder;          // "corvanehelp/"
extern QString g_html_help_folder;     // "corvanehtmlhelp/"
extern QString g_database_file;        // "roster.kdb"
extern QString g_log_file;             // "corvane.log"

// The sample and upgrade database file names (they live in the database folder).
inline const QString evaluation_database_file_name = QStringLiteral("corvane_evaluation_database.kdb");
inline const QString upgrade_database_file_name = QStringLiteral("corvanedatabaseupgrade.kdb");

// The program's help file, set at start-up (empty until then).
extern QString g_help_file;

// Sets the sub-folder and file-name globals to their fixed values (g_home_directory untouched).
void set_folder_globals();

// Full paths of the files every part of the program uses.
QString default_database_path(); // g_home_directory + g_database_folder + g_database_file
QString log_file_path();         // g_home_directory + g_log_folder + g_log_file
QString configuration_file_path();

} // namespace corvane
