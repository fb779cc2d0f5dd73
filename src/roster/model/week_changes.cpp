/*
 * Works out which days of the week in memory hold changes not yet written to the file, and saves
 * them before a command goes on. It also builds the planner-facing texts that name those days. A
 * single shown day goes through save_day_if_edited or save_day_first. The latter first refuses
 * through other_days_saved_or_told when any other day is unsaved. save_unsaved_days reads any day
 * that must be read first, keeping the week beforehand so a failure can put it back. It then saves
 * every unsaved day in one transaction, retrying the whole transaction each time the planner
 * answers Save Anyway.
 */
#include "roster/model/week_changes.h"

#include "app/day_numbers.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/changes_outcome.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/model/unread_day_read.h"
#include "roster/model/week_in_memory.h"

namespace corvane {

// Checks every day from roster_first_day to roster_last_day, so the list comes back in ascending
// day order with no duplicates.
QList<int> days_with_unsaved_changes() {
    QList<int> days;
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        if (day_has_unsaved_changes(day))
            days << day;
    return days;
}

QString day_names_text(const QList<int>& days) {
    QStringList names;
    // A day number below 1 has no weekday, so it gets the fixed phrase instead of a converted
    // name.
    for (int day : days)
        names << (day >= 1 ? get_day_name(convert_roster_day_nr_to_weekday(day))
                           : QStringLiteral("the day before the week"));
    // An empty list joins to an empty string and a single day gives just its name.
    if (names.size() <= 1)
        return names.join(QString());
    // All names but the last are joined with commas and the last is added with "and". For three
    // days this gives "Monday, Tuesday and Friday"; for two it gives "Monday and Tuesday".
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

void drop_day_changes(int day) {
    // Takes a reference, so the clearing below acts on the current week's own record of the day.
    roster_day_record& d = current_week().data.days[day];
    d.unsaved_changes = 0;
    d.handed_off_employee_ids.clear();
    d.taken_in_cells.clear();
    // Clearing loaded makes the day be read again from the file when it is next used.
    d.loaded = 0;
    // Nothing of the day is left to save or to undo.
    current_week().notify_day_saved(day);
}

bool save_day_if_edited(int day, const day_save_selection& selection, std::optional<bool> actual,
                        const QString& command, unedited_day unedited) {
    // With no unsaved change, nothing is written and the result is false. Only read_again clears
    // loaded; kept_as_held leaves the day exactly as held.
    if (!day_has_unsaved_changes(day)) {
        if (unedited == unedited_day::read_again)
            current_week().data.days[day].loaded = 0;
        return false;
    }
    save_roster_day(day, selection, actual, command);
    return true;
}

bool save_day_first(int day, const day_save_selection& selection, std::optional<bool> actual,
                    const QString& command, const QString& source, const QString& not_done,
                    unedited_day unedited) {
    // Runs before any save, so when another day holds changes nothing at all is written and the
    // planner has been told in one box.
    if (!other_days_saved_or_told(day))
        return false;
    try {
        // The true or false answer is not needed here: both an unedited day and a saved one let
        // the command go on.
        save_day_if_edited(day, selection, actual, command, unedited);
    } catch (const run_time_error& error) {
        // A failure the planner has already been told of, such as an answered question, stops the
        // command without a second box.
        if (save_failure_already_told(error))
            return false;
        // Only run_time_error is caught here, so any other exception passes on to the caller
        // unchanged.
        report_command_error(error, source,
                             with_changes_outcome(QStringLiteral("The day shown could not be saved, so ") +
                                                      not_done + QLatin1Char('.'),
                                                  false, true));
        return false;
    }
    return true;
}

QString days_changed_by_others_text(int day, const QList<int>& days, const QString& command) {
    // When the refused day is the only unsaved one and is the day on screen, the one-day question
    // is used as it stands.
    if (days == QList<int>{day} && day == current_week().current_day())
        return day_changed_by_others_text(command);
    const QString name = day_names_text({day});
    QList<int> others = days;
    others.removeAll(day);
    // For example, day 2 refused with days {2, 4} names day 2 alone here. The next sentence then
    // names both days, since others still holds day 4.
    QString text = QStringLiteral("Another planner has saved changes to ") + name +
                   QStringLiteral(" since you opened it. ");
    text += others.isEmpty() ? QStringLiteral("Your changes have not been saved.")
                             : QStringLiteral("None of your changes to ") + day_names_text(days) +
                                   QStringLiteral(" have been saved.");
    // With no command there are no answers to explain, so only the statement of what was not saved
    // is returned.
    if (command.isEmpty())
        return text;
    text += QStringLiteral("\r\n\r\nNothing of %1 has been done yet.\r\nReload shows ").arg(command) + name +
            QStringLiteral(" as the other planner saved it, without your changes");
    // The extra clause appears only when other days hold changes, telling the planner that Reload
    // keeps those days unsaved.
    if (!others.isEmpty())
        text += QStringLiteral(" to it, keeps your changes to ") + day_names_text(others) +
                QStringLiteral(" on the screen, not saved,");
    text += QStringLiteral(" and does not do %1.\r\n"
                           "Save Anyway saves your changes over theirs, then does %1.\r\n"
                           "Cancel keeps your changes on the screen, not saved, and does not do %1.")
                .arg(command);
    return text;
}

QString days_not_saved_text(const QList<int>& days) {
    // An empty list gives an empty text rather than a sentence naming no days.
    if (days.isEmpty())
        return QString();
    return QStringLiteral("None of your changes to ") + day_names_text(days) +
           QStringLiteral(" have been saved. They are still on the screen.");
}

QString unsaved_days_kept_text(const QList<int>& days, bool nothing_done) {
    // The list of days is named twice, once in what was kept and once in what to show and save.
    // nothing_done picks which outcome the sentence reports.
    return QStringLiteral("Your changes to ") + day_names_text(days) +
           QStringLiteral(" have not been saved yet, and reading the week again would drop them, so ") +
           (nothing_done ? QStringLiteral("nothing has been done")
                         : QStringLiteral("the week has not been read again")) +
           QStringLiteral(". They are kept. Show ") + day_names_text(days) +
           QStringLiteral(" and save (Save on the toolbar, or leave the day), then try again.");
}

bool other_days_saved_or_told(int day) {
    // The given day is taken out, so only changes on other days block the command. The day itself
    // may still hold changes.
    QList<int> others = days_with_unsaved_changes();
    others.removeAll(day);
    if (others.isEmpty())
        return true;
    message_box(unsaved_days_kept_text(others, true), mb_exclamation);
    return false;
}

QList<int> save_unsaved_days(const day_save_selection& selection, std::optional<bool> actual,
                             const QString& command) {
    const QList<int> days = days_with_unsaved_changes();
    // With nothing unsaved there is no transaction and no read, and the empty list tells the
    // caller nothing was written.
    if (days.isEmpty())
        return {};
    // A day left unread is read and given the planner's changes before the transaction, where what
    // the merge finds can still be told; a save that then fails puts the week back as it was.
    std::optional<week_in_memory> before;
    QList<int> requirement_dropped;
    bool requirement_for_no_line = false;
    for (int day : days) {
        if (!day_must_be_read_before_saving(day))
            continue;
        // The week is kept only once, before the first day that needs reading, so the copy holds
        // the state before any merge.
        if (!before)
            before = keep_week_in_memory();
        try {
            const unread_day_merge merged = read_unread_day_before_saving(day, selection);
            if (merged.requirement_dropped) {
                requirement_dropped << day;
                requirement_for_no_line = requirement_for_no_line || merged.requirement_for_no_line;
            }
        } catch (...) {
            // If any read or merge fails, the whole week goes back to the copy and the failure is
            // rethrown.
            restore_week_in_memory(std::move(*before));
            throw;
        }
    }
    // The unsaved days are taken again after the reads, so the transaction saves the list as it
    // stands after the merges.
    const QList<int> saving = days_with_unsaved_changes();
    QList<int> save_anyway;
    // Each pass saves every day afresh in a new transaction. A pass that ends without commit
    // either rethrows or asks the planner, and only Save Anyway leads to another pass.
    for (;;) {
        int refused_day = 0;
        try {
            // The scope hands save_anyway to the saves, so a day the planner chose to overwrite is
            // written over the other planner's change on the retry.
            const save_anyway_scope overwrite(save_anyway);
            db::transaction transaction;
            for (int day : saving) {
                // Records the day being saved, so that if the save is refused the question names
                // the day that was refused.
                refused_day = day;
                save_roster_day(day, selection, actual, command);
            }
            transaction.commit();
            break;
        } catch (const day_save_refused& refused) {
            // Only a refusal not yet told and carrying the changed-by-others text leads to the
            // question. Every other refusal restores the kept week, if there is one, and rethrows.
            if (refused.user_told() || refused.description() != day_changed_by_others_text()) {
                if (before)
                    restore_week_in_memory(std::move(*before));
                throw;
            }
        } catch (...) {
            if (before)
                restore_week_in_memory(std::move(*before));
            throw;
        }
        // Another planner has changed `refused_day`: nothing was written, and with the transaction
        // rolled back the planner can be asked about that day.
        const int answer = message_box_choice(
            days_changed_by_others_text(refused_day, saving, command),
            {QStringLiteral("&Reload"), QStringLiteral("&Save Anyway"), QStringLiteral("Cancel")},
            day_changed_cancel, day_changed_cancel, mb_exclamation);
        // The answer is taken after the catch, so the transaction has already ended when the
        // planner decides.
        switch (answer) {
        case day_changed_save_anyway:
            // Adds the refused day to the days saved over the other planner's change, then runs
            // the whole transaction again.
            save_anyway << refused_day;
            continue;
        case day_changed_reload:
            reload_day_as_filed(refused_day, selection);
            // Both Reload and Cancel end with a refusal marked as told, so callers stop without
            // another box.
            throw day_save_refused(true);
        default:
            throw day_save_refused(true);
        }
    }
    // The notice about dropped requirements comes only after the commit, so it is never shown for
    // a save that did not happen.
    if (!requirement_dropped.isEmpty())
        message_box(unread_day_requirement_dropped_text(requirement_for_no_line), mb_exclamation);
    return saving;
}

} // namespace corvane
