#pragma once
// Swapping an employee of the shown roster day for another: the partners the swap window offers,
// and the exchange or hand-over it makes on OK. The first employee is the one the user picked in
// the week editor's employee list; a partner already on the day exchanges places with it, any
// other partner takes its place (its cells, booking lists and record) for the day.
#include <QList>
#include <QString>

namespace corvane {

// The window's filters, as they are when it opens.
struct swap_filters {
    bool already_allocated = true;        // Option2 (else Option3: not allocated to this day)
    bool within_preference_times = false; // SSCheck1
    bool available_for_day = true;        // SSCheck2
    bool underutilised = false;           // underutilised_check
};

struct swap_candidate {
    int employee_id = 0;
    QString employee_name;
};

// The partners for the first employee on roster day `day` at the editor's current location, in
// the database's order (the window's list sorts them). Every employee listed has an availability
// range, works in a department linked to the location and is not the first employee. With the
// under-utilised filter the candidate work table employee_list is refilled first.
QList<swap_candidate> find_swap_candidates(int first_employee_id, int day, const swap_filters& filters);

// "<hours> hrs already allocated to week.": the partner's saved planned hours in the roster week
// (whole hour boundaries crossed by each booking, break periods added when breaks count).
QString swap_partner_week_hours_text(int employee_id);

// Exchanges the two employees' places on the day when the partner is on it; otherwise hands the
// first employee's place to the partner: the partner's saved bookings of the date of the kind the
// booking view saves (at any location) are taken into the place, and the first employee's bookings
// of that kind are deleted by the day's next save (handed_off_employee_ids), in the transaction
// that writes the partner's shift. A first employee that such a hand-over brought onto the day
// before it was saved leaves with the bookings of its own that came into the place with it (they
// stay in the file as they are) and is not deleted. Either way the day holds an unsaved change and
// the file is not written. A hand-over whose taken-in bookings overlap the shift is refused with a
// message and changes nothing. Returns whether a swap was made.
bool swap_employees_on_day(int first_employee_id, int partner_id, int day);

} // namespace corvane
