#pragma once
// Typed lists of accounts. TBaseRetireAccounts only refers to its accounts
// (the manager's list and the persons' lists are of this kind);
// TBaseRetireOtherAccounts owns them and holds one account kind of a
// calculation, with the hooks through which the account-list editor and the
// engine treat every kind alike.
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/accounts/retire_account.h"
#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"
#include "shared/stable_sort.h"

namespace kivu {

class TRetireActMgr;
class TActsPopupMenuItems;
class TMemIniFile;

template <class T>
class TBaseRetireAccounts : public TKIVUObject {
public:
  explicit TBaseRetireAccounts(TRetireActMgr* aActMgr = nullptr);
  ~TBaseRetireAccounts() override = default;
  TBaseRetireAccounts(const TBaseRetireAccounts&) = delete;
  TBaseRetireAccounts& operator=(const TBaseRetireAccounts&) = delete;

  // Null once the manager is gone.
  TRetireActMgr* ActMgr() const;

  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  T* Items(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) RaiseListIndexError(aIndex);
    return FItems[aIndex];
  }
  T* operator[](int aIndex) const { return Items(aIndex); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  int IndexOf(const TRetireAccount* aAct) const {
    for (int i = 0; i < Count(); ++i)
      if (FItems[i] == aAct) return i;
    return -1;
  }
  bool Contains(const TRetireAccount* aAct) const { return IndexOf(aAct) >= 0; }
  T* ByUniqueName(const std::string& aName) const;
  T* ByActID(int aActID) const {
    for (T* act : FItems)
      if (act->ActID() == aActID) return act;
    return nullptr;
  }

  // Refers to the account (a plain list never owns it).
  void AddRef(T* aAct) { FItems.push_back(aAct); }
  // Removes the first entry of the account (freeing it in an owning list);
  // its former index or -1.
  int Remove(const TRetireAccount* aAct);
  // Takes the entry at aIndex out (freeing it in an owning list).
  virtual void Delete(int aIndex);
  virtual void Clear();
  // Changed, then removed (freed in an owning list); nothing without such an ID.
  virtual void DeleteAct(int aActID);

  // Invalidate on every account that has a person and uses aCS.
  void InvalidatePersonActs(TClientSpouse aCS);
  void InvalidateAll();
  void ResetRequests();
  // The first account whose Name (or ActKey) matches, case ignored; -1 when none.
  int IndexOfName(const std::string& aName) const;
  int IndexOfActKey(const std::string& aKey) const;
  T* ByActKey(const std::string& aKey) const {
    const int i = IndexOfActKey(aKey);
    return i < 0 ? nullptr : FItems[i];
  }
  // Some account holds money subject to required minimum distributions.
  bool AnyHasRMDMoney() const;

  void SortByName();
  void Reverse() { std::reverse(FItems.begin(), FItems.end()); }
  // Stable sort by aLess(const TRetireAccount*, const TRetireAccount*).
  template <class Less>
  void StableSort(Less aLess) {
    kivu::StableSort(FItems.begin(), FItems.end(), [&aLess](const T* a, const T* b) { return aLess(a, b); });
  }
  // The list's own accounts put in the order of aOrder, which holds each of
  // them once (an order a sort of this list gave): nothing is freed or taken.
  void TakeOrder(std::span<T* const> aOrder) {
    if (aOrder.size() != FItems.size()) RaiseListIndexError(static_cast<int>(aOrder.size()));
    std::copy(aOrder.begin(), aOrder.end(), FItems.begin());
  }
  // Stable sort by an int key aKeyOf(const T&) worked out once per account.
  template <class KeyOf>
  void StableSortByKey(KeyOf aKeyOf) {
    StableSortByIntKey(FItems, [&aKeyOf](T* aAct) { return aKeyOf(*aAct); });
  }
  // Orders for drawing at one bracket position aPosition: each account's key
  // |1 - aPosition - TaxableFraction| (less aCapGainsDifference for a
  // capital-gains account) is stored as its BracketSortValue; accounts that
  // do not draw from all tiers come first, then the smaller key; equal keys
  // keep their order.
  void SortByBracket(double aCapGainsDifference, double aPosition);
  void SortForRetireYearsBalanceChart();
  void SortForRetireYearsIncomeChart();

protected:
  std::vector<T*> FItems;

private:
  TObjectHandle FActMgr;
};

using TRetireAccounts = TBaseRetireAccounts<TRetireAccount>;

template <class T>
class TBaseRetireOtherAccounts : public TBaseRetireAccounts<T> {
public:
  using TBaseRetireAccounts<T>::TBaseRetireAccounts;
  ~TBaseRetireOtherAccounts() override;

  // Takes ownership of the account; the list frees it.
  template <class U>
  U* Add(std::unique_ptr<U> aAct) {
    U* act = aAct.release();
    this->FItems.push_back(act);
    return act;
  }
  void Delete(int aIndex) override;
  void Clear() override;
  // Hands the account at aIndex out of the list.
  std::unique_ptr<T> Extract(int aIndex);

  virtual std::string NewAccountName() const = 0;
  virtual std::string GetFooter() const { return std::string(); }
  virtual bool HasFooter() const { return false; }
  // The accounts' month rows no longer match the household's retirement span.
  virtual bool NeedsRecalc();
  virtual void CalculateAll() {
    for (T* act : this->FItems) act->Calculate();
  }
  // Makes the spouse's accounts of the list client-owned.
  virtual void ResetOwners() = 0;
  virtual void AddMenuItems(TActsPopupMenuItems& /*aItems*/) {}
  virtual void MenuItemClicked(int /*aID*/, bool /*aChecked*/) {}
  virtual void LoadSettings(TMemIniFile& /*aIF*/) {}
  virtual void SaveSettings(TMemIniFile& /*aIF*/) const {}
};

using TRetireOtherAccounts = TBaseRetireOtherAccounts<TRetireAccount>;

TObjectHandle ActMgrHandle(TRetireActMgr* aActMgr);
TRetireActMgr* ActMgrOfHandle(const TObjectHandle& aHandle);
// Months from a retirement date to the household's end date, rounded up.
int MonthsToEndDate(TDateTime aRetireDate, TDateTime aEndDate);
// The list-neutral part of the recalculation test (any account type).
bool AccountsNeedRecalc(const TRetireActMgr& aActMgr, const std::vector<TRetireAccount*>& aActs);
void LogDestroyingOtherAccounts(const std::string& aClassName, int aCount);
void SortAccounts(std::vector<TRetireAccount*>& aActs, int aOrder);

}  // namespace kivu

#include "model/accounts/retire_accounts_impl.h"
