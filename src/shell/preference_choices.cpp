#include "shell/preference_choices.h"

#include "app/preferences.h"
#include "platform/db/database.h"

namespace corvane {

preference_choice_list load_preference_choices(const QString& preference_name) {
    preference_choice_list list;
    db::query q(QStringLiteral("SELECT Description, Preference_Nr FROM Preferences"
                               " WHERE Preference_Name = :name ORDER BY rowid"),
                QStringLiteral("load_preference_choices"));
    q.bind(QStringLiteral(":name"), preference_name).exec();
    while (q.next()) {
        list.items << pick_item{q.text(0), q.integer(1)};
        // The current value is read for each choice, as a missing one is reported for each.
        if (q.integer(1) == get_user_preference(preference_name))
            list.selected = static_cast<int>(list.items.size()) - 1;
    }
    return list;
}

void save_preference_choice(const QString& preference_name, const preference_choice_list& choices,
                            int index) {
    // Nothing chosen (a stored value that matches no choice, or no choices at all): writing a
    // made-up value would change the preference behind the user's back.
    if (index < 0 || index >= choices.items.size())
        return;
    update_user_preference(preference_name, choices.items.at(index).id);
}

int current_pivot_index() {
    const int value = get_user_preference(pivot_preference);
    if (value < first_pivot_minutes || value > last_pivot_minutes)
        return -1;
    return value - first_pivot_minutes;
}

void save_pivot_index(int index) {
    if (index < 0 || index > last_pivot_minutes - first_pivot_minutes)
        return;
    update_user_preference(pivot_preference, first_pivot_minutes + index);
}

} // namespace corvane
