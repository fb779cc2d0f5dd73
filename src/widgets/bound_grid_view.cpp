#include "widgets/bound_grid_view.h"

#include "widgets/bound_table_model.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace corvane {

bound_grid_view::bound_grid_view(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void bound_grid_view::set_bound_model(bound_table_model* model) {
    model_ = model;
    setModel(model);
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
    if (model_ && previous.isValid() && (!current.isValid() || current.row() != previous.row()))
        model_->write_row(previous.row());
}

void bound_grid_view::keyPressEvent(QKeyEvent* event) {
    if (model_ && event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState &&
        currentIndex().isValid() && currentIndex().row() < model_->new_row_line()) {
        model_->delete_row(currentIndex().row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace corvane
