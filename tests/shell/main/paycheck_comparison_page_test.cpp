// The paycheck comparison page in the running program: the paycheck
// calculator opened from the program list for the default client, whose
// paycheck is given a new employer file through the input page; the page
// beside it compares the current paycheck with the proposals, and the
// window's "Contribution Solver" command runs the solver over it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "calculators/paycheck/calcs/contrib_solver_dialog.h"
#include "calculators/paycheck/calcs/pay_calcs_frame.h"
#include "calculators/paycheck/calcs/pay_fed_tax_popup.h"
#include "calculators/paycheck/input/paycheck_item_values.h"
#include "calculators/paycheck/window/pay_calc_window.h"
#include "datamodules/employer_dm.h"
#include "datamodules/employer_files.h"
#include "datamodules/pay_calc_dm.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "plans/employer/employer_local_taxes.h"
#include "shared/ini_file.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/program_list.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

class PaycheckComparisonPage : public GapWindowSession {
protected:
  void SetUp() override {
    // The employer files come from this session's database, not an earlier one's.
    FreeEmployerDM();
    GapWindowSession::SetUp();
    Setup = PaycheckSetup();
    ASSERT_NE(Setup, nullptr);
    Setup->SaveSettings(FSavedIni);
    Setup->SetInitialCheckCount(1);
    Setup->SetInitialCalc(pp1MaxContrib);
    Setup->SetTaxDisplayMethod(ptdmDetails);
    Setup->SetFedPre2020W4Option(pfpwPrompt);
  }
  void TearDown() override {
    Setup->LoadSettings(FSavedIni);
    GapWindowSession::TearDown();
    FreeEmployerDM();
  }
  TfrmPayCalc* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* w = qobject_cast<TfrmPayCalc*>(child)) return w;
    return nullptr;
  }
  // The calculator for the default client, its paycheck on a new employer
  // file picked in the input page: a person of 55 at the end of the year
  // with $5,000 on each of 26 pays, on the 2020 Form W-4.
  TfrmPayCalc* Open() {
    TEmployer file;
    file.SetEmployerName("Lakeside Schools");
    file.SetPayPerYear(26);
    const int employerID = TEmployerFiles(FMaster->DBAccess()).Save(file);
    EXPECT_GT(employerID, 0);
    QAction* action = FMaster->ProgramAction(TfrmPayCalc::Class());
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find(); ++i) Pump(1);
    Pump();
    TfrmPayCalc* window = Find();
    if (!window) return nullptr;
    window->EmployerFileChanged(employerID);
    auto* employer = window->findChild<kui::ImageComboBox*>("icbEmployer");
    EXPECT_NE(employer, nullptr);
    if (!employer) return nullptr;
    TPaycheck& pc = window->ActivePaycheck();
    pc.SetTSAContribConfig(pccDollar);
    Choose(*employer, employerID);
    EXPECT_NE(pc.Employer(), nullptr);
    if (!pc.Employer()) return nullptr;
    // The rest as the adviser types it into the input page.
    if (auto* box = window->findChild<QCheckBox*>("chkFedUsePre2020W4"); box && box->isChecked()) box->click();
    Type(InputEditor(*window, "dteDOB"), QString("6/1/%1").arg(CurrentYear() - 55));
    if (kui::ValueEdit& doe = InputEditor(*window, "dteDOE"); doe.isVisibleTo(window))
      Type(doe, QString("8/1/%1").arg(CurrentYear() - 20));
    Type(InputEditor(*window, "curIncome"), "5000");
    Type(InputEditor(*window, "curTSADollar"), "200");
    return window;
  }
  static int CurrentYear() {
    int y, m, d;
    DecodeDate(Now(), y, m, d);
    return y;
  }
  static kui::ValueEdit& InputEditor(TfrmPayCalc& aWindow, const char* aName) {
    auto* found = aWindow.DataPage().findChild<kui::ValueEdit*>(aName);
    if (!found) throw std::runtime_error(std::string("no input editor ") + aName);
    return *found;
  }
  TframePayCalcs& Calcs(TfrmPayCalc& aWindow) { return aWindow.CalcsFrame(); }
  template <class T>
  T& Editor(TfrmPayCalc& aWindow, const char* aName) {
    T* found = Calcs(aWindow).findChild<T*>(aName);
    if (!found) throw std::runtime_error(std::string("no editor ") + aName);
    return *found;
  }
  // Shows both proposals: "Quick Max" and "Proposed #2", or the one asked for first.
  void ShowBoth(TfrmPayCalc& aWindow, TPaycheckIllustrationType aProp1 = pitMaximum) {
    TframePayCalcs& calcs = Calcs(aWindow);
    calcs.AddPaycheck(1);
    calcs.AddPaycheck(2);
    Choose(*calcs.icbProp1Scenario(), static_cast<int>(aProp1));
  }
  // Answers the next solver dialog with aResult, after aLook.
  void AnswerSolver(TModalResult aResult, std::function<void(TfrmPaycheckContribSolver&)> aLook = {}) {
    QTimer::singleShot(0, [aResult, aLook] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<TfrmPaycheckContribSolver*>(top)) {
          if (aLook) aLook(*dialog);
          if (aResult == mrOk) dialog->findChild<QPushButton*>("btnOK")->click();
          else dialog->SetModalResult(aResult);
          return;
        }
    });
  }
  // The window system activates windows later than it is asked to: the main
  // window takes the activation back before the tools open again.
  void SettleActivation() {
    FMaster->activateWindow();
    Pump(10);
  }
  TPaySetup* Setup = nullptr;
  TMemIniFile FSavedIni;
};

