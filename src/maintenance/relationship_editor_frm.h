#pragma once
#include "maintenance/relationship_links.h"

#include <QDialog>

#include <memory>

namespace Ui {
class relationship_editor_frm;
}

namespace corvane {

// The two relationship editors: a view (by department, or by location or class), the shown item,
// its linked items (List1) and the others (List2), two move buttons, Save and Close; no close
// box. Moves stay in the lists until Save. Before a view or item change drops unsaved moves, and
// on Close, the window asks whether to save them.
class relationship_editor_frm : public QDialog {
    Q_OBJECT
public:
    ~relationship_editor_frm() override;

    void load_list1(int l_object_type, int l_object_id);
    void load_list2(int l_object_type, int l_object_id);
    // Stores the shown item's links as the lists hold them and reloads them; when the database
    // refused (reported), the lists keep the moves.
    link_save save_changes();

public slots:
    void reject() override {} // no close box, no cancel key

protected:
    relationship_editor_frm(relationship_kind kind, const QString& window_name, const QString& caption,
                            int first_view);

private:
    void setup_combo_box(int first_view);
    void Combo1_Click();
    void Combo2_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void Command1_Click();
    void Command2_Click();
    // Offers to save unsaved moves of the shown item; afterwards nothing is pending, except when
    // the file stayed busy (false): the moves are then still in the lists and still unsaved.
    bool ask_to_save();
    void show_item();
    void show_lists(int view, int id, const QList<link_entry>& linked, const QList<link_entry>& unlinked);
    // The view and item choices back on what the lists show, after a change that could not go on.
    void show_choice_of_shown_item();
    // Runs a change of view or item; when the file stays busy it is told once, and the choices
    // go back to what the lists still show.
    template <class F> void change_shown_item(F&& change);

    relationship_kind kind_;
    std::unique_ptr<Ui::relationship_editor_frm> ui_;
    bool loading_ = false;
    bool changed_ = false;
    int shown_view_ = 0;
    int shown_id_ = 0; // 0: no item shown (empty list)
};

// Which departments' employees may work at which locations. Opens by location when given a
// location (an id above 0), by department otherwise.
class department_location_relationships_frm : public relationship_editor_frm {
    Q_OBJECT
public:
    explicit department_location_relationships_frm(int location_id = 0);
};

// Which classes belong to which departments.
class department_class_relationships_Frm : public relationship_editor_frm {
    Q_OBJECT
public:
    department_class_relationships_Frm();
};

} // namespace corvane
