#include "gap/setup_pages/setup_pension_printing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gap_core/settings/gap_settings_enums.h"
#include "gap_core/settings/pension_config.h"
#include "gap/setup_pages/setup_page_rows.h"
#include "settings/config.h"
#include "ui/framework/choice_controls.h"

namespace kivu {

namespace {

template <size_t N>
kui::ImageComboBox* NewNameCombo(const char* aName, const std::array<std::string, N>& aNames, int aWidth) {
  auto* combo = new kui::ImageComboBox;
  combo->setObjectName(QString::fromUtf8(aName));
  for (size_t i = 0; i < N; ++i) combo->AddImageItem(static_cast<int>(i), QString::fromStdString(aNames[i]));
  combo->setFixedWidth(aWidth);
  return combo;
}

}  // namespace

TfrmSetupPensionPrinting::TfrmSetupPensionPrinting(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setProperty("helpContext", kHelpContext);
  if (TConfig* config = GetConfig()) FPensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
  auto* base = new QVBoxLayout(this);
  QGroupBox* printing = NewSetupGroup("lgPrinting", "Printing");
  FReportCaption = NewNameCombo("icbReportCaption", PensionReportCaptionNames, 185);
  AddSetupRow(printing->layout(), "lciReportCaption", "Caption on Reports", FReportCaption);
  FReportOrder = NewNameCombo("icbReportOrder", PensionMainReportOrderNames, 137);
  // A label shows a single ampersand as it stands.
  AddSetupRow(printing->layout(), "lciReportOrder", "Order for \"Client Data & Calculation Overview\" Report",
              FReportOrder);
  FSeparatePages = new QCheckBox("Print Calculations and Data on Separate Pages");
  FSeparatePages->setObjectName("lcbPrintDataAndCalcsOnSeparatePages");
  printing->layout()->addWidget(FSeparatePages);
  FReportVertLayout = NewNameCombo("icbReportVertLayout", GapReportVertLayoutNames, 137);
  AddSetupRow(printing->layout(), "lciReportVertLayout",
              "\"Client Data & Calculation Overview\" Report Vertical Layout", FReportVertLayout);
  FOneChartReport = new QCheckBox("Include \"Retirement Solutions - One Chart\" Report");
  FOneChartReport->setObjectName("lcbAllowSavingsSolutionOnceChartReport");
  printing->layout()->addWidget(FOneChartReport);
  base->addWidget(printing);

  QGroupBox* charts = NewSetupGroup("lgRetireYearsChart", "Retirement Years Chart Report");
  FChartsOnePage = new QRadioButton("Show Income and Balance Charts on One Page");
  FChartsOnePage->setObjectName("lrbRetireYearChartsOnePage");
  FChartsSeparatePages = new QRadioButton("Show Income and Balance Charts on Separate Pages");
  FChartsSeparatePages->setObjectName("lrbRetireYearChartsSeparatePages");
  auto* group = new QButtonGroup(this);
  group->addButton(FChartsOnePage);
  group->addButton(FChartsSeparatePages);
  charts->layout()->addWidget(FChartsOnePage);
  charts->layout()->addWidget(FChartsSeparatePages);
  base->addWidget(charts);
  base->addStretch();
}

const TSetupFormClass& TfrmSetupPensionPrinting::Class() {
  static const TSetupFormClassOf<TfrmSetupPensionPrinting> c("TfrmSetupPensionPrinting");
  return c;
}

void TfrmSetupPensionPrinting::LoadSettings() {
  if (!FPensionConfig) return;
  FReportCaption->SetValue(static_cast<int>(FPensionConfig->ReportCaption()));
  FReportOrder->SetValue(static_cast<int>(FPensionConfig->MainReportOrder()));
  FReportVertLayout->SetValue(static_cast<int>(FPensionConfig->ReportVerticalLayout()));
  FSeparatePages->setChecked(FPensionConfig->PrintDataAndCalcsOnSeparatePages());
  FOneChartReport->setChecked(FPensionConfig->AllowSavingsSolutionsOneChartReport());
  FChartsOnePage->setChecked(!FPensionConfig->RetireYearsChartsFullPage());
  FChartsSeparatePages->setChecked(FPensionConfig->RetireYearsChartsFullPage());
}

void TfrmSetupPensionPrinting::SaveSettings() {
  if (!FPensionConfig) return;
  FPensionConfig->SetReportCaption(
      static_cast<TPensionReportCaption>(SetupComboValue(FReportCaption, FPensionConfig->ReportCaption())));
  FPensionConfig->SetMainReportOrder(
      static_cast<TPensionMainReportOrder>(SetupComboValue(FReportOrder, FPensionConfig->MainReportOrder())));
  FPensionConfig->SetReportVerticalLayout(
      static_cast<TGapReportVertLayout>(SetupComboValue(FReportVertLayout, FPensionConfig->ReportVerticalLayout())));
  FPensionConfig->SetPrintDataAndCalcsOnSeparatePages(FSeparatePages->isChecked());
  FPensionConfig->SetAllowSavingsSolutionsOneChartReport(FOneChartReport->isChecked());
  FPensionConfig->SetRetireYearsChartsFullPage(FChartsSeparatePages->isChecked());
}

}  // namespace kivu
