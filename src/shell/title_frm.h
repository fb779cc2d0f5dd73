#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

namespace corvane {

// The splash window: shown modally once per run by start-up; it closes itself after 3500 ms.
class title_frm : public QDialog {
    Q_OBJECT
public:
    title_frm();

    QFrame* Frame3D1;
    QLabel* Label4;   // the program title
    QLabel* Picture1; // small emblem
    QLabel* Image1;   // large picture
    QTimer* Timer1;

protected:
    void reject() override; // Esc does not close it: only its timer does
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Timer1_Timer();
    bool closing_ = false;
};

} // namespace corvane
