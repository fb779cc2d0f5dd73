/*
 * Builds the SQL for both relationship editors from three table descriptions, so
 * department–location and department–class links share each query. The view decides which side
 * fills the item list and which side fills the two lists, and the kind picks the link table. The
 * loaders return id and text pairs. save_links inserts each linked pair not yet stored and deletes
 * each unlinked pair, all inside one transaction that is committed only at the end.
 */
#include "maintenance/relationship_links.h"

#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_department_class.h"
#include "data/ztable_department_location.h"
#include "data/ztable_location.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

namespace corvane {

namespace {

// Table and column names of one side of a link table; all from this file.
struct side {
    const char* table;
    const char* id_column;
    const char* name_column;
};

// Only these constant names are formatted into the SQL text with arg(); ids go in through bound
// parameters or lookup functions.
constexpr side department_side{"Department", "Department_Id", "Department_Name"};
constexpr side location_side{"Location", "Location_Id", "Location_Name"};
constexpr side class_side{"Class", "Class_Id", "Class_Name"};

QString link_table(relationship_kind kind) {
    return kind == relationship_kind::department_location ? QStringLiteral("Department_Location")
                                                          : QStringLiteral("Department_Class");
}

side other_side(relationship_kind kind) {
    // Any kind other than department_location is treated as the class side.
    return kind == relationship_kind::department_location ? location_side : class_side;
}

// The side the view is by, and the side its lists show.
side shown_side(relationship_kind kind, int view) {
    // By department, the items are departments and the lists hold locations or classes; by
    // location or class, the reverse.
    return view == view_by_department ? department_side : other_side(kind);
}

side listed_side(relationship_kind kind, int view) {
    return view == view_by_department ? other_side(kind) : department_side;
}

// id is a listed entry, so a view by location or class names a department, and a view by
// department names a location or class.
QString name_of(relationship_kind kind, int view, int id) {
    if (view != view_by_department)
        return get_department_name_by_id(id);
    if (kind == relationship_kind::department_location)
        return get_Location_name_by_id(id);
    return get_class_name_by_id(id);
}

bool is_linked(relationship_kind kind, int department_id, int other_id) {
    if (kind == relationship_kind::department_class)
        return exists_department_class(department_id, other_id);
    // For locations the count is queried here; a count above 0 means the pair is already linked.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Department_Location"
                                     " WHERE Department_Id = :department_id AND Location_Id = :location_id"),
                      {{QStringLiteral(":department_id"), department_id},
                       {QStringLiteral(":location_id"), other_id}},
                      QStringLiteral("save_changes"))
               .toInt() > 0;
}

} // namespace

QList<link_entry> read_link_entries(db::query& q) {
    QList<link_entry> entries;
    q.exec();
    while (q.next())
        entries.append({q.text(1), q.integer(0)});
    return entries;
}

QList<link_entry> load_view_items(relationship_kind kind, int view) {
    const side s = shown_side(kind, view);
    // For example, a view by department gives SELECT Department_Id, Department_Name FROM
    // Department ORDER BY Department_Name.
    db::query q(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %2")
                    .arg(QLatin1String(s.id_column), QLatin1String(s.name_column), QLatin1String(s.table)),
                QStringLiteral("load_view_items"));
    return read_link_entries(q);
}

QList<link_entry> load_linked_items(relationship_kind kind, int view, int shown_id) {
    const side by = shown_side(kind, view);
    const side listed = listed_side(kind, view);
    db::query q(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :id ORDER BY rowid")
                    .arg(QLatin1String(listed.id_column), link_table(kind), QLatin1String(by.id_column)),
                QStringLiteral("load_list1"));
    // All ids are read first and each name is then looked up by id, so List1 keeps the link
    // table's rowid order rather than name order.
    q.bind(QStringLiteral(":id"), shown_id).exec();
    QList<int> ids;
    while (q.next())
        ids.append(q.integer(0));
    QList<link_entry> entries;
    for (const int id : ids) {
        // A class name comes as stored; department and location names trimmed.
        entries.append({name_of(kind, view, id), id});
    }
    return entries;
}

QList<link_entry> load_unlinked_items(relationship_kind kind, int view, int shown_id) {
    const side by = shown_side(kind, view);
    const side listed = listed_side(kind, view);
    // Lists each row of the listed side that has no link to the shown id. For example, department
    // 3 in the location kind gives the locations with no Department_Location row for Department_Id
    // 3, sorted by name.
    db::query q(QStringLiteral("SELECT t.%1, t.%2 FROM %3 AS t"
                               " WHERE NOT EXISTS (SELECT * FROM %4 AS l"
                               "                    WHERE l.%5 = :id AND l.%1 = t.%1)"
                               " ORDER BY t.%2")
                    .arg(QLatin1String(listed.id_column), QLatin1String(listed.name_column),
                         QLatin1String(listed.table), link_table(kind), QLatin1String(by.id_column)),
                QStringLiteral("load_list2"));
    q.bind(QStringLiteral(":id"), shown_id);
    return read_link_entries(q);
}

QString relationship_sentence(relationship_kind kind, int view, const QString& shown_name) {
    if (kind == relationship_kind::department_location) {
        if (view == view_by_department)
            return QStringLiteral("Employees in the '") + shown_name +
                   QStringLiteral("' Department can work at the Locations below :");
        return QStringLiteral("Employees in the Departments listed below can work in the '") + shown_name +
               QStringLiteral("' Location :");
    }
    if (view == view_by_department)
        return QStringLiteral("Employees in the '") + shown_name +
               QStringLiteral("' Department can be of any of the following Classes:");
    return QStringLiteral("Employees in the Departments listed below can be of the '") + shown_name +
           QStringLiteral("' Class :");
}

link_save save_links(relationship_kind kind, int view, int shown_id, const QList<int>& linked_ids,
                     const QList<int>& unlinked_ids) {
    // (department, other) of a listed entry.
    const auto pair_of = [view, shown_id](int entry_id) {
        // For example, a view by location with shown_id 7 and entry 4 gives (4, 7): department 4,
        // location 7.
        return view == view_by_department ? std::pair{shown_id, entry_id} : std::pair{entry_id, shown_id};
    };
    try {
        db::transaction guard;
        for (const int id : linked_ids) {
            const auto [department_id, other_id] = pair_of(id);
            // Skipping pairs that are already linked means sending the whole of List1 adds only
            // the new links.
            if (is_linked(kind, department_id, other_id))
                continue;
            if (kind == relationship_kind::department_location)
                insert_department_location(department_id, other_id);
            else
                insert_department_class(department_id, other_id);
        }
        for (const int id : unlinked_ids) {
            const auto [department_id, other_id] = pair_of(id);
            // Each List2 entry gets a delete, whether or not it was linked before.
            if (kind == relationship_kind::department_location)
                delete_department_location(department_id, other_id);
            else
                delete_department_class(department_id, other_id);
        }
        guard.commit();
    } catch (const run_time_error& error) {
        // The transaction has rolled back (its guard is gone) before the box shows.
        report_error_unless_busy(
            error, run_time_error_text(error), QStringLiteral("save_changes"),
            QStringLiteral("None of the links has been saved; your changes are still in the lists."));
        // Busy maps to file_busy, which keeps the editor window open with its moves; any other
        // error maps to failed.
        return is_database_busy(error) ? link_save::file_busy : link_save::failed;
    }
    return link_save::saved;
}

} // namespace corvane
