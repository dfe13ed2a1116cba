#include "gap_core/settings/retire_income_levels.h"

#include <gtest/gtest.h>

#include "gap_core/settings/special_expenses_config.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

TEST(RetireIncomeLevels, NoStoredModelGivesTheBuiltInOneAndANegativeCountNone) {
  for (const char* text : {"", "[IncomeModels]\nCount=0\n"}) {
    TMemIniFile ini;
    ini.LoadFromText(text);
    TRetirencomeLevels levels;
    levels.LoadSettings(ini);
    ASSERT_EQ(levels.IncomeModels().Count(), 1) << text;
    const TPercentIncomeModel& m = *levels.IncomeModels().Items(0);
    EXPECT_EQ(m.ID(), 1);
    EXPECT_EQ(m.Name(), "Retire at 90%; Age 70, 80%; Age 80+, 70%");
    ASSERT_EQ(m.Events().Count(), 3);
    EXPECT_EQ(m.Events().Items(0)->EventType, rieFirstRetire);
    EXPECT_DOUBLE_EQ(m.Events().Items(0)->Percent, 90);
    EXPECT_EQ(m.Events().Items(2)->EventType, rieClientAge);
    EXPECT_DOUBLE_EQ(m.Events().Items(2)->Age, 80);
  }
  for (const char* text : {"[IncomeModels]\nCount=-1\n", "[IncomeModels]\nCount=2000000000\n"}) {
    TMemIniFile ini;
    ini.LoadFromText(text);
    TRetirencomeLevels levels;
    levels.LoadSettings(ini);
    EXPECT_TRUE(levels.IncomeModels().IsEmpty()) << text;
  }
}

TEST(RetireIncomeLevels, AnUnknownEventIsDroppedAndTheOthersKeepTheirNumbers) {
  TMemIniFile ini;
  ini.LoadFromText(
      "[IncomeModels]\nCount=1\n[IncomeModel1]\nID=4\nName=Mine\nCount=2\nEvent1=7\nAge1=66\nPercent1=11\n"
      "Event2=0\nAge2=1\nYears2=2\nPercent2=85\n");
  TRetirencomeLevels levels;
  levels.LoadSettings(ini);
  ASSERT_EQ(levels.IncomeModels().Count(), 1);
  const TPercentIncomeModel& m = *levels.IncomeModels().Items(0);
  EXPECT_EQ(m.ID(), 4);
  ASSERT_EQ(m.Events().Count(), 1);
  EXPECT_EQ(m.Events().Items(0)->EventType, rieFirstRetire);
  EXPECT_DOUBLE_EQ(m.Events().Items(0)->Age, 1);
  EXPECT_DOUBLE_EQ(m.Events().Items(0)->Years, 2);
  EXPECT_DOUBLE_EQ(m.Events().Items(0)->Percent, 85);
}

TEST(RetireIncomeLevels, SavedModelsReadBackInTheirOwnSections) {
  TMemIniFile ini;
  TRetirencomeLevels levels;
  TRetirencomeLevels::AddBuiltInModel(levels.IncomeModels());
  TPercentIncomeModel* second = levels.IncomeModels().Add(std::string("Second"));
  second->Events().Add(rieYearsAfterBothRetired, 0, 2.5, 60);
  levels.SaveSettings(ini);
  EXPECT_EQ(ini.ReadInteger("IncomeModels", "Count", 0), 2);
  EXPECT_EQ(ini.ReadString("IncomeModel2", "Name", ""), "Second");
  EXPECT_EQ(ini.ReadInteger("IncomeModel2", "Event1", -1), rieYearsAfterBothRetired);
  TRetirencomeLevels read;
  read.LoadSettings(ini);
  ASSERT_EQ(read.IncomeModels().Count(), 2);
  EXPECT_EQ(read.IncomeModels().Items(1)->ID(), 2);
  EXPECT_DOUBLE_EQ(read.IncomeModels().Items(1)->Events().Items(0)->Years, 2.5);
}

TEST(RetireIncomeLevels, NewNamesAndRenamesIgnoreCase) {
  TPercentIncomeModels models;
  models.Add(std::string("Retirement Income Model #1"));
  models.Add(std::string("retirement income model #2"));
  EXPECT_EQ(NewIncomeModelName(models), "Retirement Income Model #3");
  const int first = models.Items(0)->ID();
  EXPECT_FALSE(IncomeModelNameTaken(models, "RETIREMENT INCOME MODEL #1", first));
  EXPECT_TRUE(IncomeModelNameTaken(models, "Retirement Income Model #2", first));
}

TEST(SpecialExpensesConfig, BuiltInDefaultsUntilSavedThenAsSaved) {
  TMemIniFile ini;
  TSpecialExpensesConfig config;
  config.LoadSettings(ini);
  ASSERT_EQ(config.Items().Count(), 3);
  EXPECT_EQ(config.Items().Items(2)->Name(), "Nursing Home-90 days");
  config.Items().Clear();
  config.SaveSettings(ini);
  TSpecialExpensesConfig read;
  read.LoadSettings(ini);
  EXPECT_TRUE(read.Items().IsEmpty());
}

}  // namespace
}  // namespace kivu
