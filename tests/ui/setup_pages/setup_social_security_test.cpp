#include "ui/setup_pages/setup_social_security.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include "datamodules/ss_settings.h"
#include "model/social_security/ss_estimator.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

struct TShownPage {
  explicit TShownPage(TSetupSocialSecurity& aSetup) {
    Page.SetSetup(&aSetup);
    Page.resize(560, 640);
    Page.show();
    Page.LoadSettings();
  }
  TfrmSetupSS Page;
};

TEST(SetupSocialSecurity, AcceptingWithoutAChangeLeavesTheSettingsTextAsItWas) {
  TSetupSocialSecurity stored;
  stored.SetCOLAMethod(ssimCustom);
  stored.SetCustomCOLA(2.123456);  // more digits than the editor shows
  stored.SetScenarioFrequency(sfSemiannual);
  stored.SetCalcAnalysis(sscaTimeValueMoney);
  stored.SetRetireCOLA(2.755);
  stored.SetLumpSumAge(64);
  stored.SetAlwaysReportHighIncome(false);
  TMemIniFile ini;
  stored.SaveSettings(ini);
  const std::string before = ini.SaveToText();
  for (bool defaults : {false, true}) {
    SCOPED_TRACE(defaults);
    TMemIniFile text;
    if (!defaults) text.LoadFromText(before);
    TSetupSocialSecurity setup;
    setup.LoadSettings(text);
    TMemIniFile expected;
    setup.SaveSettings(expected);
    TShownPage shown(setup);
    shown.Page.curCustomCOLA()->PostEditValue();  // the focus left it unchanged
    shown.Page.txtRetireCOLA()->PostEditValue();
    shown.Page.SaveSettings();
    TMemIniFile after;
    setup.SaveSettings(after);
    EXPECT_EQ(after.SaveToText(), expected.SaveToText());
  }
}

TEST(SetupSocialSecurity, TheCOLAMethodDecidesWhichRowsShow) {
  TSetupSocialSecurity setup;
  TShownPage shown(setup);
  TfrmSetupSS& page = shown.Page;
  EXPECT_FALSE(page.lciCustomCOLA()->isVisible());
  EXPECT_TRUE(page.lciDefaultSSInflation()->isVisible());
  EXPECT_EQ(page.lliDefaultSSInflation()->text().toStdString(),
            FormatFloat("0.####", TSSEstimator::Avg10YearCOLA()) + "%");
  ASSERT_EQ(page.icbSSCOLAMethod()->count(), 5);
  EXPECT_EQ(page.icbSSCOLAMethod()->itemText(3).toStdString(), "No Inflation");
  EXPECT_EQ(page.icbScenarioFrequency()->itemText(4).toStdString(), "Annually");

  page.icbSSCOLAMethod()->SetValue(static_cast<int>(ssim30YearAvg));
  EXPECT_EQ(page.lliDefaultSSInflation()->text().toStdString(),
            FormatFloat("0.####", TSSEstimator::Avg30YearCOLA()) + "%");
  page.icbSSCOLAMethod()->SetValue(static_cast<int>(ssimZero));
  EXPECT_FALSE(page.lciDefaultSSInflation()->isVisible());
  EXPECT_FALSE(page.lciCustomCOLA()->isVisible());
  page.icbSSCOLAMethod()->SetValue(static_cast<int>(ssimCustom));
  EXPECT_FALSE(page.lciDefaultSSInflation()->isVisible());
  EXPECT_TRUE(page.lciCustomCOLA()->isVisible());
  page.icbSSCOLAMethod()->setCurrentIndex(-1);  // an empty combo counts as the 20-year average
  EXPECT_TRUE(page.lciDefaultSSInflation()->isVisible());
  EXPECT_EQ(page.lliDefaultSSInflation()->text().toStdString(),
            FormatFloat("0.####", TSSEstimator::Avg20YearCOLA()) + "%");
  page.SaveSettings();
  EXPECT_EQ(setup.COLAMethod(), ssim20YearAvg);
}

