-- The rows every program database holds: options and their choices, weekdays, the access
-- facilities with an administrator, reference settings and the single-row report tables.
-- Master data (locations, departments, classes, staff) stays empty: the first-steps guide
-- leads a new user through entering it.

-- ------------------------------------------------------------------------------------------------
-- Options
-- ------------------------------------------------------------------------------------------------

-- The choices every option offers, and two single values: database_version is the version of
-- this layout (the program opens only a file whose version matches) and application_version
-- names the program that opened the file last. -1 and 0 are choice numbers here.
INSERT INTO Preferences (Preference_Name, Preference_Nr, Description) VALUES
    ('database_version', 1, '10.053'),
    ('application_version', 1, '10.0514'),
    ('Start_Day', 1, 'Monday'),
    ('Start_Day', 2, 'Tuesday'),
    ('Start_Day', 3, 'Wednesday'),
    ('Start_Day', 4, 'Thursday'),
    ('Start_Day', 5, 'Friday'),
    ('Start_Day', 6, 'Saturday'),
    ('Start_Day', 7, 'Sunday'),
    ('24 Hour', 1, '24 Hour'),
    ('24 Hour', 2, '12 Hour'),
    ('Use Demo Database', 0, 'My Database'),
    ('Use Demo Database', -1, 'Evaluation Database'),
    ('automatic_scheduling_method', 1, 'By Required Shifts'),
    ('automatic_scheduling_method', 2, 'By Workforce Requirements'),
    ('use_security_permissions', 0, 'No Logon (everyone is Administrator)'),
    ('use_security_permissions', -1, 'Logon Required (Access Permissions apply)'),
    ('export_report_tna_to_minute', 0, 'Round Times to the Quarter Hour'),
    ('export_report_tna_to_minute', -1, 'Export and Report Times to the Minute'),
    ('multiple_availability_ranges', 0, 'One Availability Range a Day'),
    ('multiple_availability_ranges', -1, 'Several Availability Ranges a Day'),
    ('T5_Type_Locations', 1, 'Write the Department Code'),
    ('T5_Type_Locations', 2, 'Leave Empty'),
    ('T5_Type_Start_Stop', 1, 'Write Start and Stop Times'),
    ('T5_Type_Start_Stop', 2, 'Leave Empty'),
    ('T5_Type_Cost_Centres', 1, 'Write the Cost Centre'),
    ('T5_Type_Cost_Centres', 2, 'Leave Empty'),
    ('split_parameter_grid', 1, 'Collapsed'),
    ('split_parameter_grid', 2, 'Expanded');

-- The current choice of every option. Truth values are stored as the program reads them here:
-- -1 on, 0 off.
INSERT INTO User_Preferences (Preference_Type, Preference_Nr) VALUES
    ('roster_period_count', 96),
    ('roster_start_time_as_actual_period', 1),
    ('start_day', 1),
    ('24 Hour', 1),
    ('workforce_requirements_by', 96),
    ('gridline_width', 1),
    ('view_required_shifts', 0),
    ('use_required_shifts', 0),
    ('view_bookings_by_job_description', 0),
    ('View Bookings By', 0),
    ('view_employee_preference_times', 0),
    ('view_employee_preference_times_over_bookings', 0),
    ('Show_Class_Abbreviations', 1),
    ('split_parameter_grid', 1),
    ('control_grid', 0),
    ('toolbar_corvane_standard', -1),
    ('include_breaks_in_total_hours', 0),
    ('Last_Location', 0),
    ('be_strict_with_preference_times', 0),
    ('use_bell_curve_optimum_random_durations', 0),
    ('use_bidirectional_auto_scheduling', 1),
    ('Roster_Least_Expensive_First', 1),
    ('roster_higher_skill_level_first', 0),
    ('use_optimum_booking_lengths', 0),
    ('use_current_week_for_work_rules', 0),
    ('crystal_reports_XI_installed', -1),
    ('export_to', 1),
    ('T5_Type_Locations', 2),
    ('T5_Type_Cost_Centres', 2),
    ('T5_Type_Start_Stop', 2),
    ('Pivot_Time_For_T&A', 7),
    ('export_report_tna_to_minute', 0),
    ('Ignore_First_Line_of_Parameter_File', 1),
    ('multiple_availability_ranges', 0),
    ('use_security_permissions', 0),
    ('show_help_text_class_form', -1),
    ('Getting Started', 0),
    ('startup', -1),
    ('show_demo_database_combo', -1),
    ('Use Demo Database', 0),
    ('allow_use_evaluation_database_combo', -1),
    ('allow_visible_use_evaluation_database_menu_option', -1),
    ('show_easy_guide_picture', -1),
    ('show_change_this_image_employee_image', -1);

