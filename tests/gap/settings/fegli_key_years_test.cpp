// The federal life insurance projection takes its key-year rule from the
// gap-analysis settings.
#include "gap/settings/fegli_key_years.h"

#include <gtest/gtest.h>

#include "gap/register_gap_settings.h"
#include "gap/results/test_pages.h"
#include "settings/config.h"

namespace kivu::test {
namespace {

class FEGLIKeyYearsTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterThreeTestPages();
    FreeConfig();
    RegisterGapSettingsClasses();
  }
  void TearDown() override {
    FreeConfig();
    ClearDBCalcFormRegistry();
  }
  static void Load(const std::string& aText) {
    TConfig* config = GetConfig();
    ASSERT_NE(config, nullptr);
    config->LoadFromText(aText);
  }
};

TEST_F(FEGLIKeyYearsTest, StoredSettingsChooseTheRule) {
  Load("[Pension]\nFEGLICustomDefineKeyYears=1\nFEGLIShowCurrentYear=1\nFEGLIShowAgesDivisibleBy=0\n"
       "FEGLIAgesDivisibleBy=10\nFEGLIShowYearsDivisibleBy=1\nFEGLIYearsDivisibleBy=3\n"
       "FEGLIShowAllYearsBetween=0\nFEGLIAllYearsStartAge=60\nFEGLIAllYearsEndAge=70\n"
       "FEGLIShowAgesNearRetire=0\nFEGLIShowAgesBeforeRetire=1\nFEGLIShowAgesAfterRetire=4\n");
  const TFEGLIKeyYearRule r = ConfiguredFEGLIKeyYearRule();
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
  Load("");
  const TFEGLIKeyYearRule r = ConfiguredFEGLIKeyYearRule();
  const TFEGLIKeyYearRule d;
  EXPECT_FALSE(r.Custom);
  EXPECT_EQ(r.ShowAgesDivisibleBy, d.ShowAgesDivisibleBy);
  EXPECT_EQ(r.AgesDivisibleBy, d.AgesDivisibleBy);
  EXPECT_EQ(r.AllYearsStartAge, d.AllYearsStartAge);
  EXPECT_EQ(r.AllYearsEndAge, d.AllYearsEndAge);
  EXPECT_EQ(r.ShowAgesBeforeRetire, d.ShowAgesBeforeRetire);
  EXPECT_EQ(r.ShowAgesAfterRetire, d.ShowAgesAfterRetire);
}

}  // namespace
}  // namespace kivu::test
