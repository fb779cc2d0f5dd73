/*
 * Checks and writes the add, edit and delete defined-shift windows without the windows.
 * correct_defined_shift_time turns a masked time into a time on the period step.
 * check_defined_shift_entry runs every check, corrects the two times into the entry and gathers
 * one message per failure. save_defined_shift and delete_defined_shift_everywhere each do their
 * writes in one transaction; a run_time_error is reported and turned into 0 or false.
 */
#include "maintenance/defined_shift_edit.h"

#include "app/name_characters.h"
#include "app/preferences.h"
#include "app/time_text_checks.h"
#include "data/ztable_defined_shift.h"
#include "data/ztable_defined_shift_job_description.h"
#include "data/ztable_employee_availability.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_time.h"

namespace corvane {

namespace {

// A mask of only prompts or spaces has no letter, so such an abbreviation counts as missing.
bool has_letter(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

} // namespace

QString correct_defined_shift_time(const QString& text, int periods_per_day) {
    QString zeroed = text;
    // For example, "0_:3_" becomes "00:30" before it is checked.
    zeroed.replace(u'_', u'0');
    // Blank text is returned so the required-time check reports it.
    if (zeroed.trimmed().isEmpty())
        return zeroed;
    for (const QChar c : zeroed.trimmed())
        if (!c.isDigit() && c != u':' && c != u'.')
            return zeroed; // not a time: left for the checks to refuse
    return validate_and_correct_time_str(zeroed, periods_per_day);
}

QStringList check_defined_shift_entry(defined_shift_entry& entry, bool adding, const QString& stored_name) {
    QStringList messages;
    const QString name = entry.name.trimmed();
    // The checks do not stop at the first failure: every message is gathered, in the window's
    // order.
    if (name.isEmpty())
        messages << QStringLiteral("You must enter a 'Shift Name' for this 'Defined Shift'.");
    else if (adding && exists_defined_shift_by_name(name))
        messages << QStringLiteral("A 'Defined Shift' with the name '") + name +
                        QStringLiteral("' already exists. Please use a different value.");
    // Checked on the untrimmed name; the stored name lets an edited shift keep characters it
    // already held.
    const QString name_problem =
        name_character_problem(QStringLiteral("Shift Name"), entry.name, stored_name);
    if (!name_problem.isEmpty())
        messages << name_problem;
    const QString abbreviation = entry.abbreviation.trimmed();
    // Uniqueness of the abbreviation, like the name, is only tested for a new shift.
    if (!has_letter(abbreviation))
        messages << QStringLiteral("You must enter a 'Shift Abbreviation' for this 'Defined Shift'.");
    else if (adding && exists_defined_shift_by_abbreviation(abbreviation))
        messages << QStringLiteral("A 'Defined Shift' with the Abbreviation '") + abbreviation +
                        QStringLiteral("' already exists. Please use a different value.");
    // Corrected in the check as well as on leaving the box: OK by its accelerator leaves no box.
    const int periods = get_user_preference(QStringLiteral("roster_period_count"));
    // The corrected times go back into the entry, which the window then shows.
    entry.start_time = correct_defined_shift_time(entry.start_time, periods);
    entry.end_time = correct_defined_shift_time(entry.end_time, periods);
    if (entry.start_time.trimmed().isEmpty())
        messages << QStringLiteral("You must enter a 'Start Time' for this 'Defined Shift'.");
    if (entry.end_time.trimmed().isEmpty())
        messages << QStringLiteral("You must enter an 'End Time' for this 'Defined Shift'.");
    if (entry.job_description_ids.isEmpty())
        messages << QStringLiteral(
            "You must have at least one 'Job Description' for which the 'Defined Shift' is applicable.");
    return messages;
}

int save_defined_shift(const defined_shift_entry& entry, int defined_shift_id) {
    defined_shift_record shift;
    shift.defined_shift_name = entry.name.trimmed();
    shift.abbreviation = entry.abbreviation.trimmed();
    shift.start_time24hr = entry.start_time.trimmed();
    // Starts use 0 and ends -1 as the second argument, the pairing used wherever these times
    // become periods.
    shift.start_period = convert_24_hour_time_to_roster_period(shift.start_time24hr, 0);
    shift.end_time24hr = entry.end_time.trimmed();
    shift.end_period = convert_24_hour_time_to_roster_period(shift.end_time24hr, -1);
    try {
        // The writes take effect together only if commit() is reached.
        db::transaction guard;
        int id = defined_shift_id;
        if (id == 0) {
            id = insert_defined_shift(shift);
        } else {
            shift.defined_shift_id = id;
            update_defined_shift(shift);
            // On an edit, the links are dropped and rebuilt from the entry's list, so removed job
            // descriptions go too.
            delete_defined_shift_job_descriptions(id);
        }
        for (const int job_description_id : entry.job_description_ids)
            insert_defined_shift_job_description({id, job_description_id});
        guard.commit();
        return id;
    } catch (const run_time_error& error) {
        report_run_time_error(error);
        // 0 is also the id meaning "add", so callers read it as failure only on return.
        return 0;
    }
}

bool delete_defined_shift_everywhere(int defined_shift_id) {
    try {
        db::transaction guard;
        delete_defined_shift(defined_shift_id);
        delete_defined_shift_job_descriptions(defined_shift_id);
        delete_dated_availability_ranges_by_defined_shift(defined_shift_id);
        guard.commit();
        return true;
    } catch (const run_time_error& error) {
        report_run_time_error(error);
        return false;
    }
}

} // namespace corvane
