-- The sample database: a small cafe-bakery business with three sites, for trying the program
-- out. Runs after the schema and the shipped rows. Dates fall in the week the file is built
-- (weeks start on Monday), so a new sample always opens on a populated roster week. The builder
-- puts the day of building into the temporary table build_clock (tests put their fixed day there).
-- This week's Monday is date(today, 'weekday 0', '-6 days'): the coming Sunday (today, on a
-- Sunday) less six days. ('weekday 1' would move a Monday on to the next week.)

-- ------------------------------------------------------------------------------------------------
-- Options that differ from a new program database
-- ------------------------------------------------------------------------------------------------

UPDATE User_Preferences SET Preference_Nr = -1 WHERE Preference_Type = 'Use Demo Database';
UPDATE User_Preferences SET Preference_Nr = 1 WHERE Preference_Type = 'Last_Location';
UPDATE reference_field_value SET Data = 'EMPLOYEE-HOSPITALITY' WHERE reference_table_id = 5 AND reference_field_Id = 2;

-- ------------------------------------------------------------------------------------------------
-- Organisation
-- ------------------------------------------------------------------------------------------------

-- The first three characters of a cost centre go into the payroll file.
INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre) VALUES
    (1, 'Harbour Street Bakehouse', 'HARB', '101 Harbour Street'),
    (2, 'Market Square Cafe', 'MKTSQ', '102 Market Square'),
    (3, 'Station Kiosk', 'STN', '103 Central Station');

INSERT INTO Department (Department_Id, Department_Name, Department_Code) VALUES
    (1, 'Bakery', 'BAK'),
    (2, 'Front of House', 'FOH'),
    (3, 'Kitchen', 'KIT'),
    (4, 'Management', 'MGT');

-- The bakery and its kitchen work from Harbour Street; the counters and management everywhere.
INSERT INTO Department_Location (Department_Id, Location_Id) VALUES
    (1, 1),
    (2, 1),
    (2, 2),
    (2, 3),
    (3, 1),
    (3, 2),
    (4, 1),
    (4, 2),
    (4, 3);

-- Personal information kept for every employee: a phone number and an emergency contact.
INSERT INTO reference_field (reference_table_id, reference_field_Id, reference_field_Label, reference_data_type_Id, Cardinality, Required, system) VALUES
    (1, 2, 'Phone', 1, 20, 0, 0),
    (1, 3, 'Emergency Contact', 1, 60, 0, 0);

INSERT INTO Department_Type (Department_Id, reference_data_type_id_1, reference_data_type_id_2, reference_data_type_id_3,
                             reference_data_type_id_4, reference_data_type_id_5, reference_data_type_id_6,
                             reference_data_type_id_7, reference_data_type_id_8, reference_data_type_id_9,
                             reference_data_type_id_10) VALUES
    (1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0),
    (2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0),
    (3, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0),
    (4, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0);

-- ------------------------------------------------------------------------------------------------
-- Classes, job descriptions and pay
-- ------------------------------------------------------------------------------------------------

-- Shifts longer than Hrs_Before_Break need a compulsory break of half an hour, so a full-timer's
-- eight-hour shift is 7.5 hours' work, the class's day minimum. The weekly minimums are what this
-- week can give everyone of the class: full-timers 30 hours, four such days (Tom, off on Mondays
-- and on leave on Thursday and Friday, has four days to work); part-timers 12 hours, three days of
-- their four-hour day minimum, as their preferred rule of three days in seven allows. Full-timers
-- work standing shifts kept on purpose, since scheduling by workforce requirements books two to
-- five hours at a time, shorter than their day; cutting back stops at their day minimum and the
-- weekly maximum of 38 leaves room for what extending adds within their availability. Penalties
-- are percentages of the base rate; casuals carry their loading in the rate itself.
INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Week, Min_Hrs_Week, Max_Hrs_Day, Min_Hrs_Day,
                   Hrs_Before_Break, Length_Of_Compulsory_Break, Saturday_Penalty, Sunday_Penalty,
                   Public_Holiday_Penalty, Overtime_Penalty, General_Penalty, Penalty_Override, Hours_Between_Shifts,
                   has_compulsory_break, optimal_minimum_hours, optimal_maximum_hours, optimal_mean_hours,
                   standard_deviation, require_minimum_hours_between_shifts, minimum_hours_between_shifts) VALUES
    (1, 'Full Time', 'FT', 38, 30, 10, 7.5, 5, 0.5, 125, 150, 250, 150, 100, 0, 10, 1, 7.5, 8, 7.5, 0.5, 1, 10),
    (2, 'Part Time', 'PT', 30, 12, 8, 4, 5, 0.5, 125, 150, 250, 150, 100, 0, 10, 1, 4, 7, 5.5, 1, 1, 10),
    (3, 'Casual', 'CAS', 38, 0, 8, 3, 5, 0.5, 120, 140, 200, 150, 100, 0, 10, 1, 3, 8, 5, 1.5, 0, 0),
    (4, 'Junior', 'JNR', 25, 0, 6, 3, 4, 0.5, 125, 150, 250, 150, 100, 0, 10, 1, 3, 6, 4, 1, 1, 12);

