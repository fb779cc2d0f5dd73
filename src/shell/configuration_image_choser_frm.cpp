/*
 * Runs the employee-picture chooser. setup_form fills the thumbnail list from the employee image
 * table, one row per image position, and change_image saves the selected row. OK saves the
 * selection, if there is one, and closes. Activating an item saves it at once and starts a 100 ms
 * single-shot timer whose timeout closes the dialog Accepted. reject stops that timer, so Cancel
 * during the delay still ends the dialog Rejected. Errors from OK or from activation are reported
 * with the handler's name and leave the dialog open.
 */
#include "shell/configuration_image_choser_frm.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "shell/employee_image.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"
#include "widgets/guide_pictures.h"
#include "widgets/picture_registry.h"

#include "ui_configuration_image_choser_frm.h"

#include <QTimer>

namespace corvane {

void show_image_chooser_window(QWidget* parent) {
    configuration_image_choser_frm dialog(parent);
    dialog.exec();
}

configuration_image_choser_frm::configuration_image_choser_frm(QWidget* parent)
    : QDialog(parent), timer_close_form(new QTimer(this)),
      ui_(std::make_unique<Ui::configuration_image_choser_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 2.0, 1.0 / 2.0);
    timer_close_form->setObjectName(QStringLiteral("timer_close_form"));
    timer_close_form->setInterval(100);
    timer_close_form->setSingleShot(true);
    // Single-shot, so one activation closes the dialog once, 100 ms after the picture was saved.
    connect_guarded(timer_close_form, &QTimer::timeout, this, [this] { close_chosen(); });
    connect_guarded(ui_->button_ok, &QPushButton::clicked, this, [this] {
        try {
            button_ok_Click();
        } catch (const std::exception& error) {
            report_unexpected_error(error, QStringLiteral("configuration_image_choser_frm.button_ok"));
        }
    });
    // Cancel goes straight to the overridden reject, which also stops any pending close.
    connect_guarded(ui_->button_cancel, &QPushButton::clicked, this, &configuration_image_choser_frm::reject);
    connect_guarded(ui_->thumbnail_box, &QListWidget::itemActivated, this, [this] {
        try {
            thumbnail_box_item_picked();
        } catch (const std::exception& error) {
            report_unexpected_error(error, QStringLiteral("configuration_image_choser_frm.thumbnail_box"));
        }
    });
    setup_form();
}

configuration_image_choser_frm::~configuration_image_choser_frm() = default;

void configuration_image_choser_frm::setup_form() {
    // Registration runs before the loop below, which fetches each picture by name.
    register_guide_pictures();
    QPalette palette = ui_->thumbnail_box->palette();
    // Grey background with white caption text for the thumbnail list.
    palette.setColor(QPalette::Base, QColor(128, 128, 128));
    palette.setColor(QPalette::Text, Qt::white);
    ui_->thumbnail_box->setPalette(palette);
    // Items are added in position order, so a list row equals its image position; change_image
    // depends on this.
    for (int position = 0; position < employee_image_count; ++position)
        ui_->thumbnail_box->addItem(new QListWidgetItem(QIcon(named_picture(employee_image_name(position))),
                                                        employee_image_caption(position)));
    ui_->label_header->setText(
        QStringLiteral("Select an 'Employee' image that best suits your Industry or preferences..."));
    ui_->helplabel->setText(
        QStringLiteral("Select the image that you want to use and press the [OK] button."));
}

void configuration_image_choser_frm::change_image() {
    // The current row is passed as the image position; -1 (no selection) is kept out by the
    // callers' checks or by activation.
    corvane::change_image(ui_->thumbnail_box->currentRow());
}

void configuration_image_choser_frm::button_ok_Click() {
    // Any picture selected is saved, the first one too; without a selection nothing is.
    if (ui_->thumbnail_box->currentRow() >= 0)
        change_image();
    done(QDialog::Accepted);
}

void configuration_image_choser_frm::thumbnail_box_item_picked() {
    change_image();
    // The picture is already saved at this point; the timer only delays the close.
    timer_close_form->start();
}

void configuration_image_choser_frm::close_chosen() {
    done(QDialog::Accepted);
}

void configuration_image_choser_frm::reject() {
    // Stopping the timer keeps a pending close from ending the dialog Accepted after Cancel; a
    // picture saved by activation stays saved.
    timer_close_form->stop();
    QDialog::reject();
}

} // namespace corvane
