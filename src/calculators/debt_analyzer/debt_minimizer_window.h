#pragma once
// The debt analyzer's window: the client's plan account, loan terms and
// debts on "Data"; the current and proposed plans compared on "Calculations".
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/calculate_form.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QPushButton;

namespace kivu {

class TDebtMinimizer;
class TdmDebtMinimizer;
class TDebtMinimizerReportData;

class TfrmDebtMinimizer : public TCalculateForm {
  Q_OBJECT
public:
  explicit TfrmDebtMinimizer(QWidget* aOwner = nullptr);
  ~TfrmDebtMinimizer() override;
  static const TCalculateFormClass& Class();

  static std::string ClassGetName() { return "Debt Analyzer"; }
  static std::string ClassGetShortName() { return "Debt Analyzer"; }
  static std::string ClassCalcDescription() {
    return "Illustrate paying off high-interest credit card debt with a loan from a qualified plan.";
  }
  static TKIVUCalcType ClassCalcType() { return tctDebtMin; }
  static int ClassCalculatorOrder() { return 1900; }
  static std::string ClassKeyTip() { return "DA"; }
  static std::string ClassResourceName() { return "DEBTMIN"; }

  void LoadClient(bool& aContinue) override;
  void SaveClient() override;
  bool DataChanged() const override;
  void SetupDataChanged(const TSetupChangedDataSet& aChanged) override;
  bool HasCapture() const override { return true; }

  std::string ReportType() const override { return "DebtMin"; }
  std::string CoverTitle() const override { return "Debt Analysis Report"; }
  std::string DefaultReportIds() const override { return "1257"; }
  bool PrintAvailable() const override;
  void GetReportInfo(TKIVUCalculatorReports& aReports) override;
  TKIVUReportEnabled GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                     std::string& aReportName, std::vector<std::string>& aProperties) override;
  void RequestPrint(QObject* aSender) override { (void)aSender; }
  bool PreparePrint() override;
  void AddReportPipelines(report::PipelineSet& aPipelines) override;
  void GetReportGraphics(TKIVUReportGraphics& aRGL) override { (void)aRGL; }

  // The plan name put into every caption that names the plan account.
  void ApplyPlanName();
  const std::string& PlanName() const { return FPlanName; }

  TDebtMinimizer& Model() const { return *FModel; }
  TdmDebtMinimizer& Data() const { return *FData; }
  QTabWidget* Tabs() const { return FTabs; }
  QSpinBox* PayPerYearEdit() const { return FPayPerYear; }
  QSpinBox* DepPerYearEdit() const { return FDepPerYear; }
  QDoubleSpinBox* Editor(const std::string& aField) const;
  QTableWidget* DebtsGrid() const { return FDebts; }
  QTableWidget* ActionsGrid() const { return FActions; }
  QLabel* OverviewValue(const std::string& aName) const;
  QPushButton* AddDebtButton() const { return FAddDebt; }
  // The captions that carry the plan name, for the settings-change check.
  std::vector<std::string> PlanCaptions() const;
  bool CalculationsEnabled() const;
  void UpdateEnabling();
  // The Calculations tab's overview from the model's last run.
  void ShowResults();

private:
  void FillControls();
  void FillDebts();
  void FieldEdited(const std::string& aField, double aValue);
  void PayPerYearEdited();
  void DebtCellEdited(int aRow, int aColumn);
  void TypeChosen(int aRow, int aIndex);

  std::unique_ptr<TDebtMinimizer> FModel;
  std::unique_ptr<TdmDebtMinimizer> FData;
  std::unique_ptr<TDebtMinimizerReportData> FReport;
  std::string FPlanName;
  int FConfigToken = 0;
  int FLoading = 0;
  int FRememberedPayPerYear = 12;
  QTabWidget* FTabs = nullptr;
  QSpinBox* FPayPerYear = nullptr;
  QSpinBox* FDepPerYear = nullptr;
  QCheckBox* FCurrentLoan = nullptr;
  std::vector<std::pair<std::string, QDoubleSpinBox*>> FEditors;
  std::vector<std::pair<QLabel*, std::string>> FPlanLabels;  // caption templates with "403(b)"
  QLabel* FPercentCaption = nullptr;
  QTableWidget* FDebts = nullptr;
  QTableWidget* FActions = nullptr;
  QPushButton* FAddDebt = nullptr;
  QPushButton* FDeleteDebt = nullptr;
  std::vector<std::pair<std::string, QLabel*>> FOverview;
};

}  // namespace kivu
