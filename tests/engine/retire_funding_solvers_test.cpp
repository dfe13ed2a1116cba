// The savings-needed and funding solvers on a client retiring 2027-06-30
// (today 2026-03-15) whose need and income the tests set month by month.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/pre_retire_rors.h"
#include "engine_fixture.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "shared/datetime_list.h"
#include "shared/money_routines.h"

namespace kivu::test {
namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

struct FundingSolversTest : ::testing::Test, TEngineHousehold {
  TRecordingAct& Income = AddIncome(Currency(3000));
  FundingSolversTest() { Calcs->Client().SetPayrollIncome(Currency(5000)); }
  Currency Needed() { return Values().RetireSavingsNeeded(); }
  // A need of aAmount a month scaled by the model's percent offset.
  void ScaledNeed(double aAmount) {
    Model().Need = [this, aAmount](int i) {
      return i == 0 ? Currency() : Cents(aAmount * Model().EffectivePercentOffset());
    };
    Values().Changed();
  }
};

// ---- Growth-factor caches ----

TEST(PreRetireRORs, FindMakesEachCombinationOnce) {
  TPreRetireRORs rors;
  TPreRetireROR* a = rors.Find(0, 31, 6);
  EXPECT_NEAR(a->Factor, std::pow(1 + DeAnnualizeReturn(6, 365), 31), 1e-15);
  EXPECT_EQ(rors.Find(0, 31, 6), a);
  EXPECT_NE(rors.Find(1, 31, 6), a);
  EXPECT_EQ(rors.Count(), 2);
  // Both year kinds of a rate are made together.
  EXPECT_EQ(rors.DailyRORs().Count(), 2);
  EXPECT_NEAR(rors.DailyRORs().Find(1, 6)->DailyFactor, 1 + DeAnnualizeReturn(6, 366), 1e-15);
  rors.Find(0, 30, 4);
  EXPECT_EQ(rors.DailyRORs().Count(), 4);
}

// ---- Lump sum ----

TEST_F(FundingSolversTest, TheLumpSumTodayIsTheSavingsNeededDiscountedMonthByMonth) {
  Values().SetPreRetireROR(6);
  const Currency atRetirement = Needed();
  ASSERT_GT(atRetirement, Currency(1000));
  // Month ends from the retirement start back to today, each step
  // compounded daily by the year of its later date.
  std::vector<TDateTime> steps{D(2027, 6, 30)};
  for (int m = 5; m >= 1; --m) steps.push_back(LastDayOfMonth(D(2027, m, 1)));
  for (int m = 12; m >= 3; --m) steps.push_back(LastDayOfMonth(D(2026, m, 1)));
  steps.push_back(D(2026, 3, 15));
  double c = atRetirement.ToDouble();
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    const int days = static_cast<int>(steps[i] - steps[i + 1]);
    const double daily = 1 + DeAnnualizeReturn(6, IsLeapYear(YearOf(steps[i])) ? 366 : 365);
    c = MoneyRound(c / std::pow(daily, days));
  }
  EXPECT_EQ(Values().GetLumpSumSavingsNeeded(rtsmNoTaxes, false, 0), Currency(c));
  EXPECT_EQ(Values().GetLumpSumSavingsNeeded(rtsmNoTaxes, true, 0), atRetirement);
  // Beyond the years until retirement the amount stays at retirement.
  EXPECT_EQ(Values().GetLumpSumSavingsNeeded(rtsmNoTaxes, false, 5), atRetirement);
  const Currency inAYear = Values().GetLumpSumSavingsNeeded(rtsmNoTaxes, false, 1);
  EXPECT_LT(Currency(c), inAYear);
  EXPECT_LT(inAYear, atRetirement);
}

// ---- Monthly savings ----

