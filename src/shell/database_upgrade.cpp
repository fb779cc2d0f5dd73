#include "shell/database_upgrade.h"

#include "app/preferences.h"
#include "app/versions.h"
#include "data/ztable_upgrade.h"
#include "platform/db/database.h"
#include "platform/db/sqlite_guard.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "platform/text_lines.h"
#include "roster/model/roster_time.h"
#include "shell/upgrade_sql_text.h"

#include <QDateTime>
#include <optional>

#include <sqlite3.h>

namespace corvane {

namespace {

// Each step failure becomes an err_database run_time_error, so the catch in the step loop builds
// its report from that error's number, source and description.
[[noreturn]] void step_error(const QString& source, const QString& description) {
    throw run_time_error(err_database, source, description);
}

// What a step's own SQL may not do: leave or end the upgrade's transaction (BEGIN, COMMIT, END,
// ROLLBACK, SAVEPOINT, RELEASE), reach another file (ATTACH, DETACH), or run a PRAGMA, whose
// setting would outlive the upgrade on the program's connection, or in the whole process (a
// locking mode that shuts other planners out, no journal, a heap limit), and is not rolled back
// with it. SQLite's authorizer is not asked about VACUUM (which rewrites the file, or writes a
// copy anywhere with INTO) until it runs: it is refused by its first word.
bool step_may(const db::access_request& request) {
    // Any action not listed here is allowed, so ordinary table, index and row statements pass.
    switch (request.action) {
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_PRAGMA:
        return false;
    default:
        return true;
    }
}

void execute_sql(const QString& sql, const QString& source) {
    // The driver would run only the first of several statements, silently: such a step fails.
    if (!is_single_statement(sql))
        step_error(source, QStringLiteral("The step holds more than one SQL statement."));
    // One message covers both the VACUUM check and the authorizer's refusals.
    const QString refused = QStringLiteral(
        "An upgrade step may not begin, commit or roll back a transaction, nor attach, detach or vacuum a "
        "database, nor run a PRAGMA.");
    if (first_keyword(sql) == QLatin1String("VACUUM"))
        step_error(source, refused);
    // The rule applies only while it exists, so it covers just this statement's execution.
    const db::statement_rule rule(db::main_connection, step_may);
    try {
        db::execute(sql, {}, source);
    } catch (const run_time_error&) {
        // When the authorizer refused, the step's error names the forbidden kind of statement
        // instead of the driver's error.
        if (rule.refused())
            step_error(source, refused);
        // Any other failure is passed on unchanged.
        throw;
    }
}

// Moves a column to a place (counted from 0) in its table's column order by rebuilding the
// table: its types, collations, checks, defaults, indexes, triggers and rowids are kept.
void set_ordinal_position(const QString& table, const QString& column, int position) {
    // Every error raised while reordering carries this source name, the same one run_step gives
    // the step's own SQL.
    const QString source = QStringLiteral("execute_sql_and_set_ordinal_position");
    const QVariant create = db::scalar(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :name COLLATE NOCASE"),
        {{QStringLiteral(":name"), table}}, source);
    create_table_parts parts;
    // A CREATE text that cannot be split is reported the same way as a missing table.
    if (!create.isValid() || !split_create_table(create.toString(), parts))
        step_error(source, QStringLiteral("There is no table %1.").arg(table));
    QStringList names;
    for (const QString& definition : parts.columns)
        names << column_definition_name(definition);
    qsizetype from = -1;
    // Names compare without regard to case, and the loop keeps the last match.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.at(i).compare(column, Qt::CaseInsensitive) == 0)
            from = i;
    if (from < 0)
        step_error(source, QStringLiteral("The table %1 has no column %2.").arg(table, column));
    // The position must lie within 0 to the column count minus one, so with 5 columns, 5 is
    // refused.
    if (position < 0 || position >= parts.columns.size())
        step_error(source, QStringLiteral("The ordinal position %1 lies outside the columns of %2.")
                               .arg(position)
                               .arg(table));
    QStringList quoted_names;
    for (const QString& name : names)
        quoted_names << quoted_identifier(name);
    QStringList columns = parts.columns;
    // For example, with columns a, b, c, d, moving from 3 to 1 gives a, d, b, c.
    columns.move(from, position);

    // Indexes and triggers are gathered before the drop, because dropping the table removes them
    // too; sql IS NOT NULL skips SQLite's automatic indexes, which have no text to replay.
    QStringList dependants;
    {
        db::query q(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = :name COLLATE NOCASE"
                                   "   AND type IN ('index', 'trigger') AND sql IS NOT NULL"),
                    source);
        q.bind(QStringLiteral(":name"), table).exec();
        while (q.next())
            dependants << q.value(0).toString();
    }
    // The stored spelling of the name is fetched because the lookup ignored case, so the rebuilt
    // table keeps the exact original name.
    const QString real_name = db::scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                                        " AND name = :name COLLATE NOCASE"),
                                         {{QStringLiteral(":name"), table}}, source)
                                  .toString();
    const QString rebuilt = quoted_identifier(real_name + QStringLiteral("_corvane_reordered"));
    // The rowid is copied explicitly so row identities survive the rebuild; a WITHOUT ROWID table
    // has none to copy.
    const bool has_rowid = !parts.tail.contains(QStringLiteral("WITHOUT ROWID"), Qt::CaseInsensitive);
    // The columns are listed in their old order, and the copy matches them by name, so the new
    // column order does not change which value lands where.
    const QString copied =
        (has_rowid ? QStringLiteral("rowid, ") : QString()) + quoted_names.join(QStringLiteral(", "));
    db::execute(
        QStringLiteral("CREATE TABLE %1 (%2)%3")
            .arg(rebuilt, (columns + parts.constraints).join(QStringLiteral(", ")), parts.tail.mid(1)),
        {}, source);
    db::execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                    .arg(rebuilt, copied, quoted_identifier(real_name)),
                {}, source);
    // Drop and rename run inside the upgrade's transaction, so a failure at either leaves the old
    // table in place after the rollback.
    db::execute(QStringLiteral("DROP TABLE %1").arg(quoted_identifier(real_name)), {}, source);
    db::execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(rebuilt, quoted_identifier(real_name)), {},
                source);
    // The saved index and trigger texts are replayed after the rename, when the table they name
    // exists again.
    for (const QString& sql : dependants)
        db::execute(sql, {}, source);
}

