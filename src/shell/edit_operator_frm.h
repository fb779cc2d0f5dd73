#pragma once
#include "platform/dialog_answer.h"

#include <QDialog>

#include <memory>

namespace Ui {
class edit_operator_frm;
}

namespace corvane {

// Edits the operator in g_operator. Administrators change every field; anyone else only their
// own password. The password boxes open empty: leaving both empty keeps the stored password.
class edit_operator_frm : public QDialog {
    Q_OBJECT
public:
    edit_operator_frm();
    ~edit_operator_frm() override;

public slots:
    void reject() override; // Cancel

private:
    void set_fields();
    void Command1_Click();
    std::unique_ptr<Ui::edit_operator_frm> ui_;
};

// Shows the window modally for g_operator; it is unloaded when it closes. Answers ok when the
// operator was saved, cancelled otherwise.
dialog_answer show_edit_operator();

} // namespace corvane
