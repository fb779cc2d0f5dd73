/*
 * Shows three lists of employees on leave around the week editor's current day, filled from
 * read_leave_diary, and lets a double-click pick one. Each grid has a name column and a hidden
 * second column holding the employee id. pick reads that id into picked_ and closes as Accepted.
 * pick_from_leave_diary builds the window, runs it modally and returns picked(), so a window
 * closed without a pick gives std::nullopt.
 */
#include "maintenance/diary_view_frm.h"

#include "maintenance/employee_leave.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_diary_view_frm.h"

#include <QHeaderView>
#include <QTableWidget>

namespace corvane {

namespace {

QDate shown_day() {
    // current_day() counts from 1: with day 3 the shown date is the week start plus two days.
    return get_roster_week_start_date().addDays(current_week().current_day() - 1);
}

} // namespace

std::optional<int> pick_from_leave_diary(QWidget* parent) {
    diary_view_frm diary(parent);
    diary.exec();
    return diary.picked();
}

diary_view_frm::diary_view_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::diary_view_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    // All three grids get the same read-only, single-row setup. The captured grid tells pick which
    // one was double-clicked.
    for (QTableWidget* grid : {ui_->DBGrid1, ui_->DBGrid2, ui_->DBGrid3}) {
        grid->setColumnCount(2);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setColumnHidden(1, true);
        connect_guarded(grid, &QTableWidget::cellDoubleClicked, this, [this, grid] { pick(grid); });
    }
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Form_Load();
}

diary_view_frm::~diary_view_frm() = default;

void diary_view_frm::Form_Load() {
    setup_leave_day_off_list();
    setup_leave_for_entire_week_list();
    setup_leave_for_day_list();
}

void diary_view_frm::fill_list(QTableWidget* grid, const QList<id_text>& items, const QString& heading) {
    // clearContents keeps the header row, which is then relabelled. The first row is selected only
    // when there are items.
    grid->clearContents();
    grid->setRowCount(static_cast<int>(items.size()));
    grid->setHorizontalHeaderLabels({heading, QStringLiteral("Employee_Id")});
    for (int row = 0; row < items.size(); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(items[row].text));
        grid->setItem(row, 1, new QTableWidgetItem(QString::number(items[row].id)));
    }
    if (!items.isEmpty())
        grid->setCurrentCell(0, 0);
}

void diary_view_frm::setup_leave_day_off_list() {
    const QDate day = shown_day();
    // Each list makes its own read_leave_diary call and keeps one part of the result. The label
    // shows that part's row count.
    const QList<id_text> items = read_leave_diary(get_roster_week_start_date(), day).day_off;
    fill_list(ui_->DBGrid3, items, leave_day_off_heading(day));
    ui_->leave_day_off_label->setText(QString::number(items.size()));
}

void diary_view_frm::setup_leave_for_entire_week_list() {
    const QList<id_text> items = read_leave_diary(get_roster_week_start_date(), shown_day()).whole_week;
    fill_list(ui_->DBGrid1, items, QStringLiteral("On Leave for Whole Week"));
    ui_->leave_for_whole_week_label->setText(QString::number(items.size()));
}

void diary_view_frm::setup_leave_for_day_list() {
    const QDate day = shown_day();
    const QList<id_text> items = read_leave_diary(get_roster_week_start_date(), day).includes_day;
    fill_list(ui_->DBGrid2, items, leave_includes_day_heading(day));
    ui_->leave_includes_day_label->setText(QString::number(items.size()));
}

void diary_view_frm::pick(QTableWidget* grid) {
    // Reads the hidden id of the current row, so the clicked column does not matter. A row without
    // an id item, or with an empty id, picks nothing and the window stays open.
    const QTableWidgetItem* id = grid->currentRow() >= 0 ? grid->item(grid->currentRow(), 1) : nullptr;
    if (!id || id->text().isEmpty())
        return;
    picked_ = id->text().toInt();
    done(QDialog::Accepted);
}

void diary_view_frm::Command1_Click() {
    // Clearing picked_ makes Close, Esc and the close box all answer std::nullopt.
    picked_.reset();
    done(QDialog::Rejected);
}

void diary_view_frm::reject() {
    run_guarded("diary_view_frm", [this] { Command1_Click(); });
}

} // namespace corvane
