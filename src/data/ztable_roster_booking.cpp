/*
 * Deletes, checks and copies Roster_Booking rows, copies a date's Parameter requirement rows, and
 * moves stored times onto a half-hour grid. The copies and the conversion each run under one
 * db::transaction whose commit is the last step. Helpers in the anonymous namespace do the pieces:
 * a day-shift modifier for SQLite's datetime(), a row copy of Parameter, and a rewrite of
 * availability time texts. Statements with optional filters append their conditions and bind the
 * matching placeholders under the same tests.
 */
#include "data/ztable_roster_booking.h"

#include "data/ztable_parameter.h"
#include "platform/db/database.h"

#include <QStringList>

namespace corvane {

namespace {

// "+3 days" / "-2 days": the SQLite modifier that moves a date-time from one date to another.
QString day_shift_modifier(const QDate& from, const QDate& to) {
    // From a date to the one two days later, days is 2 and the result is '+2 days'. Two days back
    // gives '-2 days', and the same date gives '+0 days'.
    const qint64 days = from.daysTo(to);
    return QStringLiteral("%1%2 days")
        .arg(days < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(qAbs(days));
}

// Copies every source row to the target date with the same class, job description, location and
// periods. It deletes nothing, so callers clear the target first, or rows would be doubled.
void copy_parameter_rows(const QDate& source, const QDate& target) {
    const QString columns = parameter_period_columns();
    db::execute(
        QStringLiteral("INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, %1) "
                       "SELECT :target, Class_Id, Job_Description_Id, Location_Id, %1 "
                       "FROM Parameter WHERE \"Date\" = :source")
            .arg(columns),
        {{QStringLiteral(":target"), target}, {QStringLiteral(":source"), source}},
        QStringLiteral("copy_parameter_day"));
}

// A time text ("09.45", "09:45", "0945") moved 15 minutes on, past midnight to "00.00"; the
// layout and separator stay. A text that is not a time comes back unchanged.
QString add_quarter_hour_to_time_text(const QString& text) {
    const QString t = text.trimmed();
    // Too short to hold hours and two minute digits, so the untrimmed original comes back.
    if (t.size() < 3)
        return text;
    bool minutes_ok = false;
    const int minutes = t.right(2).toInt(&minutes_ok);
    QString separator;
    QString hours_text = t.left(t.size() - 2);
    // One '.' or ':' before the minutes is kept as the separator. Without one, as in '0945', all
    // that remains is the hours.
    if (hours_text.endsWith(u'.') || hours_text.endsWith(u':')) {
        separator = hours_text.right(1);
        hours_text.chop(1);
    }
    bool hours_ok = false;
    const int hours = hours_text.toInt(&hours_ok);
    // Hours up to 24 pass, so '24.00' gives 24*60 + 0 + 15 = 1455, which wraps to 15 and becomes
    // '00.15'.
    if (!minutes_ok || !hours_ok || hours < 0 || hours > 24 || minutes < 0 || minutes > 59)
        return text;
    // '23:45' gives 23*60 + 45 + 15 = 1440, which wraps to 0 and becomes '00:00'. '09.45' gives
    // 600, which becomes '10.00'.
    const int total = (hours * 60 + minutes + 15) % (24 * 60);
    // Both parts are padded to two digits and the blanks around the text are dropped, so ' 8.45'
    // becomes '09.00'.
    return QStringLiteral("%1%2%3")
        .arg(total / 60, 2, 10, QChar(u'0'))
        .arg(separator)
        .arg(total % 60, 2, 10, QChar(u'0'));
}

void move_availability_texts(const QString& column) {
    // The column name comes from our own code only.
    db::query rows(
        QStringLiteral("SELECT rowid, %1 FROM preference_times WHERE substr(trim(%1), -2) IN ('15', '45')")
            .arg(column),
        QStringLiteral("convert_times_to_half_hour_periods"));
    // Only texts ending in 15 or 45 are read. add_quarter_hour_to_time_text still decides which of
    // them change, and only changed texts are written.
    rows.exec();
    QList<std::pair<qint64, QString>> changes;
    while (rows.next()) {
        const QString old_text = rows.text(1);
        const QString new_text = add_quarter_hour_to_time_text(old_text);
        if (new_text != old_text)
            changes.append({rows.value(0).toLongLong(), new_text});
    }
    // The updates run only after the select has been read to its end, so no row is rewritten while
    // the select is still stepping through the table. Each row is found again by its rowid.
    for (const auto& [rowid, text] : changes)
        db::execute(QStringLiteral("UPDATE preference_times SET %1 = :text WHERE rowid = :rowid").arg(column),
                    {{QStringLiteral(":text"), text}, {QStringLiteral(":rowid"), rowid}},
                    QStringLiteral("convert_times_to_half_hour_periods"));
}

} // namespace

bool exists_roster_booking(int employee_id, const QDate& date, int location_id, int job_description_id) {
    const QVariant count = db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking "
                                                     "WHERE \"Date\" = :date AND Employee_Id = :employee_id "
                                                     "AND Location_Id = :location_id "
                                                     "AND Job_Description_Id = :job_description_id"),
                                      {{QStringLiteral(":date"), date},
                                       {QStringLiteral(":employee_id"), employee_id},
                                       {QStringLiteral(":location_id"), location_id},
                                       {QStringLiteral(":job_description_id"), job_description_id}},
                                      QStringLiteral("exists_roster_booking"));
    return count.toInt() > 0;
}

