#pragma once
// The "Retirement Solutions" result page: for one factor at a time it charts
// the additional savings each alternative value of that factor would need;
// clicking a bar keeps that alternative in the client's data.
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/results/savings_solutions.h"
#include "gap_core/results/solution_descriptions.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSize;
class QSpinBox;

namespace kivu {

namespace kui::charts {
class Chart;
class ChartView;
}  // namespace kui::charts

class TdmDBCalcSavingsAnalysis;

class TfrmDBCalcSavingsAnalysis : public TfrmDBCalcBaseFrame {
  Q_OBJECT
public:
  TfrmDBCalcSavingsAnalysis(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                            TdmDBCalcs* aPenCalcs);
  ~TfrmDBCalcSavingsAnalysis() override;

  static int ClassPageOrder() { return 30; }
  static std::string ClassDescrip() {
    return "Instantly compare the need for additional monthly savings against various retirement options and "
           "hypotheticals.";
  }
  static std::string ClassPageName() { return "Retirement Solutions"; }
  static TGapPageType ClassPageType() { return gptSolutions; }
  static std::string CalcReportPageName() { return "Gap_SavingsAnalysis"; }
  static std::string ImageBaseName(TCalcImageSize) { return "PUZZLE"; }
  static const TDBCalcFrameClass& Class();
  const TDBCalcFrameClass& PageClass() const override { return Class(); }

  bool UsesDockSite() const override { return true; }
  bool HasCapture() const override { return true; }
  void GetCapture(TCaptureList& aCap) override;
  void AfterCreate() override;
  void SkinChanged() override;
  TRetireSavingsSolutionSet GetConfigurableControls(TValueSetFor aFilter) const override;
  TRetireSavingsSolution FocusedComparison() const override { return ActiveComparison(); }
  void UpdateDisplay(TPensionActionState aState) override;
  // The side-panel settings come back, "View 3-D" applied to the chart.
  void LoadSettings() override;
  bool GetReportGraphic(TKIVUReportGraphic& aRG) override;
  // Prepares one chart per person and printed factor, then puts the page
  // back on the comparison it showed.
  void BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) override;
  void AfterPrint(QObject* aSender) override;
  void AddReportPipelines(report::PipelineSet& aPipelines) override;
  bool ShowReport(const std::vector<std::string>& aProperties) override;
  TdmDBCalcSavingsAnalysis& PrintData() const { return *FdmCalcSA; }
  // A factor's paragraph for the person, variables resolved and the
  // savings-frequency phrases in lower case.
  std::string SolutionDescriptionFor(TRetireSavingsSolution aFactor, TClientSpouse aCS, bool aForPrinting) const;

  // The person the chart is for: the printed one during a print pass.
  TClientSpouse CurrentPerson() const { return FPrinting ? FcsPrinting : WorkingWith(); }
  // The selected factor, cvWaiting when the person's plan does not fit it.
  TRetireSavingsSolution ActiveComparison() const;
  void SetActiveComparison(TRetireSavingsSolution aFactor);
  void FillComparisonList();
  void UpdateSavingsChart(bool aPrinting);
  // A click on bar aIndex: keeps its alternative and reports the change.
  void SavingsBarClick(int aIndex);

  const std::vector<TSolutionAlternative>& Bars() const { return FBars; }
  kui::charts::Chart& SavingsChart() const;
  // Separates the chart's overlapping marks; answers whether any moved.
  bool SeparateMarks();
  // The factor a one-chart graphic name ("Gap_SavingsAnalysis_" and a
  // report suffix) asks for; none for another name.
  static std::optional<TRetireSavingsSolution> OneChartFactor(const std::string& aGraphicName);

private:
  TSolutionPersonPlan PersonPlan() const;
  bool WithTaxMethod() const;
  // The savings-frequency phrases of a person's texts.
  TSavingsFreqPhrases SavingsFreqFor(TClientSpouse aCS) const;
  bool PlanAndSavingsMode() const;
  // The options group is for the options chart, so it is usable only while
  // that chart is printed.
  void EnableDBOptionsGroup();
  // The "Comparisons to Print" box of the factor (kept in step with the
  // gap settings).
  bool PrintChecked(TRetireSavingsSolution aFactor) const;
  // What a chart on paper differs in: the legend below, one series in the
  // report style's title colour, the marks laid out apart at that size.
  void PrepareForPaper(kui::charts::Chart& aChart, const QSize& aSize);
  bool BarsClickable(TRetireSavingsSolution aFactor) const;

  QComboBox* FComparison = nullptr;
  kui::charts::ChartView* FChartView = nullptr;
  QLabel* FAddSavingsNote = nullptr;
  QCheckBox* FView3D = nullptr;
  QCheckBox* FEachBarColor = nullptr;
  QSpinBox* FDBMaxOptions = nullptr;
  QGroupBox* FDBOptionsGroup = nullptr;
  // The "Comparisons to Print" check boxes with their factor.
  struct TPrintItem {
    TRetireSavingsSolution ItemType;
    QCheckBox* CheckBox;
  };
  std::vector<TPrintItem> FPrintItems;
  std::vector<TSolutionAlternative> FBars;
  TRetireSavingsSolution FBarsFactor = cvWaiting;
  bool FPrinting = false;
  TClientSpouse FcsPrinting = csClient;
  int FLoading = 0;
  // Set during a print pass only.
  TSolutionPresentBars* FPresentBars = nullptr;
  std::unique_ptr<TdmDBCalcSavingsAnalysis> FdmCalcSA;
};

void RegisterSavingsAnalysisPage();

}  // namespace kivu
