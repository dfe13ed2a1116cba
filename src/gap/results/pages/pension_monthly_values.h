#pragma once
// The retirement values grid: one row per projection period (a year, an
// average month or a month) and, in bands, the row headers, the income
// need, every account's income and balance, the side fund and the totals;
// under a period row its budget items, taxation by account, tax brackets
// and transfers. The window maps the column plan of the core onto its view
// and keeps the value objects when only the period list changes.
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "gap_core/results/retire_grid_data_sources.h"
#include "gap_core/results/retire_grid_plan.h"
#include "gap_core/results/retire_grid_settings.h"
#include "ui/framework/base_form.h"
#include "ui/framework/de_styles.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QLabel;
class QMenu;
class QRadioButton;
class QVBoxLayout;

namespace kivu {

namespace kui {
class GridModel;
class GridView;
struct GridLevel;
}  // namespace kui

class TdmDBCalcs;
class TMemIniFile;
class TPensionConfig;
class TRetireCalcs;

class TfrmPensionMonthlyValues : public TKIVUBaseForm {
  Q_OBJECT
public:
  // The settings object "PENSION_CONFIG" and the settings text of the
  // settings root unless given; the grid's keys are read at creation and
  // written when it goes.
  TfrmPensionMonthlyValues(QWidget* aOwner, TdmDBCalcs* admCalcs, TRetireCalcs* aRetireCalcs,
                           TPensionConfig* aSetupPension = nullptr, TMemIniFile* aSettingsIni = nullptr);
  ~TfrmPensionMonthlyValues() override;

  // Rebuilds now while the grid shows; otherwise on the next showing.
  void DataChanged();
  bool DisplayActive() const { return FDisplayActive; }
  void SetDisplayActive(bool aValue);
  void UpdateGridValues();
  void UpdateMonthlyIncomeGrid();
  void UpdateDisplay();
  void UpdateVisibleColumns();

  kui::GridView* bndtblMonthlyValues() const { return FView; }
  QWidget* lctrlConfig() const { return FConfig; }
  QWidget* lctrlDebug() const { return FDebug; }
  QRadioButton* lrbAnnualTotals() const { return FAnnual; }
  QRadioButton* lrbMonthlyAvgs() const { return FMonthlyAvgs; }
  QRadioButton* lrbMonthly() const { return FMonthly; }
  QRadioButton* lrbTWDSPreTax() const { return FPreTax; }
  QRadioButton* ColumnMode(int aMode) const { return FColumnMode[aMode]; }
  QCheckBox* lcbShowFooterRow() const { return FShowFooter; }
  QCheckBox* lcbShowPennies() const { return FShowPennies; }
  QLabel* Warning() const { return FWarning; }
  QComboBox* cbFooterFont() const { return FFooterFont; }
  QSpinBox* spnFooterFontOffset() const { return FFooterOffset; }
  // The footer's font: the grid's, or with the offset while it is to look
  // different (always, or while the mouse is over a footer cell).
  void ApplyFooterFont(bool aDifferent);
  void SaveGridSettings();
  // The column colours and bold totals of the grid colour settings.
  void ApplyColumnHighlights();
  QCheckBox* lcbHighlightColumnsByType() const { return FHighlight; }
  QRadioButton* AgeOption(TRetireYearsGridRowHeaderAgeConfig aOption) const { return FAge[aOption]; }
  QCheckBox* lcbShowIncomeInOneColumn() const { return FNeedInOneColumn; }
  QComboBox* cbSpecialExpenses() const { return FSpecialExpenses; }
  // The style a column type's cells get; null while none is assigned.
  const kui::TGridStyle* StyleOf(TRetireGridColumnStyle aStyle) const;
  // The pop-up menu while a detail level is shown; null otherwise.
  QMenu* PopupMenu() const;
  const TRetireGridBaseColumns& GridColumns() const { return FGridColumns; }
  const TRetireGridPlan& Plan() const { return FPlan; }
  const TMonthlyValueDataSource& GridData() const { return *FGridRetireData; }
  // The money format of the main view's and the details' money columns.
  std::string MoneyFormat() const;

private:
  void CreateOptions();
  TRetireGridPlanOptions Options() const;
  TRetireGridDisplayValues ChosenDisplay() const;
  TRetireValuesTimePeriods* GetDisplayPeriods() const;
  void BuildView();
  void AddDetailLevels();
  void UpdateDetailLevels();
  void ApplyShowPennies();
  QString FooterText(int aColumn, double aSum) const;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
  TRetireGridSettings CurrentSettings() const;

  TPensionConfig* FSetupPension = nullptr;
  TMemIniFile* FSettingsIni = nullptr;
  TRetireGridSettings FSettings;
  TRetireCalcs* FRetireCalcs;
  TdmDBCalcs* FdmCalcs;
  TRetireGridBaseColumns FGridColumns;
  std::unique_ptr<TMonthlyValueDataSource> FGridRetireData;
  std::unique_ptr<TTaxBracketDataSource> FdsTaxBrackets;
  std::unique_ptr<TActTaxesDataSource> FdsActTaxes;
  std::unique_ptr<TActTransferDS> FdsActTransfers;
  std::unique_ptr<TMonthlyBudgetDataSource> FdsGridBudgetData;
  TRetireGridPlan FPlan;
  std::vector<std::string> FCaptions;
  std::vector<bool> FNoDist;
  std::unique_ptr<kui::GridModel> FModel;
  kui::GridView* FView = nullptr;
  QVBoxLayout* FGridLayout = nullptr;
  QMenu* FMenu = nullptr;
  bool FMenuAttached = false;
  bool FDisplayActive = false;
  bool FDirty = true;
  bool FFirstTime = true;
  int FLoading = 0;

  QWidget* FConfig = nullptr;
  QWidget* FDebug = nullptr;
  QRadioButton* FAnnual = nullptr;
  QRadioButton* FMonthlyAvgs = nullptr;
  QRadioButton* FMonthly = nullptr;
  QRadioButton* FAfterTax = nullptr;
  QRadioButton* FPreTax = nullptr;
  QRadioButton* FColumnMode[3] = {};
  QCheckBox* FIncludeExcess = nullptr;
  QCheckBox* FTotalIncome = nullptr;
  QCheckBox* FPercentTaxed = nullptr;
  QCheckBox* FShowFooter = nullptr;
  QCheckBox* FShowPennies = nullptr;
  QLabel* FWarning = nullptr;
  QComboBox* FFooterFont = nullptr;
  QSpinBox* FFooterOffset = nullptr;
  QCheckBox* FFooterBold = nullptr;
  QCheckBox* FHighlight = nullptr;
  QCheckBox* FShowDate = nullptr;
  QRadioButton* FAge[4] = {};
  QCheckBox* FNeedInOneColumn = nullptr;
  QComboBox* FSpecialExpenses = nullptr;
  // The row-header choices into "PENSION_CONFIG", the special-expense
  // entries offered anew, and the grid rebuilt.
  void RowHeaderOptionChanged();
  void FillSpecialExpenseChoices();
  std::array<kui::TGridStyle, rgcsShortfall + 1> FStyles{};
  std::array<bool, rgcsShortfall + 1> FStyleAssigned{};
};

}  // namespace kivu
