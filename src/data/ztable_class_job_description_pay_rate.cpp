/*
 * Reads and writes class_job_description_pay_rate, the table linking a class and a job description
 * to an integer pay rate, with one statement per function through db::execute or db::scalar. Rows
 * are addressed by the class and job description pair, by class and pay-rate value, or by class
 * alone. exists_class_job_description first resolves a description's text through the job
 * description table.
 */
#include "data/ztable_class_job_description_pay_rate.h"

#include "app/text_helpers.h"
#include "data/ztable_job_description.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {

// Nothing checks for an existing row for the pair, so a repeated insert adds a second row.
// get_class_job_description_pay_rate then answers with the earliest one.
void insert_class_job_description_pay_rate(const class_job_description_pay_rate_record& rate) {
    db::execute(
        QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
                       " VALUES (:class_id, :job_description_id, :pay_rate)"),
        {{QStringLiteral(":class_id"), rate.class_id},
         {QStringLiteral(":job_description_id"), rate.job_description_id},
         {QStringLiteral(":pay_rate"), rate.pay_rate}},
        QStringLiteral("insert_class_job_description_pay_rate"));
}

int get_class_job_description_pay_rate(int class_id, int job_description_id) {
    // ORDER BY rowid makes the earliest inserted row the answer when a pair has several rows.
    const QVariant rate =
        db::scalar(QStringLiteral("SELECT pay_rate FROM class_job_description_pay_rate"
                                  " WHERE class_id = :class_id AND job_description_id = :job_description_id"
                                  " ORDER BY rowid"),
                   {{QStringLiteral(":class_id"), class_id},
                    {QStringLiteral(":job_description_id"), job_description_id}},
                   QStringLiteral("get_class_job_description_pay_rate"));
    // Only a missing row gives an invalid value. That case shows a box naming both ids and returns
    // 0.
    if (!rate.isValid()) {
        message_box(QStringLiteral("Error: No PayRate for ClassId:") + QString::number(class_id) +
                        QStringLiteral(" and JobDescriptionId:") + QString::number(job_description_id),
                    mb_ok_only);
        return 0;
    }
    return rate.toInt();
}

bool exists_class_job_description_pay_rate(int class_id, int job_description_id) {
    return db::scalar(
               QStringLiteral("SELECT COUNT(*) FROM class_job_description_pay_rate"
                              " WHERE class_id = :class_id AND job_description_id = :job_description_id"),
               {{QStringLiteral(":class_id"), class_id},
                {QStringLiteral(":job_description_id"), job_description_id}},
               QStringLiteral("exists_class_job_description_pay_rate"))
               .toInt() != 0;
}

bool exists_class_job_description(int class_id, const QString& description) {
    // An unknown description gives false before its id is looked up.
    if (!exists_job_description(description))
        return false;
    return exists_class_job_description_pay_rate(class_id, get_job_description_by_description(description));
}

int count_class_job_description_pay_rates(int class_id) {
    // A class id of 0 counts the rows of every class.
    if (class_id == 0)
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM class_job_description_pay_rate"), {},
                          QStringLiteral("count_class_job_description_pay_rates"))
            .toInt();
    return db::scalar(QStringLiteral(
                          "SELECT COUNT(*) FROM class_job_description_pay_rate WHERE class_id = :class_id"),
                      {{QStringLiteral(":class_id"), class_id}},
                      QStringLiteral("count_class_job_description_pay_rates"))
        .toInt();
}

void replace_class_job_description_pay_rate(int class_id, int old_pay_rate, int new_pay_rate) {
    // Changes every row of the class holding the old rate, whatever its job description. For
    // example, old 25 and new 27 turns all of the class's 25 rows into 27 and leaves rows with
    // other rates as they are.
    db::execute(QStringLiteral("UPDATE class_job_description_pay_rate SET pay_rate = :new_rate"
                               " WHERE class_id = :class_id AND pay_rate = :old_rate"),
                {{QStringLiteral(":new_rate"), new_pay_rate},
                 {QStringLiteral(":class_id"), class_id},
                 {QStringLiteral(":old_rate"), old_pay_rate}},
                QStringLiteral("replace_class_job_description_pay_rate"));
}

bool is_pay_rate_used_by_employees(int class_id, int pay_rate) {
    // Looks in Employee, not in the pay-rate table, for employees of the class paid exactly this
    // rate.
    return db::scalar(
               QStringLiteral(
                   "SELECT COUNT(*) FROM Employee WHERE Class_Id = :class_id AND Pay_Rate = :pay_rate"),
               {{QStringLiteral(":class_id"), class_id}, {QStringLiteral(":pay_rate"), pay_rate}},
               QStringLiteral("is_pay_rate_used_by_employees"))
               .toInt() != 0;
}

void delete_class_job_description_pay_rate(int class_id, int job_description_id) {
    db::execute(QStringLiteral("DELETE FROM class_job_description_pay_rate"
                               " WHERE class_id = :class_id AND job_description_id = :job_description_id"),
                {{QStringLiteral(":class_id"), class_id},
                 {QStringLiteral(":job_description_id"), job_description_id}},
                QStringLiteral("delete_class_job_description_pay_rate"));
}

void delete_class_job_description_pay_rates_by_pay_rate(int class_id, int pay_rate) {
    // Removes every row of the class with this rate, across all job descriptions.
    db::execute(
        QStringLiteral(
            "DELETE FROM class_job_description_pay_rate WHERE class_id = :class_id AND pay_rate = :pay_rate"),
        {{QStringLiteral(":class_id"), class_id}, {QStringLiteral(":pay_rate"), pay_rate}},
        QStringLiteral("delete_class_job_description_pay_rates_by_pay_rate"));
}

void delete_class_job_description_pay_rates_by_class(int class_id) {
    // Removes all of the class's pay-rate rows. The Class row itself is left in place.
    db::execute(QStringLiteral("DELETE FROM class_job_description_pay_rate WHERE class_id = :class_id"),
                {{QStringLiteral(":class_id"), class_id}},
                QStringLiteral("delete_class_job_description_pay_rates_by_class"));
}

} // namespace corvane
