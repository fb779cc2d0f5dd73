/*
 * Reads the selector's choices from the Preferences table, maps a choice to a file in the database
 * folder, and switches to that file. Both switching functions open the new database first and
 * write the preferences only after that succeeds, so the values land in the database that is now
 * open.
 */
#include "shell/sample_database_selector.h"

#include "app/database_session.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "platform/db/database.h"

namespace corvane {

QList<demo_database_choice> load_demo_database_choices(int& chosen_position) {
    chosen_position = 0;
    QList<demo_database_choice> choices;
    // The current preference is read before the rows so each row can be compared as it arrives.
    // The last matching row wins: rows with data 0 and -1 and a preference of -1 give position 1.
    const int chosen = get_user_preference(QStringLiteral("Use Demo Database"));
    db::query rows(QStringLiteral("SELECT description, preference_nr FROM Preferences "
                                  "WHERE preference_name = 'Use Demo Database' ORDER BY rowid"),
                   QStringLiteral("show_demonstration_database_selector"));
    rows.exec();
    while (rows.next()) {
        choices.append({rows.text(0), rows.integer(1)});
        if (choices.last().data == chosen)
            chosen_position = int(choices.size()) - 1;
    }
    return choices;
}

QString demo_database_path(int choice_data) {
    return g_home_directory + g_database_folder +
           (choice_data == sample_database_choice ? evaluation_database_file_name : g_database_file);
}

bool switch_demo_database(int choice_data) {
    if (!change_database_location(demo_database_path(choice_data)))
        return false;
    update_user_preference(QStringLiteral("Use Demo Database"), choice_data);
    return true;
}

bool allow_evaluation_database(bool on) {
    // Off records 0, which demo_database_path maps to the program database file.
    const int choice = on ? sample_database_choice : 0;
    if (!change_database_location(demo_database_path(choice)))
        return false;
    update_user_preference(QStringLiteral("Use Demo Database"), choice);
    update_user_preference(QStringLiteral("allow_use_evaluation_database_combo"), choice);
    return true;
}

} // namespace corvane
