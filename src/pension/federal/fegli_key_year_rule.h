#pragma once
// The key-year rule of the federal life insurance projection.

namespace kivu {

// The gap-analysis settings that choose the key years; Custom false: the
// default rule (the current year, ages divisible by 5, the years at and
// next to retirement).
struct TFEGLIKeyYearRule {
  bool Custom = false;
  bool ShowCurrentYear = false;
  bool ShowAgesDivisibleBy = true;
  int AgesDivisibleBy = 5;
  bool ShowYearsDivisibleBy = false;
  int YearsDivisibleBy = 5;
  bool ShowAllYearsBetween = true;
  int AllYearsStartAge = 55;
  int AllYearsEndAge = 65;
  bool ShowAgesNearRetire = true;
  int ShowAgesBeforeRetire = 5;
  int ShowAgesAfterRetire = 2;
};

}  // namespace kivu
