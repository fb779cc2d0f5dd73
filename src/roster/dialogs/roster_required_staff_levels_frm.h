#pragma once
#include "roster/dialogs/required_staff_levels.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class roster_required_staff_levels_frm;
}

namespace corvane {

// Sets the required staff level of one slot of the shown roster day for a requirement row of the
// editor's requirement grid (required_staff_levels.h). Combo1 is an edit field over an always open list
// of the levels 0 to 40, opening on 4. OK (the default button) commits any level the field holds,
// Enter in the field only one below 60, a double click on the list the level clicked; each then
// repaints the requirement grid and closes. Cancel closes without a change. No result code.
class roster_required_staff_levels_frm : public QDialog {
    Q_OBJECT
public:
    // `row`: the requirement row; `slot`: the slot to set (1 based); `repaint`: refills the editor's
    // requirement grid.
    roster_required_staff_levels_frm(const requirement_row& row, int slot, std::function<void()> repaint,
                                     QWidget* parent = nullptr);
    ~roster_required_staff_levels_frm() override;

    std::unique_ptr<Ui::roster_required_staff_levels_frm> ui;

public slots:
    // The dialog has no close box; Esc is a key like any other in the field.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filter_event(QObject* watched, QEvent* event); // eventFilter's own work, inside its guard

private:
    void commit();
    void Command2_Click();
    void Command1_Click();

    requirement_row row_;
    int slot_ = 0;
    std::function<void()> repaint_;
};

// Shows the dialog modally over the editor and unloads it when it closes.
void show_roster_required_staff_levels(const requirement_row& row, int slot, const std::function<void()>& repaint,
                                       QWidget* parent);

} // namespace corvane
