/*
 * Runs the add and edit class dialog. The constructor builds the widgets, menu and handlers for
 * the chosen kind. Form_Load, which must follow it, reads preferences, reserves or takes the class
 * id, and fills every box and list. Box edits take one path: read_boxes copies the widgets into a
 * class_boxes value, a rule function changes it against class_, and write_boxes puts it back. The
 * event filter sends focus, key and mouse events of the watched widgets to these rules and defers
 * leave checks through leave_later. OK writes class_ to the database, and Cancel in the add window
 * deletes rows written under the reserved id.
 */
#include "classes/class_details_frm.h"

#include "app/preferences.h"
#include "classes/class_box_numbers.h"
#include "classes/class_break_rules.h"
#include "classes/class_field_rules.h"
#include "classes/class_fields.h"
#include "classes/class_help_texts.h"
#include "data/ztable_class.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "widgets/dialog_frame.h"
#include "widgets/form_instance.h"
#include "widgets/guarded_slot.h"

#include "ui_class_details_frm.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>

namespace corvane {

namespace {

// Where the two windows differ as windows.
struct class_window_design {
    QString caption;
    QString auto_scheduling_caption;
    QString break_caption;
    QString rest_caption;
    // The add window's mask blank is '_' and the edit window's is ' '. is_blank_rest treats both
    // as empty.
    QString rest_mask;
    // Appended to the captions of the four hour labels in the constructor.
    QString hour_caption_end;
    // The client size without the menu bar. The constructor adds the menu's height to it.
    QSize size;
    bool bold_name;
};

// Both designs are built on first use. Any kind other than add gets the edit design.
const class_window_design& design_of(class_window kind) {
    static const class_window_design add{
        QStringLiteral("Add Class Details"),
        QStringLiteral("AutoScheduling"),
        QStringLiteral("This Class has a  Compulsory Break :"),
        QStringLiteral("This Class has a  'Minimum Hours between consecutive Allocated Shits' requirement :"),
        QStringLiteral("99.99;_"),
        QString(),
        QSize(732, 346),
        true};
    static const class_window_design edit{
        QStringLiteral("Edit Class Details"),
        QStringLiteral("Auto Scheduling"),
        QStringLiteral("This Class has a Compulsory Break :"),
        QStringLiteral(
            "This Class has a  requirement for 'Minimum Hours' between Consecutive 'Allocated Shits' :"),
        QStringLiteral("99.99; "),
        QStringLiteral(" :"),
        QSize(770, 354),
        false};
    return kind == class_window::add ? add : edit;
}

// Background of the help label Label15: pale yellow while Help Captions is ticked, grey otherwise.
const QColor help_on(255, 255, 224);
const QColor help_off(192, 192, 192);
// Index of the tab in tabcontrol_rules that setup_form hides.
constexpr int rules_pref_work_rules_tab = 5;

bool is_plain_character(const QKeyEvent* key) {
    const QString text = key->text();
    // Shift is allowed, so capitals and shifted symbols count as plain characters.
    return !text.isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QChar key_character(const QKeyEvent* key) {
    // Enter and Backspace are mapped to '\r' and '\b', the characters the box key checks compare
    // against. Other keys reach text().at(0) only after filter_event has seen them pass
    // is_plain_character.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return u'\r';
    if (key->key() == Qt::Key_Backspace)
        return u'\b';
    return key->text().at(0);
}

} // namespace

// Builds the widgets only. Nothing is read from the database until Form_Load is called.
class_details_frm::class_details_frm(class_window kind, const class_record& edited)
    : kind_(kind), class_(edited), ui_(std::make_unique<Ui::class_details_frm>()) {
    ui_->setupUi(this);
    rates_.window = kind;
    const class_window_design& design = design_of(kind);
    setWindowTitle(design.caption);
    // The form leaves room for nothing above it: the menu bar goes on top and the rest moves down.
    auto* menu_bar = new QMenuBar(this);
    menu_bar->setObjectName(QStringLiteral("menu_bar"));
    QMenu* help = menu_bar->addMenu(QStringLiteral("&Help"));
    Help_Captions = help->addAction(QStringLiteral("&Help Captions"));
    Help_Captions->setObjectName(QStringLiteral("Help_Captions"));
    Help_Captions->setCheckable(true);
    // The form's widgets start at the top edge, so every direct child except the menu bar moves
    // down by the menu's height.
    const int menu_height = menu_bar->sizeHint().height();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != menu_bar)
            child->move(child->x(), child->y() + menu_height);
    }
    menu_bar->setGeometry(0, 0, design.size.width(), menu_height);
    // The fixed height adds the menu bar to the design height, for example 346 plus the menu
    // height in the add window.
    setFixedSize(design.size.width(), design.size.height() + menu_height);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    ui_->ssTab2->setTabText(1, design.auto_scheduling_caption);
    ui_->compulsory_break_checkbox->setText(design.break_caption);
    ui_->min_hours_between_shifts_caption->setText(design.rest_caption);
    ui_->min_hours_between_shifts_field->setInputMask(design.rest_mask);
    for (QLabel* label : {ui_->Labelfield1, ui_->Labelfield2, ui_->Labelfield3, ui_->Labelfield4})
        label->setText(label->text() + design.hour_caption_end);
    QFont name_font(QStringLiteral("Arial"), 12);
    name_font.setBold(design.bold_name);
    ui_->Text4->setFont(name_font);
    // show_help looks hints up by object name, so the edit window's tab widget is renamed to match
    // its help texts.
    if (kind == class_window::edit)
        ui_->ssTab2->setObjectName(QStringLiteral("SSTab2"));
    connect_handlers();
    setup_grids();
    setup_shift_tab();
}

