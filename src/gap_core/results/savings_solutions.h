#pragma once
// The what-if alternatives of the Retirement Solutions page, worked out
// without widgets: for one factor, each alternative value is put into the
// projection, the additional savings it needs are read, and everything is
// put back however the run ends. Adopting an alternative is the one place
// where a chosen value stays in the client's data.
#include <functional>
#include <string>
#include <vector>

#include "engine/retire_saving_values.h"
#include "model/model_enums.h"
#include "model/plan_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireCalcs;

// ---- The factor texts ----
const char* SolutionComparisonName(TRetireSavingsSolution aFactor);
const char* SolutionChartFoot(TRetireSavingsSolution aFactor, bool aRiskProfileActive);
const char* SolutionTitle(TRetireSavingsSolution aFactor);
const char* SolutionReportSuffix(TRetireSavingsSolution aFactor);
const char* SolutionDescription(TRetireSavingsSolution aFactor);
// The factors in the order they are printed.
const std::vector<TRetireSavingsSolution>& SolutionPrintOrder();
// Factors of the whole household: printed with the client only.
bool IsHouseholdSolution(TRetireSavingsSolution aFactor);
// Factors left out while the risk profile is active.
bool IsRiskExcludedSolution(TRetireSavingsSolution aFactor);

// ---- Which factors a person is offered ----
enum TSolutionValueSetFor : int { ssfComparison, ssfControls };
struct TSolutionPersonPlan {
  TPensionPlanType PlanType = pptNone;
  bool CustomizedPrimaryOption = false;
  bool RiskProfileActive = false;
};
// In ordinal order. aActive is the active comparison (ssfControls drops
// cvDBOption while it is active).
std::vector<TRetireSavingsSolution> OfferedSolutions(TSolutionValueSetFor aFor, const TSolutionPersonPlan& aPlan,
                                                     TRetireSavingsSolution aActive = cvWaiting);
// A stale selection that the person's plan does not fit falls back to
// cvWaiting.
TRetireSavingsSolution ActiveSolutionFor(TRetireSavingsSolution aSelected, TPensionPlanType aPlanType);

// The factors printed for one person, in print order: those offered, less
// the household ones in the spouse's pass, those not checked for printing,
// the risk-excluded ones while the risk profile is active, and the
// options chart when the plan shows more options than aMaxOptions (0: no
// limit; aDBVisibleOptions < 0 without a defined-benefit plan).
struct TSolutionPrintChoice {
  TClientSpouse CS = csClient;
  std::vector<TRetireSavingsSolution> Offered;
  std::function<bool(TRetireSavingsSolution)> Checked;  // empty: all checked
  bool RiskProfileActive = false;
  int DBVisibleOptions = -1;
  int MaxOptions = 0;
};
std::vector<TRetireSavingsSolution> PrintedSolutions(const TSolutionPrintChoice& aChoice);

// ---- The alternative values of each factor ----
// Waits shorter than the years until retirement, in steps of one year above
// ten years, else half a year.
std::vector<double> WaitingYears(double aYearsUntilRetire);
// Offsets -1 to +1 in half points; those whose rate would pass aMaxRate
// (12 percent) end the list.
std::vector<double> RateOffsets(double aPresentRate, double aMaxRate = 12);
// Inflation: offsets of five half-point steps starting one point below
// (never below zero) the present rate or, for different rates, the smaller.
std::vector<double> InflationOffsets(double aPreRetireCOLA, double aRetireCOLA);
bool InflationRatesEqual(double aPreRetireCOLA, double aRetireCOLA);
// Whole retirement ages from two below to two above, only those whose
// retirement date lies at an age above aCurrentAge.
std::vector<int> RetireAgeAlternatives(int aRetireAgeInt, double aRetireAgeAtDate, double aCurrentAge);
// Life-expectancy offsets -10 to +10 in five-year steps, the life
// expectancy staying below 120.
std::vector<double> LifeExpectOffsets(double aPresentOffset, double aLifeExpectAge);
// Income goal offsets from the present less ten to plus ten in fives.
std::vector<double> IncomeOffsets(double aPresentOffset);

// ---- One bar ----
struct TSolutionAlternative {
  std::string Caption;  // with "\r(Current)" appended when marked
  bool Current = false;
  bool Clickable = true;
  double Value = 0;  // the value a click adopts
  Currency Total, PreTax, AfterTax;
};

// The additional savings per saving period of a person; by default the
// projection's own solver (rates -1: the accounts' own).
// ---- Snapshot and compare ----
// Every input a what-if comparison may touch: account rates and balances,
// person ages and offsets, inflation and side-fund rates, the income model's
// offset and the defined-benefit option.
struct TProjectionInputSnapshot {
  std::vector<double> Values;
  bool operator==(const TProjectionInputSnapshot&) const = default;
};
TProjectionInputSnapshot TakeProjectionInputSnapshot(TRetireCalcs& aCalcs);

// The bars of the present values, which every factor has among its
// alternatives: kept for the charts of one pass (a print, all factors of a
// person) so that the unchanged projection runs once. It holds for the
// inputs it was made for and starts again when they differ.
struct TSolutionPresentBars {
  TProjectionInputSnapshot Inputs;
  bool HasInputs = false;
  struct TAmounts {
    TClientSpouse CS;
    bool WithTaxMethod;
    Currency Total, PreTax, AfterTax;
  };
  std::vector<TAmounts> Amounts;
};

using TSolutionSavingsFunc =
    std::function<Currency(TClientSpouse aCS, TRetireTaxSavingsMethod aMethod, double aYearsToWait)>;

struct TSolutionRequest {
  TRetireSavingsSolution Factor = cvWaiting;
  TClientSpouse CS = csClient;
  bool WithTaxMethod = false;
  bool Printing = false;
  TSolutionSavingsFunc Savings;  // empty: the projection's solver
  TSolutionPresentBars* Present = nullptr;  // none: every bar is worked out
};

// The bars of one factor. Every input the alternatives change is put back
// before this returns or throws.
std::vector<TSolutionAlternative> BuildSolutionAlternatives(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest);

// Keeps alternative aAlt of aFactor in the client's data. Answers whether
// anything changed (the present retirement age and cvWaiting change nothing).
bool AdoptSolutionAlternative(TRetireCalcs& aCalcs, TClientSpouse aCS, TRetireSavingsSolution aFactor,
                              const TSolutionAlternative& aAlt, int aBarIndex);


}  // namespace kivu
