/*
 * Holds the edit window's rules that need no widget: index navigation, the placement and reading
 * of reference fields, the save checks, the reading of access rights, changing the primary job
 * description, and removing alternate-day-off rules. The window supplies what the user typed and
 * the current record; these functions check the input, ask the user where needed, and change
 * stored data.
 */
#include "maintenance/employee_edit.h"

#include "app/name_characters.h"
#include "data/employee_record.h"
#include "data/ztable_access_level.h"
#include "data/ztable_alternate_day_off.h"
#include "data/ztable_leave.h"
#include "data/ztable_class_job_description_pay_rate.h"
#include "data/ztable_department_type.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "data/ztable_reference_field.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {

int employee_index_position(const employee_index& index, int employee_id) {
    // A missing employee gives 0, the same as the first position.
    for (int i = 0; i < index.upper_bound(); ++i)
        if (index[i].employee_Id == employee_id)
            return i;
    return 0;
}

int next_index_position(const employee_index& index, int position) {
    // For example, with upper_bound 5, position 3 moves to 4, and position 4 stays at 4.
    return position + 1 < index.upper_bound() ? position + 1 : position;
}

int previous_index_position(int position) {
    return position != 0 ? position - 1 : position;
}

QList<reference_slot> read_reference_slots(int department_id) {
    QList<reference_slot> shown_slots;
    if (count_department_type_reference_fields(department_id) < 1)
        return shown_slots;
    // A missing field row is reported and takes the details of the one read before it for this
    // department (none before the first).
    reference_field_record field;
    // Slots 1 to 10 are tried in order; unused slots are skipped, so shown positions can differ
    // from slot numbers.
    for (int n = 1; n <= 10; ++n) {
        const int id = get_department_type_reference_field_id(department_id, n);
        if (id <= 0)
            continue;
        get_reference_field_details_by_id(id, field);
        reference_slot slot;
        slot.slot = n;
        slot.field_id = id;
        slot.label = field.reference_field_Label;
        // Only reference data type 1 takes Cardinality as its length limit; every other type gets
        // 0, meaning any length.
        slot.max_length = field.reference_data_type_Id == 1 ? field.Cardinality : 0;
        slot.required = field.Required != 0;
        shown_slots.append(slot);
    }
    return shown_slots;
}

reference_slot_place reference_slot_position(int shown_index) {
    constexpr int first_top = 525;
    constexpr int left_column_label = 120;
    constexpr int left_column_text = 1435;
    constexpr int right_column_label = 3370; // just right of the dividing line
    const bool right = shown_index >= 5;
    reference_slot_place place;
    // Each column holds five rows. For example, index 6 gives top 525 + 1 × 285 = 810 with label
    // 3370 and text 4685, while index 2 gives top 1095 with label 120 and text 1435.
    place.top = first_top + (shown_index % 5) * reference_text_height;
    place.label_left = right ? right_column_label : left_column_label;
    place.text_left = right ? right_column_label + reference_label_width + 100 : left_column_text;
    return place;
}

bool read_pay_rate(const QString& text, int& rate) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Text that is not a number, is negative or is above 32767 is rejected, and `rate` is then
    // left unchanged.
    if (!ok || value < 0 || value > 32767)
        return false;
    rate = value;
    return true;
}

bool check_employee_entries(const employee_entries& entries) {
    // Every rule is checked even after one fails, so the user sees a box for each problem in a
    // single save.
    bool ok = true;
    const QString name = entries.name.trimmed();
    if (name.isEmpty()) {
        message_box(QStringLiteral("You must enter an Employee's name before saving"));
        ok = false;
    }
    if (!check_name_characters(QStringLiteral("Employee Name"), entries.name, entries.stored_name))
        ok = false;
    // Duplicates are checked against the trimmed name, so names that differ only by outer spaces
    // clash.
    if (exists_employee_name_other_id(entries.employee_id, name)) {
        message_box(QStringLiteral("This Employee Name is already used by another Employee.\r\n"
                                   "Enter another Employee Name before saving."));
        ok = false;
    }
    if (exists_employee_number_other_id(entries.employee_id, entries.number.trimmed())) {
        message_box(QStringLiteral("This Employee Number is already used by another Employee.\r\n"
                                   "Enter another Employee Number before saving."));
        ok = false;
    }
    if (entries.primary_job_description_id == 0) {
        message_box(QStringLiteral("You must select a 'Job Description' for this Employee before saving."));
        ok = false;
    }
    for (int i = 0; i < entries.shown_slots.size(); ++i) {
        // value(i) gives an empty string when fewer texts than slots were passed, so a missing
        // text counts as blank.
        if (entries.shown_slots[i].required && entries.slot_texts.value(i).trimmed().isEmpty()) {
            message_box(QStringLiteral("General Field '") + entries.shown_slots[i].label +
                        QStringLiteral("' is a mandatory field and must be filed in."));
            ok = false;
        }
    }
    int rate = 0;
    if (!read_pay_rate(entries.pay_rate, rate)) {
        message_box(QStringLiteral("The Custom Pay Rate must be a whole number from 0 to 32767."));
        ok = false;
    }
    return ok;
}

