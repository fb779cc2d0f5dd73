/*
 * Moves old bookings out of the working database into an archive file, and compacts the database
 * file. The archive attaches a new file, copies and checks reference tables and dated rows in one
 * transaction, deletes the moved rows, and only then gives the file its chosen name. Compacting
 * writes a copy through a second connection, checks it, closes the main connection, keeps the old
 * file as a backup, puts the copy in its place and opens the database again. Busy-database errors
 * get their own report in both paths; other failures are shown in a message box.
 */
#include "interchange/archive_bookings.h"

#include "app/database_session.h"
#include "app/folders.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/file_pick.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <optional>

namespace corvane {

namespace {

// Source name passed with every archive statement and error, so reports say which command failed.
const QString archive_source = QStringLiteral("Archive_Roster_Bookings");
const QString compact_source = QStringLiteral("compact_corvane_database");
// Schema name the archive file is attached under; every copied table is addressed as
// corvane_archive.<table>.
const QString archive_schema = QStringLiteral("corvane_archive");

// Tables copied whole, then the dated tables whose older rows move. Names from our own code only.
const char* const reference_tables[] = {
    "Employee", "Class", "Location", "Department", "Department_Location", "Job_Description"};
// Order matters: the caller reads entry 0 as the requirement count and entry 1 as the booking
// count.
const char* const dated_tables[] = {"Parameter", "Roster_Booking"};

// Runs a one-value COUNT query with :day bound to the archive day and answers it as an integer.
int count_of(const QString& sql, const QDate& day) {
    return db::scalar(sql, {{QStringLiteral(":day"), day}}, archive_source).toInt();
}

// Copies a table into the archive and checks that the copy holds every row it should.
int copy_table(const QString& table, const QString& condition, const QDate& day) {
    // `condition` is empty for a whole-table copy or " WHERE ..." for dated rows; the same text
    // builds the copy, the expected count and the comparison, so all three see the same rows.
    const QString source_rows = QStringLiteral("SELECT * FROM main.%1%2").arg(table, condition);
    // CREATE TABLE ... AS SELECT makes the archive table from the query itself, with the working
    // table's columns.
    db::execute(QStringLiteral("CREATE TABLE %1.%2 AS ").arg(archive_schema, table) + source_rows,
                {{QStringLiteral(":day"), day}}, archive_source);
    const int expected = count_of(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(source_rows), day);
    const int copied = count_of(QStringLiteral("SELECT COUNT(*) FROM %1.%2").arg(archive_schema, table), day);
    // EXCEPT lists source rows with no equal row in the copy. If the copy had 10 rows and the
    // source 10, but one differed, the counts match and missing is 1, so the check still fails.
    const int missing = count_of(QStringLiteral("SELECT COUNT(*) FROM (%1 EXCEPT SELECT * FROM %2.%3)")
                                     .arg(source_rows, archive_schema, table),
                                 day);
    // Throwing here leaves the caller's transaction before its commit, so no row is deleted.
    if (copied != expected || missing != 0)
        throw run_time_error(
            err_database, archive_source,
            QStringLiteral("The archive copy of %1 does not match the working table.").arg(table));
    return copied;
}

// Copies the rows dated strictly before `day`, then deletes exactly those rows from the working
// table, and answers how many moved.
int move_rows(const QString& table, const QDate& day) {
    // The column name is quoted because Date is also an SQL keyword.
    const QString condition = QStringLiteral(" WHERE \"Date\" < :day");
    const int copied = copy_table(table, condition, day);
    const int deleted = db::execute(QStringLiteral("DELETE FROM main.%1").arg(table) + condition,
                                    {{QStringLiteral(":day"), day}}, archive_source);
    // The delete must remove as many rows as were copied and checked. For example, 40 copied and
    // 41 deleted throws, and the transaction is never committed.
    if (deleted != copied)
        throw run_time_error(
            err_database, archive_source,
            QStringLiteral("%1 rows of %2 were copied but %3 deleted.").arg(copied).arg(table).arg(deleted));
    return copied;
}

// A new empty file beside `target` ("<name>.partial", else "<name>.partial-2", ...), never one
// left by an earlier run (whose rows may have moved there already); empty when none can be created.
QString reserve_partial_name(const QString& target) {
    // Tries ".partial", then ".partial-2" up to ".partial-100".
    for (int n = 1; n <= 100; ++n) {
        const QString name =
            target + QStringLiteral(".partial") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        QFile file(name);
        // NewOnly fails when the name exists, so a file left by an earlier run is never reused.
        // The empty file created here is closed when `file` goes out of scope, and SQLite takes a
        // zero-length file as an empty database when it is attached.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        // Opening failed, yet no file has that name, so the failure came from the folder and not
        // from a name clash; later names would fail the same way.
        if (!QFileInfo::exists(name))
            return QString(); // the folder refuses new files
    }
    return QString();
}

// Called after both success and failure. The archive file stays held open while it is attached, so
// it must be detached before it is renamed or removed.
void detach_archive() {
    try {
        db::execute(QStringLiteral("DETACH DATABASE ") + archive_schema, {}, archive_source);
    } catch (const run_time_error&) {
        // Not attached: nothing to release.
    }
}

// Opens the compacted file on a connection of its own, so the main connection is not disturbed.
void check_database_file(const QString& path) {
    const QString connection = QStringLiteral("corvane_compact_check");
    QString result;
    {
        db::open_database(path, connection);
        result =
            db::scalar(QStringLiteral("PRAGMA integrity_check"), {}, compact_source, connection).toString();
    }
    // The check connection is closed before the result is judged, so the file is released even
    // when it is found damaged.
    db::close_database(connection);
    if (result != QLatin1String("ok"))
        throw run_time_error(err_database, compact_source,
                             QStringLiteral("The compacted file is damaged: ") + result);
}

// Renames through std::filesystem with UTF-16 paths so names with non-ASCII characters keep their
// characters. The error_code overload reports failure instead of throwing, and that failure is
// turned into a run_time_error here.
void replace_file(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error)
        throw run_time_error(err_file, compact_source,
                             QStringLiteral("%1 could not replace %2: %3")
                                 .arg(from, to, QString::fromLocal8Bit(error.message().c_str())));
}

} // namespace

