// The main window's master-data reports: which definition, data file and formula each command
// hands its control, and what happens around the run.
#include "app/folders.h"
#include "data/ztable_department.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "reports/report_control.h"
#include "reports/report_files.h"
#include "reports/report_query.h"
#include "reports/report_test_support.h"
#include "shell/main_menu_handlers.h"
#include "shell/main_report_runs.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_main_report_runs_file {
namespace {

class recording_actions final : public main_window_actions {
public:
    // Tests compare the whole list, so both the order and the count of calls matter, not just
    // their presence.
    QStringList calls;
    // Only dialog_cancelled changes the answer; any other value makes pick return picked_id.
    int pick_answer = dialog_ok;
    int picked_id = 0;

    void hide_workflow_panel() override { calls << QStringLiteral("hide panel"); }
    void show_pictorial_workflow() override { calls << QStringLiteral("show workflow"); }
    void close_help_pane() override { calls << QStringLiteral("close help"); }
    std::optional<int> pick_employee_by_name() override { return std::nullopt; }
    void open_window(const QString& window_name, const window_input& /*input*/) override {
        calls << QStringLiteral("open ") + window_name;
    }
    // The record id is dropped, so a record window is logged exactly like a plain open of that
    // window.
    void open_record_window(const QString& window_name, int) override { open_window(window_name, {}); }
    std::optional<int> pick(const QString& caption, const QString& table, const QString& label_field,
                            const QString& id_field, const QString& where) override {
        // The six parts are joined with '|', so an empty where clause leaves a trailing '|'.
        // Caption, table, label and id of Department, Department, Department_Name and
        // Department_Id with no where give exactly pick_department.
        calls << QStringList{QStringLiteral("pick"), caption, table, label_field, id_field, where}.join(u'|');
        if (pick_answer == dialog_cancelled)
            return std::nullopt;
        return picked_id;
    }
    std::optional<QString> pick_file(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

// What the control held when the engine showed its preview.
struct shown_run {
    // The first of the control's data files, or an empty string when the control names none, as in
    // the location listing.
    QString data_file;
    // Only the last path segment of the definition's path, so rows compare against bare report
    // names while the full path is checked on the control itself.
    QString file;
    QString formula;
    int rows;
    QVariantList copy_values; // copy_query's first row, read from the report's own copy
};

// Installs itself as the report preview service for its lifetime and puts the previous service
// back when destroyed. Copying is deleted so that restore happens once. Each shown preview appends
// one shown_run.
class capturing_previews final : public report_preview_service {
public:
    // The control is held by reference and read inside show_preview, so each run records what the
    // command had set at preview time, not what is left after the command returns.
    explicit capturing_previews(const report_control& control)
        : control_(control), previous_(set_report_preview_service(this)) {}
    ~capturing_previews() override { set_report_preview_service(previous_); }
    capturing_previews(const capturing_previews&) = delete;
    capturing_previews& operator=(const capturing_previews&) = delete;

    void show_preview(std::shared_ptr<const report_document> document, std::shared_ptr<QPrinter>,
                      const QString&) override {
        // Built with empty copy_values, which are filled only when copy_query is set. value(0)
        // yields an empty list if that query returns no rows.
        runs << shown_run{control_.data_files.value(0),
                          control_.report_file_name.section(u'/', -1),
                          control_.selection_formula,
                          document->row_count,
                          {}};
        if (!copy_query.isEmpty())
            runs.last().copy_values = read_report_query(copy_query).rows.value(0);
    }
    // Accepts every printer choice without showing anything.
    bool select_printer(QPrinter&) override { return true; }

    QList<shown_run> runs;
    // Read while the report is shown, from the copy of the file its command filled and printed.
    QString copy_query;

private:
    const report_control& control_;
    // Whatever service was installed before this one. Nested instances must be destroyed in
    // reverse order for the right one to end up installed.
    report_preview_service* previous_;
};

using command = void (*)(main_window_actions&, report_control&);

// The exact log line recording_actions writes for the department pick these commands make.
const QString pick_department = QStringLiteral("pick|Department|Department|Department_Name|Department_Id|");

class test_main_report_runs : public QObject {
    Q_OBJECT

private slots:
    void each_command_runs_its_report_data();
    void each_command_runs_its_report();
    void a_cancelled_pick_ends_silently_data();
    void a_cancelled_pick_ends_silently();
    void a_department_without_employees_prints_nothing();
    void cancelling_the_preparation_prints_nothing();
    void a_cancel_left_by_an_earlier_dialog_does_not_stop_the_preparation();
    void a_failing_run_is_reported_data();
    void a_failing_run_is_reported();
    void the_hidden_location_listing_names_no_data_file();
};

// One row per command: the function stored as void* and cast back to command in the test, the
// definition it must print, the selection formula expected on the control at preview, whether it
// picks a department and whether it first shows the one-minute note.
void test_main_report_runs::each_command_runs_its_report_data() {
    QTest::addColumn<void*>("command_pointer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("picks");
    QTest::addColumn<bool>("notice");
    const QString listing = QLatin1String(employee_listing_report);
    const QString details = QLatin1String(employee_details_report);
    QTest::newRow("by employee name") << reinterpret_cast<void*>(&Sorted_by_Department_Employee_Name)
                                      << listing << QString() << false << false;
    // Both sort commands print the one definition; its own order is department, class, name.
    QTest::newRow("by class name") << reinterpret_cast<void*>(&Sorted_by_Department_Class_Name) << listing
                                   << QString() << false << false;
    // With picked_id 2, the listing narrows on the Department table's id, while the details
    // command below narrows on Employee.Department_Id.
    QTest::newRow("listing of a department")
        << reinterpret_cast<void*>(&Emp_List_For_Department) << listing
        << QStringLiteral("{Department.Department_Id} = 2") << true << false;
    QTest::newRow("details of all") << reinterpret_cast<void*>(&Employee_Details_All_Employees) << details
                                    << QString() << false << true;
    QTest::newRow("details of a department")
        << reinterpret_cast<void*>(&Employee_Details_For_Department) << details
        << QStringLiteral("{Employee.Department_Id} = 2") << true << true;
    QTest::newRow("class details") << reinterpret_cast<void*>(&List_Class_Details)
                                   << QString::fromLatin1(class_details_report) << QString() << false
                                   << false;
}

// Each command must preview exactly once, against the database file, with its own definition and
// formula and at least one row. It must then leave the full definition path on the control and
// clear the formula. Its window calls must be hide panel, the department pick if it makes one,
// then show workflow.
void test_main_report_runs::each_command_runs_its_report() {
    QFETCH(void*, command_pointer);
    QFETCH(QString, file);
    QFETCH(QString, formula);
    QFETCH(bool, picks);
    QFETCH(bool, notice);
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    report_control control;
    // A formula left on the control by an earlier run never narrows this one.
    control.selection_formula = QStringLiteral("{Department.Department_Id} = 4");
    capturing_previews previews(control);
    recording_actions window;
    // Department 2 matches the formulas expected in the data rows.
    window.picked_id = 2;
    // Only the details commands announce their long run; the others must show no box.
    if (notice)
        env.boxes().expect(QStringLiteral("Note: This report will take about a minute to process the data."));

    reinterpret_cast<command>(command_pointer)(window, control);

    QCOMPARE(previews.runs.size(), 1);
    QCOMPARE(previews.runs[0].file, file);
    QCOMPARE(previews.runs[0].data_file, db::database_path());
    QCOMPARE(previews.runs[0].formula, formula);
    // The sample database has rows for every one of these reports, so an empty document would mean
    // the wrong data or formula.
    QVERIFY(previews.runs[0].rows > 0);
    QCOMPARE(control.report_file_name, reports_folder_path() + file);
    // Cleared even when the run itself used a formula.
    QVERIFY(control.selection_formula.isEmpty());
    QStringList expected{QStringLiteral("hide panel")};
    if (picks)
        expected << pick_department;
    expected << QStringLiteral("show workflow");
    QCOMPARE(window.calls, expected);
    CORVANE_VERIFY_BOXES(env);
}

// Only the two commands that pick a department can be cancelled at the pick.
void test_main_report_runs::a_cancelled_pick_ends_silently_data() {
    QTest::addColumn<void*>("command_pointer");
    QTest::newRow("listing") << reinterpret_cast<void*>(&Emp_List_For_Department);
    QTest::newRow("details") << reinterpret_cast<void*>(&Employee_Details_For_Department);
}

// A cancel says nothing about any department, not even one without employees.
void test_main_report_runs::a_cancelled_pick_ends_silently() {
    QFETCH(void*, command_pointer);
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    // Department 9 has no employees. If the cancel were ignored, the details command would go on
    // to its empty-department message, which the test does not expect.
    run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code) "
                       "VALUES (9, 'Empty', 'EMP')"));
    report_control control;
    capturing_previews previews(control);
    recording_actions window;
    window.picked_id = 9;
    // A cancelled pick returns nothing, so picked_id 9 is never handed to the command.
    window.pick_answer = dialog_cancelled;

