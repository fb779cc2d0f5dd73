/*
 * Runs a modal dialog for choosing a file path. The select button opens the platform file picker,
 * and the chosen path is kept both in file_name_ and as Label4's text. OK then copies the path
 * into picked_, emits file_picked and accepts. pick_import_file builds the dialog on the stack,
 * sets its captions, runs exec() and returns picked(), which holds a value only after OK with a
 * path. Cancel, Esc and the close box all end in Command4_Click.
 */
#include "dialogs/generic_import_frm.h"

#include "platform/error_report.h"
#include "platform/file_pick.h"
#include "platform/message_box.h"
#include "widgets/control_geometry.h"
#include "widgets/guarded_slot.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

std::optional<QString> pick_import_file(QWidget* parent, const QString& caption, const QString& frame_caption,
                                        const QString& button_caption) {
    // The dialog lives only for this call; picked() is copied into the return value before it is
    // destroyed.
    generic_import_frm picker(parent);
    picker.setWindowTitle(caption);
    picker.Frame1->setTitle(frame_caption);
    if (!button_caption.isEmpty())
        picker.button_select_location->setText(button_caption);
    // The exec() result is ignored, because picked() alone tells OK from Cancel.
    picker.exec();
    return picker.picked();
}

generic_import_frm::generic_import_frm(QWidget* parent)
    : QDialog(parent), Frame1(new QGroupBox(QStringLiteral("Import 'Generic' Data from file :"), this)),
      Label4(new QLabel(Frame1)),
      button_select_location(new QPushButton(QStringLiteral("<< &Select Import File"), Frame1)),
      Command1(new QPushButton(QStringLiteral("&OK"), this)),
      Command4(new QPushButton(QStringLiteral("&Cancel"), this)) {
    setObjectName(QStringLiteral("generic_import_frm"));
    setWindowTitle(QStringLiteral("Import 'Generic' Data"));
    // Gives a title bar with a close button and no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label4->setObjectName(QStringLiteral("Label4"));
    button_select_location->setObjectName(QStringLiteral("button_select_location"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command4->setObjectName(QStringLiteral("Command4"));

    Label4->setAutoFillBackground(true);
    Label4->setStyleSheet(
        QStringLiteral("QLabel { background: white; border: 1px solid #808080; padding: 2px; }"));
    Label4->setMinimumWidth(380);
    // The path can be selected and copied but not edited.
    Label4->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* frame_layout = new QHBoxLayout(Frame1);
    // Stretch 1 gives the label all the extra width, so the button keeps its size.
    frame_layout->addWidget(Label4, 1);
    frame_layout->addWidget(button_select_location);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    // With autoDefault off, none of the three buttons becomes the default, so Enter presses
    // neither OK nor the picker.
    Command1->setAutoDefault(false);
    Command4->setAutoDefault(false);
    button_select_location->setAutoDefault(false);

    connect_guarded(button_select_location, &QPushButton::clicked, this,
                    [this] { button_select_location_Click(); });
    connect_guarded(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    adjustSize();
}

void generic_import_frm::showEvent(QShowEvent* event) {
    // The dialog is placed before the base class shows it.
    move_to_a_third_down(*this);
    QDialog::showEvent(event);
}

void generic_import_frm::button_select_location_Click() {
    try {
        file_pick_request request;
        request.title = QStringLiteral("Select Parameter Import File Name");
        request.filter = QStringLiteral("All files (*)");
        request.initial_folder = QDir::homePath();
        request.default_suffix = QStringLiteral("t5");
        // An empty result is a cancelled picker.
        const QString chosen = pick_file_to_save(request);
        if (chosen.isEmpty())
            return; // cancelled: the former choice stays
        file_name_ = chosen;
        Label4->setText(chosen);
    } catch (const std::exception& error) {
        report_unexpected_error(error, QStringLiteral("generic_import_frm"));
    }
}

void generic_import_frm::Command1_Click() {
    // The label is set only alongside file_name_, so an empty label means no file has been picked
    // yet.
    if (Label4->text().trimmed().isEmpty()) {
        message_box(QStringLiteral("You must select an Import File first."), mb_ok_only);
        return;
    }
    // picked_ is set before done() so that pick_import_file finds it once exec() returns.
    picked_ = file_name_;
    emit file_picked(file_name_);
    done(QDialog::Accepted);
}

void generic_import_frm::Command4_Click() {
    // done() is used rather than reject(), so Cancel does not call back into the override below.
    done(QDialog::Rejected);
}

void generic_import_frm::reject() {
    // Esc and the close box run Cancel's handler, which leaves picked_ empty.
    run_guarded("generic_import_frm", [this] { Command4_Click(); });
}

} // namespace corvane
