#pragma once
// Short forms for the statements and counts a test writes itself: its own SQL, with any value
// that comes from a case bound.
#include "platform/db/database.h"

#include <QStringList>

namespace corvane::test {

inline void run(const QString& sql) {
    db::execute(sql);
}

inline int count(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds = {}) {
    return db::scalar(sql, binds).toInt();
}

inline int count_rows(const QString& table) {
    return count(QStringLiteral("SELECT COUNT(*) FROM ") + table);
}

// The first column of every row of a query, in the order returned.
inline QList<int> column_ints(const QString& sql) {
    db::query q(sql);
    q.exec();
    QList<int> values;
    while (q.next())
        values << q.integer(0);
    return values;
}

// The first column of every row of a query as text, in the order returned.
inline QStringList column_texts(const QString& sql) {
    db::query q(sql);
    q.exec();
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    return values;
}

// Each further row of an executed query as its first `columns` values joined by '|', in the order
// returned: rows a test compares as text.
inline QStringList joined_rows(db::query& q, int columns) {
    QStringList rows;
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < columns; ++i)
            fields << q.value(i).toString();
        rows << fields.join(u'|');
    }
    return rows;
}

} // namespace corvane::test
