// A defined-benefit account paid month by month the way the projection asks
// it: the zero first month, COLA months, the minimum payment, guarantee
// periods, the one-time adjustment, survivor shares, deferred starts, the
// lifetime value of an option and a script's unusable balance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/accounts/month_harness.h"
#include "pension/db_cola_config.h"
#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "pension/scripted_db_account.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_exceptions.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

using test::PensionHousehold;
using test::TScriptedDBAccount;
using test::TMonthHarness;

class DBPaymentsTest : public ::testing::Test {
public:
  PensionHousehold H;
  TRetirePerson& P = *H.Client;

  DBPaymentsTest() {
    P.SetYOSMethod(rymDateYOS);
    P.SetYOSDate(EncodeDate(2100, 1, 1));
    P.SetYOSThroughDate(20);
  }
  // A plan paying aMonthly from the retirement, shaped by aShape; the
  // account's script-set values come from aScripted.
  TScriptedDBAccount& Account(double aMonthly, std::function<void(TDBPlan&)> aShape = {},
                                    std::function<void(TDBAccount&)> aScripted = {}) {
    H.Plans[970] = [=] {
      std::unique_ptr<TDBPlan> plan = PensionHousehold::DBPlan(970, dbcmYOSFlat, [](TDBCrediting& r) {
        r.AddYOSCrediting(40, 2);
      });
      if (aShape) aShape(*plan);
      return plan;
    };
    P.SetOnGetPensionAct(
        [this](TRetirePerson& aPerson, int, TPensionPlanType aType, std::unique_ptr<TPensionAccount>& aAct) {
          if (aType == pptDB) aAct = std::make_unique<TScriptedDBAccount>(&H.Mgr, &aPerson);
        });
    P.SetPlanID(0);
    P.SetPlanID(970);
    auto& act = static_cast<TScriptedDBAccount&>(*P.DBAct());
    act.OnAfterValue = aScripted;
    act.SetPrePenaltyValue(Currency(aMonthly * 12));
    return act;
  }
  static void AddSurvivorOption(TDBPlan& aPlan, double aClientPercent, double aFactor) {
    TDBPlanOption* o = aPlan.Options().Add(1, 1, "Joint", "", aClientPercent, 50, dbspmReducedOption, 0, false);
    o->Table().SetRequiresSpouseDOB(false);
    o->Table().ClientAges() = {60, 70};
    o->Table().Grid() = {{static_cast<float>(aFactor)}, {static_cast<float>(aFactor)}};
  }
  std::vector<Currency> Paid(TMonthHarness& aHarness, TDBAccount& aAct) {
    std::vector<Currency> paid;
    for (const test::TMonthStep& step : aHarness.Steps(aAct)) paid.push_back(step.Paid);
    return paid;
  }
  static Currency M(double aValue) { return Currency(aValue); }
};

TEST_F(DBPaymentsTest, MonthByMonth) {
  struct Case {
    const char* Name;
    double Monthly;
    std::function<void(DBPaymentsTest&)> Setup;
    std::function<void(TDBPlan&)> Shape;
    std::function<void(TDBAccount&)> Scripted;
    TDateTime Last;
    // Payments from the first month (the distribution start) on.
    std::vector<Currency> Expected;
  } cases[] = {
      {"compound COLA in January only", 1000, {},
       [](TDBPlan& p) {
         p.COLA().SetMethod(comCompound);
         p.COLA().SetRate(2);
         p.COLA().SetMonth(1);
       },
       {}, EncodeDate(2028, 2, 1),
       {M(0), M(1000), M(1000), M(1000), M(1000), M(1000), M(1020), M(1020)}},
      {"first COLA prorated: retired in March, COLA in July", 1000,
       [](DBPaymentsTest& t) {
         t.P.SetRetireMonth(3);
         t.H.Mgr.Settings().SetRetireCOLA(3);
       },
       [](TDBPlan& p) {
         p.COLA().SetMethod(comInflation);
         p.COLA().SetMonth(7);
         p.COLA().SetProrate(true);
       },
       {}, EncodeDate(2028, 8, 1), {M(0), M(1000), M(1000), M(1000), M(1010), M(1010)}},
      {"minimum payment", 450, [](DBPaymentsTest& t) { t.P.SetRetireMonth(7); }, {}, [](TDBAccount& a) { a.MinMonthlyValue = Currency(500); },
       EncodeDate(2027, 9, 1), {M(0), M(500), M(500)}},
      {"supplement until 63", 1000, {}, {},
       [](TDBAccount& a) {
         a.SetSSOffsetValue(Currency(300));
         a.SSOffsetAge = 63;
       },
       EncodeDate(2028, 8, 1),
       {M(0), M(1300), M(1300), M(1300), M(1300), M(1300), M(1300), M(1300), M(1300), M(1300), M(1300), M(1300),
        M(1000), M(1000)}},
  };
  for (const Case& c : cases) {
    if (c.Setup) c.Setup(*this);
    TDBAccount& act = Account(c.Monthly, c.Shape, c.Scripted);
    TMonthHarness harness(H.Mgr);
    harness.Add(act);
    harness.Run(act.CalcedRetireDate(), c.Last);
    EXPECT_EQ(Paid(harness, act), c.Expected) << c.Name;
    // The minimum tops up the payment, not the benefit in force.
    if (c.Monthly == 450) EXPECT_EQ(act.CurrentMonthlyValue(), Currency(450));
  }

}

