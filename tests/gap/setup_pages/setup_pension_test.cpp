#include "gap/setup_pages/setup_pension.h"

#include <QCheckBox>

#include "gap/setup_pages/gap_setup_page_fixture.h"
#include "ui/framework/check_list_box.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

using SetupPension = test::GapSetupPageTest;

TEST_F(SetupPension, ListsEveryMethodCheckedAsActiveAndWarnsOnlyWithNoneChecked) {
  Pension().SetActivePayoutMethods({rpmAnnuitize, rpmPercentOfAct});
  auto& page = Open<TfrmSetupPension>("TfrmSetupPension");
  kui::CheckListBox& list = *page.clbxPayoutMethods();
  ASSERT_EQ(list.count(), 11);
  EXPECT_EQ(list.item(0)->text().toStdString(), "Annuitize");
  EXPECT_EQ(list.item(10)->text().toStdString(), "Market Responsive");
  EXPECT_EQ(list.CheckedValues(), (QVariantList{rpmAnnuitize, rpmPercentOfAct}));
  EXPECT_FALSE(page.lgPayoutWarning()->isVisible());
  EXPECT_FALSE(page.lcbAllowGlidePaths()->isVisible());
  EXPECT_TRUE(Changed.Empty());  // loading reports nothing

  list.SetChecked(0, false);
  EXPECT_TRUE(Changed.Contains(scdRetirePayoutMethods));
  EXPECT_FALSE(page.lgPayoutWarning()->isVisible());
  list.SetChecked(5, false);
  EXPECT_TRUE(page.lgPayoutWarning()->isVisible());
  EXPECT_EQ(page.RetirePayoutMethods(), TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive));
  page.SaveSettings();
  EXPECT_EQ(Pension().ActivePayoutMethods(), TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive));
}

TEST_F(SetupPension, TheChangedSetNamesOnlyWhatChanged) {
  struct Case {
    const char* Name;
    QCheckBox* (TfrmSetupPension::*Check)() const;
    TSetupChangedDataSet Expected;
  };
  const Case cases[] = {
      {"hide tabs", &TfrmSetupPension::lcbGapAnalysisHideTabesNotEnabled, {}},
      {"Roth RMDs", &TfrmSetupPension::lcbRMDfrom401kRoth, {}},
      {"index limits", &TfrmSetupPension::lcbIndexAnnualLimits, {scdIndexContribLimit}},
      {"two COLAs", &TfrmSetupPension::lcbQGShowBothCOLAs, {scdQuickGapInflationMethod}},
      {"DB prompts", &TfrmSetupPension::lcbQuickGapDBAlwaysShowAddFundsYOSPrompts, {sdcQuickGapDBFields}},
      {"start method", &TfrmSetupPension::lcbQuickGapAlwaysShowCashActPayoutStartMethod, {sdcQuickGapDBFields}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Reopen("");
    Changed = {};
    auto& page = Open<TfrmSetupPension>("TfrmSetupPension");
    page.SaveSettings();
    EXPECT_TRUE(Changed.Empty());  // saved untouched: nothing to tell
    QCheckBox* check = (page.*c.Check)();
    check->setChecked(!check->isChecked());
    page.SaveSettings();
    EXPECT_EQ(Changed, c.Expected);
    CloseAll();
  }
  EXPECT_TRUE(Pension().QuickGapAlwaysShowCashActPayoutStartMethod());
}

TEST_F(SetupPension, TheTaxRateStaysBetween50And90) {
  auto& page = Open<TfrmSetupPension>("TfrmSetupPension");
  kui::SpinEdit& rate = *page.curTaxWiseMaxTaxRate();
  EXPECT_EQ(rate.Value(), 90);
  for (const char* refused : {"45", "95", "49", "91"}) {
    rate.setText(refused);
    EXPECT_FALSE(rate.PostEditValue()) << refused;
  }
  EXPECT_EQ(rate.Value(), 90);
  rate.setText("50");
  EXPECT_TRUE(rate.PostEditValue());
  page.SaveSettings();
  EXPECT_DOUBLE_EQ(Pension().TaxWiseMaxTaxRate(), 50);
  rate.setText("90");
  EXPECT_TRUE(rate.PostEditValue());
  page.SaveSettings();
  EXPECT_DOUBLE_EQ(Pension().TaxWiseMaxTaxRate(), 90);
}

TEST_F(SetupPension, SavedIntoTheSettingsAndShownAgainWhenReopened) {
  {
    auto& page = Open<TfrmSetupPension>("TfrmSetupPension");
    page.clbxPayoutMethods()->SetChecked(2, false);
    page.lcbRMDfrom401kRoth()->setChecked(true);
    page.lcbGapAnalysisHideTabesNotEnabled()->setChecked(false);
    page.ScenarioItem(3)->setChecked(false);
    page.curTaxWiseMaxTaxRate()->setText("72");
    page.SaveSettings();
  }
  const std::string text = Stored();
  CloseAll();
  Reopen(text);
  auto& page = Open<TfrmSetupPension>("TfrmSetupPension");
  EXPECT_FALSE(page.clbxPayoutMethods()->Checked(2));
  EXPECT_TRUE(page.clbxPayoutMethods()->Checked(1));
  EXPECT_TRUE(page.lcbRMDfrom401kRoth()->isChecked());
  EXPECT_FALSE(page.lcbGapAnalysisHideTabesNotEnabled()->isChecked());
  EXPECT_FALSE(page.ScenarioItem(3)->isChecked());
  EXPECT_TRUE(page.ScenarioItem(4)->isChecked());
  EXPECT_EQ(page.curTaxWiseMaxTaxRate()->Value(), 72);
}

TEST_F(SetupPension, AnOutOfRangeStoredRateShowsTheRateTheSettingsRead) {
  Reopen("[Pension]\nTaxWiseMaxTaxRate=120\n");
  auto& page = Open<TfrmSetupPension>("TfrmSetupPension");
  EXPECT_EQ(page.curTaxWiseMaxTaxRate()->Value(), 90);
}

}  // namespace
}  // namespace kivu
