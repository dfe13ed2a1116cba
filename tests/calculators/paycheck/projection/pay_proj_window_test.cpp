// The projection window over a real projection: the input frame's width
// fit, the 457 account as the employer's plan changes or hides, the person
// record round trip, printing and report pictures, and the other accounts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QTabWidget>

#include "calculators/paycheck/projection/pay_proj_acts_window.h"
#include "calculators/paycheck/projection/pay_proj_input_frame.h"
#include "calculators/paycheck/projection/pay_proj_person_inputs.h"
#include "calculators/paycheck/projection/pay_proj_quick_change.h"
#include "calculators/paycheck/projection/pay_proj_test_pages.h"
#include "calculators/paycheck/projection/pay_proj_window.h"
#include "calculators/paycheck/projection/pay_proj_window_fixture.h"
#include "engine/retire_calcs.h"
#include "model/accum/savings_act.h"
#include "paycheck/projection/pay_proj_assign.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "ui/framework/dialogs.h"
#include "shared/rtl/clock.h"
#include "ui/framework/editors.h"
#include "ui/framework/kui_timer.h"

namespace kivu {
namespace {

using namespace kivu::test;
namespace cols = payproj_columns;

TEST(PayProjWidthFit, TheInputFrameIsLeftAloneUpToTenPixelsWiderThanRequired) {
  struct Case {
    int Width;
    std::optional<int> Fitted;
  } cases[] = {{300, std::nullopt}, {308, std::nullopt}, {310, std::nullopt},
               {311, 305},          {400, 305},          {299, 305}, {100, 305}};
  for (const Case& c : cases) EXPECT_EQ(PayProjFittedWidth(c.Width, 300), c.Fitted) << c.Width;
}

class PayProjWindow : public PayProjWindowFixture {
protected:
  void TearDown() override {
    FWindow.reset();
    PayProjWindowFixture::TearDown();
  }
  TfrmPaycheckProjections& Open(TPaycheckIllustrationType aType = pitProposed1) {
    FWindow = std::make_unique<TfrmPaycheckProjections>(nullptr);
    FWindow->SetContext(FContext);
    FWindow->SetActivePerson(csClient);
    FWindow->SetActiveScenario(aType);
    FWindow->SetAllow1040Scenarios(false);
    FWindow->LoadClient(false);
    return *FWindow;
  }
  TDCAccount* Only457() const { return GetCounted457Act(Client()); }
  std::unique_ptr<TfrmPaycheckProjections> FWindow;
};

TEST_F(PayProjWindow, The403bIsBuiltOnTheLibraryPlanUnlessTheEmployerHasACustomPlan) {
  Open();
  EXPECT_EQ(Client().PlanID(), kPayProjDefaultPlanID);
  ASSERT_NE(Client().DCAct(), nullptr);
  EXPECT_EQ(Client().DCAct()->DCPlan()->PlanName(), FEmployer.TSA().FundName());
}

TEST_F(PayProjWindow, AChanged457PlanDropsTheOldAccountAndMakesOneForTheNewPlan) {
  Use457CustomPlan(10000001);
  Open();
  ASSERT_NE(Only457(), nullptr);
  EXPECT_EQ(Only457()->PlanID(), 10000001);
  Only457()->SetActBalance(Currency(5000));
  Use457CustomPlan(10000002);
  FWindow->InputFrame()->ChangeStep(true);
  ASSERT_NE(Only457(), nullptr);
  EXPECT_EQ(Client().PensionAccounts().Count(), 1);
  EXPECT_EQ(Only457()->PlanID(), 10000002);
}

TEST_F(PayProjWindow, AnUnchanged457PlanKeepsItsAccount) {
  Open();
  TDCAccount* first = Only457();
  ASSERT_NE(first, nullptr);
  FWindow->InputFrame()->ChangeStep(true);
  EXPECT_EQ(Only457(), first);
}

TEST_F(PayProjWindow, AHidden457EmptiesThe457ListOnEveryChange) {
  Open();
  ASSERT_EQ(Client().PensionAccounts().Count(), 1);
  FEmployer.HiddenFields().SetHide457(true);
  FWindow->InputFrame()->ChangeStep(true);
  EXPECT_EQ(Client().PensionAccounts().Count(), 0);
  Client().AddPensionAccount(426);
  FWindow->InputFrame()->ChangeStep(true);
  EXPECT_EQ(Client().PensionAccounts().Count(), 0);
}

TEST_F(PayProjWindow, SavingAndLoadingRestoresThe457RothBalance) {
  FEmployer.HiddenFields().SetHide457Roth(false);
  Open();
  TframePayProjInput& input = *FWindow->InputFrame();
  input.Side(pra457PreTax).Balance->SetValue(Currency(12000));
  input.Side(pra457Roth).Balance->SetValue(Currency(3456));
  input.ChangeStep(true);
  ASSERT_NE(Only457(), nullptr);
  ASSERT_TRUE(Only457()->AllowRothAct());
  FWindow->SaveClient();
  EXPECT_DOUBLE_EQ(FRecord[csClient][cols::k457RothBalance], 3456);

  Only457()->RothAct().SetActBalance(Currency(0));
  FWindow->LoadClient(true);
  ASSERT_NE(Only457(), nullptr);
  EXPECT_EQ(Only457()->RothAct().ActBalance(), Currency(3456));
  EXPECT_EQ(input.Side(pra457Roth).Balance->Value(), Currency(3456));
}

TEST_F(PayProjWindow, AStoredLifeExpectancyMethodOfSevenLoadsAsTheFirst) {
  FRecord[csClient][cols::kLifeExpectMethod] = 7;
  Open();
  EXPECT_EQ(Client().RetireLifeExpectMethod(), lemIRSTables);
  EXPECT_EQ(FWindow->InputFrame()->LifeExpectMethod()->currentIndex(), 0);
}

TEST_F(PayProjWindow, PreparePrintCreatesEveryResultPage) {
  ScopedTestPages pages({"Accumulation", "Distribution", "Cost to Wait"});
  Open();
  ASSERT_EQ(FWindow->Pages()->count(), 3);
  EXPECT_EQ(FWindow->Pages()->tabText(2), "Cost to Wait");
  EXPECT_TRUE(FWindow->CalcPages().empty());
  ASSERT_TRUE(FWindow->PreparePrint());
  ASSERT_EQ(FWindow->CalcPages().size(), 3u);
  for (TframePayProjBaseCalc* page : FWindow->CalcPages()) {
    auto* test = static_cast<TestPayProjPage*>(page);
    EXPECT_EQ(test->Prepared, 1);
    EXPECT_GE(test->Displays, 1);
    EXPECT_EQ(test->ActiveScenario(), pitProposed1);
  }
  EXPECT_FALSE(FWindow->ProjPrint()->AccumYears().IsEmpty());
}

TEST_F(PayProjWindow, GetGraphicsAsksThePagesInCreationOrderUntilOneAnswers) {
  std::vector<std::string> asked;
  ScopedTestPages pages({"First", "Second"}, &asked);
  Open();
  FWindow->PreparePrint();
  TKIVUReportGraphics graphics;
  graphics.Add("First", QRect(0, 0, 10, 10));
  graphics.Add("Second", QRect(0, 0, 10, 10));
  FWindow->GetGraphics(graphics);
  EXPECT_EQ(asked, (std::vector<std::string>{"First:First", "First:Second", "Second:Second"}));
}

TEST_F(PayProjWindow, TheTabsOfTheRegisteredPagesAreMadeButTheirPagesWaitForTheirTurn) {
  ScopedTestPages pages({"One", "Two"});
  Open();
  FWindow->UpdateCalcs();
  ASSERT_EQ(FWindow->CalcPages().size(), 1u);  // the shown tab only
  FWindow->Pages()->setCurrentIndex(1);
  EXPECT_EQ(FWindow->CalcPages().size(), 2u);
  EXPECT_FALSE(FWindow->HasCostToWaitTab());
}

TEST_F(PayProjWindow, TheOtherAccountsWindowCommitsItsRowsIntoTheProjection) {
  kui::ScriptedDialogs dialogs;
  Open();
  TframePayProjInput& input = *FWindow->InputFrame();
  input.AccumROR()->SetValue(6.0);
  input.ShowActEditor();
  TfrmPayProjActs* acts = input.OtherActsWindow();
  ASSERT_NE(acts, nullptr);
  EXPECT_EQ(acts->Rows().Count(), 0);
  acts->AddRow();
  acts->EditBalance(0, Currency(15000));
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});
  acts->EditName(0, FEmployer.TSA().FundName());
  EXPECT_EQ(acts->Rows().Rows()[0].Name, FEmployer.TSA().FundName() + "_1");
  EXPECT_TRUE(dialogs.allAnswered());
  acts->Commit();
  ASSERT_EQ(H.Calcs->SavingsActs().Count(), 1);
  TSavingsAct& saved = *H.Calcs->SavingsActs().Items(0);
  EXPECT_EQ(saved.ActID(), -1);
  EXPECT_EQ(saved.Balance(), Currency(15000));
  EXPECT_DOUBLE_EQ(saved.PreRetireInt(), 6.0);
  EXPECT_EQ(saved.DepDollar(), Currency(0));
  EXPECT_EQ(acts->TotalCurrBalance(), Currency(15000));
  acts->hide();
}

TEST_F(PayProjWindow, ASettledQuickChangeGoesIntoTheEditorsThePaycheckAndTheProjection) {
  Open(pitProposed1);
  TframePayProjQuickChange& bar = *FWindow->QuickChange();
  int notified = 0;
  FWindow->OnDataChanged = [&notified](TfrmPaycheckProjections&) { ++notified; };
  ASSERT_TRUE(bar.ContribVisible());
  bar.ContribSlider()->setValue(72);
  bar.GrowthSlider()->setValue(55);
  TDateTime later = Now() + 1.0;  // well past the settle time
  SetClock([&later] { return later; });
  bar.SettleTimer().Tick();
  SetClock({});
  EXPECT_DOUBLE_EQ(Paycheck(pitProposed1).TSAPercent(), 7);
  EXPECT_EQ(FWindow->InputFrame()->Side(praTSAPreTax).ContribPercent->Value(), 7.0);
  EXPECT_NEAR(FWindow->InputFrame()->AccumROR()->Value().value_or(0), 5.5, 1e-9);
  ASSERT_NE(Client().DCAct(), nullptr);
  EXPECT_NEAR(Client().DCAct()->AccumROR(), 5.5, 1e-9);
  EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace kivu