INSERT INTO Department_Class (Department_Id, Class_Id) VALUES
    (1, 1),
    (1, 2),
    (2, 1),
    (2, 2),
    (2, 3),
    (2, 4),
    (3, 1),
    (3, 3),
    (4, 1);

-- At most Maximum_Days worked within For_Duration days; the preferred rule asks for fewer.
INSERT INTO Work_Rules (Class_Id, Maximum_Days, For_Duration, Preference_Work_Rule) VALUES
    (1, 5, 7, 0),
    (2, 4, 7, 0),
    (2, 3, 7, 1),
    (3, 6, 7, 0),
    (4, 4, 7, 0);

-- Overtime bands per class: the first Duration hours beyond the day's maximum at Penalty, and so on.
INSERT INTO Overtime_Type (Class_Id, Sequence_Nr, Duration, Penalty, Overtime_Code) VALUES
    (1, 1, 2, 150, 'FT-OT1'),
    (1, 2, 10, 200, 'FT-OT2'),
    (2, 1, 2, 150, 'PT-OT1'),
    (2, 2, 10, 200, 'PT-OT2'),
    (3, 1, 12, 150, 'CAS-OT1');

INSERT INTO Job_Description (Job_Description_Id, Description) VALUES
    (1, 'Baker'),
    (2, 'Pastry Cook'),
    (3, 'Barista'),
    (4, 'Counter Service'),
    (5, 'Kitchen Hand'),
    (6, 'Cook'),
    (7, 'Shift Supervisor');

-- Hourly rates in cents, per class and job description.
INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate) VALUES
    (1, 1, 2860),
    (1, 2, 2940),
    (1, 3, 2610),
    (1, 4, 2520),
    (1, 5, 2480),
    (1, 6, 2890),
    (1, 7, 3150),
    (2, 1, 2860),
    (2, 2, 2940),
    (2, 3, 2610),
    (2, 4, 2520),
    (2, 5, 2480),
    (2, 6, 2890),
    (3, 3, 3260),
    (3, 4, 3150),
    (3, 5, 3100),
    (3, 6, 3610),
    (4, 3, 1570),
    (4, 4, 1510),
    (4, 5, 1490);

-- Staffing rules for the weighting import at Harbour Street, for any class: one staff member per
-- period for each block of sales, at least one.
INSERT INTO Weighting (location_id, class_id, job_description_id, control_value, weighting, minimum) VALUES
    (1, 0, 3, 120, 1.0, 1),
    (1, 0, 4, 150, 1.0, 1);

-- ------------------------------------------------------------------------------------------------
-- Staff
-- ------------------------------------------------------------------------------------------------

