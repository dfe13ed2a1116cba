// The cost model of buying crediting service: the input checks, the payment
// dates, the rate search on flows worked by hand and against an independent
// solver, the three life-expectancy scenarios, and the account's own added
// service put back on every path.
#include "gap_core/results/pension_db_yos_cost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

#include "gap_core/results/db_option_household.h"
#include "model/life_expectancy/time_value.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

constexpr const char* kNoPerson = "Person not assigned.";
constexpr const char* kNotDB = "Retirement plan must be a defined benefit plan.";
constexpr const char* kNoYOS = "Must enter a value for additional years-of-service.";
constexpr const char* kNoLumpSum = "Enter a value for the lump sum payment.";
constexpr const char* kNoLumpSumWhen = "Select a method for determining when the monthly payment is made.";
constexpr const char* kBadLumpSumDate =
    "Enter a valid date for making the monthly sum payment (payments must start no earlier then today and end no "
    "later then retirement).";
constexpr const char* kNoMonthly = "Monthly have a value for monthly pament.";
constexpr const char* kNoMonths = "Number enter a number of months.";
constexpr const char* kNoMonthlyWhen = "Select a method for determining when the monthly payments occur.";
constexpr const char* kBadMonthlyDate =
    "Enter a valid for starting monthly payments (must be no earlier then today and no later then retirement).";
constexpr const char* kNoMethod = "Enter a method for purchasing years-of-service (lump sum or monthly).";

TRetirePerson& Client(DBOptionHousehold& aH) { return static_cast<TRetirePerson&>(aH.Calcs->Client()); }

// Ann (born 10 May 1966) retires at 62 in May 2028; the clock stands at
// 15 March 2026.
class BuyBackTest : public ::testing::Test {
public:
  DBOptionHousehold H;
  TPensionDBYOSRate Buy;

  void SetUp() override {
    Buy.SetPerson(&Client(H));
    Buy.SetAddCreditingYOS(2);
    Buy.SetOffsetYears(5);
    Buy.SetLumpSumValue(Currency(10000));
    Buy.SetMonthlyValue(Currency(1000));
    Buy.SetNumMonths(60);
  }
  void LumpSum(TBuyBackLumpSumDateMethod aWhen, TDateTime aDate = 0) {
    Buy.SetPaymentMethod(bbpmLumpSum);
    Buy.SetLumpSumDateMethod(aWhen);
    Buy.SetSpecficDate(aDate);
  }
  void Monthly(TBuyBackMonthlyDateMethod aWhen, int aMonths, TDateTime aDate = 0) {
    Buy.SetPaymentMethod(bbpmMonthly);
    Buy.SetMonthlyDateMethod(aWhen);
    Buy.SetNumMonths(aMonths);
    Buy.SetSpecficDate(aDate);
  }
  std::vector<std::string> Check() {
    Buy.CheckData();
    return Buy.ErrorMsgs();
  }
};

TEST_F(BuyBackTest, TheRetirementDateOfTheFixture) {
  const TDateTime retire = Client(H).RetireDate();
  EXPECT_EQ(YearOf(retire), 2028);
  EXPECT_EQ(MonthOf(retire), 5);
}

using Msgs = std::vector<std::string>;

