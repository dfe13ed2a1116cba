// The TSP annuity options panel and values window offscreen over a
// projection of FERS members: what each mode shows, the custom purchase
// choices, the range error, the hover highlight and the pick, and that
// showing values leaves the account's own annuity alone.
#include "gap/tsp/tsp_annuity_options.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <vector>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "gap/tsp/tsp_annuity_values.h"
#include "pension/federal_account.h"
#include "pension/register_ss_act_kind.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_constants.h"
#include "pension/retire_person/retire_person.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/pension_manager.h"
#include "shared/rtl/clock.h"
#include "ui/framework/editors.h"
#include "ui/framework/modal_display.h"

namespace kivu {
namespace {

class TSPAnnuityOptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    FCalcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    FCalcs->SetHasSpouse(false);
    FCalcs->Settings().SetRetireCOLA(2.5);
    TRetirePersonBase& p = FCalcs->Persons(csClient);
    p.SetDOB(std::trunc(Date() - 50 * 365.25));
    p.SetRetireAgeInt(62);
    p.SetPlanID(FERS_ID);
    auto* person = dynamic_cast<TRetirePerson*>(&p);
    FFederal = person ? dynamic_cast<TFederalAccount*>(person->Pension()) : nullptr;
    ASSERT_NE(FFederal, nullptr);
    FFederal->TSPAct().SetCurrBalance(Currency(200000));
    FFederal->TSPAct().RothAct().SetCurrBalance(Currency(50000));
    FFederal->TSPAct().RothAct().SetIncluded(true);
  }
  static bool Shown(QWidget* aWidget) { return !aWidget->isHidden(); }
  std::unique_ptr<TRetireCalcs> FCalcs;
  TFederalAccount* FFederal = nullptr;
};

TEST_F(TSPAnnuityOptionsTest, EveryShownValueIsWhatTheWorkingCopyPricesAndTheAccountKeepsItsOwn) {
  TTSPAnnuities& own = FFederal->TSPAct().Annuities();
  own.SetAnnuityDate(EncodeDate(2040, 1, 1));
  own.SetBalance(Currency(1234));
  TframeTSPAnnuityOptions panel(nullptr, FCalcs.get(), nullptr, tadmEdit);
  panel.UpdateDisplay();
  ASSERT_NE(panel.WorkingAnnuity(), nullptr);
  TTSPAnnuities& a = *panel.WorkingAnnuity();
  EXPECT_EQ(a.Balance(), FFederal->TSPAct().RetireBalance());
  for (int i = 0; i < TTSPAnnuities::kOptionCount; ++i) {
    const auto o = static_cast<TFedTSPAnnuityOption>(i);
    EXPECT_EQ(panel.ValueLabel(o)->text().toStdString(), TdmTSPData::GetPayoutDisplayValue(a, o)) << i;
    EXPECT_EQ(panel.BETLabel(o)->text().toStdString(), TdmTSPData::GetBETDisplayValue(a, o)) << i;
  }
  EXPECT_NE(panel.ValueLabel(tao1A)->text(), QStringLiteral("N/A"));
  EXPECT_EQ(panel.ValueLabel(tao3A)->text(), QStringLiteral("N/A"));  // no spouse
  // A custom balance shown: the account's own annuity is untouched.
  panel.rbCustomBalance()->click();
  panel.curCustomBalance()->SetValue(Currency(90000));
  emit panel.curCustomBalance()->exited();
  EXPECT_EQ(panel.WorkingAnnuity()->Balance(), Currency(90000));
  EXPECT_DOUBLE_EQ(own.AnnuityDate(), EncodeDate(2040, 1, 1));
  EXPECT_EQ(own.Balance(), Currency(1234));
  EXPECT_TRUE(panel.DataChanged());
  EXPECT_TRUE(panel.dmTSPData().GetData(csClient, tspattPreTax).HasCustomBalance());
}

// Increasing payments rise by a fixed 2 % a year: the break-even shown for an
// increasing option is the same at any assumed COLA, 5 % and 3 % included.
TEST_F(TSPAnnuityOptionsTest, AnIncreasingOptionsBreakEvenIsTheSameAtEveryAssumedCOLA) {
  TframeTSPAnnuityOptions panel(nullptr, FCalcs.get(), nullptr, tadmEdit);
  std::vector<QString> shown;
  for (double cola : {3.0, 5.0, 1.0}) {
    FCalcs->Settings().SetRetireCOLA(cola);
    panel.UpdateDisplay();
    shown.push_back(panel.BETLabel(tao2A)->text());
    EXPECT_EQ(panel.BETLabel(tao4A)->text(), QStringLiteral("N/A")) << cola;  // no spouse
  }
  ASSERT_NE(shown.front(), QStringLiteral("N/A"));
  EXPECT_EQ(shown[1], shown[0]);
  EXPECT_EQ(shown[2], shown[0]);
  // By hand from the shown payment: twelve payments, then 2 % more.
  TTSPAnnuities& a = *panel.WorkingAnnuity();
  Currency sum, payment = a.MonthlyPayout(tao2A);
  int months = 0;
  while (a.Balance() > sum) {
    ++months;
    sum += payment;
    if (months % 12 == 0) payment = Currency(std::round(payment.ToDouble() * 1.02 * 100) / 100);
  }
  EXPECT_EQ(shown[0].toStdString(), TSPBreakEvenText(months));
}

