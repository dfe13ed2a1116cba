// The Form 1040 analysis as the adviser reaches it: "1040 Analysis" of the
// paycheck calculator opened from the main window shows the analysis in its
// input view, "Calculations" the returns beside the paycheck comparison, an
// input changed reaches the returns shown, "Paycheck Data Editor" goes back
// to the paycheck, and the window closes cleanly also while the analysis is
// still building its frames.
#include <gtest/gtest.h>

#include <cmath>

#include <QAction>
#include <QPointer>
#include <QSplitter>

#include "calculators/paycheck/calcs/pay_calcs_frame.h"
#include "calculators/paycheck/fed1040/fed_1040_analysis_window.h"
#include "calculators/paycheck/fed1040/fed_1040_input_frame.h"
#include "calculators/paycheck/fed1040/fed_1040_values_frame.h"
#include "calculators/paycheck/window/pay_calc_window.h"
#include "datamodules/pay_calc_dm.h"
#include "paycheck/pay_setup.h"
#include "paycheck/fed_1040_calcs.h"
#include "paycheck/paycheck.h"
#include "shared/rtl/datetime.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/paycheck_test_employer.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

using namespace kivu::test;

class Paycheck1040Program : public GapWindowSession {
protected:
  // The tests type the household's return inputs (quarterly payments, the
  // filing status, both dates of birth) and the main window saves them with
  // the client: each test starts in a new data folder, on the return a new
  // client has, not on the one an earlier test left.
  void SetUp() override {
    delete FHome;
    FHome = new FreshProgramHome;
    GapWindowSession::SetUp();
  }
  void TearDown() override {
    if (TPaySetup* setup = PaycheckSetup()) setup->SetInitial1040Ill(tfiiWholeYear);
    GapWindowSession::TearDown();
  }
  TfrmPayCalc* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* w = qobject_cast<TfrmPayCalc*>(child)) return w;
    return nullptr;
  }
  // The paycheck calculator from the ribbon, on a client with an employer and an income.
  TfrmPayCalc* Open() {
    QAction* action = FMaster->ProgramAction(TfrmPayCalc::Class());
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find(); ++i) Pump(1);
    Pump();
    TfrmPayCalc* window = Find();
    if (!window) return nullptr;
    AssignTestEmployer(*window);
    for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
      TPaycheck& paycheck = window->DataModule().Paycheck(csClient, static_cast<TPaycheckIllustrationType>(i));
      paycheck.SetIncome(Currency(3000));
    }
    window->UpdateActionStates(true);
    return window;
  }
  static void Type(kui::ValueEdit* aEditor, const QString& aText) {
    aEditor->setText(aText);
    aEditor->PostEditValue();
  }
  static void WaitForFrames(Tfrm1040Analysis& aAnalysis) {
    for (int i = 0; i < 40 && !aAnalysis.FinishedLoadingCalcFrames(); ++i) Pump(1);
  }
  void Close(TfrmPayCalc* aWindow) {
    FMaster->SaveData(false);
    Pump();
    aWindow->close();
    Pump();
    EXPECT_EQ(Find(), nullptr);
  }
};

