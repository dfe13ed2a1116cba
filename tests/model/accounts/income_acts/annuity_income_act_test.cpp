#include "model/accounts/income_acts/annuity_income_act.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "model/accounts/account_fixture.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/month_harness.h"
#include "model/accounts/steady_pay_months.h"
#include "model/model_exceptions.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::D;

// Today is 2025-06-15. The client retires 2027-03-31 and lives to 2052-03-31.
struct AnnuityTest : ::testing::Test, test::Household {
  TRetireAnnuityIncomeActs Acts{&Mgr};

  AnnuityTest() { test::Household::SetUp(*Client, "Ann", D(1962, 3, 10), 65, 3, 90); }

  TRetireAnnuityIncomeAct* Annuity(TRetireAnnuityPayoutFreq aFreq, double aPercent = 5) {
    TRetireAnnuityIncomeAct* act = Acts.AddAccount(3);
    act->SetName("SPIA");
    act->SetCurrBalance(Currency(100000));
    act->SetPayoutPercent(aPercent);
    act->SetPayoutFreq(aFreq);
    return act;
  }

  // What the account paid, month by month, from the first month to the last.
  std::vector<std::pair<int, Currency>> Paid(TRetireAnnuityIncomeAct& aAct, TDateTime aFirst, TDateTime aLast) {
    test::TMonthHarness run(Mgr);
    run.Add(aAct);
    run.Run(aFirst, aLast);
    std::vector<std::pair<int, Currency>> paid;
    for (const test::TMonthStep& step : run.Steps(aAct))
      if (step.Paid > Currency()) paid.emplace_back(YearOf(step.Date) * 100 + MonthOf(step.Date), step.Paid);
    return paid;
  }
};

using Payments = std::vector<std::pair<int, Currency>>;

TEST_F(AnnuityTest, PaymentsStartTheMonthAfterRetirement) {
  TRetireAnnuityIncomeAct* act = Annuity(rapfQuarterly);
  EXPECT_EQ(Paid(*act, D(2027, 3, 31), D(2028, 4, 30)),
            (Payments{{202704, 1250}, {202707, 1250}, {202710, 1250}, {202801, 1250}, {202804, 1250}}));
  // The first projection month has its row, without a payment.
  EXPECT_EQ(act->MonthlyValues().Items(0)->Date(), D(2027, 3, 31));
  EXPECT_EQ(act->MonthlyValues().Items(0)->TotalDist(), Currency());
  EXPECT_EQ(act->PayoutPayment(), Currency(1250));

  act->SetPayoutFreq(rapfMonthly);
  const Payments monthly = Paid(*act, D(2027, 3, 31), D(2027, 6, 30));
  EXPECT_EQ(monthly, (Payments{{202704, 416.67}, {202705, 416.67}, {202706, 416.67}}));
}

TEST_F(AnnuityTest, PayoutValueIsTheYearOfPayments) {
  const struct {
    TRetireAnnuityPayoutFreq Freq;
    Currency Payment;
  } cases[] = {{rapfMonthly, 416.67}, {rapfQuarterly, 1250}, {rapfSemiAnnually, 2500}, {rapfAnnually, 5000}};
  for (const auto& c : cases) {
    TRetireAnnuityIncomeAct* act = Annuity(c.Freq);
    EXPECT_EQ(act->PayoutPayment(), c.Payment) << c.Freq;
    EXPECT_EQ(act->PayoutValue(), c.Payment * static_cast<double>(AnnuityPaymentsPerYear(c.Freq))) << c.Freq;
  }
  // The dollar method pays its amount at every payment.
  TRetireAnnuityIncomeAct* dollar = Annuity(rapfQuarterly);
  dollar->SetAnnuityPayoutMethod(rapmDollar);
  dollar->SetPayoutDollarMonthly(Currency(900));
  EXPECT_EQ(dollar->PayoutValue(), Currency(3600));
}

