#include "model/accounts/pre_retire_values.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "model/accounts/retire_act_mgr.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {
int WholeDays(TDateTime aDate) { return static_cast<int>(Trunc(aDate)); }
}  // namespace

namespace pre_retire_detail {

std::uint64_t StampFromNewBlock() {
  constexpr int kBlockBits = 24;
  static std::atomic<std::uint64_t> blocks{0};
  const std::uint64_t block = blocks.fetch_add(1, std::memory_order_relaxed) + 1;
  tStamps.Next = block << kBlockBits;
  tStamps.End = tStamps.Next + (std::uint64_t{1} << kBlockBits);
  return tStamps.Next++;
}

}  // namespace pre_retire_detail

// ---- TPreRetireBalance ----

TPreRetireBalance::TPreRetireBalance(TDateTime aDate, double aROR, Currency aEEContrib, Currency aEEInterest,
                                     Currency aEEBalance, Currency aERContrib, Currency aERInterest,
                                     Currency aERBalance, Currency aLoanPayment, Currency aInterest,
                                     Currency aBalance, Currency aFee, Currency aRMD) {
  Reset(aDate, aROR, aEEContrib, aEEInterest, aEEBalance, aERContrib, aERInterest, aERBalance, aLoanPayment, aInterest,
        aBalance, aFee, aRMD);
}

TPreRetireBalance::TPreRetireBalance(TDateTime aDate, Currency aBalance) {
  FBalance = aBalance;
  SetDate(aDate);
}

TPreRetireBalance::TPreRetireBalance(const TPreRetireBalance& aItem) : TKIVUObject(), TPreRetireBalanceValues(aItem) {
  FTransfers.AddCopies(aItem.FTransfers);
}

void TPreRetireBalance::Reset(TDateTime aDate, double aROR, Currency aEEContrib, Currency aEEInterest,
                              Currency aEEBalance, Currency aERContrib, Currency aERInterest, Currency aERBalance,
                              Currency aLoanPayment, Currency aInterest, Currency aBalance, Currency aFee,
                              Currency aRMD) {
  Written();
  FROR = aROR;
  FEEContrib = aEEContrib;
  FEEInterest = aEEInterest;
  FEEBalance = aEEBalance;
  FERContrib = aERContrib;
  FERInterest = aERInterest;
  FERBalance = aERBalance;
  FLoanPayment = aLoanPayment;
  FInterest = aInterest;
  FBalance = aBalance;
  FTotalContrib = aEEContrib + aERContrib + aLoanPayment;
  FFee = aFee;
  FRMD = aRMD;
  if (!FTransfers.IsEmpty()) FTransfers.Clear();
  FExtraValue = Currency();
  SetDate(aDate);
}

void TPreRetireBalance::SetDate(TDateTime aValue) {
  Written();
  FDate = aValue;
  int year, month, day;
  DecodeDate(aValue, year, month, day);
  FYear = year;
  FMonth = month;
}

void TPreRetireBalance::AddValues(const TPreRetireBalance& aItem, bool aAddBalances) {
  Written();
  FROR = (1 + FROR) * (1 + aItem.FROR) - 1;
  FLoanPayment += aItem.FLoanPayment;
  FEEInterest += aItem.FEEInterest;
  FEEContrib += aItem.FEEContrib;
  FERInterest += aItem.FERInterest;
  FERContrib += aItem.FERContrib;
  FTotalContrib += aItem.FTotalContrib;
  FInterest += aItem.FInterest;
  FFee += aItem.FFee;
  FRMD += aItem.FRMD;
  if (aAddBalances) {
    FEEBalance += aItem.FEEBalance;
    FERBalance += aItem.FERBalance;
    FBalance += aItem.FBalance;
    FExtraValue += aItem.FExtraValue;
  }
  FTransfers.AddCopies(aItem.FTransfers);
}

void TPreRetireBalance::AssignDateValues(const TPreRetireBalance& aItem) {
  SetDate(aItem.FDate);  // a write: a new stamp
  FEEBalance = aItem.FEEBalance;
  FERBalance = aItem.FERBalance;
  FBalance = aItem.FBalance;
  FExtraValue = aItem.FExtraValue;
}

