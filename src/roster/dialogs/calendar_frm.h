#pragma once
#include "roster/dialogs/calendar_month.h"

#include <QDialog>

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

namespace Ui {
class calendar_frm;
}

namespace corvane {

class grid_control;

// The date the calendar answered, and the text it showed for it ("d Mmm yyyy").
struct picked_date {
    QDate date;
    QString text;
};

// The date picker: one month, Monday first, picked by mouse or keys. In week-picker mode
// (start day 1 Monday .. 7 Sunday) clicks and key releases keep the highlight in that weekday's
// column; 0 or less picks any date. OK or a double click answers the date; Cancel (the default
// and cancel button, so Enter and Esc cancel) answers nothing. No close box.
class calendar_frm : public QDialog {
    Q_OBJECT
public:
    explicit calendar_frm(int start_day, QWidget* parent = nullptr);
    ~calendar_frm() override;

    const calendar_state& state() const { return state_; }
    // 1 (Monday) .. 7 (Sunday): the weekday that alone can be picked; 0 or less: any date.
    int start_day() const { return start_day_; }
    // The answer once OK was pressed; empty while open and after Cancel.
    const std::optional<picked_date>& answer() const { return answer_; }
    // Shows the month of the date with the date as the chosen day, as if the user went there.
    void show_date(const QDate& date);

public slots:
    void reject() override; // Esc presses Cancel

private:
    void Form_Load();
    void fill_calendar_grid();
    void make_current(int row, int col);
    void show_day();
    void pick_current_cell();
    void Grid1_KeyDown(int& key_code);
    void Command2_Click();
    void Command1_Click();

    std::unique_ptr<Ui::calendar_frm> ui_;
    grid_control* grid_;
    calendar_state state_;
    int start_day_;
    std::optional<picked_date> answer_;
};

// Shows the calendar modally over the parent: the date picked, or nothing after Cancel.
// `start_day` 1..7 lets only that weekday be picked, 0 any date.
std::optional<picked_date> pick_date(QWidget* parent, int start_day);
// The same for callers that keep only the date.
std::optional<QDate> pick_day(QWidget* parent, int start_day);

// The date the calendar last answered anywhere in the program (invalid before the first answer).
QDate last_picked_date();

} // namespace corvane
