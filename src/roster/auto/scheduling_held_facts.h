#pragma once
// The facts a scheduling run holds in memory instead of querying them for every candidate: the
// employees with their classes and availability, leave, sites, the classes' work rules and the
// bookings of the weeks around the run's week. A run holds them while a scheduling_run_scope exists
// and tells them of every write of bookings it makes; outside a run nothing is held and every
// question goes to the database.
#include "app/preferences.h"
#include "data/ztable_class.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

#include <optional>
#include <vector>

namespace corvane {

// While one exists, the candidate searches and the work-rule checks of the scheduler answer from
// the held facts, and the user preferences are read once each (nothing changes them during a run
// but the run itself, and a change of its own is read again). The scheduling runs hold one and call
// scheduling_bookings_changed_on() after a save of a day, scheduling_facts_changed() after any other write of
// bookings (a hand-over) and scheduling_days_off_changed() after the days-off count is written.
class scheduling_run_scope {
public:
    scheduling_run_scope();
    ~scheduling_run_scope();
    scheduling_run_scope(const scheduling_run_scope&) = delete;
    scheduling_run_scope& operator=(const scheduling_run_scope&) = delete;

private:
    bool owner_;
    preference_read_scope preferences_;
    class_read_scope classes_;
};

// Drops the bookings held by the running scope, if any: the next question reads them again. The
// employees' availability, leave, classes, work rules and sites stay held.
void scheduling_facts_changed();

// The bookings dated `date` were written (a save of that day): the running scope, if any, reads
// that date's bookings again and keeps the rest it holds.
void scheduling_bookings_changed_on(const QDate& date);

// Drops the employee facts held by the running scope, if any (the days-off count is among them).
void scheduling_days_off_changed();

// Whether another working date keeps the employee's class work rules (preferred rules when
// `preferred`), as is_employee_within_work_rules and is_date_within_class_work_rules answer it,
// from the held bookings. Empty when no run holds facts or a rule's days reach beyond the held weeks.
std::optional<bool> held_within_work_rules(int employee_id, const QDate& date, bool preferred);
std::optional<bool> held_date_within_class_work_rules(int employee_id, const QDate& date, bool preferred);

// --- what the candidate search reads of the held facts ---

struct held_employee {
    int id = 0;
    int description_id = 0;
    int total_definite_days_off = 0;
    int class_id = 0;
    int department_id = 0;
    bool has_department = false;
    double min_week = 0, max_week = 0, max_day = 0, min_day = 0;
    bool has_min_day = false;
    int pay_rate = 0;
    bool retain = false;
    bool require_rest = false;
    double minimum_between = 0;
    bool day_off[8] = {};
    QList<int> skill_levels; // one per Employee_Job_Description row of the job description
};

struct held_range {
    int day_nr = 0, start = 0, end = 0;
    bool dated = false, defined_shift = false;
    QDate date;
};

struct held_booking {
    QDate date;
    qint64 start = 0, finish = 0; // seconds since the epoch of the naive date-times
    bool actual = false;
    int breaks = 0;
};

struct held_work_rule {
    int maximum_days = 0;
    int for_duration = 0;
};

// Three parts: the employees' own facts (read once per run and job description; they change only
// when the days-off count is written), the classes' work rules (read once per run) and the
// bookings (read once, then again for each date the run writes).
struct held_facts {
    int job_description_id = -1;
    std::vector<held_employee> employees; // in id order
    QHash<int, QList<held_range>> ranges;
    QHash<int, QList<QPair<QDate, QDate>>> leave;
    QHash<int, QSet<int>> location_departments;

    bool work_rules_loaded = false;
    QHash<int, int> employee_class;                  // every employee's Class_Id
    QHash<int, QList<held_work_rule>> work_rules[2]; // by class; [1] the preferred rules
    int longest_rule_days = 0;                       // the largest For_Duration of any rule
    std::optional<bool> use_current_week;            // the preference, once a rule needed it

    QDate bookings_week;
    bool bookings_loaded = false;
    QDate first_held, last_held;              // the dates whose bookings are held
    QHash<int, QList<held_booking>> bookings; // by employee, dated first_held..last_held
    QHash<int, qint64> finish_before_window;  // latest finish of a booking dated before them
    QHash<int, qint64> start_after_window;    // earliest start of a booking dated after them
};

// The running scope's facts, with the employees of the job description and the bookings around
// the week read when not held yet; nullptr outside a run.
held_facts* held_facts_for_search(int job_description_id, const QDate& week_start);

} // namespace corvane
