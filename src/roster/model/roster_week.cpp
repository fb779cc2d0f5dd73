/*
 * Keeps one roster_week current through a static pointer that starts at a file-local program-wide
 * document. install_roster_week swaps the pointer, and a destroyed document that is still
 * installed hands the place back to the program-wide one. Each setter compares first and emits its
 * signal only when something really changes, so listeners see no empty notifications. The id stack
 * helpers act on whichever document is current at the moment of the call.
 */
#include "roster/model/roster_week.h"

#include <utility>

namespace corvane {

namespace {

// Constructed before main runs; nothing reads the week during static initialisation.
roster_week program_week;

} // namespace

// Constant-initialised to the program-wide document, so current_week() never tests for null.
roster_week* roster_week::installed_ = &program_week;

roster_week::roster_week(QObject* parent) : QObject(parent) {}

roster_week::~roster_week() {
    // A document that goes while still installed leaves the program-wide one in its place.
    if (installed_ == this)
        installed_ = &program_week;
}

void roster_week::set_current_day(int day) {
    if (current_day_ == day)
        return;
    current_day_ = day;
    emit day_changed(day);
}

void roster_week::set_location_id(std::optional<int> location_id) {
    // The values compared are optionals, so moving between empty and 0 counts as a change and
    // emits.
    if (location_id_ == location_id)
        return;
    location_id_ = location_id;
    emit selection_changed();
}

void roster_week::set_job_description(int count, int job_description_id) {
    if (job_description_count_ == count && job_description_id_ == job_description_id)
        return;
    job_description_count_ = count;
    job_description_id_ = job_description_id;
    emit selection_changed();
}

void roster_week::set_class_job_description_mode(int mode) {
    if (class_job_description_mode_ == mode)
        return;
    class_job_description_mode_ = mode;
    emit selection_changed();
}

void roster_week::set_requirement_rows(std::vector<roster_requirement_row> rows) {
    // Whole vectors are compared element by element before the move, so rows equal to the held
    // ones emit nothing.
    if (rows == requirement_rows_)
        return;
    requirement_rows_ = std::move(rows);
    emit selection_changed();
}

void roster_week::set_current_requirement_row(const roster_requirement_row& row) {
    // With no rows the given row becomes row 0. Otherwise only row 0 is overwritten and the later
    // rows stay.
    if (requirement_rows_.empty()) {
        requirement_rows_.push_back(row);
    } else {
        if (requirement_rows_.front() == row)
            return;
        requirement_rows_.front() = row;
    }
    emit selection_changed();
}

void roster_week::set_grid_selection(bool has_selection, const roster_grid_selection& selection) {
    if (grid_has_selection_ == has_selection && grid_selection_ == selection)
        return;
    grid_has_selection_ = has_selection;
    grid_selection_ = selection;
    emit selection_changed();
}

void roster_week::clear_selection() {
    // The early return needs every part at its cleared value. An empty location_id_ does not equal
    // 0, so it still goes on to clear and emit.
    if (location_id_ == 0 && job_description_count_ == 0 && job_description_id_ == 0 &&
        class_job_description_mode_ == 0 && !shown_class_job_description_mode_ && requirement_rows_.empty() &&
        !grid_has_selection_ && grid_selection_ == roster_grid_selection{})
        return;
    grid_has_selection_ = false;
    grid_selection_ = {};
    location_id_ = 0;
    job_description_count_ = 0;
    job_description_id_ = 0;
    class_job_description_mode_ = 0;
    // The shown mode has no signal of its own; it is reset here along with the rest of the
    // selection.
    shown_class_job_description_mode_.reset();
    requirement_rows_.clear();
    emit selection_changed();
}

bool roster_week::has_unsaved_changes() const {
    // Any day in the range with a nonzero unsaved_changes makes the week count as unsaved.
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        if (data.days[day].unsaved_changes != 0)
            return true;
    return false;
}

void roster_week::notify_day_saved(int day) {
    emit day_saved(day);
}

void roster_week::notify_cells_changed(int day) {
    emit cells_changed(day);
}

roster_week& default_roster_week() noexcept {
    return program_week;
}

roster_week* install_roster_week(roster_week* week) noexcept {
    // The program-wide document is reported as nullptr. A roster_week_installation then restores
    // it by passing nullptr, which maps back to program_week.
    roster_week* previous = roster_week::installed_ == &program_week ? nullptr : roster_week::installed_;
    roster_week::installed_ = week ? week : &program_week;
    return previous;
}

// ---------------------------------------------------------------------------------------------
// The id stack of the current document

void initialise_stack() {
    // This works on the document installed at the time of the call, not on one fixed document.
    current_week().ids.initialise();
}

void push_stack(int value) {
    current_week().ids.push(value);
}

bool is_in_stack(int value) {
    return current_week().ids.contains(value);
}

} // namespace corvane
