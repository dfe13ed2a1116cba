#include "plans/plan/db_option_table.h"

#include <gtest/gtest.h>

#include "model/model_exceptions.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

class OptionTableTest : public ::testing::Test {
protected:
  OptionTableTest() {
    plan.SetPlanName("County Plan");
    plan.SetPlanID(812);
    option = plan.Options().Add(1, 1, "Joint 50%", "", 100, 50, dbspmReducedOption, 0, false);
  }
  TDBPlanOptionTable& Load(std::initializer_list<std::pair<const char*, const char*>> aKeys) {
    TMemIniFile ini;
    for (const auto& [key, value] : aKeys) ini.WriteString("Option1", key, value);
    option->Table().LoadFromINIFile(ini, "Option1");
    return option->Table();
  }
  void LoadSpouseAgeTable(const char* aRow65 = "94,96") {
    Load({{"VERSION", "1"}, {"ClientAges", "60,65"}, {"SpouseAges", "55,60"}, {"OptionValues60", "90,92"},
          {"OptionValues65", aRow65}});
  }

  TDBPlan plan;
  TDBPlanOption* option = nullptr;
};

struct Lookup {
  float Client, Spouse;
  double Expected;
  TDBOptionTableWarningMsgType Warning;
};

void ExpectLookups(const TDBPlanOptionTable& aTable, std::initializer_list<Lookup> aCases) {
  for (const Lookup& c : aCases) {
    TDBOptionTableWarningMsgType warning = dbotwmtDataError;
    float clientAge = -1, spouseAge = -1;
    EXPECT_DOUBLE_EQ(aTable.GetPercent(c.Client, c.Spouse, warning, clientAge, spouseAge), c.Expected)
        << c.Client << "/" << c.Spouse;
    EXPECT_EQ(warning, c.Warning) << c.Client << "/" << c.Spouse;
  }
}

TEST_F(OptionTableTest, SpouseAgeLayoutInterpolatesExtrapolatesAndSaysWhichSide) {
  LoadSpouseAgeTable();
  ExpectLookups(option->Table(), {
                                     {62.5f, 57.5f, 0.93, dbotwmtNone},
                                     {65, 60, 0.96, dbotwmtNone},
                                     {60.005f, 55, 0.90, dbotwmtNone},  // within 0.01 of the age
                                     {59, 57.5f, 0.90, dbotwmtClientBelow},  // 0.902 at two places
                                     {70, 62, 1.01, dbotwmtBothAbove},
                                     {62.5f, 50, 0.90, dbotwmtSpouseBelow},
                                     {55, 65, 0.90, dbotwmtClientBelowSpouseAbove},
                                     {66, 54, 0.94, dbotwmtClientAboveSpouseBelow},
                                     {62.5f, 0, -1, dbotwmtNone},  // a beneficiary is needed
                                 });
  EXPECT_EQ(option->Table().MinClientAge(), 60);
  EXPECT_EQ(option->Table().MaxSpouseAge(), 60);
  plan.Options().SetNumDecOptionGrid(2);
  ExpectLookups(option->Table(), {{59, 57.5f, 0.902, dbotwmtClientBelow}});
}

TEST_F(OptionTableTest, AMissingCellInTheBracketIsADataErrorWithItsAges) {
  LoadSpouseAgeTable("94,-1");
  TDBOptionTableWarningMsgType warning;
  float clientAge, spouseAge;
  EXPECT_EQ(option->Table().GetPercent(62.5f, 57.5f, warning, clientAge, spouseAge), -1);
  EXPECT_EQ(warning, dbotwmtDataError);
  EXPECT_EQ(clientAge, 65);
  EXPECT_EQ(spouseAge, 60);
  ExpectLookups(option->Table(), {{60, 55, 0.90, dbotwmtNone}});  // the cells around it still answer

  // Without a beneficiary dimension a missing cell is never paid as a factor.
  Load({{"VERSION", "1"}, {"OptionRequiresSpouseDOB", "0"}, {"ClientAges", "60,65"}, {"OptionValues60", "-1"},
        {"OptionValues65", "80"}});
  EXPECT_EQ(option->Table().GetPercent(60, 0, warning, clientAge, spouseAge), -1);
  EXPECT_EQ(warning, dbotwmtDataError);
  EXPECT_EQ(clientAge, 60);
  EXPECT_EQ(spouseAge, 0);
  ExpectLookups(option->Table(), {{65, 0, 0.80, dbotwmtNone}});
}

