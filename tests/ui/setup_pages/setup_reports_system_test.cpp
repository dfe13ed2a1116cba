// The printing and system settings pages offscreen over their own settings
// objects: range rules on load, the enabling rules, what a save stores and
// which change it reports.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>

#include "settings/reports_setup.h"
#include "settings/system_setup.h"
#include "shared/ini_file.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/choice_controls.h"
#include "ui/setup_pages/setup_reports.h"
#include "ui/setup_pages/setup_system.h"

namespace kivu {
namespace {

TEST(SetupReports, StoredChoicesOutsideTheirRangesLoadAsTheirDefaults) {
  struct TCase {
    const char* Key;
    int Stored;
    int Shown;
  };
  const TCase cases[] = {{"PreviewTime", 7, rptFast},        {"PreviewTime", 0, rptSlow},
                         {"CoverPageLayout", 5, rcplAuto},     {"CoverPageLayout", 2, rcplPortrait},
                         {"FooterContinueLocation", 3, rfcpLeft}, {"FooterContinueLocation", 1, rfcpRight}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Key) + "=" + std::to_string(c.Stored));
    TMemIniFile ini;
    ini.WriteInteger("Reports", c.Key, c.Stored);
    TReportsSetup setup;
    setup.LoadSettings(ini);
    TfrmSetupReports page;
    page.SetSetup(&setup);
    page.LoadSettings();
    kui::ImageComboBox* choice = std::string(c.Key) == "PreviewTime"       ? page.icbPreviewTime()
                                 : std::string(c.Key) == "CoverPageLayout" ? page.icbCoverPageLayout()
                                                                           : page.icbFooterContinueLocation();
    EXPECT_EQ(choice->Value().toInt(), c.Shown);
  }
  TfrmSetupReports page;
  TReportsSetup setup;
  page.SetSetup(&setup);
  page.LoadSettings();
  EXPECT_EQ(page.icbPreviewTime()->currentText().toStdString(), "Fast");
}

TEST(SetupReports, PreviewTimeAndContinueLocationFollowTheirCheckBoxes) {
  TReportsSetup setup;
  setup.ShowReportPreview = false;
  setup.FooterShowContinue = false;
  TfrmSetupReports page;
  page.SetSetup(&setup);
  page.LoadSettings();
  EXPECT_FALSE(page.icbPreviewTime()->isEnabled());
  EXPECT_FALSE(page.icbFooterContinueLocation()->isEnabled());
  page.chkShowPreview()->setChecked(true);
  page.chkFooterShowContinue()->setChecked(true);
  EXPECT_TRUE(page.icbPreviewTime()->isEnabled());
  EXPECT_TRUE(page.icbFooterContinueLocation()->isEnabled());
  page.chkShowPreview()->setChecked(false);
  EXPECT_FALSE(page.icbPreviewTime()->isEnabled());
}

TEST(SetupReports, SavingStoresEveryControlAndAnEmptyLayoutAsAuto) {
  TReportsSetup setup;
  setup.CoverPageLayout = rcplPortrait;
  TfrmSetupReports page;
  page.SetSetup(&setup);
  page.LoadSettings();
  bool raised = false;
  page.OnSetupDataChanged = [&](TfrmSetupBase*, const TSetupChangedDataSet&) { raised = true; };
  page.icbCoverPageLayout()->setCurrentIndex(-1);
  page.chkAllowArchiveToFile()->setChecked(true);
  page.chkAllowTransparentImages()->setChecked(true);
  page.chkFooterShowContinue()->setChecked(true);
  page.icbFooterContinueLocation()->SetValue(rfcpRight);
  page.icbPreviewTime()->SetValue(rptInstant);
  page.SaveSettings();
  EXPECT_EQ(setup.CoverPageLayout, rcplAuto);
  EXPECT_TRUE(setup.AllowArchiveToFile);
  EXPECT_TRUE(setup.AllowTransparentImages);
  EXPECT_TRUE(setup.FooterShowContinue);
  EXPECT_EQ(setup.FooterContinueLocation, rfcpRight);
  EXPECT_EQ(setup.PreviewTime, rptInstant);
  EXPECT_FALSE(raised);
  TMemIniFile ini;
  setup.SaveSettings(ini);
  EXPECT_EQ(ini.ReadInteger("Reports", "CoverPageLayout", -1), 0);
}

class TArchivedProgram : public TCalculateFormClass {
public:
  TArchivedProgram() : TCalculateFormClass("TfrmOldCalculator") {}
  std::string ClassGetName() const override { return "Old Calculator"; }
  TKIVUCalculatorGroup ClassCalcGroup() const override { return tcgIndividual; }
  std::string ClassGetShortName() const override { return "Old"; }
  std::string ClassKeyTip() const override { return "O"; }
  std::string ClassCalcDescription() const override { return "Old"; }
  bool ClassUsesClientID() const override { return true; }
  std::string ClassResourceName() const override { return "X"; }
  int ClassGetShortCut() const override { return 0; }
  int ClassCalculatorOrder() const override { return 1; }
  bool ClassExclusive() const override { return false; }
  bool ClassRefreshDataAfterClose() const override { return false; }
  int ClassGroupID() const override { return 0; }
  bool ClassShowAsToolBtn() const override { return true; }
  bool ClassArchived() const override { return true; }
  TKIVUCalcType ClassCalcType() const override { return TKIVUCalcType{}; }
  bool SupportsBatchPrint() const override { return false; }
  std::unique_ptr<TCalculateForm> Create(QWidget*) const override { return nullptr; }
};

