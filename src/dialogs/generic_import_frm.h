#pragma once
#include <QDialog>
#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace corvane {

// The shared file picker with these captions (an empty button caption keeps "<< &Select Import
// File"), a dialog of `parent` built for this one exec(). Answers the chosen path after OK; std::nullopt
// after Cancel, Esc or the close box.
std::optional<QString> pick_import_file(QWidget* parent, const QString& caption, const QString& frame_caption,
                                        const QString& button_caption);

// The shared file picker's window.
class generic_import_frm : public QDialog {
    Q_OBJECT
public:
    explicit generic_import_frm(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label4;                      // the chosen path
    QPushButton* button_select_location; // opens the file dialog
    QPushButton* Command1;               // OK
    QPushButton* Command4;               // Cancel

    // The file dialog's path: what the last confirmed pick returned.
    const QString& file_name() const { return file_name_; }

    // The path OK confirmed; std::nullopt after Cancel, Esc or the close box.
    const std::optional<QString>& picked() const { return picked_; }

    void button_select_location_Click();
    void Command1_Click();
    void Command4_Click();

signals:
    // OK with a file chosen.
    void file_picked(const QString& path);

protected:
    void reject() override; // close box and Esc: as Cancel
    void showEvent(QShowEvent* event) override;

private:
    QString file_name_;
    std::optional<QString> picked_;
};

} // namespace corvane
