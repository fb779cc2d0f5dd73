/*
 * Tests the configuration lookup against config.xml files written into a fresh test home. One
 * group checks the value of a named element found anywhere in the document. The other checks the
 * empty answer, given after one error box, when the file is missing, does not parse or lacks the
 * item. Each test points g_home_directory at the environment's home before it writes the file or
 * looks anything up.
 */
#include "app/configuration.h"
#include "app/folders.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_config_file {
namespace {

// env.home() is joined without a separator, so it ends in one. Truncate makes a shorter document
// replace a longer one entirely. A failed QVERIFY returns from this helper only: the failure is
// recorded and the caller's later checks still run.
void write_config(const QString& home, const QByteArray& content) {
    QFile file(home + QStringLiteral("corvaneconfiguration/config.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The exact text of the box for a missing file or a missing item, built from the item name.
QString missing_message(const QString& item) {
    return QStringLiteral("Error: get_corvane_configuration: Configuration file does not exist or '") + item +
           QStringLiteral("' is not a valid configuration item.");
}

class test_config : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { set_folder_globals(); }

    void item_value_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shipped form")
            << QByteArray("<?xml version=\"1.0\"?>\n<configuration>\n"
                          "  <RefreshTNAData>True</RefreshTNAData>\n</configuration>\n")
            << QStringLiteral("True");
        QTest::newRow("element deep in the document")
            << QByteArray("<a><b><c><RefreshTNAData>False</RefreshTNAData></c></b></a>")
            << QStringLiteral("False");
        // An empty element gives an empty value, without the box that a missing item brings.
        QTest::newRow("empty element, no message") << QByteArray("<a><RefreshTNAData/></a>") << QString();
        // The first element in document order answers, even though the later one sits deeper.
        QTest::newRow("first of two wins")
            << QByteArray(
                   "<a><RefreshTNAData>1</RefreshTNAData><b><RefreshTNAData>2</RefreshTNAData></b></a>")
            << QStringLiteral("1");
        // The value joins the text of the child elements, so Tr<i>u</i>e reads as True.
        QTest::newRow("text of inner elements counts")
            << QByteArray("<a><RefreshTNAData>Tr<i>u</i>e</RefreshTNAData></a>") << QStringLiteral("True");
    }
    void item_value() {
        QFETCH(QByteArray, document);
        QFETCH(QString, expected);
        test_environment env(database_kind::none);
        g_home_directory = env.home();
        write_config(env.home(), document);
        QCOMPARE(get_corvane_configuration(QStringLiteral("RefreshTNAData")), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    // Every row leads to the same box and an empty result. The row that is broken after the item
    // shows that a parse error later in the file wins over an item already found.
    void missing_or_broken_gives_empty_after_the_message_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("item");
        QTest::newRow("file missing") << false << QByteArray() << QStringLiteral("RefreshTNAData");
        QTest::newRow("does not parse")
            << true << QByteArray("<a><RefreshTNAData>True</a>") << QStringLiteral("RefreshTNAData");
        QTest::newRow("broken after the item")
            << true << QByteArray("<a><RefreshTNAData>True</RefreshTNAData><b></a>")
            << QStringLiteral("RefreshTNAData");
        QTest::newRow("no such item")
            << true << QByteArray("<a><Other>1</Other></a>") << QStringLiteral("RefreshTNAData");
        // Element names must match in case, so the lower-case element counts as a missing item.
        QTest::newRow("names are case-sensitive")
            << true << QByteArray("<a><refreshtnadata>1</refreshtnadata></a>")
            << QStringLiteral("RefreshTNAData");
        // An existing but empty file counts as broken.
        QTest::newRow("empty file") << true << QByteArray() << QStringLiteral("RefreshTNAData");
    }
    void missing_or_broken_gives_empty_after_the_message() {
        QFETCH(bool, write);
        QFETCH(QByteArray, document);
        QFETCH(QString, item);
        test_environment env(database_kind::none);
        g_home_directory = env.home();
        if (write)
            write_config(env.home(), document);
        env.boxes().expect(missing_message(item));
        QCOMPARE(get_corvane_configuration(item), QString());
        CORVANE_VERIFY_BOXES(env);
        // Elsewhere in these tests an expectation matches on a prefix only, so the full text of
        // the box is compared here as well.
        QCOMPARE(env.boxes().shown().first().text, missing_message(item));
    }

    // Copies the config.xml found at ../configuration from the scripts folder into the test home
    // and pins the RefreshTNAData value it holds.
    void the_shipped_file_reads() {
        test_environment env(database_kind::none);
        g_home_directory = env.home();
        QFile shipped(test_environment::scripts_folder() + QStringLiteral("/../configuration/config.xml"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        write_config(env.home(), shipped.readAll());
        QCOMPARE(get_corvane_configuration(QStringLiteral("RefreshTNAData")), QStringLiteral("0"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_config)

} // namespace
} // namespace test_config_file

#include "test_config.moc"
