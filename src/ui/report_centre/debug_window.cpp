#include "ui/report_centre/debug_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTableWidget>

#include "db/access/db_dataset.h"
#include "reports/centre/data_set_stream.h"
#include "ui/framework/dialogs.h"

namespace kivu {

TDataSetComponent::TDataSetComponent(QObject* aOwner, const QString& aName, TDBDataSet& aDataSet)
    : QObject(aOwner), FDataSet(aDataSet) {
  setObjectName(aName);
}

TfrmDebugWindow::TfrmDebugWindow(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Window) {
  setObjectName("frmDebugWindow");
  setWindowTitle("Debug Window");
  auto* layout = new QHBoxLayout(this);
  auto* splitter = new QSplitter(this);
  lbxDataSets = new QListWidget(splitter);
  lbxDataSets->setObjectName("lbxDataSets");
  lbxDataSets->setContextMenuPolicy(Qt::CustomContextMenu);
  grdData = new QTableWidget(splitter);
  grdData->setObjectName("grdData");
  grdData->setEditTriggers(QAbstractItemView::NoEditTriggers);
  splitter->setStretchFactor(1, 1);
  layout->addWidget(splitter);
  pumDataSets = new QMenu(this);
  pumDataSets->setObjectName("pumDataSets");
  connect(pumDataSets->addAction("Save to File"), &QAction::triggered, this, [this] { SaveToFile(); });
  connect(lbxDataSets, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& aPos) { PopupDataSetMenu(lbxDataSets->viewport()->mapToGlobal(aPos)); });
  connect(lbxDataSets, &QListWidget::currentRowChanged, this, [this] { ShowRows(); });
  resize(PPIScaled(800), PPIScaled(500));
}

void TfrmDebugWindow::AddDataSet(const QString& aName, TDBDataSet* aDataSet) {
  auto* item = new QListWidgetItem(aName, lbxDataSets);
  item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(aDataSet)));
}

void TfrmDebugWindow::SetDataSets(const TNamedDataSets& aDataSets) {
  lbxDataSets->clear();
  for (auto it = aDataSets.rbegin(); it != aDataSets.rend(); ++it)
    if (it->second) AddDataSet(QString::fromStdString(it->first), it->second);
  if (lbxDataSets->count() > 0) lbxDataSets->setCurrentRow(0);
}

void TfrmDebugWindow::SearchComponents(QObject* aComponent, const QString& aPath) {
  for (QObject* child : aComponent->children()) {
    if (child == this) continue;
    if (auto* data = qobject_cast<TDataSetComponent*>(child)) AddDataSet(aPath + data->objectName(), &data->DataSet());
    else SearchComponents(child, aPath + child->objectName() + "\\");
  }
}

void TfrmDebugWindow::AfterShow() {
  TKIVUBaseForm::AfterShow();
  if (lbxDataSets->count() > 0 || !parent()) return;
  SearchComponents(parent(), parent()->objectName() + "\\");
  if (lbxDataSets->count() > 0) lbxDataSets->setCurrentRow(0);
}

QStringList TfrmDebugWindow::ListedNames() const {
  QStringList names;
  for (int i = 0; i < lbxDataSets->count(); ++i) names << lbxDataSets->item(i)->text();
  return names;
}

TDBDataSet* TfrmDebugWindow::SelectedDataSet() const {
  QListWidgetItem* item = lbxDataSets->currentItem();
  return item && item->isSelected() ? static_cast<TDBDataSet*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TfrmDebugWindow::SelectItem(int aIndex) {
  lbxDataSets->setCurrentRow(aIndex);
  if (QListWidgetItem* item = lbxDataSets->currentItem()) item->setSelected(aIndex >= 0);
}

void TfrmDebugWindow::ShowRows() {
  grdData->clear();
  grdData->setRowCount(0);
  grdData->setColumnCount(0);
  TDBDataSet* data = SelectedDataSet();
  if (!data) return;
  try {
    const TDataSetStream rows = CopyDataSet(*data);
    grdData->setColumnCount(static_cast<int>(rows.Fields.size()));
    QStringList headers;
    for (const TDataSetStreamField& field : rows.Fields) headers << QString::fromStdString(field.Name);
    grdData->setHorizontalHeaderLabels(headers);
    grdData->setRowCount(static_cast<int>(rows.Rows.size()));
    for (int r = 0; r < grdData->rowCount(); ++r)
      for (int c = 0; c < grdData->columnCount(); ++c) {
        const TDataSetValue& value = rows.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        QString text;
        if (const auto* i = std::get_if<std::int64_t>(&value)) text = QString::number(*i);
        else if (const auto* d = std::get_if<double>(&value)) text = QString::number(*d, 'g', 15);
        else if (const auto* s = std::get_if<std::string>(&value)) text = QString::fromStdString(*s);
        grdData->setItem(r, c, new QTableWidgetItem(text));
      }
  } catch (const EDataSetStreamError&) {
    // A data set being edited is shown once its changes are saved or cancelled.
  }
}

bool TfrmDebugWindow::PopupDataSetMenu(const QPoint& aGlobalPos) {
  if (!SelectedDataSet()) return false;
  pumDataSets->popup(aGlobalPos);
  return true;
}

void TfrmDebugWindow::SaveToFile() {
  TDBDataSet* data = SelectedDataSet();
  if (!data) return;
  kui::FileDialogSpec spec;
  spec.Title = "Save Dataset to Stream";
  spec.Filter = "File Stream (*.STM)|*.STM|All Files (*.*)|*.*";
  spec.DefaultExt = "STM";
  const std::optional<QString> file = kui::Dialogs::current().saveFile(spec);
  if (!file) return;
  try {
    SaveDataSetStreamFile(CopyDataSet(*data), file->toStdString());
  } catch (const EDataSetStreamError& e) {
    kui::Dialogs::current().message(QString::fromStdString(e.what()), "Save Dataset to Stream", kui::MsgIcon::Error,
                                    kui::mbOK, kui::mbOK);
  }
}

}  // namespace kivu
