#include "model/social_security/ss_month_payment.h"

#include <algorithm>
#include <bit>

#include "model/social_security/ss_benefit_formula.h"
#include "model/social_security/ss_scenario.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

constexpr TSSActionTypeSet kOwnBenefit{ssaFile, ssaCurrBenefits};

// The own benefit entered this month: the recalculated one when there is
// one, else the filed or current benefit.
double OwnBenefitEntered(const TSSScenarioIncomeTypes& aEntries) {
  if (aEntries.HasIncomeType(ssaEaringIncomePIAAdj)) return aEntries.IncomeByType({ssaEaringIncomePIAAdj});
  return aEntries.IncomeByType(kOwnBenefit);
}

// What SSSplitMonthPayment pays for a month of aGrown alone (no spousal
// benefit to offset, not past the end): the amount rounded down to the whole
// dollar, with the same roundings. A sweep's first run grows a table year
// by year for every amount it pays.
double SolePayment(double aGrown) {
  const double cut = RoundToDecimals(aGrown - SSFloorToDollar(aGrown), 4);
  return cut > 0 ? RoundToDecimals(aGrown - std::min(cut, aGrown), 4) : aGrown;
}

}  // namespace

// The same figure either way: a COLA step on a grown amount gives the
// amount grown by one year more, and the table's years are such steps.
double TSSGrowthCache::Worked(TGrowth& aGrowth, double aIncome, int aExponent, double aCOLA,
                              const double* aPrevGrown) const {
  if (FTable) {
    if (!aGrowth.Table) aGrowth.Table = &FTable->Table(aIncome);
    return TSSGrowthTable::Year(*aGrowth.Table, aIncome, aExponent, aCOLA).Grown;
  }
  if (aPrevGrown) return COLAIncome(1, aCOLA, *aPrevGrown);
  return COLAIncome(aExponent, aCOLA, aIncome);
}

double TSSGrowthCache::Grown(const TSSAction& aAction, int aExponent, double aCOLA) {
  const double income = aAction.Income();
  for (TGrowth& g : FItems) {
    if (g.Action != &aAction) continue;
    if (g.Income == income && g.Exponent == aExponent) return g.Grown;
    const bool nextYear = g.Income == income && g.Exponent + 1 == aExponent && aExponent >= 1;
    // The table kept is that of the amount's very bits.
    if (std::bit_cast<std::uint64_t>(g.Income) != std::bit_cast<std::uint64_t>(income)) g.Table = nullptr;
    g.Grown = Worked(g, income, aExponent, aCOLA, nextYear ? &g.Grown : nullptr);
    g.Income = income;
    g.Exponent = aExponent;
    return g.Grown;
  }
  FItems.push_back({&aAction, income, aExponent, 0.0});
  TGrowth& added = FItems.back();
  added.Grown = Worked(added, income, aExponent, aCOLA, nullptr);
  return added.Grown;
}

const TSSGrowthTable::TYear* TSSGrowthCache::TableYear(const TSSAction& aAction) const {
  for (const TGrowth& g : FItems) {
    if (g.Action != &aAction) continue;
    const std::size_t year = static_cast<std::size_t>(g.Exponent > 0 ? g.Exponent : 0);
    return g.Table && year < g.Table->size() ? &(*g.Table)[year] : nullptr;
  }
  return nullptr;
}

void TSSGrowthTable::Begin(double aCOLA) {
  constexpr std::size_t kMostTables = 4096;
  if (aCOLA != FCOLA || FTables.size() > kMostTables) {
    FTables.clear();
    FCOLA = aCOLA;
  }
}

std::vector<TSSGrowthTable::TYear>& TSSGrowthTable::Table(double aIncome) {
  return FTables[std::bit_cast<std::uint64_t>(aIncome)];
}

