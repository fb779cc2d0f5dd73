/*
 * Runs the public holidays grid as a modal window. Construction builds a table model over
 * Public_Holiday (Holiday_Name as text, Date as date-time, ordered by Date), wires Close and runs
 * the load at once. The load rolls past holidays forward before the model's select, so the grid
 * shows the moved dates. It then binds the grid and sets its column widths.
 */
#include "maintenance/public_holiday_frm.h"

#include "data/ztable_public_holiday.h"
#include "widgets/bound_grid_view.h"
#include "widgets/bound_table_model.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_public_holiday_frm.h"

namespace corvane {

namespace {

// The grid's designed column widths; the load widens them.
constexpr int name_column_width = 130;
constexpr int date_column_width = 100;

} // namespace

void show_public_holidays() {
    public_holiday_frm dialog;
    dialog.exec();
}

public_holiday_frm::public_holiday_frm()
    : Data1(new bound_table_model(
          QStringLiteral("Public_Holiday"),
          {{QStringLiteral("Holiday_Name"), QStringLiteral("Holiday Name"), bound_column_kind::text},
           {QStringLiteral("Date"), QStringLiteral("Date"), bound_column_kind::date_time}},
          QStringLiteral("\"Date\""), this)),
      ui_(std::make_unique<Ui::public_holiday_frm>()) {
    ui_->setupUi(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    set_fixed_dialog_frame(this, false);
    setModal(true);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Form_Load();
}

public_holiday_frm::~public_holiday_frm() = default;

void public_holiday_frm::Form_Load() {
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    roll_public_holidays_forward();
    Data1->select();
    ui_->DBGrid1->set_bound_model(Data1);
    // The widths come out as 130 * 5 / 4 = 162 (integer division drops the half) and 100 * 3 / 2 =
    // 150.
    ui_->DBGrid1->setColumnWidth(0, name_column_width * 5 / 4);
    ui_->DBGrid1->setColumnWidth(1, date_column_width * 3 / 2);
}

void public_holiday_frm::Command1_Click() {
    ui_->DBGrid1->write_pending();
    done(QDialog::Accepted);
}

} // namespace corvane
