/*
 * Checks how workforce requirement rows reach and leave the Parameter table. A whole list can be
 * written for a date, a roster day's list is written for the date that day falls on, and a day's
 * rows are deleted by the location, class and job description keys its list holds. Each row is
 * built with every period derived from one base value, so a stored row can be read back as a short
 * text and compared. Each test resets the roster model first and ends by checking that only the
 * expected message boxes appeared.
 */
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/ztable_parameter_day.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_parameter_day_file {
namespace {

// Period k holds value + k. A base of 0 stores 1 in period 1 and 96 in period 96, and a base of
// 100 stores 101 and 196. The fill leaves every other element zero.
workforce_requirement_record requirement(int location_id, int class_id, int job_description_id, int value) {
    workforce_requirement_record row;
    row.fill(0);
    row[wr_location_id] = location_id;
    row[wr_class_id] = class_id;
    row[wr_job_description_id] = job_description_id;
    row[3] = 55; // never stored
    for (int k = 1; k <= 96; ++k)
        row[k + wr_period_offset] = value + k;
    return row;
}

// "location/class/job description:period 1:period 96" of every row of the date.
QStringList rows_of(const QDate& date) {
    // Column 1 is the class, 2 the job description, 3 the location, 4 period 1 and 99 period 96.
    // The text puts the location first so that it matches the sort order.
    db::query q(QStringLiteral("SELECT * FROM Parameter WHERE \"Date\" = :d ORDER BY Location_Id, Class_Id, "
                               "Job_Description_Id"));
    q.bind(QStringLiteral(":d"), date).exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1/%2/%3:%4:%5")
                    .arg(q.integer(3))
                    .arg(q.integer(1))
                    .arg(q.integer(2))
                    .arg(q.integer(4))
                    .arg(q.integer(99));
    return rows;
}

const QDate monday(2026, 12, 7);

class test_ztable_parameter_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { test::reset_roster_model(); }

    void list_with_element_zero_alone_writes_nothing() {
        test_environment env;
        // A list holding only element zero writes no rows, because writing starts at element 1.
        insert_parameters(monday, roster_list<workforce_requirement_record>::with_element_zero());
        QVERIFY(rows_of(monday).isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    void list_is_written_from_element_one() {
        test_environment env;
        auto list = roster_list<workforce_requirement_record>::with_element_zero();
        list[0] = requirement(9, 9, 9, 900); // element 0 holds nothing
        list.append(requirement(1, 0, 3, 0));
        list.append(requirement(1, 5, 3, 100));
        insert_parameters(monday, list);
        // The fifth column holds period 1: element [3] never reaches the table.
        QCOMPARE(rows_of(monday),
                 (QStringList{QStringLiteral("1/0/3:1:96"), QStringLiteral("1/5/3:101:196")}));
        CORVANE_VERIFY_BOXES(env);
    }

    void day_rows_are_replaced_pair_by_pair() {
        test_environment env;
        current_week().data.week_start_date = monday;
        roster_day_record& day = current_week().data.days[3]; // Wednesday 9 December
        day.workforce_requirements.append(requirement(1, 0, 3, 0));
        day.workforce_requirements.append(requirement(1, 5, 3, 10));
        // The day's list is written under the week start plus 3 − 1 days, so day 1 is the week
        // start itself.
        insert_parameters_for_day(3);
        const QDate wednesday(2026, 12, 9);
        QCOMPARE(rows_of(wednesday),
                 (QStringList{QStringLiteral("1/0/3:1:96"), QStringLiteral("1/5/3:11:106")}));

        // A row of another pair on that date stays when the day's pairs are deleted.
        auto other = roster_list<workforce_requirement_record>::with_element_zero();
        other.append(requirement(1, 6, 3, 20));
        insert_parameters(wednesday, other);
        // The day's list now names only the class 5 key. Deleting therefore removes only that row,
        // and the class 0 row written earlier stays because it is no longer in the list.
        day.workforce_requirements = roster_list<workforce_requirement_record>::with_element_zero();
        day.workforce_requirements.append(requirement(1, 5, 3, 0));
        delete_parameters_for_day(3);
        QCOMPARE(rows_of(wednesday),
                 (QStringList{QStringLiteral("1/0/3:1:96"), QStringLiteral("1/6/3:21:116")}));
        CORVANE_VERIFY_BOXES(env);
    }

    void day_without_requirements_deletes_nothing() {
        test_environment env;
        current_week().data.week_start_date = monday;
        auto list = roster_list<workforce_requirement_record>::with_element_zero();
        list.append(requirement(1, 0, 3, 0));
        insert_parameters(monday, list);
        // Day 1 falls on the Monday but holds no requirements, so no key matches and the written
        // row survives.
        delete_parameters_for_day(1);
        QCOMPARE(rows_of(monday).size(), 1);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_parameter_day)

} // namespace
} // namespace test_ztable_parameter_day_file

#include "test_ztable_parameter_day.moc"
