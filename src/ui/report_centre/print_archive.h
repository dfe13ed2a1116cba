#pragma once
// The "Report Archives" tab of the backstage: the list of archived reports,
// the document of the focused one, and the deletes.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;

namespace kivu {

class TDBAccess;
class TReportsSetup;
class TframeReportViewer;
class TfrmDeleteAllArchive;
namespace kui {
class Timer;
}

struct TArchiveViewerContext {
  std::function<TDBAccess*()> ClientDB;           // null: no database to list
  std::function<std::int64_t()> ActiveClientID;   // 0: no client open
  TReportsSetup* ReportSetup = nullptr;
  // Runs the confirmation dialog modally (tests answer it).
  std::function<int(TfrmDeleteAllArchive&)> ExecConfirm;
};

class TfrmArchiveViewer : public QWidget {
  Q_OBJECT
public:
  enum Column { colArchiveID, colClientID, colFirstName, colLastName, colCalculator, colDatePrinted, colArchiveType };

  TfrmArchiveViewer(QWidget* aParent, TArchiveViewerContext aContext);

  // Empties the list and loads it again shortly after.
  void LoadArchiveList();
  // The loading itself (the load timer's work).
  void InternalLoadArchiveList();
  // Shows the focused row's archive.
  void ViewFocused();
  void FocusLatestOfClient();
  // The left panel (the list and its controls) as wide as the list's shown
  // columns need, the viewer taking the rest (the fit timer's work).
  void FitLeftPanel();
  int LeftPanelWidth() const;

  void DeleteArchive();
  void DeleteArchivesInList();
  void DeleteAllArchives();

  TframeReportViewer* Viewer() const { return FframeViewer; }
  std::int64_t PrintedArchiveID() const { return FPrintedArchiveID; }
  // The data rows (groups left out), in list order.
  std::vector<QTreeWidgetItem*> DataRows() const;
  bool SelectArchive(std::int64_t aArchiveID);

  QTreeWidget* tblvwReports;
  QCheckBox* chkActiveClient;
  QCheckBox* chkViewTime;
  QToolButton* btnDelete;
  QMenu* mnuDelete;
  QAction* actDeleteInList;
  QAction* actDeleteAll;
  QLabel* lblCount;
  kui::Timer* tmrInternalLoadArchiveList;
  kui::Timer* tmrFocusReport;
  kui::Timer* tmrFitLeftPanel;

  std::function<void()> FOnRequestClose;

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  TDBAccess* DB() const;
  void UpdateDeleteItems();
  void UpdateDateTexts();
  void ShowError(const char* aStep, const std::exception& e);
  bool Confirm(long long aCount, bool aAllClients);

  TArchiveViewerContext FContext;
  TframeReportViewer* FframeViewer;
  QWidget* FLeftPanel = nullptr;
  QSplitter* FSplitter = nullptr;
  std::int64_t FPrintedArchiveID = 0;
  int FLoading = 0;
};

}  // namespace kivu
