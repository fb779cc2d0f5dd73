// The report engine: definitions, the selection formula, where files may come from, the
// read-only check, number and time patterns, the layout pass and the PDF it draws.
#include "platform/db/database.h"
#include "reports/report_control.h"
#include "reports/report_definition.h"
#include "reports/report_engine.h"
#include "reports/report_errors.h"
#include "reports/report_files.h"
#include "reports/report_format.h"
#include "reports/report_layout.h"
#include "reports/report_painter.h"
#include "reports/report_text_metrics.h"
#include "reports/report_query.h"
#include "report_test_support.h"
#include "support/sql_helpers.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_report_engine_file {
namespace {

// Departments of a small table the formula tests select from.
const QByteArray departments_json = R"({
  "title": "Departments",
  "query": "SELECT d.Department_Id, d.Department_Name FROM Department AS d WHERE {selection}",
  "fields": {"Department.Department_Id": "d.Department_Id"},
  "order": ["d.Department_Id"],
  "columns": [{"field": "Department_Name", "caption": "Name", "width": 60}]
})";

// Returns the number of the run_time_error that run throws, or 0 when it returns normally. Any
// other exception type passes through to the test.
int error_number(const std::function<void()>& run) {
    try {
        run();
    } catch (const run_time_error& error) {
        return error.number();
    }
    return 0;
}

// Inserts departments 1..count named "Department 1", "Department 2" and so on. A count of zero or
// less inserts nothing.
void add_departments(int count) {
    for (int i = 1; i <= count; ++i)
        db::execute(
            QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (:id, :name)"),
            {{QStringLiteral(":id"), i}, {QStringLiteral(":name"), QStringLiteral("Department %1").arg(i)}});
}

// A report of `groups` groups of the given sizes over a table of our own.
report_document grouped_document(const QList<int>& sizes, bool page_break = false) {
    // The table is dropped first because one test may build several documents in the same
    // environment; pages_repeat_heads_and_count_pages builds two.
    run(QStringLiteral("DROP TABLE IF EXISTS layout_rows"));
    run(QStringLiteral("CREATE TABLE layout_rows (grp INTEGER, line TEXT, amount REAL)"));
    // All inserts are committed together at the commit below, before the definition's query reads
    // them.
    db::transaction rows;
    // Rows are named "row g.r" with 1-based group and row numbers, and each carries amount 1.5.
    // Group g's total is therefore 1.5 times its size.
    for (int g = 0; g < sizes.size(); ++g)
        for (int r = 0; r < sizes[g]; ++r)
            db::execute(QStringLiteral("INSERT INTO layout_rows (grp, line, amount) VALUES (:g, :l, 1.5)"),
                        {{QStringLiteral(":g"), g + 1},
                         {QStringLiteral(":l"), QStringLiteral("row %1.%2").arg(g + 1).arg(r + 1)}});
    rows.commit();
    // Ordering by grp then rowid keeps each group's rows in insertion order. The page_break flag
    // is spliced into the JSON as a bare true or false literal.
    report_definition d = parse_report_definition(
        QByteArray(
            R"({"title": "Layout", "query": "SELECT grp, line, amount FROM layout_rows WHERE {selection}",
            "order": ["grp", "rowid"],
            "groups": [{"key": "grp", "header": "Group {grp}", "footer": "Group total", "totals": ["amount"],
                        "page_break": )") +
            (page_break ? "true" : "false") +
            R"(}],
            "columns": [{"field": "line", "caption": "Line", "width": 60},
                        {"field": "amount", "caption": "Amount", "width": 30, "alignment": "right", "format": "00.00"}],
            "totals": ["amount"], "totals_label": "All groups"})",
        QStringLiteral("layout.rpt"));
    // An empty selection formula reads every row of layout_rows, and the layout gets no extra
    // parameters.
    report_text_context texts;
    return layout_report(d, read_report_rows(d, QString()), {}, texts);
}

