#include "ui/report_centre/archive_report_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QToolButton>
#include <QVBoxLayout>

#include "reports/centre/report_archive_store.h"
#include "shared/atomic_file.h"
#include "settings/reports_setup.h"
#include "shared/rtl/exceptions.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/pdf_viewer.h"

namespace kivu {

TframeReportViewer::TframeReportViewer(QWidget* aParent, TReportsSetup* aReportSetup)
    : QWidget(aParent), FReportSetup(aReportSetup), FViewer(new kui::PdfViewer(this)), FSaveButton(new QToolButton(this)) {
  setObjectName("frameReportViewer");
  FSaveButton->setObjectName("btnSave");
  FSaveButton->setText("Save");
  FSaveButton->setToolTip("Save the report as a PDF file");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FSaveButton, 0, Qt::AlignLeft);
  layout->addWidget(FViewer, 1);
  connect(FSaveButton, &QToolButton::clicked, this, [this] { SaveDocument(); });
  UpdateControls();
}

void TframeReportViewer::LoadFromStream(std::int64_t aArchiveID, const std::string& aClientName,
                                        const std::string& aCategory, const std::string& aDescription,
                                        int aStreamType, const std::string& aBytes) {
  (void)aArchiveID;
  FClientName = aClientName;
  FCategoryName = aCategory;
  FDescription = aDescription;
  Clear();
  if (!aBytes.empty()) {
    if (aStreamType != ratPDF)
      throw EKIVUException("This archive was written by an earlier report engine and cannot be shown.");
    FstmPDF = aBytes;
  }
  if (!FstmPDF.empty() && !FViewer->LoadPdf(QByteArray::fromStdString(FstmPDF))) {
    FstmPDF.clear();
    UpdateControls();
    throw EKIVUException("The archived document is not a readable PDF.");
  }
  UpdateControls();
}

void TframeReportViewer::LoadFromStream(const std::string& aPdf) {
  LoadFromStream(0, FClientName, FCategoryName, FDescription, ratPDF, aPdf);
}

void TframeReportViewer::Clear() {
  FViewer->Clear();
  FstmPDF.clear();
  UpdateControls();
}

void TframeReportViewer::UpdateControls() { FSaveButton->setEnabled(!FstmPDF.empty()); }

void TframeReportViewer::SaveDocument() {
  if (FstmPDF.empty()) return;
  kui::FileDialogSpec spec;
  spec.Title = "Save Report";
  spec.Filter = "PDF File (*.PDF)|*.PDF";
  spec.DefaultExt = "PDF";
  if (FReportSetup) spec.InitialDir = QString::fromStdString(FReportSetup->ActiveReportPath());
  const std::optional<QString> chosen = kui::Dialogs::current().saveFile(spec);
  if (!chosen || chosen->isEmpty()) return;
  const QFileInfo info(*chosen);
  const QString fileName = info.dir().filePath(info.completeBaseName() + ".PDF");
  if (FReportSetup) FReportSetup->LastReportPath = info.absolutePath().toStdString();
  // The document holds client data: the file is the adviser's alone, and a
  // failed write leaves the older file as it was.
  const std::string problem = ReplaceFileContents(fileName.toStdString(), FstmPDF, kPrivateFileMode);
  if (!problem.empty())
    kui::Dialogs::current().message("Unable to save the report to \"" + fileName + "\".", {}, kui::MsgIcon::Error,
                                    kui::mbOK, kui::mbOK);
}

}  // namespace kivu