TEST_F(Paycheck1040Program, TheAnalysisShowsItsInputThenTheReturnsAndGoesBackToThePaycheck) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->act1040Analysis()->isVisible());
  ASSERT_TRUE(window->act1040Analysis()->isEnabled());
  EXPECT_FALSE(window->atFed1040Calcs()->isEnabled());

  window->act1040Analysis()->trigger();
  Pump();
  Tfrm1040Analysis* analysis = window->Analysis1040();
  ASSERT_NE(analysis, nullptr);
  EXPECT_TRUE(window->Showing1040());
  EXPECT_TRUE(analysis->ShowingInput());
  EXPECT_FALSE(window->findChild<QSplitter*>("splData")->isVisibleTo(window));
  EXPECT_TRUE(window->atFed1040Input()->isChecked());
  EXPECT_EQ(window->LastShowingPaycheckEditor(), lspe1040);
  WaitForFrames(*analysis);
  ASSERT_TRUE(analysis->FinishedLoadingCalcFrames());
  // Built in the background while the input shows: greyed below it.
  EXPECT_TRUE(analysis->ValuesFrame()->AllControlsDisabled());

  ASSERT_TRUE(window->atFed1040Calcs()->isEnabled());
  window->atFed1040Calcs()->trigger();
  Pump();
  EXPECT_TRUE(analysis->ShowingCalcs());
  EXPECT_TRUE(window->atFed1040Calcs()->isChecked());
  Tframe1040Values& values = *analysis->ValuesFrame();
  EXPECT_FALSE(values.AllControlsDisabled());
  EXPECT_EQ(values.ProposedScenario(), pitWholeYear);  // the setting's default
  const QString withheld = values.ValueText(Tframe1040Values::vrTaxWithheld, Tframe1040Values::vcCurrent);
  EXPECT_NE(withheld, "N/A");

  // Quarterly payments count as tax withheld.
  window->atFed1040Input()->trigger();
  Pump();
  ASSERT_TRUE(analysis->ShowingInput());
  Type(analysis->InputFrame()->curQuarterliesPaid(), "4000");
  Pump();
  EXPECT_EQ(window->DataModule().Federal().QuarterlyPayments(), Currency(4000));
  EXPECT_NE(values.ValueText(Tframe1040Values::vrTaxWithheld, Tframe1040Values::vcCurrent), withheld);
  EXPECT_TRUE(window->DataChanged());

  window->actPaychecks()->trigger();
  Pump();
  EXPECT_FALSE(window->Showing1040());
  EXPECT_TRUE(window->findChild<QSplitter*>("splData")->isVisibleTo(window));
  EXPECT_EQ(window->LastShowingPaycheckEditor(), lspeMain);
  EXPECT_FALSE(window->atFed1040Input()->isEnabled());

  // Shown again, the same analysis.
  window->act1040Analysis()->trigger();
  Pump();
  EXPECT_EQ(window->Analysis1040(), analysis);
  EXPECT_TRUE(analysis->ShowingInput());
  Close(window);
}

// The refund shown as a number: "$1,234" or "($1,234)".
double RefundShown(const Tframe1040Values& aValues) {
  QString text = aValues.ValueText(Tframe1040Values::vrRefund, Tframe1040Values::vcCurrent);
  const bool negative = text.contains('(');
  text.remove('$').remove(',').remove('(').remove(')');
  return negative ? -text.toDouble() : text.toDouble();
}

TEST_F(Paycheck1040Program, AJointCouplesRefundRisesByTheirAgeDeductionsAtSixtySix) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TFed1040Calcs& federal = window->DataModule().Federal();
  federal.SetFedStatusAbbr("M");
  // Pay that leaves the joint return in the 12 % bracket either way: wages
  // between 72,300 (47,500 of deductions at 66 over the bracket's 24,800
  // start) and 133,000 (32,200 at 50 under its 100,800 end).
  const int checks = window->DataModule().Paycheck(csClient, pitCurrent).ActualPayPerYear();
  ASSERT_GT(checks, 0);
  for (int i = 0; i < kPaycheckIllustrationCount; ++i)
    window->DataModule().Paycheck(csClient, static_cast<TPaycheckIllustrationType>(i))
        .SetIncome(Currency(std::round(100000.0 / checks)));
  const int year = federal.TaxYear();
  ASSERT_EQ(year, 2026);  // the Form 1040 table's default year
  // Both dates of birth as the paycheck data editor sets them.
  auto bornIn = [&](int aBirthYear) {
    for (TClientSpouse cs : {csClient, csSpouse})
      for (int i = 0; i < kPaycheckIllustrationCount; ++i)
        window->DataModule().Paycheck(cs, static_cast<TPaycheckIllustrationType>(i)).SetDOB(EncodeDate(aBirthYear, 6, 1));
  };
  auto refundShown = [&] {
    window->act1040Analysis()->trigger();
    Pump();
    Tfrm1040Analysis* analysis = window->Analysis1040();
    WaitForFrames(*analysis);
    window->atFed1040Calcs()->trigger();
    Pump();
    const double refund = RefundShown(*analysis->ValuesFrame());
    window->actPaychecks()->trigger();
    Pump();
    return refund;
  };
  bornIn(year - 50);
  const double at50 = refundShown();
  bornIn(year - 66);
  const double at66 = refundShown();
  // 2026: 2 x 1,650 additional standard deduction and 2 x 6,000 seniors'
  // deduction (the household's pay is under the 150,000 phase-out) lower a
  // net taxable income that stays in the 12 % bracket: 12 % of 15,300 = 1,836.
  ASSERT_GT(federal.Current().NetTaxable(), Currency(24800));
  ASSERT_LT(federal.Current().NetTaxable() + Currency(15300), Currency(100800));
  EXPECT_NEAR(at66 - at50, 1836, 1.0);
  EXPECT_EQ(federal.Current().SeniorDeduction(), Currency(12000));
  Close(window);
}

