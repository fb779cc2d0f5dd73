/*
 * Shows a modal pick list of one table's rows and hands back the chosen row's id through globals.
 * show_generic_select copies its arguments into the g_generic_select_* globals, resets
 * g_dialog_result and runs exec(). The constructor builds the widgets and then calls load_rows,
 * which reads those globals to build, bind and run the query, so the globals must be set before
 * the window is built. OK, Cancel and the close box each write g_dialog_result (and g_selected_id
 * on a pick) and unload the form. show_generic_select unloads again after exec(), so the next call
 * builds the window with the new globals.
 */
#include "shell/generic_select_frm.h"

#include "data/generic_select_query.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "widgets/form_instance.h"
#include "widgets/guarded_slot.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace corvane {

// These keep their values until the next show_generic_select call overwrites them; in this file
// they are read only while the window is being constructed.
QString g_generic_select_caption;
QString g_generic_select_table;
QString g_generic_select_label_field;
QString g_generic_select_id_field;
QString g_generic_select_where;
QVariantMap g_generic_select_bindings;

void show_generic_select(const QString& caption, const QString& table, const QString& label_field,
                         const QString& id_field, const QString& where, const QVariantMap& bindings) {
    g_generic_select_caption = caption;
    g_generic_select_table = table;
    g_generic_select_label_field = label_field;
    g_generic_select_id_field = id_field;
    g_generic_select_where = where;
    g_generic_select_bindings = bindings;
    // Reset before exec() so an answer left by an earlier dialog cannot be read as this one's; OK,
    // Cancel and the close box all overwrite it.
    g_dialog_result = dialog_neutral;
    form<generic_select_frm>().exec();
    // Whatever ended the dialog, the next pick loads the window afresh.
    unload_form<generic_select_frm>();
}

generic_select_frm::generic_select_frm() {
    setObjectName(QStringLiteral("generic_select_frm"));
    // Fixed dialog border with a close box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The children below are placed at absolute pixel positions that fit this fixed 330 by 130
    // size.
    setFixedSize(330, 130);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 6, 314, 70);

    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setGeometry(12, 28, 290, 26);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(86, 88, 90, 30);
    Command1->setDefault(true);
    Command1->setAutoDefault(true);

    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(186, 88, 90, 30);
    Command2->setAutoDefault(false);

    connect_guarded(Command1, &QPushButton::clicked, this, [this] { ok_clicked(); });
    connect_guarded(Command2, &QPushButton::clicked, this, [this] { cancel_clicked(); });

    // Centred across the screen, a third of the way down.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // For example, a 1920 by 1080 screen at the origin gives x = 960 - 165 = 795 and y = 360 -
        // 65 = 295, so the window's centre lies a third of the way down.
        move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 3 - height() / 2);
    }

    // load_rows catches its own run_time_error, so construction always finishes and the window
    // opens with whatever rows were added before a failure.
    load_rows();
    Frame1->setTitle(QStringLiteral("Select ") + g_generic_select_label_field);
    setWindowTitle(QStringLiteral("Select ") + g_generic_select_caption);
}

void generic_select_frm::load_rows() {
    try {
        db::query q(generic_select_sql(g_generic_select_table, g_generic_select_label_field,
                                       g_generic_select_id_field, g_generic_select_where),
                    QStringLiteral("generic_select_frm"));
        for (auto it = g_generic_select_bindings.cbegin(); it != g_generic_select_bindings.cend(); ++it)
            q.bind(it.key().startsWith(u':') ? it.key() : u':' + it.key(), it.value());
        q.exec();
        // Column 0 is taken as the shown text and column 1 as the id, so the generated SQL must
        // list the label field before the id field.
        while (q.next())
            add_sorted(q.text(0), q.integer(1));
    } catch (const run_time_error& error) {
        report_run_time_error(error);
    }
    // Selecting the first item makes OK pick the alphabetically first row; with no rows the index
    // stays -1, which ok_clicked answers as a cancel.
    if (Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
}

void generic_select_frm::add_sorted(const QString& text, int id) {
    // The list keeps itself in alphabetical order regardless of case; equal texts keep the order
    // the rows came in.
    int at = Combo1->count();
    for (int i = 0; i < Combo1->count(); ++i) {
        // The new text goes before the first item that sorts after it. For example, adding
        // "banana" to "apple", "Cherry" stops at "Cherry", so at = 1. An equal text compares 0, so
        // it goes after its equals.
        if (QString::compare(text, Combo1->itemText(i), Qt::CaseInsensitive) < 0) {
            at = i;
            break;
        }
    }
    Combo1->insertItem(at, text, id);
}

void generic_select_frm::ok_clicked() {
    if (Combo1->currentIndex() < 0) {
        // Nothing to pick: answer as a cancel, so no caller takes an old id for a new pick.
        g_dialog_result = dialog_cancelled;
    } else {
        g_dialog_result = dialog_ok;
        // The item data is the integer id that add_sorted stored with the text.
        g_selected_id = Combo1->currentData().toInt();
    }
    unload_form<generic_select_frm>();
}

void generic_select_frm::cancel_clicked() {
    g_dialog_result = dialog_cancelled;
    unload_form<generic_select_frm>();
}

void generic_select_frm::closeEvent(QCloseEvent* event) {
    event->accept();
    cancel_clicked();
}

} // namespace corvane
