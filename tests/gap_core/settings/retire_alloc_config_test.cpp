#include "gap_core/settings/retire_alloc_config.h"

#include <gtest/gtest.h>

#include "gap_core/register_gap_settings.h"
#include "gap_core/results/test_pages.h"
#include "shared/cmdline.h"
#include "shared/ini_file.h"
#include "settings/config.h"

namespace kivu::test {
namespace {

class RetireAllocConfigTest : public ::testing::Test {
protected:
  void TearDown() override { SetDebugMode(false); }
  TRetireAllocConfig& Load(const std::string& aText) {
    FIni.LoadFromText(aText);
    FConfig.LoadSettings(FIni);
    return FConfig;
  }
  TMemIniFile FIni;
  TRetireAllocConfig FConfig;
};

TEST_F(RetireAllocConfigTest, ReadsWithRanges) {
  struct Case {
    const char* Text;
    int YearsMethod;
    TRetireAllocationChartOption Chart;
  };
  const Case cases[] = {
      {"", 1, racoSimple},
      {"[GapAllocations]\nAllocYearsMethod=5\nRetireAllocChartOption=3\n", 0, racoSimple},
      {"[GapAllocations]\nAllocYearsMethod=-1\nRetireAllocChartOption=2\n", 0, racoShortfallOnly},
      {"[GapAllocations]\nAllocYearsMethod=2\n", 2, racoSimple},
      {"[GapAllocations]\nAllocYearsMethod=two\n", 1, racoSimple},
  };
  for (const Case& c : cases) {
    TRetireAllocConfig& a = Load(c.Text);
    EXPECT_EQ(a.DefaultYearsMethod(), c.YearsMethod) << c.Text;
    EXPECT_EQ(a.AllocationChartOption(), c.Chart) << c.Text;
  }
  TRetireAllocConfig& d = Load("");
  EXPECT_EQ(d.BandTransparency(), 50);
  EXPECT_EQ(d.BandNormalColor(), RGBColor(192, 192, 192));
  EXPECT_EQ(d.BandHighlightColor(), RGBColor(255, 255, 0));
  EXPECT_EQ(d.ChartHighlightSeriesColor(), RGBColor(170, 0, 0));
  EXPECT_EQ(d.IncomeSeriesColor(), RGBColor(0, 0, 255));
  EXPECT_TRUE(d.UseChartHighlightSeriesColor());
  EXPECT_EQ(d.ChartBottomAxis(), acbaCalendarYear);
}

TEST_F(RetireAllocConfigTest, PenniesShowOnlyInDebugModeAndTheStoredFlagSurvives) {
  SetDebugMode(false);
  TRetireAllocConfig& a = Load("[GapAllocations]\nShowPenniesInCalcs;=1\n");
  EXPECT_FALSE(a.ShowPenniesInCalcs());
  FIni.Clear();
  a.SaveSettings(FIni);
  EXPECT_EQ(FIni.ReadInteger("GapAllocations", "ShowPenniesInCalcs;", -1), 1);
  SetDebugMode(true);
  EXPECT_TRUE(a.ShowPenniesInCalcs());
}

TEST_F(RetireAllocConfigTest, SaveWritesAllThirteenKeys) {
  Load("");
  FConfig.SaveSettings(FIni);
  const std::vector<std::string> keys = FIni.ReadSection("GapAllocations");
  EXPECT_EQ(keys.size(), 13u);
  EXPECT_EQ(keys.front(), "AllocYearsMethod");
  EXPECT_EQ(FIni.ReadInteger("GapAllocations", "AllocYearsMethod", -1), 1);
}

// The three gap settings objects through the settings root: a second load
// and save of the whole settings text gives the same text.
TEST(GapSettingsTextTest, SecondLoadAndSaveGiveTheSameText) {
  RegisterThreeTestPages();
  RegisterGapSettingsClasses();
  FreeConfig();
  TConfig* config = GetConfig();
  ASSERT_NE(config, nullptr);
  config->LoadFromText(
      "[GapAllocations]\nAllocYearsMethod=2\nShowPenniesInCalcs;=1\n"
      "[Default]\nTSPContribMethod=3\nSlushFundROR =4\n"
      "[Pension]\nInitialAnalysisPage=Overview\nShowStateIDs=100\n"
      "[TfrmPensionMonthlyValues]\nDisplayValues=0\n");
  ASSERT_NE(config->GetBaseConfig("PENSION_CONFIG"), nullptr);
  ASSERT_NE(config->GetBaseConfig("Default"), nullptr);
  ASSERT_NE(config->GetBaseConfig("GapAllocations"), nullptr);
  const std::string first = config->SaveToText();
  config->LoadFromText(first);
  EXPECT_EQ(config->SaveToText(), first);
  EXPECT_NE(first.find("SlushFundROR =4\r\n"), std::string::npos);
  FreeConfig();
  ClearDBCalcFormRegistry();
}

}  // namespace
}  // namespace kivu::test
