// The projection input: what it writes back for the calculator's own
// paychecks, the hidden 457, the increase group under a maximum, the
// required-width report and the 457's maximum-contribution options.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "calculators/paycheck/projection/pay_proj_input_frame.h"
#include "calculators/paycheck/projection/pay_proj_width_watch.h"
#include "calculators/paycheck/projection/pay_proj_window_fixture.h"
#include "datamodules/pay_calc_data_text.h"
#include "paycheck/pay_contrib_changes.h"
#include "shared/ini_file.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

using namespace kivu::test;

class PayProjInput : public PayProjWindowFixture {
protected:
  void SetUp() override {
    PayProjWindowFixture::SetUp();
    Client().SetPlanID(426);
  }
  // The frame on an illustration, loaded as the window loads it.
  std::unique_ptr<TframePayProjInput> Frame(TPaycheckIllustrationType aType) {
    auto frame = std::make_unique<TframePayProjInput>(nullptr, FContext);
    frame->SetActiveScenario(aType);
    frame->SetAllow1040Scenarios(true);
    frame->AssignToEditors();
    return frame;
  }
  // Types a value into a side's editors as the adviser would, then writes back.
  static void EnterSide(TframePayProjInput& aFrame, TPaycheckRetireAct aAct) {
    const TChangeContribLayoutControls& c = aFrame.Side(aAct);
    c.Balance->SetValue(Currency(7777));
    c.ContribPercent->SetValue(9.0);
    c.ContribDollar->SetValue(Currency(99));
    c.ChangeContribYears->SetValue(4.0);
    c.FutureContribPercent->SetValue(12.0);
    c.IncPercentage->SetValue(3.0);
  }
};

TEST_F(PayProjInput, TheCalculatorsOwnPaychecksGetNoContributionIncomeOrChangeBack) {
  for (TPaycheckIllustrationType type : {pitCurrent, pitMaximum}) {
    TPaycheck& p = Paycheck(type);
    auto frame = Frame(type);
    EnterSide(*frame, praTSAPreTax);
    frame->GrossIncome()->SetValue(Currency(9999));
    frame->RetireAge()->SetValue(58);
    frame->AccumROR()->SetValue(7.5);
    frame->AssignFromEditors();
    EXPECT_EQ(p.Income(), Currency(3000)) << type;
    EXPECT_DOUBLE_EQ(p.TSAPercent(), 5) << type;
    const TPayActContribChange& change = p.ContribChanges().GetChanges(praTSAPreTax);
    EXPECT_DOUBLE_EQ(change.ChangeContribYears(), 1.0) << type;
    EXPECT_DOUBLE_EQ(change.FutureContribPercent(), 0) << type;
    // Retirement data, balances and rates still go to the projection.
    EXPECT_EQ(Client().RetireAgeInt(), 58) << type;
    ASSERT_NE(Client().DCAct(), nullptr);
    EXPECT_EQ(Client().DCAct()->ActBalance(), Currency(7777)) << type;
    EXPECT_DOUBLE_EQ(Client().DCAct()->AccumROR(), 7.5) << type;
  }
}

TEST_F(PayProjInput, AProposalGetsItsContributionIncomeAndChangesBack) {
  TPaycheck& p = Paycheck(pitProposed1);
  auto frame = Frame(pitProposed1);
  EnterSide(*frame, praTSAPreTax);
  frame->GrossIncome()->SetValue(Currency(3500));
  frame->AssignFromEditors();
  EXPECT_EQ(p.Income(), Currency(3500));
  EXPECT_DOUBLE_EQ(p.TSAPercent(), 9);
  const TPayActContribChange& change = p.ContribChanges().GetChanges(praTSAPreTax);
  EXPECT_DOUBLE_EQ(change.ChangeContribYears(), 4.0);
  EXPECT_DOUBLE_EQ(change.FutureContribPercent(), 12.0);
  EXPECT_DOUBLE_EQ(change.IncPercentage(), 3.0);
}

