#include "engine/projection_act_kinds.h"

#include <array>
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

std::array<TActKindTest, kScheduledActKindCount>& KindTests() {
  static std::array<TActKindTest, kScheduledActKindCount> tests = kBuiltInKinds;
  return tests;
}

std::array<TActKindTest, rtndpIncomeAnnuity + 1>& TypeKeyTests() {
  static std::array<TActKindTest, rtndpIncomeAnnuity + 1> tests{};
  return tests;
}

// Which built-in kind tests a class passes, one bit per kind: a built-in
// test asks only whether the account is of a class (descendants included),
// so its answer follows from the account's class, and its cast runs once
// per class instead of for every account of every sort. A test set from
// outside may ask anything of the account and is asked every time. Per
// thread, since runs may go on side by side.
std::uint32_t BuiltInKindsOfClass(const TRetireAccount& aAct) {
  thread_local std::vector<std::pair<const std::type_info*, std::uint32_t>> known;
  const std::type_info* type = &typeid(aAct);
  for (const auto& [knownType, bits] : known)
    if (knownType == type || *knownType == *type) return bits;
  std::uint32_t bits = 0;
  for (size_t k = 0; k < kBuiltInKinds.size(); ++k)
    if (kBuiltInKinds[k] && kBuiltInKinds[k](aAct)) bits |= 1u << k;
  known.emplace_back(type, bits);
  return bits;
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

void SetScheduledActKindTest(TScheduledActKind aKind, TActKindTest aTest) {
  KindTests()[static_cast<size_t>(aKind)] = aTest ? aTest : kBuiltInKinds[static_cast<size_t>(aKind)];
}

int ScheduledOrderRank(const TRetireAccount& aAct) {
  const auto& tests = KindTests();
  std::uint32_t builtIn = 0;
  bool builtInKnown = false;
  for (size_t k = 0; k < tests.size(); ++k) {
    const TActKindTest test = tests[k];
    if (!test) continue;
    bool passes;
    if (test == kBuiltInKinds[k]) {
      if (!builtInKnown) {
        builtIn = BuiltInKindsOfClass(aAct);
        builtInKnown = true;
      }
      passes = (builtIn >> k) & 1u;
    } else {
      passes = test(aAct);
    }
    if (passes) return static_cast<int>(k) + 1;
  }
  return 0;
}

void SetTaxNeutralTypeKeyTest(TRetireTaxNeutralDistPriority aKey, TActKindTest aTest) {
  TypeKeyTests()[static_cast<size_t>(aKey)] = aTest;
}

int TaxNeutralTypeKey(const TRetireAccount& aAct) {
  // The told kinds first, in the order of the keys (a DC account before a
  // savings account), then what the account type says.
  constexpr TRetireTaxNeutralDistPriority kOrder[] = {rtndpRetireActs, rtndpSavingsActs, rtndpSideFund,
                                                      rtndpDBCashAct, rtndpIncomeAnnuity};
  for (TRetireTaxNeutralDistPriority key : kOrder)
    if (TActKindTest test = TypeKeyTests()[static_cast<size_t>(key)]; test && test(aAct)) return key;
  return TypeKeyOfAccountType(aAct.RetireAccountType());
}

}  // namespace kivu
