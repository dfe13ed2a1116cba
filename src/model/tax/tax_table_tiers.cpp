#include "model/tax/tax_table_tiers.h"

#include <algorithm>
#include <atomic>

#include "model/tax/tax_rounding.h"
#include "shared/rtl/exceptions.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "shared/stable_sort.h"

namespace kivu {

using tax_detail::CentsOf;
using tax_detail::RoundToDollars;
using tax_detail::SameRate;

namespace {

const Currency kZero(0);
const Currency kMinusOne(-1);

[[noreturn]] void RaiseNoTiers() { throw EListError("The tax bracket table has no tiers"); }

}  // namespace

// ---- TTaxTableTier ----------------------------------------------------------

TTaxTableTier::TTaxTableTier(Currency aHigh, double aPercent) : FHigh(aHigh) { SetPercent(aPercent); }

void TTaxTableTier::SetPercent(double aValue) {
  FPercent = aValue;
  FEffectivePercent = aValue * 0.01;
  FTakeHomePercent = 1 - FEffectivePercent;
  FInverseTakeHome = 1 / FTakeHomePercent;
}

void TTaxTableTier::Assign(const TTaxTableTier& aTier) {
  SetPercent(aTier.FPercent);
  FLow = aTier.FLow;
  FHigh = aTier.FHigh;
  FBaseTax = aTier.FBaseTax;
  FAfterTaxHigh = aTier.FAfterTaxHigh;
  FAfterTaxLow = aTier.FAfterTaxLow;
  FBracketTax = aTier.FBracketTax;
  FBracketIncome1 = aTier.FBracketIncome1;
  FPreTaxIncome = aTier.FPreTaxIncome;
}

// ---- TTaxTableTiers: the list -----------------------------------------------

TTaxTableTier* TTaxTableTiers::First() const {
  if (IsEmpty()) RaiseNoTiers();
  return FItems.front().get();
}

TTaxTableTier* TTaxTableTiers::Last() const {
  if (IsEmpty()) RaiseNoTiers();
  return FItems.back().get();
}

TTaxTableTier* TTaxTableTiers::Add(Currency aHigh, double aPercent) {
  return AppendNew(aHigh, aPercent);
}

TTaxTableTier* TTaxTableTiers::Insert(int aIndex, Currency aHigh, double aPercent) {
  return TOwnedList::Insert(aIndex, std::make_unique<TTaxTableTier>(aHigh, aPercent));
}

std::uint64_t TTaxTableTiers::NewContentStamp() {
  // Shared by the threads: a number is never given twice.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void TTaxTableTiers::Assign(const TTaxTableTiers& aTiers) {
  if (this == &aTiers) return;
  Clear();
  // A tier holds plain values only, its rate fractions set with its rate:
  // a copy is the tier Assign makes.
  for (const auto& tier : aTiers.FItems) AppendNew(*tier);
}

// ---- ordering and derived fields --------------------------------------------

void TTaxTableTiers::Sort() {
  // A negative (unbounded) bound is greater than any other; two bounds of the
  // same sign keep their numeric order.
  kivu::StableSort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
    const bool aNeg = a->FHigh < kZero;
    const bool bNeg = b->FHigh < kZero;
    if (aNeg != bNeg) return bNeg;
    return a->FHigh < b->FHigh;
  });
  if (!FItems.empty()) FItems.back()->FHigh = kUnboundedTierHigh;
}

void TTaxTableTiers::Configure() {
  Sort();
  // A list with several unbounded tiers keeps only the top one: the others
  // would sit in front of it with negative bounds and break every bound walk.
  for (int i = Count() - 2; i >= 0; --i)
    if (FItems[static_cast<size_t>(i)]->FHigh < kZero) FItems.erase(FItems.begin() + i);
  if (FItems.empty()) return;
  FItems.back()->FHigh = kMinusOne;

  Currency previousHigh;
  Currency cumulativeTax;
  Currency cumulativeAfterTax;
  for (size_t i = 0; i < FItems.size(); ++i) {
    TTaxTableTier& tier = *FItems[i];
    tier.FBaseTax = cumulativeTax;
    tier.FLow = previousHigh;
    tier.FAfterTaxLow = cumulativeAfterTax;
    if (i + 1 == FItems.size()) {
      // The unbounded tier has no full-tier values and no after-tax top.
      tier.FBracketTax = kMinusOne;
      tier.FBracketIncome1 = kMinusOne;
      tier.FPreTaxIncome = kMinusOne;
      tier.FAfterTaxHigh = kMinusOne;
      break;
    }
    const Currency width = tier.FHigh - tier.FLow;
    const Currency bracketTax = CentsOf(width, tier.FEffectivePercent);
    tier.FBracketTax = bracketTax;
    tier.FBracketIncome1 = width - bracketTax;
    tier.FPreTaxIncome = width;
    cumulativeTax += bracketTax;
    cumulativeAfterTax = tier.FHigh - cumulativeTax;
    tier.FAfterTaxHigh = cumulativeAfterTax;
    previousHigh = tier.FHigh;
  }
}

