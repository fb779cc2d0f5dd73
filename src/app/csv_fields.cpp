#include "app/csv_fields.h"

namespace corvane {

QString pop_comma_separated_item(QString& line, int start) {
    const qsizetype from = qMax<qsizetype>(0, start - 1);
    const qsizetype last = line.size() - 1;
    qsizetype at = line.indexOf(u',', from);
    if (at < 0)
        at = last;

    QString field;
    if (at == last) {
        // The last field of the line; a comma that ends the line separates nothing.
        field = line.mid(from);
        if (field.endsWith(u','))
            field.chop(1);
        line.clear();
    } else {
        field = line.mid(from, at - from);
        line = line.mid(at + 1);
    }
    return field;
}

} // namespace corvane