class_details_frm::~class_details_frm() = default;

void class_details_frm::Form_Load() {
    // loading_ is passed to click_rate while the lists are filled, so selections made during
    // loading are marked as such.
    loading_ = true;
    place_dialog(this, 1.0 / 3.0, 0.5);
    setup_form();
    // Read once per window. The three arrow handlers use this count.
    period_count_ = get_user_preference(QStringLiteral("roster_period_count"));
    if (kind_ == class_window::add) {
        try {
            // The id is reserved now: every row written before OK carries it, and OK inserts the
            // class row under it.
            class_id_ = get_next_class_id();
        } catch (const run_time_error& error) {
            // A busy file goes to the opener, which says that the window did not open.
            if (is_database_busy(error))
                throw;
            message_box(QStringLiteral("Error: add_class_frm: ") + QString::fromUtf8(error.what()));
        }
        setup_new_class_record(class_, class_id_);
    } else {
        class_id_ = class_.Class_Id;
    }
    // The rate state takes the id before any grid or rate list is loaded.
    rates_.class_id = class_id_;
    setup_overtime_penalty_grid();
    setup_work_rules(false);
    setup_work_rules(true);
    setup_class_shifts();
    set_fields();
    // Only the edit window loads stored pay rates into rates_.
    if (kind_ == class_window::edit)
        load_pay_rates(rates_);
    show_rate_frame();
    loading_ = false;
}

void class_details_frm::setup_form() {
    ui_->tabcontrol_rules->setTabVisible(rules_pref_work_rules_tab, false);
    // Any non-zero preference value ticks Help Captions.
    Help_Captions->setChecked(get_user_preference(QStringLiteral("show_help_text_class_form")) != 0);
    paint_help_panel();
}

void class_details_frm::set_fields() {
    // The add window starts from new_class_boxes, and the edit window from the loaded record.
    const class_boxes boxes = kind_ == class_window::add ? new_class_boxes() : boxes_of_class(class_);
    write_boxes(boxes);
    // The break and rest groups are enabled to match their ticks.
    set_break_group_enabled(boxes.compulsory_break_checkbox);
    set_rest_group_enabled(boxes.min_hours_between_shifts_checkbox);
}

