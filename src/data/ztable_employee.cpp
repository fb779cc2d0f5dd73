/*
 * Reads and writes Employee rows and their Employee_Job_Description skill rows, and on update
 * keeps the employee's alternate_day_off rules and generated leave in step. written_columns fixes
 * one column list shared by insert, update and the change check. written_values turns a record
 * into stored values in that same order, so binding and comparing line up by index. Loads go
 * through get_employee_details and fill_from_row, which also reads the weekday rules.
 * insert_employee and update_employee each run in one db::transaction, and update_employee reads
 * the row first so it can report a deleted or changed employee.
 */
#include "data/ztable_employee.h"

#include "data/ztable_alternate_day_off.h"
#include "data/ztable_department_type.h"
#include "data/ztable_job_description.h"
#include "data/ztable_leave.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

#include <QStringList>

namespace corvane {

namespace {

// A text as it is stored: trimmed, and an empty text rather than none, so that a field the
// caller never set reads as '' (count_employees_without_number compares with '').
QString stored_text(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isNull() ? QStringLiteral("") : trimmed;
}
QString name_text(const QString& name) {
    // The name is cut to employee_name_width before storing, and every lookup normalises its
    // argument the same way, so a longer search text still finds the stored, shortened name.
    return stored_text(name.trimmed().left(employee_name_width));
}
QString number_text(const QString& number) {
    return stored_text(number.trimmed().left(employee_number_width));
}

// The weekday columns are named by number; the number is checked so that only our own names
// reach the statement.
QString weekday_column(const QString& prefix, int weekday, const QString& source) {
    // The check runs before any SQL text is built; weekday 8, for example, raises
    // err_invalid_argument under the caller's source name.
    if (weekday < 1 || weekday > 7)
        throw run_time_error(err_invalid_argument, source,
                             QStringLiteral("Weekday %1 is not 1 to 7").arg(weekday));
    return prefix + QString::number(weekday);
}

int count_of(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds,
             const QString& source) {
    return db::scalar(sql, binds, source).toInt();
}

// Whether the employee's day-off flag of the weekday (Definite_Day_Off_n or Preferred_Day_Off_n)
// is set.
bool is_day_off_marked(int employee_id, const QString& column_prefix, int weekday, const QString& source) {
    const QString column = weekday_column(column_prefix, weekday, source);
    // A missing employee and an unset flag both give false.
    return count_of(
               QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Id = :employee_id AND %1 = 1")
                   .arg(column),
               {{QStringLiteral(":employee_id"), employee_id}}, source) >= 1;
}

// The columns both an insert and an update write, each bound under its own name (":column") by
// bind_written_columns.
const QStringList& written_columns() {
    // The list is built once, on first use. It has 33 columns: 6 fixed ones, 7 definite flags, 7
    // preferred flags, 10 general texts and 3 more. Employee_Id and Unused_Text are left out:
    // insert_employee adds them itself, and update_employee uses Employee_Id only as its key.
    static const QStringList names = [] {
        QStringList columns{QStringLiteral("Department_Id"),   QStringLiteral("Employee_Name"),
                            QStringLiteral("Employee_Number"), QStringLiteral("Class_Id"),
                            QStringLiteral("Description_Id"),  QStringLiteral("Pay_Rate")};
        for (int w = 1; w <= 7; ++w)
            columns << QStringLiteral("Definite_Day_Off_%1").arg(w);
        for (int w = 1; w <= 7; ++w)
            columns << QStringLiteral("Preferred_Day_Off_%1").arg(w);
        for (int n = 1; n <= 10; ++n)
            columns << QStringLiteral("General_%1").arg(n);
        columns << QStringLiteral("Retain_Bookings_On_Auto_Roster")
                << QStringLiteral("Total_Definite_Days_Off") << QStringLiteral("cti_agent_id");
        return columns;
    }();
    return names;
}

// The values of written_columns(), in their order, as they are stored.
QVariantList written_values(const employee_record& employee) {
    // The order here must match written_columns exactly. A column added there needs its value at
    // the same position here, or every binding after it shifts by one.
    QVariantList values{
        employee.Department_Id, name_text(employee.Employee_Name), number_text(employee.Employee_Number),
        employee.Class_Id,      employee.Description_Id,           employee.Pay_Rate};
    for (std::size_t w = 1; w <= 7; ++w)
        values << db::flag_to_db(employee.Definite_Day_Off[w]);
    for (std::size_t w = 1; w <= 7; ++w)
        values << db::flag_to_db(employee.Preferred_Day_Off[w]);
    for (std::size_t n = 1; n <= 10; ++n)
        values << stored_text(employee.General[n]);
    values << db::flag_to_db(employee.Retain_Bookings_On_Auto_Roster) << employee.Total_Definite_Days_Off
           << stored_text(employee.cti_agent_id);
    return values;
}

void bind_written_columns(db::query& q, const employee_record& employee) {
    const QStringList& columns = written_columns();
    const QVariantList values = written_values(employee);
    // Columns and values are paired by index, which relies on the two lists having the same
    // length.
    for (qsizetype i = 0; i < columns.size(); ++i)
        q.bind(QLatin1Char(':') + columns[i], values[i]);
}

// Whether the row read now holds, in every column an update writes, what the caller read. The
// total of definite days off is left out: the loads do not read it, and it follows the flags.
bool written_columns_unchanged(const employee_record& stored, const employee_record& loaded) {
    const QStringList& columns = written_columns();
    const QVariantList now = written_values(stored);
    const QVariantList then = written_values(loaded);
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i] != QLatin1String("Total_Definite_Days_Off") && now[i] != then[i])
            return false;
    return true;
}

