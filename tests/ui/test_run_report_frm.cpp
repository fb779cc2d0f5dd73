// The report chooser: the reports named in the database, run into a preview; a name that leaves
// the reports folder or names no file ends in the error box and closes the window.
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "reports/report_errors.h"
#include "reports/report_test_support.h"
#include "reports/run_report_frm.h"
#include "support/sql_helpers.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_run_report_frm_file {
namespace {

QComboBox* combo(run_report_frm& window) {
    return window.findChild<QComboBox*>(QStringLiteral("Combo1"));
}

void click(run_report_frm& window, const char* name) {
    QPushButton* button = window.findChild<QPushButton*>(QLatin1String(name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

class test_run_report_frm : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::processEvents(); }
    void lists_and_runs_the_shipped_reports();
    void refused_names_show_the_box_and_close_data();
    void refused_names_show_the_box_and_close();
    void cancel_closes();
    void a_failing_load_is_shown_and_logged();
};

void test_run_report_frm::lists_and_runs_the_shipped_reports() {
    test_environment env(database_kind::sample);
    use_shipped_reports(env);
    recording_previews previews;
    run_report_frm window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Run Report"));
    QCOMPARE(combo(window)->count(), 2);
    QCOMPARE(combo(window)->currentText(), QStringLiteral("R04-CORVANE-EmployeeListingByDepartment"));
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("Command1"))->isDefault());
    click(window, "Command1");
    QCOMPARE(previews.shown.size(), 1);
    QCOMPARE(previews.shown.first()->title, QStringLiteral("Employee Listing by Department"));
    combo(window)->setCurrentIndex(1);
    click(window, "Command1");
    QCOMPARE(previews.shown.last()->title, QStringLiteral("Class Details"));
    QVERIFY(window.isVisible()); // stays open for the next choice
    CORVANE_VERIFY_BOXES(env);
}

void test_run_report_frm::refused_names_show_the_box_and_close_data() {
    QTest::addColumn<QString>("data"); // the only table-2 row; empty: no row at all
    QTest::newRow("no rows") << QString();
    QTest::newRow("path out of the folder") << "../corvanedatabase/roster";
    QTest::newRow("absolute path") << "/etc/passwd";
    QTest::newRow("no such report") << "R99-Nothing";
}

void test_run_report_frm::refused_names_show_the_box_and_close() {
    QFETCH(QString, data);
    test_environment env;
    use_shipped_reports(env);
    run(QStringLiteral("DELETE FROM reference_field_value WHERE reference_table_id = 2"));
    if (!data.isEmpty())
        db::execute(
            QStringLiteral("INSERT INTO reference_field_value (reference_table_id, reference_field_Id, Data)"
                           " VALUES (2, 1, :d)"),
            {{QStringLiteral(":d"), data}});
    recording_previews previews;
    run_report_frm window;
    window.show();
    QCOMPARE(combo(window)->count(), data.isEmpty() ? 0 : 1);
    env.boxes().expect(QStringLiteral("Error#: %1.\r").arg(err_report_file));
    click(window, "Command1");
    CORVANE_VERIFY_BOXES(env);
    QVERIFY(!env.boxes().texts().value(0).contains(QLatin1String("\r\n\r\n")));
    QVERIFY(previews.shown.isEmpty());
    QVERIFY(!window.isVisible());
}

void test_run_report_frm::cancel_closes() {
    test_environment env;
    run_report_frm window;
    window.show();
    click(window, "Command2");
    QVERIFY(!window.isVisible());
}

// The list is filled when the window is first shown, outside any slot: a statement that fails there
// is reported as a slot's would be, in a box and in the log, and the window stays usable.
void test_run_report_frm::a_failing_load_is_shown_and_logged() {
    test_environment env;
    run(QStringLiteral("DROP TABLE reference_field_value"));
    QStringList logged;
    set_error_log_writer([&](const QString&, const QString& text) { logged << text; });
    env.boxes().expect(QStringLiteral("no such table: reference_field_value"));
    run_report_frm window;
    window.show();
    set_error_log_writer(nullptr);
    CORVANE_VERIFY_BOXES(env);
    const auto& box = env.boxes().shown().first();
    QVERIFY2(box.text.startsWith(QLatin1String("Run-time error ")), qPrintable(box.text));
    QCOMPARE(box.style, int(mb_critical));
    QCOMPARE(logged, QStringList{box.text});
    QVERIFY(window.isVisible());
    QCOMPARE(combo(window)->count(), 0);
    click(window, "Command2");
    QVERIFY(!window.isVisible());
}

CORVANE_TEST_MAIN(test_run_report_frm)

} // namespace
} // namespace test_run_report_frm_file

#include "test_run_report_frm.moc"
