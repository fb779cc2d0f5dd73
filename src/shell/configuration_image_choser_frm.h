#pragma once
#include <QDialog>

#include <memory>

class QTimer;

namespace Ui {
class configuration_image_choser_frm;
}

namespace corvane {

// The chooser of the guide's employee picture: the sixteen pictures with their captions. OK saves
// the selected one; picking a picture (double-click or Enter) saves it and closes a moment later;
// Cancel saves nothing. A saved choice ends the window Accepted.
class configuration_image_choser_frm : public QDialog {
    Q_OBJECT
public:
    explicit configuration_image_choser_frm(QWidget* parent = nullptr);
    ~configuration_image_choser_frm() override;

    QTimer* timer_close_form;

public slots:
    void reject() override; // Esc presses Cancel

private:
    void setup_form();
    void change_image();
    void button_ok_Click();
    void thumbnail_box_item_picked();
    void close_chosen();
    std::unique_ptr<Ui::configuration_image_choser_frm> ui_;
};

// Shows the chooser modally, a dialog of `parent` built for this one exec().
void show_image_chooser_window(QWidget* parent = nullptr);

} // namespace corvane
