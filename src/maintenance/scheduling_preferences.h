#pragma once
#include "maintenance/relationship_links.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// The program-wide scheduling settings of the "Roster Preferences" window.

// The four rules, as the window's check boxes show them.
struct scheduling_rules {
    bool least_expensive_first = false;    // Check1
    bool higher_skill_level_first = false; // Check3
    bool optimum_booking_lengths = false;  // Check2
    bool strict_preference_times = false;  // Check4
};

scheduling_rules read_scheduling_rules();

// The entries of the four lists, text and value to store, and the stored value each list selects
// (none when no entry matches).
QList<link_entry> schedule_period_entries(); // "Quarter Hour" = 96
QList<link_entry> roster_start_entries();    // "00.00" .. "23.00" = actual periods 1, 5 .. 93
QList<link_entry> start_day_entries();       // Preferences 'Start_Day'
QList<link_entry> time_display_entries();    // Preferences '24 Hour'

// The values chosen on OK; a list without a selection gives none and keeps its stored value.
struct scheduling_choices {
    scheduling_rules rules;
    std::optional<int> roster_period_count;
    std::optional<int> roster_start_period;
    std::optional<int> start_day;
    std::optional<int> time_display;
};

// OK: refuses without a time display (its message); else writes every preference in one
// transaction and answers true (a failure is reported and writes nothing). A change from 48 to
// 96 periods converts the stored times and sets the period globals.
bool save_scheduling_preferences(const scheduling_choices& choices);

// --- the day scheduling order (Days, weekdays 1 to 7) ---

struct day_order_row {
    int day_nr = 0;
    QString day_name;
    int sequence_nr = 0;
};

// The weekdays in scheduling order.
QList<day_order_row> load_day_order();

// Gives the day the typed position and moves the days in between by one, in one transaction, so
// that the positions stay 1 to 7, each once. A text that is not a whole number from 1 to 7 is
// refused with the grid's message and changes nothing. False when refused or when the database
// failed (reported).
bool set_day_schedule_position(int day_nr, const QString& typed);

} // namespace corvane
