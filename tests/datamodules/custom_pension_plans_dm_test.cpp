#include "datamodules/custom_pension_plans_dm.h"

#include <gtest/gtest.h>

#include <sstream>

#include "db/schema/current_schema_template.h"
#include "model/contrib/retire_fund_types.h"
#include "model/model_exceptions.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/pension_plan.h"
#include "shared/diagnostic.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

constexpr int kAgentID = 7;

std::unique_ptr<TPensionPlan> PlanOf(const std::string& aText) {
  std::istringstream in(aText);
  std::unique_ptr<TPensionPlan> plan;
  TdmCustomPensionPlans::LoadPlan(in, plan);
  return plan;
}

TDCPlan& DC(const std::unique_ptr<TPensionPlan>& aPlan) {
  auto* dc = dynamic_cast<TDCPlan*>(aPlan.get());
  if (!dc) throw std::runtime_error("not a DC plan");
  return *dc;
}

std::string DCText(const std::string& aMore) { return "[Main]\r\nPlanType=2\r\n" + aMore; }

// ---- the plan text ----

// The plan text is read by the rules of every plan definition: a damaged
// list count is refused, and a line without "=" hides its key.
TEST(CustomPlanTextTest, ReadAsAPlanDefinition) {
  for (const char* list : {"DCERTiers", "DC_ProfitSharing", "ERRothTier"}) {
    const std::string text = DCText("[DC]\r\nDCTierMethod=1\r\nERProfitSharingMethod=2\r\nHasRothAccount=1\r\n"
                                    "[ERRothContrib]\r\nDCTierMethod=4\r\n[" + std::string(list) +
                                    "]\r\nCount=2147483647\r\nItem0=1,2\r\n");
    EXPECT_THROW(PlanOf(text), ERetirePlanException) << list;
  }
  const auto plan = PlanOf(DCText("[DC]\r\nERPercent\r\nERPercent=5\r\n"));
  EXPECT_EQ(DC(plan).ERContrib().Percent(), 0);
}

TEST(CustomPlanTextTest, PlanTypes) {
  EXPECT_EQ(PlanOf(""), nullptr);
  EXPECT_EQ(PlanOf("[Main]\r\nPlanType=1\r\n"), nullptr);
  for (const char* text : {"[Main]\r\nPlanType=0\r\n", "[Main]\r\nPlanType=7\r\n", "[Other]\r\nA=1\r\n"}) {
    auto plan = PlanOf(text);
    ASSERT_NE(plan, nullptr) << text;
    EXPECT_EQ(plan->PlanType(), pptNone) << text;
  }
  auto dc = PlanOf("[Main]\r\nPlanType=2\r\nDCPlanType=999\r\n");
  EXPECT_EQ(DC(dc).FundClass(), RetireFunds().DefaultFundClass());
  EXPECT_EQ(DC(dc).DCPlanType(), RetireFunds().DefaultFundClass()->FundName());
}

TEST(CustomPlanTextTest, ASimpleIRAMatchesThreePercentAndHasNoRothMatching) {
  auto plan = PlanOf(
      "[Main]\r\nPlanType=2\r\nDCPlanType=8\r\n[DC]\r\nHasRothAccount=1\r\nERSimpleContributionMethod=0\r\n"
      "ERPercent=9\r\nERMatchPercent=25\r\n"
      "[ERRothContrib]\r\nUseERMatchingContrib=1\r\nERMatchPercent=77\r\n");
  TDCPlan& dc = DC(plan);
  EXPECT_EQ(dc.DCPlanType(), "SIMPLE IRA");
  EXPECT_EQ(dc.ERContrib().MatchPercent(), 100);
  EXPECT_EQ(dc.ERContrib().MatchMaxPercent(), 3);
  EXPECT_EQ(dc.ERContrib().Percent(), 0);
  EXPECT_EQ(dc.ERRothContrib().MatchPercent(), 0);
  EXPECT_FALSE(dc.ERRothContrib().ERMatchesWithPreTaxContrib());

  auto twoPercent = PlanOf("[Main]\r\nPlanType=2\r\nDCPlanType=8\r\n[DC]\r\nERSimpleContributionMethod=1\r\n");
  EXPECT_EQ(DC(twoPercent).ERContrib().Percent(), 2);
  EXPECT_EQ(DC(twoPercent).ERContrib().MatchPercent(), 0);
}

