/*
 * Summarises table rows as groups keyed by their group-column values, each with a SHA-1 digest of
 * its value rows, so that two readings, or a reading and an in-memory state, can be compared group
 * by group. row_group_builder gathers value rows per key text; groups() sorts and hashes each
 * group; read_row_groups fills a builder from a date-range query; row_group_differs compares one
 * key's digests. Values become text the same way on both paths, so equal data digests alike.
 */
#include "roster/model/row_group_digests.h"

#include "platform/db/database.h"

#include <QCryptographicHash>
#include <algorithm>

namespace corvane {

QString row_group_key(const QVariantList& key) {
    QStringList parts;
    for (const QVariant& value : key)
        parts << value.toString();
    // Key values are joined as text with '|', so {3, 12} gives "3|12".
    return parts.join(u'|');
}

namespace {

// The text a stored value reads back as, so that rows read and rows known in memory digest alike.
QString value_text(const QVariant& value) {
    return value.toString();
}

// A key given in memory as a reading would give it: whole numbers at the engine's width.
QVariantList stored_key(const QVariantList& key) {
    QVariantList stored;
    for (const QVariant& value : key)
        stored << (value.typeId() == QMetaType::Int ? QVariant(value.toLongLong()) : db::to_db_value(value));
    return stored;
}

} // namespace

void row_group_builder::add_texts(const QVariantList& key, const QStringList& values) {
    const QString key_text = row_group_key(key);
    // Rows are appended, not merged, so a row added twice under one key changes the digest.
    rows_[key_text] << values.join(u'|');
    // A later add with the same key text replaces the kept key values.
    keys_.insert(key_text, key);
}

void row_group_builder::add(const QVariantList& key, const QVariantList& bound_values) {
    QStringList values;
    for (const QVariant& value : bound_values)
        values << value_text(db::to_db_value(value));
    add_texts(stored_key(key), values);
}

void row_group_builder::add_empty(const QVariantList& key) {
    const QString key_text = row_group_key(key);
    // The current list is reinserted (empty for a new key), so the key is recorded without losing
    // rows already added. groups() skips it while it stays empty, but replace_in still removes it
    // from the target.
    rows_.insert(key_text, rows_.value(key_text));
    keys_.insert(key_text, stored_key(key));
}

row_groups row_group_builder::groups() const {
    row_groups groups;
    for (auto it = rows_.begin(); it != rows_.end(); ++it) {
        if (it.value().isEmpty())
            continue;
        QStringList rows = it.value();
        // The order the rows were written in does not count.
        std::sort(rows.begin(), rows.end());
        // After sorting, the rows are joined by newlines: {"b|2", "a|1"} hashes "a|1\nb|2".
        groups.insert(it.key(), row_group{keys_.value(it.key()),
                                          QCryptographicHash::hash(rows.join(u'\n').toUtf8(),
                                                                   QCryptographicHash::Sha1)});
    }
    return groups;
}

void row_group_builder::replace_in(row_groups& groups) const {
    // Every key the builder touched is removed first, including keys left empty, so those groups
    // disappear from the target instead of keeping old digests.
    for (auto it = rows_.begin(); it != rows_.end(); ++it)
        groups.remove(it.key());
    const row_groups made = this->groups();
    for (auto it = made.begin(); it != made.end(); ++it)
        groups.insert(it.key(), it.value());
}

row_groups read_row_groups(const row_group_layout& layout, const QDate& first, const QDate& last,
                           const QString& schema, const std::optional<row_group_filter>& filter) {
    // With no schema, the bare table name is used.
    const QString table = schema.isEmpty() ? layout.table : schema + u'.' + layout.table;
    const QString date = u'"' + layout.date_column + u'"';
    db::query q(QStringLiteral("SELECT ") +
                    (layout.group_columns + layout.value_columns).join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + date +
                    QStringLiteral(" BETWEEN :first AND :last") +
                    (filter ? QStringLiteral(" AND ") + filter->column + QStringLiteral(" = :filter")
                            : QString()),
                QStringLiteral("read_row_groups"));
    q.bind(QStringLiteral(":first"), first);
    q.bind(QStringLiteral(":last"), last);
    if (filter)
        q.bind(QStringLiteral(":filter"), filter->value);
    q.exec();
    const int group_count = static_cast<int>(layout.group_columns.size());
    // Group columns come first in the SELECT list, so indices below group_count form the key and
    // the rest are values.
    const int column_count = group_count + static_cast<int>(layout.value_columns.size());
    row_group_builder builder;
    while (q.next()) {
        QVariantList key;
        for (int i = 0; i < group_count; ++i)
            key << q.value(i);
        QStringList values;
        for (int i = group_count; i < column_count; ++i)
            values << value_text(q.value(i));
        builder.add_texts(key, values);
    }
    return builder.groups();
}

bool row_group_differs(const row_groups& a, const row_groups& b, const QString& key) {
    // A key missing from one map yields a default row_group with an empty digest. A SHA-1 digest
    // is never empty, so presence on one side only counts as differing, while absence on both
    // counts as equal.
    return a.value(key).digest != b.value(key).digest;
}

} // namespace corvane
