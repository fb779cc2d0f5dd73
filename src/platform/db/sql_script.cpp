/*
 * Splits SQL script text into statements and runs script files against a connection.
 * build_database creates a new file, puts the day of building into a TEMP table build_clock that
 * the scripts can read, and runs every script inside a single transaction. When any step fails,
 * the new connection is closed and the half-built file is removed.
 */
#include "platform/db/sql_script.h"

#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace corvane::db {

// Example: "INSERT INTO t VALUES ('a;b'); -- note\nSELECT 1" gives two statements: the quoted a;b
// is copied whole, the ';' after it ends the first, and the comment becomes a newline before
// "SELECT 1".
QStringList split_sql_script(const QString& script) {
    QStringList statements;
    QString current;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (c == u'\'' || c == u'"') {
            // Quoted text or name: copy up to the closing quote (a doubled quote stays inside).
            current += c;
            for (++i; i < n; ++i) {
                current += script[i];
                if (script[i] == c) {
                    // A doubled quote is copied and the scan goes on, so 'it''s' stays one
                    // literal.
                    if (i + 1 < n && script[i + 1] == c)
                        current += script[++i];
                    else
                        break;
                }
            }
        } else if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            // Stops on the newline itself; the loop's increment then skips it, and the newline
            // appended below takes its place.
            while (i < n && script[i] != u'\n')
                ++i;
            current += u'\n';
        } else if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed block comment swallows the rest of the script; otherwise i lands on the
            // closing '/', which the loop's increment passes.
            i = end < 0 ? n : end + 1;
            // A space keeps the words on either side of the comment apart.
            current += u' ';
        } else if (c == u';') {
            // Empty pieces, such as from ";;" or a trailing comment, are dropped.
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

void run_sql_scripts(const QStringList& files, const QString& connection) {
    // All files run in this one transaction: a failure in any statement throws past commit, and
    // the guard rolls back everything written by earlier files.
    transaction guard(connection);
    QSqlDatabase handle = database(connection);
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw run_time_error(err_file_not_found, QStringLiteral("run_sql_scripts"),
                                 QStringLiteral("Cannot read %1").arg(file));
        const QStringList statements = split_sql_script(QString::fromUtf8(f.readAll()));
        for (const QString& statement : statements) {
            QSqlQuery q(handle);
            if (!q.exec(statement))
                throw run_time_error(
                    err_database, QFileInfo(file).fileName(),
                    QStringLiteral("%1 in: %2").arg(q.lastError().text(), statement.left(300)));
        }
    }
    guard.commit();
}

void build_database(const QString& path, const QStringList& script_files) {
    const QString connection = QStringLiteral("corvane_build_%1").arg(reinterpret_cast<quintptr>(&path));
    create_database(path, connection);
    try {
        // Scripts that date their rows relative to the day of building read it from here, so a
        // fixed clock gives the same rows every time.
        execute(QStringLiteral("CREATE TEMP TABLE build_clock (today TEXT)"), {},
                QStringLiteral("build_database"), connection);
        // Stored as yyyy-MM-dd text, the same form the stored dates begin with.
        execute(QStringLiteral("INSERT INTO build_clock (today) VALUES (:today)"),
                {{QStringLiteral(":today"), clock_today().toString(QStringLiteral("yyyy-MM-dd"))}},
                QStringLiteral("build_database"), connection);
        run_sql_scripts(script_files, connection);
    } catch (...) {
        // Closed before the file is removed, so no open connection still holds it.
        close_database(connection);
        QFile::remove(path);
        throw;
    }
    close_database(connection);
}

} // namespace corvane::db
