// The paycheck window's settings menu as the adviser meets it: opened from
// the settings button for the open client's paycheck, its choices written to
// every illustration of the person, the employer's prompts saved with the
// employer file, and the display settings changed for the whole program.
#include <gtest/gtest.h>

#include <QSpinBox>
#include <QToolButton>

#include "calculators/paycheck/window/pay_calc_window.h"
#include "calculators/paycheck/window/pay_config_menu.h"
#include "datamodules/employer_dm.h"
#include "datamodules/pay_calc_dm.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "plans/tax/tax_tables.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/paycheck_test_employer.h"

namespace kivu {
namespace {

using namespace kivu::test;

class PaycheckConfigMenuProgram : public GapWindowSession {
protected:
  TfrmPayCalc* Open() {
    QAction* action = FMaster->ProgramAction(TfrmPayCalc::Class());
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find(); ++i) Pump(1);
    Pump();
    TfrmPayCalc* window = Find();
    if (window) AssignTestEmployer(*window);
    return window;
  }
  TfrmPayCalc* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* w = qobject_cast<TfrmPayCalc*>(child)) return w;
    return nullptr;
  }
  static QAction* Unchecked(QMenu* aMenu) {
    for (QAction* action : aMenu->actions())
      if (action->isCheckable() && !action->isChecked()) return action;
    return nullptr;
  }
  static QAction* Named(QMenu* aMenu, const QString& aText) {
    for (QAction* action : aMenu->actions())
      if (action->text() == aText) return action;
    return nullptr;
  }
  void EachIllustration(TfrmPayCalc& aWindow, const std::function<void(TPaycheck&)>& aCheck) {
    for (int i = 0; i < kPaycheckIllustrationCount; ++i)
      aCheck(aWindow.DataModule().Paycheck(csClient, static_cast<TPaycheckIllustrationType>(i)));
  }
};

TEST_F(PaycheckConfigMenuProgram, OpensFromTheSettingsButtonAndSetsTheYearsOfEveryIllustration) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->btnConfig()->isVisibleTo(window));
  ASSERT_TRUE(window->actConfig()->isEnabled());
  TPaycheckConfigMenu& menu = window->ConfigMenu();
  window->actConfig()->trigger();
  Pump();
  EXPECT_TRUE(menu.isVisible());
  menu.hide();

  // Another federal year, chosen in the list, for all six illustrations.
  emit menu.FederalYearMenu()->aboutToShow();
  TTaxTable* federal = TaxTables().FederalTable();
  ASSERT_NE(federal, nullptr);
  ASSERT_EQ(menu.FederalYearMenu()->actions().size(), federal->Years().Count());
  QAction* other = Unchecked(menu.FederalYearMenu());
  ASSERT_NE(other, nullptr) << "the program carries more than one federal year";
  other->trigger();
  EachIllustration(*window, [&](TPaycheck& p) { EXPECT_EQ(p.FederalTaxYearID(), other->data().toInt()); });
  EXPECT_TRUE(window->DataChanged());

  // A custom state table for this client only, also for every illustration.
  emit menu.CustomStatesMenu()->aboutToShow();
  QAction* pennsylvania = Named(menu.CustomStatesMenu(), "&Pennsylvania");
  ASSERT_NE(pennsylvania, nullptr);
  pennsylvania->trigger();
  EachIllustration(*window, [&](TPaycheck& p) {
    EXPECT_EQ(p.StateMethod(), smUseCustomState);
    EXPECT_EQ(p.UsedStateTaxTableID(), pennsylvania->data().toInt());
  });
  EXPECT_TRUE(menu.UseCustomState()->isChecked());
  EXPECT_FALSE(menu.UseEmployerState()->isChecked());
  EXPECT_EQ(menu.StateSection()->text(), "State Withholding Taxes: Pennsylvania");
  // Back to the employer's state.
  menu.UseEmployerState()->trigger();
  EachIllustration(*window, [](TPaycheck& p) { EXPECT_EQ(p.StateMethod(), smERState); });
}

TEST_F(PaycheckConfigMenuProgram, TheEmployersPromptsAreSavedWithTheEmployerFile) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TEmployer* employer = window->ActiveEmployer();
  ASSERT_NE(employer, nullptr);
  TPaycheckConfigMenu& menu = window->ConfigMenu();
  menu.Refresh();
  QAction* fica = nullptr;
  for (QAction* action : menu.EmployerPromptsMenu()->actions())
    if (action->data().toInt() == TERHiddenFields::kFICA) fica = action;
  ASSERT_NE(fica, nullptr);
  ASSERT_TRUE(fica->isEnabled());
  ASSERT_TRUE(fica->isChecked());
  fica->trigger();  // unchecks: the prompt is hidden
  EXPECT_TRUE(employer->HiddenFields().FieldsCfg().ValueExists(TERHiddenFields::kFICA));

  TEmployer stored;
  GetEmployerDM().LoadEmployer(employer->EmployerID(), stored);
  EXPECT_TRUE(stored.HiddenFields().FieldsCfg().ValueExists(TERHiddenFields::kFICA));
  fica->trigger();
  GetEmployerDM().LoadEmployer(employer->EmployerID(), stored);
  EXPECT_FALSE(stored.HiddenFields().FieldsCfg().ValueExists(TERHiddenFields::kFICA));
}

TEST_F(PaycheckConfigMenuProgram, ThePayPerYearOverrideAndTheDisplaySettings) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TPaycheckConfigMenu& menu = window->ConfigMenu();
  menu.Refresh();
  EXPECT_FALSE(menu.PayPerYearSpin()->isEnabled());
  menu.OverridePayPerYear()->trigger();
  EXPECT_TRUE(menu.PayPerYearSpin()->isEnabled());
  EXPECT_TRUE(window->ActivePaycheck().OverrideERPayPerYear());
  menu.PayPerYearSpin()->setValue(12);
  EXPECT_EQ(window->ActivePaycheck().PayPerYear(), 12);
  EXPECT_EQ(window->ActivePaycheck().ActualPayPerYear(), 12);
  // The proposals follow the current paycheck.
  EXPECT_EQ(window->DataModule().Paycheck(csClient, pitProposed1).PayPerYear(), 12);
  EXPECT_TRUE(window->DataChanged());
  EXPECT_EQ(menu.PayPerYearSpin()->minimum(), 1);
  EXPECT_EQ(menu.PayPerYearSpin()->maximum(), 52);

  TPaySetup* setup = PaycheckSetup();
  ASSERT_NE(setup, nullptr);
  menu.FICAOneValue()->trigger();
  EXPECT_EQ(setup->FICAMedicareMethod(), fmvOneValue);
  menu.Refresh();
  EXPECT_TRUE(menu.FICAOneValue()->isChecked());
  menu.FICASeparately()->trigger();
  EXPECT_EQ(setup->FICAMedicareMethod(), fmvShowSeparately);
  const bool banded = setup->BandEditors();
  menu.BandEditors()->trigger();
  EXPECT_EQ(setup->BandEditors(), !banded);
  menu.BandEditors()->trigger();
}

}  // namespace
}  // namespace kivu
