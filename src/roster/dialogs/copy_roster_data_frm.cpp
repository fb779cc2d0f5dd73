/*
 * Asks which kinds of a day's data to copy. Construction fixes the frame, places the dialog, wires
 * the buttons and disables the control data box unless the preference allows it. OK reads the four
 * boxes into options_, while Cancel, Esc and the close box leave it empty.
 * pick_copy_roster_options runs the dialog modally and hands back options_.
 */
#include "roster/dialogs/copy_roster_data_frm.h"

#include "app/preferences.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_copy_roster_data_frm.h"

namespace corvane {

std::optional<copy_roster_options_record> pick_copy_roster_options(QWidget* parent) {
    copy_roster_data_frm dialog(parent);
    dialog.exec();
    return dialog.options();
}

copy_roster_data_frm::copy_roster_data_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::copy_roster_data_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    connect_guarded(ui_->okay_button, &QPushButton::clicked, this, [this] { okay_button_Click(); });
    connect_guarded(ui_->cancel_button, &QPushButton::clicked, this, [this] { cancel_button_Click(); });
    setup_form();
}

copy_roster_data_frm::~copy_roster_data_frm() = default;

void copy_roster_data_frm::setup_form() {
    // The control data box stays usable only while the control_grid preference is -1.
    if (get_user_preference(QStringLiteral("control_grid")) != -1)
        ui_->control_data_checkbox->setEnabled(false);
}

void copy_roster_data_frm::get_fields() {
    // Flags are -1 for true and 0 for false; a disabled box counts as 0 even when it is checked.
    const auto flag = [](const QCheckBox* box) { return box->isEnabled() && box->isChecked() ? -1 : 0; };
    copy_roster_options_record options;
    options.copy_control_data = flag(ui_->control_data_checkbox);
    options.copy_workforce_requirements = flag(ui_->workforce_requirements_checkbox);
    options.copy_required_shifts = flag(ui_->required_shifts_checkbox);
    options.copy_roster_bookings = flag(ui_->roster_bookings_checkbox);
    options_ = options;
}

void copy_roster_data_frm::okay_button_Click() {
    get_fields();
    hide();
    QDialog::accept();
}

void copy_roster_data_frm::cancel_button_Click() {
    options_.reset();
    hide();
    QDialog::reject();
}

// Esc and the close box arrive here; going through cancel_button_Click clears options_, so the
// caller gets no answer.
void copy_roster_data_frm::reject() {
    run_guarded("copy_roster_data_frm", [this] { cancel_button_Click(); });
}

} // namespace corvane