// Most months only repeat the last payment; each thing that moves a payment
// between such months must still be seen in its month, and every month's
// row must carry what the month paid.
TEST_F(DBPaymentsTest, EachMonthsRowCarriesWhatThePaymentRulesGaveIt) {
  struct Case {
    const char* Name;
    std::function<void(TDBPlan&)> Shape;
    std::function<void(TDBAccount&)> Scripted;
    int Year, Month;
    Currency Expected;
  } cases[] = {
      {"a payment hook raising every month", [](TDBPlan& p) {
         p.CustomPensionCalcs().AddCalc(cpcAfterRequestFunds, true,
                                        "var Date, Requested, Granted, Balance, Status, YearsRetired, aCurrAge;\n"
                                        "procedure Calculate;\nbegin\n  Granted := Granted + 10;\nend;",
                                        nullptr);
       },
       {}, 2028, 12, M(1000 + 10 * 17)},
      {"the minimum over a COLA raise", [](TDBPlan& p) {
         p.COLA().SetMethod(comCompound);
         p.COLA().SetRate(10);
         p.COLA().SetMonth(3);
       },
       [](TDBAccount& a) { a.MinMonthlyValue = Currency(1050); }, 2028, 2, M(1050)},
      {"the COLA raise past the minimum", [](TDBPlan& p) {
         p.COLA().SetMethod(comCompound);
         p.COLA().SetRate(10);
         p.COLA().SetMonth(3);
       },
       [](TDBAccount& a) { a.MinMonthlyValue = Currency(1050); }, 2028, 4, M(1100)},
      {"the supplement's last month", {},
       [](TDBAccount& a) {
         a.SetSSOffsetValue(Currency(300));
         a.SSOffsetAge = 63;
       },
       2028, 6, M(1300)},
      {"after the supplement", {},
       [](TDBAccount& a) {
         a.SetSSOffsetValue(Currency(300));
         a.SSOffsetAge = 63;
       },
       2028, 8, M(1000)},
      {"the month after the one-time adjustment", {},
       [](TDBAccount& a) {
         a.SetPensionAdjValue(Currency(-100));
         a.PensionAdjAge = 63;
       },
       2028, 9, M(900)},
  };
  // Each case also with the steady months paid through the lane the account
  // keeps for the month loops: the same payments, taxed shares and rows,
  // field by field, as its own steps make.
  struct TRow {
    TDateTime Date;
    int Days;
    double Age, Rate, Taxable;
    Currency Paid, Balance;
    bool operator==(const TRow&) const = default;
  };
  for (const Case& c : cases) {
    std::vector<TRow> own;
    std::vector<double> ownShares;
    for (const bool lane : {false, true}) {
      SCOPED_TRACE(lane ? "steady months through the lane" : "the account's own steps");
      TDBAccount& act = Account(1000, c.Shape, c.Scripted);
      TMonthHarness harness(H.Mgr);
      harness.Add(act);
      harness.SetPaySteadyMonths(lane);
      harness.Run(act.CalcedRetireDate(), EncodeDate(2029, 1, 1));
      ASSERT_NE(harness.Step(act, c.Year, c.Month), nullptr) << c.Name;
      EXPECT_EQ(harness.Step(act, c.Year, c.Month)->Paid, c.Expected) << c.Name;
      const TActRetireMonths& rows = act.OptionMonthlyValues(act.ActiveOptionIdx());
      const std::vector<test::TMonthStep> steps = harness.Steps(act);
      ASSERT_EQ(static_cast<size_t>(rows.Count()), steps.size()) << c.Name;
      std::vector<TRow> run;
      std::vector<double> shares;
      for (size_t i = 0; i < steps.size(); ++i) {
        const TActRetireMonth& row = *rows.Items(static_cast<int>(i));
        EXPECT_EQ(row.Dist(rartRequired), steps[i].Paid) << c.Name << " month " << i;
        run.push_back({row.Date(), row.Days(), row.Age(), row.MonthlyRate(), row.PercentTaxable(),
                       row.Dist(rartRequired), row.Balance()});
        shares.push_back(steps[i].PercentTaxable);
      }
      if (!lane) {
        own = run;
        ownShares = shares;
        continue;
      }
      EXPECT_EQ(run, own) << c.Name;
      EXPECT_EQ(shares, ownShares) << c.Name;
      // A payment hook keeps every month the account's own.
      const bool hook = std::string(c.Name).find("hook") != std::string::npos;
      EXPECT_EQ(harness.SteadyMonthsPaid(act) > 0, !hook) << c.Name;
    }
  }
}

