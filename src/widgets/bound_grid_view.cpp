/*
 * A table view that drives a bound_table_model's writes. Leaving a row writes that row,
 * write_pending commits an open editor and then every pending row, and Delete hands the current
 * row to the model. After every model reset it applies the model's hidden columns again, and it
 * signals when a cell edit starts or ends and when the view gains focus.
 */
#include "widgets/bound_grid_view.h"

#include "widgets/bound_table_model.h"
#include "widgets/guarded_slot.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace corvane {

bound_grid_view::bound_grid_view(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The row height is the font height plus 6 px.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void bound_grid_view::set_bound_model(bound_table_model* model) {
    model_ = model;
    setModel(model);
    hide_columns();
    // select() resets the model, so the hidden columns are applied again after each reset to keep
    // them following the model.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { hide_columns(); });
}

void bound_grid_view::hide_columns() {
    if (!model_)
        return;
    for (int c = 0; c < model_->columnCount(); ++c)
        setColumnHidden(c, model_->is_column_hidden(c));
}

void bound_grid_view::requery() {
    if (!model_)
        return;
    // Pending rows are written before the key is read, so a row just inserted already carries its
    // new rowid and is found again after select().
    write_pending();
    const QModelIndex current = currentIndex();
    // A key of 0 stands for no row: row_of_rowid returns -1 for it, and row 0 is taken instead.
    const qint64 key = current.isValid() ? model_->rowid_of(current.row()) : 0;
    const int column = current.isValid() ? current.column() : 0;
    model_->select();
    int row = model_->row_of_rowid(key);
    if (row < 0)
        row = 0;
    // With no rows and no new-row line, nothing becomes current.
    if (row < model_->rowCount()) {
        // Moving back onto the row writes nothing: the rows were just read.
        QModelIndex target = model_->index(row, column);
        // When the remembered column is hidden, the first visible column of the same row is used.
        if (isColumnHidden(column))
            for (int c = 0; c < model_->columnCount(); ++c)
                if (!isColumnHidden(c)) {
                    target = model_->index(row, c);
                    break;
                }
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    }
}

bool bound_grid_view::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool began = QTableView::edit(index, trigger, event);
    if (began && trigger != QAbstractItemView::NoEditTriggers)
        emit edit_began();
    return began;
}

void bound_grid_view::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    // edit_ended follows the base class's closing of the editor, so any commit it made has already
    // reached the model.
    emit edit_ended();
}

void bound_grid_view::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    emit got_focus();
}

bool bound_grid_view::write_pending() {
    if (!model_)
        return true;
    // The open editor, if any, holds the focus within the view; an unknown widget is ignored.
    if (state() == QAbstractItemView::EditingState)
        commitData(focusWidget());
    return model_->write_pending_rows();
}

void bound_grid_view::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Only a change of row writes. Moving between cells of one row writes nothing, and the row
    // left is written under the view's object name as source.
    if (model_ && previous.isValid() && (!current.isValid() || current.row() != previous.row()))
        run_guarded(objectName(), [&] { model_->write_row(previous.row()); });
}

void bound_grid_view::keyPressEvent(QKeyEvent* event) {
    if (model_ && event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState &&
        currentIndex().isValid() && currentIndex().row() < model_->new_row_line()) {
        run_guarded(objectName(), [this] { model_->delete_row(currentIndex().row()); });
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace corvane