TEST_F(PaycheckComparisonPage, FillsTheCalculationsAreaAndTheKeysAddAndRemoveProposals) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  EXPECT_TRUE(window->CalcsArea()->isAncestorOf(&calcs));
  EXPECT_TRUE(window->CalcsArea()->isVisible()) << window->ErrorText()->text().toStdString();
  // One column at first, with its add button; the solver has nothing to change.
  EXPECT_EQ(calcs.VisiblePaycheckCount(), 1);
  EXPECT_TRUE(calcs.btnAddCurrent()->isVisibleTo(&calcs));
  EXPECT_FALSE(window->actContribSolver()->isEnabled());
  EXPECT_EQ(calcs.CurrentText(acIncome)->text(), "$5,000.00");

  QTest::keyClick(&calcs, Qt::Key_Right, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(calcs.VisiblePaycheckCount(), 2);
  QTest::keyClick(&calcs, Qt::Key_Right, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(calcs.VisiblePaycheckCount(), 3);
  EXPECT_TRUE(calcs.VisibleColumns().Prop2);
  const QString dir = ArtifactFolder();
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().save(dir + "/paycheck_comparison_page.png"));
  QTest::keyClick(&calcs, Qt::Key_Left, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(calcs.VisibleColumns(), (TVisibleColumns{true, false}));
  QTest::keyClick(&calcs, Qt::Key_Left, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(calcs.VisiblePaycheckCount(), 1);
}

TEST_F(PaycheckComparisonPage, QuickMaxShowsTextsAndLimitsTheSecondProposalsChoices) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  ShowBoth(*window, pitMaximum);
  EXPECT_FALSE(calcs.Prop1Editable());
  auto& income1 = Editor<kui::CurrencyEdit>(*window, "curProp1Income");
  EXPECT_FALSE(income1.isVisibleTo(&calcs));
  EXPECT_TRUE(calcs.ProposalText(acIncome, 1)->isVisibleTo(&calcs));
  EXPECT_EQ(calcs.ProposalText(acIncome, 1)->text(), "$5,000.00");
  EXPECT_TRUE(calcs.btnProp1QuickMaxConfig()->isVisibleTo(&calcs));
  kui::ImageComboBox& choices2 = *calcs.icbProp2Scenario();
  EXPECT_EQ(choices2.IndexOfValue(static_cast<int>(pitMaximum)), -1);
  EXPECT_GE(choices2.IndexOfValue(static_cast<int>(pitProposed1)), 0);
  // The Quick Max paycheck still contributes the maximum after the input changed.
  EXPECT_GT(window->DataModule().Paycheck(csClient, pitMaximum).TSADollarCalc(), Currency(500));

  Choose(*calcs.icbProp1Scenario(), static_cast<int>(pitProposed1));
  EXPECT_TRUE(calcs.Prop1Editable());
  EXPECT_TRUE(income1.isVisibleTo(&calcs));
  EXPECT_FALSE(calcs.btnProp1QuickMaxConfig()->isVisibleTo(&calcs));
  // Proposal 2 can only show "Proposed #2", as a text.
  EXPECT_EQ(calcs.Prop2Scenario(), pitProposed2);
  EXPECT_FALSE(choices2.isVisibleTo(&calcs));
  EXPECT_TRUE(calcs.lliProp2Scenario()->isVisibleTo(&calcs));
  EXPECT_EQ(calcs.lliProp2Scenario()->text(), "Proposed #2");
}

TEST_F(PaycheckComparisonPage, OnlyChangedEditorsAreReadAndResetFillsOnlyVisibleProposals) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  calcs.AddPaycheck(1);
  Choose(*calcs.icbProp1Scenario(), static_cast<int>(pitProposed1));
  window->ClearDataChangeFlag();
  int changes = 0;
  auto previous = calcs.OnDataChanged;
  calcs.OnDataChanged = [&](TframePayBaseDataFrame* aSender) {
    ++changes;
    previous(aSender);
  };
  auto& income = Editor<kui::CurrencyEdit>(*window, "curProp1Income");
  // Entered and left untouched: nothing is read back.
  income.setFocus();
  QFocusEvent in(QEvent::FocusIn);
  QCoreApplication::sendEvent(&income, &in);
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(&income, &out);
  Pump();
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(window->DataChanged());

  Type(income, "6000");
  EXPECT_EQ(changes, 1);
  TdmPayCalc& dm = window->DataModule();
  EXPECT_EQ(dm.Paycheck(csClient, pitProposed1).Income(), Currency(6000));
  EXPECT_EQ(dm.Paycheck(csClient, pitCurrent).Income(), Currency(5000));
  EXPECT_TRUE(window->DataChanged());
  EXPECT_EQ(calcs.ProposalText(acChangeInPay, 1)->text().isEmpty(), false);

  // Proposal 2 is hidden: "Reset" leaves its paycheck alone.
  dm.Paycheck(csClient, pitProposed2).SetIncome(Currency(7000));
  calcs.btnReset1()->click();
  Pump();
  EXPECT_EQ(dm.Paycheck(csClient, pitProposed1).Income(), Currency(5000));
  EXPECT_EQ(dm.Paycheck(csClient, pitProposed2).Income(), Currency(7000));
  EXPECT_EQ(income.Value(), Currency(5000));

  // The itemisation of a proposal's Section 125 is that proposal's own list.
  Editor<QToolButton>(*window, "btnProp1Sec125Items").click();
  Pump();
  ASSERT_NE(calcs.PaycheckValuesWindow(), nullptr);
  EXPECT_TRUE(calcs.PaycheckValuesWindow()->isVisible());
  EXPECT_EQ(calcs.PaycheckValuesWindow()->Paycheck(), &dm.Paycheck(csClient, pitProposed1));
  EXPECT_EQ(calcs.PaycheckValuesWindow()->windowTitle(), "Section 125/Cafeteria Plan Deductions");
  calcs.PaycheckValuesWindow()->hide();
}

