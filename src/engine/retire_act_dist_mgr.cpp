#include "engine/retire_act_dist_mgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/projection_act_kinds.h"
#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts_impl.h"
#include "model/tax/withdrawal_tiers.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/kivu_interface.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr int kNoTypeKey = 99;

int TypePosition(const TTaxNeutralDistPriroties& aKeys, const TRetireAccount& aAct) {
  const int key = TaxNeutralTypeKey(aAct);
  return key < 0 ? kNoTypeKey : aKeys.IndexOf(static_cast<TRetireTaxNeutralDistPriority>(key));
}

int Sign(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

int IndexOfName(const TActNames& aNames, const std::string& aName) {
  const auto it = std::find(aNames.begin(), aNames.end(), aName);
  return it == aNames.end() ? -1 : static_cast<int>(it - aNames.begin());
}

// Names joined by commas; a name holding a blank, a comma or a quote is
// quoted, its quotes doubled.
std::string NamesCommaText(const TActNames& aNames) {
  std::string text;
  for (const std::string& name : aNames) {
    if (!text.empty()) text += ',';
    if (name.find_first_of(" ,\"") == std::string::npos && !name.empty()) {
      text += name;
      continue;
    }
    text += '"';
    for (char c : name) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    text += '"';
  }
  return text;
}

// What the comparison reads of one account that stays put while a list is
// sorted, looked up once per sort rather than on every comparison: the
// interface query and the kind's place up front; the rate, the balance, the
// payout method's place and the name the first time a comparison asks for
// each (a comparison asks for them only as far as the keys before them tie,
// so each is read at the moment the comparison would first have read it,
// and the balance's read may still work the account out).
class TActSortFacts {
public:
  TActSortFacts(const TTaxNeutralDistSetup& aConfig, TRetireAccount* aAct)
      : FAct(aAct),
        FOptions(aAct->DistOptions()),
        FKindPosition(TypePosition(aConfig.Priorities, *aAct)),
        FSideFund(aAct->RetireAccountType() == ratSideFund),
        FNumber(aAct->ActIndex()) {}

  TRetireAccount* Act() const { return FAct; }
  IRetireActDistOptions* Options() const { return FOptions; }
  int KindPosition() const { return FKindPosition; }
  bool SideFund() const { return FSideFund; }
  // The run number the account had when the list was filled.
  int Number() const { return FNumber; }
  const std::string& Name() const {
    if (!FName) FName = &FAct->CachedInternalName();
    return *FName;
  }
  // Only for an account with options.
  bool HasRetireROR() const {
    ReadROR();
    return FRORState > 0;
  }
  double RetireROR() const {
    ReadROR();
    return FROR;
  }
  double RetireBalance() const {
    if (!FBalanceKnown) {
      FBalance = FOptions->RetireBalance().ToDouble();
      FBalanceKnown = true;
    }
    return FBalance;
  }
  bool HasPayoutMethod() const {
    if (FPayoutState < 0) FPayoutState = FOptions->HasPayoutMethod() ? 1 : 0;
    return FPayoutState > 0;
  }
  // The payout method's place in aConfig's list, a method missing from it
  // ranking with the first (the config is the sort's, the same throughout).
  int PayoutPosition(const TTaxNeutralDistSetup& aConfig) const {
    if (FPayoutPosition < 0)
      FPayoutPosition = std::max(0, aConfig.PayoutMethodPriority.IndexOf(FOptions->PayoutMethod()));
    return FPayoutPosition;
  }

private:
  void ReadROR() const {
    if (FRORState >= 0) return;
    FRORState = FOptions->HasRetireROR() ? 1 : 0;
    if (FRORState > 0) FROR = FOptions->RetireROR();
  }

  TRetireAccount* FAct;
  IRetireActDistOptions* FOptions;
  int FKindPosition;
  bool FSideFund;
  int FNumber;
  mutable const std::string* FName = nullptr;
  mutable signed char FRORState = -1;
  mutable signed char FPayoutState = -1;
  mutable bool FBalanceKnown = false;
  mutable int FPayoutPosition = -1;
  mutable double FROR = 0;
  mutable double FBalance = 0;
};

// The facts of every account of a list being sorted, found by account: by
// the account's run number first (a small table, the entry checked against
// the account's address), by walking the list when the number tells nothing.
class TActSortFactsList {
public:
  TActSortFactsList() { FByNumber.fill(-1); }
  TActSortFactsList(const TTaxNeutralDistSetup& aConfig, const TRetireAccounts& aActs) : TActSortFactsList() {
    Fill(aConfig, aActs);
  }
  TActSortFactsList(const TActSortFactsList&) = delete;
  TActSortFactsList& operator=(const TActSortFactsList&) = delete;
  // The facts of aActs, in the storage of the facts before.
  void Fill(const TTaxNeutralDistSetup& aConfig, const TRetireAccounts& aActs) {
    for (const TActSortFacts& f : FFacts)
      if (InTable(f.Number())) FByNumber[static_cast<size_t>(f.Number())] = -1;
    FFacts.clear();
    FFacts.reserve(static_cast<size_t>(aActs.Count()));
    for (TRetireAccount* act : aActs) {
      const TActSortFacts& f = FFacts.emplace_back(aConfig, act);
      // The first account of a number keeps it: the table then answers the
      // first place of an account, as the walk does.
      if (InTable(f.Number()) && FByNumber[static_cast<size_t>(f.Number())] < 0)
        FByNumber[static_cast<size_t>(f.Number())] = static_cast<int>(FFacts.size()) - 1;
    }
  }
  // The first place of aAct in the list, or -1. aAct must be a live account
  // (its number is read); for an address that may be stale, FindAddress.
  int Find(const TRetireAccount* aAct) const {
    const int number = aAct->ActIndex();
    if (InTable(number)) {
      const int k = FByNumber[static_cast<size_t>(number)];
      if (k >= 0 && FFacts[static_cast<size_t>(k)].Act() == aAct) return k;
    }
    return FindAddress(aAct);
  }
  // The first place of an account by its address alone, never reading it.
  int FindAddress(const TRetireAccount* aAct) const {
    for (size_t i = 0; i < FFacts.size(); ++i)
      if (FFacts[i].Act() == aAct) return static_cast<int>(i);
    return -1;
  }
  int IndexOf(const TRetireAccount* aAct) const {
    const int k = Find(aAct);
    if (k < 0) throw EListError("An account being sorted is not in its list");
    return k;
  }
  const TActSortFacts& Of(const TRetireAccount* aAct) const { return (*this)[IndexOf(aAct)]; }
  int Count() const { return static_cast<int>(FFacts.size()); }
  const TActSortFacts& operator[](int aIndex) const { return FFacts[static_cast<size_t>(aIndex)]; }

private:
  // A run numbers its accounts densely from 0; a number past the table (or
  // none) is found by the walk.
  static constexpr int kNumbers = 64;
  static bool InTable(int aNumber) { return static_cast<unsigned>(aNumber) < static_cast<unsigned>(kNumbers); }

  std::vector<TActSortFacts> FFacts;
  std::array<int, kNumbers> FByNumber;
};

int CompareFacts(const TTaxNeutralDistSetup& aConfig, const TActSortFacts& aFacts1, const TActSortFacts& aFacts2) {
  if (aFacts1.Act() == aFacts2.Act()) return 0;
  int result = 0;
  if (aFacts1.Options() && aFacts2.Options()) {
    const TActSortFacts& f1 = aFacts1;
    const TActSortFacts& f2 = aFacts2;
    for (TRetireTaxNeutralDistPriority key : aConfig.Priorities.Items()) {
      switch (key) {
        case rtndpLowerRetireROR:
        case rtndpHigherRetireROR: {
          if (!f1.HasRetireROR()) return f2.HasRetireROR() ? 1 : 0;
          if (!f2.HasRetireROR()) return -1;
          const int c = Sign(f1.RetireROR(), f2.RetireROR());
          if (c != 0) return key == rtndpLowerRetireROR ? c : -c;
          result = 0;
          break;
        }
        case rtndpLowerRetireBalance:
        case rtndpHigherRetireBalance: {
          const int c = Sign(f1.RetireBalance(), f2.RetireBalance());
          if (c != 0) return key == rtndpLowerRetireBalance ? c : -c;
          result = 0;
          break;
        }
        case rtndpPayoutMethod: {
          if (!f1.HasPayoutMethod()) return f2.HasPayoutMethod() ? 1 : 0;
          if (!f2.HasPayoutMethod()) return -1;
          const int p1 = f1.PayoutPosition(aConfig);
          const int p2 = f2.PayoutPosition(aConfig);
          if (p1 != p2) return p1 < p2 ? -1 : 1;
          result = 0;
          break;
        }
        case rtndpRetireActs:
        case rtndpSavingsActs:
        case rtndpSideFund:
        case rtndpDBCashAct:
          result = aFacts1.KindPosition() - aFacts2.KindPosition();
          break;
        case rtndpIncomeAnnuity:
          result = 0;
          break;
      }
    }
  }
  if (result != 0) return result;
  if (aFacts1.SideFund() != aFacts2.SideFund()) return aFacts1.SideFund() ? -1 : 1;
  if (const int c = CompareText(aFacts1.Name(), aFacts2.Name()); c != 0) return c;
  return aFacts1.Act()->PaycheckActType() - aFacts2.Act()->PaycheckActType();
}

// The orders the tax-wise passes last sorted a list into, one per priority
// list: a year's passes switch between the orders below and above the
// bracket threshold, and sorting back into an order met before is the
// costly case. A kept order is only a guess, checked against the list and
// the comparison of the moment before it is used, so it cannot go stale.
struct TKnownOrder {
  const void* Priorities = nullptr;
  std::vector<TRetireAccount*> Acts;
};
constexpr int kKnownOrders = 4;
thread_local std::array<TKnownOrder, kKnownOrders> tKnownOrders;
thread_local int tNextKnownOrder = 0;

TKnownOrder* KnownOrderFor(const void* aPriorities) {
  for (TKnownOrder& known : tKnownOrders)
    if (known.Priorities == aPriorities) return &known;
  return nullptr;
}

void KeepOrder(const void* aPriorities, const TRetireAccounts& aActs) {
  TKnownOrder* known = KnownOrderFor(aPriorities);
  if (!known) {
    known = &tKnownOrders[static_cast<size_t>(tNextKnownOrder)];
    tNextKnownOrder = (tNextKnownOrder + 1) % kKnownOrders;
    known->Priorities = aPriorities;
  }
  known->Acts.assign(aActs.begin(), aActs.end());
}

// True when aOrder holds as many accounts as aFacts (the facts of the list
// being sorted), each of them in the list and each before the next by aLess
// (of their places in the list). Then the accounts are all different and no
// two rank alike, so aOrder is the one order any sort of the list ends in.
// An account of aOrder may be gone since the order was kept, so it is
// looked for by address alone, and only one found in the list is compared.
template <class Less>
bool IsTheSortedOrder(const std::vector<TRetireAccount*>& aOrder, const TActSortFactsList& aFacts, Less aLess) {
  if (aOrder.size() != static_cast<size_t>(aFacts.Count())) return false;
  int before = -1;
  for (size_t i = 0; i < aOrder.size(); ++i) {
    const int k = aFacts.FindAddress(aOrder[i]);
    if (k < 0) return false;
    if (i > 0 && !aLess(before, k)) return false;
    before = k;
  }
  return true;
}

// A comparison of two accounts by their places in the list being sorted,
// handed on without its type, so that the sorts below share one copy of the
// known-order check.
struct TActLessRef {
  const void* Less;
  bool (*Call)(const void* aLess, int a, int b);
  template <class Less>
  static TActLessRef Of(const Less& aLess) {
    return {&aLess, [](const void* l, int a, int b) { return (*static_cast<const Less*>(l))(a, b); }};
  }
  bool operator()(int a, int b) const { return Call(Less, a, b); }
};

// Puts aActs (whose facts are aFacts) into the order kept under aKey when
// that is the sorted one (see IsTheSortedOrder): its accounts are then the
// list's own, each once, and no comparison goes beyond the check.
[[gnu::noinline]] bool TakeKnownOrder(const void* aKey, TRetireAccounts& aActs, const TActSortFactsList& aFacts,
                                      TActLessRef aLess) {
  const TKnownOrder* known = KnownOrderFor(aKey);
  if (!known || !IsTheSortedOrder(known->Acts, aFacts, aLess)) return false;
  aActs.TakeOrder(known->Acts);
  return true;
}

// Sorts aActs by aLessAt (of two places in aFacts, the facts of aActs),
// through the order last kept under aKey when it is the sorted one; keeps
// the order under aKey when aRanked (every account has distribution
// options, so that aLessAt is a plain ranking).
template <class LessAt>
void SortByKnownOrder(const void* aKey, bool aRanked, TRetireAccounts& aActs, const TActSortFactsList& aFacts,
                      LessAt aLessAt) {
  if (aRanked && TakeKnownOrder(aKey, aActs, aFacts, TActLessRef::Of(aLessAt))) return;
  aActs.StableSort([&](const TRetireAccount* a, const TRetireAccount* b) {
    return aLessAt(aFacts.IndexOf(a), aFacts.IndexOf(b));
  });
  if (aRanked) KeepOrder(aKey, aActs);
}

}  // namespace

