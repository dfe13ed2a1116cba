#pragma once
// The "Gap Analysis:Chart Colors" settings page over the gap chart colours
// ("PensionSeriesClrs"): the colour method, a theme for each method and, for
// the theme "Custom", the colours themselves.
#include <array>
#include <utility>
#include <vector>

#include "gap_core/settings/gap_chart_config.h"
#include "ui/framework/setup_form.h"

class QMenu;
class QSpinBox;
class QCheckBox;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;

namespace kivu {
namespace kui {
class ColorBox;
class ImageComboBox;
}  // namespace kui

class TfrmPensionSeriesColors : public TfrmSetupBase {
  Q_OBJECT
public:
  // The TSP tab's funds in the order of its boxes.
  static constexpr std::array<TGapTSPFund, 17> kTSPFunds = {
      gtfG,    gtfF,    gtfC,    gtfS,    gtfI,    gtf2020, gtf2025, gtf2030, gtf2035,
      gtf2040, gtf2045, gtf2050, gtf2055, gtf2060, gtf2065, gtf2070, gtfIncome};
  // The "Standard Accounts" tab's colours in the order of their boxes.
  static constexpr std::array<TGapColorItem, 14> kStandardItems = {
      gciClientPension, gciClientRollover, gciClientRoth, gciClientSS,  gciClientFedSupp,
      gciSpousePension, gciSpouseRollover, gciSpouseRoth, gciSpouseSS,  gciSpouseFedSupp,
      gciIncomeNeed,    gciShortfall,      gciSideFund,   gciGroupedIncome};

  explicit TfrmPensionSeriesColors(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Gap Analysis:Chart Colors"; }
  static bool ClassRequiresDB() { return false; }
  static const TSetupFormClass& Class();

  void SetSetup(TGapChartConfig* aSetup) { FSetup = aSetup; }
  void LoadSettings() override;
  void SaveSettings() override;

  // "Assign Colors from Theme" of either method with the theme chosen.
  void AssignArrayTheme(TRetireActArrayColorTheme aTheme);
  void AssignActTheme(TRetireActColorTheme aTheme);
  // A cell of the colour-array grid, as the colour picker sets it.
  void SetArrayColor(int aRow, TColor aColor);
  void SetAccountPairColor(int aRow, int aColumn, TColor aColor);

  bool TabShown(QWidget* aTab) const;
  kui::ImageComboBox* icbColorMethod() const { return FMethod; }
  kui::ImageComboBox* icbArrayTheme() const { return FArrayTheme; }
  kui::ImageComboBox* icbActTheme() const { return FActTheme; }
  QToolButton* btnArrayAssign() const { return FArrayAssign; }
  QToolButton* btnActAssign() const { return FActAssign; }
  QTabWidget* Tabs() const { return FTabs; }
  QWidget* tabArray() const { return FTabArray; }
  QWidget* tabStandard() const { return FTabStandard; }
  QWidget* tabAccounts() const { return FTabAccounts; }
  QWidget* tabTSP() const { return FTabTSP; }
  QTableWidget* grdArray() const { return FArrayGrid; }
  QSpinBox* spnArrayCount() const { return FArrayCount; }
  QCheckBox* chkUsesOffsets() const { return FUsesOffsets; }
  QSpinBox* spnArrayTransparency() const { return FArrayTransparency; }
  QSpinBox* spnActTransparency() const { return FActTransparency; }
  QTableWidget* grdAccountPairs() const { return FPairGrid; }
  QSpinBox* spnPairCount() const { return FPairCount; }
  QSpinBox* spnColorsPerArray() const { return FColorsPerArray; }
  kui::ColorBox* clrArrayIncomeNeed() const { return FArrayIncomeNeed; }
  kui::ColorBox* clrArrayGroupedIncome() const { return FArrayGrouped; }
  kui::ColorBox* clrArrayShortfall() const { return FArrayShortfall; }
  const std::array<kui::ColorBox*, 14>& StandardBoxes() const { return FStandard; }
  const std::array<kui::ColorBox*, 17>& TSPBoxes() const { return FTSP; }
  const std::vector<TColor>& ArrayColors() const { return FArrayColors; }

private:
  TGapChartConfig* Setup() const;
  TRetireActColorMethod ChosenMethod() const;
  TRetireActArrayColorTheme ChosenArrayTheme() const;
  TRetireActColorTheme ChosenActTheme() const;
  void ShowArrayTheme(TRetireActArrayColorTheme aTheme, bool aCopyForCustom);
  void ShowActTheme(TRetireActColorTheme aTheme, bool aCopyForCustom);
  void FillArrayGrid();
  void FillPairGrid();
  void UpdateTabs();
  void UpdateEnabling();
  void Changed();

  TGapChartConfig* FSetup = nullptr;
  int FLoading = 0;
  std::vector<TColor> FArrayColors;
  std::vector<std::pair<TColor, TColor>> FPairs;
  kui::ImageComboBox *FMethod = nullptr, *FArrayTheme = nullptr, *FActTheme = nullptr;
  QToolButton *FArrayAssign = nullptr, *FActAssign = nullptr;
  QTabWidget* FTabs = nullptr;
  QWidget *FTabArray = nullptr, *FTabStandard = nullptr, *FTabAccounts = nullptr, *FTabTSP = nullptr;
  QWidget *FSpouseGroup = nullptr, *FPairGroup = nullptr;
  QTableWidget *FArrayGrid = nullptr, *FPairGrid = nullptr;
  QSpinBox *FArrayCount = nullptr, *FArrayTransparency = nullptr, *FActTransparency = nullptr;
  QSpinBox *FPairCount = nullptr, *FColorsPerArray = nullptr;
  QCheckBox* FUsesOffsets = nullptr;
  kui::ColorBox *FArrayIncomeNeed = nullptr, *FArrayGrouped = nullptr, *FArrayShortfall = nullptr;
  std::array<kui::ColorBox*, 14> FStandard{};
  std::array<kui::ColorBox*, 17> FTSP{};
};

}  // namespace kivu
