#pragma once
#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class select_employee_frm;
}

namespace corvane {

// Picks an employee by the beginning of the name: every key released in Text1 lists the
// employees whose name starts with the text, and a double click on one answers its id. Cancel
// and the close box answer nothing; Cancel is neither the default nor the cancel button, so Enter
// and Esc do nothing.
class select_employee_frm : public QDialog {
    Q_OBJECT
public:
    explicit select_employee_frm(QWidget* parent = nullptr);
    ~select_employee_frm() override;
    // The employee double-clicked; empty while open and after Cancel or the close box.
    std::optional<int> picked() const { return picked_; }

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
    std::optional<int> picked_;
};

// Shows the picker modally over the parent: the employee picked, or nothing when cancelled.
std::optional<int> pick_employee(QWidget* parent);
// Registers the picker by name: the main window offers its pick-by-name commands once it is there.
void register_select_employee_frm();

} // namespace corvane
