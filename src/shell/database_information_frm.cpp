/*
 * Shows the database information dialog: the stored location setting, the version description held
 * in preferences, and the file's size in megabytes when the path names an existing file. Close,
 * Enter and Esc all end it Rejected.
 */
#include "shell/database_information_frm.h"

#include "app/preferences.h"
#include "shell/database_location.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_database_information_frm.h"

#include <QFileInfo>

namespace corvane {

void show_database_information() {
    database_information_frm dialog;
    dialog.exec();
}

database_information_frm::database_information_frm() : ui_(std::make_unique<Ui::database_information_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    const QString path = database_location_setting();
    ui_->database_location_name_label->setText(path);
    ui_->database_version_nr_label->setText(
        get_preference_description_by_name_number(QStringLiteral("database_version"), 1));
    // No size for a file that is not there (no setting, or the file moved).
    const QFileInfo file(path);
    // Otherwise the size label keeps whatever setupUi gave it.
    if (!path.isEmpty() && file.isFile())
        ui_->database_size_label->setText(database_size_text(file.size()));
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { reject(); });
}

database_information_frm::~database_information_frm() = default;

void database_information_frm::reject() {
    done(QDialog::Rejected);
}

} // namespace corvane
