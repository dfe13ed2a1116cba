#include "calculators/tax_deferral/model/tax_product_comparison.h"

#include <cmath>

#include "model/life_expectancy/time_value.h"
#include "shared/money_routines.h"

namespace kivu {

const char* TaxProductDepositsOccurText(TTaxProductDepositsOccur aValue) {
  switch (aValue) {
    case fvdPercentIncrease: return "Annually Increase by a %";
    case fvdDollarIncrease: return "Annually Increase by a $";
    case fvdPercetOfPaycheck: return "% of Paycheck";
    case fvdLevel: break;
  }
  return "Level Deposits";
}

double TTaxProductAct::DepositValue() const {
  return FSetup && FSetup->DepositType == tdsdtAccumDep ? AccumDep : AnnualDep;
}

TTaxProductYear& TTaxProductYears::Add() {
  FItems.push_back(std::make_unique<TTaxProductYear>(FSetup));
  return *FItems.back();
}

TTaxProductComparison::TTaxProductComparison(const TTaxDeferralSetup* aSetup) : FSetup(aSetup), FYears(aSetup) {}

void TTaxProductComparison::SetMoney(double& aField, double aValue) {
  if (std::fabs(aField - aValue) <= kCurrencyTolerance) return;
  aField = aValue;
  MarkChanged();
}

void TTaxProductComparison::SetRate(double& aField, double aValue) {
  if (std::fabs(aField - aValue) <= kValuesTolerance) return;
  aField = aValue;
  MarkChanged();
}

void TTaxProductComparison::SetDepositConfig(TTaxProductDepositsOccur aValue) {
  if (aValue != FDepositConfig) FDepositConfig = aValue, MarkChanged();
}
void TTaxProductComparison::SetNumYears(int aValue) {
  if (aValue != FNumYears) FNumYears = aValue, MarkChanged();
}
void TTaxProductComparison::SetDepPerYear(int aValue) {
  if (aValue != FDepPerYear) FDepPerYear = aValue, MarkChanged();
}
void TTaxProductComparison::SetDepositsOccur(TDepositPeriod aValue) {
  if (aValue != FDepositsOccur) FDepositsOccur = aValue, MarkChanged();
}
void TTaxProductComparison::SetDepValue(double aValue) { SetMoney(FDepValue, aValue); }
void TTaxProductComparison::SetDepIncDollar(double aValue) { SetMoney(FDepIncDollar, aValue); }
void TTaxProductComparison::SetIncomePerPaycheck(double aValue) { SetMoney(FIncomePerPaycheck, aValue); }
void TTaxProductComparison::SetDepIncPercent(double aValue) { SetRate(FDepIncPercent, aValue); }
void TTaxProductComparison::SetPercentOfIncome(double aValue) { SetRate(FPercentOfIncome, aValue); }
void TTaxProductComparison::SetAccumTaxRate(double aValue) { SetRate(FAccumTaxRate, aValue); }
void TTaxProductComparison::SetDistTaxRate(double aValue) { SetRate(FDistTaxRate, aValue); }
void TTaxProductComparison::SetInterestRate(double aValue) { SetRate(FInterestRate, aValue); }

const TTaxProductYears& TTaxProductComparison::Years() {
  if (FDirty) RecalculateYears();
  return FYears;
}

const TTaxProductFinalYearValues& TTaxProductComparison::FinalYear() {
  if (FDirty) RecalculateYears();
  return FFinalYear;
}

namespace {

// A money amount times a factor, to cents as a decimal amount: 61.22 × 25 %
// is the tie 15.305 and goes to the even cent, 15.30, whatever binary
// fraction the double 61.22 holds.
double CentsOfProduct(double aAmount, double aFactor) {
  return MoneyRoundCurrency(Currency(aAmount) * aFactor).ToDouble();
}

// Sums and differences of amounts in cents, exactly.
double ExactSum(double aA, double aB) { return (Currency(aA) + Currency(aB)).ToDouble(); }
double ExactDifference(double aA, double aB) { return (Currency(aA) - Currency(aB)).ToDouble(); }

struct TAccumulation {
  double Rate;         // per period
  int Periods;         // deposits per year
  double Timing;       // 1 for deposits at the start of each period
  double AccumTax;     // fraction, taxed yearly on the after-tax account only
};

// One account's year grown from the same account of the year before.
void AccumulateAccountYear(const TAccumulation& aCalc, double aDeposit, bool aTaxYearly, const TTaxProductAct& aPrev,
                           TTaxProductAct& aAct) {
  // FutureValue takes a rate near 0 in its limit, so no rate divides by zero.
  const long double value = -FutureValue(aCalc.Rate, aCalc.Periods, aDeposit, aPrev.Balance, aCalc.Timing);
  double balance = MoneyRound(static_cast<double>(value));
  const double annualDep = aDeposit * aCalc.Periods;
  double interest = ExactDifference(balance, ExactSum(annualDep, aPrev.Balance));
  if (aTaxYearly) {
    const double tax = CentsOfProduct(interest, aCalc.AccumTax);
    balance = ExactDifference(balance, tax);
    interest = ExactDifference(interest, tax);
  }
  aAct.Balance = balance;
  aAct.AnnualDep = annualDep;
  aAct.AccumDep = ExactSum(aPrev.AccumDep, annualDep);
  aAct.AnnualInterest = interest;
  aAct.AccumInterest = ExactSum(aPrev.AccumInterest, interest);
}

}  // namespace

void TTaxProductComparison::RecalculateYears() {
  FYears.Clear();
  const TAccumulation calc{DeAnnualizeReturn(FInterestRate, FDepPerYear), FDepPerYear,
                           FDepositsOccur == dpBeginningOfPeriod ? 1.0 : 0.0, FAccumTaxRate / 100.0};
  double deposit =
      FDepositConfig == fvdPercetOfPaycheck ? CentsOfProduct(FIncomePerPaycheck, FPercentOfIncome / 100.0) : FDepValue;
  const double growth = 1.0 + FDepIncPercent / 100.0;
  const TTaxProductYear zero(FSetup);
  const TTaxProductYear* prev = &zero;
  for (int year = 0; year < FNumYears; ++year) {
    TTaxProductYear& current = FYears.Add();
    const double afterTaxDeposit = CentsOfProduct(deposit, 1.0 - calc.AccumTax);
    AccumulateAccountYear(calc, afterTaxDeposit, true, prev->AfterTax, current.AfterTax);
    AccumulateAccountYear(calc, afterTaxDeposit, false, prev->TaxDeferredGrowth, current.TaxDeferredGrowth);
    AccumulateAccountYear(calc, afterTaxDeposit, false, prev->TaxFreeGrowth, current.TaxFreeGrowth);
    AccumulateAccountYear(calc, deposit, false, prev->TaxDeferred, current.TaxDeferred);
    switch (FDepositConfig) {
      case fvdPercentIncrease:
      case fvdPercetOfPaycheck: deposit = CentsOfProduct(deposit, growth); break;
      case fvdDollarIncrease: deposit += FDepIncDollar; break;
      case fvdLevel: break;
    }
    prev = &current;
  }
  FFinalYear = {};
  if (FYears.Count() > 0) {
    const TTaxProductYear& last = FYears.Items(FYears.Count() - 1);
    const double s = FDistTaxRate / 100.0;
    FFinalYear.AfterTax = last.AfterTax.Balance;
    FFinalYear.TaxDeferredGrowth =
        ExactDifference(last.TaxDeferredGrowth.Balance, CentsOfProduct(last.TaxDeferredGrowth.AccumInterest, s));
    FFinalYear.TaxFreeGrowth = last.TaxFreeGrowth.Balance;
    FFinalYear.TaxDeferred = CentsOfProduct(last.TaxDeferred.Balance, 1.0 - s);
  }
  FDirty = false;
}

}  // namespace kivu
