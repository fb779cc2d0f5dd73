#include "reports/run_report_frm.h"

#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "reports/report_control.h"
#include "reports/run_report.h"
#include "widgets/form_instance.h"
#include "widgets/form_layout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace corvane {

run_report_frm::run_report_frm(QWidget* parent)
    : QDialog(parent), Combo1_(nullptr), Command1_(nullptr), Command2_(nullptr),
      control_(std::make_unique<report_control>()) {
    setObjectName(QStringLiteral("run_report_frm"));
    setWindowTitle(QStringLiteral("Run Report"));
    setFont(form_font(false));
    setFixedSize(tw(5400), tw(2250));
    auto* frame = new QGroupBox(QStringLiteral("Select Report"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(tw_rect(120, 60, 5160, 1320));
    auto* label = new QLabel(QStringLiteral("Report Name :"), frame);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(tw_rect(120, 360, 1300, 300));
    Combo1_ = new QComboBox(frame);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setGeometry(tw_rect(120, 720, 4900, 315));
    Command1_ = new QPushButton(QStringLiteral("&OK"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(tw_rect(2520, 1560, 1215, 375));
    Command1_->setDefault(true);
    Command2_ = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2_->setObjectName(QStringLiteral("Command2"));
    Command2_->setGeometry(tw_rect(3960, 1560, 1215, 375));
    connect(Command1_, &QPushButton::clicked, this, &run_report_frm::Command1_Click);
    connect(Command2_, &QPushButton::clicked, this, &run_report_frm::Command2_Click);
}

run_report_frm::~run_report_frm() = default;

void run_report_frm::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void run_report_frm::Form_Load() {
    // Centred across the screen; the top stays where it is.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().width() / 2 - width() / 2, y());
    load_report_names();
}

void run_report_frm::load_report_names() {
    Combo1_->clear();
    Combo1_->addItems(corvane::load_report_names());
    if (Combo1_->count() > 0)
        Combo1_->setCurrentIndex(0);
}

void run_report_frm::Command1_Click() {
    try {
        run_chosen_report(*control_, Combo1_->currentText());
    } catch (const run_time_error& error) {
        message_box(report_error_text(error.number(), error.description()), mb_ok_only,
                    QStringLiteral("Error"));
        unload_form<run_report_frm>();
    }
}

void run_report_frm::Command2_Click() {
    unload_form<run_report_frm>();
}

} // namespace corvane
