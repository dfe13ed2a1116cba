#pragma once
// The same savings effort in four accounts that differ only in when income
// tax is paid, year by year, and what each leaves after the taxes due at the
// end. The accounts, in the order used everywhere: after-tax deposits with
// taxed growth, after-tax deposits with tax-deferred growth, after-tax
// deposits with tax-free growth, and pre-tax deposits with tax-deferred growth.
#include <memory>
#include <vector>

#include "calculators/tax_deferral/model/tax_deferral_setup.h"
#include "shared/program_constants.h"

namespace kivu {

enum TTaxProductDepositsOccur : int {
  fvdLevel = 0, fvdPercentIncrease = 1, fvdDollarIncrease = 2, fvdPercetOfPaycheck = 3,
};
// "Level Deposits", "Annually Increase by a %", ... in the order of the values.
const char* TaxProductDepositsOccurText(TTaxProductDepositsOccur aValue);

// One account in one year.
class TTaxProductAct {
public:
  explicit TTaxProductAct(const TTaxDeferralSetup* aSetup) : FSetup(aSetup) {}
  double Balance = 0;
  double AnnualDep = 0;
  double AccumDep = 0;
  double AnnualInterest = 0;
  double AccumInterest = 0;
  // The accumulated deposits when the settings ask for them, else the year's.
  double DepositValue() const;

private:
  const TTaxDeferralSetup* FSetup;
};

class TTaxProductYear {
public:
  explicit TTaxProductYear(const TTaxDeferralSetup* aSetup)
      : AfterTax(aSetup), TaxDeferred(aSetup), TaxDeferredGrowth(aSetup), TaxFreeGrowth(aSetup) {}
  TTaxProductAct AfterTax, TaxDeferred, TaxDeferredGrowth, TaxFreeGrowth;
};

class TTaxProductYears {
public:
  explicit TTaxProductYears(const TTaxDeferralSetup* aSetup) : FSetup(aSetup) {}
  TTaxProductYear& Add();
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TTaxProductYear& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }

private:
  const TTaxDeferralSetup* FSetup;
  std::vector<std::unique_ptr<TTaxProductYear>> FItems;
};

// What each account leaves after the taxes due at the end.
struct TTaxProductFinalYearValues {
  double AfterTax = 0;
  double TaxDeferred = 0;
  double TaxDeferredGrowth = 0;
  double TaxFreeGrowth = 0;
};

class TTaxProductComparison {
public:
  // The settings object is held, not owned.
  explicit TTaxProductComparison(const TTaxDeferralSetup* aSetup);

  TTaxProductDepositsOccur DepositConfig() const { return FDepositConfig; }
  void SetDepositConfig(TTaxProductDepositsOccur aValue);
  int NumYears() const { return FNumYears; }
  void SetNumYears(int aValue);
  int DepPerYear() const { return FDepPerYear; }
  void SetDepPerYear(int aValue);
  TDepositPeriod DepositsOccur() const { return FDepositsOccur; }
  void SetDepositsOccur(TDepositPeriod aValue);
  // Money inputs count as unchanged within a hundredth, rates within a ten-thousandth.
  double DepValue() const { return FDepValue; }
  void SetDepValue(double aValue);
  double DepIncPercent() const { return FDepIncPercent; }
  void SetDepIncPercent(double aValue);
  double DepIncDollar() const { return FDepIncDollar; }
  void SetDepIncDollar(double aValue);
  double IncomePerPaycheck() const { return FIncomePerPaycheck; }
  void SetIncomePerPaycheck(double aValue);
  double PercentOfIncome() const { return FPercentOfIncome; }
  void SetPercentOfIncome(double aValue);
  double AccumTaxRate() const { return FAccumTaxRate; }
  void SetAccumTaxRate(double aValue);
  double DistTaxRate() const { return FDistTaxRate; }
  void SetDistTaxRate(double aValue);
  double InterestRate() const { return FInterestRate; }
  void SetInterestRate(double aValue);

  bool Dirty() const { return FDirty; }
  void MarkChanged() { FDirty = true; }
  // Recalculated first when an input changed; valid until the next change.
  const TTaxProductYears& Years();
  const TTaxProductFinalYearValues& FinalYear();
  const TTaxDeferralSetup* Setup() const { return FSetup; }

private:
  void RecalculateYears();
  void SetMoney(double& aField, double aValue);
  void SetRate(double& aField, double aValue);

  const TTaxDeferralSetup* FSetup;
  TTaxProductYears FYears;
  TTaxProductFinalYearValues FFinalYear;
  bool FDirty = true;
  TTaxProductDepositsOccur FDepositConfig = fvdLevel;
  int FNumYears = 0;
  int FDepPerYear = 12;
  TDepositPeriod FDepositsOccur = dpEndOfPeriod;
  double FDepValue = 0, FDepIncPercent = 0, FDepIncDollar = 0, FIncomePerPaycheck = 0, FPercentOfIncome = 0;
  double FAccumTaxRate = 0, FDistTaxRate = 0, FInterestRate = 0;
};

}  // namespace kivu
