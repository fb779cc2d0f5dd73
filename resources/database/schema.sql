-- The program database: every table, columns in their historical order.
--
-- Storage conventions, relied on by the data layer:
--   * flags hold 0 or 1 (the CHECKs catch a -1 that was not converted);
--   * date-times are naive text 'yyyy-MM-dd HH:mm:ss', dates at 00:00:00, so that equality and
--     ordering work on the text (the CHECKs reject any other form, an ISO 'T' included);
--   * texts are stored trimmed in NOCASE columns: look-ups by name ignore letter case;
--   * ids are computed by the program as MAX + 1, never by the database.
-- Tables edited through bound grids keep SQLite's rowid as their row identity.
-- Where no key is declared, repeated rows are possible by design; the program tests for them.

-- ------------------------------------------------------------------------------------------------
-- Configuration and bookkeeping
-- ------------------------------------------------------------------------------------------------

-- One row per choice of an option, or one row holding a single value (the versions).
-- Preference_Nr holds data values: -1 and 0 are choices here, not flags.
CREATE TABLE Preferences (
    Preference_Name TEXT COLLATE NOCASE,
    Preference_Nr INTEGER,
    Description TEXT COLLATE NOCASE
);

-- One row per option for the whole file; the program only updates them.
CREATE TABLE User_Preferences (
    Preference_Type TEXT COLLATE NOCASE,
    Preference_Nr INTEGER   -- Null allowed: read as empty
);

CREATE TABLE database_backup (
    "date" TEXT COLLATE NOCASE CHECK (datetime("date") IS "date"),
    filename_location TEXT COLLATE NOCASE
);
CREATE INDEX database_backup_by_date ON database_backup ("date");

-- Upgrades already applied to this file; the key keeps a copied-in row from resetting one.
CREATE TABLE upgrade (
    upgrade_id INTEGER PRIMARY KEY,
    from_version TEXT COLLATE NOCASE,
    to_version TEXT COLLATE NOCASE,
    successful_implementation INTEGER NOT NULL DEFAULT 0 CHECK (successful_implementation IN (0, 1))
);

-- ------------------------------------------------------------------------------------------------
-- Access control
-- ------------------------------------------------------------------------------------------------

CREATE TABLE access_operator (
    operator_id INTEGER PRIMARY KEY,
    update_password INTEGER NOT NULL DEFAULT 0 CHECK (update_password IN (0, 1)),
    operator_name TEXT COLLATE NOCASE,  -- up to 80
    password TEXT COLLATE NOCASE,
    role_id INTEGER,
    is_employee INTEGER NOT NULL DEFAULT 0 CHECK (is_employee IN (0, 1)),
    employee_id INTEGER DEFAULT 0       -- 0 unless is_employee
);

CREATE TABLE access_role (
    role_id INTEGER PRIMARY KEY,
    role_name TEXT COLLATE NOCASE   -- up to 100
);

-- access_level: -1 read/write, 0 no access, anything else "not set" (allowed); Null reads as 0.
CREATE TABLE access_role_facility (
    role_id INTEGER,
    facility_id INTEGER,
    access_level INTEGER
);
CREATE INDEX access_role_facility_by_pair ON access_role_facility (role_id, facility_id);

CREATE TABLE access_facility (
    facility_id INTEGER PRIMARY KEY,
    facility_name TEXT COLLATE NOCASE,
    form_id INTEGER,
    menu_id INTEGER,      -- 0 for a function facility
    function_id INTEGER   -- 0 for a menu facility
);

CREATE TABLE access_form (
    form_id INTEGER PRIMARY KEY,
    form_name TEXT COLLATE NOCASE
);

CREATE TABLE access_menu (
    menu_id INTEGER PRIMARY KEY,
    menu_name TEXT COLLATE NOCASE,
    form_id INTEGER
);

CREATE TABLE access_function (
    function_id INTEGER PRIMARY KEY,
    function_name TEXT COLLATE NOCASE,
    form_id INTEGER
);

-- ------------------------------------------------------------------------------------------------
-- Organisation, classes and reference data
-- ------------------------------------------------------------------------------------------------

CREATE TABLE Department (
    Department_Id INTEGER PRIMARY KEY,
    Department_Name TEXT COLLATE NOCASE,
    Department_Code TEXT COLLATE NOCASE   -- up to 20
);

CREATE TABLE Location (
    Location_Id INTEGER PRIMARY KEY,
    Location_Name TEXT COLLATE NOCASE,  -- up to 80
    Location_Code TEXT COLLATE NOCASE,  -- up to 20
    Cost_Centre TEXT COLLATE NOCASE     -- up to 80
);

-- The relationship editor re-inserts every linked pair on each save: no key here.
CREATE TABLE Department_Location (
    Department_Id INTEGER,
    Location_Id INTEGER
);
CREATE INDEX Department_Location_by_pair ON Department_Location (Department_Id, Location_Id);
CREATE INDEX Department_Location_by_location_id ON Department_Location (Location_Id);

CREATE TABLE Department_Class (
    Department_Id INTEGER,
    Class_Id INTEGER
);
CREATE INDEX Department_Class_by_pair ON Department_Class (Department_Id, Class_Id);
CREATE INDEX Department_Class_by_class_id ON Department_Class (Class_Id);

-- Penalties are percentages; hours are decimal hours.
CREATE TABLE Class (
    Class_Id INTEGER PRIMARY KEY,
    Class_Name TEXT COLLATE NOCASE,     -- up to 25
    Abbreviation TEXT COLLATE NOCASE,   -- up to 4
    Max_Hrs_Week REAL,
    Min_Hrs_Week REAL,
    Max_Hrs_Day REAL,
    Min_Hrs_Day REAL,
    Hrs_Before_Break REAL,
    Length_Of_Compulsory_Break REAL,
    Saturday_Penalty INTEGER,
    Sunday_Penalty INTEGER,
    Public_Holiday_Penalty INTEGER,
    Overtime_Penalty INTEGER,
    General_Penalty INTEGER DEFAULT 100,
    Penalty_Override INTEGER NOT NULL DEFAULT 0 CHECK (Penalty_Override IN (0, 1)),
    Hours_Between_Shifts REAL,
    has_compulsory_break INTEGER NOT NULL DEFAULT 0 CHECK (has_compulsory_break IN (0, 1)),
    optimal_minimum_hours REAL,
    optimal_maximum_hours REAL,
    optimal_mean_hours REAL,
    standard_deviation REAL,
    require_minimum_hours_between_shifts INTEGER NOT NULL DEFAULT 0 CHECK (require_minimum_hours_between_shifts IN (0, 1)),
    minimum_hours_between_shifts REAL   -- Null reads as 0
);

