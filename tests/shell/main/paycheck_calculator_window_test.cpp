// The paycheck calculator as the adviser meets it: listed among the
// programs after the start-up, opened from the main window for the open
// client on the embedded database, with its input page over the client's
// paychecks, its "Paycheck" tab merged into the main ribbon, the spouse's
// paycheck added and deleted, and the paycheck saved with the client.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <functional>
#include <vector>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

#include "calculators/paycheck/input/pay_base_data_frame.h"
#include "calculators/paycheck/window/fed_w4_convert_dialog.h"
#include "calculators/paycheck/window/net_taxable_solver_dialog.h"
#include "calculators/paycheck/window/pay_calc_window.h"
#include "datamodules/pay_calc_dm.h"
#include "paycheck/paycheck.h"
#include "plans/tax/tax_tables.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/paycheck_test_employer.h"
#include "shell/main/program_list.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/ribbon.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

class PaycheckCalculatorWindow : public GapWindowSession {
protected:
  TfrmPayCalc* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* w = qobject_cast<TfrmPayCalc*>(child)) return w;
    return nullptr;
  }
  TfrmPayCalc* Open() {
    QAction* action = FMaster->ProgramAction(TfrmPayCalc::Class());
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find(); ++i) Pump(1);
    Pump();
    return Find();
  }
  // Answers the next modal dialog of type T with aResult, after aLook.
  template <class T>
  void AnswerNext(TModalResult aResult, std::function<void(T&)> aLook = {}) {
    QTimer::singleShot(0, [aResult, aLook] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = top->findChild<T*>(QString(), Qt::FindChildrenRecursively); dialog || qobject_cast<T*>(top)) {
          T* found = dialog ? dialog : qobject_cast<T*>(top);
          if (aLook) aLook(*found);
          found->SetModalResult(aResult);
          return;
        }
    });
  }
  static bool Shown(QToolButton* aButton) { return aButton->isVisibleTo(aButton->window()); }
};

TEST_F(PaycheckCalculatorWindow, IsListedAmongTheProgramsAndOpensOnTheClientsPaycheck) {
  bool listed = false;
  for (const TCalculateFormClass* cls : CalculateFormClasses())
    if (cls == &TfrmPayCalc::Class()) listed = true;
  ASSERT_TRUE(listed);
  EXPECT_EQ(TfrmPayCalc::Class().ClassGetName(), "Paycheck");
  EXPECT_EQ(TfrmPayCalc::Class().ClassCalculatorOrder(), 400);
  EXPECT_EQ(TfrmPayCalc::Class().ClassKeyTip(), "PA");
  EXPECT_EQ(TfrmPayCalc::Class().ClassGroupID(), 101);
  EXPECT_EQ(TfrmPayCalc::Class().ClassCalcType(), tctPaycheck);

  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->DataModule().DataLoaded());
  // The page edits the data module's own current paycheck of the client.
  EXPECT_EQ(&window->ShownPaycheck(), &window->DataModule().Paycheck(csClient, pitCurrent));
  EXPECT_EQ(window->ActivePerson(), csClient);
  EXPECT_EQ(window->DefaultSetup(), "Paycheck:Calculator");
  EXPECT_EQ(window->ContextColor(), QColor(255, 128, 0));
  EXPECT_FALSE(window->DataChanged());

  // Its tab is merged into the main ribbon in the window's colour.
  kui::RibbonTab* active = FMaster->RibbonBar().ActiveTab();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->Caption(), "Paycheck");
  ASSERT_NE(active->Context(), nullptr);
  EXPECT_EQ(active->Context()->Color(), QColor(255, 128, 0));
  // The commands of windows that are not there yet are hidden.
  EXPECT_TRUE(window->act1040Analysis()->isVisible());
  EXPECT_TRUE(window->actProjection()->isVisible());
  EXPECT_TRUE(window->actViewCharts()->isVisible());
  EXPECT_TRUE(window->actContribSolver()->isVisible());

  const QString dir = ArtifactFolder();
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().save(dir + "/paycheck_calculator_window.png"));
}

