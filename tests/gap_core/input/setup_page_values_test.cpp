#include "gap_core/input/setup_page_values.h"

#include <gtest/gtest.h>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "gap_core/settings/pension_config.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

class SetupPageValuesTest : public ::testing::Test {
protected:
  TMemIniFile Ini;
  TPensionConfig Gap{&Ini};
  TRetireCalcs Calcs{true, &NewRetirePerson};
};

TEST_F(SetupPageValuesTest, TaxWiseValuesReachTheProjection) {
  TSetupPageValues v;
  v.SpouseIncluded = true;
  v.ClientFirstName = "Ann";
  v.TaxWise = true;
  v.SpecificAccountControl = true;
  v.TaxThreshold = 22;
  v.UseDefaultDistMethod = true;
  v.DistMethod = 10;
  v.UseDefaultDistValues = true;
  v.PayoutPercent = 5.8;
  v.TimeHorizon = 2;
  v.AssetAlloc = 1;
  v.RestrictedTaxFunds = true;
  v.SideFundPreRetireROR = 6;
  v.SideFundRetireROR = 4;
  v.IncreaseMonthlySavings = true;
  v.HandleExcessIncome = 7;  // out of range: deposit
  v.TierInclusionModel = 4;
  v.TierCount = 2;
  v.TierValue = 40;
  Gap.SetUseDefaultSettingsOnTSP(true);
  AssignSetupValues(v, Gap, Calcs);

  EXPECT_TRUE(Calcs.HasSpouse());
  EXPECT_EQ(Calcs.Client().FirstName(), "Ann");
  EXPECT_EQ(Calcs.Spouse().FirstName(), "Spouse");
  const TRetireCalcSettings& s = Calcs.Settings();
  EXPECT_EQ(s.TaxMethod(), rtmTaxWise);
  EXPECT_EQ(s.DefaultPayoutMethod(), rpmMarketResponsive);
  EXPECT_TRUE(s.UseDefaultPayoutROR());
  EXPECT_DOUBLE_EQ(s.DefaultPayoutPercent(), 5.8);
  EXPECT_EQ(s.DefaultPayoutTimeHorz(), rpth30Years);
  EXPECT_EQ(s.DefaultPayoutAssetAlloc(), rpaaModerate);
  EXPECT_EQ(s.HandleExcessIncome(), rheiDepositSideFund);
  TRetireActDistMgr& dist = Calcs.RetireValues().DistMgr();
  EXPECT_EQ(dist.TaxWise.DistMethod(), twdcActBracket);
  EXPECT_DOUBLE_EQ(dist.TaxWise.ActType.BracketThreshold(), 22);
  EXPECT_FALSE(dist.AllowAccessToRestricedDistFunds());
  EXPECT_TRUE(dist.AllowAccessToRestricedTaxFunds());
  EXPECT_DOUBLE_EQ(Calcs.RetireValues().PreRetireROR(), 6);
  EXPECT_TRUE(Calcs.RetireValues().IncreaseMonthlySavings());
  EXPECT_EQ(Calcs.RetireValues().SideFundAct().TaxDistModel(), rdtmLowestCount);
  EXPECT_DOUBLE_EQ(Calcs.RetireValues().SideFundAct().TaxDistValue(), 2);
}

TEST_F(SetupPageValuesTest, TaxNeutralWithoutSpouse) {
  TSetupPageValues v;
  v.HandleExcessIncome = 2;
  v.TierInclusionModel = 5;
  v.TierValue = 40;
  AssignSetupValues(v, Gap, Calcs);
  EXPECT_FALSE(Calcs.HasSpouse());
  EXPECT_EQ(Calcs.Client().FirstName(), "Client");
  EXPECT_EQ(Calcs.Settings().TaxMethod(), rtmNone);
  EXPECT_FALSE(Calcs.Settings().UseDefaultPayoutMethod());
  EXPECT_EQ(Calcs.Settings().HandleExcessIncome(), rheiIgnore);
  EXPECT_DOUBLE_EQ(Calcs.RetireValues().SideFundAct().TaxDistValue(), 40);
}

}  // namespace
}  // namespace kivu
