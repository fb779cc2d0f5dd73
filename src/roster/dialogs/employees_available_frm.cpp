/*
 * Searches for employees who are, or are not, available at a location on a weekday or a chosen
 * date, within a start–end period span. The time fields, spin buttons and drag bar all edit span_,
 * and the drag bar repaints that span in grey under the hour labels. Search builds an
 * available_employees_query from the widgets and lists the results with their ids. Double-clicking
 * a result prepares the employee window's input and accepts the dialog, and
 * show_employees_available opens the employee window once the dialog is gone. One event filter
 * drives the time fields' keys and the help text.
 */
#include "roster/dialogs/employees_available_frm.h"

#include "app/day_numbers.h"
#include "platform/busy.h"
#include "roster/dialogs/employees_available_search.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_time_texts.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "widgets/colours.h"
#include "widgets/dialog_frame.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/picture_registry.h"
#include "widgets/window_registry.h"

#include "ui_employees_available_frm.h"

#include <QKeyEvent>
#include <QLocale>

namespace corvane {

namespace {

// The list shows its prompt in one colour at opening and after a weekday is picked, and in the
// other after any other criteria change, until Search paints it white.
constexpr unsigned prompt_colour_at_open = 0x00E0FFFF;
constexpr unsigned prompt_colour_after_choice = 0x00D0FFFF;
// Width of each of the 24 hour label columns.
constexpr int hour_column_width = 284; // twips

// Base and Window are both set, so list views and plain widgets take the colour; autofill is
// needed for Window to be painted.
void set_back_colour(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QString long_date(const QDate& date) {
    return QLocale::system().toString(date, QLocale::LongFormat);
}

// The spin buttons are small vertical scroll bars held at their middle: a step up or down is
// read and the bar goes back to the middle.
void make_spin_button(QScrollBar* bar) {
    // Value 1 of 0..2 leaves room for one step either way; the action handler puts the bar back to
    // 1.
    bar->setRange(0, 2);
    bar->setValue(1);
    bar->setPageStep(1);
}

} // namespace

void show_employees_available(QWidget* parent) {
    std::optional<employee_window_input> chosen;
    {
        employees_available_frm window(parent);
        window.exec();
        // The choice is read before the window is destroyed, and the employee window opens only
        // after it has gone.
        chosen = window.chosen_employee();
    }
    if (chosen)
        open_registered_window(QStringLiteral("edit_employee_frm"), window_input(*chosen));
}

employees_available_frm::employees_available_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::employees_available_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 0.5, 0.5);
    set_back_colour(ui_->help_label, bgr_color(0x00E0FFFF));
    ui_->GreyBar->setPixmap(named_picture(QStringLiteral("GreyBar")));
    for (QLabel* label : {ui_->start_time_standard_label, ui_->end_time_standard_label}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, bgr_color(0x00A0A0A0));
        label->setPalette(palette);
    }
    QPalette date_palette = ui_->by_date_date_label->palette();
    date_palette.setColor(QPalette::WindowText, bgr_color(0x00800000));
    ui_->by_date_date_label->setPalette(date_palette);

    for (int i = 0; i < 7; ++i) {
        // The seven weekday options are created here. Option i stands for weekday i + 1, and its
        // position in day_option is what the help lookup relies on.
        auto* option = new QRadioButton(get_day_name(i + 1), ui_->SSFrame1);
        option->setObjectName(QStringLiteral("day_option(%1)").arg(i));
        option->setGeometry(12, 24 + i * 25, 200, 20);
        QFont plain = option->font();
        plain.setBold(false);
        option->setFont(plain);
        day_option << option;
        // Picking a weekday sets weekday_ and resets the list to the prompt, so old results never
        // stand for new criteria.
        connect_guarded(option, &QRadioButton::clicked, this, [this, i] {
            weekday_ = i + 1;
            initialise_available_employees_grid(prompt_colour_at_open);
        });
        option->installEventFilter(this);
    }

    for (QRadioButton* option : {ui_->available_option, ui_->Option2})
        connect_guarded(option, &QRadioButton::clicked, this,
                        [this] { initialise_available_employees_grid(prompt_colour_after_choice); });
    connect_guarded(ui_->location_combo, &QComboBox::activated, this,
                    [this] { initialise_available_employees_grid(prompt_colour_after_choice); });
    connect_guarded(ui_->use_selected_date_checkbox, &QCheckBox::clicked, this,
                    [this] { use_selected_date_checkbox_Click(); });
    connect_guarded(ui_->by_date_calendar, &QCalendarWidget::selectionChanged, this,
                    [this] { show_by_date_date(); });
    connect_guarded(ui_->search_button, &QPushButton::clicked, this, [this] { search_button_Click(); });
    connect_guarded(ui_->available_employees_list, &QListWidget::itemDoubleClicked, this,
                    [this] { available_employees_list_DblClick(); });
    connect_guarded(ui_->cancel_button, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    for (const bool start : {true, false}) {
        QScrollBar* bar = start ? ui_->start_time_spinbutton : ui_->end_time_spinbutton;
        make_spin_button(bar);
        // On a vertical bar the Sub actions come from the top arrow and raise the time; the Add
        // actions lower it.
        connect_guarded(bar, &QScrollBar::actionTriggered, this, [this, bar, start](int action) {
            if (action == QAbstractSlider::SliderSingleStepSub ||
                action == QAbstractSlider::SliderPageStepSub)
                spin(start, true);
            else if (action == QAbstractSlider::SliderSingleStepAdd ||
                     action == QAbstractSlider::SliderPageStepAdd)
                spin(start, false);
            // The slider is put back to the middle after every action, so the next click can step
            // again.
            bar->setSliderPosition(1);
        });
    }
    // These widgets are watched for key, focus and mouse-enter events, which drive the time fields
    // and the help text.
    for (QObject* watched : std::initializer_list<QObject*>{
             ui_->start_time_text, ui_->end_time_text, ui_->available_option, ui_->Option2,
             ui_->available_employees_list, ui_->by_date_calendar, ui_->Frame3D1, ui_->Frame3D2,
             ui_->help_label, ui_->SSFrame1, ui_->day_date_tab})
        watched->installEventFilter(this);
    installEventFilter(this);

    // Opening.
    weekday_ = 1;
    // Opening order: locations are loaded and the list prompt set before the span is set to the
    // roster day; the span is set before the fields and drag bar show it.
    ui_->available_option->setChecked(true);
    load_locations();
    day_option[0]->setChecked(true);
    initialise_hour_grid();
    initialise_dragbar_grid();
    initialise_available_employees_grid(prompt_colour_at_open);
    set_availability_span_to_roster_day(span_);
    set_availability_range_time_fields();
    redraw_dragbar();
    show_by_date_date();
}

