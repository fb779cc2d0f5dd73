// Every shipped report definition runs over the sample organisation and prints: its title, the
// heading row, its captions and the page count read back from the PDF.
#include "platform/db/database.h"
#include "reports/report_engine.h"
#include "reports/report_files.h"
#include "reports/report_painter.h"
#include "reports/report_text_metrics.h"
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

// Runs every shipped report definition end to end and checks the laid-out heads and rows of five
// of them for cut or crowded text; each _data slot fills the rows that QTest runs its namesake
// once for.
class test_shipped_definitions : public QObject {
    Q_OBJECT

private slots:
    // One row per plain *.rpt file in the reports folder under the CORVANE_RESOURCES directory,
    // named after the file.
    void every_definition_prints_data();
    void every_definition_prints();
    // Every report name held in reference table 2 must resolve to a definition file.
    void the_chooser_rows_name_shipped_reports();
    void nothing_is_cut_or_crowded_data();
    // Fails with the whole list of faults, then checks that the expected words reach the PDF.
    void nothing_is_cut_or_crowded();
};

namespace {

// Texts nearer than this read as one.
constexpr double least_gap_mm = 1.8;

// The faults of the heads and rows as the painter sets them: a line wider than its column leaves
// room for (the painter would cut it), a number broken over two lines, and the texts of
// neighbouring cells nearer than the least gap.
QStringList cut_or_crowded(const report_document& document) {
    namespace m = report_metrics;
    // Faults are collected rather than failing on the first, so one run reports every bad cell,
    // once for each band it appears in.
    QStringList faults;
    for (const report_page& page : document.pages)
        for (const report_band& band : page.bands) {
            // Only column heads and data rows are measured; all other bands are skipped.
            if (band.kind != report_band_kind::column_heads && band.kind != report_band_kind::row)
                continue;
            // Heads are measured bold and rows regular, both in the body font.
            const bool bold = band.kind == report_band_kind::column_heads;
            // x is the current column's left edge: it starts at the page margin and moves right by
            // each column's width.
            double x = m::margin;
            // A negative end means no text has been seen yet in this band, so the band's first
            // text can never be called crowded.
            double previous_end = -1;
            QString previous;
            for (int i = 0; i < document.columns.size(); ++i) {
                const report_column& column = document.columns[i];
                // value() gives an empty string when the band has fewer cells than there are
                // columns, so missing cells read as blank.
                const QString cell = band.cells.value(i);
                double widest = 0;
                // A cell is as wide as its widest line: "Emergency\nContact" is measured by
                // "Emergency".
                const QStringList lines = cell.split(u'\n');
                for (const QString& line : lines)
                    widest = std::max(widest, report_text_width(line, m::body_font, bold));
                // Neighbouring lines that end and start with a digit, as in "12\n30", count as a
                // broken number; "Shift\n2" does not.
                for (int l = 1; l < lines.size(); ++l)
                    if (!lines[l - 1].isEmpty() && lines[l - 1].back().isDigit() && !lines[l].isEmpty() &&
                        lines[l].front().isDigit())
                        faults << QStringLiteral("number broken: \"%1\"").arg(cell);
                // The room for text is the column width less one inset at each side.
                if (widest > column.width - 2 * m::cell_inset)
                    faults << QStringLiteral("cut: \"%1\"").arg(cell);
                // Left text starts one inset in, right text ends one inset before the column's
                // edge, and centred text is centred on the full width.
                double start = x + m::cell_inset;
                if (column.alignment == report_alignment::right)
                    start = x + column.width - m::cell_inset - widest;
                else if (column.alignment == report_alignment::centre)
                    start = x + (column.width - widest) / 2;
                // Blank cells neither raise a fault nor move the neighbour, so a text is compared
                // with the nearest non-empty cell to its left, even across an empty column.
                if (widest > 0) {
                    // Example: a text ending at 50.0 mm and the next starting at 51.5 mm leave 1.5
                    // mm, under 1.8 mm, so the pair is crowded.
                    if (previous_end >= 0 && start - previous_end < least_gap_mm)
                        faults << QStringLiteral("crowded: \"%1\" \"%2\"").arg(previous, cell);
                    previous_end = start + widest;
                    previous = cell;
                }
                // The width is added for blank cells too, keeping later columns at their laid-out
                // positions.
                x += column.width;
            }
        }
    return faults;
}

} // namespace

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
    // The week-beginning work table gets a fixed week, first day and location, so every run's
    // headers read the same.
    run(QStringLiteral("UPDATE report_roster_week_beginning SET roster_week_beginning = '07 December 2026',"
                       " \"date\" = '2026-12-07 00:00:00', first_day_nr = 1, current_location_name = "
                       "'Harbour Street Bakehouse'"));
    const auto document = open_report(reports_folder_path() + file);
    QVERIFY(document->page_count() >= 1);
    // The PDF goes into the environment's home; every later check reads its extracted text.
    const QString pdf = env.home() + QStringLiteral("out.pdf");
    write_report_pdf(*document, pdf);
    const QString text = pdf_text(pdf);
    QVERIFY2(text.contains(document->title), qPrintable(text));
    // Only the first page's footer is checked; for three pages it must read "Page 1 of 3".
    QVERIFY2(text.contains(QStringLiteral("Page 1 of %1").arg(document->page_count())), qPrintable(text));
    // Line breaks and runs of spaces become single spaces, so captions and header lines broken
    // over lines still match.
    const QString words = text.simplified();
    // A time bar without rows has no heads to print.
    if (document->kind != report_kind::timebar || document->row_count > 0)
        for (const report_column& column : document->columns)
            if (!column.caption.isEmpty())
                QVERIFY2(words.contains(column.caption.left(6)),
                         qPrintable(column.caption + QStringLiteral(" in\n") + text));
    // A header line must appear by its first 20 simplified characters; a caption only needs its
    // first six.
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
    // Data holds report names without the extension.
    db::query q(QStringLiteral("SELECT Data FROM reference_field_value WHERE reference_table_id = 2"));
    q.exec();
    int rows = 0;
    while (q.next()) {
        ++rows;
        QVERIFY(!resolve_report_file(q.text(0) + QStringLiteral(".rpt")).isEmpty());
    }
    // At least one row is required, so an empty table cannot pass by giving nothing to check.
    QVERIFY(rows >= 1);
}

