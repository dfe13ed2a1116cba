#include "model/accum/act_accumulators.h"

#include <algorithm>
#include <utility>

#include "model/accounts/retire_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accum/base_act_accumulator.h"
#include "model/contrib/annual_contrib_info.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/stable_sort.h"
#include "shared/text_utils.h"

namespace kivu {

TBaseActAccumulator* TActAccumulators::Items(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) throw EListError("List index out of bounds (" + std::to_string(aIndex) + ")");
  return FItems[static_cast<std::size_t>(aIndex)];
}

void TActAccumulators::Add(TBaseActAccumulator* aItem) {
  if (aItem && IndexOf(aItem) < 0) FItems.push_back(aItem);
}

void TActAccumulators::Remove(TBaseActAccumulator* aItem) { std::erase(FItems, aItem); }

int TActAccumulators::IndexOf(const TBaseActAccumulator* aItem) const {
  const auto it = std::find(FItems.begin(), FItems.end(), aItem);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

// A stable sort: equal keys keep their order, so two accumulators are
// exchanged only when the second key is strictly smaller.
template <typename Key>
void TActAccumulators::SortBy(Key aKey) {
  // A pre-tax account with its Roth side is the common pair, sorted four
  // times a period: the two keys decide it directly.
  if (FItems.size() == 2) {
    const int first = aKey(*FItems[0]);
    const int second = aKey(*FItems[1]);
    if (second < first) std::swap(FItems[0], FItems[1]);
    return;
  }
  StableSortByIntKey(FItems, [&aKey](TBaseActAccumulator* aItem) { return aKey(*aItem); });
}

void TActAccumulators::SortDefault() {
  if (FItems.size() < 2) return;
  std::vector<std::pair<std::string, TBaseActAccumulator*>> named;
  named.reserve(FItems.size());
  for (TBaseActAccumulator* item : FItems) named.emplace_back(item->ParentAct()->UniqueName(), item);
  std::stable_sort(named.begin(), named.end(),
                   [](const auto& a, const auto& b) { return CompareText(a.first, b.first) < 0; });
  for (std::size_t i = 0; i < named.size(); ++i) FItems[i] = named[i].second;
}

void TActAccumulators::SortForDesiredEEContrib(TDateTime aDate) {
  SortBy([aDate](TBaseActAccumulator& a) { return a.GetEEDesiredContribSortOrder(aDate); });
}

void TActAccumulators::SortForEEContribLimits() {
  SortBy([](TBaseActAccumulator& a) { return a.GetEEContribLimitSortOrder(); });
}

void TActAccumulators::SortForERContribs() {
  SortBy([](TBaseActAccumulator& a) { return a.GetERContribSortOrder(); });
}

void TActAccumulators::SortForEndDateProcessing() {
  SortBy([](TBaseActAccumulator& a) { return a.GetEndDateSortOrder(); });
}

Currency TActAccumulators::GetEEContribsForAct(const std::string& aActUniqueName) {
  Currency total;
  for (TBaseActAccumulator* item : FItems) {
    TDCContribConfig& config = item->ContribConfig();
    if (!SameText(config.FTargetActUniqueName, aActUniqueName)) continue;
    total += config.FExcessContrib;
    config.FExcessContrib = Currency();
  }
  return total;
}

bool TActAccumulators::HasExcessContribs() const {
  return std::any_of(FItems.begin(), FItems.end(),
                     [](const auto* a) { return a->ContribConfig().FExcessContrib != Currency(); });
}

bool TActAccumulators::Dirty() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const auto* a) { return a->Dirty(); });
}

bool TActAccumulators::HasLoan() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const auto* a) { return a->HasLoan(); });
}

bool TActAccumulators::RequiresAge() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const auto* a) { return a->RequiresAge(); });
}

bool TActAccumulators::SSWBRequired() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const auto* a) { return a->SSWBRequired(); });
}

double TActAccumulators::MaxYOSRequired() const {
  double result = 0;
  for (const TBaseActAccumulator* a : FItems) result = std::max(result, a->MaxYOSRequired());
  return result;
}

bool TActAccumulators::HasEEDepositTransfers() const {
  return std::any_of(FItems.begin(), FItems.end(),
                     [](const auto* a) { return a->ContribConfig().FExcessContrib > Currency(); });
}

TDateTime TActAccumulators::BalanceDate() const { return FActMgr ? FActMgr->AccumStartDate() : Trunc(Date()) - 1; }

TDateTime TActAccumulators::InitialDate() const {
  if (!FItems.empty() && FItems.front()->InitialDate() > 0) return FItems.front()->InitialDate();
  return BalanceDate();
}

// ---- The run ----

void TActAccumulators::InitializeAll(TDateTime aBalanceDate) {
  SortDefault();
  for (TBaseActAccumulator* a : FItems) {
    a->Initialize(aBalanceDate);
    a->AfterActInitialized();
  }
}

void TActAccumulators::InitForYear(int aYear) {
  for (TBaseActAccumulator* a : FItems) a->InitForYear(aYear);
}

void TActAccumulators::ProcessPeriod(TAccumDate& aEntry) {
  const bool sort = FItems.size() > 1;
  for (TBaseActAccumulator* a : FItems) a->InitForDate(&aEntry);
  for (TBaseActAccumulator* a : FItems)
    if (a->HasLoan()) a->ProcessDateForLoanPayment(aEntry.Date, aEntry.Number);
  if (sort) SortForDesiredEEContrib(aEntry.Date);
  Currency desired;
  for (TBaseActAccumulator* a : FItems)
    if (a->HasEEContrib()) a->CalcEEDesiredContrib(&aEntry, desired);
  if (sort) SortForEEContribLimits();
  for (TBaseActAccumulator* a : FItems)
    if (a->HasEEContrib()) a->CalcEEActualContrib(&aEntry, *this);
  if (sort) SortForERContribs();
  for (TBaseActAccumulator* a : FItems)
    if (a->HasERContrib()) a->ProcessDateForER(&aEntry);
  if (sort) SortForEndDateProcessing();
  for (TBaseActAccumulator* a : FItems)
    a->EndDateProcessing(&aEntry, (aEntry.HasDeposit || aEntry.IsLastDate) && a->InterestCredit() == icEachDeposit);
}

void TActAccumulators::FinalizeAll(int aDepPerYear) {
  for (TBaseActAccumulator* a : FItems) a->Finalize(aDepPerYear);
}

void TActAccumulators::RunPeriods(std::span<TAccumDate> aDates, const TPrepareYear& aPrepareYear) {
  // The first period always prepares its year, even when the opening entry
  // lies in the same year: the limits must start from that year's figures.
  int lastYear = 0;
  for (std::size_t i = 1; i < aDates.size(); ++i) {
    TAccumDate& entry = aDates[i];
    if (entry.Year != lastYear) {
      lastYear = entry.Year;
      if (aPrepareYear) aPrepareYear(entry.Year);
      InitForYear(entry.Year);
    }
    ProcessPeriod(entry);
  }
}

void TActAccumulators::Run(std::span<TAccumDate> aDates, int aDepPerYear, const TPrepareYear& aPrepareYear) {
  InitializeAll(aDates.empty() ? BalanceDate() : aDates.front().Date);
  RunPeriods(aDates, aPrepareYear);
  FinalizeAll(aDepPerYear);
}

}  // namespace kivu
