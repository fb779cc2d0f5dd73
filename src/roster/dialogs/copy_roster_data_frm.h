#pragma once
#include "roster/model/roster_copy_days.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class copy_roster_data_frm;
}

namespace corvane {

// Asks which kinds of a day's data the extended copies copy. OK answers all four flags; Cancel
// (the default and cancel button, so Enter and Esc cancel) and the close box answer nothing.
// The boxes start unchecked; "Control Data" only while the editor shows its control data grid.
class copy_roster_data_frm : public QDialog {
    Q_OBJECT
public:
    explicit copy_roster_data_frm(QWidget* parent = nullptr);
    ~copy_roster_data_frm() override;
    // The flags once OK was pressed; empty while open and after Cancel.
    const std::optional<copy_roster_options_record>& options() const { return options_; }

public slots:
    void reject() override; // Esc and the close box press Cancel

private:
    void setup_form();
    void get_fields();
    void okay_button_Click();
    void cancel_button_Click();
    std::unique_ptr<Ui::copy_roster_data_frm> ui_;
    std::optional<copy_roster_options_record> options_;
};

// Shows the dialog modally over the parent: the kinds ticked, or nothing after Cancel.
std::optional<copy_roster_options_record> pick_copy_roster_options(QWidget* parent);

} // namespace corvane