CREATE TABLE Work_Rules (
    Class_Id INTEGER,
    Maximum_Days INTEGER,
    For_Duration INTEGER,  -- within this many days
    Preference_Work_Rule INTEGER NOT NULL DEFAULT 0 CHECK (Preference_Work_Rule IN (0, 1))  -- 0 work rule, 1 preferred work rule
);
CREATE INDEX Work_Rules_by_class_id ON Work_Rules (Class_Id);

CREATE TABLE Job_Description (
    Job_Description_Id INTEGER PRIMARY KEY,
    Description TEXT COLLATE NOCASE   -- up to 40
);

CREATE TABLE class_job_description_pay_rate (
    class_id INTEGER,
    job_description_id INTEGER,
    pay_rate INTEGER   -- cents an hour
);
CREATE INDEX class_job_description_pay_rate_by_pair ON class_job_description_pay_rate (class_id, job_description_id);

-- Bands must run 1..n per class without gaps.
CREATE TABLE Overtime_Type (
    Class_Id INTEGER,
    Sequence_Nr INTEGER,
    Duration REAL,    -- hours
    Penalty INTEGER,  -- percent
    Overtime_Code TEXT COLLATE NOCASE
);
CREATE INDEX Overtime_Type_by_class_id_sequence_nr ON Overtime_Type (Class_Id, Sequence_Nr);

CREATE TABLE class_shift (
    class_id INTEGER,
    start_period INTEGER,
    start_time24hr TEXT COLLATE NOCASE,
    end_period INTEGER,
    end_time24hr TEXT COLLATE NOCASE
);
CREATE INDEX class_shift_by_class_id ON class_shift (class_id);

-- Despite their names, the slots hold the reference_field_Id kept in Employee.General_n;
-- 0 = never set, 1 = the blank field.
CREATE TABLE Department_Type (
    Department_Id INTEGER,
    reference_data_type_id_1 INTEGER DEFAULT 0,
    reference_data_type_id_2 INTEGER DEFAULT 0,
    reference_data_type_id_3 INTEGER DEFAULT 0,
    reference_data_type_id_4 INTEGER DEFAULT 0,
    reference_data_type_id_5 INTEGER DEFAULT 0,
    reference_data_type_id_6 INTEGER DEFAULT 0,
    reference_data_type_id_7 INTEGER DEFAULT 0,
    reference_data_type_id_8 INTEGER DEFAULT 0,
    reference_data_type_id_9 INTEGER DEFAULT 0,
    reference_data_type_id_10 INTEGER DEFAULT 0
);
CREATE INDEX Department_Type_by_department_id ON Department_Type (Department_Id);

CREATE TABLE reference_field (
    reference_table_id INTEGER,
    reference_field_Id INTEGER PRIMARY KEY,
    reference_field_Label TEXT COLLATE NOCASE,
    reference_data_type_Id INTEGER,
    Cardinality INTEGER,  -- text length, at most 255
    Required INTEGER NOT NULL DEFAULT 0 CHECK (Required IN (0, 1)),
    system INTEGER NOT NULL DEFAULT 0 CHECK (system IN (0, 1))
);

-- Settings kept per reference table and field; the field ids here are per table.
CREATE TABLE reference_field_value (
    reference_table_id INTEGER,
    reference_field_Id INTEGER,
    Data TEXT COLLATE NOCASE
);
CREATE INDEX reference_field_value_by_field ON reference_field_value (reference_table_id, reference_field_Id);

CREATE TABLE reference_table (
    reference_table_Id INTEGER PRIMARY KEY,
    reference_table_name TEXT COLLATE NOCASE,
    system INTEGER NOT NULL DEFAULT 0 CHECK (system IN (0, 1))
);

CREATE TABLE reference_data_type (
    reference_data_type_Id INTEGER PRIMARY KEY,
    Data_Type TEXT COLLATE NOCASE,
    null_value INTEGER NOT NULL DEFAULT 0 CHECK (null_value IN (0, 1))  -- 1 = not offered
);

CREATE TABLE Public_Holiday (
    Holiday_Name TEXT COLLATE NOCASE,
    "Date" TEXT COLLATE NOCASE CHECK (datetime("Date") IS "Date")
);
CREATE INDEX Public_Holiday_by_date ON Public_Holiday ("Date");

CREATE TABLE Days (
    Day_Nr INTEGER PRIMARY KEY,    -- 1 Monday .. 7 Sunday
    Day_Name TEXT COLLATE NOCASE,
    Schedule_Sequence_Nr INTEGER   -- position in automatic scheduling
);

CREATE TABLE defined_shift (
    defined_shift_id INTEGER PRIMARY KEY,
    defined_shift_name TEXT COLLATE NOCASE,  -- up to 100
    abbreviation TEXT COLLATE NOCASE,        -- one letter
    start_period INTEGER,
    start_time24hr TEXT COLLATE NOCASE,
    end_period INTEGER,
    end_time24hr TEXT COLLATE NOCASE
);

CREATE TABLE defined_shift_job_description (
    defined_shift_id INTEGER,
    job_description_id INTEGER
);
CREATE INDEX defined_shift_job_description_by_shift ON defined_shift_job_description (defined_shift_id);

-- class_id 0 is the rule for any class.
CREATE TABLE Weighting (
    location_id INTEGER,
    class_id INTEGER,
    job_description_id INTEGER,
    control_value INTEGER,
    weighting REAL,   -- staff per work period
    minimum INTEGER,  -- minimum staff per work period
    PRIMARY KEY (location_id, class_id, job_description_id)
);

