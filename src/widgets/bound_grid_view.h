#pragma once
#include <QTableView>

namespace corvane {

class bound_table_model;

// The grid of a bound table: leaving a row writes its edits, Delete removes the current row
// (while no cell is being edited), and the line marked "*" takes a new row.
class bound_grid_view : public QTableView {
    Q_OBJECT
public:
    explicit bound_grid_view(QWidget* parent = nullptr);

    void set_bound_model(bound_table_model* model);
    bound_table_model* bound_model() const { return model_; }

    // Ends any open cell edit and writes what is pending (a window does this before it closes).
    bool write_pending();
    // Reads the rows again; the current row stays on the same stored row (by key) when it is
    // still there, else the first row becomes current. Pending edits are written first.
    void requery();
    bool is_editing() const { return state() == QAbstractItemView::EditingState; }

signals:
    void edit_began();
    void edit_ended();
    void got_focus();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void hide_columns();
    bound_table_model* model_ = nullptr;
};

} // namespace corvane