void delete_roster_bookings_by_employee(int employee_id) {
    db::execute(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = :employee_id"),
                {{QStringLiteral(":employee_id"), employee_id}},
                QStringLiteral("delete_roster_bookings_by_employee"));
}

void delete_roster_bookings_by_location(int location_id) {
    db::execute(QStringLiteral("DELETE FROM Roster_Booking WHERE Location_Id = :location_id"),
                {{QStringLiteral(":location_id"), location_id}},
                QStringLiteral("delete_roster_bookings_by_location"));
}

void delete_roster_bookings_by_date_location(int location_id, const QDate& date, int job_description_id,
                                             bool keep_retained) {
    QString sql =
        QStringLiteral("DELETE FROM Roster_Booking WHERE \"Date\" = :date AND Location_Id = :location_id");
    // Job description 0 means every job description. The same test guards the bind below, so the
    // statement and its placeholders always agree.
    if (job_description_id != 0)
        sql += QStringLiteral(" AND Job_Description_Id = :job_description_id");
    // A subquery on Employee leaves out the employees with Retain_Bookings_On_Auto_Roster = 1,
    // whichever kind their bookings are.
    if (keep_retained)
        sql += QStringLiteral(" AND Employee_Id NOT IN (SELECT Employee_Id FROM Employee "
                              "WHERE Retain_Bookings_On_Auto_Roster = 1)");
    db::query q(sql, QStringLiteral("delete_roster_bookings_by_date_location"));
    q.bind(QStringLiteral(":date"), date).bind(QStringLiteral(":location_id"), location_id);
    if (job_description_id != 0)
        q.bind(QStringLiteral(":job_description_id"), job_description_id);
    q.exec();
}

void delete_roster_bookings_by_date_employees(const QDate& date, const QList<int>& employee_ids,
                                              int view_mode) {
    // With no ids nothing runs, and no statement with an empty IN list is ever built.
    if (employee_ids.isEmpty())
        return;
    QString sql = QStringLiteral("DELETE FROM Roster_Booking WHERE \"Date\" = :date");
    if (view_mode == 100)
        sql += QStringLiteral(" AND Actual = 0");
    else if (view_mode == 101 || view_mode == 102)
        sql += QStringLiteral(" AND Actual = 1");
    // Each id gets its own placeholder, because a list cannot be bound as one value. Ids {7, 9}
    // give 'IN (:e0, :e1)', with 7 bound to :e0 and 9 to :e1.
    QStringList placeholders;
    for (qsizetype i = 0; i < employee_ids.size(); ++i)
        placeholders << QStringLiteral(":e%1").arg(i);
    sql += QStringLiteral(" AND Employee_Id IN (%1)").arg(placeholders.join(QStringLiteral(", ")));
    db::query q(sql, QStringLiteral("delete_roster_bookings_by_date_employees"));
    q.bind(QStringLiteral(":date"), date);
    for (qsizetype i = 0; i < employee_ids.size(); ++i)
        q.bind(placeholders[i], employee_ids[i]);
    q.exec();
}