CREATE TABLE employee_select_order (
    sequence_nr REAL,
    field_label TEXT COLLATE NOCASE,
    ordinal_direction TEXT COLLATE NOCASE
);

-- ------------------------------------------------------------------------------------------------
-- Staff
-- ------------------------------------------------------------------------------------------------

CREATE TABLE Employee (
    Employee_Id INTEGER PRIMARY KEY,
    Department_Id INTEGER,
    Employee_Name TEXT COLLATE NOCASE,           -- up to 60
    Employee_Number TEXT COLLATE NOCASE,         -- up to 30; numeric for the punch import
    Class_Id INTEGER,
    Description_Id INTEGER,                      -- primary Job_Description_Id
    Pay_Rate INTEGER,                            -- cents an hour
    Definite_Day_Off_1 INTEGER NOT NULL DEFAULT 0 CHECK (Definite_Day_Off_1 IN (0, 1)),  -- weekday 1 = Monday
    Definite_Day_Off_2 INTEGER NOT NULL DEFAULT 0 CHECK (Definite_Day_Off_2 IN (0, 1)),
    Definite_Day_Off_3 INTEGER NOT NULL DEFAULT 0 CHECK (Definite_Day_Off_3 IN (0, 1)),
    Definite_Day_Off_4 INTEGER NOT NULL DEFAULT 0 CHECK (Definite_Day_Off_4 IN (0, 1)),
    Definite_Day_Off_5 INTEGER NOT NULL DEFAULT 0 CHECK (Definite_Day_Off_5 IN (0, 1)),
    Definite_Day_Off_6 INTEGER NOT NULL DEFAULT 0 CHECK (Definite_Day_Off_6 IN (0, 1)),
    Definite_Day_Off_7 INTEGER NOT NULL DEFAULT 0 CHECK (Definite_Day_Off_7 IN (0, 1)),
    Preferred_Day_Off_1 INTEGER NOT NULL DEFAULT 0 CHECK (Preferred_Day_Off_1 IN (0, 1)),
    Preferred_Day_Off_2 INTEGER NOT NULL DEFAULT 0 CHECK (Preferred_Day_Off_2 IN (0, 1)),
    Preferred_Day_Off_3 INTEGER NOT NULL DEFAULT 0 CHECK (Preferred_Day_Off_3 IN (0, 1)),
    Preferred_Day_Off_4 INTEGER NOT NULL DEFAULT 0 CHECK (Preferred_Day_Off_4 IN (0, 1)),
    Preferred_Day_Off_5 INTEGER NOT NULL DEFAULT 0 CHECK (Preferred_Day_Off_5 IN (0, 1)),
    Preferred_Day_Off_6 INTEGER NOT NULL DEFAULT 0 CHECK (Preferred_Day_Off_6 IN (0, 1)),
    Preferred_Day_Off_7 INTEGER NOT NULL DEFAULT 0 CHECK (Preferred_Day_Off_7 IN (0, 1)),
    Unused_Text TEXT COLLATE NOCASE DEFAULT '',  -- written empty, never read
    General_1 TEXT COLLATE NOCASE,
    General_2 TEXT COLLATE NOCASE,
    General_3 TEXT COLLATE NOCASE,
    General_4 TEXT COLLATE NOCASE,
    General_5 TEXT COLLATE NOCASE,
    General_6 TEXT COLLATE NOCASE,
    General_7 TEXT COLLATE NOCASE,
    General_8 TEXT COLLATE NOCASE,
    General_9 TEXT COLLATE NOCASE,
    General_10 TEXT COLLATE NOCASE,
    Retain_Bookings_On_Auto_Roster INTEGER NOT NULL DEFAULT 0 CHECK (Retain_Bookings_On_Auto_Roster IN (0, 1)),
    Total_Definite_Days_Off INTEGER DEFAULT 0,
    cti_agent_id TEXT COLLATE NOCASE
);
CREATE INDEX Employee_by_department_id ON Employee (Department_Id);
CREATE INDEX Employee_by_employee_name ON Employee (Employee_Name);

CREATE TABLE Employee_Job_Description (
    Employee_Id INTEGER,
    Job_Description_Id INTEGER,
    Job_Description TEXT COLLATE NOCASE,  -- copy of Job_Description.Description
    Skill_Level INTEGER DEFAULT 1
);
CREATE INDEX Employee_Job_Description_by_pair ON Employee_Job_Description (Employee_Id, Job_Description_Id);

-- No key: rows generated from alternate-day-off rules may repeat. A row added in the grid
-- starts without dates.
CREATE TABLE Leave (
    Employee_Id INTEGER,
    From_Date TEXT COLLATE NOCASE CHECK (datetime(From_Date) IS From_Date),
    To_Date TEXT COLLATE NOCASE CHECK (datetime(To_Date) IS To_Date),
    Rationale TEXT COLLATE NOCASE,
    alternate_day_off INTEGER NOT NULL DEFAULT 0 CHECK (alternate_day_off IN (0, 1))  -- 1 for rows generated from a rule
);
CREATE INDEX Leave_by_employee_id_from_date ON Leave (Employee_Id, From_Date);

CREATE TABLE alternate_day_off (
    employee_id INTEGER,
    day_nr INTEGER,
    every_nth_week INTEGER,
    start_date TEXT COLLATE NOCASE CHECK (datetime(start_date) IS start_date),
    next_date TEXT COLLATE NOCASE CHECK (datetime(next_date) IS next_date)
);
CREATE INDEX alternate_day_off_by_employee_id_day_nr ON alternate_day_off (employee_id, day_nr);

