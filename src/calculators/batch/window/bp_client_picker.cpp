#include "calculators/batch/window/bp_client_picker.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSizeGrip>
#include <QVBoxLayout>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "datamodules/master_dm.h"
#include "settings/config.h"
#include "shared/ini_file.h"
#include "shared/scoped_count.h"
#include "shared/text_utils.h"
#include "ui/framework/button_edit.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/popup_window.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_name_filter.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/view_state.h"

namespace kivu {

namespace {

constexpr const char* kClientSQL =
    "select Client_Id,FirstName,LastName,SpouseName,SSN,Encrypted from ClientInfo order by LastName,FirstName";

struct TColumnSpec {
  const char* Name;
  const char* Caption;
};
// In the order of TBPClientPicker::TColumn and of the statement's fields.
constexpr TColumnSpec kColumns[TBPClientPicker::kColumnCount] = {
    {"dbtblvwClientsCLIENT_ID", "KIVU ID"},     {"dbtblvwClientsFIRSTNAME", "First Name"},
    {"dbtblvwClientsLASTNAME", "Last Name"},    {"dbtblvwClientsSPOUSENAME", "Spouse Name"},
    {"dbtblvwClientsSSN", "SSN"},               {"dbtblvwClientsENCRYPTED", "ENCRYPTED"},
};

TMemIniFile* SettingsINI() {
  TConfig* config = GetConfig();
  return config ? &config->INIFile() : nullptr;
}

std::string Text(const Variant& aValue) { return aValue.IsNull() || aValue.IsEmpty() ? std::string() : AssignVarStr(aValue); }

}  // namespace

TBPClientPicker::TBPClientPicker(QWidget* aParent) : QWidget(aParent) {
  TLoading loading(FLoading);
  setObjectName("bpClientPicker");
  FEdit = new kui::ButtonEdit(this);
  FEdit->setObjectName("pueClients");
  FEdit->setReadOnly(true);
  QPixmap arrow;
  kui::LoadPNGResource(arrow, "BUTTON_DOWN_ARROW");
  FEdit->AddGlyphButton(QIcon(arrow), "Choose the Client");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FEdit);

  FPopup = new kui::PopupWindow(this);
  FPopup->setObjectName("lctrlClientList");
  FPopup->setMinimumWidth(kPopupWidth);
  FPopup->resize(kPopupWidth, 320);
  auto* popupLayout = new QGridLayout(FPopup);
  FFirstName = new QLineEdit(FPopup);
  FFirstName->setObjectName("edtFirstName");
  FLastName = new QLineEdit(FPopup);
  FLastName->setObjectName("edtLastName");
  auto* firstLabel = new QLabel("First Name", FPopup);
  firstLabel->setBuddy(FFirstName);
  auto* lastLabel = new QLabel("Last Name", FPopup);
  lastLabel->setBuddy(FLastName);
  popupLayout->addWidget(firstLabel, 0, 0);
  popupLayout->addWidget(FFirstName, 0, 1);
  popupLayout->addWidget(lastLabel, 0, 2);
  popupLayout->addWidget(FLastName, 0, 3);

  FGrid = new kui::GridView(FPopup);
  FGrid->setObjectName("dbtblvwClients");
  BuildColumns();
  FModel = kui::GridModel::unbound(FGrid->columns());
  FGrid->setGridModel(FModel.get());
  FGrid->setEditing(false);
  FGrid->setRowSelect(true);
  FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  FGrid->setGroupByBoxVisible(false);
  FGrid->setColumnSorting(true);
  FGrid->setColumnFiltering(true);
  FGrid->setSortColumn(clmLastName, Qt::AscendingOrder);
  popupLayout->addWidget(FGrid, 1, 0, 1, 4);
  popupLayout->addWidget(new QSizeGrip(FPopup), 2, 3, Qt::AlignRight | Qt::AlignBottom);
  popupLayout->setRowStretch(1, 1);
  popupLayout->setColumnStretch(1, 1);
  popupLayout->setColumnStretch(3, 1);

