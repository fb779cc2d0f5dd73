// The T5 preference window and the import/export preference window: what they show of the stored
// preferences and what OK and Cancel store.
#include "app/preferences.h"
#include "interchange/attache_t5_preference_frm.h"
#include "interchange/import_export_preferences_frm.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_interchange_preference_windows_file {
namespace {

// Finds the combo box named "Combo" followed by n, as "Combo2" for n 2; it returns null when none
// matches, and the tests use the result without a check.
QComboBox* combo(QWidget& window, int n) {
    return window.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(n));
}

// Looks a push button up by object name among the window's children; the result is null when none
// has that name.
QPushButton* button(QWidget& window, const QString& name) {
    return window.findChild<QPushButton*>(name);
}

// Reads a stored user preference by name as an int, so the tests compare what OK or Cancel left in
// the store.
int preference(const char* name) {
    return get_user_preference(QLatin1String(name));
}

class test_interchange_preference_windows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With Locations stored as 1, the first list shows its text for that value; the second and
    // third show what a fresh environment stores, the third checked by its item data 2 rather than
    // by its text.
    void t5_lists_show_the_stored_choices() {
        test_environment env;
        update_user_preference(QStringLiteral("T5_Type_Locations"), 1);
        attache_t5_preference_frm window;
        QCOMPARE(window.windowTitle(), QStringLiteral("ATTACHE T5 Preference form"));
        QCOMPARE(window.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Set Preferences for ATTACHE T5 file :"));
        QCOMPARE(combo(window, 1)->count(), 2);
        QCOMPARE(combo(window, 1)->currentText(), QStringLiteral("Write the Department Code"));
        QCOMPARE(combo(window, 2)->currentText(), QStringLiteral("Leave Empty"));
        QCOMPARE(combo(window, 3)->currentData().toInt(), 2);
    }

    // OK is the button Command1 and Cancel is Command2; each row clicks one of them.
    void t5_ok_stores_cancel_does_not_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    // The second and third lists are moved to the item whose data is 1 and the first is left
    // alone; OK stores 1 for both, Cancel leaves the 2 of a fresh environment, and the untouched
    // Locations stays 2 either way.
    void t5_ok_stores_cancel_does_not() {
        QFETCH(bool, ok);
        test_environment env;
        attache_t5_preference_frm window;
        const QSignalSpy ended(&window, &QDialog::finished);
        combo(window, 2)->setCurrentIndex(combo(window, 2)->findData(1));
        combo(window, 3)->setCurrentIndex(combo(window, 3)->findData(1));
        QTest::mouseClick(button(window, ok ? QStringLiteral("Command1") : QStringLiteral("Command2")),
                          Qt::LeftButton);
        QCOMPARE(preference("T5_Type_Locations"), 2);
        QCOMPARE(preference("T5_Type_Start_Stop"), ok ? 1 : 2);
        QCOMPARE(preference("T5_Type_Cost_Centres"), ok ? 1 : 2);
        QCOMPARE(ended.count(), 1); // the button ends the dialog
    }

    // A stored 9 matches no item's data, so the list shows no selection (index -1); OK then leaves
    // 9 in the store rather than writing a value of its own.
    void t5_value_without_a_choice_is_kept() {
        test_environment env;
        update_user_preference(QStringLiteral("T5_Type_Start_Stop"), 9);
        attache_t5_preference_frm window;
        QCOMPARE(combo(window, 2)->currentIndex(), -1);
        QTest::mouseClick(button(window, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(preference("T5_Type_Start_Stop"), 9);
    }

    // Only a stored 1 shows the box unchecked; 2 and any other value, such as 5, show it checked.
    void first_line_box_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("1: every line is data") << 1 << false;
        QTest::newRow("2: a heading") << 2 << true;
        QTest::newRow("any other value shows checked") << 5 << true;
    }
    // The box is flipped before OK, so the stored value follows the new state: unchecked stores 1
    // and checked stores 2. For the row with 5, the box shows checked, is unchecked, and OK stores
    // 1.
    void first_line_box() {
        QFETCH(int, stored);
        QFETCH(bool, checked);
        test_environment env;
        update_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File"), stored);
        import_export_preferences_frm window;
        const QSignalSpy ended(&window, &QDialog::finished);
        QCOMPARE(window.windowTitle(), QStringLiteral("Import / Export Preferences"));
        QCheckBox* box = window.findChild<QCheckBox*>(QStringLiteral("Check1"));
        QCOMPARE(box->text(), QStringLiteral("Ignore First Line of &Parameter Import File"));
        QCOMPARE(box->isChecked(), checked);
        QVERIFY(button(window, QStringLiteral("Command2"))->isDefault());
        box->setChecked(!checked);
        QTest::mouseClick(button(window, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(preference("Ignore_First_Line_of_Parameter_File"), checked ? 1 : 2);
        QCOMPARE(ended.count(), 1); // the button ends the dialog
    }

    // Escape rejects the dialog, so the box checked just before it is not stored and the 1
    // remains.
    void first_line_cancel_stores_nothing() {
        test_environment env;
        update_user_preference(QStringLiteral("Ignore_First_Line_of_Parameter_File"), 1);
        import_export_preferences_frm window;
        const QSignalSpy ended(&window, &QDialog::finished);
        window.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(preference("Ignore_First_Line_of_Parameter_File"), 1);
        QCOMPARE(ended.count(), 1); // the button ends the dialog
    }
};

CORVANE_TEST_MAIN(test_interchange_preference_windows)

} // namespace
} // namespace test_interchange_preference_windows_file

#include "test_interchange_preference_windows.moc"