-- Availability ranges: weekly (use_date 0), dated (use_date 1) or copied from a defined shift.
-- Periods are actual periods from midnight, the end inclusive. The writers fill the first
-- twelve columns, the two report texts always empty; only the employee details report
-- rewrites those texts, and nothing writes start_datetime and end_datetime: they are read.
CREATE TABLE preference_times (
    employee_id INTEGER,
    day_nr INTEGER,                                                 -- weekday 1..7
    start_period INTEGER,
    end_period INTEGER,
    print_text_start TEXT COLLATE NOCASE,
    print_text_end TEXT COLLATE NOCASE,
    start_time24hr TEXT COLLATE NOCASE,                             -- 'hh.nn'
    end_time24hr TEXT COLLATE NOCASE,                               -- end of the last period
    use_date INTEGER NOT NULL DEFAULT 0 CHECK (use_date IN (0, 1)),
    "date" TEXT COLLATE NOCASE CHECK (datetime("date") IS "date"),  -- weekly rows hold 2005-01-01; Null reads as that
    use_defined_shift INTEGER NOT NULL DEFAULT 0 CHECK (use_defined_shift IN (0, 1)),
    defined_shift_id INTEGER DEFAULT 0,                             -- Null reads as 0
    start_datetime TEXT COLLATE NOCASE CHECK (datetime(start_datetime) IS start_datetime),
    end_datetime TEXT COLLATE NOCASE CHECK (datetime(end_datetime) IS end_datetime)
);
CREATE INDEX preference_times_by_employee_id_day_nr ON preference_times (employee_id, day_nr);

-- ------------------------------------------------------------------------------------------------
-- Roster data
-- ------------------------------------------------------------------------------------------------

-- One row per booked run; no id of its own. Date is the roster day at midnight, while the
-- date-times may fall on the next calendar day. break_period_count: break periods after the run.
CREATE TABLE Roster_Booking (
    Employee_Id INTEGER,
    "Date" TEXT COLLATE NOCASE CHECK (datetime("Date") IS "Date"),
    Location_Id INTEGER,
    Job_Description_Id INTEGER,
    Actual INTEGER NOT NULL DEFAULT 0 CHECK (Actual IN (0, 1)),  -- 1 recorded attendance, 0 planned
    break_period_count INTEGER DEFAULT 0,
    start_time TEXT COLLATE NOCASE,                              -- 'hh:nn'
    finish_time TEXT COLLATE NOCASE,
    start_datetime TEXT COLLATE NOCASE CHECK (datetime(start_datetime) IS start_datetime),
    finish_datetime TEXT COLLATE NOCASE CHECK (datetime(finish_datetime) IS finish_datetime)
);
CREATE INDEX Roster_Booking_by_employee_id_date ON Roster_Booking (Employee_Id, "Date");
CREATE INDEX Roster_Booking_by_date_location_id ON Roster_Booking ("Date", Location_Id);

-- Workforce requirements: staff needed in period k of the roster day, k = 1..96.
-- No key: importing a date twice can repeat a row.
CREATE TABLE Parameter (
    "Date" TEXT COLLATE NOCASE CHECK (datetime("Date") IS "Date"),
    Class_Id INTEGER,  -- 0 = per job description alone
    Job_Description_Id INTEGER,
    Location_Id INTEGER,
    Period_1 INTEGER DEFAULT 0,
    Period_2 INTEGER DEFAULT 0,
    Period_3 INTEGER DEFAULT 0,
    Period_4 INTEGER DEFAULT 0,
    Period_5 INTEGER DEFAULT 0,
    Period_6 INTEGER DEFAULT 0,
    Period_7 INTEGER DEFAULT 0,
    Period_8 INTEGER DEFAULT 0,
    Period_9 INTEGER DEFAULT 0,
    Period_10 INTEGER DEFAULT 0,
    Period_11 INTEGER DEFAULT 0,
    Period_12 INTEGER DEFAULT 0,
    Period_13 INTEGER DEFAULT 0,
    Period_14 INTEGER DEFAULT 0,
    Period_15 INTEGER DEFAULT 0,
    Period_16 INTEGER DEFAULT 0,
    Period_17 INTEGER DEFAULT 0,
    Period_18 INTEGER DEFAULT 0,
    Period_19 INTEGER DEFAULT 0,
    Period_20 INTEGER DEFAULT 0,
    Period_21 INTEGER DEFAULT 0,
    Period_22 INTEGER DEFAULT 0,
    Period_23 INTEGER DEFAULT 0,
    Period_24 INTEGER DEFAULT 0,
    Period_25 INTEGER DEFAULT 0,
    Period_26 INTEGER DEFAULT 0,
    Period_27 INTEGER DEFAULT 0,
    Period_28 INTEGER DEFAULT 0,
    Period_29 INTEGER DEFAULT 0,
    Period_30 INTEGER DEFAULT 0,
    Period_31 INTEGER DEFAULT 0,
    Period_32 INTEGER DEFAULT 0,
    Period_33 INTEGER DEFAULT 0,
    Period_34 INTEGER DEFAULT 0,
    Period_35 INTEGER DEFAULT 0,
    Period_36 INTEGER DEFAULT 0,
    Period_37 INTEGER DEFAULT 0,
    Period_38 INTEGER DEFAULT 0,
    Period_39 INTEGER DEFAULT 0,
    Period_40 INTEGER DEFAULT 0,
    Period_41 INTEGER DEFAULT 0,
    Period_42 INTEGER DEFAULT 0,
    Period_43 INTEGER DEFAULT 0,
    Period_44 INTEGER DEFAULT 0,
    Period_45 INTEGER DEFAULT 0,
    Period_46 INTEGER DEFAULT 0,
    Period_47 INTEGER DEFAULT 0,
    Period_48 INTEGER DEFAULT 0,
    Period_49 INTEGER DEFAULT 0,
    Period_50 INTEGER DEFAULT 0,
    Period_51 INTEGER DEFAULT 0,
    Period_52 INTEGER DEFAULT 0,
    Period_53 INTEGER DEFAULT 0,
    Period_54 INTEGER DEFAULT 0,
    Period_55 INTEGER DEFAULT 0,
    Period_56 INTEGER DEFAULT 0,
    Period_57 INTEGER DEFAULT 0,
    Period_58 INTEGER DEFAULT 0,
    Period_59 INTEGER DEFAULT 0,
    Period_60 INTEGER DEFAULT 0,
    Period_61 INTEGER DEFAULT 0,
    Period_62 INTEGER DEFAULT 0,
    Period_63 INTEGER DEFAULT 0,
    Period_64 INTEGER DEFAULT 0,
    Period_65 INTEGER DEFAULT 0,
    Period_66 INTEGER DEFAULT 0,
    Period_67 INTEGER DEFAULT 0,
    Period_68 INTEGER DEFAULT 0,
    Period_69 INTEGER DEFAULT 0,
    Period_70 INTEGER DEFAULT 0,
    Period_71 INTEGER DEFAULT 0,
    Period_72 INTEGER DEFAULT 0,
    Period_73 INTEGER DEFAULT 0,
    Period_74 INTEGER DEFAULT 0,
    Period_75 INTEGER DEFAULT 0,
    Period_76 INTEGER DEFAULT 0,
    Period_77 INTEGER DEFAULT 0,
    Period_78 INTEGER DEFAULT 0,
    Period_79 INTEGER DEFAULT 0,
    Period_80 INTEGER DEFAULT 0,
    Period_81 INTEGER DEFAULT 0,
    Period_82 INTEGER DEFAULT 0,
    Period_83 INTEGER DEFAULT 0,
    Period_84 INTEGER DEFAULT 0,
    Period_85 INTEGER DEFAULT 0,
    Period_86 INTEGER DEFAULT 0,
    Period_87 INTEGER DEFAULT 0,
    Period_88 INTEGER DEFAULT 0,
    Period_89 INTEGER DEFAULT 0,
    Period_90 INTEGER DEFAULT 0,
    Period_91 INTEGER DEFAULT 0,
    Period_92 INTEGER DEFAULT 0,
    Period_93 INTEGER DEFAULT 0,
    Period_94 INTEGER DEFAULT 0,
    Period_95 INTEGER DEFAULT 0,
    Period_96 INTEGER DEFAULT 0
);
CREATE INDEX Parameter_by_date_location_id ON Parameter ("Date", Location_Id);

