/*
 * Tests the generic import file picker. The checks cover its captions and title-bar buttons, and
 * its placement centred across the screen and a third of the way down. They also check that OK
 * without a file warns and leaves the window open, and that a cancelled file dialog keeps the
 * earlier path. Last, they check how pick_import_file turns OK, Cancel or the close box into an
 * optional path. Each test_environment queues file-dialog answers and expected message boxes, and
 * CORVANE_VERIFY_BOXES checks that each expected box appeared. Modal runs are driven from
 * zero-delay timers, which fire inside the dialog's own event loop and find it through
 * shown_dialog.
 */
#include "dialogs/generic_import_frm.h"
#include "platform/message_box.h"
#include "support/shown_dialog.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::shown_dialog;
using corvane::test::test_environment;

namespace test_generic_import_frm_file {
namespace {

class test_generic_import_frm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void its_design() {
        generic_import_frm picker;
        QCOMPARE(picker.windowTitle(), QStringLiteral("Import 'Generic' Data"));
        QCOMPARE(picker.Frame1->title(), QStringLiteral("Import 'Generic' Data from file :"));
        QCOMPARE(picker.button_select_location->text(), QStringLiteral("<< &Select Import File"));
        QCOMPARE(picker.Command1->text(), QStringLiteral("&OK"));
        QCOMPARE(picker.Command4->text(), QStringLiteral("&Cancel"));
        QVERIFY(picker.Label4->text().isEmpty());
        QVERIFY(!picker.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!picker.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // Label4 must carry its member name as its object name, so lookups by name reach the same
        // label.
        QCOMPARE(picker.findChild<QLabel*>(QStringLiteral("Label4")), picker.Label4);
    }

    void it_sits_centred_a_third_down() {
        generic_import_frm picker;
        picker.show();
        // Waits until the window is exposed, so its position and size are final before they are
        // measured.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QRect area = picker.screen()->availableGeometry();
        // Example: with a 1920×1080 available area at the origin and a 400×300 picker, x must be
        // 960−200 = 760 and y must be 360−100 = 260. The one-pixel tolerance absorbs rounding in
        // the integer halves and thirds.
        QVERIFY(qAbs(picker.x() - (area.x() + area.width() / 2 - picker.width() / 2)) <= 1);
        QVERIFY(qAbs(picker.y() - (area.y() + area.height() / 3 - picker.height() / 3)) <= 1);
    }

    void ok_without_a_file_keeps_the_window_open() {
        test_environment env(database_kind::none);
        generic_import_frm picker;
        bool answered = false;
        // Records whether the picker ever reported a file. Here it must not, because OK is pressed
        // before any file was picked.
        connect(&picker, &generic_import_frm::file_picked, this, [&answered] { answered = true; });
        picker.show();
        env.boxes().expect(QStringLiteral("You must select an Import File first."));
        QTest::mouseClick(picker.Command1, Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().shown().first().text, QStringLiteral("You must select an Import File first."));
        // Masking the style keeps only the button bits, so the warning must offer just an OK
        // button.
        QCOMPARE(env.boxes().shown().first().style & mb_buttons_mask, int(mb_ok_only));
        QVERIFY(picker.isVisible());
        QVERIFY(!answered);
    }

    void a_cancelled_dialog_keeps_the_former_choice() {
        test_environment env(database_kind::none);
        generic_import_frm picker;
        // Two answers are queued in order: a path for the first dialog, then a null string that
        // acts as a dismissed dialog. The second click must therefore leave the first path in
        // Label4.
        env.file_picks().answer(QStringLiteral("/data/first.csv"));
        env.file_picks().answer(QString());
        QTest::mouseClick(picker.button_select_location, Qt::LeftButton);
        QCOMPARE(picker.Label4->text(), QStringLiteral("/data/first.csv"));
        QTest::mouseClick(picker.button_select_location, Qt::LeftButton);
        QCOMPARE(picker.Label4->text(), QStringLiteral("/data/first.csv"));
        QCOMPARE(env.file_picks().requests().size(), 2);
        QCOMPARE(env.file_picks().requests().first().title,
                 QStringLiteral("Select Parameter Import File Name"));
        // The requests also record the title and default suffix passed to the file dialog. Both
        // clicks must have opened it, giving two requests.
        QCOMPARE(env.file_picks().requests().first().default_suffix, QStringLiteral("t5"));
        CORVANE_VERIFY_BOXES(env);
    }

