// The Pension Max and gap chart colour settings pages offscreen over their
// own settings objects: what they show, what a save stores and which change
// it reports.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_max_config.h"
#include "gap/windows/pension_series_colors.h"
#include "gap/windows/setup_pension_max.h"
#include "shared/ini_file.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/color_box.h"

namespace kivu {
namespace {

template <class Page>
struct TShown {
  template <class Setup>
  explicit TShown(Setup& aSetup) {
    Form.SetSetup(&aSetup);
    Form.LoadSettings();
    Form.OnSetupDataChanged = [this](TfrmSetupBase*, const TSetupChangedDataSet& aSet) { Raised.push_back(aSet); };
  }
  int Count(TSetupChangedData aWhat) const {
    int n = 0;
    for (const auto& set : Raised) n += set.Contains(aWhat);
    return n;
  }
  Page Form;
  std::vector<TSetupChangedDataSet> Raised;
};

TEST(SetupPensionMax, EveryChoiceAndColourMarksThePageAndOnlyAMarkedSaveReportsIt) {
  TPensionMaxConfig config;
  TShown<TfrmSetupPensionMax> page(config);
  EXPECT_EQ(page.Form.Tabs()->count(), 3);
  EXPECT_EQ(page.Form.Tabs()->currentIndex(), 0);
  page.Form.SaveSettings();
  EXPECT_TRUE(page.Raised.empty());

  const std::vector<std::function<void(TfrmSetupPensionMax&)>> edits = {
      [](TfrmSetupPensionMax& f) { f.icbPensionMaxName()->SetValue(1); },
      [](TfrmSetupPensionMax& f) { f.icbReserveFundName()->SetValue(1); },
      [](TfrmSetupPensionMax& f) { f.icbGridCashFlowIncomeType()->SetValue(0); },
      [](TfrmSetupPensionMax& f) { f.ColorBoxes()[0]->SetColor(RGB(1, 2, 3)); },
      [](TfrmSetupPensionMax& f) { f.ColorBoxes()[9]->SetColor(RGB(1, 2, 3)); },
  };
  for (size_t i = 0; i < edits.size(); ++i) {
    SCOPED_TRACE(i);
    TPensionMaxConfig fresh;
    TShown<TfrmSetupPensionMax> p(fresh);
    EXPECT_FALSE(p.Form.Changed());
    edits[i](p.Form);
    EXPECT_TRUE(p.Form.Changed());
    p.Form.SaveSettings();
    EXPECT_EQ(p.Count(scdPensionMax), 1);
    p.Form.LoadSettings();
    EXPECT_FALSE(p.Form.Changed());
  }
}

TEST(SetupPensionMax, SavesColoursChoicesAndAnEmptyChoiceAsZero) {
  TPensionMaxConfig config;
  TShown<TfrmSetupPensionMax> page(config);
  page.Form.ColorBoxes()[7]->SetColor(RGB(9, 9, 9));
  page.Form.icbPensionMaxName()->SetValue(1);
  page.Form.icbGridCashFlowIncomeType()->setCurrentIndex(-1);
  page.Form.chkAlwaysAllowReports()->setChecked(true);
  page.Form.SaveSettings();
  EXPECT_EQ(config.ChartColors.CostOfOptionPirmary, RGB(9, 9, 9));
  EXPECT_EQ(config.LongName(), "Retirement Income Maximization");
  EXPECT_EQ(config.GridCashFlowIncomeType, pmcfitAnnual);
  EXPECT_TRUE(config.AlwaysAllowPensionMaxReports);
  page.Form.btnAssignDefaultColors()->click();
  page.Form.SaveSettings();
  EXPECT_EQ(config.ChartColors, TPMChartColors());
}

TEST(SetupPensionMax, TypedDisclaimerMarkupStaysTextAndTheDefaultIsNotStored) {
  TPensionMaxConfig config;
  TShown<TfrmSetupPensionMax> page(config);
  EXPECT_FALSE(page.Form.redDisclaimer()->isEnabled());
  page.Form.chkUseCustomDisclaimer()->setChecked(true);
  EXPECT_TRUE(page.Form.redDisclaimer()->isEnabled());
  EXPECT_TRUE(page.Form.edtDisclaimerHeader()->isEnabled());

  // Untouched, the default disclaimer is not written.
  page.Form.SaveSettings();
  TMemIniFile untouched;
  config.SaveSettings(untouched);
  EXPECT_EQ(untouched.ReadSection("Pension_Max_Custom_Disclaimer"), (std::vector<std::string>{"UseCustomDisclaimer"}));

  page.Form.redDisclaimer()->setPlainText("<b>x</b> & y");
  page.Form.edtDisclaimerHeader()->setText("disclaimer");
  page.Form.SaveSettings();
  TMemIniFile ini;
  config.SaveSettings(ini);
  EXPECT_FALSE(ini.ValueExists("Pension_Max_Custom_Disclaimer", "CustomDisclaimerHeader"));
  TPensionMaxConfig loaded;
  loaded.LoadSettings(ini);
  QTextDocument doc;
  doc.setHtml(QString::fromStdString(loaded.CustomDisclaimer));
  EXPECT_EQ(doc.toPlainText().toStdString(), "<b>x</b> & y");

  page.Form.btnAssignDefaultDisclaimer()->click();
  EXPECT_EQ(page.Form.edtDisclaimerHeader()->text().toStdString(), "Disclaimer");
  EXPECT_TRUE(page.Form.redDisclaimer()->toPlainText().startsWith("When retiring"));
}

TEST(PensionSeriesColors, SwitchingTheMethodShowsTheOtherTabsAndTheTSPTabStays) {
  TGapChartConfig config;
  TShown<TfrmPensionSeriesColors> page(config);
  EXPECT_TRUE(page.Form.TabShown(page.Form.tabArray()));
  EXPECT_FALSE(page.Form.TabShown(page.Form.tabStandard()));
  EXPECT_FALSE(page.Form.TabShown(page.Form.tabAccounts()));
  EXPECT_TRUE(page.Form.TabShown(page.Form.tabTSP()));
  page.Form.icbColorMethod()->SetValue(racmPerAct);
  EXPECT_FALSE(page.Form.TabShown(page.Form.tabArray()));
  EXPECT_TRUE(page.Form.TabShown(page.Form.tabStandard()));
  EXPECT_TRUE(page.Form.TabShown(page.Form.tabAccounts()));
  EXPECT_TRUE(page.Form.TabShown(page.Form.tabTSP()));
  EXPECT_EQ(page.Count(scdPensionChartCfg), 1);
  page.Form.SaveSettings();
  EXPECT_EQ(config.ColorMethod(), racmPerAct);
}

TEST(PensionSeriesColors, CustomShowsTheStoredColoursAndThemeAssignmentFillsThem) {
  TGapChartConfig config;
  config.SetColorArrayTheme(raactCustom);
  config.ColorArrayCustomColors() = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0), RGB(5, 0, 0)};
  TShown<TfrmPensionSeriesColors> page(config);
  EXPECT_EQ(page.Form.ArrayColors(), std::vector<TColor>(config.ColorArrayCustomColors()));
  EXPECT_TRUE(page.Form.btnArrayAssign()->isEnabled());
  page.Form.icbArrayTheme()->SetValue(raactOcean);
  EXPECT_EQ(page.Form.ArrayColors(), std::vector<TColor>(ArrayThemePalette(raactOcean)));
  EXPECT_FALSE(page.Form.grdArray()->isEnabled());
  page.Form.icbArrayTheme()->SetValue(raactCustom);
  EXPECT_EQ(page.Form.ArrayColors(), std::vector<TColor>(config.ColorArrayCustomColors()));
  ASSERT_EQ(page.Form.grdArray()->rowCount(), 5);
  EXPECT_EQ(page.Form.grdArray()->item(4, 0)->text().toStdString(), "5");

