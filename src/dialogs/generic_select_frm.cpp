#include "dialogs/generic_select_frm.h"

#include "data/generic_select_query.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "widgets/guarded_slot.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace corvane {

std::optional<int> pick_from_list(QWidget* parent, const generic_select_request& request) {
    generic_select_frm dialog(parent);
    dialog.load(request);
    dialog.exec();
    return dialog.picked();
}

generic_select_frm::generic_select_frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("generic_select_frm"));
    // Fixed dialog border with a close box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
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
        move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 3 - height() / 2);
    }
}

void generic_select_frm::load(const generic_select_request& request) {
    Combo1->clear();
    load_rows(request);
    Frame1->setTitle(QStringLiteral("Select ") + request.label_field);
    setWindowTitle(QStringLiteral("Select ") + request.caption);
}

void generic_select_frm::load_rows(const generic_select_request& request) {
    try {
        db::query q(generic_select_sql(request.table, request.label_field, request.id_field, request.where),
                    QStringLiteral("generic_select_frm"));
        for (auto it = request.bindings.cbegin(); it != request.bindings.cend(); ++it)
            q.bind(it.key().startsWith(u':') ? it.key() : u':' + it.key(), it.value());
        q.exec();
        while (q.next())
            add_sorted(q.text(0), q.integer(1));
    } catch (const run_time_error& error) {
        // A file another planner keeps is the caller's to tell: it knows what became of its work,
        // and an empty list would only be answered as Cancel.
        if (is_database_busy(error))
            throw;
        report_run_time_error(error);
    }
    if (Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
}

void generic_select_frm::add_sorted(const QString& text, int id) {
    // The list keeps itself in alphabetical order regardless of case; equal texts keep the order
    // the rows came in.
    int at = Combo1->count();
    for (int i = 0; i < Combo1->count(); ++i) {
        if (QString::compare(text, Combo1->itemText(i), Qt::CaseInsensitive) < 0) {
            at = i;
            break;
        }
    }
    Combo1->insertItem(at, text, id);
}

void generic_select_frm::ok_clicked() {
    // On an empty list there is nothing to pick: OK answers as Cancel.
    if (Combo1->currentIndex() >= 0) {
        picked_ = Combo1->currentData().toInt();
        emit row_picked(*picked_);
    }
    done(QDialog::Accepted);
}

void generic_select_frm::cancel_clicked() {
    done(QDialog::Rejected);
}

void generic_select_frm::closeEvent(QCloseEvent* event) {
    event->accept();
    cancel_clicked();
}

} // namespace corvane