TEST(CustomPlanTextTest, EmployeeAndEmployerSettings) {
  auto plan = PlanOf(DCText(
      "[DC]\r\nHasRothAccount=1\r\nEEQualifyingYears=2\r\nEEMandatoryContribs=1\r\nEEAllowElective=0\r\n"
      "EEContribPreTax=0\r\nEEContribPercent=4.5\r\nERAggregatedLimit=8\r\nAllowsPreTaxLoans=0\r\n"
      "ERContribEditable=0\r\nEREditableMethods=5\r\nERDepositTiming=2\r\nERDollarContribFreq=9\r\n"
      "ERDollarContribValue=250\r\nERProfitSharingMethod=1\r\nERProfitSharing=3\r\n"
      "ERProfitSharingSSIMethod=2\r\nERPRofitSharingSSICustomValue=6\r\nERMatchPercent=50\r\nERMaxPercent=6\r\n"
      "DCTierMethod=2\r\n"
      "[DCERTiers]\r\nCount=2\r\nItem0=105,4\r\nItem1=40\r\n"
      "[ERRothContrib]\r\nUseERMatchingContrib=1\r\nERMatchPercent=30\r\nDCTierMethod=4\r\n"
      "[ERRothTier]\r\nCount=1\r\nItem0=6 250\r\n"));
  TDCPlan& dc = DC(plan);
  EXPECT_TRUE(dc.HasRothAct());
  EXPECT_EQ(dc.QualifyingYears(), 2);
  EXPECT_TRUE(dc.EEContrib().Mandatory());
  EXPECT_FALSE(dc.EEContrib().AllowElective());
  EXPECT_EQ(dc.EEContrib().PreTaxMethod(), ptmPercent);
  EXPECT_EQ(dc.EEContrib().PreTaxPercent(), 0);
  EXPECT_EQ(dc.EEContrib().AfterTaxPercent(), 4.5);
  EXPECT_EQ(dc.ERContrib().StoredAggregateLimit(), 8);
  EXPECT_FALSE(dc.PreTaxAllowsLoans());
  EXPECT_TRUE(dc.RothAllowsLoans());
  const TDCERContrib& er = dc.ERContrib();
  EXPECT_FALSE(er.AllowCustomValues());
  EXPECT_EQ(er.EditableMethods(), 0);
  EXPECT_EQ(er.DepositTiming(), dedtLastContribOfYear);
  EXPECT_EQ(er.DollarContribFreq(), edcfNone);
  EXPECT_EQ(er.DollarContribValue(), Currency(250));
  EXPECT_EQ(er.ProfitSharing().Method(), epsmFlatRate);
  EXPECT_EQ(er.ProfitSharing().FlatPercent(), 3);
  EXPECT_EQ(er.ProfitSharing().SSIMethod(), depsssimCustom);
  EXPECT_EQ(er.ProfitSharing().SSICustomPercent(), 5.7);
  EXPECT_EQ(er.MatchPercent(), 50);
  ASSERT_EQ(er.Tiers().Count(), 2);
  EXPECT_EQ(er.Tiers().Items(0)->High(), 40);  // sorted; the missing percent reads 0
  EXPECT_EQ(er.Tiers().Items(0)->Percent(), 0);
  EXPECT_EQ(er.Tiers().Items(1)->High(), 99);
  EXPECT_DOUBLE_EQ(er.Tiers().Items(1)->Percent(), 0.04);
  const TDCERRothMatchingContrib& roth = dc.ERRothContrib();
  EXPECT_TRUE(roth.ERMatchesWithPreTaxContrib());
  EXPECT_EQ(roth.MatchPercent(), 30);
  ASSERT_EQ(roth.Tiers().Count(), 1);
  EXPECT_DOUBLE_EQ(roth.Tiers().Items(0)->High(), 0.06);
  EXPECT_DOUBLE_EQ(roth.Tiers().Items(0)->Percent(), 2.0);  // capped at 200
}

