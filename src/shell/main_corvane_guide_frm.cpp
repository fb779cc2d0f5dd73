// The main window's workflow guide: the panel's pictures and captions, their shortcuts to the
// main menus, the highlighting under the mouse, and the employee picture with its prompts.
#include "app/preferences.h"
#include "app/session_gate.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "platform/message_box.h"
#include "shell/employee_image.h"
#include "shell/main_corvane_frm.h"
#include "widgets/click_label.h"
#include "widgets/colours.h"
#include "widgets/control_geometry.h"
#include "widgets/guarded_slot.h"
#include "widgets/guide_pictures.h"
#include "widgets/picture_registry.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <array>

namespace corvane {

namespace {

// Captions start in caption_colour. Under the mouse they take lit_colour, and once reset_captions
// runs they go back to unlit_colour, not to caption_colour.
const QColor caption_colour = bgr_color(0x00605000);
const QColor lit_colour = bgr_color(0x0000C000);
const QColor unlit_colour = bgr_color(0x00808000);

// Changes only the WindowText role, the one a label's text is drawn in, and leaves the rest of the
// widget's palette as it was.
void set_label_colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Places a widget by design coordinates in twips, left and top relative to its parent, through the
// control_geometry setters.
void place(QWidget* widget, int left, int top, int width, int height) {
    set_left_twips(*widget, left);
    set_top_twips(*widget, top);
    set_width_twips(*widget, width);
    set_height_twips(*widget, height);
}

// Creates a scaled picture on the panel under the given object name, the name by which the
// shortcut and highlight tables find it. The pixmap comes from named_picture, so
// register_guide_pictures must have run first.
QLabel* picture(QWidget* panel, const char* name, const char* picture_name, int left, int top, int width,
                int height) {
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(named_picture(QLatin1String(picture_name)));
    label->setScaledContents(true);
    place(label, left, top, width, height);
    return label;
}

// A height above 300 twips marks two lines. department_location_label at 375 wraps and grows
// taller if its wrapped text needs it, while employee_label at 255 keeps one line and widens to
// its size hint.
QLabel* caption(QWidget* panel, const char* name, const char* text, int left, int top, int width,
                int height) {
    auto* label = new QLabel(QLatin1String(text), panel);
    label->setObjectName(QLatin1String(name));
    // Two-line captions wrap within their width; one-line captions grow to their text, so that no
    // font cuts them short.
    const bool two_lines = height > 300;
    label->setWordWrap(two_lines);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_label_colour(label, caption_colour);
    place(label, left, top, width, height);
    // Both branches only ever enlarge the label: the height becomes at least heightForWidth at the
    // set width, and the one-line size at least the size hint.
    if (two_lines)
        label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
    else
        label->resize(label->sizeHint().expandedTo(label->size()));
    return label;
}

// Which main menu a control pops up, which menu must be enabled for it, and whether only the
// left button may choose an item of the pop-up.
struct guide_shortcut_entry {
    const char* control;
    const char* menu;
    // The menu whose enabled state decides whether the shortcut works; the relationship entries
    // pop up their own submenu but are gated by mnu_Department.
    const char* guard;
    // When false, any mouse button may choose an item from the pop-up.
    bool left_only;
};

// Looked up by object name in guide_event and guide_shortcut; the first entry whose control equals
// the pressed control's name is used, and a control with no entry gets no pop-up.
constexpr std::array<guide_shortcut_entry, 16> shortcuts{{
    {"Employee_Image", "mnu_Employee", "mnu_Employee", true},
    {"employee_label", "mnu_Employee", "mnu_Employee", true},
    {"Department_Image", "mnu_Department", "mnu_Department", true},
    {"department_label", "mnu_Department", "mnu_Department", true},
    {"Location_Image", "mnu_Location", "mnu_Location", false},
    {"location_label", "mnu_Location", "mnu_Location", true},
    {"Class_Image", "mnu_Class", "mnu_Class", false},
    {"class_label", "mnu_Class", "mnu_Class", true},
    {"Roster_Image", "mnu_Corvane", "mnu_Corvane", false},
    {"roster_label", "mnu_Corvane", "mnu_Corvane", true},
    {"Image1", "Department_Location_Relationships", "mnu_Department", true},
    {"department_location_label", "Department_Location_Relationships", "mnu_Department", true},
    {"Image2", "Department_Class_Relationships", "mnu_Department", true},
    {"department_class_label", "Department_Class_Relationships", "mnu_Department", false},
}};

// Maps a control to the caption it lights; a caption maps to itself.
struct highlight_entry {
    const char* control;
    const char* caption;
};

// Also the list of controls that build_guide_panel gives mouse tracking and this window's event
// filter. Every shortcut control appears here too, so its presses reach guide_event.
constexpr std::array<highlight_entry, 14> highlights{{
    {"Employee_Image", "employee_label"},
    {"employee_label", "employee_label"},
    {"Department_Image", "department_label"},
    {"department_label", "department_label"},
    {"Location_Image", "location_label"},
    {"location_label", "location_label"},
    {"Class_Image", "class_label"},
    {"class_label", "class_label"},
    {"Roster_Image", "roster_label"},
    {"roster_label", "roster_label"},
    {"Image1", "department_location_label"},
    {"department_location_label", "department_location_label"},
    {"Image2", "department_class_label"},
    {"department_class_label", "department_class_label"},
}};

// The captions that reset_captions puts back, each named once.
constexpr std::array<const char*, 7> captions{{"employee_label", "department_label", "location_label",
                                               "class_label", "roster_label", "department_location_label",
                                               "department_class_label"}};

// In a pop-up that only the left button may choose from, any other button's release chooses
// nothing.
class left_button_only : public QObject {
public:
    using QObject::QObject;

protected:
    // Consuming the release by returning true keeps the menu from triggering the item under the
    // cursor; presses and every other event pass on to the menu.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Gives a panel control's handler the session check and error reporting, with the control name
// labelling an unexpected error as main_corvane_frm.<control>.
void main_corvane_frm::run_panel_click(const QString& control, const std::function<void()>& handler) {
    // A locked session offers nothing but logging in and ending the session.
    if (is_session_locked())
        return;
    try {
        handler();
    } catch (const run_time_error& error) {
        // A run_time_error is reported as such rather than as unexpected; either way the error
        // stops here and does not leave the slot.
        report_run_time_error(error);
    } catch (const std::exception& error) {
        report_unexpected_error(error, QStringLiteral("main_corvane_frm.") + control);
    }
}

// Needs easy_guide_picture_box and easy_guide_picture to exist. It fills the box and sets the
// panel's member pointers, then build_selector_and_prompts adds the selector and the employee
// prompts to the same box.
void main_corvane_frm::build_guide_panel() {
    register_guide_pictures();
    QWidget* panel = easy_guide_picture_box;
    Line1 = new QFrame(panel);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);
    Line1->setStyleSheet(QStringLiteral("color: #808080"));
    // Starting 15 twips left of 10560 centres the 30-twip rule on that line; it runs down the full
    // panel height.
    place(Line1, 10560 - 15, 0, 30, 9720);

