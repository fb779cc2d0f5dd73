#pragma once
#include <QDialog>
#include <QString>
#include <QVariantMap>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace corvane {

// What the pick list shows, set by show_generic_select and read when the window loads.
extern QString g_generic_select_caption;      // noun shown after "Select " in the window caption
extern QString g_generic_select_table;        // follows "SELECT * FROM ": a table, maybe with a WHERE
extern QString g_generic_select_label_field;  // column listed (and shown after "Select " in the frame)
extern QString g_generic_select_id_field;     // column whose integer value becomes the chosen id
extern QString g_generic_select_where;        // appended after a blank; empty when not given
extern QVariantMap g_generic_select_bindings; // values for the ":name" placeholders of the texts

// Lets the user pick one row of a table. Table, column and condition texts are checked against the
// database's own tables and columns (generic_select_sql) before any SQL is run; a text that fails
// the check is reported and lists nothing. Any value in a condition goes in as a ":name"
// placeholder with its value in
// `bindings` ("Employee WHERE Department_Id = :department_id"). Sets g_dialog_result to
// dialog_neutral and shows generic_select_frm modally; on return g_dialog_result is dialog_ok
// with the chosen id in g_selected_id, or dialog_cancelled (Cancel, the close box, or OK on an
// empty list) with g_selected_id as it was. Callers treat every answer but dialog_cancelled as a
// pick, so no way out of the window may leave another answer with a stale id.
void show_generic_select(const QString& caption, const QString& table, const QString& label_field,
                         const QString& id_field, const QString& where = QString(),
                         const QVariantMap& bindings = QVariantMap());

// The pick list: every row of the query, sorted by its text, each item carrying the row's id.
class generic_select_frm : public QDialog {
    Q_OBJECT
public:
    generic_select_frm();

    QGroupBox* Frame1;
    QComboBox* Combo1;
    QPushButton* Command1; // "&OK", the default button
    QPushButton* Command2; // "&Cancel"

public slots:
    // Esc is not bound to Cancel: the window stays.
    void reject() override {}

protected:
    // The close box answers as Cancel: leaving the caller's neutral result would read as a pick of
    // whatever id an earlier pick left.
    void closeEvent(QCloseEvent* event) override;

private:
    void load_rows();
    void add_sorted(const QString& text, int id);
    void ok_clicked();
    void cancel_clicked();
};

} // namespace corvane
