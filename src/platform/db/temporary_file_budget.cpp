/*
 * Builds a virtual file system (VFS) per budget, registered under a name that is unique within the
 * process. The main database file is opened by SQLite's "memdb" VFS. Every other file is opened by
 * the default VFS and wrapped in a counted_file. When a write takes a counted file past its size,
 * the growth is added to the shared in_use, or the write fails as SQLITE_FULL when that would pass
 * the limit. Truncating and closing give the bytes back. The VFS's calls that are not about files
 * go to memdb unchanged. The state is the VFS's pAppData and each counted file's budget pointer,
 * so it must outlive every file the connection opened.
 */
#include "platform/db/temporary_file_budget.h"

#include "platform/run_time_error.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace corvane::db {

// Holds the registered VFS itself, so its address stays fixed behind the unique_ptr. name owns the
// bytes that zName points into. in_use is the sum of every open counted file's size, and peak is
// the highest that sum has reached.
struct temporary_file_budget::state {
    sqlite3_vfs vfs{};
    QByteArray name;
    qint64 limit = 0;
    qint64 in_use = 0;
    qint64 peak = 0;
};

namespace {

using budget_state = temporary_file_budget::state;

// Numbers the budgets so that two live budgets never register the same name; the first is
// corvane_budget_1.
int g_budgets_made = 0;

// The copy's own file system opens the copy; the system's default one every temporary file.
sqlite3_vfs* copy_vfs() {
    // sqlite3_vfs_find returns null when no VFS of that name is registered; the constructor
    // refuses then.
    return sqlite3_vfs_find("memdb");
}

sqlite3_vfs* file_vfs() {
    // A null name asks SQLite for its default VFS.
    return sqlite3_vfs_find(nullptr);
}

// A temporary file: what it holds counts against its connection's budget. The file system's own
// file follows it in the same allocation.
struct counted_file {
    // base must be the first member: SQLite holds the file as a sqlite3_file*, and counted() casts
    // that back to the wrapper.
    sqlite3_file base;
    budget_state* budget;
    // The bytes this file has charged to its budget so far: the end of its furthest write, less
    // what truncation gave back.
    sqlite3_int64 size;
};

sqlite3_file* inner(sqlite3_file* file) {
    // Adding 1 to the counted_file pointer skips sizeof(counted_file) bytes, landing on the
    // default VFS's file that follows; szOsFile reserves room for both.
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<counted_file*>(file) + 1);
}

counted_file* counted(sqlite3_file* file) {
    return reinterpret_cast<counted_file*>(file);
}

int counted_close(sqlite3_file* file) {
    // Gives the file's charged bytes back to the budget before the inner file is closed.
    counted(file)->budget->in_use -= counted(file)->size;
    return inner(file)->pMethods->xClose(inner(file));
}

int counted_read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return inner(file)->pMethods->xRead(inner(file), data, amount, offset);
}

int counted_write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    counted_file* self = counted(file);
    // Only growth is charged. For example, a file of size 4096 that gets 1024 bytes written at
    // offset 4096 ends at 5120 and is charged 1024 more. A rewrite inside the first 4096 bytes is
    // charged nothing.
    const sqlite3_int64 end = offset + amount;
    if (end > self->size) {
        budget_state& budget = *self->budget;
        // With a limit of 8192 and 7168 in use, growth of 2048 would make 9216, so the write is
        // refused before anything is written, and neither the file's size nor in_use changes.
        if (budget.in_use + (end - self->size) > budget.limit)
            return SQLITE_FULL;
        budget.in_use += end - self->size;
        // peak only rises, so it keeps the highest in_use even after files shrink or close.
        budget.peak = std::max(budget.peak, budget.in_use);
        self->size = end;
    }
    return inner(file)->pMethods->xWrite(inner(file), data, amount, offset);
}

