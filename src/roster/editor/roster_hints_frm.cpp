// The week editor's hint box that follows the mouse while "&Help Captions" is ticked, the hints of
// the job-description selector, the balloon's timer, and the view switches that decide how
// availability and the header colours are shown.
//
// The mouse-move handlers only say what the box is to show and where; Timer1 shows it, so the box
// never flickers while the mouse crosses a zone.
#include "app/preferences.h"
#include "platform/busy.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/editor/roster_event_filter.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/balloon_tip.h"
#include "widgets/colours.h"
#include "widgets/control_geometry.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/picture_registry.h"
#include "widgets/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <QWhatsThis>
#include <algorithm>
#include <cmath>
#include <functional>

namespace corvane {

namespace {

// Calls a function for some events of one control; the function answers whether the event is used up.
class event_hook : public roster_event_filter {
public:
    event_hook(QWidget* control, std::function<bool(QEvent&)> hook)
        : roster_event_filter(control), hook_(std::move(hook)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return run_guarded_or("roster_frm", false, [&] { return hook_(*event); });
    }

private:
    std::function<bool(QEvent&)> hook_;
};

void show_bar_picture(QLabel& picture, int n) {
    picture.setPixmap(named_picture(QStringLiteral("BAR") + QString::number(n))
                          .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.setProperty("picture_name", QStringLiteral("BAR") + QString::number(n));
    picture.setVisible(true);
}

// A control's place within the editor's client area, where the hint box lives, in twips.
QPoint twips_in_window(const QWidget& control, const QWidget& window) {
    const QPoint at = control.mapTo(&window, QPoint(0, 0));
    return {at.x() * twips_per_pixel, at.y() * twips_per_pixel};
}

} // namespace

void roster_frm::control_MouseMove(const QString& name, double x, double y) {
    const auto place_box = [&](const QWidget& control) {
        const QPoint at = twips_in_window(control, *ui->centralwidget);
        hint_.left = static_cast<int>(std::lround(at.x() + x));
        hint_.top = static_cast<int>(std::lround(at.y() + y + 320));
    };
    if (name == u"Class_Abrev_Grid") {
        hide_help_label_on_control_change(QStringLiteral("Employee_List"));
        hint_.text = QStringLiteral("Shows the 'Class' of the 'Employee'.");
        place_box(*ui->Class_Abrev_Grid);
        clear_bottom_panels();
        ui->BottomRightPanel->lower();
    } else if (name == u"control_grid") {
        hide_help_label_on_control_change(name);
        hint_.text = QStringLiteral("Shows the 'Control' data value by period.");
        place_box(*ui->control_grid);
    } else if (name == u"hour_grid") {
        hide_help_label_on_control_change(name);
        hint_.text = QStringLiteral("Shows the Hour of the Day.");
        place_box(*ui->hour_grid);
        set_information_panel(*ui->BottomLeftPanel, false);
        ui->BottomLeftPanel->setText(QString());
    } else if (name == u"LocationBarPicture") {
        hide_help_label_on_control_change(name);
        hint_.text = QStringLiteral("Shows the timebar colour of the selected Location.");
        place_box(*ui->LocationBarPicture);
        clear_bottom_panels();
    } else if (name == u"tally_grid") {
        hide_help_label_on_control_change(name);
        hint_.text = QStringLiteral("Shows the 'Tally' of allocated Employees for the period.");
        place_box(*ui->tally_grid);
        clear_bottom_panels();
    } else if (name == objectName()) {
        hint_.text.clear();
        hide_help_label_on_control_change(name);
        clear_bottom_panels();
    } else if (name == u"hour_label") {
        hide_help_label_on_control_change(QStringLiteral("parameter_grid"));
        clear_bottom_panels();
    } else {
        // JobDescriptionBarPicture and Label8: no hint of their own.
        clear_bottom_panels();
    }
}

void roster_frm::ClassJobDescriptionCombo_GotFocus() {
    hide_help_label_on_control_change(QStringLiteral("ClassJobDescriptionCombo"));
    hint_.text = QStringLiteral("Select to view Roster bookings by distinct 'Job Description'");
    const QPoint at = twips_in_window(*ui->ClassJobDescriptionCombo, *ui->centralwidget);
    hint_.left = at.x() + width_twips(*ui->ClassJobDescriptionCombo);
    hint_.top = at.y();
}

void roster_frm::Grid2_MouseMove() {
    hide_help_label_on_control_change(QStringLiteral("ClassJobDescriptionCombo"));
    hint_.text = QStringLiteral("Select to view Roster bookings by 'Job Description'");
    const QPoint at = twips_in_window(*ui->ClassJobDescriptionCombo, *ui->centralwidget);
    hint_.left = at.x() + width_twips(*ui->ClassJobDescriptionCombo);
    hint_.top = at.y();
}

void roster_frm::ClassJobDescriptionCombo_LostFocus() {
    hide_help_label_on_control_change(QStringLiteral("parameter_grid"));
}

void roster_frm::HelpLabel_MouseMove() {
    QPlainTextEdit& help = *ui->HelpLabel;
    hint_.text.clear();
    help.hide();
    help.lower();
    help.move(0, 0);
}

void roster_frm::Timer1_Timer() {
    QPlainTextEdit& help = *ui->HelpLabel;
    // The hints end their lines with a carriage return and a CR LF pair: one line break each, as a
    // text box shows them (a plain text edit would break at every carriage return).
    const QString shown =
        QString(hint_.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(u'\r');
    help.setPlainText(shown);
    set_left_twips(help, hint_.left);
    set_top_twips(help, hint_.top);
    if (!hint_.text.isEmpty() && menu_item(QStringLiteral("Help_Captions"))->isChecked()) {
        const QFontMetrics metrics(font());
        const QRect text = metrics.boundingRect(QRect(), 0, shown);
        // The sizes are those of the room for the text; the box's frame and margins come on top.
        const int margin = static_cast<int>(help.document()->documentMargin() * 2) + help.frameWidth() * 2;
        set_width_twips(
            help, static_cast<int>(std::lround(hint_.text.size() * 2.5 + text.width() * twips_per_pixel)) +
                      margin * twips_per_pixel);
        set_height_twips(help, static_cast<int>(std::lround(text.height() * twips_per_pixel * 1.1)) +
                                   margin * twips_per_pixel);
        help.show();
        help.raise();
        help.repaint();
    } else {
        help.hide();
        help.lower();
    }
    ui->Label8->setStyleSheet(QStringLiteral("color: #000080;"));
    if (menu_item(QStringLiteral("mnuOption_ViewRequiredShifts"))->isChecked())
        ui->required_shifts_grid->set_top_row(std::max(ui->RequiredShiftDBGrid->top_row() - 1, 0));
}

void roster_frm::timer_hidetooltips_Timer() {
    if (job_description_tooltip)
        job_description_tooltip->close();
    timer_hidetooltips->stop();
}

void roster_frm::mnuOptionWhatsThisHelp_Click() {
    QWhatsThis::enterWhatsThisMode();
}

// The two availability items have ticked or unticked themselves when these run.
void roster_frm::mnuOption_ViewEmployeePreferenceTimes_Click() {
    QAction* item = menu_item(QStringLiteral("mnuOption_ViewEmployeePreferenceTimes"));
    update_user_preference(QStringLiteral("view_employee_preference_times"), item->isChecked() ? -1 : 0);
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

void roster_frm::mnuOption_ViewEmpPrefTimesOverBooking_Click() {
    QAction* item = menu_item(QStringLiteral("mnuOption_ViewEmpPrefTimesOverBooking"));
    update_user_preference(QStringLiteral("view_employee_preference_times_over_bookings"),
                           item->isChecked() ? -1 : 0);
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

void roster_frm::mnuOption_ViewAvailabilityOvrRsterBkngs_Click() {
    QAction* popup_item = menu_item(QStringLiteral("mnuOption_ViewEmpPrefTimesOverBooking"));
    popup_item->setChecked(!popup_item->isChecked());
    mnuOption_ViewEmpPrefTimesOverBooking_Click();
}

void roster_frm::View_Bookings_by_Job_Description_Colour_Click() {
    if (menu_item(QStringLiteral("View_Bookings_by_Job_Description_Colour"))->isChecked()) {
        update_user_preference(QStringLiteral("view_bookings_by_job_description"), -1);
        set_text_colour(ui->ClassJobDescriptionCombo, Qt::blue);
        set_text_colour(ui->LocationCombo, Qt::black);
        const int id = get_current_job_description_id();
        show_bar_picture(*ui->JobDescriptionBarPicture, id % 30 == 0 ? 1 : id % 30);
        ui->LocationBarPicture->setVisible(false);
    } else {
        update_user_preference(QStringLiteral("view_bookings_by_job_description"), 0);
        set_text_colour(ui->ClassJobDescriptionCombo, Qt::black);
        set_text_colour(ui->LocationCombo, Qt::blue);
        show_bar_picture(*ui->LocationBarPicture, 30 - get_current_location_id() % 30);
        ui->JobDescriptionBarPicture->setVisible(false);
    }
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

void roster_frm::connect_hint_events() {
    const auto run = [this](const std::function<void()>& handler) {
        if (is_busy())
            return;
        try {
            handler();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        } catch (const std::exception& error) {
            report_unexpected_error(error, QStringLiteral("roster_frm"));
        }
    };
    for (grid_control* grid : {ui->Class_Abrev_Grid, ui->control_grid, ui->hour_grid, ui->tally_grid}) {
        const QString name = grid->objectName();
        connect_guarded(grid, &grid_control::MouseMove, this,
                        [this, name](int, int, float x, float y) { control_MouseMove(name, x, y); });
    }
    connect_guarded(ui->Grid2, &grid_control::MouseMove, this,
                    [this](int, int, float, float) { Grid2_MouseMove(); });
    // The labels and the window's own background: a move over a label is its own zone, not the
    // window's, so the label uses the event up.
    for (QWidget* zone :
         std::initializer_list<QWidget*>{ui->LocationBarPicture, ui->hour_label, ui->JobDescriptionBarPicture,
                                         ui->Label8, ui->centralwidget}) {
        zone->setMouseTracking(true);
        const QString name = zone == ui->centralwidget ? objectName() : zone->objectName();
        new event_hook(zone, [this, name](QEvent& event) {
            if (event.type() != QEvent::MouseMove)
                return false;
            const QPointF at = static_cast<QMouseEvent&>(event).position();
            control_MouseMove(name, at.x() * twips_per_pixel, at.y() * twips_per_pixel);
            return true;
        });
    }
    ui->HelpLabel->setReadOnly(true);
    ui->HelpLabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->HelpLabel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->HelpLabel->viewport()->setMouseTracking(true);
    new event_hook(ui->HelpLabel->viewport(), [this](QEvent& event) {
        if (event.type() == QEvent::MouseMove)
            HelpLabel_MouseMove();
        return false;
    });
    new event_hook(ui->ClassJobDescriptionCombo, [this](QEvent& event) {
        if (event.type() == QEvent::FocusIn)
            ClassJobDescriptionCombo_GotFocus();
        else if (event.type() == QEvent::FocusOut)
            ClassJobDescriptionCombo_LostFocus();
        return false;
    });
    // The public-holiday box: a press asks (the editor's own filter then swallows the toggle).
    new event_hook(ui->Check1, [this, run](QEvent& event) {
        if (event.type() == QEvent::MouseButtonPress)
            run([this] { Check1_MouseDown(); });
        return false;
    });
    connect_guarded(Timer1, &QTimer::timeout, this, [this, run] { run([this] { Timer1_Timer(); }); });
    connect_guarded(timer_hidetooltips, &QTimer::timeout, this, [this] {
        // While busy the balloon waits for the timer's next turn.
        if (is_busy())
            return;
        // A balloon that is no longer shown is no failure here.
        try {
            timer_hidetooltips_Timer();
        } catch (...) {
            timer_hidetooltips->stop();
        }
    });
    // "&Help Captions" only ticks itself: the next Timer1 tick shows or hides the box.
    const struct {
        const char* item;
        void (roster_frm::*handler)();
    } items[] = {
        {"mnuOptionWhatsThisHelp", &roster_frm::mnuOptionWhatsThisHelp_Click},
        {"mnuOption_ViewEmployeePreferenceTimes", &roster_frm::mnuOption_ViewEmployeePreferenceTimes_Click},
        {"mnuOption_ViewEmpPrefTimesOverBooking", &roster_frm::mnuOption_ViewEmpPrefTimesOverBooking_Click},
        {"View_Bookings_by_Job_Description_Colour",
         &roster_frm::View_Bookings_by_Job_Description_Colour_Click},
    };
    // A switch picked while the editor is busy does nothing: its tick goes back.
    const auto view_switch = [this, run](QAction* action, void (roster_frm::*handler)()) {
        connect_guarded(action, &QAction::triggered, this, [this, run, action, handler] {
            if (is_busy()) {
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                return;
            }
            run([this, handler] { (this->*handler)(); });
        });
    };
    for (const auto& item : items)
        view_switch(menu_item(QString::fromLatin1(item.item)), item.handler);
    // Ctrl+P ticks its own item, then flips the popup item and the stored preference with it.
    QAction* over_bookings = menu_item(QStringLiteral("mnuOption_ViewAvailabilityOvrRsterBkngs"));
    over_bookings->setCheckable(true);
    view_switch(over_bookings, &roster_frm::mnuOption_ViewAvailabilityOvrRsterBkngs_Click);
}

} // namespace corvane
