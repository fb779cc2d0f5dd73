/*
 * Reads and writes rows of the Class table and answers lookups of one column of a class, by class
 * id or through an employee's Class_Id. Reads of one column by id go through class_value: while
 * any class_read_scope is alive, counted in g_class_read_scopes, each column and id pair is
 * fetched once and then answered from a hash shared by all callers. The hash empties when the last
 * scope ends and whenever insert_class, update_class or delete_class runs. Insert and update build
 * their statements from value_columns and bind_class_values, so those two lists must stay in step.
 * Many lookups show a message box and return 0 when no row matches.
 */
#include "data/ztable_class.h"

#include "app/text_helpers.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"

#include <QHash>
#include <QStringList>

namespace corvane {

namespace {

// Number of class_read_scope objects alive now. Values are remembered only while it is above zero,
// so reads outside any scope always go to the database.
int g_class_read_scopes = 0;

// Column values read while a class_read_scope lives, by column and class.
QHash<std::pair<QString, int>, QVariant>& remembered_class_values() {
    // A function-local static, built on first use and shared by every caller in the process; it
    // holds values only while a scope lives.
    static QHash<std::pair<QString, int>, QVariant> values;
    return values;
}

// One column of the class's row; an invalid QVariant when there is no such class.
QVariant class_value(const QString& column, int class_id, const QString& source) {
    // A remembered entry may hold an invalid QVariant for a class id with no row, so a missing
    // class is not queried again inside the scope either.
    if (g_class_read_scopes > 0) {
        const auto found = remembered_class_values().constFind({column, class_id});
        if (found != remembered_class_values().cend())
            return *found;
    }
    // Column names come from this file only.
    db::query q(QStringLiteral("SELECT %1 FROM Class WHERE Class_Id = :id").arg(column), source);
    q.bind(QStringLiteral(":id"), class_id).exec();
    // No row gives an invalid QVariant. A stored NULL is passed on as q.value gives it, so callers
    // that must treat NULL as missing wrap the result in stored().
    QVariant value = q.next() ? q.value(0) : QVariant();
    // The missing-row result is remembered as well as real values.
    if (g_class_read_scopes > 0)
        remembered_class_values().insert({column, class_id}, value);
    return value;
}

// A value as stored; null counts as missing.
QVariant stored(const QVariant& value) {
    return value.isNull() ? QVariant() : value;
}

// Joins the employee to its class. It is never remembered by a class_read_scope. A missing
// employee, an employee whose Class_Id matches no class, and a NULL column all give an invalid
// QVariant.
QVariant employee_class_value(const QString& column, int employee_id, const QString& source) {
    db::query q(QStringLiteral("SELECT cl.%1 FROM Class cl JOIN Employee emp ON emp.Class_Id = cl.Class_Id"
                               " WHERE emp.Employee_Id = :id")
                    .arg(column),
                source);
    q.bind(QStringLiteral(":id"), employee_id).exec();
    return q.next() ? stored(q.value(0)) : QVariant();
}

// The name and abbreviation as stored: trimmed and cut to their width.
QString name_text(const QString& text) {
    // Trims before cutting, so leading spaces do not use up the width. For example, "  Casual  "
    // becomes "Casual", and a 30-character name keeps its first 25 characters.
    return text.trimmed().left(class_name_width);
}
QString abbreviation_text(const QString& text) {
    return text.trimmed().left(class_abbreviation_width);
}

// Binds every column value of the record (General_Penalty always 100).
void bind_class_values(db::query& q, const class_record& r) {
    // Each placeholder here must carry the name of a column in value_columns, since insert and
    // update build their placeholders from that list. Flags go through db::flag_to_db, turning the
    // in-memory -1 into the stored value. General_Penalty ignores the record and is written as 100
    // on every insert and update.
    q.bind(QStringLiteral(":Class_Name"), name_text(r.Class_Name))
        .bind(QStringLiteral(":Abbreviation"), abbreviation_text(r.Abbreviation))
        .bind(QStringLiteral(":Max_Hrs_Week"), r.Max_Hrs_Week)
        .bind(QStringLiteral(":Min_Hrs_Week"), r.Min_Hrs_Week)
        .bind(QStringLiteral(":Max_Hrs_Day"), r.Max_Hrs_Day)
        .bind(QStringLiteral(":Min_Hrs_Day"), r.Min_Hrs_Day)
        .bind(QStringLiteral(":Hrs_Before_Break"), r.Hrs_Before_Break)
        .bind(QStringLiteral(":Length_Of_Compulsory_Break"), r.Length_Of_Compulsory_Break)
        .bind(QStringLiteral(":Saturday_Penalty"), r.Saturday_Penalty)
        .bind(QStringLiteral(":Sunday_Penalty"), r.Sunday_Penalty)
        .bind(QStringLiteral(":Public_Holiday_Penalty"), r.Public_Holiday_Penalty)
        .bind(QStringLiteral(":Overtime_Penalty"), r.Overtime_Penalty)
        .bind(QStringLiteral(":General_Penalty"), 100)
        .bind(QStringLiteral(":Penalty_Override"), db::flag_to_db(r.Penalty_Override))
        .bind(QStringLiteral(":Hours_Between_Shifts"), r.Hours_Between_Shifts)
        .bind(QStringLiteral(":has_compulsory_break"), db::flag_to_db(r.has_compulsory_break))
        .bind(QStringLiteral(":optimal_minimum_hours"), r.optimal_minimum_hours)
        .bind(QStringLiteral(":optimal_maximum_hours"), r.optimal_maximum_hours)
        .bind(QStringLiteral(":optimal_mean_hours"), r.optimal_mean_hours)
        .bind(QStringLiteral(":standard_deviation"), r.standard_deviation)
        .bind(QStringLiteral(":require_minimum_hours_between_shifts"),
              db::flag_to_db(r.require_minimum_hours_between_shifts))
        .bind(QStringLiteral(":minimum_hours_between_shifts"), r.minimum_hours_between_shifts);
}

// The columns after Class_Id, in the table's order.
const QStringList& value_columns() {
    // Drives both the column list of the INSERT and the SET list of the UPDATE. A new column has
    // to be added here and bound in bind_class_values.
    static const QStringList columns{QStringLiteral("Class_Name"),
                                     QStringLiteral("Abbreviation"),
                                     QStringLiteral("Max_Hrs_Week"),
                                     QStringLiteral("Min_Hrs_Week"),
                                     QStringLiteral("Max_Hrs_Day"),
                                     QStringLiteral("Min_Hrs_Day"),
                                     QStringLiteral("Hrs_Before_Break"),
                                     QStringLiteral("Length_Of_Compulsory_Break"),
                                     QStringLiteral("Saturday_Penalty"),
                                     QStringLiteral("Sunday_Penalty"),
                                     QStringLiteral("Public_Holiday_Penalty"),
                                     QStringLiteral("Overtime_Penalty"),
                                     QStringLiteral("General_Penalty"),
                                     QStringLiteral("Penalty_Override"),
                                     QStringLiteral("Hours_Between_Shifts"),
                                     QStringLiteral("has_compulsory_break"),
                                     QStringLiteral("optimal_minimum_hours"),
                                     QStringLiteral("optimal_maximum_hours"),
                                     QStringLiteral("optimal_mean_hours"),
                                     QStringLiteral("standard_deviation"),
                                     QStringLiteral("require_minimum_hours_between_shifts"),
                                     QStringLiteral("minimum_hours_between_shifts")};
    return columns;
}

} // namespace

// Starts remembering, or joins remembering already started by an outer scope.
class_read_scope::class_read_scope() {
    ++g_class_read_scopes;
}

// Only the outermost scope's end forgets the values, so an inner scope ending leaves the outer
// scope's values in place.
class_read_scope::~class_read_scope() {
    if (--g_class_read_scopes == 0)
        remembered_class_values().clear();
}

void clear_class_record(class_record& record) {
    // Overtime_Penalty and has_compulsory_break keep what they held.
    record.Class_Id = 0;
    record.Class_Name.clear();
    record.Abbreviation.clear();
    record.Max_Hrs_Week = 0;
    record.Min_Hrs_Week = 0;
    record.Max_Hrs_Day = 0;
    record.Min_Hrs_Day = 0;
    record.Saturday_Penalty = 0;
    record.Sunday_Penalty = 0;
    record.Public_Holiday_Penalty = 0;
    record.Hrs_Before_Break = 0;
    record.Length_Of_Compulsory_Break = 0;
    record.Penalty_Override = 0;
    record.Hours_Between_Shifts = 0;
    record.optimal_minimum_hours = 0;
    record.optimal_maximum_hours = 0;
    record.optimal_mean_hours = 0;
    record.standard_deviation = 0;
    record.require_minimum_hours_between_shifts = 0;
    record.minimum_hours_between_shifts = 0;
}

// Reads every column straight from the database and never uses the remembered values. A missing
// row leaves the record as it was.
void get_class_details_by_id(int class_id, class_record& record) {
    db::query q(QStringLiteral("SELECT * FROM Class WHERE Class_Id = :id"),
                QStringLiteral("get_class_details_by_id"));
    q.bind(QStringLiteral(":id"), class_id).exec();
    if (!q.next()) {
        message_box(QStringLiteral("Error: get_class_details_by_id: No matching Class for Class_Id: %1")
                        .arg(class_id),
                    mb_ok_only);
        return;
    }
    record.Class_Id = q.integer(QStringLiteral("Class_Id"));
    // Text is trimmed and cut to width on reading as well, so a row written wider elsewhere still
    // fits the record's rule.
    record.Class_Name = name_text(q.text(QStringLiteral("Class_Name")));
    record.Abbreviation = abbreviation_text(q.text(QStringLiteral("Abbreviation")));
    record.Max_Hrs_Week = q.real(QStringLiteral("Max_Hrs_Week"));
    record.Min_Hrs_Week = q.real(QStringLiteral("Min_Hrs_Week"));
    record.Max_Hrs_Day = q.real(QStringLiteral("Max_Hrs_Day"));
    record.Min_Hrs_Day = q.real(QStringLiteral("Min_Hrs_Day"));
    record.Saturday_Penalty = q.integer(QStringLiteral("Saturday_Penalty"));
    record.Sunday_Penalty = q.integer(QStringLiteral("Sunday_Penalty"));
    record.Public_Holiday_Penalty = q.integer(QStringLiteral("Public_Holiday_Penalty"));
    record.Overtime_Penalty = q.integer(QStringLiteral("Overtime_Penalty"));
    record.Hrs_Before_Break = q.real(QStringLiteral("Hrs_Before_Break"));
    record.Length_Of_Compulsory_Break = q.real(QStringLiteral("Length_Of_Compulsory_Break"));
    // flag16 gives the in-memory form of a stored flag, as the header describes: -1 or 0.
    record.Penalty_Override = q.flag16(QStringLiteral("Penalty_Override"));
    record.has_compulsory_break = q.flag16(QStringLiteral("has_compulsory_break"));
    record.optimal_minimum_hours = q.real(QStringLiteral("optimal_minimum_hours"));
    record.optimal_maximum_hours = q.real(QStringLiteral("optimal_maximum_hours"));
    record.optimal_mean_hours = q.real(QStringLiteral("optimal_mean_hours"));
    record.standard_deviation = q.real(QStringLiteral("standard_deviation"));
    record.require_minimum_hours_between_shifts =
        q.flag16(QStringLiteral("require_minimum_hours_between_shifts"));
    // nvl turns a NULL minimum_hours_between_shifts into 0.0 before conversion.
    record.minimum_hours_between_shifts =
        nvl(q.value(QStringLiteral("minimum_hours_between_shifts")), 0.0).toDouble();
}

void insert_class(const class_record& record) {
    // Forgets remembered values before writing, so no scope can answer with data from before this
    // insert.
    remembered_class_values().clear();
    // The add window reserved the id when it opened and may have written rows under it already;
    // another user may have taken it since.
    db::transaction guard;
    // The check runs inside the same transaction as the insert. When it throws, guard is destroyed
    // without commit.
    if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM Class WHERE Class_Id = :id"),
                   {{QStringLiteral(":id"), record.Class_Id}}, QStringLiteral("insert_class"))
            .toInt() != 0)
        throw run_time_error(
            err_database, QStringLiteral("insert_class"),
            QStringLiteral("Another user has added a class with the id %1 meanwhile.").arg(record.Class_Id));
    // For example, "Class_Name" becomes ":Class_Name". The joined lists give "INSERT INTO Class
    // (Class_Id, Class_Name, Abbreviation, ...) VALUES (:Class_Id, :Class_Name, :Abbreviation,
    // ...)".
    QStringList placeholders;
    for (const QString& column : value_columns())
        placeholders << u':' + column;
    db::query q(QStringLiteral("INSERT INTO Class (Class_Id, %1) VALUES (:Class_Id, %2)")
                    .arg(value_columns().join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                QStringLiteral("insert_class"));
    q.bind(QStringLiteral(":Class_Id"), record.Class_Id);
    bind_class_values(q, record);
    q.exec();
    // Nothing is committed unless both the check and the insert succeed.
    guard.commit();
}

