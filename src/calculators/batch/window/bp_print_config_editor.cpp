#include "calculators/batch/window/bp_print_config_editor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "shared/cmdline.h"

namespace kivu {

namespace {

// Ten per step, twenty-five per page.
class TReportsPerFileSpin : public QSpinBox {
public:
  using QSpinBox::QSpinBox;
  // Page Up and Page Down step by ten steps at once.
  void stepBy(int aSteps) override { setValue(value() + (std::abs(aSteps) == 10 ? aSteps / 10 * 25 : aSteps * 10)); }
};

}  // namespace

TBatchProcPrintConfigEditor::TBatchProcPrintConfigEditor(QObject* aOwner) : QObject(aOwner) {}

void TBatchProcPrintConfigEditor::SetIncludeBatchGapBackground(bool aValue) {
  FIncludeBackground = aValue;
  if (FchkIncludeBackground) FchkIncludeBackground->setChecked(aValue);
}

void TBatchProcPrintConfigEditor::SetClientsPerFileMethod(TBPReportOutputConfig aValue) {
  FMethod = aValue == bprocOnePerFile ? bprocOnePerFile : bprocManyPerFile;
  if (FrbtnOnePerFile) FrbtnOnePerFile->setChecked(FMethod == bprocOnePerFile);
  if (FrbtnMultiplePerFile) FrbtnMultiplePerFile->setChecked(FMethod == bprocManyPerFile);
  UpdateControls();
}

void TBatchProcPrintConfigEditor::SetReportsPerFile(int aValue) {
  FReportsPerFile = std::clamp(aValue, kMinReportsPerFile, kMaxReportsPerFile);
  if (FspnMaxReportsPerFile) FspnMaxReportsPerFile->setValue(FReportsPerFile);
}

void TBatchProcPrintConfigEditor::PrepareLayout(QWidget* aParentGroup) {
  if (!aParentGroup) return;
  QLayout* parentLayout = aParentGroup->layout();
  if (!parentLayout) parentLayout = new QVBoxLayout(aParentGroup);

  auto* background = new QCheckBox("Include Background", aParentGroup);
  background->setObjectName("liBatchGapBackground");
  background->setChecked(FIncludeBackground);
  connect(background, &QCheckBox::toggled, this, [this](bool aChecked) { FIncludeBackground = aChecked; });
  parentLayout->addWidget(background);
  FchkIncludeBackground = background;

  auto* toFile = new QGroupBox("When Printing to File...", aParentGroup);
  toFile->setObjectName("lgBatchProcPrintConfigEditor");
  auto* toFileLayout = new QVBoxLayout(toFile);
  FrbtnOnePerFile = new QRadioButton("Print to Separate Files", toFile);
  FrbtnOnePerFile->setObjectName("liOnePerFile");
  FrbtnMultiplePerFile = new QRadioButton("Print All Clients to a Single File", toFile);
  FrbtnMultiplePerFile->setObjectName("liMultiplePerFile");
  FrbtnOnePerFile->setChecked(FMethod == bprocOnePerFile);
  FrbtnMultiplePerFile->setChecked(FMethod == bprocManyPerFile);
  for (QRadioButton* radio : {FrbtnOnePerFile.data(), FrbtnMultiplePerFile.data()}) {
    toFileLayout->addWidget(radio, 0, Qt::AlignLeft);
    connect(radio, &QRadioButton::clicked, this, [this] {
      FMethod = FrbtnOnePerFile && FrbtnOnePerFile->isChecked() ? bprocOnePerFile : bprocManyPerFile;
      UpdateControls();
    });
  }
  parentLayout->addWidget(toFile);
  FlgPrintToFile = toFile;

  if (IsDebugMode()) {
    FbtnEditContribAnalysisConfig = new QPushButton("Edit Contrib Analysis Config", aParentGroup);
    FbtnEditContribAnalysisConfig->setObjectName("liEditContribAnalysisConfig");
    FbtnEditBatchaGapConfig = new QPushButton("Edit Participant Gap Config", aParentGroup);
    FbtnEditBatchaGapConfig->setObjectName("liEditBatchaGapConfig");
    for (QPushButton* button : {FbtnEditContribAnalysisConfig.data(), FbtnEditBatchaGapConfig.data()}) {
      button->setFixedWidth(150);
      parentLayout->addWidget(button);
      parentLayout->setAlignment(button, Qt::AlignLeft);
    }
    connect(FbtnEditContribAnalysisConfig, &QPushButton::clicked, this, [this] {
      if (OnEditContribAnalysisReportConfig) OnEditContribAnalysisReportConfig(this);
    });
    connect(FbtnEditBatchaGapConfig, &QPushButton::clicked, this, [this] {
      if (OnEditBatchGapReportConfig) OnEditBatchGapReportConfig(this);
    });
  }

  auto* maxGroup = new QGroupBox("Maximum Number of Reports per File", aParentGroup);
  maxGroup->setObjectName("FlgMaxReportsToFile");
  auto* maxLayout = new QFormLayout(maxGroup);
  auto* spin = new TReportsPerFileSpin(maxGroup);
  spin->setObjectName("liMaxReportsPerFile");
  spin->setRange(kMinReportsPerFile, kMaxReportsPerFile);
  spin->setSingleStep(10);
  spin->setFixedWidth(60);
  spin->setValue(FReportsPerFile);
  connect(spin, &QSpinBox::valueChanged, this, [this](int aValue) { FReportsPerFile = aValue; });
  auto* caption = new QLabel("Maximum Number of Client Reports Printed to a Single File", maxGroup);
  caption->setWordWrap(true);
  caption->setFixedWidth(125);
  maxLayout->addRow(caption, spin);
  FspnMaxReportsPerFile = spin;
  FlliMaxReports = new QLabel(
      "When printing to a single file, the number of reports that can be printed to a single file will depend "
      "upon a number of factors including how much memory is available.",
      maxGroup);
  FlliMaxReports->setObjectName("lliMaxReports");
  FlliMaxReports->setWordWrap(true);
  FlliMaxReports->setFixedWidth(235);
  maxLayout->addRow(FlliMaxReports);
  parentLayout->addWidget(maxGroup);
  FlgMaxReportsToFile = maxGroup;
  UpdateControls();
}

void TBatchProcPrintConfigEditor::UpdateControls() {
  if (!FlgPrintToFile) return;
  const bool gapReports = FBatchProcess == bptGap || FBatchProcess == bptGapWithPay;
  const bool files = FBatchProcess != bptGapSummary;
  if (FchkIncludeBackground) FchkIncludeBackground->setVisible(gapReports);
  FlgPrintToFile->setVisible(files);
  if (FlgMaxReportsToFile) {
    FlgMaxReportsToFile->setVisible(files);
    FlgMaxReportsToFile->setEnabled(FMethod == bprocManyPerFile);
  }
  for (QPushButton* button : {FbtnEditContribAnalysisConfig.data(), FbtnEditBatchaGapConfig.data()})
    if (button) button->setVisible(files);
}

}  // namespace kivu
