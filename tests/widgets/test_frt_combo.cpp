/*
 * Checks when frt_combo raises Click. Filling it, clearing it or adding through Qt's own addItem
 * choose nothing and raise nothing. A set from code raises Click before it returns, and only when
 * the chosen entry changes. A set or a data read outside the list throws run_time_error. A pick by
 * the user raises Click even for the entry already chosen.
 */
#include "platform/run_time_error.h"
#include "support/test_registry.h"
#include "widgets/frt_combo.h"

#include <QAbstractItemView>
#include <QTest>

using namespace corvane;

namespace test_frt_combo_file {
namespace {

struct counted_combo {
    frt_combo combo;
    int clicks = 0;
    QList<int> index_seen; // ListIndex as the Click handler saw it
    counted_combo() {
        // The handler reads list_index while Click is being raised, so index_seen shows whether
        // the new index was already in place when the signal ran.
        QObject::connect(&combo, &frt_combo::Click, &combo, [this] {
            ++clicks;
            index_seen << combo.list_index();
        });
    }
    // Three entries carrying data 0, 12 and 7; afterwards list_count reads 3 and new_index reads
    // 2.
    void fill() {
        combo.add_item(QStringLiteral("All Job Descriptions"), 0);
        combo.add_item(QStringLiteral("Cook"), 12);
        combo.add_item(QStringLiteral("Waiter"), 7);
    }
};

class test_frt_combo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filling_chooses_nothing_and_raises_nothing() {
        counted_combo c;
        c.fill();
        QCOMPARE(c.combo.list_index(), -1);
        QCOMPARE(c.combo.list_count(), 3);
        QCOMPARE(c.combo.item_data(1), 12);
        QCOMPARE(c.combo.new_index(), 2);
        c.combo.set_list_index(2);
        // clear drops the entries and puts the choice back to -1 without a Click.
        c.combo.clear();
        QCOMPARE(c.combo.list_index(), -1);
        c.combo.addItem(QStringLiteral("Cook")); // Qt's own add, as a form fills it
        QCOMPARE(c.combo.list_index(), -1);
        QCOMPARE(c.clicks, 1); // the set above only
    }

    void a_set_to_another_entry_raises_click_inside_the_set_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("clicks");
        QTest::newRow("from none") << -1 << 1 << 1;
        QTest::newRow("to another") << 0 << 2 << 1;
        // Setting the entry already chosen raises nothing; a user's pick of that same entry does,
        // as the last test shows.
        QTest::newRow("the same entry") << 1 << 1 << 0;
        QTest::newRow("back to none") << 1 << -1 << 1;
    }
    void a_set_to_another_entry_raises_click_inside_the_set() {
        QFETCH(int, before);
        QFETCH(int, index);
        QFETCH(int, clicks);
        counted_combo c;
        c.fill();
        if (before >= 0)
            c.combo.set_list_index(before);
        // The counters are reset after the preparing set, so only the set under test is counted.
        c.clicks = 0;
        c.index_seen.clear();
        c.combo.set_list_index(index);
        QCOMPARE(c.clicks, clicks); // counted before control returned from the set
        if (clicks > 0)
            QCOMPARE(c.index_seen, QList<int>{index});
        QCOMPARE(c.combo.list_index(), index);
    }

    void an_index_outside_the_list_is_refused() {
        counted_combo c;
        c.fill();
        // Three entries allow indexes 0 to 2, so 3 is one past the end; -1 is accepted by
        // set_list_index (the back-to-none row) but refused by item_data.
        QVERIFY_THROWS_EXCEPTION(run_time_error, c.combo.set_list_index(3));
        QVERIFY_THROWS_EXCEPTION(run_time_error, c.combo.item_data(-1));
        QCOMPARE(c.clicks, 0);
    }

    void a_users_pick_raises_click_also_for_the_entry_already_chosen() {
        counted_combo c;
        c.fill();
        c.combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.combo));
        c.combo.setFocus();
        // From no choice, Down selects the first entry, and this pick raises one Click.
        QTest::keyClick(&c.combo, Qt::Key_Down);
        QCOMPARE(c.combo.list_index(), 0);
        QCOMPARE(c.clicks, 1);
        // Picked again from the open list.
        c.combo.showPopup();
        QAbstractItemView* list = c.combo.view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // Return in the open list picks entry 0 again: the index does not change, yet Click is
        // raised a second time.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(c.combo.list_index(), 0);
        QCOMPARE(c.clicks, 2);
        QCOMPARE(c.index_seen, (QList<int>{0, 0}));
    }
};

CORVANE_TEST_MAIN(test_frt_combo)

} // namespace
} // namespace test_frt_combo_file

#include "test_frt_combo.moc"
