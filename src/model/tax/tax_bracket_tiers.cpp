#include "model/tax/tax_bracket_tiers.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "model/tax/tax_rounding.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/stable_sort.h"

namespace kivu {

using tax_detail::CentsOf;
using tax_detail::SameRate;

// ---- TTaxBracketTier --------------------------------------------------------

TTaxBracketTier::TTaxBracketTier(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome,
                                 Currency aTaxesPaid)
    : FAfterTaxIncome(aAfterTaxIncome), FTaxesPaid(aTaxesPaid), FIncomeTaxBracket(aIncomeTaxBracket) {
  SetTaxRate(aTaxRate);
}

void TTaxBracketTier::SetTaxRate(double aValue) {
  FTaxRate1 = aValue;
  FTaxRateEffective = 1 - aValue / 100;
  FTaxRateInverse = 1 / FTaxRateEffective;
}

bool TTaxBracketTier::HasRates(double aIncomeTaxBracket, double aTaxRate) const {
  // The rate first: it is at hand, the bracket is read from its four-decimal form.
  return SameRate(FTaxRate1, aTaxRate) && SameRate(IncomeTaxBracket(), aIncomeTaxBracket);
}

void TTaxBracketTier::Assign(const TTaxBracketTier& aItem) { CopyFields(aItem); }

void TTaxBracketTier::AvgTaxes(double aMultiplier) { FTaxesPaid = CentsOf(FTaxesPaid, aMultiplier); }

// ---- TTaxBracketTiers -------------------------------------------------------

bool TTaxBracketTiers::Merge(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome,
                             Currency aTaxesPaid) {
  if (TTaxBracketTier* line = FindByRates(aIncomeTaxBracket, aTaxRate)) {
    line->SetAfterTaxIncome(line->AfterTaxIncome() + aAfterTaxIncome);
    line->SetTaxesPaid(line->TaxesPaid() + aTaxesPaid);
    return false;
  }
  AppendNew(aIncomeTaxBracket, aTaxRate, aAfterTaxIncome, aTaxesPaid);
  return true;
}

namespace {

// FindByRates over aLines, inline where a list merges another line by line.
template <class Lines>
inline TTaxBracketTier* FirstWithRates(const Lines& aLines, double aIncomeTaxBracket, double aTaxRate) {
  for (const auto& line : aLines)
    if (line->HasRates(aIncomeTaxBracket, aTaxRate)) return line.get();
  return nullptr;
}

// FirstWithRates of a line's own rates.
template <class Lines>
inline TTaxBracketTier* FirstWithRatesOf(const Lines& aLines, const TTaxBracketTier& aLine) {
  for (const auto& line : aLines)
    if (line->HasRatesOf(aLine)) return line.get();
  return nullptr;
}

}  // namespace

TTaxBracketTiers::TMerged TTaxBracketTiers::MergeLine(const TTaxBracketTier& aLine, Currency aAfterTaxIncome) {
  if (TTaxBracketTier* line = FirstWithRatesOf(FItems, aLine)) {
    line->SetAfterTaxIncome(line->AfterTaxIncome() + aAfterTaxIncome);
    line->SetTaxesPaid(line->TaxesPaid() + aLine.TaxesPaid());
    return line->SameRatesAs(aLine) ? TMerged::SameRates : TMerged::NearRates;
  }
  // A copy has the rates a line made from them would get (the bracket is
  // already in four decimals, the derived rates follow from the rate) and
  // skips their conversions.
  AppendNew(aLine)->SetAfterTaxIncome(aAfterTaxIncome);
  return TMerged::Appended;
}

TTaxBracketTier* TTaxBracketTiers::Add(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome,
                                       Currency aTaxesPaid) {
  // The line merged into, or the new last one: no earlier line has the rates.
  if (TTaxBracketTier* line = FindByRates(aIncomeTaxBracket, aTaxRate)) {
    line->SetAfterTaxIncome(line->AfterTaxIncome() + aAfterTaxIncome);
    line->SetTaxesPaid(line->TaxesPaid() + aTaxesPaid);
    return line;
  }
  return AppendNew(aIncomeTaxBracket, aTaxRate, aAfterTaxIncome, aTaxesPaid);
}

int TTaxBracketTiers::Add(std::unique_ptr<TTaxBracketTier> aItem) {
  if (!aItem) throw EListError("A tax bracket breakdown cannot hold an empty line");
  TOwnedList::Add(std::move(aItem));
  return Count() - 1;
}

bool TTaxBracketTiers::AddTiers(const TTaxBracketTiers& aTiers) {
  // Most payments have no taxed part: nothing to merge.
  if (aTiers.FItems.empty()) return true;
  if (this == &aTiers) {
    const TTaxBracketTiers copy(aTiers);
    return AddTiers(copy);
  }
  // MergeLine made plain: a roll-up merges every month's lines of every entry.
  bool appended = false;
  bool near = false;
  for (const auto& line : aTiers.FItems) {
    TTaxBracketTier* into = FirstWithRatesOf(FItems, *line);
    if (!into) {
      AppendNew(*line);
      appended = true;
      continue;
    }
    into->AddValues(*line);
    if (!into->SameRatesAs(*line)) near = true;
  }
  if (appended) Sort();
  return !near;
}

void TTaxBracketTiers::AppendUnmatched(const TTaxBracketTier& aLine) {
  // A roll-up's year mostly meets a month's line of a new bracket in a list
  // in bracket order: the stable sort of that list with the copy last
  // leaves the others in their order and puts the copy after every line of
  // a bracket not above its own, where it is moved back one line at a time.
  const auto bracketLess = [](const auto& a, const auto& b) { return a->IncomeTaxBracket() < b->IncomeTaxBracket(); };
  const bool ordered = std::is_sorted(FItems.begin(), FItems.end(), bracketLess);
  AppendNew(aLine);
  if (!ordered) {
    Sort();
    return;
  }
  for (std::size_t at = FItems.size() - 1; at > 0 && bracketLess(FItems[at], FItems[at - 1]); --at)
    FItems[at].swap(FItems[at - 1]);
}

void TTaxBracketTiers::AddTiers(double aWithdrawalRate, double aTaxRate, Currency aAfterTaxIncome,
                                Currency aTaxation) {
  if (Merge(aWithdrawalRate, aTaxRate, aAfterTaxIncome, aTaxation)) Sort();
}

void TTaxBracketTiers::AddLines(std::span<const TTaxBracketTier> aLines) {
  if (aLines.empty()) return;
  // Most payments are taxed in one tier and book into an entry without
  // tiers: the merge appends a copy, and one line is in order.
  if (FItems.empty() && aLines.size() == 1) {
    AppendNew(aLines.front());
    return;
  }
  bool appended = false;
  for (const TTaxBracketTier& line : aLines)
    appended |= MergeLine(line, line.AfterTaxIncome()) == TMerged::Appended;
  if (appended) Sort();
}

void TTaxBracketTiers::ReplaceAllLines(std::span<const TTaxBracketTier> aLines) {
  // (One line over one kept line is copied in place, ReplaceLines inline:
  // Clear would put the kept line among the spares and AddLines take it
  // back for the copy.)
  //
  // Lines whose brackets rise apart merge into none of each other, and the
  // sort after the merge leaves them in their order; lines whose brackets
  // fall apart (an account drawing on its highest tiers first) the sort
  // turns round. Either way the list ends as the lines in ascending order,
  // written here in place when the list holds as many, without the merge's
  // searches, the sort or the lines' trip to the spares.
  const std::size_t count = aLines.size();
  const bool rise = LinesRiseApart(aLines.begin(), aLines.end());
  if (rise || LinesRiseApart(aLines.rbegin(), aLines.rend())) {
    if (FItems.size() == count) {
      for (std::size_t i = 0; i < count; ++i) *FItems[i] = aLines[rise ? i : count - 1 - i];
      return;
    }
    Clear();
    for (std::size_t i = 0; i < count; ++i) AppendNew(aLines[rise ? i : count - 1 - i]);
    return;
  }
  if (!FItems.empty()) Clear();
  AddLines(aLines);
}

void TTaxBracketTiers::Assign(const TTaxBracketTiers& aTiers) { Assign(Currency(0), aTiers); }

void TTaxBracketTiers::Assign(Currency aDeduct, const TTaxBracketTiers& aTiers) {
  if (this == &aTiers) {
    const TTaxBracketTiers copy(aTiers);
    Assign(aDeduct, copy);
    return;
  }
  if (BracketsRiseApart(aTiers)) {
    // No line has the rates of one before it: each is appended as
    // MergeLine would append it, without the search. A list holding as
    // many lines as the copy (a period copied every recompute mostly does)
    // has each written over in place, without their trip to the spares.
    const std::size_t count = aTiers.FItems.size();
    if (FItems.size() == count) {
      for (std::size_t i = 0; i < count; ++i) {
        TTaxBracketTier& into = *FItems[i];
        const TTaxBracketTier& line = *aTiers.FItems[i];
        into = line;
        into.SetAfterTaxIncome(line.AfterTaxIncome() + aDeduct);
      }
      return;
    }
    Clear();
    for (const auto& line : aTiers.FItems) AppendNew(*line)->SetAfterTaxIncome(line->AfterTaxIncome() + aDeduct);
    return;
  }
  Clear();
  for (const auto& line : aTiers.FItems) MergeLine(*line, line->AfterTaxIncome() + aDeduct);
}

void TTaxBracketTiers::AssignAveraged(const TTaxBracketTiers& aTiers, double aMultiplier) {
  const std::size_t count = aTiers.FItems.size();
  // BracketsRiseApart, inline: most lists hold a line or two.
  bool inPlace = this != &aTiers && FItems.size() == count;
  for (std::size_t i = 1; inPlace && i < count; ++i) {
    const double before = aTiers.FItems[i - 1]->IncomeTaxBracket();
    const double bracket = aTiers.FItems[i]->IncomeTaxBracket();
    inPlace = bracket > before && !SameRate(before, bracket);
  }
  if (inPlace) {
    for (std::size_t i = 0; i < count; ++i) {
      TTaxBracketTier& into = *FItems[i];
      into = *aTiers.FItems[i];
      into.AvgTaxes(aMultiplier);
    }
    return;
  }
  Assign(aTiers);
  AvgTaxes(aMultiplier);
}

template <class It>
bool TTaxBracketTiers::LinesRiseApart(It aFirst, It aLast) {
  // As BracketsRiseApart, over lines held outside a list.
  if (aFirst == aLast) return true;
  for (It before = aFirst, line = std::next(aFirst); line != aLast; before = line, ++line) {
    const double low = before->IncomeTaxBracket();
    const double bracket = line->IncomeTaxBracket();
    if (!(bracket > low) || SameRate(low, bracket)) return false;
  }
  return true;
}

bool TTaxBracketTiers::BracketsRiseApart(const TTaxBracketTiers& aTiers) {
  // Each bracket above the one before by more than the tolerance is above
  // every earlier one by more: no two lines of the list have the same rates.
  for (size_t i = 1; i < aTiers.FItems.size(); ++i) {
    const double before = aTiers.FItems[i - 1]->IncomeTaxBracket();
    const double bracket = aTiers.FItems[i]->IncomeTaxBracket();
    if (!(bracket > before) || SameRate(before, bracket)) return false;
  }
  return true;
}

void TTaxBracketTiers::Sort() {
  kivu::StableSort(FItems.begin(), FItems.end(),
             [](const auto& a, const auto& b) { return a->IncomeTaxBracket() < b->IncomeTaxBracket(); });
}

TTaxBracketTier* TTaxBracketTiers::FindByRates(double aIncomeTaxBracket, double aTaxRate) const {
  return FirstWithRates(FItems, aIncomeTaxBracket, aTaxRate);
}

bool TTaxBracketTiers::BracketsAscend() const {
  for (size_t i = 1; i < FItems.size(); ++i)
    if (!(FItems[i - 1]->IncomeTaxBracket() < FItems[i]->IncomeTaxBracket())) return false;
  return true;
}

void TTaxBracketTiers::AvgTaxes(double aMultiplier) {
  for (auto& line : FItems) line->AvgTaxes(aMultiplier);
}

Currency TTaxBracketTiers::TaxesPaid() const {
  Currency sum;
  for (const auto& line : FItems) sum += line->TaxesPaid();
  return sum;
}

double TTaxBracketTiers::HighRate() const {
  double high = 0;
  for (size_t i = 0; i < FItems.size(); ++i)
    if (i == 0 || FItems[i]->TaxRate() > high) high = FItems[i]->TaxRate();
  return high;
}

Currency TTaxBracketTiers::IncomeByWithdrawalRate(double aTaxBracket) const {
  Currency sum;
  for (const auto& line : FItems)
    if (SameRate(line->IncomeTaxBracket(), aTaxBracket)) sum += line->AfterTaxIncome();
  return sum;
}

Currency TTaxBracketTiers::IncomeByIncomeTaxBracket(double aTaxBracket) const {
  return IncomeByWithdrawalRate(aTaxBracket);
}

Currency TTaxBracketTiers::IncomeByIncomeTaxRate(double aTaxRate) const {
  Currency sum;
  for (const auto& line : FItems)
    if (SameRate(line->TaxRate(), aTaxRate)) sum += line->AfterTaxIncome();
  return sum;
}

double TTaxBracketTiers::TaxesPaidByIncomeTaxBracket(double aTaxBracket) const {
  Currency sum;
  for (const auto& line : FItems)
    if (SameRate(line->TaxRate(), aTaxBracket)) sum += line->TaxesPaid();
  return sum.ToDouble();
}

Currency TTaxBracketTiers::AfterTaxIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const {
  Currency sum;
  for (const auto& line : FItems)
    if (line->HasRates(aWithdrawalBracket, aTaxedBracket)) sum += line->AfterTaxIncome();
  return sum;
}

Currency TTaxBracketTiers::TaxableIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const {
  Currency sum;
  for (const auto& line : FItems)
    if (line->HasRates(aWithdrawalBracket, aTaxedBracket)) sum += line->PreTaxIncome();
  return sum;
}

Currency TTaxBracketTiers::TaxesPaidByBrackets(double aWithdrawalBracket, double aTaxedBracket) const {
  Currency sum;
  for (const auto& line : FItems)
    if (line->HasRates(aWithdrawalBracket, aTaxedBracket)) sum += line->TaxesPaid();
  return sum;
}

}  // namespace kivu
