#pragma once
// The confirmation dialog of automatic scheduling: remove or retain the week's bookings of the
// location and job description, and the scheduling method. Its logic lives in
// autoroster_confirmation.h; the window only shows it and passes the user's choices on.
#include "platform/dialog_answer.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace corvane {

class autoroster_action_confirmation_frm : public QDialog {
    Q_OBJECT
public:
    explicit autoroster_action_confirmation_frm(QWidget* parent = nullptr);
    // remove_existing_bookings until the user chooses otherwise; cancelled after Cancel or Esc.
    dialog_answer answer() const { return answer_; }

    QGroupBox* Frame1;
    QLabel* labelprompt_automatic_scheduling_method;
    QComboBox* combo_automatic_scheduling_method;
    QFrame* Line1;
    QLabel* Label2;
    QGroupBox* Frame2;
    QRadioButton* remove_existing_bookings_option;
    QRadioButton* retain_existing_bookings_option;
    QLabel* Label1;
    QPushButton* ok_command;
    QPushButton* cancel_command;
    QLabel* help_message_label;

public slots:
    // Esc is the Cancel button.
    void reject() override;

private:
    bool check_fields() const { return true; }
    void get_fields();
    void load_automatic_scheduling_methods();
    void display_remove_bookings_help_message();
    void display_retain_bookings_help_message();
    void ok_clicked();
    dialog_answer answer_ = dialog_answer::remove_existing_bookings;
};

// Makes show_autoroster_action_confirmation show this window.
void install_autoroster_action_confirmation();

} // namespace corvane
