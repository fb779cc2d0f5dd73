// The sample organisation as a new user meets it: on the shipped settings, both scheduling methods
// fill its week at Harbour Street for every job description that asks for staff there.
#include "data/ztable_roster_booking.h"
#include "platform/db/database.h"
#include "roster/auto/roster_auto_required_fill.h"
#include "roster/auto/roster_auto_week.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_sample_week_file {
namespace {

class test_sample_week : public QObject {
    Q_OBJECT

private slots:
    void both_methods_fill_the_week_data() {
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<bool>("by_required_shifts");
        QTest::addColumn<int>("days");
        // Every job description asked for at Harbour Street, both ways; cooks only on weekdays
        // (Margaret's kept bookings are the bakehouse's Monday). By requirements the shifts are
        // two to five hours long, so the sample has a part-time baker for the weekend and a
        // casual who cooks on Mondays: the full-timers' days are longer than that.
        QTest::newRow("baker by requirements") << 1 << false << 7;
        QTest::newRow("barista by requirements") << 3 << false << 7;
        QTest::newRow("counter service by requirements") << 4 << false << 7;
        QTest::newRow("cook by requirements") << 6 << false << 5;
        QTest::newRow("baker by required shifts") << 1 << true << 7;
        QTest::newRow("barista by required shifts") << 3 << true << 7;
        QTest::newRow("counter service by required shifts") << 4 << true << 7;
        QTest::newRow("cook by required shifts") << 6 << true << 5;
    }
    void both_methods_fill_the_week() {
        QFETCH(int, job_description_id);
        QFETCH(bool, by_required_shifts);
        QFETCH(int, days);
        test_environment env(database_kind::sample);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        fake_roster_view view;
        current_week().set_location_id(1);
        test::set_job_description_list({job_description_id});
        test::set_requirement_row(0, 0);
        const scoped_roster_view installed(&view);
        // The confirmation's default: the week's bookings go first, but for those kept on purpose.
        for (int d = 0; d < 7; ++d)
            delete_roster_bookings_by_date_location(1, scheduling_week_start.addDays(d), job_description_id,
                                                    true);

        if (by_required_shifts)
            automatically_generate_roster_by_required_shifts(1, 0, job_description_id);
        else
            auto_create_roster_week();

        QStringList empty_days;
        for (int d = 0; d < days; ++d) {
            const QDate date = scheduling_week_start.addDays(d);
            if (count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 0"
                                     " AND Location_Id = 1 AND Job_Description_Id = :j"),
                      {{QStringLiteral(":d"), date}, {QStringLiteral(":j"), job_description_id}}) == 0)
                empty_days << date.toString(Qt::ISODate);
        }
        QStringList shortfalls;
        if (by_required_shifts) {
            // Every required shift found its staff.
            db::query q(QStringLiteral("SELECT week_day_nr, line_text FROM Report_Line WHERE line_text LIKE"
                                       " 'Unable to find%' OR line_text LIKE 'From %' ORDER BY line_nr"));
            q.exec();
            while (q.next())
                shortfalls << QStringLiteral("day %1: %2").arg(q.integer(0)).arg(q.text(1).trimmed());
        }
        QVERIFY2(empty_days.isEmpty() && shortfalls.isEmpty(),
                 qPrintable(empty_days.join(u' ') + u'\n' + shortfalls.join(u'\n')));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_sample_week)

} // namespace
} // namespace test_sample_week_file

#include "test_sample_week.moc"
#include "roster/model/roster_week.h"
