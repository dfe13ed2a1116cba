// Defined-benefit definitions through the plan factory, on small fixture
// definitions for the edge shapes of the format and on the seed library's
// generic plan.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>

#include "model/model_exceptions.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/factory/definition_reader.h"
#include "plans/factory/option_names.h"
#include "plans/factory/pension_factory.h"
#include "plans/pension_manager.h"
#include "bindings/program_script_libraries.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

const std::string kDB = "[Main]\nPlanType=1\nPlanName=Fixture Plan\n";

TMemIniFile Definition(const std::string& aText) {
  TMemIniFile ini;
  LoadDefinitionText(ini, aText);
  return ini;
}

std::unique_ptr<TDBPlan> CreateDB(const std::string& aSections, TPensionFactory* aFactory = nullptr) {
  TPensionFactory own;
  TPensionFactory& factory = aFactory ? *aFactory : own;
  std::unique_ptr<TPensionPlan> plan = factory.CreatePension(7, Definition(kDB + aSections));
  auto* db = dynamic_cast<TDBPlan*>(plan.get());
  EXPECT_NE(db, nullptr);
  plan.release();
  return std::unique_ptr<TDBPlan>(db);
}

std::string ErrorOf(const std::string& aSections) {
  try {
    CreateDB(aSections);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

// Tier sections "A" ... for a count of lettered tiers, crediting = tier number.
std::string LetteredTiers(const std::string& aSection, int aCount) {
  std::string text = "[" + aSection + "]\nMethod=2\nCount=" + std::to_string(aCount) + "\n";
  for (int i = 0; i < aCount; ++i)
    text += "[" + aSection + static_cast<char>('A' + i) + "]\nYear=" + std::to_string(i + 1) +
            "\nCrediting=" + std::to_string(i + 1) + "\n";
  return text;
}

std::vector<double> TierCredits(const TDBCrediting& aMethod) {
  std::vector<double> credits;
  for (const TBenefitCreditingItem* tier : aMethod.Tiers()) credits.push_back(tier->Crediting());
  return credits;
}

TEST(DBPlanFactoryTest, CreditingLayouts) {
  const struct {
    const char* Name;
    std::string Text;
    std::function<void(const TDBCreditingList&)> Check;
  } cases[] = {
      {"version 1, one method with lettered tiers",
       "[Crediting]\nVERSION=1\n[CreditingMethod_0]\nMethod=2\nYears=3\nMaxPercent=80\nMaxDollar=85440\nCount=2\n"
       "[CreditingMethod_0A]\nYear=10\nCrediting=1.5\n[CreditingMethod_0B]\nYear=99\nCrediting=2\n",
       [](const TDBCreditingList& l) {
         ASSERT_EQ(l.Count(), 1);
         const TDBCrediting& m = *l.Methods(0);
         EXPECT_EQ(l.CreditingDateMethod(), dbdcmSingle);
         EXPECT_EQ(m.CreditingMethod(), dbcmYOSAccum);
         EXPECT_EQ(m.FASYears(), 3);
         EXPECT_EQ(m.MaxPercent(), 80);
         EXPECT_EQ(m.MaxAnnualBenefitDollar(), Currency(85440));
         EXPECT_EQ(TierCredits(m), (std::vector<double>{1.5, 2}));
         EXPECT_EQ(m.Tiers()[1]->Ending(), 99);
         EXPECT_FALSE(m.HasStartDate());
       }},
      {"version 0 reads [Crediting] and its letters, plan-wide values from [Crediting]",
       "[Crediting]\nYears=5\nMaxPercent=75\nMaxDollar=1000.5\nMethod=1\nCount=1\n[CreditingA]\nYear=65\nCrediting=2.25\n"
       "[CreditingMethod_0]\nMethod=3\nCount=1\n[CreditingMethod_0A]\nYear=99\nCrediting=9\n",
       [](const TDBCreditingList& l) {
         ASSERT_EQ(l.Count(), 1);
         const TDBCrediting& m = *l.Methods(0);
         EXPECT_EQ(m.CreditingMethod(), dbcmAge);
         EXPECT_EQ(m.FASYears(), 5);
         EXPECT_EQ(m.MaxPercent(), 75);
         EXPECT_EQ(m.MaxAnnualBenefitDollar(), Currency(1000.5));
         EXPECT_EQ(TierCredits(m), (std::vector<double>{2.25}));
       }},
      {"date-ranged methods with their dates; an end of 0 has no end",
       "[Crediting]\nVERSION=1\nCreditingDateMethod=1\nCreditingDateRangeCount=2\n"
       "[CreditingMethod_0]\nMethod=3\nCreditingStartDate=0\nCreditingEndDate=40000\nCount=1\n"
       "[CreditingMethod_0A]\nYear=99\nCrediting=2\n"
       "[CreditingMethod_1]\nMethod=4\nCreditingStartDate=40001\nCreditingEndDate=0\nCount=1\n"
       "[CreditingMethod_1A]\nDate=73050\nCrediting=2.5\n",
       [](const TDBCreditingList& l) {
         EXPECT_EQ(l.CreditingDateMethod(), dbdcmRangesOnStartDate);
         ASSERT_EQ(l.Count(), 2);
         EXPECT_FALSE(l.Methods(0)->HasStartDate());
         EXPECT_TRUE(l.Methods(0)->HasEndDate());
         EXPECT_EQ(l.Methods(0)->EndDate(), 40000);
         EXPECT_TRUE(l.Methods(1)->HasStartDate());
         EXPECT_EQ(l.Methods(1)->StartDate(), 40001);
         EXPECT_FALSE(l.Methods(1)->HasEndDate());
         EXPECT_EQ(l.Methods(1)->EndDate(), INT_MAX);
         EXPECT_EQ(l.Methods(1)->Tiers()[0]->Ending(), 73050);
       }},
      {"date-ranged without a range count reads no method",
       "[Crediting]\nVERSION=1\nCreditingDateMethod=1\n[CreditingMethod_0]\nMethod=3\n",
       [](const TDBCreditingList& l) { EXPECT_EQ(l.Count(), 0); }},
      {"date methods -1 and -2 are one method", "[Crediting]\nVERSION=1\nCreditingDateMethod=-2\n",
       [](const TDBCreditingList& l) {
         EXPECT_EQ(l.CreditingDateMethod(), dbdcmSingle);
         EXPECT_EQ(l.Count(), 1);
       }},
      {"30 lettered tiers run past Z into the following characters",
       "[Crediting]\nVERSION=1\n" + LetteredTiers("CreditingMethod_0", 30),
       [](const TDBCreditingList& l) {
         const std::vector<double> credits = TierCredits(*l.Methods(0));
         ASSERT_EQ(credits.size(), 30u);
         for (int i = 0; i < 30; ++i) EXPECT_EQ(credits[i], i + 1) << i;
       }},
      {"a section [CreditingMethod_00] switches to decimal tiers",
       "[Crediting]\nVERSION=1\n[CreditingMethod_0]\nMethod=2\nCount=2\n[CreditingMethod_00]\nYear=10\nCrediting=1\n"
       "[CreditingMethod_01]\nYear=99\nCrediting=2\n[CreditingMethod_0A]\nYear=99\nCrediting=7\n",
       [](const TDBCreditingList& l) { EXPECT_EQ(TierCredits(*l.Methods(0)), (std::vector<double>{1, 2})); }},
      {"a later method's decimal tiers take an underscore, and method 10 does not switch method 1",
       "[Crediting]\nVERSION=1\nCreditingDateMethod=1\nCreditingDateRangeCount=11\n"
       "[CreditingMethod_1]\nMethod=2\nCount=1\n[CreditingMethod_1A]\nYear=99\nCrediting=3\n"
       "[CreditingMethod_2]\nMethod=2\n[CreditingMethod_2_]\nCount=1\n[CreditingMethod_2_0]\nYear=99\nCrediting=4\n"
       "[CreditingMethod_10]\nMethod=2\nCount=1\n[CreditingMethod_10A]\nYear=99\nCrediting=5\n",
       [](const TDBCreditingList& l) {
         ASSERT_EQ(l.Count(), 11);
         EXPECT_EQ(TierCredits(*l.Methods(1)), (std::vector<double>{3}));
         EXPECT_EQ(TierCredits(*l.Methods(2)), (std::vector<double>{4}));
         EXPECT_EQ(TierCredits(*l.Methods(10)), (std::vector<double>{5}));
       }},
      {"Social Security integration keys as stored, no tiers",
       "[Crediting]\nVERSION=1\n[CreditingMethod_0]\nMethod=5\nSSIPercentBelow=1\nSSIPercentAbove=1.5\n"
       "SSWBYears=35\nSSILimtitFAS=1\nSSIMaxFASYears=3\nSSIFirstTierMethod=7\nCount=1\n"
       "[CreditingMethod_0A]\nYear=99\nCrediting=2\n",
       [](const TDBCreditingList& l) {
         const TDBCrediting& m = *l.Methods(0);
         EXPECT_EQ(m.SSIL().AboveCrediting(), 1.5);
         EXPECT_EQ(m.SSIL().Years(), 35);
         EXPECT_TRUE(m.SSIL().UseRetireYear());
         EXPECT_TRUE(m.SSIL().LimitFASYears());
         EXPECT_EQ(m.SSIL().MaxFASYears(), 3);
         EXPECT_EQ(m.SSIL().FirstTierMethod(), dbssiftmIncomeBelowSSIL);
         EXPECT_EQ(m.Tiers().Count(), 0);
       }},
      {"an age grid row with empty entries",
       "[Crediting]\nVERSION=1\n[CreditingMethod_0]\nMethod=9\nAgeGridAgeMin=55\nAgeGridAgeMax=56\nAgeGriYOSMin=5\n"
       "AgeGridYOSMax=8\nCreditingGridAddCrediting=1\nAgeGridCreditingValues_55=2,nil,2.5,-1\n"
       "AgeGridCreditingValues_56=x, 3\n",
       [](const TDBCreditingList& l) {
         const TDBCreditingAgeTable& grid = l.Methods(0)->AgeGrid();
         EXPECT_EQ(grid.AddCreditingYOS(), 0);  // only with CreditingGridAllowAddCrediting
         ASSERT_EQ(grid.Ages().Count(), 2);
         const TDBCreditingYOSTiers& row = grid.Ages().ByAge(55)->Years();
         ASSERT_EQ(row.Count(), 4);
         EXPECT_FALSE(row.ByYOS(5)->IsNull());
         EXPECT_EQ(row.ByYOS(5)->Crediting(), 2);
         EXPECT_TRUE(row.ByYOS(6)->IsNull());
         EXPECT_EQ(row.ByYOS(7)->Crediting(), 2.5);
         EXPECT_TRUE(row.ByYOS(8)->IsNull());
         const TDBCreditingYOSTiers& next = grid.Ages().ByAge(56)->Years();
         EXPECT_TRUE(next.ByYOS(5)->IsNull());
         EXPECT_EQ(next.ByYOS(6)->Crediting(), 3);
       }},
      {"an unknown method is none and the upper-limit rule takes its first value",
       "[Crediting]\nVERSION=1\n[CreditingMethod_0]\nMethod=11\nCreditingUpperLimitMethod=3\nCount=1\n",
       [](const TDBCreditingList& l) {
         EXPECT_EQ(l.Methods(0)->CreditingMethod(), dbcmNone);
         EXPECT_EQ(l.Methods(0)->CreditingUpperLimitMethod(), vlmInclude);
         EXPECT_EQ(l.Methods(0)->AddCreditingYOSMethod(), dbcaymLastTier);
         EXPECT_EQ(l.Methods(0)->Tiers().Count(), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Check(CreateDB(c.Text)->Crediting());
  }
}

TEST(DBPlanFactoryTest, BenefitRules) {
  auto plan = CreateDB(
      "[NormalRequire]\nCount=3\nPercentYOSRequiredForFullQualifingYOS=50\nQualifingYOSTimePeriodMethod=4\n"
      "[NormalRequire0]\nAge=0\nSSAge=1\nYOS=5\n[NormalRequire1]\nAge=62\nSSAge=1\n[NormalRequire2]\nAgePlusYears=80\n"
      "[EarlyRequire]\nAllowFracAges=1\nCount=1\n[EarlyRequire0]\nAge=50\nAgeFrac=55.5\nYearsUntilNormalRetireAge=3\n"
      "[EarlyPenalty]\nMethod=262\nEarlyCalcMethod=257\nPenaltyBasedOnYOS=1\nCount=4\n"
      "[EarlyPenalty0]\nYOS=20\nMonths=60\nPenalty=0.25\n[EarlyPenalty1]\nMonths=12\nPenalty=9\n"
      "[EarlyPenalty2]\nYOS=20\nIsNull=1\nMonths=24\n[EarlyPenalty3]\nYOS=10\nMonths=60\nPenalty=0.5\n"
      "[COLAReqs]\nMethod=2\nRate=3\nPercent=1\nMinPercent=1\nMaxDollar=5000\nMaxAnnualCOLADollarIncrease=300\n"
      "Count=2\n[COLAReqs0]\nAge=55\n[COLAReqs1]\n"
      "[DeferredRetirement]\nTimingCalcCrediting=1\nCalcsOccur=0\n"
      "[EEContrib]\nMethod=6\nCount=3\n[EEContrib0]\nYOS=30\nHigh=1000\nPercent=2\n[EEContrib1]\nYOS=30\nHigh=99999\n"
      "Percent=3\n[EEContrib2]\nYOS=10\nHigh=5\nPercent=1\n"
      "[SalaryCap]\nValueMethod=258\nSalaryCapValue=200000\nIndexValue=2.5\n");
  const TDBPlanEarlyRetire& rules = plan->EarlyRetire();
  ASSERT_EQ(rules.NormalRequirements().Count(), 3);
  EXPECT_TRUE(rules.NormalRequirements()[0]->SSAge());
  EXPECT_FALSE(rules.NormalRequirements()[1]->SSAge());
  EXPECT_EQ(rules.NormalRequirements()[1]->Age(), 62);
  EXPECT_EQ(rules.NormalRequirements()[2]->AgePlusYOS(), 80);
  EXPECT_EQ(rules.PercentYOSQualifesForFullYear(), 50);
  EXPECT_EQ(rules.QualifingYOSTimePeriodMethod(), 0);
  ASSERT_EQ(rules.EarlyRequirements().Count(), 1);
  EXPECT_EQ(rules.EarlyRequirements()[0]->Age(), 55.5);
  EXPECT_EQ(rules.EarlyRequirements()[0]->YearsWithinNormalAge(), 3);
  EXPECT_TRUE(rules.Allowed());
  EXPECT_EQ(rules.PenaltyMethod(), 6);  // the low 8 bits of 262
  EXPECT_EQ(rules.CalcBasis(), 1);
  EXPECT_EQ(rules.PenaltyAge(), 62);
  EXPECT_EQ(rules.EarlyPenalty().Count(), 0);
  ASSERT_EQ(rules.YOSPenalties().Count(), 2);  // no "YOS" and "IsNull" sections are skipped
  EXPECT_EQ(rules.YOSPenalties()[0]->YOS(), 10);
  EXPECT_EQ(rules.YOSPenalties().ByYOS(20)->EarlyPenalties().Count(), 1);

  const TDBCOLA& cola = plan->COLA();
  EXPECT_EQ(cola.Method(), comCompound);
  EXPECT_EQ(cola.Rate(), 3);
  EXPECT_EQ(cola.CILPercent(), 0);
  EXPECT_EQ(cola.MinPercent(), 0);
  EXPECT_EQ(cola.MaxAnnualBenefitForCOLA(), Currency());
  EXPECT_EQ(cola.MaxAnnualIncrease(), Currency());
  EXPECT_TRUE(cola.AllowOverride());
  EXPECT_TRUE(cola.Prorate());
  EXPECT_EQ(cola.Requirements().Count(), 1);  // a requirement of zeros is none
  EXPECT_EQ(plan->DeferredRetire().CalcsOccur(), dbdrcoSeparationOfService);
  EXPECT_TRUE(plan->DeferredRetire().PlanAllows());

  const TEEContrib& ee = plan->EEContrib();
  EXPECT_EQ(ee.PreTaxMethod(), ptmTieredYOSIncome);
  ASSERT_EQ(ee.YOSIncomeTiers().Count(), 2);
  EXPECT_EQ(ee.YOSIncomeTiers().ByExactYOS(30)->Tiers().Count(), 2);
  EXPECT_TRUE(ee.Mandatory());

  EXPECT_EQ(plan->SalaryCap().Method(), scvmCustom);
  EXPECT_EQ(plan->SalaryCap().CustomValue(), Currency(200000));
  EXPECT_EQ(plan->SalaryCap().CustomCOLA(), 2.5);

  auto flat = CreateDB("[COLAReqs]\nMethod=3\nPercent=2\nMinPercent=1\nMaxDollar=5000\n"
                       "[EEContrib]\nMethod=1\nEEContribChanges=1\nPreTaxPercent=6\nCount=1\n[EEContrib0]\nHigh=9\n"
                       "[EEContribChanges]\nCount=2\n[EEContribChanges0]\nDate=40000\nPercent=5\n"
                       "[EEContribChanges1]\nDate=42000\nPercent=6.5\n"
                       "[CustomCalcs]\nRetireLumpSum=1\nIncludeCashActBalanceInFootnote=3\n"
                       "[CustomPensionForm]\nPrompt=Cash Balance\n[AddCreditingYOS]\nAnnualizationFactor=0\n");
  EXPECT_EQ(flat->COLA().CILPercent(), 2);
  EXPECT_EQ(flat->COLA().MaxAnnualBenefitForCOLA(), Currency(5000));
  ASSERT_EQ(flat->EEContrib().TieredContribs().Count(), 2);
  EXPECT_EQ(flat->EEContrib().TieredContribs()[1]->Percent(), 6.5);
  EXPECT_TRUE(flat->HasRetireActBalance());
  EXPECT_EQ(flat->CashAct().Name(), "Cash Balance");
  EXPECT_TRUE(flat->CashAct().ShowLumpSumPayoutOptions());
  EXPECT_EQ(flat->CashAct().IncludeCashActBalanceInFootnote(), dbcabfDefault);
  EXPECT_TRUE(flat->AddCreditingYOS().Allowed());
  EXPECT_EQ(flat->AddCreditingYOS().AnnualizationFactor(), 1);
  EXPECT_EQ(flat->AddCreditingYOS().NumDecimals(), 2);
  EXPECT_EQ(flat->AddCreditingYOS().MaxAddYOS(), 99);
}

TEST(DBPlanFactoryTest, DamagedDefinitionsEndTheCreation) {
  const std::string optionV2 =
      "[Options]\nCount=2\n[Option1]\nName=One\nVERSION=1\n[Option2]\nName=Two\nVERSION=2\n";
  const struct {
    std::string Text;
    std::string Message;
  } cases[] = {
      {"[EarlyPenalty]\nMethod=7\n", "Early retirement penalty method out of range [7]"},
      {"[EEContrib]\nMethod=9\n", "Employer Pre Tax Contribution Method is out of range [0--8; 9]"},
      {"[EEContrib]\nMethod=-1\n", "Employer Pre Tax Contribution Method is out of range [0--8; -1]"},
      {optionV2, "Fixture Plan [7]: Two Incorrect Custom DB Option Version (2, 1)"},
      {"[Crediting]\nVERSION=1\n" + LetteredTiers("CreditingMethod_0", 33),
       "The plan definition's [CreditingMethod_0] \"Count\" of 33 is more than the 32 lettered crediting tiers a "
       "method may hold"},
      {"[Crediting]\nVERSION=1\nCreditingDateMethod=1\nCreditingDateRangeCount=10001\n", "[Crediting]"},
      {"[Crediting]\nVERSION=1\n[CreditingMethod_0]\nMethod=9\nAgeGridAgeMin=-2000000000\nAgeGridAgeMax=2000000000\n",
       "age grid of 4000000001 ages"},
      {"[Options]\nCount=1\n[Option1]\nVERSION=1\nDescription=%ZZ\n", "[Option1] \"Description\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::string error = ErrorOf(c.Text);
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
  EXPECT_EQ(ErrorOf("[EarlyPenalty]\nMethod=6\n"), "no error");
  EXPECT_EQ(ErrorOf("[EEContrib]\nMethod=8\n"), "no error");
}

TEST(DBPlanFactoryTest, OptionNames) {
  EXPECT_EQ(RemoveBracedText("Joint and Survivor {100%}"), "Joint and Survivor");
  EXPECT_EQ(RemoveBracedText(" Option 2 {Pop-up} {x}"), "Option 2  {x}");
  EXPECT_EQ(RemoveBracedText(" Open { only "), " Open { only ");
  EXPECT_EQ(RemoveBracedText("Close } {"), "Close } {");
  EXPECT_EQ(OptionShortNameOf("", "Option B - Joint 100%"), "Option B");
  EXPECT_EQ(OptionShortNameOf("", "Joint and Survivor"), "Joint and Survivor");
  EXPECT_EQ(OptionShortNameOf("J&S {note}", "Anything"), "J&S");
}

// A primary option and four option sections; aOptionsKeys go into [Options].
std::string OptionsDefinition(const std::string& aOptionsKeys = "") {
  return "[PrimaryOption]\nName=Maximum {A}\nSpouseBenefitLostDescrip=Line+one%0D%0ALine+two\nGuaranteeCount=12\n"
         "[Options]\nCount=4\nSurvivorPercentDecPlances=2\n" + aOptionsKeys +
    "[Option1]\nName=Joint and Survivor {100%}\nVERSION=1\nClientAges=60\nSpouseAges=60\nOptionValues60=88\n"
    "OptionID=11\nOrder=5\nEditSpousePercent=1\n"
    "[Option2]\nName=Option B - Joint 100%\nVERSION=1\nPercentOfOptionDisplay=5\nOrder=1\n"
    "[Option3]\nName=Hidden\nVisible=0\nVERSION=9\n"
    "[Option4]\nVERSION=1\nSpousePercentMethod=3\n"
    "[DefaultOptions]\nCount=4\nName_0=Joint and Survivor\nName_1=joint and survivor {100%}\nName_2= Maximum \n"
    "Name_3=\n";
}

TEST(DBPlanFactoryTest, FormsOfPayment) {
  auto plan = CreateDB(OptionsDefinition());
  const TDBPlanPrimaryOption& primary = plan->PrimaryOption();
  EXPECT_EQ(primary.Name(), "Maximum");
  EXPECT_EQ(primary.FullName(), "Maximum");
  EXPECT_EQ(primary.ShortName(), "Maximum");
  EXPECT_EQ(primary.GuaranteeCount(), 12);
  EXPECT_EQ(primary.SpouseBenefitLossNotes(), (std::vector<std::string>{"Line one", "Line two"}));
  const TDBPlanOptions& options = plan->Options();
  EXPECT_EQ(options.NumDecSurvivorPercent(), 2);
  EXPECT_EQ(options.NumDecOptionGrid(), 4);
  ASSERT_EQ(options.Count(), 3);  // the invisible option is not created, its table not read
  // Sorted by order: option 2 (1), option 4 (3), option 1 (5).
  const TDBPlanOption& b = *options[0];
  const TDBPlanOption& fourth = *options[1];
  const TDBPlanOption& js = *options[2];
  EXPECT_EQ(b.ShortName(), "Option B");
  EXPECT_EQ(b.PercentOfOptionDisplay(), 0);
  EXPECT_EQ(fourth.OptionID(), 4);
  EXPECT_EQ(fourth.Order(), 3);
  EXPECT_EQ(fourth.Name(), "none");
  EXPECT_EQ(fourth.Description(), "none");
  EXPECT_EQ(fourth.SpousePercentMethod(), dbspmReducedOption);
  EXPECT_EQ(js.OptionID(), 11);
  EXPECT_EQ(js.Name(), "Joint and Survivor");
  EXPECT_EQ(js.FullName(), "Joint and Survivor {100%}");
  EXPECT_EQ(js.ShortName(), "Joint and Survivor");
  EXPECT_FALSE(js.EditSpousePercent());  // only scripted options edit
  EXPECT_EQ(js.Table().Grid()[0][0], 0.88f);
  EXPECT_EQ(plan->DefaultOptions(), (std::vector<std::string>{"joint and survivor {100%}", "Maximum"}));
  EXPECT_EQ(primary.ListPosition(), 0);
  EXPECT_EQ(b.ListPosition(), 1);
  EXPECT_EQ(js.ListPosition(), 3);
}

TEST(DBPlanFactoryTest, CustomOptionOrder) {
  const std::string order = "[DBOptionSortOrder]\nCount=3\n";
  struct TCase {
    const char* Names;
    std::vector<int> Positions;  // primary, B, fourth, J&S
  };
  const TCase cases[] = {
      {"Name_0=Joint and Survivor\nName_1=maximum\nName_2=Option B\n", {1, 2, 2, 0}},
      {"Name_0=Joint and Survivor\nName_1=Nobody\nName_2=Maximum\n", {0, 1, 2, 3}},
      {"Name_0=Joint and Survivor\nName_1=\nName_2=Maximum\n", {0, 1, 2, 3}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Names);
    auto plan = CreateDB(order + c.Names + OptionsDefinition("UseCustomSortOrder=1\n"));
    EXPECT_EQ(plan->PrimaryOption().ListPosition(), c.Positions[0]);
    EXPECT_EQ(plan->Options()[0]->ListPosition(), c.Positions[1]);
    EXPECT_EQ(plan->Options()[2]->ListPosition(), c.Positions[3]);
  }
}

TEST(DBPlanFactoryTest, ReportConfigurationAndTerms) {
  auto plan = CreateDB(
      "[PensionReportCfg]\nActive=1\n[PensionReportCfg_Calculation Header]\nPrintOption=1\nCustomText=Your+benefit\n"
      "[PensionReportCfg_FAS]\nPrintOption=5\n[PensionReportCfg_Employer Contributions]\nPrintOption=2\n"
      "CustomText=unused\n"
      "[CustomItems]\nCount=3\n[CustomItem_0]\nCustomItemType=1\nItemIndent=7\nCustomText=Note%21\n"
      "[CustomItem_1]\nPrintOption=2\n[CustomItem_2]\nCustomItemType=4\nItemIndent=1\n"
      "[DBTerminology_1]\nOverride=1\nNewTerm=Highest Average\nNewAbbr=HAS\n"
      "[DBTerminology_3]\nOverride=1\nNewTerm=\nNewAbbr=X\n[DBTerminology_4]\nOverride=0\nNewTerm=Unused\n");
  const TDBPrintingCfg& printing = plan->Printing();
  EXPECT_TRUE(printing.Active());
  EXPECT_EQ(printing.Items(pritPrimaryOptionHeader).PrintOption(), prioCustomText);
  EXPECT_EQ(printing.Items(pritPrimaryOptionHeader).CustomText(), "Your benefit");
  EXPECT_EQ(printing.Items(pritFAS).PrintOption(), prioAutoGeneratedText);
  EXPECT_EQ(printing.Items(pritContribER).PrintOption(), prioDoNotPrint);
  EXPECT_EQ(printing.Items(pritContribER).CustomText(), "");
  ASSERT_EQ(printing.CustomItems().Count(), 2);
  EXPECT_EQ(printing.CustomItems()[0]->ItemType(), pcitSubHeader);
  EXPECT_EQ(printing.CustomItems()[0]->Indent(), 2);
  EXPECT_EQ(printing.CustomItems()[0]->Text(), "Note!");
  EXPECT_EQ(printing.CustomItems()[1]->ItemType(), pcitHeader);
  EXPECT_EQ(printing.CustomItems()[1]->Indent(), 1);
  ASSERT_EQ(plan->Terms().Count(), 1);
  EXPECT_EQ(plan->Terms().Term(dbptFAS), "Highest Average");
  EXPECT_EQ(plan->Terms().TermAbbr(dbptFAS), "HAS");

  auto inactive = CreateDB("[PensionReportCfg]\nActive=0\n[PensionReportCfg_FAS]\nPrintOption=2\n"
                           "[CustomItems]\nCount=1\n[CustomItem_0]\nCustomText=Kept\n");
  EXPECT_EQ(inactive->Printing().Items(pritFAS).PrintOption(), prioAutoGeneratedText);
  ASSERT_EQ(inactive->Printing().CustomItems().Count(), 1);
  EXPECT_EQ(inactive->Printing().CustomItems()[0]->Text(), "Kept");
}

TEST(DBPlanFactoryTest, RedirectedOptionsAndTerms) {
  const std::map<int, std::string> library = {
      {848, "[PrimaryOption]\nName=Other Primary\n[Options]\nCount=1\nUseCustomSortOrder=1\n"
            "[Option1]\nName=Other Option\nVERSION=1\n[DefaultOptions]\nCount=1\nName_0=Other Option\n"
            "[DBOptionSortOrder]\nCount=2\nName_0=Other Option\nName_1=Other Primary\n"
            "[PensionReportCfg]\nActive=1\n[CustomItems]\nCount=1\n"},
      {849, "[DBTerminology_0]\nOverride=1\nNewTerm=Basic Benefit\n"},
  };
  TPensionFactory factory;
  int loads = 0;
  factory.SetPensionLoader(std::make_shared<const TPensionLoaderFunc>([&](int aPlanID, TMemIniFile& aIF) {
    ++loads;
    aIF.LoadFromText(library.at(aPlanID));
  }));
  auto plan = CreateDB(
      "[Options]\nRedirectID=848\nCount=1\n[Option1]\nName=Own\nVERSION=1\n[PrimaryOption]\nName=Own Primary\n"
      "[DBTerminology]\nRedirectID=849\n[DBTerminology_1]\nOverride=1\nNewTerm=Own Term\n"
      "[PensionReportCfg]\nActive=0\n[CustomItems]\nCount=2\n",
      &factory);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(plan->PrimaryOption().Name(), "Other Primary");
  ASSERT_EQ(plan->Options().Count(), 1);
  EXPECT_EQ(plan->Options()[0]->Name(), "Other Option");
  EXPECT_EQ(plan->DefaultOptions(), std::vector<std::string>{"Other Option"});
  EXPECT_EQ(plan->Options()[0]->ListPosition(), 0);
  EXPECT_EQ(plan->PrimaryOption().ListPosition(), 1);
  EXPECT_FALSE(plan->Printing().Active());
  EXPECT_EQ(plan->Printing().CustomItems().Count(), 2);
  ASSERT_EQ(plan->Terms().Count(), 1);
  EXPECT_EQ(plan->Terms().GetByType(dbptPrimaryOption), "Basic Benefit");

  TPensionFactory noLoader;
  EXPECT_THROW(CreateDB("[DBTerminology]\nRedirectID=849\n", &noLoader), ERetirePlanException);
}

TEST(DBPlanFactoryTest, WhatTheScriptsReveal) {
  const auto calc = [](const std::string& aScript) {
    return "[CustomCalcs]\nCount=1\n[CustomCalcs0]\nCalcType=0\nTMSScript=" + URLEncodeStr(aScript) + "\n";
  };
  auto withDOE = CreateDB(calc("begin x := Plan.doe; end."));
  EXPECT_FALSE(withDOE->Crediting().ScriptAllowsDateYOSMethod());
  EXPECT_FALSE(withDOE->ScriptsYOSEndDate());
  auto allowed = CreateDB(calc("begin x := Plan.DOE; end.") + "[Crediting]\nScriptAllowsDateYOSMethod=1\n");
  EXPECT_TRUE(allowed->Crediting().ScriptAllowsDateYOSMethod());
  auto without = CreateDB(calc("begin Act.ScriptedYOSEndDate := 1; end.") +
                          "[Crediting]\nScriptAllowsDateYOSMethod=0\n");
  EXPECT_TRUE(without->Crediting().ScriptAllowsDateYOSMethod());
  EXPECT_TRUE(without->ScriptsYOSEndDate());
  // Option scripts count too, with their includes expanded.
  auto option = CreateDB("[CustomOptionIncludes]\nCount=1\n[CustomOptionIncludes_0]\nName=Dates\n"
                         "Script=" + URLEncodeStr("x := Act.DOE;") + "\n[PrimaryOption]\nOptionScripted=1\n"
                         "TMSScript=" + URLEncodeStr("begin\r\n{#Dates}\r\nend.") + "\n");
  EXPECT_FALSE(option->Crediting().ScriptAllowsDateYOSMethod());
  EXPECT_EQ(option->PrimaryOption().ScriptLineAdjs().Count(), 1);
}

TEST(DBPlanFactoryTest, SeedLibraryGenericPlan) {
  // Its initialization script names the model constants, as in the program.
  RegisterProgramScriptLibraries();
  RegisterBuiltInPlanData();
  TPensionManager manager;
  manager.SetPensionSource(psRes);
  TPensionFactory factory;
  factory.SetPensionLoader(MakePensionLoader(manager));
  std::unique_ptr<TPensionPlan> created = factory.CreatePension(900);
  UnregisterBuiltInResource(kPensionDataResource);
  auto& plan = dynamic_cast<TDBPlan&>(*created);

  ASSERT_EQ(plan.Crediting().Count(), 1);
  const TDBCrediting& crediting = *plan.Crediting().Methods(0);
  EXPECT_EQ(crediting.CreditingMethod(), dbcmYOSAccum);
  EXPECT_EQ(crediting.FASYears(), 5);
  EXPECT_EQ(TierCredits(crediting), std::vector<double>{1.5});
  EXPECT_TRUE(plan.Crediting().ScriptAllowsDateYOSMethod());
  ASSERT_EQ(plan.EarlyRetire().NormalRequirements().Count(), 1);
  EXPECT_EQ(plan.EarlyRetire().NormalRequirements()[0]->Age(), 65);
  ASSERT_EQ(plan.EarlyRetire().EarlyRequirements().Count(), 1);
  EXPECT_EQ(plan.EarlyRetire().EarlyRequirements()[0]->YOS(), 10);
  EXPECT_EQ(plan.EarlyRetire().EarlyPenalty().GetPenaltyForAge(120), 0.5);
  EXPECT_EQ(plan.EarlyRetire().PenaltyAge(), 65);

  EXPECT_EQ(plan.PrimaryOption().Name(), "Single Life Annuity");
  ASSERT_EQ(plan.Options().Count(), 2);
  const TDBPlanOption& full = *plan.Options()[0];
  EXPECT_EQ(full.Name(), "Joint and Survivor 100%");
  EXPECT_EQ(full.SpousePercent(), 100);
  TDBOptionTableWarningMsgType msg = dbotwmtNone;
  float clientAge = 0;
  float spouseAge = 0;
  EXPECT_NEAR(full.GetOptionTablePercent(65, 65, msg, clientAge, spouseAge), 0.869, 1e-6);
  EXPECT_EQ(msg, dbotwmtNone);
  EXPECT_EQ(plan.Options()[1]->SpousePercent(), 50);
  EXPECT_EQ(plan.DefaultOptions(), std::vector<std::string>{"Joint and Survivor 50%"});

  const TCustomPromptDefs& prompts = plan.Custom().PromptDefs();
  ASSERT_EQ(prompts.Count(), 4);
  EXPECT_EQ(prompts[0]->Name(), "DROPMonths");
  EXPECT_EQ(prompts[1]->PromptType(), cetContrib);
  EXPECT_EQ(prompts[0]->Caption(), "Months in the DROP");
  EXPECT_EQ(prompts[0]->PromptType(), cetInteger);
  EXPECT_TRUE(prompts[0]->AnalysisActive());
  EXPECT_EQ(prompts[0]->AnalysisName(), "DROP Analysis");
  EXPECT_EQ(plan.Custom().GroupCaption(), "Deferred Retirement Option Plan");
}

}  // namespace
}  // namespace kivu
