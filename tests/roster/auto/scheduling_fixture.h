/*
 * Inserts a small scheduling organisation row by row with plain SQL and resets the in-memory
 * roster week around it. The usual order, which add_staff_with_tuesday_bookings follows, is
 * location, job description, class, employees, then bookings, leave and requirements. add_class
 * links each class to departments 1 and 2 but creates no department, and add_employee always puts
 * employees in department 1. reset_scheduling_week and select_scheduling_week_at_location_one
 * touch only the shared current_week() model and the random seed, not the database.
 */
#pragma once
// A small organisation for the scheduling tests, written straight into an empty database: one or
// more locations whose department employs everybody, classes with their hour limits, employees with
// a job description and weekly availability, bookings and leave. The roster week starts on
// Monday 7 December 2026 (the test clock's week), 96 periods a day from midnight.
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/random.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/week_selection.h"
#include "../model/roster_day_fixture.h"

#include <QDate>
#include <QDateTime>

namespace corvane::test {

// The Monday of the test week; addDays(1) gives the Tuesday, 8 December, that the booking helper
// uses.
inline const QDate scheduling_week_start(2026, 12, 7);

// Hour limits written into one Class row; each default applies unless a test overrides it.
struct class_limits {
    double min_day = 2;
    double max_day = 10;
    double min_week = 0;
    double max_week = 40;
    // A value above 0 also sets require_minimum_hours_between_shifts to 1.
    double rest = 0; // minimum hours between shifts; 0 = no rule
    double before_break = 0;
    // A length above 0 also sets has_compulsory_break to 1.
    double break_length = 0;
};

// Names come from the id, so add_location(2) gives "Site 2" with code "S2". The department insert
// is OR IGNORE, so several locations may share department 1, but the location rows themselves are
// plain inserts.
inline void add_location(int location_id, int department_id = 1) {
    db::execute(
        QStringLiteral(
            "INSERT INTO Location (Location_Id, Location_Name, Location_Code) VALUES (:id, :name, :code)"),
        {{QStringLiteral(":id"), location_id},
         {QStringLiteral(":name"), QStringLiteral("Site %1").arg(location_id)},
         {QStringLiteral(":code"), QStringLiteral("S%1").arg(location_id)}});
    db::execute(
        QStringLiteral(
            "INSERT OR IGNORE INTO Department (Department_Id, Department_Name) VALUES (:id, 'Floor')"),
        {{QStringLiteral(":id"), department_id}});
    db::execute(
        QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (:d, :l)"),
        {{QStringLiteral(":d"), department_id}, {QStringLiteral(":l"), location_id}});
}

// The description is derived from the id, for example "Job 1".
inline void add_job_description(int job_description_id) {
    db::execute(
        QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (:id, :name)"),
        {{QStringLiteral(":id"), job_description_id},
         {QStringLiteral(":name"), QStringLiteral("Job %1").arg(job_description_id)}});
}

// Every class gets abbreviation 'C' and the same optimal values 2, 5, 4 and 30. The break and rest
// flags are derived from class_limits rather than passed in.
inline void add_class(int class_id, const class_limits& limits = {}) {
    db::execute(
        QStringLiteral(
            "INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Week, Min_Hrs_Week, Max_Hrs_Day,"
            " Min_Hrs_Day, Hrs_Before_Break, Length_Of_Compulsory_Break, has_compulsory_break,"
            " optimal_minimum_hours, optimal_maximum_hours, optimal_mean_hours, standard_deviation,"
            " require_minimum_hours_between_shifts, minimum_hours_between_shifts)"
            " VALUES (:id, :name, 'C', :max_week, :min_week, :max_day, :min_day, :before, :length, "
            ":has_break,"
            " 2, 5, 4, 30, :require_rest, :rest)"),
        {{QStringLiteral(":id"), class_id},
         {QStringLiteral(":name"), QStringLiteral("Class %1").arg(class_id)},
         {QStringLiteral(":max_week"), limits.max_week},
         {QStringLiteral(":min_week"), limits.min_week},
         {QStringLiteral(":max_day"), limits.max_day},
         {QStringLiteral(":min_day"), limits.min_day},
         {QStringLiteral(":before"), limits.before_break},
         {QStringLiteral(":length"), limits.break_length},
         {QStringLiteral(":has_break"), limits.break_length > 0 ? 1 : 0},
         {QStringLiteral(":require_rest"), limits.rest > 0 ? 1 : 0},
         {QStringLiteral(":rest"), limits.rest}});
    // Paid for job descriptions 1 and 2 and employed by departments 1 and 2.
    for (int link = 1; link <= 2; ++link) {
        // Every class is paid 2500 for both job descriptions, whether or not those job
        // descriptions have been added.
        db::execute(QStringLiteral(
                        "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
                        " VALUES (:c, :j, 2500)"),
                    {{QStringLiteral(":c"), class_id}, {QStringLiteral(":j"), link}});
        db::execute(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (:d, :c)"),
                    {{QStringLiteral(":d"), link}, {QStringLiteral(":c"), class_id}});
    }
}

// An employee of department 1 with job description 1 (skill level as given), available every
// weekday from actual period `from` to `to` unless told otherwise.
inline void add_employee(int employee_id, int class_id, int skill_level = 1, int pay_rate = 2500,
                         int from = 1, int to = 96, int job_description_id = 1) {
    // The department is fixed at 1, and the name is derived from the id, for example "Employee 3".
    db::execute(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id,"
                               " Description_Id, Pay_Rate) VALUES (:id, 1, :name, :class_id, :jd, :pay)"),
                {{QStringLiteral(":id"), employee_id},
                 {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(employee_id)},
                 {QStringLiteral(":class_id"), class_id},
                 {QStringLiteral(":jd"), job_description_id},
                 {QStringLiteral(":pay"), pay_rate}});
    // One skill row for the single job description, so each employee has exactly one job
    // description.
    db::execute(
        QStringLiteral("INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, Skill_Level)"
                       " VALUES (:id, :jd, :skill)"),
        {{QStringLiteral(":id"), employee_id},
         {QStringLiteral(":jd"), job_description_id},
         {QStringLiteral(":skill"), skill_level}});
    // A `from` of 0 or less skips the weekly ranges, leaving only whatever add_dated_range adds.
    // Otherwise seven rows are written, one per weekday 1 to 7, with use_date 0.
    if (from > 0)
        for (int weekday = 1; weekday <= 7; ++weekday)
            db::execute(
                QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                               " use_date, \"date\") VALUES (:id, :w, :s, :e, 0, '2005-01-01 00:00:00')"),
                {{QStringLiteral(":id"), employee_id},
                 {QStringLiteral(":w"), weekday},
                 {QStringLiteral(":s"), from},
                 {QStringLiteral(":e"), to}});
}

