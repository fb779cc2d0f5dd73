#pragma once
// Edits of the shown day's required shifts, without any window: what the week editor's time bar,
// list, spin button and commands do to the in-memory list (current_week().data.days(day).required_shifts,
// element k being the shift numbered k) and to the required_shift table. The editor asks the user,
// calls these and repaints.
//
// Every write of one command runs in one transaction; a failed write is reported and answers
// false, with the table as it was before the command.
#include "roster/model/required_shift_record.h"

#include <QDate>
#include <QString>

#include <initializer_list>

namespace corvane {

// Shift-state values of the editor's key events, compared as a whole.
inline constexpr int required_shift_shift_key = 1;
inline constexpr int required_shift_ctrl_key = 2;
inline constexpr int required_shift_ctrl_shift_keys = 3;

// Refusal of an edit that would leave a shift ending before it starts.
QString required_shift_inverted_message();

// --- the time bar's keys ---

enum class time_bar_command {
    none,
    replicate,       // Ctrl+Shift with any key
    exchange_up,     // Ctrl+Up, not on the first shift
    exchange_down,   // Ctrl+Down, not on the last shift
    split,           // Shift+S
    cursor_to_start, // Shift+Home
    cursor_to_end,   // Shift+End
    move_later,      // Shift+Right
    move_earlier,    // Shift+Left
    staff_up,        // Shift+Up
    staff_down,      // Shift+Down
};

// The command of a key on shift k of n.
time_bar_command time_bar_key_command(int key_code, int shift, int k, int n);

// What Shift+Right / Shift+Left did to shift k with the cursor on period p.
struct time_bar_edge_move {
    int cursor_jump = 0; // the period the cursor jumped to inside the shift, 0 when it did not
    bool end_attempted = false;
    bool start_attempted = false;
    bool changed = false; // the shift's periods differ from before
};
// Moves the edge of shift k nearest the cursor one period in the arrow's direction (later: right).
// The net result is judged: a move that a limit of the day refuses, or that would leave the end
// before the start, puts the shift back as it was (with its message).
time_bar_edge_move move_time_bar_edge(int day, int k, int p, bool later);

// Which edge a list or spin edit moves, by one period each step.
enum class shift_edge { start, end };
struct shift_edge_step {
    shift_edge edge;
    int delta; // +1 or -1
};
// Applies the steps in order; stops at the first refusal (with its message) and restores the shift,
// and refuses with required_shift_inverted_message() when the end would come before the start.
// True when the shift changed.
bool move_required_shift_edges(int day, int k, std::initializer_list<shift_edge_step> steps);

// Staff count of shift k: +1 always; -1 only while it stays at least 1. True when it changed.
bool change_required_staff_count(int day, int k, int delta);

// --- commands that write rows; the caller reloads the day afterwards where it says so ---

// Writes element k of the day with update_required_shift.
bool write_required_shift(int day, int k);

// Exchanges shifts k and j in memory and in the table (whole rows, fulfilment included).
// Nothing when either is not a shift of the day.
bool exchange_required_shifts(int day, int k, int j);

// A copy of shift k as shift k + 1 with staff count 0, unfulfilled; the later shifts move up.
// Caller reloads.
bool replicate_required_shift(int day, int k);
// A copy of shift k after the last stored shift, staff count 0, fulfilment as the source's.
// Caller reloads.
bool replicate_required_shift_to_end(int day, int k);

// Whether shift k may be split at p: S < p <= E. Outside the shift the "set the focus within"
// message, on its first period a message that there is nothing to split off.
bool can_split_required_shift(int day, int k, int p);
// Shift k becomes S to p - 1; a new shift k + 1 from p to E with the same staff, unfulfilled; the
// later shifts move up. Caller reloads.
bool split_required_shift(int day, int k, int p);

// A drag over columns first_col..last_col of the time bar, held inside the roster day. False when
// less than two periods of the day remain (nothing to offer).
bool clamp_required_shift_drag(int& first_col, int& last_col);
// Gives shift k the periods start..end with their time texts. Caller reloads.
bool reset_required_shift_span(int day, int k, int start_period, int end_period);

// Deletes the shift shown on time-bar row `row` (element row + 1, by its own number) and closes
// the gap. Nothing on the spare row. Caller reloads.
bool delete_required_shift_at_row(int day, int row);

// Copies the source week's required shifts of the current selection onto the week starting at
// target_start, day by day. One transaction.
bool copy_required_shifts_week(const QDate& source_start, const QDate& target_start);

// The proposal for a new shift of the day (periods not set; the dialog derives them from the times).
required_shift_record fill_required_shift_add_defaults(int day);
// The proposed start S, end E and staff count K of a new shift of the day.
struct required_shift_proposal {
    int start_period = 0;
    int end_period = 0;
    int staff_count = 0;
};
required_shift_proposal propose_required_shift(int day);

// The day's required shifts read again for the current location and class of row 0, and the
// required-shift staff recounted.
void reload_day_required_shifts(int day, int job_description_id);

// The two figures of tally column c (0-based): the required-shift staff and the requirement. With
// 96 periods a day both of period c + 1; with 48 the staff of roster period c + 1 and the
// requirement of quarter hour 2c + 1.
struct required_shift_tally_figures {
    int shift_staff = 0;
    int requirement = 0;
};
required_shift_tally_figures required_shift_tally_column(int day, int c, int periods_per_day);
// The bar of a tally column: "YELLOWBAR", "GREENBAR", "REDBAR" or empty.
QString required_shift_tally_picture(const required_shift_tally_figures& figures);

} // namespace corvane
