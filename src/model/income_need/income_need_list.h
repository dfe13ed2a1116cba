#pragma once
// The month records of one projection, in date order, with the index of
// the records of each calendar year. The list makes its records through
// CreateItem, so the projection's period list holds records of its own kind;
// TRetireIncomeBaseNeeds<T> gives typed access to them.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/income_need/income_need_record.h"
#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

struct TKeptNeedMonths;

class TRetireYearIndex {
public:
  TRetireYearIndex(int aYear, int aStartIdx, int aEndIdx) : FEndIdx(aEndIdx), FStartIdx(aStartIdx), FYear(aYear) {}
  int EndIdx() const { return FEndIdx; }
  int StartIdx() const { return FStartIdx; }
  int Year() const { return FYear; }

private:
  int FEndIdx;
  int FStartIdx;
  int FYear;
};

// Kept by value: emptying keeps the storage, so the index of a list rebuilt
// in the same shape allocates nothing.
class TRetireYearIndexes {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  // Raises EListError outside the list.
  const TRetireYearIndex* Items(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) RaiseListIndexError(aIndex);
    return &FItems[static_cast<size_t>(aIndex)];
  }
  const TRetireYearIndex* operator[](int aIndex) const { return Items(aIndex); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  void Clear() { FItems.clear(); }
  void Add(int aYear, int aStartIdx, int aEndIdx) { FItems.emplace_back(aYear, aStartIdx, aEndIdx); }

private:
  std::vector<TRetireYearIndex> FItems;
};

class TRetireIncomeNeedList : public TKIVUObject {
public:
  TRetireIncomeNeedList(TRetireMoneyType aMoneyType, TRetireActMgr* aActMgr, TRetireSideFundAct* aSideFund);
  ~TRetireIncomeNeedList() override;
  TRetireIncomeNeedList(const TRetireIncomeNeedList&) = delete;
  TRetireIncomeNeedList& operator=(const TRetireIncomeNeedList&) = delete;
  std::string ClassName() const override { return "TRetireIncomeNeedList"; }

  // A complete new record (its own lists, the manager).
  virtual std::unique_ptr<TRetireIncomeNeed> CreateItem() const;
  // The class name of the records this list makes.
  const std::string& ItemClassName() const {
    if (FItemClassName.empty()) FItemClassName = CreateItem()->ClassName();
    return FItemClassName;
  }

  TRetireIncomeNeedConfig& Config() const { return *FConfig; }
  TRetireMoneyType MoneyType() const { return FConfig->MoneyType(); }
  TRetireActMgr* ActMgr() const { return FActMgr; }
  const TRetireYearIndexes& AnnualIndexes() const { return *FAnnualIndexes; }
  // The month-end dates of a projection from aFirst to aLast (aFirst
  // itself first). Kept for the last pair of dates asked for, so a list
  // rebuilt for the same household generates them once.
  const std::vector<TDateTime>& MonthDates(TDateTime aFirst, TDateTime aLast);
  // The month states the month builder keeps with the list.
  TKeptNeedMonths& KeptNeedMonths();
  // -1 until a record with that person retired is added.
  TDateTime ClientRetiredDate() const { return FClientRetiredDate; }
  TDateTime SpouseRetiredDate() const { return FSpouseRetiredDate; }

  int Count() const { return FItems.Count(); }
  bool IsEmpty() const { return FItems.IsEmpty(); }
  // Raises EListError outside the list.
  TRetireIncomeNeed* Record(int aIndex) const { return FItems.Items(aIndex); }
  // The records' slots in order, unchecked, for a walk over every record
  // that adds or removes none.
  std::span<const std::unique_ptr<TRetireIncomeNeed>> RecordSlots() const { return FItems.Slots(); }
  // Empties the list; its records are kept aside and made new again by the
  // next AddRecord, so a list refilled in the same shape allocates nothing.
  void Clear();
  // Drops the records from aCount on (kept aside like Clear).
  void Truncate(int aCount);
  // Frees the records kept aside.
  void ReleaseSpare() {
    FSpare.clear();
    FSpareInListOrder = false;
  }

