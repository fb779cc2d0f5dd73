/*
 * Keeps one work copy for the whole process through a count of live work_copy objects. The
 * outermost constructor checks that a database is open and that no transaction is active, then
 * makes the memory_copy. Inner ones only raise the count, and the last destructor drops the copy.
 * work_copy_fill points the program's connection at that copy's writer for as long as it lives.
 */
#include "platform/db/work_copy.h"

#include "platform/db/database.h"
#include "platform/run_time_error.h"

namespace corvane::db {

namespace {

int g_open_copies = 0;
std::unique_ptr<memory_copy> g_copy;

[[noreturn]] void refuse(const QString& description) {
    throw run_time_error(err_database, QStringLiteral("work_copy"), description);
}

} // namespace

work_copy::work_copy() {
    // An inner work_copy runs none of the checks and shares the copy as the outermost one took it.
    if (g_open_copies > 0) {
        ++g_open_copies;
        return;
    }
    const QString path = database_path();
    if (path.isEmpty())
        refuse(QStringLiteral("No database is open."));
    if (transaction::is_active())
        refuse(QStringLiteral("Changes of this program are being saved."));
    // The count is set only after the copy was made, so a failure here leaves no copy counted as
    // open.
    g_copy = std::make_unique<memory_copy>(path);
    g_open_copies = 1;
}

work_copy::~work_copy() {
    if (--g_open_copies == 0)
        g_copy.reset();
}

const memory_copy* work_copy::current() {
    return g_open_copies > 0 ? g_copy.get() : nullptr;
}

work_copy_fill::work_copy_fill() {
    const memory_copy* copy = work_copy::current();
    if (!copy)
        refuse(QStringLiteral("No copy of the database is open to fill."));
    redirect_ = std::make_unique<connection_redirect>(copy->writer());
}

work_copy_fill::~work_copy_fill() = default;

} // namespace corvane::db
