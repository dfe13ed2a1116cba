#include "shell/tools/script_log_form.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>

#include "platform/async/ui_queue.h"
#include "script/functions/scripted_functions.h"
#include "settings/data_folders.h"
#include "shared/rtl/format.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/qt_text.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

// What the script hooks reach: the window while it exists. Read and
// cleared on the UI thread only; the hooks, on any thread, only queue work
// that looks at it there.
struct TScriptLogReceiver {
  TfrmScriptLog* Window = nullptr;
};

namespace {

TScriptListener Listener(std::shared_ptr<TScriptLogReceiver> aReceiver, TfrmScriptLog::TLogSource aSource) {
  return [aReceiver, aSource](const std::string& aMessage) {
    auto deliver = [aReceiver, aSource, aMessage] {
      if (aReceiver->Window) aReceiver->Window->Receive(aSource, aMessage);
    };
    if (async::isUiThread()) deliver();
    else async::enqueueInUiThread(deliver);
  };
}

kui::CellKind KindOf(TColumnDataType aType) {
  switch (aType) {
    case cdtFloat:
    case cdtCurrency: return kui::CellKind::Currency;
    case cdtInteger: return kui::CellKind::Spin;
    case cdtDate: return kui::CellKind::Date;
    case cdtBoolean: return kui::CellKind::Check;
    default: return kui::CellKind::Text;
  }
}

// A click on the caption of the details group applies "Show Always in Front" again.
class TCaptionClick : public QObject {
public:
  TCaptionClick(QGroupBox* aGroup, std::function<void()> aClicked) : QObject(aGroup), FClicked(std::move(aClicked)) {
    aGroup->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::MouseButtonRelease) {
      auto* group = static_cast<QGroupBox*>(aWatched);
      if (static_cast<QMouseEvent*>(aEvent)->position().y() < group->fontMetrics().height() + 4) FClicked();
    }
    return false;
  }

private:
  std::function<void()> FClicked;
};

}  // namespace