-- Weekdays; automatic scheduling takes them in Schedule_Sequence_Nr order.
INSERT INTO Days (Day_Nr, Day_Name, Schedule_Sequence_Nr) VALUES
    (1, 'Monday', 1),
    (2, 'Tuesday', 2),
    (3, 'Wednesday', 3),
    (4, 'Thursday', 4),
    (5, 'Friday', 5),
    (6, 'Saturday', 6),
    (7, 'Sunday', 7);

-- ------------------------------------------------------------------------------------------------
-- Access control
-- ------------------------------------------------------------------------------------------------

INSERT INTO access_form (form_id, form_name) VALUES
    (1, 'main_corvane_frm'),
    (2, 'roster_frm'),
    (3, 'edit_employee_frm');

-- Menu keys of the main window (in the order its checks ask) and of the week editor.
INSERT INTO access_menu (menu_id, menu_name, form_id) VALUES
    (1, 'mnu_Corvane', 1),
    (2, 'mnu_Department', 1),
    (3, 'mnu_Location', 1),
    (4, 'mnu_Employee', 1),
    (5, 'mnuOption_AddEmployee', 1),
    (6, 'mnuOption_EditEmployee', 1),
    (7, 'mnuOption_EditEmployee-EditEmployeesByDepartment', 1),
    (8, 'mnuOption_EditEmployee-EditEmployeesAll', 1),
    (9, 'mnuOption_EditEmployee-EditEmployeeByName', 1),
    (10, 'mnuOption_EditEmployee-EditEmployeeLeave', 1),
    (11, 'mnuOption_DeleteEmployee', 1),
    (12, 'mnuOption_TransferEmployee', 1),
    (13, 'mnuOption_EmployeeListing', 1),
    (14, 'mnuOption_EmployeesAvailableOn', 1),
    (15, 'mnuOption_EmployeeDetailsReport', 1),
    (16, 'mnu_Class', 1),
    (17, 'mnu_Reports', 1),
    (18, 'mnu_Maintenance', 1),
    (19, 'mnu_Help', 1),
    (20, 'mnu_About', 1),
    (21, 'mnu_Edit', 2),
    (22, 'mnu_View', 2),
    (23, 'mnu_AutoAssist', 2),
    (24, 'mnu_Employee', 2),
    (25, 'mnu_DefinedShifts', 2),
    (26, 'mnu_Report', 2),
    (27, 'mnuOption_Roster-ViewRosterWeekBeginning', 2),
    (28, 'mnuOption_Roster-ImportExport', 2),
    (29, 'mnuOption_Roster-SetPublicHoliday', 2),
    (30, 'mnuOption_Edit-Copy', 2),
    (31, 'mnuOption_Edit-Delete', 2),
    (32, 'mnuOption_View-Toolbars', 2),
    (33, 'mnuOption_View-ControlData', 2),
    (34, 'mnuOption_View-TimeGrid', 2),
    (35, 'mnuOption_View-WorkforceRequirementsGrid', 2),
    (36, 'mnuOption_View-RequiredShiftsGrid', 2),
    (37, 'mnuOption_View-RosterBookingsGrid', 2),
    (38, 'mnuOption_View-EmployeeList', 2),
    (39, 'mnuOption_View-ShowLocationColours', 2),
    (40, 'mnuOption_AutoAssist-AutoCreateShifts', 2),
    (41, 'mnuOption_AutoAssist-AutoCreateRoster', 2),
    (42, 'mnuOption_AutoAssist-AutoCheckRoster', 2),
    (43, 'mnuOption_Employee-DaysOn', 2),
    (44, 'mnuOption_Employee-FindInDay', 2),
    (45, 'mnuOption_Employee-Supernumery', 2),
    (46, 'mnuOption_Employee-EmployeesAvailableOn', 2),
    (47, 'mnuOption_Employee-ViewLeaveDiary', 2),
    (48, 'mnuOption_Employee-EditEmployeeDetails', 2),
    (49, 'mnuOption_Employee-WhereIs...', 2),
    (50, 'mnuOption_DefinedShifts-AddDefinedShift', 2),
    (51, 'mnuOption_DefinedShifts-EditDefinedShift', 2),
    (52, 'mnuOption_DefinedShifts-DeleteDefinedShift', 2),
    (53, 'mnuOption_Report-Roster-EmployeeCopy', 2),
    (54, 'mnuOption_Report-Roster-ManagerialCopy', 2),
    (55, 'mnuOption_Report-SplitShiftRoster', 2),
    (56, 'mnuOption_Report-TimebarRoster', 2),
    (57, 'mnuOption_Report-CostManagement', 2);

