#pragma once
// The candidate retirement dates of the "Option Values at Various Ages"
// page and the walk that recalculates a defined-benefit account at each of
// them: whole years before and after the planned date, the plan's earliest
// and normal dates, at most nine dates. The person's retirement date, the
// account's active option and its deferred-retirement election are put
// back on every path.
#include <functional>
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

class TDBAccount;
class TDBOptionDisplayGridData;
class TRetirePersonBase;

inline constexpr int kMaxRetireAgeDates = 9;
inline constexpr int kMaxRetireAgeYears = 9;
inline constexpr int kRetireAgeStopAge = 85;

struct TRetireAgeDateInput {
  TDateTime Retire = 0;     // the planned retirement date
  TDateTime Early = 0;      // the plan's earliest date, 0 without early retirement
  TDateTime Normal = 0;     // the plan's normal date
  double NormalAge = 0;     // age at the normal date
  TDateTime Today = 0;
  bool ShowKeyYears = true;  // the early and normal dates join the list
  int YearsBefore = 3;
  int YearsAfter = 3;
  int RetireAgeInt = 0;     // whole retirement age
};

struct TRetireAgeDates {
  std::vector<TDateTime> Dates;  // ascending, no duplicates
  TDateTime Early = 0;           // after a passed date is moved to the month end
  TDateTime Normal = 0;
  bool EarlyValid = false;       // the plan's own earliest date lies ahead
  bool NormalValid = false;
};

// The year counts are held to 1..9 whatever is stored.
TRetireAgeDates RetirementAgeDates(const TRetireAgeDateInput& aInput);

struct TRetireAgeColumnTitle {
  std::string Caption;   // the grid column's caption
  std::string Label;     // the chart's label, "\r" between its lines
  std::string Footnote;  // empty unless the planned date is a plan key date
};
TRetireAgeColumnTitle RetirementAgeColumnTitle(TDateTime aDate, const TRetireAgeDates& aDates, TDateTime aRetire);

// One bar of the monthly income chart (currency units).
struct TRetireAgeChartPoint {
  std::string Label;
  double Income = 0;
  bool HasLoss = false;
  double Loss = 0;
  bool HasIncrease = false;
  double Increase = 0;
  std::string IncomeMark;
  std::string IncreaseMark;
};

struct TRetireAgeOptions {
  bool ShowKeyYears = true;
  int YearsBefore = 3;
  int YearsAfter = 3;
  bool ChartUseSelectedOption = true;
  bool ChartShowChange = true;
  bool ChartMonthlyMarks = true;
  bool ShowPenaltyOnlyWhenValue = true;
  // Called before each date is worked; lets a caller stop the walk.
  std::function<void(TDateTime)> OnDate;
};

struct TRetireAgeResult {
  std::vector<TRetireAgeChartPoint> Chart;
  std::vector<std::string> Footnotes;
  bool AnyLoss = false;
};

// Fills aGrid's values for the person's account (its Data is emptied
// first) and rebuilds its rows; raises what the account raised, after
// everything has been put back.
TRetireAgeResult CalcRetirementAgeValues(TRetirePersonBase& aPerson, TDBAccount& aAct,
                                         const TRetireAgeOptions& aOptions, TDBOptionDisplayGridData& aGrid);

}  // namespace kivu
