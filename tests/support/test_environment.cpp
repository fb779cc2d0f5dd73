/*
 * Sets up, and later takes back, everything one test needs, and gives it other planners'
 * connections and locks to test against. The constructor first ends any environment still alive.
 * It then saves the folder globals and the services it replaces, fixes the clock and installs the
 * scripted services. Where an installer was named and the program has windows, it also installs
 * the window hold. Last, it copies a cached database built from the scripts and opens it. end()
 * puts the saved values back, once only, and the destructor calls it. second_connection opens the
 * same file under another name, and exclusive_lock and reader_lock run their transactions on it
 * and roll them back on release.
 */
#include "support/test_environment.h"

#include "app/folders.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/db/sql_script.h"
#include "platform/dialog_protocol.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace corvane::test {

namespace {

// The application folder globals, which a test points at its temporary folder and gives back.
QString* const folder_globals[] = {&g_home_directory,
                                   &g_reports_folder,
                                   &g_database_folder,
                                   &g_backup_folder,
                                   &g_upgrade_folder,
                                   &g_log_folder,
                                   &g_configuration_folder,
                                   &g_import_export_folder,
                                   &g_control_data_folder,
                                   &g_help_folder,
                                   &g_html_help_folder,
                                   &g_database_file,
                                   &g_log_file};

// Created below the temporary root by mkpath, which also makes the parents, so the backup and
// upgrade folders land inside corvanedatabase.
const char* const folders[] = {"corvanereports",
                               "corvanedatabase",
                               "corvanedatabase/backup",
                               "corvanedatabase/corvanedatabaseupgrade",
                               "corvanelog",
                               "corvaneconfiguration",
                               "corvaneimportexport",
                               "corvanecontroldata",
                               "corvanehelp",
                               "corvanehtmlhelp"};

// Stays null until a test program calls set_window_hold_installer, and then no environment
// installs a window hold.
void (*g_install_window_hold)() = nullptr;

// The environment alive now, so that the next constructor can end it; end() clears it only when it
// still points at that environment.
test_environment* g_live_environment = nullptr;

// A guiless test has only a QCoreApplication, and with no application object at all this gives
// false.
bool has_windows() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->inherits("QApplication");
}

} // namespace

void set_window_hold_installer(void (*install)()) {
    g_install_window_hold = install;
}

QDateTime test_environment::default_now() {
    return make_datetime(2026, 12, 7, 10, 0);
}

QString test_environment::scripts_folder() {
    // An unset or empty variable falls back to the folder compiled in.
    const QString configured = qEnvironmentVariable("CORVANE_DATABASE_SCRIPTS");
    return configured.isEmpty() ? QStringLiteral(CORVANE_DATABASE_SCRIPTS) : configured;
}