// day_nr comes from QDate::dayOfWeek (Monday is 1), so a range on Tuesday 8 December gets day_nr
// 2. use_date 1 ties the range to that date.
inline void add_dated_range(int employee_id, const QDate& date, int from, int to) {
    db::execute(QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                               " use_date, \"date\") VALUES (:id, :w, :s, :e, 1, :date)"),
                {{QStringLiteral(":id"), employee_id},
                 {QStringLiteral(":w"), date.dayOfWeek()},
                 {QStringLiteral(":s"), from},
                 {QStringLiteral(":e"), to},
                 {QStringLiteral(":date"), date}});
}

// Both ends are stored as given, with no check that `from` precedes `to`.
inline void add_leave(int employee_id, const QDate& from, const QDate& to) {
    db::execute(
        QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date) VALUES (:id, :f, :t)"),
        {{QStringLiteral(":id"), employee_id}, {QStringLiteral(":f"), from}, {QStringLiteral(":t"), to}});
}

// `preferred` is stored as 1 or 0 in Preference_Work_Rule.
inline void add_work_rule(int class_id, int maximum_days, int for_duration, bool preferred) {
    db::execute(
        QStringLiteral("INSERT INTO Work_Rules (Class_Id, Maximum_Days, For_Duration, Preference_Work_Rule)"
                       " VALUES (:c, :m, :f, :p)"),
        {{QStringLiteral(":c"), class_id},
         {QStringLiteral(":m"), maximum_days},
         {QStringLiteral(":f"), for_duration},
         {QStringLiteral(":p"), preferred ? 1 : 0}});
}

// A booking of the roster date from one date-time to another.
inline void add_booking(int employee_id, const QDate& date, const QDateTime& start, const QDateTime& finish,
                        int location_id = 1, int job_description_id = 1, bool actual = false) {
    // The roster date is stored apart from the date-times, so a shift ending past midnight still
    // belongs to `date`. The time texts are derived from the date-times, for example at(tuesday,
    // 9) gives "09:00". break_period_count is always 0.
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
                    " VALUES (:id, :date, :l, :j, :a, 0, :st, :ft, :s, :f)"),
                {{QStringLiteral(":id"), employee_id},
                 {QStringLiteral(":date"), date},
                 {QStringLiteral(":l"), location_id},
                 {QStringLiteral(":j"), job_description_id},
                 {QStringLiteral(":a"), actual ? 1 : 0},
                 {QStringLiteral(":st"), start.toString(QStringLiteral("hh:mm"))},
                 {QStringLiteral(":ft"), finish.toString(QStringLiteral("hh:mm"))},
                 {QStringLiteral(":s"), start},
                 {QStringLiteral(":f"), finish}});
}

