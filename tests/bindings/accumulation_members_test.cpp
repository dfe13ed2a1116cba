// The members of the accumulation libraries and of the cash-account classes
// as scripts use them: accumulators and tiers, the cash accounts, the
// hook-19 dispatcher, and the input a script must not get through.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/pension_fixture.h"
#include "model/accum/act_accumulators.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "plans/plan/pension_plan.h"
#include "bindings/accumulation_script_libraries.h"
#include "bindings/plan_script_fixture.h"

namespace kivu {
namespace {

struct TCase {
  const char* Body;
  ScriptValue Expected;
};

void ExpectValue(const ScriptValue& aValue, const ScriptValue& aExpected, const std::string& aWhat) {
  if (aExpected.IsString()) EXPECT_EQ(aValue.AsString(), aExpected.AsString()) << aWhat;
  else if (aExpected.Kind() == ScriptValueKind::svkBoolean) EXPECT_EQ(aValue.AsBoolean(), aExpected.AsBoolean()) << aWhat;
  else EXPECT_NEAR(aValue.AsDouble(), aExpected.AsDouble(), 1e-9) << aWhat;
}

// A DB account on a plan with a cash account, its own accumulators and a
// contribution rule, each made fresh for every case.
struct TAccumObjects {
  test::PensionHousehold H;
  TDBAccount Act{&H.Mgr, H.Client.get()};
  TActAccumulators Empty;
  TCashCalcRetireBalance Calc{&Act.CashAct(), nullptr};
  TBaseActAccumulator Plain{&Act.CashAct(), nullptr};
  TEEContrib EE;

