#pragma once
// The choices of the college funding calculator and the names its lists and
// reports show for them.
#include <string>

namespace kivu {

// How the students' college costs are found.
enum TCollegeFudingConfigOption : int { cfcoCustomizeEach, cfcoAverageValues, cfcoManualEntry };
// A student's own cost method, used with cfcoCustomizeEach.
enum TCollegeFundingMethod : int { cfmAverageValues, cfmManualEntry };
// How often college is paid.
enum TCollegeExpenseMethod : int {
  cemAnnually, cemBiAnnually, cemQuarterly3Quarters, cemQuarterly, cemMonthly9Months, cemMonthly,
};
// The result grid's rows: months or years.
enum TCollegeGridDataType : int { ccftMonthly, ccftAnnual };

inline constexpr int kCollegeConfigOptionCount = 3;
inline constexpr int kCollegeFundingMethodCount = 2;
inline constexpr int kCollegeExpenseMethodCount = 6;

std::string CollegeConfigOptionName(TCollegeFudingConfigOption aOption);
std::string CollegeFundingMethodName(TCollegeFundingMethod aMethod);
std::string CollegeExpenseMethodName(TCollegeExpenseMethod aMethod);

// The share of the annual cost that one payment is, and the months between payments.
double ExpenseMethodShare(TCollegeExpenseMethod aMethod);
int ExpenseMethodMonths(TCollegeExpenseMethod aMethod);
// Whether the method pays only in the first nine months of each school year.
bool ExpenseMethodFirstNineMonths(TCollegeExpenseMethod aMethod);

// "January" … "December" for 0 … 11.
std::string EnglishMonthName(int aMonthID);

}  // namespace kivu
