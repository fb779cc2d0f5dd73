#pragma once
// The week editor: one roster day of the roster week for one location, as a grid of employees
// against the periods of the day, with the requirement, tally and hour grids above it. The roster
// week model reads and repaints it through roster_view; the window installs itself as the view
// while it is loaded.
//
// Every control is placed by the layout code in twips (no Qt layouts), all stacked grids are
// siblings so that their stacking order decides what covers what. Control arrays are named as
// "button(0)" .. "button(6)", "Picture1(0)" .. "Picture1(H)" and "SSPanel2(0)" .. "SSPanel2(7)".
#include "app/preferences.h"
#include "roster/editor/editor_hint.h"
#include "roster/editor/roster_editor_startup.h"
#include "roster/model/roster_copy_days.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/unread_day_read.h"

#include <QMainWindow>
#include <QRgb>
#include <QPointer>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QColor;
class QWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

namespace Ui {
class roster_frm;
}

namespace corvane {

class balloon_tip;
class report_control;
struct edit_employee_result;
struct employee_record;
struct roster_cell;
class grid_control;

class roster_frm : public QMainWindow, public roster_view {
    Q_OBJECT
public:
    roster_frm();
    ~roster_frm() override;

    // The controls of the form, by their names.
    std::unique_ptr<Ui::roster_frm> ui;
    QVector<QPushButton*> button; // the day buttons, roster days 1 to 7
    QVector<QFrame*> Picture1;    // hour divider lines
    QVector<QLabel*> SSPanel2;    // days-worked panels
    QToolBar* toolbar_corvane_standard = nullptr;
    QTimer* timer_time_and_attendance = nullptr;
    QTimer* timer_hidetooltips = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    std::unique_ptr<balloon_tip> job_description_tooltip;

    // The week document the editor shows and listens to.
    roster_week& week() { return week_ ? *week_ : current_week(); }

    // A menu item of the editor by name (nullptr when there is none).
    QAction* menu_item(const QString& name) const;

    // Window-level values.
    int selection_events_muted = 0;
    int saved_location_id = 0;
    int shown_job_description_id = 0;
    // The booking-type entry the shown day was read for (-1: none): a change that cannot be made
    // puts the selector back on it.
    int shown_booking_type_index = -1;
    int requirements_resolution = 0;
    int grid_line_width = 0;
    int roster_start_actual_period = 0;
    // -1 while start-up runs or a painter rebuilds a grid: the grids' and selectors' handlers
    // leave the events alone. Plain assignments: a routine that clears it in the middle of
    // start-up means it.
    int frm_loading = 0;
    int frm_initialised = 0;   // -1 once the selectors are filled
    int frm_unloading = 0;     // -1 from the unload on
    int hour_column_count = 0; // hour columns of the period grids, at least 24

    // --- start-up and shut-down ---
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void exit_roster_Click();
    // Exit Roster's save step: in the booking views every day that holds unsaved changes, in one
    // transaction (save_unsaved_days), else nothing. False when the save failed: nothing was
    // written, it was reported under the source's name (a busy file with `busy_outcome`, by
    // default that the changes are kept), unless the planner answered the question about another
    // planner's change, which names `command`; the editor must stay open.
    bool save_on_leaving(const QString& source, const QString& command,
                         const QString& busy_outcome = QString());
    // save_unsaved_days for the editor's commands: false when it failed, after one box (none more
    // when the planner answered the question): a busy file's with `busy_outcome` (by default that
    // the changes are kept), any other failure's under `source`, saying that none of the days was
    // saved.
    bool save_unsaved_days_or_told(const day_save_selection& selection, bool actual, const QString& source,
                                   const QString& command, const QString& busy_outcome = QString());
    // The close box: with unsaved changes on any day, asks whether to save them first, naming the
    // days (Yes saves as Exit Roster does, No drops them, Cancel keeps the editor open).
    bool may_close();
    void initialise_roster_frm();
    void process_user_preferences();
    void load_location_names();
    void load_booking_type_selector();
    void do_class_for_location_check();

