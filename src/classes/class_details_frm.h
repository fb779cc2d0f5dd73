#pragma once
#include "classes/class_pay_rates.h"
#include "classes/class_window_kind.h"
#include "data/ztable_class.h"

#include <QDialog>
#include <QList>
#include <QPointF>

#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QStandardItem;
class QStandardItemModel;
class QMouseEvent;
class QLineEdit;
class QWidget;

namespace Ui {
class class_details_frm;
}

namespace corvane {

struct class_boxes;
enum class class_number_box;

// The shared form of the add and edit class windows: the class record's boxes on their tabs,
// the rate frame, the help panel and OK/Cancel. The two windows differ only where the window
// kind says so.
class class_details_frm : public QDialog {
    Q_OBJECT
public:
    ~class_details_frm() override;

    QAction* Help_Captions = nullptr;
    class_window window_kind() const { return kind_; }
    // The class the window edits: the id reserved when the add window opened, or the edited one's.
    int class_id() const { return class_id_; }

public slots:
    // The close box and Esc act as Cancel.
    void reject() override;

protected:
    // `edited`: the class the edit window shows, as read; the add window starts a new one.
    explicit class_details_frm(class_window kind, const class_record& edited = {});
    void Form_Load();

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filter_event(QObject* watched, QEvent* event); // eventFilter's own work, inside its guard
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setup_form();
    void set_fields();
    class_boxes read_boxes() const;
    void write_boxes(const class_boxes& boxes);
    template <class F> void with_boxes(F&& change);
    QLineEdit* number_box(class_number_box box) const;
    void connect_handlers();
    void leave_later(QWidget* box, std::function<bool(class_boxes&)> check);
    void after_optimal_box(class_number_box box);
    void set_break_group_enabled(bool enabled);
    void set_rest_group_enabled(bool enabled);
    void show_rate_frame();
    void rate_key_enter();
    void job_description_key_enter();
    void show_help(const QString& control_name);
    void clear_help_label();
    void paint_help_panel();
    void setup_grids();
    void setup_overtime_penalty_grid();
    void setup_work_rules(bool preferred);
    void overtime_cell_changed(QStandardItem* item);
    void work_rule_cell_changed(bool preferred, QStandardItem* item);
    bool delete_grid_row(QObject* grid);
    void setup_shift_tab();
    void setup_class_shifts();
    // What became of a row's times: written, refused (the grid reads the stored times again), or not
    // written because the file stayed busy (told; the row shows its times as loaded).
    enum class shift_write { written, refused, file_busy };
    shift_write write_class_shift_row(int row, int column, int step);
    void show_loaded_class_shift_times(int row);
    bool class_shift_key(QKeyEvent* key);
    void check_to_show_optimal_hour_distribution();
    void show_optimal_hour_distribution();
    void paint_preview();
    void Command2_Click();
    void Command1_Click();

    // Set while the window itself fills or corrects a grid: those changes are not the user's.
    struct grid_fill {
        explicit grid_fill(bool& flag) : flag_(flag), was_(flag) { flag = true; }
        ~grid_fill() { flag_ = was_; }
        grid_fill(const grid_fill&) = delete;
        grid_fill& operator=(const grid_fill&) = delete;
        bool& flag_;
        bool was_;
    };

    class_window kind_;
    class_record class_; // the class as shown and entered
    int class_id_ = 0;
    bool filling_grid_ = false;
    int period_count_ = 48;
    bool loading_ = false;
    bool leaving_ = false;
    bool closing_ = false;
    pay_rate_frame rates_;
    QStandardItemModel* overtime_model_ = nullptr;
    QStandardItemModel* work_rule_models_[2] = {nullptr, nullptr};
    QStandardItemModel* class_shift_model_ = nullptr;
    QList<QPointF> preview_points_; // kept so that the picture can paint itself again
    std::unique_ptr<Ui::class_details_frm> ui_;
};

} // namespace corvane
