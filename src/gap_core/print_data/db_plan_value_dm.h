#pragma once
// A defined-benefit pension seen as if it were an account: the total income
// of the chosen payout option if the person lives to the projected life
// expectancy, 5 years beyond it and 10 years beyond it, and for each of
// these spans the balance an account would need at the start of the
// payments to pay the same income at 3, 4 and 5 % a year. The same figures
// serve the "DB Account Income" page and its report through the pipeline
// plDBRetireActValue.
//
// The balance walk and the search are free functions over plain rows, so
// they can be checked against worked figures.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDBPlanBaseOption;
class TPensionMonthlyValuesList;
class TRetireCalcs;

inline constexpr int kDBValueHorizons = 3;
inline constexpr int kDBValueRates = 3;
// Years beyond the life expectancy of each horizon.
inline constexpr int kDBValueHorizonYears[kDBValueHorizons] = {0, 5, 10};
// Rates of return during retirement, in percent.
inline constexpr double kDBValueRatesOfReturn[kDBValueRates] = {3.0, 4.0, 5.0};

struct TDBValueCalcs {
  std::string ShortPlanName;
  std::string Title;
  std::string RetireDistCaption;
  std::string RetireDistDescrip;
  std::string ActBalanceNote;
  std::array<std::string, kDBValueRates> RORCaption;
  std::array<std::string, kDBValueHorizons> LifeExpectCaption;
  std::array<Currency, kDBValueHorizons> TotalDistValue{};
  std::array<std::string, kDBValueHorizons> TotalDistCaption;
  // By horizon, then rate.
  std::array<std::array<std::string, kDBValueRates>, kDBValueHorizons> BalanceCaption;
  // The balances themselves, by horizon, then rate.
  std::array<std::array<Currency, kDBValueRates>, kDBValueHorizons> Balance{};
  std::string TotalDistFootnote;
  std::string Notes;
};

// One payment row as the balance walk reads it.
struct TDBValueRow {
  TDateTime Date = 0;
  int Days = 0;  // since the previous row, 0 for the first
  bool IsLeapYear = false;
  Currency Income;
};

// The growth of a balance over aDays days of a year at an annual rate in
// percent: ((1 + rate/100)^(1/365 or 1/366))^days. The usual month lengths
// (28 to 31 days) come from a table worked out once per rate; any other
// spacing is computed.
class TDBValueGrowth {
public:
  explicit TDBValueGrowth(double aRate);
  double Factor(bool aLeapYear, int aDays) const;

private:
  double FRate;
  std::array<std::array<double, 4>, 2> FTable{};
};

// The end of horizon aYears past the life-expectancy date aLifeDate: the day
// after it moved forward by 12 × aYears months (a day beyond the target
// month's end becomes its last day), less one day; aLifeDate itself for 0.
TDateTime DBValueHorizonEnd(TDateTime aLifeDate, int aYears);
// The last row dated on or before aEnd; -1 when none.
int DBValueLastRow(const std::vector<TDBValueRow>& aRows, TDateTime aEnd);
// What is left of aBalance after rows 1 to aLast are paid from it, the
// balance growing between rows and rounded to cents every step; it stops as
// soon as the balance exceeds aStopAbove.
double DBValueResidual(const std::vector<TDBValueRow>& aRows, int aLast, const TDBValueGrowth& aGrowth,
                       double aBalance, double aStopAbove);
// The balance that pays rows 1 to aLast (row 0, the first payment, is not
// drawn from it) within a cent, by bisection between half and the whole
// total aTotal, or below half when half already leaves money over.
double DBValueRequiredBalance(const std::vector<TDBValueRow>& aRows, int aLast, double aTotal, double aRate);
// The calculation notes of a payout option: its survivor percent, its
// guaranteed payments, and for a survivor option its client percent.
std::string DBValueNotes(double aSpousePercent, int aGuaranteeCount, bool aSurvivorOption, double aClientPercent);
std::string DBValueNotes(const TDBPlanBaseOption* aPlanOption);
std::vector<TDBValueRow> DBValueRows(const TPensionMonthlyValuesList& aList);

class TdmDBCalcDBPlanValue {
public:
  explicit TdmDBCalcDBPlanValue(TRetireCalcs* aCalcs);
  TdmDBCalcDBPlanValue(const TdmDBCalcDBPlanValue&) = delete;
  TdmDBCalcDBPlanValue& operator=(const TdmDBCalcDBPlanValue&) = delete;

  static report::PipelineDecls Declarations();
  std::vector<report::Pipeline*> Pipelines() { return {&plDBRetireActValue}; }

  // Fills the person's entry; a person without a defined-benefit plan keeps
  // what the entry held.
  void UpdateCalcs(TClientSpouse aCS);
  // The entry of the person calculated last.
  TDBValueCalcs Calcs() const { return FCalcs[FCSActive]; }
  TClientSpouse CSActive() const { return FCSActive; }
  // Every person with a defined-benefit plan whose chosen option pays a
  // monthly income is calculated and gets one record.
  void PreparePrint();
  const std::vector<TClientSpouse>& Persons() const { return FPersons; }
  // Whether the person's plan is a defined-benefit plan whose active option
  // pays a monthly income.
  static bool Available(const TRetireCalcs* aCalcs, TClientSpouse aCS);

  // The person's full name for the report; the first name without it.
  std::function<std::string(TClientSpouse)> PersonName;

  report::JitPipeline plDBRetireActValue{"plDBRetireActValue"};

private:
  Variant FieldValue(const std::string& aField) const;

  TRetireCalcs* FRC;
  TClientSpouse FCSActive = csClient;
  std::array<TDBValueCalcs, 2> FCalcs;
  std::vector<TClientSpouse> FPersons;
};

}  // namespace kivu
