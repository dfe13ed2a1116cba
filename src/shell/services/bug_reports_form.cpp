#include "shell/services/bug_reports_form.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/async/ui_queue.h"
#include "platform/crash/crash_backtrace.h"
#include "platform/shell_open.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "shared/url_escape.h"
#include "shell/services/bug_report_log.h"
#include "shell/services/exceptions_handler.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

std::string Unescaped(const std::string& aText) {
  try {
    return URLDecodeStr(aText);
  } catch (const std::exception&) {
    return aText;  // a reason written by another program: shown as it stands
  }
}

}  // namespace

TfrmBugReports::TfrmBugReports(QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Tool | Qt::Window), FSelf(std::make_shared<TfrmBugReports*>(this)) {
  setObjectName("frmBugReports");
  setWindowTitle("WQH Bug Reports");
  auto* base = new QVBoxLayout(this);
  auto* split = new QSplitter(this);
  base->addWidget(split, 1);

  FGrid = new QTableWidget(0, 4, split);
  FGrid->setObjectName("tblvwBugReports");
  FGrid->setHorizontalHeaderLabels({"Date/Time", "Sent", "Sending Exception", "File Name"});
  FGrid->setColumnHidden(colPath, true);
  FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  FGrid->horizontalHeader()->setStretchLastSection(true);
  FGrid->verticalHeader()->hide();

  FPages = new QTabWidget(split);
  FPages->setObjectName("pgcReport");
  auto* reportPage = new QWidget;
  auto* reportLayout = new QVBoxLayout(reportPage);
  auto* reportRow = new QHBoxLayout;
  FReportCaption = new QLabel("Report File Name", reportPage);
  FReportFileName = new QLabel(reportPage);
  FReportFileName->setObjectName("lblReportFileName");
  reportRow->addWidget(FReportCaption);
  reportRow->addWidget(FReportFileName, 1);
  reportLayout->addLayout(reportRow);
  FReport = new QPlainTextEdit(reportPage);
  FReport->setObjectName("memReport");
  FReport->setReadOnly(true);
  FReport->setLineWrapMode(QPlainTextEdit::NoWrap);
  FReport->setFont(QFont("Courier New"));
  FReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  reportLayout->addWidget(FReport, 1);
  FReportNotFound = new QLabel("File not Found for the Bug Report", reportPage);
  FReportNotFound->setObjectName("lblReportNotFound");
  reportLayout->addWidget(FReportNotFound);
  FPages->addTab(reportPage, "Report");

  auto* imagePage = new QWidget;
  auto* imageLayout = new QVBoxLayout(imagePage);
  auto* imageRow = new QHBoxLayout;
  FImageCaption = new QLabel("Image File Name", imagePage);
  FImageFileName = new QLabel(imagePage);
  FImageFileName->setObjectName("lblImageFileName");
  imageRow->addWidget(FImageCaption);
  imageRow->addWidget(FImageFileName, 1);
  imageLayout->addLayout(imageRow);
  FImage = new QLabel(imagePage);
  FImage->setObjectName("imgScreen");
  imageLayout->addWidget(FImage, 1);
  FImageNotFound = new QLabel("Image File not Found for the Bug Report", imagePage);
  FImageNotFound->setObjectName("lblImageNotFound");
  FImageNotFound->setWordWrap(true);
  imageLayout->addWidget(FImageNotFound);
  FPages->addTab(imagePage, "Screen Image");

  auto* footer = new QHBoxLayout;
  FSend = new QPushButton("&Send Report", this);
  FSend->setObjectName("btnSendReport");
  FDelete = new QPushButton("&Delete Report", this);
  FDelete->setObjectName("btnDeleteReport");
  FDelete->setProperty("Glyph", QStringLiteral("RECYCLE_24"));
  FDeleteAll = new QPushButton("Delete All", this);
  FDeleteAll->setObjectName("btnDeleteAll");
  auto* close = new QPushButton("Cl&ose", this);
  close->setObjectName("btnClose");
  close->setProperty("Glyph", QStringLiteral("WINDOW_CLOSE_24"));
  footer->addWidget(FSend);
  footer->addWidget(FDelete);
  footer->addWidget(FDeleteAll);
  footer->addStretch(1);
  footer->addWidget(close);
  base->addLayout(footer);

  FMenu = new QMenu(this);
  QAction* openFolder = FMenu->addAction("Open Bug Reports directory");
  FLoadReport = FMenu->addAction("Load Bug Report");
  FLoadImage = FMenu->addAction("Load Screen Image");
  QAction* showPath = FMenu->addAction("Show File Name in Grid");
  showPath->setVisible(false);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& aAt) {
    const bool exists = !FocusedPath().empty() && FileExists(FocusedPath() + ".TXT");
    FLoadReport->setEnabled(exists);
    FLoadImage->setEnabled(exists);
    FMenu->popup(mapToGlobal(aAt));
  });
  connect(openFolder, &QAction::triggered, this, [] { DesktopOpen(GeBugRptPath()); });
  connect(FLoadReport, &QAction::triggered, this, [this] { DesktopOpen(FocusedPath() + ".TXT"); });
  connect(FLoadImage, &QAction::triggered, this, [this] { DesktopOpen(FocusedPath() + ".PNG"); });

  connect(FGrid, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { LoadBugReport(); });
  connect(FSend, &QPushButton::clicked, this, [this] { SendReport(); });
  connect(FDelete, &QPushButton::clicked, this, [this] { DeleteReport(); });
  connect(FDeleteAll, &QPushButton::clicked, this, [this] { DeleteAll(); });
  connect(close, &QPushButton::clicked, this, [this] { SetModalResult(mrClose); this->close(); });
  resize(900, 560);
  LoadBugReportList();
}

