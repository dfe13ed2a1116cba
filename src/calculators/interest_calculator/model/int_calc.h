#pragma once
// The interest calculator's model: one account projected period by period
// and year by year, and a solver for any one of seven quantities so that the
// projection ends at the future value. Problems come back as message texts.
#include <string>

#include "calculators/interest_calculator/model/int_calc_deposit.h"
#include "calculators/interest_calculator/model/int_calc_types.h"

namespace kivu {

// A balance beyond this, either way, stops the projection.
inline constexpr double kIntCalcRangeLimit = 99999999999.99;
inline constexpr int kIntCalcMaxSearchRounds = 1000;

class TIntCalcClass {
public:
  void Assign(const TIntCalcClass& aOther) { *this = aOther; }

  double NumYears() const { return FNumYears; }
  void SetNumYears(double aValue) { FNumYears = aValue; }
  TIntCalcDepIncMethod DepIncMethod() const { return FDepIncMethod; }
  void SetDepIncMethod(TIntCalcDepIncMethod aValue) { FDepIncMethod = aValue; }
  double DepValue() const { return FDepValue; }
  void SetDepValue(double aValue) { FDepValue = aValue; }
  double IntRate() const { return FIntRate; }
  void SetIntRate(double aValue) { FIntRate = aValue; }
  int DepPerYear() const { return FDepPerYear; }
  void SetDepPerYear(int aValue) { FDepPerYear = aValue; }
  double DepIncValue() const { return FDepIncValue; }
  void SetDepIncValue(double aValue) { FDepIncValue = aValue; }
  double CurrentValue() const { return FCurrentValue; }
  void SetCurrentValue(double aValue) { FCurrentValue = aValue; }
  TDepositsOccur DepOccur() const { return FDepOccur; }
  void SetDepOccur(TDepositsOccur aValue) { FDepOccur = aValue; }
  double FutureValue() const { return FFutureValue; }
  void SetFutureValue(double aValue) { FFutureValue = aValue; }
  TIntCalcType CalcType() const { return FCalcType; }
  void SetCalcType(TIntCalcType aValue) { FCalcType = aValue; }
  double TaxRate() const { return FTaxRate; }
  void SetTaxRate(double aValue) { FTaxRate = aValue; }
  bool IsLoan() const { return FIsLoan; }
  void SetIsLoan(bool aValue) { FIsLoan = aValue; }

  TIntCalcDeposits& Years() { return FYears; }
  const TIntCalcDeposits& Years() const { return FYears; }
  TIntCalcDeposits& Deposits() { return FDeposits; }
  const TIntCalcDeposits& Deposits() const { return FDeposits; }
  const std::string& ErrorMsg() const { return FErrorMsg; }
  bool HasDeposits() const { return FDeposits.Count() > 0; }
  bool HasError() const { return !FErrorMsg.empty(); }

  // Rebuilds the periods when asked, projects them, and stores the rounded
  // final balance as the future value when asked and the projection held.
  double CalcDeposits(bool aRebuild, bool aSetFutureValue);
  // Year-row edits pushed down to their periods, then projected as they stand.
  void CalcFromYears();
  // Solves the field; the result is 0 on failure, with the message given
  // back and kept in ErrorMsg.
  double CalcField(TIntCalcCalculateInterestField aField, std::string& aMessage);

private:
  enum class TSearchStatus { found, tooLow, tooHigh, failed };
  void BuildPeriods();
  // The final balance; false with ErrorMsg set when the range is left.
  bool Project(double& aFinal);
  void BuildYears();
  TSearchStatus Search(void (TIntCalcClass::*aSetter)(double), int aDecimals, double aLow, double aHigh,
                       double& aResult);
  void SetDepPerYearValue(double aValue) { FDepPerYear = static_cast<int>(aValue); }
  std::string TooLowMessage(TIntCalcCalculateInterestField aField) const;
  std::string TooHighMessage(TIntCalcCalculateInterestField aField) const;

  double FNumYears = 0;
  TIntCalcDepIncMethod FDepIncMethod = dtLevel;
  double FDepValue = 0;
  double FIntRate = 0;
  int FDepPerYear = 0;
  double FDepIncValue = 0;
  double FCurrentValue = 0;
  TDepositsOccur FDepOccur = doBeginningOfPeriod;
  double FFutureValue = 0;
  TIntCalcType FCalcType = ictAccum;
  double FTaxRate = 0;
  TIntCalcDeposits FYears;
  TIntCalcDeposits FDeposits;
  std::string FErrorMsg;
  bool FIsLoan = false;
};

}  // namespace kivu
