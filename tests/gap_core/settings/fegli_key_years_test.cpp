// The federal life insurance projection takes its key-year rule from the
// gap-analysis settings.
#include "gap_core/settings/fegli_key_years.h"

#include <gtest/gtest.h>

#include <memory>

#include "gap_core/results/test_pages.h"
#include "gap_core/settings/pension_config.h"
#include "settings/config.h"
#include "shared/ini_file.h"

namespace kivu::test {
namespace {

class FEGLIKeyYearsTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterThreeTestPages();
    FreeConfig();
  }
  void TearDown() override {
    FreeConfig();
    ClearDBCalcFormRegistry();
  }
  // The settings object as the settings root loads it from the stored text.
  TPensionConfig& Load(const std::string& aText) {
    FIni.LoadFromText(aText);
    FConfig = std::make_unique<TPensionConfig>(&FIni);
    FConfig->LoadSettings(FIni);
    return *FConfig;
  }
  TMemIniFile FIni;
  std::unique_ptr<TPensionConfig> FConfig;
};

TEST_F(FEGLIKeyYearsTest, StoredSettingsChooseTheRule) {
  const TPensionConfig& config =
      Load("[Pension]\nFEGLICustomDefineKeyYears=1\nFEGLIShowCurrentYear=1\nFEGLIShowAgesDivisibleBy=0\n"
           "FEGLIAgesDivisibleBy=10\nFEGLIShowYearsDivisibleBy=1\nFEGLIYearsDivisibleBy=3\n"
           "FEGLIShowAllYearsBetween=0\nFEGLIAllYearsStartAge=60\nFEGLIAllYearsEndAge=70\n"
           "FEGLIShowAgesNearRetire=0\nFEGLIShowAgesBeforeRetire=1\nFEGLIShowAgesAfterRetire=4\n");
  const TFEGLIKeyYearRule r = FEGLIKeyYearRuleOf(config);
  EXPECT_TRUE(r.Custom);
  EXPECT_TRUE(r.ShowCurrentYear);
  EXPECT_FALSE(r.ShowAgesDivisibleBy);
  EXPECT_EQ(r.AgesDivisibleBy, 10);
  EXPECT_TRUE(r.ShowYearsDivisibleBy);
  EXPECT_EQ(r.YearsDivisibleBy, 3);
  EXPECT_FALSE(r.ShowAllYearsBetween);
  EXPECT_EQ(r.AllYearsStartAge, 60);
  EXPECT_EQ(r.AllYearsEndAge, 70);
  EXPECT_FALSE(r.ShowAgesNearRetire);
  EXPECT_EQ(r.ShowAgesBeforeRetire, 1);
  EXPECT_EQ(r.ShowAgesAfterRetire, 4);
}

TEST_F(FEGLIKeyYearsTest, WithoutStoredSettingsTheDefaultRuleApplies) {
  // Stored text without the keys, and a settings root that holds none.
  const TFEGLIKeyYearRule d;
  for (const TFEGLIKeyYearRule& r : {FEGLIKeyYearRuleOf(Load("")), ConfiguredFEGLIKeyYearRule()}) {
    EXPECT_FALSE(r.Custom);
    EXPECT_EQ(r.ShowAgesDivisibleBy, d.ShowAgesDivisibleBy);
    EXPECT_EQ(r.AgesDivisibleBy, d.AgesDivisibleBy);
    EXPECT_EQ(r.AllYearsStartAge, d.AllYearsStartAge);
    EXPECT_EQ(r.AllYearsEndAge, d.AllYearsEndAge);
    EXPECT_EQ(r.ShowAgesBeforeRetire, d.ShowAgesBeforeRetire);
    EXPECT_EQ(r.ShowAgesAfterRetire, d.ShowAgesAfterRetire);
  }
}

}  // namespace
}  // namespace kivu::test
