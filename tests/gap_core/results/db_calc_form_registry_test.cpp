#include "gap_core/results/db_calc_form_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "gap_core/results/test_pages.h"

namespace kivu::test {
namespace {

struct TPageRow {
  int Order;
  const char* ClassName;
  const char* PageName;
  TGapPageType Type;
};

// The registered pages in the order the registry must list them.
const TPageRow kPages[] = {
    {5, "TfrmPensionOverview", "Overview", gptOverview},
    {10, "TfrmDBCalcRetirementYears", "Retirement Years", gptRetireYears},
    {20, "TfrmDBCalcGeneralOverview", "General Overview", gptGeneralOverview},
    {30, "TfrmDBCalcSavingsAnalysis", "Retirement Solutions", gptSolutions},
    {70, "TfrmDBCalcAverageValues", "Average Values", gptAvgValues},
    {80, "TfrmDBPensionMax", "Pension Max", gptPensionMax},
    {90, "TfrmAccountValuesAtRetirement", "Accounts at Retirement", gptRetireBalances},
    {250, "TfrmDBCalcDBYOSCost", "DB Buyback Comparison", gptDBYOSCost},
    {250, "TfrmDBCalcFEGLI", "Federal Employee Group Life Insurance", gptFEGLI},
    {400, "TframeActAccumulationValues", "Account Accumulation", gptActAccum},
    {450, "TframeDBCompareOptions", "DB Option Cost Analysis", gptDBTotalCostOfOption},
    {600, "TframeTaxation", "Taxation", gptTaxation},
    {650, "TfrmDBCalcDBOptionAtAges", "Option Values at Various Ages", gptDBOptionsAtAges},
    {700, "TfrmTSPOverview", "TSP Account Summary", gptTSPSummary},
    {900, "TfrmRetireBudget", "Retirement Budget", gptBudget},
    {1000, "TfrmDBCalcDebugTaxBrackets", "Tax Tier Grid", gptDebugTaxBrackets},
    {1400, "TfrmDBCalcDBPlanValue", "DB Account Income", gptDBPlanValue},
    {9002, "TfrmSSDetails", "Social Security Details", gptSSDetails},
};

class DBCalcFormRegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    ClearDBCalcFormRegistry();
    for (const TPageRow& row : kPages)
      FPages.push_back(std::make_unique<TTestPage>(row.ClassName, row.Order, row.PageName, row.Type));
  }
  void TearDown() override { ClearDBCalcFormRegistry(); }
  std::vector<std::unique_ptr<TTestPage>> FPages;
};

TEST_F(DBCalcFormRegistryTest, ListsPagesInPageOrderWhateverTheRegistrationOrder) {
  for (unsigned seed : {1u, 7u, 42u}) {
    ClearDBCalcFormRegistry();
    std::vector<TTestPage*> shuffled;
    for (auto& p : FPages) shuffled.push_back(p.get());
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
    for (TTestPage* p : shuffled) RegisterDBCalcForm(*p);
    RegisterDBCalcForm(*shuffled.front());  // a second registration adds nothing

    ASSERT_EQ(DBCalcFormClasses().Count(), static_cast<int>(std::size(kPages)));
    for (int i = 0; i < DBCalcFormClasses().Count(); ++i)
      EXPECT_EQ(DBCalcFormClasses().Items(i)->ClassName(), kPages[i].ClassName) << "seed " << seed << " at " << i;
  }
}

TEST_F(DBCalcFormRegistryTest, FindsByPageNameAndClassNameWithoutRegardToCase) {
  for (auto& p : FPages) RegisterDBCalcForm(*p);
  const TDBCalcFormClasses& reg = DBCalcFormClasses();
  ASSERT_NE(reg.GetByPageName("overview"), nullptr);
  EXPECT_EQ(reg.GetByPageName("overview")->ClassName(), "TfrmPensionOverview");
  EXPECT_EQ(reg.GetByPageName("No Such Page"), nullptr);
  ASSERT_NE(reg.GetByClassName("tframetaxation"), nullptr);
  EXPECT_EQ(reg.GetByClassName("tframetaxation")->ClassPageName(), "Taxation");
  EXPECT_EQ(reg.GetByClassName("TfrmNone"), nullptr);
}

TEST_F(DBCalcFormRegistryTest, IndexByClassFindsOnlyTheExactDescriptor) {
  for (auto& p : FPages) RegisterDBCalcForm(*p);
  // A page class derived from Taxation answers with a descriptor of its own.
  class TDerivedTaxation : public TTestPage {
  public:
    TDerivedTaxation() : TTestPage("TframeTaxationDerived", 600, "Taxation", gptTaxation) {}
  } derived;
  EXPECT_EQ(DBCalcFormClasses().IndexByClass(FPages[11].get()), 11);
  EXPECT_EQ(DBCalcFormClasses().IndexByClass(&derived), -1);
}

// The adviser's saved page order over the registry order.
TEST_F(DBCalcFormRegistryTest, SavedOrderPutsNamedClassesFirst) {
  const auto namesAfter = [&](const std::vector<std::string>& aSaved) {
    ClearDBCalcFormRegistry();
    for (int i = 0; i < 4; ++i) RegisterDBCalcForm(*FPages[static_cast<size_t>(i)]);
    DBCalcFormClasses().ApplySavedOrder(aSaved);
    std::vector<std::string> names;
    for (const TDBCalcFormClass* c : DBCalcFormClasses()) names.push_back(c->ClassName());
    return names;
  };
  const std::vector<std::string> registry = {"TfrmPensionOverview", "TfrmDBCalcRetirementYears",
                                             "TfrmDBCalcGeneralOverview", "TfrmDBCalcSavingsAnalysis"};
  EXPECT_EQ(namesAfter({}), registry);
  EXPECT_EQ(namesAfter({"tfrmdbcalcsavingsanalysis", "TfrmDBCalcGeneralOverview"}),
            (std::vector<std::string>{"TfrmDBCalcSavingsAnalysis", "TfrmDBCalcGeneralOverview", "TfrmPensionOverview",
                                      "TfrmDBCalcRetirementYears"}));
  // An unknown name between two known ones changes nothing else.
  EXPECT_EQ(namesAfter({"TfrmDBCalcSavingsAnalysis", "TfrmGone", "TfrmDBCalcGeneralOverview"}),
            namesAfter({"TfrmDBCalcSavingsAnalysis", "TfrmDBCalcGeneralOverview"}));
  // A name given twice is placed once.
  EXPECT_EQ(namesAfter({"TfrmDBCalcRetirementYears", "TfrmDBCalcRetirementYears"}),
            (std::vector<std::string>{"TfrmDBCalcRetirementYears", "TfrmPensionOverview", "TfrmDBCalcGeneralOverview",
                                      "TfrmDBCalcSavingsAnalysis"}));
}

TEST(DBCalcFormClassTest, DisplayNameAndImageName) {
  TTestPage plain("TfrmA", 1, "Overview", gptOverview);
  TTestPage barred("TfrmB", 1, "Group|Shown Name|x", gptOverview);
  EXPECT_EQ(plain.ClassPageDisplayName(), "Overview");
  EXPECT_EQ(barred.ClassPageDisplayName(), "Shown Name|x");
  EXPECT_TRUE(plain.ClassDefaultVisibleInQuickGap());
  EXPECT_EQ(plain.ImageName(cis16x16), "OVERVIEW_16");
  EXPECT_EQ(plain.ImageName(cis128x128), "OVERVIEW_128");
}

}  // namespace
}  // namespace kivu::test
