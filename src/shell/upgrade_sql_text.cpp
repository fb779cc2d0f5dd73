/*
 * Scans SQL text with one step, skip_quoted, which passes over quoted strings, quoted identifiers
 * and comments. Because of this, ';', '(', ')' and ',' inside them never count as structure. The
 * public functions build on that step: they check for a single statement, read the leading
 * keyword, quote identifiers, and cut a CREATE TABLE into its head, column definitions,
 * constraints and tail.
 */
#include "shell/upgrade_sql_text.h"

#include <QRegularExpression>

namespace corvane {

namespace {

// The position just past a quoted part or comment starting at i; i itself when none starts there.
qsizetype skip_quoted(const QString& sql, qsizetype i) {
    // Callers keep i below sql.size(), since the character at i is read first.
    const QChar c = sql.at(i);
    QChar close;
    if (c == u'\'' || c == u'"' || c == u'`')
        close = c;
    else if (c == u'[')
        close = u']';
    else if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-') {
        // A line comment ends just past its newline, or at the end of the text when no newline
        // follows.
        const qsizetype end = sql.indexOf(u'\n', i);
        return end < 0 ? sql.size() : end + 1;
    } else if (c == u'/' && i + 1 < sql.size() && sql.at(i + 1) == u'*') {
        const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
        // An unclosed block comment swallows the rest of the text.
        return end < 0 ? sql.size() : end + 2;
    } else
        return i;
    qsizetype j = i + 1;
    while (j < sql.size()) {
        if (sql.at(j) == close) {
            // A doubled quote stands for one quote inside the text.
            if (close != u']' && j + 1 < sql.size() && sql.at(j + 1) == close) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    // An unclosed quote runs to the end, so everything after it counts as inside it.
    return sql.size();
}

// The position of the first character from `from` on that is neither blank nor in a comment.
qsizetype skip_blanks_and_comments(const QString& sql, qsizetype from) {
    qsizetype i = from;
    while (i < sql.size()) {
        if (sql.at(i).isSpace()) {
            ++i;
            continue;
        }
        const bool comment = (sql.at(i) == u'-' || sql.at(i) == u'/') && skip_quoted(sql, i) != i;
        if (!comment)
            return i;
        i = skip_quoted(sql, i);
    }
    return i;
}

bool only_blanks_and_comments(const QString& sql, qsizetype from) {
    return skip_blanks_and_comments(sql, from) >= sql.size();
}

} // namespace

// For example, "SELECT ';'; -- done" gives true: the quoted ';' is skipped and the real one is
// followed only by a comment. "A; B" gives false. Text with no top-level ';', empty text included,
// counts as one statement.
bool is_single_statement(const QString& sql) {
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype next = skip_quoted(sql, i);
        if (next != i) {
            i = next;
            continue;
        }
        if (sql.at(i) == u';')
            return only_blanks_and_comments(sql, i + 1);
        ++i;
    }
    return true;
}

QString first_keyword(const QString& sql) {
    const qsizetype i = skip_blanks_and_comments(sql, 0);
    qsizetype end = i;
    while (end < sql.size() && (sql.at(end).isLetter() || sql.at(end) == u'_'))
        ++end;
    return sql.mid(i, end - i).toUpper();
}

QString quoted_identifier(const QString& name) {
    QString inner = name;
    // For example, a"b becomes "a""b".
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

bool split_create_table(const QString& sql, create_table_parts& parts) {
    // The trimmed text must begin with exactly "CREATE TABLE" in any case. "CREATE TEMP TABLE" or
    // a double space between the words is refused.
    if (!sql.trimmed().startsWith(QStringLiteral("CREATE TABLE"), Qt::CaseInsensitive))
        return false;
    qsizetype open = -1;
    // The first '(' outside quotes and comments opens the column list, so a quoted table name
    // holding '(' is passed over.
    for (qsizetype i = 0; i < sql.size();) {
        const qsizetype next = skip_quoted(sql, i);
        if (next != i) {
            i = next;
            continue;
        }
        if (sql.at(i) == u'(') {
            open = i;
            break;
        }
        ++i;
    }
    if (open < 0)
        return false;
    // parts is cleared only once the list is found; an earlier false leaves the caller's value
    // untouched.
    parts = create_table_parts{};
    parts.head = sql.left(open + 1);
    // depth counts nested parentheses, so commas inside DECIMAL(10,2) or CHECK(a, b) do not split
    // items. "CREATE TABLE t (a INT, b DECIMAL(10,2), PRIMARY KEY(a)) WITHOUT ROWID" gives head
    // "CREATE TABLE t (", the items "a INT", "b DECIMAL(10,2)" and "PRIMARY KEY(a)", and tail ")
    // WITHOUT ROWID".
    int depth = 0;
    qsizetype start = open + 1;
    QStringList items;
    for (qsizetype i = open + 1; i < sql.size();) {
        const qsizetype next = skip_quoted(sql, i);
        if (next != i) {
            i = next;
            continue;
        }
        const QChar c = sql.at(i);
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        else if (c == u')' || (c == u',' && depth == 0)) {
            items << sql.mid(start, i - start).trimmed();
            start = i + 1;
            if (c == u')') {
                parts.tail = sql.mid(i);
                break;
            }
        }
        ++i;
    }
    // Without a closing ')', tail stays empty and the text is refused.
    if (parts.tail.isEmpty())
        return false;
    static const QStringList constraint_words = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                                 QStringLiteral("UNIQUE"), QStringLiteral("CHECK"),
                                                 QStringLiteral("FOREIGN")};
    for (const QString& item : items) {
        // The first word ends at a blank or '(', so "CHECK(x > 0)" yields CHECK. A quoted name
        // keeps its quote in this word and is sorted as a column.
        const QString first = item.section(QRegularExpression(QStringLiteral("[\\s(]")), 0, 0).toUpper();
        if (constraint_words.contains(first))
            parts.constraints << item;
        else
            parts.columns << item;
    }
    // A list holding only constraints returns false, even though parts has been filled.
    return !parts.columns.isEmpty();
}

// A quoted name is cut at its closing quote and doubled quotes are undone: "my ""col"" " TEXT
// gives my "col". An unquoted name runs to the first blank: "age INTEGER" gives age.
QString column_definition_name(const QString& definition) {
    const QString text = definition.trimmed();
    if (text.isEmpty())
        return QString();
    const QChar first = text.at(0);
    if (first == u'"' || first == u'`' || first == u'[') {
        const qsizetype end = skip_quoted(text, 0);
        QString name = text.mid(1, end - 2);
        if (first != u'[')
            name.replace(QString(2, first), QString(first));
        return name;
    }
    return text.section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
}

} // namespace corvane
