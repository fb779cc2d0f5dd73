/*
 * Helpers for file paths and stored settings. The folder lookup builds on the existence test. When
 * a path is not a regular file, the file locator asks the user through a message box and then a
 * file picker.
 */
#include "app/paths.h"

#include "platform/file_pick.h"
#include "platform/message_box.h"
#include "platform/settings.h"

#include <QFileInfo>

namespace corvane {

bool exists_path(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString get_directory_of_path(const QString& path) {
    if (!exists_path(path))
        return QString();
    if (QFileInfo(path).isDir())
        return path;
    const qsizetype slash = path.lastIndexOf(u'/');
    // Only "/" is searched: "a/b/c.txt" gives "a/b/", and a path with no "/" gives an empty text.
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString locate_file(const QString& path) {
    if (QFileInfo(path).isFile())
        return path;
    const int answer = message_box(QStringLiteral("Cannot find the file:\r\n\r\n") + path +
                                       QStringLiteral("\r\n\r\nPlease click [OK] to manually locate the "
                                                      "file or [Cancel] to abort."),
                                   mb_ok_cancel);
    // Cancel, or any answer other than OK, gives an empty text.
    if (answer != mb_ok)
        return QString();
    file_pick_request request;
    request.title = QStringLiteral("Locate File");
    request.filter = QStringLiteral("All files (*)");
    request.initial_folder = QFileInfo(path).absolutePath();
    request.file_name = QFileInfo(path).fileName();
    // The picker opens in the missing file's folder with its name filled in, and its result is
    // returned as it is.
    return pick_file_to_save(request);
}

bool exists_registry_setting(const QString& application, const QString& section, const QString& key) {
    // A setting counts as missing when it reads as the default "FALSE", so a setting stored with
    // the value FALSE also counts as missing.
    return get_setting(application, section, key, QStringLiteral("FALSE")) != QStringLiteral("FALSE");
}

} // namespace corvane