employees_available_frm::~employees_available_frm() = default;

void employees_available_frm::reject() {
    done(QDialog::Rejected);
}

void employees_available_frm::load_locations() {
    // Each location's id is the item data, which Search reads back with currentData.
    ui_->location_combo->clear();
    for (const named_entry& location : load_available_locations())
        ui_->location_combo->addItem(location.name, location.id);
    ui_->location_combo->setCurrentIndex(0);
}

void employees_available_frm::initialise_available_employees_grid(unsigned back_colour) {
    QListWidget* list = ui_->available_employees_list;
    list->clear();
    set_back_colour(list, bgr_color(back_colour));
    for (const QString& line :
         {QStringLiteral("Enter search criteria"), QStringLiteral("then click on [Search]")}) {
        auto* item = new QListWidgetItem(line);
        // Prompt lines carry id 0, which the double-click handler ignores.
        item->setData(Qt::UserRole, 0);
        list->addItem(item);
    }
}

void employees_available_frm::initialise_hour_grid() {
    grid_control& grid = *ui_->hour_grid;
    // The labels list must have at least 24 entries, one per hour column.
    const QStringList labels = roster_day_hour_labels();
    grid.set_high_light(false);
    grid.set_fixed_rows(0);
    grid.set_fixed_cols(0);
    grid.set_rows(1);
    grid.set_cols(24);
    grid.set_row(0);
    for (int c = 0; c < 24; ++c) {
        grid.set_col_width(c, hour_column_width);
        grid.set_col(c);
        grid.set_text(labels[c]);
    }
}

void employees_available_frm::initialise_dragbar_grid() {
    grid_control& grid = *ui_->dragbar_grid;
    // Counts the roster day's actual periods, both ends included.
    const int periods = roster_day_last_actual_period() - roster_day_first_actual_period() + 1;
    grid.set_high_light(false);
    grid.set_fixed_rows(0);
    grid.set_fixed_cols(0);
    grid.set_rows(1);
    grid.set_cols(periods);
    grid.set_row(0);
    // Two or four period columns under each hour label.
    const int width = hour_column_width / std::max(1, periods / 24);
    // Example: 96 periods give 96 / 24 = 4, so 71 twips each; 48 give 142. std::max keeps the
    // divisor at 1 when there are fewer than 24 periods.
    for (int c = 0; c < periods; ++c)
        grid.set_col_width(c, width);
}