// Carries out one step; false when a code step reported failure (its message in `problems`).
bool run_step(const upgrade_step& step, QString& stall, QStringList& problems) {
    // Types 1, 3, 4 and 6 are plain SQL, 2 is SQL followed by a column move, 5 renames the table
    // named in sql_string to table_name, and 7 calls a named routine. Any other type does nothing
    // and counts as done.
    switch (step.upgrade_type) {
    case 1:
    case 3:
    case 4:
    case 6:
        execute_sql(step.sql_string, QStringLiteral("execute_sql"));
        return true;
    case 2:
        execute_sql(step.sql_string, QStringLiteral("execute_sql_and_set_ordinal_position"));
        // The stall lines build up in the caller's string, so when the column move throws, the
        // report shows how far the step got.
        stall += crlf + QStringLiteral("Stall: Successfully executed SQL");
        stall += crlf + QStringLiteral("Stall: Successfully refreshed TableDef");
        stall += crlf + QStringLiteral("Stall: Attempting to set OrdinalPosition: ") +
                 QString::number(step.ordinal_position);
        set_ordinal_position(step.table_name, step.field_name, step.ordinal_position);
        stall += crlf + QStringLiteral("Stall: Successfully changed ordinal position");
        stall += crlf + QStringLiteral("Stall: Successfully refreshed TableDefs");
        return true;
    case 5:
        // Here sql_string holds the table's old name, not SQL, and the authorizer rule is not
        // applied.
        db::execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                        .arg(quoted_identifier(step.sql_string), quoted_identifier(step.table_name)),
                    {}, QStringLiteral("rename_table"));
        return true;
    case 7: {
        QString problem;
        // A code step's failure is returned rather than thrown; its message is shown later, with
        // the report, after the rollback.
        if (execute_upgrade_code(step.code_to_execute, problem))
            return true;
        problems << problem;
        return false;
    }
    default:
        return true;
    }
}

