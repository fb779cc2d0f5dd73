// The add-required-shift dialog and the three defined-shift windows, driven as a user drives them.
#include "app/preferences.h"
#include "data/ztable_defined_shift.h"
#include "maintenance/defined_shift_edit.h"
#include "maintenance/defined_shift_windows_frm.h"
#include "platform/db/database.h"
#include "roster/dialogs/add_required_shift_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/window_registry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace corvane;
using corvane::test::test_environment;

namespace test_required_shift_windows_file {
namespace {

// qFatal stops the whole run, so a misspelt control name fails at once instead of crashing on a
// null pointer.
template <class T> T* child(QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Sets up location 1 and job descriptions 1 (Waiter) and 2 (Cook). It also sets 96 periods a day,
// both in the preferences and in the current week: 4 periods an hour, 15 minutes each, which is
// the step the time fields move by.
void add_organisation() {
    test::run(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre) "
                             "VALUES (1, 'Quay Kitchen', "
                             "'QK', '1')"));
    test::run(QStringLiteral(
        "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (1, 'Waiter'), (2, 'Cook')"));
    update_user_preference(QStringLiteral("roster_period_count"), 96);
    update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 1);
    current_week().periods.per_day = 96;
    current_week().periods.per_hour = 4;
    current_week().periods.minutes = 15;
}

// A class_id of 0 shows as "<Any Class>". Job description 2 is Cook, and the times use a dot, as
// the dialog shows them before a defined shift replaces them.
required_shift_record propose(int class_id = 0) {
    required_shift_record s;
    s.date = QDate(2026, 12, 7);
    s.location_id = 1;
    s.class_id = class_id;
    s.job_description_id = 2;
    s.schedule_sequence_nr = 1;
    s.required_staff_count = 1;
    s.start_time24hr = QStringLiteral("09.00");
    s.end_time24hr = QStringLiteral("12.00");
    return s;
}

// Runs `user` once the modal window F is up, then opens it with `open`.
template <class F> void drive(const std::function<void()>& open, const std::function<void(F&)>& user) {
    // The timer is queued before open starts the modal loop and fires inside that loop.
    // QTRY_VERIFY waits until the dialog is shown. `user` must close the dialog, or open never
    // returns. `user` is captured by copy so that the callable outlives this call's arguments.
    QTimer::singleShot(0, [user] {
        QTRY_VERIFY(test::shown_dialog<F>() != nullptr);
        user(*test::shown_dialog<F>());
    });
    open();
}

int stored_shifts() {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM required_shift")).toInt();
}

