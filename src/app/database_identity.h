#pragma once
// Whether an SQLite file is a Corvane database at all. An empty file, or another program's
// database, opens as SQLite without complaint; it is refused as a file that cannot be opened.
#include "platform/db/database.h"

#include <QString>

namespace corvane {

// Whether the open database holds the tables every Corvane database has had.
bool holds_corvane_tables(const QString& connection = db::main_connection);

// Raises a run_time_error ("... is not a Corvane database") when the open database at `path` does
// not hold them.
void require_corvane_tables(const QString& path, const QString& connection = db::main_connection);

} // namespace corvane
