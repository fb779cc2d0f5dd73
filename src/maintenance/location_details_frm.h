#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class location_details_frm;
}

namespace corvane {

// The add and edit location windows share one layout: name (at most 80 characters), code (20),
// cost centre (80), OK (the default button) and Cancel.
class location_details_frm : public QDialog {
    Q_OBJECT
public:
    ~location_details_frm() override;

public slots:
    void reject() override; // Esc and the close box: Cancel

protected:
    location_details_frm(const QString& window_name, const QString& caption, bool close_box,
                         double own_fraction);
    virtual void Command1_Click() = 0;
    void Command2_Click();
    std::unique_ptr<Ui::location_details_frm> ui_;
};

// Adds a location; a refused name or code keeps the window open with the input, an empty name
// closes it.
class add_location_frm : public location_details_frm {
    Q_OBJECT
public:
    add_location_frm();

private:
    void Command1_Click() override;
};

// Changes name, code and cost centre of the location.
class edit_location_frm : public location_details_frm {
    Q_OBJECT
public:
    explicit edit_location_frm(int location_id);

private:
    void Command1_Click() override;
    int location_id_;
};

} // namespace corvane
