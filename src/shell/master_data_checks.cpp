#include "shell/master_data_checks.h"

#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "data/ztable_location.h"

namespace corvane {

QString view_corvane_missing_message() {
    const auto missing = [](const char* kind) {
        return QStringLiteral("You need to create at least one '%1' before creating/viewing Corvane.")
            .arg(QLatin1String(kind));
    };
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

QString getting_started_offer_text(const QString& message) {
    return message +
           QStringLiteral("\r\n\r\nDo you want to go to the Corvane 'Getting Started' form for assistance?");
}

} // namespace corvane
