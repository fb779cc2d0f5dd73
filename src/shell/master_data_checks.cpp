/*
 * Tells the shell which master tables are still empty, using a count per table. The week-editor
 * message checks its tables in a fixed order and names only the first empty one. The two yes-or-no
 * checks count every table they cover and answer true when any count is zero or below.
 */
#include "shell/master_data_checks.h"

#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_department_class.h"
#include "data/ztable_department_location.h"
#include "data/ztable_employee.h"
#include "data/ztable_location.h"

#include <algorithm>

namespace corvane {

QString view_corvane_missing_message() {
    const auto missing = [](const char* kind) {
        return QStringLiteral("You need to create at least one '%1' before creating/viewing Corvane.")
            .arg(QLatin1String(kind));
    };
    // If no locations exist, only "Location" is reported, even when classes are missing too; with
    // locations present but no classes, the message names 'Class'.
    if (count_locations() <= 0)
        return missing("Location");
    if (count_classes() <= 0)
        return missing("Class");
    if (count_departments() <= 0)
        return missing("Department");
    if (count_employees() <= 0)
        return missing("Employee");
    return QString();
}

bool basic_master_data_missing() {
    // Every count is queried, whatever the earlier counts are, before any_of looks at them.
    const int counts[] = {count_classes(), count_locations(), count_departments(), count_employees()};
    return std::ranges::any_of(counts, [](int n) { return n <= 0; });
}

bool first_steps_needed() {
    const int counts[] = {count_classes(),
                          count_locations(),
                          count_departments(),
                          count_employees(),
                          count_department_locations(),
                          count_department_classes()};
    // The link-table counts are part of this check only, so a database with all four basic tables
    // filled but no department-location link still answers true here.
    return std::ranges::any_of(counts, [](int n) { return n <= 0; });
}

QString getting_started_offer_text(const QString& message) {
    return message +
           QStringLiteral("\r\n\r\nDo you want to go to the Corvane 'Getting Started' form for assistance?");
}

} // namespace corvane