// ---- TPreRetireBalances ----

std::unique_ptr<TPreRetireBalance> TPreRetireBalances::TakeSpare() {
  std::vector<std::unique_ptr<TPreRetireBalance>>& from = FCleared.empty() ? FSpare : FCleared;
  if (from.empty()) return nullptr;
  std::unique_ptr<TPreRetireBalance> row = std::move(from.back());
  from.pop_back();
  return row;
}

TPreRetireBalance* TPreRetireBalances::AddBalance(TDateTime aDate, double aROR, Currency aEEContrib,
                                                  Currency aEEInterest, Currency aEEBalance, Currency aERContrib,
                                                  Currency aERInterest, Currency aERBalance, Currency aLoanPayment,
                                                  Currency aInterest, Currency aBalance, Currency aFee,
                                                  Currency aRMD) {
  std::unique_ptr<TPreRetireBalance> row = TakeSpare();
  if (!row)
    return AddNew(aDate, aROR, aEEContrib, aEEInterest, aEEBalance, aERContrib, aERInterest, aERBalance,
                  aLoanPayment, aInterest, aBalance, aFee, aRMD);
  row->Reset(aDate, aROR, aEEContrib, aEEInterest, aEEBalance, aERContrib, aERInterest, aERBalance, aLoanPayment,
             aInterest, aBalance, aFee, aRMD);
  return TOwnedList<TPreRetireBalance>::Add(std::move(row));
}

TPreRetireBalance* TPreRetireBalances::Add(TDateTime aDate, Currency aBalance) {
  if (FCleared.empty() && FSpare.empty()) return AddNew(aDate, aBalance);
  const Currency none;
  return AddBalance(aDate, 0, none, none, none, none, none, none, none, none, aBalance, none, none);
}

void TPreRetireBalances::AddCopies(std::span<const TPreRetireBalance> aRows) {
  FItems.reserve(FItems.size() + aRows.size());
  for (const TPreRetireBalance& row : aRows) {
    std::unique_ptr<TPreRetireBalance> spare = TakeSpare();
    if (!spare) {
      FItems.push_back(std::make_unique<TPreRetireBalance>(row));
      continue;
    }
    spare->AssignValues(row);
    FItems.push_back(std::move(spare));
  }
}

namespace {

bool CopyKeptRows(const TPreRetireBalances& aFrom, std::vector<TPreRetireBalance>& aTo, bool aWithExtraValues) {
  aTo.clear();
  aTo.reserve(static_cast<std::size_t>(aFrom.Count()));
  for (const TPreRetireBalance* row : aFrom) {
    if (!row->Transfers().IsEmpty() || (!aWithExtraValues && row->ExtraValue() != Currency())) return false;
    aTo.emplace_back(*row);
  }
  return true;
}

}  // namespace

bool TKeptPreRetireRows::Take(const TPreRetireValues& aFrom, bool aWithExtraValues) {
  HasRMD = aFrom.HasRMD();
  HasAnnualBalance = aFrom.HasAnnualBalance();
  const bool itemized = CopyKeptRows(aFrom.ItemizedValues(), Itemized, aWithExtraValues);
  const bool annual = CopyKeptRows(aFrom.AnnualValues(), Annual, aWithExtraValues);
  // Rows a kept copy stands for are those marked.
  if (itemized && annual) {
    FItemizedMark.Note(aFrom.ItemizedValues());
    FAnnualMark.Note(aFrom.AnnualValues());
  } else {
    FItemizedMark.Forget();
    FAnnualMark.Forget();
  }
  return itemized && annual;
}

void TKeptPreRetireRows::PutInto(TPreRetireValues& aTo, int aPayPerYear) {
  TPreRetireBalances& itemized = aTo.ItemizedValues();
  if (!itemized.TakeBackMarked(FItemizedMark)) {
    itemized.AddCopies(Itemized);
    FItemizedMark.Note(itemized);
  }
  TPreRetireBalances& annual = aTo.AnnualValues();
  if (aTo.HasRMD() == HasRMD && aTo.HasAnnualBalance() == HasAnnualBalance) {
    if (!annual.TakeBackMarked(FAnnualMark)) {
      annual.AddCopies(Annual);
      FAnnualMark.Note(annual);
    }
  } else {
    aTo.UpdateAnnualizedList(aPayPerYear);
    FAnnualMark.Forget();
  }
}

