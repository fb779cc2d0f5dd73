#pragma once
#include <QDialog>

#include <memory>
#include <optional>

class QTableWidget;

namespace Ui {
class diary_view_frm;
}

namespace corvane {

struct id_text;

// Who is on leave around the week editor's shown day: the whole roster week (left), leave that
// includes the day (middle) and a one-day leave on it (right). A double-click on a name picks that
// employee; Close (also Esc and the close box) picks nothing.
class diary_view_frm : public QDialog {
    Q_OBJECT
public:
    diary_view_frm();
    ~diary_view_frm() override;

    // The employee picked in this showing; std::nullopt until a pick.
    std::optional<int> picked() const { return picked_; }

public slots:
    void reject() override;

private:
    void Form_Load();
    void setup_leave_day_off_list();
    void setup_leave_for_entire_week_list();
    void setup_leave_for_day_list();
    void fill_list(QTableWidget* grid, const QList<id_text>& items, const QString& heading);
    void pick(QTableWidget* grid);
    void Command1_Click();
    std::unique_ptr<Ui::diary_view_frm> ui_;
    std::optional<int> picked_;
};

// Shows the diary for the editor's shown day (current_week().current_day() of the loaded week), built
// afresh each time. Answers the picked employee, or std::nullopt when it was closed without a pick.
std::optional<int> pick_from_leave_diary();

} // namespace corvane
