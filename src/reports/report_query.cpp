/*
 * Runs report SQL on a report_reader connection of its own. SQLite first prepares each statement
 * to prove that it is exactly one read-only query that returns columns. Its named placeholders are
 * then bound from the parameters, and the rows are fetched under row, time and byte limits.
 * read_report_rows first puts the selection formula's condition into the definition's query and
 * adds its ORDER BY terms. Each failure, including a stop that the reader detects, is raised as a
 * report error.
 */
#include "reports/report_query.h"

#include "platform/db/database.h"
#include "platform/db/sqlite_guard.h"
#include "reports/report_errors.h"
#include "reports/report_formula.h"
#include "reports/report_reader.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

namespace corvane {

// If two columns share a name in different case, the first one wins.
int report_rows::column(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant report_rows::value(int row, const QString& name) const {
    const int c = column(name);
    // An unknown column or a row out of range gives an invalid QVariant instead of raising.
    if (c < 0 || row < 0 || row >= rows.size())
        return {};
    return rows[row].value(c);
}

namespace {

// The placeholders the statement names, so that only those parameters are bound.
QStringList placeholders(const QString& sql) {
    // A name used twice in the statement is listed once, so it is bound once.
    static const QRegularExpression name(QStringLiteral(R"(:([A-Za-z_][A-Za-z0-9_]*))"));
    QStringList found;
    for (const QRegularExpressionMatch& m : name.globalMatch(sql))
        if (!found.contains(m.captured(1)))
            found << m.captured(1);
    return found;
}

void check_read_only_query(const report_reader& reader, const QString& sql) {
    sqlite3* connection = db::sqlite_connection(reader.connection());
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(connection, text.constData(), int(text.size()), &statement, &tail);
    // The message is read before finalize, so it still describes the prepare's own error.
    const QString message = QString::fromUtf8(sqlite3_errmsg(connection));
    bool read_only = false;
    bool one = false;
    if (rc == SQLITE_OK && statement) {
        // BEGIN, COMMIT and the like count as read-only too, but return no columns.
        read_only = sqlite3_stmt_readonly(statement) != 0 && sqlite3_column_count(statement) > 0;
        // The tail points past the first statement. For "SELECT 1; DELETE FROM t" it is " DELETE
        // FROM t", which is not empty, so the text is refused.
        one = QByteArray(tail).trimmed().isEmpty();
    }
    sqlite3_finalize(statement);
    // This comes before the generic errors, so a prepare stopped by the reader's rule (reading the
    // operators' passwords, say) raises its own message.
    reader.raise_if_stopped();
    if (rc != SQLITE_OK)
        raise_report_error(err_report_query,
                           QStringLiteral("The report query cannot be read: %1").arg(message));
    if (!read_only || !one)
        raise_report_error(err_report_query,
                           QStringLiteral("The report query is refused: only one read-only SELECT may run."));
}

// What one value of a result holds in memory, as counted against report_result_byte_limit.
qint64 held_bytes(const QVariant& value) {
    // The value itself is counted, plus two bytes per QChar of text or one per blob byte. "abc"
    // adds 6 bytes.
    qint64 bytes = qint64(sizeof(QVariant));
    if (value.typeId() == QMetaType::QString)
        bytes += value.toString().size() * qint64(sizeof(QChar));
    else if (value.typeId() == QMetaType::QByteArray)
        bytes += value.toByteArray().size();
    return bytes;
}

report_rows run(const QString& sql, const QVariantMap& parameters) {
    report_reader reader;
    check_read_only_query(reader, sql);
    report_rows result;
    {
        db::query q(sql, QStringLiteral("report engine"), reader.connection());
        for (const QString& name : placeholders(sql)) {
            // A missing value stops the run before anything executes. Parameters that the
            // statement never names are ignored.
            if (!parameters.contains(name))
                raise_report_error(err_report_query,
                                   QStringLiteral("The report needs a value for :%1.").arg(name));
            q.bind(QLatin1Char(':') + name, parameters.value(name));
        }
        // The clock starts again here, so the time spent on the check and the binding does not
        // count against the query.
        reader.restart_clock();
        try {
            q.exec();
        } catch (const run_time_error&) {
            // A failure caused by the time limit, the size limits or the rule is raised with that
            // reason. Any other failure goes on unchanged.
            reader.raise_if_stopped();
            throw;
        }
        const QSqlRecord record = q.raw().record();
        for (int i = 0; i < record.count(); ++i)
            result.columns << record.fieldName(i);
        qint64 held = 0;
        while (q.next()) {
            // The check comes before the append, so at most report_row_limit rows are kept.
            if (result.rows.size() >= report_row_limit)
                raise_report_error(err_report_query, report_row_limit_text);
            if (reader.expired())
                raise_report_error(err_report_query, report_time_limit_text);
            QVariantList row;
            row.reserve(record.count());
            for (int i = 0; i < record.count(); ++i) {
                row << q.value(i);
                held += held_bytes(row.constLast());
            }
            // The total builds up across all rows, so many narrow rows can reach the limit as well
            // as a few wide ones.
            if (held > report_result_byte_limit)
                raise_report_error(err_report_query, report_size_limit_text);
            result.rows << row;
        }
        // The loop also ends when a stop interrupts the fetch, so that reason is checked first.
        reader.raise_if_stopped();
        // A row that could not be fetched ends the loop as the last row would: say so.
        if (q.raw().lastError().isValid())
            raise_report_error(err_report_query,
                               QStringLiteral("The report query failed: %1").arg(q.raw().lastError().text()));
    }
    return result;
}

} // namespace

void check_read_only_query(const QString& sql) {
    // Opening the reader starts a run of its own when none is open, so this needs an open
    // database.
    report_reader reader;
    check_read_only_query(reader, sql);
}

report_rows read_report_query(const QString& sql, const QVariantMap& parameters) {
    return run(sql, parameters);
}

report_rows read_report_rows(const report_definition& definition, const QString& selection_formula,
                             const QVariantMap& parameters) {
    const report_selection selection = parse_selection_formula(selection_formula, definition.fields);
    QString sql = definition.query;
    const QString marker = QStringLiteral("{selection}");
    // A formula with no value passes even without the marker. Only a formula that has a value is
    // rejected.
    if (!sql.contains(marker)) {
        if (selection.has_value)
            raise_report_error(err_report_formula,
                               QStringLiteral("formula rejected: %1").arg(selection_formula));
    } else {
        // Every occurrence of the marker is replaced.
        sql.replace(marker, selection.condition);
    }
    if (!definition.order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + definition.order.join(QStringLiteral(", "));
    QVariantMap values = parameters;
    if (selection.has_value)
        values.insert(QStringLiteral("formula_value"), selection.value);
    return run(sql, values);
}

} // namespace corvane
