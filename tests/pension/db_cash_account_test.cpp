// The cash accounts of a defined-benefit plan: fixed incomes and their
// changes, the script triggers, the list of script accounts, growth before
// the normal payout start, and the contribution rules and interest accrual
// of their accumulation.
#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/dc_fixture.h"
#include "pension/pension_fixture.h"
#include "pension/scripted_db_account.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/retire_month_person_info.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"

namespace kivu {
namespace {

using test::DCHousehold;
using test::PensionHousehold;
using test::TScriptedDBAccount;

class DBCashTest : public ::testing::Test {
public:
  DCHousehold H;
  TScriptedDBAccount DB{&H.Mgr, H.Client.get()};

  DBCashTest() {
    H.Client->SetYOSMethod(rymDateYOS);
    H.Client->SetYOSDate(EncodeDate(2100, 1, 1));
    H.Client->SetYOSThroughDate(20);
    std::unique_ptr<TDBPlan> plan = PensionHousehold::DBPlan(971, dbcmYOSFlat, [](TDBCrediting& r) {
      r.AddYOSCrediting(40, 2);
    });
    plan->SetHasRetireActBalance(true);
    plan->CashAct().SetName("DROP Account");
    plan->CashAct().SetHasAccum(true);
    plan->CashAct().SetShowLumpSumPayoutOptions(true);
    plan->CashAct().SetAllowRetireTx(true);
    DB.SetPlan(std::move(plan));
  }
  // A script account with a fixed income of aIncome.
  TDBCashAccount& FixedIncomeAct(Currency aIncome) {
    TDBCashAccount& act = *DB.CashActs().Add(1, "Supplement");
    act.FixedIncome().IsFixedIncome = true;
    act.FixedIncome().Income = aIncome;
    act.SetActHasAccum(true);
    act.Accum().EEContrib().SetBalance(Currency(5000));
    H.Harness.Add(act);
    return act;
  }
  static TAccumDate AccumDate(int aNumber, TDateTime aDate, Currency aSalary = Currency(),
                              Currency aYTDSalary = Currency()) {
    TAccumDate d;
    d.Number = aNumber;
    d.SetDates(aDate, IncMonth(aDate, 1));
    d.Salary = aSalary;
    d.YTDSalary = aYTDSalary;
    return d;
  }
};

TEST_F(DBCashTest, FixedIncomeFollowsItsAgeChanges) {
  TDBCashAccount& act = FixedIncomeAct(Currency(800));
  act.FixedIncome().Changes().AddAgeChange(70, Currency(1200));
  act.FixedIncome().Changes().AddAgeChange(65, Currency(1000));
  H.Harness.Run(H.Client->RetireDate(), EncodeDate(2052, 12, 31));
  EXPECT_EQ(H.Harness.Step(act, 2043, 12)->Paid, Currency(800));   // 62
  EXPECT_EQ(H.Harness.Step(act, 2048, 12)->Paid, Currency(1000));  // 67
  EXPECT_EQ(H.Harness.Step(act, 2052, 12)->Paid, Currency(1200));  // 71
}

TEST_F(DBCashTest, OpenFixedIncomePaysEveryRetiredMonthAndKeepsTheBalance) {
  TDBCashAccount& act = FixedIncomeAct(Currency(500));
  H.Harness.Run(H.Client->RetireDate(), EncodeDate(2045, 12, 31));
  const std::vector<test::TMonthStep>& steps = H.Harness.Steps(act);
  ASSERT_GT(steps.size(), 24u);
  for (const test::TMonthStep& step : steps) EXPECT_EQ(step.Paid, Currency(500));
  for (const TActRetireMonth* row : act.MonthlyValues()) EXPECT_EQ(row->Balance(), Currency(5000));
}

TEST(DBCashScriptTriggers, EveryNFiresOnMultiplesAndNeverBelowOne) {
  TAccumDate d;
  for (int n = 1; n <= 40; ++n) {
    d.Number = n;
    EXPECT_EQ(CashActScriptFires(casfEveryN, 12, d), n % 12 == 0) << n;
    EXPECT_FALSE(CashActScriptFires(casfEveryN, 0, d)) << n;
    EXPECT_FALSE(CashActScriptFires(casfEveryN, 0.5, d)) << n;
  }
  d.PrevAge = 59.9;
  d.Age = 60.05;
  EXPECT_TRUE(CashActScriptFires(casfOnAge, 60, d));
  EXPECT_FALSE(CashActScriptFires(casfOnAge, 61, d));
}

// The plan's contribution-adjustment hook runs before the accumulation
// dates its trigger picks; a C++ handler stands in for the script here.
TEST_F(DBCashTest, AdjustmentHookRunsOnTheDatesItsTriggerPicks) {
  DB.Plan()->CustomPensionCalcs().AddCalc(cpcDBCashActAdjContrib, true, std::string("begin end."), nullptr);
  TDBCashAccount& act = *DB.CashActs().Add(4, "Cash");
  act.SetActHasAccum(true);
  act.Accum().EEContrib().SetContribMethod(cacmDollar);
  act.Accum().EEContrib().SetDollar(Currency(100));
  act.SetScriptFreq(casfEveryN);
  act.SetScriptFreqValue(12);
  std::vector<int> numbers;
  TDBCashAccount::SetAdjContribHandler([&](TDBCashAccount& aAct, TAccumDate& aDate, TDBCashActAccumulator& aAcc) {
    EXPECT_EQ(&aAct, &act);
    numbers.push_back(aDate.Number);
    aAcc.EEContrib().SetDollar(Currency(200));
  });
  struct TRestore {
    ~TRestore() { TDBCashAccount::SetAdjContribHandler({}); }
  } restore;
  const Currency balance = act.RetireBalance();
  ASSERT_FALSE(numbers.empty());
  for (int n : numbers) EXPECT_EQ(n % 12, 0) << n;
  EXPECT_GT(balance, Currency());
  EXPECT_EQ(act.RetireEEBalance(), balance);
}

TEST_F(DBCashTest, AddWithAnExistingIDReturnsThatAccountUnrenamed) {
  TDBCashAccount* first = DB.CashActs().Add(7, "Cash Balance");
  TDBCashAccount* again = DB.CashActs().Add(7, "Other Name");
  EXPECT_EQ(first, again);
  EXPECT_EQ(again->OwnName(), "Cash Balance");
  EXPECT_EQ(DB.CashActs().Count(), 1);
  EXPECT_EQ(DB.CashActs().ByName("cash balance"), first);
  EXPECT_EQ(DB.CashActs().ByID(8), nullptr);
  EXPECT_FALSE(first->UseDBPlanDef());
}

TEST_F(DBCashTest, BeforeTheNormalPayoutStartTheBalanceGrowsAtTheCustomRate) {
  H.SetUp(EncodeDate(1950, 2, 1), 77, 12);  // retired, distributions due
  TDBCashAccount& act = DB.CashAct();
  act.SetUseForRetireIncome(true);
  act.Accum().EEContrib().SetBalance(Currency(10000));
  const TDateTime normalStart = EncodeDate(2029, 12, 31);
  DB.OnAfterValue = [&](TDBAccount&) {
    act.SetNormalPayoutStartDate(normalStart);
    act.SetCustomPayoutROR(6);
  };
  H.Harness.Add(act);
  H.Harness.Run(H.Client->RetireDate(), EncodeDate(2030, 12, 31));
  const double factor = std::pow(1.06, 1.0 / 12);
  const TActRetireMonths& rows = act.MonthlyValues();
  ASSERT_GT(rows.Count(), 24);
  for (int i = 1; i < rows.Count() && rows.Items(i)->Date() < normalStart; ++i) {
    EXPECT_EQ(rows.Items(i)->Balance(), Currency(MoneyRound(rows.Items(i - 1)->Balance().ToDouble() * factor)));
    EXPECT_EQ(H.Harness.Step(act, rows.Items(i)->Year(), rows.Items(i)->Month())->EOYRMD, Currency());
  }
  EXPECT_GT(H.Harness.Step(act, 2030, 12)->EOYRMD, Currency());
  EXPECT_TRUE(act.ReportsOwnBalance());
}

// The TSP annuity is not the DB plan's to buy: under it the cash account
// annuitizes at the settings' default rate and says why.
TEST_F(DBCashTest, TSPAnnuityMethodAnnuitizesAtTheDefaultRate) {
  TDBCashAccount& act = DB.CashAct();
  act.SetUseForRetireIncome(true);
  act.Accum().EEContrib().SetBalance(Currency(10000));
  TRetireCalcSettings& s = H.Mgr.Settings();
  s.SetUseDefaultPayoutMethod(true);
  s.SetDefaultPayoutMethod(rpmTSPAnnuity);
  s.SetDefaultAnnuityRate(6);
  H.Harness.Add(act);
  const TDateTime retire = H.Client->RetireDate();
  H.Harness.Run(retire, IncMonth(retire, 3));
  EXPECT_TRUE(act.TSPAnnuityStandIn());
  const std::vector<test::TMonthStep>& steps = H.Harness.Steps(act);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_GT(steps[1].Paid, Currency());
  for (std::size_t i = 2; i < steps.size(); ++i) EXPECT_EQ(steps[i].Paid, steps[1].Paid) << i;
  ASSERT_GT(act.Errors().Count(), 0);
  EXPECT_EQ(act.Errors().Items(0)->Msg(), TSPAnnuityStandInWarning(act.Name()));
}

TEST(DBCashContribs, DollarGrowsOnTheChosenPaycheckOfLaterYears) {
  DCHousehold h;
  TDBAccount db(&h.Mgr, h.Client.get());
  TDBCashActContrib rule(&db);
  rule.SetContribMethod(cacmDollar);
  rule.SetDollar(Currency(100));
  rule.SetAnnualDollarContribInc(3);
  rule.SetAnnualDollarContribIncCheckNo(1);
  TAccumDate d = DBCashTest::AccumDate(1, EncodeDate(2026, 1, 9));
  d.PaycheckNo = 1;
  rule.CheckDollarIncrease(d);  // the first date of the run
  EXPECT_EQ(rule.GetContrib(d), Currency(100));
  const Currency expected[] = {Currency(103), Currency(106.09)};
  for (int year = 0; year < 2; ++year) {
    d.Number = 27 + 26 * year;
    rule.CheckDollarIncrease(d);
    EXPECT_EQ(rule.GetContrib(d), expected[year]);
    d.PaycheckNo = 2;
    rule.CheckDollarIncrease(d);
    EXPECT_EQ(rule.GetContrib(d), expected[year]);
    d.PaycheckNo = 1;
  }
}

TEST(DBCashContribs, EmployerMatchIsCappedAtAShareOfPay) {
  DCHousehold h;
  TDBAccount db(&h.Mgr, h.Client.get());
  TDBERCashActContrib rule(&db);
  rule.SetContribMethod(cacmERMatch);
  rule.SetERMatchPercent(50);
  rule.SetERMaxMatchPercent(6);
  EXPECT_EQ(rule.MatchContrib(Currency(200), Currency(2000)), Currency(60));
  rule.SetERMaxMatchPercent(0);
  EXPECT_EQ(rule.MatchContrib(Currency(200), Currency(2000)), Currency(100));
}

TEST(DBCashContribs, PercentAboveTheWageBaseOnlyOnTheExcess) {
  DCHousehold h;
  TDBAccount db(&h.Mgr, h.Client.get());
  TDBEECashActContrib rule(&db);
  rule.SetContribMethod(cacmPercentAboveSSWB);
  rule.SetPercent(10);
  struct Case {
    double YTD;
    double Expected;
  };
  for (const Case c : {Case{150000, 0}, Case{184500, 0}, Case{186000, 150}, Case{200000, 1000}}) {
    TAccumDate d = DBCashTest::AccumDate(5, EncodeDate(2026, 11, 27), Currency(10000), Currency(c.YTD));
    d.SSWB = Currency(184500);
    EXPECT_EQ(rule.GetContrib(d), Currency(c.Expected)) << c.YTD;
  }
  rule.SetContribMethod(static_cast<TCashActContribMethod>(13));
  try {
    TAccumDate d = DBCashTest::AccumDate(5, EncodeDate(2026, 11, 27));
    rule.GetContrib(d);
    FAIL() << "no exception";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unknown COntribution Method in TDBEECashActContrib.GetContrib: 13");
  }
}

TEST_F(DBCashTest, SeparationStopsContributionsAtAnEarlySeparation) {
  TDBCashAccount& act = *DB.CashActs().Add(2, "Cash");
  const TDateTime separation = EncodeDate(2035, 6, 30);
  DB.SetScriptedYOSEndDate(separation);
  TDBCashActAccumulator& acc = act.Accum();
  acc.SetContribsStopMethod(cacsmSeparation);
  acc.EEContrib().SetContribMethod(cacmDollar);
  acc.EEContrib().SetDollar(Currency(50));
  acc.Initialize(EncodeDate(2026, 3, 14));
  EXPECT_EQ(acc.ContribEndDate(), separation);
  TAccumDate before = AccumDate(3, EncodeDate(2035, 6, 29));
  TAccumDate after = AccumDate(4, EncodeDate(2035, 7, 13));
  EXPECT_EQ(acc.GetEEDesiredContrib(&before, Currency(), Currency()), Currency(50));
  EXPECT_EQ(acc.GetEEDesiredContrib(&after, Currency(), Currency()), Currency());
}

TEST_F(DBCashTest, AnnualAccrualInTheFirstYearCreditsTheOpeningBalance) {
  TDBCashAccount& act = *DB.CashActs().Add(3, "Cash");
  TDBCashActAccumulator& acc = act.Accum();
  acc.EEContrib().SetBalance(Currency(20000));
  acc.SetInterestAccrueMethod(caicmAnnual);
  acc.SetInterestAccrueMonth(12);
  acc.SetROR(5);
  acc.Initialize(EncodeDate(2026, 3, 14));
  acc.AfterActInitialized();
  TAccumDate december = AccumDate(20, EncodeDate(2026, 12, 31));
  TAccumDate november = AccumDate(19, EncodeDate(2026, 11, 30));
  EXPECT_EQ(acc.CalcEEInterest(&december), Currency(1000));
  EXPECT_EQ(acc.CalcEEInterest(&november), Currency());
}

}  // namespace
}  // namespace kivu