// A COLA month is worked out by the account itself; when it leaves nothing
// pending the months after it pay through the lane from the very next one,
// the same as the account's own steps pay them. A supplement or a one-time
// adjustment still to come keeps the next month the account's own.
TEST_F(DBPaymentsTest, TheMonthAfterACOLAMonthPaysThroughTheLaneWhenNothingIsPending) {
  const auto cola = [](TDBPlan& p) {
    p.COLA().SetMethod(comCompound);
    p.COLA().SetRate(3);
    p.COLA().SetMonth(1);
  };
  struct Case {
    const char* Name;
    std::function<void(TDBAccount&)> Scripted;
    // Whether February 2029, after the COLA month, is paid through the lane.
    bool LanePaysFebruary;
  } cases[] = {
      {"nothing pending", {}, true},
      {"a minimum above the raised payment", [](TDBAccount& a) { a.MinMonthlyValue = Currency(1200); }, true},
      {"a supplement until 64",
       [](TDBAccount& a) {
         a.SetSSOffsetValue(Currency(300));
         a.SSOffsetAge = 64;
       },
       false},
      {"a one-time adjustment at 64",
       [](TDBAccount& a) {
         a.SetPensionAdjValue(Currency(-100));
         a.PensionAdjAge = 64;
       },
       false},
  };
  for (const Case& c : cases) {
    std::vector<Currency> own;
    int lanePaid[2] = {0, 0};
    for (const bool lane : {false, true}) {
      for (int last = 0; last < 2; ++last) {
        TDBAccount& act = Account(1000, cola, c.Scripted);
        TMonthHarness harness(H.Mgr);
        harness.Add(act);
        harness.SetPaySteadyMonths(lane);
        harness.Run(act.CalcedRetireDate(), EncodeDate(2029, 1 + last, 1));
        if (!lane) {
          if (last == 1) own = Paid(harness, act);
          continue;
        }
        lanePaid[last] = harness.SteadyMonthsPaid(act);
        if (last == 1) {
          EXPECT_EQ(Paid(harness, act), own) << c.Name;
        }
      }
    }
    EXPECT_EQ(lanePaid[1] - lanePaid[0], c.LanePaysFebruary ? 1 : 0) << c.Name;
  }
}