// Answers an outcome with archived false and zero counts for every failure, including the refusal
// of an existing file.
archive_outcome Archive_Roster_Bookings(const QDate& ad_archive_date, const QString& as_filename) {
    archive_outcome outcome;
    if (QFileInfo::exists(as_filename)) {
        message_box(
            QStringLiteral("The file %1 already exists.\r\n\r\nChoose a new file name for the archive.")
                .arg(QDir::toNativeSeparators(as_filename)),
            mb_ok_only | mb_exclamation);
        return outcome;
    }
    QString failure;
    // Holds a busy error so that it can be reported after the wait cursor is gone.
    std::optional<run_time_error> busy;
    // The name shown to the user; it becomes the partial name if the final rename fails.
    QString written_to = as_filename;
    {
        // The wait cursor lasts only for this block, so it is gone before any message box appears.
        const wait_cursor waiting;
        // The archive is built under a name of its own beside the chosen one and takes the chosen
        // name only when it is complete: a run that is killed leaves no file under the chosen name
        // (which a retry would refuse as existing), only a partial file that says what it is.
        const QString partial = reserve_partial_name(as_filename);
        try {
            // An empty name means reserve_partial_name could create no file, so the attach is
            // never tried.
            if (partial.isEmpty())
                throw run_time_error(err_file, archive_source,
                                     QStringLiteral("No file can be created in the folder of %1.")
                                         .arg(QDir::toNativeSeparators(as_filename)));
            // The attach comes before the transaction object is made, so the attach sits outside
            // the transaction.
            db::execute(QStringLiteral("ATTACH DATABASE :file AS ") + archive_schema,
                        {{QStringLiteral(":file"), partial}}, archive_source);
            // The transaction lives only inside the try block, so it has ended before
            // detach_archive runs.
            db::transaction transaction;
            for (const char* table : reference_tables)
                copy_table(QString::fromLatin1(table), QString(), ad_archive_date);
            outcome.requirements = move_rows(QString::fromLatin1(dated_tables[0]), ad_archive_date);
            outcome.bookings = move_rows(QString::fromLatin1(dated_tables[1]), ad_archive_date);
            transaction.commit();
            outcome.archived = true;
        } catch (const run_time_error& error) {
            failure = error.description();
            if (is_database_busy(error))
                busy = error;
            // Resets the counts as well as the flag, so a failure after the first move_rows
            // reports no rows.
            outcome = archive_outcome{};
        }
        // Detaching comes before the remove or rename below, because both need the file released.
        detach_archive();
        // On failure the partial file is removed, including the empty file made when the attach
        // itself failed.
        if (!outcome.archived) {
            if (!partial.isEmpty())
                QFile::remove(partial);
        } else if (!QFile::rename(partial, as_filename)) {
            // The rows have moved: they are in the complete archive under its working name.
            written_to = partial;
        }
    }
    // The day is shown with its weekday and month name, in the same format the archive window uses
    // for its label.
    if (outcome.archived)
        message_box(
            QStringLiteral("Archive complete.\r\n\r\n%1 roster bookings and %2 workforce requirement rows "
                           "dated before %3 were moved to:\r\n\r\n%4")
                .arg(outcome.bookings)
                .arg(outcome.requirements)
                .arg(ad_archive_date.toString(QStringLiteral("dddd, MMM d yyyy")),
                     QDir::toNativeSeparators(written_to)),
            mb_ok_only | mb_information);
    else if (busy)
        report_database_busy(*busy, QStringLiteral("The archive was not created and no booking was moved."));
    else
        message_box(QStringLiteral("The archive was not created and no booking was moved.\r\n\r\n") + failure,
                    mb_ok_only | mb_critical);
    return outcome;
}

