#pragma once
// The federal life insurance calculator of one person of the open client:
// the person's pay and retirement data, the elections (Basic with its
// reduction at 65, Options A, B and C with their multiples, reductions and
// dependents, years after retirement) stored through the FEGLI data module,
// the model run after every change, and its summary, years table, charts
// and error list.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "pension/federal/fegli.h"
#include "shared/rtl/currency.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace kivu {

namespace kui {
class GridView;
class GridModel;
namespace charts {
class Chart;
class ChartView;
}  // namespace charts
}  // namespace kui

class TDBAccess;
class TdmFEGLIData;
class TFEGILGridData;
class TfrmFEGLICodes;
class TGapChartConfig;
class TKIVUReportGraphic;
class TMemIniFile;
class TPensionConfig;
class TReportsSetup;
class TRetireCalcs;
class TRetirePersonBase;

class TframeFEGLICalculator : public QWidget {
  Q_OBJECT
public:
  struct TServices {
    TDBAccess* DB = nullptr;
    TMemIniFile* Settings = nullptr;  // the adviser's settings
    TPensionConfig* PensionSeutp = nullptr;
    TReportsSetup* ReportSetup = nullptr;
    TGapChartConfig* ChartColors = nullptr;
    std::function<std::int64_t(TClientSpouse)> PersonID;
    // The person's full name, for the titles of one person's report charts.
    std::function<std::string(TClientSpouse)> PersonName;
  };
  TframeFEGLICalculator(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TServices aServices);
  ~TframeFEGLICalculator() override;

  static bool FEGLIEligible(TClientSpouse aCS, const TRetireCalcs* aRetireCalcs);

  TClientSpouse ClientSpouse() const { return FClientSpouse; }
  void SetClientSpouse(TClientSpouse aValue);
  bool DataLoaded(TClientSpouse aCS) const { return FDataLoaded[aCS]; }
  void LoadData(bool aUpdateGUI);
  void SaveData() {}
  void UpdateDisplay();
  void UpdateCalcs();
  void UpdateSummary();
  // Worked out on a model of their own from the person's stored row: the
  // shown person and pending edits stay as they are.
  Currency CurrentCost(TClientSpouse aCS);
  Currency RetireMonthlyCost(TClientSpouse aCS);
  TFEGLIClass& FEGLICalcs() const { return *FFEGLICalcs; }
  int DisplayValues() const;
  void SetDisplayValues(int aValue);
  // A bare picture name draws the shown person's chart; one ending in
  // "_Client" or "_Spouse" draws that person's, from the person's stored
  // row, titled with the person's name.
  bool GetGraphic(TKIVUReportGraphic& aRG, bool aUseColorTheme);
  void SkinChanged();
  TdmFEGLIData& DataModule() const { return *FdmFEGLI; }
  std::function<void(TframeFEGLICalculator*)> OnAfterCalcs;

  // ---- the user's steps ----
  void ApplyFEGLICode(int aCodeIndex);
  TfrmFEGLICodes* ShowFEGLICodes();
  // Makes the dependents as many as aCount; asks before deleting a row
  // that holds data of the user's.
  void SetDependentCount(int aCount);
  // The years table exported through the save dialog; "" when none was written.
  QString ExportData();
  void RefreshChart(TFEGLIInsuranceValue aKind, bool aReportColors);
  // The chart of the kind over aYears, under aTitle.
  void RefreshChart(TFEGLIInsuranceValue aKind, bool aReportColors, const TFEGLIYears& aYears,
                    const std::string& aTitle);
  TFEGLIInsuranceValue CheckedChartKind() const;

  kui::charts::Chart& Chart() const;
  kui::GridView* Grid() const { return FGrid; }
  TFEGILGridData& GridData() const { return *FGridDataSource; }
  QTabWidget* ResultTabs() const { return FResultTabs; }
  QLabel* SummaryValue(int aTab, int aRow, int aColumn) const {
    return FSummaryValues[static_cast<std::size_t>(aTab)][static_cast<std::size_t>(aRow)][static_cast<std::size_t>(aColumn)];
  }
  QPlainTextEdit* ErrorMemo() const { return FErrors; }
  QTableWidget* DependentsGrid() const { return FDependentsGrid; }

private:
  TRetirePersonBase& Person(TClientSpouse aCS) const;
  void BuildInput(QWidget* aParent);
  void BuildResults(QWidget* aParent);
  void FillPersonLabels();
  void FillControlsFromRow();
  void FillDependentsGrid();
  void ElectionChanged(const char* aField, int aValue, bool aRecalcOnly = false);
  void WriteField(const char* aField, int aValue);
  void ApplyEnabling();
  void AssignCalcValues();
  void RefreshTable();
  void ModelFromStoredRow(TClientSpouse aCS, TFEGLIClass& aModel);
  void DependentEdited(int aRow, int aColumn);

  std::array<bool, 2> FDataLoaded{false, false};
  TClientSpouse FClientSpouse = csClient;
  std::unique_ptr<TdmFEGLIData> FdmFEGLI;
  int FLoading = 0;
  TRetireCalcs* FRetireCalcs;
  std::unique_ptr<TFEGILGridData> FGridDataSource;
  std::unique_ptr<TFEGLIClass> FFEGLICalcs;
  TfrmFEGLICodes* FfrmFEGLICodes = nullptr;
  TServices FServices;
  TPensionConfig* FPensionSeutp;
  TReportsSetup* FReportSetup;

  // personal data
  QLabel *FIllustrationFor, *FDOB, *FRetireAge, *FRetireMonth, *FPayPerYear, *FRaise, *FRaiseTimingCaption,
      *FRaiseTiming, *FIncomeCaption, *FIncome;
  QSpinBox* FYears;
  // elections
  QPushButton* FCodesButton;
  QCheckBox *FBasic, *FPostal, *FOptionA, *FOptionB, *FOptionC, *FOptionCSpouse;
  QComboBox *FBasicReduction, *FOptionBReduce, *FOptionCReduce;
  QSpinBox *FOptionBMulti, *FOptionBCount, *FOptionCMulti, *FOptionCCount;
  QPushButton* FDependents;
  QGroupBox* FDependentsPanel;
  QSpinBox* FDependentCount;
  QTableWidget* FDependentsGrid;
  // results
  QTabWidget* FResultTabs;
  QLabel *FYearsUntilRetire, *FRetireDate, *FRetireAgeValue;
  std::array<std::array<std::array<QLabel*, 3>, 5>, 2> FSummaryValues{};
  QComboBox* FDisplayValues;
  QCheckBox *FShowPremiumDetails, *FShowCoverageDetails, *FIncludeCoverageLine;
  kui::GridView* FGrid;
  std::unique_ptr<kui::GridModel> FGridModel;
  std::array<QRadioButton*, 3> FChartKinds{};
  kui::charts::ChartView* FChartView;
  QPlainTextEdit* FErrors;
};

}  // namespace kivu
