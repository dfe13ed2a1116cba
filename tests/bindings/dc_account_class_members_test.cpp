// The defined-contribution classes of "PensionAccountClass" as plan scripts
// use them: the declared members, the setters that mark the account changed
// only for a different value, the one-byte enumerated values, the objects
// handed as plain values and the yearly employee limits of 2026.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pension/dc_account.h"
#include "pension/dc_fixture.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "pension/retire_person/retire_person.h"
#include "bindings/pension_account_class_library.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/script_vocabulary.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

using test::MemberNames;

class DCAccountScriptTest : public test::PlanScriptTest {
protected:
  // A member born 10 May 1981 (45 in 2026) on a 401(k) with a Roth side.
  DCAccountScriptTest() {
    Client->SetFirstName("Ann");
    Client->SetDOB(EncodeDate(1981, 5, 10));
    Client->SetDOE(EncodeDate(2010, 1, 4));
    Client->SetRetireAgeInt(62);
    Client->SetRetireMonth(6);
    Client->SetRetireLifeExpectMethod(lemAge);
    Client->SetRetireLifeExpectAgeData(95);
    Client->SetPayPerYear(26);
    Client->SetPayrollIncome(Currency(78000));
    Act = std::make_unique<TDCAccount>(&Mgr, Client.get());
    Act->SetPlan(test::DCHousehold::Plan(true));
  }
  ~DCAccountScriptTest() override {
    Scripter.reset();
    Act.reset();
  }
  ScriptValue RunOnAct(const std::string& aBody) { return Run(aBody, {{"Act", Act.get()}}); }
  std::string ErrorOnAct(const std::string& aBody) { return RunError(aBody, {{"Act", Act.get()}}); }

  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  test::ScopedContribLimitRecord Limits;
  TRetireActMgr Mgr;
  std::unique_ptr<TRetirePerson> Client = std::make_unique<TRetirePerson>(&Mgr, csClient, nullptr);
  std::unique_ptr<TDCAccount> Act;
};

