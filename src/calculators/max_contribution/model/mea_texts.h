#pragma once
// The calculator's fixed texts, shared by its window and its reports.
#include <string>

namespace kivu {

inline constexpr const char* kMEANonProfitPrompt =
    "Employer is a Non-profit 501(c)3 Education, Hospital, home Health Service, Church Organization, or the "
    "Employer Maintaining the Plan is a State or Local Government or a Subdivision Thereof";
inline constexpr const char* kMEAAllows15YearPrompt =
    "Employer Allows the $3,000 Per-Year Catch-Up for Employees with at Least 15 Years of Service";
inline constexpr const char* kMEA457CatchUpPrompt = "457 Plan has Elective Catch-Up Option";
inline constexpr const char* kMEADoubleUpPrompt =
    "Employee Participates in the Double Up 457 Option (Available to Employees Within 3 Years of Normal "
    "Retirement Age)";
inline constexpr const char* kMEAOwnerPrompt =
    "If the Employee is a 5% or More Control Owner of Another Entity and makes a Contribution to a Defined "
    "Contribution Plan enter the Amount of the Control Owners Contribution";

// Money as the calculator shows it: whole dollars ("$1,235").
std::string MEAMoneyText(double aValue);

// The earlier 403(b) elective-deferral limits, through the last published year.
std::string MEAPreviousLimitsNote();
// The double-up rule note of a calculation year.
std::string MEADoubleUpRuleNote(int aYear);
// The three paragraphs of the calculation window's disclaimer, an empty line between them.
std::string MEADisclaimerText();
// The report's description of the MAC for a year: three paragraphs, an empty line between them.
std::string MEADescripText(int aYear);

}  // namespace kivu