TEST_F(BuyBackTest, ChecksInTheirOrder) {
  struct Case {
    const char* Name;
    std::function<void(BuyBackTest&)> Set;
    Msgs Expected;
  };
  const std::vector<Case> cases = {
      {"no payment method", [](BuyBackTest&) {}, {kNoMethod}},
      {"no years and no method", [](BuyBackTest& t) { t.Buy.SetAddCreditingYOS(0); }, {kNoYOS, kNoMethod}},
      {"no person",
       [](BuyBackTest& t) {
         t.Buy.SetPerson(nullptr);
         t.LumpSum(bblsdmNone);
         t.Buy.SetLumpSumValue(Currency(0));
       },
       {kNoPerson, kNoLumpSum, kNoLumpSumWhen}},
      {"lump sum without value or time",
       [](BuyBackTest& t) {
         t.LumpSum(bblsdmNone);
         t.Buy.SetLumpSumValue(Currency(-1));
       },
       {kNoLumpSum, kNoLumpSumWhen}},
      {"lump sum today", [](BuyBackTest& t) { t.LumpSum(bblsdmToday); }, {}},
      {"lump sum at retirement", [](BuyBackTest& t) { t.LumpSum(bblsmRetirement); }, {}},
      {"lump sum in a past month",
       [](BuyBackTest& t) { t.LumpSum(bblsmSpecficDate, EncodeDate(2026, 2, 27)); },
       {kBadLumpSumDate}},
      // Paid at the end of this month, which is still to come.
      {"lump sum earlier this month", [](BuyBackTest& t) { t.LumpSum(bblsmSpecficDate, EncodeDate(2026, 3, 2)); }, {}},
      // Two years before retirement: the 60 configured monthly payments have
      // nothing to do with a lump sum.
      {"lump sum two years before retirement",
       [](BuyBackTest& t) { t.LumpSum(bblsmSpecficDate, EncodeDate(2026, 5, 10)); },
       {}},
      {"lump sum after retirement",
       [](BuyBackTest& t) { t.LumpSum(bblsmSpecficDate, EncodeDate(2028, 7, 1)); },
       {kBadLumpSumDate}},
      {"monthly without value, count or time",
       [](BuyBackTest& t) {
         t.Monthly(bbmdmNone, 0);
         t.Buy.SetMonthlyValue(Currency(0));
       },
       {kNoMonthly, kNoMonths, kNoMonthlyWhen}},
      {"monthly from a past month",
       [](BuyBackTest& t) { t.Monthly(bbmdmStartSpecficDate, 12, EncodeDate(2025, 12, 31)); },
       {kBadMonthlyDate}},
      {"monthly from a negative date",
       [](BuyBackTest& t) { t.Monthly(bbmdmStartSpecficDate, 12, -5); },
       {kBadMonthlyDate}},
      {"monthly from after retirement",
       [](BuyBackTest& t) { t.Monthly(bbmdmStartSpecficDate, 12, EncodeDate(2028, 6, 1)); },
       {kBadMonthlyDate}},
      {"monthly from next month", [](BuyBackTest& t) { t.Monthly(bbmdmStartSpecficDate, 12, EncodeDate(2026, 4, 9)); }, {}},
      {"monthly ending at retirement", [](BuyBackTest& t) { t.Monthly(bbmdmEndAtRetire, 60); }, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    Buy.SetPaymentMethod(bbpmNone);
    Buy.SetLumpSumDateMethod(bblsdmNone);
    Buy.SetMonthlyDateMethod(bbmdmNone);
    c.Set(*this);
    EXPECT_EQ(Check(), c.Expected) << c.Name;
  }
}

TEST(BuyBackChecks, ADefinedContributionPlanGetsOnlyThePlanAndPaymentMessages) {
  DBOptionHousehold h(901);
  ASSERT_EQ(Client(h).PlanType(), pptDC);
  TPensionDBYOSRate buy;
  buy.SetPerson(&Client(h));
  buy.SetAddCreditingYOS(0);
  buy.SetPaymentMethod(bbpmMonthly);
  buy.SetMonthlyValue(Currency(0));
  buy.SetNumMonths(12);
  buy.SetMonthlyDateMethod(bbmdmStartToday);
  buy.CheckData();
  EXPECT_EQ(buy.ErrorMsgs(), (Msgs{kNotDB, kNoMonthly}));
  buy.Calculate();
  EXPECT_FALSE(buy.AbleToCalculate());
}

TEST_F(BuyBackTest, AStoredDateMethodOutsideItsValuesRaises) {
  // Worked once with sound inputs, then with a method outside the values:
  // the failed purchase is not left looking able.
  LumpSum(bblsdmToday);
  Buy.Calculate();
  ASSERT_TRUE(Buy.AbleToCalculate());
  Monthly(static_cast<TBuyBackMonthlyDateMethod>(5), 12);
  EXPECT_TRUE(Check().empty());
  try {
    Buy.Calculate();
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Invalid value for monthly payment date method: 5");
  }
  EXPECT_FALSE(Buy.AbleToCalculate());
  LumpSum(static_cast<TBuyBackLumpSumDateMethod>(7));
  try {
    Buy.Calculate();
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "undefined lump sum start date method: 7.");
  }
}

