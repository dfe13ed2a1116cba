#pragma once
// The accumulators of one calculation, run together because they share
// limits. The list refers to them (their accounts own them) and puts them in
// the order each phase of a period needs: who is asked first gets a shared
// limit first and is seen by those asked after it.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/accum_date.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TBaseActAccumulator;
class TRetireActMgr;

class TActAccumulators : public TKIVUObject {
public:
  // aActMgr may be null: the balance date is then the day before today.
  explicit TActAccumulators(TRetireActMgr* aActMgr = nullptr) : FActMgr(aActMgr) {}
  TActAccumulators(const TActAccumulators&) = delete;
  TActAccumulators& operator=(const TActAccumulators&) = delete;
  std::string ClassName() const override { return "TActAccumulators"; }

  TRetireActMgr* ActMgr() const { return FActMgr; }
  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  // Raises EListError outside 0..Count()-1.
  TBaseActAccumulator* Items(int aIndex) const;
  TBaseActAccumulator* operator[](int aIndex) const { return Items(aIndex); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  // A null or already listed accumulator is not added again.
  void Add(TBaseActAccumulator* aItem);
  void Remove(TBaseActAccumulator* aItem);
  int IndexOf(const TBaseActAccumulator* aItem) const;
  void Clear() { FItems.clear(); }

  // By the accounts' unique names, without regard to case.
  void SortDefault();
  void SortForDesiredEEContrib(TDateTime aDate);
  void SortForEEContribLimits();
  void SortForERContribs();
  void SortForEndDateProcessing();

  // Collects (and clears) the excess deposits that accumulators direct to the
  // account of that unique name.
  Currency GetEEContribsForAct(const std::string& aActUniqueName);
  // Whether any accumulator holds excess deposits (of either sign) to direct;
  // without any, GetEEContribsForAct is 0 for every account.
  bool HasExcessContribs() const;

  bool Dirty() const;
  bool HasLoan() const;
  bool RequiresAge() const;
  bool SSWBRequired() const;
  double MaxYOSRequired() const;
  bool HasEEDepositTransfers() const;
  // The first accumulator's own first date when it has one, else the
  // manager's balance date.
  TDateTime InitialDate() const;
  // The manager's balance date, or the day before today without a manager.
  TDateTime BalanceDate() const;

  // ---- The run over a calendar ----
  // SortDefault, then Initialize and AfterActInitialized of each.
  void InitializeAll(TDateTime aBalanceDate);
  void InitForYear(int aYear);
  // Every phase of one period after the opening entry, in order.
  void ProcessPeriod(TAccumDate& aEntry);
  void FinalizeAll(int aDepPerYear);
  // Prepares a year's shared limits before its first period.
  using TPrepareYear = std::function<void(int aYear)>;
  // Walks every entry after the opening one; at each new year aPrepareYear
  // runs before InitForYear.
  void RunPeriods(std::span<TAccumDate> aDates, const TPrepareYear& aPrepareYear = {});
  // A whole calculation over a calendar whose first entry is the opening one:
  // InitializeAll at the first entry's date (the balance date without a
  // calendar), RunPeriods and FinalizeAll.
  void Run(std::span<TAccumDate> aDates, int aDepPerYear, const TPrepareYear& aPrepareYear = {});

private:
  template <typename Key>
  void SortBy(Key aKey);

  TRetireActMgr* FActMgr;
  std::vector<TBaseActAccumulator*> FItems;
};

}  // namespace kivu