  FEdit->installEventFilter(this);
  FFirstName->installEventFilter(this);
  FLastName->installEventFilter(this);
  FGrid->installEventFilter(this);
  connect(FEdit, &kui::ButtonEdit::buttonClicked, this, [this] { PopupVisible() ? ClosePopup() : ShowPopup(); });
  for (QLineEdit* edit : {FFirstName, FLastName})
    connect(edit, &QLineEdit::textChanged, this, [this] { NameFilterChanged(); });
  connect(FGrid, &kui::GridView::focusedRowChanged, this, [this](int aRecord) { FocusedRecordChanged(aRecord); });
  connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] { ClosePopup(); });

  if (TMemIniFile* ini = SettingsINI()) RestoreView(*ini);
}

TBPClientPicker::~TBPClientPicker() {
  ClosePopup();
  if (TMemIniFile* ini = SettingsINI()) {
    try {
      StoreView(*ini);
    } catch (const std::exception&) {
      // Settings that could not be written must not stop the window closing.
    }
  }
  FGrid->setGridModel(nullptr);
}

void TBPClientPicker::BuildColumns() {
  kui::GridColumns& columns = FGrid->columns();
  for (const TColumnSpec& spec : kColumns) {
    kui::GridColumn& c = columns.add(spec.Name, spec.Caption);
    c.Width = 110;
  }
  columns[clmClientID].Filterable = false;
  columns[clmClientID].Width = 52;
  columns[clmClientID].Alignment = Qt::AlignRight | Qt::AlignVCenter;
  // The number shows masked; a value list or a stored filter would hold it whole.
  columns[clmSSN].Filterable = false;
  columns[clmSSN].DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    return QString::fromStdString(SSNDisplayText(Text(aCell.Value)));
  };
  columns[clmEncrypted].Visible = false;
  columns[clmEncrypted].Hideable = false;
  columns[clmEncrypted].Filterable = false;
}

void TBPClientPicker::OpenList() {
  const int keep = FClientID;
  {
    TLoading loading(FLoading);
    FModel->beginUpdate();
    FModel->clear();
    try {
      TDBAccess& db = GetMasterDM().DBAccess();
      auto tx = db.CreateTransaction(true);
      auto c = db.CreateCursor(tx.get(), kClientSQL);
      for (c->Open(); !c->Eof(); c->Next()) {
        std::vector<Variant> row;
        row.reserve(kColumnCount);
        row.emplace_back(c->Fields(0).AsInteger());
        for (int f = 1; f < kColumnCount; ++f)
          row.push_back(c->Fields(f).IsNull() ? Variant::Null() : Variant(c->Fields(f).AsString()));
        FModel->appendRecord(std::move(row));
      }
      c.reset();
      tx->Commit();
    } catch (...) {
      FModel->endUpdate();
      throw;
    }
    FModel->endUpdate();
  }
  FListOpened = true;
  LoadClient(keep);
}

void TBPClientPicker::LoadClient(int aOpenClientID) {
  if (!FListOpened) {
    FClientID = aOpenClientID;
    OpenList();
    return;
  }
  int record = -1;
  for (int r = 0; r < FModel->recordCount() && record < 0; ++r)
    if (FModel->value(r, clmClientID).AsInteger() == aOpenClientID) record = r;
  FocusRecord(record);
}

void TBPClientPicker::FocusRecord(int aRecord) {
  const QModelIndex index = aRecord >= 0 ? FGrid->viewIndex(aRecord, clmLastName) : QModelIndex();
  if (index.isValid()) {
    FGrid->setCurrentIndex(index);
    FGrid->scrollTo(index);
  } else {
    FGrid->setCurrentIndex(QModelIndex());
    FGrid->clearSelection();
  }
  FocusedRecordChanged(FGrid->sourceRow(FGrid->currentIndex()));
}