TEST_F(BuyBackTest, PaymentDatesAndTheirDescription) {
  // 60 payments ending at retirement (May 2028) start at the end of June
  // 2023, 59 months earlier.
  Monthly(bbmdmEndAtRetire, 60);
  Buy.Calculate();
  ASSERT_TRUE(Buy.AbleToCalculate()) << Buy.ErrorMsgs().front();
  EXPECT_EQ(Buy.PaymentStartDate(), EncodeDate(2023, 6, 30));
  EXPECT_EQ(Buy.PaymentDescription(),
            "60 Monthly Payments of $1,000 Starting on June, 2023 and Finishing at Retirement (May, 2028).");

  // From today (15 March 2026): the flows start at the end of this month,
  // the first payment a month later, the twelfth at the end of March 2027.
  Monthly(bbmdmStartToday, 12);
  Buy.SetMonthlyValue(Currency(500));
  Buy.Calculate();
  EXPECT_EQ(Buy.PaymentStartDate(), EncodeDate(2026, 3, 31));
  EXPECT_EQ(Buy.PaymentDescription(),
            "12 Monthly Payments of $500 Starting on April, 2026 and Finishing March, 2027.");

  Monthly(bbmdmStartSpecficDate, 3, EncodeDate(2026, 7, 4));
  Buy.Calculate();
  EXPECT_EQ(Buy.PaymentStartDate(), EncodeDate(2026, 7, 31));
  EXPECT_EQ(Buy.PaymentDescription(),
            "3 Monthly Payments of $500 Starting on August, 2026 and Finishing October, 2026.");

  LumpSum(bblsdmToday);
  Buy.Calculate();
  EXPECT_EQ(Buy.PaymentStartDate(), EncodeDate(2026, 3, 31));
  EXPECT_EQ(Buy.PaymentDescription(), "One Lump Sum Payment of $10,000 today (March, 2026).");
  LumpSum(bblsmSpecficDate, EncodeDate(2027, 2, 3));
  Buy.Calculate();
  EXPECT_EQ(Buy.PaymentDescription(), "One Lump Sum Payment of $10,000 at a specific date (February, 2027).");
  LumpSum(bblsmRetirement);
  Buy.Calculate();
  EXPECT_EQ(Buy.PaymentStartDate(), Client(H).RetireDate());
  EXPECT_EQ(Buy.PaymentDescription(), "One Lump Sum Payment of $10,000 at retirement (May, 2028).");
  Buy.SetPaymentMethod(bbpmNone);
  EXPECT_EQ(Buy.PaymentDescription(), "payment method not configured");
}

// ---- the rate search on flows worked by hand ----

TAddYOSMonthList Flows(const std::vector<std::pair<TDateTime, double>>& aFlows) {
  TAddYOSMonthList list;
  for (const auto& f : aFlows) list.Add(Currency(f.second), f.first);
  return list;
}

TEST(BuyBackRate, AnalyticCases) {
  const TDateTime jan25 = EncodeDate(2025, 1, 31);
  struct Case {
    const char* Name;
    std::vector<std::pair<TDateTime, double>> Flows;
    double Rate;
  };
  // 365 days between 31 January 2025 and 31 January 2026, 730 to 2027; no
  // leap year among them.
  const std::vector<Case> cases = {
      {"5 % over a year", {{jan25, 10000}, {EncodeDate(2026, 1, 31), -10500}}, 5.0},
      {"10 % over two years", {{jan25, 10000}, {EncodeDate(2027, 1, 31), -12100}}, 10.0},
      {"nothing gained", {{jan25, 10000}, {EncodeDate(2026, 1, 31), -10000}}, 0.0},
      {"10 % lost", {{jan25, 10000}, {EncodeDate(2026, 1, 31), -9000}}, -10.0},
      {"half back, paid twice",
       {{jan25, 10000}, {EncodeDate(2026, 1, 31), 0}, {EncodeDate(2027, 1, 31), -4000}, {EncodeDate(2027, 1, 31), -1000}},
       std::sqrt(0.5) * 100 - 100},
  };
  for (const Case& c : cases) {
    double rate = -1;
    ASSERT_TRUE(FindRateOfReturn(Flows(c.Flows), jan25, rate)) << c.Name;
    EXPECT_NEAR(rate, c.Rate, 0.0001) << c.Name;
  }
}

