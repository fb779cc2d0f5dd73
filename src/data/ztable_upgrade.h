#pragma once
#include <QList>
#include <QString>

namespace corvane {

// One row of the table `upgrade`: a step from one database version to the next, and whether it
// has run in this database.
struct upgrade_record {
    int upgrade_id = 0;
    QString from_version;
    QString to_version;
    int successful_implementation = 0; // -1 once it has run, 0 while pending
};

// The connection under which the upgrade database is opened, beside the program database
// (db::open_database(path, g_upgrade_database)).
inline const QString g_upgrade_database = QStringLiteral("corvane_upgrade");

// Drops pending upgrades that start above the given database version.
void delete_pending_upgrades_after_version(double version);
// Copies every upgrade of the upgrade database into the program database as pending; an upgrade
// the program database already knows (run or pending) is left as it is.
void copy_upgrades_from_upgrade_database();
// The two halves of the copy: the upgrades the upgrade database lists (raises when it has no
// upgrade or upgrade_sql table), and their rows written as pending in one transaction.
QList<upgrade_record> read_upgrades_from_upgrade_database();
void insert_upgrades(const QList<upgrade_record>& upgrades);
// Drops the pending upgrades above the version and writes the upgrades read, in one transaction:
// either both happen or neither.
void replace_pending_upgrades(double version, const QList<upgrade_record>& upgrades);
// Adds one upgrade row; a row whose id is already there is skipped without a message.
void insert_upgrade(const upgrade_record& upgrade);
// The smallest to_version of the pending upgrades above g_database_version; empty (after a
// message) when there is none.
QString get_minimum_upgrade_version_required();
// Fills the record with the pending upgrade that leads to that smallest version; when there is
// none, says so and leaves the record as it was.
void get_next_required_upgrade(upgrade_record& upgrade);
// Every pending upgrade, whatever its versions.
int count_pending_upgrades();
void set_upgrade_implemented(int upgrade_id);
// The number of statements of the upgrade in the upgrade database; 0 after a message.
int get_upgrade_sequence_step_count(int upgrade_id);

} // namespace corvane
