/*
 * Writes a reproducible scheduling instance into the open database inside one transaction.
 * instance_writer pairs a 64-bit Mersenne Twister with a SHA-1 that takes every statement's SQL
 * and bound values, so the returned hash reflects exactly what was written. generate_instance
 * first sets preferences, then writes the job description, sites, departments, classes and work
 * rules, then each employee with availability, leave and earlier bookings. Last come per-site
 * daily requirements, sized from staff counts gathered while the employees were added. All random
 * draws come from one generator in a fixed order, so adding, removing or reordering a draw changes
 * every later row and the hash.
 */
#include "bench_instance.h"

#include "platform/clock.h"
#include "platform/db/database.h"

#include <QCryptographicHash>
#include <algorithm>
#include <random>

namespace corvane::bench {

namespace {

class instance_writer {
public:
    explicit instance_writer(std::uint64_t seed) : rng_(seed) {}

    // Inclusive at both ends: uniform(0, 2) returns 0, 1 or 2.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    // True with probability p: chance(0.15) holds for about 15% of calls.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    // Runs the statement and feeds it, with its values, to the instance hash.
    void exec(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds) {
        db::execute(sql, binds);
        // The hash takes the SQL text and then name=value; pairs in bind order, so reordering
        // binds changes the hash even when the rows are the same.
        hash_.addData(sql.toUtf8());
        for (const auto& [name, value] : binds)
            hash_.addData((name + u'=' + value.toString() + u';').toUtf8());
    }