// A plain snapshot of every box the rule functions read, taken from the widgets at the time of the
// call.
class_boxes class_details_frm::read_boxes() const {
    class_boxes b;
    b.Text4 = ui_->Text4->text();
    b.Text3 = ui_->Text3->text();
    b.field1 = ui_->field1->text();
    b.field2 = ui_->field2->text();
    b.field3 = ui_->field3->text();
    b.field4 = ui_->field4->text();
    b.field5 = ui_->field5->text();
    b.field6 = ui_->field6->text();
    b.field7 = ui_->field7->text();
    b.field9 = ui_->field9->text();
    b.field10 = ui_->field10->text();
    b.Check1 = ui_->Check1->isChecked();
    b.compulsory_break_checkbox = ui_->compulsory_break_checkbox->isChecked();
    b.optimal_min_hrs_text = ui_->optimal_min_hrs_text->text();
    b.optimal_max_hrs_text = ui_->optimal_max_hrs_text->text();
    b.optimal_mean_hrs_text = ui_->optimal_mean_hrs_text->text();
    b.standard_deviation_text = ui_->standard_deviation_text->text();
    b.min_hours_between_shifts_checkbox = ui_->min_hours_between_shifts_checkbox->isChecked();
    b.min_hours_between_shifts_field = ui_->min_hours_between_shifts_field->text();
    return b;
}

void class_details_frm::write_boxes(const class_boxes& b) {
    // A box whose text already matches is not set again, so its cursor and editing state are kept.
    const auto put = [](QLineEdit* box, const QString& text) {
        if (box->text() != text)
            box->setText(text);
    };
    put(ui_->Text4, b.Text4);
    put(ui_->Text3, b.Text3);
    put(ui_->field1, b.field1);
    put(ui_->field2, b.field2);
    put(ui_->field3, b.field3);
    put(ui_->field4, b.field4);
    put(ui_->field5, b.field5);
    put(ui_->field6, b.field6);
    put(ui_->field7, b.field7);
    put(ui_->field9, b.field9);
    put(ui_->field10, b.field10);
    put(ui_->optimal_min_hrs_text, b.optimal_min_hrs_text);
    put(ui_->optimal_max_hrs_text, b.optimal_max_hrs_text);
    put(ui_->optimal_mean_hrs_text, b.optimal_mean_hrs_text);
    put(ui_->standard_deviation_text, b.standard_deviation_text);
    put(ui_->min_hours_between_shifts_field, b.min_hours_between_shifts_field);
    ui_->Check1->setChecked(b.Check1);
    // The two group ticks are set with their signals blocked. The handlers here listen to clicked,
    // which only the user triggers.
    const QSignalBlocker quiet_break(ui_->compulsory_break_checkbox);
    ui_->compulsory_break_checkbox->setChecked(b.compulsory_break_checkbox);
    const QSignalBlocker quiet_rest(ui_->min_hours_between_shifts_checkbox);
    ui_->min_hours_between_shifts_checkbox->setChecked(b.min_hours_between_shifts_checkbox);
}

// Every rule call goes through this read–change–write cycle, so the rule functions work on values
// rather than widgets.
template <class F> void class_details_frm::with_boxes(F&& change) {
    class_boxes boxes = read_boxes();
    change(boxes);
    write_boxes(boxes);
}

QLineEdit* class_details_frm::number_box(class_number_box box) const {
    switch (box) {
    case class_number_box::field1:
        return ui_->field1;
    case class_number_box::field2:
        return ui_->field2;
    case class_number_box::field3:
        return ui_->field3;
    case class_number_box::field4:
        return ui_->field4;
    case class_number_box::field5:
        return ui_->field5;
    case class_number_box::field6:
        return ui_->field6;
    case class_number_box::field7:
        return ui_->field7;
    case class_number_box::optimal_max_hrs_text:
        return ui_->optimal_max_hrs_text;
    case class_number_box::optimal_min_hrs_text:
        return ui_->optimal_min_hrs_text;
    case class_number_box::optimal_mean_hrs_text:
        return ui_->optimal_mean_hrs_text;
    case class_number_box::standard_deviation_text:
        // standard_deviation_text drops out of the switch to the final return, which also catches
        // any value outside the enum.
        break;
    }
    return ui_->standard_deviation_text;
}