-- Employee numbers are four digits, as the time clock punches them. Pay_Rate is the class rate of
-- the primary job description. Scheduling by workforce requirements books shifts of two to five
-- hours, shorter than a full-timer's day, so the full-timers keep their bookings when a week is
-- scheduled (Retain_Bookings_On_Auto_Roster) and both methods fill the rest of the week with
-- part-timers, casuals and juniors: Oliver, a part-time baker for Friday to Sunday, Aisha, who
-- bakes as well as making pastry, and Jack, a casual kitchen hand who also cooks and serves at the
-- counter. When the job descriptions are scheduled one after another, Barista's run books Liam,
-- Emily and Ethan, whom Counter Service needs too on Thursday and Friday: Friday's counter, without
-- Robert, asks for three people in the daytime, one of them for a three-hour shift that only
-- casuals and juniors work. Noah, a casual at the counter in school hours, and Jack are the
-- counter staff those days still have. Barista's Wednesday shift from six to one, on Sophie's day
-- off, is longer than a junior's day and shorter than a full-timer's: Emily works it, but when
-- Counter Service is scheduled first it books her on Friday and Saturday, and Barista's Monday and
-- Tuesday then give her the last of her four days. Grace, free on Wednesday mornings from six to
-- one, is the barista that shift still has.
INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, Class_Id, Description_Id, Pay_Rate,
                      Definite_Day_Off_1, Definite_Day_Off_2, Definite_Day_Off_3, Definite_Day_Off_4,
                      Definite_Day_Off_5, Definite_Day_Off_6, Definite_Day_Off_7,
                      Preferred_Day_Off_1, Preferred_Day_Off_2, Preferred_Day_Off_3, Preferred_Day_Off_4,
                      Preferred_Day_Off_5, Preferred_Day_Off_6, Preferred_Day_Off_7,
                      Unused_Text, General_1, General_2, Retain_Bookings_On_Auto_Roster, Total_Definite_Days_Off,
                      cti_agent_id) VALUES
    (1, 1, 'Margaret Holloway', '1001', 1, 1, 2860, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, '', '0412 555 101', 'Peter Holloway (husband) 0412 555 901', 1, 1, ''),
    (2, 1, 'Tom Fitzgerald', '1002', 1, 1, 2860, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '0412 555 102', '', 1, 1, ''),
    (3, 1, 'Aisha Rahman', '1003', 2, 2, 2940, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, '', '0412 555 103', 'Farid Rahman (brother) 0412 555 903', 0, 2, ''),
    (4, 2, 'Daniel Okafor', '1004', 1, 7, 3150, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, '', '0412 555 104', '', 1, 2, ''),
    (5, 2, 'Sophie Laurent', '1005', 1, 3, 2610, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, '', '0412 555 105', 'Claire Laurent (mother) 0412 555 905', 1, 1, ''),
    (6, 2, 'Liam Brennan', '1006', 2, 4, 2520, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, '', '0412 555 106', '', 0, 1, ''),
    (7, 2, 'Grace Whitfield', '1007', 3, 3, 3260, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, '', '0412 555 107', '', 0, 0, ''),
    (8, 2, 'Mateo Alvarez', '1008', 3, 4, 3150, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '0412 555 108', '', 0, 2, ''),
    (9, 2, 'Chloe Nguyen', '1009', 4, 4, 1510, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, '', '0412 555 109', 'Linh Nguyen (mother) 0412 555 909', 0, 0, ''),
    (10, 2, 'Ethan Clarke', '1010', 4, 3, 1570, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '0412 555 110', 'Susan Clarke (mother) 0412 555 910', 0, 2, ''),
    (11, 3, 'Priya Sharma', '1011', 1, 6, 2890, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, '', '0412 555 111', '', 1, 2, ''),
    (12, 3, 'Jack Morrison', '1012', 3, 5, 3100, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, '', '0412 555 112', '', 0, 1, ''),
    (13, 3, 'Hannah Kowalski', '1013', 3, 6, 3610, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, '', '0412 555 113', '', 0, 1, ''),
    (14, 4, 'Robert Ashdown', '1014', 1, 7, 3150, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, '', '0412 555 114', '', 1, 2, ''),
    (15, 2, 'Emily Tran', '1015', 2, 3, 2610, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, '', '0412 555 115', '', 0, 1, ''),
    (16, 1, 'Oliver Grant', '1016', 2, 1, 2860, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '0412 555 116', '', 0, 4, ''),
    (17, 2, 'Noah Patel', '1017', 3, 4, 3150, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, '', '0412 555 117', 'Anjali Patel (wife) 0412 555 917', 0, 2, '');