// ---- The tax-neutral comparison ----

int TTaxNeutralCompareActs::CompareActSortOrder(const TTaxNeutralDistSetup& aConfig, TRetireAccount* aAct1,
                                                TRetireAccount* aAct2) {
  if (aAct1 == aAct2) return 0;
  return CompareFacts(aConfig, TActSortFacts(aConfig, aAct1), TActSortFacts(aConfig, aAct2));
}

TRetireTaxWiseDistPriority TaxWiseDistCategory(TRetireAccount& aAct) {
  if (aAct.TaxModel() == aitmCapitalGains) return rtwdpCapGains;
  IRetireActDistOptions* o = aAct.DistOptions();
  switch (o ? o->TaxMethod() : rstbFullyTaxable) {
    case rstbNoTaxes: return rtwdpNonTaxable;
    case rstbAboveCost:
    case rstbAboveCostsAndDep: return rtwdpPartiallyTaxable;
    default: return rtwdpFullyTaxable;
  }
}

// ---- Tax-neutral ----

void TTaxNeutralConfig::SetOrder(int aYear, const TActNames& aActs) {
  Years.Add(aYear, &aActs);
  FMgr.Changed();
}

void TTaxNeutralConfig::SortRetireActs(int aYear, TRetireAccounts& aRetireActs) const {
  const TRetireDateActPriorty* entry = nullptr;
  for (const TRetireDateActPriorty* e : Years)
    if (e->Year <= aYear && (!entry || e->Year >= entry->Year)) entry = e;
  if (entry && IsLoggingOn()) DiagLogger().SendMsgValue("Sort Index Order", NamesCommaText(entry->Acts));
  const TActSortFactsList facts(DefaultDist, aRetireActs);
  auto less = [&](int k1, int k2) {
    const TActSortFacts& f1 = facts[k1];
    const TActSortFacts& f2 = facts[k2];
    if (entry) {
      const int d = IndexOfName(entry->Acts, f1.Name()) - IndexOfName(entry->Acts, f2.Name());
      if (d != 0) return d < 0;
    }
    return CompareFacts(DefaultDist, f1, f2) < 0;
  };
  // Each run sorts the same accounts, collected in the same order, again.
  // With distribution options on every account the comparison is a plain
  // ranking (see the tax-wise sort below), so the order of the last sort,
  // checked pair by pair against the accounts of the moment, is the sorted
  // one; without them the list is always sorted.
  bool ranked = true;
  for (int i = 0; i < facts.Count() && ranked; ++i) ranked = facts[i].Options() != nullptr;
  SortByKnownOrder(entry ? static_cast<const void*>(entry) : static_cast<const void*>(&DefaultDist), ranked,
                   aRetireActs, facts, less);
}

