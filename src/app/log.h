#pragma once
#include <QString>

class QDateTime;

namespace corvane {

// Appends one line to the program's log file (g_home_directory + g_log_folder + g_log_file),
// creating the log folder and file when missing. The line is the time as yyyy-MM-dd-HH:mm:ss,
// a TAB, the source and a TAB when one is given, then the text, ended by CR LF. The file is
// opened and closed for every line. When the line cannot be written the user sees
// "Error: Error writing to the log file." and the caller goes on.
void write_log(const QString& text, const QString& source = QString());

// The line write_log writes for a given time, without its line end.
QString log_line(const QDateTime& when, const QString& text, const QString& source = QString());

} // namespace corvane
