#pragma once
// The switch between the program's database and the sample database that ships beside it, as the
// main window's selector and the getting-started wizard use it.
#include <QList>
#include <QString>

namespace corvane {

// One choice of the selector: a 'Use Demo Database' row of Preferences. Data -1 stands for the
// sample database, any other value for the program database.
struct demo_database_choice {
    QString text;
    int data = 0;
};

inline constexpr int sample_database_choice = -1;

// The choices in the order the database holds them, and the position of the one the user
// preference "Use Demo Database" names (0 when none does).
QList<demo_database_choice> load_demo_database_choices(int& chosen_position);

// The database file a choice stands for: the sample or the program database in the database folder.
QString demo_database_path(int choice_data);

// Switches to the database of the choice and, once it is open, records the choice in it. False
// when the switch was refused (its message has been shown; the old database is still open and
// nothing was written).
bool switch_demo_database(int choice_data);

// Help > Allow use of the Evaluation Database turned on (the sample database) or off (the program
// database): the switch, and after it the choice and the allow preference written into the
// database now open. False when the switch was refused; nothing is written then.
bool allow_evaluation_database(bool on);

} // namespace corvane
