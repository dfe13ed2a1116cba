#include "model/accounts/income_acts/known_income_act.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/accounts/account_fixture.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/month_harness.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_exceptions.h"
#include "model/projection/act_retire_months.h"

namespace kivu {
namespace {

using test::D;

// Today is 2025-06-15; the client retires 2035-07-31 and lives to 2060-07-31.
struct KnownIncomeTest : ::testing::Test, test::Household {
  TKnownIncomeActs Acts{&Mgr};

  TKnownIncomeAct* Income(TKnownIncomeStarting aStart, double aStartValue, int aPayPerYear,
                          TKnownIncomeEnding aEnd = kieOwnersDeath, double aEndValue = 0,
                          TKnownIncomePreRetire aPre = kiprIgnore, double aSave = 100) {
    return Acts.AddAccount(1, "Rent", raoClient, Currency(1000), aPayPerYear, 0, 0, true, aStart, aStartValue, aEnd,
                           aEndValue, aPre, aSave);
  }

  // The months of the run in which the account paid.
  std::vector<int> PaidMonths(TKnownIncomeAct& aAct, TDateTime aFirst, TDateTime aLast) {
    test::TMonthHarness run(Mgr);
    run.Add(aAct);
    run.Run(aFirst, aLast);
    std::vector<int> months;
    for (const test::TMonthStep& step : run.Steps(aAct))
      if (step.Paid > Currency()) months.push_back(MonthOf(step.Date));
    return months;
  }
};

TEST_F(KnownIncomeTest, PaymentMonthsFollowTheStartMonth) {
  TKnownIncomeAct* quarterly = Income(kisDate, D(2036, 5, 15), 4, kieYears, 2);
  EXPECT_EQ(quarterly->PaymentMonths(), (std::vector<int>{5, 8, 11, 2}));
  EXPECT_EQ(PaidMonths(*quarterly, D(2036, 1, 31), D(2037, 6, 30)), (std::vector<int>{5, 8, 11, 2, 5}));
  // Two years from May 2036, the last day counted.
  EXPECT_EQ(quarterly->DistRequestEndDate(), D(2038, 5, 31));

  TKnownIncomeAct* monthly = Income(kisDate, D(2036, 5, 15), 12, kieDate, D(2036, 9, 10));
  EXPECT_EQ(PaidMonths(*monthly, D(2036, 1, 31), D(2036, 12, 31)), (std::vector<int>{5, 6, 7, 8, 9}));

  TKnownIncomeAct* never = Income(kisOwnerRetire, 0, 0);
  EXPECT_TRUE(never->PaymentMonths().empty());
  EXPECT_TRUE(PaidMonths(*never, D(2035, 8, 31), D(2037, 12, 31)).empty());
}

// The kept months follow from the payments a year, the payment months and
// the amounts: a quarterly income whose start moves a month, its payments a
// year and amounts the same, pays the months of its new start as an income
// made with it does, in the run after its kept months were used and again.
TEST_F(KnownIncomeTest, KeptMonthsAreForgottenWhenThePaymentMonthsAloneMove) {
  const TDateTime first = D(2036, 1, 31), last = D(2037, 6, 30);
  TKnownIncomeAct* act = Income(kisDate, D(2036, 5, 15), 4, kieYears, 10);
  const std::vector<int> before = PaidMonths(*act, first, last);
  EXPECT_EQ(before, (std::vector<int>{5, 8, 11, 2, 5}));
  EXPECT_EQ(PaidMonths(*act, first, last), before);
  act->SetStartingValue(D(2036, 6, 15));
  Mgr.InvalidateCalcs();
  EXPECT_EQ(act->PaymentMonths(), (std::vector<int>{6, 9, 12, 3}));
  const std::vector<int> moved = PaidMonths(*Income(kisDate, D(2036, 6, 15), 4, kieYears, 10), first, last);
  EXPECT_EQ(moved, (std::vector<int>{6, 9, 12, 3, 6}));
  EXPECT_EQ(PaidMonths(*act, first, last), moved);
  EXPECT_EQ(PaidMonths(*act, first, last), moved);
}

TEST_F(KnownIncomeTest, GrowthBeforeAndAfterRetirement) {
  TKnownIncomeAct* act = Income(kisOwnerRetire, 0, 12);
  act->SetGrowthPreRetire(3);
  act->SetGrowthPostRetire(2);
  // Ten whole years from tomorrow to the retirement: 1,000 × 1.03^10.
  EXPECT_EQ(act->RetirePayValue(), Currency(1343.92));
  EXPECT_EQ(act->DistStartDate(), D(2035, 8, 31));
  EXPECT_EQ(act->PaymentForDate(D(2035, 8, 31)), Currency(1343.92));
  EXPECT_EQ(act->PaymentForDate(D(2036, 8, 31)), Currency(1370.80));
  // Simple growth after retirement adds 2 % of today's amount a year.
  act->SetCompoundGrowth(false);
  EXPECT_EQ(act->RetirePayValue(), Currency(1300.00));
  EXPECT_EQ(act->PaymentForDate(D(2037, 8, 31)), Currency(1340.00));
}

// The years of growth are remembered by day: asked in any order, and after
// the retirement moves, every month keeps its own count.
TEST_F(KnownIncomeTest, GrowthYearsInAnyOrderAndAfterTheRetirementMoves) {
  TKnownIncomeAct* act = Income(kisOwnerRetire, 0, 12);
  act->SetGrowthPostRetire(2);
  const struct {
    TDateTime Date;
    Currency Paid;
  } asked[] = {{D(2037, 8, 31), Currency(1040.40)}, {D(2036, 7, 31), Currency(1000)},
               {D(2036, 8, 31), Currency(1020)},    {D(2037, 7, 31), Currency(1020)},
               {D(2035, 8, 31), Currency(1000)},    {D(2037, 8, 31), Currency(1040.40)}};
  for (const auto& a : asked) EXPECT_EQ(act->PaymentForDate(a.Date), a.Paid) << a.Date;
  Client->SetRetireAgeInt(66);  // retires 2036-07-31
  EXPECT_EQ(act->PaymentForDate(D(2037, 7, 31)), Currency(1000));
  EXPECT_EQ(act->PaymentForDate(D(2037, 8, 31)), Currency(1020));
}

TEST_F(KnownIncomeTest, PreRetirementStartMovesToFirstRetirementAndSavesHalf) {
  TKnownIncomeAct* act = Income(kisToday, 0, 12, kieOwnersDeath, 0, kiprSave, 50);
  EXPECT_TRUE(act->HasRetireBalance());  // before the calculation moves the start
  // 122 month ends from June 2025 through July 2035 at 1,000 without growth.
  EXPECT_EQ(act->SavedPreRetireAmount(), Currency(61000));
  EXPECT_EQ(act->DistStartDate(), D(2035, 8, 1));
  EXPECT_FALSE(act->HasRetireBalance());
  EXPECT_TRUE(Acts.HasPreRetireSavings());

  test::TMonthHarness run(Mgr);
  run.Add(*act);
  run.Run(D(2035, 6, 30), D(2035, 9, 30));
  EXPECT_EQ(run.Step(*act, 2035, 7)->Paid, Currency());
  EXPECT_EQ(run.Step(*act, 2035, 8)->Paid, Currency(62000));
  EXPECT_EQ(run.Step(*act, 2035, 9)->Paid, Currency(1000));

  // With growth of the savings: a month-end annuity due, to the cent per month.
  Mgr.Settings().SetPreRetireROR(6);
  Mgr.InvalidateCalcs();
  const double r = std::pow(1.06, 1.0 / 12) - 1;
  const double fv = 1000 * (std::pow(1 + r, 122) - 1) / r;
  EXPECT_NEAR(act->SavedPreRetireAmount().ToDouble(), fv / 2, 1.0);

  // Ignored income before retirement saves nothing.
  act->SetPreRetireIncome(kiprIgnore);
  EXPECT_EQ(act->SavedPreRetireAmount(), Currency());
  EXPECT_EQ(act->DistStartDate(), D(2035, 8, 1));
  EXPECT_FALSE(Acts.HasPreRetireSavings());
}

TEST_F(KnownIncomeTest, PeriodsOutsideRetirementMakeTheAccountInactive) {
  TKnownIncomeAct* late = Income(kisDate, D(2070, 1, 1), 12);
  EXPECT_FALSE(late->Active());
  ASSERT_EQ(late->Errors().Count(), 1);
  EXPECT_EQ(late->Errors().Items(0)->Msg(), STR_KI_AFTER_RETIREMENT);
  EXPECT_EQ(late->Errors().Items(0)->ActName(), "Rent");

  TKnownIncomeAct* backwards = Income(kisDate, D(2040, 1, 1), 12, kieDate, D(2039, 1, 1));
  EXPECT_FALSE(backwards->ActHasDist());
  EXPECT_EQ(backwards->Errors().Items(0)->Msg(), STR_KI_END_BEFORE_START);

  backwards->SetEndingValue(D(2041, 1, 1));
  EXPECT_TRUE(backwards->Active());
}

TEST_F(KnownIncomeTest, ReductionAfterADeath) {
  TKnownIncomeAct* act = Income(kisOwnerRetire, 0, 12, kieDate, D(2062, 12, 31));
  act->SetReduceEvent(kireFristDeath);
  act->SetReducePercent(40);
  EXPECT_EQ(act->ReduceDate(), D(2060, 8, 31));
  EXPECT_EQ(act->PaymentForDate(D(2060, 7, 31)), Currency(1000));
  EXPECT_EQ(act->PaymentForDate(D(2060, 8, 31)), Currency(600));
  act->SetReducePercent(150);
  EXPECT_EQ(act->PaymentForDate(D(2061, 8, 31)), Currency());
  act->SetReduceEvent(kireNone);
  EXPECT_EQ(act->ReduceDate(), D(2999, 12, 31));
  EXPECT_EQ(act->PaymentForDate(D(2061, 8, 31)), Currency(1000));
}

// From the owner's retirement on, a run answers each month from the
// payment kept from the run before, and the month loops pay the kept months
// that repeat the one before through the account's lane. Every run must
// hand out and write what the first, which worked each payment out, did:
// the same payment and taxed share each month and the same row, field by
// field, with the lane or without; and a moved retirement must pay as an
// income never run before does.
TEST_F(KnownIncomeTest, AKeptMonthPaysAndWritesWhatTheFirstRunWorkedOut) {
  struct TRow {
    TDateTime Date;
    int Days;
    double Age, Taxable;
    Currency Paid, Balance, Total;
    bool operator==(const TRow&) const = default;
  };
  struct TRun {
    std::vector<test::TMonthStep> Steps;
    std::vector<TRow> Rows;
    int LanePaid = 0;
  };
  const auto runOf = [this](TKnownIncomeAct& aAct, bool aLane = false) {
    test::TMonthHarness run(Mgr);
    run.Add(aAct);
    run.SetPaySteadyMonths(aLane);
    run.Run(D(2034, 1, 31), D(2062, 12, 31));
    TRun result{run.Steps(aAct), {}, run.SteadyMonthsPaid(aAct)};
    for (const TActRetireMonth* r : aAct.MonthlyValues())
      result.Rows.push_back(
          {r->Date(), r->Days(), r->Age(), r->PercentTaxable(), r->Dist(rartRequired), r->Balance(), r->TotalDist()});
    return result;
  };
  const auto expectSame = [](const TRun& aRun, const TRun& aFirst) {
    ASSERT_EQ(aRun.Steps.size(), aFirst.Steps.size());
    for (size_t i = 0; i < aRun.Steps.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(aRun.Steps[i].Date, aFirst.Steps[i].Date);
      EXPECT_EQ(aRun.Steps[i].Paid, aFirst.Steps[i].Paid);
      EXPECT_EQ(aRun.Steps[i].PercentTaxable, aFirst.Steps[i].PercentTaxable);
    }
    ASSERT_EQ(aRun.Rows.size(), aFirst.Rows.size());
    for (size_t i = 0; i < aRun.Rows.size(); ++i) EXPECT_TRUE(aRun.Rows[i] == aFirst.Rows[i]) << "row " << i;
  };
  struct TCase {
    const char* Name;
    TKnownIncomeStarting Start;
    int PayPerYear;
    double GrowthPost;
    bool Compound;
    TKnownIncomeReduceEvent Reduce;
    TKnownIncomePreRetire Pre;
    TKnownIncomeTaxBasis Tax;
  };
  const TCase cases[] = {
      {"monthly, compound growth, fully taxed", kisOwnerRetire, 12, 2.5, true, kireNone, kiprIgnore, kitbFullyTaxable},
      {"quarterly, simple growth, untaxed", kisOwnerRetire, 4, 3, false, kireNone, kiprIgnore, kitbNoTaxes},
      {"reduced after the first death", kisOwnerRetire, 12, 1, true, kireFristDeath, kiprIgnore, kitbFullyTaxable},
      {"saved before retirement, paid with the first payment", kisToday, 12, 2, true, kireNone, kiprSave,
       kitbFullyTaxable},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto make = [&] {
      TKnownIncomeAct* act = Income(c.Start, 0, c.PayPerYear, kieOwnersDeath, 0, c.Pre, 50);
      act->SetGrowthPostRetire(c.GrowthPost);
      act->SetCompoundGrowth(c.Compound);
      act->SetReduceEvent(c.Reduce);
      act->SetReducePercent(40);
      act->SetTaxMethod(c.Tax);
      return act;
    };
    Client->SetRetireAgeInt(65);
    TKnownIncomeAct* act = make();
    const TRun first = runOf(*act);
    ASSERT_GT(first.Rows.size(), 250u);
    expectSame(runOf(*act), first);
    const TRun laned = runOf(*act, true);
    expectSame(laned, first);
    // A saved amount keeps every month the account's own; a quarterly
    // payment's months between payments repeat their nothing.
    EXPECT_EQ(laned.LanePaid > 0, c.Pre != kiprSave);
    // Monthly, the lane pays every kept month after the first, across each
    // year's raise; a change of living status leaves one more to the account.
    if (c.PayPerYear == 12 && c.Pre != kiprSave)
      EXPECT_GE(laned.LanePaid, static_cast<int>(first.Rows.size()) - 3) << first.Rows.size();
    expectSame(runOf(*act), first);

    Client->SetRetireAgeInt(66);
    Mgr.InvalidateCalcs();
    const TRun moved = runOf(*act, true);
    expectSame(moved, runOf(*make()));
    EXPECT_FALSE(moved.Rows == first.Rows);
    expectSame(runOf(*act, true), moved);
  }
}

TEST_F(KnownIncomeTest, TaxShareAndTexts) {
  TKnownIncomeAct* act = Income(kisAge, 66.5, 12, kieYears, 10);
  EXPECT_EQ(act->TaxableFraction(), 0);
  act->SetTaxMethod(kitbPerentTaxable);
  act->SetTaxCostBasis(35);
  EXPECT_DOUBLE_EQ(act->TaxableFraction(), 0.35);
  test::TMonthHarness run(Mgr);
  run.Add(*act);
  run.Run(D(2037, 3, 31), D(2037, 3, 31));
  EXPECT_DOUBLE_EQ(run.Step(*act, 2037, 3)->PercentTaxable, 0.35);
  EXPECT_EQ(act->StartingValueText(), "66.5");
  EXPECT_EQ(act->EndingValueText(), "10");
  act->SetStarting(kisDate);
  act->SetStartingValue(D(2036, 5, 15));
  EXPECT_EQ(act->StartingValueText(), "5/15/2036");
  act->SetEnding(kieOwnersDeath);
  EXPECT_EQ(act->EndingValueText(), "N/A");
  EXPECT_EQ(act->UniqueName(), "TKnownIncomeAct_1");
  EXPECT_FALSE(act->AllowReRequest());
  Currency balance(5);
  TRetireUpdatedBalances updated;
  EXPECT_EQ(act->ReRequestFunds(rartUnrestrictedNeed, D(2037, 3, 31), Currency(100), 1, balance, updated), Currency());
}

TEST_F(KnownIncomeTest, OwnersAndBadInput) {
  test::TTestPerson& spouse = AddSpouse(D(1972, 3, 1), 65, 3, 92);
  TKnownIncomeAct* act = Income(kisFirstRetire, 0, 12, kieBothDeceased);
  EXPECT_EQ(act->Person(), Client.get());
  act->SetOwner(raoSpouse);
  EXPECT_EQ(act->Person(), &spouse);
  EXPECT_EQ(act->OwnerClientSpouse(), csSpouse);

  // A joint income pays on household events, without growth to a retirement.
  act->SetOwner(raoBoth);
  EXPECT_EQ(act->Person(), nullptr);
  EXPECT_FALSE(act->HasPerson());
  EXPECT_TRUE(act->Active());
  EXPECT_EQ(act->RetirePayValue(), Currency());
  EXPECT_EQ(act->PaymentForDate(D(2036, 1, 31)), Currency(1000));
  // An event of one owner cannot place it.
  act->SetEnding(kieOwnersAge);
  EXPECT_FALSE(act->Active());
  EXPECT_EQ(act->Errors().Items(0)->Msg(), STR_KI_JOINT_OWNER_EVENT);

  EXPECT_THROW(act->SetPayValue(Currency(-1)), EPensionRangeException);
  EXPECT_THROW(act->SetPayPerYear(13), EPensionRangeException);
  EXPECT_THROW(act->SetPayPerYear(-1), EPensionRangeException);
  EXPECT_THROW(act->SetStarting(static_cast<TKnownIncomeStarting>(9)), EPensionRangeException);
  EXPECT_EQ(act->PayValue(), Currency(1000));
  act->SetSavePercent(150);
  EXPECT_EQ(act->SavePercent(), 100);
  act->SetSavePercent(-5);
  EXPECT_EQ(act->SavePercent(), 0);
}

}  // namespace
}  // namespace kivu
