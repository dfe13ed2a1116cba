#pragma once
// The income tool ("Incomes"): the level of the income need, or the
// percent-of-income values of a percent model, and the cost-of-living
// adjustments before and during retirement. The tax threshold tool: the
// bracket up to which the tax-wise distribution draws taxable money.
#include <array>

#include "gap/scenarios/frames/quick_change_base.h"
#include "gap_core/scenarios/quick_income_rules.h"

class QGroupBox;
class QLabel;

namespace kivu {

class TframeGAQuickChangeIncomes : public TframeGAQuickChangeBase {
  Q_OBJECT
public:
  TframeGAQuickChangeIncomes(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs);
  static const TframeGAQuickChangeBaseClass& Class();
  const TframeGAQuickChangeBaseClass& ToolClass() const override { return Class(); }
  static std::string ClassHeader(TRetireCalcs*) { return "Incomes"; }
  static bool ClassIsVisible(TRetireCalcs*) { return true; }
  static int ClassSortOrder() { return 250; }
  std::string GetCaption() override { return "Retirement Income"; }

  void UpdateControls() override;
  void UpdateLabels() override;
  kui::TrackBar* Slider(TGQCIncomeDataType aType) const { return FSliders[aType]; }
  QWidget* Item(TGQCIncomeDataType aType) const { return FItems[aType]; }
  QWidget* PercentModelEditors() const { return FlgPercentModelEditors; }

private:
  std::array<kui::TrackBar*, 6> FSliders{};
  std::array<QWidget*, 6> FItems{};
  QWidget* FlgPercentModelEditors;
  TGQCIncomeDataTypeSet FDataTypeChanged;
  bool FHasSpouse = false;
};

class TframeGAQuickChangeTaxThreshold : public TframeGAQuickChangeBase {
  Q_OBJECT
public:
  TframeGAQuickChangeTaxThreshold(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs);
  static const TframeGAQuickChangeBaseClass& Class();
  const TframeGAQuickChangeBaseClass& ToolClass() const override { return Class(); }
  static std::string ClassHeader(TRetireCalcs*) { return "Tax Distribution Threshold"; }
  static bool ClassIsVisible(TRetireCalcs* aCalcs) { return aCalcs && TaxThresholdApplies(*aCalcs); }
  static int ClassSortOrder() { return 600; }
  virtual bool ShowPositionHints() { return true; }

  void UpdateControls() override;
  void UpdateLabels() override;
  kui::TrackBar* Slider() const { return FtrkbrThreshold; }
  const TTaxThresholdTiers& Tiers() const { return FTiers; }

private:
  TTaxThresholdTiers FTiers;
  kui::TrackBar* FtrkbrThreshold;
  bool FMoved = false;
};

}  // namespace kivu