// Exercises parsing, querying, formatting, layout, PDF output and report_control of the report
// engine, mostly through table-driven slots.
class test_report_engine : public QObject {
    Q_OBJECT

private slots:
    void selection_formula_data();
    void selection_formula();
    void file_names_stay_in_the_reports_folder_data();
    void file_names_stay_in_the_reports_folder();
    void only_one_read_only_select_runs_data();
    void only_one_read_only_select_runs();
    void a_definition_holding_delete_changes_nothing();
    void broken_definitions_are_refused_data();
    void broken_definitions_are_refused();
    void number_and_time_patterns_data();
    void number_and_time_patterns();
    void pages_repeat_heads_and_count_pages();
    void no_group_header_alone_at_the_foot_of_a_page_data();
    void no_group_header_alone_at_the_foot_of_a_page();
    void a_page_break_group_starts_each_page();
    void group_and_grand_totals();
    void heading_placeholders();
    void pdf_reads_back_with_page_numbers();
    void pdf_text_keeps_plain_letters_and_joined_arabic();
    void cells_wrap_at_blanks_but_keep_numbers_whole_data();
    void cells_wrap_at_blanks_but_keep_numbers_whole();
    void control_runs_and_reports_errors();
};

// Four departments exist, so "all" means 4 and "-1" means the formula must be refused. Examples:
// "<> 2" keeps 1, 3 and 4; ">= 2" keeps 2, 3 and 4; "> -1" keeps all four.
void test_report_engine::selection_formula_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("rows"); // -1: rejected

    QTest::newRow("empty selects all") << "" << 4;
    QTest::newRow("blank selects all") << "   " << 4;
    QTest::newRow("equal") << "{Department.Department_Id} = 2" << 1;
    // Field names match regardless of case, and blanks around the operator are optional.
    QTest::newRow("case of the name") << "{department.DEPARTMENT_ID}=3" << 1;
    QTest::newRow("not equal") << "{Department.Department_Id} <> 2" << 3;
    QTest::newRow("less") << "{Department.Department_Id} < 2" << 1;
    QTest::newRow("less or equal") << "{Department.Department_Id} <= 2" << 2;
    QTest::newRow("greater") << "{Department.Department_Id} > 2" << 2;
    QTest::newRow("greater or equal") << "{Department.Department_Id} >= 2" << 3;
    QTest::newRow("negative number") << "{Department.Department_Id} > -1" << 4;
    // Accepted formulas are a braced field, one comparison operator and a whole number. OR
    // clauses, trailing statements, quoted text, fractions and "==" are refused.
    QTest::newRow("or 1=1") << "{Department.Department_Id} = 1 OR 1=1" << -1;
    QTest::newRow("statement after") << "{Department.Department_Id} = 1; DELETE FROM Department" << -1;
    QTest::newRow("text value") << "{Department.Department_Id} = '1'" << -1;
    QTest::newRow("fraction") << "{Department.Department_Id} = 1.5" << -1;
    QTest::newRow("double equals") << "{Department.Department_Id} == 1" << -1;
    // Only fields listed in the definition's "fields" map are allowed. Here that is
    // Department.Department_Id alone, so Employee.Department_Id is unknown.
    QTest::newRow("unknown field") << "{Employee.Department_Id} = 1" << -1;
    QTest::newRow("no braces") << "Department.Department_Id = 1" << -1;
    QTest::newRow("SQL in the name") << "{Department.Department_Id OR 1} = 1" << -1;
}

void test_report_engine::selection_formula() {
    QFETCH(QString, formula);
    QFETCH(int, rows);
    test_environment env;
    add_departments(4);
    const report_definition d = parse_report_definition(departments_json, QStringLiteral("d.rpt"));
    // A refusal must carry err_report_formula and a description starting "formula rejected". QFAIL
    // catches a formula that was read without error.
    if (rows < 0) {
        try {
            read_report_rows(d, formula);
            QFAIL("the formula was accepted");
        } catch (const run_time_error& error) {
            QCOMPARE(error.number(), err_report_formula);
            QVERIFY(error.description().startsWith(QLatin1String("formula rejected")));
        }
    } else {
        QCOMPARE(read_report_rows(d, formula).rows.size(), rows);
    }
    // Department still holds four rows whether the formula was accepted or refused, including the
    // row that appends a DELETE.
    QCOMPARE(count_rows(QStringLiteral("Department")), 4);
    CORVANE_VERIFY_BOXES(env);
}

