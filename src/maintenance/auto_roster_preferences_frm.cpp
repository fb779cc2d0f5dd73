/*
 * Backs the roster-preferences dialog. It reads the four rule boxes and four list choices at
 * construction and writes them together through save_scheduling_preferences on OK. The day
 * scheduling order sits in a two-column grid; each edit of a sequence cell goes straight to
 * set_day_schedule_position. The grid is then rebuilt from storage on a zero-delay timer.
 * filling_grid_ is raised while the grid is rebuilt, so items set by code are not taken as edits.
 */
#include "maintenance/auto_roster_preferences_frm.h"

#include "app/preferences.h"
#include "data/ztable_days.h"
#include "maintenance/scheduling_preferences.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"
#include "widgets/numeric_key_filter.h"

#include "ui_auto_roster_preferences_frm.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTimer>

namespace corvane {

namespace {

// The day-order cells take the digits 1 to 7 and the point as they are typed.
class day_order_delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        filter_numeric_keys(editor, QStringLiteral("1234567."),
                            QStringLiteral("Must Press Numeric Keys between 1 and 7 in this field"));
        return editor;
    }
};

// Each entry's id is the item data. When no entry has the stored id, findData yields -1 and
// nothing is selected, which chosen later reports as no choice.
void fill(QComboBox* list, const QList<link_entry>& entries, int stored) {
    list->clear();
    for (const link_entry& entry : entries)
        list->addItem(entry.text, entry.id);
    list->setCurrentIndex(list->findData(stored));
}

// With no selection, nullopt is returned rather than 0, so an unselected list is told apart from
// an id of 0.
std::optional<int> chosen(const QComboBox* list) {
    if (list->currentIndex() < 0)
        return std::nullopt;
    return list->currentData().toInt();
}

} // namespace

auto_roster_preferences::auto_roster_preferences() : ui_(std::make_unique<Ui::auto_roster_preferences>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    // Column 0 holds the sequence number and keeps the day's number in UserRole; column 1 is the
    // read-only day name.
    ui_->DBGrid1->setColumnCount(2);
    ui_->DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Schedule_Sequence_Nr"), QStringLiteral("Day_Name")});
    ui_->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui_->DBGrid1->setItemDelegateForColumn(0, new day_order_delegate(ui_->DBGrid1));
    // Only user edits of the sequence column count; changes made while
    // set_day_scheduling_order_grid fills the grid are ignored.
    connect_guarded(ui_->DBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_grid_ && item->column() == 0)
            DBGrid1_AfterColUpdate(item->row());
    });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // The grid shows the weekdays under their current names.
    update_days_day_name(false);
    setup_form();
}

auto_roster_preferences::~auto_roster_preferences() = default;

void auto_roster_preferences::setup_form() {
    const scheduling_rules rules = read_scheduling_rules();
    ui_->Check1->setChecked(rules.least_expensive_first);
    ui_->Check3->setChecked(rules.higher_skill_level_first);
    ui_->Check2->setChecked(rules.optimum_booking_lengths);
    ui_->Check4->setChecked(rules.strict_preference_times);
    set_day_scheduling_order_grid();
    fill(ui_->Combo1, schedule_period_entries(), get_user_preference(QStringLiteral("roster_period_count")));
    fill(ui_->Combo2, roster_start_entries(),
         get_user_preference(QStringLiteral("roster_start_time_as_actual_period")));
    fill(ui_->Combo3, start_day_entries(), get_user_preference(QStringLiteral("start_day")));
    fill(ui_->Combo4, time_display_entries(), get_user_preference(QStringLiteral("24 Hour")));
}

void auto_roster_preferences::set_day_scheduling_order_grid() {
    // Every setItem below emits itemChanged, so the flag must be up until the last cell is placed.
    filling_grid_ = true;
    const QList<day_order_row> rows = load_day_order();
    ui_->DBGrid1->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        auto* number = new QTableWidgetItem(QString::number(rows[r].sequence_nr));
        // The handler finds the day through this value, not through the row, since rows follow the
        // stored order.
        number->setData(Qt::UserRole, rows[r].day_nr);
        ui_->DBGrid1->setItem(r, 0, number);
        auto* name = new QTableWidgetItem(rows[r].day_name);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        ui_->DBGrid1->setItem(r, 1, name);
    }
    filling_grid_ = false;
}

void auto_roster_preferences::DBGrid1_AfterColUpdate(int row) {
    const QTableWidgetItem* item = ui_->DBGrid1->item(row, 0);
    // The raw text is passed on; whether it is accepted is decided there.
    set_day_schedule_position(item->data(Qt::UserRole).toInt(), item->text());
    // Written or refused, the grid shows the stored order; it is redrawn once the edit has ended.
    QTimer::singleShot(0, this, [this] { set_day_scheduling_order_grid(); });
}

void auto_roster_preferences::reject() {
    // Esc goes through Command2_Click under run_guarded, so it ends in the same done(Rejected) as
    // Cancel.
    run_guarded("auto_roster_preferences", [this] { Command2_Click(); });
}

void auto_roster_preferences::Command1_Click() {
    // Check3 comes before Check2 here, just as setup_form fills Check3 from the skill-level rule
    // and Check2 from the booking-length rule. Swapping them would cross the two settings.
    scheduling_choices choices;
    choices.rules = {ui_->Check1->isChecked(), ui_->Check3->isChecked(), ui_->Check2->isChecked(),
                     ui_->Check4->isChecked()};
    choices.roster_period_count = chosen(ui_->Combo1);
    choices.roster_start_period = chosen(ui_->Combo2);
    choices.start_day = chosen(ui_->Combo3);
    choices.time_display = chosen(ui_->Combo4);
    // On a failed save the dialog stays open with the choices as entered.
    if (save_scheduling_preferences(choices))
        done(QDialog::Accepted);
}

void auto_roster_preferences::Command2_Click() {
    done(QDialog::Rejected);
}

} // namespace corvane
