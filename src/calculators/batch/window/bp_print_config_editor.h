#pragma once
// TBatchProcPrintConfigEditor: the batch run's options on the print page:
// one file per client or several clients to a file, how many reports one
// file may hold, and whether the participant gap reports carry their
// background pages. The print page drops its option groups each time it
// lists the reports again, so the editor keeps the values itself and makes
// its controls anew in each PrepareLayout.
#include <QObject>
#include <QPointer>
#include <functional>

#include "calculators/batch/model/bp_layout_config.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace kivu {

class TBatchProcPrintConfigEditor : public QObject {
  Q_OBJECT
public:
  static constexpr int kMinReportsPerFile = 1;
  static constexpr int kMaxReportsPerFile = 1000;

  explicit TBatchProcPrintConfigEditor(QObject* aOwner = nullptr);

  TBatchProcessType BatchProcess() const { return FBatchProcess; }
  // The caller then calls UpdateControls.
  void SetBatchProcess(TBatchProcessType aValue) { FBatchProcess = aValue; }
  bool IncludeBatchGapBackground() const { return FIncludeBackground; }
  void SetIncludeBatchGapBackground(bool aValue);
  TBPReportOutputConfig ClientsPerFileMethod() const { return FMethod; }
  void SetClientsPerFileMethod(TBPReportOutputConfig aValue);
  int ReportsPerFile() const { return FReportsPerFile; }
  // Held to 1 to 1000, as the spin box holds it.
  void SetReportsPerFile(int aValue);

  // The controls into the print page's options group, then UpdateControls.
  void PrepareLayout(QWidget* aParentGroup);
  // Nothing before PrepareLayout, nor once the page dropped the controls.
  void UpdateControls();

  std::function<void(QObject* aSender)> OnEditBatchGapReportConfig, OnEditContribAnalysisReportConfig;

  QCheckBox* chkIncludeBackground() const { return FchkIncludeBackground; }
  QRadioButton* rbtnOnePerFile() const { return FrbtnOnePerFile; }
  QRadioButton* rbtnMultiplePerFile() const { return FrbtnMultiplePerFile; }
  QSpinBox* spnMaxReportsPerFile() const { return FspnMaxReportsPerFile; }
  QGroupBox* lgBatchProcPrintConfigEditor() const { return FlgPrintToFile; }
  QGroupBox* lgMaxReportsToFile() const { return FlgMaxReportsToFile; }
  QPushButton* btnEditBatchaGapConfig() const { return FbtnEditBatchaGapConfig; }
  QPushButton* btnEditContribAnalysisConfig() const { return FbtnEditContribAnalysisConfig; }

private:
  TBatchProcessType FBatchProcess = bptPaycheck;
  bool FIncludeBackground = false;
  TBPReportOutputConfig FMethod = bprocManyPerFile;
  int FReportsPerFile = 100;
  QPointer<QCheckBox> FchkIncludeBackground;
  QPointer<QRadioButton> FrbtnOnePerFile, FrbtnMultiplePerFile;
  QPointer<QSpinBox> FspnMaxReportsPerFile;
  QPointer<QGroupBox> FlgPrintToFile, FlgMaxReportsToFile;
  QPointer<QPushButton> FbtnEditBatchaGapConfig, FbtnEditContribAnalysisConfig;
  QPointer<QLabel> FlliMaxReports;
};

}  // namespace kivu
