#include "ui/report_centre/print_archive.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <typeinfo>

#include "db/access/db_access.h"
#include "reports/centre/report_archive_store.h"
#include "ui/report_centre/archive_report_viewer.h"
#include "ui/report_centre/print_archive_delete_all.h"
#include "shared/rtl/class_name.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"

namespace kivu {

namespace {

constexpr int kRoleDate = Qt::UserRole + 1;

QString Text(const std::string& aText) { return QString::fromStdString(aText); }

class TWaitCursor {
public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TfrmArchiveViewer::TfrmArchiveViewer(QWidget* aParent, TArchiveViewerContext aContext)
    : QWidget(aParent),
      tblvwReports(new QTreeWidget(this)),
      chkActiveClient(new QCheckBox("Show Archives only for Active Client ", this)),
      chkViewTime(new QCheckBox("View Time in Date/Time", this)),
      btnDelete(new QToolButton(this)),
      mnuDelete(new QMenu(this)),
      lblCount(new QLabel(this)),
      tmrInternalLoadArchiveList(new kui::Timer(this, 25, false)),
      tmrFocusReport(new kui::Timer(this, 100, false)),
      tmrFitLeftPanel(new kui::Timer(this, 10, false)),
      FContext(std::move(aContext)),
      FframeViewer(new TframeReportViewer(this, FContext.ReportSetup)) {
  setObjectName("frmArchiveViewer");
  setWindowFlags(Qt::Widget);
  tblvwReports->setObjectName("tblvwReports");
  tblvwReports->setHeaderLabels(
      {"Archive_ID", "Client_ID", "First Name", "Last Name", "Calculator", "Date Printed", "ArchiveType_ID"});
  tblvwReports->setColumnHidden(colArchiveID, true);
  tblvwReports->setColumnHidden(colArchiveType, true);
  tblvwReports->setRootIsDecorated(true);
  tblvwReports->setUniformRowHeights(true);
  chkActiveClient->setChecked(true);
  btnDelete->setText("&Delete Archive");
  btnDelete->setPopupMode(QToolButton::MenuButtonPopup);
  actDeleteInList = mnuDelete->addAction("Delete Archives in List");
  actDeleteAll = mnuDelete->addAction("Delete All Archives");
  btnDelete->setMenu(mnuDelete);

  auto* left = new QWidget(this);
  FLeftPanel = left;
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(chkActiveClient);
  leftLayout->addWidget(chkViewTime);
  leftLayout->addWidget(tblvwReports, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(btnDelete);
  bottom->addWidget(lblCount, 1);
  leftLayout->addLayout(bottom);
  FSplitter = new QSplitter(this);
  FSplitter->addWidget(left);
  FSplitter->addWidget(FframeViewer);
  FSplitter->setStretchFactor(1, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FSplitter);

  tmrInternalLoadArchiveList->OnTimer = [this] {
    tmrInternalLoadArchiveList->SetEnabled(false);
    InternalLoadArchiveList();
  };
  tmrFitLeftPanel->OnTimer = [this] {
    tmrFitLeftPanel->SetEnabled(false);
    FitLeftPanel();
  };
  tmrFocusReport->OnTimer = [this] {
    tmrFocusReport->SetEnabled(false);
    FocusLatestOfClient();
  };
  connect(tblvwReports, &QTreeWidget::currentItemChanged, this, [this] {
    if (FLoading == 0) ViewFocused();
    UpdateDeleteItems();
  });
  connect(chkActiveClient, &QCheckBox::toggled, this, [this] { LoadArchiveList(); });
  connect(chkViewTime, &QCheckBox::toggled, this, [this] { UpdateDateTexts(); });
  connect(btnDelete, &QToolButton::clicked, this, [this] { DeleteArchive(); });
  connect(actDeleteInList, &QAction::triggered, this, [this] { DeleteArchivesInList(); });
  connect(actDeleteAll, &QAction::triggered, this, [this] { DeleteAllArchives(); });
  UpdateDeleteItems();
}

TDBAccess* TfrmArchiveViewer::DB() const { return FContext.ClientDB ? FContext.ClientDB() : nullptr; }

void TfrmArchiveViewer::showEvent(QShowEvent* aEvent) {
  QWidget::showEvent(aEvent);
  tmrFocusReport->SetEnabled(true);
}

void TfrmArchiveViewer::LoadArchiveList() {
  ++FLoading;
  tblvwReports->clear();
  FframeViewer->Clear();
  FPrintedArchiveID = 0;
  --FLoading;
  tmrInternalLoadArchiveList->SetEnabled(true);
}

void TfrmArchiveViewer::InternalLoadArchiveList() {
  ++FLoading;
  setEnabled(false);
  tblvwReports->clear();
  FframeViewer->Clear();
  FPrintedArchiveID = 0;
  std::size_t listed = 0;
  std::int64_t total = 0;
  const bool activeOnly = chkActiveClient->isChecked();
  try {
    if (TDBAccess* db = DB()) {
      std::optional<std::int64_t> client;
      if (activeOnly) client = FContext.ActiveClientID ? FContext.ActiveClientID() : 0;
      const std::vector<TArchiveListRow> rows = LoadArchiveRows(*db, client);
      listed = rows.size();
      total = ArchiveTotalCount(*db);
      std::map<std::pair<std::string, std::string>, QTreeWidgetItem*> groups;
      for (const TArchiveListRow& row : rows) {
        QTreeWidgetItem* parent = nullptr;
        if (!activeOnly) {
          QTreeWidgetItem*& group = groups[{row.LastName, row.FirstName}];
          if (!group) {
            group = new QTreeWidgetItem(tblvwReports);
            group->setText(0, Text(row.LastName + ", " + row.FirstName));
            group->setFirstColumnSpanned(true);
            group->setExpanded(true);
          }
          parent = group;
        }
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tblvwReports);
        item->setData(colArchiveID, Qt::UserRole, QVariant::fromValue<qlonglong>(row.ArchiveID));
        item->setText(colArchiveID, QString::number(row.ArchiveID));
        item->setData(colClientID, Qt::UserRole, QVariant::fromValue<qlonglong>(row.ClientID));
        item->setText(colClientID, QString::number(row.ClientID));
        item->setText(colFirstName, Text(row.FirstName));
        item->setText(colLastName, Text(row.LastName));
        item->setText(colCalculator, Text(row.Calculator));
        item->setData(colDatePrinted, kRoleDate, row.PrintDate);
        item->setText(colArchiveType, QString::number(row.ArchiveType));
      }
      for (auto& [key, group] : groups) group->setExpanded(true);
    }
  } catch (const std::exception& e) {
    ShowError("accessing", e);
  }
  tblvwReports->setColumnHidden(colFirstName, activeOnly);
  tblvwReports->setColumnHidden(colLastName, activeOnly);
  UpdateDateTexts();
  lblCount->setText(QString("Listed Reports: %1; Total Reports: %2").arg(listed).arg(total));
  setEnabled(true);
  --FLoading;
  UpdateDeleteItems();
  tmrFitLeftPanel->SetEnabled(true);
  tmrFocusReport->SetEnabled(true);
}

void TfrmArchiveViewer::FitLeftPanel() {
  int width = 2 * tblvwReports->frameWidth();
  for (int column = 0; column < tblvwReports->columnCount(); ++column) {
    if (tblvwReports->isColumnHidden(column)) continue;
    tblvwReports->resizeColumnToContents(column);
    width += tblvwReports->columnWidth(column);
  }
  // Room for the scroll bar the list shows once it fills, so the fit holds.
  width += tblvwReports->verticalScrollBar()->sizeHint().width();
  width = std::max(width, FLeftPanel->minimumSizeHint().width());
  const QList<int> sizes = FSplitter->sizes();
  int total = 0;
  for (int size : sizes) total += size;
  if (total <= 0) total = FSplitter->width();
  FSplitter->setSizes({width, std::max(total - width, 0)});
}

int TfrmArchiveViewer::LeftPanelWidth() const { return FSplitter->sizes().value(0); }

void TfrmArchiveViewer::UpdateDateTexts() {
  const bool withTime = chkViewTime->isChecked();
  for (QTreeWidgetItem* row : DataRows()) {
    const TDateTime date = row->data(colDatePrinted, kRoleDate).toDouble();
    row->setText(colDatePrinted, Text(withTime ? DateTimeToStr(date) : DateToStr(date)));
  }
}

std::vector<QTreeWidgetItem*> TfrmArchiveViewer::DataRows() const {
  std::vector<QTreeWidgetItem*> rows;
  for (QTreeWidgetItemIterator it(tblvwReports); *it; ++it)
    if ((*it)->data(colArchiveID, Qt::UserRole).isValid()) rows.push_back(*it);
  return rows;
}

bool TfrmArchiveViewer::SelectArchive(std::int64_t aArchiveID) {
  for (QTreeWidgetItem* row : DataRows())
    if (row->data(colArchiveID, Qt::UserRole).toLongLong() == aArchiveID) {
      tblvwReports->setCurrentItem(row);
      return true;
    }
  return false;
}

void TfrmArchiveViewer::FocusLatestOfClient() {
  const std::int64_t client = FContext.ActiveClientID ? FContext.ActiveClientID() : 0;
  QTreeWidgetItem* latest = nullptr;
  for (QTreeWidgetItem* row : DataRows()) {
    if (row->data(colClientID, Qt::UserRole).toLongLong() != client) continue;
    if (!latest || row->data(colDatePrinted, kRoleDate).toDouble() > latest->data(colDatePrinted, kRoleDate).toDouble())
      latest = row;
  }
  if (latest) tblvwReports->setCurrentItem(latest);
}

void TfrmArchiveViewer::ViewFocused() {
  QTreeWidgetItem* row = tblvwReports->currentItem();
  if (!row || !row->data(colArchiveID, Qt::UserRole).isValid()) {
    FframeViewer->Clear();
    FPrintedArchiveID = 0;
    return;
  }
  const std::int64_t id = row->data(colArchiveID, Qt::UserRole).toLongLong();
  if (id == FPrintedArchiveID) return;
  TWaitCursor wait;
  tblvwReports->setEnabled(false);
  const char* step = "accessing";
  try {
    TDBAccess* db = DB();
    if (!db) throw EKIVUException("No client database is open.");
    TArchiveDocument doc = ReadArchiveDocument(*db, id);
    step = "viewing";
    FframeViewer->LoadFromStream(id,
                                 row->text(colFirstName).toStdString() + " " + row->text(colLastName).toStdString(),
                                 row->text(colCalculator).toStdString(), "", row->text(colArchiveType).toInt(),
                                 doc.Bytes);
  } catch (const std::exception& e) {
    ShowError(step, e);
  }
  FPrintedArchiveID = id;
  tblvwReports->setEnabled(true);
  tblvwReports->setFocus();
}

void TfrmArchiveViewer::ShowError(const char* aStep, const std::exception& e) {
  const QString text =
      QString("An exception occurred %1 the the archive report.  Unable to create preview. [%2, Exception Class: %3]")
          .arg(aStep, QString::fromStdString(e.what()), QString::fromStdString(ShortClassName(typeid(e))));
  kui::Dialogs::current().message(text, {}, kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
}

void TfrmArchiveViewer::UpdateDeleteItems() {
  QTreeWidgetItem* row = tblvwReports->currentItem();
  btnDelete->setEnabled(row && row->data(colArchiveID, Qt::UserRole).isValid());
  const bool any = !DataRows().empty();
  actDeleteInList->setEnabled(any);
  actDeleteAll->setEnabled(any);
}

void TfrmArchiveViewer::DeleteArchive() {
  QTreeWidgetItem* row = tblvwReports->currentItem();
  if (!row || !row->data(colArchiveID, Qt::UserRole).isValid()) return;
  const std::int64_t id = row->data(colArchiveID, Qt::UserRole).toLongLong();
  TDBAccess* db = DB();
  if (id == 0 || !db) return;
  try {
    kivu::DeleteArchive(*db, id);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromStdString(e.what()), {}, kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  QTreeWidgetItem* parent = row->parent();
  delete row;
  if (parent && parent->childCount() == 0) delete parent;
  UpdateDeleteItems();
}

bool TfrmArchiveViewer::Confirm(long long aCount, bool aAllClients) {
  TWaitCursor wait;
  TfrmDeleteAllArchive dialog(this);
  dialog.SetRecordCount(aCount, aAllClients);
  const int result = FContext.ExecConfirm ? FContext.ExecConfirm(dialog) : dialog.exec();
  return result == QDialog::Accepted;
}

void TfrmArchiveViewer::DeleteArchivesInList() {
  TDBAccess* db = DB();
  if (!db) return;
  std::vector<std::int64_t> ids;
  for (QTreeWidgetItem* row : DataRows())
    if (const std::int64_t id = row->data(colArchiveID, Qt::UserRole).toLongLong(); id != 0) ids.push_back(id);
  if (ids.empty() || !Confirm(static_cast<long long>(ids.size()), false)) return;
  try {
    DeleteArchives(*db, ids);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromStdString(e.what()), {}, kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
  }
  LoadArchiveList();
}

void TfrmArchiveViewer::DeleteAllArchives() {
  TDBAccess* db = DB();
  if (!db) return;
  try {
    // The count names every client's records, erased ones included, as the
    // delete removes them all whatever the list shows.
    if (!Confirm(static_cast<long long>(ArchiveTotalCount(*db)), true)) return;
    kivu::DeleteAllArchives(*db);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromStdString(e.what()), {}, kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
  }
  LoadArchiveList();
}

}  // namespace kivu