bool TTaxNeutralConfig::GetHasPostRetirementSortOrder(int aRetireYear) const {
  for (const TRetireDateActPriorty* e : Years)
    if (e->Year > aRetireYear) return true;
  return false;
}

void TTaxNeutralConfig::Assign(const TTaxNeutralConfig& aItem) {
  DefaultDist.Assign(aItem.DefaultDist);
  Years.Assign(aItem.Years);
}

// ---- Tax-wise by category ----

void TTaxWiseActTypeDistConfig::SetBracketThreshold(double aValue) {
  if (std::fabs(aValue - FBracketThreshold) <= 0.0001) return;
  FBracketThreshold = aValue;
  FMgr.Changed();
}

TTaxWiseDistPrioirtyMethod TTaxWiseActTypeDistConfig::MethodForBracket(double aBracket) const {
  if (!FMgr.BracketSensative()) return twdpmIgnoreBrackets;
  return aBracket <= FBracketThreshold ? twdpmAtOrBelowValue : twdpmAboveValue;
}

const TTaxWiseDistPriorities& TTaxWiseActTypeDistConfig::GetSortOrderForYearMethod(
    int aYear, TTaxWiseDistPrioirtyMethod aMethod) const {
  if (const TTaxWiseActTypeDistYear* e = Years.GetYearAndMethodUsed(aYear, aMethod)) return e->Priorities;
  return DefaultDist.ActTypeConfig.GetPriority(aMethod);
}

