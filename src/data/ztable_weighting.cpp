/*
 * Reads and writes the Weighting table, which holds one rule per location, class and job
 * description. Default rules come from create_default_weightings. It runs a query given by the
 * caller that yields (location, class, job description) triples. It then inserts a default rule
 * for each triple and a class-0 rule for each triple's location and job description, all in one
 * transaction. Every insert goes through insert_weighting with ON CONFLICT DO NOTHING, so defaults
 * never overwrite an existing rule, and a repeated triple or pair is inserted only once. Deletes
 * clear rules by one key at a time.
 */
#include "data/ztable_weighting.h"

#include "platform/db/database.h"

namespace corvane {

namespace {

// Inserts the default rules of every reachable (location, class, job description) and the class-0
// rule of each reachable (location, job description). The triples come from the caller's query,
// whose single bound value is :key.
void create_default_weightings(const QString& sql, int key, const QString& source) {
    // The transaction covers the read and every insert, which are committed together.
    db::transaction guard;
    db::query q(sql, source);
    // :key is the location id or the class id, depending on the caller's WHERE clause.
    q.bind(QStringLiteral(":key"), key).exec();
    struct triple {
        int location_id, class_id, job_description_id;
    };
    // The triples are copied out first, and the inserts run only after q has been read to the end.
    std::vector<triple> found;
    while (q.next())
        found.push_back({q.integer(0), q.integer(1), q.integer(2)});
    for (const triple& t : found) {
        // Fields in weighting_record order: control value 1, weighting 1.0, minimum 1.
        insert_weighting({t.location_id, t.class_id, t.job_description_id, 1, 1.0, 1});
        // Runs once per triple. For example, classes 3 and 5 at location 2 that both have job
        // description 7 both try (2, 0, 7); the second insert is dropped by the conflict.
        insert_default_class0_weighting(t.location_id, t.job_description_id);
    }
    guard.commit();
}

} // namespace

void create_default_weightings_for_location(int location_id) {
    // A class reaches a location when a department links to both, and a job description reaches it
    // through the class's pay rates. DISTINCT removes the repeats that arise when a class and
    // location share several departments.
    create_default_weightings(
        QStringLiteral("SELECT DISTINCT dl.location_id, dc.class_id, cjdpr.job_description_id"
                       "  FROM department_class dc"
                       "  JOIN department_location dl ON dl.department_id = dc.department_id"
                       "  JOIN class_job_description_pay_rate cjdpr ON cjdpr.class_id = dc.class_id"
                       " WHERE dl.location_id = :key"
                       " ORDER BY dl.location_id, dc.class_id, cjdpr.job_description_id"),
        location_id, QStringLiteral("create_default_weightings_for_location"));
}

void create_default_weightings_for_class(int class_id) {
    // The same joins, filtered on the class instead of the location.
    create_default_weightings(
        QStringLiteral("SELECT DISTINCT dl.location_id, dc.class_id, cjdpr.job_description_id"
                       "  FROM department_class dc"
                       "  JOIN department_location dl ON dl.department_id = dc.department_id"
                       "  JOIN class_job_description_pay_rate cjdpr ON cjdpr.class_id = dc.class_id"
                       " WHERE dc.class_id = :key"
                       " ORDER BY dl.location_id, dc.class_id, cjdpr.job_description_id"),
        class_id, QStringLiteral("create_default_weightings_for_class"));
}

void insert_default_class0_weighting(int location_id, int job_description_id) {
    insert_weighting({location_id, 0, job_description_id, 1, 1.0, 1});
}

void insert_weighting(const weighting_record& weighting) {
    // A rule that is there already stays as the user set it.
    db::execute(
        QStringLiteral("INSERT INTO Weighting (location_id, class_id, job_description_id, control_value,"
                       " weighting, minimum)"
                       " VALUES (:location_id, :class_id, :job_description_id, :control_value, :weighting,"
                       " :minimum)"
                       " ON CONFLICT DO NOTHING"),
        {{QStringLiteral(":location_id"), weighting.location_id},
         {QStringLiteral(":class_id"), weighting.class_id},
         {QStringLiteral(":job_description_id"), weighting.job_description_id},
         {QStringLiteral(":control_value"), weighting.control_value},
         {QStringLiteral(":weighting"), weighting.weighting},
         {QStringLiteral(":minimum"), weighting.minimum}},
        QStringLiteral("insert_weighting"));
}

void update_weighting(const weighting_record& weighting) {
    // Rows are matched on the three keys, which the update itself never changes.
    db::execute(QStringLiteral("UPDATE Weighting SET control_value = :control_value, weighting = :weighting,"
                               " minimum = :minimum"
                               " WHERE location_id = :location_id AND class_id = :class_id"
                               "   AND job_description_id = :job_description_id"),
                {{QStringLiteral(":control_value"), weighting.control_value},
                 {QStringLiteral(":weighting"), weighting.weighting},
                 {QStringLiteral(":minimum"), weighting.minimum},
                 {QStringLiteral(":location_id"), weighting.location_id},
                 {QStringLiteral(":class_id"), weighting.class_id},
                 {QStringLiteral(":job_description_id"), weighting.job_description_id}},
                QStringLiteral("update_weighting"));
}

void get_weighting_details(int location_id, int class_id, int job_description_id,
                           weighting_record& weighting) {
    db::query q(
        QStringLiteral("SELECT location_id, class_id, job_description_id, control_value, weighting, minimum"
                       "  FROM Weighting"
                       " WHERE location_id = :location_id AND class_id = :class_id"
                       "   AND job_description_id = :job_description_id"),
        QStringLiteral("get_weighting_details"));
    q.bind(QStringLiteral(":location_id"), location_id)
        .bind(QStringLiteral(":class_id"), class_id)
        .bind(QStringLiteral(":job_description_id"), job_description_id)
        .exec();
    // Without a matching row the record keeps whatever the caller put in it.
    if (!q.next())
        return;
    weighting.location_id = q.integer(QStringLiteral("location_id"));
    weighting.class_id = q.integer(QStringLiteral("class_id"));
    weighting.job_description_id = q.integer(QStringLiteral("job_description_id"));
    weighting.control_value = q.integer(QStringLiteral("control_value"));
    weighting.weighting = q.real(QStringLiteral("weighting"));
    weighting.minimum = q.integer(QStringLiteral("minimum"));
}

bool exists_weighting_for_job_description(int job_description_id) {
    // Counts rules at any location and for any class, class 0 included.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Weighting WHERE job_description_id = :id"),
                      {{QStringLiteral(":id"), job_description_id}},
                      QStringLiteral("exists_weighting_for_job_description"))
               .toInt() != 0;
}

bool exists_class0_weighting(int job_description_id) {
    // Restricted to class 0 but not to a location.
    return db::scalar(QStringLiteral(
                          "SELECT COUNT(*) FROM Weighting WHERE class_id = 0 AND job_description_id = :id"),
                      {{QStringLiteral(":id"), job_description_id}},
                      QStringLiteral("exists_class0_weighting"))
               .toInt() > 0;
}

void delete_weightings_by_class(int class_id) {
    // Passing 0 removes every class-0 rule at all locations.
    db::execute(QStringLiteral("DELETE FROM Weighting WHERE class_id = :id"),
                {{QStringLiteral(":id"), class_id}}, QStringLiteral("delete_weightings_by_class"));
}

void delete_weightings_by_location(int location_id) {
    db::execute(QStringLiteral("DELETE FROM Weighting WHERE location_id = :id"),
                {{QStringLiteral(":id"), location_id}}, QStringLiteral("delete_weightings_by_location"));
}

void delete_weightings_by_job_description(int job_description_id) {
    db::execute(QStringLiteral("DELETE FROM Weighting WHERE job_description_id = :id"),
                {{QStringLiteral(":id"), job_description_id}},
                QStringLiteral("delete_weightings_by_job_description"));
}

} // namespace corvane