-- Function keys: actions of the week editor, fields and buttons of the employee window.
INSERT INTO access_function (function_id, function_name, form_id) VALUES
    (1, 'AddRosterBookings', 2),
    (2, 'EditRosterBookings', 2),
    (3, 'DeleteRosterBookings', 2),
    (4, 'AddEmployeeToRosterDay', 2),
    (5, 'AddWorkforceRequirements', 2),
    (6, 'EditWorkforceRequirements', 2),
    (7, 'DeleteWorkforceRequirements', 2),
    (8, 'Add/RemovePublicHoliday', 2),
    (9, 'RemoveEmployeeFromRosterDay', 2),
    (10, 'SwapEmployeeOnRosterDay', 2),
    (11, 'edit_employee_name', 3),
    (12, 'edit_employee_number', 3),
    (13, 'edit_employee_class', 3),
    (14, 'edit_primary_job_description', 3),
    (15, 'search_button', 3),
    (16, 'previous_employee_button', 3),
    (17, 'next_employee_button', 3),
    (18, 'edit_availability', 3),
    (19, 'edit_definite_days_off', 3),
    (20, 'edit_preferred_days_off', 3),
    (21, 'edit_preferred_work_times', 3),
    (22, 'edit_alternate_days_off', 3),
    (23, 'edit_skills', 3),
    (24, 'edit_leave', 3),
    (25, 'edit_personal_information', 3),
    (26, 'edit_other_information', 3);