TEST_F(DCAccountScriptTest, TheFourClassesDeclareTheirMembersInOrder) {
  ScriptDeclarations decl;
  DeclarePensionAccountClassLibrary(decl);
  const test::TClassMembers table[] = {
      {"TDPreTaxCMaxContribMgr", "TMaxContribMgr", {"GetContrib", "DCAct"}},
      {"TDCRothMaxContribMgr", "TMaxContribMgr", {"GetContrib", "DCAct"}},
      {"TDCRothAccount", "TCashValueAccount",
       {"RetireAccountType", "Destroy", "Calculate", "Init", "Assign", "Changed", "MaxEEAnnualContrib", "DCAct",
        "DCPlan", "IncInfo", "ActBalance", "AccumROR", "ContribValuePic", "ContribValue", "HasContrib",
        "ContribMethod", "ElectivePercent", "ElectiveDollar", "DollarContribCalc", "RothPercentOfMax", "HasDepositInc",
        "UsesMaxContribMethod", "ContribMethodForDate", "HasLoan", "LoanNumPayments", "LoanPayment"}},
      {"TDCAccount", "TPensionAccount",
       {"Destroy", "Invalidate", "Calculate", "AllowReRequest", "GetEOYRMDDist", "MaxEEAnnualContrib",
        "AllowRothAct", "ContribMethod", "HasContrib", "ContribValuePic", "ElectiveDollar", "ContribValue",
        "ProfitSharingClass", "HasDepositInc", "IncInfo", "RequiresPreTaxPercentOfMax", "DollarContribCalc",
        "CanHaveEEContrib", "PreTaxPercentOfMax", "CustomContribChanges", "RetireActBalance", "PayoutMethod",
        "AmortizeEndingBalance", "PayoutROR", "PayoutPercent", "PayoutDollar", "RothAct", "DistStartMethod",
        "DistStartValue", "PayoutAssetAlloc", "PayoutTimeHorz", "AnnuitySurvivorReduceMethod",
        "AnnuitySurvivorReduceValue", "ActBalance", "AccumROR", "UsesMaxContribMethod", "DCPlan",
        "AnnualFeeAccumFunc", "ContribMethodForDate", "HasLoan", "LoanNumPayments", "LoanPayment"}},
  };
  for (const auto& row : table) {
    auto cls = decl.FindClass(row.Class);
    ASSERT_TRUE(cls) << row.Class;
    EXPECT_EQ(cls->AncestorName(), row.Ancestor) << row.Class;
    EXPECT_EQ(MemberNames(*cls), row.Members) << row.Class;
  }
  const auto dc = decl.FindClass("TDCAccount");
  const auto roth = decl.FindClass("TDCRothAccount");
  // Enumerations declared as plain values; the objects handed as plain values name no class.
  for (const char* name : {"ContribMethod", "PayoutMethod", "DistStartMethod", "PayoutAssetAlloc", "PayoutTimeHorz",
                           "AnnuitySurvivorReduceMethod", "ContribMethodForDate", "IncInfo", "CustomContribChanges",
                           "AnnualFeeAccumFunc"}) {
    const ScriptPropertyDef* p = dc->FindProperty(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->Kind, ScriptPropertyKind::sprkVariant) << name;
    EXPECT_EQ(p->ClassName, "") << name;
  }
  EXPECT_EQ(roth->FindProperty("ContribMethod")->Kind, ScriptPropertyKind::sprkVariant);
  EXPECT_EQ(dc->FindProperty("ContribMethodForDate")->IndexCount, 1);
  EXPECT_EQ(dc->FindProperty("RothAct")->ClassName, "TDCRothAccount");
  EXPECT_EQ(roth->FindProperty("DCPlan")->ClassName, "TDCPlan");
  EXPECT_FALSE(dc->FindProperty("CustomContribChanges")->Setter);
  EXPECT_TRUE(roth->FindMethod("RetireAccountType")->IsClassMethod);
  EXPECT_EQ(roth->FindMethod("RetireAccountType")->ResultKind, ScriptResultKind::srkInteger);
  EXPECT_EQ(dc->FindMethod("MaxEEAnnualContrib")->ParamText,
            "aIncludeCatchup: boolean; aIncludeAge60Increase: boolean; aCOLA: double");
  EXPECT_EQ(roth->FindMethod("Assign")->ParamText, "aAct: TDCRothAccount");
  EXPECT_EQ(dc->FindMethod("GetEOYRMDDist")->ParamText, "aDate: TDate");
  EXPECT_EQ(decl.FindClass("TDCRothMaxContribMgr")->FindMethod("GetContrib")->ParamText,
            "aAnnualLimit: currency; aPercentOfMax: double");
}

