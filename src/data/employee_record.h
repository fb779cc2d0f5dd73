#pragma once
#include "data/alternate_day_off_record.h"

#include <QString>
#include <array>

namespace corvane {

// Names and numbers are held and stored trimmed and cut to their width.
inline constexpr int employee_name_width = 60;
inline constexpr int employee_number_width = 30;

// The employee the employee procedures fill and write (an Employee row). Flags hold -1 and 0.
// The weekday arrays are indexed 1 (Monday) to 7 (Sunday); element 0 stays empty. General is
// indexed 1 to 10 (column General_n); element 0 stays empty.
struct employee_record {
    int Employee_Id = 0;
    int Department_Id = 0;
    int Class_Id = 0;
    int Pay_Rate = 0;       // cents an hour
    int Description_Id = 0; // primary job description
    QString Employee_Name;
    QString Employee_Number;
    std::array<int, 8> Preferred_Day_Off{};
    std::array<int, 8> Definite_Day_Off{};
    int Total_Definite_Days_Off = 0; // written to the table; the loads do not fill it
    int Retain_Bookings_On_Auto_Roster = 0;
    std::array<alternate_day_off_record, 8> alternate_day_off{};
    std::array<QString, 11> General;
    QString cti_agent_id;
};

} // namespace corvane