// ---- tax due and lookups ----------------------------------------------------

Currency TTaxTableTiers::TaxDue(Currency aIncome) const {
  Currency tax;
  Currency previousHigh;
  for (const auto& tier : FItems) {
    // A zero bound (an empty tier) is passed over like any other full tier;
    // only a negative bound means "no upper bound".
    if (tier->FHigh >= kZero && aIncome > tier->FHigh) {
      tax += CentsOf(tier->FHigh - previousHigh, tier->FEffectivePercent);
      previousHigh = tier->FHigh;
      continue;
    }
    tax += CentsOf(aIncome - previousHigh, tier->FEffectivePercent);
    break;
  }
  return tax;
}

Currency TTaxTableTiers::TaxDue(Currency aIncome, double aTierCOLA) const {
  if (aTierCOLA <= 0) return TaxDue(aIncome);
  TTaxTableTiers inflated(*this);
  inflated.InflateBrackets(1 + aTierCOLA);
  return inflated.TaxDue(aIncome);
}

TTaxTableTier* TTaxTableTiers::TierByIncome(Currency aIncome) const {
  for (const auto& tier : FItems)
    if (tier->FHigh > aIncome && tier->FHigh >= kZero) return tier.get();
  return nullptr;
}

int TTaxTableTiers::IndexByIncome(Currency aPreTaxIncome) const {
  for (int i = 0; i < Count(); ++i) {
    const Currency high = FItems[static_cast<size_t>(i)]->FHigh;
    if (high >= kZero && aPreTaxIncome <= high) return i;
  }
  if (!FItems.empty() && FItems.back()->IsUnbounded()) return Count() - 1;
  return -1;
}

TTaxTableTier* TTaxTableTiers::TierByPercent(double aPercent) const {
  for (const auto& tier : FItems)
    if (SameRate(tier->FPercent, aPercent)) return tier.get();
  return nullptr;
}

// ---- transformations --------------------------------------------------------

void TTaxTableTiers::InflateBrackets(double aRate) {
  for (auto& tier : FItems)
    if (tier->FHigh > kZero && tier->FHigh < kUnboundedTierHigh)
      tier->FHigh = RoundToDollars(tier->FHigh.ToDouble() * aRate);
  Configure();
}

void TTaxTableTiers::AddDeduction(Currency aDeduction) {
  for (auto& tier : FItems)
    if (tier->FHigh >= kZero) tier->FHigh += aDeduction;
  if (!FItems.empty() && FItems.front()->FPercent > 0) Add(aDeduction, 0);
  Configure();
}

