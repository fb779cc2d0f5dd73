// Optimise Roster (and Intelligent Add To, which runs the same handler) books the cells it extends
// for the job description shown. With all job descriptions shown there is none to give them: it
// refuses as a drag does, and writes nothing; with one shown it extends for it.
#include "app/preferences.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/saved_week_lock.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace corvane::test::saved_week;

namespace test_roster_optimise_job_description_file {
namespace {

const QString refusal = QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop down "
                                       "list, before allocating Workforce Requirements.");

class test_roster_optimise_job_description : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_editor_and_main_windows();
        end_editor_session();
    }

    void optimise_books_the_job_description_shown_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("refused");
        QTest::newRow("All Job Descriptions") << QString() << true;
        QTest::newRow("Waiter (control)") << QStringLiteral("Waiter") << false;
    }
    void optimise_books_the_job_description_shown() {
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        test_environment env;
        add_editor_organisation();
        free_waiters_on_monday({1, 2, 3, 4});
        // Two Waiters asked for at 11:00-12:00, where Ava works and Cara's shift can grow back to
        // 11:00; none at the fixture's 09:45-10:15.
        run(QStringLiteral("UPDATE Parameter SET Period_40 = 0, Period_41 = 0"));
        require_waiters(column_of(11) + 1, column_of(12), 2);
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor();
        if (!shown.isEmpty())
            pick_job_description(editor, shown);
        QCOMPARE(get_current_job_description_id(), refused ? 0 : 1);
        const QStringList before = bookings_and_shifts_in_file();

        if (refused)
            env.boxes().expect(refusal);
        trigger(editor, "mnuOption_Optimise_Roster");

        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Job_Description_Id = 0")),
                 0);
        if (refused) {
            QCOMPARE(bookings_and_shifts_in_file(), before);
            QCOMPARE(cells_of(3), booked_hours({{12, 16}}));
            return;
        }
        // Cara's shift grew back to 11:00 as a Waiter's.
        QCOMPARE(
            column_texts(QStringLiteral("SELECT Job_Description_Id || ' ' || substr(start_datetime, 12, 5)"
                                        " || '-' || substr(finish_datetime, 12, 5) FROM Roster_Booking"
                                        " WHERE Employee_Id = 3")),
            QStringList{QStringLiteral("1 11:00-16:00")});
        QCOMPARE(cells_of(3), booked_hours({{11, 16}}));
    }
};

CORVANE_TEST_MAIN(test_roster_optimise_job_description)

} // namespace
} // namespace test_roster_optimise_job_description_file

#include "test_roster_optimise_job_description.moc"
