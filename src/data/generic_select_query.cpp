#include "data/generic_select_query.h"

#include "platform/db/database.h"
#include "platform/run_time_error.h"

#include <QRegularExpression>
#include <QStringList>

namespace corvane {

namespace {

const QString generic_select_source = QStringLiteral("generic_select_sql");

[[noreturn]] void refuse(const QString& what) {
    throw run_time_error(err_invalid_argument, generic_select_source, what);
}

// The table's name as the database spells it, or an empty text when there is no such table.
QString stored_table_name(const QString& table) {
    // COLLATE NOCASE lets "employee" find "Employee", and the stored spelling is what comes back.
    return db::scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = :name"
                                     " COLLATE NOCASE"),
                      {{QStringLiteral(":name"), table}}, generic_select_source)
        .toString();
}

QStringList column_names(const QString& table) {
    QStringList names;
    db::query q(QStringLiteral("SELECT name FROM pragma_table_info(:table)"), generic_select_source);
    q.bind(QStringLiteral(":table"), table).exec();
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// The column as the table spells it; refused when the table has none of that name.
QString checked_column(const QStringList& columns, const QString& name, const QString& table) {
    for (const QString& column : columns)
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return column;
    // refuse() throws and never returns, so no return follows.
    refuse(QStringLiteral("The table %1 has no column '%2'.").arg(table, name));
}

// "WHERE a = :x AND b <> 1 ...", rebuilt from its checked parts.
QString checked_condition(const QString& condition, const QStringList& columns, const QString& table) {
    const QString text = condition.trimmed();
    if (text.isEmpty())
        return QString();
    // WHERE must be followed by whitespace, so "WHEREx = 1" or a bare "WHERE" is refused.
    static const QRegularExpression where_word(QStringLiteral(R"(^WHERE\s+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch where = where_word.match(text);
    if (!where.hasMatch())
        refuse(QStringLiteral("The condition must start with WHERE."));
    // Each term is a column, an operator and one value. For example, "Department_Id =
    // :department_id" captures "Department_Id", "=" and ":department_id". A quoted text may not
    // hold a quote, and no parentheses, functions or column-to-column comparisons match.
    static const QRegularExpression term(
        QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*(=|<>|!=|<=|>=|<|>)\s*)"
                       R"((:[A-Za-z_][A-Za-z0-9_]*|-?\d+(?:\.\d+)?|'[^']*'|TRUE\b|FALSE\b)\s*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression joiner(QStringLiteral(R"(^(AND|OR)\s+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The remaining text starts just after "WHERE" and its spaces.
    QString rest = text.mid(where.capturedLength());
    QString rebuilt = QStringLiteral("WHERE");
    while (true) {
        const QRegularExpressionMatch m = term.match(rest);
        if (!m.hasMatch())
            refuse(QStringLiteral("The condition '%1' is not a plain comparison of columns.").arg(condition));
        // Assuming the table has columns Department_Id and Active, "where department_id = 3 and
        // active <> 0" becomes WHERE "Department_Id" = 3 AND "Active" <> 0.
        rebuilt += u' ' + quoted(checked_column(columns, m.captured(1), table)) + u' ' + m.captured(2) +
                   u' ' + m.captured(3);
        // The term consumes its trailing whitespace, and the condition was trimmed, so the
        // remaining text is empty exactly when the last term has been read.
        rest = rest.mid(m.capturedLength());
        if (rest.isEmpty())
            return rebuilt;
        // AND or OR must be followed by whitespace; anything else between terms is refused.
        const QRegularExpressionMatch j = joiner.match(rest);
        if (!j.hasMatch())
            refuse(QStringLiteral("The condition '%1' is not a plain comparison of columns.").arg(condition));
        // The joiner is uppercased; AND binds tighter than OR in SQL, since no parentheses can be
        // written.
        rebuilt += u' ' + j.captured(1).toUpper();
        rest = rest.mid(j.capturedLength());
    }
}

} // namespace

QString generic_select_sql(const QString& table, const QString& label_field, const QString& id_field,
                           const QString& where) {
    // The table text may carry its own condition after the name.
    const QString table_text = table.trimmed();
    // The first whitespace splits the table name from a carried condition: "Employee WHERE
    // Department_Id = :department_id" gives the name "Employee" and the condition "WHERE
    // Department_Id = :department_id".
    const qsizetype blank = table_text.indexOf(QRegularExpression(QStringLiteral(R"(\s)")));
    const QString name = blank < 0 ? table_text : table_text.left(blank);
    const QString carried = blank < 0 ? QString() : table_text.mid(blank).trimmed();
    // Only one condition is allowed, so having both is refused rather than picking one.
    if (!carried.isEmpty() && !where.trimmed().isEmpty())
        refuse(QStringLiteral("A condition after the table name and another one beside it."));

    // An empty name skips the lookup and is refused as an unknown table.
    const QString stored = name.isEmpty() ? QString() : stored_table_name(name);
    if (stored.isEmpty())
        refuse(QStringLiteral("There is no table '%1'.").arg(name));
    const QStringList columns = column_names(stored);
    const QString label = checked_column(columns, label_field.trimmed(), stored);
    const QString id = checked_column(columns, id_field.trimmed(), stored);
    // An empty or blank condition yields no WHERE clause.
    const QString condition = checked_condition(carried.isEmpty() ? where : carried, columns, stored);
    QString sql = QStringLiteral("SELECT %1, %2 FROM %3").arg(quoted(label), quoted(id), quoted(stored));
    if (!condition.isEmpty())
        sql += u' ' + condition;
    return sql;
}

} // namespace corvane