// `archive_date` is left unchanged when nothing was picked, so an earlier pick survives a
// cancelled calendar.
bool take_archive_date(std::optional<QDate>& archive_date, const std::optional<QDate>& picked) {
    if (!picked)
        return false;
    archive_date = picked;
    return true;
}

archive_outcome archive_roster_bookings_ok(const std::optional<QDate>& archive_date, const QDate& name_date) {
    // The backup folder beside the database is both where the dialog starts and where the
    // suggested file name lives.
    const QString folder = g_home_directory + g_database_folder + QStringLiteral("backup/");
    file_pick_request request;
    request.title = QStringLiteral("Set T5 File Name and Directory");
    request.filter = QStringLiteral("Archive database (*.kdb)");
    request.initial_folder = folder;
    // The suggested name puts the day first (dd-MM-yyyy), without a suffix; default_suffix adds
    // "kdb".
    request.file_name = folder + name_date.toString(QStringLiteral("dd-MM-yyyy"));
    request.default_suffix = QStringLiteral("kdb");
    // The file is asked for before the date is checked, so a missing date is only reported after a
    // file was chosen.
    const QString path = pick_file_to_save(request);
    if (path.isEmpty())
        return archive_outcome{};
    if (!archive_date) {
        message_box(QStringLiteral(
            "Please Select a Date before wich you would like all Roster Bookings to be Archived"));
        return archive_outcome{};
    }
    return Archive_Roster_Bookings(*archive_date, path);
}

bool compact_corvane_database(const QString& folder, const QString& file_name,
                              const QString& current_database) {
    // All three paths sit in the same folder: the database, the temp_ copy beside it, and backup/
    // below it.
    const QString database = g_home_directory + folder + file_name;
    const QString compacted = g_home_directory + folder + QStringLiteral("temp_") + file_name;
    const QString backup_folder = g_home_directory + folder + QStringLiteral("backup/");
    const QString backup = backup_folder + file_name;
    const QString connection = QStringLiteral("corvane_compact");
    try {
        // An old temp_ file is removed first, because VACUUM INTO refuses a target file that
        // already holds data.
        if (QFileInfo::exists(compacted) && !QFile::remove(compacted))
            throw run_time_error(err_file, compact_source,
                                 compacted + QStringLiteral(" could not be deleted."));
        {
            // The copy is written through a separate connection while the main connection stays
            // open until the copy has been checked.
            db::open_database(database, connection);
            db::execute(QStringLiteral("VACUUM INTO :target"), {{QStringLiteral(":target"), compacted}},
                        compact_source, connection);
        }
        db::close_database(connection);
        check_database_file(compacted);
        // The main connection is closed only after the copy passed its check, before the database
        // file is copied and replaced.
        db::close_database();
        if (!QDir().mkpath(backup_folder))
            throw run_time_error(err_file, compact_source,
                                 backup_folder + QStringLiteral(" could not be created."));
        // QFile::copy will not overwrite an existing file, so any earlier backup is deleted first.
        if (QFileInfo::exists(backup) && !QFile::remove(backup))
            throw run_time_error(err_file, compact_source, backup + QStringLiteral(" could not be deleted."));
        if (!QFile::copy(database, backup))
            throw run_time_error(err_file, compact_source,
                                 database + QStringLiteral(" could not be copied."));
        // The file is replaced last; everything before it leaves the database file untouched.
        replace_file(compacted, database);
    } catch (const run_time_error& error) {
        // Releases the side connection and the temp copy, whichever step failed.
        db::close_database(connection);
        QFile::remove(compacted);
        std::optional<run_time_error> busy_reopen;
        try {
            // Reopens the database whatever step failed. A busy error from this reopen is kept for
            // the report, and any other error propagates to the caller.
            open_corvane_database(1, kept_required_database_version(), current_database);
        } catch (const run_time_error& reopen_error) {
            if (!is_database_busy(reopen_error))
                throw;
            busy_reopen = reopen_error;
        }
        // The file is replaced last: a failure before it leaves the file as it was.
        if (is_database_busy(error) || busy_reopen) {
            // When both the original error and the reopen are busy, the original error is the one
            // reported, with the text saying the reopen failed too.
            report_database_busy(is_database_busy(error) ? error : *busy_reopen,
                                 busy_reopen
                                     ? QStringLiteral("The database has not been compacted, and nothing "
                                                      "in it was changed; Corvane could not open it again.")
                                     : QStringLiteral("The database has not been compacted, and nothing "
                                                      "in it was changed."));
            return false;
        }
        message_box(QStringLiteral("Error: compact_corvane_database: %1: %2")
                        .arg(error.number())
                        .arg(error.description()),
                    mb_ok_only | mb_critical);
        return false;
    }
    try {
        // Success answers whatever the reopen answers; a busy reopen is reported and answers false
        // even though the file was compacted.
        return open_corvane_database(1, kept_required_database_version(), current_database);
    } catch (const run_time_error& error) {
        if (!is_database_busy(error))
            throw;
        report_database_busy(
            error, QStringLiteral("The database has been compacted, but Corvane could not open it again."));
        return false;
    }
}

} // namespace corvane
