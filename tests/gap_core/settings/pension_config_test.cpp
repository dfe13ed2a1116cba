#include "gap_core/settings/pension_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gap_core/results/test_pages.h"
#include "platform/temp_folder.h"
#include "shared/ini_file.h"

namespace kivu::test {
namespace {

using Methods = std::vector<TRetirePayoutMethod>;
using Kinds = std::vector<TRetireTaxWiseDistPriority>;

class PensionConfigTest : public ::testing::Test {
protected:
  void SetUp() override { FPages = RegisterThreeTestPages(); }
  void TearDown() override { ClearDBCalcFormRegistry(); }

  // A fresh object loaded from the text (the INI stays for inspection).
  TPensionConfig& Load(const std::string& aText) {
    FIni.LoadFromText(aText);
    FConfig = std::make_unique<TPensionConfig>(&FIni);
    FConfig->LoadSettings(FIni);
    return *FConfig;
  }
  std::string SaveText() {
    FConfig->SaveSettings(FIni);
    return FIni.SaveToText();
  }

  std::vector<const TTestPage*> FPages;
  TMemIniFile FIni;
  std::unique_ptr<TPensionConfig> FConfig;
};

TEST_F(PensionConfigTest, PensionSectionReads) {
  struct Case {
    const char* Text;
    std::vector<int> StateIDs;
    double MaxTaxRate;
  };
  const Case cases[] = {
      {"", {0, 100}, 90},
      {"[Pension]\nShowStateIDs=\nTaxWiseMaxTaxRate=30\n", {}, 50},
      {"[Pension]\nShowStateIDs=100,0,7\nTaxWiseMaxTaxRate=95\n", {100, 0, 7}, 90},
      {"[Pension]\nShowStateIDs=5,abc\nTaxWiseMaxTaxRate=62.5\n", {5, 0}, 62.5},
  };
  for (const Case& c : cases) {
    TPensionConfig& config = Load(c.Text);
    EXPECT_EQ(config.ShowStateIDs(), c.StateIDs) << c.Text;
    EXPECT_DOUBLE_EQ(config.TaxWiseMaxTaxRate(), c.MaxTaxRate) << c.Text;
  }
}

TEST_F(PensionConfigTest, DefaultsOfAnEmptyText) {
  TPensionConfig& c = Load("");
  EXPECT_EQ(c.OptionErrorAction(), oeaHideOption);
  EXPECT_EQ(c.GraphSelected(), pgPrimary);
  EXPECT_EQ(c.DefaultPlanID(), 156);
  EXPECT_EQ(c.DefaultPlanTypeID(), 1);
  EXPECT_EQ(c.GridDisplayValues(), rgdvMonthlyAvgs);
  EXPECT_EQ(c.RetireYearsGridAgeOption(), ryghacClientOnly);
  EXPECT_EQ(c.GapCalcNavBarMaxVisibleGroups(), -1);
  EXPECT_FALSE(c.RMDsFrom401kRoth());
  EXPECT_FALSE(c.RMDsFromTSPRoth());
  EXPECT_TRUE(c.ScenarioShowCalcs());
  EXPECT_TRUE(c.ShowPlanIDS().empty());
  EXPECT_EQ(c.ActivePayoutMethods().Count(), 11);
  EXPECT_EQ(c.Budget().SeriesColors().size(), 8u);
  EXPECT_TRUE(c.RetireSolutions().GetPrintConfigOption(cvInflation));
  EXPECT_EQ(c.AnalysisWindows().Count(), 3);
  EXPECT_EQ(c.YOSMethod(), pymStandard);
  EXPECT_EQ(c.RetireYearsGridTaxType(), rittAfterTax);
}

TEST_F(PensionConfigTest, OlderMonthlyValuesSectionIsReadAndTheSaveMovesItsKeys) {
  TPensionConfig& config = Load("[TfrmPensionMonthlyValues]\nDisplayValues=2\nIncludeExcessIncome=0\n");
  EXPECT_EQ(config.GridDisplayValues(), rgdvMonthly);
  EXPECT_FALSE(config.PrintGridIncludeExcessIncome());
  SaveText();
  EXPECT_EQ(FIni.ReadInteger("Pension", "DisplayValues", -1), 2);
  EXPECT_EQ(FIni.ReadInteger("Pension", "IncludeExcessIncome", -1), 0);
  // Once "Pension" holds the key, the older section no longer counts.
  FIni.WriteInteger("TfrmPensionMonthlyValues", "DisplayValues", 0);
  FConfig->LoadSettings(FIni);
  EXPECT_EQ(FConfig->GridDisplayValues(), rgdvMonthly);
}

TEST_F(PensionConfigTest, AvailablePayoutMethods) {
  const TRetirePayoutMethodSet all = TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive);
  const TRetirePayoutMethodSet tsp{rpmTSPAnnuity};