TEST_F(PaycheckComparisonPage, TheNetPayEditorsSeekThroughThePreTaxDeferral) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  ShowBoth(*window, pitProposed1);
  TdmPayCalc& dm = window->DataModule();
  TPaycheck& proposal = dm.Paycheck(csClient, pitProposed1);
  const Currency current = dm.Paycheck(csClient, pitCurrent).NetPay();
  EXPECT_EQ(calcs.ChangeInPayLine(), pciplTSAPreTax);

  // A take-home pay $100 below today's: the 403(b) deposit grows to give it.
  Type(Editor<kui::CurrencyEdit>(*window, "curProp1NetPay"),
       QString::number((current - Currency(100)).ToDouble(), 'f', 2));
  EXPECT_NEAR(proposal.NetPay().ToDouble(), (current - Currency(100)).ToDouble(), 0.011);
  EXPECT_GT(proposal.TSADollar(), Currency(200));
  EXPECT_EQ(Editor<kui::CurrencyEdit>(*window, "curProp1CTP").Value(), MoneyRoundCurrency(proposal.NetPay() - current));

  // A change in pay below nothing asks for a take-home pay of 0, never less.
  Type(Editor<kui::CurrencyEdit>(*window, "curProp1CTP"), "-99999");
  EXPECT_GE(proposal.THP(), Currency(0));
  EXPECT_LT(proposal.THP(), current - Currency(100));
  EXPECT_EQ(proposal.TSAValueMethod(), qpvmChangeInPay);
  // The current paycheck is not touched.
  EXPECT_EQ(dm.Paycheck(csClient, pitCurrent).NetPay(), current);
}

