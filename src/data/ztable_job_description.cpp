/*
 * Keeps the Job_Description table: picking new ids, adding, finding by text or id, renaming,
 * deleting, and checking whether employees of a class use a description. Texts are trimmed before
 * every store or comparison and cut to 40 characters when written, so lookups made with padded
 * text still match stored rows. Writes that read an id before inserting it, or that run more than
 * one statement, do so inside a db::transaction committed at the end. A lookup of a missing text
 * shows a message box and returns 0.
 */
#include "data/ztable_job_description.h"

#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {

namespace {
// This is the longest description kept. Longer texts are cut after trimming, so a 50-character
// entry is stored as its first 40 characters.
constexpr int description_width = 40;
}

int get_next_job_description_id() {
    // Employees name their job description as Description_Id.
    return db::next_id(QStringLiteral("Job_Description"), QStringLiteral("Job_Description_Id"),
                       db::id_columns{{QStringLiteral("Description_Id")}, {}});
}

int insert_job_description(const job_description_record& job_description) {
    // The id is read and the row inserted under one guard, so the id taken is the one written; the
    // record's own Job_Description_Id is ignored.
    db::transaction guard;
    const int id = get_next_job_description_id();
    db::execute(
        QStringLiteral(
            "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (:id, :description)"),
        {{QStringLiteral(":id"), id},
         {QStringLiteral(":description"), job_description.Description.trimmed().left(description_width)}},
        QStringLiteral("insert_job_description"));
    guard.commit();
    return id;
}

bool exists_job_description(const QString& description) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Job_Description WHERE Description = :description"),
                      {{QStringLiteral(":description"), description.trimmed()}},
                      QStringLiteral("exists_job_description"))
               .toInt() != 0;
}

int get_job_description_by_description(const QString& description) {
    // When the same text appears on several rows, ORDER BY makes the lowest id the one returned.
    const QVariant id =
        db::scalar(QStringLiteral("SELECT Job_Description_Id FROM Job_Description"
                                  " WHERE Description = :description ORDER BY Job_Description_Id"),
                   {{QStringLiteral(":description"), description.trimmed()}},
                   QStringLiteral("get_job_description_by_description"));
    // An invalid value means no row matched. The box quotes the text through message_field, as
    // given rather than trimmed.
    if (!id.isValid()) {
        message_box(QStringLiteral("Error: There is no Job Description - '") + message_field(description) +
                        QStringLiteral("'. Error in function 'get_job_description_by_description'."),
                    mb_ok_only);
        return 0;
    }
    return id.toInt();
}

QString get_job_description_by_id(int job_description_id) {
    // A missing row gives a null value whose text is empty.
    return db::scalar(
               QStringLiteral("SELECT Description FROM Job_Description WHERE Job_Description_Id = :id"),
               {{QStringLiteral(":id"), job_description_id}}, QStringLiteral("get_job_description_by_id"))
        .toString()
        .trimmed();
}

void rename_job_description(const QString& old_description, const QString& new_description) {
    // Both texts are trimmed, and the new one is also cut to description_width, the same way
    // insert stores texts.
    const QString old_text = old_description.trimmed();
    const QString new_text = new_description.trimmed().left(description_width);
    db::transaction guard;
    db::execute(
        QStringLiteral("UPDATE Job_Description SET Description = :new_text WHERE Description = :old_text"),
        {{QStringLiteral(":new_text"), new_text}, {QStringLiteral(":old_text"), old_text}},
        QStringLiteral("rename_job_description"));
    // The employees' copies of the text follow the rename.
    db::execute(QStringLiteral("UPDATE Employee_Job_Description SET Job_Description = :new_text"
                               " WHERE Job_Description = :old_text"),
                {{QStringLiteral(":new_text"), new_text}, {QStringLiteral(":old_text"), old_text}},
                QStringLiteral("rename_job_description"));
    // Committing once after both updates keeps Job_Description and Employee_Job_Description naming
    // the same text.
    guard.commit();
}

void delete_job_description(int job_description_id) {
    db::transaction guard;
    db::execute(QStringLiteral("DELETE FROM Job_Description WHERE Job_Description_Id = :id"),
                {{QStringLiteral(":id"), job_description_id}}, QStringLiteral("delete_job_description"));
    // Pay rates are keyed by id in every class and are removed together with the description.
    // Employee rows that refer to it through Description_Id are not touched here.
    db::execute(QStringLiteral("DELETE FROM class_job_description_pay_rate WHERE job_description_id = :id"),
                {{QStringLiteral(":id"), job_description_id}}, QStringLiteral("delete_job_description"));
    guard.commit();
}

bool exists_employees_with_job_description_in_class(int job_description_id, int class_id) {
    // Matches on Employee.Description_Id within one Class_Id; any count above zero gives true.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Employee"
                                     " WHERE Description_Id = :job_description_id AND Class_Id = :class_id"),
                      {{QStringLiteral(":job_description_id"), job_description_id},
                       {QStringLiteral(":class_id"), class_id}},
                      QStringLiteral("exists_employees_with_job_description_in_class"))
               .toInt() != 0;
}

} // namespace corvane
