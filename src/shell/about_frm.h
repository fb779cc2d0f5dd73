#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class about_frm;
}

namespace corvane {

// The about box: the program's and the open database's versions, read afresh at every showing.
// Its Close button is both the default and the cancel button; it has no close box.
class about_frm : public QDialog {
    Q_OBJECT
public:
    about_frm();
    ~about_frm() override;

public slots:
    void reject() override; // Esc presses Close

private:
    void Command1_Click();
    std::unique_ptr<Ui::about_frm> ui_;
};

// Shows the about box modally, a window built for this one exec().
void show_about();

} // namespace corvane
