#pragma once
// One period (or one year) of an interest projection, and a list of them.
#include <string>
#include <vector>

namespace kivu {

class TIntCalcDeposit {
public:
  TIntCalcDeposit() = default;
  TIntCalcDeposit(int aNumber, int aYear, bool aAllow, double aDeposit, double aROR, double aFrac)
      : FNumber(aNumber), FROR(aROR), FDeposit(aDeposit), FFracOfPeriod(aFrac), FYear(aYear), FAllowDeposit(aAllow) {}

  int Number() const { return FNumber; }
  void SetNumber(int aValue) { FNumber = aValue; }
  double StartBalance() const { return FStartBalance; }
  void SetStartBalance(double aValue) { FStartBalance = aValue; }
  double ROR() const { return FROR; }
  void SetROR(double aValue);
  double Deposit() const { return FDeposit; }
  void SetDeposit(double aValue);
  double AccumDep() const { return FAccumDep; }
  double Interest() const { return FInterest; }
  void SetInterest(double aValue) { FInterest = aValue; }
  double Taxes() const { return FTaxes; }
  void SetTaxes(double aValue) { FTaxes = aValue; }
  double FracOfPeriod() const { return FFracOfPeriod; }
  double EndBalance() const { return FEndBalance; }
  void SetEndBalance(double aValue) { FEndBalance = aValue; }
  int Year() const { return FYear; }
  double AnnualDep() const { return FAnnualDep; }
  bool AllowDeposit() const { return FAllowDeposit; }
  bool DepositChanged() const { return FDepositChanged; }
  bool InterestChanged() const { return FInterestChanged; }
  void SetChangedMarks(bool aDeposit, bool aInterest) { FDepositChanged = aDeposit; FInterestChanged = aInterest; }
  double Period() const { return FFracOfPeriod != 0 ? FFracOfPeriod + FNumber - 1 : FNumber; }

  void UpdateCalcFields(double aStart, double aInterest, double aTaxes, double aEnd, double aAnnual, double aAccum);
  void SetAccumDep(double aValue) { FAccumDep = aValue; }
  void AddValues(const TIntCalcDeposit& aOther);
  std::string CommaText() const;

private:
  int FNumber = 0;
  double FStartBalance = 0, FROR = 0, FDeposit = 0, FAccumDep = 0, FInterest = 0, FTaxes = 0, FFracOfPeriod = 0,
         FEndBalance = 0;
  int FYear = 0;
  double FAnnualDep = 0;
  bool FAllowDeposit = false, FDepositChanged = false, FInterestChanged = false;
};

class TIntCalcDeposits {
public:
  TIntCalcDeposit& Add();
  TIntCalcDeposit& Add(double aEndBalance);
  TIntCalcDeposit& Add(int aYear, bool aAllow, double aDeposit, double aROR, double aFrac);
  TIntCalcDeposit& Append(const TIntCalcDeposit& aRow);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TIntCalcDeposit& Items(int aIndex) { return FItems.at(static_cast<size_t>(aIndex)); }
  const TIntCalcDeposit& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  bool Changed() const;
  std::string CommaText() const;
  std::string DepositCommaText() const;

private:
  std::vector<TIntCalcDeposit> FItems;
};

}  // namespace kivu
