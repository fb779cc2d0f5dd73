#pragma once
#include <QColor>
#include <QDialog>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;

namespace corvane {

// The bar of a progress window. It is drawn only when told to (by the value's change step or an
// explicit redraw) and keeps what it drew, so a window that is covered and uncovered between two
// updates shows the same bar again.
class percent_bar_picture : public QWidget {
    Q_OBJECT
public:
    percent_bar_picture(const QColor& fill, QWidget* parent);

    // Clears the picture, fills value/100 of its inner width from the left and prints the value
    // (a blank for the sign, the digits, "%") in the middle.
    void draw_percent(int value);

    // What the last draw left: -1 before the first one.
    int drawn_value() const { return drawn_value_; }
    int bar_width() const { return bar_width_; }
    QString bar_text() const { return bar_text_; }
    int draw_count() const { return draw_count_; }
    // The drawing area inside the border.
    QRect inner_rect() const;

    // The text a value shows on the bar: " 50%".
    static QString percent_text(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    int drawn_value_ = -1;
    int bar_width_ = 0;
    QString bar_text_;
    int draw_count_ = 0;
};

// The general progress window of long operations: a free text at the top (Label3), a heading
// (Label1), the bar (Picture1), a line under it (Label2) and Cancel (Command1). The percentage is
// held by the hidden scroll bar HScroll1 (0 to 100); each change of its value redraws the bar.
// Cancel, Enter or Esc signal cancel_pressed (the progress service's cancelled()) and unload the
// window.
class percent_complete_frm : public QDialog {
    Q_OBJECT
public:
    percent_complete_frm();

    // Redraws the bar for the current value without changing it.
    void update_percent_complete_bar();

    // Whether Cancel can be pressed: not for a command that Cancel could not stop. Then the button
    // is shown disabled and Enter and Esc do nothing.
    void set_cancel_offered(bool offered);

    QWidget* Frame3D1;
    QLabel* Label3;
    QLabel* Label1;
    percent_bar_picture* Picture1;
    QLabel* Label2;
    QPushButton* Command1;
    QScrollBar* HScroll1;

signals:
    // The user pressed Cancel (the window is being unloaded).
    void cancel_pressed();

public slots:
    void reject() override;

private:
    void cancel();
};

// Installs the window implementation of the progress service: the general kind opens
// percent_complete_frm, the export kind percent_t5_complete_frm, each shown modeless.
void install_progress_windows();

} // namespace corvane
