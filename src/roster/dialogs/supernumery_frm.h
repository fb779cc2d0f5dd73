#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class supernumery_frm;
}

namespace corvane {

// Lists a department's employees without any saved booking in the editor's roster week; a click
// on one shows its class and job description. Close is both the
// default and the cancel button; the window has no close box.
class supernumery_frm : public QDialog {
    Q_OBJECT
public:
    explicit supernumery_frm(QWidget* parent = nullptr);
    ~supernumery_frm() override;

public slots:
    void reject() override; // Esc presses Close

private:
    void load_departments();
    void Combo1_Click();
    void List1_Click();
    void Command1_Click();
    std::unique_ptr<Ui::supernumery_frm> ui_;
    bool loading_ = false;
};

// Shows the window modally over the parent, for one use.
void show_supernumery(QWidget* parent);

} // namespace corvane