const TTaxWiseDistPriorities& TTaxWiseActTypeDistConfig::GetAllowDistForYearMethod(
    int aYear, TTaxWiseDistPrioirtyMethod aMethod) const {
  if (const TTaxWiseActTypeDistYear* e = Years.GetYearAndMethodUsed(aYear, aMethod)) return e->AllowDists;
  return DefaultDist.ActTypeConfig.GetAllowDist(aMethod);
}

bool TTaxWiseActTypeDistConfig::GetAllowsDist(int aYear, TRetireAccount& aAct, double aBracket) const {
  if (!FMgr.BracketSensative() || !aAct.DistOptions()) return true;
  return GetAllowsDist(aYear, TaxWiseDistCategory(aAct), aBracket);
}

bool TTaxWiseActTypeDistConfig::GetAllowsDist(int aYear, TRetireTaxWiseDistPriority aCategory,
                                              double aBracket) const {
  if (!FMgr.BracketSensative()) return true;
  const TTaxWiseDistPrioirtyMethod method = aBracket <= FBracketThreshold ? twdpmAtOrBelowValue : twdpmAboveValue;
  return GetAllowDistForYearMethod(aYear, method).Exists(aCategory);
}

void TTaxWiseActTypeDistConfig::SetOrder(int aYear, TTaxWiseDistPrioirtyMethod aMethod,
                                         const TTaxWiseDistPriorities& aPriorities) {
  if (TTaxWiseActTypeDistYear* exact = Years.GetYearAndMethod(aYear, aMethod)) {
    exact->Priorities.Assign(aPriorities, true);
  } else {
    TTaxWiseDistPriorities allowed(aMethod);
    allowed.Assign(GetAllowDistForYearMethod(aYear, aMethod), false);
    Years.Add(aYear, aMethod, &aPriorities)->AllowDists.Assign(allowed, false);
  }
  FMgr.Changed();
}

