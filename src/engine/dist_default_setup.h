#pragma once
// The default withdrawal order every client starts from: the ordered keys and
// the payout-method order of tax-neutral withdrawals, and per bracket method
// the category order and the allowed categories of tax-wise withdrawals by
// account type. The gap-analysis settings hold one and hand it to each
// projection.
#include <array>
#include <initializer_list>
#include <vector>

#include "engine/dist_priority_lists.h"
#include "model/model_enums.h"

namespace kivu {

// The keys of the tax-neutral comparison, in their stored ordinals.
enum TRetireTaxNeutralDistPriority : int {
  rtndpLowerRetireROR, rtndpHigherRetireROR, rtndpLowerRetireBalance, rtndpHigherRetireBalance, rtndpRetireActs,
  rtndpSavingsActs, rtndpSideFund, rtndpPayoutMethod, rtndpDBCashAct, rtndpIncomeAnnuity,
};

// Ordered keys, none twice.
class TTaxNeutralDistPriroties {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TRetireTaxNeutralDistPriority operator[](int aIndex) const { return FItems.at(aIndex); }
  const std::vector<TRetireTaxNeutralDistPriority>& Items() const { return FItems; }
  int IndexOf(TRetireTaxNeutralDistPriority aKey) const;
  // Side fund, lower rate of return, lower balance.
  void AddDefaultItems();
  void Add(std::initializer_list<TRetireTaxNeutralDistPriority> aKeys);
  void Assign(const TTaxNeutralDistPriroties& aPriorities) { FItems = aPriorities.FItems; }
  void Clear() { FItems.clear(); }

private:
  std::vector<TRetireTaxNeutralDistPriority> FItems;
};

// Payout methods, most preferred first; fresh: every method a lifetime
// annuity purchase does not stand for.
class TRetirePayoutMethods {
public:
  TRetirePayoutMethods();
  int Count() const { return static_cast<int>(FItems.size()); }
  TRetirePayoutMethod operator[](int aIndex) const { return FItems.at(aIndex); }
  int IndexOf(TRetirePayoutMethod aMethod) const;
  void Assign(const TRetirePayoutMethods& aList) { FItems = aList.FItems; }
  std::vector<TRetirePayoutMethod>& Items() { return FItems; }

private:
  std::vector<TRetirePayoutMethod> FItems;
};

struct TTaxNeutralDistSetup {
  void Assign(const TTaxNeutralDistSetup& aDistConfig);
  TTaxNeutralDistPriroties Priorities;
  TRetirePayoutMethods PayoutMethodPriority;
};

class TTaxWiseBaseActTypeDistOrder {
public:
  static constexpr int PriorityCount = 3;
  TTaxWiseBaseActTypeDistOrder();
  TTaxWiseDistPriorities& GetPriority(TTaxWiseDistPrioirtyMethod aMethod) { return FPriorities.at(aMethod); }
  const TTaxWiseDistPriorities& GetPriority(TTaxWiseDistPrioirtyMethod aMethod) const { return FPriorities.at(aMethod); }
  TTaxWiseDistPriorities& GetAllowDist(TTaxWiseDistPrioirtyMethod aMethod) { return FAllowDists.at(aMethod); }
  const TTaxWiseDistPriorities& GetAllowDist(TTaxWiseDistPrioirtyMethod aMethod) const { return FAllowDists.at(aMethod); }
  TTaxWiseDistPriorities& GetPriorityByIdx(int aIdx) { return FPriorities.at(aIdx); }
  void Assign(const TTaxWiseBaseActTypeDistOrder& aConfig);

private:
  std::array<TTaxWiseDistPriorities, PriorityCount> FPriorities;
  std::array<TTaxWiseDistPriorities, PriorityCount> FAllowDists;
};

struct TTaxWiseActTypeDistSetup {
  void Assign(const TTaxWiseActTypeDistSetup& aConfig) { ActTypeConfig.Assign(aConfig.ActTypeConfig); }
  TTaxWiseBaseActTypeDistOrder ActTypeConfig;
};

struct TRetireActDistPriority {
  void Assign(const TRetireActDistPriority& aConfig);
  TTaxNeutralDistSetup TaxNeutral;
  TTaxWiseActTypeDistSetup TaxWise;
};

}  // namespace kivu
