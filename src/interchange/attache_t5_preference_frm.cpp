/*
 * Edits three stored user preferences, each through one combo box. The constructor fills each list
 * from preference_choices and selects the stored value; OK writes back only the lists that have a
 * selection. A failure while loading is reported and the window still opens; a failure while
 * storing is reported and keeps the window open.
 */
#include "interchange/attache_t5_preference_frm.h"

#include "app/preferences.h"
#include "interchange/interchange_preferences.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "ui_attache_t5_preference_frm.h"
#include "widgets/guarded_slot.h"

namespace corvane {

attache_t5_preference_frm::attache_t5_preference_frm()
    : ui_(std::make_unique<Ui::attache_t5_preference_frm>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Reported load errors leave the remaining lists empty, but the window still opens.
    try {
        for (int n = 0; n < 3; ++n)
            load_preferences(list(n), t5_preference_names[n]);
    } catch (const run_time_error& error) {
        report_run_time_error(error);
    }
    adjustSize();
}

attache_t5_preference_frm::~attache_t5_preference_frm() = default;

// `n` must be 0, 1 or 2; the same index picks the preference name in t5_preference_names.
QComboBox* attache_t5_preference_frm::list(int n) const {
    QComboBox* const lists[] = {ui_->Combo1, ui_->Combo2, ui_->Combo3};
    return lists[n];
}

void attache_t5_preference_frm::load_preferences(QComboBox* combo, const QString& preference_name) {
    const int current = get_user_preference(preference_name);
    // If two choices share the stored number, the later one ends up selected, since each match
    // moves the selection.
    for (const preference_choice& choice : preference_choices(preference_name)) {
        combo->addItem(choice.description, choice.number);
        if (choice.number == current)
            combo->setCurrentIndex(combo->count() - 1);
    }
    // A current value that matches no choice shows nothing, and OK then leaves it as it is.
    if (combo->findData(current) < 0)
        combo->setCurrentIndex(-1);
}

void attache_t5_preference_frm::Command1_Click() {
    // An error part way through leaves the earlier lists already stored.
    try {
        for (int n = 0; n < 3; ++n)
            if (list(n)->currentIndex() >= 0)
                update_user_preference(t5_preference_names[n], list(n)->currentData().toInt());
    } catch (const run_time_error& error) {
        report_run_time_error(error);
        // Returning keeps the window open so the user can try again or cancel.
        return;
    }
    // The window closes once every selected list is stored.
    done(QDialog::Rejected);
}

void attache_t5_preference_frm::Command2_Click() {
    done(QDialog::Rejected);
}

// Esc and the close box run the same path as Cancel.
void attache_t5_preference_frm::reject() {
    run_guarded("attache_t5_preference_frm", [this] { Command2_Click(); });
}

} // namespace corvane
