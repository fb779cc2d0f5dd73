#pragma once
#include "data/ztable_access_role_facility.h"

#include <QDialog>
#include <QList>

#include <memory>

namespace Ui {
class edit_permissions_frm;
}

namespace corvane {

class grid_control;

// The access levels of a role, one grid row per facility; a double-click toggles
// a facility between "Read/Write" and "No Access" and writes it at once.
class edit_permissions_frm : public QDialog {
    Q_OBJECT
public:
    explicit edit_permissions_frm(int role_id);
    ~edit_permissions_frm() override;

    grid_control* role_facility_grid() const;

public slots:
    void reject() override; // Enter and Esc press Close

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_fields(int role_id);
    void role_facility_grid_Click();
    void role_facility_grid_DblClick();
    std::unique_ptr<Ui::edit_permissions_frm> ui_;
    // Element r is the facility of grid row r; element 0 stays empty.
    QList<role_facility_record> g_role_facility_list;
};

// Shows the window modally, a window built for this one exec().
void show_edit_permissions(int role_id);

} // namespace corvane
