#pragma once
// The frame that shows one archived report: the PDF viewer with its save
// button. The archive window and the client database window use it.
#include <QWidget>
#include <cstdint>
#include <string>

class QToolButton;

namespace kivu {

class TReportsSetup;
namespace kui {
class PdfViewer;
}

class TframeReportViewer : public QWidget {
  Q_OBJECT
public:
  TframeReportViewer(QWidget* aParent, TReportsSetup* aReportSetup);

  // Shows a document of the archive type given. Only PDF documents can be
  // shown; an archive of the former report engine raises, leaving the
  // viewer empty.
  void LoadFromStream(std::int64_t aArchiveID, const std::string& aClientName, const std::string& aCategory,
                      const std::string& aDescription, int aStreamType, const std::string& aBytes);
  void LoadFromStream(const std::string& aPdf);
  void Clear();
  // The save button only while a document is shown.
  void UpdateControls();
  // The save dialog; the document written under the chosen name with ".PDF".
  void SaveDocument();

  kui::PdfViewer* Viewer() const { return FViewer; }
  QToolButton* SaveButton() const { return FSaveButton; }
  const std::string& Document() const { return FstmPDF; }
  const std::string& ClientName() const { return FClientName; }

private:
  TReportsSetup* FReportSetup;
  kui::PdfViewer* FViewer;
  QToolButton* FSaveButton;
  std::string FDescription, FClientName, FCategoryName;
  std::string FstmPDF;
};

}  // namespace kivu
