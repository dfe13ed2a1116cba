#include "calculators/interest_calculator/model/int_calc_deposit.h"

#include <algorithm>

#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

void TIntCalcDeposit::SetROR(double aValue) {
  if (ValuesDiffer(FROR, aValue)) FInterestChanged = true;
  FROR = aValue;
}

void TIntCalcDeposit::SetDeposit(double aValue) {
  if (CurrencyDiffers(FDeposit, aValue)) FDepositChanged = true;
  FDeposit = aValue;
}

void TIntCalcDeposit::UpdateCalcFields(double aStart, double aInterest, double aTaxes, double aEnd, double aAnnual,
                                       double aAccum) {
  FStartBalance = aStart;
  FInterest = aInterest;
  FTaxes = aTaxes;
  FEndBalance = aEnd;
  FAnnualDep = aAnnual;
  FAccumDep = aAccum;
}

void TIntCalcDeposit::AddValues(const TIntCalcDeposit& aOther) {
  FInterest += aOther.FInterest;
  FTaxes += aOther.FTaxes;
}

std::string TIntCalcDeposit::CommaText() const {
  return Format("%d,%d,%m,%.4f,%m,%m,%m,%m,%.4f", {FNumber, FYear, FStartBalance, FROR, FDeposit, FInterest, FTaxes,
                                                    FEndBalance, FFracOfPeriod});
}

TIntCalcDeposit& TIntCalcDeposits::Add() {
  FItems.emplace_back(Count(), 0, true, 0, 0, 0);
  return FItems.back();
}

TIntCalcDeposit& TIntCalcDeposits::Add(double aEndBalance) {
  FItems.emplace_back(Count(), 0, false, 0, 0, 0);
  FItems.back().SetEndBalance(aEndBalance);
  return FItems.back();
}

TIntCalcDeposit& TIntCalcDeposits::Add(int aYear, bool aAllow, double aDeposit, double aROR, double aFrac) {
  FItems.emplace_back(Count(), aYear, aAllow, aDeposit, aROR, aFrac);
  return FItems.back();
}

TIntCalcDeposit& TIntCalcDeposits::Append(const TIntCalcDeposit& aRow) {
  FItems.push_back(aRow);
  return FItems.back();
}

bool TIntCalcDeposits::Changed() const {
  return std::any_of(FItems.begin(), FItems.end(),
                     [](const TIntCalcDeposit& r) { return r.DepositChanged() || r.InterestChanged(); });
}

std::string TIntCalcDeposits::CommaText() const {
  std::string text = "Number,Year,Start,Rate,Deposit,Interest,Taxes,End,Fraction\n";
  for (const TIntCalcDeposit& r : FItems) text += r.CommaText() + "\n";
  return text;
}

std::string TIntCalcDeposits::DepositCommaText() const {
  std::string text;
  for (const TIntCalcDeposit& r : FItems) text += Format("%m / %m\n", {r.Deposit(), r.AnnualDep()});
  return text;
}

}  // namespace kivu
