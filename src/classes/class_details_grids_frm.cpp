// The overtime-band and work-rule grids of the class windows. Each cell is checked when the user
// ends its edit: a refused value is put back, an accepted one is written at once.
#include "classes/class_details_frm.h"
#include "widgets/guarded_slot.h"

#include "classes/class_overtime_bands.h"
#include "classes/class_work_rules.h"
#include "data/ztable_class.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include "ui_class_details_frm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace corvane {

namespace {

// old_value_role holds a cell's last accepted text, which a refused edit puts back. key_role holds
// the row's database key, copied into each cell so any cell can name its row.
constexpr int old_value_role = Qt::UserRole + 1;
constexpr int key_role = Qt::UserRole + 2;

// The shown text and the remembered accepted text start equal. Example: a band with Sequence_Nr 3
// and Duration 2.5 gives a cell showing "2.5", old value "2.5", key 3.
QStandardItem* cell(const QVariant& value, bool editable, const QVariant& key) {
    auto* item = new QStandardItem(value.toString());
    item->setEditable(editable);
    item->setData(value.toString(), old_value_role);
    item->setData(key, key_role);
    return item;
}

// Returns whether the write finished. A run_time_error goes to report_error_unless_busy with the
// source and a note that nothing was saved, and callers reload a grid only on true.
template <class F> bool write_cell(const QString& source, F&& write) {
    try {
        write();
        return true;
    } catch (const run_time_error& error) {
        report_error_unless_busy(error,
                                 QStringLiteral("Error: %1: %2").arg(source, QString::fromUtf8(error.what())),
                                 source, QStringLiteral("Your change to the class has not been saved."));
        return false;
    }
}

} // namespace

// In work_rule_models_, index 0 holds the ordinary rules (DBGrid2) and index 1 the preferred ones
// (DBGrid3). The methods below pick a model by the preferred flag this way.
void class_details_frm::setup_grids() {
    overtime_model_ = new QStandardItemModel(this);
    overtime_model_->setObjectName(QStringLiteral("Data1"));
    ui_->DBGrid1->setModel(overtime_model_);
    work_rule_models_[0] = new QStandardItemModel(this);
    work_rule_models_[0]->setObjectName(QStringLiteral("Data2"));
    ui_->DBGrid2->setModel(work_rule_models_[0]);
    work_rule_models_[1] = new QStandardItemModel(this);
    work_rule_models_[1]->setObjectName(QStringLiteral("Data3"));
    ui_->DBGrid3->setModel(work_rule_models_[1]);
    // The installed filter sends each grid's events to this window's eventFilter before the grid
    // gets them.
    for (QTableView* grid : {ui_->DBGrid1, ui_->DBGrid2, ui_->DBGrid3}) {
        grid->verticalHeader()->hide();
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->installEventFilter(this);
    }
    // While filling_grid_ is set the change is the window's own load or correction, so only the
    // user's edits reach the handlers.
    connect_guarded(overtime_model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!filling_grid_)
            overtime_cell_changed(item);
    });
    for (const bool preferred : {false, true}) {
        connect_guarded(work_rule_models_[preferred ? 1 : 0], &QStandardItemModel::itemChanged, this,
                        [this, preferred](QStandardItem* item) {
                            if (!filling_grid_)
                                work_rule_cell_changed(preferred, item);
                        });
    }
    // The grid is read again only when the add succeeded. Command4 and Command5 below add an
    // ordinary and a preferred rule.
    connect_guarded(ui_->Command3, &QPushButton::clicked, this, [this] {
        if (write_cell(QStringLiteral("add_overtime_band"),
                       [this] { add_overtime_band(class_id_, class_.Abbreviation); }))
            setup_overtime_penalty_grid();
    });
    connect_guarded(ui_->Command4, &QPushButton::clicked, this, [this] {
        if (write_cell(QStringLiteral("add_work_rule"), [this] { add_work_rule(class_id_, false); }))
            setup_work_rules(false);
    });
    connect_guarded(ui_->Command5, &QPushButton::clicked, this, [this] {
        if (write_cell(QStringLiteral("add_work_rule"), [this] { add_work_rule(class_id_, true); }))
            setup_work_rules(true);
    });
}