void fill_from_row(const db::query& q, employee_record& e, bool trim_name) {
    e.Employee_Id = q.integer(QStringLiteral("Employee_Id"));
    e.Department_Id = q.integer(QStringLiteral("Department_Id"));
    e.Class_Id = q.integer(QStringLiteral("Class_Id"));
    e.Pay_Rate = q.integer(QStringLiteral("Pay_Rate"));
    e.Description_Id = q.integer(QStringLiteral("Description_Id"));
    // Stored texts are trimmed already, so the name reads the same by id and by name.
    const QString name = trim_name ? q.text(QStringLiteral("Employee_Name"))
                                   : q.value(QStringLiteral("Employee_Name")).toString().trimmed();
    // The name is cut to width on reading as well, matching what name_text stores.
    e.Employee_Name = name.left(employee_name_width);
    e.Employee_Number = q.text(QStringLiteral("Employee_Number")).left(employee_number_width);
    e.Retain_Bookings_On_Auto_Roster = q.flag16(QStringLiteral("Retain_Bookings_On_Auto_Roster"));
    for (int w = 1; w <= 7; ++w) {
        // Every weekday is reset first. The loop below uses enabled != 0 to mean "slot already
        // filled", so this reset must come before it.
        alternate_day_off_record& slot = e.alternate_day_off[static_cast<std::size_t>(w)];
        slot.employee_id = e.Employee_Id;
        slot.day_nr = w;
        slot.enabled = 0;
    }
    // The employee's rules in one statement rather than two for each weekday; a weekday's first
    // rule counts.
    db::query rules(
        QStringLiteral("SELECT day_nr, every_nth_week, start_date, next_date FROM alternate_day_off"
                       " WHERE employee_id = :employee_id ORDER BY day_nr, rowid"),
        QStringLiteral("get_alternate_day_off_details_by_employee_day"));
    rules.bind(QStringLiteral(":employee_id"), e.Employee_Id).exec();
    while (rules.next()) {
        const int w = rules.integer(0);
        // A day_nr outside 1 to 7 is skipped, so no rule ever indexes the array outside the
        // weekdays.
        if (w < 1 || w > 7)
            continue;
        alternate_day_off_record& slot = e.alternate_day_off[static_cast<std::size_t>(w)];
        // Rows arrive ordered by day_nr and then rowid, so the first rule kept for a weekday is
        // the earliest stored one. The enabled mark set below causes later rules for that weekday
        // to be skipped.
        if (slot.enabled != 0)
            continue;
        slot.every_nth_week = rules.integer(1);
        slot.start_date = db::date_from_db(rules.value(2));
        slot.next_date = db::date_from_db(rules.value(3));
        // update_employee tests enabled != 0, so this -1 makes the rule be written back on update.
        slot.enabled = -1;
    }
    for (int w = 1; w <= 7; ++w) {
        e.Definite_Day_Off[static_cast<std::size_t>(w)] =
            q.flag16(QStringLiteral("Definite_Day_Off_%1").arg(w));
        e.Preferred_Day_Off[static_cast<std::size_t>(w)] =
            q.flag16(QStringLiteral("Preferred_Day_Off_%1").arg(w));
    }
    for (int n = 1; n <= 10; ++n)
        e.General[static_cast<std::size_t>(n)] = q.text(QStringLiteral("General_%1").arg(n));
    e.cti_agent_id = q.text(QStringLiteral("cti_agent_id"));
}