-- What each employee can do; the primary job description always has a row.
INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, Job_Description, Skill_Level) VALUES
    (1, 1, 'Baker', 5),
    (1, 2, 'Pastry Cook', 3),
    (2, 1, 'Baker', 4),
    (3, 2, 'Pastry Cook', 4),
    (3, 1, 'Baker', 2),
    (4, 7, 'Shift Supervisor', 5),
    (4, 3, 'Barista', 4),
    (4, 4, 'Counter Service', 4),
    (5, 3, 'Barista', 5),
    (5, 4, 'Counter Service', 3),
    (6, 4, 'Counter Service', 3),
    (6, 3, 'Barista', 2),
    (7, 3, 'Barista', 3),
    (7, 4, 'Counter Service', 3),
    (8, 4, 'Counter Service', 2),
    (8, 5, 'Kitchen Hand', 2),
    (9, 4, 'Counter Service', 1),
    (10, 3, 'Barista', 2),
    (10, 4, 'Counter Service', 2),
    (11, 6, 'Cook', 5),
    (11, 5, 'Kitchen Hand', 3),
    (12, 5, 'Kitchen Hand', 3),
    (12, 6, 'Cook', 2),
    (12, 4, 'Counter Service', 2),
    (13, 6, 'Cook', 3),
    (13, 5, 'Kitchen Hand', 3),
    (14, 7, 'Shift Supervisor', 5),
    (14, 4, 'Counter Service', 3),
    (15, 3, 'Barista', 4),
    (15, 4, 'Counter Service', 3),
    (16, 1, 'Baker', 3),
    (17, 4, 'Counter Service', 3);

-- Weekly availability, one row per range and weekday, leaving out definite days off. Grace is
-- free in two blocks on weekdays, the morning one longer on Wednesdays, Chloe only after school,
-- Noah in school hours, Oliver from Friday to Sunday. Weekly rows carry the date 1 January 2005;
-- the date-times hold the range's times on that date. Periods are quarter hours from midnight:
-- 'hh.nn' starts period hh * 4 + nn / 15 + 1 and ends period hh * 4 + nn / 15.
WITH weekday(day_nr) AS (VALUES (1), (2), (3), (4), (5), (6), (7)),
     availability(employee_id, first_day, last_day, start_time24hr, end_time24hr) AS (VALUES
         (1, 1, 7, '04.00', '13.00'),
         (2, 1, 7, '04.00', '13.00'),
         (3, 1, 7, '05.00', '12.00'),
         (4, 1, 7, '06.00', '16.00'),
         (5, 1, 7, '06.00', '15.00'),
         (6, 1, 7, '07.00', '14.00'),
         (7, 1, 2, '07.00', '11.00'),
         (7, 3, 3, '06.00', '13.00'),
         (7, 4, 5, '07.00', '11.00'),
         (7, 1, 5, '15.00', '19.00'),
         (7, 6, 7, '07.00', '19.00'),
         (8, 1, 7, '09.00', '18.00'),
         (9, 1, 5, '15.00', '19.00'),
         (9, 6, 7, '07.00', '17.00'),
         (10, 1, 7, '06.00', '14.00'),
         (11, 1, 7, '06.00', '15.00'),
         (12, 1, 7, '07.00', '15.00'),
         (13, 1, 7, '10.00', '20.00'),
         (14, 1, 7, '07.00', '17.00'),
         (15, 1, 7, '06.00', '13.00'),
         (16, 5, 7, '04.00', '13.00'),
         (17, 1, 5, '09.00', '15.00'))
INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, print_text_start, print_text_end,
                              start_time24hr, end_time24hr, use_date, "date", use_defined_shift, defined_shift_id,
                              start_datetime, end_datetime)
SELECT a.employee_id, d.day_nr,
       CAST(substr(a.start_time24hr, 1, 2) AS INTEGER) * 4 + CAST(substr(a.start_time24hr, 4, 2) AS INTEGER) / 15 + 1,
       CAST(substr(a.end_time24hr, 1, 2) AS INTEGER) * 4 + CAST(substr(a.end_time24hr, 4, 2) AS INTEGER) / 15,
       '', '', a.start_time24hr, a.end_time24hr, 0, '2005-01-01 00:00:00', 0, 0,
       '2005-01-01 ' || replace(a.start_time24hr, '.', ':') || ':00',
       '2005-01-01 ' || replace(a.end_time24hr, '.', ':') || ':00'
  FROM availability a
  JOIN weekday d ON d.day_nr BETWEEN a.first_day AND a.last_day
  JOIN Employee e ON e.Employee_Id = a.employee_id
 WHERE CASE d.day_nr WHEN 1 THEN e.Definite_Day_Off_1 WHEN 2 THEN e.Definite_Day_Off_2
                     WHEN 3 THEN e.Definite_Day_Off_3 WHEN 4 THEN e.Definite_Day_Off_4
                     WHEN 5 THEN e.Definite_Day_Off_5 WHEN 6 THEN e.Definite_Day_Off_6
                     ELSE e.Definite_Day_Off_7 END = 0
 ORDER BY a.employee_id, d.day_nr, a.start_time24hr;