bool TTaxWiseActTypeDistConfig::SetAllowDistForYearMethod(int aYear, TTaxWiseDistPrioirtyMethod aBracketMethod,
                                                          TRetireTaxWiseDistPriority aTaxMethod, bool aAllow) {
  TTaxWiseActTypeDistYear* entry = Years.GetYearAndMethod(aYear, aBracketMethod);
  if (!entry) entry = Years.GetYearAndMethodUsed(aYear, aBracketMethod);
  if (!entry) {
    const bool allowedNow = DefaultDist.ActTypeConfig.GetAllowDist(aBracketMethod).Exists(aTaxMethod);
    if (allowedNow == aAllow) return false;
    entry = Years.Add(aYear, aBracketMethod, &DefaultDist.ActTypeConfig.GetPriority(aBracketMethod));
    entry->AllowDists.Assign(DefaultDist.ActTypeConfig.GetAllowDist(aBracketMethod), false);
  }
  TTaxWiseDistPriorities& allowed = entry->AllowDists;
  const int i = allowed.IndexOf(aTaxMethod);
  if (i < 0 && aAllow) {
    allowed.Add(aTaxMethod);
  } else if (i >= 0 && !aAllow) {
    TTaxWiseDistPriorities rest(entry->Method);
    rest.Clear();
    for (TRetireTaxWiseDistPriority p : allowed.Items())
      if (p != aTaxMethod) rest.Add(p);
    allowed.Assign(rest, false);
  } else {
    return false;
  }
  FMgr.Changed();
  return true;
}

