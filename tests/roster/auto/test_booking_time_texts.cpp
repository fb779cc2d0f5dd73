// Every booking a save writes has a start and a finish text. Where the cell that begins or ends a
// run holds none, as when a shift has grown past the cells it was booked with, the row holds the
// empty text, never NULL. Shifts grow so in the automatic week by workforce requirements (scheduled
// from both ends, then extended to the requirement) and in the editor's Optimise.
#include "app/preferences.h"
#include "platform/random.h"
#include "roster/auto/roster_auto_optimise.h"
#include "roster/auto/roster_auto_week.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "scheduling_fixture.h"
#include "support/editor_fixture.h"
#include "support/fake_roster_view.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/week_selection.h"

#include <QTest>

#include <memory>

using namespace corvane;
using namespace corvane::test;

namespace test_booking_time_texts_file {
namespace {

constexpr int ava = 1;
constexpr int cara = 3;
constexpr int eli = 5;

// Each booking as "employee start - finish as 'start text'-'finish text'" (NULL for a missing text).
QStringList bookings(const QString& where = QStringLiteral("1 = 1")) {
    return column_texts(
        QStringLiteral("SELECT Employee_Id || ' ' || start_datetime || ' - ' || finish_datetime"
                       " || ' as ' || quote(start_time) || '-' || quote(finish_time)"
                       " FROM Roster_Booking WHERE ") +
        where + QStringLiteral(" ORDER BY 1"));
}

// Fails the test with the bookings that the file holds with a NULL time text.
void verify_no_booking_without_a_text() {
    const QStringList found = bookings(QStringLiteral("start_time IS NULL OR finish_time IS NULL"));
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("NULL time texts: ") + found.join(QStringLiteral("; "))));
}

class test_booking_time_texts : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_roster_model(scheduling_week_start);
        current_week().data.booking_view_mode = booking_view_scheduled;
        view_ = std::make_unique<fake_roster_view>();
        installed_ = std::make_unique<scoped_roster_view>(view_.get());
        current_week().set_location_id(1);
        set_job_description_list({1});
        set_requirement_row(0, 0);
        add_editor_organisation();
        add_eli();
        // The shift lengths the automatic week draws.
        give_the_class_optimal_hours();
    }
    void cleanup() {
        set_fixed_random_seed(std::nullopt);
        CORVANE_VERIFY_BOXES(*env_);
        installed_.reset();
        view_.reset();
        env_.reset();
    }

    void a_week_scheduled_from_both_ends_writes_every_time_text_data() {
        QTest::addColumn<bool>("three_waiters");
        QTest::addColumn<int>("seed");
        QTest::addColumn<bool>("grown_at_a_start");
        // Eli alone for one Waiter from 09:00 to 13:00: his shift grows at its end.
        for (int seed : {3, 7, 10})
            QTest::addRow("Eli alone, seed %d", seed) << false << seed << false;
        // Ava, Cara and Eli for two Waiters from 08:00 to 15:00: one shift grows at its end, another
        // at its start.
        for (int seed : {2, 13, 21})
            QTest::addRow("three Waiters, seed %d", seed) << true << seed << true;
    }
    void a_week_scheduled_from_both_ends_writes_every_time_text() {
        QFETCH(bool, three_waiters);
        QFETCH(int, seed);
        QFETCH(bool, grown_at_a_start);
        if (three_waiters) {
            free_waiters_on_monday({ava, cara, eli});
            require_waiters(33, 60, 2);
        } else {
            free_waiters_on_monday({eli});
            require_waiters(37, 52, 1);
        }
        update_user_preference(QStringLiteral("use_bidirectional_auto_scheduling"), 1);
        set_fixed_random_seed(static_cast<std::uint64_t>(seed));

        auto_create_roster_week();

        verify_no_booking_without_a_text();
        if (QTest::currentTestFailed())
            return;
        // The run books with "00.00" at both ends; where a shift grew past them its new first or last
        // cell held no text, and the row holds the empty text there.
        QCOMPARE(bookings(QStringLiteral("Job_Description_Id = 1 AND (start_time NOT IN ('00.00', '')"
                                         " OR finish_time NOT IN ('00.00', ''))")),
                 QStringList());
        QVERIFY(!bookings(QStringLiteral("Job_Description_Id = 1 AND finish_time = ''")).isEmpty());
        QCOMPARE(!bookings(QStringLiteral("Job_Description_Id = 1 AND start_time = ''")).isEmpty(),
                 grown_at_a_start);
    }

    // Ava's 09:00-13:00 shift, read from the file with its texts, grows to 08:00 and to 14:00, where
    // the Waiters' requirement asks for her; nobody else's shift changes.
    void optimising_a_shift_at_both_ends_writes_every_time_text() {
        free_waiters_on_monday({ava});
        require_waiters(33, 36, 1);
        require_waiters(53, 56, 2);
        load_roster_day(1, 1, is_class_job_description_mode(), 0, 1);

        QVERIFY(optimise_roster_day(1, 1, 1));

        verify_no_booking_without_a_text();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(
            bookings(),
            (QStringList{QStringLiteral("1 2026-12-07 08:00:00 - 2026-12-07 14:00:00 as ''-''"),
                         QStringLiteral("2 2026-12-07 10:00:00 - 2026-12-07 15:00:00 as '10:00'-'15:00'"),
                         QStringLiteral("3 2026-12-07 12:00:00 - 2026-12-07 16:00:00 as '12:00'-'16:00'"),
                         QStringLiteral("4 2026-12-07 17:00:00 - 2026-12-07 21:00:00 as '17:00'-'21:00'")}));
    }

private:
    std::unique_ptr<test_environment> env_;
    std::unique_ptr<fake_roster_view> view_;
    std::unique_ptr<scoped_roster_view> installed_;
};

CORVANE_TEST_GUILESS_MAIN(test_booking_time_texts)

} // namespace
} // namespace test_booking_time_texts_file

#include "test_booking_time_texts.moc"