struct TSystemPage {
  TSystemPage() {
    Page.SetSetup(&Setup, &Dialogs);
    Page.LoadSettings();
    Page.OnSetupDataChanged = [this](TfrmSetupBase*, const TSetupChangedDataSet& aSet) { Raised.push_back(aSet); };
  }
  TSystemSetup Setup;
  TShowDialogs Dialogs;
  TfrmSetupSystem Page;
  std::vector<TSetupChangedDataSet> Raised;
};

TEST(SetupSystem, UntickingTheStatusBarDisablesDateAndTimeAndKeepsTheirTicks) {
  TSystemPage p;
  p.Page.chkStatusBar()->setChecked(true);
  p.Page.chkShowDateInStatusBar()->setChecked(true);
  p.Page.chkShowTimeInStatusBar()->setChecked(false);
  p.Page.chkStatusBar()->setChecked(false);
  EXPECT_FALSE(p.Page.chkShowDateInStatusBar()->isEnabled());
  EXPECT_FALSE(p.Page.chkShowTimeInStatusBar()->isEnabled());
  EXPECT_TRUE(p.Page.chkShowDateInStatusBar()->isChecked());
  EXPECT_FALSE(p.Page.chkShowTimeInStatusBar()->isChecked());
  p.Page.SaveSettings();
  EXPECT_FALSE(p.Setup.StatusVisible());
  EXPECT_TRUE(p.Setup.ShowDateInStatusBar());
  p.Page.chkStatusBar()->setChecked(true);
  EXPECT_TRUE(p.Page.chkShowDateInStatusBar()->isEnabled());
}

TEST(SetupSystem, TheArchivedGroupListsArchivedCalculatorsAndHidesWithoutThem) {
  CalculateFormClasses().Clear();
  {
    TSystemPage p;
    EXPECT_TRUE(p.Page.grpArchivedCalculators()->isHidden());
  }
  static const TArchivedProgram archived;
  CalculateFormClasses().Add(archived);
  {
    TSystemPage p;
    EXPECT_FALSE(p.Page.grpArchivedCalculators()->isHidden());
    ASSERT_EQ(p.Page.lstArchivedCalculators()->count(), 1);
    EXPECT_EQ(p.Page.lstArchivedCalculators()->item(0)->text().toStdString(), "Old Calculator");
  }
  CalculateFormClasses().Clear();
}

TEST(SetupSystem, ShowingArchivedCalculatorsAsksOnceForTheProgramListAndEverySaveResetsTheNotices) {
  TSystemPage p;
  p.Dialogs.SetShortDateFormat(false);
  p.Page.SaveSettings();
  EXPECT_TRUE(p.Raised.empty());
  EXPECT_TRUE(p.Dialogs.ShortDateFormat());

  p.Page.chkShowArchivedCalculators()->setChecked(true);
  p.Dialogs.SetShortDateFormat(false);
  p.Page.SaveSettings();
  ASSERT_EQ(p.Raised.size(), 1u);
  EXPECT_TRUE(p.Raised[0].Contains(scdProgramList));
  EXPECT_TRUE(p.Setup.ShowArchivedCalculators());
  EXPECT_TRUE(p.Dialogs.ShortDateFormat());
  p.Page.SaveSettings();
  EXPECT_EQ(p.Raised.size(), 1u);
}

TEST(SetupSystem, EveryCheckBoxReachesItsSettingAndNumLockIsKept) {
  TSystemPage p;
  for (QCheckBox* box : {p.Page.chkShowSSNInNewClientDlg(), p.Page.chkAllowGenderPronouns(), p.Page.chkNumLocksOn(),
                         p.Page.chkPieChartsIn2D(), p.Page.chkShowFractionalMonths(),
                         p.Page.chkDisableDateEditorAnimation(), p.Page.chkDimBackgroundForModals(),
                         p.Page.chkSetPopupMode()})
    box->setChecked(true);
  p.Page.SaveSettings();
  EXPECT_TRUE(p.Setup.ShowSSNInNewClientDlg());
  EXPECT_TRUE(p.Setup.AllowGenderPronouns());
  EXPECT_TRUE(p.Setup.TurnNumLocksOn());
  EXPECT_TRUE(p.Setup.PieChartsIn2D());
  EXPECT_TRUE(p.Setup.ShowFractionalMonthsInYearDescrip());
  EXPECT_TRUE(p.Setup.DisableDateEditorAnnimation());
  EXPECT_TRUE(p.Setup.DimBackgroundForModals());
  EXPECT_TRUE(p.Setup.SetPopupMode());
  TMemIniFile ini;
  p.Setup.SaveSettings(ini);
  EXPECT_TRUE(ini.ReadBool("Main", "NumLocksOn", false));
  TSystemSetup loaded;
  loaded.LoadSettings(ini);
  EXPECT_TRUE(loaded.TurnNumLocksOn());
}

TEST(SetupSystem, TheLatestDialogsChoiceReachesTheRegistryAsSoonAsItChanges) {
  TSystemPage p;
  const bool before = p.Setup.UseLatestCommonDialogs();
  EXPECT_EQ(p.Page.chkUseLatestCommonDialogs()->isChecked(), before);
  p.Page.chkUseLatestCommonDialogs()->setChecked(!before);
  EXPECT_EQ(TSystemSetup().UseLatestCommonDialogs(), !before);  // no save in between
  p.Page.chkUseLatestCommonDialogs()->setChecked(before);
  EXPECT_EQ(TSystemSetup().UseLatestCommonDialogs(), before);
}

}  // namespace
}  // namespace kivu