void class_details_frm::setup_overtime_penalty_grid() {
    // The guard restores the flag's earlier value on return, so a fill inside another fill leaves
    // it set.
    const grid_fill quiet(filling_grid_);
    overtime_model_->clear();
    overtime_model_->setHorizontalHeaderLabels({QStringLiteral("Sequence_Nr"),
                                                QStringLiteral("Overtime_Code"), QStringLiteral("Duration"),
                                                QStringLiteral("Penalty")});
    // Rows are keyed by Sequence_Nr, which the update and delete calls use to find the band; that
    // column cannot be edited.
    for (const overtime_band_row& band : load_overtime_bands(class_id_)) {
        overtime_model_->appendRow({cell(band.Sequence_Nr, false, band.Sequence_Nr),
                                    cell(band.Overtime_Code, true, band.Sequence_Nr),
                                    cell(band.Duration, true, band.Sequence_Nr),
                                    cell(band.Penalty, true, band.Sequence_Nr)});
    }
}

void class_details_frm::setup_work_rules(bool preferred) {
    QStandardItemModel* model = work_rule_models_[preferred ? 1 : 0];
    const grid_fill quiet(filling_grid_);
    model->clear();
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Class_Id"), QStringLiteral("Maximum Days"), QStringLiteral("Within Nr Days")});
    for (const work_rule_row& rule : load_work_rules(class_id_, preferred)) {
        // Column 0 only carries the class id and is hidden after each fill. Rows are keyed by the
        // rule's rowid.
        model->appendRow({cell(class_id_, false, rule.rowid),
                          cell(rule.Maximum_Days, true, rule.rowid),
                          cell(rule.For_Duration, true, rule.rowid)});
    }
    (preferred ? ui_->DBGrid3 : ui_->DBGrid2)->hideColumn(0);
}

// The && skips the write when accept_overtime_cell refuses. Example: a cell showing "2.5" that is
// typed as "x" and refused shows "2.5" again.
void class_details_frm::overtime_cell_changed(QStandardItem* item) {
    const QString typed = item->text();
    const int sequence_nr = item->data(key_role).toInt();
    const int column = item->column();
    const bool accepted =
        accept_overtime_cell(column, typed) && write_cell(QStringLiteral("update_overtime_band"), [&] {
            update_overtime_band_cell(class_id_, sequence_nr, column, typed);
        });
    // setData and setText both emit itemChanged again, and the guard keeps that from re-entering
    // this handler.
    const grid_fill quiet(filling_grid_);
    if (accepted)
        item->setData(typed, old_value_role);
    else
        item->setText(item->data(old_value_role).toString());
}

// The rule carries both columns' last accepted values, not the typed text, so
// accept_work_rule_cell weighs the typed value against the other column as stored.
void class_details_frm::work_rule_cell_changed(bool preferred, QStandardItem* item) {
    QStandardItemModel* model = work_rule_models_[preferred ? 1 : 0];
    const int row = item->row();
    work_rule_row rule;
    rule.rowid = item->data(key_role).toLongLong();
    rule.Maximum_Days = model->item(row, rule_maximum_days)->data(old_value_role).toInt();
    rule.For_Duration = model->item(row, rule_within_days)->data(old_value_role).toInt();
    const QString typed = item->text();
    const bool accepted = accept_work_rule_cell(item->column(), typed, rule) &&
                          write_cell(QStringLiteral("update_work_rule"), [&] {
                              update_work_rule_cell(rule.rowid, item->column(), typed.toInt());
                          });
    const grid_fill quiet(filling_grid_);
    if (accepted)
        item->setData(typed, old_value_role);
    else
        item->setText(item->data(old_value_role).toString());
}

// The key comes from column 0 of the current row: a Sequence_Nr in DBGrid1, a rowid in the rule
// grids. The grid is reloaded only after a successful delete.
bool class_details_frm::delete_grid_row(QObject* grid) {
    auto* view = qobject_cast<QTableView*>(grid);
    if (!view || !view->currentIndex().isValid()) // while a cell is edited, its editor takes the keys
        return false;
    auto* model = static_cast<QStandardItemModel*>(view->model());
    const QVariant key = model->item(view->currentIndex().row(), 0)->data(key_role);
    if (view == ui_->DBGrid1) {
        if (write_cell(QStringLiteral("delete_overtime_band"),
                       [&] { delete_overtime_band(class_id_, key.toInt()); }))
            setup_overtime_penalty_grid();
    } else {
        // Any grid other than DBGrid1 counts as a rule grid, and DBGrid3 holds the preferred
        // rules.
        const bool preferred = view == ui_->DBGrid3;
        if (write_cell(QStringLiteral("delete_work_rule"), [&] { delete_work_rule(key.toLongLong()); }))
            setup_work_rules(preferred);
    }
    // True even after a failed delete, since the key was acted on.
    return true;
}

} // namespace corvane