TEST(CustomPlanTextTest, TierMethodsAndProfitSharingClasses) {
  const struct {
    int Method;
    const char* Item;
    double High, Percent, MaxPercent;
  } cases[] = {
      {1, "150000000,3", 99999999, 0.03, 0},
      {3, "120,2.5", 100, 0.025, 0},
      {4, "6,100", 0.06, 1.0, 0},
      {4, "150,300", 1.0, 2.0, 0},
      {5, "5,500,7", 5, 4.0, 0.07},
  };
  for (const auto& c : cases) {
    auto plan = PlanOf(DCText("[DC]\r\nDCTierMethod=" + std::to_string(c.Method) +
                              "\r\n[DCERTiers]\r\nCount=1\r\nItem0=" + c.Item + "\r\n"));
    const TContribTiers& tiers = DC(plan).ERContrib().Tiers();
    ASSERT_EQ(tiers.Count(), 1) << c.Item;
    EXPECT_DOUBLE_EQ(tiers.Items(0)->High(), c.High) << c.Item;
    EXPECT_DOUBLE_EQ(tiers.Items(0)->Percent(), c.Percent) << c.Item;
    EXPECT_DOUBLE_EQ(tiers.Items(0)->MaxPercent(), c.MaxPercent) << c.Item;
  }
  // Tiers need a tier method.
  auto none = PlanOf(DCText("[DC]\r\nDCTierMethod=0\r\n[DCERTiers]\r\nCount=1\r\nItem0=5,5\r\n"));
  EXPECT_EQ(DC(none).ERContrib().Tiers().Count(), 0);

  auto classes = PlanOf(DCText(
      "[DC]\r\nERProfitSharingMethod=2\r\nERProfitSharing=9\r\nERProfitSharingMaxDollar=1000\r\n"
      "[DC_ProfitSharing]\r\nCount=3\r\nItem0=Staff,4\r\nItem1=Top Managers,8\r\nItem2=Officers, 6\r\n"));
  const TDCProfitSharing& ps = DC(classes).ERContrib().ProfitSharing();
  EXPECT_EQ(ps.Method(), epsmEmployeeClass);
  EXPECT_EQ(ps.FlatPercent(), 0);
  EXPECT_EQ(ps.MaxDollar(), 1000);
  ASSERT_EQ(ps.EmployeeClasses().Count(), 2);  // a name with a blank makes three parts
  EXPECT_EQ(ps.EmployeeClasses().RateByClass("Staff"), 4);
  EXPECT_EQ(ps.EmployeeClasses().RateByClass("Officers"), 6);
}