class test_required_shift_windows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The three defined-shift forms are unloaded after every test, so each test builds them again
    // from a new database.
    void cleanup() {
        unload_form<add_defined_shift_frm>();
        unload_form<edit_defined_shift_frm>();
        unload_form<delete_defined_shift_frm>();
    }

    void enter_cancels_the_add_dialog() {
        test_environment env;
        add_organisation();
        const required_shift_record proposal = propose();
        // The answer starts neutral, so the test can tell that the dialog really set it to
        // cancelled.
        dialog_answer answer = dialog_answer::neutral;
        const auto add = [&answer, &proposal] { answer = show_add_required_shift(nullptr, proposal); };
        drive<add_required_shift_frm>(add, [](add_required_shift_frm& dialog) {
            QCOMPARE(child<QLabel>(dialog, "class_label")->text(), QStringLiteral("<Any Class>"));
            QCOMPARE(child<QLabel>(dialog, "location_label")->text(), QStringLiteral("Quay Kitchen"));
            QComboBox* shifts = child<QComboBox>(dialog, "defined_shift_combo");
            // With no defined shifts, the list holds only a notice and is disabled, so no shift's
            // times can be picked.
            QCOMPARE(shifts->currentText(), QStringLiteral("There are no 'Defined Shifts'"));
            QVERIFY(!shifts->isEnabled());
            // Return in the staff count box answers cancelled, and nothing is stored.
            QTest::keyClick(child<QLineEdit>(dialog, "required_staff_count_text"), Qt::Key_Return);
        });
        QCOMPARE(answer, dialog_answer::cancelled);
        QCOMPARE(stored_shifts(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void times_by_keys_spins_and_defined_shifts() {
        test_environment env;
        add_organisation();
        // This shift lists job description 2, the same as the proposal's, which is why the dialog
        // offers it. save_defined_shift returns the new id, so a positive result means the shift
        // was saved.
        const int early = save_defined_shift({QStringLiteral("Early"),
                                              QStringLiteral("E"),
                                              QStringLiteral("06:00"),
                                              QStringLiteral("14:30"),
                                              {2}},
                                             0);
        QVERIFY(early > 0);
        const required_shift_record proposal = propose();
        dialog_answer answer = dialog_answer::neutral;
        const auto add = [&answer, &proposal] { answer = show_add_required_shift(nullptr, proposal); };
        drive<add_required_shift_frm>(add, [](add_required_shift_frm& dialog) {
            QLineEdit* start = child<QLineEdit>(dialog, "start_time_text");
            QLineEdit* end = child<QLineEdit>(dialog, "end_time_text");
            QLineEdit* staff = child<QLineEdit>(dialog, "required_staff_count_text");
            // Typed characters are dropped; Up moves the start on and takes the end along past it.
            QTest::keyClick(end, Qt::Key_5);
            QCOMPARE(end->text(), QStringLiteral("12.00"));
            // Thirteen steps of 15 minutes add 3 h 15 min to 09.00, giving 12.15. The end, at
            // 12.00, would fall behind the start, so it is moved along to 12.15.
            for (int i = 0; i < 13; ++i)
                QTest::keyClick(start, Qt::Key_Up);
            QCOMPARE(start->text(), QStringLiteral("12.15"));
            QCOMPARE(end->text(), QStringLiteral("12.15"));
            // The start's spin button never moves the end.
            child<QScrollBar>(dialog, "SpinButton1")->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(start->text(), QStringLiteral("12.30"));
            QCOMPARE(end->text(), QStringLiteral("12.15"));
            // The staff count does not go below 1, so Down leaves it at 1 and Up then gives 2.
            QTest::keyClick(staff, Qt::Key_Down);
            QCOMPARE(staff->text(), QStringLiteral("1"));
            QTest::keyClick(staff, Qt::Key_Up);
            QCOMPARE(staff->text(), QStringLiteral("2"));
            // A defined shift's times replace both; the first entry changes nothing.
            QComboBox* shifts = child<QComboBox>(dialog, "defined_shift_combo");
            QCOMPARE(shifts->itemText(0), QStringLiteral("Don't Use Defined Shift"));
            // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a
            // user's pick would emit it.
            shifts->setCurrentIndex(0);
            Q_EMIT shifts->activated(0);
            QCOMPARE(start->text(), QStringLiteral("12.30"));
            shifts->setCurrentIndex(1);
            Q_EMIT shifts->activated(1);
            // A defined shift's times come in with a colon, replacing the dot-separated times.
            QCOMPARE(start->text(), QStringLiteral("06:00"));
            QCOMPARE(end->text(), QStringLiteral("14:30"));
            QTest::mouseClick(child<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        });
        QCOMPARE(answer, dialog_answer::ok);
        db::query q(QStringLiteral("SELECT start_time24hr, end_time24hr, start_period, end_period, "
                                   "required_staff_count FROM required_shift"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.text(0), QStringLiteral("06:00")); // stored as shown
        QCOMPARE(q.text(1), QStringLiteral("14:30"));
        // The start and end periods are converted with different second arguments, 0 and -1, and
        // must match what the dialog stored.
        QCOMPARE(q.integer(2), convert_24_hour_time_to_roster_period(QStringLiteral("06:00"), 0));
        QCOMPARE(q.integer(3), convert_24_hour_time_to_roster_period(QStringLiteral("14:30"), -1));
        QCOMPARE(q.integer(4), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void adding_a_defined_shift() {
        test_environment env;
        add_organisation();
        // Registering the windows lets open_registered_window find the add window by its name.
        register_defined_shift_windows();
        // An existing "Morning" makes the first attempt fail the duplicate-name check.
        save_defined_shift({QStringLiteral("Morning"),
                            QStringLiteral("M"),
                            QStringLiteral("07:00"),
                            QStringLiteral("15:00"),
                            {1}},
                           0);
        drive<add_defined_shift_frm>(
            [] { QVERIFY(open_registered_window(QStringLiteral("add_defined_shift_frm"))); },
            [&env](add_defined_shift_frm& window) {
                QCOMPARE(window.windowTitle(), QStringLiteral("Add Defined Shift"));
                child<QLineEdit>(window, "defined_shift_name_text")->setText(QStringLiteral("Morning"));
                child<QLineEdit>(window, "abbreviation_text")->setText(QStringLiteral("L"));
                // Times typed without a separator are corrected to a quarter hour at or before
                // them: 0740 is stored as 07:30 and 1500 as 15:00.
                child<QLineEdit>(window, "start_time_text")->setText(QStringLiteral("0740"));
                child<QLineEdit>(window, "end_time_text")->setText(QStringLiteral("1500"));
                // A duplicate name and no job description each raise a box, and the window stays
                // open for the user to correct them.
                env.boxes().expect(QStringLiteral("with the name 'Morning' already exists"));
                env.boxes().expect(QStringLiteral("at least one 'Job Description'"));
                QTest::mouseClick(child<QPushButton>(window, "ok_button"), Qt::LeftButton);
                QVERIFY(window.isVisible());
                child<QLineEdit>(window, "defined_shift_name_text")->setText(QStringLiteral("Late"));
                QListWidget* available = child<QListWidget>(window, "available_job_descriptions_list");
                QCOMPARE(available->item(0)->text(), QStringLiteral("Cook"));
                // The add button moves the first available entry, Cook, into the shift's list,
                // which leaves one available.
                QTest::mouseClick(child<QPushButton>(window, "add_job_description_button"), Qt::LeftButton);
                QCOMPARE(available->count(), 1);
                // OK by its accelerator: the times are corrected all the same.
                QTest::mouseClick(child<QPushButton>(window, "ok_button"), Qt::LeftButton);
            });
        defined_shift_record late;
        // The new shift's id is looked up by name, since the window does not return it.
        get_defined_shift_details_by_id(
            db::scalar(QStringLiteral(
                           "SELECT defined_shift_id FROM defined_shift WHERE defined_shift_name = 'Late'"))
                .toInt(),
            late);
        QCOMPARE(late.abbreviation, QStringLiteral("L"));
        QCOMPARE(late.start_time24hr, QStringLiteral("07:30"));
        QCOMPARE(late.end_time24hr, QStringLiteral("15:00"));
        // The shift's one job description link is to Cook, id 2.
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT job_description_id FROM defined_shift_job_description WHERE "
                                      "defined_shift_id = :id"),
                       {{QStringLiteral(":id"), late.defined_shift_id}})
                .toInt(),
            2);
        CORVANE_VERIFY_BOXES(env);
    }

    void editing_a_defined_shift() {
        test_environment env;
        add_organisation();
        const int id = save_defined_shift({QStringLiteral("Morning"),
                                           QStringLiteral("M"),
                                           QStringLiteral("07:00"),
                                           QStringLiteral("15:00"),
                                           {1}},
                                          0);
        defined_shift_record shown;
        get_defined_shift_details_by_id(id, shown);
        drive<edit_defined_shift_frm>(
            [&shown] {
                // edit fills the form from the record; exec runs it modally, and the form is
                // unloaded after exec returns.
                form<edit_defined_shift_frm>().edit(shown);
                form<edit_defined_shift_frm>().exec();
                unload_form<edit_defined_shift_frm>();
            },
            [](edit_defined_shift_frm& window) {
                QCOMPARE(child<QLineEdit>(window, "defined_shift_name_text")->text(),
                         QStringLiteral("Morning"));
                QCOMPARE(child<QListWidget>(window, "applicable_job_descriptions_list")->item(0)->text(),
                         QStringLiteral("Waiter"));
                // Waiter is already linked, so only Cook is left available.
                QCOMPARE(child<QListWidget>(window, "available_job_descriptions_list")->count(), 1);
                QTest::mouseClick(child<QPushButton>(window, "edit_job_description_button"), Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(window, "remove_job_description_button"),
                                  Qt::LeftButton);
                // 1640 is stored as 16:30, the quarter hour before 16:40.
                child<QLineEdit>(window, "end_time_text")->setText(QStringLiteral("1640"));
                QTest::mouseClick(child<QPushButton>(window, "ok_button"), Qt::LeftButton);
            });
        defined_shift_record edited;
        get_defined_shift_details_by_id(id, edited);
        QCOMPARE(edited.end_time24hr, QStringLiteral("16:30"));
        // The links rewritten from the list: Cook was added and Waiter (first in the list) removed.
        QCOMPARE(db::scalar(QStringLiteral("SELECT GROUP_CONCAT(job_description_id) FROM "
                                           "defined_shift_job_description WHERE defined_shift_id = :id"),
                            {{QStringLiteral(":id"), id}})
                     .toString(),
                 QStringLiteral("2"));
        CORVANE_VERIFY_BOXES(env);
    }

    void deleting_defined_shifts() {
        test_environment env;
        add_organisation();
        save_defined_shift({QStringLiteral("Morning"),
                            QStringLiteral("M"),
                            QStringLiteral("07:00"),
                            QStringLiteral("15:00"),
                            {1}},
                           0);
        save_defined_shift({QStringLiteral("Late"),
                            QStringLiteral("L"),
                            QStringLiteral("15:00"),
                            QStringLiteral("23:00"),
                            {1}},
                           0);
        drive<delete_defined_shift_frm>(
            [] {
                form<delete_defined_shift_frm>().exec();
                unload_form<delete_defined_shift_frm>();
            },
            [&env](delete_defined_shift_frm& window) {
                QComboBox* shifts = child<QComboBox>(window, "defined_shift_combo");
                QCOMPARE(shifts->currentText(), QStringLiteral("Morning"));
                // Answering No to the confirmation deletes nothing, so both shifts stay in the
                // list.
                env.boxes().expect(
                    QStringLiteral("Are you sure that you want to delete the Defined Shift 'Morning'"),
                    mb_no);
                QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
                QCOMPARE(shifts->count(), 2);
                // Answering Yes deletes Morning. The window stays open and moves on to the next
                // shift, Late.
                env.boxes().expect(QStringLiteral("delete the Defined Shift 'Morning'"), mb_yes);
                QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
                QVERIFY(window.isVisible());
                QCOMPARE(shifts->currentText(), QStringLiteral("Late"));
                env.boxes().expect(QStringLiteral("delete the Defined Shift 'Late'"), mb_yes);
                // Deleting the last shift must end the modal window, or exec would not return.
                QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
            });
        QCOMPARE(get_defined_shift_count(), 0);
        // Deleting a shift also removes its job description links.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM defined_shift_job_description")).toInt(), 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_required_shift_windows)

} // namespace
} // namespace test_required_shift_windows_file

#include "test_required_shift_windows.moc"
