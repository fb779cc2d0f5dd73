/*
 * Makes the end-of-session copy of the database and keeps the list of copies in the
 * database_backup table. backup_database_on_close closes the main database, has SQLite write a
 * copy through its own connection into a work file that one rename puts in place, reopens the
 * database, records the copy, then purges older dates. Every failure is raised through fail as
 * run_time_error, and the closing routine catches it and shows a message instead.
 */
#include "app/database_backup.h"

#include "app/database_session.h"
#include "app/folders.h"
#include "app/paths.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <system_error>

namespace corvane {

// Filled with the day's date and path just before its row is inserted.
database_backup_record g_database_backup;

namespace {

const QString backup_source = QStringLiteral("backup_database_on_close");
// A separate connection name, so the copy runs apart from the default connection, which is closed
// meanwhile.
const QString backup_connection = QStringLiteral("corvane_backup");
// Counted in distinct dates, not in rows.
constexpr int backups_kept = 3;

[[noreturn]] void fail(const QString& description) {
    throw run_time_error(err_file, backup_source, description);
}

// SQLite writes a consistent copy itself (VACUUM INTO), into a work file first, so that a copy
// of the same day is replaced only once the new one is complete.
void copy_database_file(const QString& source, const QString& target) {
    // VACUUM INTO needs a target that is absent or empty, so a work file left behind by an earlier
    // failure is removed first.
    const QString work = target + QStringLiteral(".part");
    QFile::remove(work);
    db::open_database(source, backup_connection);
    // On failure the connection is closed and the partial file removed before the error is
    // rethrown.
    try {
        db::execute(QStringLiteral("VACUUM INTO :target"), {{QStringLiteral(":target"), work}}, backup_source,
                    backup_connection);
    } catch (...) {
        db::close_database(backup_connection);
        QFile::remove(work);
        throw;
    }
    db::close_database(backup_connection);
    // One rename replaces the day's earlier copy: there is no moment without a copy of the day.
    std::error_code error;
    // The error-code form lets a failed rename become a run_time_error; on success an existing
    // copy of the same day is replaced.
    std::filesystem::rename(std::filesystem::path(work.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    if (error) {
        QFile::remove(work);
        fail(QStringLiteral("Cannot write %1.").arg(target));
    }
}

// Only a copy this program made may be deleted: a file directly in the backup folder named as the
// backups are. The rows live in the shared database, so a row naming any other file is not
// trusted with it.
bool is_own_backup_file(const QString& path) {
    // The name must be g_database_file, in any letter case, followed by a dot and exactly eight
    // digits.
    static const QRegularExpression dated(QStringLiteral("^\\.\\d{8}$"));
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (!name.startsWith(g_database_file, Qt::CaseInsensitive) ||
        !dated.match(name.mid(g_database_file.size())).hasMatch())
        return false;
    // An empty canonical path means the folder is missing, and then nothing is deleted.
    const QString folder = QFileInfo(g_home_directory + g_backup_folder).canonicalFilePath();
    return !folder.isEmpty() && QFileInfo(file.absolutePath()).canonicalFilePath() == folder &&
           !file.isSymLink() && file.isFile();
}

void show_backup_failed() {
    message_box(
        QStringLiteral(
            "Attention: Corvane cannot backup the Corvane database at this time. The Corvane database may be "
            "being used by another user.\r\n\r\n"
            "NB This message appears when Corvane attempts to do a backup of the Corvane database, on "
            "closing, "
            "and where another user or program has the Corvane database open, or the Corvane database is not "
            "present. \r\n\r\n"
            "In a multi-user environment the Corvane database will be backed up when the last user closes "
            "their session of Corvane.\r\n\r\n"
            "Thank you for using Corvane."),
        mb_information);
}

} // namespace

QString database_backup_path(const QDate& date) {
    return g_home_directory + g_backup_folder + g_database_file + u'.' +
           date.toString(QStringLiteral("yyyyMMdd"));
}

void backup_database_on_close(const QString& version) {
    try {
        const QString folder = g_home_directory + g_backup_folder;
        if (!exists_path(folder) && !QDir().mkpath(folder))
            fail(QStringLiteral("Cannot create the folder %1.").arg(folder));
        // The main database is closed before its file is copied, and it is reopened only after the
        // copy has succeeded.
        db::close_database();
        const QDate today = clock_today();
        const QString target = database_backup_path(today);
        copy_database_file(default_database_path(), target);
        open_corvane_database(1, version);
        g_database_backup.date = today;
        g_database_backup.filename_location = target;
        insert_database_backup(g_database_backup);
        purge_old_database_backups();
    } catch (const std::exception&) {
        show_backup_failed();
    }
}

void insert_database_backup(const database_backup_record& backup) {
    db::execute(
        QStringLiteral("INSERT INTO database_backup (\"date\", filename_location) VALUES (:date, :file)"),
        {{QStringLiteral(":date"), backup.date},
         {QStringLiteral(":file"), backup.filename_location.trimmed()}},
        QStringLiteral("insert_database_backup"));
}

void delete_database_backups_by_date(const QDate& date) {
    db::execute(QStringLiteral("DELETE FROM database_backup WHERE \"date\" = :date"),
                {{QStringLiteral(":date"), date}}, QStringLiteral("delete_database_backups_by_date"));
}

void purge_old_database_backups() {
    struct row {
        QDate date;
        QString file;
    };
    QList<row> rows;
    {
        // The query sits in its own block, so it is finished before any row is deleted.
        db::query q(
            QStringLiteral("SELECT \"date\", filename_location FROM database_backup ORDER BY \"date\" DESC"),
            QStringLiteral("purge_old_database_backups"));
        q.exec();
        while (q.next())
            rows.append({q.date(QStringLiteral("date")), q.text(QStringLiteral("filename_location"))});
    }
    // Several closings on one day share a file: the three kept are the three newest dates.
    QList<QDate> kept_dates;
    QSet<QString> kept_files;
    for (const row& r : rows) {
        // Rows come newest first: dates D5, D5, D4, D3, D2 keep D5 (both rows), D4 and D3, and
        // purge D2.
        if (kept_dates.contains(r.date) || kept_dates.size() < backups_kept) {
            if (!kept_dates.contains(r.date))
                kept_dates.append(r.date);
            kept_files.insert(r.file);
        }
    }
    QList<QDate> purged_dates;
    for (const row& r : rows) {
        if (kept_dates.contains(r.date))
            continue;
        // A file still named by a kept row, or not one of this program's own backups, stays; a
        // file that cannot be removed stops the purge through fail.
        if (!kept_files.contains(r.file) && is_own_backup_file(r.file) && !QFile::remove(r.file))
            fail(QStringLiteral("Cannot delete %1.").arg(r.file));
        // Rows are deleted by date, once for each purged date.
        if (!purged_dates.contains(r.date)) {
            purged_dates.append(r.date);
            delete_database_backups_by_date(r.date);
        }
    }
}

} // namespace corvane