// A code step that returned false is reported with number 0 and an empty source and description.
QString failure_report(const upgrade_step& step, const QString& stall, int number, const QString& source,
                       const QString& description) {
    const QString gap = crlf + crlf;
    return QStringLiteral("The following step in the upgrade failed:") + gap +
           QStringLiteral("Upgrade Type: ") + QString::number(step.upgrade_type) + gap +
           QStringLiteral("Sequence#: ") + step.sequence_nr + gap + QStringLiteral("Stall Message/s: ") +
           stall + gap + QStringLiteral("SQL: ") + step.sql_string + gap + QStringLiteral("Error Message: ") +
           QString::number(number) + QStringLiteral(", ") + source + QStringLiteral(", ") + description;
}

// Runs one UPDATE as a transaction of its own inside the upgrade's.
void nested_update(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds,
                   const QString& source) {
    // commit is reached only when the UPDATE succeeded.
    db::transaction nested;
    db::execute(sql, binds, source);
    nested.commit();
}

} // namespace

// The steps are read from g_upgrade_database, not from the program database, under the upgrade's
// source name.
QList<upgrade_step> read_upgrade_steps(int upgrade_id) {
    QList<upgrade_step> steps;
    db::query q(QStringLiteral("SELECT upgrade_type, sequence_nr, table_name, field_name, ordinal_position,"
                               "       sql_string, code_to_execute"
                               "  FROM upgrade_sql WHERE upgrade_id = :id ORDER BY sequence_nr"),
                QStringLiteral("perform_next_required_database_upgrade"), g_upgrade_database);
    q.bind(QStringLiteral(":id"), upgrade_id).exec();
    while (q.next()) {
        upgrade_step step;
        step.upgrade_type = q.integer(QStringLiteral("upgrade_type"));
        // sequence_nr is kept as trimmed text for the report; the order comes from the query's
        // ORDER BY.
        step.sequence_nr = q.value(QStringLiteral("sequence_nr")).toString().trimmed();
        step.table_name = q.text(QStringLiteral("table_name"));
        step.field_name = q.text(QStringLiteral("field_name"));
        step.ordinal_position = q.integer(QStringLiteral("ordinal_position"));
        step.sql_string = q.text(QStringLiteral("sql_string"));
        step.code_to_execute = q.text(QStringLiteral("code_to_execute"));
        steps << step;
    }
    return steps;
}

