/*
 * Builds both sides of a database upgrade for tests. make_old_program_database rewrites the open
 * main database into the older layout and version. make_upgrade_database writes a separate file
 * holding the two upgrades and the step rows it is given, such as standard_upgrade_steps.
 * prepare_upgrades then opens that file read-only as g_upgrade_database and copies its upgrades
 * across. table_columns reads a table's layout back for comparison, and the upgrade file must be
 * written and closed before prepare_upgrades opens it.
 */
#pragma once
// A program database at 10.040 in an older layout (bookings with from_period/to_period) and an
// upgrade database with 10.040 -> 10.050 -> 10.053 that uses every step type.
#include "app/folders.h"
#include "app/preferences.h"
#include "app/versions.h"
#include "data/ztable_upgrade.h"
#include "platform/db/database.h"
#include "support/sql_helpers.h"

#include <QDir>
#include <QFileInfo>

namespace corvane::test {

// One row of upgrade_sql, with fields in the table's column order. A null QString field is written
// as SQL NULL, and ordinal_position is already a QVariant, so {} gives NULL too.
struct upgrade_step_row {
    int upgrade_id;
    double sequence_nr;
    int upgrade_type;
    QString table_name;
    QString field_name;
    QVariant ordinal_position;
    QString sql_string;
    QString code_to_execute;
};

// Upgrade 1 takes 10.040 to 10.050 and upgrade 2 takes 10.050 to 10.053. Each upgrade_type value
// from 0 to 8 appears at least once. The rows include one whose SQL is not a statement, a second
// insert of id 1 guarded by ON CONFLICT DO NOTHING, and code names with surrounding spaces.
inline QList<upgrade_step_row> standard_upgrade_steps() {
    return {
        {1,
         1,
         1,
         {},
         {},
         {},
         QStringLiteral("ALTER TABLE Roster_Booking ADD COLUMN start_datetime TEXT"),
         {}},
        {1,
         2,
         3,
         {},
         {},
         {},
         QStringLiteral("ALTER TABLE Roster_Booking ADD COLUMN finish_datetime TEXT"),
         {}},
        {1, 3, 7, {}, {}, {}, {}, QStringLiteral("update_roster_bookings_start_finish_times")},
        {1,
         4,
         2,
         QStringLiteral("Roster_Booking"),
         QStringLiteral("break_period_count"),
         5,
         QStringLiteral("ALTER TABLE Roster_Booking ADD COLUMN break_period_count INTEGER DEFAULT 0"),
         {}},
        {1, 5, 0, {}, {}, {}, QStringLiteral("this is no statement"), {}},
        {2,
         1,
         4,
         {},
         {},
         {},
         QStringLiteral("CREATE TABLE upgrade_scratch (id INTEGER PRIMARY KEY, note TEXT)"),
         {}},
        {2, 2, 5, QStringLiteral("upgrade_note"), {}, {}, QStringLiteral("upgrade_scratch"), {}},
        {2, 3, 6, {}, {}, {}, QStringLiteral("INSERT INTO upgrade_note (id, note) VALUES (1, 'first')"), {}},
        {2,
         4,
         6,
         {},
         {},
         {},
         QStringLiteral("INSERT INTO upgrade_note (id, note) VALUES (1, 'again') ON CONFLICT DO NOTHING"),
         {}},
        {2, 5, 7, {}, {}, {}, {}, QStringLiteral("  update_employee_availability_times  ")},
        {2, 6, 8, {}, {}, {}, {}, {}},
    };
}

// Turns the open program database into a 10.040 one: bookings in their older layout, with an
// index, a split shift (two bookings of one employee, date, location and job) and a booking past
// midnight; one availability range without its times.
inline void make_old_program_database() {
    // Recreated without start_datetime, finish_datetime and break_period_count, which the standard
    // steps add.
    run(QStringLiteral("DROP TABLE Roster_Booking"));
    run(QStringLiteral("CREATE TABLE Roster_Booking (Employee_Id INTEGER, \"Date\" TEXT COLLATE NOCASE,"
                       " Location_Id INTEGER, Job_Description_Id INTEGER,"
                       " Actual INTEGER NOT NULL DEFAULT 0 CHECK (Actual IN (0, 1)),"
                       " from_period INTEGER, to_period INTEGER)"));
    run(QStringLiteral(
        "CREATE INDEX Roster_Booking_by_employee_id_date ON Roster_Booking (Employee_Id, \"Date\")"));
    // Roster day from 06:00 (actual period 25 of 96): roster period 13 starts 09:00, 80 ends 02:00 next day.
    update_user_preference(QStringLiteral("roster_period_count"), 96);
    update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 25);
    // With 15-minute periods starting at 06:00, employee 7 works 09:00-11:00 (13-20) and
    // 15:00-17:00 (37-44). Employee 8 works 70-80, from 23:15 to 02:00.
    run(QStringLiteral(
        "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual,"
        " from_period, to_period) VALUES"
        " (7, '2007-03-05 00:00:00', 1, 1, 0, 13, 20),"
        " (7, '2007-03-05 00:00:00', 1, 1, 0, 37, 44),"
        " (8, '2007-03-05 00:00:00', 1, 1, 0, 70, 80)"));
    run(QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period)"
                       " VALUES (7, 1, 37, 40)"));
    // Both the stored version and the globals are set. The required version equals the last
    // upgrade's to_version, so the chain reaches it.
    update_database_version_nr(QStringLiteral("10.040"));
    g_database_version = QStringLiteral("10.040");
    g_required_database_version = QStringLiteral("10.053");
}