TEST_F(OptionTableTest, AWrongVersionIsAPlanErrorNamingPlanAndOption) {
  try {
    Load({{"VERSION", "2"}, {"ClientAges", "60"}});
    FAIL() << "no error";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "County Plan [812]: Joint 50% Incorrect Custom DB Option Version (2, 1)");
  }
}

TEST_F(OptionTableTest, OffsetLayoutMirrorsOffsetsAndSignsTheAgeDifference) {
  plan.SetSurvivorBenefitTableMethod(dbsbtmAgeOffset);
  plan.SetMirrorOffsetAges(true);
  TDBPlanOptionTable& table = Load({{"VERSION", "1"}, {"ClientAges", "60,70,x,-5,62.5"}, {"AgeOffsets", "0,3,?"},
                                    {"OffsetValues0", "100,100"}, {"OffsetValues3", "90,80"},
                                    {"OffsetValues-3", "95,85"}});
  EXPECT_EQ(table.ClientAges(), (std::vector<int>{60, 70}));
  EXPECT_EQ(table.AgeOffsets(), (std::vector<int>{-3, 0, 3}));
  ExpectLookups(table, {{66, 63, 0.84, dbotwmtNone}, {66, 66, 1.0, dbotwmtNone}});
  plan.SetSurvivorBenefitOffsetAgeMethod(dbsboaNegativeYounger);
  ExpectLookups(table, {{66, 63, 0.89, dbotwmtNone}});

  // A mirrored offset without a row of its own takes its twin's factors.
  Load({{"VERSION", "1"}, {"ClientAges", "60,70"}, {"AgeOffsets", "0,3"}, {"OffsetValues0", "100,100"},
        {"OffsetValues3", "90,80"}});
  ExpectLookups(table, {{66, 63, 0.84, dbotwmtNone}});
}

TEST_F(OptionTableTest, AOneAgeAxisAnswersItsRowFlatWithTheSide) {
  TDBPlanOptionTable& table =
      Load({{"VERSION", "1"}, {"ClientAges", "65"}, {"SpouseAges", "60,65"}, {"OptionValues65", "80,90"}});
  ExpectLookups(table, {{65, 62.5f, 0.85, dbotwmtNone},
                        {67, 60, 0.80, dbotwmtClientAbove},
                        {64, 65, 0.90, dbotwmtClientBelow},
                        {64, 70, 1.0, dbotwmtClientBelowSpouseAbove}});
  Load({{"VERSION", "1"}, {"OptionRequiresSpouseDOB", "0"}, {"ClientAges", "65"}, {"OptionValues65", "88"}});
  ExpectLookups(table, {{65, 0, 0.88, dbotwmtNone}, {70, 0, 0.88, dbotwmtClientAbove}});
  Load({{"VERSION", "1"}, {"ClientAges", ""}});
  ExpectLookups(table, {{65, 60, -1, dbotwmtNone}});
}

TEST_F(OptionTableTest, SavedTablesLoadBackTheSame) {
  for (TDBSurvivorBenefitTableMethod layout : {dbsbtmSpouseAge, dbsbtmAgeOffset}) {
    plan.SetSurvivorBenefitTableMethod(layout);
    plan.SetMirrorOffsetAges(true);
    if (layout == dbsbtmSpouseAge) LoadSpouseAgeTable("94.5,-1");
    else Load({{"VERSION", "1"}, {"ClientAges", "60,70"}, {"AgeOffsets", "0,3"}, {"OffsetValues0", "100,99.25"},
               {"OffsetValues3", "90,80"}, {"OffsetValues-3", "95,85"}});
    TMemIniFile saved;
    option->Table().SaveToINIFile(saved, "Option1");
    TDBPlanOptionTable copy(&plan, option);
    copy.LoadFromINIFile(saved, "Option1");
    EXPECT_EQ(copy.ClientAges(), option->Table().ClientAges());
    EXPECT_EQ(copy.SpouseAges(), option->Table().SpouseAges());
    EXPECT_EQ(copy.AgeOffsets(), option->Table().AgeOffsets());
    EXPECT_EQ(copy.Grid(), option->Table().Grid());
    if (layout == dbsbtmSpouseAge) EXPECT_EQ(saved.ReadString("Option1", "OptionValues65", ""), "94.50,-1.00");
    else EXPECT_EQ(saved.ReadString("Option1", "OffsetValues0", ""), "100.00,99.25");
  }
}

}  // namespace
}  // namespace kivu