    reinterpret_cast<command>(command_pointer)(window, control);

    QVERIFY(previews.runs.isEmpty());
    // Even after a cancel, the command ends by showing the workflow again.
    QCOMPARE(window.calls.last(), QStringLiteral("show workflow"));
    CORVANE_VERIFY_BOXES(env);
}

// Picking a department with no employees must stop the details command with one message, before
// any progress window or preview, and leave no formula behind.
void test_main_report_runs::a_department_without_employees_prints_nothing() {
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code) "
                       "VALUES (9, 'Empty', 'EMP')"));
    report_control control;
    capturing_previews previews(control);
    recording_actions window;
    window.picked_id = 9;
    env.boxes().expect(QStringLiteral("There are no Employees for this Department"));

    Employee_Details_For_Department(window, control);

    QVERIFY(previews.runs.isEmpty());
    // No progress window means the employee check runs before the data preparation starts.
    QVERIFY(env.progress().windows().isEmpty());
    QVERIFY(control.selection_formula.isEmpty());
    CORVANE_VERIFY_BOXES(env);
}

// Cancelling in the progress window after the first value ends the run. One progress window is
// shown, nothing is previewed, the formula is cleared and the workflow is shown again.
void test_main_report_runs::cancelling_the_preparation_prints_nothing() {
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    report_control control;
    capturing_previews previews(control);
    recording_actions window;
    window.picked_id = 2;
    env.progress().cancel_after_values(1);
    env.boxes().expect(QStringLiteral("Note: This report will take about a minute"));

    Employee_Details_For_Department(window, control);

    QVERIFY(previews.runs.isEmpty());
    QCOMPARE(env.progress().windows().size(), 1);
    QVERIFY(control.selection_formula.isEmpty());
    QCOMPARE(window.calls.last(), QStringLiteral("show workflow"));
    CORVANE_VERIFY_BOXES(env);
}