// A requirement row (class 0) of the date: `staff` in periods first..last, 0 elsewhere; a second
// call for the same date, location and job description adds to the row.
inline void add_requirement(const QDate& date, int location_id, int job_description_id, int first, int last,
                            int staff) {
    // Looks the row up by date, location and job description only, so a second call reuses the row
    // instead of inserting another.
    const QVariant exists = db::scalar(QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE \"Date\" = :d"
                                                      " AND Location_Id = :l AND Job_Description_Id = :j"),
                                       {{QStringLiteral(":d"), date},
                                        {QStringLiteral(":l"), location_id},
                                        {QStringLiteral(":j"), job_description_id}});
    if (exists.toInt() == 0)
        db::execute(
            QStringLiteral("INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id)"
                           " VALUES (:d, 0, :j, :l)"),
            {{QStringLiteral(":d"), date},
             {QStringLiteral(":l"), location_id},
             {QStringLiteral(":j"), job_description_id}});
    // One UPDATE per period adds to the stored count, so periods 37 to 52 take 16 statements.
    // Calls with 2 and then 1 staff over the same period leave 3.
    for (int p = first; p <= last; ++p)
        db::execute(QStringLiteral("UPDATE Parameter SET Period_%1 = Period_%1 + :staff WHERE \"Date\" = :d"
                                   " AND Location_Id = :l AND Job_Description_Id = :j")
                        .arg(p),
                    {{QStringLiteral(":staff"), staff},
                     {QStringLiteral(":d"), date},
                     {QStringLiteral(":l"), location_id},
                     {QStringLiteral(":j"), job_description_id}});
}

// A required shift of location 1 and class 0 on the date: `staff` in periods start..end.
inline void add_required_shift(const QDate& date, int number, int staff, int start, int end,
                               int fulfilled_count = 0, bool fulfilled = false, int job_description_id = 1) {
    // Location 1 and class 0 are fixed. The time texts use integer division, so start 37 gives
    // (36)/4 = 9, "09.00", and end 52 gives 13, "13.00". A start of 38 also gives "09.00".
    db::execute(
        QStringLiteral(
            "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id,"
            " schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period,"
            " end_time24hr, fulfilled_staff_count, fulfilled)"
            " VALUES (:d, 1, 0, :j, :n, :staff, :s, :st, :e, :et, :fc, :f)"),
        {{QStringLiteral(":d"), date},
         {QStringLiteral(":j"), job_description_id},
         {QStringLiteral(":n"), number},
         {QStringLiteral(":staff"), staff},
         {QStringLiteral(":s"), start},
         {QStringLiteral(":st"), QStringLiteral("%1.00").arg((start - 1) / 4, 2, 10, QLatin1Char('0'))},
         {QStringLiteral(":e"), end},
         {QStringLiteral(":et"), QStringLiteral("%1.00").arg(end / 4, 2, 10, QLatin1Char('0'))},
         {QStringLiteral(":fc"), fulfilled_count},
         {QStringLiteral(":f"), fulfilled ? 1 : 0}});
}

// Offsets make_datetime(date) by whole seconds, so at(d, 9, 30) adds 34200 seconds.
inline QDateTime at(const QDate& date, int hour, int minute = 0) {
    return make_datetime(date).addSecs(hour * 3600 + minute * 60);
}

// A fresh roster week at the scheduling week with a fixed random seed.
inline void reset_scheduling_week(std::uint64_t seed = 7) {
    // The model is reset before seeding, so each test starts from the same week and the same
    // random sequence. The default seed is 7.
    reset_roster_model(scheduling_week_start);
    set_fixed_random_seed(seed);
}

// A fresh scheduling week as the editor gives it to an automatic week's command: the scheduled
// bookings shown, no method chosen yet, location 1 with job description 1 and requirement row 0.
inline void select_scheduling_week_at_location_one() {
    // The reset comes first because it replaces the week whose fields are set below.
    reset_scheduling_week();
    current_week().data.booking_view_mode = booking_view_scheduled;
    current_week().data.automatic_scheduling_method = 0;
    current_week().set_location_id(1);
    set_job_description_list({1});
    set_requirement_row(0, 0);
}

// Location 1 with job description 1, class 1 and employees 1 to 4 of it, employee 2 keeping its
// bookings through an automatic week; on Tuesday, 9:00 to 13:00, bookings of employees 1 and 2 and
// an attendance of employee 3.
inline void add_staff_with_tuesday_bookings() {
    // Builds its own location, job description and class before the employees, because
    // add_employee's rows refer to class 1 and job description 1.
    add_location(1);
    add_job_description(1);
    add_class(1);
    for (int id = 1; id <= 4; ++id)
        add_employee(id, 1);
    // Only employee 2 keeps its bookings through an automatic week.
    db::execute(
        QStringLiteral("UPDATE Employee SET Retain_Bookings_On_Auto_Roster = 1 WHERE Employee_Id = 2"));
    const QDate tuesday = scheduling_week_start.addDays(1);
    add_booking(1, tuesday, at(tuesday, 9), at(tuesday, 13));
    add_booking(2, tuesday, at(tuesday, 9), at(tuesday, 13));
    // The trailing arguments repeat location 1 and job description 1 so that `true` can mark this
    // booking as an attendance.
    add_booking(3, tuesday, at(tuesday, 9), at(tuesday, 13), 1, 1, true);
}

} // namespace corvane::test
