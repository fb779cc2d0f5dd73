#pragma once
// What a day remembers of the file (day_stored_state), group by group, as sorted lines a test can
// compare: one line per booking or requirement group with its digest.
#include "roster/model/day_stored_state.h"

#include <QStringList>

namespace corvane::test {

inline QStringList stored_groups(const day_stored_state& stored) {
    QStringList groups;
    for (auto it = stored.bookings.cbegin(); it != stored.bookings.cend(); ++it)
        groups << it.key() + u' ' + QString::fromLatin1(it.value().digest.toHex());
    for (auto it = stored.parameters.cbegin(); it != stored.parameters.cend(); ++it)
        groups << QStringLiteral("requirement ") + it.key() + u' ' +
                      QString::fromLatin1(it.value().digest.toHex());
    groups.sort();
    return groups;
}

} // namespace corvane::test