  page.Form.AssignArrayTheme(raactVintage);
  const TColorList& vintage = ArrayThemePalette(raactVintage);
  EXPECT_EQ(page.Form.ArrayColors(), std::vector<TColor>(vintage));
  EXPECT_EQ(page.Form.grdArray()->rowCount(), static_cast<int>(vintage.size()));
  page.Form.SaveSettings();
  EXPECT_EQ(config.ColorArrayTheme(), raactCustom);
  EXPECT_EQ(config.ColorArrayCustomColors(), vintage);

  page.Form.spnArrayCount()->setValue(12);
  EXPECT_EQ(page.Form.grdArray()->rowCount(), 12);
  EXPECT_EQ(page.Form.ArrayColors().size(), 12u);
}

TEST(PensionSeriesColors, EditingAnyColourReportsTheChartSettings) {
  TGapChartConfig config;
  config.SetColorArrayTheme(raactCustom);
  config.SetActColorTheme(pctCustom);
  TShown<TfrmPensionSeriesColors> page(config);
  const std::vector<std::function<void()>> edits = {
      [&] { page.Form.clrArrayShortfall()->SetColor(RGB(7, 7, 7)); },
      [&] { page.Form.clrArrayIncomeNeed()->SetColor(RGB(7, 7, 7)); },
      [&] { page.Form.StandardBoxes()[7]->SetColor(RGB(7, 7, 7)); },
      [&] { page.Form.TSPBoxes()[15]->SetColor(RGB(7, 7, 7)); },
      [&] { page.Form.SetArrayColor(0, RGB(7, 7, 7)); },
      [&] { page.Form.SetAccountPairColor(0, 2, RGB(7, 7, 7)); },
      [&] { page.Form.spnArrayTransparency()->setValue(5); },
      [&] { page.Form.chkUsesOffsets()->toggle(); },
  };
  for (size_t i = 0; i < edits.size(); ++i) {
    SCOPED_TRACE(i);
    const int before = page.Count(scdPensionChartCfg);
    edits[i]();
    EXPECT_EQ(page.Count(scdPensionChartCfg), before + 1);
  }
}

TEST(PensionSeriesColors, ChangedRothColoursSurviveASaveAndALoad) {
  TGapChartConfig config;
  config.SetColorMethod(racmPerAct);
  config.SetActColorTheme(pctCustom);
  TShown<TfrmPensionSeriesColors> page(config);
  // Client Roth and spouse Roth are the third box of each person.
  page.Form.StandardBoxes()[2]->SetColor(RGB(10, 20, 30));
  page.Form.StandardBoxes()[7]->SetColor(RGB(40, 50, 60));
  page.Form.SaveSettings();
  TMemIniFile ini;
  config.SaveSettings(ini);
  TGapChartConfig loaded;
  loaded.LoadSettings(ini);
  EXPECT_EQ(loaded.ClientRoth(), RGB(10, 20, 30));
  EXPECT_EQ(loaded.SpouseRoth(), RGB(40, 50, 60));
  TShown<TfrmPensionSeriesColors> again(loaded);
  EXPECT_EQ(again.Form.StandardBoxes()[2]->Color(), RGB(10, 20, 30));
}

}  // namespace
}  // namespace kivu