bool TTaxWiseActTypeDistConfig::GetHasPostRetirementSortOrder(int aRetireYear) const {
  return !Years.IsEmpty() && Years[Years.Count() - 1]->Year > aRetireYear;
}

bool TTaxWiseActTypeDistConfig::RanksEveryPair(const TRetireAccounts& aActs) {
  for (TRetireAccount* act : aActs)
    if (!act->DistOptions()) return false;
  return true;
}

void TTaxWiseActTypeDistConfig::SortRetireActs(int aYear, TRetireAccounts& aRetireActs, double aBracket) const {
  const TTaxWiseDistPriorities& order = SortOrderFor(aYear, aBracket);
  const TTaxNeutralDistSetup& tieBreak = FMgr.TaxNeutral.DefaultDist;
  // Each account's place in the order, worked out once per sort rather than
  // on every comparison (the category needs an interface look-up). The
  // passes sort a few times a year: the storage is kept (per thread, and a
  // sort never starts another).
  thread_local TActSortFactsList tFacts;
  thread_local std::vector<int> tPlaces;
  TActSortFactsList& facts = tFacts;
  facts.Fill(tieBreak, aRetireActs);
  std::vector<int>& places = tPlaces;
  places.clear();
  places.reserve(static_cast<size_t>(facts.Count()));
  for (int i = 0; i < facts.Count(); ++i) places.push_back(order.IndexOf(TaxWiseDistCategory(*facts[i].Act())));
  auto less = [&](int k1, int k2) {
    const int i1 = places[static_cast<size_t>(k1)], i2 = places[static_cast<size_t>(k2)];
    if (i1 != i2) return i1 < i2;
    return CompareFacts(tieBreak, facts[k1], facts[k2]) < 0;
  };
  // The passes of a year mostly ask for the order the list is already in;
  // a stable sort of a sorted list changes nothing, and checking is cheaper.
  // (Facts of the list's places in turn: an account listed twice has the
  // same facts at both.)
  bool sorted = true;
  for (int i = 1; i < facts.Count() && sorted; ++i) sorted = !less(i, i - 1);
  if (sorted) return;
  // With distribution options on every account the comparison is a plain
  // ranking, key after key, so a known order checked pair by pair is the
  // sorted one. Without them some pairs are ranked by name alone, and such
  // a ranking need not be transitive: then the list is always sorted.
  bool ranked = true;
  for (int i = 0; i < facts.Count() && ranked; ++i) ranked = facts[i].Options() != nullptr;
  SortByKnownOrder(&order, ranked, aRetireActs, facts, less);
}

void TTaxWiseActTypeDistConfig::Assign(const TTaxWiseActTypeDistConfig& aItem) {
  Years.Assign(aItem.Years);
  FBracketThreshold = aItem.FBracketThreshold;
  DefaultDist.Assign(aItem.DefaultDist);
}

