/*
 * Qt Test cases for the overtime band functions of a class. They cover reading one band's values,
 * the zero and empty answers when no band exists, deleting a band and closing the gap it leaves,
 * and renumbering every band of a class. The bands helper writes bands with rising durations, and
 * numbers reads the sequence numbers back in duration order. So a renumbering that kept the bands'
 * order shows as 1 to n. A band of class 2 is written alongside to show that the other class is
 * not touched.
 */
#include "data/ztable_overtime_type.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

Q_DECLARE_METATYPE(QList<int>)

namespace test_ztable_overtime_type_file {
namespace {

// Bands of class 1 numbered as given, with durations 1, 2, 3, ... in that order; class 2 has band 1.
void bands(const QList<int>& numbers) {
    // Durations go 1, 2, 3 in list order and are never renumbered, so they record each band's
    // first position.
    double duration = 1;
    for (int nr : numbers)
        db::execute(QStringLiteral(
                        "INSERT INTO Overtime_Type (Class_Id, Sequence_Nr, Duration, Penalty, Overtime_Code)"
                        " VALUES (1, :nr, :duration, 150, :code)"),
                    {{QStringLiteral(":nr"), nr},
                     {QStringLiteral(":duration"), duration++},
                     {QStringLiteral(":code"), QStringLiteral("OT%1").arg(nr)}});
    // Class 2's band 5 checks that changes to class 1 stay in class 1.
    db::execute(
        QStringLiteral("INSERT INTO Overtime_Type (Class_Id, Sequence_Nr, Duration, Penalty, Overtime_Code)"
                       " VALUES (2, 5, 4, 200, 'X')"));
}

// The band numbers of class 1 in the order of their durations (their old order).
QList<int> numbers() {
    QList<int> found;
    // Orders by Duration rather than Sequence_Nr, so the list gives each band's new number in the
    // old order.
    db::query q(QStringLiteral("SELECT Sequence_Nr FROM Overtime_Type WHERE Class_Id = 1 ORDER BY Duration"));
    q.exec();
    while (q.next())
        found << q.integer(0);
    return found;
}

class test_ztable_overtime_type : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void band_values() {
        test_environment env;
        db::execute(QStringLiteral(
            "INSERT INTO Overtime_Type (Class_Id, Sequence_Nr, Duration, Penalty, Overtime_Code)"
            " VALUES (1, 1, 2, 150, 'CAS-OT1'), (1, 2, 1.5, 200, 'CAS-OT2')"));
        QCOMPARE(count_overtime_types(1), 2);
        QCOMPARE(get_max_overtime_type_sequence_nr(1), 2);
        QVERIFY(exists_overtime_type(1, 2));
        QVERIFY(!exists_overtime_type(1, 3));
        // The duration comes back as a variant and keeps its fraction, 1.5.
        QCOMPARE(get_overtime_type_duration(1, 2).toDouble(), 1.5);
        QCOMPARE(get_overtime_type_penalty(1, 2), 200);
        QCOMPARE(get_overtime_type_code(1, 1), QStringLiteral("CAS-OT1"));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_missing_band_reads_0_empty_and_blank() {
        test_environment env;
        QCOMPARE(count_overtime_types(1), 0);
        QCOMPARE(get_max_overtime_type_sequence_nr(1), 0);
        // With no band, the duration is an invalid variant and not 0.
        QVERIFY(!get_overtime_type_duration(1, 1).isValid());
        QCOMPARE(get_overtime_type_penalty(1, 1), 0);
        QCOMPARE(get_overtime_type_code(1, 1), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_and_close_a_gap() {
        test_environment env;
        bands({1, 2, 3, 4});
        delete_overtime_type(1, 2);
        QCOMPARE(numbers(), (QList<int>{1, 3, 4}));
        // Closing the gap at 3 moves bands 3 and 4 down by one, to 2 and 3.
        close_gap_in_overtime_type_sequence(1, 3);
        QCOMPARE(numbers(), (QList<int>{1, 2, 3}));
        // The other class is untouched.
        QVERIFY(exists_overtime_type(2, 5));
    }

    void renumbering_closes_every_gap_in_the_old_order_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("no bands") << QList<int>{} << QList<int>{};
        QTest::newRow("already 1 to n") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
        QTest::newRow("1, 3, 4") << QList<int>{1, 3, 4} << QList<int>{1, 2, 3};
        QTest::newRow("2, 3, 5") << QList<int>{2, 3, 5} << QList<int>{1, 2, 3};
        QTest::newRow("2, 3") << QList<int>{2, 3} << QList<int>{1, 2};
        QTest::newRow("3, 4 in two passes") << QList<int>{3, 4} << QList<int>{1, 2};
        // Any set of numbers ends as 1 to n in duration order: 4, 9, 20 becomes 1, 2, 3, and no
        // bands stay as none.
        QTest::newRow("far apart") << QList<int>{4, 9, 20} << QList<int>{1, 2, 3};
    }
    void renumbering_closes_every_gap_in_the_old_order() {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        test_environment env;
        bands(before);
        renumber_overtime_types(1);
        QCOMPARE(numbers(), after);
        // Class 2's only band still has the number 5.
        QCOMPARE(get_max_overtime_type_sequence_nr(2), 5);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_overtime_type)

} // namespace
} // namespace test_ztable_overtime_type_file

#include "test_ztable_overtime_type.moc"