TEST_F(Paycheck1040Program, ShowCalcsRightAfterTheFirstShowBuildsEveryFrameEnabled) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  window->act1040Analysis()->trigger();
  Tfrm1040Analysis* analysis = window->Analysis1040();
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(analysis->PayCalcsFrame(), nullptr);  // nothing built before the queue turns
  analysis->ShowCalcs();
  EXPECT_TRUE(analysis->FinishedLoadingCalcFrames());
  ASSERT_NE(analysis->PayCalcsFrame(), nullptr);
  ASSERT_NE(analysis->ValuesFrame(), nullptr);
  EXPECT_FALSE(analysis->PayCalcsFrame()->AllControlsDisabled());
  EXPECT_FALSE(analysis->ValuesFrame()->AllControlsDisabled());
  Pump();
  Close(window);
}

TEST_F(Paycheck1040Program, TheModelAsksForTheScenarioBeforeAnyFrameExistsAndNoFrameIsBuilt) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  window->act1040Analysis()->trigger();
  Tfrm1040Analysis* analysis = window->Analysis1040();
  ASSERT_NE(analysis, nullptr);
  ASSERT_EQ(analysis->PayCalcsFrame(), nullptr);
  TFed1040Calcs& federal = window->DataModule().Federal();
  TPaycheckIllustrationType answer = pitCurrent;
  ASSERT_TRUE(federal.OnGetActiveScenario());
  federal.OnGetActiveScenario()(federal, pitCurrent, answer);
  EXPECT_EQ(answer, pitWholeYear);
  federal.Invalidate();
  (void)federal.Current().Refund();  // the current return asks while it computes
  EXPECT_EQ(analysis->PayCalcsFrame(), nullptr);
  EXPECT_EQ(analysis->ValuesFrame(), nullptr);
  // While a print is prepared, the scenario asked about comes back.
  window->DataModule().StartPreparePrint();
  federal.OnGetActiveScenario()(federal, pitProposed2, answer);
  window->DataModule().EndPreparePrint();
  EXPECT_EQ(answer, pitProposed2);
  Close(window);
}

TEST_F(Paycheck1040Program, TheActivePaycheckSettingOpensWithTheHostsProposal) {
  TPaySetup* setup = PaycheckSetup();
  ASSERT_NE(setup, nullptr);
  setup->SetInitial1040Ill(tfiiActivePaycheck);
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->CalcsFrame().ActiveScenario(), pitCurrent);
  window->act1040Analysis()->trigger();
  Tfrm1040Analysis* analysis = window->Analysis1040();
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(analysis->ProposedScenario(), pitProposed1);  // the current paycheck is no proposal
  analysis->SetActiveScenario(pitProposed2);
  EXPECT_EQ(analysis->ProposedScenario(), pitProposed2);
  analysis->ShowCalcs();
  ASSERT_NE(analysis->PayCalcsFrame(), nullptr);
  EXPECT_EQ(analysis->PayCalcsFrame()->Prop1Scenario(), pitProposed2);
  EXPECT_EQ(analysis->ValuesFrame()->ProposedScenario(), pitProposed2);
  Pump();
  Close(window);
}

// The scenario the analysis first compares with: "Whole Year" unless the
// setting says otherwise; "Active Paycheck" takes the host's scenario when
// it is not the current one.
TEST_F(Paycheck1040Program, TheFirstProposalIsTheWholeYearUnlessTheSettingNamesAnother) {
  EXPECT_EQ(TPaySetup().Initial1040Ill(), tfiiWholeYear);
  TPaySetup* setup = PaycheckSetup();
  ASSERT_NE(setup, nullptr);
  struct Case {
    T1040InitialIll Setting;
    TPaycheckIllustrationType Host, Proposed;
  };
  const Case cases[] = {{tfiiWholeYear, pitCurrent, pitWholeYear},
                        {tfiiWholeYear, pitProposed2, pitWholeYear},
                        {tfiiPartialYear, pitCurrent, pitPartialYear},
                        {tfiiProposed1, pitMaximum, pitProposed1},
                        {tfiiActivePaycheck, pitMaximum, pitMaximum}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Setting) + " " + std::to_string(c.Host));
    setup->SetInitial1040Ill(c.Setting);
    TfrmPayCalc* window = Open();
    ASSERT_NE(window, nullptr);
    window->act1040Analysis()->trigger();
    Tfrm1040Analysis* analysis = window->Analysis1040();
    ASSERT_NE(analysis, nullptr);
    analysis->SetActiveScenario(c.Host);
    EXPECT_EQ(analysis->ProposedScenario(), c.Proposed);
    analysis->ShowCalcs();
    ASSERT_NE(analysis->PayCalcsFrame(), nullptr);
    EXPECT_EQ(analysis->PayCalcsFrame()->Prop1Scenario(), c.Proposed);
    Pump();
    Close(window);
  }
}

