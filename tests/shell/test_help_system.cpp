// The help pages of help contexts: the shipped map and pages, and what a context without a page
// opens.
#include "app/folders.h"
#include "shell/help_system.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/url_recorder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

using namespace corvane;
using corvane::test::test_environment;
using corvane::test::url_recorder;

namespace test_help_system_file {
namespace {

// Tests call this only after setting g_home_directory and calling set_folder_globals, so the path
// points into that test's own home.
QString help_folder() {
    return g_home_directory + g_help_folder;
}

// The program's own help pages, as the build lays them out beside it.
void lay_out_shipped_help() {
    // The build puts the help pages in a folder that sits beside the scripts folder, so ".." steps
    // up out of scripts and into help.
    const QDir pages(test_environment::scripts_folder() + QStringLiteral("/../help"));
    const QStringList names = pages.entryList(QDir::Files);
    // The map file must be among the shipped files, or no context could resolve. A failing QVERIFY
    // returns only from this helper, but the test is still marked as failed.
    QVERIFY(names.contains(help_context_map_file));
    // Every shipped file is copied flat into the help folder under its own name. QFile::copy does
    // not overwrite, so this needs a fresh home, which each test has.
    for (const QString& name : names)
        QVERIFY(QFile::copy(pages.filePath(name), help_folder() + name));
}

// Names may hold "../", which places a file beside the help folder rather than inside it.
void write_file(const QString& name, const QByteArray& text) {
    QFile file(help_folder() + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Gives an empty string when the file can't be opened, so a contains() check on a missing file
// fails instead of passing.
QString read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class test_help_system : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_shipped_contexts_have_pages_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("day buttons") << 419 << "roster_day_buttons.html"
                                     << "<h1>The day buttons</h1>";
        QTest::newRow("booking type") << 4131 << "roster_booking_type.html"
                                      << "<h1>Booking type</h1>";
        QTest::newRow("job description") << 4132 << "roster_job_description.html"
                                         << "<h1>Job description</h1>";
    }
    void the_shipped_contexts_have_pages() {
        // Each row names a context the shipped map must list. The title check shows the file is
        // the real shipped page and not just any file with that name.
        QFETCH(int, context);
        QFETCH(QString, page);
        QFETCH(QString, title);
        // Help needs no database, so the environment is made without one.
        test_environment env(test::database_kind::none);
        g_home_directory = env.home();
        set_folder_globals();
        lay_out_shipped_help();
        url_recorder urls;
        // help_context_page only resolves the page. show_help_context resolves it, opens it and
        // returns what it opened, and url_recorder collects every opened path for the next
        // comparison.
        QCOMPARE(help_context_page(context), help_folder() + page);
        QCOMPARE(show_help_context(context), help_folder() + page);
        QCOMPARE(urls.opened, QStringList{help_folder() + page});
        QVERIFY(read_file(help_folder() + page).contains(title));
        // Checks the message boxes shown against those the test expected, and none were expected
        // here.
        CORVANE_VERIFY_BOXES(env);
    }

    // Map lines are "number=page" with spaces allowed around both; comments and stray lines are
    // skipped, and a number must match whole.
    void the_map_is_read_line_by_line() {
        test_environment env(test::database_kind::none);
        g_home_directory = env.home();
        set_folder_globals();
        write_file(QStringLiteral("a.html"), "<p>a</p>");
        write_file(QStringLiteral("b.html"), "<p>b</p>");
        // Tracing the lines: "# 7" is a comment, the next line has no number, and "=a.html" has an
        // empty number, so all three are skipped. "41=a.html" maps 41, and the spaced line, once
        // trimmed, maps 7 to b.html.
        write_file(help_context_map_file, "# 7=a.html\n"
                                          "no number here\n"
                                          "=a.html\n"
                                          "41=a.html\n"
                                          "  7 = b.html  \n");
        QCOMPARE(help_context_page(7), help_folder() + QStringLiteral("b.html"));
        QCOMPARE(help_context_page(41), help_folder() + QStringLiteral("a.html"));
        // 4 is the first digit of 41, so it must not match by prefix. 0 must not match the empty
        // number on "=a.html".
        QCOMPARE(help_context_page(4), QString());
        QCOMPARE(help_context_page(0), QString());
    }

    void a_context_without_a_page_opens_the_contents_data() {
        QTest::addColumn<QByteArray>("map"); // empty: no map file at all
        QTest::newRow("no map") << QByteArray();
        // Each later row fails in a different way: no line for 4132, a page that doesn't exist, a
        // path that leaves the folder, and a folder instead of a file.
        QTest::newRow("no line for the context") << QByteArray("419=page.html\n");
        QTest::newRow("page missing") << QByteArray("4132=gone.html\n");
        QTest::newRow("page outside the folder") << QByteArray("4132=../corvanehtmlhelp/contact.html\n");
        QTest::newRow("folder named") << QByteArray("4132=sub\n");
    }
    void a_context_without_a_page_opens_the_contents() {
        QFETCH(QByteArray, map);
        test_environment env(test::database_kind::none);
        g_home_directory = env.home();
        set_folder_globals();
        write_file(QStringLiteral("page.html"), "<p>page</p>");
        write_file(QStringLiteral("contents.html"), "<p>contents</p>");
        // The file that the escaping map line points at really exists, so that row is refused
        // because of its path and not because the file is absent.
        write_file(QStringLiteral("../corvanehtmlhelp/contact.html"), "<p>contact</p>");
        QVERIFY(QDir(help_folder()).mkdir(QStringLiteral("sub")));
        if (!map.isEmpty())
            write_file(help_context_map_file, map);
        url_recorder urls;
        // Whatever the reason, 4132 resolves to nothing, and show_help_context falls back to
        // contents.html.
        QCOMPARE(help_context_page(4132), QString());
        QCOMPARE(show_help_context(4132), help_folder() + QStringLiteral("contents.html"));
        QCOMPARE(urls.opened, QStringList{help_folder() + QStringLiteral("contents.html")});
        // The fallback is written to the log together with the context number.
        QVERIFY(read_file(log_file_path()).contains(QStringLiteral("Help context 4132 has no help page")));
        CORVANE_VERIFY_BOXES(env);
    }

    // There is neither a map nor a contents page, so show_help_context returns empty and nothing
    // is opened.
    void without_contents_nothing_opens() {
        test_environment env(test::database_kind::none);
        g_home_directory = env.home();
        set_folder_globals();
        url_recorder urls;
        QCOMPARE(show_help_context(419), QString());
        QVERIFY(urls.opened.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    // Help > Contents opens the contents page when there is one; without it nothing opens and
    // nothing is said.
    void the_contents_open_only_when_there_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("contents page there") << true;
        QTest::newRow("no contents page") << false;
    }
    void the_contents_open_only_when_there() {
        QFETCH(bool, present);
        test_environment env(test::database_kind::none);
        g_home_directory = env.home();
        set_folder_globals();
        if (present)
            write_file(QStringLiteral("contents.html"), "<p>contents</p>");
        url_recorder urls;
        // The expected return is the contents path when it was written, and empty otherwise.
        const QString page = present ? help_folder() + QStringLiteral("contents.html") : QString();
        QCOMPARE(show_help_contents(), page);
        QCOMPARE(urls.opened, present ? QStringList{page} : QStringList());
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_help_system)

} // namespace
} // namespace test_help_system_file

#include "test_help_system.moc"