TEST(CustomPlanTextTest, OwnLimits) {
  ScopedFixedClock clock(EncodeDate(2025, 3, 1));
  const struct {
    const char* Year;
    int Expected;
  } years[] = {{"ContribLimitBaseYear=2001\r\n", 2008}, {"ContribLimitBaseYear=2040\r\n", 2026},
               {"ContribLimitBaseYear=2015\r\n", 2015}, {"", 2025}};
  for (const auto& y : years) {
    auto plan = PlanOf(DCText(std::string("[DC]\r\nUseStandardLimits=0\r\n") + y.Year));
    EXPECT_EQ(DC(plan).ContribLimits().CustomContribLimitYear(), y.Expected) << y.Year;
  }
  auto plan = PlanOf(DCText(
      "[DC]\r\nUseStandardLimits=0\r\nIndexContribLimits=0\r\nEEAnnualLimit=20000\r\nEECatchup=5000\r\n"
      "ERHasDollarLimit=0\r\nERDollarLimit=9000\r\nTotalContribAllowed=60000\r\nEEContribsStop70Half=1\r\n"));
  const TAnnualContribInfo& limits = DC(plan).ContribLimits();
  EXPECT_TRUE(limits.CustomLimits());
  EXPECT_FALSE(limits.IndexContribLimits());
  EXPECT_TRUE(limits.IndexERContribLimits());  // no settings: the default indexes
  EXPECT_TRUE(limits.CustomizeEEContribLimit());
  EXPECT_TRUE(limits.CustomAllowEEContrib());
  EXPECT_EQ(limits.CustomEELimit(), Currency(20000));
  EXPECT_EQ(limits.CustomEECatchupLimit(), Currency(5000));
  EXPECT_EQ(limits.CustomEECatchupAge60IncPercent(), 150);
  EXPECT_EQ(limits.CustomERLimit(), Currency(-1));
  EXPECT_EQ(limits.CustomTotalLimit(), Currency(60000));
  EXPECT_TRUE(limits.CustomContribsStopAfterRMDAge());

  auto dollar = PlanOf(DCText("[DC]\r\nUseStandardLimits=0\r\nERDollarLimit=9000\r\n"));
  EXPECT_EQ(DC(dollar).ContribLimits().CustomERLimit(), Currency(9000));
  auto standard = PlanOf("[Main]\r\nPlanType=2\r\nDCPlanType=4\r\n");
  EXPECT_FALSE(DC(standard).ContribLimits().CustomLimits());
  EXPECT_EQ(DC(standard).ContribLimits().FundClassID(), 4);
}

TEST(CustomPlanTextTest, OldYearsOfServiceRequirements) {
  const std::string format =
      "The retirement plan structure has been changed. It was configured with %syear-of-service (YOS) "
      "requirement%s for %s contribution method%s that has been changed to YOS participation requirement "
      "(which requires %s YOS).";
  const auto filled = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                          const std::string& e) {
    std::string text = format;
    for (const std::string* part : {&a, &b, &c, &d, &e}) text.replace(text.find("%s"), 2, *part);
    return text;
  };
  auto plan = PlanOf(DCText("[DC]\r\nEEQualifyingYears=1\r\nERMatchYOSRequired=2\r\nERMatchPercent=50\r\nERMaxPercent=6\r\n"));
  const std::string note = filled("a ", "", "matching (2 YOS)", "", "1");
  EXPECT_EQ(plan->PlanWarning(),
            note + " (This message can be removed by opening the Custom Retirement Plan Editor and saving the "
                   "changes to the retirement plan).");

  TMemIniFile ini;
  ini.LoadFromText("[DC]\r\nERMatchYOSRequired=3\r\nERPercentYOSRequired=2\r\nERDollarContribYOSRequired=1.255\r\n"
                   "ERProfitSharingYOSRequired=0\r\n");
  std::string text = "stale";
  EXPECT_TRUE(TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(
      ini, TERContribTypeSet{ectERMatching, ectPercentOfSalary}, text));
  EXPECT_EQ(text, filled("", "s", "matching (3 YOS) and the percent of salary (2 YOS)", "s", "no"));
  EXPECT_TRUE(TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(
      ini, TERContribTypeSet{ectERMatching, ectPercentOfSalary, ectDollar, ectProfitSharing}, text));
  EXPECT_EQ(text, filled("", "s", "matching (3 YOS), percent of salary (2 YOS), and the dollar (1.25 YOS)", "s",
                         "no"));
  EXPECT_FALSE(TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(ini, TERContribTypeSet{ectProfitSharing}, text));
  EXPECT_EQ(text, "");
  // A requirement the qualifying years already cover is no longer flagged.
  auto covered = PlanOf(DCText("[DC]\r\nEEQualifyingYears=2\r\nERMatchYOSRequired=2\r\nERMatchPercent=50\r\nERMaxPercent=6\r\n"));
  EXPECT_FALSE(covered->HasPlanWarning());
}

// ---- the rows ----