TEST_F(PaycheckComparisonPage, ContributionsAboveTheLimitsColourTheirEditors) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  ShowBoth(*window, pitProposed1);
  auto& tsa = Editor<kui::CurrencyEdit>(*window, "curProp1TSADollar");
  ASSERT_TRUE(tsa.isVisibleTo(&calcs));
  struct Case {
    const char* Entry;
    QColor Colour;  // invalid: the editor's own colour
  };
  // 2026: $24,500 basic, $8,000 catch-up at 50 and over (26 pays).
  const Case cases[] = {
      {"900", QColor()},                   // $23,400 a year
      {"1000", QColor(0xF6, 0xF6, 0x64)},  // $26,000: above the basic limit only
      {"1300", QColor(0xFF, 0x90, 0x90)},  // $33,800: above the catch-up limit
  };
  const QColor plain = QPalette().color(QPalette::Base);
  for (const Case& c : cases) {
    Type(tsa, c.Entry);
    EXPECT_EQ(tsa.palette().color(QPalette::Base), c.Colour.isValid() ? c.Colour : plain) << c.Entry;
  }
}

TEST_F(PaycheckComparisonPage, TheTotalDisplayHidesTheDetailRowsAndTheTools) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  ShowBoth(*window, pitProposed1);
  const TPayCalcsRow details[] = {acFedMultiJob, acFedStatusAllow, acFedAddDeduct, acAddFedTax, acFedTax,
                                  acMarginalTaxBracket, acTotalTax2};
  for (TPayCalcsRow row : details) EXPECT_TRUE(calcs.RowShown(row)) << row;
  EXPECT_TRUE(calcs.btnFedTax(1)->isVisibleTo(&calcs));
  EXPECT_TRUE(calcs.btnFedTax(2)->isVisibleTo(&calcs));
  calcs.actToggleWithholdingDisplay()->trigger();
  EXPECT_EQ(calcs.TaxDisplayMethod(), ptdmTotal);
  for (TPayCalcsRow row : details) EXPECT_FALSE(calcs.RowShown(row)) << row;
  for (TPayCalcsRow row : {acStateStatusAllow, acStateTax, acFICA, acMedicare, acLocalTaxes})
    EXPECT_FALSE(calcs.RowShown(row)) << row;
  EXPECT_FALSE(calcs.btnFedTax(1)->isVisibleTo(&calcs));
  EXPECT_FALSE(calcs.btnFedTax(2)->isVisibleTo(&calcs));
  EXPECT_EQ(calcs.CurrentText(acTotalWithhoding)->text(), calcs.CurrentText(acTotalTax2)->text());
  calcs.actToggleWithholdingDisplay()->trigger();
  for (TPayCalcsRow row : details) EXPECT_TRUE(calcs.RowShown(row)) << row;
  EXPECT_TRUE(calcs.btnFedTax(1)->isVisibleTo(&calcs));
  // The setting is left as it was.
  EXPECT_EQ(Setup->TaxDisplayMethod(), ptdmDetails);
}

