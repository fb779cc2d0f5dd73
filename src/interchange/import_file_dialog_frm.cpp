/*
 * The shared base of the import windows. A subclass builds its form and then calls
 * connect_controls, which finds the controls by object name and wires them. The file button fills
 * file_name_ and the label; OK checks the label and hands file_name_ to the subclass's run_import;
 * Cancel closes.
 */
#include "interchange/import_file_dialog_frm.h"

#include "platform/error_report.h"
#include "platform/file_pick.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "widgets/control_geometry.h"
#include "widgets/guarded_slot.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace corvane {

import_file_dialog::import_file_dialog(QString pick_title, QWidget* parent)
    : QDialog(parent), pick_title_(std::move(pick_title)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
}

void import_file_dialog::connect_controls() {
    label_ = findChild<QLabel*>(QStringLiteral("Label4"));
    connect_guarded(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
                    [this] { Command3_Click(); });
    connect_guarded(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
                    [this] { Command1_Click(); });
    connect_guarded(findChild<QPushButton*>(QStringLiteral("Command4")), &QPushButton::clicked, this,
                    [this] { Command4_Click(); });
    adjustSize();
}

void import_file_dialog::showEvent(QShowEvent* event) {
    move_to_a_third_down(*this);
    QDialog::showEvent(event);
}

void import_file_dialog::Command3_Click() {
    try {
        file_pick_request request;
        request.title = pick_title_;
        request.filter = QStringLiteral("All files (*)");
        request.initial_folder = QDir::homePath();
        request.default_suffix = QStringLiteral("t5");
        // The Save-style picker starts in the home folder with the default suffix t5, and an empty
        // result means the user cancelled.
        const QString chosen = pick_file_to_save(request);
        if (chosen.isEmpty())
            return; // cancelled: the former choice stays
        file_name_ = chosen;
        label_->setText(chosen);
    } catch (const std::exception& error) {
        report_unexpected_error(error, objectName());
    }
}

void import_file_dialog::Command1_Click() {
    // The label, not file_name_, decides whether a file was chosen. The two are set together
    // above, and blank or spaces-only text counts as no choice.
    if (label_->text().trimmed().isEmpty()) {
        message_box(QStringLiteral("You must select an Import File first."), mb_ok_only);
        return;
    }
    try {
        // Success and failure alike leave the window open for another file, and errors are
        // reported here rather than passed to the caller.
        run_import(file_name_);
    } catch (const run_time_error& error) {
        report_run_time_error(error);
    } catch (const std::exception& error) {
        report_unexpected_error(error, objectName());
    }
}

void import_file_dialog::Command4_Click() {
    done(QDialog::Rejected);
}

void import_file_dialog::reject() {
    // run_guarded wraps the close, so Esc and the close box take the same path as Cancel.
    run_guarded("import_file_dialog", [this] { Command4_Click(); });
}

} // namespace corvane
