#pragma once
// What the two import windows share: a label that shows the chosen file, a button that picks it
// through a Save dialog (the user may type any name; nothing asks to overwrite), an OK that runs
// the import and leaves the window open for the next file, and a Cancel that ends it.
#include <QDialog>

class QLabel;
class QPushButton;

namespace corvane {

class import_file_dialog : public QDialog {
    Q_OBJECT
public:
    void Command3_Click(); // file selection
    void Command1_Click(); // OK
    void Command4_Click(); // Cancel

    const QString& file_name() const { return file_name_; }

protected:
    import_file_dialog(QString pick_title, QWidget* parent);
    // Call once the form's controls exist: finds Label4, Command3, Command1 and Command4 by name.
    void connect_controls();
    virtual void run_import(const QString& path) = 0;

    void reject() override; // close box and Esc: as Cancel
    void showEvent(QShowEvent* event) override;

private:
    QString pick_title_;
    QString file_name_;
    QLabel* label_ = nullptr;
};

} // namespace corvane