void test_environment::build_database_file(const QString& path, database_kind kind) {
    // Building from the scripts takes a while; each test program builds every kind once (per
    // clock day, which the sample's dates follow) and copies the file for each test.
    static QTemporaryDir cache;
    // The cache key follows the fixed clock, which the constructor sets before it builds. For
    // example, a sample database on 2026-12-07 is cached as "sample-2026-12-07.kdb", so
    // environments with other days get files of their own.
    const QString cached = cache.filePath(
        QStringLiteral("%1-%2.kdb")
            .arg(kind == database_kind::sample ? QStringLiteral("sample") : QStringLiteral("empty"),
                 clock_today().toString(Qt::ISODate)));
    if (!QFile::exists(cached)) {
        const QDir scripts(scripts_folder());
        QStringList files{scripts.filePath(QStringLiteral("schema.sql")),
                          scripts.filePath(QStringLiteral("shipped_rows.sql"))};
        // Scripts run in list order, so the sample rows go in after the schema and the shipped
        // rows.
        if (kind == database_kind::sample)
            files << scripts.filePath(QStringLiteral("sample_organisation.sql"));
        db::build_database(cached, files);
    }
    // QFile::copy does not overwrite an existing file, so any earlier file at the path has to go
    // first.
    QFile::remove(path);
    if (!QFile::copy(cached, path))
        qFatal("cannot copy the test database to %s", qPrintable(path));
    // The copy gets owner read and write whatever permissions the cached file had.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

test_environment::test_environment(database_kind kind, const QDateTime& now) {
    // This must come before anything is saved, so that previous_folders_ and the saved services
    // are the ones in place before that environment, not its own.
    if (g_live_environment)
        g_live_environment->end();
    if (!dir_.isValid())
        qFatal("cannot create a temporary folder");
    QDir root(dir_.path());
    for (const char* folder : folders)
        root.mkpath(QString::fromLatin1(folder));
    root.mkpath(QStringLiteral("settings"));
    // Whatever a test writes below the application folder (the log above all) goes into the
    // temporary folder, never into the folder the test runs from.
    for (const QString* global : folder_globals)
        previous_folders_ << *global;
    g_home_directory = home();
    set_folder_globals();
    set_settings_folder(root.filePath(QStringLiteral("settings")));
    // The clock is fixed before the database is built, so the cache name and the sample's dates
    // follow `now`.
    set_fixed_clock(now);
    // Each setter returns the service it replaces, and end() hands these back.
    previous_boxes_ = set_message_box_service(&boxes_);
    previous_picks_ = set_file_pick_service(&picks_);
    previous_progress_ = set_progress_service(&progress_);
    if (g_install_window_hold && has_windows()) {
        // The window side puts its own hooks in; those before come back with the environment's end.
        previous_hold_hooks_ = set_command_hold_hooks({});
        g_install_window_hold();
        window_hold_installed_ = true;
    }
    // With none, no file is built or opened.
    if (kind != database_kind::none) {
        build_database_file(database_file(), kind);
        db::open_database(database_file());
    }
    g_live_environment = this;
}

test_environment::~test_environment() {
    end();
}

void test_environment::end() {
    // Guards against a second run from the destructor after the next environment has already ended
    // this one.
    if (ended_)
        return;
    ended_ = true;
    if (g_live_environment == this)
        g_live_environment = nullptr;
    db::close_database(db::main_connection);
    if (window_hold_installed_)
        set_command_hold_hooks(previous_hold_hooks_);
    set_message_box_service(previous_boxes_);
    set_file_pick_service(previous_picks_);
    set_progress_service(previous_progress_);
    set_fixed_clock(QDateTime());
    set_settings_folder(QString());
    // The index matches because previous_folders_ was filled in folder_globals order.
    for (qsizetype i = 0; i < previous_folders_.size(); ++i)
        *folder_globals[i] = previous_folders_[i];
}

QString test_environment::home() const {
    return dir_.path() + u'/';
}

QString test_environment::database_file() const {
    return home() + QStringLiteral("corvanedatabase/roster.kdb");
}

// Under its own name, so the main connection stays open beside it.
second_connection::second_connection(const test_environment& env, const QString& name) : name_(name) {
    db::open_database(env.database_file(), name_);
}

second_connection::~second_connection() {
    db::close_database(name_);
}

exclusive_lock::~exclusive_lock() {
    release();
}

// A second take() while held starts no second transaction.
void exclusive_lock::take() {
    if (held_)
        return;
    planner_.execute(kind_ == lock_kind::write ? QStringLiteral("BEGIN IMMEDIATE")
                                               : QStringLiteral("BEGIN EXCLUSIVE"));
    held_ = true;
}

void exclusive_lock::release() {
    if (!held_)
        return;
    held_ = false;
    // Rolling back leaves the file as it was before the lock was taken.
    planner_.execute(QStringLiteral("ROLLBACK"));
}

reader_lock::reader_lock(second_connection& planner) : planner_(planner) {
    planner_.execute(QStringLiteral("BEGIN"));
    // A deferred transaction takes its read lock with its first read.
    planner_.execute(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking"));
    held_ = true;
}

reader_lock::~reader_lock() {
    release();
}

void reader_lock::release() {
    if (!held_)
        return;
    held_ = false;
    planner_.execute(QStringLiteral("ROLLBACK"));
}

// Goes through db::execute on this connection's name rather than the main connection.
int second_connection::execute(const QString& sql,
                               std::initializer_list<std::pair<QString, QVariant>> binds) {
    return db::execute(sql, binds, QStringLiteral("second_connection"), name_);
}

} // namespace corvane::test