// A COLA month reached from steady months takes a short path of its own;
// it must pay, write and leave in force what the general path does, which
// a payment hook that changes nothing keeps every month on: the same
// payments, rows and benefit over several COLAs, a minimum above the
// raised payments or passed by them, and a first COLA prorated.
TEST_F(DBPaymentsTest, ACOLAMonthAfterSteadyMonthsIsTheGeneralPathsOwn) {
  H.Mgr.Settings().SetRetireCOLA(3);
  const std::string unchanged =
      "var Date, Requested, Granted, Balance, Status, YearsRetired, aCurrAge;\n"
      "procedure Calculate;\nbegin\n  Granted := Granted + 0;\nend;";
  const auto compound = [](TDBPlan& p) {
    p.COLA().SetMethod(comCompound);
    p.COLA().SetRate(2);
    p.COLA().SetMonth(1);
  };
  struct Case {
    const char* Name;
    std::function<void(TDBPlan&)> COLA;
    double Minimum;
  } cases[] = {
      {"a compound COLA", compound, 0},
      {"a minimum above the raised payments", compound, 1080},
      {"a minimum the raises pass", compound, 1010},
      {"a first COLA prorated",
       [](TDBPlan& p) {
         p.COLA().SetMethod(comInflation);
         p.COLA().SetMonth(7);
         p.COLA().SetProrate(true);
       },
       0},
  };
  struct TRow {
    TDateTime Date;
    int Days;
    double Age, Rate, Taxable;
    Currency Paid, Balance;
    bool operator==(const TRow&) const = default;
  };
  for (const Case& c : cases) {
    std::vector<Currency> paid[2];
    std::vector<TRow> rows[2];
    Currency benefit[2];
    for (const bool hook : {false, true}) {
      SCOPED_TRACE(hook ? "a hook changing nothing" : "no hook");
      TDBAccount& act = Account(
          1000,
          [&](TDBPlan& p) {
            c.COLA(p);
            p.CustomPensionCalcs().AddCalc(cpcAfterRequestFunds, hook, unchanged, nullptr);
          },
          [&c](TDBAccount& a) { a.MinMonthlyValue = Currency(c.Minimum); });
      TMonthHarness harness(H.Mgr);
      harness.Add(act);
      harness.Run(act.CalcedRetireDate(), EncodeDate(2031, 3, 1));
      paid[hook] = Paid(harness, act);
      for (const TActRetireMonth* row : act.OptionMonthlyValues(act.ActiveOptionIdx()))
        rows[hook].push_back({row->Date(), row->Days(), row->Age(), row->MonthlyRate(), row->PercentTaxable(),
                              row->Dist(rartRequired), row->Balance()});
      benefit[hook] = act.CurrentMonthlyValue();
    }
    EXPECT_EQ(paid[false], paid[true]) << c.Name;
    EXPECT_EQ(rows[false], rows[true]) << c.Name;
    EXPECT_EQ(benefit[false], benefit[true]) << c.Name;
    // Several COLAs raised the benefit, the minimum aside.
    EXPECT_GT(benefit[false], Currency(1050)) << c.Name;
  }
}

// A steady month takes the option's script and the plan's hook as an earlier
// month of the run found them: a hook switched on or off between two runs,
// with nothing else told, is seen in every month of the next run.
TEST_F(DBPaymentsTest, AHookSwitchedBetweenRunsIsSeenInTheNextRun) {
  const std::string raise =
      "var Date, Requested, Granted, Balance, Status, YearsRetired, aCurrAge;\n"
      "procedure Calculate;\nbegin\n  Granted := Granted + 10;\nend;";
  struct Case {
    const char* Name;
    bool HookFirst;
    bool HookThen;
  } cases[] = {
      {"switched on", false, true},
      {"switched off", true, false},
      {"left on", true, true},
      {"left off", false, false},
  };
  const auto FreshPaid = [&](bool aHook) {
    TDBAccount& fresh = Account(1000, [&raise, aHook](TDBPlan& p) {
      p.CustomPensionCalcs().AddCalc(cpcAfterRequestFunds, aHook, raise, nullptr);
    });
    TMonthHarness harness(H.Mgr);
    harness.Add(fresh);
    harness.Run(fresh.CalcedRetireDate(), EncodeDate(2029, 1, 1));
    return Paid(harness, fresh);
  };
  for (const Case& c : cases) {
    TDBAccount& act = Account(1000, [&raise](TDBPlan& p) {
      p.CustomPensionCalcs().AddCalc(cpcAfterRequestFunds, true, raise, nullptr);
    });
    TCustomPensionCalc* hook = act.Plan()->CustomPensionCalcs().ByType(cpcAfterRequestFunds, false);
    ASSERT_NE(hook, nullptr) << c.Name;
    const auto run = [&] {
      TMonthHarness harness(H.Mgr);
      harness.Add(act);
      harness.Run(act.CalcedRetireDate(), EncodeDate(2029, 1, 1));
      return Paid(harness, act);
    };
    hook->SetActive(c.HookFirst);
    const std::vector<Currency> first = run();
    hook->SetActive(c.HookThen);
    const std::vector<Currency> then = run();

    // Each run month by month as an account that ran only with the hook as
    // it was then.
    EXPECT_EQ(first, FreshPaid(c.HookFirst)) << c.Name;
    EXPECT_EQ(then, FreshPaid(c.HookThen)) << c.Name;
  }
  // The hook moves the payments, so the runs above tell the two apart.
  EXPECT_NE(FreshPaid(true), FreshPaid(false));
}