TEST_F(AnnuityTest, ColaAtTheFirstPaymentOnOrAfterEachAnniversary) {
  TRetireAnnuityIncomeAct* act = Annuity(rapfQuarterly);
  act->SetPayoutCOLAMethod(racmCustom);
  act->SetPayoutCustomCOLA(2);
  EXPECT_EQ(Paid(*act, D(2027, 3, 31), D(2029, 4, 30)),
            (Payments{{202704, 1250}, {202707, 1250}, {202710, 1250}, {202801, 1250}, {202804, 1275},
                      {202807, 1275}, {202810, 1275}, {202901, 1275}, {202904, 1300.50}}));

  act->SetPayoutFreq(rapfAnnually);
  EXPECT_EQ(Paid(*act, D(2027, 3, 31), D(2029, 12, 31)), (Payments{{202704, 5000}, {202804, 5100}, {202904, 5202}}));

  // Monthly payments grow in the retirement month, compounding.
  act->SetPayoutFreq(rapfMonthly);
  const Payments monthly = Paid(*act, D(2027, 3, 31), D(2029, 3, 31));
  EXPECT_EQ(monthly[10], std::make_pair(202802, Currency(416.67)));
  EXPECT_EQ(monthly[11], std::make_pair(202803, Currency(425.00)));
  EXPECT_EQ(monthly[23], std::make_pair(202903, Currency(433.50)));

  // The calculation's retirement rate.
  Mgr.Settings().SetRetireCOLA(3);
  act->SetPayoutCOLAMethod(racmRetireCOLA);
  EXPECT_EQ(Paid(*act, D(2028, 2, 29), D(2028, 3, 31)).back(), std::make_pair(202803, Currency(429.17)));
}

TEST_F(AnnuityTest, JointSurvivorReductionDoesNotCompound) {
  TRetireAnnuityIncomeAct* act = Annuity(rapfMonthly);
  act->SetPayoutTerm(raptJointLife);
  act->SetSurvivorReduction(40);
  EXPECT_DOUBLE_EQ(act->SurvivorFactor(), 0.6);
  std::vector<Currency> paid;
  TDateTime date = D(2027, 3, 31);
  for (int i = 0; i < 6; ++i, date = NextMonthLastDay(date)) {
    TRetireMonthPersonInfo month;
    month.Person = Client.get();
    month.Date = date;
    month.Update(PrevMonthLastDay(date));
    month.LivingStatus = i < 3 ? rlsBothAlive : rlsClientAlone;
    act->InitMonth(month);
    double taxable = 0;
    paid.push_back(act->RequestFunds(month, taxable));
  }
  EXPECT_EQ(paid, (std::vector<Currency>{0, 416.67, 416.67, 250, 250, 250}));
  EXPECT_EQ(act->PayoutPayment(), Currency(416.67));

  act->SetSurvivorReduction(150);
  EXPECT_EQ(act->SurvivorReduction(), 100);
  EXPECT_EQ(act->SurvivorFactor(), 0);
}

// An annuity's month row and step as the lane test compares them.
struct TLaneRow {
  TDateTime Date;
  int Days;
  double Age, Rate, Taxable;
  Currency Paid, Total, Balance, IncomeBase;
  bool operator==(const TLaneRow&) const = default;
};
void PrintTo(const TLaneRow& r, std::ostream* aOut) {
  *aOut << FormatDateTime("yyyy-mm-dd", r.Date) << " paid " << r.Paid.ToDouble() << " balance " << r.Balance.ToDouble();
}
struct TLaneStep {
  Currency Paid, ReRequested, ReRequestBalance;
  double Share;
  bool operator==(const TLaneStep&) const = default;
};
void PrintTo(const TLaneStep& s, std::ostream* aOut) { *aOut << "paid " << s.Paid.ToDouble() << " share " << s.Share; }

