#pragma once
#include <QList>
#include <QString>

namespace corvane {

namespace db {
class query;
}

// The two link tables that the relationship editors keep: Department_Location and
// Department_Class. A view shows the links of one department (view 1) or of one location or class
// (view 2).
enum class relationship_kind { department_location, department_class };

inline constexpr int view_by_department = 1;
inline constexpr int view_by_other = 2; // by location, or by class

struct link_entry {
    QString text;
    int id = 0;
};

// Runs a query that selects an id and a name, and gives its rows in the query's order.
QList<link_entry> read_link_entries(db::query& q);

// The items of the view, sorted by name: departments, locations or classes.
QList<link_entry> load_view_items(relationship_kind kind, int view);
// The items linked to the shown item, in the order the links were made; each named
// through the name reader of its table (which reports a missing row).
QList<link_entry> load_linked_items(relationship_kind kind, int view, int shown_id);
// The items of the other side not linked to the shown item, sorted by name.
QList<link_entry> load_unlinked_items(relationship_kind kind, int view, int shown_id);

// The sentence that reads the lists out for the shown item's name.
QString relationship_sentence(relationship_kind kind, int view, const QString& shown_name);

// Stores the shown item's links as the two lists hold them, in one transaction: every linked pair
// not yet stored is inserted (and only those get default weightings), every pair of the other
// list is deleted. A pair already stored stays one row. A failure is reported and changes
// nothing; the result says whether the links were written, and when not, whether the file stayed
// busy (the window then keeps the moves on screen).
enum class link_save { saved, failed, file_busy };
link_save save_links(relationship_kind kind, int view, int shown_id, const QList<int>& linked_ids,
                     const QList<int>& unlinked_ids);

} // namespace corvane