// "<folder>" is replaced by the reports folder path before lookup. A bare ".rpt" is refused, as
// are parent steps, subfolders, backslashes and paths outside the folder.
void test_report_engine::file_names_stay_in_the_reports_folder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("exact") << "Departments.rpt" << true;
    QTest::newRow("other case") << "DEPARTMENTS.RPT" << true;
    QTest::newRow("full path") << "<folder>Departments.rpt" << true;
    QTest::newRow("padded") << "  departments.rpt " << true;
    QTest::newRow("missing") << "R99-missing.rpt" << false;
    QTest::newRow("empty (chooser without a choice)") << ".rpt" << false;
    QTest::newRow("parent folder") << "../corvanedatabase/roster.kdb" << false;
    QTest::newRow("parent after the folder") << "<folder>../corvanedatabase/roster.kdb" << false;
    QTest::newRow("sub folder") << "sub/Departments.rpt" << false;
    QTest::newRow("backslash") << "..\\Departments.rpt" << false;
    QTest::newRow("absolute elsewhere") << "/etc/passwd" << false;
    QTest::newRow("dots alone") << ".." << false;
}

// Pointing the folder globals at the test's home makes reports_folder_path() lead into the test's
// own reports folder, where Departments.rpt is written.
void test_report_engine::file_names_stay_in_the_reports_folder() {
    QFETCH(QString, name);
    QFETCH(bool, found);
    test_environment env;
    set_folder_globals();
    g_home_directory = env.home();
    write_definition(env, QStringLiteral("Departments.rpt"), departments_json);
    name.replace(QLatin1String("<folder>"), reports_folder_path());
    if (found) {
        // Other case, padding and a full path all resolve to the stored name, "Departments.rpt",
        // inside the reports folder.
        QCOMPARE(resolve_report_file(name), reports_folder_path() + QStringLiteral("Departments.rpt"));
    } else {
        QCOMPARE(error_number([&] { resolve_report_file(name); }), err_report_file);
    }
}

// runs means check_read_only_query returns without throwing. A single SELECT or WITH query passes,
// even with one trailing semicolon. A second statement, a write, BEGIN, DROP or plain words are
// refused.
void test_report_engine::only_one_read_only_select_runs_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("runs");

    QTest::newRow("select") << "SELECT Department_Id FROM Department" << true;
    QTest::newRow("select with trailing semicolon") << "SELECT Department_Id FROM Department;" << true;
    QTest::newRow("with clause") << "WITH x AS (SELECT 1 AS a) SELECT a FROM x" << true;
    QTest::newRow("delete") << "DELETE FROM Department" << false;
    QTest::newRow("update") << "UPDATE Department SET Department_Name = 'x'" << false;
    QTest::newRow("two statements") << "SELECT 1; DELETE FROM Department" << false;
    QTest::newRow("begin") << "BEGIN" << false;
    QTest::newRow("drop") << "DROP TABLE Department" << false;
    QTest::newRow("not SQL") << "print the roster" << false;
}

void test_report_engine::only_one_read_only_select_runs() {
    QFETCH(QString, sql);
    QFETCH(bool, runs);
    test_environment env;
    add_departments(2);
    QCOMPARE(error_number([&] { check_read_only_query(sql); }), runs ? 0 : err_report_query);
    // Department keeps both rows whether the check accepted or refused the text.
    QCOMPARE(count_rows(QStringLiteral("Department")), 2);
}

