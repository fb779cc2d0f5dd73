#pragma once
// Handing shifts of the loaded week to other employees: a position of a day gets another employee
// and keeps its cells, so the next save of the day writes the shift under the new employee. Used
// by the passes that move employees off preferred days off and find hours for under-utilised
// staff, and by the swap dialog.
//
// A day in memory holds every row of the date of each employee on it, and nothing of the others.
// Its save rewrites every planned row of its employees, at any location and job description, from
// their cells; so a hand-over keeps the work the planner was not shown where it was.
//
// A hand-over is refused, and the week and the database are left as they were, when:
// - a handed position holds cells the planner was not shown: at another location than the one
//   worked, or, when one job description is shown, of another job description (the giver's other
//   work would move with the shift);
// - a receiver would hold two positions on the day, or is on leave on its date;
// - a receiver not on the day has saved planned bookings of the date (at any location and job
//   description) that overlap the handed shift (those that do not are taken into the position, so
//   that the day's save keeps them);
// - a receiver's hours on the day or in the week would exceed the class's maximum, the rest
//   between its shifts would fall below the class's minimum, a run of the shift would pass the
//   class's hours before a compulsory break, or a new working date would break the class's work
//   rules.
#include <QList>

namespace corvane {

struct position_hand_over {
    int day = 0;
    int position = 0;
    int receiver_id = 0;
};

// Makes all the hand-overs or none, in memory: the days handed over hold unsaved changes.
// job_description_id: the job description the days were read for, 0 for all. When
// delete_givers_bookings is set, the givers' saved planned bookings of the handed dates are deleted
// by the next save of each day (handed_off_employee_ids), with the receivers' shifts; attendance rows
// are never touched. Writes nothing. Returns whether the hand-overs were made.
bool try_hand_over(const QList<position_hand_over>& moves, int location_id, int job_description_id,
                   bool delete_givers_bookings);

// Takes all the employee's saved bookings of the day's date (planned ones, or actual ones when
// `actual` is set), with the breaks stored after them, into the cells of the day's position, so that
// the day's next save writes them back as they were. For an employee whose rows the day does not
// hold. False when one overlaps a booked cell of the position; the cells taken in before the overlap
// stay (callers restore the position).
bool take_in_saved_bookings(int day, int position, int employee_id, bool actual);

} // namespace corvane