  // A new record initialised with the arguments and appended.
  TRetireIncomeNeed* AddRecord(TDateTime aDate, TRetirementStatusSet aRetireStatus, TIncomeTimePeriods aIncomeStatus);
  // AddRecord for the date at aIndex of the last MonthDates, whose year and
  // month were worked out with the dates.
  TRetireIncomeNeed* AddMonthRecord(int aIndex, TRetirementStatusSet aRetireStatus,
                                    TIncomeTimePeriods aIncomeStatus);
  // AddMonthRecord of every date of the last MonthDates into this empty
  // list, in order, each with the states aStatesOf(i) gives (a
  // TNeedRecordStates: its retirement and income states taken as
  // AddMonthRecord takes them, the whole set as SetStates writes it into
  // the record made new). aFirstRetired holds, for each person, the first i whose
  // retirement state holds that person (-1 for none), which the first
  // retired dates are taken from. The records come from those Clear set
  // aside, which must be there in their former order, as many as the
  // dates, and are made new in place of being taken one by one; false,
  // adding nothing, when they are not, a date is not above 0 or a first
  // retired place lies past the dates (a builder that adds the last
  // build's months again then adds them one by one). aBuild, when not 0,
  // names the dates and states: a record a build of the same name wrote at
  // the same place, nothing written into it since (MonthWrittenBy), is left
  // as it is, and the records written are noted with it.
  template <class StatesOf>
  bool AddMonthRecordsAside(StatesOf aStatesOf, TPerPerson<int> aFirstRetired, std::uint64_t aBuild = 0);
  // Appends the record: its Days from the last record's date, this list's
  // configuration, and the first retired dates. Its index.
  int Add(std::unique_ptr<TRetireIncomeNeed> aItem);
  // aCount records as new appended, as AddRecord(0, {}, itpFirstRetired)
  // would append them: the year lists are refilled so on every recompute.
  void AppendNewRecords(int aCount);

  void UpdateAnnualIndexes();
  // The year index of records added to an empty list, for a builder that
  // notes each year's run as it adds them instead of reading them again.
  void ClearAnnualIndexes() { FAnnualIndexes->Clear(); }
  void AddAnnualIndex(int aYear, int aStartIdx, int aEndIdx) { FAnnualIndexes->Add(aYear, aStartIdx, aEndIdx); }
  // The record of exactly that date; -1 or null when none.
  int IndexOfDate(TDateTime aDate) const;
  TRetireIncomeNeed* ByDate(TDateTime aDate) const;

private:
  // The records, their storage handed to and from the records kept aside
  // whole when the list is emptied and refilled in the same shape.
  class TRecords : public TOwnedList<TRetireIncomeNeed> {
  public:
    void SwapStorage(std::vector<std::unique_ptr<TRetireIncomeNeed>>& aOther) { FItems.swap(aOther); }
    TRetireIncomeNeed* At(std::size_t aIndex) const { return FItems[aIndex].get(); }
  };

  // A record made new from those kept aside, or a new one.
  std::unique_ptr<TRetireIncomeNeed> TakeRecord();
  // The records aside as a stack again (the next one to use last).
  void SpareAsStack() {
    if (!FSpareInListOrder) return;
    std::reverse(FSpare.begin(), FSpare.end());
    FSpareInListOrder = false;
  }

  TRecords FItems;
  // Records taken out by Clear/Truncate, the next one to use last, unless
  // FSpareInListOrder: a whole list emptied into none aside trades its
  // storage with them and leaves them in the list's order, the next one
  // first, so that a list refilled whole takes the storage back as it is;
  // anything else using them turns them into the stack first.
  std::vector<std::unique_ptr<TRetireIncomeNeed>> FSpare;
  bool FSpareInListOrder = false;
  std::unique_ptr<TRetireIncomeNeedConfig> FConfig;
  TDateTime FSpouseRetiredDate = -1;
  TDateTime FClientRetiredDate = -1;
  TRetireActMgr* FActMgr;
  std::unique_ptr<TRetireYearIndexes> FAnnualIndexes;
  std::vector<TDateTime> FMonthDates;
  struct TMonthParts {
    int Year = 0;
    int Month = 0;
    // Days since the date before (0 for the first).
    int Days = 0;
    bool LeapYear = false;
  };
  std::vector<TMonthParts> FMonthParts;
  // Every date of FMonthDates is above 0 (each sets its date fields).
  bool FMonthDatesPositive = false;
  TDateTime FMonthDatesFirst = -1;
  TDateTime FMonthDatesLast = -1;
  // The class name of the records, asked for once.
  mutable std::string FItemClassName;
  std::unique_ptr<TKeptNeedMonths> FKeptNeedMonths;
};

