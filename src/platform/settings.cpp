/*
 * Reads and writes per-user settings through QSettings in INI files, one per application name,
 * under keys "section/key"; tests may point the folder elsewhere.
 */
#include "platform/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace corvane {

namespace {
// Empty means the corvane folder under the standard config location.
QString g_settings_folder;

// Every character other than letters, digits, '_', '.' and '-' becomes '_', so "a/b c" names the
// file "a_b_c.ini" inside the folder instead of a path.
QString settings_file(const QString& application) {
    QString safe = application;
    for (QChar& c : safe)
        if (!c.isLetterOrNumber() && c != u'_' && c != u'.' && c != u'-')
            c = u'_';
    return QDir(settings_folder()).filePath(safe + QStringLiteral(".ini"));
}
} // namespace

void set_settings_folder(const QString& folder) {
    g_settings_folder = folder;
}

QString settings_folder() {
    if (!g_settings_folder.isEmpty())
        return g_settings_folder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("corvane"));
}

QString get_setting(const QString& application, const QString& section, const QString& key,
                    const QString& default_value) {
    // A missing file or key gives default_value.
    QSettings s(settings_file(application), QSettings::IniFormat);
    return s.value(section + u'/' + key, default_value).toString();
}

void save_setting(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
    // The folder is created before the file is opened for writing; sync writes the file before
    // returning.
    QDir().mkpath(settings_folder());
    QSettings s(settings_file(application), QSettings::IniFormat);
    s.setValue(section + u'/' + key, value);
    s.sync();
}

void delete_setting(const QString& application, const QString& section, const QString& key) {
    QSettings s(settings_file(application), QSettings::IniFormat);
    s.remove(section + u'/' + key);
    // The removal is written to the file before returning.
    s.sync();
}

} // namespace corvane