// A definition whose query is a DELETE fails in control.action(1) with err_report_query. The three
// departments remain, and the control keeps no document.
void test_report_engine::a_definition_holding_delete_changes_nothing() {
    test_environment env;
    set_folder_globals();
    g_home_directory = env.home();
    add_departments(3);
    write_definition(env, QStringLiteral("Wipe.rpt"), R"({"title": "Wipe", "query": "DELETE FROM Department",
        "columns": [{"field": "x", "caption": "x"}]})");
    report_control control;
    control.report_file_name = reports_folder_path() + QStringLiteral("Wipe.rpt");
    QCOMPARE(error_number([&] { control.action(1); }), err_report_query);
    QCOMPARE(count_rows(QStringLiteral("Department")), 3);
    QVERIFY(!control.last_document());
}

// Each case breaks one need of the parser: JSON text, an object at the top, a title, a query,
// columns, a known kind, and a key for every group.
void test_report_engine::broken_definitions_are_refused_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("title: x");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("no title") << QByteArray(R"({"query": "SELECT 1 AS a", "columns": [{"field": "a"}]})");
    QTest::newRow("no query") << QByteArray(R"({"title": "t", "columns": [{"field": "a"}]})");
    QTest::newRow("no columns") << QByteArray(R"({"title": "t", "query": "SELECT 1 AS a"})");
    QTest::newRow("unknown kind") << QByteArray(
        R"({"title": "t", "kind": "pie", "query": "SELECT 1 AS a", "columns": [{"field": "a"}]})");
    QTest::newRow("group without key") << QByteArray(
        R"({"title": "t", "query": "SELECT 1 AS a", "groups": [{}], "columns": [{"field": "a"}]})");
}

// Every broken definition must fail with err_report_definition.
void test_report_engine::broken_definitions_are_refused() {
    QFETCH(QByteArray, json);
    QCOMPARE(error_number([&] { parse_report_definition(json, QStringLiteral("x.rpt")); }),
             err_report_definition);
}

// "00.00" pads the whole part to two digits, keeps longer whole parts (123.25), rounds to two
// places (7.456 gives 07.46), puts the sign before the padding (-02.50) and reads numeric text. An
// empty pattern drops a zero fraction (8.0 gives 8) and trims text.
void test_report_engine::number_and_time_patterns_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");

    QTest::newRow("00.00 pads") << QVariant(7.5) << "00.00"
                                << "07.50";
    QTest::newRow("00.00 keeps hundreds") << QVariant(123.25) << "00.00"
                                          << "123.25";
    QTest::newRow("00.00 rounds") << QVariant(7.456) << "00.00"
                                  << "07.46";
    QTest::newRow("00.00 thousands") << QVariant(1234.5) << "00.00"
                                     << "1234.50";
    QTest::newRow("00.00 zero") << QVariant(0) << "00.00"
                                << "00.00";
    QTest::newRow("00.00 negative") << QVariant(-2.5) << "00.00"
                                    << "-02.50";
    QTest::newRow("00.00 number as text") << QVariant(QStringLiteral("7.5")) << "00.00"
                                          << "07.50";
    QTest::newRow("##0.0000") << QVariant(0.75) << "##0.0000"
                              << "0.7500";
    QTest::newRow("##0.0000 ratio above 1") << QVariant(1.3333333) << "##0.0000"
                                            << "1.3333";
    // "hh:nn" turns a dotted time, a colon time or a date-time into hours:minutes. Text that is no
    // time, such as "-", passes through unchanged.
    QTest::newRow("hh:nn from point") << QVariant(QStringLiteral("08.30")) << "hh:nn"
                                      << "08:30";
    QTest::newRow("hh:nn stays") << QVariant(QStringLiteral("23:45")) << "hh:nn"
                                 << "23:45";
    QTest::newRow("hh:nn date-time") << QVariant(QStringLiteral("2026-12-07 06:15:00")) << "hh:nn"
                                     << "06:15";
    QTest::newRow("hh:nn dash") << QVariant(QStringLiteral("-")) << "hh:nn"
                                << "-";
    QTest::newRow("plain fraction") << QVariant(7.5) << ""
                                    << "7.5";
    QTest::newRow("plain whole") << QVariant(8.0) << ""
                                 << "8";
    QTest::newRow("plain text trimmed") << QVariant(QStringLiteral(" O'Neil ")) << ""
                                        << "O'Neil";
    // A null value gives empty text even when a pattern is set.
    QTest::newRow("null") << QVariant() << "00.00"
                          << "";
}

