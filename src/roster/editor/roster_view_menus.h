#pragma once
// Which of the week editor's menu items each booking view offers: the items whose commands only
// make sense for the planned roster (or for the attendance), the captions of the roster checks,
// and the rule for commands that save the shown day without the actual flag.
#include <QString>
#include <QStringList>
#include <vector>

namespace corvane {

// One menu item's state in a view: its enabled state, or (when caption is not empty) its caption.
struct booking_view_menu_state {
    QString item;
    bool enabled = true;
    QString caption;
};

// The states a view command sets, for view 100, 101 or 102.
std::vector<booking_view_menu_state> booking_view_menu_states(int view_mode);

// A save without the actual flag deletes and rewrites the rows of the shown view's kind: in the
// attendance and adherence views it would throw away the day's attendance. Commands that save the
// day that way (optimise and cut back, the day-off swap, finding hours for under-utilised staff,
// required shifts from bookings) run only in the scheduled view.
bool unflagged_save_allowed(int view_mode);
// Their menu items, disabled outside the scheduled view.
const QStringList& scheduled_view_only_items();

// The Grid's back colour of a view as 0xRRGGBB: white, pale yellow (101), sand (102).
int booking_view_back_rgb(int view_mode);

// "True"/"False" in any letter case, or a number (non-zero true); anything else, the empty text
// included, counts false.
bool configuration_truth_value(const QString& text);

// The warning shown when a typed finish is not after the start (t: the rejected finish "hh:nn",
// start: the record's start "hh:nn").
QString finish_before_start_message(const QString& t, const QString& start);

} // namespace corvane