    // Only the first 12 hex digits of the SHA-1 digest are returned.
    QString hash() const { return QString::fromLatin1(hash_.result().toHex().left(12)); }

private:
    std::mt19937_64 rng_;
    QCryptographicHash hash_{QCryptographicHash::Sha1};
};

struct bench_class {
    int id;
    const char* name;
    // Hour values in the order the classes table lists them; opt_max fills both the optimal
    // maximum and the optimal mean.
    double min_week, max_week, min_day, max_day, before_break, break_length, rest, opt_max;
};

// Full time, for example, works 30 to 38 hours a week and 4 to 9 a day, takes a 0.5 hour break
// after 5 hours, and rests 10 hours between shifts.
const bench_class classes[] = {
    {1, "Full Time", 30, 38, 4, 9, 5, 0.5, 10, 8},
    {2, "Part Time", 12, 25, 3, 6, 0, 0, 10, 5},
    {3, "Casual", 0, 20, 2, 5, 0, 0, 8, 4},
};

void set_preference(instance_writer& w, const QString& name, int value) {
    // Only updates an existing row of that preference type; no row is inserted when none matches.
    w.exec(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = :v WHERE Preference_Type = :n"),
           {{QStringLiteral(":v"), value}, {QStringLiteral(":n"), name}});
}

void add_weekly_range(instance_writer& w, int employee, int weekday, int from, int to) {
    // use_date 0 makes this a weekly range for the weekday; the dated ranges written later set it
    // to 1.
    w.exec(QStringLiteral(
               "INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, use_date,"
               " \"date\") VALUES (:e, :w, :s, :t, 0, '2005-01-01 00:00:00')"),
           {{QStringLiteral(":e"), employee},
            {QStringLiteral(":w"), weekday},
            {QStringLiteral(":s"), from},
            {QStringLiteral(":t"), to}});
}

QDateTime at(const QDate& date, int minutes) {
    // Midnight of the date plus the minutes, so at(day, 14 * 60) is 14:00 that day.
    return make_datetime(date).addSecs(qint64(minutes) * 60);
}

// The requirement of one site and day: quiet mornings and evenings, a lunch and an evening peak,
// with edges moved by whole quarter hours.
void add_requirement(instance_writer& w, int location, const QDate& date, int staff_at_site) {
    // Qt numbers Saturday 6 and Sunday 7.
    const bool weekend = date.dayOfWeek() >= 6;
    // The peak is about a fifth of the site's staff, rounded to nearest: for 40 staff, a weekday
    // gives int(8.9) = 8 and a weekend int(7.3) = 7; base is half of that, 4 or 3, and both are at
    // least 1.
    int peak = std::max(1, int(staff_at_site * (weekend ? 0.17 : 0.21) + 0.5));
    const int base = std::max(1, peak / 2);
    const int open = 29 + w.uniform(0, 2);  // 07:00-07:30
    const int close = 84 - w.uniform(0, 2); // 20:30-21:00
    const int lunch_from = 45 + w.uniform(-1, 1);
    const int lunch_to = 56 + w.uniform(-1, 1);
    const int evening_from = 69 + w.uniform(-1, 1);
    const int evening_to = 76 + w.uniform(-1, 1);
    QStringList sets;
    // Each open period gets one count. The lunch band takes the peak, the evening band peak - 1
    // but never below base, and periods from 37 up to lunch the rounded-up middle of base and
    // peak. All other periods take the base. With base 4 and peak 8 that is 8, 7, (4 + 8 + 1) / 2
    // = 6 and 4.
    for (int p = open; p <= close; ++p) {
        int staff = base;
        if (p >= lunch_from && p <= lunch_to)
            staff = peak;
        else if (p >= evening_from && p <= evening_to)
            staff = std::max(base, peak - 1);
        else if (p > 36 && p < lunch_from)
            staff = (base + peak + 1) / 2;
        sets << QStringLiteral("Period_%1 = %2").arg(p).arg(staff); // whole numbers from our own generator
    }
    // The row is inserted first with class 0 and job description 1, and its period columns are
    // then filled by the UPDATE that follows.
    w.exec(QStringLiteral("INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id) "
                          "VALUES (:d, 0, 1, :l)"),
           {{QStringLiteral(":d"), date}, {QStringLiteral(":l"), location}});
    // Period column names and counts are spliced into the SQL text; only the date and location are
    // bound.
    w.exec(QStringLiteral("UPDATE Parameter SET ") + sets.join(QStringLiteral(", ")) +
               QStringLiteral(" WHERE \"Date\" = :d AND Location_Id = :l"),
           {{QStringLiteral(":d"), date}, {QStringLiteral(":l"), location}});
}

} // namespace

QString generate_instance(int employees, std::uint64_t seed) {
    // The generator seed mixes the seed with the size, so seed 1 with 200 employees seeds 1000203,
    // and different sizes draw different sequences.
    instance_writer w(seed * 1000003u + std::uint64_t(employees));
    db::transaction transaction;

    // A period count of 96 matches the 96 quarter-hour periods set on the in-memory week by
    // prepare_week.
    set_preference(w, QStringLiteral("use_bidirectional_auto_scheduling"), 1);
    set_preference(w, QStringLiteral("use_required_shifts"), 1);
    set_preference(w, QStringLiteral("roster_period_count"), 96);
    set_preference(w, QStringLiteral("roster_start_time_as_actual_period"), 1);
    set_preference(w, QStringLiteral("start_day"), 1);
    set_preference(w, QStringLiteral("workforce_requirements_by"), 96);

    w.exec(
        QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (1, 'Counter')"),
        {});
    // Site l gets its own department l, and both l and the relief department 4 are linked to it.
    for (int l = 1; l <= bench_locations; ++l) {
        w.exec(QStringLiteral(
                   "INSERT INTO Location (Location_Id, Location_Name, Location_Code) VALUES (:l, :n, :c)"),
               {{QStringLiteral(":l"), l},
                {QStringLiteral(":n"), QStringLiteral("Site %1").arg(l)},
                {QStringLiteral(":c"), QStringLiteral("S%1").arg(l)}});
        w.exec(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code) "
                              "VALUES (:d, :n, :n)"),
               {{QStringLiteral(":d"), l}, {QStringLiteral(":n"), QStringLiteral("Floor %1").arg(l)}});
        w.exec(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (:d, :l)"),
               {{QStringLiteral(":d"), l}, {QStringLiteral(":l"), l}});
        w.exec(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (4, :l)"),
               {{QStringLiteral(":l"), l}});
    }
    w.exec(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                          " VALUES (4, 'Relief', 'Relief')"),
           {});
    // Each class gets the same pay rate for job description 1 and is allowed in all four
    // departments.
    for (const bench_class& c : classes) {
        // The named parameters :min_day and :opt_max each appear twice, filling Min_Hrs_Day and
        // optimal_minimum_hours, and the optimal maximum and mean, from one value.
        w.exec(QStringLiteral(
                   "INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Week, Min_Hrs_Week,"
                   " Max_Hrs_Day, Min_Hrs_Day, Hrs_Before_Break, Length_Of_Compulsory_Break,"
                   " has_compulsory_break, optimal_minimum_hours, optimal_maximum_hours, optimal_mean_hours,"
                   " standard_deviation, require_minimum_hours_between_shifts, minimum_hours_between_shifts)"
                   " VALUES (:id, :name, :abbr, :max_week, :min_week, :max_day, :min_day, :before, :length,"
                   " :has_break, :min_day, :opt_max, :opt_max, 30, 1, :rest)"),
               {{QStringLiteral(":id"), c.id},
                {QStringLiteral(":name"), QString::fromLatin1(c.name)},
                {QStringLiteral(":abbr"), QString::fromLatin1(c.name).left(2)},
                {QStringLiteral(":max_week"), c.max_week},
                {QStringLiteral(":min_week"), c.min_week},
                {QStringLiteral(":max_day"), c.max_day},
                {QStringLiteral(":min_day"), c.min_day},
                {QStringLiteral(":before"), c.before_break},
                {QStringLiteral(":length"), c.break_length},
                {QStringLiteral(":has_break"), c.break_length > 0 ? 1 : 0},
                {QStringLiteral(":opt_max"), c.opt_max},
                {QStringLiteral(":rest"), c.rest}});
        w.exec(QStringLiteral(
                   "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
                   " VALUES (:c, 1, 2500)"),
               {{QStringLiteral(":c"), c.id}});
        for (int d = 1; d <= 4; ++d)
            w.exec(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (:d, :c)"),
                   {{QStringLiteral(":d"), d}, {QStringLiteral(":c"), c.id}});
    }
    // Class 1 may work at most 5 days in 7 as a fixed rule, class 2 at most 4 in 7 as a preference
    // rule, and class 3 has no rule.
    w.exec(
        QStringLiteral("INSERT INTO Work_Rules (Class_Id, Maximum_Days, For_Duration, Preference_Work_Rule)"
                       " VALUES (1, 5, 7, 0), (2, 4, 7, 1)"),
        {});

    // Staff are counted in thirds, indexed from 1: an employee of a site's own department adds 3,
    // a relief employee adds 1 to every site. So 30 own and 9 relief staff make (90 + 9) / 3 = 33
    // in the requirement.
    int site_staff[bench_locations + 1] = {};
    for (int e = 1; e <= employees; ++e) {
        // About 15% go to the relief department; the rest are spread round-robin by number, so
        // employees 1 and 4 both land at site 1.
        const int department = w.chance(0.15) ? 4 : (e - 1) % bench_locations + 1;
        const int kind = w.uniform(0, 9);
        // Kinds 0 to 3 give full time (about 40%), 4 to 6 part time and 7 to 9 casual (about 30%
        // each).
        const int class_id = kind <= 3 ? 1 : kind <= 6 ? 2 : 3;
        if (department == 4)
            for (int l = 1; l <= bench_locations; ++l)
                site_staff[l] += 1;
        else
            site_staff[department] += 3;
        // Days off: two for full time, one for part time, none for casuals.
        bool off[8] = {};
        const int days_off = class_id == 1 ? 2 : class_id == 2 ? 1 : 0;
        // Drawn days can repeat, so a full-time employee may end with a single day off; total_off
        // counts the days actually set.
        for (int k = 0; k < days_off; ++k)
            off[w.uniform(1, 7)] = true;
        // Counts over entries 1 to 7; entry 0 is never used.
        const int total_off = int(std::count(off + 1, off + 8, true));
        w.exec(
            QStringLiteral(
                "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, Class_Id,"
                " Description_Id, Pay_Rate, Definite_Day_Off_1, Definite_Day_Off_2, Definite_Day_Off_3,"
                " Definite_Day_Off_4, Definite_Day_Off_5, Definite_Day_Off_6, Definite_Day_Off_7,"
                " Total_Definite_Days_Off)"
                " VALUES (:e, :d, :name, :number, :c, 1, :pay, :o1, :o2, :o3, :o4, :o5, :o6, :o7, :total)"),
            {{QStringLiteral(":e"), e},
             {QStringLiteral(":d"), department},
             {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(e, 4, 10, QLatin1Char('0'))},
             {QStringLiteral(":number"), QString::number(1000 + e)},
             {QStringLiteral(":c"), class_id},
             {QStringLiteral(":pay"), 2200 + 50 * w.uniform(0, 20)},
             {QStringLiteral(":o1"), off[1] ? 1 : 0},
             {QStringLiteral(":o2"), off[2] ? 1 : 0},
             {QStringLiteral(":o3"), off[3] ? 1 : 0},
             {QStringLiteral(":o4"), off[4] ? 1 : 0},
             {QStringLiteral(":o5"), off[5] ? 1 : 0},
             {QStringLiteral(":o6"), off[6] ? 1 : 0},
             {QStringLiteral(":o7"), off[7] ? 1 : 0},
             {QStringLiteral(":total"), total_off}});
        w.exec(QStringLiteral(
                   "INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, Job_Description,"
                   " Skill_Level) VALUES (:e, 1, 'Counter', :s)"),
               {{QStringLiteral(":e"), e}, {QStringLiteral(":s"), w.uniform(1, 5)}});
        // Availability: most all day, some split around the afternoon, some early or late only.
        const int pattern = w.uniform(0, 9);
        for (int weekday = 1; weekday <= 7; ++weekday) {
            if (pattern <= 5) {
                add_weekly_range(w, e, weekday, 25, 92);
            } else if (pattern <= 7) {
                add_weekly_range(w, e, weekday, 25, 52);
                add_weekly_range(w, e, weekday, 61, 92);
            } else if (pattern == 8) {
                add_weekly_range(w, e, weekday, 25, 64);
            } else {
                add_weekly_range(w, e, weekday, 41, 92);
            }
        }
        // A dated range that replaces the weekday's ranges on one date.
        if (w.chance(0.1)) {
            // Any day of the generated week; day_nr is set to that date's weekday.
            const QDate date = bench_week_start.addDays(w.uniform(0, 6));
            w.exec(
                QStringLiteral(
                    "INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, use_date,"
                    " \"date\") VALUES (:e, :w, 49, 80, 1, :d)"),
                {{QStringLiteral(":e"), e},
                 {QStringLiteral(":w"), date.dayOfWeek()},
                 {QStringLiteral(":d"), date}});
        }
        // About 8% of employees get leave starting on a day of the week and ending 0 to 2 days
        // later, so it can run past the week's Sunday.
        if (w.chance(0.08)) {
            const QDate from = bench_week_start.addDays(w.uniform(0, 6));
            w.exec(QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale) VALUES "
                                  "(:e, :f, :t, 'Leave')"),
                   {{QStringLiteral(":e"), e},
                    {QStringLiteral(":f"), from},
                    {QStringLiteral(":t"), from.addDays(w.uniform(0, 2))}});
        }
        // A late shift on the Sunday before the week: the rest rule bites on Monday morning.
        if (w.chance(0.3)) {
            const QDate sunday = bench_week_start.addDays(-1);
            // Relief staff take their earlier booking at site 1.
            const int location = department == 4 ? 1 : department;
            w.exec(
                QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
                    " VALUES (:e, :d, :l, 1, 0, 0, '14:00', '22:00', :s, :f)"),
                {{QStringLiteral(":e"), e},
                 {QStringLiteral(":d"), sunday},
                 {QStringLiteral(":l"), location},
                 {QStringLiteral(":s"), at(sunday, 14 * 60)},
                 {QStringLiteral(":f"), at(sunday, 22 * 60)}});
        }
    }
    // Each site gets 7 days of requirements, sized by its staff count in whole people.
    for (int l = 1; l <= bench_locations; ++l)
        for (int d = 0; d < 7; ++d)
            add_requirement(w, l, bench_week_start.addDays(d), site_staff[l] / 3);
    transaction.commit();
    return w.hash();
}

} // namespace corvane::bench
