// The four plan choosers of the main data module.
#include <gtest/gtest.h>

#include "datamodules/init/small_plan_library.h"
#include "datamodules/agent_fixture.h"
#include "datamodules/custom_plans_source.h"
#include "plans/pension_manager.h"

namespace kivu::test {
namespace {

class TFakeCustomPlans : public ICustomPensionPlans {
public:
  void GetPlanList(TNamedIDList& aPlans, bool aOnlyVisible) override {
    EXPECT_TRUE(aOnlyVisible);
    aPlans.push_back({"My Own Plan", 10000005});
  }
  std::string GetPlanName(int) override { return "My Own Plan"; }
};

class MasterPlanListTest : public AgentFixture {
protected:
  void SetUp() override {
    AgentFixture::SetUp();
    static const std::string bytes = [] {
      TTestPlanContainer library;
      library.AddPlan(123, "State Plan");
      library.AddPlan(456, "Federal Plan").SetCategory(pccFederal);
      library.AddPlan(789, "Deferred Plan", pptDC);
      return library.Build();
    }();
    RegisterBuiltInResource(kPensionDataResource, bytes);
    DisconnectPensionData();
    FPreviousCustom = SetCustomPensionPlansDM(&FCustom);
    PensionSetup().SetShowAllPlans(true);
  }
  void TearDown() override {
    SetCustomPensionPlansDM(FPreviousCustom);
    RegisterSmallPlanLibrary();
    DisconnectPensionData();
    AgentFixture::TearDown();
  }
  TPensionConfig& PensionSetup() { return *GetConfig()->Get<TPensionConfig>("PENSION_CONFIG"); }
  static std::string Texts(const TPlanChoiceItems& aItems) {
    std::string all;
    for (const TPlanChoiceItem& i : aItems.Items()) all += std::to_string(i.Value) + ":" + i.Text + ";";
    return all;
  }

  TFakeCustomPlans FCustom;
  ICustomPensionPlans* FPreviousCustom = nullptr;
};

TEST_F(MasterPlanListTest, FourChoosersSortedWithIDsOnlyForLibraryPlans) {
  int fired = 0;
  FMaster->OnPensionPlanListChanged = [&](TdmMaster&) {
    ++fired;
    EXPECT_FALSE(FMaster->rptitmPensionPlansNoFed().Updating());
  };
  PensionSetup().SetAppendPlanNameWithID(true);
  FMaster->UpdatePensionPlanList();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Texts(FMaster->rptitmPensionPlansWithFed()),
            "789:Deferred Plan [789];456:Federal Plan [456];10000005:My Own Plan;123:State Plan [123];");
  EXPECT_EQ(Texts(FMaster->rptitmPensionPlansNoFed()),
            "789:Deferred Plan [789];10000005:My Own Plan;123:State Plan [123];");
  EXPECT_EQ(Texts(FMaster->rptitmDBPlansWithFed()), "456:Federal Plan [456];123:State Plan [123];");
  EXPECT_EQ(Texts(FMaster->rptitmDBPlansNoFed()), "123:State Plan [123];");
  ASSERT_EQ(FMaster->mdPensionPlansNoFed().size(), 3u);
  EXPECT_EQ(FMaster->mdPensionPlansNoFed()[2].PlanName, "State Plan [123]");

  PensionSetup().SetAppendPlanNameWithID(false);
  FMaster->UpdatePensionPlanList();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(Texts(FMaster->rptitmDBPlansNoFed()), "123:State Plan;");
}

TEST_F(MasterPlanListTest, ChooserButtonOpensTheCustomPlanOrTheRetirementPlansPage) {
  std::vector<std::string> calls;
  FMaster->OnEditCustomRetirePlan = [&](TdmMaster&, int aID) { calls.push_back("edit " + std::to_string(aID)); };
  FMaster->OnShowSetup = [&](TdmMaster&, const std::string& aName, const std::string& aDetails) {
    calls.push_back("setup " + aName + "/" + aDetails);
  };
  FMaster->PlanChooserButtonClick(pcPensionPlansWithFed, 1, 10000005);
  FMaster->PlanChooserButtonClick(pcPensionPlansNoFed, 1, 123);
  FMaster->PlanChooserButtonClick(pcDBPlansNoFed, 1, 10000005);
  FMaster->PlanChooserButtonClick(pcPensionPlansNoFed, 0, 10000005);
  FMaster->PlanChooserButtonClick(pcPensionPlansNoFed, 1, 100000000);
  EXPECT_EQ(calls, (std::vector<std::string>{"edit 10000005", "setup Gap Analysis:Retirement Plans/",
                                             "setup Gap Analysis:Retirement Plans/",
                                             "setup Gap Analysis:Retirement Plans/"}));
}

}  // namespace
}  // namespace kivu::test
