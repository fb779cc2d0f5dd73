#pragma once
#include <QList>

namespace corvane {

// A class's work rule: at most Maximum_Days worked within For_Duration days. Work rules and
// preferred work rules share the table; each grid shows one kind.
struct work_rule_row {
    qint64 rowid = 0;
    int Maximum_Days = 0;
    int For_Duration = 0;
};

enum work_rule_column { rule_maximum_days = 1, rule_within_days = 2 };

QList<work_rule_row> load_work_rules(int class_id, bool preferred);
// A new rule of the kind: 1 day within 1.
void add_work_rule(int class_id, bool preferred);
void delete_work_rule(qint64 rowid);

// Whether a typed value may replace the cell: digits only, not 0, and the maximum days below the
// days within which they count (the other cell of the row, as it stands).
bool accept_work_rule_cell(int column, const QString& typed, const work_rule_row& row);
void update_work_rule_cell(qint64 rowid, int column, int value);

} // namespace corvane
