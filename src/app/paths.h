#pragma once
#include <QString>

namespace corvane {

// Whether anything (a file or a folder) exists at the path. Never raises.
bool exists_path(const QString& path);

// The folder part of an existing path: a folder's own path unchanged, a file's text up to and
// including the last "/"; empty when nothing exists there.
QString get_directory_of_path(const QString& path);

// The path itself when a file exists there; otherwise the user is asked whether to look for it
// and picks a file: its full path, or empty when the user gives up or cancels. Never raises.
QString locate_file(const QString& path);

// Whether the per-user setting holds something other than the text "FALSE".
bool exists_registry_setting(const QString& application, const QString& section, const QString& key);

} // namespace corvane
