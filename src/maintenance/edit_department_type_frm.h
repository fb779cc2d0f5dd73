#pragma once
#include "maintenance/department_type_edit.h"

#include <QDialog>

#include <array>
#include <memory>

namespace Ui {
class edit_department_type_frm;
}

class QComboBox;

namespace corvane {

// The department type of a department: for each of the employees' ten general
// fields, the reference field it holds (Combo(0) to Combo(9)). OK stores the choices and empties
// the employees' values of every slot whose field changed; Cancel and the close box write nothing.
class edit_department_type_frm : public QDialog {
    Q_OBJECT
public:
    explicit edit_department_type_frm(int department_id);
    ~edit_department_type_frm() override;

    void load_reference_fields();
    bool check_fields();

public slots:
    void reject() override; // Esc: Cancel

private:
    void Command1_Click();
    void Command2_Click();
    department_type_slots chosen_slots() const;
    std::unique_ptr<Ui::edit_department_type_frm> ui_;
    std::array<QComboBox*, 10> Combo_{};
    int department_id_;
    department_type_record department_type_; // as loaded; as stored after OK
};

} // namespace corvane