-- Mateo can only come in from noon this Thursday: a dated range replaces his weekly one that day.
WITH week(monday) AS (SELECT date((SELECT today FROM build_clock), 'weekday 0', '-6 days'))
INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, print_text_start, print_text_end,
                              start_time24hr, end_time24hr, use_date, "date", use_defined_shift, defined_shift_id,
                              start_datetime, end_datetime)
SELECT 8, 4, 49, 72, '', '', '12.00', '18.00', 1, date(monday, '+3 days') || ' 00:00:00', 0, 0,
       date(monday, '+3 days') || ' 12:00:00', date(monday, '+3 days') || ' 18:00:00'
  FROM week;

-- Sophie has every second Wednesday off, from this week's; the rule's leave row for it is below.
WITH week(monday) AS (SELECT date((SELECT today FROM build_clock), 'weekday 0', '-6 days'))
INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, start_date, next_date)
SELECT 5, 3, 2, date(monday, '+2 days') || ' 00:00:00', date(monday, '+2 days') || ' 00:00:00' FROM week;

-- Leave: days counted from this week's Monday; both ends are days on leave.
WITH week(monday) AS (SELECT date((SELECT today FROM build_clock), 'weekday 0', '-6 days')),
     absence(employee_id, first_day, last_day, rationale, alternate_day_off) AS (VALUES
         (2, 3, 4, 'Annual Leave', 0),
         (3, 1, 1, 'Dentist Appointment', 0),
         (5, 2, 2, 'Alternate Day Off', 1),
         (13, 21, 34, 'Annual Leave', 0),
         (14, -7, -5, 'Training Course', 0))
INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off)
SELECT a.employee_id, date(w.monday, a.first_day || ' days') || ' 00:00:00',
       date(w.monday, a.last_day || ' days') || ' 00:00:00', a.rationale, a.alternate_day_off
  FROM absence a, week w;

-- ------------------------------------------------------------------------------------------------
-- Roster week at Harbour Street
-- ------------------------------------------------------------------------------------------------

-- Workforce requirements for every day of this week, per job description for any class; days are
-- counted from this week's Monday. Each pattern gives the staff needed in each hour from midnight
-- (24 digits), repeated over the hour's four quarter-hour periods. A third baker from 5 to 10 on
-- Wednesday and Thursday and a second one from 5 to 11 at the weekend are the hours of Aisha's and
-- Oliver's required shifts below, so that both methods offer the part-timers the same work.
-- Cooks are not needed at weekends.
WITH week(monday) AS (SELECT date((SELECT today FROM build_clock), 'weekday 0', '-6 days')),
     weekday(day_offset) AS (VALUES (0), (1), (2), (3), (4), (5), (6)),
     requirement(job_description_id, first_day, last_day, h) AS (VALUES
         (1, 0, 1, '000022222222200000000000'),
         (1, 2, 3, '000023333322200000000000'),
         (1, 4, 4, '000022222222200000000000'),
         (1, 5, 6, '000012222221000000000000'),
         (3, 0, 4, '000000222221111000000000'),
         (3, 5, 6, '000000011111111000000000'),
         (4, 0, 4, '000000011222221111000000'),
         (4, 5, 6, '000000011111111110000000'),
         (6, 0, 4, '000000111111111000000000'))
INSERT INTO Parameter ("Date", Class_Id, Job_Description_Id, Location_Id,
                       Period_1, Period_2, Period_3, Period_4,
                       Period_5, Period_6, Period_7, Period_8,
                       Period_9, Period_10, Period_11, Period_12,
                       Period_13, Period_14, Period_15, Period_16,
                       Period_17, Period_18, Period_19, Period_20,
                       Period_21, Period_22, Period_23, Period_24,
                       Period_25, Period_26, Period_27, Period_28,
                       Period_29, Period_30, Period_31, Period_32,
                       Period_33, Period_34, Period_35, Period_36,
                       Period_37, Period_38, Period_39, Period_40,
                       Period_41, Period_42, Period_43, Period_44,
                       Period_45, Period_46, Period_47, Period_48,
                       Period_49, Period_50, Period_51, Period_52,
                       Period_53, Period_54, Period_55, Period_56,
                       Period_57, Period_58, Period_59, Period_60,
                       Period_61, Period_62, Period_63, Period_64,
                       Period_65, Period_66, Period_67, Period_68,
                       Period_69, Period_70, Period_71, Period_72,
                       Period_73, Period_74, Period_75, Period_76,
                       Period_77, Period_78, Period_79, Period_80,
                       Period_81, Period_82, Period_83, Period_84,
                       Period_85, Period_86, Period_87, Period_88,
                       Period_89, Period_90, Period_91, Period_92,
                       Period_93, Period_94, Period_95, Period_96)
