#pragma once
#include "maintenance/organisation_edits.h"

#include <QDialog>

#include <memory>

namespace Ui {
class delete_list_frm;
}

namespace corvane {

// The delete windows: a drop-down list of the records (first entry selected), "<< &Delete" and
// "&Cancel", no close box. A deleted entry leaves the list and the first one is selected;
// deleting the last entry closes the window.
class delete_list_frm : public QDialog {
    Q_OBJECT
public:
    ~delete_list_frm() override;

public slots:
    void reject() override {} // no close box, no cancel key

protected:
    delete_list_frm(const QString& window_name, const QString& caption, const QList<link_entry>& entries);
    virtual delete_outcome delete_entry(int id, const QString& text) = 0;

private:
    void Command1_Click();
    void Command2_Click();
    std::unique_ptr<Ui::delete_list_frm> ui_;
};

class delete_department_frm : public delete_list_frm {
    Q_OBJECT
public:
    delete_department_frm();

private:
    delete_outcome delete_entry(int id, const QString& text) override;
};

class delete_location_frm : public delete_list_frm {
    Q_OBJECT
public:
    delete_location_frm();

private:
    delete_outcome delete_entry(int id, const QString& text) override;
};

class delete_reference_field_frm : public delete_list_frm {
    Q_OBJECT
public:
    delete_reference_field_frm();

private:
    delete_outcome delete_entry(int id, const QString& text) override;
};

} // namespace corvane
