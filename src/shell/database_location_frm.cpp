/*
 * Shows a modal dialog where the user types or browses for a database file, and on Save passes the
 * text to save_database_location, whose outcome decides whether the dialog closes. Browsing opens
 * the picker in the folder of the open connection's database and replaces the text only when a
 * file was picked. When the user chose to upgrade the picked database and the main window is
 * loaded, its timer is started so the version check runs again. A run_time_error raised by Save is
 * reported and leaves the dialog open.
 */
#include "shell/database_location_frm.h"

#include "app/database_session.h"
#include "platform/error_report.h"
#include "platform/file_pick.h"
#include "platform/run_time_error.h"
#include "shell/database_location.h"
#include "shell/main_corvane_frm.h"
#include "widgets/dialog_frame.h"
#include "widgets/form_instance.h"
#include "widgets/guarded_slot.h"

#include "ui_database_location_frm.h"

#include <QFileInfo>
#include <QTimer>

namespace corvane {

void show_database_location() {
    database_location_frm dialog;
    dialog.exec();
}

database_location_frm::database_location_frm() : ui_(std::make_unique<Ui::database_location_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 2.0);
    // The field starts from the stored location setting, not from the path of the open connection.
    ui_->database_location_text->setText(database_location_setting());
    connect_guarded(ui_->locate_database_button, &QPushButton::clicked, this,
                    [this] { locate_database_button_Click(); });
    connect_guarded(ui_->save_button, &QPushButton::clicked, this, [this] {
        try {
            save_button_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->cancel_button, &QPushButton::clicked, this, [this] { reject(); });
}

database_location_frm::~database_location_frm() = default;

void database_location_frm::reject() {
    done(QDialog::Rejected);
}

void database_location_frm::locate_database_button_Click() {
    file_pick_request request;
    request.title = QStringLiteral("Locate Corvane Database...");
    request.filter = QStringLiteral("Corvane database (*.kdb)");
    request.file_name = QStringLiteral("*.kdb");
    // The picker starts in the folder of the database now connected, whatever the field currently
    // holds.
    request.initial_folder = QFileInfo(g_database_connection.database_path).absolutePath();
    const QString picked = pick_file_to_open(request);
    // An empty result, as from a cancelled picker, keeps whatever the user had typed.
    if (!picked.isEmpty())
        ui_->database_location_text->setText(picked.trimmed());
}

void database_location_frm::save_button_Click() {
    switch (save_database_location(ui_->database_location_text->text())) {
    case location_outcome::not_found:
    case location_outcome::switch_failed:
    case location_outcome::upgrade_declined:
        // These outcomes return without done(), so the dialog stays open for another path or for
        // Cancel.
        return;
    case location_outcome::upgrade_chosen:
        // The version check offers the upgrade of the chosen database on its next tick.
        if (is_loaded<main_corvane_frm>())
            form<main_corvane_frm>().Timer->start();
        break;
    case location_outcome::unchanged:
    case location_outcome::switched:
    case location_outcome::declined:
        break;
    }
    // Every other outcome closes the dialog as accepted, including an unchanged location.
    done(QDialog::Accepted);
}

} // namespace corvane
