#pragma once
// The employee search of the pick-by-name dialog: the employees whose name starts with a typed
// text, ignoring letter case. In the typed text `*` stands for any run of characters and `?` for
// any one character; every other character, `%`, `_` and quotes included, stands for itself.
#include <QList>
#include <QString>

namespace corvane {

struct employee_name_entry {
    int employee_id = 0;
    QString employee_name;
};

// The LIKE pattern (escape character `\`) for names starting with the typed text.
QString employee_name_start_pattern(const QString& typed);

// The matching employees in the order the database returns them. An empty (or blank) text
// matches only employees whose name is empty.
QList<employee_name_entry> find_employees_by_name_start(const QString& typed);

} // namespace corvane