// Has no existence check and no transaction. An id with no row matches nothing in the WHERE
// clause, so no row changes.
void update_class(const class_record& record) {
    remembered_class_values().clear();
    QStringList sets;
    for (const QString& column : value_columns())
        sets << QStringLiteral("%1 = :%1").arg(column);
    db::query q(
        QStringLiteral("UPDATE Class SET %1 WHERE Class_Id = :Class_Id").arg(sets.join(QStringLiteral(", "))),
        QStringLiteral("update_class"));
    q.bind(QStringLiteral(":Class_Id"), record.Class_Id);
    bind_class_values(q, record);
    q.exec();
}

// Only the Class row is named here; pay rates and employees referring to the id are not touched by
// this statement.
void delete_class(int class_id) {
    remembered_class_values().clear();
    db::execute(QStringLiteral("DELETE FROM Class WHERE Class_Id = :id"), {{QStringLiteral(":id"), class_id}},
                QStringLiteral("delete_class"));
}

int get_next_class_id() {
    return db::next_id(QStringLiteral("Class"), QStringLiteral("Class_Id"));
}

int count_classes() {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Class"), {}, QStringLiteral("count_classes"))
        .toInt();
}

bool exists_employees_in_class(int class_id) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Class_Id = :id"),
                      {{QStringLiteral(":id"), class_id}}, QStringLiteral("exists_employees_in_class"))
               .toInt() != 0;
}

