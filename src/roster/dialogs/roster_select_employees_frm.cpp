/*
 * Builds and runs the employee picker. The constructor wires Grid1, the Close button, the check
 * box, the class combo and a right-click sort menu, then Form_Load fills the class list and the
 * sort-order grid and shows the available list. Both list loaders replace rows_ and rewrite Grid1
 * through write_rows, so data row r of the grid shows rows_[r - 1], and every click handler maps a
 * row back to an employee by that rule. A single click records the employee in Label2 and
 * label2_employee_id_ for Close to place. A double click places at once, drops that row and keeps
 * the window open until one row or fewer was left.
 */
#include "roster/dialogs/roster_select_employees_frm.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_selection.h"
#include "widgets/control_geometry.h"
#include "widgets/dialog_frame.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/twips.h"

#include "ui_roster_select_employees_frm.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QFontMetrics>
#include <QMenu>

#include <algorithm>

namespace corvane {

namespace {

// Measures in pixels with the given widget's font and converts to twips, the unit the grid widths
// are set in, so the same text can measure differently for the dialog and for the grid.
int text_width_twips(const QWidget& widget, const QString& text) {
    return QFontMetrics(widget.font()).horizontalAdvance(text) * twips_per_pixel;
}

// Shows up to six significant digits with no trailing zeros: 7.5 shows as "7.5" and 40.0 as "40".
QString hours_text(double hours) {
    return QString::number(hours, 'g', 6);
}

// The first three columns of the employee list, both for the available and the under-utilised.
const QStringList employee_list_headers{QStringLiteral("Class"), QStringLiteral("Employee Name"),
                                        QStringLiteral("Primary Job Description")};

// Writes the texts into the row, one a column from the first; the last column written stays current.
void write_grid_row(grid_control& grid, int row, const QStringList& texts) {
    grid.set_row(row);
    for (int col = 0; col < texts.size(); ++col) {
        grid.set_col(col);
        grid.set_text(texts.at(col));
    }
}

// Empties the first data row, the one the grid keeps when there is nothing to list.
void clear_first_row(grid_control& grid) {
    // Writes as many empty texts as the grid has columns, so it blanks every column of whichever
    // layout, three or eight, is current.
    write_grid_row(grid, 1, QStringList(grid.cols(), QString()));
}

} // namespace

// exec blocks until the picker closes; placements made while it was open stay made.
void show_roster_select_employees(QWidget* parent, int job_description_id) {
    roster_select_employees_frm picker(job_description_id, parent);
    picker.exec();
}

roster_select_employees_frm::roster_select_employees_frm(int job_description_id, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::roster_select_employees_frm>()),
      job_description_id_(job_description_id) {
    ui->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);

    // The right-click menu holds one submenu whose three actions each reload the available list in
    // their own order; as a child of the dialog, it is destroyed with it.
    mnuPopup_SortBySelector = new QMenu(QStringLiteral("&Sort By"), this);
    mnuPopup_SortBySelector->setObjectName(QStringLiteral("mnuPopup_SortBySelector"));
    QMenu* sort_by = mnuPopup_SortBySelector->addMenu(QStringLiteral("&Sort By..."));
    sort_by->menuAction()->setObjectName(QStringLiteral("mnuOption_SortBy"));
    const struct {
        const char* name;
        const char* caption;
        employee_picker_sort sort;
    } sorts[] = {
        {"mnuOption_SortByClassAbbreviation", "&Class Abbreviation", employee_picker_sort::abbreviation},
        {"mnuOption_SortByEmployeeName", "&Employee Name", employee_picker_sort::employee_name},
        {"mnuOption_SortByJobDescription", "&Job Description", employee_picker_sort::description},
    };
    for (const auto& entry : sorts) {
        QAction* action = sort_by->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        const employee_picker_sort sort = entry.sort;
        connect_guarded(action, &QAction::triggered, this, [this, sort] { show_available_list(sort); });
    }
    // Action 1 is the employee-name sort; adding it to the dialog too lets Ctrl+E work without
    // opening the menu.
    sort_by->actions().at(1)->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    addAction(sort_by->actions().at(1));

