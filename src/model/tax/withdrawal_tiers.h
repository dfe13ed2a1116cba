#pragma once
// Withdrawal tiers: the taxable income the tax-wise projection places in each
// tax bracket above the taxable salary.
#include <memory>

#include "shared/owned_list.h"
#include "shared/recycling_owned_list.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireIncomeTaxTier {
public:
  TRetireIncomeTaxTier(double aBracket, Currency aTaxableIncome);

  double WithdrawalBracket() const { return FWithdrawalBracket; }
  // Also sets the effective and inverse brackets.
  void SetWithdrawalBracket(double aValue);
  Currency TaxableIncome() const { return FTaxableIncome; }
  void SetTaxableIncome(Currency aValue) { FTaxableIncome = aValue; }
  double EffectiveBracket() const { return FEffectiveBracket; }
  double InverseBracket() const { return FInverseBracket; }
  // (1 − rate) × taxable income, rounded to the cent.
  Currency AfterTaxIncome() const;

  // Takes away the taxable income that nets aAfterTaxIncome (at most the
  // whole tier); a remainder of 0.02 or less becomes 0.
  void ReduceByAfterTaxIncome(Currency aAfterTaxIncome);
  // Takes away aTaxableIncome (at most the whole tier); a remainder below
  // 0.02 becomes 0.
  void ReduceByTaxableIncome(Currency aTaxableIncome);

private:
  double FWithdrawalBracket = 0;
  Currency FTaxableIncome;
  double FEffectiveBracket = 0;
  double FInverseBracket = 1;
};

class TRetireIncomeTaxTiers : public TRecyclingOwnedList<TRetireIncomeTaxTier> {
public:
  TRetireIncomeTaxTiers() = default;
  TRetireIncomeTaxTiers(const TRetireIncomeTaxTiers& aTiers) : TRecyclingOwnedList() { Assign(aTiers); }
  TRetireIncomeTaxTiers& operator=(const TRetireIncomeTaxTiers& aTiers) {
    if (this != &aTiers) Assign(aTiers);
    return *this;
  }

  TRetireIncomeTaxTier* Add(double aBracket, Currency aTaxableIncome);
  // Adds to the tier of the same bracket, or appends one.
  TRetireIncomeTaxTier* AddBracket(double aBracket, Currency aTaxableIncome);
  void AddTiers(const TRetireIncomeTaxTiers& aTiers);
  void Assign(const TRetireIncomeTaxTiers& aTiers);
  // A copy without the income already covered: aTaxableIncome is taken off
  // the lowest tiers first, then aNontaxableIncome (after tax) off what is
  // left; emptied tiers are dropped.
  void Assign(const TRetireIncomeTaxTiers& aTiers, Currency aTaxableIncome, Currency aNontaxableIncome);

  TRetireIncomeTaxTier* FindBracket(double aValue) const;
  // -1 when the bracket has no tier.
  Currency IncomeByBracket(double aBracket) const;
  void Sort();
  // Recomputes the bracket range, then sorts.
  void Update();
  // The aCount-th highest bracket; 0 when there are fewer tiers (or aCount
  // is below 1).
  double HighestXBrackets(int aCount) const;
  // The aCount-th lowest bracket; 100 when there are fewer tiers (or aCount
  // is below 1).
  double LowestXBrackets(int aCount) const;
  void RemoveZeroIncomes();

  double LowBracket() const { return FLoBracket; }
  double HiBracket() const { return FHiBracket; }
  double InverseHighTaxTier() const { return FInverseHighTaxTier; }

private:
  double FInverseHighTaxTier = -1;
  double FLoBracket = 0;
  double FHiBracket = 0;
};

}  // namespace kivu