int counted_truncate(sqlite3_file* file, sqlite3_int64 size) {
    counted_file* self = counted(file);
    // Only shrinking gives bytes back; a truncate to a larger size charges nothing, because only
    // writes add to size.
    if (size < self->size) {
        self->budget->in_use -= self->size - size;
        self->size = size;
    }
    return inner(file)->pMethods->xTruncate(inner(file), size);
}

int counted_sync(sqlite3_file* file, int flags) {
    return inner(file)->pMethods->xSync(inner(file), flags);
}

int counted_file_size(sqlite3_file* file, sqlite3_int64* size) {
    return inner(file)->pMethods->xFileSize(inner(file), size);
}

int counted_lock(sqlite3_file* file, int level) {
    return inner(file)->pMethods->xLock(inner(file), level);
}

int counted_unlock(sqlite3_file* file, int level) {
    return inner(file)->pMethods->xUnlock(inner(file), level);
}

int counted_check_reserved_lock(sqlite3_file* file, int* out) {
    return inner(file)->pMethods->xCheckReservedLock(inner(file), out);
}

int counted_file_control(sqlite3_file* file, int op, void* argument) {
    return inner(file)->pMethods->xFileControl(inner(file), op, argument);
}

int counted_sector_size(sqlite3_file* file) {
    return inner(file)->pMethods->xSectorSize(inner(file));
}

int counted_device_characteristics(sqlite3_file* file) {
    return inner(file)->pMethods->xDeviceCharacteristics(inner(file));
}

// Version 1: no shared memory and no memory mapping, so that every byte goes through xWrite.
const sqlite3_io_methods counted_methods = {
    1,
    counted_close,
    counted_read,
    counted_write,
    counted_truncate,
    counted_sync,
    counted_file_size,
    counted_lock,
    counted_unlock,
    counted_check_reserved_lock,
    counted_file_control,
    counted_sector_size,
    counted_device_characteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// The constructor points pAppData at this budget's state.
budget_state* budget_of(sqlite3_vfs* vfs) {
    return static_cast<budget_state*>(vfs->pAppData);
}

int budget_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    // The copy itself goes straight to memdb, which fills in the file with its own methods; it is
    // never counted.
    if (flags & SQLITE_OPEN_MAIN_DB)
        return copy_vfs()->xOpen(copy_vfs(), name, file, flags, out_flags);
    counted_file* self = counted(file);
    // Clearing the wrapper first leaves pMethods null when the open fails, which tells SQLite not
    // to call the wrapper's xClose.
    std::memset(self, 0, sizeof(counted_file));
    self->budget = budget_of(vfs);
    sqlite3_file* real = inner(file);
    // The inner file is cleared too, so that after a failed open its pMethods is set only if the
    // default VFS set it, and then it is closed here.
    std::memset(real, 0, std::size_t(file_vfs()->szOsFile));
    const int rc = file_vfs()->xOpen(file_vfs(), name, real, flags, out_flags);
    // The counted methods go in only on success, so a counted file is always backed by an open
    // inner file.
    if (rc == SQLITE_OK)
        self->base.pMethods = &counted_methods;
    else if (real->pMethods)
        real->pMethods->xClose(real);
    return rc;
}

// Every file but the copy lives in the default file system, so a file to delete can only be one
// of those; the copy's own file system deletes nothing (SQLite leaves its delete empty).
int budget_delete(sqlite3_vfs*, const char* name, int sync_dir) {
    return file_vfs()->xDelete(file_vfs(), name, sync_dir);
}

int budget_access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return copy_vfs()->xAccess(copy_vfs(), name, flags, out);
}

int budget_full_pathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return copy_vfs()->xFullPathname(copy_vfs(), name, size, out);
}

void* budget_dl_open(sqlite3_vfs*, const char* name) {
    return copy_vfs()->xDlOpen(copy_vfs(), name);
}

void budget_dl_error(sqlite3_vfs*, int size, char* out) {
    copy_vfs()->xDlError(copy_vfs(), size, out);
}

void (*budget_dl_sym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return copy_vfs()->xDlSym(copy_vfs(), handle, symbol);
}

