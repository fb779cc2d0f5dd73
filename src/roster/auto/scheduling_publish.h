#pragma once
// An automatic week run on a private copy of the tables it writes (scheduling_copy.h) and published
// at the end: all of the run reaches the database file, or none of it does. Whatever the run did
// before a refusal or a failure (its removal of the week's bookings included) stays in the dropped
// copy, so the file keeps the week it held before the run.
#include <QDate>
#include <QString>
#include <exception>
#include <functional>

namespace corvane {

class progress_window;
struct week_in_memory;

// How a run ended: saved, or not saved because another planner had changed the same rows
// (nothing failed), or not saved because something failed.
struct scheduling_run_result {
    bool saved = false;
    std::exception_ptr failure;
};

// Takes the copy of the rows dated first..last, runs `work` on it and publishes what it wrote.
// When the file stays locked by another planner, the publish waits for it as
// write_waiting_for_the_file() does. Whatever raises on the way (taking
// the copy, the work, the publish) is caught and kept in the result; the copy is dropped either way.
scheduling_run_result run_on_private_copy(const QDate& first, const QDate& last, progress_window& progress,
                                          const std::function<void()>& work);

// Runs `write`, one short transaction of the shared file that leaves nothing behind when it raises.
// While another planner keeps the file, each attempt waits only briefly and `write` is tried again
// until the usual wait for the file has passed, the progress window saying `waiting_text`; the wait
// pointer shows throughout. What `write` raises otherwise, and the busy file past the wait, are
// passed on.
void write_waiting_for_the_file(progress_window& progress, const QString& waiting_text,
                                const std::function<void()>& write);

// Tells the user why a run's week was not saved: week_changed_by_others_text() for a refusal,
// week_not_saved_file_busy_text() when the file stayed locked, otherwise the usual error box of
// what failed (nothing more for a save refusal whose question the user has already answered).
// `source` names the run in the error log. `week_read_again`: whether the week shown afterwards was
// read from the file (show_week_after_run); when it was not, the file's text says that the week is
// shown as it was before the run. A saved run says nothing unless its week could not be read
// back: then week_saved_not_shown_text().
void tell_run_not_saved(const scheduling_run_result& result, const QString& source,
                        bool week_read_again = true);

QString week_changed_by_others_text();
QString week_not_saved_file_busy_text();
QString week_kept_file_busy_text();
// A saved run whose week could not be read back from the file to be shown; `check_report`: the
// run's check report was not made either.
QString week_saved_not_shown_text(bool check_report = false);

// After a run, saved or not, the week in memory is dropped and the shown day read from the file
// (`read_shown_day`) and shown: no day may stay marked as saved with bookings that only the dropped
// copy held. When another planner keeps the file past the wait, a run that was not saved puts the
// week back to `kept`, what it held before the run (days this planner had saved or not changed): a
// run that never began (`run_began` false) left the screen showing it; one that did shows it again
// from memory, and leaves the screen as it is while even that cannot read the options it is drawn
// with. A saved run (`run_saved`) keeps nothing of the week before it: the week stays dropped, each
// day to be read from the file when it is next shown or saved (mark_week_unread), and the shown day
// is shown empty (taken off the screen while even the display cannot read the file,
// show_dropped_day). Returns whether the week was read from the file.
bool show_week_after_run(week_in_memory kept, bool run_began, bool run_saved,
                         const std::function<void()>& read_shown_day);

} // namespace corvane