-- One facility per menu and function key; the permission editor lists them by name.
INSERT INTO access_facility (facility_id, facility_name, form_id, menu_id, function_id) VALUES
    (1, 'Main Window: Corvane menu', 1, 1, 0),
    (2, 'Main Window: Department menu', 1, 2, 0),
    (3, 'Main Window: Location menu', 1, 3, 0),
    (4, 'Main Window: Employee menu', 1, 4, 0),
    (5, 'Main Window: Add Employee', 1, 5, 0),
    (6, 'Main Window: Edit Employee', 1, 6, 0),
    (7, 'Main Window: Edit Employee > Edit Employees By Department', 1, 7, 0),
    (8, 'Main Window: Edit Employee > Edit Employees All', 1, 8, 0),
    (9, 'Main Window: Edit Employee > Edit Employee By Name', 1, 9, 0),
    (10, 'Main Window: Edit Employee > Edit Employee Leave', 1, 10, 0),
    (11, 'Main Window: Delete Employee', 1, 11, 0),
    (12, 'Main Window: Transfer Employee', 1, 12, 0),
    (13, 'Main Window: Employee Listing', 1, 13, 0),
    (14, 'Main Window: Employees Available On', 1, 14, 0),
    (15, 'Main Window: Employee Details Report', 1, 15, 0),
    (16, 'Main Window: Class menu', 1, 16, 0),
    (17, 'Main Window: Reports menu', 1, 17, 0),
    (18, 'Main Window: Maintenance menu', 1, 18, 0),
    (19, 'Main Window: Help menu', 1, 19, 0),
    (20, 'Main Window: About menu', 1, 20, 0),
    (21, 'Roster: Edit menu', 2, 21, 0),
    (22, 'Roster: View menu', 2, 22, 0),
    (23, 'Roster: Auto Assist menu', 2, 23, 0),
    (24, 'Roster: Employee menu', 2, 24, 0),
    (25, 'Roster: Defined Shifts menu', 2, 25, 0),
    (26, 'Roster: Report menu', 2, 26, 0),
    (27, 'Roster: Roster > View Roster Week Beginning', 2, 27, 0),
    (28, 'Roster: Roster > Import Export', 2, 28, 0),
    (29, 'Roster: Roster > Set Public Holiday', 2, 29, 0),
    (30, 'Roster: Edit > Copy', 2, 30, 0),
    (31, 'Roster: Edit > Delete', 2, 31, 0),
    (32, 'Roster: View > Toolbars', 2, 32, 0),
    (33, 'Roster: View > Control Data', 2, 33, 0),
    (34, 'Roster: View > Time Grid', 2, 34, 0),
    (35, 'Roster: View > Workforce Requirements Grid', 2, 35, 0),
    (36, 'Roster: View > Required Shifts Grid', 2, 36, 0),
    (37, 'Roster: View > Roster Bookings Grid', 2, 37, 0),
    (38, 'Roster: View > Employee List', 2, 38, 0),
    (39, 'Roster: View > Show Location Colours', 2, 39, 0),
    (40, 'Roster: Auto Assist > Auto Create Shifts', 2, 40, 0),
    (41, 'Roster: Auto Assist > Auto Create Roster', 2, 41, 0),
    (42, 'Roster: Auto Assist > Auto Check Roster', 2, 42, 0),
    (43, 'Roster: Employee > Days On', 2, 43, 0),
    (44, 'Roster: Employee > Find In Day', 2, 44, 0),
    (45, 'Roster: Employee > Supernumery', 2, 45, 0),
    (46, 'Roster: Employee > Employees Available On', 2, 46, 0),
    (47, 'Roster: Employee > View Leave Diary', 2, 47, 0),
    (48, 'Roster: Employee > Edit Employee Details', 2, 48, 0),
    (49, 'Roster: Employee > Where Is...', 2, 49, 0),
    (50, 'Roster: Defined Shifts > Add Defined Shift', 2, 50, 0),
    (51, 'Roster: Defined Shifts > Edit Defined Shift', 2, 51, 0),
    (52, 'Roster: Defined Shifts > Delete Defined Shift', 2, 52, 0),
    (53, 'Roster: Report > Roster > Employee Copy', 2, 53, 0),
    (54, 'Roster: Report > Roster > Managerial Copy', 2, 54, 0),
    (55, 'Roster: Report > Split Shift Roster', 2, 55, 0),
    (56, 'Roster: Report > Timebar Roster', 2, 56, 0),
    (57, 'Roster: Report > Cost Management', 2, 57, 0),
    (58, 'Roster: Add Roster Bookings', 2, 0, 1),
    (59, 'Roster: Edit Roster Bookings', 2, 0, 2),
    (60, 'Roster: Delete Roster Bookings', 2, 0, 3),
    (61, 'Roster: Add Employee To Roster Day', 2, 0, 4),
    (62, 'Roster: Add Workforce Requirements', 2, 0, 5),
    (63, 'Roster: Edit Workforce Requirements', 2, 0, 6),
    (64, 'Roster: Delete Workforce Requirements', 2, 0, 7),
    (65, 'Roster: Add/Remove Public Holiday', 2, 0, 8),
    (66, 'Roster: Remove Employee From Roster Day', 2, 0, 9),
    (67, 'Roster: Swap Employee On Roster Day', 2, 0, 10),
    (68, 'Edit Employee: Edit employee name', 3, 0, 11),
    (69, 'Edit Employee: Edit employee number', 3, 0, 12),
    (70, 'Edit Employee: Edit employee class', 3, 0, 13),
    (71, 'Edit Employee: Edit primary job description', 3, 0, 14),
    (72, 'Edit Employee: Search button', 3, 0, 15),
    (73, 'Edit Employee: Previous employee button', 3, 0, 16),
    (74, 'Edit Employee: Next employee button', 3, 0, 17),
    (75, 'Edit Employee: Edit availability', 3, 0, 18),
    (76, 'Edit Employee: Edit definite days off', 3, 0, 19),
    (77, 'Edit Employee: Edit preferred days off', 3, 0, 20),
    (78, 'Edit Employee: Edit preferred work times', 3, 0, 21),
    (79, 'Edit Employee: Edit alternate days off', 3, 0, 22),
    (80, 'Edit Employee: Edit skills', 3, 0, 23),
    (81, 'Edit Employee: Edit leave', 3, 0, 24),
    (82, 'Edit Employee: Edit personal information', 3, 0, 25),
    (83, 'Edit Employee: Edit other information', 3, 0, 26);