-- Control figures per quarter hour; a Null value counts as 0. One row per date and location
-- in use (the writer deletes before it inserts).
CREATE TABLE Control (
    "Date" TEXT COLLATE NOCASE CHECK (datetime("Date") IS "Date"),
    Location_Id INTEGER,
    Period_1 REAL,
    Period_2 REAL,
    Period_3 REAL,
    Period_4 REAL,
    Period_5 REAL,
    Period_6 REAL,
    Period_7 REAL,
    Period_8 REAL,
    Period_9 REAL,
    Period_10 REAL,
    Period_11 REAL,
    Period_12 REAL,
    Period_13 REAL,
    Period_14 REAL,
    Period_15 REAL,
    Period_16 REAL,
    Period_17 REAL,
    Period_18 REAL,
    Period_19 REAL,
    Period_20 REAL,
    Period_21 REAL,
    Period_22 REAL,
    Period_23 REAL,
    Period_24 REAL,
    Period_25 REAL,
    Period_26 REAL,
    Period_27 REAL,
    Period_28 REAL,
    Period_29 REAL,
    Period_30 REAL,
    Period_31 REAL,
    Period_32 REAL,
    Period_33 REAL,
    Period_34 REAL,
    Period_35 REAL,
    Period_36 REAL,
    Period_37 REAL,
    Period_38 REAL,
    Period_39 REAL,
    Period_40 REAL,
    Period_41 REAL,
    Period_42 REAL,
    Period_43 REAL,
    Period_44 REAL,
    Period_45 REAL,
    Period_46 REAL,
    Period_47 REAL,
    Period_48 REAL,
    Period_49 REAL,
    Period_50 REAL,
    Period_51 REAL,
    Period_52 REAL,
    Period_53 REAL,
    Period_54 REAL,
    Period_55 REAL,
    Period_56 REAL,
    Period_57 REAL,
    Period_58 REAL,
    Period_59 REAL,
    Period_60 REAL,
    Period_61 REAL,
    Period_62 REAL,
    Period_63 REAL,
    Period_64 REAL,
    Period_65 REAL,
    Period_66 REAL,
    Period_67 REAL,
    Period_68 REAL,
    Period_69 REAL,
    Period_70 REAL,
    Period_71 REAL,
    Period_72 REAL,
    Period_73 REAL,
    Period_74 REAL,
    Period_75 REAL,
    Period_76 REAL,
    Period_77 REAL,
    Period_78 REAL,
    Period_79 REAL,
    Period_80 REAL,
    Period_81 REAL,
    Period_82 REAL,
    Period_83 REAL,
    Period_84 REAL,
    Period_85 REAL,
    Period_86 REAL,
    Period_87 REAL,
    Period_88 REAL,
    Period_89 REAL,
    Period_90 REAL,
    Period_91 REAL,
    Period_92 REAL,
    Period_93 REAL,
    Period_94 REAL,
    Period_95 REAL,
    Period_96 REAL
);
CREATE INDEX Control_by_date_location_id ON Control ("Date", Location_Id);

-- Addressed by date, location, class, job description and sequence number. Not declared unique:
-- the renumbering shifts numbers one row at a time.
CREATE TABLE required_shift (
    "date" TEXT COLLATE NOCASE CHECK (datetime("date") IS "date"),
    location_id INTEGER,
    class_id INTEGER,  -- 0 = any class
    job_description_id INTEGER,
    schedule_sequence_nr INTEGER,
    required_staff_count INTEGER,
    start_period INTEGER,
    start_time24hr TEXT COLLATE NOCASE,
    end_period INTEGER,
    end_time24hr TEXT COLLATE NOCASE,
    fulfilled_staff_count INTEGER DEFAULT 0,
    fulfilled INTEGER NOT NULL DEFAULT 0 CHECK (fulfilled IN (0, 1))
);
CREATE INDEX required_shift_by_address ON required_shift ("date", location_id, class_id, job_description_id, schedule_sequence_nr);

