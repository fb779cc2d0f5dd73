// Every shipped report definition runs over the sample organisation and prints: its title, the
// heading row, its captions and the page count read back from the PDF.
#include "platform/db/database.h"
#include "reports/report_engine.h"
#include "reports/report_files.h"
#include "reports/report_painter.h"
#include "reports/report_work_tables.h"
#include "report_test_support.h"
#include "support/sql_helpers.h"
#include "support/test_registry.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_shipped_definitions_file {
namespace {

class test_shipped_definitions : public QObject {
    Q_OBJECT

private slots:
    void every_definition_prints_data();
    void every_definition_prints();
    void the_chooser_rows_name_shipped_reports();
};

void test_shipped_definitions::every_definition_prints_data() {
    QTest::addColumn<QString>("file");
    const QDir shipped(qEnvironmentVariable("CORVANE_RESOURCES") + QStringLiteral("/reports"));
    for (const QString& file : shipped.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QTest::newRow(qPrintable(file)) << file;
}

void test_shipped_definitions::every_definition_prints() {
    QFETCH(QString, file);
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    run(QStringLiteral("UPDATE report_roster_week_beginning SET roster_week_beginning = '07 December 2026',"
                       " \"date\" = '2026-12-07 00:00:00', first_day_nr = 1, current_location_name = "
                       "'Harbour Street Bakehouse'"));
    const auto document = open_report(reports_folder_path() + file);
    QVERIFY(document->page_count() >= 1);
    const QString pdf = env.home() + QStringLiteral("out.pdf");
    write_report_pdf(*document, pdf);
    const QString text = pdf_text(pdf);
    QVERIFY2(text.contains(document->title), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Page 1 of %1").arg(document->page_count())), qPrintable(text));
    const QString words = text.simplified();
    // A time bar without rows has no heads to print.
    if (document->kind != report_kind::timebar || document->row_count > 0)
        for (const report_column& column : document->columns)
            if (!column.caption.isEmpty())
                QVERIFY2(words.contains(column.caption.left(6)),
                         qPrintable(column.caption + QStringLiteral(" in\n") + text));
    for (const QString& line : document->header)
        QVERIFY2(words.contains(line.simplified().left(20)),
                 qPrintable(line + QStringLiteral(" in\n") + text));
    // Definitions over the organisation's own tables print its rows.
    if (file.startsWith(QLatin1String("R04")))
        QVERIFY(text.contains(QLatin1String("Margaret Holloway")) &&
                text.contains(QLatin1String("Department: Bakery")));
    if (file.startsWith(QLatin1String("R13")))
        QVERIFY(text.contains(QLatin1String("Class")));
    if (file == QLatin1String("Location.rpt"))
        QVERIFY(text.contains(QLatin1String("Market Square Cafe")));
    CORVANE_VERIFY_BOXES(env);
}

void test_shipped_definitions::the_chooser_rows_name_shipped_reports() {
    test_environment env;
    use_shipped_reports(env);
    db::query q(QStringLiteral("SELECT Data FROM reference_field_value WHERE reference_table_id = 2"));
    q.exec();
    int rows = 0;
    while (q.next()) {
        ++rows;
        QVERIFY(!resolve_report_file(q.text(0) + QStringLiteral(".rpt")).isEmpty());
    }
    QVERIFY(rows >= 1);
}

CORVANE_TEST_MAIN(test_shipped_definitions)

} // namespace
} // namespace test_shipped_definitions_file

#include "test_shipped_definitions.moc"
