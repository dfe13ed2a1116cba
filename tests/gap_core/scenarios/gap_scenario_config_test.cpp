// Which scenario editors apply, asked of real households: a member of a
// non-federal defined-benefit plan, a FERS member with and without a Roth
// TSP, a defined-contribution member, and a client without a spouse.
#include "gap_core/scenarios/gap_scenario_config.h"

#include <gtest/gtest.h>

#include "engine/retire_income_percent_model.h"
#include "gap_core/results/db_option_household.h"
#include "pension/dc_account.h"
#include "pension/federal_account.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_constants.h"
#include "pension/tsp_accounts/tsp_accounts.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;
using test::kSurvivorOptionsPlan;
constexpr int kGenericDCPlan = 901;

TRetirePerson& ClientOf(DBOptionHousehold& aH) { return static_cast<TRetirePerson&>(aH.Calcs->Client()); }

TEST(GapScenarioConfig, ANonFederalDefinedBenefitClientHasNoAccountEditors) {
  DBOptionHousehold H;
  TGapScenarioConfig config(*H.Calcs);
  EXPECT_FALSE(config.IncludeAccumROR());
  EXPECT_TRUE(config.GetShowDBAct(csClient));
  EXPECT_FALSE(config.GetIsFedAct(csClient));
  EXPECT_EQ(config.GetFedAct(csClient), nullptr);
  EXPECT_EQ(config.GetDCAct(csClient), nullptr);
  EXPECT_FALSE(config.GetShowDCAct(csClient, sratPreTax));
  EXPECT_FALSE(config.GetShowDCAct(csClient, sratRoth));
  EXPECT_EQ(config.GetContribMethod(csClient, sratPreTax), 0);
  EXPECT_FALSE(config.GetShowDCAccumROR(true, csClient, false));
  EXPECT_FALSE(config.GetShowDCPayoutMethod(true, csClient, false));
}

TEST(GapScenarioConfig, AFederalClientsRothEditorsNeedAnActiveRothTSP) {
  DBOptionHousehold H{FERS_ID};
  auto* fed = dynamic_cast<TFederalAccount*>(ClientOf(H).DBAct());
  ASSERT_NE(fed, nullptr);
  fed->TSPAct().SetContribMethod(1);
  TGapScenarioConfig config(*H.Calcs);
  config.SetIncludeDistOptions(true);
  EXPECT_EQ(config.GetFedAct(csClient), fed);
  EXPECT_TRUE(config.GetShowDBAct(csClient));
  EXPECT_TRUE(config.GetShowDCAct(csClient, sratPreTax));
  EXPECT_EQ(config.GetContribMethod(csClient, sratPreTax), 1);
  ASSERT_FALSE(fed->TSPRothAct().Active());
  EXPECT_FALSE(config.GetShowDCAct(csClient, sratRoth));
  EXPECT_TRUE(config.GetShowTSPAnnuity(csClient, false, rpmTSPAnnuity));
  EXPECT_FALSE(config.GetShowTSPAnnuity(csClient, true, rpmTSPAnnuity));
  EXPECT_FALSE(config.GetShowTSPAnnuity(csClient, false, rpmAnnuitize));

  fed->TSPRothAct().SetIncluded(true);
  ASSERT_TRUE(fed->TSPRothAct().Active());
  EXPECT_TRUE(config.GetShowDCAct(csClient, sratRoth));
  EXPECT_TRUE(config.GetShowTSPAnnuity(csClient, true, rpmTSPAnnuity));
  config.SetIncludeDistOptions(false);
  EXPECT_FALSE(config.GetShowTSPAnnuity(csClient, false, rpmTSPAnnuity));
}

