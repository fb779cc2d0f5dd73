#pragma once
// A limit on the temporary files of one connection on a copy in memory (memory_copy). SQLite keeps
// what a statement builds as it runs (sorts, DISTINCT and UNION sets, materialised subqueries) in
// temporary files; with this, the connection's temporary files may hold no more than a number of
// bytes together, and a write past it fails as SQLITE_FULL, which fails the statement. The
// connection must keep its temporary storage in files (PRAGMA temp_store = FILE): held in memory
// instead, it would not be counted.
#include <QString>
#include <QtGlobal>

#include <memory>

namespace corvane::db {

class temporary_file_budget {
public:
    // Makes a file system of its own name (vfs_name()) for a connection to open the copy with.
    explicit temporary_file_budget(qint64 limit_bytes);
    // The connection opened with it must be closed first.
    ~temporary_file_budget();
    temporary_file_budget(const temporary_file_budget&) = delete;
    temporary_file_budget& operator=(const temporary_file_budget&) = delete;

    QString vfs_name() const;
    qint64 limit() const;
    // What the temporary files hold now, and the most they held at once.
    qint64 in_use() const;
    qint64 peak() const;

    struct state;

private:
    std::unique_ptr<state> state_;
};

} // namespace corvane::db
