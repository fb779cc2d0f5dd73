#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class public_holiday_frm;
}

namespace corvane {

class bound_table_model;

// The public holidays, edited in a grid: a row is written when the user leaves it, deleted with
// the Delete key, and added on the grid's last line. Opening the window first moves every past
// holiday one year on. No close box; Close writes what is still pending and closes.
class public_holiday_frm : public QDialog {
    Q_OBJECT
public:
    public_holiday_frm();
    ~public_holiday_frm() override;

    bound_table_model* Data1;

public slots:
    void reject() override {} // Esc belongs to the grid's cell editing, not to the window

private:
    void Form_Load();
    void Command1_Click();
    std::unique_ptr<Ui::public_holiday_frm> ui_;
};

// Shows the window modally, a window built for this one exec().
void show_public_holidays();

} // namespace corvane