// The balance a deposit per date grows into, with the deposit raised on the
// dates numbered aRaiseNo in their year (after the first).
Currency FutureValue(const TDateTimeList& aDates, Currency aDeposit, double aRate, int aRaiseNo, double aRaise) {
  Currency balance;
  for (int i = 0; i < aDates.Count(); ++i) {
    const TDateTimeClass& d = *aDates.Items(i);
    if (aRaiseNo > 0 && i > 0 && d.NumInYear() == aRaiseNo) aDeposit = Cents(aDeposit.ToDouble() * aRaise);
    const int days = d.DaysSinceLast();
    const double f = days < 1 ? 1 : std::pow(1 + DeAnnualizeReturn(aRate, IsLeapYear(d.Year()) ? 366 : 365), days);
    balance = Cents(balance.ToDouble() * f) + aDeposit;
  }
  return balance;
}

TEST_F(FundingSolversTest, TheMonthlySavingsIsTheSmallestCentAmountThatReachesTheTarget) {
  struct Case {
    double Need;
    double Rate;
    TAddSavingsFreq Freq;
    int PayPerYear;
  };
  const std::vector<Case> cases = {
      {4000, 0, asfMonthly, 12}, {4000, 6, asfMonthly, 12}, {3400, 3.5, asfPrePaycheck, 26},
      {5200, 8, asfPrePaycheck, 52}, {3100, 5, asfPrePaycheck, 24},
  };
  for (const Case& c : cases) {
    Model().Amount = Currency(c.Need);
    Values().SetPreRetireROR(c.Rate);
    Calcs->Settings().SetAddSavingsFreq(c.Freq);
    Calcs->Client().SetPayPerYear(c.PayPerYear);
    Values().Changed();
    const Currency target = Needed();
    ASSERT_GT(target, Currency(100));
    const Currency x = Values().GetAddMonthlySavings(csClient, 0);
    TDateTimeList dates;
    dates.GenerateDateList(c.Freq == asfPrePaycheck ? c.PayPerYear : 12, D(2026, 3, 14), Calcs->RetireStartDate(),
                           true);
    dates.Delete(0);
    EXPECT_GE(FutureValue(dates, x, c.Rate, 0, 1), target) << c.Need << " at " << c.Rate;
    EXPECT_LT(FutureValue(dates, x - Currency(0.01), c.Rate, 0, 1), target) << c.Need << " at " << c.Rate;
  }
}

TEST_F(FundingSolversTest, WithIncreasingSavingsTheDepositRisesOnTheRaiseCheck) {
  Values().SetPreRetireROR(4);
  Values().SetIncreaseMonthlySavings(true);
  TRetirePersonBase& ann = Calcs->Client();
  ann.SetRaises(5);
  ann.SetRaiseCheckNo(7);
  const Currency target = Needed();
  const Currency x = Values().GetAddMonthlySavings(csClient, 0);
  TDateTimeList dates;
  dates.GenerateDateList(12, D(2026, 3, 14), Calcs->RetireStartDate(), true);
  dates.Delete(0);
  EXPECT_GE(FutureValue(dates, x, 4, 7, 1.05), target);
  EXPECT_LT(FutureValue(dates, x - Currency(0.01), 4, 7, 1.05), target);
  // Without the increase the level deposit is larger.
  Values().SetIncreaseMonthlySavings(false);
  EXPECT_GT(Values().GetAddMonthlySavings(csClient, 0), x);
}

TEST_F(FundingSolversTest, SavingsStartingLaterNeedLargerDeposits) {
  Values().SetPreRetireROR(5);
  const Currency now = Values().GetAddMonthlySavings(csClient, 0);
  const Currency later = Values().GetAddMonthlySavings(csClient, 0.5);
  EXPECT_GT(later, now);
}

TEST_F(FundingSolversTest, APersonWithNoDepositsLeftNeedsTheLumpSumItself) {
  Calcs->Client().SetRetireAgeInt(63);
  Calcs->Client().SetRetireMonth(1);  // retired 2026-01-31
  Values().Changed();
  const Currency target = Needed();
  ASSERT_GT(target, Currency());
  EXPECT_EQ(Values().GetAddMonthlySavings(csClient, 0), target);
}