void delete_roster_bookings_by_date_actual(const QDate& date, int actual) {
    // db::flag_to_db turns the int into the stored flag, which is how any non-zero actual selects
    // the actual rows.
    db::execute(QStringLiteral("DELETE FROM Roster_Booking WHERE \"Date\" = :date AND Actual = :actual"),
                {{QStringLiteral(":date"), date}, {QStringLiteral(":actual"), db::flag_to_db(actual)}},
                QStringLiteral("delete_roster_bookings_by_date_actual"));
}

void delete_roster_bookings_by_employee_date(int employee_id, const QDate& date, std::optional<bool> actual) {
    if (actual) {
        db::execute(
            QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = :employee_id AND \"Date\" = :date "
                           "AND Actual = :actual"),
            {{QStringLiteral(":employee_id"), employee_id},
             {QStringLiteral(":date"), date},
             {QStringLiteral(":actual"), db::flag_to_db(*actual)}},
            QStringLiteral("delete_roster_bookings_by_employee_date"));
    } else {
        db::execute(QStringLiteral(
                        "DELETE FROM Roster_Booking WHERE Employee_Id = :employee_id AND \"Date\" = :date"),
                    {{QStringLiteral(":employee_id"), employee_id}, {QStringLiteral(":date"), date}},
                    QStringLiteral("delete_roster_bookings_by_employee_date"));
    }
}

void copy_roster_day(const QDate& source, const QDate& target, bool copy_requirements) {
    // Onto itself the copy would first delete the very rows it is about to copy.
    if (source == target)
        return;
    db::transaction guard;
    // Only the plan is copied: an attendance row records work done on its own date, and copied as
    // plan it would stand beside the planned row of the same work and book it twice.
    delete_roster_bookings_by_date_actual(target, 0);
    // Each copy is written as planned, with the target date. Null start and finish texts become
    // empty texts. Both date-times move by the day count, so a booking from 22:00 to 02:00 the
    // next date still ends on the date after the target.
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, "
                    "Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime) "
                    "SELECT Employee_Id, :target, Location_Id, Job_Description_Id, 0, break_period_count, "
                    "coalesce(trim(start_time), ''), coalesce(trim(finish_time), ''), "
                    "datetime(start_datetime, :shift), "
                    "datetime(finish_datetime, :shift) "
                    "FROM Roster_Booking WHERE \"Date\" = :source AND Actual = 0"),
                {{QStringLiteral(":target"), target},
                 {QStringLiteral(":shift"), day_shift_modifier(source, target)},
                 {QStringLiteral(":source"), source}},
                QStringLiteral("copy_roster_day"));
    // Runs inside the same transaction, so the target's bookings and requirements are committed
    // together.
    if (copy_requirements) {
        delete_parameters_by_date(target);
        copy_parameter_rows(source, target);
    }
    guard.commit();
}

void copy_parameter_day(const QDate& source, const QDate& target) {
    if (source == target)
        return;
    db::transaction guard;
    // The delete and the copy share one transaction, and the commit follows both steps.
    delete_parameters_by_date(target);
    copy_parameter_rows(source, target);
    guard.commit();
}

void convert_times_to_half_hour_periods() {
    db::transaction guard;
    // substr(…, 15, 2) picks out the minutes of the 'YYYY-MM-DD HH:MM:SS' text. datetime() carries
    // 23:45 over to 00:00 on the next date.
    db::execute(
        QStringLiteral("UPDATE Roster_Booking SET start_datetime = datetime(start_datetime, '+15 minutes') "
                       "WHERE substr(start_datetime, 15, 2) IN ('15', '45')"),
        {}, QStringLiteral("convert_times_to_half_hour_periods"));
    db::execute(
        QStringLiteral("UPDATE Roster_Booking SET finish_datetime = datetime(finish_datetime, '+15 minutes') "
                       "WHERE substr(finish_datetime, 15, 2) IN ('15', '45')"),
        {}, QStringLiteral("convert_times_to_half_hour_periods"));
    // Both availability columns of preference_times go through the same rewrite, inside this
    // transaction.
    move_availability_texts(QStringLiteral("start_time24hr"));
    move_availability_texts(QStringLiteral("end_time24hr"));
    guard.commit();
}

void convert_times_to_quarter_hour_periods() {}

} // namespace corvane
