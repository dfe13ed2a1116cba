#pragma once
// The "Gap Analysis:Pension Max" settings page over the "PensionMax"
// settings: the chart colours, the report disclaimer and the names and
// display choices of the Pension Max calculator.
#include <array>

#include "ui/framework/setup_form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace kivu {
namespace kui {
class ColorBox;
class ImageComboBox;
}  // namespace kui

class TPensionMaxConfig;

class TfrmSetupPensionMax : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmSetupPensionMax(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Gap Analysis:Pension Max"; }
  static bool ClassRequiresDB() { return false; }
  static constexpr int kHelpContext = 56000;
  static const TSetupFormClass& Class();

  void SetSetup(TPensionMaxConfig* aSetup) { FSetup = aSetup; }
  void LoadSettings() override;
  void SaveSettings() override;

  bool Changed() const { return FChanged; }
  QTabWidget* Tabs() const { return FTabs; }
  // The seven cash-flow colours, then the three cost-of-option colours.
  const std::array<kui::ColorBox*, 10>& ColorBoxes() const { return FColors; }
  QPushButton* btnAssignDefaultColors() const { return FDefaultColors; }
  QCheckBox* chkUseCustomDisclaimer() const { return FUseCustom; }
  QLineEdit* edtDisclaimerHeader() const { return FHeader; }
  QTextEdit* redDisclaimer() const { return FDisclaimer; }
  QPushButton* btnAssignDefaultDisclaimer() const { return FDefaultDisclaimer; }
  kui::ImageComboBox* icbPensionMaxName() const { return FPensionMaxName; }
  kui::ImageComboBox* icbReserveFundName() const { return FReserveName; }
  kui::ImageComboBox* icbGridCashFlowIncomeType() const { return FGridIncomeType; }
  QCheckBox* chkAlwaysAllowReports() const { return FAlwaysAllow; }

private:
  TPensionMaxConfig* Setup() const;
  void MarkChanged();
  void UpdateDisclaimerEnabling();

  TPensionMaxConfig* FSetup = nullptr;
  bool FLoading = false;
  bool FChanged = false;
  QTabWidget* FTabs = nullptr;
  std::array<kui::ColorBox*, 10> FColors{};
  QPushButton *FDefaultColors = nullptr, *FDefaultDisclaimer = nullptr;
  QCheckBox *FUseCustom = nullptr, *FAlwaysAllow = nullptr;
  QLineEdit* FHeader = nullptr;
  QTextEdit* FDisclaimer = nullptr;
  kui::ImageComboBox *FPensionMaxName = nullptr, *FReserveName = nullptr, *FGridIncomeType = nullptr;
};

}  // namespace kivu
