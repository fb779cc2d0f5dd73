#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class delete_role_frm;
}

namespace corvane {

// Deletes roles with their operators and access levels, each after a question; the administrator role is
// never offered.
class delete_role_frm : public QDialog {
    Q_OBJECT
public:
    delete_role_frm();
    ~delete_role_frm() override;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Command1_Click();
    std::unique_ptr<Ui::delete_role_frm> ui_;
};

// Shows the window modally, a window built for this one exec().
void show_delete_role();

} // namespace corvane