// False, leaving the record as it was, when there is no such row.
bool get_employee_details(const QString& where, const QString& placeholder, const QVariant& key,
                          employee_record& employee, bool trim_name, const QString& source) {
    // The where text comes only from callers in this file; the key itself is bound.
    db::query q(QStringLiteral("SELECT * FROM Employee WHERE ") + where, source);
    q.bind(placeholder, key).exec();
    if (!q.next())
        return false;
    fill_from_row(q, employee, trim_name);
    return true;
}

} // namespace

// --- reading ------------------------------------------------------------------------------------

int count_employees() {
    return count_of(QStringLiteral("SELECT COUNT(*) FROM Employee"), {}, QStringLiteral("count_employees"));
}

int count_employees_by_department(int department_id) {
    // Department 0 stands for all departments, so the count is handed to count_employees.
    if (department_id == 0)
        return count_employees();
    return count_of(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Department_Id = :department_id"),
                    {{QStringLiteral(":department_id"), department_id}},
                    QStringLiteral("count_employees_by_department"));
}

QList<int> get_employee_ids_by_department(int department_id) {
    QString sql = QStringLiteral("SELECT Employee_Id FROM Employee");
    // The WHERE clause and its binding are added only together; binding :d without the clause
    // would name a placeholder absent from the statement.
    if (department_id != 0)
        sql += QStringLiteral(" WHERE Department_Id = :d");
    sql += QStringLiteral(" ORDER BY Employee_Id");
    db::query q(sql, QStringLiteral("get_employee_ids_by_department"));
    if (department_id != 0)
        q.bind(QStringLiteral(":d"), department_id);
    q.exec();
    QList<int> ids;
    while (q.next())
        ids << q.integer(0);
    return ids;
}

int count_employees_without_number() {
    return count_of(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Number = ''"), {},
                    QStringLiteral("count_employees_without_number"));
}

int get_next_employee_id() {
    return db::next_id(QStringLiteral("Employee"), QStringLiteral("Employee_Id"));
}

bool exists_employee_number(const QString& employee_number) {
    // The number is normalised as at insert, so " 12 " finds a stored "12".
    return count_of(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Number = :number"),
                    {{QStringLiteral(":number"), number_text(employee_number)}},
                    QStringLiteral("exists_employee_number")) != 0;
}

bool exists_employee_name_other_id(int employee_id, const QString& employee_name) {
    try {
        return count_of(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Name = :name "
                                       "AND Employee_Id <> :employee_id"),
                        {{QStringLiteral(":name"), name_text(employee_name)},
                         {QStringLiteral(":employee_id"), employee_id}},
                        QStringLiteral("exists_employee_name_other_id")) > 0;
    } catch (const run_time_error& error) {
        // Not knowing is not "no such name": a caller that went on would add a duplicate. A file
        // another planner keeps is told by the command that asked.
        if (!is_database_busy(error))
            message_box(QStringLiteral("%1,%2").arg(error.number()).arg(error.description()));
        throw;
    }
}

bool exists_employee_number_other_id(int employee_id, const QString& employee_number) {
    return count_of(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Number = :number "
                                   "AND Employee_Id <> :employee_id"),
                    {{QStringLiteral(":number"), number_text(employee_number)},
                     {QStringLiteral(":employee_id"), employee_id}},
                    QStringLiteral("exists_employee_number_other_id")) > 0;
}

int get_employee_id_by_number(const QString& employee_number) {
    // A missing number reads as 0 through toInt.
    return db::scalar(QStringLiteral("SELECT Employee_Id FROM Employee WHERE Employee_Number = :number"),
                      {{QStringLiteral(":number"), number_text(employee_number)}},
                      QStringLiteral("get_employee_id_by_number"))
        .toInt();
}

int get_employee_class_id_by_id(int employee_id) {
    return db::scalar(QStringLiteral("SELECT Class_Id FROM Employee WHERE Employee_Id = :employee_id"),
                      {{QStringLiteral(":employee_id"), employee_id}},
                      QStringLiteral("get_employee_class_id_by_id"))
        .toInt();
}

