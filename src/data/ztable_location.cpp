/*
 * Manages the Location table: counting, id allocation, inserts, updates, deletes, column lookups
 * by id, id lookup by code, and duplicate checks for names and codes. Every text is trimmed before
 * it is written or compared. The three by-id getters share one helper that reads a single column
 * and shows an error box naming the calling procedure when the id has no row. The code lookup does
 * the same and returns 0. insert_location reads the next id and inserts the row inside one
 * transaction.
 */
#include "data/ztable_location.h"

#include "app/text_helpers.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {

namespace {

// One column of the location's row; when there is none, the message of the calling procedure.
QString location_text(int location_id, const QString& column, const QString& procedure) {
    // The column name comes from this file only.
    db::query q(QStringLiteral("SELECT %1 FROM Location WHERE Location_Id = :id").arg(column), procedure);
    q.bind(QStringLiteral(":id"), location_id).exec();
    // When there is no row, the box shows the id through signed_number_text together with the
    // procedure name passed in, and the caller receives an empty text.
    if (!q.next()) {
        message_box(
            QStringLiteral("ERROR: No Location exists for the Location_Id : %1. Error in function call '%2'")
                .arg(signed_number_text(location_id), procedure));
        return QString();
    }
    return q.text(0);
}

} // namespace

int count_locations() {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Location"), {}, QStringLiteral("count_locations"))
        .toInt();
}

int get_next_location_id() {
    return db::next_id(QStringLiteral("Location"), QStringLiteral("Location_Id"));
}

void insert_location(const QString& location_name, const QString& location_code, const QString& cost_centre) {
    // The next id is taken and used under the same guard, so reading the highest id and inserting
    // go together.
    db::transaction guard;
    const int id = get_next_location_id();
    db::execute(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre)"
                               " VALUES (:id, :name, :code, :cost_centre)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":name"), location_name.trimmed()},
                 {QStringLiteral(":code"), location_code.trimmed()},
                 {QStringLiteral(":cost_centre"), cost_centre.trimmed()}},
                QStringLiteral("insert_location"));
    guard.commit();
}

void update_location(int location_id, const QString& location_name, const QString& location_code,
                     const QString& cost_centre) {
    // This is a single statement, so there is no transaction; an id with no row updates nothing,
    // without notice.
    db::execute(QStringLiteral("UPDATE Location SET Location_Name = :name, Location_Code = :code,"
                               " Cost_Centre = :cost_centre WHERE Location_Id = :id"),
                {{QStringLiteral(":name"), location_name.trimmed()},
                 {QStringLiteral(":code"), location_code.trimmed()},
                 {QStringLiteral(":cost_centre"), cost_centre.trimmed()},
                 {QStringLiteral(":id"), location_id}},
                QStringLiteral("update_location"));
}

void delete_location(int location_id) {
    // Deletes only the Location row; nothing else is cleared here.
    db::execute(QStringLiteral("DELETE FROM Location WHERE Location_Id = :id"),
                {{QStringLiteral(":id"), location_id}}, QStringLiteral("delete_location"));
}

QString get_Location_name_by_id(int location_id) {
    return location_text(location_id, QStringLiteral("Location_Name"),
                         QStringLiteral("get_Location_name_by_id"));
}

QString get_location_code_by_id(int location_id) {
    return location_text(location_id, QStringLiteral("Location_Code"),
                         QStringLiteral("get_location_code_by_id"));
}

QString get_location_cost_centre_by_id(int location_id) {
    return location_text(location_id, QStringLiteral("Cost_Centre"),
                         QStringLiteral("get_location_cost_centre_by_id"));
}

int get_Location_Id_by_Code(const QString& location_code) {
    // ORDER BY picks the lowest Location_Id if the code occurs more than once.
    db::query q(
        QStringLiteral("SELECT Location_Id FROM Location WHERE Location_Code = :code ORDER BY Location_Id"),
        QStringLiteral("get_Location_Id_by_Code"));
    q.bind(QStringLiteral(":code"), location_code.trimmed()).exec();
    if (!q.next()) {
        message_box(
            QStringLiteral("ERROR: No Location exists for the Location_Code : '%1. Error in function call "
                           "'get_Location_Id_by_Code'")
                .arg(message_field(location_code)));
        // 0 after the message means no match.
        return 0;
    }
    return q.integer(0);
}

bool exists_location_code_other_id(int location_id, const QString& location_code) {
    // Counts rows that have the trimmed code and a different id. With location_id 0 every row is
    // compared, which suits a location not yet inserted.
    return db::scalar(
               QStringLiteral(
                   "SELECT COUNT(*) FROM Location WHERE Location_Code = :code AND Location_Id <> :id"),
               {{QStringLiteral(":code"), location_code.trimmed()}, {QStringLiteral(":id"), location_id}},
               QStringLiteral("exists_location_code_other_id"))
               .toInt() > 0;
}

bool exists_location_name_other_id(int location_id, const QString& location_name) {
    // This is the same test for the name: renaming location 3 to a name that location 5 already
    // has gives true.
    return db::scalar(
               QStringLiteral(
                   "SELECT COUNT(*) FROM Location WHERE Location_Name = :name AND Location_Id <> :id"),
               {{QStringLiteral(":name"), location_name.trimmed()}, {QStringLiteral(":id"), location_id}},
               QStringLiteral("exists_location_name_other_id"))
               .toInt() > 0;
}

} // namespace corvane