TEST_F(FundingSolversTest, BracketSavingsNeedTheTaxWiseBrackets) {
  EXPECT_EQ(Values().GetAddMonthlySavingsAtBracket(csClient, rtsmPreTaxMoney, 22), Currency());
  // Under the tax-wise method the sums run over the tax-wise loop's
  // brackets; this household's own loop stands in for it, so it kept none.
  Calcs->Settings().SetTaxMethod(rtmTaxWise);
  EXPECT_EQ(Values().GetAddMonthlySavingsBelowBracket(csClient, rtsmPreTaxMoney, 22), Currency());
  EXPECT_TRUE(Values().TaxWiseIncome().ShortfallBracketRates().empty());
}

// ---- Percent of the income need funded ----

TEST_F(FundingSolversTest, PercentFundedFindsTheShareTheIncomesCover) {
  Income.Monthly = Currency(8730);
  ScaledNeed(10000);
  // The shortfall ignores ten cents, which lets the edge pass 87.3 by 0.001 % at most.
  const double whole = Values().GetPercentOfIncomeFunded(0);
  EXPECT_LE(whole, 87.3 + 0.001);
  EXPECT_GT(whole, 86.3);
  const double fine = Values().GetPercentOfIncomeFunded(2);
  EXPECT_NEAR(fine, 87.3, 0.01);
  EXPECT_LE(fine, 87.3 + 0.001);
}

TEST_F(FundingSolversTest, PercentFundedReportsTheEndsOfItsRange) {
  ScaledNeed(10000);
  Income.Monthly = Currency(500);
  EXPECT_EQ(Values().GetPercentOfIncomeFunded(2), -1);
  Income.Monthly = Currency(40000);
  Values().Changed();
  EXPECT_EQ(Values().GetPercentOfIncomeFunded(2), -2);
}

TEST_F(FundingSolversTest, PercentFundedPutsTheOffsetAndResultsBack) {
  Income.Monthly = Currency(8730);
  ScaledNeed(10000);
  Model().SetPercentOffset(-20);
  const Currency needed = Needed();
  const Currency month = Values().MonthlyValues()[5]->TotalNeed();
  const int runs = Values().CalculateCount();
  Values().GetPercentOfIncomeFunded(1);
  EXPECT_DOUBLE_EQ(Model().PercentOffset(), -20);
  EXPECT_FALSE(Values().Dirty());
  EXPECT_GT(Values().CalculateCount(), runs + 5);
  EXPECT_EQ(Needed(), needed);
  EXPECT_EQ(Values().MonthlyValues()[5]->TotalNeed(), month);
}

TEST_F(FundingSolversTest, PercentFundedPutsTheOffsetBackWhenTheProjectionRaises) {
  Income.Monthly = Currency(8730);
  ScaledNeed(10000);
  const Currency needed = Needed();
  int runs = 0;
  Model().Need = [this, &runs](int i) {
    if (i == 0 && ++runs == 5) throw EKIVUException("The fifth probe fails.");
    return i == 0 ? Currency() : Cents(10000 * Model().EffectivePercentOffset());
  };
  Values().Changed();
  EXPECT_THROW(Values().GetPercentOfIncomeFunded(2), EKIVUException);
  EXPECT_DOUBLE_EQ(Model().PercentOffset(), 0);
  EXPECT_FALSE(Values().Dirty());
  EXPECT_EQ(Needed(), needed);
}

TEST_F(FundingSolversTest, PercentFundedUnderTheFlatTaxUsesThePreTaxSavingsNeeded) {
  Calcs->Settings().SetTaxMethod(rtmFlatTax);
  Calcs->Settings().SetFlatTaxRate(20);
  Income.Monthly = Currency(8730);
  ScaledNeed(10000);
  EXPECT_NEAR(Values().GetPercentOfIncomeFunded(2), 87.3, 0.01);
}

// ---- Fully funded retirement date ----

// A person whose defined-benefit option is a plain number.
class TOptionPerson : public TTestPerson {
public:
  using TTestPerson::TTestPerson;
  int Option = 2;
  int DBActiveOptionIdx() const override { return Option; }
  void SetDBActiveOptionIdx(int aIndex) override { Option = aIndex; }
};