TEST_F(DBPaymentsTest, TheAccountsOwnCOLAReplacesThePlans) {
  H.Mgr.Settings().SetRetireCOLA(4);
  TDBAccount& act = Account(1000, [](TDBPlan& p) {
    p.COLA().SetAllowOverride(true);
    p.COLA().SetMethod(comCompound);
    p.COLA().SetRate(2);
    p.COLA().SetMonth(1);
  });
  TDBCOLAConfig& cola = act.COLA();
  cola.SetOverrideCOLA(true);
  struct Case {
    const char* Name;
    TDBCustomCOLAMethod Method;
    double Fixed;
    double Max;
    std::uint8_t Frequency;
    int Year;
    double Expected;
  } cases[] = {
      {"none", dbccmNoCOLA, 3, 0, 0, 2028, 1000},
      {"fixed compound", dbccmFixedRateCompound, 3, 0, 0, 2028, 1030},
      {"fixed simple, on the base of 800", dbccmFixedRateSimple, 3, 0, 0, 2028, 1024},
      {"inflation capped at 3 %", dbccmInflation, 0, 3, 0, 2028, 1030},
      {"every other year: the second year", dbccmFixedRateCompound, 3, 0, 1, 2029, 1030},
      {"every other year: not the first", dbccmFixedRateCompound, 3, 0, 1, 2028, 1000},
      {"every third year", dbccmFixedRateCompound, 3, 0, 2, 2030, 1030},
  };
  for (const Case& c : cases) {
    cola.SetMethod(c.Method);
    cola.SetFixedRate(c.Fixed);
    cola.SetMaxCOLA(c.Max);
    cola.SetFrequency(c.Frequency);
    act.Calculate();
    EXPECT_EQ(act.ApplyCOLA(c.Year, 1, EncodeDate(c.Year, 1, 31), 100, 63, M(1000), M(800)), M(c.Expected)) << c.Name;
  }
  // Outside the COLA month nothing changes.
  EXPECT_EQ(act.ApplyCOLA(2030, 2, EncodeDate(2030, 2, 28), 100, 63, M(1000), M(800)), M(1000));
}

TEST_F(DBPaymentsTest, AGuaranteedPrimaryOptionPaysTheSpouseUntilTheGuaranteeEnds) {
  H.AddSpouse();
  P.SetRetireLifeExpectAgeData(63);
  TDBAccount& act = Account(1000, [](TDBPlan& p) { p.PrimaryOption().SetGuaranteeCount(120); });
  TMonthHarness harness(H.Mgr);
  harness.Add(act);
  harness.Run(act.CalcedRetireDate(), EncodeDate(2037, 12, 1));
  const std::vector<Currency> paid = Paid(harness, act);
  ASSERT_GT(paid.size(), 121u);
  EXPECT_EQ(harness.CurrentMonth(act), nullptr);
  EXPECT_EQ(paid[30], M(1000));   // the spouse alone, within the guarantee
  EXPECT_EQ(paid[118], M(1000));  // 118 rows before it
  EXPECT_EQ(paid[119], M(0));
  EXPECT_EQ(paid[121], M(0));
}

