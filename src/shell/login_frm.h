#pragma once
#include "platform/dialog_answer.h"

#include <QDialog>

#include <memory>

class QTimer;

namespace Ui {
class login_frm;
}

namespace corvane {

// The login: an operator name and password, checked against the operators. OK keeps the window
// open on a wrong combination; only Cancel (or Esc) leaves it without a login.
class login_frm : public QDialog {
    Q_OBJECT
public:
    explicit login_frm(QWidget* parent = nullptr);
    ~login_frm() override;

    QTimer* Timer1;

public slots:
    // Esc presses Cancel; so does a close from outside, as the window has no close box.
    void reject() override;

private:
    void Command1_Click();
    void Command2_Click();
    std::unique_ptr<Ui::login_frm> ui_;
};

// Shows the login modally, a dialog of `parent` built for this one exec(). After a successful login (ok) the
// session's operator is the one who logged in (and has changed the password when asked to); after
// Cancel (cancelled) the session's operator is unchanged.
dialog_answer show_login(QWidget* parent = nullptr);

} // namespace corvane
