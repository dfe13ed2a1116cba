#include "calculators/college_funding/model/college_enums.h"

#include <array>

namespace kivu {

std::string CollegeConfigOptionName(TCollegeFudingConfigOption aOption) {
  static const std::array<const char*, kCollegeConfigOptionCount> kNames{"Configure Each Student", "Average Values",
                                                                         "Manual Values"};
  return aOption >= 0 && aOption < kCollegeConfigOptionCount ? kNames[aOption] : "";
}

std::string CollegeFundingMethodName(TCollegeFundingMethod aMethod) {
  static const std::array<const char*, kCollegeFundingMethodCount> kNames{"Average Values", "Manual Entry"};
  return aMethod >= 0 && aMethod < kCollegeFundingMethodCount ? kNames[aMethod] : "";
}

namespace {
struct TExpenseMethodInfo {
  const char* Name;
  double Share;
  int Months;
  bool FirstNineMonths;
};
const TExpenseMethodInfo kExpenseMethods[kCollegeExpenseMethodCount] = {
    {"Annually", 1.0, 12, false},
    {"Bi-Annually", 1.0 / 2, 6, false},
    {"Quarterly, First 3 Quarters", 1.0 / 3, 3, true},
    {"Quarterly", 1.0 / 4, 3, false},
    {"Monthly Over 9 Months", 1.0 / 9, 1, true},
    {"Monthly", 1.0 / 12, 1, false},
};
const TExpenseMethodInfo& Info(TCollegeExpenseMethod aMethod) {
  return kExpenseMethods[aMethod >= 0 && aMethod < kCollegeExpenseMethodCount ? aMethod : 0];
}
}  // namespace

std::string CollegeExpenseMethodName(TCollegeExpenseMethod aMethod) { return Info(aMethod).Name; }
double ExpenseMethodShare(TCollegeExpenseMethod aMethod) { return Info(aMethod).Share; }
int ExpenseMethodMonths(TCollegeExpenseMethod aMethod) { return Info(aMethod).Months; }
bool ExpenseMethodFirstNineMonths(TCollegeExpenseMethod aMethod) { return Info(aMethod).FirstNineMonths; }

std::string EnglishMonthName(int aMonthID) {
  static const std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                                   "July",    "August",   "September", "October", "November", "December"};
  return aMonthID >= 0 && aMonthID < 12 ? kMonths[static_cast<size_t>(aMonthID)] : "";
}

}  // namespace kivu
