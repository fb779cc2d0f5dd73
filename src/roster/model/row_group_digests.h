#pragma once
// Rows of a table grouped by some of their columns, each group kept as a digest of its rows' values
// in any order: two readings of the same rows give the same digests, however the rows were written
// in between. What a planner read is compared with what the database holds later this way.
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace corvane {

// Which rows and how they group. Table and column names come from our own code only.
struct row_group_layout {
    QString table;
    QString date_column;       // rows with a date in the range read
    QStringList group_columns; // the group's key
    QStringList value_columns; // the rest of a row
};

struct row_group {
    QVariantList key; // the values of the group columns
    QByteArray digest;
};

// Group key text ("12|0") -> group.
using row_groups = QHash<QString, row_group>;

// The key text of a group from the values of its group columns.
QString row_group_key(const QVariantList& key);

// Narrows a reading to the rows whose column (one of our own names) holds the value.
struct row_group_filter {
    QString column;
    QVariant value;
};

// The groups of the rows dated first..last of the table in the schema ("main" or "temp"; empty:
// whichever the table's name finds), all of them or those the filter keeps.
row_groups read_row_groups(const row_group_layout& layout, const QDate& first, const QDate& last,
                           const QString& schema = QString(), const std::optional<row_group_filter>& filter = {});

// Groups made from rows known in memory (rows just written), digested exactly as a reading of the
// same rows digests them: each value is given as it was bound to the statement that wrote it.
class row_group_builder {
public:
    void add(const QVariantList& key, const QVariantList& bound_values);
    // A group with no rows, so that taking the groups removes what an older reading held of it.
    void add_empty(const QVariantList& key);
    // Puts the groups made into `groups`, replacing groups of the same keys.
    void replace_in(row_groups& groups) const;
    row_groups groups() const;

private:
    void add_texts(const QVariantList& key, const QStringList& values);
    friend row_groups read_row_groups(const row_group_layout&, const QDate&, const QDate&, const QString&,
                                      const std::optional<row_group_filter>&);
    QHash<QString, QStringList> rows_;
    QHash<QString, QVariantList> keys_;
};

// Whether a group differs between two readings (a group missing from one reading has no rows).
bool row_group_differs(const row_groups& a, const row_groups& b, const QString& key);

} // namespace corvane
