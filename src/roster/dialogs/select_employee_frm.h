#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class select_employee_frm;
}

namespace corvane {

// Picks an employee by the beginning of the name: every key released in Text1 lists the
// employees whose name starts with the text, and a double click on one answers its id in
// g_selected_id. Cancel and the close box answer dialog_cancelled; Cancel is neither the default
// nor the cancel button, so Enter and Esc do nothing.
class select_employee_frm : public QDialog {
    Q_OBJECT
public:
    select_employee_frm();
    ~select_employee_frm() override;

public slots:
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Text1_KeyUp();
    void List1_DblClick();
    void Command1_Click();
    std::unique_ptr<Ui::select_employee_frm> ui_;
};

// Shows the dialog modally; it is unloaded when it closes.
void show_select_employee();
// Registers the dialog for the main window's Employee menu.
void register_select_employee_frm();

} // namespace corvane
