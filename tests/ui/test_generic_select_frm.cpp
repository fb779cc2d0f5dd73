/*
 * Exercises the department pick list window both through the real pick_from_list call and through
 * direct load calls on a window the test builds itself. Each test builds a fresh test environment
 * and inserts rows with add_department. It then either inspects a loaded window or runs pick,
 * which arms while_shown before pick_from_list enters its modal loop. The queued callback then
 * finds the shown window, acts on it and lets the pick return. Afterwards the helpers check that
 * the callback ran and that no select window is left shown. Each data-driven test pairs its _data
 * slot with the test slot of the same name, as QtTest requires.
 */
#include "platform/db/database.h"
#include "dialogs/generic_select_frm.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace corvane;
using corvane::test::count;
using corvane::test::database_kind;
using corvane::test::shown_dialog;
using corvane::test::test_environment;

namespace test_generic_select_frm_file {
namespace {

// Inserts one Department row through bound parameters and reuses the name as the code. The tests
// read back only names and ids.
void add_department(int id, const QString& name) {
    db::execute(
        QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                       " VALUES (:id, :name, :code)"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), name}, {QStringLiteral(":code"), name}});
}

// Runs `act` on the window once its modal loop runs. Should a check inside `act` fail before the
// window closed, the window is closed so that the pick returns and the failure is reported.
void while_shown(const std::function<void(generic_select_frm&)>& act, bool& acted) {
    // A zero-delay single shot fires on the next event loop pass, which is the modal loop
    // pick_from_list starts, so the window is already shown when the lambda runs. act is copied
    // because while_shown returns before the lambda fires. acted is captured by reference, so the
    // caller's flag must outlive the pick.
    QTimer::singleShot(0, [act, &acted] {
        // QVERIFY and QCOMPARE return from the enclosing function when they fail. This inner
        // lambda gives them something to return from, so a failed check still falls through to the
        // close below instead of leaving the modal loop running.
        [&] {
            QVERIFY(shown_dialog<generic_select_frm>());
            act(*shown_dialog<generic_select_frm>());
            // Set only when act ran to its end, so a check that fails inside act leaves it false
            // and the caller's QVERIFY(acted) reports it.
            acted = true;
        }();
        // Normally act's own click has already closed the window. This close matters only when act
        // stopped early, and it lets pick_from_list return.
        if (generic_select_frm* still_shown = shown_dialog<generic_select_frm>())
            still_shown->close();
    });
}

// Builds the request the tests use unless they pass their own: caption, table text, label column,
// id column, condition and bindings, in that order. The first test checks that the caption feeds
// the window title "Select " + caption and that the label column feeds the frame title "Select " +
// column.
generic_select_request department_request(const QString& table = QStringLiteral("Department"),
                                          const QString& where = QString(),
                                          const QVariantMap& bindings = QVariantMap()) {
    return {QStringLiteral("Department to Add Employee/s"),
            table,
            QStringLiteral("Department_Name"),
            QStringLiteral("Department_Id"),
            where,
            bindings};
}

// Runs the department pick with `act` applied to the shown window; its answer.
std::optional<int> pick(const std::function<void(generic_select_frm&)>& act,
                        const QString& table = QStringLiteral("Department"), const QString& where = QString(),
                        const QVariantMap& bindings = QVariantMap()) {
    bool acted = false;
    while_shown(act, acted);
    // while_shown must be armed before this call, because pick_from_list blocks in its modal loop
    // and only the queued callback can end it.
    const std::optional<int> picked = pick_from_list(nullptr, department_request(table, where, bindings));
    // Wrapped in a lambda so a failed check here still reaches the return of picked.
    [&] {
        QVERIFY(acted);
        // After the pick returns, no select window may remain, however act closed it.
        QVERIFY(!shown_dialog<generic_select_frm>());
    }();
    return picked;
}

