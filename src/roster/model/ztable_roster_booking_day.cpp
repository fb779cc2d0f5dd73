/*
 * Counts, inserts and deletes Roster_Booking rows for roster days. insert_roster_booking parses
 * the record's date text through booking_date and normalises its time texts through
 * stored_booking_time_text before one insert. delete_roster_bookings_by_periods rebuilds a run's
 * start and finish date-times and deletes on exact equality, so its period arithmetic must match
 * the date-times a saved day stores.
 */
#include "roster/model/ztable_roster_booking_day.h"

#include "app/preferences.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"

#include <QLocale>

namespace corvane {

namespace {

QDate booking_date(const QString& text) {
    const QString t = text.trimmed();
    // The C locale reads English month abbreviations whatever the user's locale. Each format is
    // tried first as a date-time and then as a plain date, and the time-bearing formats keep only
    // their date part.
    const QLocale english = QLocale::c();
    for (const QString& format :
         {QStringLiteral("dd MMM yyyy"), QStringLiteral("d MMM yyyy"), QStringLiteral("dd MMM yyyy HH:mm:ss"),
          QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-MM-dd HH:mm:ss")}) {
        const QDateTime parsed = english.toDateTime(t, format);
        if (parsed.isValid())
            return parsed.date();
        const QDate date = english.toDate(t, format);
        if (date.isValid())
            return date;
    }
    // When no format matches, the throw happens while the insert's binds are being built, so
    // nothing is written.
    throw run_time_error(err_type_mismatch, QStringLiteral("insert_roster_booking"),
                         QStringLiteral("Type mismatch: '%1' is not a date").arg(text));
}

} // namespace

bool exists_roster_bookings_on_day(int day, int location_id, int job_description_id) {
    const QVariant count =
        db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :date "
                                  "AND Location_Id = :location_id "
                                  "AND Job_Description_Id = :job_description_id"),
                   {{QStringLiteral(":date"), roster_day_date(day)},
                    {QStringLiteral(":location_id"), location_id},
                    {QStringLiteral(":job_description_id"), job_description_id}},
                   QStringLiteral("exists_roster_bookings_on_day"));
    return count.toInt() != 0;
}

void insert_roster_booking(const roster_booking_record& booking) {
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, "
                    "Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime) "
                    "VALUES (:employee_id, :date, :location_id, :job_description_id, :actual, "
                    ":break_period_count, :start_time, :finish_time, :start_datetime, :finish_datetime)"),
                {{QStringLiteral(":employee_id"), booking.employee_id},
                 {QStringLiteral(":date"), booking_date(booking.date)},
                 {QStringLiteral(":location_id"), booking.location_id},
                 {QStringLiteral(":job_description_id"), booking.job_description_id},
                 {QStringLiteral(":actual"), db::flag_to_db(booking.actual)},
                 {QStringLiteral(":break_period_count"), booking.break_period_count},
                 {QStringLiteral(":start_time"), stored_booking_time_text(booking.start_time)},
                 {QStringLiteral(":finish_time"), stored_booking_time_text(booking.finish_time)},
                 {QStringLiteral(":start_datetime"), booking.start_datetime},
                 {QStringLiteral(":finish_datetime"), booking.finish_datetime}},
                QStringLiteral("insert_roster_booking"));
}

QString stored_booking_time_text(const QString& text) {
    const QString trimmed = text.trimmed();
    // A null text binds as NULL.
    return trimmed.isNull() ? QStringLiteral("") : trimmed;
}

void delete_roster_bookings_by_periods(const QDate& date, int location_id, int job_description_id,
                                       int start_period, int end_period) {
    // The same arithmetic a saved day uses: the roster day starts at its actual start period and
    // each period lasts a whole number of minutes.
    const int period_count = get_user_preference(QStringLiteral("roster_period_count"));
    // Minutes per period are whole numbers: 96 periods give 15 and 100 give 14. A count of 0 or
    // less falls back to 15 rather than dividing by it.
    const int minutes = period_count > 0 ? 1440 / period_count : 15;
    // The day starts at midnight of the date plus the periods before the roster start. With
    // 15-minute periods and actual start period 25, that is 6 hours after midnight.
    const QDateTime day_start = make_datetime(date).addSecs(
        static_cast<qint64>(get_roster_start_time_as_actual_period() - 1) * minutes * 60);
    const QDateTime start = day_start.addSecs(static_cast<qint64>(start_period - 1) * minutes * 60);
    // The start is the start of start_period and the finish is the end of end_period. With that
    // day start, periods 1 to 32 run from 6 to 14 hours after midnight, and date-times past
    // midnight roll onto the next date.
    const QDateTime finish = day_start.addSecs(static_cast<qint64>(end_period) * minutes * 60);
    // Matching is on exact date-times and Actual = 0, so actual bookings and planned bookings of
    // any other span stay.
    db::execute(
        QStringLiteral("DELETE FROM Roster_Booking WHERE \"Date\" = :date AND Location_Id = :location_id "
                       "AND Job_Description_Id = :job_description_id AND start_datetime = :start "
                       "AND finish_datetime = :finish AND Actual = 0"),
        {{QStringLiteral(":date"), date},
         {QStringLiteral(":location_id"), location_id},
         {QStringLiteral(":job_description_id"), job_description_id},
         {QStringLiteral(":start"), start},
         {QStringLiteral(":finish"), finish}},
        QStringLiteral("delete_roster_bookings_by_periods"));
}

} // namespace corvane
