/*
 * Keeps a class window's pay-rate frame and the database in step: the rate list, the job
 * descriptions paid at the highlighted rate, and the set of rates the window has known. Each
 * confirmed change is first written inside write_all's transaction. The frame's lists, indexes and
 * boxes change only after that write succeeds, so a failed write leaves the window as it was.
 * click_rate sets rate_index, which enter_job_description and the job-description calls rely on,
 * so a rate must be clicked first. merge_job_description, remove_job_description_from_class and
 * delete_rows_of_unsaved_class each open their own transaction for their multi-table changes.
 */
#include "classes/class_pay_rates.h"

#include "app/name_characters.h"
#include "classes/class_box_numbers.h"
#include "data/ztable_class_job_description_pay_rate.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "data/ztable_weighting.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "platform/text_lines.h"

#include <algorithm>

namespace corvane {

namespace {

const QString title = QStringLiteral("Corvane");

// Rates are whole cents. The text is trimmed before leading_whole_number reads it, so padding in a
// listed or typed rate never reaches the parse.
int rate_of(const QString& text) {
    return leading_whole_number(text.trimmed());
}

// True only when the user answers Yes. The icon is added to the Yes/No buttons, for example
// mb_critical when deleting a job description.
bool ask(const QString& text, const QString& box_title = title, int icon = 0) {
    return message_box(text, mb_yes_no | icon, box_title) == mb_yes;
}

// Sorts by description, ignoring case. stable_sort keeps descriptions that differ only in case in
// the order they were loaded or added.
void sort_job_descriptions(pay_rate_frame& frame) {
    std::stable_sort(frame.job_descriptions.begin(), frame.job_descriptions.end(),
                     [](const class_job_description_item& a, const class_job_description_item& b) {
                         return a.description.compare(b.description, Qt::CaseInsensitive) < 0;
                     });
}

// The add window re-sorts its rates as text, so "100" comes before "25". The edit window appends
// the new rate after the ascending list that load_pay_rates gave.
void add_rate_entry(pay_rate_frame& frame, const QString& text) {
    frame.rates << text;
    if (frame.window == class_window::add)
        std::sort(frame.rates.begin(), frame.rates.end());
}

// Runs the writes in one transaction; a failure is reported and nothing is changed.
template <class F> bool write_all(const QString& source, F&& writes) {
    try {
        // If any write throws, commit is skipped and the guard leaves scope uncommitted. The
        // caller then sees false and leaves its lists as they were.
        db::transaction guard;
        writes();
        guard.commit();
        return true;
    } catch (const run_time_error& error) {
        // The message names the source and the error text, for example "Error: delete_pay_rate: "
        // followed by what().
        report_error_unless_busy(error,
                                 QStringLiteral("Error: %1: %2").arg(source, QString::fromUtf8(error.what())),
                                 source, QStringLiteral("Your change to the class has not been saved."));
        return false;
    }
}

// A rate the window has not known yet, within what a rate can hold. A rate too large is refused
// with its message; a known rate silently.
bool is_new_rate(const pay_rate_frame& frame, const QString& text) {
    // Typing "40000" reads as 40000, which is above 32767, so it is refused with the message.
    // Typing "250" when 250 is in known_rates returns false with no message. Rate 0 is known from
    // the start, so "0" is never added.
    const int rate = rate_of(text);
    if (rate > largest_pay_rate) {
        message_box(QStringLiteral("A Pay Rate cannot be more than 32767 cents."));
        return false;
    }
    return !frame.known_rates.contains(rate);
}

// Adding a rate writes no row. A rate reaches the database only when a job description is added
// under it.
void add_rate(pay_rate_frame& frame, const QString& text) {
    if (!is_new_rate(frame, text))
        return;
    add_rate_entry(frame, text);
    // The added rate becomes known, so typing it again is silently ignored. The box is emptied and
    // nothing stays highlighted.
    frame.known_rates.insert(rate_of(text));
    frame.rate_box.clear();
    frame.rate_index = -1;
}

int highlighted_rate(const pay_rate_frame& frame) {
    // Precondition: rate_index is a valid index into rates. The callers reach this only after
    // checking rate_index >= 0.
    return rate_of(frame.rates.at(frame.rate_index));
}

// The job description with the text, created when there is none, and the class's pay-rate row.
// `weightings_after` gives the edit window's order for a description added straight away: its
// default weightings follow the pay-rate row and run for an existing job description too.
int add_job_description_to_rate(pay_rate_frame& frame, const QString& description, bool weightings_after) {
    int id = 0;
    // id is set inside the transaction, so it only means something when written is true. On
    // failure 0 is returned and show_added shows nothing.
    const int rate = highlighted_rate(frame);
    const bool written = write_all(QStringLiteral("add_job_description"), [&] {
        const bool is_new = !exists_job_description(description);
        if (is_new) {
            job_description_record record;
            record.Description = description;
            id = insert_job_description(record);
        } else {
            id = get_job_description_by_description(description);
        }
        const auto weightings = [&] {
            create_default_weightings_for_class(frame.class_id);
            // The class-0 weighting is inserted only when the description has none yet, so a
            // second class adding it does not duplicate it.
            if (!exists_class0_weighting(id))
                insert_default_class0_weighting(0, id);
        };
        // From the add window's first question (weightings_after false), a new description gets
        // its weightings before the pay-rate row and an existing one gets none. From the edit
        // window (true), both new and existing descriptions get them after the row.
        if (is_new && !weightings_after)
            weightings();
        insert_class_job_description_pay_rate({frame.class_id, id, rate});
        if (weightings_after)
            weightings();
    });
    return written ? id : 0;
}

void show_added(pay_rate_frame& frame, const QString& text, int id) {
    // id 0 marks a failed write, so the list is left untouched.
    if (id == 0)
        return;
    frame.job_descriptions << class_job_description_item{text, id};
    sort_job_descriptions(frame);
    // Sorting moves rows, so the highlight is cleared rather than left on a different item.
    frame.job_description_index = -1;
}

void rename_highlighted(pay_rate_frame& frame, const QString& description) {
    // item refers into the list. It is changed only after its write succeeds, and then the list is
    // deduplicated and resorted.
    class_job_description_item& item = frame.job_descriptions[frame.job_description_index];
    const int rate = highlighted_rate(frame);
    int survivor = 0;
    if (exists_job_description(description))
        survivor = get_job_description_by_description(description);
    // When another stored description already has this text, the highlighted one is merged into
    // it. When the text belongs to no stored description, or to the highlighted one itself, it is
    // a plain rename.
    if (survivor != 0 && survivor != item.job_description_id) {
        const int old_id = item.job_description_id;
        bool merged = write_all(QStringLiteral("merge_job_description"),
                                [&] { merge_job_description(old_id, survivor, frame.class_id, rate); });
        if (!merged)
            return;
        item = {description, survivor};
    } else {
        const QString old_text = item.description;
        if (!write_all(QStringLiteral("rename_job_description"),
                       [&] { rename_job_description(old_text, description); }))
            return;
        item.description = description;
    }
    // A merge can leave the survivor listed twice under the rate.
    QSet<int> seen;
    QList<class_job_description_item> unique;
    // The first entry of each id wins. For example, ids [7, 3, 7] become [7, 3].
    for (const class_job_description_item& entry : frame.job_descriptions) {
        if (!seen.contains(entry.job_description_id))
            unique << entry;
        seen.insert(entry.job_description_id);
    }
    frame.job_descriptions = unique;
    sort_job_descriptions(frame);
    frame.job_description_index = -1;
}

} // namespace

void load_pay_rates(pay_rate_frame& frame) {
    // DISTINCT because a rate has one row per job description paid at it. A rate with no job
    // descriptions has no row and is not loaded.
    db::query q(QStringLiteral("SELECT DISTINCT pay_rate FROM class_job_description_pay_rate "
                               "WHERE class_id = :class_id ORDER BY pay_rate"),
                QStringLiteral("load_pay_rates"));
    q.bind(QStringLiteral(":class_id"), frame.class_id);
    q.exec();
    while (q.next()) {
        const int rate = q.value(0).toInt();
        frame.rates << QString::number(rate);
        // Every loaded rate becomes known, so retyping it is silently ignored.
        frame.known_rates.insert(rate);
    }
}

void load_job_descriptions(pay_rate_frame& frame, int pay_rate) {
    // The list and highlight are cleared before the query, so a rate with no rows leaves an empty
    // list.
    frame.job_descriptions.clear();
    frame.job_description_index = -1;
    db::query q(QStringLiteral("SELECT jd.Job_Description_Id, jd.Description "
                               "FROM class_job_description_pay_rate cjdpr "
                               "JOIN Job_Description jd ON cjdpr.job_description_id = jd.Job_Description_Id "
                               "WHERE cjdpr.class_id = :class_id AND cjdpr.pay_rate = :pay_rate"),
                QStringLiteral("load_job_descriptions"));
    q.bind(QStringLiteral(":class_id"), frame.class_id);
    q.bind(QStringLiteral(":pay_rate"), pay_rate);
    q.exec();
    while (q.next())
        frame.job_descriptions << class_job_description_item{q.value(1).toString(), q.value(0).toInt()};
    sort_job_descriptions(frame);
}

bool accept_rate_key(QChar key) {
    // Carriage return and backspace pass so that Enter and deleting still work in the box. A minus
    // sign, a decimal point or any other key is refused with the message.
    if ((key >= u'0' && key <= u'9') || key == u'\r' || key == u'\b')
        return true;
    message_box(QStringLiteral("Must Press Numeric Keys to enter Pay Rate in cents"));
    return false;
}

void enter_rate(pay_rate_frame& frame) {
    const QString text = frame.rate_box;
    if (text.isEmpty())
        return;
    // With a rate highlighted, Yes changes that rate throughout the class. No asks whether to add
    // the typed text as a new rate instead, and No to both does nothing.
    if (frame.rate_index >= 0) {
        const QString old_text = frame.rates.at(frame.rate_index);
        if (ask(QStringLiteral("You have the ") + old_text +
                QStringLiteral(" payrate highlighted. Do you want to change it to ") + text)) {
            if (!is_new_rate(frame, text))
                return;
            const int old_rate = rate_of(old_text);
            const int new_rate = rate_of(text);
            // The class's pay-rate rows and its employees' rates change in one transaction, so
            // either both change or neither does.
            const bool written = write_all(QStringLiteral("replace_pay_rate"), [&] {
                replace_class_job_description_pay_rate(frame.class_id, old_rate, new_rate);
                replace_employee_pay_rate_for_class(frame.class_id, old_rate, new_rate);
            });
            if (!written)
                return;
            // The old text leaves the list but stays in known_rates, so typing the old rate again
            // later is silently refused.
            frame.rates.removeAt(frame.rate_index);
            add_rate_entry(frame, text);
            frame.rate_index = -1;
            return;
        }
        if (!ask(QStringLiteral("Do you want to add ") + text + QStringLiteral(" as a new PayRate")))
            return;
    }
    add_rate(frame, text);
}

void click_rate(pay_rate_frame& frame, int index, bool loading) {
    if (index < 0 || index >= frame.rates.size())
        return;
    frame.rate_index = index;
    frame.rate_box = frame.rates.at(index).trimmed();
    // With loading true, only the highlight and the box change, and the job-description list is
    // left as it is.
    if (!loading)
        load_job_descriptions(frame, rate_of(frame.rate_box));
}

void delete_rate(pay_rate_frame& frame) {
    if (frame.rate_index < 0)
        return;
    const QString text = frame.rates.at(frame.rate_index);
    if (!ask(QStringLiteral("Do you want to delete the ") + text + QStringLiteral(" Pay Rate?")))
        return;
    const int rate = rate_of(text);
    // Only the edit window checks for employees graded under the rate. The add window deletes the
    // rows without that check.
    if (frame.window == class_window::edit && is_pay_rate_used_by_employees(frame.class_id, rate)) {
        message_box(QStringLiteral(" There are employees who are graded under this PayRate."));
        return;
    }
    if (!write_all(QStringLiteral("delete_pay_rate"),
                   [&] { delete_class_job_description_pay_rates_by_pay_rate(frame.class_id, rate); }))
        return;
    // The deleted rate stays known. Its job descriptions leave the frame too, since they were
    // listed for this rate.
    frame.rates.removeAt(frame.rate_index);
    frame.rate_index = -1;
    frame.rate_box.clear();
    frame.job_descriptions.clear();
    frame.job_description_index = -1;
}

bool enter_job_description(pay_rate_frame& frame) {
    // The text is trimmed and cut to the box width of 40 before any check, so 45 typed characters
    // keep their first 40.
    const QString description = frame.job_description_box.trimmed().left(job_description_box_width);
    if (description.isEmpty())
        return false;
    // Naming a job description that is stored already adds nothing new.
    if (!check_name_characters(QStringLiteral("Job Description"), description,
                               [&] { return exists_job_description(description) ? description : QString(); }))
        return false;
    // Returning false keeps the focus in the box. Every path past this check returns true, even
    // when nothing was written.
    if (frame.rate_index < 0) {
        message_box(QStringLiteral(
            "Select a PayRate from the payrate listbox (Before adding a new Job Description)."));
        return false;
    }
    // The check covers the whole class, not just the highlighted rate, so the same text is refused
    // under a second rate. The hint suggests adding the rate to the text, for example "Cook
    // (250)".
    if (exists_class_job_description(frame.class_id, description)) {
        message_box(QStringLiteral("The '") + description +
                    QStringLiteral("' Job Description already exists for this Class.") + crlf + crlf +
                    QStringLiteral("Hint: Try '") + description + QStringLiteral(" (") +
                    frame.rates.at(frame.rate_index).trimmed() + QStringLiteral(")'"));
    } else if (frame.job_description_index < 0) {
        // With nothing highlighted, the description is added at once. The edit window runs the
        // weightings after the pay-rate row.
        show_added(frame, description,
                   add_job_description_to_rate(frame, description, frame.window == class_window::edit));
    } else {
        const QString old_text = frame.job_descriptions.at(frame.job_description_index).description;
        if (ask(QStringLiteral("You have the '") + old_text +
                QStringLiteral("' Job Description highlighted. Do you want to change it to '") + description +
                QStringLiteral("'"))) {
            rename_highlighted(frame, description);
        } else if (ask(QStringLiteral("Do you want to add '") + description +
                           QStringLiteral("' to Pay Rate ") + frame.rates.at(frame.rate_index).trimmed() +
                           QStringLiteral("?"),
                       QStringLiteral("?"))) {
            // Declining the rename offers to add the text instead. Weightings then come before the
            // pay-rate row, and only for a new description.
            show_added(frame, description, add_job_description_to_rate(frame, description, false));
        }
    }
    // The box is cleared on every path that gets here, including a refused duplicate and two No
    // answers.
    frame.job_description_box.clear();
    return true;
}

void click_job_description(pay_rate_frame& frame, int index) {
    if (index < 0 || index >= frame.job_descriptions.size())
        return;
    frame.job_description_index = index;
    frame.job_description_box = frame.job_descriptions.at(index).description.trimmed();
}

void delete_class_job_description(pay_rate_frame& frame) {
    if (frame.job_description_index < 0)
        return;
    const class_job_description_item item = frame.job_descriptions.at(frame.job_description_index);
    if (!ask(QStringLiteral("Do you want to delete the '") + item.description.trimmed() +
                 QStringLiteral("' Job Description from this Class?"),
             title, mb_critical))
        return;
    // Only the edit window checks for employees who hold this description within the class.
    if (frame.window == class_window::edit &&
        exists_employees_with_job_description_in_class(item.job_description_id, frame.class_id)) {
        message_box(
            QStringLiteral("There are employees who have this Description within this class.") + crlf + crlf +
            QStringLiteral("You cannot delete Job Descriptions while Employees have that Job Description."));
        return;
    }
    // The frame's list loses the item only after the rows are gone from the database.
    if (!write_all(QStringLiteral("delete_class_job_description"),
                   [&] { remove_job_description_from_class(frame.class_id, item.job_description_id); }))
        return;
    frame.job_description_box.clear();
    frame.job_descriptions.removeAt(frame.job_description_index);
    frame.job_description_index = -1;
}

void merge_job_description(int old_id, int survivor_id, int class_id, int pay_rate) {
    const QString source = QStringLiteral("merge_job_description");
    // The order of statements matters, as the worked case shows. Suppose class 8 pays the old
    // description at 300 and the survivor at 320, and this class is 5 at rate 250. The first
    // delete drops class 8's old row, so class 8 keeps 320 and no class ends with rows for both.
    // The update then sets class 5's old rows to 250 before every remaining old row is moved to
    // the survivor.
    db::transaction guard;
    // Classes that pay the survivor already keep their own rate for it.
    db::execute(QStringLiteral("DELETE FROM class_job_description_pay_rate WHERE job_description_id = :old "
                               "AND class_id IN (SELECT class_id FROM class_job_description_pay_rate "
                               "WHERE job_description_id = :survivor)"),
                {{QStringLiteral(":old"), old_id}, {QStringLiteral(":survivor"), survivor_id}}, source);
    db::execute(QStringLiteral("UPDATE class_job_description_pay_rate SET pay_rate = :rate "
                               "WHERE job_description_id = :old AND class_id = :class_id"),
                {{QStringLiteral(":rate"), pay_rate},
                 {QStringLiteral(":old"), old_id},
                 {QStringLiteral(":class_id"), class_id}},
                source);
    db::execute(QStringLiteral("UPDATE class_job_description_pay_rate SET job_description_id = :survivor "
                               "WHERE job_description_id = :old"),
                {{QStringLiteral(":old"), old_id}, {QStringLiteral(":survivor"), survivor_id}}, source);
    // Employees are moved to the survivor before the old description's Employee_Job_Description
    // rows are deleted.
    replace_job_description_for_employees(old_id, survivor_id);
    db::execute(QStringLiteral("DELETE FROM Employee_Job_Description WHERE Job_Description_Id = :old"),
                {{QStringLiteral(":old"), old_id}}, source);
    // The old job description goes last, after no pay-rate or employee row still names it.
    delete_job_description(old_id);
    guard.commit();
}

void remove_job_description_from_class(int class_id, int job_description_id) {
    const QString source = QStringLiteral("remove_job_description_from_class");
    db::transaction guard;
    // The class's own weightings of the description go first.
    delete_class_job_description_pay_rate(class_id, job_description_id);
    db::execute(
        QStringLiteral("DELETE FROM Weighting WHERE class_id = :class_id AND job_description_id = :id"),
        {{QStringLiteral(":class_id"), class_id}, {QStringLiteral(":id"), job_description_id}}, source);
    // The count is taken after this class's rows were deleted. If another class still pays the
    // description, the count is 1 and the class-0 weightings stay. If none does, they go.
    if (db::scalar(QStringLiteral(
                       "SELECT COUNT(*) FROM class_job_description_pay_rate WHERE job_description_id = :id"),
                   {{QStringLiteral(":id"), job_description_id}}, source)
            .toInt() == 0)
        db::execute(QStringLiteral("DELETE FROM Weighting WHERE class_id = 0 AND job_description_id = :id"),
                    {{QStringLiteral(":id"), job_description_id}}, source);
    guard.commit();
}

void delete_rows_of_unsaved_class(int class_id) {
    const QString source = QStringLiteral("delete_rows_of_unsaved_class");
    db::transaction guard;
    delete_class_job_description_pay_rates_by_class(class_id);
    // The table names are fixed literals, so arg only ever builds these three statements. All
    // three are cleared by Class_Id in one transaction together with the pay rates.
    for (const char* table : {"Overtime_Type", "Work_Rules", "class_shift"})
        db::execute(QStringLiteral("DELETE FROM %1 WHERE Class_Id = :id").arg(QLatin1String(table)),
                    {{QStringLiteral(":id"), class_id}}, source);
    guard.commit();
}

} // namespace corvane
