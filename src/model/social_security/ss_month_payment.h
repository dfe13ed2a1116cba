#pragma once
// How one person's benefits of one month become that month's payments: the
// entries of the actions in effect, grown by the COLA of each year since
// today, and their payable split (a spousal benefit pays only its excess over
// the own benefit, nothing is paid past the person's end, and the month's
// total is paid in whole dollars). The month engine and the totals-only
// calculation of a scenario both work a month out this way.
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/social_security/ss_actions.h"

namespace kivu {

class TSSScenarioIncomeTypes;

// Whole-dollar amounts below 2^52 sum exactly in a double in any order.
inline constexpr double kSSExactSumLimit = 4503599627370496.0;
inline bool SSWholeBelowExactLimit(double aValue) {
  return std::fabs(aValue) < kSSExactSumLimit && aValue == static_cast<double>(static_cast<std::int64_t>(aValue));
}

// The grown amounts of the benefits a thread's scenarios pay, by the
// benefit's amount and the years of COLA, each with the month's payment when
// it is the month's only benefit: thousands of scenarios pay the same few
// hundred benefits. The values are those of TSSGrowthCache (a COLA step on a
// grown amount gives the amount grown by one year more).
class TSSGrowthTable {
public:
  struct TYear {
    double Grown;
    double SolePayment;  // the month's payment when it is the month's only benefit
    // Twelve sole payments of each year before this one, and whether each of
    // them and that sum are whole dollars below 2^52 (then sums of them are
    // exact in any order).
    double TwelveBefore;
    bool WholeBefore;
  };
  // Called before a scenario asks for tables: another COLA, or more
  // benefits than a few runs pay, start the tables afresh (a table stays
  // valid until the next call).
  void Begin(double aCOLA);
  // The table of aIncome grown by the COLA of Begin.
  std::vector<TYear>& Table(double aIncome);
  // Year aExponent of a table of aIncome, grown as far as needed.
  static const TYear& Year(std::vector<TYear>& aTable, double aIncome, int aExponent, double aCOLA) {
    const std::size_t wanted = static_cast<std::size_t>(aExponent > 0 ? aExponent : 0);
    if (aTable.size() <= wanted) Grow(aTable, aIncome, wanted, aCOLA);
    return aTable[wanted];
  }

private:
  static void Grow(std::vector<TYear>& aTable, double aIncome, std::size_t aWanted, double aCOLA);
  double FCOLA = 0;
  std::unordered_map<std::uint64_t, std::vector<TYear>> FTables;
};


// The grown amount of each action paid, carried from year to year so that a
// month costs one COLA step a year, not one per year since today. With a
// thread's growth table, a step is read from the table (thousands of
// scenarios pay the same benefits) in place of being worked out.
class TSSGrowthCache {
public:
  TSSGrowthCache() { FItems.reserve(8); }
  void Clear() { FItems.clear(); }
  // The table steps are read from; nil: each is worked out.
  void UseTable(TSSGrowthTable* aTable) { FTable = aTable; }
  double Grown(const TSSAction& aAction, int aExponent, double aCOLA);
  // The year of the thread's table that aAction's last grown amount was
  // read from; nil when it was worked out.
  const TSSGrowthTable::TYear* TableYear(const TSSAction& aAction) const;

private:
  struct TGrowth {
    const TSSAction* Action;
    double Income;
    int Exponent;
    double Grown;
    // The thread's table of this amount, once asked for: it stays valid for
    // the scenario (the tables start afresh only between scenarios), and a
    // benefit's new year is read from it without a search.
    std::vector<TSSGrowthTable::TYear>* Table = nullptr;
  };
  double Worked(TGrowth& aGrowth, double aIncome, int aExponent, double aCOLA, const double* aPrevGrown) const;
  std::vector<TGrowth> FItems;
  TSSGrowthTable* FTable = nullptr;
};

// Adds the entry of aAction (after aPrev) at aGrown: a survivor benefit, or
// the benefit after a restricted application, replaces the entries before it.
void SSAddMonthEntry(TSSScenarioIncomeTypes& aEntries, const TSSAction* aPrev, TSSAction& aAction, double aGrown);
// The payable amount of each entry, in aPaid.
void SSSplitMonthPayment(const TSSScenarioIncomeTypes& aEntries, bool aPastEnd, std::vector<double>& aPaid);

// The same split, kept by the calling thread by the entries' kinds and
// amounts and the side of the end: the scenarios of a sweep pay the same
// months again and again (every spouse's claiming month with the same
// benefits of one person).
class TSSSplitsKept {
public:
  void Split(const TSSScenarioIncomeTypes& aEntries, bool aPastEnd, std::vector<double>& aPaid);

private:
  static constexpr int kMostEntries = 4;
  struct TKey {
    std::uint64_t Incomes[kMostEntries] = {};
    std::uint8_t Types[kMostEntries] = {};
    std::uint8_t Count = 0;
    bool PastEnd = false;
    bool operator==(const TKey&) const = default;
  };
  struct THash {
    std::size_t operator()(const TKey& aKey) const;
  };
  std::unordered_map<TKey, std::array<double, kMostEntries>, THash> FSplits;
};
// This thread's kept splits.
TSSSplitsKept& SSThreadSplits();

}  // namespace kivu
