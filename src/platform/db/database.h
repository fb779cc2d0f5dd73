#pragma once
#include <QDate>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace corvane::db {

// The program keeps one open database under this connection name; a second one (the upgrade
// database) goes under its own name.
inline const QString main_connection = QStringLiteral("corvane_main");

// Opens an SQLite file under a connection name, replacing whatever that name had open.
// A file that does not exist, or is not a database, raises a run_time_error: nothing is created.
QSqlDatabase open_database(const QString& path, const QString& connection = main_connection);
// Opens an existing SQLite file for reading only (a file that ships with the program and is
// never written) under its own connection name.
QSqlDatabase open_read_only_database(const QString& path, const QString& connection);
// Creates a new empty database file (fails when the file already exists).
QSqlDatabase create_database(const QString& path, const QString& connection);
void close_database(const QString& connection = main_connection);
// How long a statement waits while another planner's write holds the file before it fails with
// err_database_busy: 15 seconds unless set otherwise. Applies to the open connections and to those
// opened later; a live lock_wait_scope overrides it until the scope ends.
void set_lock_wait(std::chrono::milliseconds wait);
// The wait in force: the innermost live lock_wait_scope's, else the one set_lock_wait set.
std::chrono::milliseconds lock_wait();
// Another wait for the file while it lives (0: fail at once when the file is busy), for the open
// connections and those opened meanwhile. Scopes nest: of those alive, the one that began last is
// in force, and with none alive the program's wait; so when one ends, in whatever order, the wait
// is what the scopes still alive say.
class lock_wait_scope {
public:
    explicit lock_wait_scope(std::chrono::milliseconds wait);
    ~lock_wait_scope();
    lock_wait_scope(const lock_wait_scope&) = delete;
    lock_wait_scope& operator=(const lock_wait_scope&) = delete;
};
bool is_open(const QString& connection = main_connection);
QSqlDatabase database(const QString& connection = main_connection);
QString database_path(const QString& connection = main_connection);

// One statement with bound values. Every failure raises a run_time_error naming the source.
// Values read from a null column come back as 0, an empty text or an invalid date.
class query {
public:
    explicit query(const QString& sql, const QString& source = QString(),
                   const QString& connection = main_connection);
    // Hands the prepared statement back to its connection's cache for the next query of the same
    // text.
    ~query();
    query(const query&) = delete;
    query& operator=(const query&) = delete;

    // Binds a value by name (":name"); QDate/QDateTime become stored date texts, bool 0/1.
    query& bind(const QString& placeholder, const QVariant& value);

    // Each may let the event loop run first, so that the windows are drawn while a long command
    // reads and writes (draw_windows_now_and_then): code that runs them inside a command must
    // expect the windows it uses to be drawn meanwhile. Never while the program's connection holds
    // the shared file's write lock.
    query& exec();
    bool next();

    QVariant value(const QString& column) const;
    QVariant value(int index) const;
    int integer(const QString& column) const;
    int integer(int index) const;
    double real(const QString& column) const;
    QString text(const QString& column) const; // trimmed
    QString text(int index) const;
    QDateTime datetime(const QString& column) const;
    QDate date(const QString& column) const;
    bool truth(const QString& column) const; // stored 0/1
    int flag16(const QString& column) const; // stored 0/1, returned -1/0
    bool is_null(const QString& column) const;

    int rows_affected() const;
    QSqlQuery& raw() { return q_; }

private:
    [[noreturn]] void fail(const QString& what) const;
    QSqlQuery q_;
    QString sql_;
    QString source_;
    QString connection_;
};

// Runs one statement with its bound values and returns the first column of the first row
// (an invalid QVariant when there is none).
QVariant scalar(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds = {},
                const QString& source = QString(), const QString& connection = main_connection);
// Runs one statement that returns no rows; returns the rows affected.
int execute(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds = {},
            const QString& source = QString(), const QString& connection = main_connection);

// Statements executed through query since the program started (measurements and tests).
std::uint64_t statement_count();
// Counts a statement run other than through query.
void count_statement_run();

// The next id for a new row of `table`: one above the highest id found in `column` of the table
// and in every column of that name in any other table (rows left behind by a deleted record keep
// naming its id, so an id is never handed out twice); 1 when there is none. Table and column
// names come from our own code. Call it inside the writing transaction.
int next_id(const QString& table, const QString& column, const QString& connection = main_connection);

// Where else the ids of a table are found, beyond the columns of the same name.
struct id_columns {
    QStringList also_named;   // further column names that hold the same ids under another name
    QStringList other_ids_in; // tables whose column of that name holds ids of something else
};
int next_id(const QString& table, const QString& column, const id_columns& columns,
            const QString& connection = main_connection);

