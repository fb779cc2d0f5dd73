#pragma once
#include "data/ztable_access_operator.h"
#include "platform/dialog_answer.h"

#include <QDialog>

#include <memory>

namespace Ui {
class edit_operator_frm;
}

namespace corvane {

// Edits an operator. Administrators change every field; anyone else only their
// own password. The password boxes open empty: leaving both empty keeps the stored password.
class edit_operator_frm : public QDialog {
    Q_OBJECT
public:
    explicit edit_operator_frm(QWidget* parent = nullptr);
    ~edit_operator_frm() override;
    // Shows the operator's row.
    void edit(const operator_record& edited);

public slots:
    void reject() override; // Cancel

private:
    void set_fields();
    void Command1_Click();
    std::unique_ptr<Ui::edit_operator_frm> ui_;
    operator_record operator_; // as stored; OK writes the entry over it
};

// Shows the window modally for the operator, a dialog of `parent` built for this one exec(). Answers ok when
// the operator was saved, cancelled otherwise.
dialog_answer show_edit_operator(const operator_record& edited, QWidget* parent = nullptr);

} // namespace corvane