inline QString upgrade_file_in(const QString& home) {
    return home + QStringLiteral("corvanedatabase/corvanedatabaseupgrade/corvanedatabaseupgrade.kdb");
}

// Writes the upgrade database at the path with the two upgrades and the given steps.
inline void make_upgrade_database(const QString& path, const QList<upgrade_step_row>& steps) {
    // create_database needs the folder, and the path may lie outside the environment's folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A named connection of its own, so the main connection stays open.
    const QString connection = QStringLiteral("upgrade_fixture");
    db::create_database(path, connection);
    db::execute(QStringLiteral("CREATE TABLE upgrade (upgrade_id INTEGER PRIMARY KEY, from_version TEXT,"
                               " to_version TEXT)"),
                {}, {}, connection);
    db::execute(
        QStringLiteral("CREATE TABLE upgrade_sql (upgrade_id INTEGER, sequence_nr REAL, upgrade_type INTEGER,"
                       " table_name TEXT, field_name TEXT, ordinal_position INTEGER, sql_string TEXT,"
                       " code_to_execute TEXT)"),
        {}, {}, connection);
    db::execute(
        QStringLiteral("INSERT INTO upgrade VALUES (1, ' 10.040 ', '10.050'), (2, '10.050', '10.053')"), {},
        {}, connection);
    for (const upgrade_step_row& step : steps)
        db::execute(
            QStringLiteral("INSERT INTO upgrade_sql VALUES (:id, :seq, :type, :table, :field, :position,"
                           " :sql, :code)"),
            {{QStringLiteral(":id"), step.upgrade_id},
             {QStringLiteral(":seq"), step.sequence_nr},
             {QStringLiteral(":type"), step.upgrade_type},
             {QStringLiteral(":table"), step.table_name.isNull() ? QVariant() : QVariant(step.table_name)},
             {QStringLiteral(":field"), step.field_name.isNull() ? QVariant() : QVariant(step.field_name)},
             {QStringLiteral(":position"), step.ordinal_position},
             {QStringLiteral(":sql"), step.sql_string.isNull() ? QVariant() : QVariant(step.sql_string)},
             {QStringLiteral(":code"),
              step.code_to_execute.isNull() ? QVariant() : QVariant(step.code_to_execute)}},
            {}, connection);
    // Closed so that prepare_upgrades can open the finished file read-only.
    db::close_database(connection);
}

// Opens the upgrade database and copies its upgrades in, as the version check does.
inline void prepare_upgrades(const QString& path) {
    db::open_read_only_database(path, g_upgrade_database);
    // "10.040" becomes 10.04 here, and this runs before the copy.
    delete_pending_upgrades_after_version(g_database_version.toDouble());
    copy_upgrades_from_upgrade_database();
}

inline QStringList table_columns(const QString& table) {
    QStringList names;
    // Names in cid order, which is the order the columns were declared or added, so a test can
    // compare a layout before and after an upgrade.
    db::query q(QStringLiteral("SELECT name FROM pragma_table_info(:table) ORDER BY cid"));
    q.bind(QStringLiteral(":table"), table).exec();
    while (q.next())
        names << q.value(0).toString();
    return names;
}

} // namespace corvane::test
