/*
 * Expands the placeholders in a report definition's texts. expand copies the text around each
 * match unchanged. It fills each match from a heading-table value, from a roster weekday or date
 * worked out from the heading row's first_day_nr and date, or from a column of the given row.
 * table_value checks each table and column against the schema before reading it. It caches the
 * result under the lowercased pair, so each pair is queried at most once per context.
 */
#include "reports/report_texts.h"

#include "app/day_numbers.h"
#include "platform/db/database.h"

#include <QRegularExpression>

namespace corvane {

namespace {

const QString heading_table = QStringLiteral("report_roster_week_beginning");

// English month names whatever the user's locale.
QString english_long_date(const QDate& date) {
    static const char* const months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    // An invalid date, such as one read from a missing heading value, gives an empty text. The day
    // is padded to two digits and the month is the English name indexed by date.month() - 1.
    if (!date.isValid())
        return {};
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(months[date.month() - 1]))
        .arg(date.year());
}

} // namespace

QVariant report_text_context::table_value(const QString& table, const QString& column) {
    // The key is lowercased so that names differing only in case share one cache entry, matching
    // the case-insensitive schema check.
    const QString key = table.toLower() + u'.' + column.toLower();
    if (cache_.contains(key))
        return cache_.value(key);
    QVariant value;
    // Both names come from a definition file: read only a column that the schema has.
    const int known =
        db::scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master AS m, pragma_table_info(m.name) AS c"
                                  " WHERE m.type = 'table' AND m.name = :t COLLATE NOCASE"
                                  " AND c.name = :c COLLATE NOCASE"),
                   {{QStringLiteral(":t"), table}, {QStringLiteral(":c"), column}})
            .toInt();
    if (known > 0) {
        const report_rows rows =
            read_report_query(QStringLiteral("SELECT \"%1\" FROM \"%2\" LIMIT 1").arg(column, table));
        // An empty table leaves the value invalid, which expands to an empty string.
        if (!rows.rows.isEmpty())
            value = rows.rows.first().value(0);
    }
    // A failed lookup is cached too, as an invalid QVariant, so neither the schema nor the table
    // is asked again.
    cache_.insert(key, value);
    return value;
}

int report_text_context::first_day_nr() {
    const int day = table_value(heading_table, QStringLiteral("first_day_nr")).toInt();
    // A missing or out-of-range first_day_nr falls back to 1, which makes roster day 1 the first
    // weekday.
    return day >= 1 && day <= 7 ? day : 1;
}

QDate report_text_context::week_date() {
    return db::date_from_db(table_value(heading_table, QStringLiteral("date")));
}

QString report_text_context::expand(const QString& text, const report_rows* rows, int row) {
    static const QRegularExpression placeholder(
        QStringLiteral(R"(\{([A-Za-z0-9_]+)(?:([.:])([A-Za-z0-9_]+))?\})"));
    QString out;
    qsizetype last = 0;
    // Text between and after the matches is copied as it stands; only matched braces are replaced.
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
        out += text.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(1);
        const QString separator = m.captured(2);
        const QString argument = m.captured(3);
        // Only the bare forms are kept verbatim for the painter; {page.x} or {page:1} go through
        // the table and day branches like any other name.
        if (separator.isEmpty() && (name == QLatin1String("page") || name == QLatin1String("pages"))) {
            out += m.captured(0);
        } else if (separator == QLatin1String(".")) {
            out += table_value(name, argument).toString().trimmed();
        } else if (separator == QLatin1String(":")) {
            bool number = false;
            // An argument that is not a number is read from that column of the row. Without rows,
            // or with a day outside 1..7, the placeholder expands to nothing, as does any name
            // other than roster_day or roster_date.
            int day = argument.toInt(&number);
            if (!number && rows)
                day = rows->value(row, argument).toInt();
            if (day >= 1 && day <= 7) {
                // With first_day_nr 3, roster day 1 gives weekday (1+3-2)%7+1 = 3, and roster day
                // 6 wraps to (6+3-2)%7+1 = 1.
                if (name == QLatin1String("roster_day"))
                    out += get_day_name((day + first_day_nr() - 2) % 7 + 1);
                else if (name == QLatin1String("roster_date"))
                    out += english_long_date(week_date().addDays(day - 1));
            }
        } else if (rows) {
            // A bare {column} with no row given expands to nothing.
            out += rows->value(row, name).toString().trimmed();
        }
    }
    out += text.mid(last);
    return out;
}

} // namespace corvane
