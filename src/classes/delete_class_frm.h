#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class delete_class_frm;
}

namespace corvane {

// "Delete Class": deletes, one after another, the classes that no employee belongs to. No close
// box: Cancel, or deleting the last class listed, closes it.
class delete_class_frm : public QDialog {
    Q_OBJECT
public:
    delete_class_frm();
    ~delete_class_frm() override;

public slots:
    void reject() override {} // only Cancel closes the window

private:
    void Form_Load();
    void Command1_Click();
    std::unique_ptr<Ui::delete_class_frm> ui_;
};

void show_delete_class();

} // namespace corvane
