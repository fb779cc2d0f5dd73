// The main window's sample-database selector: the list on the guide panel, its link, and the Help
// toggle that allows the sample database.
#include "app/database_session.h"
#include "app/preferences.h"
#include "app/session_gate.h"
#include "shell/main_corvane_frm.h"
#include "shell/sample_database_selector.h"
#include "widgets/click_label.h"
#include "widgets/colours.h"
#include "widgets/control_geometry.h"
#include "widgets/guarded_slot.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace corvane {

namespace {

// Auto-fill is what paints the white Window colour behind the text; without it the label stays
// transparent.
void set_grey_on_white(QLabel* label) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, bgr_color(0x00808080));
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
}

// adjustSize fits the label to its text at once, so callers can read its width in twips, as the
// employee prompts' layout does.
click_label* prompt(QWidget* panel, const char* name, const char* text) {
    auto* label = new click_label(panel);
    label->setObjectName(QLatin1String(name));
    label->setText(QLatin1String(text));
    set_grey_on_white(label);
    label->adjustSize();
    return label;
}

// Any nonzero value, -1 included, counts as the evaluation database being in use.
bool demo_database_chosen() {
    return get_user_preference(QStringLiteral("Use Demo Database")) != 0;
}

} // namespace

// Creates the selector's three controls hidden; show_demonstration_database_selector shows and
// places them. build_guide_panel calls it once the panel's pictures exist.
void main_corvane_frm::build_selector_and_prompts() {
    QWidget* panel = easy_guide_picture_box;
    labelprompt_database = new QLabel(QStringLiteral("Database :"), panel);
    labelprompt_database->setObjectName(QStringLiteral("labelprompt_database"));
    labelprompt_database->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    set_grey_on_white(labelprompt_database);
    set_left_twips(*labelprompt_database, 120);
    set_top_twips(*labelprompt_database, 240);
    set_width_twips(*labelprompt_database, 855);
    set_height_twips(*labelprompt_database, 255);
    // A font wider than the design's grows the prompt to the left, its right edge kept.
    const int overflow = labelprompt_database->sizeHint().width() - labelprompt_database->width();
    // For a prompt 57 px wide whose hint is 70 px, overflow is 13: it moves 13 px left, stopping
    // at x = 0, and widens to 70 px, so its right edge stays put unless the clamp applied.
    if (overflow > 0) {
        labelprompt_database->move(std::max(0, labelprompt_database->x() - overflow),
                                   labelprompt_database->y());
        labelprompt_database->resize(labelprompt_database->sizeHint().width(),
                                     labelprompt_database->height());
    }
    labelprompt_database->hide();

    combobox_demonstration_database = new QComboBox(panel);
    combobox_demonstration_database->setObjectName(QStringLiteral("combobox_demonstration_database"));
    QFont font = combobox_demonstration_database->font();
    font.setPointSizeF(9.75);
    combobox_demonstration_database->setFont(font);
    QPalette palette = combobox_demonstration_database->palette();
    // Sets both Text and ButtonText, so the text takes this colour whichever role the style paints
    // with.
    palette.setColor(QPalette::Text, bgr_color(0x000080FF));
    palette.setColor(QPalette::ButtonText, bgr_color(0x000080FF));
    combobox_demonstration_database->setPalette(palette);
    set_left_twips(*combobox_demonstration_database, 1080);
    set_top_twips(*combobox_demonstration_database, 120);
    set_width_twips(*combobox_demonstration_database, 3735);
    set_height_twips(*combobox_demonstration_database, 360);
    combobox_demonstration_database->hide();

    // Only the top is set here; the left edge depends on which text the link shows and is set by
    // show_demonstration_database_selector and label_hide_this_Click.
    label_hide_this = prompt(panel, "label_hide_this", "<< Hide This");
    set_top_twips(*label_hide_this, 240);
    label_hide_this->hide();

    // The employee picture's prompts; setup_employee_image places them above the picture.
    labelprompt_change_employee_image =
        prompt(panel, "labelprompt_change_employee_image", "[Change this image]");
    // Unlike the other prompts this one has no white fill and lighter text, and its left edge at
    // 240 lines up with the employee picture's.
    labelprompt_change_employee_image->setAutoFillBackground(false);
    QPalette light = labelprompt_change_employee_image->palette();
    light.setColor(QPalette::WindowText, bgr_color(0x00C0C0C0));
    labelprompt_change_employee_image->setPalette(light);
    set_left_twips(*labelprompt_change_employee_image, 240);
    label_hide_this_change_employee_image =
        prompt(panel, "label_hide_this_change_employee_image", "<< Hide This");
    // The hide link starts 120 twips right of the change prompt's right edge, which is final
    // because prompt already ran adjustSize.
    set_left_twips(*label_hide_this_change_employee_image,
                   left_twips(*labelprompt_change_employee_image) +
                       width_twips(*labelprompt_change_employee_image) + 120);
}

