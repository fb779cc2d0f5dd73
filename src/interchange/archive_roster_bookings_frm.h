#pragma once
// The archive window: a day from the calendar, then OK asks for the archive file and moves every
// booking and requirement row dated before that day into it (archive_bookings).
#include <QDate>
#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class archive_roster_bookings_frm;
}

namespace corvane {

class archive_roster_bookings_frm : public QDialog {
    Q_OBJECT
public:
    archive_roster_bookings_frm();
    ~archive_roster_bookings_frm() override;

    void Command1_Click(); // OK
    void Command2_Click(); // Select Date
    void Command4_Click(); // Cancel

    const std::optional<QDate>& archive_date() const { return archive_date_; }

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::archive_roster_bookings_frm> ui_;
    std::optional<QDate> archive_date_;
};

// The main window's command: the window, modally, built for this one exec().
void show_archive_roster_bookings();

} // namespace corvane
