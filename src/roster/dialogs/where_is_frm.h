#pragma once
#include <QDate>
#include <QDialog>

#include <memory>

namespace Ui {
class where_is_frm;
}

namespace corvane {

// Lists where an employee is booked, on every date or on the date chosen through the calendar,
// from the saved bookings. Close is both the default and the cancel button.
class where_is_frm : public QDialog {
    Q_OBJECT
public:
    explicit where_is_frm(QWidget* parent = nullptr);
    ~where_is_frm() override;

public slots:
    void reject() override; // Esc presses Close

private:
    void load_departments();
    void load_employees();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    std::unique_ptr<Ui::where_is_frm> ui_;
    bool loading_ = false;
    QDate chosen_date_;
};

// Shows the window modally over the parent, for one use.
void show_where_is(QWidget* parent);

} // namespace corvane
