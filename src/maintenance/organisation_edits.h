#pragma once
#include "maintenance/relationship_links.h"

#include <QList>
#include <QString>

namespace corvane {

// What the OK buttons of the department and location windows do, below the windows. Each check
// shows its own message; the window then stays open unless the result says otherwise.
enum class edit_outcome {
    stay_open, // a check failed (its message was shown); the user's input stays
    saved,     // written; the window closes
    close,     // nothing written, but the window closes (the add location window's empty name)
};

edit_outcome add_department_ok(const QString& name_text, const QString& code_text);
edit_outcome edit_department_ok(int department_id, const QString& name_text, const QString& code_text);

edit_outcome add_location_ok(const QString& name_text, const QString& code_text,
                             const QString& cost_centre_text);
edit_outcome edit_location_ok(int location_id, const QString& name_text, const QString& code_text,
                              const QString& cost_centre_text);

// What the delete windows' "<< &Delete" button did with the selected entry.
enum class delete_outcome {
    nothing, // no rows, the user said No, or a check refused (its message was shown)
    deleted, // the entry and the rows that go with it are gone
    failed,  // the database refused; the failure was reported and nothing changed
};

// Asks first; refuses a department that still has employees. The department goes together with
// its type row and its links to locations and classes, all or nothing.
delete_outcome delete_department_entry(int department_id, const QString& entry_text);
// Warns and asks first. The location goes with its bookings, department links and weightings,
// all or nothing; its requirement, control and required-shift rows stay.
delete_outcome delete_location_entry(int location_id, const QString& entry_text);

// The entries of the delete windows' lists, in table order: departments, locations, and the
// reference fields that are not the system's own.
QList<link_entry> department_entries();
QList<link_entry> location_entries();
QList<link_entry> user_reference_field_entries();

// Text with the blanks at its end removed (leading blanks stay).
QString strip_trailing_blanks(const QString& text);

} // namespace corvane