    // --- selectors ---
    void load_class_job_description_combo(int location_id, int view_by, int& split);
    // The same with the entries already read: fills the selector and Grid2 and chooses entry 0.
    void fill_class_job_description_combo(const std::vector<roster_job_description_entry>& entries,
                                          int view_by, int& split);
    void set_current_class_job_description(int class_id, int job_description_id, const QString& text);
    void show_location_bar_picture();
    void LocationCombo_Click();
    void AllJDAllClassJDCombo_Click();
    void ClassJobDescriptionCombo_Click();

    // --- day redraw ---
    void redraw_day_grids(int location_id, int reorder, int& split, int show_required_shifts);
    void clear_roster_grids() override;
    void take_shown_day_off_screen() override;
    void clear_roster_grid();
    void clear_employee_list_grids();
    void clear_roster_grid_row(int row);
    void show_current_day_header(int day);
    void grey_out_roster_grid(int also_required_shift_grids);

    // --- requirement-grid layouts and hour grid ---
    void expand_parameter_grid(int& split);
    void collapse_parameter_grid(int list_index, int& split);
    // collapse_parameter_grid's two halves: the options a collapse from the split layout stores, and
    // the layout itself (no file is touched).
    void write_collapsed_grid_options();
    void show_collapsed_parameter_grid(int list_index, int& split);
    void fill_hour_grid();
    void reorder_picture1_controls();

    // --- layout ---
    void setup_grids();
    // The header and the period grids to the window's width.
    void fit_widths_to_window();
    // The smallest client area the layout fits in; a smaller window scrolls.
    void fit_minimum_size();
    // While the window shows the whole day, the columns past the day take no room.
    void fold_columns_past_the_day();
    // Whether the columns past the day take no room (and the divider lines past it are hidden).
    bool columns_past_the_day_folded() const;
    void setup_colwidths();
    void allign_grids_to_employee_grid();
    // Across the window, for the views shown: the names, the attendance list, the period grids
    // from one left edge, the captions, the required-shift list's width and the divider lines.
    void lay_out_columns();
    // The attendance list and its caption level with Grid, the list as tall as the names.
    void place_attendance_list();
    // The room the "Hour " caption keeps at the right of the booking-type selector, in pixels.
    int hour_caption_width() const;
    // The selectors at the window's text size, and the left column wide enough to show them.
    void fit_left_column_to_selectors();
    void setup_grid_tops();
    void setup_grid_heights();
    void align_hour_bars();
    void setup_height_of_hour_divider_lines(bool ab_force_setup = false);
    void position_day_buttons_and_panels();
    // Width in twips of the strip of days' caption and boxes.
    int day_strip_width() const;
    void restack_around_the_control_grid();
    void mnuOption_ToolbarCorvaneStandard_Click();
    void mnuOption_ViewControlDataGrid_Click();
    void Hour_Time_Click();
    void mnuOption_standard_time_Click();
    void Set_Roster_Start_Time_Click();

    // --- rights ---
    void setup_security_permissions();

    // --- painters of the day's grids, filled in with their own features ---
    void clear_parameter_grid();
    void fill_parameter_grid(int day, int split, int job_description_id);
    void fill_control_grid(int day);
    void fill_required_shift_db_grid() override; // the current day's list
    void redraw_required_shifts_grid(int day) override;
    void grey_out_required_shift_grids(int periods_per_day);
    void fill_actual_times_grid(int location_id);
    void redraw_requirement_rows(int day, int location_id, int job_description_id, int paint_all) override;
    // As above for one quarter hour (1 to 96); 0 paints them all.
    void redraw_requirement_rows(int day, int location_id, int job_description_id, int paint_all, int period);
    void redraw_all_employee_rows(int day);
    void redraw_employee_row(int day, int position);
    void redraw_employee_preference_times(int day, int position);
    void reset_roster_grid_selection() override;
    void hide_help_label_on_control_change(const QString& name);
    // The hint the hint box is to show next, and the control it was last asked for.
    editor_hint& hint() { return hint_; }
    // What the extended copies copy: the copy options dialog's last OK, kept while the editor is
    // open (a Cancel leaves them as they were).
    copy_roster_options_record& copy_roster_options() { return copy_roster_options_; }