TEST_F(Paycheck1040Program, TheWholeAndPartialYearPaychecksKeepTheActiveTakeHomePay) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  window->act1040Analysis()->trigger();
  Pump();
  TdmPayCalc& dm = window->DataModule();
  const double takeHome = dm.Paycheck(csClient, pitCurrent).THP().ToDouble();
  for (TPaycheckIllustrationType it : {pitWholeYear, pitPartialYear})
    EXPECT_NEAR(dm.Paycheck(csClient, it).THP().ToDouble(), takeHome, 0.02) << it;
  Close(window);
}

// Which way the whole-year and partial-year paychecks keep the active
// take-home pay follows the current return: a refund is factored out of
// their withholding, a balance due is met by goal-seeking their 403(b)
// deferral. Each paycheck starts on another line so the branch shows.
TEST_F(Paycheck1040Program, ARefundIsFactoredOutAndABalanceDueGoalSeeksThe403b) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  window->act1040Analysis()->trigger();
  Pump();
  Tfrm1040Analysis* analysis = window->Analysis1040();
  ASSERT_NE(analysis, nullptr);
  TdmPayCalc& dm = window->DataModule();
  TFed1040Calcs& calcs = dm.Federal();
  struct Case {
    const char* Name;
    Currency Credit, Interest;
    bool Refund;
  };
  const Case cases[] = {{"a refund", Currency(6000), Currency(), true},
                        {"a balance due", Currency(), Currency(40000), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    calcs.SetTaxCreditUnLimited(c.Credit);
    calcs.AddIncome().SetInterest(c.Interest);
    calcs.Invalidate();
    ASSERT_EQ(calcs.Current().Refund() > Currency(), c.Refund) << calcs.Current().Refund().ToDouble();
    for (TPaycheckIllustrationType it : {pitWholeYear, pitPartialYear})
      dm.Paycheck(csClient, it).SetChangeInPayLine(pciplGrossIncome);
    analysis->RefreshDisplay();
    const double takeHome = dm.Paycheck(csClient, pitCurrent).THP().ToDouble();
    for (TPaycheckIllustrationType it : {pitWholeYear, pitPartialYear}) {
      TPaycheck& paycheck = dm.Paycheck(csClient, it);
      EXPECT_EQ(paycheck.ChangeInPayLine(), c.Refund ? pciplGrossIncome : pciplTSAPreTax) << it;
      EXPECT_NEAR(paycheck.THP().ToDouble(), takeHome, 0.02) << it;
    }
    // Factoring leaves less of the refund on the whole-year return.
    if (c.Refund) EXPECT_LT(calcs.WholeYear().Refund(), calcs.Current().Refund());
  }
  Pump();
  Close(window);
}

TEST_F(Paycheck1040Program, ClosingTheCalculatorWithCreationStepsQueuedRunsNoneOfThem) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  window->act1040Analysis()->trigger();
  QPointer<Tfrm1040Analysis> analysis = window->Analysis1040();
  ASSERT_NE(analysis.data(), nullptr);
  // One turn of the queue: the first step ran, the next ones wait.
  for (int i = 0; i < 10 && !analysis->PayCalcsFrame(); ++i) QCoreApplication::processEvents();
  ASSERT_FALSE(analysis->FinishedLoadingCalcFrames());
  FMaster->SaveData(false);
  delete window;
  EXPECT_TRUE(analysis.isNull());
  Pump(10);
  EXPECT_EQ(Find(), nullptr);
}

}  // namespace
}  // namespace kivu
