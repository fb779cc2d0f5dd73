#pragma once
// Short forms for the statements and counts a test writes itself: its own SQL, with any value
// that comes from a case bound.
#include "platform/db/database.h"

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

} // namespace corvane::test