TfrmBugReports::~TfrmBugReports() {
  *FSelf = nullptr;
  async::cancelFor(this);
}

std::string TfrmBugReports::FocusedPath() const {
  const int row = FGrid->currentRow();
  if (row < 0 || row >= FGrid->rowCount() || !FGrid->item(row, colPath)) return {};
  return FGrid->item(row, colPath)->text().toStdString();
}

TDateTime TfrmBugReports::RowDateTime(int aRow) const {
  return FGrid->item(aRow, colDateTime)->data(Qt::UserRole).toDouble();
}

bool TfrmBugReports::RowSent(int aRow) const { return FGrid->item(aRow, colSent)->checkState() == Qt::Checked; }

void TfrmBugReports::SetRow(int aRow, TDateTime aDateTime, bool aSent, const std::string& aReason) {
  auto* when = new QTableWidgetItem(aDateTime > 0 ? Q(DateTimeToStr(aDateTime)) : QString());
  when->setData(Qt::UserRole, aDateTime);
  FGrid->setItem(aRow, colDateTime, when);
  auto* sent = new QTableWidgetItem;
  sent->setFlags(sent->flags() & ~Qt::ItemIsUserCheckable);
  sent->setCheckState(aSent ? Qt::Checked : Qt::Unchecked);
  FGrid->setItem(aRow, colSent, sent);
  FGrid->setItem(aRow, colSendingException, new QTableWidgetItem(Q(aReason)));
}

void TfrmBugReports::LoadBugReportList() {
  if (IsLoggingOn()) DebugMessage("TfrmBugReports", 0, "LoadBugReportList");
  FGrid->setRowCount(0);
  std::vector<TBugReportLog::TLine> lines;
  try {
    std::lock_guard guard(BugReportLogLock());
    lines = TBugReportLog::Load(GetBugRptLogFileName()).Lines();
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(Q(e.what()), "WQH Bug Reports", kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
  }
  for (const TBugReportLog::TLine& line : lines) {
    if (SameText(line.Name, "Index")) continue;
    bool sent = false;
    TDateTime when = 0;
    std::string reason;
    GetValuesFromLogFileRecord(line.Value, sent, when, reason);
    const int row = FGrid->rowCount();
    FGrid->insertRow(row);
    SetRow(row, when, sent, Unescaped(reason));
    FGrid->setItem(row, colPath, new QTableWidgetItem(Q(GeBugRptPath() + line.Name)));
  }
  if (FGrid->rowCount() > 0) FGrid->setCurrentCell(0, colDateTime);
  LoadBugReport();
  UpdateButtons();
}

void TfrmBugReports::LoadBugReport() {
  const std::string path = FocusedPath();
  const std::string text = path.empty() ? std::string() : path + ".TXT";
  bool shown = false;
  if (!text.empty() && FileExists(text)) {
    try {
      FReport->setPlainText(QString::fromLatin1(QByteArray::fromStdString(ReadBoundedFile(text, kMaxBugReportTextBytes))));
      FReportFileName->setText(Q(ExtractFileName(text)));
      shown = true;
    } catch (const std::exception& e) {
      FReportNotFound->setText(Q(std::string(e.what())));
    }
  } else {
    FReportNotFound->setText("File not Found for the Bug Report");
  }
  FReport->setVisible(shown);
  FReportCaption->setVisible(shown);
  FReportFileName->setVisible(shown);
  FReportNotFound->setVisible(!shown);

  const std::string image = path.empty() ? std::string() : path + ".PNG";
  FImageFileName->setText(Q(image));
  FImage->clear();
  bool pictured = false;
  if (!image.empty() && FileExists(image)) {
    try {
      QImage picture;
      const std::string bytes = ReadBoundedFile(image, kMaxBugReportImageBytes);
      if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())) ||
          picture.isNull())
        throw EBugReportError("The file " + image + " is not a valid image.");
      FImage->setPixmap(QPixmap::fromImage(picture));
      pictured = true;
    } catch (const std::exception& e) {
      FImageNotFound->setText(Q("Unble to Looad Bug Report Image (Exception: " + std::string(e.what()) + " [" +
                                crash::ShortTypeName(typeid(e)) + "])"));
      FImageNotFound->setFixedWidth(300);
    }
  } else {
    FImageNotFound->setText("Image File not Found for the Bug Report");
  }
  FImage->setVisible(pictured);
  FImageNotFound->setVisible(!pictured);
  QueueCaptionWidths();
  UpdateButtons();
}

