#pragma once
#include "platform/dialog_answer.h"

#include <QDialog>

#include <memory>

namespace Ui {
class roster_start_frm;
}

namespace corvane {

// Chooses the hour, midnight to noon, at which every roster day starts. Neither button is the
// default or the cancel button, and the window has no close box: Enter and Esc do nothing.
// Answers ok after OK (whether or not the warning was confirmed) and cancelled after Cancel.
class roster_start_frm : public QDialog {
    Q_OBJECT
public:
    explicit roster_start_frm(QWidget* parent = nullptr);
    ~roster_start_frm() override;
    // neutral while the dialog is open.
    dialog_answer answer() const { return answer_; }

    void setup_form();

public slots:
    void reject() override {}

private:
    void Command1_Click();
    void Command2_Click();
    std::unique_ptr<Ui::roster_start_frm> ui_;
    dialog_answer answer_ = dialog_answer::neutral;
};

// Shows the dialog modally over the parent and answers ok or cancelled.
dialog_answer ask_roster_start(QWidget* parent);

} // namespace corvane
