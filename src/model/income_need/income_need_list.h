#pragma once
// The month records of one projection, in date order, with the index of
// the records of each calendar year. The list makes its records through
// CreateItem, so the projection's period list holds records of its own kind;
// TRetireIncomeBaseNeeds<T> gives typed access to them.
#include <memory>
#include <string>
#include <vector>

#include "model/income_need/income_need_record.h"
#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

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

class TRetireYearIndexes : public TOwnedList<TRetireYearIndex> {
public:
  TRetireYearIndex* Add(int aYear, int aStartIdx, int aEndIdx) { return AddNew(aYear, aStartIdx, aEndIdx); }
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
  std::string ItemClassName() const { return CreateItem()->ClassName(); }

  TRetireIncomeNeedConfig& Config() const { return *FConfig; }
  TRetireMoneyType MoneyType() const { return FConfig->MoneyType(); }
  TRetireActMgr* ActMgr() const { return FActMgr; }
  const TRetireYearIndexes& AnnualIndexes() const { return *FAnnualIndexes; }
  // -1 until a record with that person retired is added.
  TDateTime ClientRetiredDate() const { return FClientRetiredDate; }
  TDateTime SpouseRetiredDate() const { return FSpouseRetiredDate; }

  int Count() const { return FItems.Count(); }
  bool IsEmpty() const { return FItems.IsEmpty(); }
  // Raises EListError outside the list.
  TRetireIncomeNeed* Record(int aIndex) const { return FItems.Items(aIndex); }
  // Empties the list; its records are kept aside and made new again by the
  // next AddRecord, so a list refilled in the same shape allocates nothing.
  void Clear();
  // Drops the records from aCount on (kept aside like Clear).
  void Truncate(int aCount);
  // Frees the records kept aside.
  void ReleaseSpare() { FSpare.clear(); }

  // A new record initialised with the arguments and appended.
  TRetireIncomeNeed* AddRecord(TDateTime aDate, TRetirementStatusSet aRetireStatus, TIncomeTimePeriods aIncomeStatus);
  // Appends the record: its Days from the last record's date, this list's
  // configuration, and the first retired dates. Its index.
  int Add(std::unique_ptr<TRetireIncomeNeed> aItem);

  void UpdateAnnualIndexes();
  // The record of exactly that date; -1 or null when none.
  int IndexOfDate(TDateTime aDate) const;
  TRetireIncomeNeed* ByDate(TDateTime aDate) const;

private:
  TOwnedList<TRetireIncomeNeed> FItems;
  // Records taken out by Clear/Truncate, the next one to use last.
  std::vector<std::unique_ptr<TRetireIncomeNeed>> FSpare;
  std::unique_ptr<TRetireIncomeNeedConfig> FConfig;
  TDateTime FSpouseRetiredDate = -1;
  TDateTime FClientRetiredDate = -1;
  TRetireActMgr* FActMgr;
  std::unique_ptr<TRetireYearIndexes> FAnnualIndexes;
};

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