TEST_F(DBPaymentsTest, TheOneTimeAdjustmentLowersTheClientAlonePaymentOnce) {
  TDBAccount& act = Account(1000, {}, [](TDBAccount& a) {
    a.SetPensionAdjValue(Currency(-100));
    a.PensionAdjAge = 65;
  });
  TMonthHarness harness(H.Mgr);
  harness.Add(act);
  harness.Run(act.CalcedRetireDate(), EncodeDate(2030, 12, 1));
  EXPECT_EQ(harness.Step(act, 2030, 6)->Paid, M(1000));
  EXPECT_EQ(harness.Step(act, 2030, 7)->Paid, M(900));
  EXPECT_EQ(harness.Step(act, 2030, 12)->Paid, M(900));
}

TEST_F(DBPaymentsTest, ASurvivorOptionWithAFullClientShareKeepsPayingTheClient) {
  TRetirePerson& spouse = H.AddSpouse();
  spouse.SetRetireLifeExpectAgeData(63);
  TDBAccount& act = Account(1000, [](TDBPlan& p) { AddSurvivorOption(p, 100, 0.9); });
  act.SetActiveOptionIdx(1);
  ASSERT_EQ(act.ActiveOptionIdx(), 1);
  TMonthHarness harness(H.Mgr);
  harness.Add(act);
  harness.Run(act.CalcedRetireDate(), EncodeDate(2031, 12, 1));
  EXPECT_EQ(harness.Step(act, 2028, 1)->Paid, M(900));  // both alive
  EXPECT_EQ(harness.Step(act, 2031, 1)->Paid, M(900));  // the client alone
}

TEST_F(DBPaymentsTest, TheClientsShareAloneIsBroughtForwardWithEveryCOLA) {
  TRetirePerson& spouse = H.AddSpouse();
  spouse.SetRetireLifeExpectAgeData(63);  // dies in March 2029
  TDBAccount& act = Account(1000, [](TDBPlan& p) {
    AddSurvivorOption(p, 50, 0.9);
    p.COLA().SetMethod(comCompound);
    p.COLA().SetRate(2);
    p.COLA().SetMonth(1);
  });
  act.SetActiveOptionIdx(1);
  TMonthHarness harness(H.Mgr);
  harness.Add(act);
  harness.Run(act.CalcedRetireDate(), EncodeDate(2029, 12, 1));
  EXPECT_EQ(harness.Step(act, 2029, 1)->Paid, M(936.36));  // 900 after two COLAs, both alive
  // Half of 900, with the COLAs of 2028 and 2029.
  EXPECT_EQ(harness.Step(act, 2029, 12)->Paid, M(468.18));
}

TEST_F(DBPaymentsTest, TheOptionScriptHasTheLastWordOnTheParticipantsLastMonth) {
  TDBAccount& act = Account(1000, [](TDBPlan& p) {
    p.PrimaryOption().SetScripted(true);
    p.PrimaryOption().SetTMSScript(
        "var aTotalDist, aCurrDist;\n"
        "procedure LastParticipantRequest;\nbegin\n  aCurrDist := aCurrDist + 250;\nend;");
  });
  const TDateTime last = P.RetireLifeExpectDate();
  TMonthHarness harness(H.Mgr);
  harness.Add(act);
  harness.Run(act.CalcedRetireDate(), last);
  EXPECT_EQ(harness.Step(act, YearOf(last), MonthOf(last))->Paid, M(1250));
  EXPECT_EQ(harness.Step(act, YearOf(last) - 1, MonthOf(last))->Paid, M(1000));
  // The yearly sums start after the zero row at the distribution start.
  act.PrimaryOption()->UpdateAnnualValues();
  ASSERT_FALSE(act.PrimaryOption()->AnnualIncomes().empty());
  EXPECT_DOUBLE_EQ(act.PrimaryOption()->AnnualIncomes().front(), 12000);
  EXPECT_DOUBLE_EQ(act.PrimaryOption()->AnnualIncomes().back(),
                   1000.0 * ((act.OptionMonthlyValues(0).Count() - 2) % 12 + 1) + 250);
}

