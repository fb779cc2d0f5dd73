#pragma once
#include "roster/dialogs/employee_picker_lists.h"

#include <QDialog>
#include <memory>
#include <vector>

class QMenu;

namespace Ui {
class roster_select_employees_frm;
}

namespace corvane {

// The employee picker of the week editor: lists the employees who could be put on the shown
// roster day (available, or under-utilised while the check box is ticked) and puts the chosen ones
// on it in memory. A double click places the row's employee and keeps the window open for the
// next one; Close places the employee named in Label2 (the last one clicked) and closes. The
// window has no cancel: Esc does nothing. It lists for the editor's job description (0: any).
class roster_select_employees_frm : public QDialog {
    Q_OBJECT
public:
    explicit roster_select_employees_frm(int job_description_id, QWidget* parent = nullptr);
    ~roster_select_employees_frm() override;

    std::unique_ptr<Ui::roster_select_employees_frm> ui;
    QMenu* mnuPopup_SortBySelector = nullptr;

    // The employee of each data row of Grid1 (row r is element r - 1).
    const std::vector<employee_picker_row>& listed() const { return rows_; }
    int visible_row_count() const { return visible_row_count_; }

public slots:
    void reject() override {}

private:
    void Form_Load();
    void setup_grid_column_names();
    void setup_sort_order_grid();
    void clear_grid();
    void show_available_list(employee_picker_sort sort);
    void show_underutilised_list();
    void write_rows();
    void Grid1_Click();
    void Grid1_MouseDown(int button, float x, float y);
    void Grid1_DblClick();
    void Command2_Click();
    void SSCheck1_Click();
    void Combo1_Click();

    std::vector<employee_picker_row> rows_;
    bool form_loading_ = false;
    int visible_row_count_ = 0;
    int label2_employee_id_ = 0; // the employee Label2 names; 0 when it is empty
    int job_description_id_;
};

// Shows the picker modally over the parent for the job description chosen in the editor.
void show_roster_select_employees(QWidget* parent, int job_description_id);

} // namespace corvane
