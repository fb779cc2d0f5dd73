#pragma once
#include "data/ztable_reference_field.h"

#include <QDialog>

#include <memory>

namespace Ui {
class reference_field_details_frm;
}

class QCheckBox;

namespace corvane {

// The add and edit reference field windows: label, reference table, data type, cardinality (only
// for text; digits and the point may be typed) and the required box. OK is the default button,
// Cancel the cancel button.
class reference_field_details_frm : public QDialog {
    Q_OBJECT
public:
    ~reference_field_details_frm() override;

public slots:
    void reject() override; // Esc: Cancel

protected:
    reference_field_details_frm(const QString& window_name, const QString& caption, bool edit_window);
    virtual void Command1_Click() = 0;
    void Command2_Click();
    void Combo2_Click();
    void select_id(class QComboBox* list, int id);
    struct reference_field_input input() const;

    std::unique_ptr<Ui::reference_field_details_frm> ui_;
    QCheckBox* required_box_;
    reference_field_record field_; // the field edited; what OK wrote
};

class add_reference_field_frm : public reference_field_details_frm {
    Q_OBJECT
public:
    add_reference_field_frm();

private:
    void Command1_Click() override;
};

// Edits a reference field.
class edit_reference_field_frm : public reference_field_details_frm {
    Q_OBJECT
public:
    edit_reference_field_frm();
    // Shows the field as read.
    void edit(const reference_field_record& field);

private:
    void Command1_Click() override;
};

} // namespace corvane