void test_report_engine::number_and_time_patterns() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(format_report_value(value, format), text);
}

// Ten rows fit one page and 200 rows take at least three. Every page must start with the column
// heads "Line" and "Amount". The summed band heights may not exceed report_body_height, with 1e-6
// of slack for the floating sums. Counting row bands over all pages must give exactly 200, so none
// are lost or repeated at a break.
void test_report_engine::pages_repeat_heads_and_count_pages() {
    test_environment env;
    const report_document one = grouped_document({10});
    QCOMPARE(one.page_count(), 1);
    const report_document many = grouped_document({200});
    QVERIFY(many.page_count() >= 3);
    int rows = 0;
    for (const report_page& page : many.pages) {
        QVERIFY(!page.bands.isEmpty());
        QCOMPARE(page.bands.first().kind, report_band_kind::column_heads);
        QCOMPARE(page.bands.first().cells, QStringList({QStringLiteral("Line"), QStringLiteral("Amount")}));
        double height = 0;
        for (const report_band& band : page.bands) {
            height += band.height;
            rows += band.kind == report_band_kind::row ? 1 : 0;
        }
        QVERIFY2(height <= report_body_height(many) + 1e-6, "a page holds more than its body");
    }
    QCOMPARE(rows, 200);
}

// The first group's size runs 30, 33, … 48, making seven cases. That shifts where the later
// headers of the fixed size list fall on a page.
void test_report_engine::no_group_header_alone_at_the_foot_of_a_page_data() {
    QTest::addColumn<QList<int>>("sizes");
    // Group sizes chosen so that headers fall at every position of a page.
    for (int first = 30; first <= 48; first += 3)
        QTest::addRow("first group of %d", first) << QList<int>{first, 3, 2, 40, 1, 1, 1, 30};
}

// No page may end on a group header or on column heads. Each such band must be followed on its
// page by at least one more band.
void test_report_engine::no_group_header_alone_at_the_foot_of_a_page() {
    QFETCH(QList<int>, sizes);
    test_environment env;
    const report_document document = grouped_document(sizes);
    QVERIFY(document.page_count() >= 2);
    for (const report_page& page : document.pages) {
        QVERIFY(page.bands.last().kind != report_band_kind::group_header);
        QVERIFY(page.bands.last().kind != report_band_kind::column_heads);
    }
}

// With page_break set, groups of 3, 2 and 4 rows make exactly 3 pages. Band 0 of each page is the
// column heads, so band 1 must be that page's group header, "Group 1" to "Group 3". value()
// returns a default band when one is missing, so the compare fails instead of reading past the
// list.
void test_report_engine::a_page_break_group_starts_each_page() {
    test_environment env;
    const report_document document = grouped_document({3, 2, 4}, true);
    QCOMPARE(document.page_count(), 3);
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(document.pages[p].bands.value(1).kind, report_band_kind::group_header);
        QCOMPARE(document.pages[p].bands.value(1).cells.value(0), QStringLiteral("Group %1").arg(p + 1));
    }
}

// Groups of 3 and 2 rows at 1.5 each total 4.5 and 3.0, shown through the column's "00.00" pattern
// as 04.50 and 03.00. The grand total, 7.50, carries the "All groups" label. Cells are joined by
// '|' to compare label and amount together.
void test_report_engine::group_and_grand_totals() {
    test_environment env;
    const report_document document = grouped_document({3, 2});
    QStringList footers;
    QStringList totals;
    for (const report_band& band : document.pages.first().bands) {
        if (band.kind == report_band_kind::group_footer)
            footers << band.cells.join(u'|');
        if (band.kind == report_band_kind::totals)
            totals << band.cells.join(u'|');
    }
    QCOMPARE(footers,
             QStringList({QStringLiteral("Group total|04.50"), QStringLiteral("Group total|03.00")}));
    QCOMPARE(totals, QStringList({QStringLiteral("All groups|07.50")}));
}

