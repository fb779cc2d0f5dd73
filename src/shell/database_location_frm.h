#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class database_location_frm;
}

namespace corvane {

// Points the program at another database file: checks its version, asks, and switches to it.
class database_location_frm : public QDialog {
    Q_OBJECT
public:
    database_location_frm();
    ~database_location_frm() override;

public slots:
    void reject() override; // Enter and Esc press Cancel

private:
    void locate_database_button_Click();
    void save_button_Click();
    std::unique_ptr<Ui::database_location_frm> ui_;
};

// Shows the window modally, a window built for this one exec().
void show_database_location();

} // namespace corvane
