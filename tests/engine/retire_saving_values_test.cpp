#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/accum/savings_acts.h"
#include "model/contrib/account_contrib_info.h"
#include "shared/money_routines.h"

namespace kivu::test {
namespace {

class ProjectionRunTest : public ::testing::Test, public TEngineHousehold {
protected:
  TRetireCalcSettings& Settings() { return Calcs->Settings(); }
  TRetireValuesMonthlyMonies& Months() { return Values().MonthlyValues(); }

  // The hand value: each shortfall discounted month by month at aRate, each
  // term to the cent.
  Currency HandSavingsNeeded(double aRate) {
    TRetireValuesMonthlyMonies& months = Months();
    double discount = 1;
    double total = 0;
    for (int i = 1; i < months.Count(); ++i) {
      const TRetireValuesTimePeriod& p = *months[i];
      discount *= std::pow(1 + aRate / 100, p.Days() / (p.LeapYear() ? 366.0 : 365.0));
      const Currency s = p.Shortfall();
      if (s > Currency()) total += MoneyRound(s.ToDouble() / discount);
    }
    return Currency(total);
  }
};

TEST_F(ProjectionRunTest, OneMonthlyPeriodPerRetirementMonthAndOneRun) {
  EXPECT_EQ(Calcs->Client().RetireDate(), D(2027, 6, 30));
  EXPECT_EQ(Months().Count(), Calcs->RetireMonthCount());
  EXPECT_EQ(Months()[0]->Date(), D(2027, 6, 30));
  EXPECT_EQ(Months()[0]->TotalNeed(), Currency());
  EXPECT_EQ(Values().CalculateCount(), 1);
  Values().RetireSavingsNeeded();
  Values().AnnualValues();
  EXPECT_EQ(Values().CalculateCount(), 1);
  // The same rate is no change.
  Values().SetRetireROR(0);
  Months();
  EXPECT_EQ(Values().CalculateCount(), 1);
  Values().SetRetireROR(3);
  Months();
  EXPECT_EQ(Values().CalculateCount(), 2);
  EXPECT_DOUBLE_EQ(Values().YearsUntilRetire(), 1.29);
}

TEST_F(ProjectionRunTest, AccountsArePreparedBeforeTheirFirstMonthAndClosedAfterTheLast) {
  TRecordingAct& act = AddIncome(Currency(500));
  Months();
  auto first = [&](const char* aCall) { return std::find(act.Calls.begin(), act.Calls.end(), aCall) - act.Calls.begin(); };
  auto last = [&](const char* aCall) {
    return act.Calls.rend() - std::find(act.Calls.rbegin(), act.Calls.rend(), aCall) - 1;
  };
  EXPECT_EQ(std::count(act.Calls.begin(), act.Calls.end(), "BeforeProjection"), 1);
  EXPECT_EQ(std::count(act.Calls.begin(), act.Calls.end(), "AfterProjection"), 1);
  EXPECT_LT(last("ResetRequests"), first("BeforeProjection"));
  EXPECT_LT(first("BeforeProjection"), first("Month"));
  EXPECT_EQ(act.Calls.back(), "AfterProjection");
  EXPECT_EQ(Months()[1]->IncomeByAccount(&act, {}, {}, rittAfterTax, false), Currency(500));
  EXPECT_EQ(Months()[1]->Shortfall(), Currency(3500));
}

TEST_F(ProjectionRunTest, TheMarkersFollowTheTaxMethod) {
  AddIncome(Currency(5000));
  struct TMarkerCase {
    TRetireTaxMethod Method;
    double Savings, PreTax, AfterTax;
  } cases[] = {{rtmNone, 0, -1, -1}, {rtmFlatTax, -1, 0, 0}, {rtmTaxWise, -1, 0, 0}};
  for (const TMarkerCase& c : cases) {
    SCOPED_TRACE(c.Method);
    Settings().SetTaxMethod(c.Method);
    Values().Invalidate();
    EXPECT_EQ(Values().RetireSavingsNeeded(), Currency(c.Savings));
    EXPECT_EQ(Values().SavingsNeededPreTax(), Currency(c.PreTax));
    EXPECT_EQ(Values().SavingsNeededAfterTax(), Currency(c.AfterTax));
  }
}

TEST_F(ProjectionRunTest, AShortfallOnlyAtTheStartNeedsNoSavings) {
  Model().Need = [](int aIndex) { return aIndex == 0 ? Currency(1000) : Currency(); };
  Values().Invalidate();
  EXPECT_EQ(Months()[0]->Shortfall(), Currency(1000));
  EXPECT_EQ(Values().RetireSavingsNeeded(), Currency());
}

TEST_F(ProjectionRunTest, WithoutGrowthTheSavingsNeededIsTheSumOfTheShortfalls) {
  AddIncome(Currency(3000));
  EXPECT_EQ(Values().RetireSavingsNeeded(), Currency(1000) * (Months().Count() - 1));
  EXPECT_EQ(Months()[0]->NewSavingsBalance(), Values().RetireSavingsNeeded());
}

TEST_F(ProjectionRunTest, AtFivePercentEachShortfallIsDiscountedByTheDaysOfItsMonths) {
  AddIncome(Currency(3000));
  // Shortfalls stop two years before the end.
  const int stop = Calcs->RetireMonthCount() - 24;
  Model().Need = [stop](int aIndex) { return aIndex == 0 || aIndex > stop ? Currency(2500) : Currency(4000); };
  Values().SetRetireROR(5);
  const Currency needed = Values().RetireSavingsNeeded();
  EXPECT_EQ(needed, HandSavingsNeeded(5));
  EXPECT_LT(needed, Currency(1000) * stop);
  const TRetireValuesTimePeriod& lastShortfall = *Months()[stop];
  EXPECT_EQ(lastShortfall.NewSavingsIncome(), Currency(1000));
  // What is left after the last shortfall is paid is rounding only.
  EXPECT_LE(std::fabs((lastShortfall.NewSavingsBalance() - lastShortfall.NewSavingsIncome()).ToDouble()),
            0.01 * stop);
  EXPECT_EQ(Months()[stop + 1]->NewSavingsBalance(), Currency());
}

TEST_F(ProjectionRunTest, UnderTheFlatTaxTheShortfallIsGrossedUp) {
  AddIncome(Currency(3000));
  Settings().SetTaxMethod(rtmFlatTax);
  Settings().SetFlatTaxRate(25);
  Values().Invalidate();
  const int months = Months().Count() - 1;
  EXPECT_EQ(Values().RetireSavingsNeeded(), Currency(-1));
  EXPECT_EQ(Values().SavingsNeededAfterTax(), Currency(1000) * months);
  EXPECT_EQ(Values().SavingsNeededPreTax(), Currency(1333.33) * months);
}

TEST_F(ProjectionRunTest, AClientAlreadyRetiredHasNoYearsToRetirement) {
  // A retirement date is never before the end of the current month.
  ScopedFixedClock later{D(2027, 8, 31) + 0.5};
  Calcs->Client().Invalidate();
  Values().Invalidate();
  EXPECT_EQ(Values().YearsUntilRetire(), 0);
}

TEST_F(ProjectionRunTest, ADeletedSavingsAccountIsForgottenAtOnce) {
  TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
  savings->SetBalance(Currency(10000));
  savings->SetDepType(radmDollar);
  savings->SetDepDollar(Currency(200));
  Months();
  EXPECT_EQ(Values().CurrBalance(), Currency(10000));
  EXPECT_EQ(Values().CurrRetireSavings(), Currency(200));
  Calcs->SavingsActs().Delete(0);
  EXPECT_EQ(Values().CurrBalance(), Currency());
  EXPECT_EQ(Values().CurrRetireSavings(), Currency());
  EXPECT_EQ(Values().GetLifeExpectBalanceAfterTax(), Currency());
  EXPECT_EQ(Values().RerequestActListCount(), 1);  // the side fund
  EXPECT_TRUE(Values().Dirty());
  EXPECT_EQ(Months().Count(), Calcs->RetireMonthCount());
  EXPECT_FALSE(Values().Accounts().Contains(savings));
}

// An account reached through its person and its kind's list is collected
// once, where it is first reached, however many accounts the household has
// (more than the collection looks up by address, too).
TEST_F(ProjectionRunTest, EachAccountIsCollectedOnceInTheOrderItIsReached) {
  for (int accounts : {3, 40}) {
    Incomes.clear();
    for (int i = 0; i < accounts; ++i) AddIncome(Currency(10 + i), "Income " + std::to_string(i));
    TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
    TRetireAccounts collected;
    Values().GetAccounts(collected);
    ASSERT_FALSE(collected.IsEmpty());
    EXPECT_EQ(collected[0], &Values().SideFundAct());
    std::vector<const TRetireAccount*> incomes;
    for (TRetireAccount* act : collected) {
      EXPECT_EQ(std::count(collected.begin(), collected.end(), act), 1) << act->Name();
      if (std::find_if(Incomes.begin(), Incomes.end(), [act](const auto& aIncome) { return aIncome.get() == act; }) !=
          Incomes.end())
        incomes.push_back(act);
    }
    ASSERT_EQ(incomes.size(), Incomes.size());
    for (size_t i = 0; i < incomes.size(); ++i) EXPECT_EQ(incomes[i], Incomes[i].get());
    EXPECT_TRUE(collected.Contains(savings));
    Calcs->SavingsActs().Delete(Calcs->SavingsActs().IndexOf(savings));
  }
}

TEST_F(ProjectionRunTest, AMaximumSaverPutsAwayTheYearsLimitMonthByMonth) {
  RegisterContribLimitRecord();
  struct TRestore {
    ~TRestore() { SetContribInfoFactory({}); }
  } restore;
  // 45 in 2026: the 401(k) deferral limit without catch-up, $24,500.
  TEngineHousehold::SetUp(Calcs->Client(), "Ann", D(1981, 1, 15), 65, 6, 90);
  TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
  savings->SetContribLimitClassID(1);
  savings->SetDepType(radmMaximum);
  Months();
  EXPECT_EQ(savings->CurrAnnualEEMaxContrib(), Currency(24500));
  EXPECT_EQ(Values().CurrRetireSavings(), Currency(2041.67));
  // The accumulation works from that same record.
  EXPECT_EQ(&savings->Limits(), &dynamic_cast<TAccountContribInfo&>(savings->ContribInfo()).Info());
}

TEST_F(ProjectionRunTest, AFailingAccountLeavesTheProjectionToRunAgain) {
  TRecordingAct& act = AddIncome(Currency(500));
  act.Raise = true;
  EXPECT_THROW(Months(), EKIVUException);
  EXPECT_FALSE(Calcs->ActMgr().Calculating());
  EXPECT_TRUE(Values().Dirty());
  act.Raise = false;
  EXPECT_EQ(Months().Count(), Calcs->RetireMonthCount());
  EXPECT_EQ(Values().CalculateCount(), 1);
  EXPECT_EQ(Months()[1]->Shortfall(), Currency(3500));
}

}  // namespace
}  // namespace kivu::test