// The month loops pay a monthly payout's steady months themselves, through
// the lane the account opens (SteadyPayMonths): each case run both ways
// gives the same payments, taxed shares and rows, field by field, as the
// account's own steps; the lane leaves it the COLA month, a new living
// status, the payout's start and end and every other frequency.
TEST_F(AnnuityTest, SteadyMonthsThroughTheLaneAreTheAccountsOwn) {
  AddSpouse(D(1960, 5, 20), 65, 5, 75);  // dies in 2035, the client alone after
  struct Case {
    const char* Name;
    std::function<void(TRetireAnnuityIncomeAct&)> Shape;
    TDateTime First, Last;
    bool LanePays;
  } cases[] = {
      {"a life payout to the owner's last month", {}, D(2027, 3, 31), D(2052, 6, 30), true},
      {"a custom COLA", [](TRetireAnnuityIncomeAct& a) {
         a.SetPayoutCOLAMethod(racmCustom);
         a.SetPayoutCustomCOLA(2);
       },
       D(2027, 3, 31), D(2031, 6, 30), true},
      {"a joint payout reduced for the survivor", [](TRetireAnnuityIncomeAct& a) {
         a.SetPayoutTerm(raptJointLife);
         a.SetSurvivorReduction(40);
       },
       D(2027, 3, 31), D(2037, 6, 30), true},
      {"a period certain ending in the run", [](TRetireAnnuityIncomeAct& a) {
         a.SetPayoutTerm(raptPeriodCertain);
         a.SetPayoutYears(3);
       },
       D(2027, 3, 31), D(2031, 6, 30), true},
      {"a deferred start, partly taxed", [](TRetireAnnuityIncomeAct& a) {
         a.SetAvgAccumROR(6);
         a.SetStartMethod(rasmSpecificDate);
         a.SetStartDate(D(2028, 6, 15));
         a.SetTaxBasis(ratbPercentTaxed);
         a.SetPercentTaxed(35);
       },
       D(2027, 3, 31), D(2030, 6, 30), true},
      {"a payout of nothing", [](TRetireAnnuityIncomeAct& a) { a.SetPayoutPercent(0); }, D(2027, 3, 31),
       D(2028, 6, 30), true},
      {"a rider paying extra from its balance", [](TRetireAnnuityIncomeAct& a) {
         a.SetAnnuityClass(racLifetimeIncomeRider);
         a.SetAllowBalanceDist(true);
       },
       D(2027, 3, 31), D(2028, 6, 30), true},
      {"quarterly payments", [](TRetireAnnuityIncomeAct& a) { a.SetPayoutFreq(rapfQuarterly); }, D(2027, 3, 31),
       D(2029, 6, 30), false},
  };
  for (const Case& c : cases) {
    std::vector<TLaneRow> ownRows;
    std::vector<TLaneStep> ownSteps;
    for (const bool lane : {false, true}) {
      SCOPED_TRACE(lane ? "steady months through the lane" : "the account's own steps");
      TRetireAnnuityIncomeAct& act = *Annuity(rapfMonthly);
      if (c.Shape) c.Shape(act);
      test::TMonthHarness harness(Mgr);
      harness.Add(act);
      harness.SetPaySteadyMonths(lane);
      // An extra withdrawal in a month the lane pays lowers the balance the
      // later months carry (the rider alone allows it).
      if (act.AllowReRequest())
        harness.ReRequestAt(act, D(2027, 9, 30), test::TReRequest{rartUnrestrictedNeed, Currency(1000), 1});
      harness.Run(c.First, c.Last);
      std::vector<TLaneRow> rows;
      for (int i = 0; i < act.MonthlyValues().Count(); ++i) {
        const TActRetireMonth& row = *act.MonthlyValues().Items(i);
        rows.push_back({row.Date(), row.Days(), row.Age(), row.MonthlyRate(), row.PercentTaxable(),
                        row.Dist(rartRequired), row.TotalDist(), row.Balance(), row.IncomeBase()});
      }
      std::vector<TLaneStep> steps;
      for (const test::TMonthStep& step : harness.Steps(act))
        steps.push_back({step.Paid, step.ReRequested, step.ReRequestBalance, step.PercentTaxable});
      ASSERT_FALSE(steps.empty()) << c.Name;
      if (!lane) {
        ownRows = rows;
        ownSteps = steps;
        continue;
      }
      EXPECT_EQ(rows, ownRows) << c.Name;
      EXPECT_EQ(steps, ownSteps) << c.Name;
      EXPECT_EQ(harness.SteadyMonthsPaid(act) > 0, c.LanePays) << c.Name;
    }
  }
}