    // EMPLOYEE-DEFAULT is only the starting picture: setup_employee_image later swaps in the
    // chosen one and moves the picture and its caption vertically.
    Employee_Image = picture(panel, "Employee_Image", "EMPLOYEE-DEFAULT", 240, 3000, 4245, 3300);
    employee_label = caption(panel, "employee_label", "Employee", 1680, 6360, 855, 255);
    Image6 = picture(panel, "Image6", "GUIDE-ARROW-RIGHT", 4200, 4440, 900, 360);
    Department_Image = picture(panel, "Department_Image", "GUIDE-DEPARTMENT", 5280, 3720, 2415, 1830);
    department_label = caption(panel, "department_label", "Department", 5280, 5640, 975, 255);
    Location_Image = picture(panel, "Location_Image", "GUIDE-LOCATION", 7080, 480, 3135, 2175);
    location_label = caption(panel, "location_label", "Location", 8280, 2760, 855, 255);
    Image1 = picture(panel, "Image1", "GUIDE-ARROW-BOTH", 6480, 2760, 630, 630);
    department_location_label = caption(panel, "department_location_label",
                                        "Department-Location Relationship", 7080, 3120, 1695, 375);
    Image2 = picture(panel, "Image2", "GUIDE-ARROW-BOTH", 6480, 5640, 630, 630);
    department_class_label =
        caption(panel, "department_class_label", "Department-Class Relationship", 7200, 5760, 1695, 375);
    Class_Image = picture(panel, "Class_Image", "GUIDE-CLASS", 7200, 6360, 3105, 2160);
    class_label = caption(panel, "class_label", "Class", 8400, 8640, 615, 255);
    Image5 = picture(panel, "Image5", "GUIDE-ARROW-RIGHT", 10080, 4440, 900, 360);
    Roster_Image = picture(panel, "Roster_Image", "GUIDE-ROSTER", 11160, 3360, 3840, 2700);
    roster_label = caption(panel, "roster_label", "Roster - Staff Schedule", 12120, 6240, 1695, 255);