SELECT date(w.monday, '+' || d.day_offset || ' days') || ' 00:00:00', 0, r.job_description_id, 1,
       substr(r.h, 1, 1) + 0, substr(r.h, 1, 1) + 0, substr(r.h, 1, 1) + 0, substr(r.h, 1, 1) + 0,
       substr(r.h, 2, 1) + 0, substr(r.h, 2, 1) + 0, substr(r.h, 2, 1) + 0, substr(r.h, 2, 1) + 0,
       substr(r.h, 3, 1) + 0, substr(r.h, 3, 1) + 0, substr(r.h, 3, 1) + 0, substr(r.h, 3, 1) + 0,
       substr(r.h, 4, 1) + 0, substr(r.h, 4, 1) + 0, substr(r.h, 4, 1) + 0, substr(r.h, 4, 1) + 0,
       substr(r.h, 5, 1) + 0, substr(r.h, 5, 1) + 0, substr(r.h, 5, 1) + 0, substr(r.h, 5, 1) + 0,
       substr(r.h, 6, 1) + 0, substr(r.h, 6, 1) + 0, substr(r.h, 6, 1) + 0, substr(r.h, 6, 1) + 0,
       substr(r.h, 7, 1) + 0, substr(r.h, 7, 1) + 0, substr(r.h, 7, 1) + 0, substr(r.h, 7, 1) + 0,
       substr(r.h, 8, 1) + 0, substr(r.h, 8, 1) + 0, substr(r.h, 8, 1) + 0, substr(r.h, 8, 1) + 0,
       substr(r.h, 9, 1) + 0, substr(r.h, 9, 1) + 0, substr(r.h, 9, 1) + 0, substr(r.h, 9, 1) + 0,
       substr(r.h, 10, 1) + 0, substr(r.h, 10, 1) + 0, substr(r.h, 10, 1) + 0, substr(r.h, 10, 1) + 0,
       substr(r.h, 11, 1) + 0, substr(r.h, 11, 1) + 0, substr(r.h, 11, 1) + 0, substr(r.h, 11, 1) + 0,
       substr(r.h, 12, 1) + 0, substr(r.h, 12, 1) + 0, substr(r.h, 12, 1) + 0, substr(r.h, 12, 1) + 0,
       substr(r.h, 13, 1) + 0, substr(r.h, 13, 1) + 0, substr(r.h, 13, 1) + 0, substr(r.h, 13, 1) + 0,
       substr(r.h, 14, 1) + 0, substr(r.h, 14, 1) + 0, substr(r.h, 14, 1) + 0, substr(r.h, 14, 1) + 0,
       substr(r.h, 15, 1) + 0, substr(r.h, 15, 1) + 0, substr(r.h, 15, 1) + 0, substr(r.h, 15, 1) + 0,
       substr(r.h, 16, 1) + 0, substr(r.h, 16, 1) + 0, substr(r.h, 16, 1) + 0, substr(r.h, 16, 1) + 0,
       substr(r.h, 17, 1) + 0, substr(r.h, 17, 1) + 0, substr(r.h, 17, 1) + 0, substr(r.h, 17, 1) + 0,
       substr(r.h, 18, 1) + 0, substr(r.h, 18, 1) + 0, substr(r.h, 18, 1) + 0, substr(r.h, 18, 1) + 0,
       substr(r.h, 19, 1) + 0, substr(r.h, 19, 1) + 0, substr(r.h, 19, 1) + 0, substr(r.h, 19, 1) + 0,
       substr(r.h, 20, 1) + 0, substr(r.h, 20, 1) + 0, substr(r.h, 20, 1) + 0, substr(r.h, 20, 1) + 0,
       substr(r.h, 21, 1) + 0, substr(r.h, 21, 1) + 0, substr(r.h, 21, 1) + 0, substr(r.h, 21, 1) + 0,
       substr(r.h, 22, 1) + 0, substr(r.h, 22, 1) + 0, substr(r.h, 22, 1) + 0, substr(r.h, 22, 1) + 0,
       substr(r.h, 23, 1) + 0, substr(r.h, 23, 1) + 0, substr(r.h, 23, 1) + 0, substr(r.h, 23, 1) + 0,
       substr(r.h, 24, 1) + 0, substr(r.h, 24, 1) + 0, substr(r.h, 24, 1) + 0, substr(r.h, 24, 1) + 0
  FROM week w
  JOIN weekday d
  JOIN requirement r ON d.day_offset BETWEEN r.first_day AND r.last_day
 ORDER BY d.day_offset, r.job_description_id;