// Long location names, the extra fields' own labels as heads and the sign-on sheet's boxes: with
// rows like the sample week's, every report lays its heads and rows out so nothing is cut and no
// two texts run together.
void test_shipped_definitions::nothing_is_cut_or_crowded_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    // Each row pairs a definition with words its PDF must hold; R16 to R18 must show the long
    // location name inserted below.
    QTest::newRow("R03") << "R03-CORVANE-EmployeeDetails.rpt" << QStringList{"Phone", "Emergency Contact"};
    QTest::newRow("R09") << "R09-CORVANE-SignIn.rpt" << QStringList{"Signature on"};
    QTest::newRow("R16") << "R16-CORVANE-EmployeeTimeSlotDescription.rpt" << QStringList{"Bakehouse"};
    QTest::newRow("R17") << "R17-CORVANE-EmployeeTimeSlotDescriptionByDepartment.rpt"
                         << QStringList{"Bakehouse"};
    QTest::newRow("R18") << "R18-CORVANE-EmployeeTimeSlotDescriptionCR11.rpt" << QStringList{"Bakehouse"};
}

void test_shipped_definitions::nothing_is_cut_or_crowded() {
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    run(QStringLiteral("UPDATE report_roster_week_beginning SET roster_week_beginning = '07 December 2026',"
                       " \"date\" = '2026-12-07 00:00:00', first_day_nr = 1, current_location_name = "
                       "'Harbour Street Bakehouse'"));
    // Two Monday rows, e.g. employee 4 from 06:00 to 14:30 for 8.0 hours, give the rows something
    // to lay out.
    run(QStringLiteral("INSERT INTO report_monday (employee_Id, \"1_From\", \"1_To\", hours_on, day_nr)"
                       " VALUES (4, '06:00', '14:30', 8.0, 1), (14, '07:00', '15:00', 7.5, 1)"));
    // Employee 4 gets two day-1 slots at the long location name; the other days' starts are empty,
    // so they stay free.
    run(QStringLiteral(
        "INSERT INTO report_timeslot_description (employee_id, sequence_nr, day1_start, day1_finish,"
        " day1_description1, day1_description2, day2_start, day3_start, day4_start, day5_start, day6_start,"
        " day7_start) VALUES (4, 1, '06:00', '10:30', 'Harbour Street Bakehouse', 'Shift Supervisor', '', '',"
        " '', '', '', ''), (4, 2, '11:00', '14:30', 'Harbour Street Bakehouse', 'Shift Supervisor', '', '', "
        "'',"
        " '', '', '')"));
    // R17 is opened with a department selection formula, the others with an empty one.
    const auto document = open_report(
        reports_folder_path() + file,
        file.startsWith(QLatin1String("R17")) ? QStringLiteral("{Department.Department_Id} = 2") : QString());
    // The layout is checked straight from the laid-out document, before any PDF is written.
    const QStringList faults = cut_or_crowded(*document);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QString pdf = env.home() + QStringLiteral("out.pdf");
    write_report_pdf(*document, pdf);
    const QString text = pdf_text(pdf);
    for (const QString& word : expected)
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" in\n") + text));
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_MAIN(test_shipped_definitions)

} // namespace
} // namespace test_shipped_definitions_file

#include "test_shipped_definitions.moc"