    // The two help links are click_labels so that they emit clicked; connect_help_commands wires
    // them, not the guide tables.
    image_need_help = new click_label(panel);
    image_need_help->setObjectName(QStringLiteral("image_need_help"));
    image_need_help->setPixmap(named_picture(QStringLiteral("GUIDE-NEED-HELP")));
    image_need_help->setScaledContents(true);
    place(image_need_help, 240, 8880, 3855, 555);
    image_feedback = new click_label(panel);
    image_feedback->setObjectName(QStringLiteral("image_feedback"));
    image_feedback->setPixmap(named_picture(QStringLiteral("GUIDE-FEEDBACK")));
    image_feedback->setScaledContents(true);
    place(image_feedback, 4200, 8880, 2085, 555);

    // Moves over a picture or a caption light it and go no further; moves over the panel or the
    // strip put every caption back.
    for (const highlight_entry& entry : highlights) {
        // findChild returns nullptr for a name not created above, and the next line dereferences
        // the result, so each highlight entry must name a control made in this method.
        QWidget* control = panel->findChild<QWidget*>(QLatin1String(entry.control));
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    easy_guide_picture->setMouseTracking(true);
    build_selector_and_prompts();
}

// Returning true consumes the event so the watched control never sees it.
bool main_corvane_frm::guide_event(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // Returning false lets the panel and strip still handle their own move events.
        if (watched == easy_guide_picture_box || watched == easy_guide_picture) {
            reset_captions();
            return false;
        }
        for (const highlight_entry& entry : highlights)
            if (watched->objectName() == QLatin1String(entry.control)) {
                highlight_caption(watched);
                return true;
            }
        return false;
    }
    // Only presses act; a press on a control without a shortcut entry reaches that control as
    // usual.
    if (event->type() == QEvent::MouseButtonPress) {
        for (const guide_shortcut_entry& entry : shortcuts)
            if (watched->objectName() == QLatin1String(entry.control)) {
                guide_shortcut(watched, static_cast<QMouseEvent*>(event)->button());
                return true;
            }
    }
    return false;
}

// The button is not used: which buttons may choose from the pop-up comes only from the entry's
// left_only.
void main_corvane_frm::guide_shortcut(QObject* control, Qt::MouseButton) {
    for (const guide_shortcut_entry& entry : shortcuts) {
        if (control->objectName() != QLatin1String(entry.control))
            continue;
        QAction* guard = menu_item(QLatin1String(entry.guard));
        QAction* item = menu_item(QLatin1String(entry.menu));
        // A missing item, a disabled guard or an item without a submenu ends the shortcut
        // silently, though guide_event has still consumed the press.
        if (!guard || !guard->isEnabled() || !item || !item->menu())
            return;
        QMenu* menu = item->menu();
        // A stack filter works here because exec blocks until the pop-up closes and the filter is
        // removed right after; removing a filter that was never installed has no effect.
        left_button_only filter;
        if (entry.left_only)
            menu->installEventFilter(&filter);
        menu->exec(QCursor::pos());
        menu->removeEventFilter(&filter);
        return;
    }
}

// Only lights; a caption lit earlier stays lit until a move over the panel or strip calls
// reset_captions.
void main_corvane_frm::highlight_caption(QObject* control) {
    for (const highlight_entry& entry : highlights)
        if (control->objectName() == QLatin1String(entry.control))
            set_label_colour(easy_guide_picture_box->findChild<QLabel*>(QLatin1String(entry.caption)),
                            lit_colour);
}

// Each name must find a label in the panel, since the result goes straight to set_label_colour.
void main_corvane_frm::reset_captions() {
    for (const char* name : captions)
        set_label_colour(easy_guide_picture_box->findChild<QLabel*>(QLatin1String(name)), unlit_colour);
}

void main_corvane_frm::setup_employee_image() {
    const QPixmap chosen = named_picture(chosen_employee_image_name());
    // A name that no picture has leaves the picture as it is.
    if (!chosen.isNull())
        Employee_Image->setPixmap(chosen);
    // Centres the picture on Image6's bottom edge. With the design sizes, 4440 + 360 - 3300 / 2 =
    // 3150; each prompt then ends 15 twips above it, and employee_label starts at 3150 + 3300 + 10
    // = 6460.
    const int picture_top = top_twips(*Image6) + height_twips(*Image6) - height_twips(*Employee_Image) / 2;
    set_top_twips(*Employee_Image, picture_top);
    for (QLabel* prompt : {static_cast<QLabel*>(labelprompt_change_employee_image),
                           static_cast<QLabel*>(label_hide_this_change_employee_image)})
        set_top_twips(*prompt, picture_top - (height_twips(*prompt) + 15));
    set_top_twips(*employee_label, picture_top + height_twips(*Employee_Image) + 10);
    // Only a stored -1 keeps the prompts visible; the 0 written by the hide link, or any other
    // value, hides them.
    if (get_user_preference(QStringLiteral("show_change_this_image_employee_image")) != -1) {
        labelprompt_change_employee_image->hide();
        label_hide_this_change_employee_image->hide();
    }
}

// Tells the user where the setting lives, then hides both prompts and stores 0 so later calls of
// setup_employee_image keep them hidden.
void main_corvane_frm::label_hide_this_change_employee_image_Click() {
    message_box(
        QStringLiteral("You can change the Employee image at any time by going to the following menu "
                       "option :\r\n\r\n[Maintenance]->[Preferences]->[Images]->[Set Employee Image]"),
        mb_ok_only);
    labelprompt_change_employee_image->hide();
    label_hide_this_change_employee_image->hide();
    update_user_preference(QStringLiteral("show_change_this_image_employee_image"), 0);
}

// setup_employee_image runs after the chooser returns, reapplying the stored picture and the
// positions that depend on its height.
void main_corvane_frm::show_image_chooser() {
    open_registered_window(QStringLiteral("configuration_image_choser_frm"));
    setup_employee_image();
}

// The menu item goes through add_command and the change prompt through run_panel_click; both end
// in show_image_chooser.
void main_corvane_frm::connect_guide_commands() {
    add_command(menu_item(QStringLiteral("mnuOption_ImagesSetEmployeeImage")),
                [this] { show_image_chooser(); });
    connect_guarded(labelprompt_change_employee_image, &click_label::clicked, this, [this] {
        run_panel_click(QStringLiteral("labelprompt_change_employee_image"),
                        [this] { show_image_chooser(); });
    });
    connect_guarded(label_hide_this_change_employee_image, &click_label::clicked, this, [this] {
        run_panel_click(QStringLiteral("label_hide_this_change_employee_image"),
                        [this] { label_hide_this_change_employee_image_Click(); });
    });
}

} // namespace corvane
