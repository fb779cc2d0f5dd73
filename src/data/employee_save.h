#pragma once
// Saving an employee that a window read and the user changed, with another planner perhaps
// changing or deleting the same employee meanwhile.
#include <QString>

namespace corvane {

struct employee_record;

// The question when another planner has changed the employee since this planner read it, and its
// answers (the index of each button).
QString employee_changed_by_others_text();
enum employee_changed_answer : int {
    employee_changed_reload = 0,
    employee_changed_save_anyway = 1,
    employee_changed_cancel = 2
};
// What the user is told when the employee has been deleted meanwhile.
QString employee_deleted_by_others_text(const QString& employee_name);

enum class employee_save_outcome {
    saved,
    reload,    // nothing written; the caller reads the employee again and shows it
    not_saved, // nothing written; the window keeps what the user typed
    deleted,   // nothing written: the employee is no longer there
};

// Writes `employee` (update_employee) when the row still holds what `loaded` holds. When another
// planner has changed it, writes nothing and asks employee_changed_by_others_text() with Reload,
// Save Anyway (written over their changes) and Cancel, Cancel being the default; when the employee
// has been deleted, writes nothing and says so. The questions wait until the write's transaction
// has ended; inside a caller's transaction nobody is asked (not_saved or deleted).
employee_save_outcome save_edited_employee(const employee_record& employee, const employee_record& loaded);

} // namespace corvane
