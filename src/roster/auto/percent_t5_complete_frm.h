#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QScrollBar;

namespace corvane {

class percent_bar_picture;

// The small progress window of the payroll and employee export files: a fixed heading, a green
// bar and no way to cancel. HScroll1 (0 to 100, outside the visible area) holds the percentage;
// each change of its value redraws the bar.
class percent_t5_complete_frm : public QDialog {
    Q_OBJECT
public:
    percent_t5_complete_frm();

    QFrame* Frame1;
    QLabel* Label1;
    percent_bar_picture* Picture1;
    QLabel* Label2;
    QScrollBar* HScroll1;

public slots:
    // Esc does not close this window: the export it follows cannot be stopped.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace corvane
