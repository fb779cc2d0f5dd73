// The preferred shift times and the shift-length preview of the class windows.
#include "classes/class_details_frm.h"
#include "widgets/guarded_slot.h"

#include "classes/class_field_rules.h"
#include "classes/class_fields.h"
#include "classes/class_shift_preview.h"
#include "classes/class_shift_templates.h"
#include "data/ztable_class.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include "ui_class_details_frm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStandardItemModel>

namespace corvane {

namespace {

const QColor preview_colour(0, 0, 100);
// Every cell of a row carries its template's rowid, so any cell can name the row it belongs to.
constexpr int rowid_role = Qt::UserRole + 1;
// The cell's text as it was read from the file.
constexpr int loaded_text_role = Qt::UserRole + 2;

} // namespace

// The add window gets no class_shift_model_, so setup_class_shifts does nothing there. Picture2's
// events go through this window's eventFilter.
void class_details_frm::setup_shift_tab() {
    ui_->Picture2->installEventFilter(this);
    connect_guarded(ui_->Command6, &QPushButton::clicked, this, [this] { show_optimal_hour_distribution(); });
    if (kind_ == class_window::add) {
        // A new class gets its templates through the edit window.
        ui_->SSTab3->setTabEnabled(1, false);
        ui_->class_shift_dbgrid->setObjectName(QStringLiteral("DBGrid4"));
        return;
    }
    // Opening tab 1 draws the preview only once all three optimal hour boxes hold numbers above 0.
    connect_guarded(ui_->ssTab2, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            check_to_show_optimal_hour_distribution();
    });
    class_shift_model_ = new QStandardItemModel(this);
    class_shift_model_->setObjectName(QStringLiteral("Data4"));
    ui_->class_shift_dbgrid->setModel(class_shift_model_);
    ui_->class_shift_dbgrid->verticalHeader()->hide();
    ui_->class_shift_dbgrid->installEventFilter(this);
    connect_guarded(class_shift_model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        // A typed time: the periods follow it, or the old time comes back (as loaded when the file
        // stayed busy, for the grid cannot be read again then either).
        if (filling_grid_)
            return;
        // Step 0 is passed for a typed time, while class_shift_key passes 1 or -1.
        switch (write_class_shift_row(item->row(), item->column(), 0)) {
        case shift_write::written:
            break;
        case shift_write::refused:
            // Reading the grid again puts the stored time back.
            setup_class_shifts();
            break;
        case shift_write::file_busy:
            show_loaded_class_shift_times(item->row());
            break;
        }
    });
    connect_guarded(ui_->Command7, &QPushButton::clicked, this, [this] {
        try {
            add_class_shift(class_id_);
        } catch (const run_time_error& error) {
            report_error_unless_busy(
                error, QStringLiteral("Error: add_class_shift: ") + QString::fromUtf8(error.what()),
                QString(), QStringLiteral("No shift was added to the class."));
            // A busy file cannot be read again either, and nothing was added: the grid stays.
            if (is_database_busy(error))
                return;
        }
        // Also reached after a failure other than a busy file, so the grid shows the file as it
        // now is.
        setup_class_shifts();
    });
}

// Loads every class's templates. The current cell is remembered before clear() and set again if
// its row still exists, so a reload after a write keeps the cursor in place.
void class_details_frm::setup_class_shifts() {
    if (!class_shift_model_)
        return;
    const grid_fill quiet(filling_grid_);
    const int current_row = ui_->class_shift_dbgrid->currentIndex().row();
    const int current_column = ui_->class_shift_dbgrid->currentIndex().column();
    class_shift_model_->clear();
    class_shift_model_->setHorizontalHeaderLabels(
        {QStringLiteral("class_id"), QStringLiteral("start_period"), QStringLiteral("start_time24hr"),
         QStringLiteral("end_period"), QStringLiteral("end_time24hr")});
    for (const class_shift_row& row : load_class_shifts()) {
        // Templates of other classes are shown with their class and cannot be changed here.
        const bool own = row.shift.class_id == class_id_;
        QList<QStandardItem*> cells;
        for (const QVariant& value : {QVariant(row.shift.class_id), QVariant(row.shift.start_period),
                                      QVariant(row.shift.start_time24hr), QVariant(row.shift.end_period),
                                      QVariant(row.shift.end_time24hr)}) {
            auto* cell = new QStandardItem(value.toString());
            cell->setData(row.rowid, rowid_role);
            cell->setData(value.toString(), loaded_text_role);
            // cells.size() is the column this cell will take. Only the start and end time cells of
            // this class's own rows are editable, and the period columns are filled but hidden.
            cell->setEditable(own && (cells.size() == shift_start_time || cells.size() == shift_end_time));
            if (!own)
                cell->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            cells << cell;
        }
        class_shift_model_->appendRow(cells);
    }
    ui_->class_shift_dbgrid->hideColumn(shift_start_period);
    ui_->class_shift_dbgrid->hideColumn(shift_end_period);
    if (current_row >= 0 && current_row < class_shift_model_->rowCount())
        ui_->class_shift_dbgrid->setCurrentIndex(class_shift_model_->index(current_row, current_column));
}