void TPreRetireBalances::Clear() {
  if (FItems.empty()) return;
  // The list keeps its room for the rows to come: the rows go aside whole,
  // those of the clearing before after the older ones.
  if (!FCleared.empty()) {
    FSpare.insert(FSpare.end(), std::make_move_iterator(FCleared.begin()), std::make_move_iterator(FCleared.end()));
    FCleared.clear();
  }
  FItems.swap(FCleared);
}

bool TPreRetireBalances::TakeBackMarked(const TPreRetireRowsMark& aMark) {
  const std::size_t count = aMark.FStamps.size();
  if (!aMark.FValid || !FItems.empty() || FCleared.size() != count) return false;
  const std::unique_ptr<TPreRetireBalance>* aside = FCleared.data();
  const std::uint64_t* stamp = aMark.FStamps.data();
  std::uint64_t differs = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const TPreRetireBalance& row = *aside[i];
    differs |= (row.Stamp() ^ stamp[i]) | static_cast<std::uint64_t>(!row.Transfers().IsEmpty());
  }
  if (differs != 0) return false;
  FItems.swap(FCleared);
  return true;
}

void TPreRetireBalances::AddAllValues(const TPreRetireBalances& aPreRetireValues) {
  if (&aPreRetireValues == this) return;
  for (TPreRetireBalance* other : aPreRetireValues) {
    const int i = IndexOfDate(other->Date());
    if (i >= 0) Items(i)->AddValues(*other, true);
    else TOwnedList<TPreRetireBalance>::Add(std::make_unique<TPreRetireBalance>(*other));
  }
}

int TPreRetireBalances::IndexOfDate(TDateTime aDate) const {
  const int day = WholeDays(aDate);
  int lo = 0, hi = Count() - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int midDay = WholeDays(Items(mid)->Date());
    if (midDay == day) return mid;
    if (midDay < day) lo = mid + 1;
    else hi = mid - 1;
  }
  return -1;
}

TPreRetireBalance* TPreRetireBalances::ItemByDate(TDateTime aDate) const {
  if (IsEmpty()) return nullptr;
  const int day = WholeDays(aDate);
  TPreRetireBalance* best = nullptr;
  long long bestDistance = 0;
  for (TPreRetireBalance* item : *this) {
    const long long distance = std::llabs(static_cast<long long>(WholeDays(item->Date())) - day);
    if (!best || distance < bestDistance) {
      best = item;
      bestDistance = distance;
    }
  }
  return best;
}

Currency TPreRetireBalances::BalanceForDate(TDateTime aDate) const {
  if (IsEmpty()) return Currency();
  const int exact = IndexOfDate(aDate);
  if (exact >= 0) return Items(exact)->TotalBalance();
  const int day = WholeDays(aDate);
  int prior = -1;
  for (int i = 0; i < Count(); ++i) {
    if (WholeDays(Items(i)->Date()) < day) prior = i;
    else break;
  }
  if (prior < 0) return Currency();
  const TPreRetireBalance& p = *Items(prior);
  if (prior + 1 < Count()) {
    const TPreRetireBalance& n = *Items(prior + 1);
    const int d = WholeDays(n.Date()) - WholeDays(p.Date());
    if (d > 0) {
      const double growth = (n.TotalBalance() - n.TotalContrib() - p.TotalBalance()).ToDouble();
      return p.TotalBalance() + Currency(MoneyRound(growth * (day - WholeDays(p.Date())) / d));
    }
  }
  return p.TotalBalance();
}

Currency TPreRetireBalances::EOYBalance(int aYear) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->Year() == aYear) return Items(i)->TotalBalance();
  return Currency();
}

Currency TPreRetireBalances::ContribsForYear(int aYear) const {
  Currency total;
  for (TPreRetireBalance* item : *this)
    if (item->Year() == aYear) total += item->LoanPayment() + item->EEContrib() + item->ERContrib();
  return total;
}