-- Required shifts for this week at Harbour Street, for any class: the shifts a planner asks for
-- on top of the full-timers' standing shifts, kept on purpose. Each is shorter than a full-timer's
-- day minimum (a fifth day would take a full-timer past the weekly maximum) and no longer than the
-- classes of the part-timers, casuals and juniors who can work it allow. Days are counted from
-- this week's Monday; times as above.
WITH week(monday) AS (SELECT date((SELECT today FROM build_clock), 'weekday 0', '-6 days')),
     weekday(day_offset) AS (VALUES (0), (1), (2), (3), (4), (5), (6)),
     shift(job_description_id, first_day, last_day, sequence_nr, staff, start_time24hr, end_time24hr) AS (VALUES
         (1, 2, 3, 1, 1, '05.00', '10.00'),
         (1, 4, 6, 1, 1, '05.00', '11.00'),
         (3, 2, 2, 1, 1, '06.00', '13.00'),
         (3, 0, 4, 2, 1, '07.00', '11.00'),
         (3, 5, 6, 1, 1, '07.00', '13.00'),
         (4, 4, 4, 1, 1, '07.00', '12.00'),
         (4, 0, 4, 2, 1, '09.00', '14.00'),
         (4, 4, 4, 3, 1, '12.00', '15.00'),
         (4, 0, 4, 4, 1, '15.00', '18.00'),
         (4, 5, 6, 1, 1, '07.00', '12.00'),
         (4, 5, 6, 2, 1, '12.00', '17.00'),
         (6, 1, 4, 2, 1, '11.00', '15.00'))
INSERT INTO required_shift ("date", location_id, class_id, job_description_id, schedule_sequence_nr,
                            required_staff_count, start_period, start_time24hr, end_period, end_time24hr,
                            fulfilled_staff_count, fulfilled)
SELECT date(w.monday, '+' || d.day_offset || ' days') || ' 00:00:00', 1, 0, s.job_description_id, s.sequence_nr,
       s.staff,
       CAST(substr(s.start_time24hr, 1, 2) AS INTEGER) * 4 + CAST(substr(s.start_time24hr, 4, 2) AS INTEGER) / 15 + 1,
       s.start_time24hr,
       CAST(substr(s.end_time24hr, 1, 2) AS INTEGER) * 4 + CAST(substr(s.end_time24hr, 4, 2) AS INTEGER) / 15,
       s.end_time24hr, 0, 0
  FROM week w
  JOIN weekday d
  JOIN shift s ON d.day_offset BETWEEN s.first_day AND s.last_day
 ORDER BY d.day_offset, s.job_description_id, s.sequence_nr;