// Runs under the guard so that putting the loaded texts back is not taken as a new edit.
void class_details_frm::show_loaded_class_shift_times(int row) {
    const grid_fill quiet(filling_grid_);
    for (int column = 0; column < class_shift_model_->columnCount(); ++column) {
        if (QStandardItem* cell = class_shift_model_->item(row, column))
            cell->setText(cell->data(loaded_text_role).toString());
    }
}

// Rows of another class, or a missing row, are refused before any write. After a write the grid is
// reloaded so the hidden periods follow the new time.
class_details_frm::shift_write class_details_frm::write_class_shift_row(int row, int column, int step) {
    QStandardItem* first = class_shift_model_->item(row, 0);
    if (!first || first->text().toInt() != class_id_)
        return shift_write::refused;
    class_shift_row shift;
    shift.rowid = first->data(rowid_role).toLongLong();
    // Built from the row's current texts, so a just-typed time is what gets written.
    shift.shift = {first->text().toInt(), class_shift_model_->item(row, shift_start_period)->text().toInt(),
                   class_shift_model_->item(row, shift_start_time)->text(),
                   class_shift_model_->item(row, shift_end_period)->text().toInt(),
                   class_shift_model_->item(row, shift_end_time)->text()};
    bool written = false;
    try {
        written = step_class_shift_time(shift, column, step);
    } catch (const run_time_error& error) {
        report_error_unless_busy(
            error, QStringLiteral("Error: class_shift: ") + QString::fromUtf8(error.what()), QString(),
            QStringLiteral("The shift's new time has not been saved; the grid shows its "
                           "time as before."));
        // Other errors fall through with written still false and return refused, which makes the
        // caller read the grid again.
        if (is_database_busy(error))
            return shift_write::file_busy;
    }
    if (!written)
        return shift_write::refused;
    setup_class_shifts();
    return shift_write::written;
}

// In the end time column the end time steps, and in any other column the start time does.
// Returning true consumes the key, so the view does not move the cursor.
bool class_details_frm::class_shift_key(QKeyEvent* key) {
    const QModelIndex current = ui_->class_shift_dbgrid->currentIndex();
    const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    if (!arrow || !current.isValid())
        return false;
    // The arrows step the time a quarter hour; the cursor stays on the row.
    const int column = current.column() == shift_end_time ? shift_end_time : shift_start_time;
    write_class_shift_row(current.row(), column, key->key() == Qt::Key_Up ? 1 : -1);
    return true;
}

void class_details_frm::check_to_show_optimal_hour_distribution() {
    if (optimal_hours_complete(read_boxes()))
        show_optimal_hour_distribution();
}

void class_details_frm::show_optimal_hour_distribution() {
    // update() only asks for a repaint; paint_preview draws the kept points when it comes.
    preview_points_ = shift_length_preview_points(read_shift_preview_inputs(kind_, read_boxes()));
    ui_->Picture2->update();
}

// Must run while Picture2 handles its paint event, the only time QPainter may open on a widget.
// Points are scaled by the picture's size: on 200 by 100, (0.5, 0.25) is drawn at (100, 25).
void class_details_frm::paint_preview() {
    QPainter painter(ui_->Picture2);
    painter.fillRect(ui_->Picture2->rect(), palette().color(QPalette::Base));
    painter.setPen(preview_colour);
    const double width = ui_->Picture2->width();
    const double height = ui_->Picture2->height();
    for (const QPointF& point : preview_points_)
        painter.drawPoint(QPointF(point.x() * width, point.y() * height));
}

} // namespace corvane