// The week row gets a week text, the date 2007-03-05, first_day_nr 3 and a location name with two
// apostrophes. Placeholders match table and column names regardless of case.
void test_report_engine::heading_placeholders() {
    test_environment env;
    run(QStringLiteral(
        "UPDATE report_roster_week_beginning SET roster_week_beginning = '05 March 2007',"
        " \"date\" = '2007-03-05 00:00:00', first_day_nr = 3, current_location_name = 'O''Neil''s'"));
    report_text_context texts;
    QCOMPARE(texts.expand(QStringLiteral("Week {report_roster_week_beginning.roster_week_beginning} at "
                                         "{REPORT_ROSTER_WEEK_BEGINNING.Current_Location_Name}")),
             QStringLiteral("Week 05 March 2007 at O'Neil's"));
    // With these values, day names start at Wednesday for day 1, so day 7 is Tuesday.
    // {roster_date:2} is the day after the stored date, 06 March 2007.
    QCOMPARE(texts.expand(QStringLiteral("{roster_day:1} {roster_day:7} {roster_date:2}")),
             QStringLiteral("Wednesday Tuesday 06 March 2007"));
    // Names that are not the schema's read nothing, and page numbers wait for the painter.
    QCOMPARE(texts.expand(QStringLiteral("[{Employee.No_Such}{No_Table.x}] {page}/{pages}")),
             QStringLiteral("[] {page}/{pages}"));
}

// Groups of 60 and 30 rows fill two pages, so the painter resolves the footer into "Page 1 of 2"
// and "Page 2 of 2". The text also holds the title, the last row "row 2.30" and the totals label.
// Writing into a folder that does not exist fails with err_report_output.
void test_report_engine::pdf_reads_back_with_page_numbers() {
    test_environment env;
    const report_document document = grouped_document({60, 30});
    QCOMPARE(document.page_count(), 2);
    const QString pdf = env.home() + QStringLiteral("layout.pdf");
    write_report_pdf(document, pdf);
    const QString text = pdf_text(pdf);
    QVERIFY2(text.contains(QLatin1String("Page 1 of 2")) && text.contains(QLatin1String("Page 2 of 2")),
             qPrintable(text));
    QVERIFY(text.contains(QLatin1String("Layout")));
    QVERIFY(text.contains(QLatin1String("row 2.30")));
    QVERIFY(text.contains(QLatin1String("All groups")));
    QCOMPARE(error_number(
                 [&] { write_report_pdf(document, env.home() + QStringLiteral("no/such/folder/x.pdf")); }),
             err_report_output);
}

// Latin text is written letter by letter, without the cosmetic ligatures a search would miss
// ("fi" in Whitfield); Arabic is still shaped, its letters in their joined forms.
void test_report_engine::pdf_text_keeps_plain_letters_and_joined_arabic() {
    test_environment env;
    const QString arabic = QStringLiteral("\u0633\u0644\u0645\u0649 \u062D\u062F\u0627\u062F");
    db::execute(
        QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (1, :a), (2, :b)"),
        {{QStringLiteral(":a"), QStringLiteral("Grace Whitfield")}, {QStringLiteral(":b"), arabic}});
    const report_definition d = parse_report_definition(departments_json, QStringLiteral("departments.rpt"));
    report_text_context texts;
    const QString pdf = env.home() + QStringLiteral("names.pdf");
    write_report_pdf(layout_report(d, read_report_rows(d, QString()), {}, texts), pdf);
    // Text read without normalisation, so a ligature or a joined Arabic form in the PDF shows up
    // as its own character.
    const QString text = pdf_text_as_written(pdf);
    QVERIFY2(text.contains(QLatin1String("Grace Whitfield")), qPrintable(text));
    // U+FB01 is Unicode's single-character fi ligature. Its absence means "Whitfield" was written
    // letter by letter.
    QVERIFY2(!text.contains(QChar(0xFB01)), qPrintable(text));
    // Joined: the letters come back as their initial, medial and final forms.
    const auto joined = [](QChar c) { return c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFC; };
    QVERIFY2(std::any_of(text.cbegin(), text.cend(), joined), qPrintable(text));
    // NFKC maps the joined forms back to base letters. The test accepts the whole Arabic name or
    // its second word alone.
    QVERIFY2(pdf_text(pdf).contains(arabic) ||
                 pdf_text(pdf).contains(QStringLiteral("\u062D\u062F\u0627\u062F")),
             qPrintable(text));
}