struct FundedDateTest : FundingSolversTest {
  FundedDateTest() {
    Incomes.clear();
    Calcs = std::make_unique<TRetireCalcs>(false, [](IRetirePersonManager* aMgr, TClientSpouse aCS,
                                                     const TLifeExpectancyValues* aLife) {
      return std::make_unique<TOptionPerson>(aMgr, aCS, aLife);
    });
    TEngineHousehold::SetUp(Calcs->Client(), "Ann", D(1962, 6, 15), 65, 6, 90);
    Calcs->RetireValues().SetDistributionLoop(&Loop);
  }
  TOptionPerson& Ann() { return static_cast<TOptionPerson&>(Calcs->Client()); }
  // Funded once the client retires on or after aDate; the run also picks
  // another option, as a pension would for another retirement date.
  void FundedFrom(TDateTime aDate) {
    Model().Need = [this, aDate](int i) {
      Ann().Option = 5;
      return i == 0 || Calcs->Client().RetireDate() >= aDate ? Currency() : Currency(4000);
    };
    Values().Changed();
  }
};

TEST_F(FundedDateTest, AnUnfundedHouseholdFindsTheFirstFundedMonth) {
  AddSpouse();  // Bob retires 2029-02-28
  FundedFrom(D(2030, 3, 31));
  TDateTime client = 0, spouse = 0;
  Values().FullyFundedRetireDate(client, spouse);
  EXPECT_EQ(client, D(2030, 3, 31));
  EXPECT_EQ(spouse, D(2031, 11, 30));  // 33 months later too
  EXPECT_EQ(Calcs->Client().RetireDate(), D(2027, 6, 30));
  EXPECT_EQ(Calcs->Spouse().RetireDate(), D(2029, 2, 28));
  EXPECT_EQ(Ann().Option, 2);
  EXPECT_FALSE(Values().Dirty());
}

TEST_F(FundedDateTest, AFundedClientOf35CannotRetireBeforeTurning40) {
  Calcs->Client().SetDOB(D(1990, 6, 20));
  Calcs->Client().SetRetireAgeInt(60);
  FundedFrom(0);
  TDateTime client = 0, spouse = 0;
  Values().FullyFundedRetireDate(client, spouse);
  EXPECT_EQ(client, D(2030, 6, 30));
  EXPECT_EQ(spouse, -1);
  EXPECT_EQ(Calcs->Client().RetireDate(), D(2050, 6, 30));
}

TEST_F(FundedDateTest, AFundedHouseholdMovesRetirementEarlier) {
  FundedFrom(D(2026, 11, 30));
  TDateTime client = 0, spouse = 0;
  Values().FullyFundedRetireDate(client, spouse);
  EXPECT_EQ(client, D(2026, 11, 30));
  EXPECT_EQ(spouse, -1);
}

TEST_F(FundedDateTest, AHouseholdUnfundedAt86GetsMinusTwo) {
  AddSpouse();
  FundedFrom(D(2090, 1, 31));
  TDateTime client = 0, spouse = 0;
  Values().FullyFundedRetireDate(client, spouse);
  EXPECT_EQ(client, -2);
  EXPECT_EQ(spouse, -2);
  EXPECT_EQ(Calcs->Client().RetireDate(), D(2027, 6, 30));
  EXPECT_EQ(Ann().Option, 2);
}

TEST_F(FundedDateTest, DatesAndOptionsComeBackAfterAnException) {
  AddSpouse();
  Model().Need = [this](int i) {
    Ann().Option = 5;
    if (Calcs->Client().RetireDate() > D(2040, 1, 1))  // the probe at 86
      throw EKIVUException("The projection fails.");
    return i == 0 ? Currency() : Currency(4000);
  };
  Values().Changed();
  TDateTime client = 0, spouse = 0;
  EXPECT_THROW(Values().FullyFundedRetireDate(client, spouse), EKIVUException);
  EXPECT_EQ(Calcs->Client().RetireDate(), D(2027, 6, 30));
  EXPECT_EQ(Calcs->Spouse().RetireDate(), D(2029, 2, 28));
  EXPECT_EQ(Ann().Option, 2);
}

}  // namespace
}  // namespace kivu::test
