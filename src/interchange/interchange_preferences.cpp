/*
 * Reads preference choice lists from the Preferences table, and maps the ignore-first-line check
 * box to and from its stored number.
 */
#include "interchange/interchange_preferences.h"

#include "app/preferences.h"
#include "platform/db/database.h"

namespace corvane {

QList<preference_choice> preference_choices(const QString& preference_name) {
    QList<preference_choice> choices;
    db::query rows(
        QStringLiteral("SELECT Description, Preference_Nr FROM Preferences WHERE Preference_Name = :name"
                       " ORDER BY rowid"),
        QStringLiteral("preference_choices"));
    rows.bind(QStringLiteral(":name"), preference_name).exec();
    while (rows.next())
        choices << preference_choice{rows.text(0), rows.integer(1)};
    return choices;
}

bool is_ignore_first_line_checked() {
    // Only a stored 1 means unchecked, so 2 and any other value read as checked.
    return get_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File")) != 1;
}

void store_ignore_first_line(bool checked) {
    update_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File"), checked ? 2 : 1);
}

} // namespace corvane