class CustomPensionPlansDMTest : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FDB->ExecuteSQL("insert into AgentInfo (Agent_Id, LoginName, LoginPassword, AdminRights, FirstName) values (7, 'ann', '', 'T', 'Ann')", true);
    FDM = std::make_unique<TdmCustomPensionPlans>(*FDB, [] { return kAgentID; });
  }
  void TearDown() override {
    FDM.reset();
    CurrentSchemaFixture::TearDown();
  }
  int Create(const std::string& aName, bool aVisible, const std::string& aText) {
    std::istringstream data(aText);
    return FDM->CreatePlan(aName, aVisible, data);
  }
  void Update(int aID, bool aVisible, const std::string& aText) {
    std::istringstream data(aText);
    FDM->UpdatePlan(aID, aVisible, data);
  }
  std::string Stored(int aID, std::string* aName = nullptr, bool* aVisible = nullptr) {
    std::string name;
    bool visible = false;
    std::ostringstream data;
    FDM->LoadPlan(aID, name, visible, data);
    if (aName) *aName = name;
    if (aVisible) *aVisible = visible;
    return data.str();
  }
  std::unique_ptr<TdmCustomPensionPlans> FDM;
};

const std::string kFixedFivePercent = DCText("[DC]\r\nEEAllowElective=0\r\nEEContribPercent=5\r\n");

TEST_F(CustomPensionPlansDMTest, CreateListAndRead) {
  const int visible = Create("My Plan", true, kFixedFivePercent);
  const int hidden = Create("Hidden Plan", false, "[Main]\r\nPlanType=0\r\n");
  EXPECT_GE(visible, 10000000);
  EXPECT_GT(hidden, visible);
  EXPECT_EQ(CellText("select Agent_Id from CustomPlanInfo where CustomPlan_Id=" + std::to_string(visible)), "7");

  TNamedIDList list = {{"kept", 1}};
  FDM->GetPlanList(list, true);
  EXPECT_EQ(list, (TNamedIDList{{"kept", 1}, {"My Plan", visible}}));
  list.clear();
  FDM->GetPlanList(list, false);
  EXPECT_EQ(list.size(), 2u);

  EXPECT_EQ(FDM->GetPlanName(visible), "My Plan");
  EXPECT_EQ(FDM->GetPlanName(hidden), "(No Plan)");
  EXPECT_EQ(FDM->GetPlanName(4), "(No Plan)");
  EXPECT_EQ(FDM->GetPlanType(visible), pptDC);
  EXPECT_EQ(FDM->GetPlanType(hidden), pptNone);
  EXPECT_EQ(FDM->GetPlanType(4), pptNone);
  EXPECT_TRUE(FDM->PlanNameExists("my plan"));
  EXPECT_TRUE(FDM->PlanNameExists("HIDDEN plan"));
  EXPECT_FALSE(FDM->PlanNameExists("Other"));
  Create("Zoë's Plan", true, "[Main]\r\nPlanType=0\r\n");
  EXPECT_TRUE(FDM->PlanNameExists("ZOË'S PLAN"));
  EXPECT_FALSE(FDM->PlanNameExists("ZOE'S PLAN"));

  std::unique_ptr<TPensionPlan> plan;
  FDM->LoadPlan(hidden, plan);
  EXPECT_EQ(plan, nullptr);
  FDM->LoadPlan(visible, plan);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->PlanID(), visible);
  EXPECT_EQ(plan->PlanName(), "My Plan");
  std::unique_ptr<TDCPlan> dc;
  FDM->LoadPlan(visible, dc);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->EEContrib().PreTaxPercent(), 5);

  std::string name = "x";
  bool shown = true;
  EXPECT_EQ(Stored(4, &name, &shown), "");
  EXPECT_EQ(name, "");
  EXPECT_FALSE(shown);
}