TfrmScriptLog::TfrmScriptLog(QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Tool), FReceiver(std::make_shared<TScriptLogReceiver>()) {
  setObjectName("frmScriptLog");
  setWindowTitle("Script Log");
  SetCloseActionDefault(caFree);
  resize(900, 560);

  auto* splitter = new QSplitter(this);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(splitter);

  auto* left = new QWidget(splitter);
  auto* leftLayout = new QVBoxLayout(left);
  FTabs = new QTabWidget(left);
  FTabs->setObjectName("pgcLogs");
  leftLayout->addWidget(FTabs);
  for (TLogSource source : {lsPension, lsTax}) {
    FTabs->addTab(MakeLogGrid(source), source == lsPension ? "Pension" : "Taxes");
    FTimers[source] = new kui::Timer(this, 100, false);
    FTimers[source]->setObjectName(source == lsPension ? "tmrUpdatePensionData" : "tmrUpdateTaxData");
    FTimers[source]->OnTimer = [this, source] { ShowCachedMessages(source); };
  }
  connect(FTabs, &QTabWidget::currentChanged, this, [this] { UpdateDetailRecord(); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Max # of Records", left));
  FMaxRecords = new QSpinBox(left);
  FMaxRecords->setObjectName("speMaxRecords");
  FMaxRecords->setRange(10, 9999);
  FMaxRecords->setValue(100);
  bottom->addWidget(FMaxRecords);
  FClear = new QPushButton("&Clear", left);
  FClear->setObjectName("btnClear");
  connect(FClear, &QPushButton::clicked, this, [this] { Clear(); });
  bottom->addWidget(FClear);
  FAlwaysInFront = new QCheckBox("Show Always in Front", left);
  FAlwaysInFront->setObjectName("chkAlwaysInFront");
  FAlwaysInFront->setChecked(true);
  bottom->addWidget(FAlwaysInFront);
  auto* close = new QPushButton("C&lose", left);
  close->setObjectName("btnClose");
  close->setToolTip("Press Ctrl-X to close");
  connect(close, &QPushButton::clicked, this, [this] { async::enqueueInUiThread([this] { this->close(); }, this); });
  auto* closeKey = new QShortcut(QKeySequence("Ctrl+X"), this);
  connect(closeKey, &QShortcut::activated, close, &QPushButton::click);
  bottom->addWidget(close);
  leftLayout->addLayout(bottom);

  FDetailsGroup = new QGroupBox("Details", splitter);
  FDetailsGroup->setObjectName("grpDetails");
  new TCaptionClick(FDetailsGroup, [this] { ApplyAlwaysInFront(); });
  auto* detailsLayout = new QVBoxLayout(FDetailsGroup);
  FDetailPages = new QStackedWidget(FDetailsGroup);
  detailsLayout->addWidget(FDetailPages);
  FNoDetails = new QLabel("No details available for item", FDetailPages);
  FNoDetails->setAlignment(Qt::AlignCenter);
  FDetailPages->addWidget(FNoDetails);
  FMemo = new QPlainTextEdit(FDetailPages);
  FMemo->setObjectName("memDetails");
  FMemo->setReadOnly(true);
  FDetailPages->addWidget(FMemo);
  FTablePage = new QWidget(FDetailPages);
  FTableLayout = new QVBoxLayout(FTablePage);
  auto* tableButtons = new QHBoxLayout;
  FCopy = new QPushButton("Copy to Clipboard", FTablePage);
  FCopy->setObjectName("btnCopy");
  connect(FCopy, &QPushButton::clicked, this, [this] { CopyTable(); });
  FExport = new QPushButton("Export...", FTablePage);
  FExport->setObjectName("btnExport");
  connect(FExport, &QPushButton::clicked, this, [this] { ExportTable(); });
  FOpenAfterExport = new QCheckBox("Open File After Export", FTablePage);
  FOpenAfterExport->setObjectName("chkOpenAfterExport");
  tableButtons->addWidget(FCopy);
  tableButtons->addWidget(FExport);
  tableButtons->addWidget(FOpenAfterExport);
  tableButtons->addStretch();
  FTableLayout->addLayout(tableButtons);
  FDetailPages->addWidget(FTablePage);
  splitter->setStretchFactor(1, 1);

  FReceiver->Window = this;
  SetPensionScriptListener(Listener(FReceiver, lsPension));
  SetTaxScriptListener(Listener(FReceiver, lsTax));
  UpdateDetailRecord();
  connect(FAlwaysInFront, &QCheckBox::toggled, this, [this] { ApplyAlwaysInFront(); });
  ApplyAlwaysInFront();
}

TfrmScriptLog::~TfrmScriptLog() {
  // The hooks go first; a message already under way on a worker finds the
  // receiver empty once it reaches the UI thread.
  ClearScriptListeners();
  FReceiver->Window = nullptr;
  async::cancelFor(this);
  if (FTableView) FTableView->setGridModel(nullptr);
  for (kui::GridView* view : FLogViews)
    if (view) view->setGridModel(nullptr);
}

kui::GridView* TfrmScriptLog::MakeLogGrid(TLogSource aSource) {
  auto* view = new kui::GridView(FTabs);
  view->setObjectName(aSource == lsPension ? "grdPension" : "grdTaxes");
  kui::GridColumn& time = view->columns().add("clmTime", "Time");
  time.Kind = kui::CellKind::Date;
  time.Width = 90;
  time.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    if (aCell.Value.Kind() != Variant::vkDate) return std::nullopt;
    return Q(FormatDateTime("hh:nn:ss.z", aCell.Value.AsDate()));
  };
  view->columns().add("clmCaption", "Caption").Width = 220;
  view->columns().add("clmDataType", "Data Type").Visible = false;
  view->columns().add("clmDetails", "Details").Visible = false;
  FLogModels[aSource] = kui::GridModel::unbound(view->columns());
  view->setGridModel(FLogModels[aSource].get());
  view->setRowSelect(true);
  view->setEditing(false);
  view->setColumnSorting(true);
  view->setSortColumn(clmTime, Qt::DescendingOrder);
  connect(view, &kui::GridView::focusedRowChanged, this, [this] { UpdateDetailRecord(); });
  FLogViews[aSource] = view;
  return view;
}

void TfrmScriptLog::Receive(TLogSource aSource, const std::string& aMessage) {
  FCaches[aSource].Add(aMessage);
  // Restarted at each message: a burst shows once, 100 ms after its last message.
  FTimers[aSource]->SetEnabled(false);
  FTimers[aSource]->SetEnabled(true);
}

void TfrmScriptLog::ShowCachedMessages(TLogSource aSource) {
  FTimers[aSource]->SetEnabled(false);
  FTabs->setCurrentIndex(aSource);
  kui::GridModel& model = *FLogModels[aSource];
  model.beginUpdate();
  TCachedLogData& cache = FCaches[aSource];
  for (int i = 0; i < cache.Count(); ++i) {
    const TCachedLogItem& item = cache[i];
    model.appendRecord({Variant::FromDate(item.DateTime), Variant(item.Caption),
                        Variant(static_cast<int>(item.DataType)), Variant(item.Data)});
  }
  cache.Clear();
  while (model.recordCount() > FMaxRecords->value()) model.deleteRecord(0);
  model.endUpdate();
  SetFocusedRow(aSource);
  UpdateDetailRecord();
}

void TfrmScriptLog::SetFocusedRow(TLogSource aSource) {
  kui::GridView& view = *FLogViews[aSource];
  if (view.currentIndex().isValid() || FLogModels[aSource]->recordCount() == 0) return;
  const QModelIndex first = view.model() ? view.model()->index(0, clmCaption) : QModelIndex();
  if (first.isValid()) view.setCurrentIndex(first);
}

void TfrmScriptLog::UpdateDetailRecord() {
  const int source = FTabs->currentIndex();
  std::string details;
  TLogDataType type = dtString;
  if (source >= 0 && source < 2) {
    kui::GridView& view = *FLogViews[source];
    const QModelIndex current = view.currentIndex();
    const int row = current.isValid() ? view.sourceRow(current) : -1;
    kui::GridModel& model = *FLogModels[source];
    if (row >= 0 && row < model.recordCount()) {
      details = model.value(row, clmDetails).AsString();
      type = static_cast<TLogDataType>(model.value(row, clmDataType).AsInteger());
    }
  }
  if (details.empty()) {
    // New rows refill the log's grid, which loses its focused row for a
    // moment: the table shown before stays the one to come back to.
    FDetailPages->setCurrentWidget(FNoDetails);
  } else if (type == dtString) {
    FShownTable.clear();
    FMemo->setPlainText(Q(details));
    FDetailPages->setCurrentWidget(FMemo);
  } else {
    FDetailPages->setCurrentWidget(FTablePage);
    if (!FTableView || details != FShownTable) {
      FShownTable = details;
      RebuildTable(details);
    }
  }
}

void TfrmScriptLog::RebuildTable(const std::string& aData) {
  FTable = ParseLogTable(aData);
  // Columns only grow in a grid: each table gets a grid of its own.
  if (FTableView) {
    FTableView->setGridModel(nullptr);
    delete FTableView;
  }
  FTableModel.reset();
  FTableView = new kui::GridView(FTablePage);
  FTableView->setObjectName("grdTable");
  for (size_t c = 0; c < FTable.Columns.size(); ++c) {
    const TLogTableColumn& spec = FTable.Columns[c];
    kui::GridColumn& column = FTableView->columns().add(QString("clm%1").arg(c), Q(spec.Caption));
    column.Kind = KindOf(spec.DataType);
    column.DisplayFormat = spec.DisplayFormat;
    if (spec.DataType != cdtString && spec.DataType != cdtBoolean)
      column.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  }
  FTableModel = kui::GridModel::unbound(FTableView->columns());
  FTableModel->beginUpdate();
  for (const std::vector<Variant>& row : FTable.Rows) FTableModel->appendRecord(row);
  FTableModel->endUpdate();
  FTableView->setGridModel(FTableModel.get());
  FTableView->setEditing(false);
  FTableLayout->insertWidget(0, FTableView);
  for (const std::string& message : FTable.Messages) kui::ShowMessage(message);
  // The column widths follow the laid-out grid, after the current event.
  QPointer<kui::GridView> view = FTableView;
  async::enqueueInUiThread(
      [view] {
        if (view) view->bestFit();
      },
      this);
}

void TfrmScriptLog::Clear() {
  const int source = FTabs->currentIndex();
  if (source < 0 || source > 1) return;
  FLogModels[source]->clear();
  UpdateDetailRecord();
}

void TfrmScriptLog::CopyTable() {
  if (FTableView) FTableView->copyToClipboard();
}

QString TfrmScriptLog::ExportTable() {
  if (!FTableView) return {};
  const QString file = kui::ExportGridToFile("Export Values", *FTableView, nullptr, nullptr);
  if (!file.isEmpty() && QFileInfo::exists(file) && FOpenAfterExport->isChecked()) ShellOpen(file.toStdString());
  return file;
}

void TfrmScriptLog::ApplyAlwaysInFront() {
  const bool wasVisible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, FAlwaysInFront->isChecked());
  if (wasVisible) show();
}

}  // namespace kivu
