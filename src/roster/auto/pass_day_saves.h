#pragma once
// How the passes over a whole week (Swap Employees off Preferred Days Off, Find Hours for
// Under-utilised Staff) save their days while another planner may be saving the same week.
//
// A day that holds no change of this planner's or the pass's is saved as it was read; when another
// planner has changed its rows meanwhile it is not written and nobody is asked: the other planner's
// change stays, and the day is read again when it is next shown. A day that holds changes is saved
// with every other changed day that an exchange of the pass joins it to, in one transaction, so
// that no exchange is ever half in the file. When another planner has changed one of them, one
// question names the day and says what each answer does: Save Anyway writes the pass's days over
// the other planner's change, Cancel stops the pass.
//
// Whatever stops the pass (that Cancel, the file kept busy past the wait while the pass reads or
// saves, any other failure of a statement: a full disk, a file that could not be written or read)
// ends it the same way: every day of the week that holds changes not saved is dropped, and read
// again, as the file holds it, when next shown. An exchange kept in memory with one of its days
// would be saved apart from the other, or dropped apart, by whatever the planner did next. The
// shown day's own changes were saved before the pass began; another day holds unsaved changes at
// its start only when something before it left them there, and the stop drops those too and says
// so. One box then says which days were saved and which dropped, and why the pass stopped.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace corvane {

class run_time_error;

class pass_day_saves {
public:
    // `command`: the pass's name as the planner knows it ("Swap Days Off"). The days are saved for
    // the location, class and job description given.
    pass_day_saves(QString command, int location_id, int class_id, int job_description_id);

    // The pass has exchanged shifts between the two days (or, the same day twice, within one day):
    // they are saved together or not at all.
    void join(int day, int other_day);

    // Saves the day and the changed days joined to it (nothing when this pass has saved the day and
    // it holds no change since). True when the pass may go on; false once it has stopped (the
    // planner's Cancel, the file kept busy, or another failure of the save), every day not saved
    // dropped. `written` runs for each day this pass wrote or left to another planner's change,
    // after it.
    bool save(int day, const std::function<void(int day)>& written = {});

    // A failure of the pass outside its saves (a read of the file): it stops the pass as a failed
    // save does.
    void stop_on_failure(const run_time_error& error);

    bool stopped() const { return stopped_; }
    // Whether a failure (the file busy, the disk full, ...) stopped the pass, rather than the
    // planner's Cancel.
    bool stopped_by_failure() const { return failure_.has_value(); }
    // Whether the pass has written the day (or left it to another planner's change).
    bool saved(int day) const { return saved_days_.contains(day) || left_to_others_.contains(day); }

    // What became of the week once the pass stopped: the days it saved, and those whose changes
    // it dropped.
    QString stop_outcome_text() const;

    // The question about a changed day that another planner has changed meanwhile.
    QString question_text(int day) const;

    // Ends the pass on the screen: shows the editor's day as the pass left it (read again first
    // where needed, as show_shown_day_after_pass does), then, when a failure stopped the pass, the
    // one box that says why and what became of each day, `counted` (what the pass achieved in the
    // file) after the days. Whatever the file does to that reading or drawing, the box comes: the
    // day is then taken off the screen, or left as memory holds it, and the box says so. A pass
    // that goes on to a closing box of its own shows it after this, over the day drawn.
    void finish(const QString& counted = QString());

private:
    QList<int> group_of(int day) const;
    // Stops the pass: every change of the week not saved is dropped (and listed in dropped_).
    void stop();
    void stop_on(const run_time_error& error, bool writing);
    QString changes_text(const QList<int>& days) const;
    QString saved_days_text() const;

    // Why a failure stopped the pass, as the planner reads it, and the engine's words for the log.
    struct failure {
        bool busy = false;
        QString cause;
        QString logged;
        QString source;
    };

    QString command_;
    int location_id_;
    int class_id_;
    int job_description_id_;
    QList<QPair<int, int>> joins_;
    QList<int> changed_;
    QList<int> saved_days_;
    QList<int> left_to_others_;
    QList<int> dropped_;
    bool stopped_ = false;
    std::optional<failure> failure_;
};

// Shows the editor's day as the pass left it: read again first when the pass dropped it or left it
// to another planner's change (not loaded), so that the screen never shows what the file does not
// hold. For a pass that failed on its way, before its failure is told: it raises nothing and shows
// no box. A busy file leaves the day as memory holds it; a day that could not be read or drawn is
// taken off the screen; either is read when next shown, and the failure is logged.
void show_shown_day_after_pass();

} // namespace corvane
