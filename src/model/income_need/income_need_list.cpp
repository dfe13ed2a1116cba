#include "model/income_need/income_need_list.h"

#include <algorithm>

#include "model/income_need/need_month_builder.h"
#include "shared/datetime_list.h"
#include "shared/rtl/datetime.h"

namespace kivu {

TRetireIncomeNeedList::TRetireIncomeNeedList(TRetireMoneyType aMoneyType, TRetireActMgr* aActMgr,
                                             TRetireSideFundAct* aSideFund)
    : FConfig(std::make_unique<TRetireIncomeNeedConfig>(aMoneyType, aSideFund)),
      FActMgr(aActMgr),
      FAnnualIndexes(std::make_unique<TRetireYearIndexes>()) {}

TRetireIncomeNeedList::~TRetireIncomeNeedList() = default;

TKeptNeedMonths& TRetireIncomeNeedList::KeptNeedMonths() {
  if (!FKeptNeedMonths) FKeptNeedMonths = std::make_unique<TKeptNeedMonths>();
  return *FKeptNeedMonths;
}

std::unique_ptr<TRetireIncomeNeed> TRetireIncomeNeedList::CreateItem() const {
  return std::make_unique<TRetireIncomeNeed>(FActMgr);
}

void TRetireIncomeNeedList::Truncate(int aCount) {
  if (Count() <= aCount) return;
  // The last record goes aside first, so the spare stack hands the records
  // back in their former order. With none aside and all going, the
  // storage itself changes places, left in the list's order until it is
  // used otherwise than whole.
  if (aCount <= 0 && FSpare.empty()) {
    FItems.SwapStorage(FSpare);
    FSpareInListOrder = true;
    return;
  }
  SpareAsStack();
  FItems.ExtractTailReversed(aCount, FSpare);
}

void TRetireIncomeNeedList::Clear() {
  Truncate(0);
  FAnnualIndexes->Clear();
}

inline std::unique_ptr<TRetireIncomeNeed> TRetireIncomeNeedList::TakeRecord() {
  if (FSpare.empty()) return CreateItem();
  SpareAsStack();
  std::unique_ptr<TRetireIncomeNeed> item = std::move(FSpare.back());
  FSpare.pop_back();
  item->ResetToNew();
  return item;
}

TRetireIncomeNeed* TRetireIncomeNeedList::AddRecord(TDateTime aDate, TRetirementStatusSet aRetireStatus,
                                                    TIncomeTimePeriods aIncomeStatus) {
  std::unique_ptr<TRetireIncomeNeed> item = TakeRecord();
  item->Initialize(aDate, aRetireStatus, aIncomeStatus);
  return Record(Add(std::move(item)));
}

TRetireIncomeNeed* TRetireIncomeNeedList::AddMonthRecord(int aIndex, TRetirementStatusSet aRetireStatus,
                                                         TIncomeTimePeriods aIncomeStatus) {
  const auto at = static_cast<size_t>(aIndex);
  const TDateTime date = FMonthDates[at];
  // A date of 0 or below sets no date fields (see Initialize).
  if (date <= 0) return AddRecord(date, aRetireStatus, aIncomeStatus);
  const TMonthParts& parts = FMonthParts[at];
  std::unique_ptr<TRetireIncomeNeed> taken = TakeRecord();
  TRetireIncomeNeed& item = *taken;
  item.InitializeMonth(date, parts.Year, parts.Month, parts.LeapYear, aRetireStatus, aIncomeStatus);
  // Add, with the days since the month before worked out with the dates
  // when the last record is that month's.
  int days = 0;
  if (IsEmpty()) {
    FClientRetiredDate = -1;
    FSpouseRetiredDate = -1;
  } else {
    const TDateTime last = FItems.Items(Count() - 1)->Date();
    if (aIndex > 0 && last == FMonthDates[at - 1]) days = parts.Days;
    else days = date > last ? static_cast<int>(Trunc(date - last)) : 0;
  }
  item.SetDays(days);
  item.SetConfig(FConfig.get());
  FItems.Add(std::move(taken));
  if (FClientRetiredDate == -1 && aRetireStatus.Contains(csClient)) FClientRetiredDate = date;
  if (FSpouseRetiredDate == -1 && aRetireStatus.Contains(csSpouse)) FSpouseRetiredDate = date;
  return &item;
}

int TRetireIncomeNeedList::Add(std::unique_ptr<TRetireIncomeNeed> aItem) {
  if (IsEmpty()) {
    FClientRetiredDate = -1;
    FSpouseRetiredDate = -1;
    aItem->SetDays(0);
  } else {
    const TDateTime last = FItems.Items(Count() - 1)->Date();
    aItem->SetDays(aItem->Date() > last ? static_cast<int>(Trunc(aItem->Date() - last)) : 0);
  }
  aItem->SetConfig(FConfig.get());
  TRetireIncomeNeed* item = FItems.Add(std::move(aItem));
  if (FClientRetiredDate == -1 && item->RetireStatus().Contains(csClient)) FClientRetiredDate = item->Date();
  if (FSpouseRetiredDate == -1 && item->RetireStatus().Contains(csSpouse)) FSpouseRetiredDate = item->Date();
  return Count() - 1;
}

void TRetireIncomeNeedList::AppendNewRecords(int aCount) {
  if (aCount <= 0) return;
  if (IsEmpty()) {
    FClientRetiredDate = -1;
    FSpouseRetiredDate = -1;
    if (FSpare.size() == static_cast<std::size_t>(aCount)) {
      // Every record aside is asked for (a year list emptied and refilled
      // to as many years, as every recompute refills it): they come back
      // as the list's storage in one step, in the order TakeRecord would
      // hand them back (their former order), and are made new in one walk
      // (each record's own fields only, so the order of the records' steps
      // changes nothing). A list left half made goes aside again whole.
      if (!FSpareInListOrder) std::reverse(FSpare.begin(), FSpare.end());
      FSpareInListOrder = false;
      FItems.SwapStorage(FSpare);
      try {
        FItems.At(0)->ResetRecordsToNew(FItems.Slots());
      } catch (...) {
        Truncate(0);
        throw;
      }
      for (std::size_t i = 0; i < static_cast<std::size_t>(aCount); ++i) FItems.At(i)->SetConfig(FConfig.get());
      return;
    }
  }
  for (int i = 0; i < aCount; ++i) {
    // A new record already holds what Initialize(0, {}, itpFirstRetired)
    // writes (no date fields, no one retired, the first income period) and
    // the 0 days Add gives a record of date 0; with no one retired the
    // first retired dates stay.
    std::unique_ptr<TRetireIncomeNeed> item = TakeRecord();
    item->SetConfig(FConfig.get());
    FItems.Add(std::move(item));
  }
}

const std::vector<TDateTime>& TRetireIncomeNeedList::MonthDates(TDateTime aFirst, TDateTime aLast) {
  if (aFirst != FMonthDatesFirst || aLast != FMonthDatesLast) {
    TDateTimeList dates;
    dates.GenerateDateList(12, aFirst, aLast, false);
    FMonthDates.clear();
    FMonthParts.clear();
    FMonthDatesPositive = true;
    for (int i = 0; i < dates.Count(); ++i) {
      FMonthDates.push_back(dates[i]);
      if (!(dates[i] > 0)) FMonthDatesPositive = false;
      int day;
      TMonthParts& parts = FMonthParts.emplace_back();
      DecodeDate(dates[i], parts.Year, parts.Month, day);
      parts.LeapYear = IsLeapYear(parts.Year);
      if (i > 0 && dates[i] > dates[i - 1]) parts.Days = static_cast<int>(Trunc(dates[i] - dates[i - 1]));
    }
    FMonthDatesFirst = aFirst;
    FMonthDatesLast = aLast;
  }
  return FMonthDates;
}

void TRetireIncomeNeedList::UpdateAnnualIndexes() {
  FAnnualIndexes->Clear();
  if (IsEmpty()) return;
  int runStart = 0;
  int runYear = Record(0)->Year();
  for (int i = 1; i < Count(); ++i) {
    const int year = Record(i)->Year();
    if (year > runYear) {
      FAnnualIndexes->Add(runYear, runStart, i - 1);
      runStart = i;
      runYear = year;
    }
  }
  FAnnualIndexes->Add(runYear, runStart, Count() - 1);
}

int TRetireIncomeNeedList::IndexOfDate(TDateTime aDate) const {
  if (IsEmpty()) return -1;
  int lo = 0;
  int hi = Count() - 1;
  if (aDate < Record(lo)->Date() || aDate > Record(hi)->Date()) return -1;
  if (aDate == Record(lo)->Date()) return lo;
  if (aDate == Record(hi)->Date()) return hi;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    const TDateTime d = Record(mid)->Date();
    if (d == aDate) return mid;
    if (d < aDate) lo = mid;
    else hi = mid;
  }
  return -1;
}

TRetireIncomeNeed* TRetireIncomeNeedList::ByDate(TDateTime aDate) const {
  const int i = IndexOfDate(aDate);
  return i < 0 ? nullptr : Record(i);
}

}  // namespace kivu