TEST_F(PaycheckCalculatorWindow, AnIncomeOfNothingDisablesTheCommandsThatNeedAPaycheck) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TPaycheck& paycheck = window->ActivePaycheck();
  paycheck.SetIncome(Currency());
  window->UpdateActionStates(true);
  for (QAction* action : {window->act1040Analysis(), window->actProjection(), window->actViewCharts(),
                          window->actContribSolver(), window->actConvertW4()})
    EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(PaycheckCalculatorWindow, TheSpousesPaycheckIsAddedAndDeletedOnlyWhenConfirmed) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  // Without an employer file the person switches wait for one.
  if (!window->ActiveEmployer()) {
    EXPECT_FALSE(window->btnAddSpouse()->isEnabled());
    EXPECT_FALSE(window->actConfig()->isEnabled());
  }
  AssignTestEmployer(*window);
  EXPECT_TRUE(window->btnAddSpouse()->isEnabled());
  ASSERT_FALSE(window->DataModule().HasSpousePaycheck());
  EXPECT_TRUE(Shown(window->btnAddSpouse()));
  EXPECT_FALSE(Shown(window->btnClient()));
  EXPECT_FALSE(Shown(window->btnSpouse()));

  window->btnAddSpouse()->click();
  Pump();
  EXPECT_TRUE(window->DataModule().HasSpousePaycheck());
  EXPECT_FALSE(Shown(window->btnAddSpouse()));
  EXPECT_TRUE(Shown(window->btnClient()));
  EXPECT_TRUE(Shown(window->btnSpouse()));
  EXPECT_EQ(window->ActivePerson(), csSpouse);
  EXPECT_EQ(&window->ShownPaycheck(), &window->DataModule().Paycheck(csSpouse, pitCurrent));

  kui::ScriptedDialogs dialogs;
  kui::Dialogs::install(&dialogs);
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrCancel});
  window->DeleteSpousePaycheck();
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains(
      "The spouse's paycheck data will be lost.  Do you wish to continue?"));
  EXPECT_TRUE(window->DataModule().HasSpousePaycheck());
  EXPECT_EQ(window->ActivePerson(), csSpouse);

  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes});
  window->DeleteSpousePaycheck();
  EXPECT_TRUE(dialogs.allAnswered());
  EXPECT_FALSE(window->DataModule().HasSpousePaycheck());
  EXPECT_EQ(window->ActivePerson(), csClient);
  EXPECT_TRUE(Shown(window->btnAddSpouse()));
  EXPECT_FALSE(Shown(window->btnSpouse()));
  EXPECT_EQ(&window->ShownPaycheck(), &window->DataModule().Paycheck(csClient, pitCurrent));
}

TEST_F(PaycheckCalculatorWindow, CtrlEnterInTheEmployerBoxAsksForTheSelectedEmployerFile) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  std::vector<int> asked;
  window->OnEditEmployer = [&](TKIVUBaseForm*, int aEmployerFileID) { asked.push_back(aEmployerFileID); };
  QWidget* employer = window->findChild<QWidget*>("icbEmployer");
  ASSERT_NE(employer, nullptr);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
  QCoreApplication::sendEvent(employer, &press);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], window->ActiveEmployerFileID());
}

// An employer whose pension line follows the library's flat service plan,
// which asks a fixed $150.00 of each paycheck: the line is $150.00 on any
// pay, and it takes the take-home pay down. Before, the plan's dollar rule
// raised the program's unexpected-error message.
TEST_F(PaycheckCalculatorWindow, APlanOfDollarsPerPaycheckSetsThePensionLine) {
  GetEmployerDM().DBAccess().ExecuteSQL(
      "insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME, RETIRECALCMETHOD_ID, PENSIONPLAN_ID, HIDDEN_FIELDS, "
      "EMPLOYERMODE_ID) values (239, 'County', " + std::to_string(static_cast<int>(cmPensionPlan)) + ", 9009, '', " +
          std::to_string(static_cast<int>(eemAdvanced)) + ")",
      true);
  kui::ScriptedDialogs dialogs;
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  window->EmployerFileChanged(239);
  window->DataFrame().OnAssignNewEmployerFile(&window->DataFrame(), csClient, 239);
  ASSERT_NE(window->ActiveEmployer(), nullptr);
  ASSERT_EQ(window->ActiveEmployer()->PensionContribMethod(), cmPensionPlan);
  TPaycheck& paycheck = window->ActivePaycheck();
  ASSERT_EQ(paycheck.Employer(), window->ActiveEmployer());
  ASSERT_FALSE(window->ActiveEmployer()->HiddenFields().HidePension());
  paycheck.SetIncome(Currency(2000));
  EXPECT_EQ(paycheck.PensionDollarCalc(), Currency(150.00));
  const Currency withPlan = paycheck.THP();
  paycheck.SetIncome(Currency(3456.78));
  EXPECT_EQ(paycheck.PensionDollarCalc(), Currency(150.00));
  window->ActiveEmployer()->SetPensionContribMethod(cmNone);
  paycheck.SetIncome(Currency(2000));
  paycheck.Invalidate();
  EXPECT_EQ(paycheck.PensionDollarCalc(), Currency(0));
  EXPECT_LT(withPlan, paycheck.THP());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PaycheckCalculatorWindow, AnEditedPaycheckIsSavedWithTheClient) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  // An edit of the page, as the page reports it.
  window->ActivePaycheck().SetIncome(Currency(2345.67));
  ASSERT_TRUE(window->DataPage().OnDataChanged);
  window->DataPage().OnDataChanged(&window->DataPage());
  EXPECT_TRUE(window->DataChanged());
  FMaster->SaveData(false);
  EXPECT_FALSE(window->DataChanged());

  TdmPayCalc reread;
  reread.LoadClient();
  EXPECT_EQ(reread.Paycheck(csClient, pitCurrent).Income(), Currency(2345.67));
}