bool perform_next_required_database_upgrade(int upgrade_id, const QString& from_version,
                                            const QString& to_version, const upgrade_display& display,
                                            QString& completion) {
    const QString source = QStringLiteral("perform_next_required_database_upgrade");
    QList<upgrade_step> steps;
    try {
        // Both display callbacks are optional. The maximum comes from a separate count query asked
        // before the steps are read.
        if (display.set_maximum)
            display.set_maximum(get_upgrade_sequence_step_count(upgrade_id));
        steps = read_upgrade_steps(upgrade_id);
    } catch (const run_time_error& error) {
        // The upgrade database cannot be read: nothing has been begun.
        message_box(QStringLiteral("Error: ") + source + QStringLiteral(": ") + error.description());
        return false;
    }
    // An upgrade without steps is refused before any transaction begins.
    if (steps.isEmpty()) {
        message_box(QStringLiteral("Error: perform_next_required_database_upgrade: No set of SQLStatements "
                                   "returned for UpgradeId: ") +
                    QString::number(upgrade_id));
        return false;
    }
    QStringList problems;
    QString report;
    QString rollback_problem;
    // A file another planner keeps: the whole upgrade rolls back and the busy failure is passed on
    // for the window to tell, without the step's report.
    std::optional<run_time_error> busy;
    {
        // The transaction spans every step and the version bookkeeping, so they commit or roll
        // back together.
        db::transaction upgrade;
        // The count of completed steps drives the progress bar and stops at the step that failed.
        int done = 0;
        for (const upgrade_step& step : steps) {
            QString stall;
            try {
                if (!run_step(step, stall, problems)) {
                    // A report that is not empty marks the failure for everything below; the break
                    // skips the remaining steps.
                    report = failure_report(step, stall, 0, QString(), QString());
                    break;
                }
            } catch (const run_time_error& error) {
                report = failure_report(step, stall, error.number(), error.source(), error.description());
                if (is_database_busy(error))
                    busy = error;
                break;
            }
            ++done;
            if (display.set_value)
                display.set_value(done);
        }
        // The version is written and the upgrade marked only when every step ran.
        if (report.isEmpty()) {
            try {
                // The version and the bookkeeping go with the schema they describe.
                update_database_version_nr(to_version);
                set_upgrade_implemented(upgrade_id);
                upgrade.commit();
            } catch (const run_time_error& error) {
                // A failure while storing the version or committing is reported against the last
                // step, with no stall lines.
                report = failure_report(steps.last(), QString(), error.number(), error.source(),
                                        error.description());
                if (is_database_busy(error))
                    busy = error;
            }
        }
        if (!report.isEmpty()) {
            try {
                // The rollback runs in all failure cases, including the busy one, before the
                // transaction leaves its scope.
                upgrade.rollback();
            } catch (const run_time_error& error) {
                // The connection was opened again, so no part of the upgrade stays open: say so.
                rollback_problem =
                    QStringLiteral("Error: ") + source + QStringLiteral(": ") + error.description();
            }
        }
    }
    // Every message waits until the upgrade's transaction is rolled back.
    if (busy) {
        // In the busy case the report and any code problems go to the log only, and the saved
        // error is thrown on to the window.
        log_error(report, source);
        for (const QString& problem : problems)
            log_error(problem, source);
        if (!rollback_problem.isEmpty())
            message_box(rollback_problem);
        throw *busy;
    }
    // Messages come in this order: code problems, then the step report, then any rollback problem.
    if (!report.isEmpty()) {
        for (const QString& problem : problems)
            message_box(problem);
        message_box(report);
        if (!rollback_problem.isEmpty())
            message_box(rollback_problem);
        return false;
    }
    // The completion text is filled only on success.
    completion = QStringLiteral("Upgrade from database version '") + from_version +
                 QStringLiteral("' to databse version '") + to_version +
                 QStringLiteral("' completed successfully!");
    return true;
}

// The name is compared after trimming and with case counted; the message quotes it untrimmed.
bool execute_upgrade_code(const QString& name, QString& problem) {
    const QString trimmed = name.trimmed();
    if (trimmed == QStringLiteral("update_roster_bookings_start_finish_times")) {
        update_roster_bookings_start_finish_times();
        return true;
    }
    if (trimmed == QStringLiteral("update_employee_availability_times")) {
        update_employee_availability_times();
        return true;
    }
    problem = QStringLiteral("Error: execute_upgrade_code: Ability to process code '") + name +
              QStringLiteral("' does not exist. Please contact your vendor with this error message.");
    return false;
}

void update_employee_availability_times() {
    struct range {
        qint64 rowid;
        int start_period;
        int end_period;
    };
    // The rows are read in full inside their own scope, so the reading query has finished before
    // any UPDATE runs.
    QList<range> ranges;
    {
        db::query q(
            QStringLiteral("SELECT rowid, start_period, end_period FROM preference_times ORDER BY rowid"),
            QStringLiteral("update_employee_availability_times"));
        q.exec();
        while (q.next())
            ranges << range{q.value(0).toLongLong(), q.integer(1), q.integer(2)};
    }
    // Each row is written in its own nested transaction, addressed by the rowid read above.
    for (const range& r : ranges)
        nested_update(
            QStringLiteral("UPDATE preference_times SET start_time24hr = :start, end_time24hr = :end"
                           " WHERE rowid = :rowid"),
            {{QStringLiteral(":start"), convert_actual_period_to_24_hour_time(r.start_period, 0)},
             {QStringLiteral(":end"), convert_actual_period_to_24_hour_time(r.end_period, -1)},
             {QStringLiteral(":rowid"), r.rowid}},
            QStringLiteral("update_employee_availability_times"));
}