TEST(GapScenarioConfig, TheAccumulationRateEditorOfADCClientAlsoNeedsTheOption) {
  struct Case {
    int Plan;
    bool UseDefaultAccumROR, IncludeAccumROR, Shown;
  };
  const Case cases[] = {
      {FERS_ID, false, false, true},        {FERS_ID, true, true, false},
      {kGenericDCPlan, false, false, false}, {kGenericDCPlan, false, true, true},
      {kGenericDCPlan, true, true, false},  {kSurvivorOptionsPlan, false, true, false},
  };
  for (const Case& c : cases) {
    DBOptionHousehold H{c.Plan};
    H.Calcs->Settings().SetUseDefaultAccumROR(c.UseDefaultAccumROR);
    TGapScenarioConfig config(*H.Calcs);
    config.SetIncludeAccumROR(c.IncludeAccumROR);
    EXPECT_EQ(config.GetShowDCAccumROR(true, csClient, false), c.Shown) << c.Plan << " " << c.IncludeAccumROR;
    EXPECT_FALSE(config.GetShowDCAccumROR(false, csClient, false)) << c.Plan;
  }
  DBOptionHousehold dc{kGenericDCPlan};
  TGapScenarioConfig config(*dc.Calcs);
  EXPECT_NE(config.GetDCAct(csClient), nullptr);
  EXPECT_TRUE(config.GetShowDCAct(csClient, sratPreTax));
  EXPECT_TRUE(config.GetShowDCPayoutMethod(true, csClient, false));
  dc.Calcs->Settings().SetUseDefaultPayoutMethod(true);
  EXPECT_FALSE(config.GetShowDCPayoutMethod(true, csClient, false));
}

TEST(GapScenarioConfig, EverySpouseQuestionWithoutASpouseAnswersNo) {
  DBOptionHousehold H{FERS_ID};
  H.Calcs->Spouse().SetPlanID(FERS_ID);
  TGapScenarioConfig config(*H.Calcs);
  config.SetIncludeAccumROR(true);
  config.SetIncludeDistOptions(true);
  ASSERT_TRUE(config.GetIsFedAct(csSpouse));
  EXPECT_TRUE(config.GetShowDCPayoutROR(true, csSpouse, rpmAnnuitize, false));
  H.Calcs->SetHasSpouse(false);
  EXPECT_FALSE(config.ShowSpouse());
  EXPECT_FALSE(config.PersonExists(csSpouse));
  EXPECT_FALSE(config.GetIsFedAct(csSpouse));
  EXPECT_EQ(config.GetFedAct(csSpouse), nullptr);
  EXPECT_EQ(config.GetDCAct(csSpouse), nullptr);
  EXPECT_FALSE(config.GetShowDBAct(csSpouse));
  for (TSceanrioRetireActType act : {sratPreTax, sratRoth}) {
    EXPECT_FALSE(config.GetShowDCAct(csSpouse, act));
    EXPECT_EQ(config.GetContribMethod(csSpouse, act), 0);
    EXPECT_FALSE(config.GetShowDCAccumROR(true, csSpouse, act == sratRoth));
    EXPECT_FALSE(config.GetShowDCPayoutMethod(true, csSpouse, act == sratRoth));
    EXPECT_FALSE(config.GetShowDCPayoutROR(true, csSpouse, rpmAnnuitize, act == sratRoth));
    EXPECT_FALSE(config.GetShowTSPAnnuity(csSpouse, act == sratRoth, rpmTSPAnnuity));
  }
  EXPECT_FALSE(config.GetShowSSStartMethod(csSpouse));
  // The client's questions still answer.
  EXPECT_TRUE(config.GetShowDCAct(csClient, sratPreTax));
  EXPECT_TRUE(config.GetShowSSStartMethod(csClient));
}

TEST(GapScenarioConfig, SocialSecurityAndIncomeNeedEditors) {
  DBOptionHousehold H;
  TGapScenarioConfig config(*H.Calcs);
  TSocialSecurityAct& ss = ClientOf(H).SocialSecurity();
  EXPECT_FALSE(config.ShowSSScenarios());
  EXPECT_TRUE(config.GetShowSSStartMethod(csClient));
  ss.SetValueMethod(ssvmSpecificValue);
  EXPECT_FALSE(config.GetShowSSStartMethod(csClient));
  ss.SetValueMethod(ssvmCalculate);
  ss.SetStartMethod(sssmScenario);
  EXPECT_TRUE(config.ShowSSScenarios());
  EXPECT_FALSE(config.GetShowSSStartMethod(csClient));

  TRetireIncomePercentModel& need = H.Calcs->RetireValues().IncomeModels().PercentModel();
  ASSERT_EQ(H.Calcs->RetireValues().ActiveIncomeModel(), &need);
  EXPECT_TRUE(config.ShowIncomePercentMethod());
  EXPECT_FALSE(config.ShowIncomeAdjValue());
  for (TRetirePercentIncomeMethod method : {rpimModel, rpimCustom}) {
    need.SetPercentMethod(method);
    EXPECT_FALSE(config.ShowIncomePercentMethod());
    EXPECT_TRUE(config.ShowIncomeAdjValue());
  }
}

}  // namespace
}  // namespace kivu
