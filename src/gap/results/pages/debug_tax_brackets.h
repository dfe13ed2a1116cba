#pragma once
// The debug page "Tax Tier Grid": for every projection year, the income of
// each tax bracket tier of the tax-wise projection before tax, after tax or
// the taxes paid on it, one column per tier with its footer total.
#include <memory>

#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/results/tax_tier_grid_ds.h"

class QRadioButton;
class QVBoxLayout;

namespace kivu {

namespace kui {
class GridModel;
class GridView;
}  // namespace kui

class TfrmDBCalcDebugTaxBrackets : public TfrmDBCalcBaseFrame {
  Q_OBJECT
public:
  TfrmDBCalcDebugTaxBrackets(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                             TdmDBCalcs* aPenCalcs);
  ~TfrmDBCalcDebugTaxBrackets() override;

  static int ClassPageOrder() { return 1000; }
  static std::string ClassDescrip() { return "Grid of Tax Tiers"; }
  static std::string ClassPageName() { return "Tax Tier Grid"; }
  static TGapPageType ClassPageType() { return gptDebugTaxBrackets; }
  static std::string CalcReportPageName() { return "TaxTierGrid"; }
  static std::string ImageBaseName(TCalcImageSize) { return "DEBUG"; }
  static bool ClassDebugPage() { return true; }
  static bool ClassAdvancedOnly() { return true; }
  static bool GetShowPage(TClientSpouse aCS, TPensionActionState aState, const TRetireCalcs* aCalcs);
  static const TDBCalcFrameClass& Class();
  const TDBCalcFrameClass& PageClass() const override { return Class(); }

  void UpdateDisplay(TPensionActionState aState) override;
  bool GetReportGraphic(TKIVUReportGraphic&) override { return false; }

  kui::GridView* btvTiers() const { return FView; }
  QRadioButton* rbtnPreTaxIncome() const { return FPreTax; }
  QRadioButton* rbtnAfterTaxIncome() const { return FAfterTax; }
  QRadioButton* rbtnTaxesPaid() const { return FTaxesPaid; }
  const TTaxTierGridDataSource& Data() const { return *FdsData; }

private:
  // A fresh grid with the "Year" column and one column per tier.
  void RebuildGrid(const TTaxBracketTiers& aTiers);

  std::unique_ptr<TTaxTierGridDataSource> FdsData;
  std::unique_ptr<kui::GridModel> FModel;
  kui::GridView* FView = nullptr;
  QVBoxLayout* FGridLayout = nullptr;
  QRadioButton* FPreTax = nullptr;
  QRadioButton* FAfterTax = nullptr;
  QRadioButton* FTaxesPaid = nullptr;
};

void RegisterDebugTaxBracketsPage();

}  // namespace kivu