void test_main_report_runs::a_cancel_left_by_an_earlier_dialog_does_not_stop_the_preparation() {
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    // Stale print texts and overwritten day names in the database file, which the report's own
    // copy must not carry into the run.
    run(QStringLiteral("UPDATE preference_times SET print_text_start = 'stale'"));
    run(QStringLiteral("UPDATE Days SET Day_Name = 'x'"));
    report_control control;
    capturing_previews previews(control);
    recording_actions window;
    // The earlier run, cancelled in its progress window.
    env.progress().cancel_after_values(1);
    env.boxes().expect(QStringLiteral("Note: This report will take about a minute"));
    Employee_Details_All_Employees(window, control);
    QCOMPARE(previews.runs.size(), 0);
    // With -1 the second run goes through uncancelled, as its single expected preview shows.
    env.progress().cancel_after_values(-1);
    // Read during the preview from the report's copy. It gives the number of stale print texts,
    // then the names of days 1 and 7.
    previews.copy_query = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM preference_times WHERE print_text_start = 'stale'),"
        " (SELECT Day_Name FROM Days WHERE Day_Nr = 1), (SELECT Day_Name FROM Days WHERE Day_Nr = 7)");
    env.boxes().expect(QStringLiteral("Note: This report will take about a minute"));

    Employee_Details_All_Employees(window, control);

    QCOMPARE(previews.runs.size(), 1);
    // In the copy, no stale text is left and days 1 and 7 are named Monday and Sunday again,
    // despite the earlier cancelled run.
    QCOMPARE(previews.runs[0].copy_values,
             (QVariantList{0, QStringLiteral("Monday"), QStringLiteral("Sunday")}));
    // The texts and names were written in the report's copy only: the file is as it was.
    QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM preference_times WHERE print_text_start = 'stale'")) >
            0);
    // All seven Days rows still hold the 'x' written at setup.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Days WHERE Day_Name = 'x'")), 7);
    CORVANE_VERIFY_BOXES(env);
}