void TfrmBugReports::QueueCaptionWidths() {
  if (!async::uiDispatcher()) return;
  async::enqueueInUiThread(
      [this] {
        const auto fit = [](QLabel* aName, QLabel* aLabel) {
          const QWidget* group = aName->parentWidget();
          const int groupWidth = group && group->isVisible() ? group->contentsRect().width() : 250;
          const int labelWidth = aLabel->isVisible() ? aLabel->width() : 90;
          aName->setMaximumWidth(std::max(0, groupWidth - labelWidth));
        };
        fit(FReportFileName, FReportCaption);
        fit(FImageFileName, FImageCaption);
      },
      this);
}

void TfrmBugReports::resizeEvent(QResizeEvent* aEvent) {
  TKIVUBaseForm::resizeEvent(aEvent);
  QueueCaptionWidths();
}

void TfrmBugReports::UpdateButtons() {
  const bool focused = FGrid->currentRow() >= 0 && FGrid->rowCount() > 0;
  FSend->setEnabled(focused);
  FDelete->setEnabled(focused);
  FDeleteAll->setEnabled(focused);
}

void TfrmBugReports::SendReport() {
  const std::string path = FocusedPath();
  if (path.empty()) return;
  std::weak_ptr<TfrmBugReports*> self = FSelf;
  TKIVUExceptionsHandler::SendBugReport(
      path + ".TXT", false,
      [self](TSendBugReports*, const std::string& aFileName, bool aSent, TDateTime aWhen, const std::string& aError) {
        // A window closed since the send began hears nothing of it.
        const std::shared_ptr<TfrmBugReports*> window = self.lock();
        if (window && *window) (*window)->ReportSent(aFileName, aSent, aWhen, aError);
      });
}

void TfrmBugReports::ReportSent(const std::string& aFileName, bool aSent, TDateTime aSentDateTime,
                                const std::string& aErrorMsg) {
  for (int row = 0; row < FGrid->rowCount(); ++row) {
    if (!SameText(FGrid->item(row, colPath)->text().toStdString(), aFileName)) continue;
    SetRow(row, aSentDateTime, aSent, aErrorMsg);
    return;
  }
}

void TfrmBugReports::DeleteReport() {
  const int row = FGrid->currentRow();
  const std::string path = FocusedPath();
  if (path.empty()) return;
  TKIVUExceptionsHandler::DeleteBugReport(path);
  FGrid->removeRow(row);
  if (FGrid->rowCount() > 0) FGrid->setCurrentCell(std::min(row, FGrid->rowCount() - 1), colDateTime);
  LoadBugReport();
  UpdateButtons();
}

void TfrmBugReports::DeleteAll() {
  if (kui::Dialogs::current().message("Confirm to delete all bug reports.", "Delete All", kui::MsgIcon::Question,
                                      kui::mbOK | kui::mbCancel, kui::mbCancel) != mrOk)
    return;
  DeleteAllBugReports();
  LoadBugReportList();
}

}  // namespace kivu
