#include "gap/setup_pages/setup_pension_printing.h"

#include <QCheckBox>
#include <QRadioButton>

#include "gap/setup_pages/gap_setup_page_fixture.h"
#include "ui/framework/choice_controls.h"

namespace kivu {
namespace {

using SetupPensionPrinting = test::GapSetupPageTest;

TEST_F(SetupPensionPrinting, TheChartsRadioButtonsFollowTheFullPageSwitch) {
  Pension().SetRetireYearsChartsFullPage(true);
  auto& page = Open<TfrmSetupPensionPrinting>("TfrmSetupPensionPrinting");
  EXPECT_TRUE(page.lrbRetireYearChartsSeparatePages()->isChecked());
  EXPECT_FALSE(page.lrbRetireYearChartsOnePage()->isChecked());
  EXPECT_EQ(page.lrbRetireYearChartsSeparatePages()->text().toStdString(),
            "Show Income and Balance Charts on Separate Pages");
  page.lrbRetireYearChartsOnePage()->click();
  EXPECT_FALSE(page.lrbRetireYearChartsSeparatePages()->isChecked());
  page.SaveSettings();
  EXPECT_FALSE(Pension().RetireYearsChartsFullPage());
  EXPECT_TRUE(Changed.Empty());
}

TEST_F(SetupPensionPrinting, TheChoicesStoreTheirOrdinalsAndComeBackWhenReopened) {
  {
    auto& page = Open<TfrmSetupPensionPrinting>("TfrmSetupPensionPrinting");
    ASSERT_EQ(page.icbReportCaption()->count(), 5);
    EXPECT_EQ(page.icbReportCaption()->itemText(4).toStdString(), "Retirement Income Plan");
    ASSERT_EQ(page.icbReportOrder()->count(), 2);
    ASSERT_EQ(page.icbReportVertLayout()->count(), 3);
    EXPECT_EQ(page.icbReportOrder()->currentText().toStdString(), "Data then Calcs");
    page.icbReportOrder()->setCurrentIndex(page.icbReportOrder()->findText("Calcs then Data"));
    page.icbReportVertLayout()->setCurrentIndex(page.icbReportVertLayout()->findText("Very Tight"));
    page.icbReportCaption()->setCurrentIndex(page.icbReportCaption()->findText("Federal Benefit Analysis"));
    page.lcbPrintDataAndCalcsOnSeparatePages()->setChecked(true);
    page.lcbAllowSavingsSolutionOnceChartReport()->setChecked(true);
    page.lrbRetireYearChartsSeparatePages()->click();
    page.SaveSettings();
  }
  EXPECT_EQ(Pension().MainReportOrder(), 1);
  EXPECT_EQ(Pension().ReportVerticalLayout(), 2);
  EXPECT_EQ(Pension().ReportCaption(), 3);
  const std::string text = Stored();
  CloseAll();
  Reopen(text);
  auto& page = Open<TfrmSetupPensionPrinting>("TfrmSetupPensionPrinting");
  EXPECT_EQ(page.icbReportOrder()->currentText().toStdString(), "Calcs then Data");
  EXPECT_EQ(page.icbReportVertLayout()->currentText().toStdString(), "Very Tight");
  EXPECT_EQ(page.icbReportCaption()->currentText().toStdString(), "Federal Benefit Analysis");
  EXPECT_TRUE(page.lcbPrintDataAndCalcsOnSeparatePages()->isChecked());
  EXPECT_TRUE(page.lcbAllowSavingsSolutionOnceChartReport()->isChecked());
  EXPECT_TRUE(page.lrbRetireYearChartsSeparatePages()->isChecked());
}

TEST_F(SetupPensionPrinting, OutOfRangeStoredChoicesShowTheDefaults) {
  Reopen("[Pension]\nMainReportOrder=7\nReportTitle=9\n[PENSION_CONFIG]\nReportVertLayout=7\n");
  auto& page = Open<TfrmSetupPensionPrinting>("TfrmSetupPensionPrinting");
  EXPECT_EQ(page.icbReportVertLayout()->currentText().toStdString(), "Normal");
  EXPECT_EQ(page.icbReportOrder()->currentText().toStdString(), "Data then Calcs");
  EXPECT_EQ(page.icbReportCaption()->currentText().toStdString(), "Gap Analysis Report");
}

}  // namespace
}  // namespace kivu
