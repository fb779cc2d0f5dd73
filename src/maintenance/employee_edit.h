#pragma once
#include "roster/model/ztable_employee_index.h"

#include <QList>
#include <QString>
#include <functional>

namespace corvane {

// The edit window's logic that needs no widget.

// The position of the employee in the employee index (elements 0 to n-1); 0 when the index does
// not hold it.
int employee_index_position(const employee_index& index, int employee_id);
// Next / Previous: the position to move to, or the same position when there is none to move to
// (the last element of the index is always empty).
int next_index_position(const employee_index& index, int position);
int previous_index_position(int position);

// One reference field shown on the Personal Information tab: a used slot of the department.
struct reference_slot {
    int slot = 0; // general column 1 to 10
    int field_id = 0;
    QString label;
    int max_length = 0; // 0: any length
    bool required = false;
};
// The department's used shown_slots in slot order. Slots may be left unused in between: only used
// shown_slots are shown, read and checked.
QList<reference_slot> read_reference_slots(int department_id);
// Where the n-th shown field (0 first) lies, in twips: five rows in the left column, the rest in
// the right one beside them.
struct reference_slot_place {
    int top = 0;
    int label_left = 0;
    int text_left = 0;
};
reference_slot_place reference_slot_position(int shown_index);
inline constexpr int reference_label_width = 1215;
inline constexpr int reference_text_width = 1815;
inline constexpr int reference_text_height = 285;

// What the user typed in the window, for the save rules.
struct employee_entries {
    int employee_id = 0;
    QString name;
    QString stored_name; // the name as the window read it
    QString number;
    int primary_job_description_id = 0;
    QString pay_rate;
    QList<reference_slot> shown_slots;
    QStringList slot_texts; // one per slot, as typed
};
// The save rules in order, one box for each that fails; true when none failed.
bool check_employee_entries(const employee_entries& entries);
// The custom pay rate as stored: a whole number of cents from 0 to 32767.
bool read_pay_rate(const QString& text, int& rate);

// The rights of the operator on the edit window, asked key by key through `level` (0 denies).
struct edit_employee_rights {
    bool name = true;
    bool number = true;
    bool class_list = true;
    bool job_description_list = true;
    bool search = true;
    bool previous = true;
    bool next = true;
    bool availability = true;
    bool definite_days_off = true;
    bool preferred_days_off = true;
    bool preferred_work_times = true;
    bool tabs[6] = {true, true, true, true, true, true};
};
edit_employee_rights read_edit_employee_rights(const std::function<int(const QString& key)>& level);
// The same for the session's operator.
edit_employee_rights read_session_edit_employee_rights();

// A double-click on a job description in the edit window: the job description becomes a skill
// at once and, when the class pays a rate for it, the primary one (the old primary's skill is
// removed when the user says so). Answers whether it became primary; `pay_rate` then holds its
// rate. Double-clicking the current primary changes nothing and asks nothing.
bool choose_primary_job_description(int employee_id, const QString& employee_name, int class_id,
                                    int& primary_job_description_id, int new_job_description_id,
                                    const QString& new_text, int& pay_rate);

struct employee_record;
// Removes the employee's alternate-day-off rule of the weekday with the leave it generated from
// today on (past days off stay as they were taken), at once and all or nothing.
void remove_alternate_day_off_rule(employee_record& employee, int weekday);

} // namespace corvane