void employees_available_frm::redraw_dragbar() {
    grid_control& grid = *ui_->dragbar_grid;
    // Roster periods are converted to 1-based columns; the -1 and clamp below keep them inside the
    // grid.
    const int rs = convert_actual_period_to_roster_period(span_.start_period);
    const int re = convert_actual_period_to_roster_period(span_.end_period);
    const int last = grid.cols() - 1;
    // Fill style 1 makes picture changes apply to the whole selection: first the row is cleared,
    // then only the span is painted. Style 0 is restored at the end.
    grid.set_fill_style(1);
    grid.set_row(0);
    grid.set_col(0);
    grid.set_sel_start_row(0);
    grid.set_sel_end_row(0);
    grid.set_sel_start_col(0);
    grid.set_sel_end_col(last);
    grid.set_picture(QString());
    grid.set_sel_start_col(std::clamp(rs - 1, 0, last));
    grid.set_sel_end_col(std::clamp(re - 1, 0, last));
    grid.set_picture(QStringLiteral("GreyBar"));
    grid.set_fill_style(0);
}

void employees_available_frm::set_availability_range_time_fields() {
    ui_->start_time_text->setText(span_.start_time24hr);
    ui_->end_time_text->setText(span_.end_time24hr);
    // The start is converted with form 0 and the end with -1, the same pair show_time_field and
    // spin use.
    ui_->start_time_standard_label->setText(
        convert_actual_period_to_12_hour_time(span_.start_period, 0));
    ui_->end_time_standard_label->setText(
        convert_actual_period_to_12_hour_time(span_.end_period, -1));
}

void employees_available_frm::show_time_field(bool start) {
    // Shows span_ in the field rather than what was typed, so the field always mirrors the stored
    // period.
    const int period = start ? span_.start_period : span_.end_period;
    const int end_form = start ? 0 : -1;
    QLineEdit* field = start ? ui_->start_time_text : ui_->end_time_text;
    field->setText(convert_actual_period_to_24_hour_time(period, end_form, QStringLiteral(":")));
    (start ? ui_->start_time_standard_label : ui_->end_time_standard_label)
        ->setText(convert_actual_period_to_12_hour_time(period, end_form));
}

void employees_available_frm::time_field_key_down(bool start, int key) {
    // Only the arrow keys move the span; any other key leaves it alone and the redisplay wipes the
    // typed character, since the filter consumes the key.
    if (key == Qt::Key_Up)
        start ? increment_availability_range_start_period(span_) : increment_availability_range_end_period(span_);
    else if (key == Qt::Key_Down)
        start ? decrement_availability_range_start_period(span_) : decrement_availability_range_end_period(span_);
    show_time_field(start);
}

void employees_available_frm::spin(bool start, bool up) {
    QLineEdit* field = start ? ui_->start_time_text : ui_->end_time_text;
    // Spin works from the field's text, unlike the arrow keys, which work from span_; the moved
    // text is converted back into the span's period.
    const QString trimmed = field->text().trimmed();
    const QString moved = up ? increment_time_text_quarter_hour(trimmed, QStringLiteral(":"))
                             : decrement_time_text_quarter_hour(trimmed, QStringLiteral(":"));
    field->setText(moved);
    const int period = convert_24_hour_time_to_actual_period(moved.trimmed(), start ? 0 : -1);
    (start ? span_.start_period : span_.end_period) = period;
    (start ? ui_->start_time_standard_label : ui_->end_time_standard_label)
        ->setText(convert_actual_period_to_12_hour_time(period, start ? 0 : -1));
    // Focus returns to the field so further arrow keys reach it.
    field->setFocus();
}

void employees_available_frm::use_selected_date_checkbox_Click() {
    const bool checked = ui_->use_selected_date_checkbox->isChecked();
    // Using a date disables the weekday tab; unchecking returns to that tab.
    ui_->day_date_tab->setTabEnabled(0, !checked);
    if (!checked)
        ui_->day_date_tab->setCurrentIndex(0);
}

void employees_available_frm::show_by_date_date() {
    ui_->by_date_date_label->setText(long_date(ui_->by_date_calendar->selectedDate()));
}