int get_class_id_by_name(const QString& class_name) {
    // The trimmed name is bound. ORDER BY Class_Id makes the lowest id the answer when several
    // classes share a name.
    const QVariant id =
        db::scalar(QStringLiteral("SELECT Class_Id FROM Class WHERE Class_Name = :name ORDER BY Class_Id"),
                   {{QStringLiteral(":name"), class_name.trimmed()}}, QStringLiteral("get_class_id_by_name"));
    if (!id.isValid()) {
        message_box(QStringLiteral("There is no Class for the Class_Name - '") + message_field(class_name) +
                        QStringLiteral("'. Error in Function - get_class_id_by_name."),
                    mb_ok_only);
        return 0;
    }
    return id.toInt();
}

double get_average_optimum_maximum_hours() {
    const QVariant average = db::scalar(QStringLiteral("SELECT AVG(optimal_maximum_hours) FROM Class"), {},
                                        QStringLiteral("get_average_optimum_maximum_hours"));
    // AVG over an empty table still returns one row, holding NULL, so the null test is the one
    // that catches "no classes".
    if (!average.isValid() || average.isNull()) {
        message_box(QStringLiteral("Error:get_average_optimum_maximum_hours: no rows returned"), mb_ok_only);
        return 0;
    }
    return average.toDouble();
}