void TTaxTableTiers::MergeEqualRates() {
  for (size_t i = FItems.size(); i-- > 1;) {
    if (SameRate(FItems[i]->FPercent, FItems[i - 1]->FPercent)) {
      FItems[i - 1]->FHigh = FItems[i]->FHigh;
      FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

namespace {

// Writes the entry and exit of a method to the diagnostic log while logging
// is on.
class TMethodTrace {
public:
  explicit TMethodTrace(const char* aName) : FName(aName) {
    if (IsLoggingOn()) DiagLogger().Send(std::string("Enter ") + FName);
  }
  ~TMethodTrace() {
    if (IsLoggingOn()) DiagLogger().Send(std::string("Exit ") + FName);
  }
  TMethodTrace(const TMethodTrace&) = delete;
  TMethodTrace& operator=(const TMethodTrace&) = delete;

private:
  const char* FName;
};

}  // namespace

void TTaxTableTiers::CombineTables(const TTaxTableTiers& aStateTiers) {
  const TMethodTrace trace("TTaxTableTiers.CombineTables");
  if (aStateTiers.IsEmpty()) return;
  if (IsEmpty()) {
    Assign(aStateTiers);
    return;
  }
  TTaxTableTiers federal(*this);
  TTaxTableTiers state(aStateTiers);
  federal.Sort();
  state.Sort();
  Clear();
  size_t a = 0;
  size_t b = 0;
  // Walk both tables bound by bound; each range gets the sum of both rates.
  while (a < federal.FItems.size() && b < state.FItems.size()) {
    const TTaxTableTier& fed = *federal.FItems[a];
    const TTaxTableTier& st = *state.FItems[b];
    const double rate = fed.FPercent + st.FPercent;
    bool nextFederal = false;
    if (st.FHigh >= fed.FHigh) {
      Add(fed.FHigh, rate);
      nextFederal = true;
    }
    if (fed.FHigh >= st.FHigh) {
      Add(st.FHigh, rate);
      ++b;
    }
    if (nextFederal) ++a;
  }
  MergeEqualRates();
}

void TTaxTableTiers::AdjRates(double aPercentAdj, double aMaxRate) {
  for (auto& tier : FItems)
    tier->SetPercent(std::min(tax_detail::RoundToCents(tier->FPercent * aPercentAdj).ToDouble(), aMaxRate));
  MergeEqualRates();
  for (size_t i = 1; i < FItems.size(); ++i) {
    const TTaxTableTier& prev = *FItems[i - 1];
    FItems[i]->FBaseTax = prev.FBaseTax + CentsOf(prev.FHigh - prev.FLow, prev.FEffectivePercent);
  }
}

// ---- TAfterTaxIncomeTiers ---------------------------------------------------

TAfterTaxIncomeTier* TAfterTaxIncomeTiers::Add(double aTaxBracket, Currency aAfterTaxIncome, Currency aTaxesPaid) {
  return TOwnedList::Add(std::make_unique<TAfterTaxIncomeTier>(aTaxBracket, aAfterTaxIncome, aTaxesPaid));
}

TAfterTaxIncomeTier* TAfterTaxIncomeTiers::First() const {
  if (IsEmpty()) throw EListError("The income breakdown has no tiers");
  return FItems.front().get();
}

TAfterTaxIncomeTier* TAfterTaxIncomeTiers::Last() const {
  if (IsEmpty()) throw EListError("The income breakdown has no tiers");
  return FItems.back().get();
}

double TAfterTaxIncomeTiers::TotalAfterTaxIncome() const {
  Currency total;
  for (const auto& tier : FItems) total += tier->AfterTaxIncome();
  return total.ToDouble();
}

template <class F>
double TAfterTaxIncomeTiers::SumTop(int aCount, F aValue) const {
  if (aCount <= 0 || FItems.empty()) return 0;
  const size_t take = std::min(static_cast<size_t>(aCount), FItems.size());
  double sum = 0;
  for (size_t i = FItems.size() - take; i < FItems.size(); ++i) sum += aValue(*FItems[i]);
  return sum;
}

double TAfterTaxIncomeTiers::TopTiersIncome(int aCount) const {
  return SumTop(aCount, [](const TAfterTaxIncomeTier& t) { return t.AfterTaxIncome().ToDouble(); });
}

double TAfterTaxIncomeTiers::TopTiersIncomePercent(int aCount) const {
  return SumTop(aCount, [](const TAfterTaxIncomeTier& t) { return t.PercentOfIncome(); });
}

double TAfterTaxIncomeTiers::TopTiersTaxes(int aCount) const {
  return SumTop(aCount, [](const TAfterTaxIncomeTier& t) { return t.TaxesPaid().ToDouble(); });
}

double TAfterTaxIncomeTiers::TopTiersTaxPercent(int aCount) const {
  return SumTop(aCount, [](const TAfterTaxIncomeTier& t) { return t.PercentOfTaxation(); });
}

void TAfterTaxIncomeTiers::UpdateCalcFields() {
  Currency income;
  Currency taxes;
  for (const auto& tier : FItems) {
    income += tier->AfterTaxIncome();
    taxes += tier->TaxesPaid();
  }
  for (auto& tier : FItems) {
    tier->SetPercentOfIncome(income > kZero ? tier->AfterTaxIncome() / income * 100 : 0);
    tier->SetPercentOfTaxation(taxes > kZero ? tier->TaxesPaid() / taxes * 100 : 0);
  }
  if (IsLoggingOn()) DiagLogger().SendMsgValue("Data", Data());
}

std::string TAfterTaxIncomeTiers::Data() const {
  std::string text = "Tax Bracket,    After Tax Income,   Taxes Paid,      % of Income,   % of Taxes\r\n";
  for (const auto& tier : FItems)
    text += Format("%13.2f%% %19.0m %19.0m  %13.2f%% %14f%% %s",
                   {tier->TaxBracket(), tier->AfterTaxIncome(), tier->TaxesPaid(), tier->PercentOfIncome(),
                    tier->PercentOfTaxation(), "\r\n"});
  return text;
}

}  // namespace kivu
