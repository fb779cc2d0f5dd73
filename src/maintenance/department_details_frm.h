#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class department_details_frm;
}

namespace corvane {

// The add and edit department windows share one layout: name, code (at most 20 characters),
// OK (the default button) and Cancel.
class department_details_frm : public QDialog {
    Q_OBJECT
public:
    ~department_details_frm() override;

public slots:
    void reject() override; // Esc and the close box: Cancel

protected:
    department_details_frm(const QString& window_name, const QString& caption, bool close_box);
    virtual void Command1_Click() = 0;
    void Command2_Click();
    std::unique_ptr<Ui::department_details_frm> ui_;
};

// Adds a department; a refused name or code keeps the window open with the input.
class add_department_frm : public department_details_frm {
    Q_OBJECT
public:
    add_department_frm();

private:
    void Command1_Click() override;
};

// Changes the name and code of the department.
class edit_department_frm : public department_details_frm {
    Q_OBJECT
public:
    explicit edit_department_frm(int department_id);

private:
    void Command1_Click() override;
    int department_id_;
};

} // namespace corvane