TEST(BuyBackRate, NoRateBetweenMinus50And100Percent) {
  const TDateTime jan25 = EncodeDate(2025, 1, 31);
  double rate = 7;
  // Never paid back: even at −50 % a balance remains.
  EXPECT_FALSE(FindRateOfReturn(Flows({{jan25, 10000}, {EncodeDate(2026, 1, 31), -4000}}), jan25, rate));
  // Paid back more than twice over within a year: above 100 %.
  EXPECT_FALSE(FindRateOfReturn(Flows({{jan25, 10000}, {EncodeDate(2026, 1, 31), -25000}}), jan25, rate));
  EXPECT_FALSE(FindRateOfReturn(Flows({{jan25, 10000}}), jan25, rate));
}

TEST(BuyBackRate, RunsStopOnceTheBalanceIsRepaid) {
  const TDateTime jan25 = EncodeDate(2025, 1, 31);
  // At 0 % the balance is 10,000 − 12,000 after the second flow and the
  // third flow is never added.
  EXPECT_EQ(RunMonths(Flows({{jan25, 10000}, {EncodeDate(2025, 2, 28), -12000}, {EncodeDate(2025, 3, 31), 50000}}),
                      jan25, 0),
            Currency(-2000));
  // 31 days at 12 %: 10,000 × 1.12^(31/365) = 10,096.716… → 10,096.72.
  EXPECT_EQ(RunMonths(Flows({{jan25, 10000}, {EncodeDate(2025, 3, 3), 0}}), jan25, 12), Currency(10096.72));
}

// Actual/365 internal rate of return, by halving on the net present value.
double IndependentXIRR(const std::vector<std::pair<TDateTime, double>>& aFlows) {
  const auto npv = [&](long double r) {
    long double sum = 0;
    for (const auto& f : aFlows) sum += f.second / std::pow(1 + r, (f.first - aFlows.front().first) / 365.0L);
    return sum;
  };
  long double lo = -0.5, hi = 1.0;  // npv(lo) < 0 < npv(hi)? flows paid in positive
  for (int i = 0; i < 200; ++i) {
    const long double mid = (lo + hi) / 2;
    // Paid in positive: a higher rate discounts the later incomes more, so
    // the value rises with the rate.
    if (npv(mid) > 0) hi = mid;
    else lo = mid;
  }
  return static_cast<double>((lo + hi) / 2 * 100);
}

TEST(BuyBackRate, AgreesWithAnIndependentSolverOnRandomFlows) {
  std::mt19937 random(20260315);
  std::uniform_real_distribution<double> payment(500, 5000), income(50, 900);
  for (int run = 0; run < 25; ++run) {
    // Payments then incomes at month ends of 2025 to 2027 (no leap year).
    std::vector<std::pair<TDateTime, double>> flows;
    TDateTime date = EncodeDate(2025, 1, 31);
    const int paid = 1 + run % 6;
    for (int m = 0; m < 35; ++m, date = NextMonthLastDay(1, date))
      flows.emplace_back(date, m < paid ? MoneyRound(payment(random)) : -MoneyRound(income(random)));
    const double expected = IndependentXIRR(flows);
    if (expected <= -49 || expected >= 99) continue;
    double rate = -1;
    ASSERT_TRUE(FindRateOfReturn(Flows(flows), flows.front().first, rate)) << run;
    EXPECT_NEAR(rate, expected, 0.01) << run;
  }
}

TEST(BuyBackRate, TheFutureValueTheSearchUses) {
  // The standard formula's published example: 0.5 % a period, 10 periods,
  // payments of 200 at the start of each, 500 at the start.
  EXPECT_NEAR(static_cast<double>(FutureValue(0.005, 10, -200, -500, 1)), 2581.40, 0.005);
}

