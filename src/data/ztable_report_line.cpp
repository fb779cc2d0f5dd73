/*
 * Empties Report_Line and appends lines to it, numbering each new line within the insert statement
 * itself.
 */
#include "data/ztable_report_line.h"

#include "platform/db/database.h"

namespace corvane {

void delete_all_report_line() {
    db::execute(QStringLiteral("DELETE FROM Report_Line"), {}, QStringLiteral("delete_all_report_line"));
}

void insert_report_line(const QString& text, int week_day_nr) {
    QString stored = text;
    stored.replace(QStringLiteral("''"), QStringLiteral("'"));
    // The number is MAX(Line_Nr) over the whole table plus one, whatever week_day_nr the line has.
    db::execute(
        QStringLiteral("INSERT INTO Report_Line (Line_Nr, line_text, week_day_nr)"
                       " VALUES ((SELECT COALESCE(MAX(Line_Nr), 0) + 1 FROM Report_Line), :text, :group)"),
        {{QStringLiteral(":text"), stored}, {QStringLiteral(":group"), week_day_nr}},
        QStringLiteral("insert_report_line"));
}

} // namespace corvane
