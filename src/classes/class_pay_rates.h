#pragma once
#include "classes/class_window_kind.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace corvane {

// One job description shown under the highlighted rate.
struct class_job_description_item {
    QString description;
    int job_description_id = 0;
};

// The rate frame of a class window: the rate list with its box, the job descriptions of the
// highlighted rate with theirs, and the rates the window has known (a set that never shrinks;
// rate 0 always counts as known). Rows are written the moment a change is confirmed.
struct pay_rate_frame {
    class_window window = class_window::add;
    int class_id = 0;
    QStringList rates; // list1, as texts
    int rate_index = -1;
    QList<class_job_description_item> job_descriptions; // List2, sorted by text
    int job_description_index = -1;
    QSet<int> known_rates{0};
    QString rate_box;            // Text1
    QString job_description_box; // Text2
};

inline constexpr int largest_pay_rate = 32767;
inline constexpr int pay_rate_box_width = 5;
inline constexpr int job_description_box_width = 40;

// The edit window's rates: the class's distinct rates, ascending; each becomes known.
void load_pay_rates(pay_rate_frame& frame);
// The job descriptions the class pays at the rate, into the frame's list.
void load_job_descriptions(pay_rate_frame& frame, int pay_rate);

// Digits, Enter and Backspace reach the rate box; another key shows its message.
bool accept_rate_key(QChar key);

// Enter in the rate box: changes the highlighted rate (after asking) or adds a new one.
void enter_rate(pay_rate_frame& frame);
// Clicking a rate: the box takes it and its job descriptions are listed (unless loading).
void click_rate(pay_rate_frame& frame, int index, bool loading = false);
// Double-clicking a rate: asks, then deletes its rows (the edit window refuses a rate its
// employees are paid).
void delete_rate(pay_rate_frame& frame);

// Enter in the job-description box: adds the text under the highlighted rate, or renames (or
// merges into an existing text) the highlighted job description, after asking. True when the
// focus moves to the job-description list.
bool enter_job_description(pay_rate_frame& frame);
void click_job_description(pay_rate_frame& frame, int index);
// Double-clicking a job description: asks, then takes it off the class.
void delete_class_job_description(pay_rate_frame& frame);

// Merges the old job description into the survivor for every class and employee, in one
// transaction: a class that paid the old one pays the survivor at the same rate (this class at
// `pay_rate`), a class that pays the survivor already keeps its own rate; the old one's skill
// rows and the old job description go.
void merge_job_description(int old_id, int survivor_id, int class_id, int pay_rate);

// Takes the job description off the class with the class's weightings of it, in one
// transaction; the any-class weightings go too once no class pays it any more.
void remove_job_description_from_class(int class_id, int job_description_id);

// Deletes what a window wrote under a class id that never became a class: pay rates, overtime
// bands, work rules and class shifts, in one transaction.
void delete_rows_of_unsaved_class(int class_id);

} // namespace corvane