TEST_F(PaycheckComparisonPage, TheEarlierFormOnALaterYearListsNoHeadOfHousehold) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  ShowBoth(*window, pitProposed1);
  ASSERT_NE(calcs.ActiveFederalTaxYear(), nullptr);
  ASSERT_GT(calcs.ActiveFederalTaxYear()->TaxYearID(), 809);
  auto& status = Editor<QComboBox>(*window, "comProp2FedStatus");
  auto hasHead = [&] {
    for (int i = 0; i < status.count(); ++i)
      if (status.itemText(i).startsWith("H")) return true;
    return false;
  };
  EXPECT_TRUE(hasHead());
  auto* box = window->findChild<QCheckBox*>("chkFedUsePre2020W4");
  ASSERT_NE(box, nullptr);
  box->click();
  Pump();
  ASSERT_TRUE(window->ActivePaycheck().FedUsePre2020W4());
  EXPECT_FALSE(hasHead());
  EXPECT_FALSE(calcs.RowShown(acFedMultiJob));
  EXPECT_FALSE(calcs.RowShown(acFedAddDeduct));
  EXPECT_EQ(calcs.CaptionOf(acFedStatusAllow)->text(), "Federal Status/Allowances");
  EXPECT_TRUE(Editor<kui::SpinEdit>(*window, "spnProp2FedAllow").isVisibleTo(&calcs));
}

TEST_F(PaycheckComparisonPage, TwoLocalTaxesWithOneInTheStateLineShowOneRow) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  TEmployer& er = *window->ActivePaycheck().Employer();
  er.HiddenFields().SetHideLocalTaxes(false);
  TEmployerLocalTax* city = er.LocalTaxes().Add();
  city->SetTaxName("City Wage Tax");
  city->SetTaxMethod(ltmPercentOfGross);
  city->SetValue(1.5);
  TEmployerLocalTax* county = er.LocalTaxes().Add();
  county->SetTaxName("County Tax");
  county->SetTaxMethod(ltmPercentOfGross);
  county->SetValue(1);
  county->SetIncludeInStateTax(true);
  // The employer file saved, as its editor does, and the program told.
  GetEmployerDM().SaveEmployer(er);
  window->EmployerFileChanged(er.EmployerID());
  Pump();
  EXPECT_TRUE(calcs.LocalTaxHeaderShown());
  ASSERT_EQ(calcs.LocalTaxValues(pcsCurrent).size(), 1u);
  EXPECT_NE(calcs.LocalTaxValues(pcsCurrent)[0]->text(), "N/A");
  EXPECT_TRUE(calcs.RowShown(acLocalTaxes));
}

TEST_F(PaycheckComparisonPage, TheWithholdingToolsChangeTheFederalTax) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  ShowBoth(*window, pitProposed1);
  TPaycheck& proposal = window->DataModule().Paycheck(csClient, pitProposed1);
  struct Case {
    const char* Line;
    double Tolerance;
  };
  for (const Case& c : {Case{"dxblbChangeInPayToTHP", 0.0}, Case{"dxbFedTaxCHPToTSA", 0.03}}) {
    SCOPED_TRACE(c.Line);
    SettleActivation();
    calcs.btnReset1()->click();
    Pump();
    const Currency before = proposal.FedTaxCalc();
    const Currency takeHome = proposal.THP();
    calcs.btnFedTax(1)->click();
    TPayFedTaxPopup& tools = *calcs.pumFedTax();
    ASSERT_TRUE(tools.isVisible());
    EXPECT_EQ(tools.curFedWithholding()->Value(), before);
    tools.findChild<QRadioButton*>(c.Line)->click();
    kui::CurrencyEdit& change = *tools.curChangeFedWithholding();
    change.setText("20");
    emit change.editingFinished();
    Pump();
    EXPECT_FALSE(tools.isVisible());
    EXPECT_NEAR((proposal.FedTaxCalc() - before).ToDouble(), 20.0, c.Tolerance + 0.0001);
    if (c.Tolerance > 0) {
      EXPECT_NEAR(proposal.THP().ToDouble(), takeHome.ToDouble(), 0.03);
    }
  }
  EXPECT_EQ(Setup->FedWithholdChage(), pfwcPreTax);

  // 0 only closes the tools.
  SettleActivation();
  const Currency now = proposal.FedTaxCalc();
  calcs.btnFedTax(1)->click();
  TPayFedTaxPopup& tools = *calcs.pumFedTax();
  tools.curChangeFedWithholding()->setText("0");
  emit tools.curChangeFedWithholding()->editingFinished();
  Pump();
  EXPECT_FALSE(tools.isVisible());
  EXPECT_EQ(proposal.FedTaxCalc(), now);
}