// A lane opened on a payout of nothing tells the tax-wise loop that its
// months book nothing at all only while the account holds no balance
// either, as HasBalance answers: a balance still to book (a rider, a return
// of principal) or a payment keeps the loop's own questions; a new run
// closes the lane, and with it the answer.
TEST_F(AnnuityTest, ALaneOfNothingBooksNothingOnlyWithoutABalance) {
  struct Case {
    const char* Name;
    std::function<void(TRetireAnnuityIncomeAct&)> Shape;
    bool BooksNothing;
  } cases[] = {
      {"a payout of nothing", [](TRetireAnnuityIncomeAct& a) { a.SetPayoutPercent(0); }, true},
      {"a payout of nothing with a return of principal",
       [](TRetireAnnuityIncomeAct& a) {
         a.SetPayoutPercent(0);
         a.SetReturnOfPrincipal(true);
       },
       false},
      {"a rider paying nothing",
       [](TRetireAnnuityIncomeAct& a) {
         a.SetPayoutPercent(0);
         a.SetAnnuityClass(racLifetimeIncomeRider);
       },
       false},
      {"a payout", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRetireAnnuityIncomeAct& act = *Annuity(rapfMonthly);
    if (c.Shape) c.Shape(act);
    test::TMonthHarness harness(Mgr);
    harness.Add(act);
    harness.SetPaySteadyMonths(true);
    harness.Run(D(2027, 3, 31), D(2028, 6, 30));
    ASSERT_GT(harness.SteadyMonthsPaid(act), 0);
    const TSteadyPayMonths& lane = *act.SteadyPayMonths();
    ASSERT_TRUE(lane.IsOpen());
    EXPECT_EQ(lane.BooksNothing(), c.BooksNothing);
    EXPECT_EQ(lane.BooksNothing(), !act.HasBalance() && !(harness.Steps(act).back().Paid > Currency()));
    act.BeforeProjection();
    EXPECT_FALSE(lane.IsOpen());
    EXPECT_FALSE(lane.BooksNothing());
  }
}

// In a run the account is known clean in, a payout month's start only
// carries the balance and the income base into its row. Each case's rows,
// field by field, and payments must be the ones the account's steps make
// outside any run, which work every month out in full: a payout from
// retirement, a deferred start growing until it, and an income base that
// grows until a deferred start and is carried after it.
TEST_F(AnnuityTest, APayoutMonthOfARunCarriesWhatTheAccountsFullStepsDo) {
  struct Case {
    const char* Name;
    std::function<void(TRetireAnnuityIncomeAct&)> Shape;
  } cases[] = {
      {"a payout from retirement", {}},
      {"a deferred start",
       [](TRetireAnnuityIncomeAct& a) {
         a.SetAvgAccumROR(6);
         a.SetStartMethod(rasmSpecificDate);
         a.SetStartDate(D(2028, 6, 15));
       }},
      {"an income base until a deferred start",
       [](TRetireAnnuityIncomeAct& a) {
         a.SetAnnuityClass(racLifetimeIncomeRider);
         a.SetAvgAccumROR(4);
         a.SetHasIncomeBaseBalance(true);
         a.IncomeBase().SetCurrBalance(Currency(120000));
         a.IncomeBase().SetROR(5);
         a.IncomeBase().SetSimpleROR(false);
         a.IncomeBase().SetInterestAccuralFreq(raiafMonthly);
         a.SetStartMethod(rasmSpecificDate);
         a.SetStartDate(D(2029, 2, 15));
       }},
  };
  const auto rowsOf = [](const TRetireAnnuityIncomeAct& aAct) {
    std::vector<TLaneRow> rows;
    for (const TActRetireMonth* row : aAct.MonthlyValues())
      rows.push_back({row->Date(), row->Days(), row->Age(), row->MonthlyRate(), row->PercentTaxable(),
                      row->Dist(rartRequired), row->TotalDist(), row->Balance(), row->IncomeBase()});
    return rows;
  };
  const TDateTime first = D(2027, 3, 31), last = D(2031, 6, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRetireAnnuityIncomeAct& act = *Annuity(rapfMonthly);
    if (c.Shape) c.Shape(act);
    // Outside a run: the manager does not calculate.
    act.ResetRequests();
    act.BeforeProjection();
    std::vector<Currency> ownPaid;
    for (TDateTime date = first; date <= last; date = NextMonthLastDay(date)) {
      TRetireMonthPersonInfo month;
      month.Person = Client.get();
      month.Date = date;
      month.Update(PrevMonthLastDay(date));
      act.InitMonth(month);
      double taxable = 0;
      ownPaid.push_back(act.RequestFunds(month, taxable));
    }
    const std::vector<TLaneRow> own = rowsOf(act);
    test::TMonthHarness harness(Mgr);
    harness.Add(act);
    harness.Run(first, last);
    std::vector<Currency> runPaid;
    for (const test::TMonthStep& step : harness.Steps(act)) runPaid.push_back(step.Paid);
    EXPECT_EQ(rowsOf(act), own);
    EXPECT_EQ(runPaid, ownPaid);
    EXPECT_GT(std::count_if(ownPaid.begin(), ownPaid.end(), [](Currency aPaid) { return aPaid > Currency(); }), 20);
  }
}

TEST_F(AnnuityTest, StartWaitsForTheCreditingMonth) {
  Client->SetDOB(D(1958, 3, 10));  // retired: the retirement is this month's end
  TRetireAnnuityIncomeAct* act = Annuity(rapfMonthly);
  act->SetStartMethod(rasmSpecificDate);
  act->SetStartDate(D(2030, 5, 15));
  act->SetIntAccuralFreq(raiafAnnually);
  act->SetIntAccuralMonth(2);
  EXPECT_EQ(act->DistStartDate(), D(2031, 3, 31));
  act->SetStartDate(D(2030, 3, 10));
  EXPECT_EQ(act->DistStartDate(), D(2030, 3, 31));
  act->SetWaitForAccrualMonth(false);
  act->SetStartDate(D(2030, 5, 15));
  EXPECT_EQ(act->DistStartDate(), D(2030, 5, 31));
  // With an income base its crediting decides.
  act->SetWaitForAccrualMonth(true);
  act->SetIntAccuralFreq(raiafMonthly);
  act->SetHasIncomeBaseBalance(true);
  act->IncomeBase().SetInterestAccuralFreq(raiafAnnually);
  act->IncomeBase().SetInterestAccuralMonth(0);
  EXPECT_EQ(act->DistStartDate(), D(2031, 1, 31));
  // A start before the payout person's retirement starts at the retirement.
  act->SetWaitForAccrualMonth(false);
  act->SetStartDate(D(1950, 1, 1));
  EXPECT_EQ(act->DistStartDate(), D(2025, 6, 30));
  act->SetStartMethod(rasmSpousesAge);
  EXPECT_THROW(act->DistStartDate(), EKIVUException);
}

TEST_F(AnnuityTest, DeferredPayoutGrowsUntilTheStart) {
  Client->SetDOB(D(1958, 3, 10));  // retired: the retirement is this month's end
  TRetireAnnuityIncomeAct* act = Annuity(rapfMonthly);
  act->SetAvgAccumROR(6);
  act->SetStartMethod(rasmSpecificDate);
  act->SetStartDate(D(2028, 6, 15));
  EXPECT_TRUE(act->HasBalance());
  EXPECT_EQ(act->PayoutValue(), Currency());  // not known before the start month
  const Currency atRetirement = act->PayoutBalance();
  const Payments paid = Paid(*act, D(2025, 6, 30), D(2028, 7, 31));
  ASSERT_EQ(paid.size(), 2u);
  EXPECT_EQ(paid[0].first, 202806);
  // Three years of monthly growth at the effective monthly rate.
  const Currency balance = act->MonthlyValues().Items(35)->Balance();
  EXPECT_NEAR(balance.ToDouble(), atRetirement.ToDouble() * std::pow(1.06, 3), 1.0);
  EXPECT_EQ(act->MonthlyValues().Items(36)->Balance() + paid[0].second, balance);
  EXPECT_EQ(paid[0].second, Currency(std::round(balance.ToDouble() * 0.05 / 12 * 100) / 100));
  EXPECT_EQ(act->PayoutValue(), paid[0].second * 12.0);
}

// The bookings ask every account, through the account's common face,
// whether its income base stands in for its balance: an annuity with an
// income base does so until a start after retirement, and no other does.
TEST_F(AnnuityTest, IncomeBaseIsDeferredUntilAStartAfterRetirement) {
  TRetireAnnuityIncomeAct* act = Annuity(rapfMonthly);
  act->SetStartMethod(rasmSpecificDate);
  act->SetStartDate(D(2030, 6, 15));
  const TRetireAccount& asked = *act;
  EXPECT_FALSE(asked.IncomeBaseDeferred(D(2028, 1, 31)));  // no income base
  act->SetHasIncomeBaseBalance(true);
  EXPECT_TRUE(asked.IncomeBaseDeferred(D(2028, 1, 31)));
  EXPECT_TRUE(asked.IncomeBaseDeferred(D(2030, 6, 30)));
  EXPECT_FALSE(asked.IncomeBaseDeferred(D(2030, 7, 31)));
  act->SetStartDate(D(2026, 6, 15));  // before retirement
  EXPECT_FALSE(asked.IncomeBaseDeferred(D(2026, 1, 31)));
}

TEST_F(AnnuityTest, RiderStaysARiderAndMayPayFromItsBalance) {
  TRetireAnnuityIncomeAct* act = Annuity(rapfMonthly);
  act->SetAnnuityClass(racLifetimeIncomeRider);
  act->SetAllowBalanceDist(true);
  act->Calculate();
  EXPECT_EQ(act->AnnuityClass(), racLifetimeIncomeRider);
  EXPECT_TRUE(act->HasBalance());
  EXPECT_TRUE(act->AllowReRequest());
  TMemIniFile ini;
  act->SaveToINIFile(ini);
  EXPECT_EQ(ini.ReadString("Main", "AnnuityClass", ""), "1");

  test::TMonthHarness run(Mgr);
  run.Add(*act);
  run.ReRequestAt(*act, D(2027, 5, 31), test::TReRequest{rartUnrestrictedNeed, Currency(1000), 1});
  run.Run(D(2027, 3, 31), D(2027, 7, 31));
  // 100,000 less two payments, then less the extra 1,000 and the later payments.
  EXPECT_EQ(run.Step(*act, 2027, 5)->ReRequested, Currency(1000));
  EXPECT_EQ(run.Step(*act, 2027, 5)->ReRequestBalance, Currency(100000 - 2 * 416.67 - 1000));

  act->SetAnnuityClass(racIncomeAnnuity);
  EXPECT_FALSE(act->AllowReRequest());
  EXPECT_FALSE(act->HasBalance());
  act->SetReturnOfPrincipal(true);
  EXPECT_TRUE(act->HasBalance());
}

TEST_F(AnnuityTest, TermsAndTaxes) {
  TRetireAnnuityIncomeAct* act = Annuity(rapfMonthly);
  EXPECT_EQ(act->DistRequestEndDate(), D(2052, 3, 31));
  act->SetPayoutTerm(raptPeriodCertain);
  act->SetPayoutYears(10);
  EXPECT_EQ(act->DistRequestEndDate(), D(2037, 2, 28));
  act->SetPayoutTerm(raptSingleLifePeriodCertain);
  act->SetPayoutYears(30);
  EXPECT_EQ(act->DistRequestEndDate(), D(2057, 2, 28));
  EXPECT_THROW(act->SetPayoutYears(-1), EPensionRangeException);
  EXPECT_THROW(act->SetCurrBalance(Currency(-1)), EPensionRangeException);
  EXPECT_THROW(act->SetIntAccuralMonth(12), EPensionRangeException);

  act->SetTaxBasis(ratbPercentTaxed);
  act->SetPercentTaxed(35);
  EXPECT_DOUBLE_EQ(act->TaxableFraction(), 0.35);
  // What the withdrawal ordering reads.
  IRetireActDistOptions* options = Supports<IRetireActDistOptions>(static_cast<TRetireAccount*>(act));
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->TaxMethod(), rstbAboveCost);
  EXPECT_EQ(options->PayoutMethod(), rpmDollarCOLA);
  EXPECT_EQ(options->RetireBalance(), Currency(100000));
  EXPECT_EQ(options->ActID(), 3);
  EXPECT_EQ(options->Account(), act);
  test::TMonthHarness run(Mgr);
  run.Add(*act);
  run.Run(D(2027, 3, 31), D(2027, 4, 30));
  EXPECT_DOUBLE_EQ(run.Step(*act, 2027, 4)->PercentTaxable, 0.35);
  act->SetTaxBasis(ratbTaxFree);
  EXPECT_FALSE(act->IsTaxable());
  EXPECT_EQ(act->TaxableFraction(), 0);
}

