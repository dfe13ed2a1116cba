#include "model/accum/side_fund_deposits.h"

#include <algorithm>

namespace kivu {

namespace {
bool SameDay(TDateTime a, TDateTime b) { return Trunc(a) == Trunc(b); }
}  // namespace

TSideFundActDep::TSideFundActDep(TDateTime aDate, const TRetireAccount* aAct, TRetireAccountRequestType aRequestType,
                                 Currency aDeposit)
    : FDate(aDate), FYear(YearOf(aDate)), FMonth(MonthOf(aDate)), FAct(aAct), FDeposit(aDeposit),
      FRequestType(aRequestType) {}

TSideFundActDep* TSideFundActDeps::Add(std::unique_ptr<TSideFundActDep> aItem) {
  FSorted = false;
  const TDateTime day = Trunc(aItem->Date());
  if (!IsEmpty() && day < FLastDay) FInDateOrder = false;
  FLastDay = std::max(FLastDay, day);
  return TOwnedList<TSideFundActDep>::Add(std::move(aItem));
}

void TSideFundActDeps::Clear() {
  TOwnedList<TSideFundActDep>::Clear();
  FInDateOrder = true;
  FLastDay = 0;
}

TSideFundActDep* TSideFundActDeps::Add(TDateTime aDate, const TRetireAccount* aAct,
                                       TRetireAccountRequestType aRequestType, Currency aDeposit) {
  if (TSideFundActDep* item = GetIndexOf(aDate, aAct, aRequestType)) {
    item->AddDeposit(aDeposit);
    FSorted = false;
    return item;
  }
  return Add(std::make_unique<TSideFundActDep>(aDate, aAct, aRequestType, aDeposit));
}

TSideFundActDep* TSideFundActDeps::GetIndexOf(TDateTime aDate, const TRetireAccount* aAct,
                                              TRetireAccountRequestType aRequestType) const {
  // Newest first; while the deposits came in date order the search ends at
  // the first earlier day, so a projection's history is not walked again
  // every month.
  const TDateTime day = Trunc(aDate);
  for (int i = Count() - 1; i >= 0; --i) {
    TSideFundActDep* item = Items(i);
    if (FInDateOrder && Trunc(item->Date()) < day) break;
    if (SameDay(item->Date(), aDate) && item->Act() == aAct && item->RequestType() == aRequestType) return item;
  }
  return nullptr;
}

Currency TSideFundActDeps::DepositByDate(TDateTime aDate) const {
  Currency total;
  for (const TSideFundActDep* item : *this)
    if (SameDay(item->Date(), aDate)) total += item->Deposit();
  return total;
}

TSideFundCurrYearActDeposit* TSideFundCurrYearActDeposits::Add(std::unique_ptr<TSideFundCurrYearActDeposit> aItem) {
  // Kept in date order; one coming after the others needs no sort.
  const bool inOrder = IsEmpty() || Trunc(Items(Count() - 1)->Date()) <= Trunc(aItem->Date());
  TSideFundCurrYearActDeposit* item = TOwnedList<TSideFundCurrYearActDeposit>::Add(std::move(aItem));
  if (!inOrder) Sort([](const TSideFundCurrYearActDeposit& a, const TSideFundCurrYearActDeposit& b) {
    return Trunc(a.Date()) < Trunc(b.Date());
  });
  return item;
}

TSideFundCurrYearActDeposit* TSideFundCurrYearActDeposits::Add(TDateTime aDate, const TRetireAccount* aAct,
                                                               TRetireAccountRequestType aRequestType,
                                                               Currency aDeposit) {
  for (TSideFundCurrYearActDeposit* item : *this) {
    if (SameDay(item->Date(), aDate) && item->Act() == aAct) {
      item->SetDepositOnDate(item->DepositOnDate() + aDeposit);
      return item;
    }
  }
  return Add(std::make_unique<TSideFundCurrYearActDeposit>(aDate, aAct, aRequestType, aDeposit));
}

bool TSideFundCurrYearActDeposits::HasDepositsForDate(TDateTime aDate) const {
  return !IsEmpty() && aDate >= Items(0)->Date();
}

Currency TSideFundCurrYearActDeposits::TotalDeposits() const {
  Currency total;
  for (const TSideFundCurrYearActDeposit* item : *this) total += item->DepositOnDate();
  return total;
}

void TSideFundCurrYearActDeposits::ClearLowBalances() {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->DepositOnDate() < Currency(0.05)) Delete(i);
}

TSideFundActAdjBalance* TSideFundActAdjBalances::ByAct(const TRetireAccount* aAct) const {
  for (TSideFundActAdjBalance* item : *this)
    if (item->Act() == aAct) return item;
  return nullptr;
}

TSideFundActAdjBalance* TSideFundActAdjBalances::Add(const TRetireAccount* aAct, Currency aBalance) {
  if (TSideFundActAdjBalance* item = ByAct(aAct)) {
    item->AddBalance(aBalance);
    return item;
  }
  return AddNew(aAct, aBalance);
}

}  // namespace kivu