    // --- employee list ---
    void show_employee_summary_panels(const employee_record& employee);
    // The employee whose days on the days-on panel shows again when the list loses focus: the one
    // the list last described (clicked, hovered, stepped to), or the day's last when it was filled.
    int days_on_employee_id() const { return days_on_employee_id_; }
    void find_employee_in_day_list(int employee_id, int last_visible_row);

    // --- information panels and scroll synchronisation ---
    // The roster period and employee position under a point of Grid (twips within the grid).
    struct grid_point {
        int period = 0;
        int position = 0;
    };
    grid_point grid_point_under_mouse(double x, double y, int resolution, int grid_lines) const;
    void display_selected_range(int first_row, int last_row, int first_period, int last_period);
    void get_employee_booking_information_under_mouse(double x, double y, int resolution, int grid_lines);
    void get_tally_and_parameter_under_mouse(double x, int resolution);
    void clear_bottom_panels();
    void refresh_roster_grid();

    // --- employee list commands, the employee picker and the other menu commands ---
    void connect_employee_commands_events();
    void connect_other_menu_commands();
    void set_focus_employee_under_mouse(float y);
    void clear_employee_days_on_panel();
    int employee_id_of_list_row(int row) const; // 0 for the add row and empty rows
    void Employee_List_MouseDown(int pressed, int shift, float x, float y);
    void Employee_List_DblClick();
    void Employee_List_MouseMove(float x, float y);
    void Employee_List_MouseUp();
    void Employee_List_KeyUp();
    void Employee_List_RowColChange();
    void add_employees_with_picker();
    void swap_employee(int employee_id);
    edit_employee_result edit_employee(int employee_id);
    void mnuOption_RemoveEmployeeFromDay_Click();
    void mnuFind_Employee_In_List_Click();
    void mnuOption_Edit_Employee_Details_Click();
    void add_new_employee_Click();
    void mnuOption_EmployeeFindInDay_Click();
    void mnuOption_EmployeeEditEmployeeDetails_Click();
    void mnuOption_EmployeeViewLeaveDiary_Click();
    void employee_list_column_option_Click(int option);
    void mnuOption_DefinedShiftsEditDefinedShift_Click();
    void mnuOption_DefinedShiftsDeleteDefinedShif_Click();
    void Import_REquired_Shifts_via_CSV_Click();
    // Opens every employee's compulsory breaks and flags the short gaps of the shown day, in
    // memory: the day is not saved, Undo is offered.
    void mnuOption_AutoAssignBreaks_Click();
    void day_label_Click();
    void mnuOption_Optimise_Roster_Click();
    void Intelligent_Cut_Back_for_current_day_Click();
    void swap_emps_assigned_pref_days_off_Click();
    void mnuOption_SelectPrinterCorvaneReporting_Click();
    void Set_Start_Day_Of_Week_Click();
    // Items whose window is not registered yet stay disabled.
    void update_employee_command_items();
    void redraw_day_employee_rows(int day) override;
    bool in_employee_double_click = false;
    int employee_count_at_mouse_down = 0;
    int popup_employee_id = 0; // the employee of the row right-clicked last
    int list_employee_id = 0;  // the employee of the row clicked, keyed or hovered over last
    int days_on_employee_id_ = 0;
    // Reads the employee and shows its summary panels.
    void show_employee_summary(int employee_id);
    // --- booking with the mouse and workforce-requirement editing ---
    void connect_booking_events();
    void Grid_MouseDown(int button, int shift, float x, float y);
    void Grid_MouseMove(int button, int shift, float x, float y);
    void grid_MouseUp(int button, int shift, float x, float y);
    // What the release does by the keys held; grid_MouseUp puts the day back when it cannot read
    // the file.
    void release_on_grid(int button, int shift, float x, float y);
    // Books the selected employees for the selected periods at the current location and job
    // description, in memory; the day is saved later.
    void allocate_selected_grid_range(bool& ab_display_breaks);
    // "Please select a 'Job Description' ..." (or its class form), the focus on the job-description
    // list and, with `balloon`, the balloon below it for five seconds.
    void refuse_for_want_of_job_description(bool balloon);
    void connect_requirement_events();
    void parameter_grid_KeyPress(int& key_ascii);
    void parameter_grid_DblClick();
    void parameter_grid_RowColChange();
    void parameter_grid_Click();
    void parameter_grid_MouseDown(int button, int shift, float x, float y);
    void parameter_grid_MouseMove(int button, int shift, float x, float y);
    void mnuLoad_Parameter_Frm_Click();
    void Copy_Tallies_into_Parameters_For_Day_Click();
    void mnuOption_delete_wrkfce_reqs_current_wk_Click();
    void Use_Weighting_Rules_Click();
    void populate_workforce_requirements_label();
    // Expands the requirement grid to one row per job description, or collapses it again when no
    // job description is selected (the View item and the grid's pop-up item).
    void toggle_parameter_grid_split(bool view_menu_item);
    // Records the requirement grid's current row ids and opens the value dialog on its current slot.
    void show_required_staff_levels_frm();
    bool replace_on_next_digit = false;
    // The slot length of the requirement and control grids: 24, 48 or 96 slots a day.
    void set_workforce_requirements_by(int slot_count);
    void Roster_By_Half_Hour_Click();
    void workforce_tally_panel_MouseDown();
    void workforce_tally_panel_MouseMove();
    // A press in the grey columns past the day: its release is ignored too.
    bool grid_press_beyond_day = false;
    // A press whose options could not be read from the file: it said so, and its moves and release
    // do nothing.
    bool grid_press_refused = false;
    // The options a gesture on Grid reads, read at its press and remembered until its release.
    std::optional<preference_read_scope> grid_gesture_preferences;
    // --- report, interchange and scheduling menu commands ---
    // The editor's report control; made on the first report.
    report_control& CrystalReport1();
    std::shared_ptr<report_control> report_control_instance;
    void connect_command_menu_events();
    void connect_report_events();
    void connect_interchange_events();
    void connect_scheduling_events();
    // Connects each named menu item to its handler, run under the editor's error boundary.
    void connect_guarded_menu_items(const std::vector<std::pair<const char*, void (roster_frm::*)()>>& items);
    // A department from the pick list, or nothing when the user cancelled.
    std::optional<int> pick_report_department();
    void Employee_Copy_All_Locations_Click();
    void Employee_Copy_Selected_Location_Click();
    void mnuOption_Mangerial_Copy_All_Departments_Click();
    void Managerial_Copy_Selected_Location_Click();
    void sign_on_sheet_for_current_day_Click();
    void Split_Shift_Roster_All_Departments_Click();
    void Split_Shift_Roster_Selectected_Depart_Click();
    void mnuOption_ReportSplitShiftByLocjobDescAllDeptsStd_Click();
    void mnuOption_ReportSplitShiftByLocjobDescAllDeptsColor_Click();
    void mnuOption_ReportSplitShiftbyLocJobDescDepartment_Click();
    void mnuOption_TimebarRosterCurrentLocJobDesc_Click();
    void Show_Total_Wages_Click();
    void mnuOption_Hour_Variance_Report_Click();
    void mnuOption_UtilisationReport_Click();
    void mnuOption_ExportTADataToQuickbooks_Click();
    void create_attache_t5_file_Click();
    void Import_Time_And_Attendance_Data_Click();
    void mnuOption_AutoCreateShiftsLocatnJobDesc_Click();
    void mnuOption_CreateReqShtsFromRosterBookgs_Click();
    void mnuOption_AutomaticallyGenerateRoster_Click();
    void Add_Click();
    void mnuOption_AutoCheckRosterOnScreen_Click();
    void Auto_Check_By_Current_Location_Click();
    void Auto_Check_By_Location_Click();
    void mnuOption_EmployeeWhereIs_Click();
    void mnuOption_EmployeeSupernumery_Click();
    void run_report(const QString& database_path, const QString& report_file,
                    const QString& selection_formula) override;
    void focus_class_job_description_combo() override;
    // --- navigation, saving, undo, public holiday, hints and view switches ---
    void button_Click(int index);
    void day_button_click(int index) override;
    void change_week(int step);
    void SSCommand2_Click();
    void SSCommand3_Click();
    void mnuOption_RosterViewRosterWeekBeginning_Click();
    void Grid2_DblClick();
    void mnuOption_RosterSetPublicHoliday_Click();
    void Check1_MouseDown();
    // After the public holidays changed: resets the week and shows the shown day as the file now
    // holds it, loaded with `mode`; a file that cannot be read leaves the week and the day shown.
    // changes_saved: the command saved the day's changes first, as a busy file's box says.
    void read_shown_day_again(int mode, bool changes_saved);
    void Undo_Click();
    void toolbar_corvane_standard_ButtonClick(const QString& key);
    void ClassJobDescriptionCombo_GotFocus();
    void ClassJobDescriptionCombo_LostFocus();
    void Grid2_MouseMove();
    void control_MouseMove(const QString& name, double x, double y);
    void HelpLabel_MouseMove();
    void Timer1_Timer();
    void timer_hidetooltips_Timer();
    void mnuOptionWhatsThisHelp_Click();
    void mnuOption_ViewEmployeePreferenceTimes_Click();
    void mnuOption_ViewEmpPrefTimesOverBooking_Click();
    void mnuOption_ViewAvailabilityOvrRsterBkngs_Click();
    void View_Bookings_by_Job_Description_Colour_Click();
    // The save step of the navigation commands. always: save in every view mode (the actual flag
    // then false outside 101 and 102). A day without unsaved changes is not written unless
    // unedited_too (the toolbar's save): it is marked as not loaded instead, so that it is read
    // again when shown. False when the save failed: it was reported (a busy file with
    // `busy_outcome`, by default that the changes are kept), the day keeps its changes in memory
    // and the command must not go on. Every command but the day button and the toolbar's save
    // reads the week again afterwards: while another day holds unsaved changes it saves nothing,
    // says so in one box (other_days_saved_or_told) and answers false.
    bool save_shown_day(int location_id, int job_description_id, bool always, const QString& source,
                        bool unedited_too = false, const QString& busy_outcome = QString(),
                        const QString& command = QString());
    // The save step of a command that reads the shown day's date again or writes over it (a week
    // pass, an import, a deletion, the public holidays): save_shown_day with the selection the day
    // was read for. When the save cannot be made, the box says that `not_done` (what the command
    // has not done) and that the changes are still on the screen; false then, and the command must
    // not run. A refusal the planner answered (another planner changed the day) adds no box; its
    // question names `command` (as the planner knows it) and says what each answer does to it.
    bool save_shown_day_before(const QString& source, const QString& not_done, const QString& command);
    // A pass over the week (Swap Days Off, Find Hours), run in the scheduled view only: the shown
    // day is saved first (save_shown_day_before), so that the pass's reading of the week does not
    // drop the planner's changes; the pass draws it as it left it. `pass` is told whether the save
    // wrote changes of the planner's, and answers whether it ran.
    void run_week_pass(const QString& source, const QString& not_done, const QString& command,
                       const std::function<bool(bool shown_day_saved)>& pass);
    // The unmuted steps of the selector handlers. The location, booking-type and job-description
    // changes read and write what they need before the shown day leaves the screen; false when they
    // could not (the selector is back on the entry of the day shown and the failure was told).
    bool change_location();
    bool change_booking_type(int shown_index);
    bool change_job_description();
    // What the editor shows once the day has been read for entry `index` of the job-description
    // selector, the class and job description given.
    void show_chosen_job_description(int day, int index, int class_id, int job_description_id);
    // What the selectors show besides their entries, and the colour flags they set: a selector
    // change that could not be made puts them back as they were.
    struct selector_look {
        QRgb location_text = 0;
        QRgb job_description_text = 0;
        bool location_bar = false;
        bool job_description_bar = false;
        int colour_by_location = 0;
        int colour_by_job_description = 0;
    };
    selector_look keep_selector_look() const;
    void restore_selector_look(const selector_look& look);
    // Puts a selector back on the entry of the shown day after its save failed.
    void restore_location_combo();
    void restore_booking_type_combo(int index);
    void restore_job_description_combo(int class_id, int job_description_id);
    void connect_navigation_events();
    void connect_hint_events();
    // --- attendance views, actual times, copy and delete ---
    QString actual_time_before_edit;          // the actual-times cell as it was when its edit began
    QLineEdit* actual_times_editor = nullptr; // the in-place editor of the actual-times list
    QVector<QStringList> actual_times_values; // per row: booking number, start and finish "hh:nn"
    void mnuOption_ViewScheduledBookings_Click();
    void mnuOption_ViewActualAttendance_Click();
    void mnuOption_ViewAdheranceVariance_Click();
    // Saves the day under the old view's kind, then empties, reloads and repaints it in the new view.
    // When the day cannot be read in the new view, the view stays, the day stays dropped (to be
    // read before it is written) and one box says so; the answer is then false, as after a failed
    // save.
    bool switch_booking_view(int view_mode);
    void set_booking_view_menu_states();
    // Disables, outside view 100, the items of commands that save the day without the actual flag
    // (and enables again those it disabled); every command that enables such an item calls it after.
    void set_scheduled_view_only_items_enabled();
    void decide_time_and_attendance_refresh();
    bool time_and_attendance_tick_allowed() const;
    void timer_time_and_attendance_Timer();
    void show_actual_times_grid();
    void hide_actual_times_grid();
    void fill_actual_times_grid_row(int position);
    void highlight_roster_booking_by_day_employee_seqnr(int day, int employee_id, int booking_nr,
                                                        int position);
    QString actual_times_value(int row, int col) const;
    void set_actual_times_value(int row, int col, const QString& value);
    QString actual_times_edit_text() const;
    void begin_actual_time_edit(const QString& typed);
    void finish_actual_time_edit(bool accept);
    void remember_actual_time();
    void apply_actual_time_keystroke();
    void apply_actual_time_edit();
    void commit_booking_number_entry();
    void show_actual_booking_of_row();
    void mnuOption_CopyRosterFromDayToCurrentDay_Click();
    void mnuOption_EditCopyRosterExtededFromDay_Click();
    void mnuOption_EditCopyRosterExtededFromWeek_Click();
    void Copy_Roster_From_Week_To_Current_Week_Click();
    void Delete_Bookings_for_Current_Day_Click();
    void Delete_Bookings_for_Current_Week_Click();
    void connect_attendance_events();
    void apply_actual_time_change(bool completed);
    void guarded_actual_time_step(int step);
    void redraw_actual_employee_row(int position);
    void reload_shown_day_after_copy(bool whole_week, int mode, const QString& written);
    // --- editor dialogs: swap, days on, employees available, location colours ---
    void connect_dialog_commands_events();
    void mnuOption_Swap_Employee_Click();
    void mnuOption_EmployeeDaysOn_Click();
    void mnuOption_EmployeeEmployeesAvailableOn_Click();
    void mnuOption_ViewShowLocationColours_Click();
    // --- required shifts: grids, view, time bar, list and spin button, commands ---
    int required_shift_follow_mouse = 0;
    int required_shift_list_row = 0;
    int required_shift_list_col = 0;
    int required_shift_list_has_focus = 0;
    void size_required_shift_grids_like_grid();
    void redraw_required_shift(int day, int shift_number, bool cursor_at_start);
    void fill_required_shift_db_grid_row(int day, int shift_number);
    void redraw_required_shifts_tally_grid(int day) override;
    void layout_required_shift_grids(int shift_count);
    void clear_required_shift_db_grid();
    void clear_required_shifts_grid();
    void reset_required_shifts_grid_selection();
    void mnuOption_ViewRequiredShifts_Click();
    void show_required_shifts_grid();
    void hide_required_shifts_grid();
    int get_max_required_shifts_gridrow_visible();
    void add_required_shift_button_Click();
    void delete_required_shift_button_Click();
    void repaint_required_shift_row(int shift_number, bool cursor_at_start);
    void commit_required_shift_edit(int shift_number);
    void full_reload_required_shifts(int job_description_id);
    void required_shifts_grid_KeyDown(int& key_code, int& shift);
    void required_shifts_grid_KeyUp();
    void required_shifts_grid_MouseDown(int mouse_button, float x, float y);
    void required_shifts_grid_MouseMove(int mouse_button, float x, float y);
    void required_shifts_grid_MouseUp();
    void required_shifts_grid_DblClick();
    void required_shifts_grid_RowColChange();
    void required_shifts_grid_LostFocus();
    void set_focus_required_shift_under_mouse(float x, float y);
    void show_required_shift_caption(int shift_number);
    void move_spin_button_beside_list_row(int list_row);
    void highlight_required_shift_rows(int shift_number);
    void replicate_required_shift_on_time_bar(int k, int& key_code, int& shift);
    void split_required_shift_on_time_bar(int k, int p, int& key_code, int& shift);
    void RequiredShiftDBGrid_KeyDown(int& key_code, int shift);
    void RequiredShiftDBGrid_KeyPress(int& key_ascii);
    void RequiredShiftDBGrid_Click();
    void RequiredShiftDBGrid_KeyUp();
    void RequiredShiftDBGrid_RowColChange();
    void RequiredShiftDBGrid_MouseDown();
    void RequiredShiftDBGrid_MouseMove();
    void SpinButton_SpinUp();
    void SpinButton_SpinDown();
    void mnuOption_CpyRqShiftsFromDayToCurrentDay_Click();
    void mnoOption_copyRequirdShiftsWkCurrentWeek_Click();
    void mnuOption_DeleteReqShiftsDayLctnJobDsks_Click();
    void mnuOption_DeleteRostrBookngsForReqShift_Click();
    void connect_required_shifts_events();