void update_roster_bookings_start_finish_times() {
    struct booking {
        qint64 rowid;
        QDate date;
        int from_period;
        int to_period;
    };
    QList<booking> bookings;
    {
        db::query q(QStringLiteral(
                        "SELECT rowid, \"Date\", from_period, to_period FROM Roster_Booking ORDER BY rowid"),
                    QStringLiteral("update_roster_bookings_start_finish_times"));
        q.exec();
        while (q.next())
            bookings << booking{q.value(0).toLongLong(), db::date_from_db(q.value(1)), q.integer(2),
                                q.integer(3)};
    }
    // A preference of exactly 48 gives 48 periods a day; any other value gives 96, so a period
    // lasts 1800 or 900 seconds.
    const int periods_a_day = get_user_preference(QStringLiteral("roster_period_count")) == 48 ? 48 : 96;
    const qint64 seconds_a_period = 86400 / periods_a_day;
    const int roster_start = get_roster_start_time_as_actual_period();
    for (const booking& b : bookings) {
        // Roster periods run on past midnight: a period after it falls on the next date, as the
        // week editor's save writes it.
        const QDateTime midnight(b.date, QTime(0, 0));
        // For example, with 96 periods and roster_start 33, from_period 1 starts at (33+1-2)*900 =
        // 28800 s, 08:00, and to_period 1 finishes at (33+1-1)*900 = 29700 s, 08:15; sums past
        // 86400 move to the next date.
        const QDateTime start = midnight.addSecs((roster_start + b.from_period - 2) * seconds_a_period);
        const QDateTime finish = midnight.addSecs((roster_start + b.to_period - 1) * seconds_a_period);
        nested_update(
            QStringLiteral("UPDATE Roster_Booking SET start_datetime = :start, finish_datetime = :finish"
                           " WHERE rowid = :rowid"),
            {{QStringLiteral(":start"), start},
             {QStringLiteral(":finish"), finish},
             {QStringLiteral(":rowid"), b.rowid}},
            QStringLiteral("update_roster_bookings_start_finish_times"));
    }
}

// Rows come in upgrade_id order; a row that is both above the current version and implemented goes
// to the performed list.
upgrade_history load_database_upgrade_history() {
    upgrade_history history;
    db::query q(QStringLiteral("SELECT from_version, to_version, successful_implementation FROM upgrade"
                               " WHERE CAST(to_version AS REAL) > :version OR successful_implementation = 1"
                               " ORDER BY upgrade_id"),
                QStringLiteral("load_database_upgrade_history"));
    // The current version is compared as a number, as is each to_version through CAST.
    q.bind(QStringLiteral(":version"), g_database_version.trimmed().toDouble()).exec();
    while (q.next()) {
        const QString line = q.text(0) + QStringLiteral(" to ") + q.text(1);
        if (q.integer(2) == 1)
            history.performed << line + QStringLiteral(" : Success");
        else
            history.required << line + QStringLiteral(" : Required");
    }
    return history;
}

upgrade_window_state prepare_for_upgrade(const QString& required_version, QString& target) {
    const QString stored = get_preference_description_by_name_number(QStringLiteral("database_version"), 1);
    // The stored version is read afresh from preferences rather than taken from
    // g_database_version.
    if (is_same_database_version(stored, required_version))
        return upgrade_window_state::at_required;
    // With nothing pending the state stays unchanged and target is not touched.
    if (count_pending_upgrades() <= 0)
        return upgrade_window_state::unchanged;
    target = get_minimum_upgrade_version_required();
    return upgrade_window_state::upgrade;
}

bool upgrade_now(const upgrade_display& display, QString& completion, upgrade_record* looked_up) {
    upgrade_record upgrade;
    // The upgrade is copied out before the check below, so the caller can tell whether any upgrade
    // was pending.
    get_next_required_upgrade(upgrade);
    if (looked_up)
        *looked_up = upgrade;
    // An empty to_version means no pending upgrade: nothing runs and the result is false.
    if (upgrade.to_version.isEmpty())
        return false;
    if (!perform_next_required_database_upgrade(upgrade.upgrade_id, upgrade.from_version, upgrade.to_version,
                                                display, completion))
        return false;
    // g_database_version changes only after a committed upgrade.
    g_database_version = upgrade.to_version.trimmed();
    return true;
}

} // namespace corvane
