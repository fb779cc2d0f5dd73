// The QuickBooks export window: its design, the job descriptions of the editor's location, and one
// export per opening through the request processor.
#include "app/folders.h"
#include "interchange/export_quickbooks_frm.h"
#include "interchange/interchange_fixture.h"
#include "interchange/quickbooks_processor.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_export_quickbooks_frm_file {
namespace {

// Reports itself available, accepts every connection and session without checking the arguments,
// and answers each request with a reply holding an empty message set. It counts the requests so a
// test can see how many exports reached the processor.
class accepting_processor final : public quickbooks_request_processor {
public:
    int requests = 0;
    bool is_available() override { return true; }
    void open_connection(const QString&, const QString&) override {}
    QString begin_session(const QString&, int) override { return QStringLiteral("t"); }
    QString process_request(const QString&, const QString&) override {
        ++requests;
        return QStringLiteral("<QBXML><QBXMLMsgsRs/></QBXML>");
    }
    void end_session(const QString&) override {}
    void close_connection() override {}
};

// The front location's department staffs class 1, which pays the cook and a barista.
struct window_fixture {
    fake_roster_view view;
    // Declared after view, so it is constructed after the view it installs and destroyed before
    // it. Reordering these members would leave the installed pointer dangling during teardown.
    scoped_roster_view installed{&view};
    explicit window_fixture(const test_environment& env) {
        // The home directory is set before set_folder_globals runs. The missing-file check in
        // empty_job_description_list builds its path from env.home() plus g_import_export_folder.
        g_home_directory = env.home();
        set_folder_globals();
        add_organisation();
        run(QStringLiteral(
            "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (2, 'Barista')"));
        run(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 1)"));
        run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 1)"));
        // Class 1 pays job 1 at 2000 and job 2 (Barista) at 2100. The department-class and
        // department-location rows link these rates to location 1.
        run(QStringLiteral(
            "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
            " VALUES (1, 1, 2000), (1, 2, 2100)"));
        // The editor starts on the front location with one requirement row for the cook before the
        // week is started. The window then reads its location and data from current_week().
        current_week().set_location_id(front);
        test::set_job_description_list({cook});
        test::set_requirement_row(0, 1);
        start_week();
        current_week().data.booking_view_mode = booking_view_actual;
    }
};

// Looks a child up by object name. It returns null when no child of that type has the name, so a
// renamed widget makes the test fail on a null dereference.
template <class T> T* child(QWidget& window, const char* name) {
    return window.findChild<T*>(QLatin1String(name));
}

class test_export_quickbooks_frm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void its_design_and_load() {
        test_environment env;
        window_fixture fixture(env);
        export_quickbooks_frm window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Corvane data export"));
        // The ampersand is doubled so that it shows rather than marking an access key.
        QCOMPARE(child<QGroupBox>(window, "frame_main")->title(),
                 QStringLiteral("Export to 'Time && Attendance' data to Quickbooks :"));
        QVERIFY(child<QGroupBox>(window, "frame_main_group"));
        QCOMPARE(child<QRadioButton>(window, "option_current_day")->text(),
                 QStringLiteral("&Current Day Only"));
        QCOMPARE(child<QRadioButton>(window, "option_current_week")->text(), QStringLiteral("Current &Week"));
        QCOMPARE(child<QPushButton>(window, "button_export_now")->text(), QStringLiteral("&Export Now >>"));
        QCOMPARE(child<QPushButton>(window, "button_cancel")->text(), QStringLiteral("&Close"));
        // Without the title-bar close button, the Close button is the only way the test closes the
        // window.
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(child<QRadioButton>(window, "option_current_day")->isChecked());
        QComboBox* combo = child<QComboBox>(window, "combo_job_description");
        // Both jobs paid by class 1 are listed: the cook and the Barista. The current entry is the
        // Barista, and its item data carries job id 2.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("Barista"));
        QCOMPARE(combo->currentData().toInt(), 2);
    }

    void export_once_per_opening() {
        test_environment env;
        window_fixture fixture(env);
        accepting_processor processor;
        // The previous processor is kept so it can be put back at the end of the test.
        quickbooks_request_processor* previous = set_quickbooks_processor(&processor);
        export_quickbooks_frm window;
        window.show();
        // The expected box is registered before the click, because the success message is shown
        // while the click is being handled.
        env.boxes().expect(QStringLiteral("Successful!!"));

        QTest::mouseClick(child<QPushButton>(window, "button_export_now"), Qt::LeftButton);

        QCOMPARE(processor.requests, 1);
        QVERIFY(!child<QPushButton>(window, "button_export_now")->isEnabled());
        QVERIFY(window.isVisible());
        QTest::mouseClick(child<QPushButton>(window, "button_cancel"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        export_quickbooks_frm reopened;
        QVERIFY(child<QPushButton>(reopened, "button_export_now")->isEnabled());
        set_quickbooks_processor(previous);
        CORVANE_VERIFY_BOXES(env);
    }

    void empty_job_description_list() {
        test_environment env;
        window_fixture fixture(env);
        // Moving to a location no department serves leaves the job list empty. The combo's current
        // index is then -1.
        current_week().set_location_id(cellar); // no department works there
        export_quickbooks_frm window;
        QCOMPARE(child<QComboBox>(window, "combo_job_description")->currentIndex(), -1);
        // With no job description chosen, the export stops at this message and writes no XML file
        // into the import/export folder.
        env.boxes().expect(QStringLiteral("Please select a Job Description"));
        QTest::mouseClick(child<QPushButton>(window, "button_export_now"), Qt::LeftButton);
        QVERIFY(
            !QFile::exists(env.home() + g_import_export_folder + QStringLiteral("CorvaneToQuickbooks.xml")));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_export_quickbooks_frm)

} // namespace
} // namespace test_export_quickbooks_frm_file

#include "test_export_quickbooks_frm.moc"
#include "roster/model/roster_week.h"
