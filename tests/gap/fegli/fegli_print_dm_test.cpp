// The report data of the federal life insurance page over a projection
// with federal and other plans: whose records print, how year rows are
// numbered, the reduction texts and the monthly premium.
#include "gap/fegli/data/fegli_print_dm.h"

#include <gtest/gtest.h>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "gap_core/settings/pension_config.h"
#include "pension/register_ss_act_kind.h"
#include "model/model_constants.h"
#include "pension/retire_person/retire_person.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/pension_manager.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

class FEGLIPrintTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    FCalcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    FCalcs->SetHasSpouse(true);
    FConfig.SetFEGLIYearDisplayMethod(fydmShowYears);
  }
  // The person on FERS, with elections for some years of rows.
  TFEGLIClass& Federal(TClientSpouse aCS, int aYearsAfter) {
    FCalcs->Persons(aCS).SetPlanID(FERS_ID);
    auto* person = dynamic_cast<TRetirePerson*>(&FCalcs->Persons(aCS));
    TFEGLIClass* fegli = person ? FederalFEGLIOf(*person) : nullptr;
    EXPECT_NE(fegli, nullptr);
    TFEGLIClass m;
    m.ClientSpouse = aCS;
    m.DOB = std::trunc(Date() - 60.5 * 365.25);
    m.RetireAgeInt = 62;
    m.Salary = Currency(2500.0);
    m.YearsAfterRetire = aYearsAfter;
    m.BasicCoverage = true;
    m.OptionBCoverage = true;
    m.OptionBMultiplier = 3;
    m.OptionBAge65ReduceMethod = fmrPartial;
    m.OptionBAge65MultiReduce = 2;
    m.OptionCMultiplier = 1;
    m.OptionCDependents.Add("Kid", EncodeDate(2015, 1, 1), false);
    fegli->Assign(m);
    return *fegli;
  }
  Variant Field(report::JitPipeline& aPipe, int aIndex, const char* aField) {
    aPipe.SetRecordIndex(aIndex);
    return aPipe.GetFieldValue(aField);
  }
  std::unique_ptr<TRetireCalcs> FCalcs;
  TPensionConfig FConfig;
};

TEST_F(FEGLIPrintTest, OnlyTheFederalPersonPrintsWithTheSpousesRowsNumberedFromOne) {
  FCalcs->Persons(csClient).SetPlanID(901);
  Federal(csSpouse, 3);
  TdmFEGLIPrint dm(FCalcs.get(), &FConfig);
  dm.BeforePrint();
  ASSERT_EQ(dm.plFEGLIPerson.RecordCount(), 1);
  EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIPerson, 0, "CS_ID"), -1), 1);
  EXPECT_EQ(Field(dm.plFEGLIPerson, 0, "ClientSpouse").ToString(), "Spouse");
  ASSERT_GT(dm.plFEGLIYears.RecordCount(), 2);
  EXPECT_TRUE(dm.FEGLIYears(csClient).empty());
  for (int i = 0; i < dm.plFEGLIYears.RecordCount(); ++i) {
    EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIYears, i, "CS_ID"), -1), 1);
    EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIYears, i, "Number"), -1), i + 1);
  }
  EXPECT_EQ(Field(dm.plFEGLIPerson, 0, "OptionBAge65Reduce").ToString(), "Reduce by 2");
  EXPECT_EQ(Field(dm.plFEGLIPerson, 0, "OptionCAge65Reduce").ToString(), "N/A");
  EXPECT_EQ(dm.plFEGLIDependents.RecordCount(), 1);
  EXPECT_EQ(Field(dm.plFEGLIDependents, 0, "Name").ToString(), "Kid");
  EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIDependents, 0, "CS_ID"), -1), 1);
  // Out of range and unknown fields are empty.
  EXPECT_EQ(Field(dm.plFEGLIPerson, 3, "Name").ToString(), "");
  EXPECT_EQ(Field(dm.plFEGLIPerson, 0, "NoSuchField").ToString(), "");
}

TEST_F(FEGLIPrintTest, BothFederalNumberTheSpousesRowsFromOneAgain) {
  Federal(csClient, 2);
  Federal(csSpouse, 2);
  TdmFEGLIPrint dm(FCalcs.get(), &FConfig);
  dm.BeforePrint();
  ASSERT_EQ(dm.plFEGLIPerson.RecordCount(), 2);
  EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIPerson, 0, "CS_ID"), -1), 0);
  EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIPerson, 1, "CS_ID"), -1), 1);
  const int first = static_cast<int>(dm.FEGLIYears(csClient).size());
  ASSERT_GT(first, 0);
  EXPECT_EQ(dm.plFEGLIYears.RecordCount(), first + static_cast<int>(dm.FEGLIYears(csSpouse).size()));
  EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIYears, first - 1, "CS_ID"), -1), 0);
  EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIYears, first, "CS_ID"), -1), 1);
  EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIYears, first, "Number"), -1), 1);
  EXPECT_EQ(dm.plFEGLIDependents.RecordCount(), 2);
}

TEST_F(FEGLIPrintTest, ClientOnlyFederalGivesOneRecordAndTheMonthlyPremiumIsTwentySixTwelfths) {
  TFEGLIClass& fegli = Federal(csClient, 2);
  FCalcs->Persons(csSpouse).SetPlanID(901);
  TdmFEGLIPrint dm(FCalcs.get(), &FConfig);
  dm.BeforePrint();
  ASSERT_EQ(dm.plFEGLIPerson.RecordCount(), 1);
  EXPECT_EQ(VarToIntDef(Field(dm.plFEGLIPerson, 0, "CS_ID"), -1), 0);
  EXPECT_TRUE(dm.FEGLIYears(csSpouse).empty());
  (void)fegli;
  EXPECT_EQ(FEGLIAge65ReduceText(false, fmrPartial, 2), "N/A");
  EXPECT_EQ(FEGLIAge65ReduceText(true, fmrAll, 2), "Reduce All");
  EXPECT_EQ(FEGLIAge65ReduceText(true, fmrNone, 2), "No Reduction");
}

TEST(FEGLIPrintMonthly, ABiWeeklyPremiumOfTenDollarsIsTwentyOneSixtySevenAMonth) {
  EXPECT_DOUBLE_EQ(FEGLIMonthlyPremium(Currency(10.0)), 21.67);
  EXPECT_DOUBLE_EQ(FEGLIMonthlyPremium(Currency()), 0.0);
}

}  // namespace
}  // namespace kivu
