/*
 * Maps a report file name onto an existing file of the reports folder, raising err_report_file for
 * anything else.
 */
#include "reports/report_files.h"

#include "app/folders.h"
#include "reports/report_errors.h"

#include <QDir>

namespace corvane {

QString reports_folder_path() {
    return g_home_directory + g_reports_folder;
}

QString resolve_report_file(const QString& report_file_name) {
    const QString folder = reports_folder_path();
    QString name = report_file_name;
    // A full path under the folder is cut back to the file name; the prefix is compared without
    // case, and nothing is cut when the folder path is empty.
    if (!folder.isEmpty() && name.startsWith(folder, Qt::CaseInsensitive))
        name = name.mid(folder.size());
    name = name.trimmed();
    // A separator or ".." still present after the prefix is cut means the name points outside the
    // folder, so it is refused before the folder is read.
    const bool leaves = name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String(".."));
    if (name.isEmpty() || leaves || name.contains(QChar(0)))
        raise_report_error(err_report_file,
                           QStringLiteral("The report file \"%1\" is not a file of the reports folder.")
                               .arg(report_file_name));
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files);
    // The file is returned with its own spelling on disk, so "Roster.json" typed as "roster.JSON"
    // still opens.
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    raise_report_error(err_report_file, QStringLiteral("The report file \"%1\" was not found.").arg(name));
}

} // namespace corvane