TEST(SetupSocialSecurity, LumpSumShowsOnlyTheRateOfReturnAndSaves2) {
  TSetupSocialSecurity setup;
  TShownPage shown(setup);
  TfrmSetupSS& page = shown.Page;
  EXPECT_TRUE(page.rbtnNone()->isChecked());
  EXPECT_FALSE(page.grpTimeValue()->isVisible());
  EXPECT_FALSE(page.grpLumpSum()->isVisible());
  page.rbtnLumpSum()->click();
  EXPECT_TRUE(page.grpLumpSum()->isVisible());
  EXPECT_TRUE(page.txtRetireROR()->isVisible());
  EXPECT_FALSE(page.txtRetireCOLA()->isVisible());
  EXPECT_FALSE(page.spnLumpSumAge()->isVisible());  // kept, not edited here
  page.txtRetireROR()->setText("6.5");
  EXPECT_TRUE(page.txtRetireROR()->PostEditValue());
  page.SaveSettings();
  EXPECT_EQ(setup.CalcAnalysis(), sscaLumpSumInvestment);
  EXPECT_DOUBLE_EQ(setup.RetireROR(), 6.5);
  TMemIniFile ini;
  setup.SaveSettings(ini);
  EXPECT_EQ(ini.ReadInteger("SocialSecurity", "CalcAnalysis", -1), 2);
  page.rbtnTimeValue()->click();
  EXPECT_TRUE(page.grpTimeValue()->isVisible());
  EXPECT_FALSE(page.grpLumpSum()->isVisible());
}

TEST(SetupSocialSecurity, ACustomCOLAAboveFourIsRefusedWithTheRangeText) {
  TSetupSocialSecurity setup;
  setup.SetCOLAMethod(ssimCustom);
  setup.SetCustomCOLA(1.5);
  TShownPage shown(setup);
  kui::CurrencyEdit* edit = shown.Page.curCustomCOLA();
  EXPECT_EQ(edit->text().toStdString(), "1.50%");
  edit->SetErrorHintMode(true);
  EXPECT_TRUE(edit->PostEditValue());  // its own percent sign reads back
  EXPECT_TRUE(edit->ErrorHint().isEmpty());
  edit->setText("5");
  EXPECT_FALSE(edit->PostEditValue());
  EXPECT_EQ(edit->ErrorHint().toStdString(),
            "The value entered (\"5.00%\") is outside of the permitted range (between 0.00% and 4.00%). "
            "The value has been reset to the previous value.");
  EXPECT_EQ(edit->Value(), Currency(1.5));
  shown.Page.txtRetireCOLA()->SetErrorHintMode(true);
  shown.Page.txtRetireCOLA()->setText("13");
  EXPECT_FALSE(shown.Page.txtRetireCOLA()->PostEditValue());
  shown.Page.SaveSettings();
  EXPECT_DOUBLE_EQ(setup.CustomCOLA(), 1.5);
  EXPECT_DOUBLE_EQ(setup.RetireCOLA(), 3);
}

TEST(SetupSocialSecurity, TheCaptionAndAGrabShowTheFourGroups) {
  TSetupSocialSecurity setup;
  TShownPage shown(setup);
  TfrmSetupSS& page = shown.Page;
  EXPECT_EQ(page.lliAddCalcDescrip()->text().toStdString(),
            "WQH will calculate the total income for each scenario. To consider the time-value of money, select an "
            "option below.");
  EXPECT_EQ(TfrmSetupSS::Class().ClassCalculatorName(), "Social Security Timing");
  EXPECT_EQ(page.chkAlwaysReportHighIncomeSource()->text().toStdString(),
            "In Report, Always Include the Highest Income Option (as Defined Below)");
  EXPECT_TRUE(page.chkAlwaysReportHighIncomeSource()->isChecked());
  const std::vector<std::pair<QGroupBox*, const char*>> groups = {
      {page.grpCOLA(), "Social Security Cost of Living Adjustment"},
      {page.grpScenarios(), "Generating Scenarios"},
      {page.grpReports(), "Reports"},
      {page.grpAnalysis(), "Additional Calculation Analysis"}};
  int lastY = -1;
  for (auto [group, title] : groups) {
    EXPECT_TRUE(group->isVisible()) << title;
    EXPECT_EQ(group->title().toStdString(), title);
    EXPECT_GT(group->y(), lastY) << title;  // top to bottom
    lastY = group->y();
  }
  RegisterSocialSecuritySetupForm();
  EXPECT_EQ(FindSetupFormClass("TfrmSetupSS"), &TfrmSetupSS::Class());
  QDir().mkpath(kivu::test::ArtifactsFolder());
  const QPixmap shot = page.grab();
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString(kivu::test::ArtifactsFolder()) + "/setup_social_security.png"));
}

}  // namespace
}  // namespace kivu
