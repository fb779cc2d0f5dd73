#pragma once
// The roster week as one document: the eight days in memory, the day the editor shows, the period
// settings, the day's employee-id stack and the week editor's selection (location, class, job
// description, booking type, the requirement rows it lists and the grid's selection). The editor
// works on the document that is current when it opens (the program-wide one unless a test
// installed its own), so what the week holds outlives closing and reopening the editor; the model,
// the scheduler, reports and interchange reach the same one through current_week().
//
// The big records stay public fields: hundreds of places read and write cells and days, and the
// document adds nothing to them. What other parts react to goes through setters that signal.
#include "app/id_stack.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_grid_selection.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace corvane {

// How the week divides a day, and how the requirement grid and the hours count.
struct roster_period_settings {
    // Quarter hours until the week editor sets them from roster_period_count.
    int per_hour = 4;                      // 2 or 4, from roster_period_count 48 or 96
    int per_day = 96;                      // 48 or 96
    int minutes = 15;                      // 30 or 15
    int split_parameter_grid = 0;          // the requirement grid shows one row per class and job description
    int include_breaks_in_total_hours = 0; // -1: breaks count in an employee's hours
};

// One row of the requirement list the editor offers beside ClassJobDescriptionCombo: row 0 the
// current class and job description, then one row per entry of the combo after its first.
// An id the editor has not written yet is empty: reading it is a type mismatch, as reading a
// number out of an empty cell is.
struct roster_requirement_row {
    std::optional<int> class_id;
    std::optional<int> job_description_id;
    QString text;
    bool operator==(const roster_requirement_row&) const = default;
};

class roster_week : public QObject {
    Q_OBJECT

public:
    explicit roster_week(QObject* parent = nullptr);
    ~roster_week() override;

    roster_data_struct data;
    roster_period_settings periods;
    location_staff_tally staff_tally; // staff_tally[d][p]: booked at the current location
    int last_visible_grid_row = 0;    // refreshed by initialise_day
    id_stack ids;                     // the shown day's employee ids in position order

    // The day the editor shows, 1 to 7 (day_changed when it changes).
    int current_day() const { return current_day_; }
    void set_current_day(int day);

    // --- the editor's selection (selection_changed when any part changes) ---
    // The location id of LocationCombo's selected entry; empty while the combo has no entry
    // chosen (the program-wide document: location 0).
    std::optional<int> location_id() const { return location_id_; }
    void set_location_id(std::optional<int> location_id);
    // ClassJobDescriptionCombo: its number of entries and the job description id of its selected
    // entry.
    int job_description_count() const { return job_description_count_; }
    int job_description_id() const { return job_description_id_; }
    void set_job_description(int count, int job_description_id);
    // 1 when AllJDAllClassJDCombo's chosen entry is not the first (per class and job
    // description), 0 when it is (per job description alone).
    int class_job_description_mode() const { return class_job_description_mode_; }
    void set_class_job_description_mode(int mode);
    // The booking type the shown day was read and shown with, in the same terms; empty until the
    // editor has shown a day. The selector may already show another entry while the day it leaves
    // is being saved.
    std::optional<int> shown_class_job_description_mode() const { return shown_class_job_description_mode_; }
    void set_shown_class_job_description_mode(std::optional<int> mode) {
        shown_class_job_description_mode_ = mode;
    }
    // The requirement rows; row 0 is the current class and job description.
    const std::vector<roster_requirement_row>& requirement_rows() const { return requirement_rows_; }
    void set_requirement_rows(std::vector<roster_requirement_row> rows);
    // Writes row 0 (adding it when there are no rows).
    void set_current_requirement_row(const roster_requirement_row& row);
    // The allocation grid's selection, as the editor publishes it whenever the grid's changes:
    // whether the grid's current cell lies in its range (one cell counts: a click selects one
    // period), and the range as the grid stores it.
    bool grid_has_selection() const { return grid_has_selection_; }
    const roster_grid_selection& grid_selection() const { return grid_selection_; }
    void set_grid_selection(bool has_selection, const roster_grid_selection& selection);
    // Nothing selected, as with no editor open: location 0, an empty job-description list, per job
    // description, no booking type shown, no requirement rows, no grid cells.
    void clear_selection();

    // Whether any day holds an edit that no save has written yet.
    bool has_unsaved_changes() const;
    // A day's edits were just written (or dropped): listeners learn it through day_saved.
    void notify_day_saved(int day);
    // A cell, booking or time of the day changed in memory (mark_day_changed).
    void notify_cells_changed(int day);

signals:
    void day_changed(int day);
    void selection_changed();
    void cells_changed(int day);
    void day_saved(int day);

private:
    friend roster_week& current_week() noexcept;
    friend roster_week* install_roster_week(roster_week* week) noexcept;
    static roster_week* installed_;

    int current_day_ = 1;
    std::optional<int> location_id_ = 0;
    int job_description_count_ = 0;
    int job_description_id_ = 0;
    int class_job_description_mode_ = 0;
    std::optional<int> shown_class_job_description_mode_;
    std::vector<roster_requirement_row> requirement_rows_;
    bool grid_has_selection_ = false;
    roster_grid_selection grid_selection_;
};

// The document the editor (or a test) installed, else the program-wide one. A hot loop takes it
// once (`roster_week& week = current_week();`) rather than at every cell.
inline roster_week& current_week() noexcept {
    return *roster_week::installed_;
}

// The program-wide document, used while nothing else is installed.
roster_week& default_roster_week() noexcept;

// Installs a document as the current one (nullptr: the program-wide one again); returns the
// previous one, or nullptr when that was the program-wide one.
roster_week* install_roster_week(roster_week* week) noexcept;

// Installs a document for its lifetime and puts the previous one back after.
class roster_week_installation {
public:
    explicit roster_week_installation(roster_week& week) : previous_(install_roster_week(&week)) {}
    ~roster_week_installation() { install_roster_week(previous_); }
    roster_week_installation(const roster_week_installation&) = delete;
    roster_week_installation& operator=(const roster_week_installation&) = delete;

private:
    roster_week* previous_;
};

// The id stack of the current document: empty it (slot 0 only), push an id, ask for one (0 is
// always present).
void initialise_stack();
void push_stack(int value);
bool is_in_stack(int value);

} // namespace corvane