// Why the database file at `path` cannot be written (the file or its folder is read-only), in
// words for the user; empty when it can.
QString write_access_problem(const QString& path);

// A transaction that rolls back unless committed. Guards nest: an inner guard is a savepoint.
class transaction {
public:
    // What the transaction may write. A transaction for the shared file takes its write lock at
    // the start (waiting while another planner holds it): SQLite cannot wait for a lock that a
    // reading transaction asks for later, it fails at once. Inside a private_copy_scope the usual
    // transaction writes only the connection's TEMP tables and takes no write lock on the file.
    enum class writes { as_scope, shared_file };
    explicit transaction(const QString& connection = main_connection, writes target = writes::as_scope);
    ~transaction();
    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;

    void commit();
    void rollback();

    // Whether a transaction guard of the connection is open (no user may be asked anything then:
    // the write lock would keep every other user waiting).
    static bool is_active(const QString& connection = main_connection);

    // Runs `work` once what the connection's open transactions wrote is in the file: at once when
    // no transaction guard is open, else after the outermost guard's COMMIT. A guard that rolls back
    // (an inner savepoint, or the outermost at any time, its failed COMMIT included) drops the work
    // registered inside it, so that nothing is counted as written that the file does not hold.
    // When the outermost COMMIT has gone through, every work registered runs even when one raises;
    // the first failure is then passed on by commit(), with the transaction ended and in the file.
    // The connection is the one a statement addressed to it runs on (routed_connection).
    static void after_commit(std::function<void()> work, const QString& connection = main_connection);
    // The same for the program's own connection whatever redirect is in force: work that counts
    // what the program's file holds (a day marked saved) waits for the program's transaction, not
    // for a copy's.
    static void after_program_commit(std::function<void()> work);

private:
    static void register_after_commit(std::function<void()> work, const QString& routed);
    void end();
    std::vector<std::function<void()>> take_level_work();
    QString connection_;
    int depth_ = 0;
    bool open_ = false;
};

// Whether the program's own connection holds the shared file's write lock now, as SQLite holds it
// (whichever transaction, or savepoint of one, took it): every other planner's save waits
// meanwhile, so the program does not yield then. A transaction inside a private_copy_scope that
// writes only the connection's TEMP tables takes no write lock of the file; once it has read the
// file it holds the file's read lock until it ends, and another planner's write then waits for it
// and fails busy past the wait. One on a connection that a redirect sends the program's statements
// to (a report's copy in memory) holds no lock of the file. Cheap enough to ask for every statement
// and row.
bool file_write_lock_held();

// While one of these is alive, the connection writes only its TEMP tables (a private copy of the
// tables it changes): its transactions begin without the shared file's write lock, so that they
// never wait for other planners' saves to take it. A transaction that has read the shared file
// holds its read lock until it ends: another planner's save waits for it meanwhile, and fails busy
// when it lasts past the wait. A transaction that writes the shared
// file meanwhile says so (transaction::writes::shared_file). Scopes nest.
class private_copy_scope {
public:
    explicit private_copy_scope(const QString& connection = main_connection);
    ~private_copy_scope();
    private_copy_scope(const private_copy_scope&) = delete;
    private_copy_scope& operator=(const private_copy_scope&) = delete;

private:
    QString connection_;
};

// While one of these is alive, every statement, transaction and guard addressed to the program's
// own connection (main_connection) goes to `connection` instead: code written for the program's
// file then reads and writes another database of the same tables (a report's copy in memory)
// without being told. The connections themselves are not touched. Redirects nest; the innermost
// one holds. A redirect holds for the code that opened it and what it calls, not for a handler that
// an event loop running inside that code dispatches (a do_events yield, a box's exec): that one's
// statements reach the connection they are addressed to.
class connection_redirect {
public:
    explicit connection_redirect(const QString& connection);
    ~connection_redirect();
    connection_redirect(const connection_redirect&) = delete;
    connection_redirect& operator=(const connection_redirect&) = delete;
};

// The connection a statement addressed to `connection` runs on: the innermost redirect's for the
// program's own connection, `connection` itself otherwise.
QString routed_connection(const QString& connection);

// Stored forms: date-times as 'yyyy-MM-dd HH:mm:ss' text, dates at 00:00:00, flags 0/1.
QString to_db_datetime(const QDateTime& value);
QString to_db_date(const QDate& value);
QDateTime datetime_from_db(const QVariant& value);
QDate date_from_db(const QVariant& value);
int flag_to_db(bool value);
int flag_to_db(int flag16); // -1/0 (any non-zero is true)
int flag16_from_db(const QVariant& value);
// The value a bound value is stored as: what query::bind hands the engine.
QVariant to_db_value(const QVariant& value);

} // namespace corvane::db