TEST_F(TSPAnnuityOptionsTest, ACustomDateForcesACustomBalanceAndADateOutOfRangeReadsNA) {
  TframeTSPAnnuityOptions panel(nullptr, FCalcs.get(), nullptr, tadmEdit);
  panel.UpdateDisplay();
  EXPECT_TRUE(Shown(panel.PurchaseRow()));
  EXPECT_FALSE(Shown(panel.btnClose()));
  EXPECT_TRUE(panel.rbProjectedBalance()->isEnabled());
  panel.dteCustomDate()->SetValue(std::trunc(Date()) + 400);
  panel.rbCustomDate()->click();
  EXPECT_TRUE(panel.rbCustomBalance()->isChecked());
  EXPECT_FALSE(panel.rbProjectedBalance()->isEnabled());
  EXPECT_FALSE(Shown(panel.lblDateError()));
  // Back to retirement: the projected balance may be chosen again, the
  // custom balance stays checked.
  panel.rbRetirement()->click();
  EXPECT_TRUE(panel.rbProjectedBalance()->isEnabled());
  EXPECT_TRUE(panel.rbCustomBalance()->isChecked());

  struct Case {
    const char* What;
    TDateTime Date;
  };
  const TDateTime dob = FCalcs->Persons(csClient).DOB();
  const Case cases[] = {{"today", std::trunc(Date())}, {"the 95th birthday", IncMonth(dob, 95 * 12)}};
  for (const Case& c : cases) {
    panel.rbCustomDate()->click();
    panel.dteCustomDate()->SetValue(c.Date);
    emit panel.dteCustomDate()->exited();
    EXPECT_TRUE(Shown(panel.lblDateError())) << c.What;
    EXPECT_TRUE(panel.lblDateError()->text().startsWith("Custom TSP Purchase Date is Out of Range. Must be between"))
        << c.What;
    EXPECT_EQ(panel.lblClientsAge()->text(), QStringLiteral("N/A")) << c.What;
    for (int i = 0; i < TTSPAnnuities::kOptionCount; ++i) {
      EXPECT_EQ(panel.ValueLabel(static_cast<TFedTSPAnnuityOption>(i))->text(), QStringLiteral("N/A")) << c.What;
      EXPECT_EQ(panel.BETLabel(static_cast<TFedTSPAnnuityOption>(i))->text(), QStringLiteral("N/A")) << c.What;
    }
  }
}

TEST_F(TSPAnnuityOptionsTest, TheAccountRowFollowsTheRothAccountAndThePreTaxWindowShowsOnlyItsKind) {
  TframeTSPAnnuityOptions panel(nullptr, FCalcs.get(), nullptr, tadmSelect);
  panel.SetActType(tspattRoth);
  panel.SetAllowRoth(false);
  panel.SetAllowPreTax(true);
  panel.UpdateDisplay();
  EXPECT_TRUE(Shown(panel.AccountRow()));
  EXPECT_FALSE(Shown(panel.rbRoth()));
  EXPECT_TRUE(Shown(panel.lblAccountText()));
  EXPECT_EQ(panel.lblAccountText()->text(), QStringLiteral("TSP Pre-Tax"));
  EXPECT_FALSE(Shown(panel.PurchaseRow()));
  EXPECT_TRUE(Shown(panel.btnClose()));
  EXPECT_FALSE(Shown(panel.rbCustomBalance()));
  FFederal->TSPAct().RothAct().SetIncluded(false);
  panel.UpdateDisplay();
  EXPECT_FALSE(Shown(panel.AccountRow()));
  EXPECT_EQ(panel.WorkingAnnuity()->Balance(), FFederal->TSPAct().RetireBalance());
}

TEST_F(TSPAnnuityOptionsTest, HoveringAnOptionUnderlinesItsLabelsAndCaptionAndAClickPicksIt) {
  TframeTSPAnnuityOptions panel(nullptr, FCalcs.get(), nullptr, tadmSelect);
  panel.UpdateDisplay();
  QLabel* value = panel.ValueLabel(tao2A);
  const QPointF at(1, 1);
  QEnterEvent enter(at, at, at);
  QApplication::sendEvent(value, &enter);
  ASSERT_NE(panel.ActiveLabelGroup(), nullptr);
  EXPECT_EQ(panel.ActiveLabelGroup()->AnnuityOption(), tao2A);
  EXPECT_TRUE(value->font().underline());
  EXPECT_TRUE(panel.BETLabel(tao2A)->font().underline());
  EXPECT_TRUE(panel.CaptionLabel(tao2A)->font().underline());
  EXPECT_EQ(panel.CaptionLabel(tao2A)->text(), QStringLiteral("Standard Annuity"));
  EXPECT_FALSE(panel.ValueLabel(tao1A)->font().underline());
  // The caption itself is no option.
  QApplication::sendEvent(panel.CaptionLabel(tao2A), &enter);
  EXPECT_EQ(panel.ActiveLabelGroup(), nullptr);
  EXPECT_FALSE(value->font().underline());

  int picked = -1;
  panel.OnAnnuityClicked = [&picked](QObject*, TFedTSPAnnuityOption o) { picked = o; };
  QTest::mouseClick(panel.BETLabel(tao4C), Qt::LeftButton);
  EXPECT_EQ(picked, tao4C);
}

TEST_F(TSPAnnuityOptionsTest, TheWindowClosesWithThePickOrWithout) {
  for (bool pick : {true, false}) {
    TfrmTSPAnnuityValues window(nullptr, FCalcs.get(), csClient, tspattPreTax);
    window.SetAllowPreTax(true);
    window.SetAllowRoth(false);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TSP Annuity Values"));
    QTimer::singleShot(0, [&window, pick] {
      TframeTSPAnnuityOptions* panel = window.frameAnnuityOptions();
      if (pick) QTest::mouseClick(panel->ValueLabel(tao2A), Qt::LeftButton);
      else panel->btnClose()->click();
    });
    kui::ShowModalForm(&window);
    EXPECT_EQ(window.SelectedAnnuity(), pick);
    if (pick) EXPECT_EQ(window.AnnuityOption(), tao2A);
  }
}

}  // namespace
}  // namespace kivu