    // --- F1 help on the day buttons and selectors ---
    void button_KeyDown(int index, int& key_code, int shift);
    void AllJDAllClassJDCombo_KeyDown(int& key_code, int shift);
    void ClassJobDescriptionCombo_KeyDown(int& key_code, int shift);
    void connect_help_key_events();

    // --- roster_view ---
    // The selectors as the editor reads them (the model reads the week document instead).
    int location_combo_item_data();
    int is_class_job_description_mode();
    int class_job_description_combo_count();
    int class_job_description_combo_item_data();
    // A cell of the requirement mirror Grid2; reading moves Grid2's current row and column.
    QString requirement_mirror_text(int row, int col);
    // Writes the selectors' state (LocationCombo, ClassJobDescriptionCombo, AllJDAllClassJDCombo)
    // and the requirement rows of Grid2 into the week document.
    void publish_selection();
    void publish_requirement_rows();
    // Writes the allocation grid's selection into the week document (on every SelChange of Grid).
    void publish_grid_selection();
    int grid_rows() override;
    void set_grid_rows(int rows) override;
    int grid_row() override;
    void set_grid_row(int row) override;
    int grid_col() override;
    void set_grid_col(int col) override;
    int grid_top_row() override;
    void set_grid_top_row(int row) override;
    void set_grid_selection(const roster_grid_selection& selection) override;
    bool is_grid_row_visible(int row) override;
    void set_grid_cell_text(int row, int col, const QString& text) override;
    void clear_grid_selection_picture() override;
    int employee_list_rows() override;
    void set_employee_list_rows(int rows) override;
    void set_employee_list_row(int row) override;
    void set_employee_list_highlight(bool highlighted) override;
    void set_class_abrev_grid_rows(int rows) override;
    void hold_grid_drawing() override;
    void release_grid_drawing() override;
    void fill_employee_list(int day, int job_description_id) override;
    void redraw_tally_grid(int day) override;
    void display_roster_day(int day, int split) override;
    void row_change() override;
    void set_undo_enabled(bool enabled) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    editor_hint hint_;
    copy_roster_options_record copy_roster_options_;