void class_details_frm::connect_handlers() {
    // The loop relies on the enumerators running from 0 up to standard_deviation_text. The stored
    // property lets filter_event recover which box it is.
    for (int n = 0; n <= static_cast<int>(class_number_box::standard_deviation_text); ++n) {
        QLineEdit* box = number_box(static_cast<class_number_box>(n));
        box->installEventFilter(this);
        box->setProperty("class_number_box", n);
    }
    // These boxes are filtered without the property, so filter_event recognises them by pointer.
    for (QWidget* box :
         {static_cast<QWidget*>(ui_->field9), static_cast<QWidget*>(ui_->field10),
          static_cast<QWidget*>(ui_->min_hours_between_shifts_field), static_cast<QWidget*>(ui_->Text1),
          static_cast<QWidget*>(ui_->Text2), static_cast<QWidget*>(ui_->Text3)})
        box->installEventFilter(this);
    // The help panel follows the mouse over every control with a hint; the background, the
    // panels and the tab strip clear it.
    for (const QString& name : class_help_controls()) {
        // Names that have no matching child widget are skipped.
        if (auto* control = findChild<QWidget*>(name)) {
            control->setMouseTracking(true);
            control->installEventFilter(this);
        }
    }
    // The dialog tracks the mouse itself, so moving over the background reaches mouseMoveEvent and
    // clears the hint.
    setMouseTracking(true);
    for (QWidget* panel : {ui_->Frame3D1, ui_->Frame3D2, ui_->Frame3D3}) {
        panel->setMouseTracking(true);
        panel->installEventFilter(this);
    }
    // A press on the rules tab strip clears the hint, as handled in filter_event.
    ui_->tabcontrol_rules->tabBar()->installEventFilter(this);
    connect_guarded(Help_Captions, &QAction::triggered, this, [this] {
        clear_help_label();
        paint_help_panel();
    });
    // Command2 saves through Command2_Click, and Command1 cancels through Command1_Click.
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The group is enabled from the new tick before the boxes are refilled for it.
    connect_guarded(ui_->compulsory_break_checkbox, &QCheckBox::clicked, this, [this] {
        set_break_group_enabled(ui_->compulsory_break_checkbox->isChecked());
        with_boxes([this](class_boxes& b) { tick_compulsory_break(kind_, b, class_); });
    });
    connect_guarded(ui_->min_hours_between_shifts_checkbox, &QCheckBox::clicked, this, [this] {
        set_rest_group_enabled(ui_->min_hours_between_shifts_checkbox->isChecked());
        with_boxes([](class_boxes& b) { tick_min_hours_between_shifts(b); });
    });
    // Each arrow pair shares one step function, which is copied into both slots and told the
    // direction.
    const auto arrows = [this](QToolButton* up, QToolButton* down, auto step) {
        connect_guarded(up, &QToolButton::clicked, this,
                        [this, step] { with_boxes([&](class_boxes& b) { step(true, b); }); });
        connect_guarded(down, &QToolButton::clicked, this,
                        [this, step] { with_boxes([&](class_boxes& b) { step(false, b); }); });
    };
    arrows(ui_->SpinButton1_up, ui_->SpinButton1_down,
           [this](bool up, class_boxes& b) { step_hours_before_break(kind_, up, period_count_, b, class_); });
    arrows(ui_->SpinButton2_up, ui_->SpinButton2_down,
           [this](bool up, class_boxes& b) { step_break_length(kind_, up, period_count_, b, class_); });
    arrows(ui_->min_hours_between_shifts_spinbutton_up, ui_->min_hours_between_shifts_spinbutton_down,
           [this](bool up, class_boxes& b) { step_min_hours_between_shifts(up, period_count_, b, class_); });

    connect_guarded(ui_->list1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // loading_ is passed on so that click_rate can tell a load-time selection from a user
        // click.
        click_rate(rates_, ui_->list1->row(item), loading_);
        show_rate_frame();
    });
    connect_guarded(ui_->list1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // A double-click deletes the rate under the mouse, then focus moves to the rate box Text1.
        rates_.rate_index = ui_->list1->row(item);
        delete_rate(rates_);
        show_rate_frame();
        ui_->Text1->setFocus();
    });
    connect_guarded(ui_->List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        click_job_description(rates_, ui_->List2->row(item));
        ui_->Text2->setText(rates_.job_description_box);
    });
    connect_guarded(ui_->List2, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // A double-click first selects the job description, then deletes it.
        click_job_description(rates_, ui_->List2->row(item));
        delete_class_job_description(rates_);
        show_rate_frame();
        ui_->Text2->setFocus();
    });
}