void employees_available_frm::search_button_Click() {
    QListWidget* list = ui_->available_employees_list;
    // White marks the list as holding results rather than a prompt.
    set_back_colour(list, Qt::white);
    const wait_cursor hourglass;
    available_employees_query query;
    query.available = ui_->available_option->isChecked();
    query.location_id = ui_->location_combo->currentData().toInt();
    query.by_date = ui_->use_selected_date_checkbox->isChecked();
    query.date = ui_->by_date_calendar->selectedDate();
    // By date, the weekday comes from the date (Qt's 1 Monday .. 7 Sunday); otherwise it is the
    // weekday option picked.
    query.weekday = query.by_date ? query.date.dayOfWeek() : weekday_;
    query.start_period = span_.start_period;
    query.end_period = span_.end_period;
    const QList<named_entry> rows = find_available_employees(query);
    list->clear();
    for (const named_entry& row : rows) {
        auto* item = new QListWidgetItem(row.name);
        // Each row keeps its employee id, which the double-click handler reads.
        item->setData(Qt::UserRole, row.id);
        list->addItem(item);
    }
}

void employees_available_frm::available_employees_list_DblClick() {
    const QListWidgetItem* item = ui_->available_employees_list->currentItem();
    // The prompt lines name nobody.
    if (!item || item->data(Qt::UserRole).toInt() == 0)
        return;
    // Prepares the employee window's input and accepts the dialog.
    chosen_employee_ = prepare_employee_window(item->data(Qt::UserRole).toInt());
    done(QDialog::Accepted);
}

void employees_available_frm::show_help(const QString& text) {
    ui_->help_label->setText(text);
}

bool employees_available_frm::eventFilter(QObject* watched, QEvent* event) {
    // A failure in the filter is handled as false, so the event goes on to its widget.
    return run_guarded_or("employees_available_frm", false, [&] { return filter_event(watched, event); });
}

bool employees_available_frm::filter_event(QObject* watched, QEvent* event) {
    const bool start_field = watched == ui_->start_time_text;
    if (start_field || watched == ui_->end_time_text) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Tab, Return, Enter and Esc pass through, so focus moves and the dialog's default
            // buttons work.
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Leaving and the dialog's own keys go on; every other key is taken here.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
                key == Qt::Key_Enter || key == Qt::Key_Escape)
                return false;
            time_field_key_down(start_field, key);
            return true;
        }
        // The drag bar is repainted after each key so it follows the span.
        case QEvent::KeyRelease:
            redraw_dragbar();
            return false;
        // The time fields show key help while they have focus; leaving clears the help and
        // repaints the drag bar.
        case QEvent::FocusIn:
            show_help(QStringLiteral("- [^] key to increase the time.\r\n- [v] key to decrease the time."));
            return false;
        case QEvent::FocusOut:
            show_help(QString());
            redraw_dragbar();
            return false;
        default:
            return false;
        }
    }
    // The calendar gives its help on focus, not on mouse enter.
    if (watched == ui_->by_date_calendar && event->type() == QEvent::FocusIn) {
        show_help(
            QStringLiteral("- Select the specific date for which you want to find which Employees that are "
                           "availabe for the selected criteria."));
        return false;
    }
    // Apart from the cases above, help changes only when the mouse enters a widget.
    if (event->type() != QEvent::Enter)
        return QDialog::eventFilter(watched, event);
    if (watched == ui_->available_option) {
        show_help(QStringLiteral(
            "- Select to find only those Employees that are availabe for the given criteria."));
    } else if (watched == ui_->Option2) {
        show_help(QStringLiteral(
            "- Select to find only those Employees that are NOT availabe for the given criteria."));
    } else if (watched == ui_->available_employees_list) {
        // The list's help depends on whether it has any lines.
        show_help(ui_->available_employees_list->count() > 0
                      ? QStringLiteral("- DoubleClick to edit the Employee details")
                      : QStringLiteral(
                            "- Shows the list of Employees who are available for the selection criteria."));
    } else if (const int i = int(day_option.indexOf(qobject_cast<QRadioButton*>(watched))); i >= 0) {
        // indexOf gives -1 when the watched object is not a day option (qobject_cast yields null
        // for other widgets), so only day options reach here.
        show_help(QStringLiteral("- Select to find Employees that are availabe for ") + get_day_name(i + 1) +
                  QStringLiteral(" and the rest of the selection criteria."));
    } else if (watched == this || watched == ui_->Frame3D1 || watched == ui_->Frame3D2 ||
               watched == ui_->help_label || watched == ui_->SSFrame1 || watched == ui_->day_date_tab) {
        // Entering the dialog or its plain frames clears any help left from another widget.
        show_help(QString());
    }
    // The event is never consumed here, so the widgets still get their enter events.
    return QDialog::eventFilter(watched, event);
}

} // namespace corvane