template <class StatesOf>
bool TRetireIncomeNeedList::AddMonthRecordsAside(StatesOf aStatesOf, TPerPerson<int> aFirstRetired,
                                                 std::uint64_t aBuild) {
  const std::size_t count = FMonthDates.size();
  if (!IsEmpty() || count == 0 || FSpare.size() < count || !FMonthDatesPositive) return false;
  for (const int first : aFirstRetired)
    if (first >= static_cast<int>(count)) return false;
  // As AddMonthRecord notes them, the first record of each person retired.
  FClientRetiredDate = aFirstRetired[csClient] < 0 ? -1 : FMonthDates[static_cast<std::size_t>(aFirstRetired[csClient])];
  FSpouseRetiredDate = aFirstRetired[csSpouse] < 0 ? -1 : FMonthDates[static_cast<std::size_t>(aFirstRetired[csSpouse])];
  TRetireIncomeNeedConfig* const config = FConfig.get();
  // The month's fields and states of a record made new.
  auto initialize = [&](std::size_t i, TRetireIncomeNeed& item) {
    item.SetConfig(config);
    // A record this very build wrote at this place, nothing written into it
    // since, holds its month and states already.
    const int place = static_cast<int>(i);
    if (item.MonthWrittenBy(aBuild, place)) return;
    const TMonthParts& parts = FMonthParts[i];
    const TNeedRecordStates& states = aStatesOf(place);
    item.InitializeMonth(FMonthDates[i], parts.Year, parts.Month, parts.LeapYear, states.RetireStatus,
                         states.IncomeStatus);
    // Each record follows the one of the date before, as AddMonthRecord finds.
    item.SetDays(i == 0 ? 0 : parts.Days);
    item.SetStates(states);
    if (aBuild != 0) item.NoteMonthWritten(aBuild, place);
  };
  if (FSpare.size() == count) {
    // All the records aside are the months': they come back as the list's
    // storage in one step, in their former order, and are made new in
    // place, all of them first (each record's own fields only, so the
    // order of the records' steps changes nothing), but for the month and
    // states written next. A list left half made goes aside again whole.
    if (!FSpareInListOrder) std::reverse(FSpare.begin(), FSpare.end());
    FSpareInListOrder = false;
    FItems.SwapStorage(FSpare);
    try {
      FItems.At(0)->ResetRecordsToNew(FItems.Slots(), true);
      for (std::size_t i = 0; i < count; ++i) initialize(i, *FItems.At(i));
    } catch (...) {
      Truncate(0);
      throw;
    }
    return true;
  }
  SpareAsStack();
  for (std::size_t i = 0; i < count; ++i) {
    // The last record set aside is the next one, as TakeRecord takes it.
    std::unique_ptr<TRetireIncomeNeed> taken = std::move(FSpare.back());
    FSpare.pop_back();
    TRetireIncomeNeed& item = *taken;
    item.ResetToNew();
    initialize(i, item);
    FItems.Add(std::move(taken));
  }
  return true;
}

template <class T>
class TRetireIncomeBaseNeeds : public TRetireIncomeNeedList {
public:
  using TRetireIncomeNeedList::TRetireIncomeNeedList;
  using TRetireIncomeNeedList::Add;

  std::unique_ptr<TRetireIncomeNeed> CreateItem() const override { return std::make_unique<T>(ActMgr()); }
  T* Items(int aIndex) const { return static_cast<T*>(Record(aIndex)); }
  T* operator[](int aIndex) const { return Items(aIndex); }
  T* Add(TDateTime aDate, TRetirementStatusSet aRetireStatus, TIncomeTimePeriods aIncomeStatus) {
    return static_cast<T*>(AddRecord(aDate, aRetireStatus, aIncomeStatus));
  }
  T* ByDate(TDateTime aDate) const { return static_cast<T*>(TRetireIncomeNeedList::ByDate(aDate)); }
};

class TRetireIncomeNeeds : public TRetireIncomeBaseNeeds<TRetireIncomeNeed> {
public:
  using TRetireIncomeBaseNeeds<TRetireIncomeNeed>::TRetireIncomeBaseNeeds;
  std::string ClassName() const override { return "TRetireIncomeNeeds"; }
};

}  // namespace kivu
