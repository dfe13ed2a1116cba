#pragma once
// The tax tables of the years of a tax-wise run, before each year's own
// deduction. A year's table is the one of the year before inflated by the
// cost-of-living rate, scaled once in the tax-factor year, all from the
// first year's table; working them out inflates and configures every
// bracket of every year again. The tables of the last run are kept with what
// they were made from, compared by value, and taken again while all of it is
// the same.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tax/tax_table_tiers.h"

namespace kivu {

class TYearTaxTables {
public:
  struct TRule {
    // The first year's number in the run (1 for the first retirement
    // year) and the count of years after it, one a year.
    int FirstYearNo = 0;
    int Count = 0;
    // The factor each year's bounds grow by into the next year.
    double Inflation = 1;
    // The year whose rates (and every later year's) are scaled.
    int FactorYearNo = 0;
    double FactorPercent = 0;
    double MaxRate = 0;
    bool operator==(const TRule&) const = default;
  };

  // Makes the tables from aStart, the first year's table, unless the kept
  // ones were made from the same.
  void Prepare(const TTaxTableTiers& aStart, const TRule& aRule);
  // The table of a year Prepare covered.
  const TTaxTableTiers& ForYearNo(int aYearNo) const {
    return *FYears[static_cast<size_t>(aYearNo - FRule.FirstYearNo)];
  }
  // A number the tables take anew whenever Prepare makes them (never 0
  // once made): a year's table of the same number holds the same tiers.
  std::uint64_t Stamp() const { return FStamp; }

private:
  TTaxTableTiers FStart;
  TRule FRule;
  bool FValid = false;
  std::uint64_t FStamp = 0;
  std::vector<std::unique_ptr<TTaxTableTiers>> FYears;
};

}  // namespace kivu
