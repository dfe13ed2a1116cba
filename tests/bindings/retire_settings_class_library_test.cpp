// The calculation settings as plan scripts see them ("RetireSettingsClass"):
// which settings tell the owner that its calculations are stale, the payout
// rate flag read through the payout method flag, the settings scripts
// cannot reach, and the designated Roth rule a setting cannot switch back on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pension/dc_fixture.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/script_ini_file.h"

namespace kivu {
namespace {

// Settings whose owner counts how often it hears they changed.
struct TCountingOwner : TKIVUObject {
  int Invalidated = 0;
  void InvalidateCalcs(TKIVUObject*) { ++Invalidated; }
};

class RetireSettingsLibraryTest : public test::PlanScriptTest {
protected:
  TCountingOwner Owner;
  TRetireCalcSettings Settings{TNotifyEvent::Of<&TCountingOwner::InvalidateCalcs>(&Owner)};

  ScriptValue RunOnSettings(const std::string& aBody) { return Run(aBody, {{"Settings", &Settings}}); }
};

TEST_F(RetireSettingsLibraryTest, WhichAssignmentsTellTheOwner) {
  const struct {
    const char* Body;
    const char* Read;
    const char* Expected;
    int Invalidated;  // since the case began
  } cases[] = {
      {"Settings.RetireCOLA := 3;", "Settings.EffectiveRetireCOLA", "1.03", 1},
      // Within a ten-thousandth nothing changes and nobody hears of it.
      {"Settings.RetireCOLA := 3.00005;", "Settings.RetireCOLA", "3", 0},
      {"Settings.PreRetireCOLA := 2.5;", "Settings.PreRetireCOLA", "2.5", 1},
      {"Settings.IndexContribLimits := True;", "Settings.IndexContribLimits", "True", 1},
      {"Settings.IndexContribLimits := True;", "Settings.IndexContribLimits", "True", 0},
      {"Settings.RMDsFromTSPRoth := True;", "Settings.RMDsFromTSPRoth", "True", 1},
      {"Settings.RMDsFrom401kRoth := True;", "Settings.RMDsFrom401kRoth", "True", 1},
      // Plain settings are stored without a word to the owner.
      {"Settings.DefaultAccumROR := 6.5;", "Settings.DefaultAccumROR", "6.5", 0},
      {"Settings.UseDefaultAccumROR := True;", "Settings.UseDefaultAccumROR", "True", 0},
      {"Settings.DefaultPayoutMethod := 2;", "Settings.DefaultPayoutMethod", "2", 0},
      {"Settings.PreRetireROR := 7;", "Settings.PreRetireROR", "7", 0},
      {"Settings.TrackAssetClasses := True;", "Settings.TrackAssetClasses", "True", 0},
      // The payout rate flag reads true only with the payout method flag.
      {"Settings.UseDefaultPayoutMethod := False; Settings.UseDefaultPayoutROR := True;",
       "Settings.UseDefaultPayoutROR", "False", 0},
      {"Settings.UseDefaultPayoutMethod := True;", "Settings.UseDefaultPayoutROR", "True", 0},
      {"", "Settings.TSPActName", "Federal Savings Plan", 0},
      {"", "Settings.TSPActNameShort", "Fed. Savings Plan", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Body);
    const int before = Owner.Invalidated;
    EXPECT_EQ(RunOnSettings(std::string(c.Body) + " Result := " + c.Read + ";").AsString(), c.Expected);
    EXPECT_EQ(Owner.Invalidated - before, c.Invalidated);
  }
  EXPECT_DOUBLE_EQ(Settings.EffectiveRetireCOLA(), 1.03);
}

TEST_F(RetireSettingsLibraryTest, AnOutOfRangeChoiceIsRefusedBeforeAnythingChanges) {
  Settings.SetDefaultPayoutTimeHorz(rpth30Years);
  EXPECT_NE(RunError("Settings.DefaultPayoutTimeHorz := 9;", {{"Settings", &Settings}}), "");
  EXPECT_EQ(Settings.DefaultPayoutTimeHorz(), rpth30Years);
}

TEST_F(RetireSettingsLibraryTest, LoadSettingsAndAssign) {
  Settings.SetRetireCOLA(2);
  Settings.SetTaxMethod(rtmFlatTax);
  TScriptIniFile ini;
  ini.Ini().WriteString("Settings", "RetireCOLA", "9");
  const int before = Owner.Invalidated;
  Run("Settings.LoadSettings(Ini); Settings.SaveSettings(Ini); Settings.LoadSettings(nil);",
      {{"Settings", &Settings}, {"Ini", &ini}});
  EXPECT_DOUBLE_EQ(Settings.RetireCOLA(), 2);
  EXPECT_EQ(Owner.Invalidated, before);
  EXPECT_EQ(ini.Ini().ReadString("Settings", "RetireCOLA", ""), "9");

  // Assign copies every setting, also those scripts cannot name.
  TRetireCalcSettings copy;
  Run("Copy.Assign(Settings); Copy.Assign(nil);", {{"Settings", &Settings}, {"Copy", &copy}});
  EXPECT_DOUBLE_EQ(copy.RetireCOLA(), 2);
  EXPECT_EQ(copy.TaxMethod(), rtmFlatTax);
}

// A plan script reaches the settings through the account manager, and the
// settings the library does not declare are unknown to it.
TEST_F(RetireSettingsLibraryTest, UndeclaredSettingsAreUnknownMembers) {
  test::DCHousehold h;
  h.Mgr.Settings().SetRetireCOLA(2.5);
  EXPECT_DOUBLE_EQ(Run("Result := Person.ActMgr.Settings.EffectiveRetireCOLA;", {{"Person", h.Client.get()}}).AsDouble(),
                   1.025);
  for (const char* name : {"TaxMethod", "FlatTaxRate", "SeqOfReturnActive", "HandleExcessIncome", "TSPActNameType"}) {
    const std::string error =
        RunError(std::string("Result := Person.ActMgr.Settings.") + name + ";", {{"Person", h.Client.get()}});
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

// The Roth part of a 401(k) computes no required distribution for 2024 and
// later (SECURE 2.0 Act, section 325), whatever a script sets; the pre-tax
// part beside it still does.
TEST_F(RetireSettingsLibraryTest, TheRothRMDSettingCannotBringBackDesignatedRothDistributions) {
  test::DCHousehold h;
  h.SetUp(EncodeDate(1950, 2, 1), 77, 12);
  std::unique_ptr<TDCAccount> act = h.Account(true);
  act->SetActBalance(Currency(200000));
  act->RothAct().SetActBalance(Currency(200000));
  act->SetPayoutMethod(rpmAsNeeded);
  act->RothAct().SetPayoutMethod(rpmAsNeeded);
  Run("Person.ActMgr.Settings.RMDsFrom401kRoth := True;", {{"Person", h.Client.get()}});
  ASSERT_TRUE(h.Mgr.Settings().RMDsFrom401kRoth());
  h.Harness.Add(*act);
  h.Harness.Add(act->RothAct());
  h.Harness.Run(h.Client->RetireDate(), EncodeDate(2029, 12, 31));
  EXPECT_EQ(h.Harness.TotalForYear(act->RothAct(), 2028), Currency());
  EXPECT_EQ(act->RothAct().RMDAmount(), Currency());
  EXPECT_GT(h.Harness.Step(*act, 2028, 12)->EOYRMD, Currency());
}

}  // namespace
}  // namespace kivu