int get_minimum_min_periods_per_day_by_class_job_description(int location_id, int class_id,
                                                             int job_description_id, int periods_per_hour) {
    const QString source = QStringLiteral("get_minimum_min_periods_per_day_by_class_job_description");
    QVariant minimum;
    // A class id of 0 chooses the job-description and location search below instead of one class.
    if (class_id != 0) {
        minimum = db::scalar(QStringLiteral("SELECT MIN(Min_Hrs_Day) FROM Class WHERE Class_Id = :class_id"),
                             {{QStringLiteral(":class_id"), class_id}}, source);
    } else {
        // The classes paid for the job description that belong to a department of the location.
        minimum = db::scalar(
            QStringLiteral("SELECT MIN(cl.Min_Hrs_Day) FROM Class cl"
                           " WHERE cl.Class_Id IN (SELECT cjdpr.class_id"
                           "                         FROM class_job_description_pay_rate cjdpr"
                           "                        WHERE cjdpr.job_description_id = :job_description_id)"
                           "   AND cl.Class_Id IN (SELECT dc.Class_Id"
                           "                         FROM Department_Class dc"
                           "                         JOIN Department_Location dl"
                           "                           ON dl.Department_Id = dc.Department_Id"
                           "                        WHERE dl.Location_Id = :location_id)"),
            {{QStringLiteral(":job_description_id"), job_description_id},
             {QStringLiteral(":location_id"), location_id}},
            source);
    }
    // MIN returns one NULL row when nothing matches or all Min_Hrs_Day values are NULL, so this
    // catches both a missing class and an empty search. MIN skips NULL values when others exist.
    if (!minimum.isValid() || minimum.isNull()) {
        message_box(
            QStringLiteral("Error: no result: get_minimum_min_periods_per_day_by_class_job_description"),
            mb_ok_only);
        return 0;
    }
    // Hours become periods rounded half to even. For example, 3.25 h at 4 per hour gives 13, and
    // 2.25 h at 2 per hour gives 4.5, which rounds to 4.
    return round_half_even(minimum.toDouble() * periods_per_hour);
}

