#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class edt_role_frm;
}

namespace corvane {

// Renames a role.
class edt_role_frm : public QDialog {
    Q_OBJECT
public:
    explicit edt_role_frm(int role_id);
    ~edt_role_frm() override;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Command1_Click();
    std::unique_ptr<Ui::edt_role_frm> ui_;
    int role_id_;
};

// Shows the window modally for the role, a window built for this one exec().
void show_edit_role(int role_id);

} // namespace corvane