void TBPClientPicker::FocusedRecordChanged(int aRecord) {
  int id = 0;
  QString text;
  if (aRecord >= 0 && aRecord < FModel->recordCount() && !FModel->value(aRecord, clmClientID).IsNull()) {
    id = static_cast<int>(FModel->value(aRecord, clmClientID).AsInteger());
    const Variant first = FModel->value(aRecord, clmFirstName);
    std::string shown = Trim(Text(FModel->value(aRecord, clmLastName)));
    if (!first.IsNull() && !first.IsEmpty()) shown += ", " + Trim(Text(first));
    text = QString::fromStdString(shown);
  }
  FEdit->setText(text);
  if (id == FClientID) return;
  FClientID = id;
  emit clientChanged(FClientID);
}

void TBPClientPicker::NameFilterChanged() {
  if (FLoading > 0) return;
  FGrid->setFilter(BeginsWithFilter({{kColumns[clmLastName].Name, FLastName->text().toStdString()},
                                     {kColumns[clmFirstName].Name, FFirstName->text().toStdString()}}));
  if (FGrid->model()->rowCount() > 0 && !FGrid->currentIndex().isValid()) FocusGridRow(*FGrid, 0);
  FocusedRecordChanged(FGrid->sourceRow(FGrid->currentIndex()));
}

void TBPClientPicker::ShowPopup() {
  if (PopupVisible()) return;
  FPopup->resize(std::max(FPopup->width(), std::max(kPopupWidth, FEdit->width())), FPopup->height());
  FPopup->showUnder(FEdit);
  FLastName->setFocus();
}

void TBPClientPicker::ClosePopup() {
  if (PopupVisible()) FPopup->close();
}

bool TBPClientPicker::PopupVisible() const { return FPopup->isVisible(); }

bool TBPClientPicker::EditKey(int aKey, Qt::KeyboardModifiers aModifiers) {
  if (aKey == Qt::Key_Down || aKey == Qt::Key_Return || aKey == Qt::Key_Enter) {
    if (!PopupVisible()) ShowPopup();
    return false;
  }
  if (aKey == Qt::Key_Up && (aModifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
    const QModelIndex current = FGrid->currentIndex();
    if (current.isValid() && current.row() > 0) {
      FocusGridRow(*FGrid, current.row() - 1);
      return true;
    }
  }
  return false;
}

bool TBPClientPicker::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(aEvent);
    if (aWatched == FEdit) {
      if (EditKey(key->key(), key->modifiers())) return true;
    } else if (aWatched == FFirstName || aWatched == FLastName) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
        ClosePopup();
        return true;
      }
      if (MoveGridByKey(*FGrid, key->key())) return true;
    } else if (aWatched == FGrid && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      ClosePopup();
      return true;
    }
  }
  return QWidget::eventFilter(aWatched, aEvent);
}

void TBPClientPicker::StoreView(TMemIniFile& aIni) {
  // Only the name boxes' filter is kept, whatever else the grid was given.
  FGrid->setFilter(BeginsWithFilter({{kColumns[clmLastName].Name, FLastName->text().toStdString()},
                                     {kColumns[clmFirstName].Name, FFirstName->text().toStdString()}}));
  kui::StoreViewStateSetting(*FGrid, aIni, kSection, kViewName);
}

bool TBPClientPicker::RestoreView(const TMemIniFile& aIni) {
  TLoading loading(FLoading);
  FModel->beginUpdate();
  const bool restored = kui::LoadViewStateSetting(*FGrid, aIni, kSection, kViewName);
  if (restored) {
    const griddata::FilterNode& filter = FGrid->filter();
    FLastName->setText(QString::fromStdString(BeginsWithText(filter, kColumns[clmLastName].Name)));
    FFirstName->setText(QString::fromStdString(BeginsWithText(filter, kColumns[clmFirstName].Name)));
    FGrid->setFilter(BeginsWithFilter({{kColumns[clmLastName].Name, FLastName->text().toStdString()},
                                       {kColumns[clmFirstName].Name, FFirstName->text().toStdString()}}));
  }
  FModel->endUpdate();
  return restored;
}

}  // namespace kivu