// A negative span counts nothing. With n = 6 the window is start through start + 6, seven dates,
// and the bound passed is start + 7, which is excluded.
int count_days_worked_from_date(int employee_id, const QDate& start, int n) {
    if (n < 0)
        return 0;
    // The n + 1 days from start, each a whole day whatever time its bookings' Date carries.
    return db::scalar(QStringLiteral("SELECT COUNT(DISTINCT date(\"Date\")) FROM Roster_Booking"
                                     " WHERE Employee_Id = :employee_id"
                                     "   AND \"Date\" >= :first_day AND \"Date\" < :day_after_last"),
                      {{QStringLiteral(":employee_id"), employee_id},
                       {QStringLiteral(":first_day"), start},
                       {QStringLiteral(":day_after_last"), start.addDays(n + 1)}},
                      QStringLiteral("count_days_worked_from_date"))
        .toInt();
}

QString get_class_name_by_id(int class_id) {
    const QVariant name =
        class_value(QStringLiteral("Class_Name"), class_id, QStringLiteral("get_class_name_by_id"));
    // Only an invalid value, meaning no row was found (or a remembered miss), gives the error
    // text. No box is shown.
    return name.isValid() ? name.toString().trimmed() : QStringLiteral("Error Reading Class Name");
}

QString get_class_abbreviation_by_id(int class_id) {
    // An invalid value converts to an empty string, so a missing class gives "".
    return class_value(QStringLiteral("Abbreviation"), class_id,
                       QStringLiteral("get_class_abbreviation_by_id"))
        .toString()
        .trimmed();
}

QString get_class_abbreviation_by_employee(int employee_id) {
    // stored() has already turned NULL into invalid, so a missing value also gives "".
    return employee_class_value(QStringLiteral("Abbreviation"), employee_id,
                                QStringLiteral("get_class_abbreviation_by_employee"))
        .toString()
        .trimmed();
}

int get_class_max_hrs_week_by_id(int class_id) {
    // A missing class converts to 0.0, which gives 0. For example, 37.5 rounds to 38 and 38.5
    // rounds to 38.
    return round_half_even(
        class_value(QStringLiteral("Max_Hrs_Week"), class_id, QStringLiteral("get_class_max_hrs_week_by_id"))
            .toDouble());
}

int get_class_max_hrs_day_by_id(int class_id) {
    return round_half_even(
        class_value(QStringLiteral("Max_Hrs_Day"), class_id, QStringLiteral("get_class_max_hrs_day_by_id"))
            .toDouble());
}

QVariant get_class_min_hrs_week_by_id(int class_id) {
    // stored() makes a NULL column look the same as a missing class: an invalid QVariant.
    return stored(class_value(QStringLiteral("Min_Hrs_Week"), class_id,
                              QStringLiteral("get_class_min_hrs_week_by_id")));
}