    connect_guarded(ui->Grid1, &grid_control::Click, this, [this] { Grid1_Click(); });
    // A key press reruns the click handling, so Label2 and the stored id follow the grid's current
    // row.
    connect_guarded(ui->Grid1, &grid_control::KeyPress, this, [this](int&) { Grid1_Click(); });
    // Column 1, the employee name, is the column Label2 reads.
    connect_guarded(ui->Grid1, &grid_control::GotFocus, this, [this] { ui->Grid1->set_col(1); });
    connect_guarded(ui->Grid1, &grid_control::MouseDown, this,
                    [this](int button, int, float x, float y) { Grid1_MouseDown(button, x, y); });
    connect_guarded(ui->Grid1, &grid_control::DblClick, this, [this] { Grid1_DblClick(); });
    connect_guarded(ui->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect_guarded(ui->SSCheck1, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
    connect_guarded(ui->Combo1, &frt_combo::Click, this, [this] { Combo1_Click(); });

    // Form_Load runs after the connections are made; form_loading_ keeps the combo's own Click
    // from reloading the list while the combo is being filled.
    Form_Load();
}

roster_select_employees_frm::~roster_select_employees_frm() = default;

void roster_select_employees_frm::Form_Load() {
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    form_loading_ = true;
    ui->Combo1->clear();
    for (const picker_class_entry& entry : load_classes_applicable_to_location(get_current_location_id()))
        ui->Combo1->add_item(entry.text, entry.class_id);
    ui->Combo1->set_list_index(0);
    // With a job description passed from the editor, the class choice is locked.
    if (job_description_id_ != 0)
        ui->Combo1->setEnabled(false);
    setup_grid_column_names();
    show_available_list(employee_picker_sort::employee_name);
    ui->Label3->setText(
        QStringLiteral("\u00b7Double Click on an Employee to select and place directly on Roster form, or\n"
                       "\u00b7Single Click to select Employee, then [Close]."));
    setup_sort_order_grid();
    // The sort-order tab is filled but cannot be opened.
    ui->SSTab1->setTabEnabled(1, false);
    form_loading_ = false;
    // How many header-high rows fit in the grid, e.g. 3000 twips high with 300-twip rows gives 10;
    // Grid1_DblClick uses it to scroll. A zero header height gives 0 instead of a division by
    // zero.
    const int header = ui->Grid1->row_height(0);
    visible_row_count_ = header > 0 ? height_twips(*ui->Grid1) / header : 0;
}

void roster_select_employees_frm::setup_grid_column_names() {
    grid_control& grid = *ui->Grid1;
    grid.set_fixed_cols(0);
    grid.set_cols(3);
    grid.set_rows(2);
    grid.set_fixed_rows(1);
    // Ten wide letters, or the heading with the cell's margins when that is wider: no heading is cut.
    const QString wide = QStringLiteral("WWWWWWWWWW");
    // The margin is four pixels converted to twips. Only columns 1 and 2 are sized this way;
    // column 0 keeps its default width.
    const int cell_margins = 4 * twips_per_pixel;
    for (int col = 1; col <= 2; ++col)
        grid.set_col_width(col,
                           std::max(text_width_twips(*this, wide),
                                    text_width_twips(grid, employee_list_headers.at(col)) + cell_margins));
    write_grid_row(grid, 0, employee_list_headers);
    grid.set_col(1);
}

void roster_select_employees_frm::setup_sort_order_grid() {
    grid_control& grid = *ui->sort_order_grid;
    grid.set_fixed_cols(0);
    grid.set_cols(3);
    grid.set_rows(2);
    grid.set_fixed_rows(1);
    // Each width is the measured width of a sample text in the dialog's font; the trailing spaces
    // leave a gap after the heading.
    const QString widths[] = {QStringLiteral("Seq. Nr. "), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"),
                              QStringLiteral("Ascending/Descending ")};
    for (int col = 0; col < 3; ++col)
        grid.set_col_width(col, text_width_twips(*this, widths[col]));
    write_grid_row(
        grid, 0,
        {QStringLiteral("Seq. Nr."), QStringLiteral("Field Name"), QStringLiteral("Ascending/Descending")});
    const std::vector<employee_sort_order_row> rows = load_employee_sort_order();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // The grid grows by one row before each row is written, so row i + 1 exists when written;
        // with no sort rows, the single empty data row stays.
        grid.set_rows(row + 1);
        write_grid_row(grid, row, {rows[i].sequence_nr, rows[i].field_label, rows[i].ordinal_direction});
    }
}

void roster_select_employees_frm::clear_grid() {
    grid_control& grid = *ui->Grid1;
    // Shrinking to one data row and blanking it removes every cell of the previous list, including
    // the extra columns when leaving the eight-column layout.
    grid.set_rows(2);
    clear_first_row(grid);
}

void roster_select_employees_frm::show_available_list(employee_picker_sort sort) {
    rows_ = get_normal_employees_available_list(job_description_id_, sort);
    clear_grid();
    grid_control& grid = *ui->Grid1;
    // Back to three columns after the under-utilised layout's eight.
    grid.set_cols(3);
    write_grid_row(grid, 0, employee_list_headers);
    write_rows();
    grid.set_col(1);
}

void roster_select_employees_frm::show_underutilised_list() {
    rows_ = get_underutilised_employee_list();
    clear_grid();
    grid_control& grid = *ui->Grid1;
    // write_rows recognises this layout only by the count of 8, so the count and the headers must
    // stay in step.
    grid.set_cols(8);
    const QStringList headers =
        employee_list_headers + QStringList{QStringLiteral("Allocated Hrs"),
                                            QStringLiteral("Preferred Start Time"),
                                            QStringLiteral("Preferred Finish Time"),
                                            QStringLiteral("Min Hrs/Week"), QStringLiteral("Max Hrs/Week")};
    write_grid_row(grid, 0, headers);
    // Only the five added columns are sized to their headings; the first three keep their widths.
    for (int col = 3; col < headers.size(); ++col)
        grid.set_col_width(col, text_width_twips(*this, headers.at(col)));
    write_rows();
}

void roster_select_employees_frm::write_rows() {
    grid_control& grid = *ui->Grid1;
    const bool under_utilised = grid.cols() == 8;
    // Keeps at least one data row: an empty list gives 2 grid rows, five employees give 6.
    grid.set_rows(static_cast<int>(std::max<std::size_t>(rows_.size(), 1)) + 1);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const employee_picker_row& r = rows_[i];
        QStringList texts{r.abbreviation, r.employee_name, r.description};
        if (under_utilised)
            texts << hours_text(r.allocated_hours) << r.start_time24hr << r.end_time24hr
                  << hours_text(r.min_hrs_week) << hours_text(r.max_hrs_week);
        write_grid_row(grid, static_cast<int>(i) + 1, texts);
    }
    if (rows_.empty())
        clear_first_row(grid);
    // After each rewrite, the selection and the scroll return to the first data row.
    grid.set_row(1);
    grid.set_top_row(1);
    grid.refresh();
}

