#include "app/csv_fields.h"

namespace corvane {

QString pop_comma_separated_item(QString& line, int start) {
    const QString rest = line.mid(qMax(0, start - 1));
    const qsizetype comma = rest.indexOf(u',');
    if (comma < 0) {
        line.clear();
        return rest;
    }
    // A comma that ends the line leaves nothing after it: the line becomes empty.
    line = rest.mid(comma + 1);
    return rest.left(comma);
}

} // namespace corvane