TEST_F(CustomPensionPlansDMTest, RenameUpdateAndDelete) {
  const int id = Create("First", true, "[Main]\r\nPlanType=0\r\n");
  FDM->RenamePlan(id, "Second");
  EXPECT_EQ(FDM->GetPlanName(id), "Second");
  FDB->ExecuteSQL("insert into AgentInfo (Agent_Id, LoginName, LoginPassword, AdminRights, FirstName) values (8, 'bo', '', 'F', 'Bo')", true);
  FDM = std::make_unique<TdmCustomPensionPlans>(*FDB, [] { return 8; });
  Update(id, false, kFixedFivePercent);
  bool visible = true;
  EXPECT_EQ(Stored(id, nullptr, &visible), kFixedFivePercent);
  EXPECT_FALSE(visible);
  EXPECT_EQ(CellText("select Agent_Id from CustomPlanInfo where CustomPlan_Id=" + std::to_string(id)), "8");
  FDM->DeletePlan(id);
  EXPECT_EQ(Count("CustomPlanInfo"), 0);
}

TEST_F(CustomPensionPlansDMTest, TextWithQuotesAndSQLIsStoredAsIs) {
  const std::string name = "O'Brien\"; drop table CustomPlanInfo; --";
  const std::string data = std::string("[Main]\r\nPlanType=0\r\nNote=' or 1=1; --\r\n") + '\0' + "\xff tail";
  const int id = Create(name, true, data);
  std::string back;
  EXPECT_EQ(Stored(id, &back), data);
  EXPECT_EQ(back, name);
  EXPECT_TRUE(FDM->PlanNameExists(name));
  FDM->RenamePlan(id, "a'b");
  EXPECT_EQ(FDM->GetPlanName(id), "a'b");
  EXPECT_EQ(Count("CustomPlanInfo"), 1);
}

TEST_F(CustomPensionPlansDMTest, ADatabaseErrorRollsTheWriteBack) {
  const int id = Create("Kept", true, "[Main]\r\nPlanType=0\r\n");
  EXPECT_ANY_THROW(FDM->RenamePlan(id, std::string(80, 'n')));  // longer than the column
  EXPECT_EQ(FDM->GetPlanName(id), "Kept");
  EXPECT_ANY_THROW(Create(std::string(80, 'n'), true, "x"));
  EXPECT_EQ(Count("CustomPlanInfo"), 1);
  // An adviser who does not exist breaks the reference.
  FDM = std::make_unique<TdmCustomPensionPlans>(*FDB, [] { return 999; });
  EXPECT_ANY_THROW(Update(id, true, kFixedFivePercent));
  EXPECT_EQ(Stored(id), "[Main]\r\nPlanType=0\r\n");
}

TEST_F(CustomPensionPlansDMTest, ThePlanServiceReadsCustomPlansFromTheDatabase) {
  FreePensionPlanData();
  GetDiagnostic().Clear();
  SetCustomPensionPlanLoader([this](int aPlanID) {
    std::unique_ptr<TPensionPlan> plan;
    FDM->LoadPlan(aPlanID, plan);
    return plan;
  });
  const int id = Create("Employer 401(k)", true, kFixedFivePercent);
  TPensionPlanData& service = PensionPlanData();
  std::unique_ptr<TPensionPlan> plan = service.LoadPensionPlanData(id);
  EXPECT_EQ(plan->PlanName(), "Employer 401(k)");
  EXPECT_EQ(plan->PlanType(), pptDC);
  EXPECT_EQ(service.GetPensionPlanType(id), pptDC);
  const TDateTime today = Date();
  EXPECT_EQ(service.GetEmployeePercent(id, 0, 0, today, today, 0, today, 0, 0), 5);
  Update(id, true, DCText("[DC]\r\nEEAllowElective=0\r\nEEContribPercent=6\r\n"));
  EXPECT_EQ(service.GetEmployeePercent(id, 0, 0, today, today, 0, today, 0, 0), 6);
  FDM->RenamePlan(id, "Renamed");
  EXPECT_EQ(service.GetPensionPlan(id, true)->PlanName(), "Renamed");
  FDM->DeletePlan(id);
  EXPECT_EQ(service.GetPensionPlanType(id), pptNone);
  EXPECT_EQ(service.LoadPensionPlanData(id)->PlanWarning(),
            "Retirement plan " + std::to_string(id) + " is not available in the plan library.");
  SetCustomPensionPlanLoader({});
  FreePensionPlanData();
}

}  // namespace
}  // namespace kivu