  std::string excludeAll = "[ExcludedRetirePayoutMethods]\n";
  for (int m = 0; m <= 10; ++m) excludeAll += std::to_string(m) + "=0\n";
  TPensionConfig& none = Load(excludeAll);
  EXPECT_TRUE(none.ActivePayoutMethods().Empty());
  EXPECT_EQ(none.GetAvailablePayoutMethods(tsp), all - tsp);
  EXPECT_EQ(none.GetAvailablePayoutMethods(all), TRetirePayoutMethodSet{});

  std::string onlyTSP = "[ExcludedRetirePayoutMethods]\n";
  for (int m = 0; m <= 10; ++m)
    if (m != rpmTSPAnnuity) onlyTSP += std::to_string(m) + "=0\n";
  TPensionConfig& one = Load(onlyTSP);
  EXPECT_EQ(one.ActivePayoutMethods(), tsp);
  EXPECT_EQ(one.GetAvailablePayoutMethods(tsp), all - tsp);
  EXPECT_EQ(one.GetAvailablePayoutMethods({}), tsp);

  // Saved as one key per inactive method.
  SaveText();
  EXPECT_EQ(FIni.ReadSection("ExcludedRetirePayoutMethods").size(), 10u);
  EXPECT_FALSE(FIni.ValueExists("ExcludedRetirePayoutMethods", "7"));
}

TEST_F(PensionConfigTest, InitialAnalysisPagePutsItFirstAndIsRemovedFromTheFile) {
  testing::TTempFolder folder;
  const std::string file = folder / "settings.ini";
  FIni.LoadFromText(
      "[Pension]\nInitialAnalysisPage=Overview\n"
      "[Pension Analysis Sort Order]\nOverview=9\nRetirement Years=0\nGeneral Overview=1\n"
      "[QuickGapTabVisible]\nGeneral Overview=0\n");
  FIni.SetFileName(file);
  TPensionConfig config(&FIni);
  config.LoadSettings(FIni);

  const TPensionAnalysisWindows& pages = config.AnalysisWindows();
  ASSERT_EQ(pages.Count(), 3);
  EXPECT_EQ(pages.Items(0).Name(), "Overview");
  EXPECT_EQ(pages.Items(1).Name(), "Retirement Years");
  EXPECT_EQ(pages.Items(2).Name(), "General Overview");  // not shown in Quick Gap: last
  EXPECT_EQ(pages.Items(2).SortOrder(), 2);
  EXPECT_FALSE(FIni.ValueExists("Pension", "InitialAnalysisPage"));
  TMemIniFile written(file);
  EXPECT_TRUE(written.ValueExists("Pension Analysis Sort Order", "Overview"));
  EXPECT_FALSE(written.ValueExists("Pension", "InitialAnalysisPage"));
}

TEST_F(PensionConfigTest, InitialAnalysisPageWithAFileThatCannotBeWrittenStillLoads) {
  FIni.LoadFromText("[Pension]\nInitialAnalysisPage=Overview\n");
  FIni.SetFileName("/nonexistent-folder/settings.ini");
  TPensionConfig config(&FIni);
  EXPECT_NO_THROW(config.LoadSettings(FIni));
  EXPECT_FALSE(FIni.ValueExists("Pension", "InitialAnalysisPage"));
}

TEST_F(PensionConfigTest, DistributionPriorityLists) {
  struct Case {
    const char* Text;
    std::vector<int> Priorities;
    Methods PayoutOrder;
    Kinds BelowOrder;
    Kinds AboveAllowed;
  };
  const Methods defaultOrder = TGapActDist::DefaultPayoutMethodPriority();
  const Kinds defaultBelow = TGapActDist::DefaultTaxWiseOrder(twdpmAtOrBelowValue);
  const Kinds allKinds{rtwdpFullyTaxable, rtwdpNonTaxable, rtwdpCapGains, rtwdpPartiallyTaxable};
  const Case cases[] = {
      {"", {6, 0, 2}, defaultOrder, defaultBelow, allKinds},
      {"[GapTaxNeutralActDistPriority]\nCount=0\nItem_0=4\n", {6, 0, 2}, defaultOrder, defaultBelow, allKinds},
      // Repeats and unknown kinds skipped.
      {"[GapTaxNeutralActDistPriority]\nCount=5\nItem_0=4\nItem_1=4\nItem_2=12\nItem_3=x\nItem_4=1\n",
       {4, 1},
       defaultOrder,
       defaultBelow,
       allKinds},
      // Eight of the nine methods named: the ninth keeps its place after them.
      {"[GapTaxNeutralDistPayoutMethod]\nCount=8\nItem_0=10\nItem_1=9\nItem_2=8\nItem_3=6\nItem_4=5\n"
       "Item_5=4\nItem_6=3\nItem_7=2\n",
       {6, 0, 2},
       {rpmMarketResponsive, rpmDollarCOLA, rpmDollarFlat, rpmOnlyRMD, rpmPercentOfAct, rpmAmortizeWithInflation,
        rpmAmortizeNoInflation, rpmAsNeeded, rpmInterest},
       defaultBelow,
       allKinds},
      // Annuity methods are not in the order; naming them changes nothing.
      {"[GapTaxNeutralDistPayoutMethod]\nCount=2\nItem_0=7\nItem_1=0\n", {6, 0, 2}, defaultOrder, defaultBelow,
       allKinds},
      {"[GapTaxWiseActDistPriority_1]\nCount=3\nItem_0=1\nItem_1=9\nItem_2=2\n"
       "[GapTaxWiseActDistAllowed_2]\nCount=3\nItem_0=3\nItem_1=3\nItem_2=5\n",
       {6, 0, 2},
       defaultOrder,
       {rtwdpNonTaxable, rtwdpCapGains, rtwdpFullyTaxable, rtwdpPartiallyTaxable},
       {rtwdpPartiallyTaxable, rtwdpPartiallyTaxable}},
      // A count of a billion costs nothing: only the stored items are read.
      {"[GapTaxNeutralActDistPriority]\nCount=1000000000\nItem_0=3\n"
       "[GapTaxNeutralDistPayoutMethod]\nCount=-5\nItem_0=10\n"
       "[GapTaxWiseActDistAllowed_2]\nCount=1000000000\n",
       {3},
       defaultOrder,
       defaultBelow,
       {}},
  };
  for (const Case& c : cases) {
    const TGapActDist& dist = Load(c.Text).ActDist();
    EXPECT_EQ(dist.TaxNeutralPriorities, c.Priorities) << c.Text;
    EXPECT_EQ(dist.PayoutMethodPriority, c.PayoutOrder) << c.Text;
    EXPECT_EQ(dist.TaxWisePriority[1], c.BelowOrder) << c.Text;
    EXPECT_EQ(dist.TaxWiseAllowed[2], c.AboveAllowed) << c.Text;
    EXPECT_EQ(dist.PayoutMethodPriority.size(), 9u);
  }
}

TEST_F(PensionConfigTest, BudgetChartColors) {
  struct Case {
    const char* Text;
    std::vector<TColor> Colors;
  };
  const std::vector<TColor> defaults = TRetireBudgetSetup().SeriesColorArray();
  const Case cases[] = {
      {"[RetireBudgetChartColors]\nCount=0\n", defaults},
      {"[RetireBudgetChartColors]\nUseDefaultColors=0\nCount=2\nColor1=0\nColor2=255\n", {255}},
      {"[RetireBudgetChartColors]\nCount=1000000000\nColor3=blue\nColor4=16\n", {16}},
  };
  for (const Case& c : cases) EXPECT_EQ(Load(c.Text).Budget().SeriesColors(), c.Colors) << c.Text;
  EXPECT_EQ(FConfig->Budget().SeriesColorArray(), defaults);  // UseDefaultColors still on
  EXPECT_EQ(TRetireBudgetSetup::GetDefaultColor(9), defaults[1]);
}

TEST_F(PensionConfigTest, LoadingAgainReplacesEveryList) {
  Load("[Gap Analysis Page Order]\nA=0\nB=1\n[GapTaxNeutralActDistPriority]\nCount=2\nItem_0=1\nItem_1=2\n"
       "[Pension Analysis Sort Order]\nOverview=2\nRetirement Years=1\nGeneral Overview=0\n");
  TMemIniFile second;
  second.LoadFromText(
      "[Gap Analysis Page Order]\nB=0\nA=1\n[GapTaxNeutralActDistPriority]\nCount=1\nItem_0=5\n"
      "[Pension Analysis Sort Order]\nOverview=0\nRetirement Years=1\nGeneral Overview=2\n");
  FConfig->LoadSettings(second);
  EXPECT_EQ(FConfig->GAPageOrder(), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(FConfig->ActDist().TaxNeutralPriorities, std::vector<int>{5});
  EXPECT_EQ(FConfig->AnalysisWindows().Items(0).Name(), "Overview");
}

TEST_F(PensionConfigTest, BadInputLoadsDefaultsAndSavesACleanText) {
  TPensionConfig& c = Load(
      "[Pension]\nOptionErrorAction=x\nReportTitle=7\nGraphSelected=-1\nTaxWiseMaxTaxRate=abc\n"
      "DefaultPlanID=\nDisplayValues=99\nShowSpecialExpenses=1e9\n"
      "[PensionGridColors]\nNeedColor=blue\nRowHeaderColor=44\n"
      "[RetireYearsReport]\nAgeOption=4\n"
      "[GACalc_RetireBudet]\nChartType=9\n"
      "[RetireBudgetChartColors]\nUseDefaultColors=0\nCount=1000000000\nColor1=red\n");
  EXPECT_EQ(c.OptionErrorAction(), oeaHideOption);
  EXPECT_EQ(c.ReportCaption(), prtGapAnalysis);
  EXPECT_EQ(c.GraphSelected(), pgPrimary);
  EXPECT_DOUBLE_EQ(c.TaxWiseMaxTaxRate(), 90);
  EXPECT_EQ(c.DefaultPlanID(), 156);
  EXPECT_EQ(c.GridDisplayValues(), rgdvMonthlyAvgs);
  EXPECT_EQ(c.ShowSpecialExpenses(), sseInIneed);
  EXPECT_EQ(c.Grid().NeedColorID(), 0);
  EXPECT_EQ(c.Grid().RowHeaderColor(), clNone);
  EXPECT_EQ(c.RetireYearsGridAgeOption(), ryghacClientOnly);
  EXPECT_EQ(c.Budget().ChartType(), rbctMultiYearBar);
  EXPECT_TRUE(c.Budget().SeriesColorArray().empty());

  const std::string saved = SaveText();
  EXPECT_NE(saved.find("OptionErrorAction=1\r\n"), std::string::npos);
  EXPECT_NE(saved.find("TaxWiseMaxTaxRate=90\r\n"), std::string::npos);
  EXPECT_NE(saved.find("[RetireBudgetChartColors]\r\nUseDefaultColors=0\r\nCount=0\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("Color1"), std::string::npos);
}

TEST_F(PensionConfigTest, SavedTextLoadsBackToTheSameObjectAndTheSameText) {
  TPensionConfig& c = Load("[Gap Calc Form-Up Front]\nOverview=0\n");
  EXPECT_FALSE(c.AnalysisWindows().GetByName("Overview")->ShowInQuickGap());
  c.SetReportCaption(prtRetireIncomePlan);
  c.SetTaxWiseMaxTaxRate(72.25);
  c.SetShowPlanIDS({212, 156});
  c.SetShowStateIDs({});
  c.SetRMDsFromTSPRoth(true);
  c.SetFEGLIAllYearsEndAge(70);
  c.SetGridDisplayValues(rgdvAnnual);
  c.GAPageOrder() = {"TframeTaxation", "TfrmPensionOverview"};
  c.GAVisibleGroups() = {"Overview Group"};
  c.ActDist().TaxNeutralPriorities = {9, 8};
  c.ActDist().TaxWiseAllowed[0] = {rtwdpCapGains};
  c.Grid().SetIncomeColorID(5);
  c.Budget().SetUseDefaultChartColors(false);
  c.Budget().SetSeriesColors({1, 2, 3});
  c.RetireSolutions().SetPrintConfigOption(cvLifeExpect, false);
  c.AnalysisWindows().GetByName("General Overview")->SetAdvancedCalc(true);
  TRetirePayoutMethodSet active = c.ActivePayoutMethods();
  c.SetActivePayoutMethods(active.Exclude(rpmOnlyRMD));

  const std::string first = SaveText();
  EXPECT_FALSE(FIni.SectionExists("Gap Calc Form-Up Front"));
  TMemIniFile copy;
  copy.LoadFromText(first);
  TPensionConfig loaded(&copy);
  loaded.LoadSettings(copy);
  loaded.SaveSettings(copy);
  EXPECT_EQ(copy.SaveToText(), first);

  EXPECT_EQ(loaded.ReportCaption(), prtRetireIncomePlan);
  EXPECT_DOUBLE_EQ(loaded.TaxWiseMaxTaxRate(), 72.25);
  EXPECT_EQ(loaded.ShowPlanIDS(), (std::vector<int>{212, 156}));
  EXPECT_TRUE(loaded.ShowStateIDs().empty());
  EXPECT_TRUE(loaded.RMDsFromTSPRoth());
  EXPECT_EQ(loaded.FEGLIAllYearsEndAge(), 70);
  EXPECT_EQ(loaded.GridDisplayValues(), rgdvAnnual);
  EXPECT_EQ(loaded.GAPageOrder(), c.GAPageOrder());
  EXPECT_EQ(loaded.GAVisibleGroups(), c.GAVisibleGroups());
  EXPECT_EQ(loaded.ActDist(), c.ActDist());
  EXPECT_EQ(loaded.Grid().IncomeColor(), HighlightColorByID(5));
  EXPECT_EQ(loaded.Budget().SeriesColorArray(), (std::vector<TColor>{1, 2, 3}));
  EXPECT_FALSE(loaded.RetireSolutions().GetPrintConfigOption(cvLifeExpect));
  EXPECT_TRUE(loaded.AnalysisWindows().GetByName("General Overview")->AdvancedCalc());
  EXPECT_FALSE(loaded.AnalysisWindows().GetByName("Overview")->ShowInQuickGap());
  EXPECT_FALSE(loaded.ActivePayoutMethods().Contains(rpmOnlyRMD));
}

TEST_F(PensionConfigTest, PageListFollowsTheRegistryAndCopies) {
  TPensionConfig config;
  const TPensionAnalysisWindows& pages = config.AnalysisWindows();
  ASSERT_EQ(pages.Count(), 3);
  EXPECT_EQ(pages.Items(0).ClassPageName(), "TfrmPensionOverview");
  EXPECT_TRUE(pages.Items(0).Visible());
  EXPECT_FALSE(pages.Items(0).IsDebug());
  TPensionAnalysisWindows copy;
  copy.Assign(pages);
  copy.Assign(pages);  // appends: the list is not emptied first
  EXPECT_EQ(copy.Count(), 6);
  ClearDBCalcFormRegistry();
  EXPECT_FALSE(pages.Items(0).Visible());  // no registered class of that name
}

}  // namespace
}  // namespace kivu::test