void budget_dl_close(sqlite3_vfs*, void* handle) {
    copy_vfs()->xDlClose(copy_vfs(), handle);
}

int budget_randomness(sqlite3_vfs*, int size, char* out) {
    return copy_vfs()->xRandomness(copy_vfs(), size, out);
}

int budget_sleep(sqlite3_vfs*, int microseconds) {
    return copy_vfs()->xSleep(copy_vfs(), microseconds);
}

int budget_current_time(sqlite3_vfs*, double* out) {
    return copy_vfs()->xCurrentTime(copy_vfs(), out);
}

int budget_last_error(sqlite3_vfs*, int size, char* out) {
    return copy_vfs()->xGetLastError(copy_vfs(), size, out);
}

int budget_current_time_64(sqlite3_vfs*, sqlite3_int64* out) {
    return copy_vfs()->xCurrentTimeInt64(copy_vfs(), out);
}

} // namespace

temporary_file_budget::temporary_file_budget(qint64 limit_bytes) : state_(std::make_unique<state>()) {
    sqlite3_vfs* copy = copy_vfs();
    sqlite3_vfs* files = file_vfs();
    // The new VFS declares version 2 and forwards xCurrentTimeInt64, a member that only a memdb
    // VFS of version 2 or higher has.
    if (!copy || !files || copy->iVersion < 2)
        throw run_time_error(err_database, QStringLiteral("temporary_file_budget"),
                             QStringLiteral("SQLite offers no file system for a copy in memory."));
    state_->limit = limit_bytes;
    // The counter rises before use, so the names start at 1 and each budget gets a new one.
    state_->name = QStringLiteral("corvane_budget_%1").arg(++g_budgets_made).toUtf8();
    sqlite3_vfs& vfs = state_->vfs;
    vfs.iVersion = 2;
    // SQLite allocates szOsFile bytes for each file this VFS opens. That must fit memdb's file for
    // the copy and also a counted_file followed by the default VFS's file for every other file, so
    // the larger of the two is taken.
    vfs.szOsFile = std::max(copy->szOsFile, int(sizeof(counted_file)) + files->szOsFile);
    // Path buffers are sized by memdb's limit, because memdb answers xFullPathname.
    vfs.mxPathname = copy->mxPathname;
    vfs.zName = state_->name.constData();
    // budget_of reads this pointer back in budget_open, and every counted file opened there points
    // at the same state.
    vfs.pAppData = state_.get();
    vfs.xOpen = budget_open;
    vfs.xDelete = budget_delete;
    vfs.xAccess = budget_access;
    vfs.xFullPathname = budget_full_pathname;
    vfs.xDlOpen = budget_dl_open;
    vfs.xDlError = budget_dl_error;
    vfs.xDlSym = budget_dl_sym;
    vfs.xDlClose = budget_dl_close;
    vfs.xRandomness = budget_randomness;
    vfs.xSleep = budget_sleep;
    vfs.xCurrentTime = budget_current_time;
    vfs.xGetLastError = budget_last_error;
    vfs.xCurrentTimeInt64 = budget_current_time_64;
    // The second argument 0 keeps it from becoming the default VFS; only a connection that names
    // it uses it.
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK)
        throw run_time_error(err_database, QStringLiteral("temporary_file_budget"),
                             QStringLiteral("The limit on temporary files cannot be set."));
}

temporary_file_budget::~temporary_file_budget() {
    // Takes the name out of SQLite's list; the state and the VFS struct are freed right after,
    // with state_.
    sqlite3_vfs_unregister(&state_->vfs);
}

QString temporary_file_budget::vfs_name() const {
    return QString::fromUtf8(state_->name);
}

qint64 temporary_file_budget::limit() const {
    return state_->limit;
}

qint64 temporary_file_budget::in_use() const {
    return state_->in_use;
}

qint64 temporary_file_budget::peak() const {
    return state_->peak;
}

} // namespace corvane::db
