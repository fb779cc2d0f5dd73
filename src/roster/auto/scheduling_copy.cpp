#include "roster/auto/scheduling_copy.h"

#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "roster/model/day_stored_state.h"

#include <QRegularExpression>
#include <QSet>

namespace corvane {

namespace {

const QString source = QStringLiteral("scheduling_copy");

row_group_layout required_shift_groups() {
    return {QStringLiteral("required_shift"),
            QStringLiteral("date"),
            {QStringLiteral("\"date\""), QStringLiteral("location_id"), QStringLiteral("class_id"),
             QStringLiteral("job_description_id")},
            {QStringLiteral("schedule_sequence_nr"), QStringLiteral("required_staff_count"),
             QStringLiteral("start_period"), QStringLiteral("start_time24hr"), QStringLiteral("end_period"),
             QStringLiteral("end_time24hr"), QStringLiteral("fulfilled_staff_count"),
             QStringLiteral("fulfilled")}};
}

// The shared table's definition and indexes, made again in the TEMP schema, and its rows copied
// with their rowids (the order of rows read "by rowid" stays). Returns the table's columns.
QStringList copy_table(const QString& table) {
    const QString create =
        db::scalar(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = :name"),
                   {{QStringLiteral(":name"), table}}, source)
            .toString();
    static const QRegularExpression create_table(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (!create_table.match(create).hasMatch())
        throw run_time_error(err_database, source, QStringLiteral("The table %1 is missing.").arg(table));
    db::execute(QString(create).replace(create_table, QStringLiteral("CREATE TEMP TABLE ")), {}, source);

    QStringList indexes;
    {
        db::query q(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'index'"
                                   " AND tbl_name = :name AND sql IS NOT NULL"),
                    source);
        q.bind(QStringLiteral(":name"), table);
        q.exec();
        while (q.next())
            indexes << q.value(0).toString();
    }
    static const QRegularExpression create_index(
        QStringLiteral("^(\\s*CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?)"),
        QRegularExpression::CaseInsensitiveOption);
    for (QString index : indexes)
        db::execute(index.replace(create_index, QStringLiteral("\\1temp.")), {}, source);

    QStringList columns;
    {
        db::query q(QStringLiteral("PRAGMA main.table_info(") + table + u')', source);
        q.exec();
        while (q.next())
            columns << u'"' + q.value(1).toString() + u'"';
    }
    const QString list = columns.join(QStringLiteral(", "));
    db::execute(
        QStringLiteral("INSERT INTO temp.%1 (rowid, %2) SELECT rowid, %2 FROM main.%1").arg(table, list), {},
        source);
    return columns;
}

// Rows of `alias` in a group listed in temp.scheduling_changed_groups.
QString in_changed_group(const row_group_layout& layout, const QString& alias) {
    QStringList parts;
    for (qsizetype i = 0; i < layout.group_columns.size(); ++i)
        parts << QStringLiteral("g.k%1 IS %2.%3").arg(i).arg(alias, layout.group_columns[i]);
    return QStringLiteral("EXISTS (SELECT 1 FROM temp.scheduling_changed_groups g WHERE ") +
           parts.join(QStringLiteral(" AND ")) + u')';
}

// Whether `alias` has a row with the same rowid and values as `other`.
QString same_row(const QStringList& columns, const QString& alias, const QString& other) {
    QStringList parts{QStringLiteral("%1.rowid = %2.rowid").arg(alias, other)};
    for (const QString& column : columns)
        parts << QStringLiteral("%1.%3 IS %2.%3").arg(alias, other, column);
    return parts.join(QStringLiteral(" AND "));
}

// Lists the groups in temp.scheduling_changed_groups (k0, k1, ... as the group's key).
void list_changed_groups(const QList<row_group>& groups) {
    db::execute(QStringLiteral("DELETE FROM temp.scheduling_changed_groups"), {}, source);
    for (const row_group& group : groups) {
        QStringList columns;
        QStringList values;
        for (qsizetype i = 0; i < group.key.size(); ++i) {
            columns << QStringLiteral("k%1").arg(i);
            values << QStringLiteral(":k%1").arg(i);
        }
        db::query q(QStringLiteral("INSERT INTO temp.scheduling_changed_groups (%1) VALUES (%2)")
                        .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                    source);
        for (qsizetype i = 0; i < group.key.size(); ++i)
            q.bind(values[i], group.key[i]);
        q.exec();
    }
}

} // namespace

scheduling_copy::scheduling_copy(const QDate& first, const QDate& last) : first_(first), last_(last) {
    try {
        for (const row_group_layout& layout :
             {booking_groups(true), parameter_groups(true), required_shift_groups()}) {
            copied_ << layout.table;
            const QStringList columns = copy_table(layout.table);
            tables_.append({layout, columns, read_row_groups(layout, first_, last_, QStringLiteral("temp"))});
        }
        copied_ << QStringLiteral("scheduling_changed_groups");
        db::execute(QStringLiteral("CREATE TEMP TABLE scheduling_changed_groups (k0, k1, k2, k3)"), {},
                    source);
        db::execute(QStringLiteral("CREATE INDEX temp.scheduling_changed_groups_by_key"
                                   " ON scheduling_changed_groups (k0, k1, k2, k3)"),
                    {}, source);
        // The candidate work table is refilled by every search: the run's own, never written back.
        copied_ << QStringLiteral("employee_list");
        copy_table(QStringLiteral("employee_list"));
    } catch (...) {
        drop();
        throw;
    }
}

scheduling_copy::~scheduling_copy() {
    try {
        drop();
    } catch (...) {
        // A destructor must not throw; the TEMP tables go with the connection at the latest.
    }
}

void scheduling_copy::drop() {
    while (!copied_.isEmpty())
        db::execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + copied_.takeLast(), {}, source);
}