void TSSGrowthTable::Grow(std::vector<TYear>& aTable, double aIncome, std::size_t aWanted, double aCOLA) {
  while (aTable.size() <= aWanted) {
    const double grown = aTable.empty() ? aIncome : COLAIncome(1, aCOLA, aTable.back().Grown);
    TYear year{grown, 0.0 + SolePayment(grown), 0.0, true};
    if (!aTable.empty()) {
      const TYear& before = aTable.back();
      const double twelve = before.SolePayment * 12;
      year.TwelveBefore = before.TwelveBefore + twelve;
      year.WholeBefore =
          before.WholeBefore && SSWholeBelowExactLimit(before.SolePayment) && SSWholeBelowExactLimit(twelve) && SSWholeBelowExactLimit(year.TwelveBefore);
    }
    aTable.push_back(year);
  }
}

void SSAddMonthEntry(TSSScenarioIncomeTypes& aEntries, const TSSAction* aPrev, TSSAction& aAction, double aGrown) {
  if ((aPrev && aPrev->ActionType() == ssaRestrictedApplication) || aAction.ActionType() == ssaSurvivor)
    aEntries.Clear();
  aEntries.AddIncome(aAction.SubjectToGPO(), &aAction, aGrown);
}

void SSSplitMonthPayment(const TSSScenarioIncomeTypes& aEntries, bool aPastEnd, std::vector<double>& aPaid) {
  const double own = OwnBenefitEntered(aEntries);
  aPaid.assign(static_cast<std::size_t>(aEntries.Count()), 0.0);
  double total = 0;
  for (int k = 0; k < aEntries.Count(); ++k) {
    const TSSScenarioIncomeType& e = aEntries.Items(k);
    double p = e.FIncome;
    if (e.FAction->ActionType() == ssaSpousal) p = std::max(0.0, e.FIncome - own);
    if (aPastEnd) p = 0;
    aPaid[static_cast<std::size_t>(k)] = p;
    total += p;
  }
  // The benefits of a month are paid together, the total rounded down to the
  // whole dollar; the cents come off the last benefits of the month.
  double cut = RoundToDecimals(total - SSFloorToDollar(total), 4);
  for (std::size_t k = aPaid.size(); k-- > 0 && cut > 0;) {
    const double off = std::min(cut, aPaid[k]);
    aPaid[k] = RoundToDecimals(aPaid[k] - off, 4);
    cut = RoundToDecimals(cut - off, 4);
  }
}

std::size_t TSSSplitsKept::THash::operator()(const TKey& aKey) const {
  std::uint64_t h = 1469598103934665603ULL ^ (static_cast<std::uint64_t>(aKey.Count) << 1) ^ aKey.PastEnd;
  for (int k = 0; k < aKey.Count; ++k) {
    h = (h ^ aKey.Incomes[k]) * 1099511628211ULL;
    h = (h ^ aKey.Types[k]) * 1099511628211ULL;
  }
  return static_cast<std::size_t>(h ^ (h >> 29));
}

void TSSSplitsKept::Split(const TSSScenarioIncomeTypes& aEntries, bool aPastEnd, std::vector<double>& aPaid) {
  const int count = aEntries.Count();
  if (count > kMostEntries) {
    SSSplitMonthPayment(aEntries, aPastEnd, aPaid);
    return;
  }
  TKey key;
  key.Count = static_cast<std::uint8_t>(count);
  key.PastEnd = aPastEnd;
  for (int k = 0; k < count; ++k) {
    const TSSScenarioIncomeType& e = aEntries.Items(k);
    key.Incomes[k] = std::bit_cast<std::uint64_t>(e.FIncome);
    key.Types[k] = static_cast<std::uint8_t>(e.FAction->ActionType());
  }
  const auto found = FSplits.find(key);
  if (found != FSplits.end()) {
    aPaid.assign(found->second.begin(), found->second.begin() + count);
    return;
  }
  SSSplitMonthPayment(aEntries, aPastEnd, aPaid);
  // A bound on the memory kept: a sweep pays far fewer different months.
  constexpr std::size_t kMostKept = 1 << 17;
  if (FSplits.size() >= kMostKept) FSplits.clear();
  std::array<double, kMostEntries> paid{};
  std::copy(aPaid.begin(), aPaid.end(), paid.begin());
  FSplits.emplace(key, paid);
}

TSSSplitsKept& SSThreadSplits() {
  thread_local TSSSplitsKept splits;
  return splits;
}

}  // namespace kivu
