#pragma once
// Saving one day of the roster week: the day's employees' bookings of the kind on show are
// replaced by one row per run of booked cells, the requirement rows are rewritten when the editor
// shows one job description or a split requirement grid, and the required shifts' fulfilment is
// counted again from the shifts at the location and job description saved (a shift split by its
// break counting as one). The whole save is one transaction: when a statement fails, nothing of it stays
// in the database, the day keeps its in-memory state and the run-time error goes to the caller.
#include "platform/run_time_error.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/unread_day_read.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace corvane {

// The question a save asks when another planner has changed the day's rows since this planner read
// them, and its answers (the index of each button).
QString day_changed_by_others_text();
// The same question asked by the save that a command makes before it goes on: it names the command
// (as the planner knows it) and says what each answer does to it. Empty: the plain question.
QString day_changed_by_others_text(const QString& command);
// What a save tells when the day had not been read since its week was dropped, and bookings the
// planner made on it cannot go beside what the file holds: a booking on a time the file books
// otherwise for the same employee.
QString unread_day_clash_text();
enum day_changed_answer : int { day_changed_reload = 0, day_changed_save_anyway = 1, day_changed_cancel = 2 };

inline constexpr int err_day_changed_by_others = 3002;

// Asks day_changed_by_others_text(command) with the answers Reload, Save Anyway and Cancel (the
// default); returns the answer. Never inside a transaction.
int ask_about_day_changed_by_others(const QString& command);

// A save that wrote nothing because another planner had changed the day's rows; a command that
// saves and goes on stops here as on a failed save. user_told: the question was shown (a save inside
// a caller's transaction cannot ask, and only raises this).
class day_save_refused : public run_time_error {
public:
    explicit day_save_refused(bool user_told);
    day_save_refused(bool user_told, const QString& text);
    bool user_told() const { return user_told_; }

private:
    bool user_told_;
};

// Whether a failed save was a refusal whose question the user has already seen: the caller then
// stops without a further error box.
bool save_failure_already_told(const run_time_error& error);

// Before it writes, the save compares the rows it would replace with what the database held when
// the day was read or last written by this planner (day_stored_state.h). When another planner has
// changed them it writes nothing and asks day_changed_by_others_text() with the answers Reload (the
// day is read again for the selection it is saved with, as an unread day is read below, and shown;
// this planner's unsaved changes to it are dropped), Save Anyway (the save goes on and replaces
// their rows) and Cancel (the day stays in memory unsaved), Cancel being the default; unless the
// answer is Save Anyway it raises day_save_refused. Inside a caller's transaction it does not ask
// and raises day_save_refused at once.
//
// A day not read since its week was dropped while the file held rows this planner had not seen
// (day_must_be_read_before_saving) is never written from memory: the save reads it first, for the
// location, class and job description it is saved with and the booking type it was shown with
// (read_day_for_save), and puts into it what the planner put on the day meanwhile: an employee whose
// rows were read onto the day as the planner left them, any other's bookings beside their rows in
// the file, and a requirement the planner typed into the selection's requirement line where the file
// asks for no staff. The day read is shown when it is the editor's. When the planner had put nothing
// on the day the save writes nothing more. When the file stays busy the failure is passed on; when a
// booking of the planner's falls on a time the file books otherwise for that employee, the save says
// unread_day_clash_text() in one box (inside a caller's transaction it only raises) and raises
// day_save_refused, and the day in memory and the screen stay as they were. A requirement of the
// planner's where the file asks for other numbers of staff is dropped, the file's kept: the save
// writes the rest and then says unread_day_requirement_dropped_text() (inside a caller's
// transaction, where nobody can be told, it refuses as for a booking: a command that saves the day
// inside a transaction of its own reads it first through run_transaction_saving_day).
//
// location, class and job description: the selection the day was shown with (the editor passes
// its saved location and shown job description); they name the requirement rows and required
// shifts to rewrite, not the bookings. actual: which cells are saved (absent or false the planned
// ones, true the actual ones). The bookings of the kind the view mode saves of the employees
// handed off the day (handed_off_employee_ids) are deleted with the rest. Afterwards the day is
// loaded (-1), holds no unsaved changes, and the editor's Undo item is disabled.
//
// Inside a caller's transaction the save's own writes are only a savepoint: the caller's COMMIT may
// still fail (a reader keeping the file past the wait, a full disk), or the caller roll back, and
// take them back. So the day is marked saved only once the outermost transaction has committed
// (db::transaction::after_commit); until then it keeps its unsaved changes.
void save_roster_day(int day, int location_id, int class_id, int job_description_id,
                     std::optional<bool> actual = std::nullopt);
// The same for a command that saves the day before it goes on: its question names `command`.
void save_roster_day(int day, const day_save_selection& selection, std::optional<bool> actual,
                     const QString& command);

// The day read again as the file holds it now, for the selection it is saved with, and shown when
// it is the editor's: the planner's unsaved changes to it are dropped (the question's Reload). A
// busy file passes the failure on with the day as it was.
void reload_day_as_filed(int day, const day_save_selection& selection);

// While one lives, a save of one of `days` replaces another planner's changes to the day's rows
// rather than refusing: the planner has answered Save Anyway. Scopes nest; the innermost holds.
class save_anyway_scope {
public:
    explicit save_anyway_scope(QList<int> days);
    ~save_anyway_scope();
    save_anyway_scope(const save_anyway_scope&) = delete;
    save_anyway_scope& operator=(const save_anyway_scope&) = delete;

private:
    QList<int> days_;
    const QList<int>* previous_;
};

// Counts the day's shifts at the editor's current location and job description, planned and actual
// alike, against the required shifts of that location, class and job description again, without saving any
// booking. When the user preference use_required_shifts is off it shows "Error:
// update_required_shift_fulfilled_values: Called when not using RequiredShifts" and does nothing.
// A day not read since its week was dropped writes nothing: its shifts are counted when it is
// saved.
void update_required_shift_fulfilled_values(int day);

} // namespace corvane
