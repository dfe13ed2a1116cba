#pragma once
// "Script Log": a modeless tool window that receives the messages plan and
// tax scripts send while it exists, lists them per source and shows a
// message's details as text or, for a table message, as a typed grid that
// can be copied or exported. Messages from scripts on worker threads are
// handed to the UI thread first; only the UI thread touches the caches,
// the timers and the grids.
#include <QPointer>
#include <memory>

#include "shell/tools/log_data/script_log_data.h"
#include "ui/framework/base_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;

namespace kivu {

namespace kui {
class GridModel;
class GridView;
class Timer;
}  // namespace kui

struct TScriptLogReceiver;

class TfrmScriptLog : public TKIVUBaseForm {
  Q_OBJECT
public:
  enum TLogSource { lsPension = 0, lsTax = 1 };
  // Columns of the two message grids.
  enum { clmTime, clmCaption, clmDataType, clmDetails };

  explicit TfrmScriptLog(QWidget* aOwner = nullptr);
  ~TfrmScriptLog() override;

  // Shows the details of the focused message of the active tab.
  void UpdateDetailRecord();

  // The controls, for the window's users and tests.
  QTabWidget* pgcLogs() const { return FTabs; }
  kui::GridView* LogGrid(TLogSource aSource) const { return FLogViews[aSource]; }
  kui::GridModel* LogModel(TLogSource aSource) const { return FLogModels[aSource].get(); }
  kui::Timer* UpdateTimer(TLogSource aSource) const { return FTimers[aSource]; }
  QSpinBox* speMaxRecords() const { return FMaxRecords; }
  QCheckBox* chkAlwaysInFront() const { return FAlwaysInFront; }
  QCheckBox* chkOpenAfterExport() const { return FOpenAfterExport; }
  QPushButton* btnClear() const { return FClear; }
  QPushButton* btnCopy() const { return FCopy; }
  QPushButton* btnExport() const { return FExport; }
  QStackedWidget* DetailPages() const { return FDetailPages; }
  QLabel* lblNoDetails() const { return FNoDetails; }
  QPlainTextEdit* memDetails() const { return FMemo; }
  kui::GridView* TableGrid() const { return FTableView; }
  kui::GridModel* TableModel() const { return FTableModel.get(); }
  const TLogTable& Table() const { return FTable; }

  // The cached messages of a source not shown yet.
  const TCachedLogData& Cache(TLogSource aSource) const { return FCaches[aSource]; }
  // A message of a source, on the UI thread: cached, and its timer restarted.
  void Receive(TLogSource aSource, const std::string& aMessage);
  // The timer of a source fired: the cached messages go to its grid.
  void ShowCachedMessages(TLogSource aSource);

  void Clear();
  void CopyTable();
  // Exports the table grid through the save dialog; the file name, or "".
  QString ExportTable();
  void ApplyAlwaysInFront();

private:
  kui::GridView* MakeLogGrid(TLogSource aSource);
  void RebuildTable(const std::string& aData);
  void SetFocusedRow(TLogSource aSource);

  std::shared_ptr<TScriptLogReceiver> FReceiver;
  TCachedLogData FCaches[2];
  kui::Timer* FTimers[2] = {};
  kui::GridView* FLogViews[2] = {};
  std::unique_ptr<kui::GridModel> FLogModels[2];
  QTabWidget* FTabs = nullptr;
  QSpinBox* FMaxRecords = nullptr;
  QPushButton* FClear = nullptr;
  QCheckBox* FAlwaysInFront = nullptr;
  QGroupBox* FDetailsGroup = nullptr;
  QStackedWidget* FDetailPages = nullptr;
  QLabel* FNoDetails = nullptr;
  QPlainTextEdit* FMemo = nullptr;
  QWidget* FTablePage = nullptr;
  QVBoxLayout* FTableLayout = nullptr;
  kui::GridView* FTableView = nullptr;
  // The details the table page shows: a refresh of the same record (a
  // timer's new rows, a tab change) keeps its table rather than parsing it
  // again and showing its conversion messages once more.
  std::string FShownTable;
  std::unique_ptr<kui::GridModel> FTableModel;
  TLogTable FTable;
  QPushButton* FCopy = nullptr;
  QPushButton* FExport = nullptr;
  QCheckBox* FOpenAfterExport = nullptr;
};

}  // namespace kivu
