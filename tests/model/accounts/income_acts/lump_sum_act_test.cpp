#include "model/accounts/income_acts/lump_sum_act.h"

#include <gtest/gtest.h>

#include "model/accounts/account_fixture.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/month_harness.h"
#include "model/model_exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::D;

// Today is 2025-06-15; the client retires 2035-07-31 and lives to 2060-07-31.
struct LumpSumTest : ::testing::Test, test::Household {
  TLumpSumActs Acts{&Mgr};

  TLumpSumAct* Sum(TCashInfusionTrigger aTrigger, double aValue, double aGrowth = 0) {
    return Acts.AddAccount(7, "Inheritance", Currency(10000), aGrowth, aValue, aTrigger);
  }
};

TEST_F(LumpSumTest, GrowsAtEachNewYearUntilTheEvent) {
  // Three new year's days (2026, 2027, 2028) before 15 March 2028.
  TLumpSumAct* act = Sum(citDate, D(2028, 3, 15), 5);
  EXPECT_EQ(act->EventDate(), D(2028, 3, 31));
  EXPECT_EQ(act->EventValue(), Currency(11576.25));
  // Due before the first retirement and not moved: not taken into account.
  EXPECT_FALSE(act->Active());
  EXPECT_EQ(act->Errors().Items(0)->Msg(), STR_LS_PRIOR_TO_RETIREMENT);
  EXPECT_EQ(act->Errors().Items(0)->Occurs(), rmoPreRetire);

  // Moved to the first retirement it pays there, with the growth to its own date.
  act->SetMovePreRetireEventToStart(true);
  EXPECT_TRUE(act->Active());
  EXPECT_EQ(act->EventDate(), D(2035, 7, 31));
  test::TMonthHarness run(Mgr);
  run.Add(*act);
  run.Run(D(2035, 6, 30), D(2035, 12, 31));
  ASSERT_EQ(run.Steps(*act).size(), 6u);
  EXPECT_EQ(run.Step(*act, 2035, 7)->Paid, act->EventValue());
  // Rows only up to the payment, as the list's recalculation test expects.
  EXPECT_EQ(act->MonthlyValues().Count(), 1);
  EXPECT_FALSE(Acts.NeedsRecalc());
  EXPECT_EQ(act->MonthlyValues().Items(0)->Dist(rartRequired), act->EventValue());
  EXPECT_EQ(run.TotalForYear(*act, 2035), act->EventValue());

  // An event already passed pays today's amount.
  act->SetMovePreRetireEventToStart(false);
  act->SetTriggerValue(D(2024, 5, 1));
  EXPECT_EQ(act->EventValue(), Currency(10000));
}

TEST_F(LumpSumTest, TriggerValuesKeptInRange) {
  TLumpSumAct* act = Sum(citClientAge, 30);
  EXPECT_EQ(act->TriggerValue(), 40);
  act->SetTriggerValue(120);
  EXPECT_EQ(act->TriggerValue(), 99);
  act->SetTrigger(citDate);
  EXPECT_EQ(act->TriggerValue(), EncodeDate(2010, 1, 1));
  act->SetTriggerValue(EncodeDate(2150, 1, 1));
  EXPECT_EQ(act->TriggerValue(), EncodeDate(2099, 12, 31));
  act->SetTrigger(citClientLifeExpect);
  act->SetTriggerValue(55);
  EXPECT_EQ(act->TriggerValue(), 0);
  EXPECT_EQ(act->TriggerValueText(), "N/A");
  // Loading keeps a date set with its trigger.
  TLumpSumAct* dated = Sum(citDate, D(2040, 2, 10));
  EXPECT_EQ(dated->TriggerValue(), D(2040, 2, 10));
  EXPECT_EQ(dated->TriggerValueText(), "2/10/2040");
  EXPECT_THROW(dated->SetDistValue(Currency(-5)), EPensionRangeException);
  EXPECT_THROW(dated->SetTrigger(static_cast<TCashInfusionTrigger>(5)), EPensionRangeException);
}

TEST_F(LumpSumTest, EventDates) {
  TLumpSumAct* act = Sum(citYearsAfterRetire, 0);
  EXPECT_EQ(act->EventDate(), D(2035, 8, 31));
  EXPECT_EQ(act->CalcedRetireDate(), D(2035, 8, 31));
  EXPECT_EQ(act->DistRequestEndDate(), D(2035, 8, 31));
  act->SetTriggerValue(2.5);
  EXPECT_EQ(act->EventDate(), D(2038, 1, 31));
  EXPECT_EQ(act->TriggerValueText(), "2.5");
  act->SetTrigger(citClientAge);
  act->SetTriggerValue(70);
  EXPECT_EQ(act->EventDate(), D(2040, 7, 31));
  act->SetTrigger(citClientLifeExpect);
  EXPECT_EQ(act->EventDate(), D(2060, 7, 31));
  EXPECT_TRUE(act->Active());

  // The spouse's life expectancy needs a spouse.
  act->SetTrigger(citSpouseLifeExpect);
  EXPECT_FALSE(act->Active());
  EXPECT_EQ(act->Errors().Items(0)->Msg(), Format(STR_LS_NO_SPOUSE, {std::string("Inheritance")}));
}

TEST_F(LumpSumTest, TaxShareAboveCost) {
  TLumpSumAct* act = Sum(citYearsAfterRetire, 1);
  act->SetTaxMethod(rlstbAboveCost);
  act->SetTaxCostBasis(Currency(4000));
  EXPECT_DOUBLE_EQ(act->TaxableFraction(), 0.6);
  act->SetTaxCostBasis(Currency(12000));
  EXPECT_EQ(act->TaxableFraction(), 0);
  test::TMonthHarness run(Mgr);
  run.Add(*act);
  run.Run(D(2036, 7, 31), D(2036, 7, 31));
  EXPECT_EQ(run.Step(*act, 2036, 7)->Paid, Currency(10000));
  EXPECT_EQ(run.Step(*act, 2036, 7)->PercentTaxable, 0);
  act->SetTaxMethod(rlstbFullyTaxable);
  EXPECT_EQ(act->TaxableFraction(), 1);
  EXPECT_TRUE(act->IsFullyTaxable());
}

TEST_F(LumpSumTest, GrowthBeyondTheRangeOfMoneyPaysNothingAndWarnsOnce) {
  TLumpSumAct* act = Sum(citYearsAfterRetire, 20, 1000);
  EXPECT_EQ(act->EventValue(), Currency());
  ASSERT_EQ(act->Errors().Count(), 1);
  EXPECT_EQ(act->Errors().Items(0)->MsgType(), rmtWarning);
  EXPECT_EQ(act->Errors().Items(0)->Msg(), Format(STR_LS_BEYOND_RANGE, {std::string("Inheritance")}));
  act->SetDistValue(Currency(20000));
  EXPECT_EQ(act->EventValue(), Currency());
  EXPECT_EQ(act->Errors().Count(), 0);
}

}  // namespace
}  // namespace kivu
