#pragma once

namespace corvane::db {

// Lets the C library keep freed heap memory for the next allocation instead of handing it back to
// the system at once. SQLite allocates and frees a page cache for every temporary b-tree (a sort,
// DISTINCT, an IN list, a TEMP table's statement journal); with the library's defaults each free
// shrinks the heap and the next allocation faults the same pages in again, which cost about as much
// as the statements themselves. Called once, before the first database is opened; a second call
// changes nothing.
void keep_freed_heap_for_reuse();

} // namespace corvane::db
