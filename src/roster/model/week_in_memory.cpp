#include "roster/model/week_in_memory.h"

#include "roster/model/roster_week.h"

#include <utility>

namespace corvane {

week_in_memory keep_week_in_memory() {
    const roster_week& week = current_week();
    return {week.data, week.staff_tally, week.ids, week.last_visible_grid_row};
}

void restore_week_in_memory(week_in_memory kept) {
    roster_week& week = current_week();
    week.data = std::move(kept.data);
    week.staff_tally = std::move(kept.staff_tally);
    week.ids = std::move(kept.ids);
    week.last_visible_grid_row = kept.last_visible_grid_row;
}

} // namespace corvane
