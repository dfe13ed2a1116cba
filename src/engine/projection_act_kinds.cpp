#include "engine/projection_act_kinds.h"

#include <array>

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
  for (size_t k = 0; k < tests.size(); ++k)
    if (tests[k] && tests[k](aAct)) return static_cast<int>(k) + 1;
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
