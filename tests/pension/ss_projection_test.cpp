// The Social Security account as income of the projection: it is asked for
// as a scheduled income of its own kind, and with it the household needs
// less savings than without it.
#include <gtest/gtest.h>

#include "engine/projection_act_kinds.h"
#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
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
    p.SetFirstName("Ann");
    p.SetDOB(EncodeDate(1964, 3, 10));
    p.SetRetireAgeInt(65);
    p.SetRetireMonth(3);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(85);
    p.SetPayPerYear(12);
    p.SetPayrollIncome(Currency(6000));
    Calcs->RetireValues().IncomeModels().PercentModel().SetFirstRetired(80);
  }
  ~SSProjectionTest() override { Calcs.reset(); }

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

}  // namespace
}  // namespace kivu
