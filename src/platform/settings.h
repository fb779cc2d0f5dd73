#pragma once
#include <QString>

namespace corvane {

// Per-user settings by application name, section and key, kept in one INI file per application
// name under the settings folder (~/.config/corvane by default).
QString get_setting(const QString& application, const QString& section, const QString& key,
                    const QString& default_value = QString());
void save_setting(const QString& application, const QString& section, const QString& key,
                  const QString& value);
void delete_setting(const QString& application, const QString& section, const QString& key);

// Where the INI files live; tests point it at a temporary folder.
void set_settings_folder(const QString& folder);
QString settings_folder();

} // namespace corvane
