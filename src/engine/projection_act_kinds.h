#pragma once
// What the draw loops and the withdrawal orders need to know of an
// account's kind: its rank in the order in which the month's scheduled
// incomes are asked for, and its account-type key in the tax-neutral
// comparison. The kinds built so far are known here; a kind built later
// (Social Security, defined-benefit and federal, FERS supplement, defined
// contribution, DB cash account) tells it through its kind test, set once
// at start-up by that kind's registration.
#include "engine/dist_default_setup.h"

namespace kivu {

class TRetireAccount;

// True when the account is of the kind (descendants included).
using TActKindTest = bool (*)(const TRetireAccount& aAct);

// The scheduled-income order, first to last.
enum TScheduledActKind : int {
  sakSideFund,
  sakSocialSecurity,
  sakKnownIncome,
  sakAnnuityIncome,
  sakLumpSum,
  // With the federal account, which derives from it.
  sakDBAccount,
  sakFedSupplemental,
  sakDCAccount,
  // Savings, TSP, DB cash and Roth accounts.
  sakCashValue,
};
inline constexpr int kScheduledActKindCount = sakCashValue + 1;

// Null restores the built-in test (none for the kinds not built yet). The
// test is asked for every account it is to sort.
void SetScheduledActKindTest(TScheduledActKind aKind, TActKindTest aTest);
// The same for a test that answers from the account's class alone (as a
// cast does): its answer is kept per class, as the built-in tests' are.
void SetScheduledActKindClassTest(TScheduledActKind aKind, TActKindTest aTest);
// 0 for an account of no known kind (it sorts first), else 1 + its kind.
int ScheduledOrderRank(const TRetireAccount& aAct);

// The accounts that have a type key of their own without being told by
// their account type: the DC account and its Roth part (rtndpRetireActs),
// the DB cash account (rtndpDBCashAct). Null restores none.
void SetTaxNeutralTypeKeyTest(TRetireTaxNeutralDistPriority aKey, TActKindTest aTest);
// The account-type key of the tax-neutral comparison; -1 when none.
int TaxNeutralTypeKey(const TRetireAccount& aAct);

}  // namespace kivu
