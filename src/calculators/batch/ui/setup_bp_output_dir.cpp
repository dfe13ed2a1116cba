#include "calculators/batch/ui/setup_bp_output_dir.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculators/batch/ui/layout_editor_controls.h"
#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "settings/config.h"
#include "shared/rtl/format.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

template <std::size_t N>
kui::ImageComboBox* NewChoice(const QString& aName, const char* const (&aItems)[N]) {
  auto* choice = new kui::ImageComboBox;
  choice->setObjectName(aName);
  for (std::size_t i = 0; i < N; ++i) choice->AddImageItem(static_cast<int>(i), QString::fromUtf8(aItems[i]));
  choice->setCurrentIndex(0);
  return choice;
}

QLineEdit* NewText(const QString& aName) {
  auto* edit = new QLineEdit;
  edit->setObjectName(aName);
  return edit;
}

QString NumberText(double aValue) { return QString::fromStdString(FloatToStr(aValue)); }

}  // namespace

TfrmSetupBPOutputDir::TfrmSetupBPOutputDir(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setProperty("helpContext", kHelpContext);
  if (TConfig* config = GetConfig()) {
    FPrinting = config->Get<TBPPrintingConfig>("BP_PRINTING");
    FLayout = config->Get<TBPLayoutConfig>("BP_LAYOUT");
  }
  auto* outer = new QVBoxLayout(this);

  auto* files = new QGroupBox("Print Batch Reports to Files ");
  auto* filesForm = new QFormLayout(files);
  FRootDir = NewChoice("icbRootDir", kBPFilePrintRootDirNames);
  filesForm->addRow("Default Root Directory", FRootDir);
  FSubDir = NewText("edtSubDir");
  filesForm->addRow("Sub-Directory Name", FSubDir);
  FCreateDateDir = new QCheckBox("Create Sub-Directory with Date as Name");
  FCreateDateDir->setObjectName("chkCreateDateDir");
  filesForm->addRow(FCreateDateDir);
  outer->addWidget(files);

  auto* naming = new QGroupBox("Report File Naming for Group Reporting");
  auto* namingForm = new QFormLayout(naming);
  namingForm->addRow(new QLabel("Convention for File Naming when Printing to Individual Files"));
  FFirstLast = new QRadioButton(kReportFielNameConventionNames[rfncFirstLastID]);
  FFirstLast->setObjectName("rbFirstLastID");
  FLastFirst = new QRadioButton(kReportFielNameConventionNames[rfncLastFirstID]);
  FLastFirst->setObjectName("rbLastFirstID");
  namingForm->addRow(FFirstLast);
  namingForm->addRow(FLastFirst);
  FIncludeType = NewChoice("icbIncludeReportType", kBPIncludeReportTypeInNameNames);
  namingForm->addRow("Include Report Type in File Name", FIncludeType);
  FPrefixContrib = NewText("edtPrefixContribAnalysis");
  FPrefixGap = NewText("edtPrefixBatchGap");
  FSuffixContrib = NewText("edtSuffixContribAnalysis");
  FSuffixGap = NewText("edtSuffixBatchGap");
  namingForm->addRow("Contribution Analysis Prefix", FPrefixContrib);
  namingForm->addRow("Participant Gap Prefix", FPrefixGap);
  namingForm->addRow("Contribution Analysis Suffix", FSuffixContrib);
  namingForm->addRow("Participant Gap Suffix", FSuffixGap);
  outer->addWidget(naming);

  auto* archiving = new QGroupBox("Archiving Reports");
  auto* archivingLayout = new QVBoxLayout(archiving);
  FArchive = new QCheckBox("Archive Reports for Each Participant");
  FArchive->setObjectName("chkArchiveParticipantReports");
  archivingLayout->addWidget(FArchive);
  FWarning = new QGroupBox;
  FWarning->setObjectName("grpArchiveWarning");
  auto* warningLayout = new QVBoxLayout(FWarning);
  auto* warningTitle = new QLabel("Warning");
  QFont bold = warningTitle->font();
  bold.setBold(true);
  warningTitle->setFont(bold);
  warningLayout->addWidget(warningTitle);
  auto* warningText = new QLabel(
      "Archiving participant reports for a batch process can significantly increase the database size.  If "
      "selected, review archive report thresholds in \"Printing/Archiving\".");
  warningText->setWordWrap(true);
  warningLayout->addWidget(warningText);
  archivingLayout->addWidget(FWarning);
  outer->addWidget(archiving);

  auto* benchmark = new QGroupBox("Participant Benchmark");
  auto* benchmarkForm = new QFormLayout(benchmark);
  FXAxis = NewChoice("icbScatterChartXAxis", kBPScatterChartXAxisNames);
  benchmarkForm->addRow("Scatter Chart X-Axis", FXAxis);
  FYAxis = new QLabel;
  FYAxis->setObjectName("lblScatterChartYAxis");
  benchmarkForm->addRow("Scatter Chart Y-Axis", FYAxis);
  FHeight = new kui::SpinEdit;
  FHeight->setObjectName("spnScatterChartHeight");
  FHeight->Properties().IsInteger = false;
  FHeight->Properties().MinValue = TBPPrintingConfig::kMinScatterChartHeight;
  FHeight->Properties().MaxValue = TBPPrintingConfig::kMaxScatterChartHeight;
  FHeight->Properties().DisplayFormat = ",0.00;(,0.00)";
  FHeight->SetNullable(false);
  benchmarkForm->addRow(QString("Scatter Chart Height (between %1 and %2 inches)")
                            .arg(NumberText(TBPPrintingConfig::kMinScatterChartHeight),
                                 NumberText(TBPPrintingConfig::kMaxScatterChartHeight)),
                        FHeight);
  outer->addWidget(benchmark);

  auto* cache = new QGroupBox("File Cache Reports");
  auto* cacheForm = new QFormLayout(cache);
  FAlwaysFileStream = new QCheckBox("Always Use File Stream Cache when Printing Multiple Reports to a PDF");
  FAlwaysFileStream->setObjectName("chkAlwaysUseFileStream");
  cacheForm->addRow(FAlwaysFileStream);
  FThreshold = new kui::SpinEdit;
  FThreshold->setObjectName("spnMemoryStreamReportMaxThreshold");
  FThreshold->Properties().MinValue = 2;
  FThreshold->Properties().MaxValue = 1000;
  FThreshold->SetNullable(false);
  cacheForm->addRow("Use a File Stream for Caching Reports when Printing More than X Reports to a PDF", FThreshold);
  outer->addWidget(cache);
  outer->addStretch(1);

  connect(FArchive, &QCheckBox::toggled, this, [this] { UpdateControls(); });
  connect(FAlwaysFileStream, &QCheckBox::toggled, this, [this] { UpdateControls(); });
  connect(FIncludeType, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
  connect(FXAxis, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
  FFirstLast->setChecked(true);
  UpdateControls();
}

const TSetupFormClass& TfrmSetupBPOutputDir::Class() {
  static const TSetupFormClassOf<TfrmSetupBPOutputDir> info("TfrmSetupBPOutputDir");
  return info;
}

void TfrmSetupBPOutputDir::UpdateControls() {
  if (FLoading > 0) return;
  FWarning->setEnabled(FArchive->isChecked());
  const int type = Ordinal(FIncludeType);
  FPrefixContrib->setEnabled(type == bpirtinPrefix);
  FPrefixGap->setEnabled(type == bpirtinPrefix);
  FSuffixContrib->setEnabled(type == bpirtinSuffix);
  FSuffixGap->setEnabled(type == bpirtinSuffix);
  FThreshold->setEnabled(!FAlwaysFileStream->isChecked());
  FYAxis->setText(Ordinal(FXAxis) == bpscxaAge ? kBPScatterChartXAxisNames[bpscxaPercentFunded]
                                               : kBPScatterChartXAxisNames[bpscxaAge]);
}

void TfrmSetupBPOutputDir::LoadSettings() {
  if (!FPrinting || !FLayout) return;
  ++FLoading;
  FRootDir->SetValue(static_cast<int>(FPrinting->RootDirectory));
  FSubDir->setText(QString::fromStdString(FPrinting->SubDir));
  FCreateDateDir->setChecked(FPrinting->CreateDateDir);
  (FPrinting->FileNameConvention == rfncLastFirstID ? FLastFirst : FFirstLast)->setChecked(true);
  FIncludeType->SetValue(static_cast<int>(FPrinting->IncludeReportTypePrefix));
  FPrefixContrib->setText(QString::fromStdString(FPrinting->PrefixContribAnalysis));
  FPrefixGap->setText(QString::fromStdString(FPrinting->PrefixBatchGap));
  FSuffixContrib->setText(QString::fromStdString(FPrinting->SuffixContribAnalysis));
  FSuffixGap->setText(QString::fromStdString(FPrinting->SuffixBatchGap));
  FArchive->setChecked(FPrinting->ArchiveParticipantReports);
  FXAxis->SetValue(static_cast<int>(FPrinting->ScatterChartXAxis));
  FHeight->SetValue(FPrinting->ScatterChartHeight);
  FAlwaysFileStream->setChecked(FLayout->AlwaysUseFileStream);
  FThreshold->SetValue(FLayout->MemoryStreamReportMaxThreshold);
  --FLoading;
  UpdateControls();
}

void TfrmSetupBPOutputDir::SaveSettings() {
  if (!FPrinting || !FLayout) return;
  FPrinting->RootDirectory = static_cast<TBPFilePrintRootDir>(Ordinal(FRootDir));
  FPrinting->SubDir = FSubDir->text().toStdString();
  FPrinting->CreateDateDir = FCreateDateDir->isChecked();
  FPrinting->FileNameConvention = FLastFirst->isChecked() ? rfncLastFirstID : rfncFirstLastID;
  FPrinting->IncludeReportTypePrefix = static_cast<TBPIncludeReportTypeInName>(Ordinal(FIncludeType));
  FPrinting->PrefixContribAnalysis = FPrefixContrib->text().toStdString();
  FPrinting->PrefixBatchGap = FPrefixGap->text().toStdString();
  FPrinting->SuffixContribAnalysis = FSuffixContrib->text().toStdString();
  FPrinting->SuffixBatchGap = FSuffixGap->text().toStdString();
  FPrinting->ArchiveParticipantReports = FArchive->isChecked();
  FPrinting->ScatterChartXAxis = static_cast<TBPScatterChartXAxis>(Ordinal(FXAxis));
  FPrinting->ScatterChartHeight = FHeight->Value().value_or(TBPPrintingConfig::kMinScatterChartHeight);
  FLayout->AlwaysUseFileStream = FAlwaysFileStream->isChecked();
  FLayout->MemoryStreamReportMaxThreshold = static_cast<int>(FThreshold->Value().value_or(100));
}

}  // namespace kivu
