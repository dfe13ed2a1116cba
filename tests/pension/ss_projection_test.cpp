// The Social Security account as income of the projection: it is asked for
// as a scheduled income of its own kind, and with it the household needs
// less savings than without it.
#include <gtest/gtest.h>

#include "engine/projection_act_kinds.h"
#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/register_ss_act_kind.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

// A client born 10 March 1964, retiring at 65 with 6,000 a month, living to 85.
struct SSProjectionTest : ::testing::Test {
  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  std::unique_ptr<TRetireCalcs> Calcs;

  SSProjectionTest() {
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    Calcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    TRetirePersonBase& p = Calcs->Client();
    SetPerson(p, "Ann", EncodeDate(1964, 3, 10), 3, 85);
    p.SetPayPerYear(12);
    p.SetPayrollIncome(Currency(6000));
    Calcs->RetireValues().IncomeModels().PercentModel().SetFirstRetired(80);
  }
  ~SSProjectionTest() override { Calcs.reset(); }

  // A person retiring at 65 in aRetireMonth, living to aLifeAge.
  static void SetPerson(TRetirePersonBase& aPerson, const char* aName, TDateTime aDOB, int aRetireMonth,
                        int aLifeAge) {
    aPerson.SetFirstName(aName);
    aPerson.SetDOB(aDOB);
    aPerson.SetRetireAgeInt(65);
    aPerson.SetRetireMonth(aRetireMonth);
    aPerson.SetRetireLifeExpectMethod(lemAge);
    aPerson.SetRetireLifeExpectAgeData(aLifeAge);
  }

  TSocialSecurityAct& SS() { return static_cast<TRetirePerson&>(Calcs->Client()).SocialSecurity(); }
  Currency Needed() { return Calcs->RetireValues().RetireSavingsNeeded(); }
};

TEST_F(SSProjectionTest, ABenefitFromSixtySevenLowersTheSavingsNeeded) {
  const Currency without = Needed();
  ASSERT_GT(without, Currency());
  SS().SetStartMethod(sssmManualAge);
  SS().SetManualStartAge(67);
  SS().SetValueMethod(ssvmFRAToday);
  SS().SetManualValue(Currency(2000));
  const Currency with = Needed();
  EXPECT_GT(with, Currency());  // the two years before 67 are still to be saved for
  EXPECT_LT(with, without);
  // Asked for after the side fund and before known incomes.
  EXPECT_EQ(ScheduledOrderRank(SS()), sakSocialSecurity + 1);
}

// Both month loops pay a stretch of the same benefit through the account's
// lane. Every month the projection books must be what the account's own
// request pays for it: across the COLA Januaries, a one-time cut and, for
// the client, the survivor's benefit once the spouse has died.
TEST_F(SSProjectionTest, EachMonthBooksWhatTheAccountsOwnRequestPaysInBothLoops) {
  TRetirePersonBase& spouse = Calcs->Spouse();
  SetPerson(spouse, "Bob", EncodeDate(1962, 5, 20), 5, 77);  // living to May 2039
  Calcs->Client().SetSpousesDOB(spouse.DOB());
  Calcs->SetHasSpouse(true);
  Calcs->Settings().SetRetireCOLA(2);
  TSocialSecurityAct& spouseSS = static_cast<TRetirePerson&>(spouse).SocialSecurity();
  spouseSS.SetStartMethod(sssmRetireAge);
  spouseSS.SetValueMethod(ssvmFRAToday);
  spouseSS.SetManualValue(Currency(2600));
  spouseSS.SetIncludeSurvivorBenes(true);
  SS().SetStartMethod(sssmManualAge);
  SS().SetManualStartAge(67);
  SS().SetValueMethod(ssvmFRAToday);
  SS().SetManualValue(Currency(1500));
  SS().SetReduceInRetirement(true);
  SS().SetReduceYear(2035);
  SS().SetReducePercent(5);
  for (const TRetireTaxMethod method : {rtmNone, rtmTaxWise}) {
    SCOPED_TRACE(method == rtmTaxWise ? "tax-wise" : "tax-neutral");
    Calcs->Settings().SetTaxMethod(method);
    Needed();
    ASSERT_TRUE(SS().HasSurvivorBenefit());
    const TRetireValuesMonthlyMonies& months = Calcs->RetireValues().MonthlyValues();
    int paying = 0, survivors = 0;
    for (int m = 0; m < months.Count(); ++m) {
      const TRetireValuesTimePeriod& period = *months[m];
      SCOPED_TRACE(::testing::Message() << period.Year() << "-" << period.Month());
      for (TSocialSecurityAct* act : {&SS(), &spouseSS}) {
        const Currency booked = period.IncomeByAccount(act, {}, {}, rittPreTax, false);
        TRetireMonthPersonInfo month;
        month.Date = period.Date();
        month.PersonAge = 70;
        double taxable = 0;
        const Currency own = period.Date() <= act->DistRequestEndDate() ? act->RequestFunds(month, taxable) : Currency();
        EXPECT_EQ(booked, own);
        paying += booked > Currency();
        survivors += act == &SS() && period.Date() > SS().SurvivorDate() && booked > Currency();
      }
    }
    EXPECT_GT(paying, 300);
    EXPECT_GT(survivors, 12);
  }
}

}  // namespace
}  // namespace kivu
