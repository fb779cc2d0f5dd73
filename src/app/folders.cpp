/*
 * Holds the application's folder and file-name globals and builds full paths from them by plain
 * concatenation. set_folder_globals fills the relative names, and g_home_directory is set apart
 * from it. While the home directory is empty the paths come out relative, for example
 * "corvanedatabase/roster.kdb".
 */
#include "app/folders.h"

namespace corvane {

// The path builders insert no separator, so they rely on this ending with "/".
QString g_home_directory;
QString g_reports_folder;
QString g_database_folder;
QString g_backup_folder;
QString g_upgrade_folder;
QString g_log_folder;
QString g_configuration_folder;
QString g_import_export_folder;
QString g_control_data_folder;
QString g_help_folder;
QString g_html_help_folder;
QString g_database_file;
QString g_log_file;
QString g_help_file;

void set_folder_globals() {
    g_reports_folder = QStringLiteral("corvanereports/");
    g_database_folder = QStringLiteral("corvanedatabase/");
    // The backup and upgrade folders already include the database folder, so they too are joined
    // directly to g_home_directory.
    g_backup_folder = QStringLiteral("corvanedatabase/backup/");
    g_upgrade_folder = QStringLiteral("corvanedatabase/corvanedatabaseupgrade/");
    g_log_folder = QStringLiteral("corvanelog/");
    g_configuration_folder = QStringLiteral("corvaneconfiguration/");
    g_import_export_folder = QStringLiteral("corvaneimportexport/");
    g_control_data_folder = QStringLiteral("corvanecontroldata/");
    g_help_folder = QStringLiteral("corvanehelp/");
    g_html_help_folder = QStringLiteral("corvanehtmlhelp/");
    g_database_file = QStringLiteral("roster.kdb");
    g_log_file = QStringLiteral("corvane.log");
}

QString default_database_path() {
    return g_home_directory + g_database_folder + g_database_file;
}

QString log_file_path() {
    return g_home_directory + g_log_folder + g_log_file;
}

QString configuration_file_path() {
    // Unlike the other two paths, this file name is written here rather than held in a global.
    return g_home_directory + g_configuration_folder + QStringLiteral("config.xml");
}

} // namespace corvane