QVariant get_class_min_hrs_day_by_id(int class_id) {
    return stored(
        class_value(QStringLiteral("Min_Hrs_Day"), class_id, QStringLiteral("get_class_min_hrs_day_by_id")));
}

QVariant get_class_max_hrs_day_by_employee(int employee_id) {
    // employee_class_value already applies stored(), so this is invalid for a missing employee, a
    // missing class or NULL.
    return employee_class_value(QStringLiteral("Max_Hrs_Day"), employee_id,
                                QStringLiteral("get_class_max_hrs_day_by_employee"));
}

QVariant get_class_min_hrs_day_by_employee(int employee_id) {
    return employee_class_value(QStringLiteral("Min_Hrs_Day"), employee_id,
                                QStringLiteral("get_class_min_hrs_day_by_employee"));
}

QVariant get_class_hrs_before_break_by_id(int class_id) {
    return stored(class_value(QStringLiteral("Hrs_Before_Break"), class_id,
                              QStringLiteral("get_class_hrs_before_break_by_id")));
}

// For example, 5.5 h at 4 periods per hour gives 22, and 0.25 h at 2 per hour gives 0.5, which
// rounds half to even to 0.
int get_class_hrs_before_break_periods_by_id(int class_id, int periods_per_hour) {
    const QVariant hours = class_value(QStringLiteral("Hrs_Before_Break"), class_id,
                                       QStringLiteral("get_class_hrs_before_break_periods_by_id"));
    return round_half_even(hours.toDouble() * periods_per_hour);
}

int get_class_length_of_compulsory_break_periods_by_id(int class_id, int periods_per_hour) {
    const QVariant hours = class_value(QStringLiteral("Length_Of_Compulsory_Break"), class_id,
                                       QStringLiteral("get_class_length_of_compulsory_break_periods_by_id"));
    return round_half_even(hours.toDouble() * periods_per_hour);
}

bool does_class_have_compulsory_break(int class_id) {
    try {
        // Counts rows directly, skipping the remembered values. A missing class and a flag other
        // than 1 both count 0 and give false.
        return db::scalar(QStringLiteral(
                              "SELECT COUNT(*) FROM Class WHERE Class_Id = :id AND has_compulsory_break = 1"),
                          {{QStringLiteral(":id"), class_id}},
                          QStringLiteral("does_class_have_compulsory_break"))
                   .toInt() != 0;
    } catch (const run_time_error& error) {
        // A file another planner keeps is not a class without a compulsory break.
        if (is_database_busy(error))
            throw;
        // Any other run_time_error is reported with the class id and answered as false instead of
        // being raised.
        report_error(QStringLiteral("Error: does_class_have_compulsory_break: class_id :") +
                         QString::number(class_id),
                     QStringLiteral("does_class_have_compulsory_break"));
        return false;
    }
}

int get_class_saturday_penalty_by_id(int class_id) {
    // toInt gives 0 for a missing class and for a NULL column. The three penalty getters below
    // follow the same rule.
    return class_value(QStringLiteral("Saturday_Penalty"), class_id,
                       QStringLiteral("get_class_saturday_penalty_by_id"))
        .toInt();
}

int get_class_sunday_penalty_by_id(int class_id) {
    return class_value(QStringLiteral("Sunday_Penalty"), class_id,
                       QStringLiteral("get_class_sunday_penalty_by_id"))
        .toInt();
}

int get_class_public_holiday_penalty_by_id(int class_id) {
    return class_value(QStringLiteral("Public_Holiday_Penalty"), class_id,
                       QStringLiteral("get_class_public_holiday_penalty_by_id"))
        .toInt();
}

int get_class_overtime_penalty_by_id(int class_id) {
    return class_value(QStringLiteral("Overtime_Penalty"), class_id,
                       QStringLiteral("get_class_overtime_penalty_by_id"))
        .toInt();
}

int get_class_penalty_override_by_id(int class_id) {
    // Converts the stored flag to -1 or 0. An invalid value from a missing class comes back as 0,
    // as the header states.
    return db::flag16_from_db(class_value(QStringLiteral("Penalty_Override"), class_id,
                                          QStringLiteral("get_class_penalty_override_by_id")));
}

} // namespace corvane