bool scheduling_copy::publish() {
    // What the run changed is known before the shared file is locked.
    QList<QList<row_group>> changed;
    for (const table_copy& t : tables_) {
        const row_groups mine = read_row_groups(t.layout, first_, last_, QStringLiteral("temp"));
        QSet<QString> keys(t.at_copy.keyBegin(), t.at_copy.keyEnd());
        for (auto it = mine.keyBegin(); it != mine.keyEnd(); ++it)
            keys.insert(*it);
        QList<row_group> groups;
        for (const QString& key : keys)
            if (row_group_differs(t.at_copy, mine, key))
                groups << (mine.contains(key) ? mine.value(key) : t.at_copy.value(key));
        changed << groups;
    }

    db::transaction transaction(db::main_connection, db::transaction::writes::shared_file);
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        const row_groups now = read_row_groups(tables_[i].layout, first_, last_, QStringLiteral("main"));
        for (const row_group& group : changed[i])
            if (row_group_differs(tables_[i].at_copy, now, row_group_key(group.key)))
                return false;
    }
    // Within a changed group only the rows that differ go and come: a row the run left alone keeps
    // its place, and the new rows are added in the order the run wrote them, so that whatever reads
    // rows in stored order finds them as the run did.
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        const table_copy& t = tables_[i];
        if (changed[i].isEmpty())
            continue;
        list_changed_groups(changed[i]);
        const QString table = t.layout.table;
        // Every changed group is dated within the copy's dates: the date narrows the rows looked at
        // to those days (through the table's date index) while the write lock is held.
        const QString dated = QStringLiteral(" AND %1.\"%2\" BETWEEN :first AND :last");
        db::execute(
            QStringLiteral("DELETE FROM main.%1 WHERE %2 AND NOT EXISTS (SELECT 1 FROM temp.%1 t WHERE %3)")
                    .arg(table, in_changed_group(t.layout, QStringLiteral("main.") + table),
                         same_row(t.columns, QStringLiteral("t"), QStringLiteral("main.") + table)) +
                dated.arg(QStringLiteral("main.") + table, t.layout.date_column),
            {{QStringLiteral(":first"), first_}, {QStringLiteral(":last"), last_}}, source);
        const QString columns = t.columns.join(QStringLiteral(", "));
        db::execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM temp.%1 t WHERE %3"
                                   " AND NOT EXISTS (SELECT 1 FROM main.%1 m WHERE %4)%5 ORDER BY t.rowid")
                        .arg(table, columns, in_changed_group(t.layout, QStringLiteral("t")),
                             same_row(t.columns, QStringLiteral("m"), QStringLiteral("t")),
                             dated.arg(QStringLiteral("t"), t.layout.date_column)),
                    {{QStringLiteral(":first"), first_}, {QStringLiteral(":last"), last_}}, source);
    }
    transaction.commit();
    drop();
    return true;
}

} // namespace corvane
