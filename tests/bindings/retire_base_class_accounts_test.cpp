// The account classes of "RetireBaseClass" through real scripts: a script's
// cash-value account, the write-backs and change rules of the account, the
// abstract members, and what a script may not free or keep.
#include <memory>
#include <string>

#include "pension/pension_fixture.h"
#include "model/tax/retire_tax_calc_class.h"
#include "model/tax/tax_table_models.h"
#include "bindings/model/script_cash_value_account.h"
#include "bindings/plan_script_fixture.h"

namespace kivu {
namespace {

class RetireBaseClassAccounts : public test::PlanScriptTest {
protected:
  void TearDown() override { Scripter.reset(); }  // script objects go before the household
  test::PensionHousehold H;
  std::vector<test::TNamedObject> Objects() { return {{"Mgr", &H.Mgr}, {"Owner", H.Client.get()}}; }
};

// Counts the owner's account-changed notifications.
struct TChangeCounter : TKIVUObject {
  int Count = 0;
  void Hit(TKIVUObject*) { ++Count; }
};

TEST_F(RetireBaseClassAccounts, AScriptsCashAccountAnswersTheAccountMembers) {
  const int before = H.Mgr.Accounts().Count();
  const std::size_t owned = H.Client->Accounts().size();  // its Social Security account
  const std::string globals = "var a: TCashValueAccount;";
  const ScriptValue v = Run(
      "var bal: currency;\r\nbegin\r\n"
      "  a := TCashValueAccount.Create(Mgr, Owner, 5, 2, 0, 0);\r\n"
      "  a.Name := 'Script savings';\r\n  a.Footnote := 'See note';\r\n"
      "  bal := 500;\r\n"
      "  Result := IntToStr(a.ReRequestFunds(3, 46000, 100, 1, bal, nil)) + ' ' + CurrToStr(bal) + ' ' +\r\n"
      "    a.ClassName + ' ' + a.Name + ' ' + a.Footnote + ' ' + BoolToStr(Mgr.IsValidAct(a), True) + ' ' +\r\n"
      "    BoolToStr(a is TRetireAccount, True) + ' ' + BoolToStr(a is TRetireBaseAct, True) + ' ' +\r\n"
      "    BoolToStr(a.ActMgr = Mgr, True) + ' ' + BoolToStr(a.Person = Owner, True) + ' ' + IntToStr(a.PayoutMethod);\r\n",
      Objects(), globals);
  EXPECT_EQ(v.AsString(), "0 0 TCashValueAccount Script savings See note True True True True True 2");
  // The run is over: the account left the manager and the person, and lives
  // on only as the script's object.
  EXPECT_EQ(H.Mgr.Accounts().Count(), before);
  EXPECT_EQ(H.Client->Accounts().size(), owned);
  EXPECT_EQ(Scripter->OwnedObjectCount(), 1u);
  Scripter->SetSourceCode(globals + "\r\nfunction Later: Variant;\r\nbegin\r\n  a := TCashValueAccount.Create(Mgr, Owner, 5, 2, 0, 0);\r\n"
                          "  Result := Mgr.IsValidAct(a);\r\nend;");
  Scripter->AddObject("Mgr", &H.Mgr);
  Scripter->AddObject("Owner", H.Client.get());
  EXPECT_TRUE(Scripter->ExecuteFunction("Later").AsBoolean());
  EXPECT_EQ(H.Mgr.Accounts().Count(), before);
}

TEST_F(RetireBaseClassAccounts, EveryImplementedAccountMemberWorksOnTheScriptsCashAccount) {
  const char* expressions[] = {
      "a.Tag := 3; Result := a.Tag",
      "a.PaycheckActType := 1; Result := a.PaycheckActType",
      "a.ActID := 7; Result := a.ActID",
      "a.SortOrder := 2; Result := a.SortOrder",
      "Result := a.HasPerson",
      "Result := a.UsesPerson[0]",
      "Result := a.DistStartDate",
      "Result := a.DistEndDate",
      "Result := a.CurrAnnualEEMaxContrib",
      "a.Name := 'N'; Result := a.ShortName",
      "Result := a.InternalName",
      "Result := a.Active",
      "Result := a.HasRMDMoney",
      "Result := a.ActHasAccum",
      "Result := a.ActHasDist",
      "Result := a.PreRetireValues <> nil",
      "Result := a.HasBalance",
      "Result := a.HasRetireBalance",
      "Result := a.HasIncome",
      "Result := a.Calculating",
      "Result := a.Errors <> nil",
      "Result := a.MonthlyValues <> nil",
      "Result := a.HasGrowthYears",
      "Result := a.Dirty",
      "Result := a.Visible",
      "a.HasTaxTransfer := True; Result := a.HasTaxTransfer",
      "a.TaxTransferMethod := 2; Result := a.TaxTransferMethod",
      "a.TaxTransferDollar := 1200; Result := a.TaxTransferDollar",
      "a.TaxTransferBracket := 22; Result := a.TaxTransferBracket",
      "a.TaxTransferPreTransIncrease := 1; Result := a.TaxTransferPreTransIncrease",
      "a.TaxTransferTransIncrease := 2; Result := a.TaxTransferTransIncrease",
      "a.TaxTransferTargetInternalName := 'X'; Result := a.TaxTransferTargetInternalName",
      "a._TaxTransferStartDate := 46000; Result := a._TaxTransferStartDate",
      "a._TaxTransferStartYears := 4; Result := a._TaxTransferStartYears",
      "a.TaxTransferDisabled := True; Result := a.TaxTransferDisabled",
      "Result := a.Notes <> nil",
      "a.ContribLimitClassID := 0; Result := a.ContribLimitClassID",
      "Result := a.ContribLimitClassName",
      "Result := a.AllowEEContrib",
      "Result := a.AllowERContrib",
      "Result := a.GetEOYRMDDist(46387)",
      "Result := a.AllowReRequest",
      "a.ResetRequests; a.Changed; a.Invalidate; a.Calculate; Result := 1",
      "a.DistStartMethod := 1; a.DistStartValue := 46000; Result := a.DistStartValue",
      "Result := a.RetireBalance",
      "a.PayoutMethod := 8; a.PayoutDollar := 250; Result := a.PayoutDollar",
      "a.AmortizeEndingBalance := 1000; Result := a.AmortizeEndingBalance",
      "a.PayoutROR := 4; Result := a.PayoutROR",
      "a.PayoutPercent := 4; Result := a.PayoutPercent",
      "a.PayoutAssetAlloc := 1; Result := a.PayoutAssetAlloc",
      "a.PayoutTimeHorz := 2; Result := a.PayoutTimeHorz",
      "Result := a.RMDYearInherited",
      "Result := a.CustomContribChanges <> nil",
      "a.Assign(a); Result := 1",
  };
  for (const char* e : expressions) {
    EXPECT_EQ(RunError("var a: TCashValueAccount;\r\nbegin\r\n  a := TCashValueAccount.Create(Mgr, Owner, 5, 2, 0, 0);\r\n  " +
                           std::string(e) + ";",
                       Objects()),
              "")
        << e;
  }
  EXPECT_EQ(Run("var a: TCashValueAccount;\r\nbegin\r\n  a := TCashValueAccount.Create(nil, nil, 5, 2, 0, 0);\r\n"
                "  a.Footnote := 'Read back';\r\n  Result := a.Footnote;")
                .AsString(),
            "Read back");
}

TEST_F(RetireBaseClassAccounts, AbstractMembersAndTheAbstractClassEndInRunTimeErrors) {
  const struct {
    const char* Body;
    const char* Named;
  } cases[] = {
      {"Result := TCashValueAccount.RetireAccountType;", "TCashValueAccount.RetireAccountType"},
      {"Result := TRetireAccount.RetireAccountType;", "TRetireAccount.RetireAccountType"},
      {"Result := TRetireAccount.Create(Mgr, Owner);", "TRetireAccount"},
      {"Result := TCashValueAccount.Create(nil, nil, 5, 2, 0, 0).RetireAccountType;", "RetireAccountType"},
      {"Result := TCashValueAccount.Create(nil, nil, 5, 2, 0, 0).UniqueName;", "UniqueName"},
      {"Result := TCashValueAccount.Create(nil, nil, 5, 2, 0, 0).ActName[False];", "ActName"},
      {"Result := TCashValueAccount.Create(nil, nil, 5, 2, 0, 0).ActShortName[True];", "ActName"},
      {"Result := TCashValueAccount.Create(nil, nil, 5, 2, 0, 0).RMDMethod;", "RMDMethod"},
      {"Result := TCashValueAccount.Create(nil, nil, 5, 11, 0, 0);", "11"},
  };
  const int before = H.Mgr.Accounts().Count();
  for (const auto& c : cases) {
    const std::string error = RunError(c.Body, Objects());
    EXPECT_NE(error.find(c.Named), std::string::npos) << c.Body << ": " << error;
  }
  EXPECT_EQ(H.Mgr.Accounts().Count(), before);
}

TEST_F(RetireBaseClassAccounts, ChangeNotificationAndUnregisteringOnAProgramAccount) {
  TScriptCashValueAccount act(&H.Mgr, H.Client.get(), 5, rpmAsNeeded, sdsmAtRetirement, 0);
  TChangeCounter counter;
  H.Client->SetOnAccountChanged(TNotifyEvent::Of<&TChangeCounter::Hit>(&counter));
  auto objects = Objects();
  objects.push_back({"Act", &act});
  Run("Act.Name := 'Renamed';\r\n  Act.Footnote := 'Foot';\r\n  Act.Tag := 9;\r\n  Act.TaxTransferDisabled := True;",
      objects);
  EXPECT_EQ(counter.Count, 0);
  EXPECT_EQ(act.Name(), "Renamed");
  Run("Act.TaxTransferDollar := 1200;", objects);
  EXPECT_EQ(counter.Count, 1);
  Run("Act.TaxTransferDollar := 1200;", objects);  // the same value changes nothing
  EXPECT_EQ(counter.Count, 1);
  EXPECT_EQ(act.TaxTransferDollar(), Currency(1200));

  // The program's account, its manager and its owner cannot be freed.
  for (const char* body : {"Act.Destroy;", "Mgr.Destroy;", "Owner.ActMgr.Destroy;", "Owner.Destroy;"}) {
    const std::string error = RunError(body, objects);
    EXPECT_NE(error.find("cannot free"), std::string::npos) << body << ": " << error;
  }
  EXPECT_EQ(Run("Result := Act.Name + ' ' + BoolToStr(Owner.ActMgr = Mgr, True);", objects).AsString(), "Renamed True");

  EXPECT_EQ(Run("Result := Mgr.IsValidAct(Act);", objects).AsBoolean(), true);
  EXPECT_EQ(Run("Mgr.UnregisterAct(Act);\r\n  Result := Mgr.IsValidAct(Act);", objects).AsBoolean(), false);
  H.Client->SetOnAccountChanged({});
}

TEST_F(RetireBaseClassAccounts, TheTaxHandOverKeepsTheTableItIsGiven) {
  TRetireTaxCalcClass tax;
  TCustomTaxTableModel table;
  EXPECT_EQ(Run("Tax.TaxTable := Table;\r\n  Result := (Tax.TaxTable = Table) and (Tax.Accounts = nil);",
                {{"Tax", &tax}, {"Table", &table}})
                .AsBoolean(),
            true);
  EXPECT_EQ(tax.TaxTable(), &table);
}

TEST_F(RetireBaseClassAccounts, TheManagersMembersForwardToTheModel) {
  EXPECT_EQ(Run("Mgr.AccumTrackingMethod := 1;\r\n  Mgr.EnterCalcs;\r\n"
                "  Result := IntToStr(Mgr.AccumTrackingMethod) + BoolToStr(Mgr.Calculating, True) + BoolToStr(Mgr.HasSpouse, True);\r\n"
                "  Mgr.ExitCalcs;",
                Objects())
                .AsString(),
            "1TrueFalse");
  EXPECT_EQ(H.Mgr.AccumTrackingMethod(), 1);
  EXPECT_FALSE(H.Mgr.Calculating());
  EXPECT_DOUBLE_EQ(Run("Result := Mgr.RetireEndDate;", Objects()).AsDouble(), H.Mgr.RetireEndDate());
}

}  // namespace
}  // namespace kivu