// A cell's text is broken at blanks into lines that fit its column, but never between the digit
// groups of a number (a phone number, a thousands group): the number moves to the next line whole.
void test_report_engine::cells_wrap_at_blanks_but_keep_numbers_whole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("whole"); // each on one line
    QTest::newRow("fits") << "Grace Whitfield" << 60.0 << QStringList{"Grace Whitfield"};
    QTest::newRow("a phone number after words")
        << "Peter Holloway (husband) 0412 555 901" << 52.0 << QStringList{"0412 555 901"};
    QTest::newRow("thousands") << "Stock on hand 12 500 units" << 25.0 << QStringList{"12 500"};
    // A word wider than the column has no blank to break at, so it stays on one over-wide line.
    QTest::newRow("a word wider than the column")
        << "Holloway-Fitzgerald" << 10.0 << QStringList{"Holloway-Fitzgerald"};
}

// Wraps text with the body font and checks the line breaks against width and the whole parts.
void test_report_engine::cells_wrap_at_blanks_but_keep_numbers_whole() {
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QStringList, whole);
    const QString wrapped = wrap_report_text(text, width, report_metrics::body_font);
    const QStringList lines = wrapped.split(u'\n');
    // Joining the lines with blanks must give the input back, which proves breaks only replace
    // blanks and drop nothing.
    QCOMPARE(lines.join(u' '), text); // nothing lost, broken only at blanks
    // Only lines holding a blank must fit within width. A single word, or a number kept whole, may
    // overflow its column.
    for (const QString& line : lines)
        if (line.contains(u' ')) // a line of several words fits
            QVERIFY2(report_text_width(line, report_metrics::body_font) <= width, qPrintable(wrapped));
    for (const QString& part : whole)
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString& line) { return line.contains(part); }),
                 qPrintable(wrapped));
}

// recording_previews installs itself as the preview service, so each successful action(1) is
// recorded in previews.shown instead of being shown. The formula ">= 2" over departments 1 to 3
// keeps 2 rows.
void test_report_engine::control_runs_and_reports_errors() {
    test_environment env;
    recording_previews previews;
    set_folder_globals();
    g_home_directory = env.home();
    add_departments(3);
    write_definition(env, QStringLiteral("Departments.rpt"), departments_json);
    report_control control;
    control.report_file_name = reports_folder_path() + QStringLiteral("Departments.rpt");
    control.selection_formula = QStringLiteral("{Department.Department_Id} >= 2");
    control.action(1);
    QCOMPARE(previews.shown.size(), 1);
    QCOMPARE(previews.shown.first()->row_count, 2);
    // Settings keep their values: the next run reads the same formula.
    control.action(1);
    QCOMPARE(previews.shown.last()->row_count, 2);

    // A file that does not exist must fail with err_report_file. report_error_text builds the
    // number line, a carriage return, the description, then each extra line after a blank CRLF
    // pair. After the failure, shown still holds only the two earlier documents.
    control.report_file_name = reports_folder_path() + QStringLiteral("Nothing.rpt");
    try {
        control.action(1);
        QFAIL("a missing file ran");
    } catch (const run_time_error& error) {
        QCOMPARE(error.number(), err_report_file);
        QCOMPARE(report_error_text(error.number(), error.description(),
                                   {QStringLiteral("db"), QStringLiteral("file")}),
                 QStringLiteral("Error#: 20501.\r") + error.description() +
                     QStringLiteral("\r\n\r\ndb\r\n\r\nfile"));
    }
    QCOMPARE(previews.shown.size(), 2);
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_MAIN(test_report_engine)

} // namespace
} // namespace test_report_engine_file

#include "test_report_engine.moc"
