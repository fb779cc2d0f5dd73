#pragma once
#include "roster/dialogs/where_is_lookup.h"

#include <QList>

namespace corvane {

// Every location (id and name) in the database's order.
QList<named_entry> load_all_locations();

} // namespace corvane
