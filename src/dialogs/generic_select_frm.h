#pragma once
#include "dialogs/generic_select_request.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace corvane {

// Lets the user pick one row of the request's table and answers the row's id; std::nullopt when
// the window was left by Cancel, the close box, or OK on an empty list. Table, column and
// condition texts are checked against the database's own tables and columns
// (generic_select_sql) before any SQL is run; a text that fails the check is reported and lists
// nothing. The window loads afresh for every pick, as a dialog of `parent` (which may be null).
std::optional<int> pick_from_list(QWidget* parent, const generic_select_request& request);

// The pick list: every row of the query, sorted by its text, each item carrying the row's id.
class generic_select_frm : public QDialog {
    Q_OBJECT
public:
    explicit generic_select_frm(QWidget* parent = nullptr);

    // Lists the request's rows and takes its captions.
    void load(const generic_select_request& request);

    QGroupBox* Frame1;
    QComboBox* Combo1;
    QPushButton* Command1; // "&OK", the default button
    QPushButton* Command2; // "&Cancel"

    // The id OK picked; std::nullopt after Cancel, the close box or OK on an empty list.
    std::optional<int> picked() const { return picked_; }

signals:
    // OK on a listed row.
    void row_picked(int id);

public slots:
    // Esc is not bound to Cancel: the window stays.
    void reject() override {}

protected:
    // The close box answers as Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    void load_rows(const generic_select_request& request);
    void add_sorted(const QString& text, int id);
    void ok_clicked();
    void cancel_clicked();

    std::optional<int> picked_;
};

} // namespace corvane