TEST_F(AnnuityTest, IniTextRoundTrip) {
  test::TTestPerson& spouse = AddSpouse(D(1964, 5, 1), 65, 5, 92);
  TRetireAnnuityIncomeAct* act = Annuity(rapfSemiAnnually, 4.5);
  act->SetAnnuityClass(racLifetimeIncomeRider);
  act->SetInitAccumROR(7);
  act->SetAvgAccumROR(4.25);
  act->SetAccumROREndMethod(raiemDate);
  act->SetInitAccumRORDate(D(2029, 12, 31));
  act->SetIntAccuralFreq(raiafAnnually);
  act->SetIntAccuralMonth(8);
  act->SetAnuityOwner(csSpouse);
  act->SetStartMethod(rasmSpecificDate);
  act->SetStartDate(D(2030, 5, 15));
  act->SetSurvivorReduction(25);
  act->SetPayoutCOLAMethod(racmCustom);
  act->SetPayoutCustomCOLA(1.5);
  act->SetPayoutDollarMonthly(Currency(1234.56));
  act->SetTaxModel(aitmCapitalGains);
  act->SetHasIncomeBaseBalance(true);
  act->IncomeBase().SetCurrBalance(Currency(150000));
  act->IncomeBase().SetROR(5);
  act->IncomeBase().SetSimpleROR(false);
  act->IncomeBase().SetInitROREndMethod(raiemYears);
  act->IncomeBase().SetInitRORNumYears(Currency(2.5));
  EXPECT_EQ(act->Person(), &spouse);

  TMemIniFile ini;
  act->SaveToINIFile(ini);
  EXPECT_EQ(ini.ReadString("Distribution", "StartDate", ""), "2030-05-15");
  EXPECT_EQ(ini.ReadString("Accumulation", "InitAccumRORDate", ""), "2029-12-31");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Main", "Accumulation", "Distribution", "IncomeBase"}));

  TRetireAnnuityIncomeAct* copy = Acts.AddAccount(4);
  copy->LoadFromINIFile(ini);
  EXPECT_TRUE(copy->Dirty());
  TMemIniFile again;
  copy->SaveToINIFile(again);
  EXPECT_EQ(again.SaveToText(), ini.SaveToText());
  EXPECT_EQ(copy->Person(), &spouse);
  EXPECT_EQ(copy->TaxModel(), aitmCapitalGains);

  // Assign copies the same settings.
  TRetireAnnuityIncomeAct* assigned = Acts.AddAccount(5);
  assigned->Assign(*act);
  TMemIniFile third;
  assigned->SaveToINIFile(third);
  EXPECT_EQ(third.SaveToText(), ini.SaveToText());
  EXPECT_EQ(assigned->Name(), "SPIA");
}