int get_employee_job_description_id_by_id(int employee_id) {
    return db::scalar(QStringLiteral("SELECT Description_Id FROM Employee WHERE Employee_Id = :employee_id"),
                      {{QStringLiteral(":employee_id"), employee_id}},
                      QStringLiteral("get_employee_job_description_id_by_id"))
        .toInt();
}

// The optional separates a missing employee from a stored pay rate of 0, which a plain int could
// not.
std::optional<int> get_employee_pay_rate_by_id(int employee_id) {
    db::query q(QStringLiteral("SELECT Pay_Rate FROM Employee WHERE Employee_Id = :employee_id"),
                QStringLiteral("get_employee_pay_rate_by_id"));
    q.bind(QStringLiteral(":employee_id"), employee_id).exec();
    if (!q.next())
        return std::nullopt;
    return q.integer(0);
}

std::optional<QString> get_employee_name_by_id(int employee_id) {
    db::query q(QStringLiteral("SELECT Employee_Name FROM Employee WHERE Employee_Id = :employee_id"),
                QStringLiteral("get_employee_name_by_id"));
    q.bind(QStringLiteral(":employee_id"), employee_id).exec();
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

QString get_employee_number_by_id(int employee_id) {
    db::query q(QStringLiteral("SELECT Employee_Number FROM Employee WHERE Employee_Id = :employee_id"),
                QStringLiteral("get_employee_number_by_id"));
    q.bind(QStringLiteral(":employee_id"), employee_id).exec();
    // A missing row gives a null QString.
    return q.next() ? q.text(0) : QString();
}

bool is_definite_day_off(int employee_id, int weekday) {
    return is_day_off_marked(employee_id, QStringLiteral("Definite_Day_Off_"), weekday,
                             QStringLiteral("is_definite_day_off"));
}

bool is_preferred_day_off(int employee_id, int weekday) {
    return is_day_off_marked(employee_id, QStringLiteral("Preferred_Day_Off_"), weekday,
                             QStringLiteral("is_preferred_day_off"));
}

bool exists_employee_job_description(int employee_id, int job_description_id) {
    return count_of(QStringLiteral(
                        "SELECT COUNT(*) FROM Employee_Job_Description "
                        "WHERE Employee_Id = :employee_id AND Job_Description_Id = :job_description_id"),
                    {{QStringLiteral(":employee_id"), employee_id},
                     {QStringLiteral(":job_description_id"), job_description_id}},
                    QStringLiteral("exists_employee_job_description")) > 0;
}

void get_employee_details_by_id(int employee_id, employee_record& employee) {
    // A lookup by id uses the read that trims the name.
    get_employee_details(QStringLiteral("Employee_Id = :employee_id"), QStringLiteral(":employee_id"),
                         employee_id, employee, true, QStringLiteral("get_employee_details_by_id"));
}

void get_employee_details_by_name(const QString& employee_name, employee_record& employee) {
    // The name is normalised to its stored form first. The row is then read without the trimming
    // path of the lookup by id.
    get_employee_details(QStringLiteral("Employee_Name = :name"), QStringLiteral(":name"),
                         name_text(employee_name), employee, false,
                         QStringLiteral("get_employee_details_by_name"));
}

// --- writing ------------------------------------------------------------------------------------

void insert_employee(employee_record& employee, std::optional<int> skill_level) {
    const QString source = QStringLiteral("insert_employee");
    // The statement is built once: Employee_Id, the 33 written columns and Unused_Text, 35 columns
    // in all, each bound from a placeholder of the same name.
    static const QString sql = [] {
        const QStringList columns = QStringList{QStringLiteral("Employee_Id")} + written_columns() +
                                    QStringList{QStringLiteral("Unused_Text")};
        QStringList values;
        for (const QString& column : columns)
            values << QLatin1Char(':') + column;
        return QStringLiteral("INSERT INTO Employee (%1) VALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }();

    // Choosing the next id and inserting under it happen inside one transaction, together with the
    // skill row.
    db::transaction guard;
    const int new_id = get_next_employee_id();
    db::query q(sql, source);
    bind_written_columns(q, employee);
    // Unused_Text is written as an empty text rather than left unset.
    q.bind(QStringLiteral(":Employee_Id"), new_id).bind(QStringLiteral(":Unused_Text"), QStringLiteral(""));
    q.exec();
    // This adds the skill row of the primary job description, with skill_level or 1 when none is
    // given.
    insert_employee_job_description(new_id, employee.Description_Id, skill_level);
    guard.commit();
    // The new id reaches the record only after the commit, so if an earlier step throws, the
    // record keeps its old Employee_Id.
    employee.Employee_Id = new_id;
}

employee_write update_employee(const employee_record& employee, const employee_record* loaded) {
    const QString source = QStringLiteral("update_employee");
    // Each column is set from its same-named placeholder ("Department_Id = :Department_Id"), which
    // is the name bind_written_columns uses.
    static const QString sql = [] {
        QStringList sets;
        for (const QString& column : written_columns())
            sets << QStringLiteral("%1 = :%1").arg(column);
        return QStringLiteral("UPDATE Employee SET %1 WHERE Employee_Id = :Employee_Id")
            .arg(sets.join(QStringLiteral(", ")));
    }();

    // The check and the writes share the write lock: nobody changes the row in between.
    db::transaction guard;
    employee_record stored;
    // The current row is read inside the transaction, before anything is written.
    if (!get_employee_details(QStringLiteral("Employee_Id = :employee_id"), QStringLiteral(":employee_id"),
                              employee.Employee_Id, stored, true, source))
        return employee_write::deleted;
    // Without loaded, the comparison is skipped and the row is overwritten.
    if (loaded && !written_columns_unchanged(stored, *loaded))
        return employee_write::changed_by_others;
    db::query q(sql, source);
    bind_written_columns(q, employee);
    q.bind(QStringLiteral(":Employee_Id"), employee.Employee_Id);
    q.exec();

    // The skill row is added only when it is missing. An existing row for that job description
    // keeps its skill level; a new one gets level 1.
    insert_employee_job_description(employee.Employee_Id, employee.Description_Id);

    // The generated days off are cleared once, before the first rule is written, so that every
    // enabled weekday keeps the day off its own rule adds.
    bool generated_leave_cleared = false;
    for (int w = 1; w <= 7; ++w) {
        // The rule is stored under this employee and weekday, whatever the slot was filled with.
        alternate_day_off_record rule = employee.alternate_day_off[static_cast<std::size_t>(w)];
        rule.employee_id = employee.Employee_Id;
        rule.day_nr = w;
        // Whether a rule existed must be read before the delete below erases it; the branch for a
        // disabled weekday depends on it.
        const bool had_rule = exists_alternate_day_off(employee, w);
        // Each weekday's stored rule is removed whether or not it is enabled, so an enabled rule
        // replaces the old one instead of being added beside it.
        delete_alternate_day_off(employee, w);
        if (rule.enabled != 0) {
            // With Monday and Wednesday enabled, clearing again at Wednesday would remove the
            // leave that Monday's rule had just added; the flag limits the clearing to the first
            // enabled weekday.
            if (!generated_leave_cleared) {
                delete_alternate_day_off_leave_by_employee(employee);
                generated_leave_cleared = true;
            }
            insert_alternate_day_off(rule);
        } else if (had_rule) {
            // A rule given up gives no more days off; those already taken stay.
            delete_alternate_day_off_leave_from(employee.Employee_Id, w, clock_today());
        }
    }
    guard.commit();
    return employee_write::written;
}

void delete_employee(int employee_id) {
    db::execute(QStringLiteral("DELETE FROM Employee WHERE Employee_Id = :employee_id"),
                {{QStringLiteral(":employee_id"), employee_id}}, QStringLiteral("delete_employee"));
}

void set_definite_day_off(int employee_id, int weekday) {
    const QString source = QStringLiteral("set_definite_day_off");
    // The weekday is checked before the SQL is built. Total_Definite_Days_Off is not touched here;
    // update_total_definite_days_off recounts it.
    const QString column = weekday_column(QStringLiteral("Definite_Day_Off_"), weekday, source);
    db::execute(QStringLiteral("UPDATE Employee SET %1 = 1 WHERE Employee_Id = :employee_id").arg(column),
                {{QStringLiteral(":employee_id"), employee_id}}, source);
}

void update_total_definite_days_off() {
    QStringList terms;
    for (int w = 1; w <= 7; ++w)
        terms << QStringLiteral("CASE WHEN Definite_Day_Off_%1 = 1 THEN 1 ELSE 0 END").arg(w);
    db::execute(QStringLiteral("UPDATE Employee SET Total_Definite_Days_Off = %1")
                    .arg(terms.join(QStringLiteral(" + "))),
                {}, QStringLiteral("update_total_definite_days_off"));
}

void insert_employee_job_description(int employee_id, int job_description_id,
                                     std::optional<int> skill_level) {
    // The existence check and the insert share one transaction, so no second row for the same pair
    // can slip in between them.
    db::transaction guard;
    if (exists_employee_job_description(employee_id, job_description_id))
        return;
    db::execute(QStringLiteral("INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, "
                               "Job_Description, Skill_Level) "
                               "VALUES (:employee_id, :job_description_id, :job_description, :skill_level)"),
                {{QStringLiteral(":employee_id"), employee_id},
                 {QStringLiteral(":job_description_id"), job_description_id},
                 {QStringLiteral(":job_description"), get_job_description_by_id(job_description_id)},
                 {QStringLiteral(":skill_level"), skill_level.value_or(1)}},
                QStringLiteral("insert_employee_job_description"));
    guard.commit();
}

void delete_employee_job_description(int employee_id, int job_description_id) {
    db::execute(
        QStringLiteral("DELETE FROM Employee_Job_Description "
                       "WHERE Employee_Id = :employee_id AND Job_Description_Id = :job_description_id"),
        {{QStringLiteral(":employee_id"), employee_id},
         {QStringLiteral(":job_description_id"), job_description_id}},
        QStringLiteral("delete_employee_job_description"));
}

void replace_job_description_for_employees(int old_job_description_id, int new_job_description_id) {
    const QString source = QStringLiteral("replace_job_description_for_employees");
    db::transaction guard;
    // The NOT IN test keeps an employee from getting two rows for the new id. An employee with
    // rows for old 4 and new 7 keeps both; one with only 4 has it moved to 7.
    db::execute(QStringLiteral("UPDATE Employee_Job_Description SET Job_Description_Id = :new_id "
                               "WHERE Job_Description_Id = :old_id "
                               "AND Employee_Id NOT IN (SELECT Employee_Id FROM Employee_Job_Description "
                               "WHERE Job_Description_Id = :new_id)"),
                {{QStringLiteral(":new_id"), new_job_description_id},
                 {QStringLiteral(":old_id"), old_job_description_id}},
                source);
    // Unlike the skill rows, every employee whose primary job description is the old one is moved,
    // with no exception.
    db::execute(QStringLiteral("UPDATE Employee SET Description_Id = :new_id WHERE Description_Id = :old_id"),
                {{QStringLiteral(":new_id"), new_job_description_id},
                 {QStringLiteral(":old_id"), old_job_description_id}},
                source);
    guard.commit();
}

void replace_employee_pay_rate_for_class(int class_id, int old_pay_rate, int new_pay_rate) {
    // Only employees of the class paid exactly the old rate change; the others in the class keep
    // their rates.
    db::execute(QStringLiteral("UPDATE Employee SET Pay_Rate = :new_rate WHERE Class_Id = :class_id "
                               "AND Pay_Rate = :old_rate"),
                {{QStringLiteral(":new_rate"), new_pay_rate},
                 {QStringLiteral(":class_id"), class_id},
                 {QStringLiteral(":old_rate"), old_pay_rate}},
                QStringLiteral("replace_employee_pay_rate_for_class"));
}

void clear_department_general_fields(const department_type_record& department_type) {
    QStringList sets;
    for (int n = 1; n <= 10; ++n) {
        // Only a flag equal to -1 counts; any other value leaves that General column alone.
        if (department_type.reference_data_type_changed[static_cast<std::size_t>(n)] == -1)
            sets << QStringLiteral("General_%1 = ''").arg(n);
    }
    // With no flag set, this returns before building an UPDATE whose SET list would be empty.
    if (sets.isEmpty())
        return;
    // Cleared columns get '', the same empty text stored_text writes.
    db::execute(QStringLiteral("UPDATE Employee SET %1 WHERE Department_Id = :department_id")
                    .arg(sets.join(QStringLiteral(", "))),
                {{QStringLiteral(":department_id"), department_type.department_id}},
                QStringLiteral("clear_department_general_fields"));
}

void delete_all_report_employee_id() {
    // The statement has no WHERE, so every row of report_employee_id is removed.
    db::execute(QStringLiteral("DELETE FROM report_employee_id"), {},
                QStringLiteral("delete_all_report_employee_id"));
}

} // namespace corvane
