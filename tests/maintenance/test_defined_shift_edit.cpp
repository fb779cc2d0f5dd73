/*
 * Exercises the defined-shift editing functions against the test database. The tests cover
 * snapping typed times to the period step, the entry checks and their messages, refused characters
 * in names, saving together with job-description links, a failed save, and deletion. Each test
 * opens a test_environment first. save_defined_shift with id 0 adds a shift and returns its new
 * id; with an existing id it edits that shift and returns the same id. The links helper reads
 * defined_shift_job_description back, so tests can see which job ids a save or delete left behind.
 */
#include "app/preferences.h"
#include "data/ztable_defined_shift.h"
#include "maintenance/defined_shift_edit.h"
#include "platform/db/database.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_defined_shift_edit_file {
namespace {

// Fields go in the order name, abbreviation, start, end, job ids. Jobs default to {1}, so an entry
// built without them still names a job.
defined_shift_entry entry(const QString& name, const QString& abbreviation, const QString& start,
                          const QString& end, QList<int> jobs = {1}) {
    return {name, abbreviation, start, end, jobs};
}

// Returns job ids as text in ascending order, so comparisons ignore the order a save wrote them
// in; the list is empty when the shift has no links.
QStringList links(int defined_shift_id) {
    db::query q(QStringLiteral("SELECT job_description_id FROM defined_shift_job_description "
                               "WHERE defined_shift_id = :id ORDER BY job_description_id"));
    q.bind(QStringLiteral(":id"), defined_shift_id).exec();
    QStringList ids;
    while (q.next())
        ids << q.text(0);
    return ids;
}

// Seeds job ids 1 and 2, the only ones the entries below name.
void add_job_descriptions() {
    test::run(QStringLiteral(
        "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (1, 'Waiter'), (2, 'Cook')"));
}

class test_defined_shift_edit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 96 periods make 15-minute steps and 48 make 30-minute steps. A time off the step drops to
    // the step below: 07:50 gives 07:45 at 15 minutes but 07:30 at 30.
    void correcting_times_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("07:40, quarter hours") << 96 << "07:40"
                                              << "07:30";
        QTest::newRow("07:40, half hours") << 48 << "07:40"
                                           << "07:30";
        QTest::newRow("07:50, quarter hours") << 96 << "07:50"
                                              << "07:45";
        QTest::newRow("07:50, half hours") << 48 << "07:50"
                                           << "07:30";
        // Unfilled prompt positions give the same result as zeros here: '__:__' becomes 00:00, and
        // '07:4_' matches 07:40.
        QTest::newRow("prompts only") << 96 << "__:__"
                                      << "00:00";
        QTest::newRow("half typed") << 96 << "07:4_"
                                    << "07:30";
        QTest::newRow("on the step") << 96 << "18:15"
                                     << "18:15";
    }
    void correcting_times() {
        QFETCH(int, periods);
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        test_environment env;
        QCOMPARE(correct_defined_shift_time(typed, periods), corrected);
    }

    // A Morning/M shift is saved before each row, so the duplicate checks have something to match.
    void checks_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("with_jobs");
        QTest::addColumn<QStringList>("messages");
        const QString no_name = QStringLiteral("You must enter a 'Shift Name' for this 'Defined Shift'.");
        const QString no_letter =
            QStringLiteral("You must enter a 'Shift Abbreviation' for this 'Defined Shift'.");
        const QString no_jobs = QStringLiteral(
            "You must have at least one 'Job Description' for which the 'Defined Shift' is applicable.");
        const QString name_taken = QStringLiteral(
            "A 'Defined Shift' with the name 'morning' already exists. Please use a different value.");
        const QString letter_taken = QStringLiteral(
            "A 'Defined Shift' with the Abbreviation 'm' already exists. Please use a different value.");
        QTest::newRow("new and sound") << true << "Evening"
                                       << "E"
                                       << "17:00" << true << QStringList{};
        // ' morning ' matches the stored Morning, so the name is trimmed and compared without
        // case; the message quotes the trimmed, typed form.
        QTest::newRow("name taken") << true << " morning "
                                    << "E"
                                    << "17:00" << true << QStringList{name_taken};
        // 'm' matches M in the same way.
        QTest::newRow("abbreviation taken") << true << "Evening"
                                            << "m"
                                            << "17:00" << true << QStringList{letter_taken};
        // With adding false, no duplicate message appears, so editing to the stored name is
        // accepted.
        QTest::newRow("editing to a taken name") << false << "Morning"
                                                 << "M"
                                                 << "17:00" << true << QStringList{};
        // A blank name, a lone '_' abbreviation and no jobs give three messages in that order; the
        // unfilled start time adds none.
        QTest::newRow("everything missing") << true << "  "
                                            << "_"
                                            << "__:__" << false << QStringList{no_name, no_letter, no_jobs};
    }
    void checks() {
        QFETCH(bool, adding);
        QFETCH(QString, name);
        QFETCH(QString, abbreviation);
        QFETCH(QString, start);
        QFETCH(bool, with_jobs);
        QFETCH(QStringList, messages);
        test_environment env;
        add_job_descriptions();
        // Id 0 saves a new shift, and the returned id must be positive.
        QVERIFY(save_defined_shift(entry(QStringLiteral("Morning"), QStringLiteral("M"),
                                         QStringLiteral("07:00"), QStringLiteral("15:00")),
                                   0) > 0);
        // The end is fixed at 16:00; with_jobs picks job 2 or no jobs at all.
        defined_shift_entry e = entry(name, abbreviation, start, QStringLiteral("16:00"),
                                      with_jobs ? QList<int>{2} : QList<int>{});
        // Compares whole lists, so both the order and the count of messages matter.
        QCOMPARE(check_defined_shift_entry(e, adding), messages);
        CORVANE_VERIFY_BOXES(env);
    }

    // A new name may not hold a control or invisible character; a shift whose stored name holds
    // one is still saved under it.
    void a_name_with_a_refused_character_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("messages");
        // QChar(1) is the control character reported below as code 1.
        const QString soh = QStringLiteral("Late") + QChar(1);
        QTest::newRow("new name with SOH")
            << soh << ""
            << QStringList{"The Shift Name holds a control character (code 1), which no name may hold. "
                           "Remove it before saving."};
        QTest::newRow("new name with a zero width space")
            << "La\u200Bte"
            << ""
            << QStringList{"The Shift Name holds an invisible character (U+200B), which no name may hold. "
                           "Remove it before saving."};
        // A name equal to the stored one passes, even though the same text is refused as a new
        // name.
        QTest::newRow("stored name kept") << "La\u200Bte"
                                          << "La\u200Bte" << QStringList{};
        // Characters outside the basic plane are reported by their full code point, here U+1D173.
        QTest::newRow("new name with a musical format character")
            << QString::fromUcs4(U"La\U0001D173te") << ""
            << QStringList{"The Shift Name holds an invisible character (U+1D173), which no name may hold. "
                           "Remove it before saving."};
        QTest::newRow("stored name with a tag character kept")
            << QString::fromUcs4(U"La\U000E0041te") << QString::fromUcs4(U"La\U000E0041te") << QStringList{};
        // A zero width joiner, U+200D, is not refused.
        QTest::newRow("new name with a joiner") << "La\u200Dte"
                                                << "" << QStringList{};
    }
    void a_name_with_a_refused_character() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QStringList, messages);
        test_environment env;
        defined_shift_entry e =
            entry(name, QStringLiteral("L"), QStringLiteral("17:00"), QStringLiteral("23:00"));
        // An empty stored name means adding; otherwise the check is given the name already stored.
        QCOMPARE(check_defined_shift_entry(e, stored.isEmpty(), stored), messages);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_check_corrects_the_times() {
        test_environment env;
        defined_shift_entry e = entry(QStringLiteral("Early"), QStringLiteral("E"), QStringLiteral("07:4_"),
                                      QStringLiteral("15:40"));
        // adding is false and the entry names job 1, so only the times are at stake. The check
        // corrects them inside the entry: '07:4_' becomes 07:30 and 15:40 becomes 15:30.
        QVERIFY(check_defined_shift_entry(e, false).isEmpty());
        QCOMPARE(e.start_time, QStringLiteral("07:30"));
        QCOMPARE(e.end_time, QStringLiteral("15:30"));
    }

    void saving_and_editing_rewrites_the_links() {
        test_environment env;
        add_job_descriptions();
        // The name is given with surrounding spaces and the jobs out of order.
        const int id = save_defined_shift(entry(QStringLiteral(" Morning "), QStringLiteral("M"),
                                                QStringLiteral("07:00"), QStringLiteral("15:00"), {2, 1}),
                                          0);
        QVERIFY(id > 0);
        QCOMPARE(links(id), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        defined_shift_record stored;
        get_defined_shift_details_by_id(id, stored);
        // The stored name has its surrounding spaces trimmed.
        QCOMPARE(stored.defined_shift_name, QStringLiteral("Morning"));
        QCOMPARE(stored.start_time24hr, QStringLiteral("07:00"));
        // An end before the start is stored as it comes.
        QCOMPARE(save_defined_shift(entry(QStringLiteral("Morning"), QStringLiteral("M"),
                                          QStringLiteral("15:00"), QStringLiteral("07:00"), {2}),
                                    id),
                 id);
        // Editing replaced the links: job 1 is gone rather than kept alongside job 2.
        QCOMPARE(links(id), QStringList{QStringLiteral("2")});
        get_defined_shift_details_by_id(id, stored);
        QCOMPARE(stored.end_time24hr, QStringLiteral("07:00"));
        // Only one row exists, so the edit updated the shift instead of adding another.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM defined_shift")).toInt(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failed_save_writes_nothing() {
        test_environment env;
        add_job_descriptions();
        // The trigger aborts every insert into the link table with 'refused', so any save that
        // writes a link fails.
        db::execute(
            QStringLiteral("CREATE TRIGGER refuse_link BEFORE INSERT ON defined_shift_job_description "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // The environment is told to expect a box carrying the trigger's text before the save
        // runs.
        env.boxes().expect(QStringLiteral("refused"));
        QCOMPARE(save_defined_shift(entry(QStringLiteral("Morning"), QStringLiteral("M"),
                                          QStringLiteral("07:00"), QStringLiteral("15:00")),
                                    0),
                 0);
        // The failed link insert leaves no shift row behind either.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM defined_shift")).toInt(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void deleting_removes_the_shift_and_its_links() {
        test_environment env;
        add_job_descriptions();
        // Late gets the default job 1 and must survive the delete.
        const int keep = save_defined_shift(entry(QStringLiteral("Late"), QStringLiteral("L"),
                                                  QStringLiteral("15:00"), QStringLiteral("23:00")),
                                            0);
        const int id = save_defined_shift(entry(QStringLiteral("Morning"), QStringLiteral("M"),
                                                QStringLiteral("07:00"), QStringLiteral("15:00")),
                                          0);
        // Deleting Morning leaves one shift and no links for Morning, while Late keeps its link to
        // job 1.
        QVERIFY(delete_defined_shift_everywhere(id));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM defined_shift")).toInt(), 1);
        QCOMPARE(links(id), QStringList{});
        QCOMPARE(links(keep), QStringList{QStringLiteral("1")});
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_defined_shift_edit)

} // namespace
} // namespace test_defined_shift_edit_file

#include "test_defined_shift_edit.moc"
