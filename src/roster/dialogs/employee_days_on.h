#pragma once
// One employee's roster week at a glance for the days-on statistics window: per roster day the
// hours worked on its calendar date, the first start, leave and whether the weekday may be worked.
// Opening saves the shown day and loads the employee's bookings of the whole week into the week in
// memory; closing or jumping to a day loads the editor's day again for its own selection.
#include <QString>

#include <array>

namespace corvane {

struct days_on_column {
    QString day_name;       // first three letters of the weekday's name
    bool worked = false;    // hours greater than 0: the bar picture
    QString leave_mark;     // "OFF" (leave of exactly that date) or "HOLS" (inside a longer leave)
    QString hours;          // worked days only
    QString start;          // worked days only: the first booked period's start, "hh.nn"
    bool available = false; // the weekday is not a definite day off: the tick
};

struct days_on_week {
    QString employee_name;
    QString department_name;
    QString class_name;
    QString job_description;
    QString total_hours;                  // the week's hours with a number's sign position
    std::array<days_on_column, 8> days{}; // roster days 1 to 7 (element 0 unused)
};

// Saves the shown day with the booking view's actual flag (an unedited day is not written: it is
// read again as the file holds it and drawn), then loads the employee's bookings of every day of the
// week (at every location) into the week in memory. False, loading nothing, when the save was refused
// and the planner has answered its question (the day stays as the answer left it), or when the save
// or the reading failed (one box said so).
bool load_days_on_week(int employee_id);

// The figures of the window for the employee.
days_on_week read_days_on_week(int employee_id);

// Shows roster day `day` (1 to 7) in the editor: the week is emptied, the day loaded for the
// editor's selection and displayed. Day 0 does nothing and answers false.
bool show_days_on_day(int day);

// After the window has closed: when the employee has no saved booking on the shown date, the shown
// day is read back from the database without the employee that opening added to it.
void reload_shown_day_without(int employee_id);

} // namespace corvane