void class_details_frm::leave_later(QWidget* box, std::function<bool(class_boxes&)> check) {
    // The check runs once the focus has settled, never inside another one: a refusal that keeps
    // the focus would otherwise make two boxes ask each other in turn.
    QTimer::singleShot(0, this, [this, box, check] {
        // Checks queued before OK or Cancel began, or while another check is running, are dropped.
        if (leaving_ || closing_)
            return;
        leaving_ = true;
        bool keep_focus = false;
        // The check reports through keep_focus whether the value was refused and focus should stay
        // in the box.
        with_boxes([&](class_boxes& b) { keep_focus = check(b); });
        if (keep_focus)
            box->setFocus();
        leaving_ = false;
    });
}

void class_details_frm::after_optimal_box(class_number_box box) {
    const class_boxes b = read_boxes();
    // After the optimal maximum box, Label23 shows field3's text plus " hrs" when it is above 0.
    // After the optimal minimum box, Label22 shows field4's text the same way.
    if (box == class_number_box::optimal_max_hrs_text && leading_number(b.field3) > 0)
        ui_->Label23->setText(b.field3 + QStringLiteral(" hrs"));
    if (box == class_number_box::optimal_min_hrs_text && leading_number(b.field4) > 0)
        ui_->Label22->setText(b.field4 + QStringLiteral(" hrs"));
    // Any of the four optimal-distribution boxes triggers a new check of the distribution.
    if (box == class_number_box::optimal_max_hrs_text || box == class_number_box::optimal_min_hrs_text ||
        box == class_number_box::optimal_mean_hrs_text || box == class_number_box::standard_deviation_text)
        check_to_show_optimal_hour_distribution();
}

bool class_details_frm::eventFilter(QObject* watched, QEvent* event) {
    // filter_event runs inside run_guarded_or, with false as its fallback result, which lets the
    // event continue.
    return run_guarded_or("class_details_frm", false, [&] { return filter_event(watched, event); });
}