// Collects the shown texts in combo order, so comparing the list checks both the content and the
// sort order.
QStringList items(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

class test_generic_select_frm : public QObject {
    Q_OBJECT

private slots:
    // Loads directly on an unshown window to inspect the layout without a modal loop. The expected
    // order Admin, bar, Front of House, Kitchen shows that the sort ignores letter case, since a
    // case-sensitive sort would put lower-case bar last. Each item's data holds its Department_Id;
    // for example Admin at index 0 holds 4.
    void loads_rows_sorted_with_captions_and_first_item_selected() {
        test_environment env;
        add_department(1, QStringLiteral("Kitchen"));
        add_department(2, QStringLiteral("bar"));
        add_department(3, QStringLiteral("Front of House"));
        add_department(4, QStringLiteral("Admin"));
        generic_select_frm f;
        f.load(department_request());
        QCOMPARE(items(*f.Combo1), (QStringList{"Admin", "bar", "Front of House", "Kitchen"}));
        QCOMPARE(f.Combo1->itemData(0).toInt(), 4);
        QCOMPARE(f.Combo1->itemData(1).toInt(), 2);
        QCOMPARE(f.Combo1->itemData(3).toInt(), 1);
        QCOMPARE(f.Combo1->currentIndex(), 0);
        QVERIFY(!f.Combo1->isEditable());
        QCOMPARE(f.Frame1->title(), QStringLiteral("Select Department_Name"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Select Department to Add Employee/s"));
        QCOMPARE(f.Command1->text(), QStringLiteral("&OK"));
        QCOMPARE(f.Command2->text(), QStringLiteral("&Cancel"));
        QVERIFY(f.Command1->isDefault());
        QVERIFY(!f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const QRect area = QGuiApplication::primaryScreen()->geometry();
        // The window is expected to be centred horizontally on the primary screen, with its centre
        // one third of the way down. For example, on a 1920x1080 screen at the origin, a 300x120
        // window sits at (810, 300).
        QCOMPARE(f.pos(), QPoint(area.left() + area.width() / 2 - f.width() / 2,
                                 area.top() + area.height() / 3 - f.height() / 2));
        CORVANE_VERIFY_BOXES(env);
    }

    // Rows are inserted as Bakery 5, Deli 6 and Admin 7, so the sorted list is Admin, Bakery,
    // Deli. Index 0 then maps to 7, index 1 to 5 and index 2 to 6, which shows the answer is the
    // id stored with the row, not its insertion position.
    void ok_answers_the_selected_rows_id_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("id");
        QTest::newRow("first sorted") << 0 << 7;
        QTest::newRow("second sorted") << 1 << 5;
        QTest::newRow("last sorted") << 2 << 6;
    }
    void ok_answers_the_selected_rows_id() {
        QFETCH(int, index);
        QFETCH(int, id);
        test_environment env;
        add_department(5, QStringLiteral("Bakery"));
        add_department(6, QStringLiteral("Deli"));
        add_department(7, QStringLiteral("Admin"));
        // index is captured by value because the lambda runs later, from inside the modal loop.
        const std::optional<int> picked = pick([index](generic_select_frm& f) {
            f.Combo1->setCurrentIndex(index);
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        });
        QCOMPARE(picked, std::optional<int>(id));
        CORVANE_VERIFY_BOXES(env);
    }

    // Return on the combo must act as the default OK button. With one row the first item is
    // already selected, so the answer is 3.
    void enter_presses_ok() {
        test_environment env;
        add_department(3, QStringLiteral("Deli"));
        QCOMPARE(pick([](generic_select_frm& f) { QTest::keyClick(f.Combo1, Qt::Key_Return); }),
                 std::optional<int>(3));
    }

    // Sales and sales sort equal when case is ignored, yet both stay listed. Index 2, the
    // lower-case one, must answer its own id 2, not id 1 of its twin.
    void equal_texts_are_all_listed_and_keep_their_own_ids() {
        test_environment env;
        add_department(1, QStringLiteral("Sales"));
        add_department(2, QStringLiteral("sales"));
        add_department(3, QStringLiteral("Admin"));
        const std::optional<int> picked = pick([](generic_select_frm& f) {
            QCOMPARE(items(*f.Combo1), (QStringList{"Admin", "Sales", "sales"}));
            f.Combo1->setCurrentIndex(2);
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        });
        QCOMPARE(picked, std::optional<int>(2));
    }

    // After a pick, a cancelled pick answers nothing: no id of the earlier pick comes back.
    void cancel_answers_nothing_after_an_earlier_pick() {
        // The first pick takes the sorted first item, Admin with id 2. The second pick selects
        // Sales and cancels, and it must answer nullopt rather than either id.
        test_environment env;
        add_department(1, QStringLiteral("Sales"));
        add_department(2, QStringLiteral("Admin"));
        QCOMPARE(pick([](generic_select_frm& f) { QTest::mouseClick(f.Command1, Qt::LeftButton); }),
                 std::optional<int>(2));
        const std::optional<int> cancelled = pick([](generic_select_frm& f) {
            f.Combo1->setCurrentIndex(1);
            QTest::mouseClick(f.Command2, Qt::LeftButton);
        });
        QCOMPARE(cancelled, std::nullopt);
    }

    // The close box answers as Cancel, whatever an earlier pick answered.
    void close_box_answers_nothing() {
        test_environment env;
        add_department(1, QStringLiteral("Sales"));
        QCOMPARE(pick([](generic_select_frm& f) { QTest::mouseClick(f.Command1, Qt::LeftButton); }),
                 std::optional<int>(1));
        // close() here acts as the title bar close box.
        QCOMPARE(pick([](generic_select_frm& f) { f.close(); }), std::nullopt);
        CORVANE_VERIFY_BOXES(env);
    }

    // Picked for a window, the list is that window's dialog and still a window of its own.
    void a_pick_for_a_window_is_its_dialog() {
        test_environment env;
        add_department(1, QStringLiteral("Sales"));
        // owner lives on the stack for the whole pick, so the dialog parented to it is still valid
        // when parent_seen is compared.
        QWidget owner;
        const QWidget* parent_seen = nullptr;
        bool own_window = false;
        bool acted = false;
        // pick always passes nullptr as the parent, so this test arms while_shown and calls
        // pick_from_list by hand.
        while_shown(
            [&parent_seen, &own_window](generic_select_frm& f) {
                parent_seen = f.parentWidget();
                own_window = f.isWindow();
                QTest::mouseClick(f.Command1, Qt::LeftButton);
            },
            acted);
        QCOMPARE(pick_from_list(&owner, department_request()), std::optional<int>(1));
        QVERIFY(acted);
        // The dialog is expected to be parented to owner and still to be a top-level window, not a
        // widget embedded in owner.
        QCOMPARE(parent_seen, &owner);
        QVERIFY(own_window);
        CORVANE_VERIFY_BOXES(env);
    }

    void escape_does_not_close_the_window() {
        test_environment env;
        add_department(1, QStringLiteral("Sales"));
        const std::optional<int> picked = pick([](generic_select_frm& f) {
            // Escape is sent to the window itself. The window must stay the shown select window
            // and remain visible, and only the Cancel click then ends the pick.
            QTest::keyClick(&f, Qt::Key_Escape);
            QVERIFY(shown_dialog<generic_select_frm>() == &f);
            QVERIFY(f.isVisible());
            QTest::mouseClick(f.Command2, Qt::LeftButton);
        });
        QCOMPARE(picked, std::nullopt);
    }

    // With no Department rows the combo is empty and its index is -1. OK must then answer nullopt,
    // the same as Cancel.
    void ok_on_an_empty_list_answers_cancelled() {
        test_environment env;
        const std::optional<int> picked = pick([](generic_select_frm& f) {
            QCOMPARE(f.Combo1->count(), 0);
            QCOMPARE(f.Combo1->currentIndex(), -1);
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        });
        QCOMPARE(picked, std::nullopt);
        CORVANE_VERIFY_BOXES(env);
    }

    // Binding names may be given with or without the leading colon: the first run binds bakery,
    // the second :department_id, and both filter.
    void condition_with_bound_value_filters_rows() {
        test_environment env;
        add_department(1, QStringLiteral("Sales"));
        add_department(2, QStringLiteral("Admin"));
        add_department(3, QStringLiteral("Bakery"));
        pick(
            [](generic_select_frm& f) {
                QCOMPARE(items(*f.Combo1), (QStringList{"Admin", "Sales"}));
                QTest::mouseClick(f.Command2, Qt::LeftButton);
            },
            QStringLiteral("Department"), QStringLiteral("WHERE Department_Id <> :bakery"),
            {{QStringLiteral("bakery"), 3}});
        // A condition carried in the table text works the same.
        pick(
            [](generic_select_frm& f) {
                // Here the condition sits in the table text itself, and the condition argument is
                // empty.
                QCOMPARE(items(*f.Combo1), (QStringList{"Bakery"}));
                QTest::mouseClick(f.Command2, Qt::LeftButton);
            },
            QStringLiteral("Department WHERE Department_Id = :department_id"), QString(),
            {{QStringLiteral(":department_id"), 3}});
        // A hostile value stays a value.
        pick(
            [](generic_select_frm& f) {
                // The quote-laden name is bound as data, so it equals no department name and
                // nothing is listed.
                QCOMPARE(f.Combo1->count(), 0);
                QTest::mouseClick(f.Command2, Qt::LeftButton);
            },
            QStringLiteral("Department"), QStringLiteral("WHERE Department_Name = :name"),
            {{QStringLiteral("name"), QStringLiteral("x' OR '1'='1")}});
        CORVANE_VERIFY_BOXES(env);
    }

    // The second pick uses another request and must show only the Location row and Location
    // captions, so nothing from the first Department pick carries over into the window.
    void every_pick_loads_afresh_with_its_own_arguments() {
        test_environment env;
        add_department(1, QStringLiteral("Sales"));
        db::execute(
            QStringLiteral("INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre)"
                           " VALUES (4, 'Harbour St', 'HS', '')"));
        QCOMPARE(pick([](generic_select_frm& f) { QTest::mouseClick(f.Command1, Qt::LeftButton); }),
                 std::optional<int>(1));
        bool acted = false;
        while_shown(
            [](generic_select_frm& f) {
                QCOMPARE(items(*f.Combo1), QStringList{"Harbour St"});
                QCOMPARE(f.windowTitle(), QStringLiteral("Select Location"));
                QCOMPARE(f.Frame1->title(), QStringLiteral("Select Location_Name"));
                QTest::mouseClick(f.Command1, Qt::LeftButton);
            },
            acted);
        // The caption and the table text are both Location, which is why the title reads "Select
        // Location".
        const std::optional<int> picked = pick_from_list(nullptr, {QStringLiteral("Location"),
                                                                   QStringLiteral("Location"),
                                                                   QStringLiteral("Location_Name"),
                                                                   QStringLiteral("Location_Id"),
                                                                   {},
                                                                   {}});
        QVERIFY(acted);
        QCOMPARE(picked, std::optional<int>(4));
    }

    // Table, columns and condition are texts: only what the database lists, compared plainly,
    // ever reaches SQL. Anything else is reported and lists nothing.
    void refused_arguments_are_reported_and_list_nothing_data() {
        // Each row gives the table text, the label column, the condition and a piece of text the
        // reported box must contain. The statement row expects the text after the first space to
        // be dropped, so "Department;" is looked up as a table name and reported as missing.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such table") << "No_Such_Table"
                                       << "Department_Name"
                                       << ""
                                       << "There is no table 'No_Such_Table'.";
        QTest::newRow("no such column") << "Department"
                                        << "Password"
                                        << ""
                                        << "The table Department has no column 'Password'.";
        QTest::newRow("statement in the table text") << "Department; DELETE FROM Employee"
                                                     << "Department_Name"
                                                     << ""
                                                     << "There is no table 'Department;'.";
        QTest::newRow("subquery in the condition")
            << "Department"
            << "Department_Name"
            << "WHERE Department_Id IN (SELECT Employee_Id FROM Employee)"
            << "is not a plain comparison of columns.";
        QTest::newRow("text pasted into the condition") << "Department"
                                                        << "Department_Name"
                                                        << "WHERE Department_Name = 'x' OR '1'='1'"
                                                        << "is not a plain comparison of columns.";
        QTest::newRow("a column of another table") << "Department"
                                                   << "Department_Name"
                                                   << "WHERE Employee_Name = 'Ann'"
                                                   << "The table Department has no column 'Employee_Name'.";
        QTest::newRow("comment") << "Department"
                                 << "Department_Name"
                                 << "WHERE Department_Id = 1 --"
                                 << "is not a plain comparison of columns.";
    }
    void refused_arguments_are_reported_and_list_nothing() {
        QFETCH(QString, table);
        QFETCH(QString, label);
        QFETCH(QString, where);
        QFETCH(QString, message);
        test_environment env;
        add_department(1, QStringLiteral("Sales"));
        // The box is declared before the pick so the error raised while loading counts as
        // expected. Its text is checked afterwards against the row's message.
        env.boxes().expect(QStringLiteral("Run-time error"));
        bool acted = false;
        while_shown(
            [](generic_select_frm& f) {
                QCOMPARE(f.Combo1->count(), 0);
                QTest::mouseClick(f.Command2, Qt::LeftButton);
            },
            acted);
        pick_from_list(
            nullptr,
            {QStringLiteral("Department"), table, label, QStringLiteral("Department_Id"), where, {}});
        QVERIFY(acted);
        CORVANE_VERIFY_BOXES(env);
        // texts().value(0) yields an empty string when no box was recorded, so the check then
        // fails and prints the empty text instead of indexing past the end.
        QVERIFY2(env.boxes().texts().value(0).contains(message), qPrintable(env.boxes().texts().value(0)));
        // The one Department row added above must still exist after every refused request.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Department")), 1);
    }

    // Each row lists the sorted names expected from Sales 1 and Bakery 2. For example,
    // "Department_Id <> 1" leaves only Bakery. The last row shows that keywords, table names and
    // column names are accepted in any letter case.
    void the_conditions_callers_write_are_accepted_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("none") << "Department"
                              << "" << QStringList{"Bakery", "Sales"};
        QTest::newRow("number") << "Department"
                                << "WHERE Department_Id <> 1" << QStringList{"Bakery"};
        QTest::newRow("quoted text in the table text") << "Department WHERE Department_Name = 'Sales'"
                                                       << "" << QStringList{"Sales"};
        QTest::newRow("two comparisons, other letter case")
            << "department"
            << "where department_id >= 1 and Department_Name <> 'Sales'" << QStringList{"Bakery"};
    }
    void the_conditions_callers_write_are_accepted() {
        QFETCH(QString, table);
        QFETCH(QString, where);
        QFETCH(QStringList, listed);
        test_environment env;
        add_department(1, QStringLiteral("Sales"));
        add_department(2, QStringLiteral("Bakery"));
        pick(
            [listed](generic_select_frm& f) {
                QCOMPARE(items(*f.Combo1), listed);
                QTest::mouseClick(f.Command2, Qt::LeftButton);
            },
            table, where);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_generic_select_frm)

} // namespace
} // namespace test_generic_select_frm_file

#include "test_generic_select_frm.moc"
