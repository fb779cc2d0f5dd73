#pragma once
// Where report definitions may come from: the reports folder and nowhere else. A name is matched
// against the folder's files without regard to case; separators and ".." are refused, so neither
// a typed name nor a text read from the database can reach another file.
#include <QString>

namespace corvane {

// The reports folder: g_home_directory + g_reports_folder.
QString reports_folder_path();

// The file of the reports folder that a report file name stands for. The name may be the bare
// file name or the full path a report command builds (reports folder + file name). Raises
// err_report_file when the name leaves the folder or no file of the folder matches.
QString resolve_report_file(const QString& report_file_name);

} // namespace corvane
