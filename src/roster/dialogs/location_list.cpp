/*
 * Reads the id and name of every row in Location, in the order the query returns them; an empty
 * table gives an empty list.
 */
#include "roster/dialogs/location_list.h"

#include "platform/db/database.h"

namespace corvane {

QList<named_entry> load_all_locations() {
    db::query q(QStringLiteral("SELECT Location_Id, Location_Name FROM Location"),
                QStringLiteral("load_locations"));
    q.exec();
    QList<named_entry> rows;
    while (q.next())
        rows << named_entry{q.integer(0), q.text(1)};
    return rows;
}

} // namespace corvane
