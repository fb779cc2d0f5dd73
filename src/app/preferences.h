#pragma once
#include <QString>

namespace corvane {

// Program-wide options: Preferences lists the choices of every option (and a few single values
// such as database_version and application_version); User_Preferences holds the current choice,
// one row per option for the whole database. Names match without regard to letter case.
// The program never inserts or deletes rows of either table.
//
// The readers below answer a database error with their box and a default value, except a file
// that another planner kept past the wait (is_database_busy): that failure is raised unchanged, so
// that the command that asked can say what became of its work instead of going on with the default.

// The current Preference_Nr of the option (trimmed type). A missing row shows
// "Error: user_preference: '<type>' not found." and gives 0; a database error shows
// "Error: get_user_preference: <type>" and gives 0 (read as False by callers).
int get_user_preference(const QString& preference_type);

// While one of these lives, get_user_preference reads each option from the database once and
// answers again from memory: a day load or redraw asks the same few options thousands of times.
// update_user_preference remembers the value it wrote. Scopes nest.
class preference_read_scope {
public:
    preference_read_scope();
    ~preference_read_scope();
    preference_read_scope(const preference_read_scope&) = delete;
    preference_read_scope& operator=(const preference_read_scope&) = delete;
};
// Sets the option's Preference_Nr. No message; an option without a row is not created.
// A database error raises run_time_error to the caller.
void update_user_preference(const QString& preference_type, int value);

// The trimmed Description of the Preferences row with that name and number; empty when there is
// none. A database error shows "Error: get_preference_description_by_name_number" and gives "".
QString get_preference_description_by_name_number(const QString& preference_name, int preference_nr);

// Whether any Preferences row has that name. A database error shows "Error: exists_preference"
// and gives false.
bool exists_preference(const QString& preference_name);

} // namespace corvane
