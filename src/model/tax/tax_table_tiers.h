#pragma once
// Progressive bracket tables of the retirement projection: a list of tiers,
// each an upper income bound with a marginal rate, and the arithmetic on them
// (tax due, derived per-tier values, inflated bounds, a standard deduction as
// a 0 % tier, federal plus state, scaled rates). Not the withholding tables of
// the paycheck model.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared/owned_list.h"
#include "shared/recycling_owned_list.h"
#include "shared/rtl/currency.h"

namespace kivu {

// The bound that stands for "no upper bound" while sorting and merging; a
// configured list keeps -1 in its last tier instead. Any negative High is
// unbounded.
inline constexpr Currency kUnboundedTierHigh = Currency::FromRaw(9000000000000LL * Currency::kScale);

class TTaxTableTier {
public:
  TTaxTableTier(Currency aHigh, double aPercent);

  void Assign(const TTaxTableTier& aTier);

  double EffectivePercent() const { return FEffectivePercent; }
  Currency Low() const { return FLow; }
  void SetLow(Currency aValue) { FLow = aValue; }
  Currency High() const { return FHigh; }
  void SetHigh(Currency aValue) { FHigh = aValue; }
  double Percent() const { return FPercent; }
  // Stores the rate and the three rate fractions derived from it.
  void SetPercent(double aValue);
  Currency BaseTax() const { return FBaseTax; }
  Currency AfterTaxLow() const { return FAfterTaxLow; }
  Currency AfterTaxHigh() const { return FAfterTaxHigh; }
  Currency PreTaxIncome() const { return FPreTaxIncome; }
  Currency BracketTax() const { return FBracketTax; }
  Currency BracketIncome() const { return FBracketIncome1; }
  double InverseTakeHome() const { return FInverseTakeHome; }
  double TakeHomePercent() const { return FTakeHomePercent; }
  Currency AfterTaxIncome() const { return FAfterTaxHigh - FAfterTaxLow; }
  bool IsUnbounded() const { return FHigh < Currency(0); }

private:
  friend class TTaxTableTiers;

  double FInverseTakeHome = 1;
  double FTakeHomePercent = 1;
  double FPercent = 0;
  double FEffectivePercent = 0;
  Currency FLow;
  Currency FHigh;
  Currency FBaseTax;
  Currency FAfterTaxHigh;
  Currency FAfterTaxLow;
  Currency FBracketTax;
  Currency FBracketIncome1;
  Currency FPreTaxIncome;
};

// The tiers a Clear sets aside may be taken back whole (TakeBackLastCleared):
// a year's table is the same every recompute of a household.
class TTaxTableTiers : public TRecyclingOwnedList<TTaxTableTier, true> {
public:
  TTaxTableTiers() = default;
  TTaxTableTiers(const TTaxTableTiers& aTiers) : TRecyclingOwnedList() { Assign(aTiers); }
  TTaxTableTiers& operator=(const TTaxTableTiers& aTiers) {
    if (this != &aTiers) Assign(aTiers);
    return *this;
  }

  // Raise EListError ("The tax bracket table has no tiers") on an empty list.
  TTaxTableTier* First() const;
  TTaxTableTier* Last() const;

  TTaxTableTier* Add(Currency aHigh, double aPercent);
  TTaxTableTier* Add() { return Add(Currency(0), 0); }
  TTaxTableTier* Insert(int aIndex, Currency aHigh, double aPercent);
  void Assign(const TTaxTableTiers& aTiers);

  // Ascending bounds, unbounded tiers last; the last tier's High becomes
  // kUnboundedTierHigh.
  void Sort();
  // Sorts and computes every derived tier field; the last tier is the
  // unbounded one (High -1).
  void Configure();

  Currency TaxDue(Currency aIncome) const;
  // Tax with every bound raised by (1 + aTierCOLA) for this computation only.
  Currency TaxDue(Currency aIncome, double aTierCOLA) const;

  TTaxTableTier* TierByIncome(Currency aIncome) const;
  int IndexByIncome(Currency aPreTaxIncome) const;
  TTaxTableTier* TierByPercent(double aPercent) const;
  TTaxTableTier* GetTierByPercent(double aPercent) const { return TierByPercent(aPercent); }

  void InflateBrackets(double aRate);
  void AddDeduction(Currency aDeduction);
  void CombineTables(const TTaxTableTiers& aStateTiers);
  void AdjRates(double aPercentAdj, double aMaxRate);

  // A number no call gave before (never 0), for an owner to name what a
  // table holds by: a copy noted with the same number holds the same tiers.
  static std::uint64_t NewContentStamp();

  std::vector<std::string>& Description() { return FDescription; }
  const std::vector<std::string>& Description() const { return FDescription; }

private:
  // Merges each tier into the one before it when both have the same rate.
  void MergeEqualRates();

  std::vector<std::string> FDescription;
};

// One tier of an income breakdown for reports.
class TAfterTaxIncomeTier {
public:
  TAfterTaxIncomeTier(double aTaxBracket, Currency aAfterTaxIncome, Currency aTaxesPaid)
      : FTaxesPaid(aTaxesPaid), FTaxBracket(aTaxBracket), FAfterTaxIncome(aAfterTaxIncome) {}

  double PercentOfIncome() const { return FPercentOfIncome; }
  void SetPercentOfIncome(double aValue) { FPercentOfIncome = aValue; }
  double PercentOfTaxation() const { return FPercentOfTaxes; }
  void SetPercentOfTaxation(double aValue) { FPercentOfTaxes = aValue; }
  Currency TaxesPaid() const { return FTaxesPaid; }
  double TaxBracket() const { return FTaxBracket; }
  Currency AfterTaxIncome() const { return FAfterTaxIncome; }

private:
  double FPercentOfIncome = 0;
  double FPercentOfTaxes = 0;
  Currency FTaxesPaid;
  double FTaxBracket = 0;
  Currency FAfterTaxIncome;
};

class TAfterTaxIncomeTiers : public TOwnedList<TAfterTaxIncomeTier> {
public:
  TAfterTaxIncomeTier* Add(double aTaxBracket, Currency aAfterTaxIncome, Currency aTaxesPaid);

  double TotalAfterTaxIncome() const;
  // Sums over the last aCount tiers (all of them when aCount exceeds the list).
  double TopTiersIncome(int aCount) const;
  double TopTiersIncomePercent(int aCount) const;
  double TopTiersTaxes(int aCount) const;
  double TopTiersTaxPercent(int aCount) const;
  // Raise EListError on an empty list.
  TAfterTaxIncomeTier* First() const;
  TAfterTaxIncomeTier* Last() const;
  void UpdateCalcFields();
  std::string Data() const;

private:
  template <class F>
  double SumTop(int aCount, F aValue) const;
};

}  // namespace kivu
