// The edit window's skills tab: the employee's skills in a grid, the class's other job descriptions
// beside it, and the timer that keeps both current.
#include "data/employee_record.h"
#include "data/ztable_employee.h"
#include "maintenance/edit_employee_frm.h"
#include "maintenance/employee_lists.h"
#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "widgets/bound_grid_view.h"
#include "widgets/bound_table_model.h"
#include "widgets/guarded_slot.h"
#include "widgets/refresh_timer.h"

#include "ui_edit_employee_frm.h"

#include <QHeaderView>
#include <QPainter>

namespace corvane {

namespace {

// The picture of the add button: an arrow from the list of job descriptions to the grid.
QPixmap arrow_to_grid_picture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    const int mid = size.height() / 2;
    painter.drawRect(12, mid - 3, size.width() - 16, 6);
    painter.drawPolygon(QPolygon{QPoint(2, mid), QPoint(14, mid - 9), QPoint(14, mid + 9)});
    return picture;
}

} // namespace

// Builds the skills grid's model over Employee_Job_Description. Column 0 holds the job description
// id that DBGrid2_may_delete reads, and column 2 is Skill_Level, whose width set_up_skills_data
// sets.
void edit_employee_frm::setup_skills_tab() {
    Data2 =
        new bound_table_model(QStringLiteral("Employee_Job_Description"),
                              {{QStringLiteral("Job_Description_Id"), QStringLiteral("Job_Description_Id"),
                                bound_column_kind::text, true, true},
                               {QStringLiteral("Job_Description"), QStringLiteral("Job_Description"),
                                bound_column_kind::text, false, true},
                               {QStringLiteral("Skill_Level"), QStringLiteral("Skill_Level"),
                                bound_column_kind::whole_number, false, false, 1}},
                              QStringLiteral("rowid"), this);
    // Skills come in through SSCommand1 from List3 rather than through a typed new row.
    Data2->set_new_row_line_shown(false);
    // Deleting a row goes through DBGrid2_may_delete, which holds back the primary job
    // description's row.
    Data2->set_delete_check([this](int row) { return DBGrid2_may_delete(row); });
    bound_grid_view* grid = ui_->DBGrid2;
    grid->set_bound_model(Data2);
    // Column 1, the description text, takes the spare width.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ui_->SSCommand1->setIconSize(QSize(32, 24));
    ui_->SSCommand1->setIcon(QIcon(arrow_to_grid_picture(QSize(32, 24))));

    // The first tick comes after 4000 ms. Each tick reloads List3 and the grid and then drops the
    // interval to 1000 ms.
    timer_employee_skills_refresh = new refresh_timer(
        4000, [this] { timer_employee_skills_refresh_Timer(); }, this);
    // A press on the grid or focus on it stops the timer, sets 8000 ms and starts it again, so the
    // next refresh waits that long after the user's last touch.
    const auto delay = [this] {
        timer_employee_skills_refresh->set_enabled(false);
        timer_employee_skills_refresh->set_interval(8000);
        timer_employee_skills_refresh->set_enabled(true);
    };
    connect_guarded(grid, &QAbstractItemView::pressed, this, delay);
    connect_guarded(grid, &bound_grid_view::got_focus, this, delay);
    // While a cell is edited the timer is off, and it comes back when the edit ends. The tick
    // itself also returns early during an edit.
    connect_guarded(grid, &bound_grid_view::edit_began, this,
                    [this] { timer_employee_skills_refresh->set_enabled(false); });
    connect_guarded(grid, &bound_grid_view::edit_ended, this,
                    [this] { timer_employee_skills_refresh->set_enabled(true); });
    // An interval of 0 asks for the next tick with no wait, so List3 and the grid are reloaded
    // right after a delete.
    connect_guarded(Data2, &bound_table_model::row_deleted, this, [this] {
        timer_employee_skills_refresh->set_interval(0);
        timer_employee_skills_refresh->set_enabled(true);
    });
    // Picking in List3 stops the timer, so the list is not rebuilt between the pick and the add;
    // SSCommand1_Click starts it again.
    connect_guarded(ui_->List3, &QListWidget::itemClicked, this,
                    [this] { timer_employee_skills_refresh->set_enabled(false); });
    connect_guarded(ui_->SSCommand1, &QToolButton::clicked, this, [this] { SSCommand1_Click(); });
}

// Fills List3 with the job descriptions read for the class and this employee, each keeping its id
// under Qt::UserRole for SSCommand1_Click.
void edit_employee_frm::load_job_descriptions_for_skills(int class_id) {
    QListWidget* list = ui_->List3;
    // A refresh keeps the user's pick when it is still offered.
    const int picked = list->currentItem() ? list->currentItem()->data(Qt::UserRole).toInt() : 0;
    list->clear();
    // When nothing was picked or the old pick is gone, the first row becomes current. Example:
    // picked id 7 with rows holding ids 3, 7 and 9 gives row 1.
    int picked_row = 0;
    for (const id_text& item : read_job_descriptions_for_skills(class_id, employee_.Employee_Id)) {
        auto* row = new QListWidgetItem(item.text, list);
        row->setData(Qt::UserRole, item.id);
        if (item.id == picked)
            picked_row = list->count() - 1;
    }
    // An empty list gets no current row, which leaves SSCommand1_Click nothing to add.
    if (list->count() > 0)
        list->setCurrentRow(picked_row);
}

void edit_employee_frm::set_up_skills_data() {
    // The filter binds this employee's id, so the requery shows only the employee's own skill
    // rows.
    Data2->set_filter(QStringLiteral("Employee_Id = :employee_id"),
                      {{QStringLiteral("employee_id"), employee_.Employee_Id}});
    ui_->DBGrid2->requery();
    // Column 2 is sized to the width of a sample text in the grid's own font.
    ui_->DBGrid2->setColumnWidth(
        2, ui_->DBGrid2->fontMetrics().horizontalAdvance(QStringLiteral("Skill_LeveW")));
}

// The item must be selected, not only current. Whether or not anything was added, the grid is
// reloaded and the timer restarted, since a click in List3 had stopped it.
void edit_employee_frm::SSCommand1_Click() {
    const QListWidgetItem* item = ui_->List3->currentItem();
    if (item && item->isSelected()) {
        insert_employee_job_description(employee_.Employee_Id, item->data(Qt::UserRole).toInt());
        // takeItem detaches the row from the list and delete frees it; `item` is not used after
        // this.
        delete ui_->List3->takeItem(ui_->List3->row(item));
    }
    set_up_skills_data();
    timer_employee_skills_refresh->set_enabled(true);
}

bool edit_employee_frm::DBGrid2_may_delete(int row) {
    // The primary job description is always held as a skill: it goes only with another primary.
    if (Data2->value(row, 0).toInt() != primary_job_description_id || primary_job_description_id == 0)
        return true;
    message_box(QStringLiteral("Can't delete Primary Job_Description of Employee.\r\n\r\n"
                               "Please change the Job_Description of this Employee to remove this item."));
    return false;
}

void edit_employee_frm::timer_employee_skills_refresh_Timer() {
    // A skipped tick leaves the interval as it was, so the refresh is tried again one interval
    // later.
    if (ui_->DBGrid2->is_editing())
        return;
    load_job_descriptions_for_skills(employee_.Class_Id);
    set_up_skills_data();
    // After a full reload refreshes come every second, until a press or focus on the grid sets
    // 8000 ms again.
    timer_employee_skills_refresh->set_interval(1000);
}

} // namespace corvane
