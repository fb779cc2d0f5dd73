#include "shell/help_system.h"

#include "app/folders.h"
#include "app/log.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

namespace corvane {

namespace {

const QString help_contents_page = QStringLiteral("contents.html");

QString help_folder_path() {
    return g_home_directory + g_help_folder;
}

// The page named for a context in the map, as written there; empty when there is no such line.
QString mapped_page_name(int context_id) {
    QFile map(help_folder_path() + help_context_map_file);
    if (!map.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream lines(&map);
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        bool is_number = false;
        const int id = line.left(equals).trimmed().toInt(&is_number);
        if (is_number && id == context_id)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

// A page of the help folder itself: a name that climbs out of the folder or names a folder is no page.
QString page_in_help_folder(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1String("..")) || name.contains(u'/') || name.contains(u'\\'))
        return {};
    const QString path = help_folder_path() + name;
    return QFileInfo(path).isFile() ? path : QString();
}

QString open_page(const QString& path) {
    if (path.isEmpty())
        return {};
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return path;
}

} // namespace

QString help_context_page(int context_id) {
    return page_in_help_folder(mapped_page_name(context_id));
}

QString show_help_contents() {
    // Without a contents page nothing opens: the desktop is not asked to show a missing file.
    return open_page(page_in_help_folder(help_contents_page));
}

QString show_help_context(int context_id) {
    const QString page = help_context_page(context_id);
    if (!page.isEmpty())
        return open_page(page);
    write_log(QStringLiteral("Help context %1 has no help page; showing the contents.").arg(context_id),
              QStringLiteral("help_system"));
    return show_help_contents();
}

} // namespace corvane
