#pragma once
#include "roster/model/roster_copy_days.h"

#include <QDialog>

#include <memory>

namespace Ui {
class copy_roster_data_frm;
}

namespace corvane {

// Asks which kinds of a day's data the extended copies copy. OK sets all four flags of the
// options and leaves g_dialog_result as it was; Cancel (the default and cancel
// button, so Enter and Esc cancel) and the close box answer dialog_cancelled and keep the flags.
// The boxes start unchecked; "Control Data" only while the editor shows its control data grid.
class copy_roster_data_frm : public QDialog {
    Q_OBJECT
public:
    copy_roster_data_frm();
    ~copy_roster_data_frm() override;
    // The flags as the boxes stood at OK.
    const copy_roster_options_record& options() const { return options_; }

public slots:
    void reject() override; // Esc and the close box press Cancel

private:
    void setup_form();
    void get_fields();
    void okay_button_Click();
    void cancel_button_Click();
    std::unique_ptr<Ui::copy_roster_data_frm> ui_;
    copy_roster_options_record options_;
};

// Shows the dialog modally; OK sets all four flags of `options`, a cancel keeps them. The dialog is
// unloaded when it closes.
void show_copy_roster_data(copy_roster_options_record& options);

} // namespace corvane