TEST_F(PaycheckCalculatorWindow, TheNetTaxableSolverWorksOnACopyAndLeavesTheSharedTableAlone) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TTaxTable* federal = TaxTables().FederalTable();
  ASSERT_NE(federal, nullptr);
  const int activeYear = federal->Years().ActiveYearID();
  const Currency income = window->ActivePaycheck().Income();
  bool seen = false;
  AnswerNext<TfrmPaycheckNetTaxableSolver>(mrCancel, [&](TfrmPaycheckNetTaxableSolver& aDialog) {
    seen = true;
    EXPECT_EQ(aDialog.windowTitle(), "Net-Taxable Solver");
    // Nothing entered yet: the message and no range.
    EXPECT_EQ(aDialog.lblError()->text(), "Value must be entered for withholding taxes.");
    EXPECT_EQ(aDialog.lliLoValue()->text(), "N/A");
    EXPECT_EQ(aDialog.lliHiValue()->text(), "N/A");
    EXPECT_NE(&aDialog.Paycheck(), &window->ActivePaycheck());
    // A year other than the default one is chosen in the dialog.
    if (aDialog.icbTaxYear()->count() > 1)
      aDialog.icbTaxYear()->setCurrentIndex((aDialog.icbTaxYear()->currentIndex() + 1) % aDialog.icbTaxYear()->count());
  });
  window->NetTaxableSolver();
  EXPECT_TRUE(seen);
  EXPECT_EQ(federal->Years().ActiveYearID(), activeYear);
  EXPECT_EQ(window->ActivePaycheck().Income(), income);
  EXPECT_FALSE(window->DataChanged());
}

TEST_F(PaycheckCalculatorWindow, CancellingTheW4QuestionConvertsNothing) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TPaycheck& paycheck = window->ActivePaycheck();
  paycheck.SetFedUsePre2020W4(true);
  bool asked = false;
  AnswerNext<TfrmPayFedW4Convert>(mrCancel, [&](TfrmPayFedW4Convert& aDialog) {
    asked = true;
    EXPECT_EQ(aDialog.windowTitle(), "Paycehck W-4 Conversion");
  });
  window->ConvertW4();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(paycheck.FedUsePre2020W4());
  EXPECT_FALSE(window->DataChanged());
}

// "Convert to New W-4" is offered for a paycheck on the pre-2020 form; the
// conversion moves every illustration of the person to the 2020 form with
// about the withholding it had, marks the client changed, and the command
// goes off since nothing is left to convert.
TEST_F(PaycheckCalculatorWindow, ConvertingAPre2020PaycheckKeepsItsWithholdingOnThe2020Form) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  AssignTestEmployer(*window);
  TdmPayCalc& dm = window->DataModule();
  std::vector<double> before;
  for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
    TPaycheck& paycheck = dm.Paycheck(csClient, static_cast<TPaycheckIllustrationType>(i));
    paycheck.SetIncome(Currency(3000));
    paycheck.SetFedStatus("S");
    paycheck.SetFedUsePre2020W4(true);
    paycheck.SetFedAllow(2);
    before.push_back(paycheck.FedTaxCalc().ToDouble());
  }
  window->UpdateActionStates(true);
  ASSERT_GT(before[0], 0);
  ASSERT_TRUE(window->actConvertW4()->isEnabled());
  kui::ScriptedDialogs dialogs;
  std::vector<QString> unexpected;
  dialogs.OnUnexpected = [&unexpected](const QString& aText) { unexpected.push_back(aText); };
  kui::Dialogs::install(&dialogs);
  bool asked = false;
  AnswerNext<TfrmPayFedW4Convert>(mrOk, [&](TfrmPayFedW4Convert& aDialog) {
    asked = true;
    aDialog.lcbFedMultiJob()->setChecked(false);
  });
  window->ConvertW4();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(unexpected.empty()) << unexpected.front().toStdString();  // every paycheck was fitted
  for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
    TPaycheck& paycheck = dm.Paycheck(csClient, static_cast<TPaycheckIllustrationType>(i));
    EXPECT_FALSE(paycheck.FedUsePre2020W4()) << i;
    EXPECT_NEAR(paycheck.FedTaxCalc().ToDouble(), before[static_cast<std::size_t>(i)], 1.0) << i;
  }
  EXPECT_TRUE(window->DataChanged());
  EXPECT_FALSE(window->actConvertW4()->isEnabled());
}

}  // namespace
}  // namespace kivu