  TAccumObjects() {
    auto plan = test::PensionHousehold::DBPlan(971);
    plan->SetHasRetireActBalance(true);
    plan->CashAct().SetIncludeCashActBalanceInFootnote(0);
    Act.SetPlan(std::move(plan));
    EE.SkipPaycheckDepSchedule().Add(3);
  }
  std::vector<test::TNamedObject> Objects() {
    return {{"Act", &Act},     {"Empty", &Empty}, {"Calc", &Calc}, {"Plain", &Plain},
            {"EE", &EE},       {"CashAct", &Act.CashAct()},      {"Accumulator", &Act.CashAct().Accum()}};
  }
};

class AccumulationMembers : public test::PlanScriptTest {
protected:
  void RunCases(const std::vector<TCase>& aCases) {
    for (const TCase& c : aCases) {
      TAccumObjects o;
      ExpectValue(Run(c.Body, o.Objects()), c.Expected, c.Body);
      Scripter.reset();
    }
  }
};

TEST_F(AccumulationMembers, AccumulatorsAndTiers) {
  RunCases({
      {"Calc.PayPerYear := 0;\r\n  Result := Calc.PayPerYearInverse;", 1.0},
      {"Calc.PayPerYear := 12;\r\n  Result := Calc.PayPerYearInverse;", 1.0 / 12},
      {"Result := Empty.HasLoan or Empty.RequiresAge or Empty.SSWBRequired or Empty.Dirty;", false},
      {"Result := Empty.MaxYOSRequired;", 0.0},
      {"Result := Plain.ERContribSortOrder;", 0.0},
      {"Result := Plain.RequiresResort;", false},
      {"Result := Plain.InitialAnnualRMD;", 0.0},
      // The run's sums, not the balances a script sets.
      {"Plain.Balance := 100;\r\n  Result := Plain.TotalAccumBalance;", 0.0},
      {"Result := Plain.Name = Act.CashAct.Name;", true},
      {"var t: TEEContribTierItem;\r\nbegin\r\n  t := TEEContribTierItem.Create(50000, 3);\r\n"
       "  Result := FloatToStr(t.High) + '/' + FloatToStr(t.Percent);\r\n  t.Free;",
       "50000/3"},
      {"EE.TieredContribs.Add(10, 2);\r\n  EE.TieredContribs.Add(20, 3);\r\n  EE.CapLastYear := True;\r\n"
       "  Result := EE.TieredContribs.GetYOSPercentContrib(25);",
       0.0},
      {"EE.TieredContribs.Add(10, 2);\r\n  EE.TieredContribs.Add(20, 3);\r\n  EE.CapLastYear := False;\r\n"
       "  Result := EE.TieredContribs.GetYOSPercentContrib(25);",
       3.0},
      {"EE.CapLastYear := True;\r\n  Result := EE.Config.CapLastYear;", true},
      {"EE.TieredContribs.Add(46000, 5);\r\n  Result := EE.TieredContribs.GetDatePercentContrib(45000);", 0.0},
      {"Result := EE.YOSIncomeTiers.ByExactYOS(7) = nil;", true},
      {"var t: TEEContribYOSIncomeTier;\r\nbegin\r\n  t := EE.YOSIncomeTiers.Add(10);\r\n"
       "  Result := (EE.YOSIncomeTiers.Add(10) = t) and (EE.YOSIncomeTiers.ByExactYOS(10) = t);",
       true},
      {"Result := EE.PaycheckHasContribution(3);", false},
      {"Result := EE.PaycheckHasContribution(4);", true},
  });
}

TEST_F(AccumulationMembers, TiersAddInOrderOfTheirBoundsUnboundedLast) {
  TAccumObjects o;
  Run("EE.TieredContribs.Add(30000, 1);\r\n  EE.TieredContribs.Add(-1, 2);\r\n  EE.TieredContribs.Add(10000, 3);",
      o.Objects());
  const TEEContribTierItems& tiers = o.EE.TieredContribs();
  ASSERT_EQ(tiers.Count(), 3);
  EXPECT_EQ(tiers.Items(0)->High(), 10000);
  EXPECT_EQ(tiers.Items(1)->High(), 30000);
  EXPECT_EQ(tiers.Items(2)->High(), -1);
  Scripter.reset();
}

TEST_F(AccumulationMembers, CashAccounts) {
  RunCases({
      {"Accumulator.EEContrib.Dollar := 100.006;\r\n  Result := Accumulator.EEContrib.Dollar;", 100.01},
      {"Accumulator.EEContrib.Balance := 100.006;\r\n  Result := Accumulator.EEContrib.Balance;", 100.006},
      {"Result := Accumulator.PayPerYearSet;", false},
      {"Accumulator.PayPerYear := 26;\r\n  Result := Accumulator.PayPerYearSet;", true},
      {"var r: TDBEECashActContrib;\r\nbegin\r\n  r := Accumulator.EEContrib;\r\n  r.Percent := 3;\r\n  r.Dollar := 5;\r\n"
       "  r.ContribMethod := cacmDollar;\r\n  r.Initialize;\r\n"
       "  Result := FloatToStr(r.Percent) + '/' + CurrToStr(r.Dollar) + '/' + IntToStr(r.ContribMethod);",
       "3/5/2"},
      {"Accumulator.ERContrib.ERMatchPercent := 50;\r\n  Accumulator.EEContrib.Percent := 7;\r\n"
       "  Accumulator.ERContrib.Assign(Accumulator.EEContrib);\r\n"
       "  Result := FloatToStr(Accumulator.ERContrib.Percent) + '/' + FloatToStr(Accumulator.ERContrib.ERMatchPercent);",
       "7/50"},
      {"var r: TDBERCashActContrib;\r\nbegin\r\n  r := TDBERCashActContrib.Create(CashAct);\r\n"
       "  r.ERMatchPercent := 25;\r\n  Accumulator.ERContrib.Assign(r);\r\n"
       "  Result := FloatToStr(Accumulator.ERContrib.ERMatchPercent) + ' ' + BoolToStr(r is TDBERCashActContrib, True);\r\n"
       "  r.Free;",
       "25 True"},
      {"CashAct.ScriptEvents.Add(casfEveryN, 3);\r\n  CashAct.ScriptEvents.Add(casfEveryN, 3);\r\n"
       "  Result := BoolToStr(CashAct.ScriptEvents.HasEventType[casfEveryN], True) + ' ' +"
       " BoolToStr(CashAct.ScriptEvents.HasEventType[casfOnAge] or CashAct.ScriptEvents.HasEventType[casfNever] or"
       " CashAct.ScriptEvents.HasEventType[casfOnDate], True);",
       "True False"},
      {"var a: TDBCashAccount;\r\nbegin\r\n  a := Act.CashActs.Add(5, 'Supplement');\r\n"
       "  Result := (Act.CashActs.Add(5, 'Other') = a) and (a.Name = 'Supplement') and (Act.CashActs.ByName('SUPPLEMENT') = a)"
       " and (Act.CashActs.Items[0] = a) and (Act.CashActs.ByID(6) = nil);",
       true},
      {"CashAct.IncludeCashActBalanceInFootnote := 1;\r\n  Result := IntToStr(CashAct.IncludeCashActBalanceInFootnote);\r\n"
       "  CashAct.UseDBPlanDef := False;\r\n  Result := Result + IntToStr(CashAct.IncludeCashActBalanceInFootnote);",
       "01"},
      {"var c: TDBCashActFixedIncomeChange;\r\nbegin\r\n  CashAct.FixedIncome.Changes.AddAgeChange(70, 1000);\r\n"
       "  c := CashAct.FixedIncome.Changes.AddAgeChange(65, 1200);\r\n"
       "  Result := IntToStr(c.ChangeType) + ' ' + FloatToStr(c.ChangeValue) + ' ' + CurrToStr(c.Income);",
       "1 65 1200"},
      {"CashAct.DBAct := Act;\r\n  Result := CashAct.DBAct = Act;", true},
  });
}

TEST_F(AccumulationMembers, AnAgeChangeBeforeAnotherComesFirst) {
  TAccumObjects o;
  Run("CashAct.FixedIncome.Changes.AddAgeChange(70, 1000);\r\n  CashAct.FixedIncome.Changes.AddAgeChange(65, 1200);",
      o.Objects());
  const TDBCashActFixedIncomeChanges& changes = o.Act.CashAct().FixedIncome().Changes();
  ASSERT_EQ(changes.Count(), 2);
  EXPECT_EQ(changes.Items(0)->ChangeValue, 65);
  EXPECT_EQ(changes.Items(0)->ChangeType, fictAge);
  EXPECT_EQ(changes.Items(0)->Income, Currency(1200));
  EXPECT_EQ(o.Act.CashAct().ScriptEvents().Count(), 0);
  Scripter.reset();
}

TEST_F(AccumulationMembers, BadInputIsARunTimeErrorAndChangesNothing) {
  const struct {
    const char* Body;
    const char* Error;  // a part of the error text
  } cases[] = {
      {"Accumulator.ERContrib := Accumulator.EEContrib;", "whole number of dollars"},
      {"var l: TDBCashAccounts;\r\nbegin\r\n  l := Act.CashActs;\r\n  l.Add(1, 'Other');\r\n  l[0] := CashAct;",
       "belongs to the program"},
      {"CashAct.DBAct := TDBAccount.Create(Act.ActMgr, Act.Person);", "TDBAccount"},
      {"Accumulator.EEContrib.Destroy;", "program owns"},
      {"CashAct.Destroy;", "program owns"},
      {"Accumulator.Destroy;", "program owns"},
      {"EE.TieredContribs.Free;", "program owns"},
      {"Act.CashAct.ScriptFreq := 7;", "TCashActScriptFreq"},
      {"Accumulator.ERContrib.ContribMethod := 13;", "TCashActContribMethod"},
      {"Result := TDBCashActAccumulator.Create(nil, nil);", "needs the account"},
  };
  for (const auto& c : cases) {
    TAccumObjects o;
    TDBERCashActContrib* er = &o.Act.CashAct().Accum().ERContrib();
    o.Act.CashAct().Accum().SetERActualContrib(Currency(12));
    const std::string error = RunError(c.Body, o.Objects());
    EXPECT_NE(error.find(c.Error), std::string::npos) << c.Body << ": " << error;
    Scripter.reset();
    // Everything the script tried on is still there and unchanged.
    EXPECT_EQ(&o.Act.CashAct().Accum().ERContrib(), er);
    EXPECT_EQ(o.Act.CashAct().Accum().ERActualContrib(), Currency(12));
    EXPECT_EQ(o.Act.CashAct().DBAct(), &o.Act);
    EXPECT_EQ(o.Act.CashAct().ScriptFreq(), casfNever);
    EXPECT_EQ(o.Act.CashAct().Accum().ERContrib().ContribMethod(), cacmNone);
    if (o.Act.CashActs().Count() > 0) EXPECT_NE(o.Act.CashActs().Items(0), &o.Act.CashAct());
  }
}

TEST_F(AccumulationMembers, ANumberAssignedToERContribIsTheActualContributionInDollars) {
  TAccumObjects o;
  Run("Accumulator.ERContrib := 150;", o.Objects());
  EXPECT_EQ(o.Act.CashAct().Accum().ERActualContrib(), Currency(150));
  Scripter.reset();
}

TEST_F(AccumulationMembers, AssignAddsTheAccountsTheTargetLacks) {
  TAccumObjects o;
  TDBAccount other(&o.H.Mgr, o.H.Client.get());
  other.CashActs().Add(5, "Supplement");
  std::vector<test::TNamedObject> objects = o.Objects();
  objects.push_back({"Other", &other});
  Run("Act.CashActs.Assign(Other.CashActs);", objects);
  ASSERT_NE(o.Act.CashActs().ByID(5), nullptr);
  EXPECT_EQ(o.Act.CashActs().ByID(5)->OwnName(), "Supplement");
  EXPECT_NE(o.Act.CashActs().ByID(5), other.CashActs().ByID(5));
  Scripter.reset();
}

// A tier list a script made on a rule's configuration, kept in a global
// while the program frees the rule.
TEST_F(AccumulationMembers, ATierListOnAFreedRuleIsAnError) {
  for (const char* make : {"TEEContribTierItems.Create(Rule.Config)", "TEEContribYOSIncomeTiers.Create(Rule.Config)",
                           "TEEContribYOSIncomeTier.Create(Rule.Config, 5)"}) {
    auto rule = std::make_unique<TEEContrib>();
    Run(std::string("Kept := ") + make + ";\r\n  if Kept is TEEContribYOSIncomeTier then Part := Kept.Tiers;",
        {{"Rule", rule.get()}},
        "var Kept, Part: Variant;\r\nfunction Use: Variant;\r\nbegin\r\n"
        "  if Kept is TEEContribTierItems then Result := Kept.GetYOSPercentContrib(3)\r\n"
        "  else if Kept is TEEContribYOSIncomeTiers then Result := Kept.IndexByYOS(3)\r\n"
        "  else Result := Part.GetYOSPercentContrib(3);\r\nend;\r\n");
    EXPECT_NO_THROW(Scripter->ExecuteFunction("Use")) << make;
    rule.reset();
    try {
      Scripter->ExecuteFunction("Use");
      ADD_FAILURE() << make << " was used after its rule was freed";
    } catch (const EScriptRuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find("has been freed"), std::string::npos) << e.what();
    }
    Scripter.reset();
  }
}

TEST_F(AccumulationMembers, AScriptMadeAccumulatorOnAFreedAccountIsAnError) {
  test::PensionHousehold h;
  auto act = std::make_unique<TDBAccount>(&h.Mgr, h.Client.get());
  TDBCashAccount* cash = &act->CashAct();
  Run("Kept := TDBCashActAccumulator.Create(Cash, Cash.ContribLimits);\r\n  Kept.EEContrib.Percent := 3;",
      {{"Cash", cash}}, "var Kept: TDBCashActAccumulator;\r\nfunction Use: Variant;\r\nbegin\r\n"
                        "  Result := Kept.EEContrib.Percent;\r\nend;\r\n");
  EXPECT_EQ(Scripter->ExecuteFunction("Use").AsDouble(), 3);
  act.reset();
  EXPECT_THROW(Scripter->ExecuteFunction("Use"), EScriptRuntimeError);
  Scripter.reset();
}

// Hook 19's event: no published property takes it, so the dispatcher is
// called directly here.
TEST_F(AccumulationMembers, TheHookActiveDispatcherAnswersWithTheScriptFunction) {
  std::unique_ptr<TatGetCustomCalcTypeActiveDispatcher> dispatcher, previousOnly;
  int previousCalls = 0;
  const TGetCustomCalcTypeActive previous = [&](TKIVUObject*, TCustomPensionCalcTypes) {
    ++previousCalls;
    return true;
  };
  auto scripter = test::AttachedScripter(
      "HookActiveProbe",
      [&](ScriptRuntimeServices& aServices) {
        dispatcher = std::make_unique<TatGetCustomCalcTypeActiveDispatcher>(aServices, "IsActive", previous,
                                                                            TScriptEventPlacement::sepAfter);
        previousOnly = std::make_unique<TatGetCustomCalcTypeActiveDispatcher>(aServices, "", previous);
      },
      "function IsActive(Sender: TObject; aCalcType: Integer): Boolean;\r\nbegin\r\n"
      "  Seen := Seen + IntToStr(aCalcType) + ';';\r\n  Result := aCalcType = cpcOverrideContrib;\r\nend;");
  TEEContrib sender;
  EXPECT_TRUE((*dispatcher)(&sender, cpcOverrideContrib));
  EXPECT_FALSE((*dispatcher)(&sender, cpcAfterCrediting));
  EXPECT_EQ(scripter->GetGlobal("Seen").AsString(), "19;1;");
  EXPECT_EQ(previousCalls, 2);  // run after the script, its true ignored
  EXPECT_FALSE((*previousOnly)(&sender, cpcOverrideContrib));
  scripter.reset();
  EXPECT_FALSE((*dispatcher)(&sender, cpcOverrideContrib));  // the scripter is gone
}

TEST_F(AccumulationMembers, APlanWithAnActiveHook19StopsThePreTaxPercent) {
  TDBPlan plan;
  plan.CustomPensionCalcs().AddCalc(cpcOverrideContrib, true, std::string("procedure Calculate;\r\nbegin\r\nend;"),
                                    nullptr);
  plan.EEContrib().SetPreTaxMethod(ptmPercent);
  plan.EEContrib().SetPreTaxPercent(5);
  try {
    plan.EEContrib().PreTaxPercentContrib(Currency(1000), Currency(1000), 0, 0, 46000, 50, 10);
    ADD_FAILURE() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "cpcOverrideContrib custom calculation not implemented.");
  }
  plan.CustomPensionCalcs().Clear();
  EXPECT_DOUBLE_EQ(plan.EEContrib().PreTaxPercentContrib(Currency(1000), Currency(1000), 0, 0, 46000, 50, 10), 5);
}

}  // namespace
}  // namespace kivu