void roster_select_employees_frm::Grid1_Click() {
    grid_control& grid = *ui->Grid1;
    grid.set_col(1);
    // Grid row 1 maps to rows_[0]. Any row outside the data rows, such as the header, maps to id
    // 0, so Close places no one.
    const int index = grid.row() - 1;
    ui->Label2->setText(grid.text_at(grid.row(), 1));
    label2_employee_id_ = index >= 0 && index < static_cast<int>(rows_.size())
                              ? rows_[static_cast<std::size_t>(index)].employee_id
                              : 0;
}

void roster_select_employees_frm::Grid1_MouseDown(int button, float, float) {
    // Button 2 opens the sort menu at the mouse cursor.
    if (button == 2)
        mnuPopup_SortBySelector->popup(QCursor::pos());
}

void roster_select_employees_frm::Grid1_DblClick() {
    grid_control& grid = *ui->Grid1;
    try {
        // The scroll position and the row are read before the list changes, so they can be
        // restored after the row is removed.
        const int top_row = grid.top_row();
        const int row = grid.row();
        const int row_count = grid.rows();
        // Clearing Label2 and its id keeps a later Close from placing a second employee after this
        // double click.
        ui->Label2->clear();
        label2_employee_id_ = 0;
        const int index = row - 1;
        if (index >= 0 && index < static_cast<int>(rows_.size()))
            place_employee_on_day(rows_[static_cast<std::size_t>(index)].employee_id, true);
        redraw_editor_after_placement();
        // Two grid rows or fewer means at most one data row was listed, so nothing is left to pick
        // and the window closes as accepted.
        if (row_count <= 2) {
            accept();
            return;
        }
        if (index >= 0 && index < static_cast<int>(rows_.size()))
            rows_.erase(rows_.begin() + index);
        write_rows();
        const int rows_after = grid.rows();
        // A row within the first screenful scrolls back to the top. Lower down, with 10 visible
        // rows and 21 rows after removal, the limit is 21 - 10 + 2 = 13: a click on row 15 sets
        // the top row to 13, and a click on row 12 keeps the old top row.
        if (row <= visible_row_count_) {
            grid.set_top_row(1);
        } else {
            const int limit = rows_after - visible_row_count_ + 2;
            grid.set_top_row(row >= limit ? limit : top_row);
        }
        // The same row position stays current, or the new last row when the last one was removed:
        // with five data rows and row 5 clicked, rows_after is 5, so row 4 is chosen.
        grid.set_row(std::min(row, rows_after - 1));
        grid.set_col(1);
        update();
    } catch (const run_time_error& error) {
        // The placement stops where it failed; what was done stays done.
        report_run_time_error(error);
    }
}

void roster_select_employees_frm::Command2_Click() {
    ui->Grid1->set_col(1);
    try {
        // Places only when Label2 names someone and its id is known. Without a selection, Close
        // still redraws the editor and closes.
        if (!ui->Label2->text().trimmed().isEmpty() && label2_employee_id_ > 0)
            place_employee_on_day(label2_employee_id_, false);
        redraw_editor_after_placement();
    } catch (const run_time_error& error) {
        // Reported, and the window stays for another try.
        report_run_time_error(error);
        return;
    }
    // Reached only when no run-time error was thrown.
    accept();
}

void roster_select_employees_frm::SSCheck1_Click() {
    // Unticking goes back to the available list in employee-name order, whatever sort was chosen
    // before.
    if (ui->SSCheck1->isChecked())
        show_underutilised_list();
    else
        show_available_list(employee_picker_sort::employee_name);
}

void roster_select_employees_frm::Combo1_Click() {
    // Ignored while Form_Load fills the combo. Otherwise any pick reloads the available list by
    // employee name; that list is loaded by job description, not by the class picked.
    if (form_loading_)
        return;
    show_available_list(employee_picker_sort::employee_name);
}

} // namespace corvane
