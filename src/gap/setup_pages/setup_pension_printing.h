#pragma once
// "Gap Analysis:Printing": the report caption, the order and vertical
// layout of the client data and calculation overview report, separate pages
// for data and calculations, the one-chart Retirement Solutions report and
// whether the retirement-years charts share a page.
#include "ui/framework/setup_form.h"

class QCheckBox;
class QRadioButton;

namespace kivu {

class TPensionConfig;
namespace kui {
class ImageComboBox;
}

class TfrmSetupPensionPrinting : public TfrmSetupBase {
  Q_OBJECT
public:
  static constexpr int kHelpContext = 1151;

  explicit TfrmSetupPensionPrinting(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Gap Analysis:Printing"; }
  static bool ClassRequiresDB() { return false; }
  static const TSetupFormClass& Class();

  // The values go to the gap settings only; no open window needs to hear of them.
  void LoadSettings() override;
  void SaveSettings() override;

  kui::ImageComboBox* icbReportCaption() const { return FReportCaption; }
  kui::ImageComboBox* icbReportOrder() const { return FReportOrder; }
  kui::ImageComboBox* icbReportVertLayout() const { return FReportVertLayout; }
  QCheckBox* lcbPrintDataAndCalcsOnSeparatePages() const { return FSeparatePages; }
  QCheckBox* lcbAllowSavingsSolutionOnceChartReport() const { return FOneChartReport; }
  QRadioButton* lrbRetireYearChartsOnePage() const { return FChartsOnePage; }
  QRadioButton* lrbRetireYearChartsSeparatePages() const { return FChartsSeparatePages; }

private:
  TPensionConfig* FPensionConfig = nullptr;
  kui::ImageComboBox *FReportCaption, *FReportOrder, *FReportVertLayout;
  QCheckBox *FSeparatePages, *FOneChartReport;
  QRadioButton *FChartsOnePage, *FChartsSeparatePages;
};

}  // namespace kivu
