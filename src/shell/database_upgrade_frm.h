#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class database_upgrade_frm;
}

namespace corvane {

// Upgrades the program database one upgrade per click of Upgrade Now, with the progress of the
// running upgrade and the history of those run and still required.
class database_upgrade_frm : public QDialog {
    Q_OBJECT
public:
    database_upgrade_frm();
    ~database_upgrade_frm() override;

public slots:
    void reject() override; // Enter and Esc press Close

private:
    void setup_form();
    void load_database_upgrade_history();
    void prepare_for_upgrade(const QString& required_version);
    void upgrade_now_button_Click();
    std::unique_ptr<Ui::database_upgrade_frm> ui_;
};

// Shows the window modally, a window built for this one exec().
void show_database_upgrade();

} // namespace corvane