edit_employee_rights read_edit_employee_rights(const std::function<int(const QString& key)>& level) {
    edit_employee_rights r;
    const auto allowed = [&](const char* key) { return level(QLatin1String(key)) != 0; };
    r.name = allowed("edit_employee_name");
    r.number = allowed("edit_employee_number");
    r.class_list = allowed("edit_employee_class");
    r.job_description_list = allowed("edit_primary_job_description");
    r.search = allowed("search_button");
    r.previous = allowed("previous_employee_button");
    r.next = allowed("next_employee_button");
    r.availability = allowed("edit_availability");
    // Without the availability right, the availability tab and its three parts are denied without
    // asking their keys.
    if (!r.availability) {
        r.tabs[0] = false;
        r.definite_days_off = r.preferred_days_off = r.preferred_work_times = false;
    } else {
        r.definite_days_off = allowed("edit_definite_days_off");
        r.preferred_days_off = allowed("edit_preferred_days_off");
        r.preferred_work_times = allowed("edit_preferred_work_times");
    }
    r.tabs[1] = allowed("edit_alternate_days_off");
    r.tabs[2] = allowed("edit_skills");
    r.tabs[3] = allowed("edit_leave");
    r.tabs[4] = allowed("edit_personal_information");
    r.tabs[5] = allowed("edit_other_information");
    return r;
}

edit_employee_rights read_session_edit_employee_rights() {
    return read_edit_employee_rights([](const QString& key) {
        // Every key is asked as a function right of the edit window, with no sub-item.
        return get_session_access_level(access_kind_function, QStringLiteral("edit_employee_frm"), QString(),
                                        key);
    });
}

bool choose_primary_job_description(int employee_id, const QString& employee_name, int class_id,
                                    int& primary_job_description_id, int new_job_description_id,
                                    const QString& new_text, int& pay_rate) {
    if (new_job_description_id == primary_job_description_id)
        return false;
    // An employee is never made to do a job its class pays nothing for.
    if (!exists_class_job_description_pay_rate(class_id, new_job_description_id)) {
        get_class_job_description_pay_rate(class_id, new_job_description_id);
        return false;
    }
    // The new job becomes a skill before the question about the old one, so it stays a skill
    // whatever the user answers.
    insert_employee_job_description(employee_id, new_job_description_id);
    // An employee with no primary yet is not asked anything.
    if (primary_job_description_id != 0) {
        const QString old = get_job_description_by_id(primary_job_description_id);
        const QString name = employee_name.trimmed();
        const QString question = QStringLiteral("You have selected '") + new_text.trimmed() +
                                 QStringLiteral("' as the Primary Job Description for '") + name +
                                 QStringLiteral("'.\r\n\r\n'") + old +
                                 QStringLiteral("' is the existing Primary Job Description for '") + name +
                                 QStringLiteral("'.\r\n\r\nDo you want to remove '") + old +
                                 QStringLiteral("' as a Skill of '") + name + QStringLiteral("'?");
        if (message_box(question, mb_yes_no | mb_question) == mb_yes)
            delete_employee_job_description(employee_id, primary_job_description_id);
    }
    // The primary changes only after the rate has been read for the new job.
    pay_rate = get_class_job_description_pay_rate(class_id, new_job_description_id);
    primary_job_description_id = new_job_description_id;
    return true;
}

void remove_alternate_day_off_rule(employee_record& employee, int weekday) {
    db::transaction guard;
    delete_alternate_day_off(employee, weekday);
    delete_alternate_day_off_leave_from(employee.Employee_Id, weekday, clock_today());
    guard.commit();
    // The in-memory rule is switched off only after the commit, so it follows the stored rows.
    employee.alternate_day_off[static_cast<std::size_t>(weekday)].enabled = 0;
}

} // namespace corvane