-- ------------------------------------------------------------------------------------------------
-- Work tables, emptied and refilled by the program
-- ------------------------------------------------------------------------------------------------

-- Scheduling candidates; the candidate order is an ORDER BY over these names.
CREATE TABLE employee_list (
    employee_id INTEGER,
    minimum_hours_per_week REAL,
    max_to_min_hours_per_week_ratio REAL,
    preferred_start_period INTEGER,
    preferred_end_period INTEGER,
    pay_rate INTEGER,
    skill_level INTEGER,
    total_definite_days_off INTEGER,
    total_allocated_hours REAL,
    unused_value INTEGER DEFAULT 0,  -- always 0
    require_minimum_hours_between_shifts INTEGER NOT NULL DEFAULT 0 CHECK (require_minimum_hours_between_shifts IN (0, 1)),
    minimum_hours_between_shifts REAL,
    hours_since_last_allocated_shift REAL
);

-- Filled by INSERT ... SELECT Employee_Id without a column list: keep the single column.
CREATE TABLE report_employee_id (
    Employee_Id INTEGER
);

CREATE TABLE Report_Line (
    Line_Nr INTEGER,
    line_text TEXT COLLATE NOCASE,
    week_day_nr INTEGER
);

-- Exactly one row, only ever updated.
CREATE TABLE report_roster_week_beginning (
    roster_week_beginning TEXT COLLATE NOCASE,  -- 'dd MMMM yyyy'
    current_location_name TEXT COLLATE NOCASE,
    "date" TEXT COLLATE NOCASE CHECK (datetime("date") IS "date"),
    first_day_nr INTEGER                        -- weekday the week starts on
);

CREATE TABLE report_monday (
    employee_Id INTEGER,
    "1_From" TEXT COLLATE NOCASE,     -- 'hh:nn' or '-'
    "1_To" TEXT COLLATE NOCASE,
    "2_From" TEXT COLLATE NOCASE,
    "2_To" TEXT COLLATE NOCASE,
    hours_on REAL,
    wages REAL,
    day_nr INTEGER,
    description TEXT COLLATE NOCASE   -- up to 10
);

CREATE TABLE report_tuesday (
    employee_Id INTEGER,
    "1_From" TEXT COLLATE NOCASE,     -- 'hh:nn' or '-'
    "1_To" TEXT COLLATE NOCASE,
    "2_From" TEXT COLLATE NOCASE,
    "2_To" TEXT COLLATE NOCASE,
    hours_on REAL,
    wages REAL,
    day_nr INTEGER,
    description TEXT COLLATE NOCASE   -- up to 10
);

CREATE TABLE report_wednesday (
    employee_Id INTEGER,
    "1_From" TEXT COLLATE NOCASE,     -- 'hh:nn' or '-'
    "1_To" TEXT COLLATE NOCASE,
    "2_From" TEXT COLLATE NOCASE,
    "2_To" TEXT COLLATE NOCASE,
    hours_on REAL,
    wages REAL,
    day_nr INTEGER,
    description TEXT COLLATE NOCASE   -- up to 10
);

CREATE TABLE report_thursday (
    employee_Id INTEGER,
    "1_From" TEXT COLLATE NOCASE,     -- 'hh:nn' or '-'
    "1_To" TEXT COLLATE NOCASE,
    "2_From" TEXT COLLATE NOCASE,
    "2_To" TEXT COLLATE NOCASE,
    hours_on REAL,
    wages REAL,
    day_nr INTEGER,
    description TEXT COLLATE NOCASE   -- up to 10
);

CREATE TABLE report_friday (
    employee_Id INTEGER,
    "1_From" TEXT COLLATE NOCASE,     -- 'hh:nn' or '-'
    "1_To" TEXT COLLATE NOCASE,
    "2_From" TEXT COLLATE NOCASE,
    "2_To" TEXT COLLATE NOCASE,
    hours_on REAL,
    wages REAL,
    day_nr INTEGER,
    description TEXT COLLATE NOCASE   -- up to 10
);

CREATE TABLE report_saturday (
    employee_Id INTEGER,
    "1_From" TEXT COLLATE NOCASE,     -- 'hh:nn' or '-'
    "1_To" TEXT COLLATE NOCASE,
    "2_From" TEXT COLLATE NOCASE,
    "2_To" TEXT COLLATE NOCASE,
    hours_on REAL,
    wages REAL,
    day_nr INTEGER,
    description TEXT COLLATE NOCASE   -- up to 10
);

CREATE TABLE report_sunday (
    employee_Id INTEGER,
    "1_From" TEXT COLLATE NOCASE,     -- 'hh:nn' or '-'
    "1_To" TEXT COLLATE NOCASE,
    "2_From" TEXT COLLATE NOCASE,
    "2_To" TEXT COLLATE NOCASE,
    hours_on REAL,
    wages REAL,
    day_nr INTEGER,
    description TEXT COLLATE NOCASE   -- up to 10
);

CREATE TABLE report_total_hours (
    Employee_Id INTEGER,
    Hours REAL
);

CREATE TABLE report_control_totals (
    Day_1 REAL,
    Day_2 REAL,
    Day_3 REAL,
    Day_4 REAL,
    Day_5 REAL,
    Day_6 REAL,
    Day_7 REAL
);

