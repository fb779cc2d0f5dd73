#pragma once
// A copy in memory of the program's database file for one piece of work that reads it several
// times and fills tables of its own in it (a report and its work tables), so that the work neither
// writes nor locks the shared file, and reads only what it wrote itself.
#include "platform/command_hold.h"
#include "platform/db/memory_copy.h"

#include <memory>

namespace corvane::db {

class connection_redirect;

// While one lives, the program has one work copy, taken when the outermost one began; an inner
// one uses the outer one's copy. Raises a run_time_error when no database is open, while a
// transaction of the program's own connection is open (its changes would be missing from the
// copy) or when the file cannot be read. The command that takes it holds the program until it has
// ended (copy_command_scope): nothing else starts meanwhile and writes into the copy.
class work_copy {
public:
    work_copy();
    ~work_copy();
    work_copy(const work_copy&) = delete;
    work_copy& operator=(const work_copy&) = delete;

    // The open work copy; nullptr when there is none.
    static const memory_copy* current();

private:
    copy_command_scope hold_;
};

// While one lives, inside an open work_copy, the statements and transactions addressed to the
// program's own connection read and write the work copy instead of the file: those of the code that
// took it, not those of a handler that an event loop inside it runs (connection_redirect). Raises a
// run_time_error when no work copy is open.
class work_copy_fill {
public:
    work_copy_fill();
    ~work_copy_fill();
    work_copy_fill(const work_copy_fill&) = delete;
    work_copy_fill& operator=(const work_copy_fill&) = delete;

private:
    std::unique_ptr<connection_redirect> redirect_;
};

} // namespace corvane::db
