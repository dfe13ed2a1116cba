// The result-page registry and the base of the result pages.
#include <gtest/gtest.h>

#include "calculators/paycheck/projection/pay_proj_test_pages.h"
#include "calculators/paycheck/projection/pay_proj_window_fixture.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"

namespace kivu {
namespace {

using namespace kivu::test;

TEST(PayProjCalcFrames, ByTitleIgnoresLetterCaseAndGivesNoneForAnUnknownTitle) {
  ScopedTestPages pages({"Accumulation Chart", "Cost to Wait"});
  EXPECT_EQ(PayProjCalcFrameClasses().ByTitle("accumulation CHART"), &pages.Class(0));
  EXPECT_EQ(PayProjCalcFrameClasses().ByTitle("COST TO WAIT"), &pages.Class(1));
  EXPECT_EQ(PayProjCalcFrameClasses().ByTitle("Distribution Chart"), nullptr);
  EXPECT_EQ(PayProjCalcFrameClasses().ByTitle(""), nullptr);
}

TEST(PayProjCalcFrames, AClassRegistersOnceInTheOrderOfRegistration) {
  ScopedTestPages pages({"First", "Second"});
  const int before = PayProjCalcFrameClasses().Count();
  RegisterPayProjCalcFrame(pages.Class(0));
  EXPECT_EQ(PayProjCalcFrameClasses().Count(), before);
  const int first = PayProjCalcFrameClasses().IndexOf(pages.Class(0));
  EXPECT_EQ(PayProjCalcFrameClasses().IndexOf(pages.Class(1)), first + 1);
}

using PayProjCalcFrame = PayProjWindowFixture;

TEST_F(PayProjCalcFrame, APageShownForTheSpouseUsesTheSpousesPaycheckOfTheIllustration) {
  TdmPayProjPrint data(FContext.Paychecks, *FContext.Calcs);
  TestPayProjPage page(nullptr, FContext, data, "x", nullptr);
  page.SetActiveScenario(pitProposed1);
  page.SetActivePerson(csSpouse);
  EXPECT_EQ(&page.ActivePaycheck(), &Paycheck(pitProposed1, csSpouse));
  page.SetActiveScenario(pitProposed2);
  EXPECT_EQ(&page.ActivePaycheck(), &Paycheck(pitProposed2, csSpouse));
  page.SetActivePerson(csClient);
  EXPECT_EQ(&page.ActivePaycheck(), &Paycheck(pitProposed2, csClient));
}

TEST_F(PayProjCalcFrame, OnlyTheProposalsAndTheYearIllustrationsAreEditable) {
  TdmPayProjPrint data(FContext.Paychecks, *FContext.Calcs);
  TestPayProjPage page(nullptr, FContext, data, "x", nullptr);
  for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
    page.SetActiveScenario(static_cast<TPaycheckIllustrationType>(i));
    EXPECT_EQ(page.ScenarioEditable(), i > pitMaximum) << i;
  }
}

}  // namespace
}  // namespace kivu
