#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class add_role_frm;
}

namespace corvane {

// Adds a role that may use every facility.
class add_role_frm : public QDialog {
    Q_OBJECT
public:
    add_role_frm();
    ~add_role_frm() override;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Command1_Click();
    std::unique_ptr<Ui::add_role_frm> ui_;
};

// Shows the window modally, a window built for this one exec().
void show_add_role();

} // namespace corvane
