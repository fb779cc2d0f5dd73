#pragma once
#include "data/ztable_upgrade.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace corvane {

// One step of an upgrade, as the upgrade database's upgrade_sql lists it: texts trimmed, null
// read as empty text or 0.
struct upgrade_step {
    int upgrade_type = 0;
    QString sequence_nr;
    QString table_name;
    QString field_name;
    int ordinal_position = 0;
    QString sql_string;
    QString code_to_execute;
};

// The steps of an upgrade in sequence_nr order, from the upgrade database.
QList<upgrade_step> read_upgrade_steps(int upgrade_id);

// What the upgrade window shows of a run: the progress bar's maximum and value.
struct upgrade_display {
    std::function<void(int)> set_maximum;
    std::function<void(int)> set_value;
};

// Runs every step of the upgrade on the program database in one transaction, and with them
// records the new database version and the upgrade as implemented. True when it committed;
// false after the messages of a failure, with everything rolled back. `completion` gets the
// success text. When the file stays busy everything is rolled back too, and the busy failure is
// passed on without the step's report (which is logged) for the window to tell.
bool perform_next_required_database_upgrade(int upgrade_id, const QString& from_version,
                                            const QString& to_version, const upgrade_display& display,
                                            QString& completion);

// The code step of that name (surrounding blanks ignored, capitals count); false, with the
// message in `problem`, for a name that is none.
bool execute_upgrade_code(const QString& name, QString& problem);
// The two code steps. Each row is addressed by its rowid and written in a nested transaction.
void update_employee_availability_times();
void update_roster_bookings_start_finish_times();

// The history lists of the upgrade window: "from to to : Success" for upgrades run, and
// "from to to : Required" for those pending above the current version.
struct upgrade_history {
    QStringList performed;
    QStringList required;
};
upgrade_history load_database_upgrade_history();

} // namespace corvane

namespace corvane {

// What the upgrade window shows after loading and after each click.
enum class upgrade_window_state {
    unchanged,   // another version, but nothing pending: the window stays as it is
    upgrade,     // the next target version and the Upgrade Now button
    at_required, // the notice that the database is at the correct version
};
// Decides the state from the stored version (read afresh, compared as a number) and the pending
// upgrades; `target` gets the next target version in the upgrade state.
upgrade_window_state prepare_for_upgrade(const QString& required_version, QString& target);

// One click of Upgrade Now: the next pending upgrade above the current version is run; true
// when it committed (g_database_version then names its target). `looked_up`, when given, gets the
// upgrade that was looked up: an empty to_version when none was pending.
bool upgrade_now(const upgrade_display& display, QString& completion, upgrade_record* looked_up = nullptr);

} // namespace corvane