// Each case starts from a calculated account (not dirty); Changed marks it
// dirty again.
TEST_F(DCAccountScriptTest, SettersMarkTheAccountChangedOnlyForADifferentValue) {
  const struct {
    const char* Name;
    void (*Prepare)(TDCAccount&);
    const char* Body;
    ScriptValue Expected;
    bool Changed;
  } cases[] = {
      {"same balance", [](TDCAccount& a) { a.SetActBalance(Currency(1000)); },
       "Act.ActBalance := Act.ActBalance;\r\n  Result := Act.ActBalance;", 1000.0, false},
      {"balance within a cent", [](TDCAccount& a) { a.SetActBalance(Currency(1000)); },
       "Act.ActBalance := 1000.004;\r\n  Result := Act.ActBalance;", 1000.0, false},
      {"other balance", [](TDCAccount& a) { a.SetActBalance(Currency(1000)); },
       "Act.ActBalance := 1000.02;\r\n  Result := Act.ActBalance;", 1000.02, true},
      {"Roth balance", [](TDCAccount&) {}, "Act.RothAct.ActBalance := 250;\r\n  Result := Act.RothAct.ActBalance;",
       250.0, true},
      {"rate within the tolerance", [](TDCAccount& a) { a.SetAccumROR(6); },
       "Act.AccumROR := 6.00005;\r\n  Result := Act.AccumROR;", 6.0, false},
      {"value on the maximum", [](TDCAccount& a) { a.SetContribMethod(radmMaximum); },
       "Act.ContribValue := 5;\r\n  Result := FloatToStr(Act.ContribValue) + ' ' + Act.ContribValuePic;",
       "0 Maximum", false},
      {"Roth share of the maximum",
       [](TDCAccount& a) {
         a.SetContribMethod(radmMaximum);
         a.SetPreTaxPercentOfMax(60);
       },
       "Result := Act.RothAct.RothPercentOfMax;", 40.0, false},
      {"Roth share by percent", [](TDCAccount& a) { a.SetPreTaxPercentOfMax(60); },
       "Result := Act.RothAct.RothPercentOfMax;", 100.0, false},
      {"reduction limited to 0 to 100", [](TDCAccount&) {},
       "Act.AnnuitySurvivorReduceValue := 150;\r\n  Result := FloatToStr(Act.AnnuitySurvivorReduceValue);\r\n"
       "  Act.AnnuitySurvivorReduceValue := -5;\r\n  Result := Result + ' ' + FloatToStr(Act.AnnuitySurvivorReduceValue);",
       "100 0", true},
      {"Roth flag", [](TDCAccount&) {},
       "Act.AllowRothAct := False;\r\n  Result := BoolToStr(Act.AllowRothAct, True);", "False", false},
      {"profit-sharing class in other letters", [](TDCAccount& a) { a.SetProfitSharingClass("Staff"); },
       "Act.ProfitSharingClass := 'STAFF';\r\n  Result := Act.ProfitSharingClass;", "Staff", false},
      {"the low byte of a method", [](TDCAccount&) {}, "Act.ContribMethod := 258;\r\n  Result := Act.ContribMethod;",
       2, true},
      {"same method", [](TDCAccount& a) { a.SetContribMethod(radmDollar); },
       "Act.ContribMethod := 1;\r\n  Result := Act.ContribMethod + Act.ContribMethodForDate[46100];", 2, false},
      {"payout time horizon by number", [](TDCAccount&) {},
       "Act.PayoutTimeHorz := 3;\r\n  Result := Act.PayoutTimeHorz;", 3, true},
      {"Roth class type", [](TDCAccount&) {},
       "Result := IntToStr(TDCRothAccount.RetireAccountType) + IntToStr(Act.RothAct.RetireAccountType);", "22",
       false},
  };
  for (const auto& c : cases) {
    Act = std::make_unique<TDCAccount>(&Mgr, Client.get());
    Act->SetPlan(test::DCHousehold::Plan(true));
    c.Prepare(*Act);
    Act->RetireActBalance();
    ASSERT_FALSE(Act->Dirty()) << c.Name;
    const ScriptValue v = RunOnAct(c.Body);
    if (c.Expected.IsString()) EXPECT_EQ(v.AsString(), c.Expected.AsString()) << c.Name;
    else EXPECT_DOUBLE_EQ(v.AsDouble(), c.Expected.AsDouble()) << c.Name;
    EXPECT_EQ(Act->Dirty() || Act->RothAct().Dirty(), c.Changed) << c.Name;
  }
  // The Roth flag is stored in both accounts, neither marked changed; the
  // next calculation takes it.
  Act->RetireActBalance();
  RunOnAct("Act.AllowRothAct := False;");
  EXPECT_FALSE(Act->AllowRothAct());
  EXPECT_FALSE(Act->RothAct().Enabled());
  EXPECT_FALSE(Act->Dirty() || Act->RothAct().Dirty());
  RunOnAct("Act.AllowRothAct := True;");
  EXPECT_TRUE(Act->AllowRothAct());
  EXPECT_TRUE(Act->RothAct().Enabled());
}

