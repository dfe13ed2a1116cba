#pragma once
// "Gap Analysis:Calculator": which payout methods accounts may use, the
// Roth 401(k) distribution switch, indexing of contribution limits, the
// Quick Gap display options, hiding disabled tabs, the tax-wise maximum rate
// and what the scenario overview report includes.
#include <array>

#include "model/model_enums.h"
#include "ui/framework/setup_form.h"

class QCheckBox;
class QGroupBox;
class QWidget;

namespace kivu {

class TPensionConfig;
namespace kui {
class CheckListBox;
class SpinEdit;
}  // namespace kui

class TfrmSetupPension : public TfrmSetupBase {
  Q_OBJECT
public:
  static constexpr int kHelpContext = 1151;
  static constexpr int kMinTaxRate = 50;
  static constexpr int kMaxTaxRate = 90;

  explicit TfrmSetupPension(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Gap Analysis:Calculator"; }
  static bool ClassRequiresDB() { return false; }
  static const TSetupFormClass& Class();

  void LoadSettings() override;
  void SaveSettings() override;

  // The checked methods; every listed method when none is checked.
  TRetirePayoutMethodSet RetirePayoutMethods() const;

  kui::CheckListBox* clbxPayoutMethods() const { return FPayoutMethods; }
  QWidget* lgPayoutWarning() const { return FWarning; }
  QCheckBox* lcbRMDfrom401kRoth() const { return FRMDfrom401kRoth; }
  QCheckBox* lcbAllowGlidePaths() const { return FAllowGlidePaths; }
  QCheckBox* lcbIndexAnnualLimits() const { return FIndexAnnualLimits; }
  QCheckBox* lcbQGShowBothCOLAs() const { return FQGShowBothCOLAs; }
  QCheckBox* lcbQuickGapDBAlwaysShowAddFundsYOSPrompts() const { return FDBAlwaysShowPrompts; }
  QCheckBox* lcbQuickGapAlwaysShowCashActPayoutStartMethod() const { return FAlwaysShowStartMethod; }
  QCheckBox* lcbGapAnalysisHideTabesNotEnabled() const { return FHideTabs; }
  kui::SpinEdit* curTaxWiseMaxTaxRate() const { return FTaxRate; }
  // Additional monthly savings, lump sum today, lump sum at retirement,
  // first shortfall date, cash at life expectancy.
  QCheckBox* ScenarioItem(int aIndex) const { return FScenario[static_cast<size_t>(aIndex)]; }

private:
  void UpdateWarning();

  TPensionConfig* FConfig = nullptr;
  bool FLoading = false;
  kui::CheckListBox* FPayoutMethods;
  QWidget* FWarning;
  QCheckBox *FRMDfrom401kRoth, *FAllowGlidePaths, *FIndexAnnualLimits, *FQGShowBothCOLAs, *FDBAlwaysShowPrompts,
      *FAlwaysShowStartMethod, *FHideTabs;
  kui::SpinEdit* FTaxRate;
  std::array<QCheckBox*, 5> FScenario{};
};

}  // namespace kivu
