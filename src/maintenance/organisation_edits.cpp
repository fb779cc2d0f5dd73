/*
 * Runs the checks and writes behind the OK and Delete buttons of the department and location
 * windows, and reads the entries of the delete windows' lists. Each OK check shows its own message
 * and returns stay_open at the first failure. The checks run in this order: empty name, name
 * characters, name uniqueness where it is checked, then code uniqueness. The row is written only
 * when all of them pass. Deletes ask first, then remove the record and its dependent rows inside
 * delete_together, so a failure leaves them all in place.
 */
#include "maintenance/organisation_edits.h"

#include "app/name_characters.h"
#include "data/ztable_department.h"
#include "data/ztable_department_class.h"
#include "data/ztable_department_location.h"
#include "data/ztable_department_type.h"
#include "data/ztable_location.h"
#include "data/ztable_roster_booking.h"
#include "data/ztable_weighting.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

#include <functional>

namespace corvane {

namespace {

const QString department_name_field = QStringLiteral("Department Name");
const QString location_name_field = QStringLiteral("Location Name");
// Shared by add and edit, which each append their own closing line.
const QString department_code_used =
    QStringLiteral("This Departmen Code is already used by another Department.");
const QString location_name_used = QStringLiteral(
    "This Location Name is already used by another Location.\r\nEnter another Location Name before saving.");
const QString location_code_used = QStringLiteral(
    "This Location Code is already used by another Location.\r\nEnter another Location Name before saving.");

// Runs the deletes as one transaction; a failure rolls them all back and is reported once the
// transaction is closed (its guard is gone by the handler).
delete_outcome delete_together(const std::function<void()>& deletes) {
    // The guard lives only inside the try, so it is gone before the handler reports the error.
    try {
        db::transaction guard;
        deletes();
        guard.commit();
    } catch (const run_time_error& error) {
        report_error_unless_busy(error, run_time_error_text(error), QString(),
                                 QStringLiteral("Nothing was deleted."));
        return delete_outcome::failed;
    }
    return delete_outcome::deleted;
}

// True only when the user presses Yes.
bool confirmed(const QString& question) {
    return message_box(question, mb_yes_no | mb_critical) == mb_yes;
}

} // namespace

namespace {

// Each row gives column 1 as the entry's text and column 0 as its id.
QList<link_entry> entries_of(const QString& sql) {
    QList<link_entry> entries;
    db::query q(sql, QStringLiteral("Form_Load"));
    q.exec();
    while (q.next())
        entries.append({q.text(1), q.integer(0)});
    return entries;
}

} // namespace

QList<link_entry> department_entries() {
    return entries_of(QStringLiteral("SELECT Department_Id, Department_Name FROM Department ORDER BY rowid"));
}

QList<link_entry> location_entries() {
    return entries_of(QStringLiteral("SELECT Location_Id, Location_Name FROM Location ORDER BY rowid"));
}

QList<link_entry> user_reference_field_entries() {
    return entries_of(QStringLiteral("SELECT reference_field_Id, reference_field_Label FROM reference_field"
                                     " WHERE system = 0 ORDER BY rowid"));
}

// Only spaces count as blanks. For example, "  Ward 3  " becomes "  Ward 3", and a text of only
// spaces becomes empty.
QString strip_trailing_blanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

edit_outcome add_department_ok(const QString& name_text, const QString& code_text) {
    // Tested before any trimming, so a name of blanks passes here and goes on to the character
    // check.
    if (name_text.isEmpty()) {
        message_box(QStringLiteral("You Must Enter a Department Name before saving."));
        return edit_outcome::stay_open;
    }
    if (!check_name_characters(department_name_field, name_text))
        return edit_outcome::stay_open;
    // A new department has no id yet, so 0 is given as the id to leave out; the code is compared
    // trimmed.
    if (exists_department_code_other_id(0, code_text.trimmed())) {
        message_box(department_code_used +
                    QStringLiteral("\r\nEnter another Department Code Name before saving."));
        return edit_outcome::stay_open;
    }
    // Name and code are stored as entered, without trimming.
    insert_department(name_text, code_text);
    return edit_outcome::saved;
}

edit_outcome edit_department_ok(int department_id, const QString& name_text, const QString& code_text) {
    // Trailing blanks are stripped first, so a name of only blanks counts as empty here, unlike
    // when adding.
    const QString name = strip_trailing_blanks(name_text);
    if (name.isEmpty()) {
        message_box(QStringLiteral("Can't have a empty Department Name"));
        return edit_outcome::stay_open;
    }
    // Also given a reader of the department's stored name.
    if (!check_name_characters(department_name_field, name,
                               [department_id] { return get_department_name_by_id(department_id); }))
        return edit_outcome::stay_open;
    if (exists_department_code_other_id(department_id, code_text.trimmed())) {
        message_box(department_code_used +
                    QStringLiteral("\r\nEnter another Department Code before saving."));
        return edit_outcome::stay_open;
    }
    // The stored code has only its trailing blanks removed, although uniqueness was checked on the
    // code trimmed at both ends.
    update_department(department_id, name, strip_trailing_blanks(code_text));
    return edit_outcome::saved;
}

edit_outcome add_location_ok(const QString& name_text, const QString& code_text,
                             const QString& cost_centre_text) {
    if (name_text.isEmpty()) {
        message_box(QStringLiteral("You Must Enter a Location Name before saving."));
        // Unlike the other checks, an empty name closes the add window without writing anything.
        return edit_outcome::close;
    }
    if (!check_name_characters(location_name_field, name_text))
        return edit_outcome::stay_open;
    // The name is checked for uniqueness before the code. Both compare trimmed text and use 0 as
    // the id to leave out.
    if (exists_location_name_other_id(0, name_text.trimmed())) {
        message_box(location_name_used);
        return edit_outcome::stay_open;
    }
    if (exists_location_code_other_id(0, code_text.trimmed())) {
        message_box(location_code_used);
        return edit_outcome::stay_open;
    }
    // All three texts are stored as entered.
    insert_location(name_text, code_text, cost_centre_text);
    return edit_outcome::saved;
}

edit_outcome edit_location_ok(int location_id, const QString& name_text, const QString& code_text,
                              const QString& cost_centre_text) {
    const QString name = strip_trailing_blanks(name_text);
    if (name.isEmpty()) {
        message_box(QStringLiteral("Can't have a empty Location Name"));
        return edit_outcome::stay_open;
    }
    if (!check_name_characters(location_name_field, name,
                               [location_id] { return get_Location_name_by_id(location_id); }))
        return edit_outcome::stay_open;
    if (exists_location_name_other_id(location_id, name.trimmed())) {
        message_box(location_name_used);
        return edit_outcome::stay_open;
    }
    if (exists_location_code_other_id(location_id, code_text.trimmed())) {
        message_box(location_code_used);
        return edit_outcome::stay_open;
    }
    // Code and cost centre are stored trimmed at both ends; the name has only its trailing blanks
    // removed.
    update_location(location_id, name, code_text.trimmed(), cost_centre_text.trimmed());
    return edit_outcome::saved;
}

delete_outcome delete_department_entry(int department_id, const QString& entry_text) {
    // Checked before asking, so an empty table gives a message instead of a question.
    if (count_departments() == 0) {
        message_box(QStringLiteral("There are no Departments to delete."));
        return delete_outcome::nothing;
    }
    const QString name = entry_text.trimmed();
    if (!confirmed(QStringLiteral("Are you sure that you want to delete the Department '") + name + u'\''))
        return delete_outcome::nothing;
    // Checked only after the user has confirmed, so a Yes can still be refused here.
    if (count_department_employees(department_id) > 0) {
        message_box(QStringLiteral("There are Employees in the '") + name +
                    QStringLiteral("' department.\r\n\r\n You cannot delete a Department while there are "
                                   "Employees in that Department."));
        return delete_outcome::nothing;
    }
    // The department row goes first, then its type row and its links to locations and classes, all
    // in one transaction.
    return delete_together([department_id] {
        delete_department(department_id);
        delete_department_type(department_id);
        delete_department_locations_by_department(department_id);
        delete_department_classes_by_department(department_id);
    });
}

delete_outcome delete_location_entry(int location_id, const QString& entry_text) {
    if (count_locations() == 0) {
        message_box(QStringLiteral("There are no Locationss to delete."));
        return delete_outcome::nothing;
    }
    const QString question =
        QStringLiteral(
            "Warning!! \r\n\r\nIf you delete a 'Location', you will remove all Roster bookings associated "
            "with "
            "that Location. You will also delete any 'Department / Location Relationships' established for "
            "the "
            "'Location'.\r\n\r\nHint: If it is merely the 'Location Name' of a 'Location' that is changing, "
            "then "
            "rather than adding a new 'Location' and 'Deleting' the old 'Location', go to the 'Edit "
            "Location' "
            "form and change the 'Location Name' of the old 'Location'.\r\n\r\nAre you sure that you want to "
            "delete the Location '") +
        entry_text.trimmed() + u'\'';
    // Nothing is deleted unless the user confirms the warning.
    if (!confirmed(question))
        return delete_outcome::nothing;
    // The location, its roster bookings, its department links and its weightings are deleted in
    // one transaction.
    return delete_together([location_id] {
        delete_location(location_id);
        delete_roster_bookings_by_location(location_id);
        delete_department_locations_by_location(location_id);
        delete_weightings_by_location(location_id);
    });
}

} // namespace corvane
