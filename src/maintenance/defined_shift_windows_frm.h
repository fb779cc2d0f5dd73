#pragma once
// The defined-shift windows: add, edit and delete. Add and edit share one
// form; Cancel is their default button, so Enter and Escape both cancel.
#include "data/ztable_defined_shift.h"

#include <QDialog>

#include <memory>

namespace Ui {
class defined_shift_details_frm;
class delete_defined_shift_frm;
} // namespace Ui

namespace corvane {

struct defined_shift_entry;

class defined_shift_details_base : public QDialog {
    Q_OBJECT
public:
    ~defined_shift_details_base() override;

    // Moves the selected entry from one list to the other; nothing without a selection.
    void add_job_description_Click();
    void remove_job_description_button_Click();
    bool check_fields();
    void ok_button_Click();

protected:
    explicit defined_shift_details_base(bool adding);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The available list: every job description, or those the shift does not have.
    void load_available_job_descriptions(int defined_shift_id = 0);
    void load_applicable_job_descriptions(int defined_shift_id);
    defined_shift_entry read_entry() const;

    std::unique_ptr<Ui::defined_shift_details_frm> ui_;
    bool adding_;
    defined_shift_record shift_; // the shift edited (none while adding)
};

class add_defined_shift_frm : public defined_shift_details_base {
    Q_OBJECT
public:
    add_defined_shift_frm();
};

class edit_defined_shift_frm : public defined_shift_details_base {
    Q_OBJECT
public:
    edit_defined_shift_frm();
    // Shows the shift as read.
    void edit(const defined_shift_record& shift);
    void set_fields();
};

class delete_defined_shift_frm : public QDialog {
    Q_OBJECT
public:
    delete_defined_shift_frm();
    ~delete_defined_shift_frm() override;
    void Command1_Click();

private:
    std::unique_ptr<Ui::delete_defined_shift_frm> ui_;
};

// Registers the three windows for the menu commands that open them (modally, each a window built for that one
// exec()).
void register_defined_shift_windows();

} // namespace corvane
