/*
 * Tests the password helpers. hash_password turns typed text into a salted Argon2id string, and
 * password_matches checks typed text against such a string. stored_password_form and
 * is_stored_password_form decide what goes into storage. The hashing cost is one global setting
 * shared by every call. Matching ignores case and surrounding blanks, and any stored text that is
 * not a valid hash matches nothing.
 */
#include "app/password_hash.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;

namespace test_password_hash_file {
namespace {

class test_password_hash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init before each test function, so every hash in the test uses the cheap minimum
    // parameters.
    void init() { set_password_hash_cost(password_hash_cost::minimum); }
    // Runs after each test, including the data-driven one that picks its own cost, so no cost
    // chosen by a test outlives it.
    void cleanup() { set_password_hash_cost(password_hash_cost::interactive); }

    void hash_is_salted_argon2id_not_the_password() {
        const QString first = hash_password(QStringLiteral("Secret1"));
        const QString second = hash_password(QStringLiteral("Secret1"));
        // The encoded string starts with the algorithm identifier, and the typed text must not
        // appear in it in any letter case.
        QVERIFY(first.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(!first.contains(QStringLiteral("Secret1"), Qt::CaseInsensitive));
        // Each hash has its own salt, yet both accept the password.
        QVERIFY(first != second);
        QVERIFY(password_matches(QStringLiteral("Secret1"), first));
        QVERIFY(password_matches(QStringLiteral("Secret1"), second));
    }

    void the_cost_setting_decides_the_work_data() {
        QTest::addColumn<int>("cost");
        QTest::addColumn<QString>("parameters");
        // Each row pairs a cost level with the memory, time and parallelism fields it must write
        // into the encoded string.
        QTest::newRow("interactive") << int(password_hash_cost::interactive)
                                     << QStringLiteral("$m=65536,t=2,p=1$");
        QTest::newRow("minimum") << int(password_hash_cost::minimum) << QStringLiteral("$m=8,t=1,p=1$");
    }
    void the_cost_setting_decides_the_work() {
        QFETCH(int, cost);
        QFETCH(QString, parameters);
        set_password_hash_cost(static_cast<password_hash_cost>(cost));
        const QString hash = hash_password(QStringLiteral("pw"));
        QVERIFY2(hash.contains(parameters), qPrintable(hash));
        // A hash of 'pw' still matches 'PW ' at either cost, because matching folds case and trims
        // trailing blanks.
        QVERIFY(password_matches(QStringLiteral("PW "), hash));
    }

    void matching_ignores_case_and_surrounding_blanks_data() {
        QTest::addColumn<QString>("stored_from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << QStringLiteral("Secret1") << QStringLiteral("Secret1") << true;
        QTest::newRow("lower case") << QStringLiteral("Secret1") << QStringLiteral("secret1") << true;
        QTest::newRow("blanks and capitals")
            << QStringLiteral("Secret1") << QStringLiteral("  SECRET1 ") << true;
        QTest::newRow("stored with blanks")
            << QStringLiteral(" Secret1  ") << QStringLiteral("secret1") << true;
        // Case folding covers non-ASCII letters such as the umlaut, not only A to Z.
        QTest::newRow("accented capitals") << QStringLiteral("Äpfel") << QStringLiteral("äPFEL") << true;
        QTest::newRow("quote") << QStringLiteral("it's") << QStringLiteral("IT'S") << true;
        QTest::newRow("other") << QStringLiteral("Secret1") << QStringLiteral("Secret2") << false;
        // Only blanks at the ends are ignored, so a blank inside the word makes a different
        // password.
        QTest::newRow("inner blank") << QStringLiteral("Secret1") << QStringLiteral("Secret 1") << false;
        QTest::newRow("empty typed") << QStringLiteral("Secret1") << QString() << false;
        QTest::newRow("prefix") << QStringLiteral("Secret1") << QStringLiteral("Secret") << false;
    }
    void matching_ignores_case_and_surrounding_blanks() {
        QFETCH(QString, stored_from);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QCOMPARE(password_matches(typed, hash_password(stored_from)), matches);
    }

    void an_empty_password_is_no_password_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("blanks") << QStringLiteral("   ") << true;
        QTest::newRow("anything") << QStringLiteral("x") << false;
    }
    void an_empty_password_is_no_password() {
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        // A password of only blanks counts as none and hashes to an empty string. An empty stored
        // value is then matched by any typed text that trims to nothing.
        QCOMPARE(hash_password(QStringLiteral("  ")), QString());
        QCOMPARE(password_matches(typed, QString()), matches);
    }

    void a_stored_text_that_is_no_hash_matches_nothing_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain text") << QStringLiteral("Secret1");
        QTest::newRow("broken hash") << QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$garbage");
        QTest::newRow("other scheme") << QStringLiteral("$2y$10$abcdefghijklmnopqrstuv");
    }
    void a_stored_text_that_is_no_hash_matches_nothing() {
        QFETCH(QString, stored);
        // Typing the stored text itself must not match, so plain stored text is never compared
        // directly.
        QVERIFY(!password_matches(stored, stored));
        QVERIFY(!is_stored_password_form(stored));
    }

    void stored_form_hashes_typed_text_and_keeps_hashes() {
        const QString hash = hash_password(QStringLiteral("abc"));
        QVERIFY(is_stored_password_form(hash));
        QVERIFY(is_stored_password_form(QString()));
        QCOMPARE(stored_password_form(hash), hash);
        QCOMPARE(stored_password_form(QStringLiteral(" ")), QString());

        // Plain text given to stored_password_form is hashed, while an existing hash comes back
        // unchanged, so applying it twice gives the same value.
        const QString made = stored_password_form(QStringLiteral("abc"));
        QVERIFY(made != QStringLiteral("abc"));
        QVERIFY(is_stored_password_form(made));
        QVERIFY(password_matches(QStringLiteral("ABC"), made));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_password_hash)

} // namespace
} // namespace test_password_hash_file

#include "test_password_hash.moc"
