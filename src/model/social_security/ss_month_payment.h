#pragma once
// How one person's benefits of one month become that month's payments: the
// entries of the actions in effect, grown by the COLA of each year since
// today, and their payable split (a spousal benefit pays only its excess over
// the own benefit, nothing is paid past the person's end, and the month's
// total is paid in whole dollars). The month engine and the totals-only
// calculation of a scenario both work a month out this way.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/social_security/ss_actions.h"

namespace kivu {

class TSSScenarioIncomeTypes;

// The grown amount of each action paid, carried from year to year so that a
// month costs one COLA step a year, not one per year since today.
class TSSGrowthCache {
public:
  TSSGrowthCache() { FItems.reserve(8); }
  void Clear() { FItems.clear(); }
  double Grown(const TSSAction& aAction, int aExponent, double aCOLA);

private:
  struct TGrowth {
    const TSSAction* Action;
    double Income;
    int Exponent;
    double Grown;
  };
  std::vector<TGrowth> FItems;
};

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
  };
  // Called before a scenario asks for tables: another COLA, or more
  // benefits than a few runs pay, start the tables afresh (a table stays
  // valid until the next call).
  void Begin(double aCOLA);
  // The table of aIncome grown by the COLA of Begin.
  std::vector<TYear>& Table(double aIncome);
  // Year aExponent of a table of aIncome, grown as far as needed.
  static const TYear& Year(std::vector<TYear>& aTable, double aIncome, int aExponent, double aCOLA);

private:
  double FCOLA = 0;
  std::unordered_map<std::uint64_t, std::vector<TYear>> FTables;
};

// Adds the entry of aAction (after aPrev) at aGrown: a survivor benefit, or
// the benefit after a restricted application, replaces the entries before it.
void SSAddMonthEntry(TSSScenarioIncomeTypes& aEntries, const TSSAction* aPrev, TSSAction& aAction, double aGrown);
// The payable amount of each entry, in aPaid.
void SSSplitMonthPayment(const TSSScenarioIncomeTypes& aEntries, bool aPastEnd, std::vector<double>& aPaid);

}  // namespace kivu