TEST_F(PayProjInput, AHidden457HidesItsGroupsAndWritesNothingOfIt) {
  FEmployer.HiddenFields().SetHide457(true);
  TPaycheck& p = Paycheck(pitProposed1);
  p.SetFour57ContribConfig(pccPercent);
  p.SetFour57Percent(2);
  p.Four57PercentCalc();  // the paycheck's own rule for a hidden line runs first
  const double stored = p.Four57Percent();
  auto frame = Frame(pitProposed1);
  EXPECT_TRUE(frame->Shown(frame->Side(praTSAPreTax).Group));
  EXPECT_FALSE(frame->Shown(frame->Side(pra457PreTax).Group));
  EXPECT_FALSE(frame->Shown(frame->Side(pra457Roth).Group));
  EnterSide(*frame, pra457PreTax);
  EnterSide(*frame, pra457Roth);
  frame->AssignFromEditors();
  EXPECT_DOUBLE_EQ(p.Four57Percent(), stored);
  EXPECT_DOUBLE_EQ(p.ContribChanges().GetChanges(pra457PreTax).ChangeContribYears(), 1.0);
  EXPECT_DOUBLE_EQ(p.ContribChanges().GetChanges(pra457Roth).FutureContribPercent(), 0);
}

TEST_F(PayProjInput, AShown457GetsItsGroupAndItsValuesBack) {
  FEmployer.HiddenFields().SetHide457(false);
  TPaycheck& p = Paycheck(pitProposed1);
  p.SetFour57ContribConfig(pccPercent);
  auto frame = Frame(pitProposed1);
  EXPECT_TRUE(frame->Shown(frame->Side(pra457PreTax).Group));
  EnterSide(*frame, pra457PreTax);
  frame->AssignFromEditors();
  EXPECT_DOUBLE_EQ(p.ContribChanges().GetChanges(pra457PreTax).ChangeContribYears(), 4.0);
}

TEST_F(PayProjInput, AFutureMaximumHidesThatSidesIncreaseGroup) {
  TPayActContribChange& change = Paycheck(pitProposed2).ContribChanges().GetChanges(praTSAPreTax);
  change.SetChangeContrib(true);
  change.SetFutureContribMethod(radmMaximum);
  change.SetIncContribMethod(sadimIncContribPercent);
  TPayActContribChange& proposed1 = Paycheck(pitProposed1).ContribChanges().GetChanges(praTSAPreTax);
  proposed1.SetIncContribMethod(sadimIncContribPercent);
  auto frame = Frame(pitProposed1);
  const TChangeContribLayoutControls& side = frame->Side(praTSAPreTax);
  EXPECT_TRUE(frame->Shown(side.IncContribGroup));
  frame->SetActiveScenario(pitProposed2);
  EXPECT_TRUE(frame->Shown(side.FutureContribGroup));
  EXPECT_TRUE(frame->Shown(side.FutureContribMax));
  EXPECT_FALSE(frame->Shown(side.IncContribGroup));
}

TEST_F(PayProjInput, LeavingAnEditorUnchangedReportsNothingAndAnEditReportsOnce) {
  auto frame = Frame(pitProposed1);
  int reports = 0;
  frame->OnDataChanged = [&reports](TframePayProjInput&) { ++reports; };
  frame->ChangeStep(true);
  EXPECT_EQ(reports, 1);
  frame->StartLoading();
  frame->ChangeStep(true);
  frame->EndLoading();
  EXPECT_EQ(reports, 1);
}

TEST_F(PayProjInput, TheIllustrationListOffersTheYearPaychecksOnlyWithThe1040) {
  auto frame = Frame(pitProposed1);
  EXPECT_EQ(frame->ScenarioList()->count(), 6);
  frame->SetAllow1040Scenarios(false);
  ASSERT_EQ(frame->ScenarioList()->count(), 4);
  EXPECT_EQ(frame->ScenarioList()->itemText(3), "Proposed #2");
  EXPECT_EQ(frame->ScenarioList()->currentIndex(), pitProposed1);
}

TEST(PayProjWidthWatch, OnlyAChangeOfSixPixelsOrMoreIsReported) {
  TPayProjWidthWatch watch;
  ASSERT_TRUE(watch.Changed(300));
  struct Case {
    int Width;
    bool Reported;
  } steps[] = {{305, false}, {295, false}, {306, true}, {301, false}, {300, true}, {294, true}};
  for (const Case& c : steps) EXPECT_EQ(watch.Changed(c.Width), c.Reported) << c.Width;
}

