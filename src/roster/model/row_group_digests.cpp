#include "roster/model/row_group_digests.h"

#include "platform/db/database.h"

#include <QCryptographicHash>
#include <algorithm>

namespace corvane {

QString row_group_key(const QVariantList& key) {
    QStringList parts;
    for (const QVariant& value : key)
        parts << value.toString();
    return parts.join(u'|');
}

row_groups read_row_groups(const row_group_layout& layout, const QDate& first, const QDate& last,
                           const QString& schema) {
    const QString table = schema.isEmpty() ? layout.table : schema + u'.' + layout.table;
    const QString date = u'"' + layout.date_column + u'"';
    db::query q(QStringLiteral("SELECT ") +
                    (layout.group_columns + layout.value_columns).join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + date +
                    QStringLiteral(" BETWEEN :first AND :last"),
                QStringLiteral("read_row_groups"));
    q.bind(QStringLiteral(":first"), first);
    q.bind(QStringLiteral(":last"), last);
    q.exec();
    const int group_count = static_cast<int>(layout.group_columns.size());
    const int column_count = group_count + static_cast<int>(layout.value_columns.size());
    QHash<QString, QStringList> rows;
    QHash<QString, QVariantList> keys;
    while (q.next()) {
        QVariantList key;
        for (int i = 0; i < group_count; ++i)
            key << q.value(i);
        QStringList values;
        for (int i = group_count; i < column_count; ++i)
            values << q.value(i).toString();
        const QString key_text = row_group_key(key);
        rows[key_text] << values.join(u'|');
        keys.insert(key_text, key);
    }
    row_groups groups;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        // The order the rows were written in does not count.
        std::sort(it.value().begin(), it.value().end());
        groups.insert(it.key(), row_group{keys.value(it.key()),
                                          QCryptographicHash::hash(it.value().join(u'\n').toUtf8(),
                                                                   QCryptographicHash::Sha1)});
    }
    return groups;
}

bool row_group_differs(const row_groups& a, const row_groups& b, const QString& key) {
    return a.value(key).digest != b.value(key).digest;
}

} // namespace corvane
