#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace corvane {

// The shared file picker: its caller loads it, sets the window's, Frame1's and (where the default
// does not fit) button_select_location's captions, shows it modally, then reads g_dialog_result
// (dialog_ok or dialog_cancelled) and g_import_file_path.
class generic_import_frm : public QDialog {
    Q_OBJECT
public:
    generic_import_frm();

    QGroupBox* Frame1;
    QLabel* Label4;                      // the chosen path
    QPushButton* button_select_location; // opens the file dialog
    QPushButton* Command1;               // OK
    QPushButton* Command4;               // Cancel

    // The file dialog's path: what the last confirmed pick returned.
    const QString& file_name() const { return file_name_; }

    void button_select_location_Click();
    void Command1_Click();
    void Command4_Click();

protected:
    void reject() override; // close box and Esc: as Cancel
    void showEvent(QShowEvent* event) override;

private:
    QString file_name_;
};

} // namespace corvane