// False hides the three controls and returns. True shows them, fills the list, and then shows or
// hides the list itself according to show_demo_database.
void main_corvane_frm::show_demonstration_database_selector(bool flag) {
    if (!flag) {
        combobox_demonstration_database->hide();
        label_hide_this->hide();
        labelprompt_database->hide();
        return;
    }
    combobox_demonstration_database->show();
    label_hide_this->show();
    labelprompt_database->show();
    int chosen = 0;
    const QList<demo_database_choice> choices = load_demo_database_choices(chosen);
    // An empty result leaves the list's earlier items in place, and the index that
    // load_demo_database_choices returned is still selected.
    if (!choices.isEmpty()) {
        combobox_demonstration_database->clear();
        for (const demo_database_choice& choice : choices)
            combobox_demonstration_database->addItem(choice.text, choice.data);
    }
    // While the ready flag is false, combobox_demonstration_database_Click returns at once, so
    // setting the index here never acts as a user's choice.
    g_database_connection.demo_database_combo_ready = false;
    combobox_demonstration_database->setCurrentIndex(chosen);
    g_database_connection.demo_database_combo_ready = true;
    // A visible list puts the link 35 twips right of the list. A hidden one puts it 35 twips right
    // of the Database prompt, and the link then names the database in use.
    if (g_database_connection.show_demo_database) {
        combobox_demonstration_database->show();
        label_hide_this->setText(QStringLiteral("<< Hide This."));
        label_hide_this->adjustSize();
        set_left_twips(*label_hide_this, left_twips(*combobox_demonstration_database) +
                                             width_twips(*combobox_demonstration_database) + 35);
    } else {
        combobox_demonstration_database->hide();
        label_hide_this->setText(demo_database_chosen()
                                     ? QStringLiteral("Using Evaluation Database >>")
                                     : QStringLiteral("Using a database populated by you >>"));
        label_hide_this->adjustSize();
        set_left_twips(*label_hide_this,
                       left_twips(*labelprompt_database) + width_twips(*labelprompt_database) + 35);
    }
}

void main_corvane_frm::combobox_demonstration_database_Click() {
    if (!g_database_connection.demo_database_combo_ready)
        return;
    // The item's data, not its index, is the choice handed to switch_demo_database.
    const int choice = combobox_demonstration_database->currentData().toInt();
    // After a successful switch, a session that is locked gets its menus closed again. After a
    // failed one, the selector is rebuilt from the stored choices.
    if (switch_demo_database(choice)) {
        if (is_session_locked())
            close_menus_for_locked_session();
        return;
    }
    show_demonstration_database_selector(true);
}

void main_corvane_frm::label_hide_this_Click() {
    // Toggles between the two states that show_demonstration_database_selector's last branch sets
    // up. It stores 0 under show_demo_database_combo when hiding the list and -1 when showing it;
    // here the link keeps 45 twips from its neighbour.
    if (g_database_connection.show_demo_database) {
        update_user_preference(QStringLiteral("show_demo_database_combo"), 0);
        label_hide_this->setText(demo_database_chosen()
                                     ? QStringLiteral("Using the Evaluation Database >>")
                                     : QStringLiteral("Using a database populated by you >>"));
        label_hide_this->adjustSize();
        combobox_demonstration_database->hide();
        g_database_connection.show_demo_database = false;
        set_left_twips(*label_hide_this,
                       left_twips(*labelprompt_database) + width_twips(*labelprompt_database) + 45);
    } else {
        label_hide_this->setText(QStringLiteral("<< Hide This"));
        label_hide_this->adjustSize();
        combobox_demonstration_database->show();
        g_database_connection.show_demo_database = true;
        update_user_preference(QStringLiteral("show_demo_database_combo"), -1);
        set_left_twips(*label_hide_this, left_twips(*combobox_demonstration_database) +
                                             width_twips(*combobox_demonstration_database) + 45);
    }
}

void main_corvane_frm::mnuOption_AllowUseOfEvaluationDatabase_Click() {
    // The item has already flipped its own check mark.
    const bool on = mnuOption_AllowUseOfEvaluationDatabase->isChecked();
    if (!allow_evaluation_database(on)) {
        // The old database is still open: the mark goes back to what it says.
        mnuOption_AllowUseOfEvaluationDatabase->setChecked(!on);
        return;
    }
    // Once the new setting has taken effect, a locked session has its menus closed before the
    // selector is redrawn.
    if (is_session_locked())
        close_menus_for_locked_session();
    // main_form_loading() reads true while the selector is rebuilt, and the earlier value comes
    // back afterwards, so a call made during the form's load stays in load.
    const bool was_loading = main_form_loading_;
    main_form_loading_ = true;
    show_demonstration_database_selector(on);
    main_form_loading_ = was_loading;
}

// QComboBox::activated fires only on the user's choice, not on setCurrentIndex; the menu toggle
// goes through add_command, the list and link through run_panel_click.
void main_corvane_frm::connect_selector_commands() {
    add_command(mnuOption_AllowUseOfEvaluationDatabase,
                [this] { mnuOption_AllowUseOfEvaluationDatabase_Click(); });
    connect_guarded(combobox_demonstration_database, &QComboBox::activated, this, [this] {
        run_panel_click(QStringLiteral("combobox_demonstration_database"),
                        [this] { combobox_demonstration_database_Click(); });
    });
    connect_guarded(label_hide_this, &click_label::clicked, this, [this] {
        run_panel_click(QStringLiteral("label_hide_this"), [this] { label_hide_this_Click(); });
    });
}

} // namespace corvane
