#pragma once
#include "platform/command_hold.h"
#include "platform/db/database.h"
#include "support/scripted_services.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>
#include <initializer_list>
#include <utility>

namespace corvane::test {

enum class database_kind {
    none,   // no database opened
    empty,  // the shipped program database: schema and the rows the program needs
    sample, // the sample organisation on top of it
};

// Everything a test needs, undone when it goes out of scope: a temporary application folder with
// the data folders, a fresh database built from the shipped scripts and opened as the main
// connection, the application folder globals (g_home_directory and the folders below it) pointing
// at the temporary folder, per-user settings in the temporary folder, scripted message boxes, file
// picks and progress windows, the clock fixed at `now`, and, in a test with windows, the program's
// hold of a command that works in a copy of the file (below).
//
// One environment lives at a time. A new one ends the one still alive first: a test's cleanup that
// fails before it ends its environment (a QVERIFY there returns at once) would otherwise leave it to
// end inside the next test, closing that test's database and putting back the services from before
// it, so that every later test of the program would fail or stop it.
class test_environment {
public:
    explicit test_environment(database_kind kind = database_kind::empty,
                              const QDateTime& now = default_now());
    ~test_environment();
    test_environment(const test_environment&) = delete;
    test_environment& operator=(const test_environment&) = delete;

    // Monday 7 December 2026, 10:00.
    static QDateTime default_now();

    // The application folder, ending with "/", with corvanedatabase/, corvanelog/, ... below it.
    QString home() const;
    // The path of the opened database (home + "corvanedatabase/roster.kdb").
    QString database_file() const;
    // Builds another database file from the scripts (for tests that switch or back up).
    static void build_database_file(const QString& path, database_kind kind);
    static QString scripts_folder();

    scripted_message_boxes& boxes() { return boxes_; }
    scripted_file_picks& file_picks() { return picks_; }
    recording_progress& progress() { return progress_; }

private:
    // Gives back everything the environment changed; once only.
    void end();

    QTemporaryDir dir_;
    scripted_message_boxes boxes_;
    scripted_file_picks picks_;
    recording_progress progress_;
    message_box_service* previous_boxes_ = nullptr;
    file_pick_service* previous_picks_ = nullptr;
    progress_service* previous_progress_ = nullptr;
    command_hold_hooks previous_hold_hooks_;
    bool window_hold_installed_ = false;
    QStringList previous_folders_;
    bool ended_ = false;
};

// The window side of the hold of a command that works in a copy of the file
// (widgets/command_hold_windows.h), which the program installs at start-up: a test environment
// installs it while it lives, so that the windows of a test are held during a command as the
// program holds them. The test programs that build windows name its installer here as they start
// (support/window_hold.cpp, linked into them alone); the environment installs it where the test's
// application object is a QApplication (a test built with CORVANE_TEST_GUILESS_MAIN has no windows).
void set_window_hold_installer(void (*install)());

// Another planner on the same database file: a connection of its own, opened as the program opens
// its database, under its own name, and closed when this goes out of scope. Its statements go
// through the db functions with connection() as their connection.
class second_connection {
public:
    explicit second_connection(const test_environment& env,
                               const QString& name = QStringLiteral("second planner"));
    ~second_connection();
    second_connection(const second_connection&) = delete;
    second_connection& operator=(const second_connection&) = delete;

    const QString& connection() const { return name_; }
    // Runs one statement in its own transaction on this connection; returns the rows affected.
    int execute(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds = {});

private:
    QString name_;
};

// How another planner holds the file: a write under way (BEGIN IMMEDIATE: others read on, and wait
// to write) or a write that shuts readers out too (BEGIN EXCLUSIVE, as a large commit does while it
// writes).
enum class lock_kind { write, exclusive };

// Another planner's lock on the file, by default one that shuts readers out too, on their
// connection: held from `take()` until `release()` or the end of its life.
class exclusive_lock {
public:
    explicit exclusive_lock(second_connection& planner, lock_kind kind = lock_kind::exclusive)
        : planner_(planner), kind_(kind) {}
    ~exclusive_lock();
    exclusive_lock(const exclusive_lock&) = delete;
    exclusive_lock& operator=(const exclusive_lock&) = delete;

    void take();
    void release();
    bool held() const { return held_; }

private:
    second_connection& planner_;
    lock_kind kind_;
    bool held_ = false;
};

// Another planner reading the file in a transaction they keep open, on their connection: the program
// reads on, and cannot commit a write until they end it. Held from construction until `release()` or
// the end of its life.
class reader_lock {
public:
    explicit reader_lock(second_connection& planner);
    ~reader_lock();
    reader_lock(const reader_lock&) = delete;
    reader_lock& operator=(const reader_lock&) = delete;

    void release();

private:
    second_connection& planner_;
    bool held_ = false;
};

// Statements wait only this long for another planner's write lock while it lives, so that a test
// of a lock held past the wait does not wait as long as the program does.
class short_lock_wait : public db::lock_wait_scope {
public:
    explicit short_lock_wait(std::chrono::milliseconds wait = std::chrono::milliseconds(200))
        : db::lock_wait_scope(wait) {}
};

} // namespace corvane::test

// Fails the running test when a message box came that nobody expected, or an expected one never came.
#define CORVANE_VERIFY_BOXES(env)                                                                            \
    do {                                                                                                     \
        const QStringList corvane_box_problems = (env).boxes().problems();                                   \
        QVERIFY2(corvane_box_problems.isEmpty(), qPrintable(corvane_box_problems.join(u'\n')));              \
    } while (false)