Currency TPreRetireBalances::EEContribForYear(int aYear) const {
  Currency total;
  for (TPreRetireBalance* item : *this) {
    if (item->Year() > aYear) break;
    if (item->Year() == aYear) total += item->EEContrib();
  }
  return total;
}

int TPreRetireBalances::TotalTransferCount() const {
  int count = 0;
  for (const TPreRetireBalance* item : *this) count += item->Transfers().Count();
  return count;
}

// ---- TPreRetireRowsMark ----

void TPreRetireRowsMark::Note(const TPreRetireBalances& aRows) {
  FStamps.clear();
  FStamps.reserve(static_cast<std::size_t>(aRows.Count()));
  FValid = true;
  for (const TPreRetireBalance* row : aRows) {
    if (!row->Transfers().IsEmpty()) {
      Forget();
      return;
    }
    FStamps.push_back(row->Stamp());
  }
}

// ---- TPreRetireValues ----

TPreRetireValues::TPreRetireValues(const TRetireActMgr* aActMgr)
    : FAnnualValues(this), FItemizedValues(this), FActMgr(aActMgr ? aActMgr->Handle() : TObjectHandle()) {}

const TRetireActMgr* TPreRetireValues::ActMgr() const {
  return static_cast<const TRetireActMgr*>(FActMgr.Get());
}

void TPreRetireValues::UpdateAnnualizedList(int aPayPerYear) {
  FAnnualValues.Clear();
  const TRetireActMgr* mgr = ActMgr();
  const int method = mgr ? mgr->AccumTrackingMethod() : 2;
  if (method != 1) AnnualizeByCalendarYear();
  else if (aPayPerYear > 0) AnnualizeByPayPeriods(aPayPerYear);
  FHasRMD = false;
  FHasAnnualBalance = false;
  for (TPreRetireBalance* row : FAnnualValues) {
    if (row->RMD() > Currency()) FHasRMD = true;
    if (row->TotalBalance() > Currency()) FHasAnnualBalance = true;
  }
}

void TPreRetireValues::AnnualizeByCalendarYear() {
  const TRetireActMgr* mgr = ActMgr();
  const int firstYear = mgr ? mgr->CurrentYear() : YearOf(Date());
  TPreRetireBalance* yearRow = nullptr;
  const TPreRetireBalance* lastOfYear = nullptr;
  for (TPreRetireBalance* item : FItemizedValues) {
    if (item->Year() < firstYear) continue;
    if (!yearRow || item->Year() != yearRow->Year()) {
      if (yearRow && lastOfYear) yearRow->AssignDateValues(*lastOfYear);
      yearRow = FAnnualValues.AddEmpty(item->Date());
    }
    yearRow->AddValues(*item, false);
    lastOfYear = item;
  }
  if (yearRow && lastOfYear) yearRow->AssignDateValues(*lastOfYear);
}

void TPreRetireValues::AnnualizeByPayPeriods(int aPayPerYear) {
  if (FItemizedValues.IsEmpty()) return;
  const TPreRetireBalance& opening = *FItemizedValues.Items(0);
  TPreRetireBalance* first = FAnnualValues.AddEmpty(opening.Date());
  first->AddValues(opening, false);
  first->AssignDateValues(opening);
  TPreRetireBalance* group = nullptr;
  const TPreRetireBalance* lastOfGroup = nullptr;
  for (int c = 1; c < FItemizedValues.Count(); ++c) {
    const TPreRetireBalance& item = *FItemizedValues.Items(c);
    if (!group || aPayPerYear == 1 || c % aPayPerYear == 1) {
      if (group && lastOfGroup) group->AssignDateValues(*lastOfGroup);
      group = FAnnualValues.AddEmpty(item.Date());
    }
    group->AddValues(item, false);
    lastOfGroup = &item;
  }
  if (group && lastOfGroup) group->AssignDateValues(*lastOfGroup);
}

bool TPreRetireValues::HasLoanPayment() const {
  return FItemizedValues.Count() > 1 && FItemizedValues.Items(1)->LoanPayment() > Currency();
}

Currency TPreRetireValues::RetireBalance() const {
  const TPreRetireBalance* last = FItemizedValues.Last();
  return last ? last->TotalBalance() : Currency();
}

}  // namespace kivu
