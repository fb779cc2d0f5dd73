/*
 * Reads and edits a class's work rules in Work_Rules, kept as two lists by Preference_Work_Rule
 * and addressed by rowid. A new rule is inserted as 1 day within 1. accept_work_rule_cell checks a
 * typed value against the row's other field, keeping the maximum days below the within-days value.
 * update_work_rule_cell then writes the accepted value into the column's field.
 */
#include "classes/class_work_rules.h"

#include "platform/db/database.h"

#include <QString>

namespace corvane {

QList<work_rule_row> load_work_rules(int class_id, bool preferred) {
    QList<work_rule_row> rows;
    db::query q(
        QStringLiteral("SELECT rowid, Maximum_Days, For_Duration FROM Work_Rules "
                       "WHERE Class_Id = :class_id AND Preference_Work_Rule = :preferred ORDER BY rowid"),
        QStringLiteral("load_work_rules"));
    q.bind(QStringLiteral(":class_id"), class_id);
    q.bind(QStringLiteral(":preferred"), preferred ? 1 : 0);
    q.exec();
    while (q.next())
        rows << work_rule_row{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt()};
    return rows;
}

void add_work_rule(int class_id, bool preferred) {
    db::execute(
        QStringLiteral("INSERT INTO Work_Rules (Class_Id, Maximum_Days, For_Duration, Preference_Work_Rule) "
                       "VALUES (:class_id, 1, 1, :preferred)"),
        {{QStringLiteral(":class_id"), class_id}, {QStringLiteral(":preferred"), preferred ? 1 : 0}},
        QStringLiteral("add_work_rule"));
}

void delete_work_rule(qint64 rowid) {
    db::execute(QStringLiteral("DELETE FROM Work_Rules WHERE rowid = :rowid"),
                {{QStringLiteral(":rowid"), rowid}}, QStringLiteral("delete_work_rule"));
}

bool accept_work_rule_cell(int column, const QString& typed, const work_rule_row& row) {
    // Only one to four plain digits pass: "12" passes, while "-3", " 5" and "10000" fail. Zero is
    // refused after conversion, so "0000" fails too.
    if (typed.isEmpty() || typed.size() > 4)
        return false;
    for (const QChar c : typed) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const int days = typed.toInt();
    if (days == 0)
        return false;
    // For a rule of 3 days within 7, the maximum may become 1 to 6 and the within value 4 to 9999.
    if (column == rule_maximum_days)
        return days < row.For_Duration;
    if (column == rule_within_days)
        return days > row.Maximum_Days;
    // Any other column is refused.
    return false;
}

void update_work_rule_cell(qint64 rowid, int column, int value) {
    // Any column other than maximum days writes For_Duration. The field name comes from one of
    // these two literals only.
    const QString field =
        column == rule_maximum_days ? QStringLiteral("Maximum_Days") : QStringLiteral("For_Duration");
    db::execute(QStringLiteral("UPDATE Work_Rules SET %1 = :value WHERE rowid = :rowid").arg(field),
                {{QStringLiteral(":value"), value}, {QStringLiteral(":rowid"), rowid}},
                QStringLiteral("update_work_rule_cell"));
}

} // namespace corvane
