#include "plans/factory/pension_factory.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "model/contrib/retire_fund_types.h"
#include "model/model_exceptions.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/factory/definition_reader.h"
#include "plans/pension_manager.h"
#include "bindings/program_script_libraries.h"
#include "shared/rtl/exceptions.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

TMemIniFile Definition(const std::string& aText) {
  TMemIniFile ini;
  LoadDefinitionText(ini, aText);
  return ini;
}

std::unique_ptr<TPensionPlan> Create(const std::string& aText, int aPlanID = 7) {
  TPensionFactory factory;
  return factory.CreatePension(aPlanID, Definition(aText));
}

TDCPlan& DC(const std::unique_ptr<TPensionPlan>& aPlan) { return dynamic_cast<TDCPlan&>(*aPlan); }

TEST(PensionFactoryTest, DefinitionFormat) {
  const struct {
    const char* Name;
    const char* Text;
    std::function<void(TPensionPlan&)> Check;
  } cases[] = {
      {"plan type 3 is a base plan without calculations",
       "[Main]\r\nPlanType=3\r\nPlanName=Base\r\n[CustomCalcs]\r\nCount=1\r\n[CustomCalcs0]\r\nCalcType=2\r\n",
       [](TPensionPlan& p) {
         EXPECT_EQ(p.PlanType(), pptNone);
         EXPECT_EQ(p.CustomPensionCalcs().Count(), 0);
       }},
      {"no plan type is a base plan", "[Main]\r\nPlanName=Base\r\n",
       [](TPensionPlan& p) { EXPECT_EQ(p.ClassName(), "TPensionPlan"); }},
      {"a missing calculation section reads as defaults",
       "[Main]\r\nPlanType=2\r\n[CustomCalcs]\r\nCount=2\r\n[CustomCalcs0]\r\nCalcType=4\r\nTMSScript=begin+end.\r\n",
       [](TPensionPlan& p) {
         ASSERT_EQ(p.CustomPensionCalcs().Count(), 2);
         EXPECT_EQ(p.CustomPensionCalcs().ByIndex(1)->CalcType(), cpcOverrideCrediting);
         EXPECT_EQ(p.CustomPensionCalcs().ByIndex(1)->Scripter().SourceCode(), "");
       }},
      {"calc types out of range and skipped sections",
       "[Main]\r\nPlanType=2\r\n[CustomCalcs]\r\nCount=3\r\n[CustomCalcs0]\r\nCalcType=25\r\n[CustomCalcs1]\r\n"
       "CalcType=-1\r\n[CustomCalcs2]\r\nOverride=0\r\nCalcType=4\r\n",
       [](TPensionPlan& p) {
         ASSERT_EQ(p.CustomPensionCalcs().Count(), 2);
         EXPECT_EQ(p.CustomPensionCalcs().ByIndex(0)->CalcType(), cpcOverrideCrediting);
         EXPECT_EQ(p.CustomPensionCalcs().ByIndex(1)->CalcType(), cpcOverrideCrediting);
       }},
      {"an escaped script decodes to its lines",
       "[Main]\r\nPlanType=2\r\n[CustomCalcs]\r\nCount=1\r\n[CustomCalcs0]\r\nCalcType=4\r\n"
       "TMSScript=procedure+Calculate%3B%0D%0Abegin%0D%0Aend%3B\r\n",
       [](TPensionPlan& p) {
         EXPECT_EQ(p.CustomPensionCalcs().ByIndex(0)->Scripter().SourceCode(), "procedure Calculate;\r\nbegin\r\nend;");
       }},
      {"short name from the plan name", "[Main]\r\nPlanName=Alpha Plan (Tier 1)\r\n",
       [](TPensionPlan& p) { EXPECT_EQ(p.PlanShortName(), "Alpha Plan"); }},
      {"DOE start without its switch, YOS method out of range",
       "[Config]\r\nHasDOEStart=0\r\nDOEStart=36526\r\nHasDOEEnd=1\r\nDOEEnd=40000\r\nYOSMethod=2\r\n",
       [](TPensionPlan& p) {
         EXPECT_EQ(p.DOEStarting(), -1);
         EXPECT_EQ(p.DOEEnding(), 40000);
         EXPECT_EQ(p.YOSMethod(), pymStandard);
       }},
      {"only the first of two sections and of two keys",
       "[Main]\r\nPlanName=First\r\nPlanName=Second\r\n[Main]\r\nStateID=12\r\n",
       [](TPensionPlan& p) {
         EXPECT_EQ(p.PlanName(), "First");
         EXPECT_EQ(p.StateID(), 0);
       }},
      {"a line without = hides the key", "[Main]\r\nPlanName\r\nPlanName=X\r\n",
       [](TPensionPlan& p) { EXPECT_EQ(p.PlanName(), ""); }},
      {"LF line ends read the same", "[Main]\nPlanName=Lf Plan\nStateID=5\n[PlanGroup]\nPrimaryID=3\nName=G\n",
       [](TPensionPlan& p) {
         EXPECT_EQ(p.PlanName(), "Lf Plan");
         EXPECT_EQ(p.StateID(), 5);
         EXPECT_EQ(p.PrimaryGroupID(), 3);
         EXPECT_EQ(p.GroupName(), "G");
       }},
      {"a count of -1 reads nothing",
       "[Main]\r\nPlanType=2\r\n[CustomCalcs]\r\nCount=-1\r\n[CustomCalcs0]\r\nCalcType=4\r\n",
       [](TPensionPlan& p) { EXPECT_EQ(p.CustomPensionCalcs().Count(), 0); }},
      {"a count of 3 with one section gives three calculations",
       "[Main]\r\nPlanType=2\r\n[CustomCalcs]\r\nCount=3\r\n[CustomCalcs1]\r\nCalcType=4\r\n",
       [](TPensionPlan& p) { EXPECT_EQ(p.CustomPensionCalcs().Count(), 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TPensionPlan> plan = Create(c.Text);
    c.Check(*plan);
  }
}

TEST(PensionFactoryTest, DCSections) {
  {
    auto plan = Create("[Main]\r\nPlanType=2\r\n[ERContrib]\r\nPercent=3\r\nMatchPercent=50\r\nTierMethod=1\r\n"
                       "Count=1\r\n[ERContrib0]\r\nHigh=1000\r\nPercent=2\r\n");
    const TDCERContrib& er = DC(plan).ERContrib();
    EXPECT_TRUE(er.AllowCustomValues());
    EXPECT_EQ(er.Percent(), 0);
    EXPECT_EQ(er.MatchPercent(), 0);
    EXPECT_EQ(er.TierMethod(), etmNone);
    EXPECT_EQ(er.TierCount(), 0);
  }
  {
    auto plan = Create("[Main]\r\nPlanType=2\r\n[EEContrib]\r\nContribution Method=9\r\nPercent=4\r\n");
    EXPECT_EQ(DC(plan).EEContrib().PreTaxMethod(), ptmNone);
    EXPECT_EQ(DC(plan).EEContrib().PreTaxPercent(), 0);
  }
  {
    auto plan = Create("[Main]\r\nPlanType=2\r\n[EEContrib]\r\nContribPreTax=0\r\nPercent=3\r\n"
                       "[PlanLimits]\r\nPlanType=987\r\n");
    const TDCPlan& dc = DC(plan);
    EXPECT_EQ(dc.EEContrib().AfterTaxPercent(), 3);
    EXPECT_EQ(dc.EEContrib().PreTaxMethod(), ptmPercent);
    EXPECT_EQ(dc.EEContrib().PreTaxPercent(), 0);
    EXPECT_EQ(dc.ContribLimits().FundClass(), RetireFunds().DefaultFundClass());
    EXPECT_EQ(dc.FundClass(), T401kFund::Class());
  }
  {
    auto plan = Create("[Main]\r\nPlanType=2\r\n[ERContrib]\r\nCustomValues=0\r\nTierMethod=5\r\nCount=3\r\n"
                       "[ERContrib0]\r\nHigh=10\r\nPercent=0.5\r\nPercent2=0.06\r\n"
                       "[ERContrib1]\r\nHigh=10\r\nPercent=1\r\nPercent2=0.03\r\n"
                       "[ERContrib2]\r\nHigh=3\r\nPercent=1\r\nPercent2=0.03\r\n"
                       "[Config]\r\nAllowRothLoans=0\r\n");
    const TDCPlan& dc = DC(plan);
    const TContribTiers& tiers = dc.ERContrib().Tiers();
    ASSERT_EQ(tiers.Count(), 3);
    EXPECT_EQ(tiers[0]->High(), 3);
    EXPECT_EQ(tiers[1]->MaxPercent(), 0.03);
    EXPECT_EQ(tiers[2]->MaxPercent(), 0.06);
    EXPECT_FALSE(dc.RothAllowsLoans());
  }
}

TEST(PensionFactoryTest, RedirectedCalculationsAndTheLoader) {
  const std::map<int, std::string> library = {
      {80, "[Main]\r\nPlanType=2\r\nPlanName=Source\r\n[CustomCalcs]\r\nRedirectID=81\r\nCount=1\r\n"
           "[CustomCalcs0]\r\nCalcType=4\r\nTMSScript={%23Shared}\r\n[CustomCalcIncludes]\r\nCount=1\r\n"
           "[CustomCalcIncludes_0]\r\nName=Shared\r\nScript=begin+end.\r\n[PensionLookupTables]\r\nCount=1\r\n"},
      {81, "[CustomCalcs]\r\nCount=1\r\n[CustomCalcs0]\r\nCalcType=7\r\n"},
  };
  int loads = 0;
  TPensionFactory factory;
  factory.SetPensionLoader(std::make_shared<const TPensionLoaderFunc>([&](int aPlanID, TMemIniFile& aIF) {
    ++loads;
    aIF.LoadFromText(library.at(aPlanID));
  }));
  const TMemIniFile own = Definition(
      "[Main]\r\nPlanType=2\r\nPlanID=5\r\n[CustomCalcs]\r\nRedirectID=80\r\nCount=2\r\n[CustomCalcs0]\r\nCalcType=9\r\n");
  auto plan = factory.CreatePension(12, own);
  EXPECT_EQ(plan->PlanID(), 12);
  EXPECT_EQ(plan->RedirectedID(), 80);
  EXPECT_EQ(loads, 1);  // plan 80's own redirect is not followed
  ASSERT_EQ(plan->CustomPensionCalcs().Count(), 1);
  EXPECT_EQ(plan->CustomPensionCalcs().ByIndex(0)->CalcType(), cpcAfterCalculateValue);
  EXPECT_EQ(plan->CustomPensionCalcs().ByIndex(0)->Scripter().SourceCode(), "begin end.");
  EXPECT_EQ(plan->CustomPensionCalcs().ByIndex(0)->ScriptLineAdjs().Count(), 1);
  EXPECT_EQ(plan->CustomPensionCalcs().LookupTables().Count(), 1);

  const std::int64_t tics = factory.PensionLoadTics();
  auto byID = factory.CreatePension(80);
  EXPECT_EQ(byID->PlanName(), "Source");
  EXPECT_GE(factory.PensionLoadTics(), tics);

  TPensionFactory noLoader;
  try {
    noLoader.CreatePension(12, own);
    FAIL();
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Unable to load pension, pension loader not defined");
  }
  EXPECT_EQ(noLoader.CreatePension(3, Definition("[Main]\r\nPlanType=2\r\n"))->PlanType(), pptDC);
}

TEST(PensionFactoryTest, DamagedDefinitionsFailWithTheirPlace) {
  try {
    Create("[Main]\r\nPlanType=2\r\n[CustomCalcs]\r\nCount=2000000000\r\n");
    FAIL();
  } catch (const ERetirePlanException& e) {
    EXPECT_NE(std::string(e.what()).find("[CustomCalcs]"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("2000000000"), std::string::npos) << e.what();
  }
  try {
    Create("[Main]\r\nPlanType=2\r\n[CustomCalcs]\r\nCount=1\r\n[CustomCalcs0]\r\nTMSScript=begin%ZZ\r\n");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("[CustomCalcs0] \"TMSScript\""), std::string::npos) << e.what();
  }
}

TEST(PensionFactoryTest, AScriptErrorIsPlacedInTheDefinitionsScript) {
  const std::string helpers = URLEncodeStr("function One: Integer;\r\nbegin\r\n  Result := 1;\r\nend;");
  const std::string script = URLEncodeStr("{#Helpers}\r\nprocedure InitializePlan;\r\nbegin\r\n  One := ;\r\nend;");
  try {
    Create("[Main]\r\nPlanType=2\r\nPlanName=Broken\r\n[CustomCalcIncludes]\r\nCount=1\r\n[CustomCalcIncludes_0]\r\n"
           "Name=Helpers\r\nScript=" + helpers + "\r\n[CustomCalcs]\r\nCount=1\r\n[CustomCalcs0]\r\nCalcType=13\r\n"
           "TMSScript=" + script + "\r\n");
    FAIL() << "no error";
  } catch (const std::exception& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("Initialize Pension Plan"), std::string::npos) << text;
    EXPECT_NE(text.find("Line 4, column"), std::string::npos) << text;
  }
}

TEST(PensionFactoryTest, SeedLibraryDCPlanInitializesThroughItsScript) {
  // The plan's script builds the employer match through the plan library.
  RegisterProgramScriptLibraries();
  RegisterBuiltInPlanData();
  TPensionManager manager;
  manager.SetPensionSource(psRes);
  TPensionFactory factory;
  factory.SetPensionLoader(MakePensionLoader(manager));
  auto plan = factory.CreatePension(901);
  UnregisterBuiltInResource(kPensionDataResource);
  TDCPlan& dc = DC(plan);
  EXPECT_EQ(dc.PlanName(), "Generic Defined Contribution Plan");
  // The employer match is the plan script's: two matching tiers, no simple match.
  EXPECT_EQ(dc.ERContrib().MatchPercent(), 0);
  EXPECT_EQ(dc.ERContrib().TierMethod(), etmPercentMatching);
  ASSERT_EQ(dc.ERContrib().TierCount(), 2);
  EXPECT_DOUBLE_EQ(dc.ERContrib().Tiers()[0]->High(), 0.03);
  EXPECT_DOUBLE_EQ(dc.ERContrib().Tiers()[0]->Percent(), 1.0);
  EXPECT_DOUBLE_EQ(dc.ERContrib().Tiers()[1]->High(), 0.05);
  EXPECT_DOUBLE_EQ(dc.ERContrib().Tiers()[1]->Percent(), 0.5);
  EXPECT_EQ(dc.EEContrib().PreTaxPercent(), 6);
  const TGlobalScriptVar* initialized = dc.CustomPensionCalcs().GlobalVars().GetByName("gv_Initialized");
  ASSERT_NE(initialized, nullptr);
  EXPECT_TRUE(initialized->Value().AsBoolean());
}

}  // namespace
}  // namespace kivu
