#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class roster_start_frm;
}

namespace corvane {

// Chooses the hour, midnight to noon, at which every roster day starts. Neither button is the
// default or the cancel button, and the window has no close box: Enter and Esc do nothing.
// Answers dialog_ok after OK (whether or not the warning was confirmed) and dialog_cancelled
// after Cancel.
class roster_start_frm : public QDialog {
    Q_OBJECT
public:
    roster_start_frm();
    ~roster_start_frm() override;

    void setup_form();

public slots:
    void reject() override {}

private:
    void Command1_Click();
    void Command2_Click();
    std::unique_ptr<Ui::roster_start_frm> ui_;
};

// Shows the dialog modally; it is unloaded when it closes.
void show_roster_start();

} // namespace corvane
