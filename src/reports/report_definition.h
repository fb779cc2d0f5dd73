#pragma once
// A report definition: one JSON file in the reports folder that says what to read (one SELECT
// over the work tables), how to group and order it, which columns to print and how, and the texts
// above and below. The engine fixes the layout; a definition only chooses from it.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace corvane {

enum class report_alignment { left, right, centre };

struct report_column {
    QString field;     // a column of the query's result
    QString caption;   // may hold {roster_day:N}, the name of roster day N
    double width = 20; // millimetres
    report_alignment alignment = report_alignment::left;
    QString format;       // "", "00.00", "##0.0000" or "hh:nn"
    QString colour_field; // coloured_slots: a result column with the job description to colour by
    bool box = false;     // each row's cell is a ruled box, to sign or write in
};

struct report_group {
    QString key;             // the result column whose change starts a group
    QString header;          // text with {column} of the group's first row
    QString footer;          // label of the group's totals row; empty: no footer
    QStringList totals;      // columns summed in the footer
    bool page_break = false; // every group after the first starts a page
    // The column heads follow each header of the group instead of opening the report, with their
    // captions' {column} placeholders read from the group's first row (heads that differ by group).
    bool heads = false;
};

// What the two drawn kinds read beside the rows (and the plain kind ignores).
enum class report_kind { table, timebar, coloured_slots };

struct report_definition {
    QString file_name;
    QString title;
    bool landscape = false;
    report_kind kind = report_kind::table;
    QString query;                 // one SELECT; {selection} stands where the formula's condition goes
    QMap<QString, QString> fields; // formula name ({Table.Column}) -> SQL expression
    QStringList order;             // ORDER BY terms
    QList<report_group> groups;
    QList<report_column> columns;
    QStringList totals; // columns summed at the end
    QString totals_label;
    QStringList header; // lines under the title
    QStringList footer; // lines at the foot of each page, beside "Page n of m"
    QString empty;      // text printed when the query returns no row
    double row_height = 0; // the least height of a detail row in millimetres (room to sign in)
    // Further SELECTs a drawn kind reads beside the rows (the time bar's hour captions and tallies).
    QMap<QString, QString> extra_queries;
};

// Reads a definition file. A file that is not a JSON object with a title, a query and at least
// one column (or a drawn kind) raises err_report_definition.
report_definition load_report_definition(const QString& path);
// The same from the text of a file.
report_definition parse_report_definition(const QByteArray& json, const QString& file_name);

} // namespace corvane