-- Role 1 is the administrator: read/write (-1) on every facility. Operator 1 ships with an
-- empty password.
INSERT INTO access_role (role_id, role_name) VALUES
    (1, 'Administrator');

INSERT INTO access_role_facility (role_id, facility_id, access_level)
    SELECT 1, facility_id, -1 FROM access_facility ORDER BY facility_id;

INSERT INTO access_operator (operator_id, update_password, operator_name, password, role_id, is_employee, employee_id) VALUES
    (1, 0, 'Administrator', '', 1, 0, 0);

-- ------------------------------------------------------------------------------------------------
-- Reference data and settings
-- ------------------------------------------------------------------------------------------------

-- Table 1 holds the personal-information fields users define; the others hold system settings.
INSERT INTO reference_table (reference_table_Id, reference_table_name, system) VALUES
    (0, 'System', 1),
    (1, 'Employee Personal Information', 0),
    (2, 'Report Names', 1),
    (3, 'Control Data', 1),
    (5, 'Employee Picture', 1);

-- Type 0 belongs to the blank field only and is never offered.
INSERT INTO reference_data_type (reference_data_type_Id, Data_Type, null_value) VALUES
    (0, 'NullVal', 1),
    (1, 'Text', 0);

-- Field 1 is the blank choice of a department type slot.
INSERT INTO reference_field (reference_table_id, reference_field_Id, reference_field_Label, reference_data_type_Id, Cardinality, Required, system) VALUES
    (1, 1, 'NullVal', 0, 0, 0, 1);

-- Table 2: the reports of the report chooser (file names without ".rpt"). Table 3, field 2: the
-- unit of the control figures. Table 5: whether the chosen picture shows, and which one.
INSERT INTO reference_field_value (reference_table_id, reference_field_Id, Data) VALUES
    (2, 1, 'R04-CORVANE-EmployeeListingByDepartment'),
    (2, 2, 'R13-CORVANE-ClassDetails'),
    (3, 2, 'Sales $'),
    (5, 1, '1'),
    (5, 2, 'EMPLOYEE-RETAIL');

-- Shown as the sort rules of the employee picker: the order of its under-utilised list.
INSERT INTO employee_select_order (sequence_nr, field_label, ordinal_direction) VALUES
    (1, 'Allocated Hours', 'Ascending'),
    (2, 'Maximum Hours/Week', 'Descending'),
    (3, 'Minimum Hours/Week', 'Descending'),
    (4, 'Preferred Start Time', 'Ascending'),
    (5, 'Employee Name', 'Ascending');

-- ------------------------------------------------------------------------------------------------
-- Single-row report tables, only ever updated
-- ------------------------------------------------------------------------------------------------

INSERT INTO report_roster_week_beginning (roster_week_beginning, current_location_name, "date", first_day_nr)
    VALUES ('', '', NULL, 1);

-- Hour captions of a day starting at midnight, in 24-hour form.
INSERT INTO report_gannt_hours ("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24")
    VALUES ('0', '100', '200', '300', '400', '500', '600', '700', '800', '900', '1000', '1100',
            '1200', '1300', '1400', '1500', '1600', '1700', '1800', '1900', '2000', '2100', '2200', '2300');