bool class_details_frm::filter_event(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const QString name = watched->objectName();
    switch (event->type()) {
    case QEvent::Paint:
        // Picture2 is painted here, and its paint event is consumed.
        if (watched == ui_->Picture2) {
            paint_preview();
            return true;
        }
        break;
    case QEvent::MouseMove:
        // The panels clear the hint. The grids show theirs only on a press, and an empty rate list
        // in the edit window shows none.
        if (widget == ui_->Frame3D1 || widget == ui_->Frame3D2 || widget == ui_->Frame3D3)
            clear_help_label();
        else if (name != u"DBGrid1" && name != u"DBGrid2" && name != u"DBGrid3" &&
                 !(name == u"list1" && kind_ == class_window::edit && ui_->list1->count() == 0))
            show_help(name);
        break;
    case QEvent::MouseButtonPress:
        if (watched == ui_->tabcontrol_rules->tabBar())
            clear_help_label();
        else if (name.startsWith(u"DBGrid"))
            show_help(name);
        else if (watched == ui_->Text2 && kind_ == class_window::add && ui_->list1->count() > 0 &&
                 rates_.rate_index < 0) {
            message_box(
                QStringLiteral("Please select (click on) a Pay Rate before editing a Job description"));
            ui_->list1->setFocus();
            return true;
        }
        break;
    case QEvent::FocusIn: {
        const QVariant which = watched->property("class_number_box");
        // Skipped while a leave check is running, so refocusing a refused box does not run its
        // enter logic again.
        if (which.isValid() && !leaving_) {
            with_boxes([&](class_boxes& b) {
                enter_class_box(kind_, static_cast<class_number_box>(which.toInt()), b);
            });
        }
        break;
    }
    case QEvent::FocusOut: {
        // Losing focus to another window or a popup, such as a rule's message box, does not count
        // as leaving the box.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason ||
            static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason || leaving_ || closing_)
            break;
        const QVariant which = watched->property("class_number_box");
        if (which.isValid()) {
            const auto box = static_cast<class_number_box>(which.toInt());
            leave_later(widget, [this, box](class_boxes& b) {
                const bool keep = leave_class_box(kind_, box, b, class_);
                // The boxes are written here, before after_optimal_box reads them back. with_boxes
                // writes the same values again afterwards.
                write_boxes(b);
                after_optimal_box(box);
                return keep;
            });
        } else if (watched == ui_->field9) {
            leave_later(widget,
                        [this](class_boxes& b) { return leave_hours_before_break(kind_, b, class_); });
        } else if (watched == ui_->field10 && kind_ == class_window::edit) {
            leave_later(widget, [this](class_boxes& b) { return leave_break_length(b, class_); });
        } else if (watched == ui_->min_hours_between_shifts_field) {
            leave_later(widget, [](class_boxes& b) {
                // The rest box is corrected in place and never keeps the focus.
                leave_min_hours_between_shifts(b);
                return false;
            });
        } else if (watched == ui_->Text3 && kind_ == class_window::edit) {
            // The edit window takes the abbreviation into class_ as soon as Text3 loses focus, cut
            // to class_abbreviation_width and trimmed.
            class_.Abbreviation = ui_->Text3->text().left(class_abbreviation_width).trimmed();
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == ui_->class_shift_dbgrid)
            return class_shift_key(key) || QDialog::eventFilter(watched, event);
        if (key->key() == Qt::Key_Delete && name.startsWith(u"DBGrid"))
            return delete_grid_row(watched) || QDialog::eventFilter(watched, event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Arrows, function keys and Ctrl or Alt combinations pass through unchecked.
        if (!is_plain_character(key) && !enter && key->key() != Qt::Key_Backspace)
            break;
        const QChar c = key_character(key);
        const QVariant which = watched->property("class_number_box");
        if (which.isValid())
            return !accept_class_box_key(kind_, static_cast<class_number_box>(which.toInt()), c);
        if (watched == ui_->field9) {
            // field9 takes digits, the point, Enter and Backspace. Any other character is
            // swallowed with a message.
            if (!(c.isDigit() || c == u'.' || c == u'\r' || c == u'\b')) {
                message_box(QStringLiteral("Must Press Numeric Keys in this field"));
                return true;
            }
        } else if (watched == ui_->Text1) {
            // The rate box filters its characters through accept_rate_key, and Enter commits the
            // rate instead of reaching the dialog.
            if (!accept_rate_key(c))
                return true;
            if (enter) {
                rate_key_enter();
                return true;
            }
        } else if (watched == ui_->Text2 && enter) {
            job_description_key_enter();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void class_details_frm::set_break_group_enabled(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(ui_->hours_before_compulsory_break_label),
                       static_cast<QWidget*>(ui_->length_of_compulsory_break_label),
                       static_cast<QWidget*>(ui_->field9), static_cast<QWidget*>(ui_->field10),
                       static_cast<QWidget*>(ui_->SpinButton1), static_cast<QWidget*>(ui_->SpinButton2)})
        w->setEnabled(enabled);
}

void class_details_frm::set_rest_group_enabled(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(ui_->min_hours_between_shifts_label),
                       static_cast<QWidget*>(ui_->min_hours_between_shifts_field),
                       static_cast<QWidget*>(ui_->min_hours_between_shifts_spinbutton)})
        w->setEnabled(enabled);
}

namespace {

// Refills the list only when its rates changed: a click that rebuilt it would take away the item
// under the mouse, and the double-click that follows the click would find nothing to act on.
void show_rates(QListWidget* list, const QStringList& rates) {
    bool same = list->count() == rates.size();
    for (int row = 0; same && row < rates.size(); ++row)
        same = list->item(row)->text() == rates.at(row);
    if (same)
        return;
    list->clear();
    list->addItems(rates);
}

} // namespace

