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

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bound_table_model* model_ = nullptr;
};

} // namespace corvane