TEST_F(AnnuityTest, IniTextReadRules) {
  TMemIniFile ini;
  ini.LoadFromText(
      "[Distribution]\nPayoutFreq=7\nPayoutTerm=-1\nStartDate=5/15/2030\nSurvivorReduction=150\n"
      "[Accumulation]\nAccumROREndMethod=5\nInitAccumRORDate=47482\n[IncomeBase]\nHasIncomeBaseBalance=1\n");
  TRetireAnnuityIncomeAct* act = Acts.AddAccount(1);
  act->LoadFromINIFile(ini);
  EXPECT_EQ(act->PayoutFreq(), rapfMonthly);
  EXPECT_EQ(act->PayoutTerm(), raptSingleLife);
  EXPECT_EQ(act->StartAge(), 72.0);
  EXPECT_EQ(act->StartDate(), D(2030, 5, 15));
  EXPECT_EQ(act->InitAccumRORDate(), 47482);
  EXPECT_EQ(act->AccumROREndMethod(), raiemDate);
  EXPECT_TRUE(act->ActiveSetting());
  EXPECT_TRUE(act->WaitForAccrualMonth());
  EXPECT_EQ(act->PayoutYears(), 1);
  EXPECT_EQ(act->IncomeBase().InitROREndMethod(), raiemNA);
  EXPECT_TRUE(act->IncomeBase().SimpleROR());
  // A stored reduction beyond 100 % is kept, and pays nothing to the survivor.
  EXPECT_EQ(act->SurvivorReduction(), 150);
  EXPECT_EQ(act->SurvivorFactor(), 0);

  // Reading notifies nobody.
  int changes = 0;
  struct Counter {
    int* Count;
    void Changed(TKIVUObject*) { ++*Count; }
  } counter{&changes};
  Client->SetOnAccountChanged(TNotifyEvent::Of<&Counter::Changed>(&counter));
  act->LoadFromINIFile(ini);
  EXPECT_EQ(changes, 0);
  act->SetPayoutPercent(3);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kivu