// ---- Tax-wise by bracket ----

void TTaxWiseTaxActBracketConfig::SetOrder(int aYear, const TActNames& aActs, double aBracket) {
  Years.Add(aYear, &aActs, aBracket);
  FMgr.Changed();
}

void TTaxWiseTaxActBracketConfig::SortRetireActs(int aYear, TRetireAccounts& aRetireActs, double aBracket) const {
  const TTaxWiseTaxBracketYear* entry = Years.GetSortOrderForYearBracket(aYear, aBracket);
  const TTaxNeutralDistSetup& tieBreak = FMgr.TaxNeutral.DefaultDist;
  const TActSortFactsList facts(tieBreak, aRetireActs);
  aRetireActs.StableSort([&](const TRetireAccount* a, const TRetireAccount* b) {
    const TActSortFacts& f1 = facts.Of(a);
    const TActSortFacts& f2 = facts.Of(b);
    if (entry) {
      const int i1 = IndexOfName(entry->Acts, f1.Name()), i2 = IndexOfName(entry->Acts, f2.Name());
      if (i1 != i2) return i1 < i2;
    }
    return CompareFacts(tieBreak, f1, f2) < 0;
  });
}

namespace {

// Sorts aRetireActs for each tier's bracket in turn, calling aSorted after each sort.
template <class Sorted>
void SortForEachTier(TRetireAccounts& aRetireActs, const TRetireIncomeTaxTiers& aBrackets, double aCapGainsTaxRate,
                     Sorted aSorted) {
  const double span = aBrackets.HiBracket() - aBrackets.LowBracket();
  const double scale = span > 0 ? 1 / span : 1;
  for (const TRetireIncomeTaxTier* tier : aBrackets) {
    const double position = (tier->WithdrawalBracket() - aBrackets.LowBracket()) * scale;
    const double capGainsDiff = RoundToDecimals((tier->WithdrawalBracket() - aCapGainsTaxRate) * 0.01, 4);
    aRetireActs.SortByBracket(capGainsDiff, position);
    aSorted();
  }
}

}  // namespace

std::vector<TActNames> TTaxWiseTaxActBracketConfig::DefineDefaultActDist(TRetireAccounts& aRetireActs,
                                                                         const TRetireIncomeTaxTiers& aBrackets,
                                                                         double aCapGainsTaxRate) {
  std::vector<TActNames> orders;
  SortForEachTier(aRetireActs, aBrackets, aCapGainsTaxRate, [&] {
    TActNames& names = orders.emplace_back();
    for (const TRetireAccount* act : aRetireActs) names.push_back(act->InternalName());
  });
  return orders;
}

void TTaxWiseTaxActBracketConfig::SortForDefaultActDist(TRetireAccounts& aRetireActs,
                                                        const TRetireIncomeTaxTiers& aBrackets,
                                                        double aCapGainsTaxRate) {
  SortForEachTier(aRetireActs, aBrackets, aCapGainsTaxRate, [] {});
}

bool TTaxWiseTaxActBracketConfig::GetHasPostRetirementSortOrder(int aRetireYear) const {
  for (const TTaxWiseTaxBracketYear* e : Years)
    if (e->Year > aRetireYear) return true;
  return false;
}

// ---- Tax-wise ----

void TTaxWisePriorityConfig::SetDistMethod(TTaxWiseDistributionControl aValue) {
  if (aValue == FDistMethod) return;
  FDistMethod = aValue;
  FMgr.Changed();
}

void TTaxWisePriorityConfig::Clear() {
  ActBracket.Clear();
  ActType.Clear();
}

void TTaxWisePriorityConfig::Assign(const TTaxWisePriorityConfig& aItem) {
  ActBracket.Assign(aItem.ActBracket);
  ActType.Assign(aItem.ActType);
}

