#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class delete_operator_frm;
}

namespace corvane {

// Deletes operators one by one, each after a question; operator 1 is never offered.
class delete_operator_frm : public QDialog {
    Q_OBJECT
public:
    delete_operator_frm();
    ~delete_operator_frm() override;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Command1_Click();
    std::unique_ptr<Ui::delete_operator_frm> ui_;
};

// Shows the window modally, a window built for this one exec().
void show_delete_operator();

} // namespace corvane
