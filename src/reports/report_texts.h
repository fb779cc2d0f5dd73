#pragma once
// The placeholders of a definition's texts:
//   {table.column}        the column's value in the first row of a table (the heading row);
//   {roster_day:N}        the weekday name of roster day N, N a number or a column of the row;
//   {roster_date:N}       the date of roster day N as "dd mmmm yyyy";
//   {column}              a column of the row the text belongs to (group headers);
//   {page} and {pages}    left for the painter, which alone knows them.
// Table and column names are checked against the database before they are read.
#include "reports/report_query.h"

#include <QHash>
#include <QString>

namespace corvane {

class report_text_context {
public:
    QString expand(const QString& text, const report_rows* rows = nullptr, int row = -1);

private:
    QVariant table_value(const QString& table, const QString& column);
    int first_day_nr();
    QDate week_date();
    QHash<QString, QVariant> cache_;
};

} // namespace corvane