    // Removes the editor's event filters and its handlers of the controls' signals.
    void detach_from_controls();
    void create_control_arrays();
    void create_menus();
    void create_toolbar_and_timers();
    void connect_events();
    // The editor's client area and the screen, in twips.
    int form_width() const;
    int form_height() const;
    // g: what one stacked grid overlaps the next.
    int grid_overlap() const;
    void check_menu(const QString& name, bool checked);
    // Grid, Employee_List and Class_Abrev_Grid to the same row count.
    void set_roster_grids_rows(int rows);

    bool load_started_ = false;
    // While the load writes to the file (the options it resets, the generated days off), for the
    // words that say why a failed load failed.
    bool load_writing_ = false;
    roster_view* previous_view_ = nullptr;
    // The week this editor shows: the one current when the editor was made (the program's, or
    // one a test installed). The week outlives the window: what it decided (the Time & Attendance
    // refresh, the view) holds when the editor opens again.
    QPointer<roster_week> week_;
    // While positive, Grid's selection changes are not published: a request that sets the
    // selection in steps (set_grid_selection, reset_roster_grid_selection) publishes once at its end.
    int grid_selection_holds_ = 0;
    // Holds publishing for a request's steps, then publishes what they left.
    template <class Steps> void with_grid_selection_held(Steps steps) {
        ++grid_selection_holds_;
        try {
            steps();
        } catch (...) {
            --grid_selection_holds_;
            publish_grid_selection();
            throw;
        }
        --grid_selection_holds_;
        publish_grid_selection();
    }
};

// Selects cells of a grid (current cell at the first) and sets a picture or text over them all.
void select_grid_cells(grid_control& grid, int first_row, int first_col, int last_row, int last_col);
void fill_grid_cells_picture(grid_control& grid, int first_row, int first_col, int last_row, int last_col,
                             const QString& picture);

// The bar picture of a booking run starting at `cell`: by the view mode (100/101 colours, 102
// adherence), by job description when one is chosen or colouring by job description is on, else by
// location.
QString booking_bar_picture(const roster_cell& cell, int view_mode, int job_description_id,
                            bool colour_by_job_description);

// The top row that shows employee `position` in a list of `employee_count` with rows 0 to
// `last_visible_row` on screen.
int find_employee_top_row(int position, int employee_count, int last_visible_row);

// The information panels' light blue; an empty panel takes the editor's grey back colour.
QColor information_panel_colour();
QColor editor_back_colour();
void set_information_panel(QWidget& panel, bool showing);

// Registers the week editor as the window that View Corvane opens, in the container.
void register_roster_frm();

// Opens the week editor: creates it and runs its load on first use; `place` shows it (in the
// container, or maximised on its own) before the load lays it out.
void open_roster_frm(const std::function<void(roster_frm&)>& place);

} // namespace corvane