// Commands whose definition file the test deletes, paired with the file each opens.
void test_main_report_runs::a_failing_run_is_reported_data() {
    QTest::addColumn<void*>("command_pointer");
    QTest::addColumn<QString>("file");
    QTest::newRow("first listing") << reinterpret_cast<void*>(&Sorted_by_Department_Employee_Name)
                                   << QString::fromLatin1(employee_listing_report);
    QTest::newRow("department listing")
        << reinterpret_cast<void*>(&Emp_List_For_Department) << QString::fromLatin1(employee_listing_report);
    QTest::newRow("class details") << reinterpret_cast<void*>(&List_Class_Details)
                                   << QString::fromLatin1(class_details_report);
}

// With its definition deleted, a run must preview nothing. It shows one OK-only box titled Error,
// whose text contains a carriage return. The formula is still cleared and the workflow still
// shown.
void test_main_report_runs::a_failing_run_is_reported() {
    QFETCH(void*, command_pointer);
    QFETCH(QString, file);
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    QVERIFY(QFile::remove(reports_folder_path() + file));
    report_control control;
    capturing_previews previews(control);
    recording_actions window;
    window.picked_id = 2;
    env.boxes().expect(QStringLiteral("Error # 20501 was generated by "));

    reinterpret_cast<command>(command_pointer)(window, control);

    QVERIFY(previews.runs.isEmpty());
    QCOMPARE(env.boxes().shown().size(), 1);
    QCOMPARE(env.boxes().shown()[0].title, QStringLiteral("Error"));
    QCOMPARE(env.boxes().shown()[0].style, mb_ok_only);
    QVERIFY(env.boxes().shown()[0].text.contains(u'\r'));
    QVERIFY(control.selection_formula.isEmpty());
    QCOMPARE(window.calls.last(), QStringLiteral("show workflow"));
    CORVANE_VERIFY_BOXES(env);
}

// List_Locations takes only the control. Its preview must name the location definition, list no
// data file and still have rows.
void test_main_report_runs::the_hidden_location_listing_names_no_data_file() {
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    report_control control;
    capturing_previews previews(control);

    List_Locations(control);

    QCOMPARE(previews.runs.size(), 1);
    QCOMPARE(previews.runs[0].file, QString::fromLatin1(location_report));
    QVERIFY(previews.runs[0].data_file.isEmpty());
    QVERIFY(previews.runs[0].rows > 0);
    CORVANE_VERIFY_BOXES(env);
}

// A run lays its report out into pages, which measures the report's text with the font engine:
// that needs the application a printing program has.
CORVANE_TEST_MAIN(test_main_report_runs)

} // namespace
} // namespace test_main_report_runs_file

#include "test_main_report_runs.moc"
