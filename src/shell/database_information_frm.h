#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class database_information_frm;
}

namespace corvane {

// The recorded database file, its version and its size.
class database_information_frm : public QDialog {
    Q_OBJECT
public:
    database_information_frm();
    ~database_information_frm() override;

public slots:
    void reject() override; // Enter and Esc press Close

private:
    std::unique_ptr<Ui::database_information_frm> ui_;
};

// Shows the window modally, a window built for this one exec().
void show_database_information();

} // namespace corvane
