#pragma once
// Template bodies of the account lists (included by retire_accounts.h).
#include <algorithm>
#include <cmath>

#include "shared/stable_sort.h"
#include "shared/text_utils.h"

namespace kivu {

template <class T>
TBaseRetireAccounts<T>::TBaseRetireAccounts(TRetireActMgr* aActMgr)
    : FActMgr(ActMgrHandle(aActMgr)) {}

template <class T>
TRetireActMgr* TBaseRetireAccounts<T>::ActMgr() const {
  return ActMgrOfHandle(FActMgr);
}

template <class T>
T* TBaseRetireAccounts<T>::ByUniqueName(const std::string& aName) const {
  for (T* act : FItems)
    if (SameText(act->UniqueName(), aName)) return act;
  return nullptr;
}

template <class T>
int TBaseRetireAccounts<T>::Remove(const TRetireAccount* aAct) {
  const int i = IndexOf(aAct);
  if (i >= 0) Delete(i);
  return i;
}

template <class T>
void TBaseRetireAccounts<T>::Delete(int aIndex) {
  Items(aIndex);
  FItems.erase(FItems.begin() + aIndex);
}

template <class T>
void TBaseRetireAccounts<T>::Clear() {
  FItems.clear();
}

template <class T>
void TBaseRetireAccounts<T>::DeleteAct(int aActID) {
  for (int i = 0; i < Count(); ++i)
    if (FItems[i]->ActID() == aActID) {
      FItems[i]->Changed();
      Delete(i);
      return;
    }
}

template <class T>
void TBaseRetireAccounts<T>::InvalidatePersonActs(TClientSpouse aCS) {
  for (T* act : FItems)
    if (act->HasPerson() && act->UsesPerson(aCS)) act->Invalidate();
}

template <class T>
void TBaseRetireAccounts<T>::InvalidateAll() {
  for (T* act : FItems) act->Invalidate();
}

template <class T>
void TBaseRetireAccounts<T>::ResetRequests() {
  for (T* act : FItems) act->ResetRequests();
}

template <class T>
int TBaseRetireAccounts<T>::IndexOfName(const std::string& aName) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(FItems[i]->Name(), aName)) return i;
  return -1;
}

template <class T>
int TBaseRetireAccounts<T>::IndexOfActKey(const std::string& aKey) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(FItems[i]->ActKey(), aKey)) return i;
  return -1;
}

template <class T>
bool TBaseRetireAccounts<T>::AnyHasRMDMoney() const {
  for (T* act : FItems)
    if (act->HasRMDMoney()) return true;
  return false;
}

template <class T>
void TBaseRetireAccounts<T>::SortByName() {
  std::vector<TRetireAccount*> acts(FItems.begin(), FItems.end());
  SortAccounts(acts, 0);
  for (size_t i = 0; i < acts.size(); ++i) FItems[i] = static_cast<T*>(acts[i]);
}

template <class T>
void TBaseRetireAccounts<T>::SortByBracket(double aCapGainsDifference, double aPosition) {
  for (T* act : FItems) {
    double key = std::fabs(1 - aPosition - act->TaxableFraction());
    if (act->TaxModel() == aitmCapitalGains) key -= aCapGainsDifference;
    act->SetBracketSortValue(key);
  }
  kivu::StableSort(FItems.begin(), FItems.end(), [](const T* a, const T* b) {
    const bool aAll = a->TaxDistModel() == rtdmAllTiers;
    const bool bAll = b->TaxDistModel() == rtdmAllTiers;
    if (aAll != bAll) return !aAll;
    return a->BracketSortValue() < b->BracketSortValue();
  });
}

template <class T>
void TBaseRetireAccounts<T>::SortForRetireYearsBalanceChart() {
  std::vector<TRetireAccount*> acts(FItems.begin(), FItems.end());
  SortAccounts(acts, 1);
  for (size_t i = 0; i < acts.size(); ++i) FItems[i] = static_cast<T*>(acts[i]);
}

template <class T>
void TBaseRetireAccounts<T>::SortForRetireYearsIncomeChart() {
  std::vector<TRetireAccount*> acts(FItems.begin(), FItems.end());
  SortAccounts(acts, 2);
  for (size_t i = 0; i < acts.size(); ++i) FItems[i] = static_cast<T*>(acts[i]);
}

template <class T>
TBaseRetireOtherAccounts<T>::~TBaseRetireOtherAccounts() {
  LogDestroyingOtherAccounts(this->ClassName(), this->Count());
  Clear();
}

template <class T>
void TBaseRetireOtherAccounts<T>::Delete(int aIndex) {
  T* act = this->Items(aIndex);
  this->FItems.erase(this->FItems.begin() + aIndex);
  delete act;
}

template <class T>
void TBaseRetireOtherAccounts<T>::Clear() {
  // Each account is out of the list before it is freed, so its destructor
  // never meets itself here.
  while (!this->FItems.empty()) Delete(this->Count() - 1);
}

template <class T>
std::unique_ptr<T> TBaseRetireOtherAccounts<T>::Extract(int aIndex) {
  T* act = this->Items(aIndex);
  this->FItems.erase(this->FItems.begin() + aIndex);
  return std::unique_ptr<T>(act);
}

template <class T>
bool TBaseRetireOtherAccounts<T>::NeedsRecalc() {
  const TRetireActMgr* mgr = this->ActMgr();
  if (!mgr) return false;
  return AccountsNeedRecalc(*mgr, std::vector<TRetireAccount*>(this->FItems.begin(), this->FItems.end()));
}

}  // namespace kivu
