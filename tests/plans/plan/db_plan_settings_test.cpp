#include "plans/plan/db_plan_settings.h"

#include <gtest/gtest.h>

#include "model/model_exceptions.h"
#include "plans/plan/pension_plan.h"

namespace kivu {
namespace {

TEST(DBTermsTest, DefaultsAndThePlansOwnWords) {
  TDBPlan plan;
  plan.PrimaryOption().SetShortName("Life Annuity");
  const TDBTerms& terms = plan.Terms();
  EXPECT_EQ(terms.Term(dbptFAS), "Final Average Salary");
  EXPECT_EQ(terms.TermAbbr(dbptFAS), "FAS");
  EXPECT_EQ(terms.TermAbbr(dbptNormalRetire), terms.Term(dbptNormalRetire));
  EXPECT_EQ(terms.Term(dbptNormalRetire), "Normal Retirement");
  EXPECT_EQ(terms.Term(dbptPrimaryOption), "Life Annuity");
  plan.Terms().Add(dbptCOLA, "Annual Increase", "");
  EXPECT_EQ(terms.TermAbbr(dbptCOLA), "Annual Increase");
  plan.Terms().Add(dbptFAS, "Highest Pay", "HP");
  EXPECT_EQ(terms.TermAbbr(dbptFAS), "HP");
  EXPECT_EQ(TDBTerm(dbptPrimaryOption, "", "").DefaultName(), "[Primary Option]");
  EXPECT_FALSE(TDBTerm(dbptEarlyRetire, "", "").HasAbbr());
}

TEST(DBTermsTest, AnOrdinalOutsideTheTermTypesIsAPlanError) {
  TDBPlan plan;
  EXPECT_THROW(plan.Terms().Term(static_cast<TDBPlanTerminology>(8)), ERetirePlanException);
  EXPECT_THROW(plan.Terms().Add(static_cast<TDBPlanTerminology>(-1), "x", ""), ERetirePlanException);
  TDBPrintingCfg printing;
  EXPECT_THROW(printing.Items(static_cast<TPensionReportItemType>(15)), ERetirePlanException);
  EXPECT_NO_THROW(printing.Items(pritContribER));
}

TEST(DBPrintingCfgTest, CustomItemsScanFromTheEndAndCompareExactly) {
  TDBPrintingCfg cfg;
  cfg.SetActive(true);
  cfg.Items(pritFAS).SetPrintOption(prioCustomText);
  cfg.Items(pritFAS).SetCustomText("Our FAS");
  cfg.CustomItems().Add(pcitHeader, 0, "Header")->SetID(4);
  TDBPrintingCustomItem* later = cfg.CustomItems().Add(pcitText, 1, "Body");
  later->SetID(4);
  EXPECT_EQ(cfg.CustomItems().ByID(4), later);
  EXPECT_EQ(cfg.CustomItems().ByID(5), nullptr);
  EXPECT_TRUE(cfg.CustomItems().ItemExists(pcitText, "Body"));
  EXPECT_FALSE(cfg.CustomItems().ItemExists(pcitText, "body"));
  EXPECT_FALSE(cfg.CustomItems().ItemExists(pcitHeader, "Body"));
  TDBPrintingCfg copy;
  copy.Assign(cfg);
  EXPECT_TRUE(copy.Active());
  EXPECT_EQ(copy.Items(pritFAS).CustomText(), "Our FAS");
  ASSERT_EQ(copy.CustomItems().Count(), 2);
  EXPECT_EQ(copy.CustomItems().Items(1)->ID(), 4);
}

TEST(DBAddYOSTest, FactorAndAdjustedService) {
  TDBAddYOS add;
  EXPECT_DOUBLE_EQ(add.AnnualizationFactor(), 1);
  add.SetAnnualizationFactor(12);
  add.SetInverseFactor(true);
  EXPECT_DOUBLE_EQ(add.AdjustedYOS(24), 2);
  add.SetInverseFactor(false);
  EXPECT_DOUBLE_EQ(add.AdjustedYOS(2), 24);
  add.SetAnnualizationFactor(0);
  EXPECT_DOUBLE_EQ(add.AnnualizationFactor(), 1);
  EXPECT_DOUBLE_EQ(add.AdjustedYOS(2.5), 2.5);
  EXPECT_DOUBLE_EQ(add.AdjustedYOS(0), 0);
}

TEST(DBSettingsTest, SmallSettingsObjects) {
  TDBPlanReductionPrompt prompt;
  prompt.SetEnabled(true);
  EXPECT_FALSE(prompt.Enabled());
  prompt.SetText("Reduce?");
  EXPECT_TRUE(prompt.Enabled());

  TDBPlanDeferredRetire deferred;
  EXPECT_TRUE(deferred.ScriptAllows());
  deferred.SetPlanAllows(true);
  EXPECT_TRUE(deferred.Allowed());
  deferred.SetScriptAllows(false);
  EXPECT_FALSE(deferred.Allowed());

  TDBPlanCashAct cash;
  cash.SetName("Cash");
  cash.SetHasAccum(true);
  cash.SetShowRetireBalanceInReport(true);
  cash.SetShowLumpSumPayoutOptions(true);
  cash.SetAllowPreRetireTx(true);
  cash.SetAllowRetireTx(true);
  cash.SetIncludeCashActBalanceInFootnote(2);
  TDBPlanCashAct copy;
  copy.Assign(cash);
  EXPECT_EQ(copy.Name(), "Cash");
  EXPECT_TRUE(copy.HasAccum() && copy.ShowRetireBalanceInReport() && copy.ShowLumpSumPayoutOptions() &&
              copy.AllowPreRetireTx() && copy.AllowRetireTx());
  EXPECT_EQ(copy.IncludeCashActBalanceInFootnote(), 2);
}

}  // namespace
}  // namespace kivu
