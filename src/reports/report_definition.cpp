/*
 * Turns a report definition's JSON text into a report_definition, raising err_report_definition
 * with the file name and the reason when the text is not a JSON object or lacks what the report
 * needs; load_report_definition reads the file first. Members that are absent take empty, false or
 * zero values, and members not read are ignored.
 */
#include "reports/report_definition.h"

#include "reports/report_errors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane {

namespace {

// A single string gives a one-item list and an array gives each item's text (non-strings as empty
// texts); anything else gives an empty list.
QStringList string_list(const QJsonValue& value) {
    QStringList list;
    if (value.isString())
        list << value.toString();
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

// Any other text, including an empty one or another letter case, counts as left; both spellings of
// centre are accepted.
report_alignment alignment_of(const QString& text) {
    if (text == QLatin1String("right"))
        return report_alignment::right;
    if (text == QLatin1String("centre") || text == QLatin1String("center"))
        return report_alignment::centre;
    return report_alignment::left;
}

// Marked noreturn, so callers need no return after it; this holds only as long as
// raise_report_error never returns.
[[noreturn]] void refuse(const QString& file_name, const QString& why) {
    raise_report_error(err_report_definition,
                       QStringLiteral("The report definition %1 cannot be read: %2").arg(file_name, why));
}

} // namespace

report_definition parse_report_definition(const QByteArray& json, const QString& file_name) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Both a syntax error and valid JSON that is not an object, such as an array, are refused;
    // only the first gets the parser's message.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        refuse(file_name, error.error != QJsonParseError::NoError ? error.errorString()
                                                                  : QStringLiteral("not a JSON object"));
    const QJsonObject o = document.object();

    report_definition d;
    d.file_name = file_name;
    d.title = o.value(QStringLiteral("title")).toString();
    // Only the exact text "landscape" turns the page; any other value or none keeps it upright.
    d.landscape = o.value(QStringLiteral("page")).toString() == QLatin1String("landscape");
    const QString kind = o.value(QStringLiteral("kind")).toString();
    // No kind or "table" leaves the kind at its default; any other text is refused.
    if (kind == QLatin1String("timebar"))
        d.kind = report_kind::timebar;
    else if (kind == QLatin1String("coloured_slots"))
        d.kind = report_kind::coloured_slots;
    else if (!kind.isEmpty() && kind != QLatin1String("table"))
        refuse(file_name, QStringLiteral("unknown kind \"%1\"").arg(kind));
    d.query = o.value(QStringLiteral("query")).toString();

    const QJsonObject fields = o.value(QStringLiteral("fields")).toObject();
    // Field values that are not strings become empty texts; QJsonObject walks its keys in sorted
    // order.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        d.fields.insert(it.key(), it.value().toString());
    d.order = string_list(o.value(QStringLiteral("order")));

    // An entry that is not an object reads as an empty one and is then refused for lacking a key;
    // absent page_break and heads read as false.
    for (const QJsonValue& value : o.value(QStringLiteral("groups")).toArray()) {
        const QJsonObject g = value.toObject();
        report_group group;
        group.key = g.value(QStringLiteral("key")).toString();
        group.header = g.value(QStringLiteral("header")).toString();
        group.footer = g.value(QStringLiteral("footer")).toString();
        group.totals = string_list(g.value(QStringLiteral("totals")));
        group.page_break = g.value(QStringLiteral("page_break")).toBool();
        group.heads = g.value(QStringLiteral("heads")).toBool();
        if (group.key.isEmpty())
            refuse(file_name, QStringLiteral("a group without a key"));
        d.groups << group;
    }
    for (const QJsonValue& value : o.value(QStringLiteral("columns")).toArray()) {
        const QJsonObject c = value.toObject();
        report_column column;
        column.field = c.value(QStringLiteral("field")).toString();
        column.caption = c.value(QStringLiteral("caption")).toString();
        // The width is 20 when absent or not a number.
        column.width = c.value(QStringLiteral("width")).toDouble(20);
        column.alignment = alignment_of(c.value(QStringLiteral("alignment")).toString());
        column.format = c.value(QStringLiteral("format")).toString();
        column.colour_field = c.value(QStringLiteral("colour_field")).toString();
        column.box = c.value(QStringLiteral("box")).toBool();
        // The first column without a field stops the whole load; columns before it are discarded
        // with the definition.
        if (column.field.isEmpty())
            refuse(file_name, QStringLiteral("a column without a field"));
        d.columns << column;
    }
    d.totals = string_list(o.value(QStringLiteral("totals")));
    d.totals_label = o.value(QStringLiteral("totals_label")).toString();
    d.header = string_list(o.value(QStringLiteral("header")));
    d.footer = string_list(o.value(QStringLiteral("footer")));
    d.empty = o.value(QStringLiteral("empty")).toString();
    // 0 when absent or not a number.
    d.row_height = o.value(QStringLiteral("row_height")).toDouble(0);
    const QJsonObject extra = o.value(QStringLiteral("extra_queries")).toObject();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        d.extra_queries.insert(it.key(), it.value().toString());

    // These checks run only after everything else has parsed, so an unknown kind or a bad group or
    // column is reported first; a query of blanks counts as none, and only the table kind needs
    // columns.
    if (d.title.isEmpty())
        refuse(file_name, QStringLiteral("no title"));
    if (d.query.trimmed().isEmpty())
        refuse(file_name, QStringLiteral("no query"));
    if (d.kind == report_kind::table && d.columns.isEmpty())
        refuse(file_name, QStringLiteral("no columns"));
    return d;
}

report_definition load_report_definition(const QString& path) {
    QFile file(path);
    // Messages name only the part after the last '/'; a path without one is quoted whole.
    const QString name = path.section(u'/', -1);
    // A file that cannot be opened raises err_report_file, while bad content raises
    // err_report_definition from the parser.
    if (!file.open(QIODevice::ReadOnly))
        raise_report_error(err_report_file, QStringLiteral("The report file %1 cannot be opened.").arg(name));
    return parse_report_definition(file.readAll(), name);
}

} // namespace corvane
