#include "engine/projection_act_kinds.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accounts/income_acts/annuity_income_act.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/lump_sum_act.h"
#include "model/accum/side_fund.h"

namespace kivu {

namespace {

template <class T>
bool IsA(const TRetireAccount& aAct) {
  return dynamic_cast<const T*>(&aAct) != nullptr;
}

constexpr std::array<TActKindTest, kScheduledActKindCount> kBuiltInKinds = {
    &IsA<TRetireSideFundAct>, nullptr, &IsA<TKnownIncomeAct>, &IsA<TRetireAnnuityIncomeAct>, &IsA<TLumpSumAct>,
    nullptr, nullptr, nullptr, &IsA<TCashValueAccount>};

struct TKindTests {
  std::array<TActKindTest, kScheduledActKindCount> Test = kBuiltInKinds;
  // The test answers from the account's class alone.
  std::array<bool, kScheduledActKindCount> ByClass = [] {
    std::array<bool, kScheduledActKindCount> all{};
    all.fill(true);
    return all;
  }();
};

TKindTests& KindTests() {
  static TKindTests tests;
  return tests;
}

// Told each time a test is set, so that the answers kept per class are
// worked out again.
std::atomic<unsigned> gKindTestsGeneration{0};

// The type keys' tests told from outside, and how many are told: with none
// (the common case) an account's key is its type's alone.
struct TTypeKeyTests {
  std::array<TActKindTest, rtndpIncomeAnnuity + 1> Test{};
  int Told = 0;
};

TTypeKeyTests& TypeKeyTests() {
  static TTypeKeyTests tests;
  return tests;
}

// Which class tests a class passes, one bit per kind: a class test asks
// only whether the account is of a class (descendants included), so its
// answer follows from the account's class, and its cast runs once per class
// instead of for every account of every sort. Any other test set from
// outside may ask anything of the account and is asked every time. Per
// thread, since runs may go on side by side.
std::uint32_t ClassKindsOf(const TRetireAccount& aAct, const TKindTests& aTests) {
  struct TKnown {
    unsigned Generation = 0;
    std::vector<std::pair<const std::type_info*, std::uint32_t>> Classes;
  };
  thread_local TKnown known;
  const unsigned generation = gKindTestsGeneration.load(std::memory_order_acquire);
  if (known.Generation != generation) {
    known.Classes.clear();
    known.Generation = generation;
  }
  const std::type_info* type = &typeid(aAct);
  // The same class is nearly always the same type record: the records are
  // compared first, and by name (a string compare each) only when none is.
  for (const auto& [knownType, bits] : known.Classes)
    if (knownType == type) return bits;
  for (const auto& [knownType, bits] : known.Classes)
    if (*knownType == *type) return bits;
  std::uint32_t bits = 0;
  for (size_t k = 0; k < aTests.Test.size(); ++k)
    if (aTests.Test[k] && aTests.ByClass[k] && aTests.Test[k](aAct)) bits |= 1u << k;
  known.Classes.emplace_back(type, bits);
  return bits;
}

void SetKindTest(TScheduledActKind aKind, TActKindTest aTest, bool aByClass) {
  TKindTests& tests = KindTests();
  const auto k = static_cast<size_t>(aKind);
  tests.Test[k] = aTest ? aTest : kBuiltInKinds[k];
  tests.ByClass[k] = aTest ? aByClass : true;
  gKindTestsGeneration.fetch_add(1, std::memory_order_acq_rel);
}

// The keys an account type gives by itself.
int TypeKeyOfAccountType(TRetireAccountType aType) {
  switch (aType) {
    case ratRolloverTSP:
    case ratTSPRoth: return rtndpRetireActs;
    case ratSavings: return rtndpSavingsActs;
    case ratSideFund: return rtndpSideFund;
    case ratIncomeAnnuity: return rtndpIncomeAnnuity;
    default: return -1;
  }
}

}  // namespace

void SetScheduledActKindTest(TScheduledActKind aKind, TActKindTest aTest) { SetKindTest(aKind, aTest, false); }

void SetScheduledActKindClassTest(TScheduledActKind aKind, TActKindTest aTest) { SetKindTest(aKind, aTest, true); }

int ScheduledOrderRank(const TRetireAccount& aAct) {
  const TKindTests& tests = KindTests();
  std::uint32_t byClass = 0;
  bool byClassKnown = false;
  for (size_t k = 0; k < tests.Test.size(); ++k) {
    const TActKindTest test = tests.Test[k];
    if (!test) continue;
    bool passes;
    if (tests.ByClass[k]) {
      if (!byClassKnown) {
        byClass = ClassKindsOf(aAct, tests);
        byClassKnown = true;
      }
      passes = (byClass >> k) & 1u;
    } else {
      passes = test(aAct);
    }
    if (passes) return static_cast<int>(k) + 1;
  }
  return 0;
}

void SetTaxNeutralTypeKeyTest(TRetireTaxNeutralDistPriority aKey, TActKindTest aTest) {
  TTypeKeyTests& tests = TypeKeyTests();
  tests.Test[static_cast<size_t>(aKey)] = aTest;
  tests.Told = static_cast<int>(std::count_if(tests.Test.begin(), tests.Test.end(), [](TActKindTest t) { return t; }));
}

int TaxNeutralTypeKey(const TRetireAccount& aAct) {
  // The told kinds first, in the order of the keys (a DC account before a
  // savings account), then what the account type says.
  constexpr TRetireTaxNeutralDistPriority kOrder[] = {rtndpRetireActs, rtndpSavingsActs, rtndpSideFund,
                                                      rtndpDBCashAct, rtndpIncomeAnnuity};
  const TTypeKeyTests& tests = TypeKeyTests();
  if (tests.Told > 0)
    for (TRetireTaxNeutralDistPriority key : kOrder)
      if (TActKindTest test = tests.Test[static_cast<size_t>(key)]; test && test(aAct)) return key;
  return TypeKeyOfAccountType(aAct.RetireAccountType());
}

}  // namespace kivu