void TTaxWisePriorityConfig::LoadFromINIFile(const TMemIniFile& aIF) {
  ActBracket.LoadFromINIFile(aIF);
  ActType.LoadFromINIFile(aIF);
}

void TTaxWisePriorityConfig::SaveToINIFile(TMemIniFile& aIF) const {
  ActBracket.SaveToINIFile(aIF);
  ActType.SaveToINIFile(aIF);
}

// ---- The manager ----

void TRetireActDistMgr::Changed() {
  if (FOnChanged.Assigned()) FOnChanged(this);
}

void TRetireActDistMgr::SetAllowAccessToRestricedDistFunds(bool aValue) {
  if (aValue == FAllowDistFunds) return;
  FAllowDistFunds = aValue;
  Changed();
}

void TRetireActDistMgr::SetAllowAccessToRestricedTaxFunds(bool aValue) {
  if (aValue == FAllowTaxFunds) return;
  FAllowTaxFunds = aValue;
  Changed();
}

void TRetireActDistMgr::SetBracketSensative(bool aValue) {
  if (aValue == FBracketSensative) return;
  FBracketSensative = aValue;
  Changed();
}

void TRetireActDistMgr::LoadFromINIFile(const TMemIniFile& aIF) {
  TaxNeutral.LoadFromINIFile(aIF);
  TaxWise.LoadFromINIFile(aIF);
}

void TRetireActDistMgr::SaveToINIFile(TMemIniFile& aIF) const {
  TaxNeutral.SaveToINIFile(aIF);
  TaxWise.SaveToINIFile(aIF);
}

void TRetireActDistMgr::Assign(const TRetireActDistMgr& aItem) {
  if (&aItem == this) return;
  TaxNeutral.Assign(aItem.TaxNeutral);
  TaxWise.Assign(aItem.TaxWise);
}

void TRetireActDistMgr::AssignDefaultsDist(const TRetireActDistPriority& aDefaults) {
  TaxNeutral.DefaultDist.Assign(aDefaults.TaxNeutral);
  TaxWise.ActType.DefaultDist.Assign(aDefaults.TaxWise);
}

bool TRetireActDistMgr::GetHasCustomOrdering(int aDistMode) const {
  switch (aDistMode) {
    case radmTaxNuetral: return !TaxNeutral.Years.IsEmpty();
    case radmTaxWiseActType: return !TaxWise.ActType.Years.IsEmpty();
    case radmTaxWiseBracket: return !TaxWise.ActBracket.Years.IsEmpty();
    default: return false;
  }
}

bool TRetireActDistMgr::GetHasCustomizationForYear(int aDistMode, int aYear) const {
  switch (aDistMode) {
    case radmTaxNuetral: return TaxNeutral.Years.HasYearInList(aYear);
    case radmTaxWiseActType: return TaxWise.ActType.Years.HasYearInList(aYear);
    case radmTaxWiseBracket: return TaxWise.ActBracket.Years.HasYearInList(aYear);
    default: return false;
  }
}

void TRetireActDistMgr::ClearCustomOrdering(int aDistMode) {
  if (!GetHasCustomOrdering(aDistMode)) return;
  switch (aDistMode) {
    case radmTaxNuetral: TaxNeutral.Years.Clear(); break;
    case radmTaxWiseActType: TaxWise.ActType.Years.Clear(); break;
    case radmTaxWiseBracket: TaxWise.ActBracket.Years.Clear(); break;
    default: return;
  }
  Changed();
}

void TRetireActDistMgr::ClearCustomOrderingForYear(int aDistMode, int aYear) {
  bool removed = false;
  switch (aDistMode) {
    case radmTaxNuetral: removed = TaxNeutral.Years.ClearCustomizationForYear(aYear); break;
    case radmTaxWiseActType: removed = TaxWise.ActType.Years.ClearCustomizationForYear(aYear); break;
    case radmTaxWiseBracket: removed = TaxWise.ActBracket.Years.ClearCustomizationForYear(aYear); break;
    default: break;
  }
  if (removed) Changed();
}

}  // namespace kivu