TEST_F(DBPaymentsTest, MonthsBeforeADeferredStartPayNothing) {
  TDBAccount& act = Account(2000, [](TDBPlan& p) { p.EarlyRetire().AddNormalRetireRequirements(false, 0, 65, 0); });
  ASSERT_EQ(act.BenefitStartDate(), EncodeDate(2030, 7, 31));
  const auto request = [&](TDateTime aDate) {
    TRetireMonthPersonInfo month;
    month.Person = &P;
    month.Date = aDate;
    month.Update(PrevMonthLastDay(aDate));
    double taxable = 0;
    const Currency paid = act.RequestFunds(month, taxable);
    EXPECT_EQ(taxable, 1);
    return paid;
  };
  act.ResetRequests();
  EXPECT_EQ(request(EncodeDate(2030, 5, 31)), M(0));
  EXPECT_EQ(act.CurrentMonthlyValue(), M(2000));
  EXPECT_EQ(request(EncodeDate(2030, 6, 30)), M(0));  // the distribution start
  EXPECT_EQ(request(EncodeDate(2030, 7, 31)), M(2000));
  EXPECT_EQ(act.OptionMonthlyValues(0).Count(), 3);
}

TEST_F(DBPaymentsTest, LifetimeIncomeIsTheSumOfTheMonthsAndPutsTheAccountBack) {
  TRetirePerson& spouse = H.AddSpouse();
  spouse.SetRetireLifeExpectAgeData(70);
  TDBAccount& act = Account(1000, [](TDBPlan& p) { AddSurvivorOption(p, 50, 0.9); });
  const TDateTime lifeDate = P.RetireLifeExpectDate();
  TPensionMonthlyValuesList months;
  act.GetMonthlyIncome(1, lifeDate, spouse.RetireLifeExpectDate(), months);
  Currency sum;
  for (const TPensionMonthlyValues* m : months) sum += m->Income;
  EXPECT_GT(sum, Currency());
  EXPECT_EQ(act.GetLifetimeIncome(1), sum);
  EXPECT_EQ(act.ActiveOptionIdx(), 0);
  EXPECT_EQ(P.RetireLifeExpectDate(), lifeDate);
  EXPECT_DOUBLE_EQ(P.RetireLifeExpectAgeData(), 90);
}

TEST_F(DBPaymentsTest, IncomesThroughADateForSeveralOptionsAreEachOptionsOwn) {
  H.AddSpouse();
  TDBAccount& act = Account(1000, [](TDBPlan& p) { AddSurvivorOption(p, 50, 0.9); });
  const TDateTime through = PrevMonthLastDay(IncMonth(P.RetireLifeExpectDate(), -60));
  const TDateTime lifeDate = P.RetireLifeExpectDate();
  const Currency primary = act.GetClientIncomeThroughDate(0, through);
  const Currency joint = act.GetClientIncomeThroughDate(1, through);
  EXPECT_NE(primary, joint);
  for (const std::vector<int>& order : {std::vector<int>{0, 1}, std::vector<int>{1, 0, 1}}) {
    const std::vector<Currency> incomes = act.GetClientIncomesThroughDate(order, through);
    ASSERT_EQ(incomes.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(incomes[i], order[i] == 0 ? primary : joint);
    EXPECT_EQ(act.ActiveOptionIdx(), 0);
    EXPECT_EQ(P.RetireLifeExpectDate(), lifeDate);
    EXPECT_DOUBLE_EQ(P.RetireLifeExpectAgeData(), 90);
  }
  EXPECT_TRUE(act.GetClientIncomesThroughDate({}, through).empty());
}

TEST_F(DBPaymentsTest, AScriptBalanceForAPlanWithABalanceIsAnError) {
  TDBAccount& act = Account(1000, [](TDBPlan& p) {
    p.SetHasRetireActBalance(true);
    p.CustomPensionCalcs().AddCalc(cpcAfterRequestFunds, true,
                                   "var Date, Requested, Granted, Balance, Status, YearsRetired, aCurrAge;\n"
                                   "procedure Calculate;\nbegin\n  Balance := 5;\nend;",
                                   nullptr);
  });
  const TDateTime lifeDate = P.RetireLifeExpectDate();
  try {
    act.GetLifetimeIncome(0);
    FAIL() << "the balance is not refused";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Unable to handle Balance value from pension script: After Request Funds");
  }
  EXPECT_EQ(P.RetireLifeExpectDate(), lifeDate);
  EXPECT_EQ(act.ActiveOptionIdx(), 0);
  EXPECT_EQ(P.RetireAgeInt(), 62);
}

}  // namespace
}  // namespace kivu
