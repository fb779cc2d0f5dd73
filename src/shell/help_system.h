#pragma once
// The program's help: HTML pages in the help folder (g_home_directory + g_help_folder), opened in the
// system's browser. A help context (a number that a window asks for, e.g. on F1) finds its page
// through the folder's map file "contexts.map", one "number=page" line per context.
#include <QString>

namespace corvane {

// The map file's name within the help folder.
inline const QString help_context_map_file = QStringLiteral("contexts.map");

// The full path of the page that the map gives for a context; empty when the map, its line for the
// context or the page itself is missing. A page is a file name of the help folder itself: a name
// with a folder in it counts as missing.
QString help_context_page(int context_id);

// Opens the help contents page and answers its path; without a contents page nothing opens and
// the answer is empty.
QString show_help_contents();

// Opens the page of a help context. A context without a page (no map, no line for it, or the page
// itself missing) writes a log line and opens the contents page instead when there is one; when
// there is none either, nothing opens. Never a message box. Answers the page opened, or empty.
QString show_help_context(int context_id);

} // namespace corvane