// ---- the scenarios on Ann's plan ----

TEST_F(BuyBackTest, AShorterLifeGivesALowerRate) {
  LumpSum(bblsdmToday);
  Buy.Calculate();
  ASSERT_TRUE(Buy.AbleToCalculate());
  const TPensionDBYOSRateCalcs& minus = Buy.MinusOffset();
  const TPensionDBYOSRateCalcs& current = Buy.Current();
  const TPensionDBYOSRateCalcs& plus = Buy.PlusOffset();
  ASSERT_TRUE(current.CalcedRateOfReturn());
  ASSERT_TRUE(minus.CalcedRateOfReturn());
  ASSERT_TRUE(plus.CalcedRateOfReturn());
  EXPECT_LT(minus.RateOfReturn(), current.RateOfReturn());
  EXPECT_LT(current.RateOfReturn(), plus.RateOfReturn());
  EXPECT_GT(current.RateOfReturn(), 0);
  EXPECT_EQ(current.RateOfReturn(), RoundToDecimals(current.RateOfReturn(), 4));
  // Life expectancy at 90 (May 2056), five years less and more.
  EXPECT_EQ(current.LifeExpectDate(), LastDayOfMonth(Client(H).RetireLifeExpectDate()));
  EXPECT_EQ(YearOf(minus.LifeExpectDate()) + 5, YearOf(current.LifeExpectDate()));
  EXPECT_EQ(YearOf(plus.LifeExpectDate()) - 5, YearOf(current.LifeExpectDate()));
  EXPECT_NEAR(plus.LifeExpectAge() - minus.LifeExpectAge(), 10, 0.01);
  // More service, more income: the difference is the lifetime gain.
  const TDBYOSCalcValues& with = current.WithAddYOS();
  const TDBYOSCalcValues& without = current.WithoutAddYOS();
  EXPECT_GT(with.MonthlyIncomeAtRetirement(), without.MonthlyIncomeAtRetirement());
  EXPECT_GT(with.TotalLifetimeIncome(), without.TotalLifetimeIncome());
  EXPECT_EQ(current.TotalAddIncome(), with.TotalLifetimeIncome() - without.TotalLifetimeIncome());
  EXPECT_LT(minus.TotalAddIncome(), current.TotalAddIncome());
}

TEST_F(BuyBackTest, AnIncomeGainThatNeverRepaysGivesNoRate) {
  // A life expectancy that ends before retirement: the payment is never
  // met by any income, whatever the rate.
  LumpSum(bblsdmToday);
  Buy.SetAddLifeExpectYears(-40);
  Buy.Calculate();
  ASSERT_TRUE(Buy.AbleToCalculate());
  for (const TPensionDBYOSRateCalcs* s : {&Buy.MinusOffset(), &Buy.Current(), &Buy.PlusOffset()}) {
    EXPECT_FALSE(s->CalcedRateOfReturn());
    EXPECT_EQ(s->RateOfReturn(), -1);
  }
}

TEST_F(BuyBackTest, TheAccountsOwnAddedServiceIsPutBack) {
  TDBAccount& act = *H.DBAct();
  act.SetAddCreditingYOS(1.5);
  const double before = act.AddCreditingYOS();
  LumpSum(bblsdmToday);
  Buy.Calculate();
  EXPECT_EQ(act.AddCreditingYOS(), before);

  // A clock that fails at its last reading, the rate search of the last
  // scenario, while the purchase is still added to the account.
  int readings = 0;
  const TDateTime now = EncodeDate(2026, 3, 15) + 0.5;
  SetClock([&] {
    ++readings;
    return now;
  });
  Buy.Calculate();
  const int all = readings;
  readings = 0;
  SetClock([&] {
    if (++readings == all) throw std::runtime_error("clock stopped");
    return now;
  });
  EXPECT_THROW(Buy.Calculate(), std::runtime_error);
  SetClock([now] { return now; });
  EXPECT_EQ(readings, all);
  EXPECT_EQ(act.AddCreditingYOS(), before);
  EXPECT_FALSE(Buy.AbleToCalculate());
}

}  // namespace
}  // namespace kivu