TEST_F(PaycheckComparisonPage, AllowancesDoNotRiseWithoutWithholding) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  ShowBoth(*window, pitProposed1);
  TPaycheck& proposal = window->DataModule().Paycheck(csClient, pitProposed1);
  proposal.SetFedUsePre2020W4(true);
  proposal.SetIncome(Currency(100));
  proposal.SetFedAllow(2);
  ASSERT_EQ(proposal.FedTaxCalc(), Currency(0));
  calcs.ChangeAllowances(pcsProposed1, 1, false);
  EXPECT_EQ(proposal.FedAllow(), 2);
  calcs.ChangeAllowances(pcsProposed1, -5, false);
  EXPECT_EQ(proposal.FedAllow(), 0);
  calcs.ChangeAllowances(pcsProposed1, -1, false);
  EXPECT_EQ(proposal.FedAllow(), 0);
}

TEST_F(PaycheckComparisonPage, TheSolverCommandChangesTheProposalItIsOpenedFor) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = Calcs(*window);
  ShowBoth(*window, pitMaximum);
  TdmPayCalc& dm = window->DataModule();
  // Focus in the Quick Max column, "Proposed #2" beside it: the dialog is for "Proposed #2".
  Choose(*calcs.icbProp2Scenario(), static_cast<int>(pitProposed2));
  calcs.icbProp1Scenario()->setFocus();
  QFocusEvent in(QEvent::FocusIn);
  QCoreApplication::sendEvent(calcs.icbProp1Scenario(), &in);
  EXPECT_EQ(calcs.ActiveColumn(), pcsProposed1);
  window->UpdateActionStates(true);
  ASSERT_TRUE(window->actContribSolver()->isEnabled());

  TPaycheck& target = dm.Paycheck(csClient, pitProposed2);
  const Currency before = target.TSADollar();
  bool seen = false;
  AnswerSolver(mrCancel, [&](TfrmPaycheckContribSolver& aDialog) {
    seen = true;
    EXPECT_EQ(aDialog.windowTitle(), "Contribution Solver");
    EXPECT_EQ(aDialog.ActivePaycheck(), pitProposed2);
    EXPECT_TRUE(aDialog.lgSinglePaycheckToModify()->isVisibleTo(&aDialog));
    EXPECT_FALSE(aDialog.liPaycheckToModify()->isVisibleTo(&aDialog));
    EXPECT_EQ(aDialog.lliPaycheckToModify()->text(), "Proposed #2");
    EXPECT_FALSE(aDialog.rbtnQuickMAC()->text().contains("%TSA%"));
    aDialog.rbtnDepositDollar()->click();
    aDialog.curTSADollar()->SetValue(Currency(777));
  });
  window->actContribSolver()->trigger();
  Pump();
  EXPECT_TRUE(seen);
  // Cancel leaves every paycheck as it was.
  EXPECT_EQ(target.TSADollar(), before);

  // The Quick Maximum: year-to-date deposits at and above the year's limit leave nothing.
  const Currency limit = target.AnnualEELimit(eptTSA, true);
  for (Currency ytd : {limit, limit + Currency(5000)}) {
    target.SetTSADollar(Currency(300));
    AnswerSolver(mrOk, [&](TfrmPaycheckContribSolver& aDialog) {
      aDialog.rbtnQuickMAC()->click();
      aDialog.curYTDTSA()->SetValue(ytd);
      aDialog.spnNumChecksRemaining()->SetValue(5);
    });
    window->actContribSolver()->trigger();
    Pump();
    EXPECT_EQ(target.TSADollar(), Currency(0)) << ytd.ToDouble();
    EXPECT_GE(target.THP(), Currency(0));
  }

  // A deposit that leaves less than nothing is cut back to a take-home pay of 0.
  AnswerSolver(mrOk, [&](TfrmPaycheckContribSolver& aDialog) {
    aDialog.rbtnDepositDollar()->click();
    aDialog.curTSADollar()->SetValue(Currency(6000));
  });
  window->actContribSolver()->trigger();
  Pump();
  EXPECT_NEAR(target.THP().ToDouble(), 0.0, 0.011);
  EXPECT_LT(target.TSADollar(), Currency(5000));
  EXPECT_EQ(dm.Paycheck(csClient, pitCurrent).TSADollar(), Currency(200));
}

}  // namespace
}  // namespace kivu