CREATE TABLE report_gannt (
    Day_Nr INTEGER,
    Location_Id INTEGER,
    Employee_Id INTEGER,
    Job_Description_Id INTEGER,
    "1" TEXT COLLATE NOCASE,  -- ' ' or '*'
    "2" TEXT COLLATE NOCASE,
    "3" TEXT COLLATE NOCASE,
    "4" TEXT COLLATE NOCASE,
    "5" TEXT COLLATE NOCASE,
    "6" TEXT COLLATE NOCASE,
    "7" TEXT COLLATE NOCASE,
    "8" TEXT COLLATE NOCASE,
    "9" TEXT COLLATE NOCASE,
    "10" TEXT COLLATE NOCASE,
    "11" TEXT COLLATE NOCASE,
    "12" TEXT COLLATE NOCASE,
    "13" TEXT COLLATE NOCASE,
    "14" TEXT COLLATE NOCASE,
    "15" TEXT COLLATE NOCASE,
    "16" TEXT COLLATE NOCASE,
    "17" TEXT COLLATE NOCASE,
    "18" TEXT COLLATE NOCASE,
    "19" TEXT COLLATE NOCASE,
    "20" TEXT COLLATE NOCASE,
    "21" TEXT COLLATE NOCASE,
    "22" TEXT COLLATE NOCASE,
    "23" TEXT COLLATE NOCASE,
    "24" TEXT COLLATE NOCASE,
    "25" TEXT COLLATE NOCASE,
    "26" TEXT COLLATE NOCASE,
    "27" TEXT COLLATE NOCASE,
    "28" TEXT COLLATE NOCASE,
    "29" TEXT COLLATE NOCASE,
    "30" TEXT COLLATE NOCASE,
    "31" TEXT COLLATE NOCASE,
    "32" TEXT COLLATE NOCASE,
    "33" TEXT COLLATE NOCASE,
    "34" TEXT COLLATE NOCASE,
    "35" TEXT COLLATE NOCASE,
    "36" TEXT COLLATE NOCASE,
    "37" TEXT COLLATE NOCASE,
    "38" TEXT COLLATE NOCASE,
    "39" TEXT COLLATE NOCASE,
    "40" TEXT COLLATE NOCASE,
    "41" TEXT COLLATE NOCASE,
    "42" TEXT COLLATE NOCASE,
    "43" TEXT COLLATE NOCASE,
    "44" TEXT COLLATE NOCASE,
    "45" TEXT COLLATE NOCASE,
    "46" TEXT COLLATE NOCASE,
    "47" TEXT COLLATE NOCASE,
    "48" TEXT COLLATE NOCASE,
    "49" TEXT COLLATE NOCASE,
    "50" TEXT COLLATE NOCASE,
    "51" TEXT COLLATE NOCASE,
    "52" TEXT COLLATE NOCASE,
    "53" TEXT COLLATE NOCASE,
    "54" TEXT COLLATE NOCASE,
    "55" TEXT COLLATE NOCASE,
    "56" TEXT COLLATE NOCASE,
    "57" TEXT COLLATE NOCASE,
    "58" TEXT COLLATE NOCASE,
    "59" TEXT COLLATE NOCASE,
    "60" TEXT COLLATE NOCASE,
    "61" TEXT COLLATE NOCASE,
    "62" TEXT COLLATE NOCASE,
    "63" TEXT COLLATE NOCASE,
    "64" TEXT COLLATE NOCASE,
    "65" TEXT COLLATE NOCASE,
    "66" TEXT COLLATE NOCASE,
    "67" TEXT COLLATE NOCASE,
    "68" TEXT COLLATE NOCASE,
    "69" TEXT COLLATE NOCASE,
    "70" TEXT COLLATE NOCASE,
    "71" TEXT COLLATE NOCASE,
    "72" TEXT COLLATE NOCASE,
    "73" TEXT COLLATE NOCASE,
    "74" TEXT COLLATE NOCASE,
    "75" TEXT COLLATE NOCASE,
    "76" TEXT COLLATE NOCASE,
    "77" TEXT COLLATE NOCASE,
    "78" TEXT COLLATE NOCASE,
    "79" TEXT COLLATE NOCASE,
    "80" TEXT COLLATE NOCASE,
    "81" TEXT COLLATE NOCASE,
    "82" TEXT COLLATE NOCASE,
    "83" TEXT COLLATE NOCASE,
    "84" TEXT COLLATE NOCASE,
    "85" TEXT COLLATE NOCASE,
    "86" TEXT COLLATE NOCASE,
    "87" TEXT COLLATE NOCASE,
    "88" TEXT COLLATE NOCASE,
    "89" TEXT COLLATE NOCASE,
    "90" TEXT COLLATE NOCASE,
    "91" TEXT COLLATE NOCASE,
    "92" TEXT COLLATE NOCASE,
    "93" TEXT COLLATE NOCASE,
    "94" TEXT COLLATE NOCASE,
    "95" TEXT COLLATE NOCASE,
    "96" TEXT COLLATE NOCASE
);

CREATE TABLE report_gannt_actual_tallies (
    Day_Nr INTEGER,
    Location_Id INTEGER,
    "1" INTEGER,
    "2" INTEGER,
    "3" INTEGER,
    "4" INTEGER,
    "5" INTEGER,
    "6" INTEGER,
    "7" INTEGER,
    "8" INTEGER,
    "9" INTEGER,
    "10" INTEGER,
    "11" INTEGER,
    "12" INTEGER,
    "13" INTEGER,
    "14" INTEGER,
    "15" INTEGER,
    "16" INTEGER,
    "17" INTEGER,
    "18" INTEGER,
    "19" INTEGER,
    "20" INTEGER,
    "21" INTEGER,
    "22" INTEGER,
    "23" INTEGER,
    "24" INTEGER,
    "25" INTEGER,
    "26" INTEGER,
    "27" INTEGER,
    "28" INTEGER,
    "29" INTEGER,
    "30" INTEGER,
    "31" INTEGER,
    "32" INTEGER,
    "33" INTEGER,
    "34" INTEGER,
    "35" INTEGER,
    "36" INTEGER,
    "37" INTEGER,
    "38" INTEGER,
    "39" INTEGER,
    "40" INTEGER,
    "41" INTEGER,
    "42" INTEGER,
    "43" INTEGER,
    "44" INTEGER,
    "45" INTEGER,
    "46" INTEGER,
    "47" INTEGER,
    "48" INTEGER
);

