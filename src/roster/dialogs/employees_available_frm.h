#pragma once
#include "roster/model/employee_window_input.h"
#include "roster/model/preference_times_record.h"

#include <QDialog>
#include <QVector>

#include <memory>
#include <optional>

class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace Ui {
class employees_available_frm;
}

namespace corvane {

// Which employees may work a span of the roster day on a weekday or a date at a location, or who
// has the weekday off. A double click on a name opens the employee window. Close is both the
// default and the cancel button.
class employees_available_frm : public QDialog {
    Q_OBJECT
public:
    explicit employees_available_frm(QWidget* parent = nullptr);
    ~employees_available_frm() override;

    QVector<QRadioButton*> day_option; // Monday to Sunday
    // When the window closed by a double click on an employee: what the employee window opens on.
    const std::optional<employee_window_input>& chosen_employee() const { return chosen_employee_; }
    // The span searched for: start_period, end_period and their time texts, in actual periods.
    const preference_times_record& span() const { return span_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filter_event(QObject* watched, QEvent* event); // eventFilter's own work, inside its guard

private:
    void load_locations();
    void initialise_available_employees_grid(unsigned back_colour);
    void initialise_hour_grid();
    void initialise_dragbar_grid();
    void redraw_dragbar();
    void set_availability_range_time_fields();
    void show_time_field(bool start);
    void time_field_key_down(bool start, int key);
    void spin(bool start, bool up);
    void use_selected_date_checkbox_Click();
    void show_by_date_date();
    void search_button_Click();
    void available_employees_list_DblClick();
    void show_help(const QString& text);
    std::unique_ptr<Ui::employees_available_frm> ui_;
    int weekday_ = 1;
    std::optional<employee_window_input> chosen_employee_;
    preference_times_record span_;
};

// Shows the window modally over the parent, for one use. A double click on a name then opens
// the employee window.
void show_employees_available(QWidget* parent);

} // namespace corvane
