#pragma once
// The 72(t) calculator window: the inputs of the client's 72(t) record on
// top, the three results below them, and the result pages in tabs.
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/calculate_form.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QGroupBox;

namespace kivu {

class T72tSetup;
class TSeventy2Calc;
class Tdm72t;
class Tframe72TBaseCalc;
class T72tReportData;

namespace kui {
class CurrencyEdit;
class DateEdit;
class SpinEdit;
class Timer;
}  // namespace kui

class TfrmChild72t : public TCalculateForm {
  Q_OBJECT
public:
  explicit TfrmChild72t(QWidget* aOwner);
  ~TfrmChild72t() override;

  static std::string ClassGetName() { return "72(t)"; }
  static std::string ClassGetShortName() { return "72(t)"; }
  static std::string ClassKeyTip() { return "7"; }
  static std::string ClassCalcDescription() {
    return "Calculate allowable pre-59\u00BD distributions without penalty from a qualified plan.";
  }
  static std::string ClassResourceName() { return "72T"; }
  static int ClassGetShortCut();
  static int ClassCalculatorOrder() { return 1000; }
  static TKIVUCalcType ClassCalcType() { return tct72t; }
  static const TCalculateFormClass& Class();

  void LoadClient(bool& aContinue) override;
  void SaveClient() override;
  bool DataChanged() const override;
  std::string DefaultSetup() const override { return "72(t)"; }
  bool HasCapture() const override { return true; }
  void GetCapture(kui::TCaptureList& aCapture) override;
  void SkinChanged() override;

  std::string ReportType() const override { return "72T"; }
  std::string CoverTitle() const override { return "72(t) Report"; }
  std::string DefaultReportIds() const override { return "1152"; }
  void GetReportInfo(TKIVUCalculatorReports& aReports) override;
  TKIVUReportEnabled GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                     std::string& aReportName, std::vector<std::string>& aProperties) override;
  void RequestPrint(QObject* aSender) override { (void)aSender; }
  bool PreparePrint() override;
  void AddReportPipelines(report::PipelineSet& aPipelines) override;
  void GetReportGraphics(TKIVUReportGraphics& aGraphics) override;

  // The model's inputs from the record, and every result shown again.
  void RefreshDisplay();
  // "Get Current Rate": the list's rate, fetching the list first when it
  // has none for the two months before this one.
  void GetCurrentRate();
  // The rate list from the rate service; a failure is shown and leaves the
  // list as it was.
  void UpdateRatesFromService();

  Tdm72t& Record() const { return *FRecord; }
  T72tReportData& ReportData() const { return *FReport; }
  TSeventy2Calc& Calcs() const { return *FCalcs; }
  const std::vector<Tframe72TBaseCalc*>& Pages() const { return FPages; }
  QTabWidget& PageTabs() const { return *FTabs; }
  kui::DateEdit& DOBEdit() const { return *FDOB; }
  kui::SpinEdit& IntRateEdit() const { return *FIntRate; }
  kui::CurrencyEdit& ActValueEdit() const { return *FActValue; }
  kui::CurrencyEdit& DistValueEdit() const { return *FDistValue; }
  kui::CurrencyEdit& IncomeEdit() const { return *FIncome; }
  QRadioButton& IncomeMethod() const { return *FIncomeMethod; }
  QRadioButton& BalanceMethod() const { return *FBalanceMethod; }
  QPushButton& GetRateButton() const { return *FGetRate; }
  // The shown result of a caption ("Annuity Factor", "Life Expectancy",
  // "Annuitization", "Amortization", "Divided by Life Expectancy").
  QString ResultText(const QString& aCaption) const;

private:
  void BuildInputPanel();
  void CreatePages();
  void TransferInputs();
  void FillEditors();
  void EditorLeft(QWidget* aEditor);
  void MethodClicked(bool aBalance);
  TDateTime ClientDOB() const;

  T72tSetup* FSetup = nullptr;
  std::unique_ptr<Tdm72t> FRecord;
  std::unique_ptr<TSeventy2Calc> FCalcs;
  std::unique_ptr<T72tReportData> FReport;
  std::vector<Tframe72TBaseCalc*> FPages;  // owned by their tabs
  kui::Timer* FDisplayTimer = nullptr;
  bool FLoading = false;

  kui::DateEdit* FDOB = nullptr;
  kui::SpinEdit* FIntRate = nullptr;
  QPushButton* FGetRate = nullptr;
  QLabel* FLink = nullptr;
  QRadioButton* FIncomeMethod = nullptr;
  QRadioButton* FBalanceMethod = nullptr;
  kui::CurrencyEdit* FActValue = nullptr;
  kui::CurrencyEdit* FDistValue = nullptr;
  kui::CurrencyEdit* FIncome = nullptr;
  QWidget* FActValueRow = nullptr;
  QWidget* FDistValueRow = nullptr;
  QWidget* FIncomeRow = nullptr;
  QLabel* FCalcHeader = nullptr;
  std::vector<std::pair<QString, QLabel*>> FResults;
  QTabWidget* FTabs = nullptr;
};

}  // namespace kivu