CREATE TABLE report_gannt_allocated_tallies (
    Day_Nr INTEGER,
    Job_Description_Id INTEGER,
    Location_Id INTEGER,
    "1" REAL,  -- may be fractional
    "2" REAL,
    "3" REAL,
    "4" REAL,
    "5" REAL,
    "6" REAL,
    "7" REAL,
    "8" REAL,
    "9" REAL,
    "10" REAL,
    "11" REAL,
    "12" REAL,
    "13" REAL,
    "14" REAL,
    "15" REAL,
    "16" REAL,
    "17" REAL,
    "18" REAL,
    "19" REAL,
    "20" REAL,
    "21" REAL,
    "22" REAL,
    "23" REAL,
    "24" REAL,
    "25" REAL,
    "26" REAL,
    "27" REAL,
    "28" REAL,
    "29" REAL,
    "30" REAL,
    "31" REAL,
    "32" REAL,
    "33" REAL,
    "34" REAL,
    "35" REAL,
    "36" REAL,
    "37" REAL,
    "38" REAL,
    "39" REAL,
    "40" REAL,
    "41" REAL,
    "42" REAL,
    "43" REAL,
    "44" REAL,
    "45" REAL,
    "46" REAL,
    "47" REAL,
    "48" REAL
);

-- Exactly one row of hour captions, only ever updated.
CREATE TABLE report_gannt_hours (
    "1" TEXT COLLATE NOCASE,
    "2" TEXT COLLATE NOCASE,
    "3" TEXT COLLATE NOCASE,
    "4" TEXT COLLATE NOCASE,
    "5" TEXT COLLATE NOCASE,
    "6" TEXT COLLATE NOCASE,
    "7" TEXT COLLATE NOCASE,
    "8" TEXT COLLATE NOCASE,
    "9" TEXT COLLATE NOCASE,
    "10" TEXT COLLATE NOCASE,
    "11" TEXT COLLATE NOCASE,
    "12" TEXT COLLATE NOCASE,
    "13" TEXT COLLATE NOCASE,
    "14" TEXT COLLATE NOCASE,
    "15" TEXT COLLATE NOCASE,
    "16" TEXT COLLATE NOCASE,
    "17" TEXT COLLATE NOCASE,
    "18" TEXT COLLATE NOCASE,
    "19" TEXT COLLATE NOCASE,
    "20" TEXT COLLATE NOCASE,
    "21" TEXT COLLATE NOCASE,
    "22" TEXT COLLATE NOCASE,
    "23" TEXT COLLATE NOCASE,
    "24" TEXT COLLATE NOCASE
);

CREATE TABLE report_variance (
    Dummy_Sort_Field INTEGER,
    Day_Nr INTEGER,
    Allocated_Hours REAL,
    Actual_Hours REAL,
    Variance REAL
);

CREATE TABLE report_timeslot_description (
    employee_id INTEGER,
    sequence_nr INTEGER,
    day1_start TEXT COLLATE NOCASE,         -- 'hh:nn' or empty
    day1_finish TEXT COLLATE NOCASE,
    day1_description1 TEXT COLLATE NOCASE,  -- location name
    day1_description2 TEXT COLLATE NOCASE,  -- job description
    day2_start TEXT COLLATE NOCASE,
    day2_finish TEXT COLLATE NOCASE,
    day2_description1 TEXT COLLATE NOCASE,
    day2_description2 TEXT COLLATE NOCASE,
    day3_start TEXT COLLATE NOCASE,
    day3_finish TEXT COLLATE NOCASE,
    day3_description1 TEXT COLLATE NOCASE,
    day3_description2 TEXT COLLATE NOCASE,
    day4_start TEXT COLLATE NOCASE,
    day4_finish TEXT COLLATE NOCASE,
    day4_description1 TEXT COLLATE NOCASE,
    day4_description2 TEXT COLLATE NOCASE,
    day5_start TEXT COLLATE NOCASE,
    day5_finish TEXT COLLATE NOCASE,
    day5_description1 TEXT COLLATE NOCASE,
    day5_description2 TEXT COLLATE NOCASE,
    day6_start TEXT COLLATE NOCASE,
    day6_finish TEXT COLLATE NOCASE,
    day6_description1 TEXT COLLATE NOCASE,
    day6_description2 TEXT COLLATE NOCASE,
    day7_start TEXT COLLATE NOCASE,
    day7_finish TEXT COLLATE NOCASE,
    day7_description1 TEXT COLLATE NOCASE,
    day7_description2 TEXT COLLATE NOCASE
);

-- ------------------------------------------------------------------------------------------------
-- Interchange tables
-- ------------------------------------------------------------------------------------------------

-- Payroll export rows for the accounting package: one number, then fourteen texts, by position.
CREATE TABLE report_myop_exp (
    line_flag INTEGER,         -- always 0
    employee_number TEXT COLLATE NOCASE,
    blank_3 TEXT COLLATE NOCASE,
    employee_name TEXT COLLATE NOCASE,
    department_code TEXT COLLATE NOCASE,
    blank_6 TEXT COLLATE NOCASE,
    blank_7 TEXT COLLATE NOCASE,
    pay_type TEXT COLLATE NOCASE,
    hours TEXT COLLATE NOCASE,
    units TEXT COLLATE NOCASE,
    rate TEXT COLLATE NOCASE,  -- '##0.0000'
    blank_12 TEXT COLLATE NOCASE,
    blank_13 TEXT COLLATE NOCASE,
    blank_14 TEXT COLLATE NOCASE,
    blank_15 TEXT COLLATE NOCASE
);

-- Punches of the time-and-attendance imports; they accumulate across imports.
CREATE TABLE Clock_In (
    Employee_Number INTEGER,  -- four digits
    Date_Time TEXT COLLATE NOCASE CHECK (datetime(Date_Time) IS Date_Time),
    Punch_Code INTEGER,       -- 1 start of work, 2 break, 3 punch out
    Error_Code INTEGER
);
CREATE INDEX Clock_In_by_employee_number_date_time ON Clock_In (Employee_Number, Date_Time);

-- Staging for one import: emptied before every import. Same shape as Clock_In.
CREATE TABLE timeclock (
    Employee_Number INTEGER,
    Date_Time TEXT COLLATE NOCASE CHECK (datetime(Date_Time) IS Date_Time),
    Punch_Code INTEGER,
    Error_Code INTEGER
);
