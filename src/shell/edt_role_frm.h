#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class edt_role_frm;
}

namespace corvane {

// Renames the role g_selected_id.
class edt_role_frm : public QDialog {
    Q_OBJECT
public:
    edt_role_frm();
    ~edt_role_frm() override;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Command1_Click();
    std::unique_ptr<Ui::edt_role_frm> ui_;
};

// Shows the window modally; it is unloaded when it closes.
void show_edit_role();

} // namespace corvane