TEST_F(DCAccountScriptTest, TheYearlyEmployeeLimitsOf2026ByAge) {
  const struct {
    int BirthYear;
    double WithCatchup;
  } cases[] = {{1981, 24500}, {1971, 32500}, {1965, 35750}};
  for (const auto& c : cases) {
    Client->SetDOB(EncodeDate(c.BirthYear, 5, 10));
    const ScriptValue v = RunOnAct(
        "Result := FloatToStr(Act.MaxEEAnnualContrib(True, True, 0)) + ' ' + "
        "FloatToStr(Act.MaxEEAnnualContrib(False, False, 0)) + ' ' + "
        "FloatToStr(Act.RothAct.MaxEEAnnualContrib(True, True, 0)) + ' ' + "
        "FloatToStr(Act.RothAct.MaxEEAnnualContrib(False, False, 0));");
    const std::string with = std::to_string(static_cast<int>(c.WithCatchup));
    EXPECT_EQ(v.AsString(), with + " 24500 " + with + " 24500") << c.BirthYear;
  }
}

TEST_F(DCAccountScriptTest, TheCalculatorsCutToCentsAndKeepTheirAccount) {
  TDPreTaxCMaxContribMgr preTax(Act.get());
  TDCRothMaxContribMgr roth(Act.get());
  preTax.SetContribPerYear(26);
  roth.SetContribPerYear(26);
  const std::vector<test::TNamedObject> objects = {{"P", &preTax}, {"R", &roth}, {"Act", Act.get()}};
  EXPECT_EQ(Run("Result := CurrToStr(P.GetContrib(23000, 0.6)) + ' ' + CurrToStr(R.GetContrib(23000, 0.4));", objects)
                .AsString(),
            "530.76 353.84");
  EXPECT_EQ(Run("P.DCAct := Act;\r\n  R.DCAct := R.DCAct;\r\n  Result := P.DCAct = Act;", objects).AsBoolean(), true);
  for (const char* body : {"P.DCAct := nil;", "R.DCAct := nil;"})
    EXPECT_NE(RunError(body, objects).find("belongs to its account"), std::string::npos) << body;
  EXPECT_EQ(preTax.DCAct(), Act.get());
}

TEST_F(DCAccountScriptTest, PlainValuesKeepTheirClassAndTheFeeFunctionCanOnlyBeHeld) {
  EXPECT_TRUE(RunOnAct("Result := (Act.IncInfo is TCashContribDepositInc) and (Act.RothAct.IncInfo is "
                       "TCashContribDepositInc) and (Act.CustomContribChanges is TCustomContribConfig);")
                  .AsBoolean());
  EXPECT_TRUE(RunOnAct("Result := Act.AnnualFeeAccumFunc = nil;").AsBoolean());
  Act->SetAccumAnnualFeeFunc([](TDateTime) { return 0.5; });
  EXPECT_TRUE(RunOnAct("var f: Variant;\r\nbegin\r\n  f := Act.AnnualFeeAccumFunc;\r\n"
                       "  Result := (f <> nil) and (f = Act.AnnualFeeAccumFunc);")
                  .AsBoolean());
  for (const char* body : {"Act.AnnualFeeAccumFunc.Calculate;", "Result := Act.AnnualFeeAccumFunc.Rate;",
                           "Act.AnnualFeeAccumFunc.Free;"})
    EXPECT_NE(ErrorOnAct(body), "") << body;
  EXPECT_TRUE(static_cast<bool>(Act->AnnualFeeAccumFunc()));
}

TEST_F(DCAccountScriptTest, BadMethodsEndTheRunAndLeaveTheMethod) {
  Act->SetContribMethod(radmDollar);
  for (const char* body : {"Act.ContribMethod := 'x';", "Act.ContribMethod := 7;", "Act.RothAct.ContribMethod := 'x';",
                           "Act.PayoutMethod := 200;"}) {
    EXPECT_NE(ErrorOnAct(body), "") << body;
    EXPECT_EQ(Act->ContribMethod(), radmDollar) << body;
  }
  EXPECT_EQ(Act->RothAct().ContribMethod(), radmPercentOfPay);
  EXPECT_EQ(Act->StoredPayoutMethod(), rpmAsNeeded);
}

}  // namespace
}  // namespace kivu