TEST_F(PayProjInput, The457MenuSetsOnlyThe457OptionsAndTheyRoundTripThroughTheStoredData) {
  FEmployer.HiddenFields().SetHide457(false);
  TPaycheck& p = Paycheck(pitProposed1);
  p.SetMaxTSAIncOption(pqmiccEvenInc);
  p.SetMaxTSAIncPropOption(pqmpicBoth);
  p.SetMax457IncOption(pqmiccPreTax);
  auto frame = Frame(pitProposed1);
  QMenu& menu = frame->MaxOptionMenu(ept457);
  QAction* proportional = menu.findChild<QAction*>("actMaxProportional");
  ASSERT_NE(proportional, nullptr);
  QAction* propRoth = menu.findChild<QAction*>("actPropRoth");
  ASSERT_NE(propRoth, nullptr);
  EXPECT_FALSE(propRoth->isEnabled());
  proportional->trigger();
  EXPECT_EQ(p.Max457IncOption(), pqmiccProportional);
  EXPECT_TRUE(propRoth->isEnabled());
  propRoth->trigger();
  EXPECT_EQ(p.Max457IncPropOption(), pqmpicRoth);
  EXPECT_EQ(p.MaxTSAIncOption(), pqmiccEvenInc);
  EXPECT_EQ(p.MaxTSAIncPropOption(), pqmpicBoth);

  TMemIniFile ini;
  SaveQuickMaxOptions(ini, p);
  TPaycheck loaded(&FConfig);
  LoadQuickMaxOptions(ini, loaded);
  EXPECT_EQ(loaded.Max457IncOption(), pqmiccProportional);
  EXPECT_EQ(loaded.Max457IncPropOption(), pqmpicRoth);
  EXPECT_EQ(loaded.MaxTSAIncOption(), pqmiccEvenInc);
  EXPECT_EQ(loaded.MaxTSAIncPropOption(), pqmpicBoth);
  TPaycheck copy(&FConfig);
  copy.Assign(p);
  EXPECT_EQ(copy.Max457IncOption(), pqmiccProportional);
}

TEST_F(PayProjInput, The403bMenuSetsThe403bOptions) {
  TPaycheck& p = Paycheck(pitProposed1);
  p.SetMax457IncOption(pqmiccRothOnly);
  auto frame = Frame(pitProposed1);
  QMenu& menu = frame->MaxOptionMenu(eptTSA);
  menu.findChild<QAction*>("actMaxPreTax")->trigger();
  EXPECT_EQ(p.MaxTSAIncOption(), pqmiccPreTax);
  EXPECT_EQ(p.Max457IncOption(), pqmiccRothOnly);
}

TEST_F(PayProjInput, TheContributionMenuWritesTheChangeRecordOfItsSide) {
  TPaycheck& p = Paycheck(pitProposed1);
  auto frame = Frame(pitProposed1);
  QMenu& today = frame->ContribMenu(praTSAPreTax, dpctToday);
  today.findChild<QAction*>("actChangeFuture")->trigger();
  TPayActContribChange& change = p.ContribChanges().GetChanges(praTSAPreTax);
  EXPECT_TRUE(change.ChangeContrib());
  EXPECT_TRUE(frame->Shown(frame->Side(praTSAPreTax).FutureContribGroup));
  QMenu& future = frame->ContribMenu(praTSAPreTax, dpctFuture);
  future.findChild<QAction*>("actMethodDollar")->trigger();
  EXPECT_EQ(change.FutureContribMethod(), radmDollar);
  EXPECT_TRUE(frame->Shown(frame->Side(praTSAPreTax).FutureContribDollar));
  future.findChild<QAction*>("actMethodMax")->trigger();
  EXPECT_FALSE(future.findChild<QAction*>("actIncValue")->isEnabled());
}

TEST_F(PayProjInput, DownInAContributionEditorOpensTheMenuForThatContribution) {
  auto frame = Frame(pitProposed1);
  QMenu* menu = frame->findChild<QMenu*>("pumContrib");
  ASSERT_NE(menu, nullptr);
  const TChangeContribLayoutControls& side = frame->Side(praTSAPreTax);
  struct Case {
    QWidget* Editor;
    const char* Shows;
    const char* Lacks;
  } cases[] = {{side.ContribPercent, "actChangeFuture", "actMethodDollar"},
               {side.FutureContribDollar, "actMethodDollar", "actChangeFuture"}};
  for (const Case& c : cases) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(c.Editor, &down);
    EXPECT_NE(menu->findChild<QAction*>(c.Shows), nullptr) << c.Shows;
    EXPECT_EQ(menu->findChild<QAction*>(c.Lacks), nullptr) << c.Lacks;
    menu->hide();
  }
}

}  // namespace
}  // namespace kivu