-- Planned shifts for Monday to Wednesday (day 0 to 2), the full-timers' standing shifts of the
-- week, four days each, and what Margaret actually worked on Monday. A shift longer than the class
-- allows without a break is two bookings with a half-hour gap; the first one counts the two break
-- periods that follow it.
WITH week(monday) AS (SELECT date((SELECT today FROM build_clock), 'weekday 0', '-6 days')),
     shift(employee_id, day_offset, job_description_id, actual, break_period_count, start_time, finish_time) AS (VALUES
         (1, 0, 1, 0, 2, '04:00', '08:00'),
         (1, 0, 1, 0, 0, '08:30', '12:30'),
         (1, 0, 1, 1, 2, '04:00', '08:00'),
         (1, 0, 1, 1, 0, '08:30', '12:45'),
         (3, 0, 2, 0, 0, '05:00', '09:00'),
         (4, 0, 7, 0, 2, '06:00', '10:30'),
         (4, 0, 7, 0, 0, '11:00', '14:30'),
         (5, 0, 3, 0, 2, '06:00', '10:00'),
         (5, 0, 3, 0, 0, '10:30', '14:30'),
         (6, 0, 4, 0, 0, '07:00', '11:00'),
         (7, 0, 3, 0, 0, '07:00', '11:00'),
         (11, 0, 6, 0, 2, '06:00', '10:00'),
         (11, 0, 6, 0, 0, '10:30', '14:30'),
         (1, 1, 1, 0, 2, '04:00', '08:00'),
         (1, 1, 1, 0, 0, '08:30', '12:30'),
         (2, 1, 1, 0, 2, '04:00', '08:00'),
         (2, 1, 1, 0, 0, '08:30', '12:30'),
         (4, 1, 7, 0, 2, '06:00', '10:30'),
         (4, 1, 7, 0, 0, '11:00', '14:30'),
         (6, 1, 4, 0, 0, '07:00', '11:00'),
         (9, 1, 4, 0, 0, '15:00', '18:00'),
         (1, 2, 1, 0, 2, '04:00', '08:00'),
         (1, 2, 1, 0, 0, '08:30', '12:30'),
         (2, 2, 1, 0, 2, '04:00', '08:00'),
         (2, 2, 1, 0, 0, '08:30', '12:30'),
         (4, 2, 7, 0, 2, '06:00', '10:30'),
         (4, 2, 7, 0, 0, '11:00', '14:30'),
         (8, 2, 4, 0, 0, '09:00', '13:00'),
         (15, 2, 3, 0, 2, '06:00', '09:30'),
         (15, 2, 3, 0, 0, '10:00', '12:30'),
         (1, 3, 1, 0, 2, '04:00', '08:00'),
         (1, 3, 1, 0, 0, '08:30', '12:30'),
         (2, 5, 1, 0, 2, '04:00', '08:00'),
         (2, 5, 1, 0, 0, '08:30', '12:30'),
         (2, 6, 1, 0, 2, '04:00', '08:00'),
         (2, 6, 1, 0, 0, '08:30', '12:30'),
         (4, 3, 7, 0, 2, '06:00', '10:30'),
         (4, 3, 7, 0, 0, '11:00', '14:30'),
         (5, 1, 3, 0, 2, '06:00', '10:00'),
         (5, 1, 3, 0, 0, '10:30', '14:30'),
         (5, 3, 3, 0, 2, '06:00', '10:00'),
         (5, 3, 3, 0, 0, '10:30', '14:30'),
         (5, 4, 3, 0, 2, '06:00', '10:00'),
         (5, 4, 3, 0, 0, '10:30', '14:30'),
         (11, 1, 6, 0, 2, '06:00', '10:00'),
         (11, 1, 6, 0, 0, '10:30', '14:30'),
         (11, 2, 6, 0, 2, '06:00', '10:00'),
         (11, 2, 6, 0, 0, '10:30', '14:30'),
         (11, 3, 6, 0, 2, '06:00', '10:00'),
         (11, 3, 6, 0, 0, '10:30', '14:30'),
         (14, 0, 4, 0, 2, '07:00', '11:00'),
         (14, 0, 4, 0, 0, '11:30', '15:30'),
         (14, 1, 4, 0, 2, '07:00', '11:00'),
         (14, 1, 4, 0, 0, '11:30', '15:30'),
         (14, 2, 4, 0, 2, '07:00', '11:00'),
         (14, 2, 4, 0, 0, '11:30', '15:30'),
         (14, 3, 4, 0, 2, '07:00', '11:00'),
         (14, 3, 4, 0, 0, '11:30', '15:30'))
INSERT INTO Roster_Booking (Employee_Id, "Date", Location_Id, Job_Description_Id, Actual, break_period_count,
                            start_time, finish_time, start_datetime, finish_datetime)
SELECT s.employee_id, date(w.monday, '+' || s.day_offset || ' days') || ' 00:00:00', 1, s.job_description_id,
       s.actual, s.break_period_count, s.start_time, s.finish_time,
       date(w.monday, '+' || s.day_offset || ' days') || ' ' || s.start_time || ':00',
       date(w.monday, '+' || s.day_offset || ' days') || ' ' || s.finish_time || ':00'
  FROM shift s, week w;