    void how_it_answers_data() {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("button"); // "ok", "cancel", "close"
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("path");
        QTest::newRow("OK after a pick") << QStringLiteral("/data/employees.csv") << QStringLiteral("ok")
                                         << true << QStringLiteral("/data/employees.csv");
        QTest::newRow("Cancel after a pick")
            << QStringLiteral("/data/employees.csv") << QStringLiteral("cancel") << false << QString();
        QTest::newRow("Cancel without a pick") << QString() << QStringLiteral("cancel") << false << QString();
        // Closing by the title bar must give the same empty result as Cancel, even after a file
        // was picked.
        QTest::newRow("close box counts as Cancel")
            << QStringLiteral("/data/employees.csv") << QStringLiteral("close") << false << QString();
    }
    void how_it_answers() {
        QFETCH(QString, pick);
        QFETCH(QString, button);
        QFETCH(bool, answered);
        QFETCH(QString, path);
        test_environment env(database_kind::none);
        // An answer is queued only for rows that pick a file. Rows without a pick never open the
        // file dialog.
        if (!pick.isEmpty())
            env.file_picks().answer(pick);
        bool acted = false;
        // The timer fires once pick_import_file has entered its modal loop, so the picker is
        // already shown. acted can be captured by reference because pick_import_file does not
        // return until the lambda has closed the dialog.
        QTimer::singleShot(0, [pick, button, &acted] {
            generic_import_frm* picker = shown_dialog<generic_import_frm>();
            QVERIFY(picker);
            if (!pick.isEmpty())
                QTest::mouseClick(picker->button_select_location, Qt::LeftButton);
            if (button == QStringLiteral("ok"))
                QTest::mouseClick(picker->Command1, Qt::LeftButton);
            else if (button == QStringLiteral("cancel"))
                QTest::mouseClick(picker->Command4, Qt::LeftButton);
            else
                picker->close();
            acted = true;
        });
        // Blocks until the picker is dismissed. It returns the picked path only when OK ends the
        // dialog, and returns nothing otherwise.
        const std::optional<QString> picked = pick_import_file(
            nullptr, QStringLiteral("Import"), QStringLiteral("Import from file :"), QString());
        QCOMPARE(picked.has_value(), answered);
        QCOMPARE(picked.value_or(QString()), path);
        QVERIFY(acted);
        // No picker may still be shown once the call has returned, whichever way it was ended.
        QVERIFY(!shown_dialog<generic_import_frm>());
        CORVANE_VERIFY_BOXES(env);
    }

    // The first run picks a file and then cancels. The second run reads Label4 before picking
    // anything, so a path left over from the first run would show up here.
    void a_new_load_starts_empty() {
        test_environment env(database_kind::none);
        env.file_picks().answer(QStringLiteral("/data/a.csv"));
        // It starts non-empty, so the test also fails if the second dialog never appears and the
        // label is never read.
        QString second_label = QStringLiteral("not shown");
        QTimer::singleShot(0, [] {
            generic_import_frm* picker = shown_dialog<generic_import_frm>();
            QVERIFY(picker);
            QTest::mouseClick(picker->button_select_location, Qt::LeftButton);
            QTest::mouseClick(picker->Command4, Qt::LeftButton);
        });
        QCOMPARE(pick_import_file(nullptr, QStringLiteral("Import"), QStringLiteral("Import from file :"),
                                  QString()),
                 std::nullopt);
        QTimer::singleShot(0, [&second_label] {
            generic_import_frm* picker = shown_dialog<generic_import_frm>();
            QVERIFY(picker);
            // Only one file answer was queued, and this run never clicks Select, so the label has
            // to come straight from the new dialog.
            second_label = picker->Label4->text();
            QTest::mouseClick(picker->Command4, Qt::LeftButton);
        });
        QCOMPARE(pick_import_file(nullptr, QStringLiteral("Import"), QStringLiteral("Import from file :"),
                                  QString()),
                 std::nullopt);
        QVERIFY(second_label.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_generic_import_frm)

} // namespace
} // namespace test_generic_import_frm_file

#include "test_generic_import_frm.moc"
