#pragma once
// A household under a fixed clock in 2026 with the real contribution-limit
// record and the published distribution rules, and defined-contribution
// accounts built on plans made in code.
#include <memory>

#include "model/accounts/month_harness.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/published_rmd_rules.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/account_contrib_info.h"
#include "model/contrib/retire_fund_types.h"
#include "pension/retire_person/retire_person.h"
#include "model/projection/act_retire_months.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/clock.h"

namespace kivu::test {

// The real limit record for the accounts made in its life.
struct ScopedContribLimitRecord {
  ScopedContribLimitRecord() { RegisterContribLimitRecord(); }
  ~ScopedContribLimitRecord() { SetContribInfoFactory({}); }
};

struct DCHousehold {
  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  ScopedPublishedRMDRules Rules;
  ScopedContribLimitRecord Limits;
  TRetireActMgr Mgr;
  std::unique_ptr<TRetirePerson> Client = std::make_unique<TRetirePerson>(&Mgr, csClient, nullptr);
  TMonthHarness Harness{Mgr};

  // Born 10 May 1981 (45 in 2026), retiring at 62 in June 2043, 26
  // paychecks a year of 78,000 a year.
  DCHousehold() { SetUp(EncodeDate(1981, 5, 10), 62, 6); }

  void SetUp(TDateTime aDOB, int aRetireAge, int aRetireMonth) {
    Client->SetFirstName("Ann");
    Client->SetDOB(aDOB);
    Client->SetDOE(EncodeDate(2010, 1, 4));
    Client->SetRetireAgeInt(aRetireAge);
    Client->SetRetireMonth(aRetireMonth);
    Client->SetRetireLifeExpectMethod(lemAge);
    Client->SetRetireLifeExpectAgeData(95);
    Client->SetPayPerYear(26);
    Client->SetPayrollIncome(Currency(78000));
  }

  // A 401(k) plan; with a Roth side when aRoth.
  static std::unique_ptr<TDCPlan> Plan(bool aRoth, bool aElective = true) {
    auto plan = std::make_unique<TDCPlan>();
    plan->SetPlanID(870);
    plan->SetPlanName("City 401(k)");
    plan->SetFundClass(RetireFunds().GetByType(dcft401k));
    plan->SetHasRothAct(aRoth);
    plan->EEContrib().SetAllowElective(aElective);
    return plan;
  }

  std::unique_ptr<TDCAccount> Account(bool aRoth = false) {
    auto act = std::make_unique<TDCAccount>(&Mgr, Client.get());
    act->SetPlan(Plan(aRoth));
    return act;
  }

  static const TActRetireMonth* Row(TRetireAccount& aAct, int aYear, int aMonth) {
    for (const TActRetireMonth* row : aAct.MonthlyValues())
      if (row->Year() == aYear && row->Month() == aMonth) return row;
    return nullptr;
  }
};

}  // namespace kivu::test
