/*
 * Tests the AutoCreate roster confirmation dialog by driving it from a zero-delay timer while
 * show_autoroster_action_confirmation runs its modal loop. Each test starts from an empty database
 * with location 1 and job description 1 chosen on the current week and a fake roster view
 * installed. The answers test checks the dialog's defaults and the help text that follows the
 * bookings option. It also checks how OK or Cancel sets the returned answer and the week's
 * scheduling method. The Escape test checks that Escape alone cancels.
 */
#include "roster/auto/autoroster_action_confirmation_frm.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/shown_dialog.h"
#include "support/week_selection.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "../roster/auto/scheduling_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace test_autoroster_action_confirmation_frm_file {
namespace {

// Acts on the dialog once its modal loop runs; unloads it should a check fail first.
void while_shown(const std::function<void(autoroster_action_confirmation_frm&)>& act, bool& acted) {
    // A zero-delay timer fires only once an event loop runs, which here is the dialog's modal loop
    // started after this returns; acted is captured by reference and stays valid because the
    // caller waits in that loop.
    QTimer::singleShot(0, [act, &acted] {
        // The inner lambda gives QVERIFY and QCOMPARE a void function to return from, so a failed
        // check skips the rest of act and leaves acted false for the caller's own check.
        [&] {
            QVERIFY(shown_dialog<autoroster_action_confirmation_frm>() != nullptr);
            act(*shown_dialog<autoroster_action_confirmation_frm>());
            acted = true;
        }();
        // Rejecting any dialog still shown ends the modal loop, so a failed or unfinished act
        // cannot leave the test waiting forever.
        if (auto* still_shown = shown_dialog<autoroster_action_confirmation_frm>())
            still_shown->reject();
    });
}

class test_autoroster_action_confirmation_frm : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        add_location(1);
        add_job_description(1);
        current_week().set_location_id(1);
        test::set_job_description_list({1});
        installed_ = std::make_unique<scoped_roster_view>(&view_);
        // cleanup undoes the setup in reverse: the confirmation window is cleared first, then the
        // view, then the environment.
        install_autoroster_action_confirmation();
    }
    void cleanup() {
        set_autoroster_confirmation_window(nullptr);
        installed_.reset();
        env_.reset();
    }

    void answers_data() {
        QTest::addColumn<bool>("retain");
        QTest::addColumn<int>("method_index");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("method");
        // method is the stored scheduling method expected afterwards: the rows show combo index 0
        // stored as -1 and index 1 as 0, while Cancel leaves the 7 set before the dialog opens.
        QTest::newRow("defaults: remove, by required shifts") << false << 0 << true << 200 << -1;
        QTest::newRow("retain, by workforce requirements") << true << 1 << true << 201 << 0;
        QTest::newRow("cancel after retain") << true << 1 << false << 100 << 7;
    }
    void answers() {
        QFETCH(bool, retain);
        QFETCH(int, method_index);
        QFETCH(bool, ok);
        QFETCH(int, result);
        QFETCH(int, method);
        // A value neither combo entry stores, so the cancel row can tell that nothing was written.
        current_week().data.automatic_scheduling_method = 7;
        bool acted = false;
        while_shown(
            [&](autoroster_action_confirmation_frm& w) {
                QCOMPARE(w.windowTitle(), QStringLiteral("AutoCreate Roster Action Confirmation"));
                auto* combo = w.findChild<QComboBox*>(QStringLiteral("combo_automatic_scheduling_method"));
                QCOMPARE(combo->count(), 2);
                QCOMPARE(combo->currentIndex(), 0);
                auto* help = w.findChild<QLabel*>(QStringLiteral("help_message_label"));
                QVERIFY(help->text().endsWith(QStringLiteral(", will be removed.")));
                QVERIFY(w.findChild<QRadioButton*>(QStringLiteral("remove_existing_bookings_option"))
                            ->isChecked());
                if (retain) {
                    QTest::mouseClick(
                        w.findChild<QRadioButton*>(QStringLiteral("retain_existing_bookings_option")),
                        Qt::LeftButton, {}, QPoint(8, 8));
                    QVERIFY(help->text().endsWith(QStringLiteral(", will be retained.")));
                }
                combo->setCurrentIndex(method_index);
                QTest::mouseClick(w.findChild<QPushButton*>(ok ? QStringLiteral("ok_command")
                                                               : QStringLiteral("cancel_command")),
                                  Qt::LeftButton);
            },
            acted);
        // Blocks in the dialog's modal loop, which is where the timer runs act.
        const dialog_answer answer = show_autoroster_action_confirmation();
        QVERIFY(acted);
        // The dialog must be gone by the time the answer is returned, whichever button closed it.
        QVERIFY(shown_dialog<autoroster_action_confirmation_frm>() == nullptr);
        QCOMPARE(int(answer), result);
        QCOMPARE(current_week().data.automatic_scheduling_method, method);
    }

    void escape_cancels() {
        bool acted = false;
        while_shown([&](autoroster_action_confirmation_frm& w) { QTest::keyClick(&w, Qt::Key_Escape); },
                    acted);
        QCOMPARE(show_autoroster_action_confirmation(), dialog_answer::cancelled);
        QVERIFY(acted);
    }

private:
    std::unique_ptr<test_environment> env_;
    fake_roster_view view_;
    std::unique_ptr<scoped_roster_view> installed_;
};

CORVANE_TEST_MAIN(test_autoroster_action_confirmation_frm)

} // namespace
} // namespace test_autoroster_action_confirmation_frm_file

#include "test_autoroster_action_confirmation_frm.moc"
