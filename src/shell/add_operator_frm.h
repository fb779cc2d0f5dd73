#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class add_operator_frm;
}

namespace corvane {

// Adds one operator: name, role, password (typed twice) and an optional employee link.
class add_operator_frm : public QDialog {
    Q_OBJECT
public:
    add_operator_frm();
    ~add_operator_frm() override;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Command1_Click();
    std::unique_ptr<Ui::add_operator_frm> ui_;
};

// Shows the window modally, a window built for this one exec().
void show_add_operator();

} // namespace corvane
