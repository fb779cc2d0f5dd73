/*
 * Keeps the upgrade table of the program database in step with a separate upgrade database opened
 * under g_upgrade_database. Upgrades are read from that database, written here as pending with
 * rows whose id already exists skipped, and then taken one at a time. The next one is the pending
 * upgrade with the smallest to_version above g_database_version. Its statement count comes from
 * upgrade_sql in the upgrade database, and set_upgrade_implemented marks it as run. Versions are
 * stored as text and compared as numbers: through CAST ... AS REAL in SQL and version_number on
 * the C++ side.
 */
#include "data/ztable_upgrade.h"

#include "app/versions.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

#include <QList>

namespace corvane {


namespace {

// Versions are texts that read as numbers ("10.053"). They are compared as numbers on both
// sides of the comparison, so "10.053" and "10.0530" are the same version.
double version_number(const QString& version) {
    return version.trimmed().toDouble();
}

// A version handed over as a single-precision number carries binary noise (10.052f is
// 10.05200004...); written with a single's seven digits it is the version as typed again.
double single_version(double version) {
    // A double that already has seven or fewer significant digits comes back unchanged; one with
    // more is rounded to seven.
    return QString::number(version, 'g', 7).toDouble();
}

} // namespace

void delete_pending_upgrades_after_version(double version) {
    // Only pending rows are dropped; an upgrade that has run stays even when its from_version is
    // above the version.
    db::execute(QStringLiteral("DELETE FROM upgrade"
                               " WHERE CAST(from_version AS REAL) > :version"
                               "   AND successful_implementation = 0"),
                {{QStringLiteral(":version"), single_version(version)}},
                QStringLiteral("delete_pending_upgrades_after_version"));
}

QList<upgrade_record> read_upgrades_from_upgrade_database() {
    // Both statements carry the copy's name as their source, since this read is one half of that
    // copy.
    const QString source = QStringLiteral("copy_upgrades_from_upgrade_database");
    QList<upgrade_record> upgrades;
    {
        // The block ends q before the upgrade_sql count runs on the same connection.
        db::query q(
            QStringLiteral("SELECT upgrade_id, from_version, to_version FROM upgrade ORDER BY upgrade_id"),
            source, g_upgrade_database);
        q.exec();
        while (q.next()) {
            upgrade_record row;
            row.upgrade_id = q.integer(QStringLiteral("upgrade_id"));
            row.from_version = q.text(QStringLiteral("from_version"));
            row.to_version = q.text(QStringLiteral("to_version"));
            // Every upgrade read is stored as pending whatever its state was in the upgrade
            // database, whose flag column is not even selected.
            row.successful_implementation = 0;
            upgrades << row;
        }
    }
    // The steps are read later, one upgrade at a time: a file without them is no upgrade file.
    db::scalar(QStringLiteral("SELECT COUNT(*) FROM upgrade_sql"), {}, source, g_upgrade_database);
    return upgrades;
}

void insert_upgrades(const QList<upgrade_record>& upgrades) {
    // Every row is written in one transaction, committed only after the last insert.
    db::transaction guard;
    for (const upgrade_record& row : upgrades)
        insert_upgrade(row);
    guard.commit();
}

void copy_upgrades_from_upgrade_database() {
    insert_upgrades(read_upgrades_from_upgrade_database());
}

void replace_pending_upgrades(double version, const QList<upgrade_record>& upgrades) {
    db::transaction guard;
    // The delete comes first so that rows read again with the ids of just-dropped pending upgrades
    // are inserted instead of being skipped by ON CONFLICT DO NOTHING.
    delete_pending_upgrades_after_version(version);
    insert_upgrades(upgrades);
    guard.commit();
}

void insert_upgrade(const upgrade_record& upgrade) {
    // The key on upgrade_id keeps an upgrade that has already run from being copied in again
    // as pending: the repeated row is dropped.
    db::execute(
        QStringLiteral("INSERT INTO upgrade (upgrade_id, from_version, to_version, successful_implementation)"
                       " VALUES (:id, :from_version, :to_version, :done)"
                       " ON CONFLICT DO NOTHING"),
        {{QStringLiteral(":id"), upgrade.upgrade_id},
         {QStringLiteral(":from_version"), upgrade.from_version.trimmed()},
         {QStringLiteral(":to_version"), upgrade.to_version.trimmed()},
         {QStringLiteral(":done"), db::flag_to_db(upgrade.successful_implementation)}},
        QStringLiteral("insert_upgrade"));
}

QString get_minimum_upgrade_version_required() {
    // MIN over no matching rows still yields one row, holding NULL.
    const QVariant minimum = db::scalar(QStringLiteral("SELECT MIN(to_version) FROM upgrade"
                                                       " WHERE successful_implementation = 0"
                                                       "   AND CAST(to_version AS REAL) > :version"),
                                        {{QStringLiteral(":version"), version_number(g_database_version)}},
                                        QStringLiteral("get_minimum_upgrade_version_required"));
    // The null test catches the case of no pending upgrade above the current version; the invalid
    // test catches no row at all.
    if (!minimum.isValid() || minimum.isNull()) {
        message_box(QStringLiteral("Error: get_minimum_upgrade_version_required: no record returned"));
        return QString();
    }
    return minimum.toString().trimmed();
}

void get_next_required_upgrade(upgrade_record& upgrade) {
    // The subquery is the one used in get_minimum_upgrade_version_required. Several pending
    // upgrades may share that to_version, and ORDER BY upgrade_id puts the lowest id first.
    db::query q(QStringLiteral("SELECT upgrade_id, from_version, to_version, successful_implementation"
                               "  FROM upgrade"
                               " WHERE to_version = (SELECT MIN(upg2.to_version)"
                               "                       FROM upgrade upg2"
                               "                      WHERE upg2.successful_implementation = 0"
                               "                        AND CAST(upg2.to_version AS REAL) > :version)"
                               "   AND successful_implementation = 0"
                               " ORDER BY upgrade_id"),
                QStringLiteral("get_next_required_upgrade"));
    q.bind(QStringLiteral(":version"), version_number(g_database_version)).exec();
    // Only the first row is read; other upgrades with the same to_version wait for later calls.
    if (!q.next()) {
        message_box(QStringLiteral("Error: get_next_required_upgrade: no record returned"));
        return;
    }
    upgrade.upgrade_id = q.integer(QStringLiteral("upgrade_id"));
    upgrade.from_version = q.text(QStringLiteral("from_version"));
    upgrade.to_version = q.text(QStringLiteral("to_version"));
    upgrade.successful_implementation = q.flag16(QStringLiteral("successful_implementation"));
}

int count_pending_upgrades() {
    // Counts pending rows at or below the current version too, unlike the two queries above.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM upgrade WHERE successful_implementation = 0"), {},
                      QStringLiteral("count_pending_upgrades"))
        .toInt();
}

void set_upgrade_implemented(int upgrade_id) {
    // An unknown id updates no row and gives no message.
    db::execute(QStringLiteral("UPDATE upgrade SET successful_implementation = 1 WHERE upgrade_id = :id"),
                {{QStringLiteral(":id"), upgrade_id}}, QStringLiteral("set_upgrade_implemented"));
}

int get_upgrade_sequence_step_count(int upgrade_id) {
    // Counted in the upgrade database, not the program database.
    const int count = db::scalar(QStringLiteral("SELECT COUNT(*) FROM upgrade_sql WHERE upgrade_id = :id"),
                                 {{QStringLiteral(":id"), upgrade_id}},
                                 QStringLiteral("get_upgrade_sequence_step_count"), g_upgrade_database)
                          .toInt();
    // Zero also when the upgrade database does not know the id at all.
    if (count == 0) {
        message_box(QStringLiteral("Error: get_upgrade_sequence_step_count: 0 value returned: Id = %1")
                        .arg(upgrade_id));
        return 0;
    }
    return count;
}

} // namespace corvane