void class_details_frm::show_rate_frame() {
    show_rates(ui_->list1, rates_.rates);
    // A rate_index of -1 leaves list1 with no current row.
    ui_->list1->setCurrentRow(rates_.rate_index);
    // List2 is rebuilt on every call, with each job description's id in Qt::UserRole.
    ui_->List2->clear();
    for (const class_job_description_item& item : rates_.job_descriptions) {
        auto* entry = new QListWidgetItem(item.description, ui_->List2);
        entry->setData(Qt::UserRole, item.job_description_id);
    }
    if (rates_.job_description_index >= 0)
        ui_->List2->setCurrentRow(rates_.job_description_index);
    ui_->Text1->setText(rates_.rate_box);
    ui_->Text2->setText(rates_.job_description_box);
}

void class_details_frm::rate_key_enter() {
    rates_.rate_box = ui_->Text1->text();
    // Enter in an empty rate box does nothing.
    if (rates_.rate_box.isEmpty())
        return;
    enter_rate(rates_);
    show_rate_frame();
}

void class_details_frm::job_description_key_enter() {
    rates_.job_description_box = ui_->Text2->text();
    const bool focus_list = enter_job_description(rates_);
    show_rate_frame();
    // enter_job_description decides whether focus moves on to the job description list.
    if (focus_list)
        ui_->List2->setFocus();
}

void class_details_frm::show_help(const QString& control_name) {
    if (!Help_Captions->isChecked())
        return;
    const QString text = class_help_text(kind_, control_name);
    if (!text.isEmpty())
        ui_->Label15->setText(text);
}

void class_details_frm::clear_help_label() {
    ui_->Label15->clear();
}

void class_details_frm::paint_help_panel() {
    QPalette palette = ui_->Label15->palette();
    palette.setColor(QPalette::Window, Help_Captions->isChecked() ? help_on : help_off);
    ui_->Label15->setPalette(palette);
}

void class_details_frm::Command2_Click() {
    // The boxes are copied into class_ and the id is fixed before the checks. A refusal by
    // check_fields returns and leaves the window open.
    get_fields(read_boxes(), class_);
    class_.Class_Id = class_id_;
    if (!check_fields(kind_, read_boxes(), class_, class_id_))
        return;
    try {
        if (kind_ == class_window::add)
            insert_class(class_);
        else
            update_class(class_);
    } catch (const run_time_error& error) {
        // Another planner took the reserved id, or keeps the file: nothing was written for the
        // class row, and the window stays with what was typed.
        if (is_database_busy(error))
            report_database_busy(error,
                                 QStringLiteral("The class has not been saved; it is still in this window."));
        else
            message_box(QString::fromUtf8(error.what()));
        return;
    }
    // closing_ is set only after a successful write. Leave checks still queued then find it set
    // and do nothing.
    closing_ = true;
    done(QDialog::Accepted);
}

void class_details_frm::Command1_Click() {
    // closing_ is set first, so leave checks and reject do nothing while the window closes.
    closing_ = true;
    if (kind_ == class_window::add) {
        try {
            // The add window removes the rows written under its reserved id. The window closes
            // even when this fails.
            delete_rows_of_unsaved_class(class_id_);
        } catch (const run_time_error& error) {
            if (is_database_busy(error))
                report_database_busy(error,
                                     QStringLiteral("No class was added, but the rates and rules entered "
                                                    "for it could not be cleared from the file."));
            else
                message_box(QStringLiteral("Error: add_class_frm: ") + QString::fromUtf8(error.what()));
        }
    }
    done(QDialog::Rejected);
}

void class_details_frm::reject() {
    // Esc and the close box take the Cancel path unless a close has already begun.
    if (!closing_)
        run_guarded("class_details_frm", [this] { Command1_Click(); });
}

void class_details_frm::mouseMoveEvent(QMouseEvent* event) {
    // Reached only over the dialog's own background, which clears the hint.
    clear_help_label();
    QDialog::mouseMoveEvent(event);
}

} // namespace corvane
