#include "roster/model/employee_file_import.h"

#include "app/day_numbers.h"
#include "app/name_characters.h"
#include "app/preferences.h"
#include "data/import_text_file.h"
#include "data/ztable_class.h"
#include "data/ztable_class_job_description_pay_rate.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "roster/model/roster_week.h"

#include <QSet>
#include <array>
#include <optional>
#include <vector>

namespace corvane {

namespace {

const QString whole_day = QStringLiteral("00.00");

// The period globals as roster_period_count says (48 or 96); any other value leaves them.
void set_period_globals_from_preference() {
    const int count = get_user_preference(QStringLiteral("roster_period_count"));
    if (count == 48) {
        current_week().periods.per_hour = 2;
        current_week().periods.per_day = 48;
    } else if (count == 96) {
        current_week().periods.per_hour = 4;
        current_week().periods.per_day = 96;
    }
}

// The fields of a details line that are stored as text, 1-based, with their names for a message.
constexpr std::array<const char*, 10> details_field_names = {
    "the employee name",      "the employee number",   "the department code",    "the class name",
    "the job description",    "the skill level",       "personal information 1", "personal information 2",
    "personal information 3", "personal information 4"};

// "field 1 (the employee name) holds a control character (code 0)" for the first field of the
// line that holds a character no name may hold; empty when none does.
QString refused_character_problem(const QStringList& fields) {
    for (int n = 1; n <= int(details_field_names.size()); ++n) {
        const int code = first_refused_name_character(import_field(fields, n).trimmed());
        if (code >= 0)
            return QStringLiteral("field %1 (%2) holds %3")
                .arg(n)
                .arg(QLatin1String(details_field_names[std::size_t(n - 1)]),
                     refused_name_character_text(code));
    }
    return QString();
}

// A time of the preferences file as hh.mm; empty when it is no time of day. hh.mm, h.mm, hh:mm
// and hhmm are read; 24.00 is the end of the day.
QString normalise_preference_time(const QString& text) {
    int hours = 0;
    int minutes = 0;
    if (!parse_import_time(text, hours, minutes))
        return QString();
    return QStringLiteral("%1.%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

} // namespace

void import_employee_details(const QString& path) {
    const QString procedure = QStringLiteral("import_employee_details");
    set_period_globals_from_preference();
    const import_text_file file = read_import_text_file_or_report(path, procedure);
    if (!file.ok())
        return;

    // Every line is checked, and every message shown, before anything is written: a box waiting
    // for the user must not hold the database's write lock over every other user. A line that
    // stops the import keeps the employees of the lines before it (importing the corrected file
    // again skips them as existing names); they are then written together, so that a database
    // failure takes back the whole file and no employee is left half written.
    struct planned_employee {
        employee_record employee;
        std::optional<int> skill_level;
    };
    std::vector<planned_employee> planned;
    QSet<QString> planned_names;
    int skipped = 0;
    bool stopped = false;
    try {
        const auto stop = [&](const QString& message, int style) {
            message_box(message, style);
            stopped = true;
        };
        for (int i = 0; i < file.lines.size() && !stopped; ++i) {
            if (file.lines[i].trimmed().isEmpty())
                continue;
            const QStringList fields = split_import_fields(file.lines[i]);
            const QString name = import_field(fields, 1).trimmed();
            if (name.isEmpty()) {
                stop(import_line_error(procedure, path, i + 1,
                                       QStringLiteral("the employee name is empty. Exiting Import.")),
                     mb_critical);
                break;
            }
            // A name or text with a NUL or another control character is no text a user typed: it
            // would be stored and shown cut or garbled; an invisible one would make a second
            // "Ann Archer" that reads as the first.
            const QString character_problem = refused_character_problem(fields);
            if (!character_problem.isEmpty()) {
                stop(import_line_error(procedure, path, i + 1,
                                       character_problem + QStringLiteral(". Exiting Import.")),
                     mb_critical);
                break;
            }
            const QString stored_name = name.left(employee_name_width);
            if (planned_names.contains(stored_name.toCaseFolded()) ||
                exists_employee_name_other_id(0, name)) {
                message_box(QStringLiteral("Employee Name -'") + message_field(name) +
                            QStringLiteral("' already exists in the database."));
                ++skipped;
                continue;
            }
            // Every imported employee starts from an empty record: nothing of an employee loaded
            // before (days off, other personal fields) is carried into it.
            employee_record employee;
            employee.Employee_Name = stored_name;
            employee.Employee_Number = import_field(fields, 2).trimmed().left(employee_number_width);
            employee.Department_Id = get_department_id_by_code(import_field(fields, 3).trimmed());
            for (int n = 1; n <= 4; ++n)
                employee.General[n] = import_field(fields, 6 + n).trimmed();
            if (employee.Department_Id == 0) {
                stop(QStringLiteral("Error: Exiting Import."), mb_ok_only);
                break;
            }
            const QString class_name = import_field(fields, 4);
            employee.Class_Id = get_class_id_by_name(class_name.trimmed());
            if (employee.Class_Id == 0) {
                stop(QStringLiteral("Error: Cannot identify Class Name: '") + message_field(class_name) +
                         QStringLiteral(". Exiting Import."),
                     mb_ok_only);
                break;
            }
            const QString description = import_field(fields, 5);
            employee.Description_Id = get_job_description_by_description(description);
            if (employee.Description_Id == 0) {
                stop(QStringLiteral("Error: Cannot identify Job Description: '") +
                         message_field(description) + QStringLiteral(". Exiting Import."),
                     mb_ok_only);
                break;
            }
            employee.Pay_Rate =
                get_class_job_description_pay_rate(employee.Class_Id, employee.Description_Id);
            if (employee.Pay_Rate == 0) {
                stop(QStringLiteral("Error: Exiting Import. No PayRate for ClassId:") +
                         QString::number(employee.Class_Id) + QStringLiteral(" and JobDescriptionId:") +
                         QString::number(employee.Description_Id) + QStringLiteral("."),
                     mb_ok_only);
                break;
            }
            // An empty skill level (as in a file the export wrote) gives the usual level 1.
            std::optional<int> skill_level;
            const QString skill_text = import_field(fields, 6);
            if (!skill_text.trimmed().isEmpty()) {
                int level = 0;
                if (!parse_import_whole_number(skill_text, level) || level < 0 || level > 32767) {
                    stop(import_line_error(procedure, path, i + 1,
                                           QStringLiteral("the skill level '%1' is not a whole number. "
                                                          "Exiting Import.")
                                               .arg(message_field(skill_text.trimmed()))),
                         mb_critical);
                    break;
                }
                skill_level = level;
            }
            planned_names.insert(stored_name.toCaseFolded());
            planned.push_back({employee, skill_level});
        }

        if (!planned.empty()) {
            db::transaction transaction;
            for (planned_employee& p : planned) {
                insert_employee(p.employee, p.skill_level);
                insert_default_availability_ranges(p.employee.Employee_Id);
            }
            transaction.commit();
        }
    } catch (const run_time_error& error) {
        report_import_failure(error, procedure, path, QStringLiteral("Nothing was imported."));
        return;
    }
    if (!stopped)
        message_box(import_closing_text(static_cast<int>(planned.size()), skipped));
}

void import_employee_preferences(const QString& path) {
    const QString procedure = QStringLiteral("import_employee_preferences");
    set_period_globals_from_preference();
    const import_text_file file = read_import_text_file_or_report(path, procedure);
    if (!file.ok())
        return;
    if (file.lines.isEmpty()) {
        message_box(import_file_error(procedure, path,
                                      QStringLiteral("the file is empty: it has not even its heading line.")),
                    mb_critical);
        return;
    }

    // What one line will write, decided (and its messages shown) before the writing transaction.
    struct planned_week {
        int employee_id = 0;
        std::array<int, 8> start_period{};
        std::array<int, 8> end_period{};
        std::array<int, 8> weekday{};
        std::array<bool, 8> day_off{};
    };
    std::vector<planned_week> planned;
    int skipped = 0;
    try {
        for (int i = 1; i < file.lines.size(); ++i) {
            const QStringList fields = split_import_fields(file.lines[i]);
            const QString number = import_field(fields, 3).trimmed();
            if (number.isEmpty())
                continue;
            if (!exists_employee_number(number)) {
                message_box(QStringLiteral("Employee Number - '") + message_field(number) +
                            QStringLiteral("' does not exist in your database of Employees."));
                ++skipped;
                continue;
            }

            // The fourteen times, checked before anything of the line is written.
            std::array<QString, 15> times; // times[2d - 1] start and times[2d] end of roster day d
            QString problem;
            for (int t = 1; t <= 14 && problem.isEmpty(); ++t) {
                const QString raw = import_field(fields, 4 + t);
                times[t] = raw.trimmed().isEmpty() ? whole_day : normalise_preference_time(raw);
                if (times[t].isEmpty())
                    problem = QStringLiteral("the %1 time of roster day %2 ('%3') is not a time of day.")
                                  .arg(t % 2 == 1 ? QStringLiteral("start") : QStringLiteral("end"))
                                  .arg((t + 1) / 2)
                                  .arg(message_field(raw.trimmed()));
            }

            planned_week week;
            week.employee_id = get_employee_id_by_number(number);
            for (int d = 1; d <= 7 && problem.isEmpty(); ++d) {
                const QString& start = times[2 * d - 1];
                const QString& end = times[2 * d];
                week.weekday[d] = convert_roster_day_nr_to_weekday(d);
                if (start != whole_day || end != whole_day) {
                    week.start_period[d] = convert_24_hour_time_to_actual_period(start, period_start_form);
                    week.end_period[d] = convert_24_hour_time_to_actual_period(end, period_end_form);
                    // 24.00, or a time that rounds up to it, starts no period of the day.
                    if (week.start_period[d] < 1 || week.start_period[d] > current_week().periods.per_day)
                        problem = QStringLiteral("the start time of roster day %1 ('%2') starts no period of "
                                                 "the day.")
                                      .arg(d)
                                      .arg(message_field(import_field(fields, 3 + 2 * d).trimmed()));
                    // A range whose last period comes before its first would be stored as it is
                    // and cover no time at all.
                    else if (week.end_period[d] < week.start_period[d])
                        problem = QStringLiteral("the end time of roster day %1 ('%2') leaves no time after "
                                                 "its start time ('%3').")
                                      .arg(d)
                                      .arg(end, start);
                } else {
                    // The whole roster day: its first period to its last, counted unwrapped as the
                    // roster day runs past midnight (s + 95 with quarter hours, s + 47 with half hours).
                    week.start_period[d] = get_roster_start_time_as_actual_period();
                    week.end_period[d] =
                        convert_roster_period_to_actual_period(current_week().periods.per_day);
                    week.day_off[d] = true;
                }
            }
            if (!problem.isEmpty()) {
                message_box(import_line_error(procedure, path, i + 1,
                                              problem + QStringLiteral(" The line was not imported.")),
                            mb_critical);
                ++skipped;
                continue;
            }
            planned.push_back(week);
        }

        if (!planned.empty()) {
            db::transaction transaction;
            for (const planned_week& week : planned) {
                for (int d = 1; d <= 7; ++d)
                    if (week.day_off[d])
                        set_definite_day_off(week.employee_id, week.weekday[d]);
                for (int d = 1; d <= 7; ++d) {
                    preference_times_record range;
                    range.employee_id = week.employee_id;
                    range.day_nr = week.weekday[d];
                    range.start_period = week.start_period[d];
                    range.end_period = week.end_period[d];
                    range.start_time24hr =
                        convert_actual_period_to_24_hour_time(week.start_period[d], period_start_form);
                    range.end_time24hr =
                        convert_actual_period_to_24_hour_time(week.end_period[d], period_end_form);
                    update_availability_ranges_by_employee_day(range);
                }
            }
            transaction.commit();
        }
    } catch (const run_time_error& error) {
        report_import_failure(error, procedure, path, QStringLiteral("Nothing was imported."));
        return;
    }
    message_box(import_closing_text(static_cast<int>(planned.size()), skipped));
}

} // namespace corvane
