#pragma once
// The time-slot work table report_timeslot_description: per employee, rows numbered 1, 2, ...;
// the k-th slot (a run of equal location and job description) of every roster day goes into the
// employee's k-th row, so a row reads across the week.
#include <QString>
#include <QStringList>

#include <array>

namespace corvane {

class progress_window;

struct report_timeslot_day {
    QString start;        // "hh:nn"
    QString finish;       // "hh:nn"
    QString description1; // location name
    QString description2; // job description
};

struct report_timeslot_description_record {
    int employee_id = 0;
    int sequence_nr = 0;
    std::array<report_timeslot_day, 7> days; // roster days 1 to 7
};

void init_report_timeslot_description(report_timeslot_description_record& record);
void insert_report_timeslot_description(const report_timeslot_description_record& record);
// Writes the four texts of roster day `day` into the row of the record's employee and number.
void update_report_timeslot_description_day(const report_timeslot_description_record& record, int day);
// The lowest row number of the employee whose day is still free; false when none is.
bool get_min_report_timeslot_description_sequence_nr_by_employee(int employee_id, int day, int& sequence_nr);
// The highest row number of the employee; 0 when the employee has no row.
int get_max_report_timeslot_description_sequence_nr_by_employee(int employee_id);
void delete_all_report_timeslot_descriptions();

// A day whose placed hours differ from the stored ones.
struct timeslot_mismatch {
    int employee_id = 0;
    int day = 0;
    double placed_hours = 0;
    double stored_hours = 0;
};

// Fills the table from the loaded week for the department's employees (0: all), in one
// transaction, and returns the days that do not reconcile: the stored hours count only the
// booking kinds the week was loaded with (scheduled, actual or both by the view mode).
// With a progress window: the bar by employees entered, and Label3 naming each employee and day
// with its placed and stored hours as they are compared.
QList<timeslot_mismatch> create_timeslot_report_data(int department_id, progress_window* progress = nullptr);

// Label3's text: the name, the weekday, the placed and the stored hours, each line ending CR LF.
QString timeslot_progress_text(const QString& employee_name, int day, double placed_hours,
                               double stored_hours);

// The box text of a mismatch.
QString timeslot_mismatch_text(const timeslot_mismatch& mismatch);

} // namespace corvane
