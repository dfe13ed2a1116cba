#include "shell/main/client_delete.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "platform/griddata/db_record_set.h"
#include "settings/config.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "ui/grid/grid_name_filter.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/kui_timer.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

// The visibility keys of the client view's optional columns.
struct TVisibilityKey {
  TfrmDeleteClient::TClientColumn Column;
  const char* Key;
};
constexpr TVisibilityKey kVisibilityKeys[] = {{TfrmDeleteClient::clmClientID, "KIVUID"},
                                              {TfrmDeleteClient::clmSSN, "SSN"},
                                              {TfrmDeleteClient::clmSpouseName, "SpouseName"},
                                              {TfrmDeleteClient::clmCreated, "Created"},
                                              {TfrmDeleteClient::clmUpdated, "Updated"}};

constexpr int kGroupGridHeight = 353;
constexpr int kClientGridHeight = 377;

TMemIniFile* SettingsINI() {
  TConfig* config = GetConfig();
  return config ? &config->INIFile() : nullptr;
}

QIcon Glyph(const char* aName) {
  QPixmap picture;
  kui::LoadPNGResource(picture, aName);
  return QIcon(picture);
}

class TWaitCursor {
public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

std::string Text(const QLineEdit& aEdit) { return aEdit.text().toStdString(); }

}  // namespace

std::string ClientsNotInCondition(const TIntegerList& aClientIDs) {
  if (aClientIDs.IsEmpty()) return {};
  std::string keys;
  for (int id : aClientIDs) keys += (keys.empty() ? "" : ", ") + std::to_string(id);
  return "not (Client_Id in (" + keys + "))";
}

TfrmDeleteClient::TfrmDeleteClient(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Tool) {
  setObjectName("frmDeleteClient");
  setWindowTitle("Load Client File");
  setProperty("helpContext", kHelpContext);

  auto* layout = new QVBoxLayout(this);
  auto* deleteBy = new QHBoxLayout;
  auto* deleteByLabel = new QLabel("Delete By", this);
  icbDeleteBy = new kui::ImageComboBox(this);
  icbDeleteBy->setObjectName("icbDeleteBy");
  icbDeleteBy->AddImageItem(cdaClientName, "Client Name");
  icbDeleteBy->AddImageItem(cdaGroupName, "Group Name");
  const QFontMetrics metrics(icbDeleteBy->font());
  int width = 0;
  for (int i = 0; i < icbDeleteBy->count(); ++i) width = std::max(width, metrics.horizontalAdvance(icbDeleteBy->itemText(i)));
  icbDeleteBy->setFixedWidth(std::clamp(width, 50, 200) + 10 + 30);  // and the drop-down button
  icbDeleteBy->setCurrentIndex(0);
  deleteByLabel->setBuddy(icbDeleteBy);
  deleteBy->addWidget(deleteByLabel);
  deleteBy->addWidget(icbDeleteBy);
  deleteBy->addStretch(1);
  layout->addLayout(deleteBy);

  const auto edit = [](QWidget* aParent, QHBoxLayout* aRow, const char* aName, const char* aCaption) {
    auto* label = new QLabel(aCaption, aParent);
    auto* e = new QLineEdit(aParent);
    e->setObjectName(aName);
    label->setBuddy(e);
    aRow->addWidget(label);
    aRow->addWidget(e);
    return e;
  };
  lgDeleteClient = new QWidget(this);
  lgDeleteClient->setObjectName("lgDeleteClient");
  auto* clientRow = new QHBoxLayout(lgDeleteClient);
  clientRow->setContentsMargins(0, 0, 0, 0);
  edtFirstName = edit(lgDeleteClient, clientRow, "edtFirstName", "First Name");
  edtLastName = edit(lgDeleteClient, clientRow, "edtLastName", "Last Name");
  edtSSN = edit(lgDeleteClient, clientRow, "edtSSN", "SSN");
  layout->addWidget(lgDeleteClient);

  lgDeleteGroup = new QWidget(this);
  lgDeleteGroup->setObjectName("lgDeleteGroup");
  auto* groupRow = new QHBoxLayout(lgDeleteGroup);
  groupRow->setContentsMargins(0, 0, 0, 0);
  edtGroupName = edit(lgDeleteGroup, groupRow, "edtGroupName", "Group Name");
  chkClientsInGroup = new QCheckBox("Delete All Clients in Group", lgDeleteGroup);
  chkClientsInGroup->setObjectName("chkClientsInGroup");
  groupRow->addWidget(chkClientsInGroup);
  layout->addWidget(lgDeleteGroup);

  grdClients = new QStackedWidget(this);
  grdClients->setObjectName("grdClients");
  dbtblvwClients = new kui::GridView(grdClients);
  dbtblvwClients->setObjectName("dbtblvwClients");
  dbtblvwGroups = new kui::GridView(grdClients);
  dbtblvwGroups->setObjectName("dbtblvwGroups");
  for (kui::GridView* view : {dbtblvwClients, dbtblvwGroups}) {
    view->setRowSelect(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setColumnSorting(true);
    grdClients->addWidget(view);
  }
  BuildClientColumns();
  BuildGroupColumns();
  // Quick column customisation: the header's menu shows and hides the optional columns.
  dbtblvwClients->header()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dbtblvwClients->header(), &QWidget::customContextMenuRequested, this, [this](const QPoint& aAt) {
    QMenu* menu = dbtblvwClients->createColumnMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(dbtblvwClients->header()->mapToGlobal(aAt));
  });
  layout->addWidget(grdClients, 1);

  lliWarningNotDeleteActiveClient = new QLabel("The Active Client is in the selected group but will not be deleted.", this);
  lliWarningNotDeleteActiveClient->setObjectName("lliWarningNotDeleteActiveClient");
  lliWarningNotDeleteActiveClient->setStyleSheet("color: #c00000;");
  lliWarningNotDeleteActiveClient->setVisible(false);
  layout->addWidget(lliWarningNotDeleteActiveClient);

  auto* footer = new QHBoxLayout;
  lliSelectedCount = new QLabel("Selected Client Count", this);
  lliSelectedCount->setObjectName("lliSelectedCount");
  lliSelectedClientCount = new QLabel("0", this);
  lliSelectedClientCount->setObjectName("lliSelectedClientCount");
  QFont bold = lliSelectedClientCount->font();
  bold.setBold(true);
  lliSelectedClientCount->setFont(bold);
  btnOK = new QPushButton(Glyph("CHECK_24"), "&OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnOK->setEnabled(false);
  btnCancel = new QPushButton(Glyph("CANCEL_24"), "&Cancel", this);
  btnCancel->setObjectName("btnCancel");
  footer->addWidget(lliSelectedCount);
  footer->addWidget(lliSelectedClientCount);
  footer->addStretch(1);
  footer->addWidget(btnOK);
  footer->addWidget(btnCancel);
  layout->addLayout(footer);

  tmrUpdate = new kui::Timer(this, kRefreshDelayMs, false);
  tmrUpdate->setObjectName("tmrUpdate");
  tmrUpdate->OnTimer = [this] { TimerFired(); };

  TDBAccess& db = GetMasterDM().DBAccess();
  dsqClientList = db.CreateDataset(nullptr, "ClientInfo",
                                   {"Client_id", "LastName", "FirstName", "SSN", "SpouseName", "Encrypted",
                                    "Updated_DateTime", "Created_DateTime"},
                                   "");
  dsqGroups = db.CreateDataset(nullptr, "GroupInfo", {"Group_id", "Group_Name", "Group_Date"}, "");
  if (const TMemIniFile* ini = SettingsINI()) ReadColumnSettings(*ini);

  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(icbDeleteBy, &QComboBox::activated, this, [this] {
    if (icbDeleteBy->hasFocus()) SetDeleteAction(DeleteAction());
  });
  for (QLineEdit* e : {edtFirstName, edtLastName, edtSSN, edtGroupName}) {
    connect(e, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    e->installEventFilter(this);
  }
  connect(chkClientsInGroup, &QCheckBox::toggled, this, [this] { UpdateWarningAndCount(); });
  LayoutWindow();
}

TfrmDeleteClient::~TfrmDeleteClient() {
  if (TMemIniFile* ini = SettingsINI()) {
    try {
      WriteColumnSettings(*ini);
    } catch (const std::exception&) {
      // Settings that could not be written must not stop the window closing.
    }
  }
  dbtblvwClients->setGridModel(nullptr);
  dbtblvwGroups->setGridModel(nullptr);
  FClientModel.reset();
  FGroupModel.reset();
  FClientRecords.reset();
  FGroupRecords.reset();
}

void TfrmDeleteClient::BuildClientColumns() {
  kui::GridColumns& columns = dbtblvwClients->columns();
  const auto add = [&](const char* aName, const char* aCaption, const char* aField, bool aVisible, bool aHideable) {
    kui::GridColumn& c = columns.add(aName, aCaption);
    c.FieldName = aField;
    c.Visible = aVisible;
    c.Hideable = aHideable;
    c.Width = 110;
    return &c;
  };
  add("dbtblvwClientsClientID", "KIVU ID", "CLIENT_ID", true, true)->Width = 60;
  add("dbtblvwClientsFirstName", "First Name", "FirstName", true, false);
  kui::GridColumn* ssn = add("dbtblvwClientsSSN", "", "SSN", false, true);
  ssn->DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    return QString::fromStdString(SSNDisplayText(AssignVarStr(aCell.Value)));
  };
  add("dbtblvwClientsSpouseName", "Spouse's Name", "SpouseName", false, true);
  add("dbtblvwClientsClient_ID", "", "CLIENT_ID", false, false);
  add("dbtblvwClientsLastName", "Last Name", "LastName", true, false);
  add("dbtblvwClientsCreated", "Created", "Created_Datetime", true, true);
  add("dbtblvwClientsUpdated", "Updated", "UPDATED_DATETIME", true, true);
}

void TfrmDeleteClient::BuildGroupColumns() {
  kui::GridColumns& columns = dbtblvwGroups->columns();
  kui::GridColumn& id = columns.add("dbtblvwGroupsGROUP_ID", "");
  id.FieldName = "GROUP_ID";
  id.Visible = false;
  id.Hideable = false;
  kui::GridColumn& name = columns.add("dbtblvwGroupsGROUP_NAME", "Group Name");
  name.FieldName = "GROUP_NAME";
  name.Width = 220;
  kui::GridColumn& date = columns.add("dbtblvwGroupsGROUP_DATE", "Creation Date/Time");
  date.FieldName = "GROUP_DATE";
  date.Width = 150;
}

void TfrmDeleteClient::ReadColumnSettings(const TMemIniFile& aIni) {
  kui::GridColumns& columns = dbtblvwClients->columns();
  for (const TVisibilityKey& key : kVisibilityKeys)
    columns[key.Column].Visible = aIni.ReadBool(kVisibilitySection, key.Key, columns[key.Column].Visible);
  dbtblvwClients->applyLayout();
  if (!aIni.SectionExists(kWidthSection)) return;
  std::vector<int> visible;
  for (int c : dbtblvwClients->displayOrder())
    if (columns[c].Visible) visible.push_back(c);
  for (int i = static_cast<int>(visible.size()) - 1; i >= 0; --i) {
    const int width = aIni.ReadInteger(kWidthSection, "Item" + std::to_string(i), 0);
    if (width > 0) dbtblvwClients->setColumnWidth(columns[visible[static_cast<size_t>(i)]], std::min(width, 5000));
  }
}

void TfrmDeleteClient::WriteColumnSettings(TMemIniFile& aIni) {
  const kui::GridColumns& columns = dbtblvwClients->columns();
  for (const TVisibilityKey& key : kVisibilityKeys)
    aIni.WriteBool(kVisibilitySection, key.Key, columns[key.Column].Visible);
  aIni.EraseSection(kWidthSection);
  int index = 0;
  for (int c : dbtblvwClients->displayOrder())
    if (columns[c].Visible) aIni.WriteInteger(kWidthSection, "Item" + std::to_string(index++), columns[c].Width);
}

TClientDeleteAction TfrmDeleteClient::DeleteAction() const {
  return icbDeleteBy->currentIndex() == cdaGroupName ? cdaGroupName : cdaClientName;
}

kui::GridView& TfrmDeleteClient::ActiveGrid() const {
  return DeleteAction() == cdaGroupName ? *dbtblvwGroups : *dbtblvwClients;
}

int TfrmDeleteClient::SelectionCount() const {
  const QItemSelectionModel* selection = ActiveGrid().selectionModel();
  return selection ? static_cast<int>(selection->selectedRows().size()) : 0;
}

namespace {

void SelectedKeys(const kui::GridView& aGrid, const kui::GridModel* aModel, int aKeyColumn, TIntegerList& aKeys) {
  aKeys.Clear();
  const QItemSelectionModel* selection = aGrid.selectionModel();
  if (!aModel || !selection) return;
  for (const QModelIndex& index : selection->selectedRows()) {
    const int record = aGrid.sourceRow(index);
    if (record >= 0) aKeys.Add(static_cast<int>(VarToIntDef(aModel->value(record, aKeyColumn), 0)));
  }
}

}  // namespace

const TIntegerList& TfrmDeleteClient::ClientIDs() {
  SelectedKeys(*dbtblvwClients, FClientModel.get(), clmClient_ID, FClientIDs);
  return FClientIDs;
}

const TIntegerList& TfrmDeleteClient::GroupIDs() {
  SelectedKeys(*dbtblvwGroups, FGroupModel.get(), 0, FGroupIDs);
  return FGroupIDs;
}

bool TfrmDeleteClient::DeleteClientsInGroup() const { return chkClientsInGroup->isChecked(); }

bool TfrmDeleteClient::WarningShown() const { return !lliWarningNotDeleteActiveClient->isHidden(); }

void TfrmDeleteClient::AfterShow() {
  TKIVUBaseForm::AfterShow();
  if (FShownOnce) return;
  FShownOnce = true;
  FillView();
  LayoutWindow();
}

void TfrmDeleteClient::SetDeleteAction(TClientDeleteAction aAction) {
  icbDeleteBy->setCurrentIndex(aAction);
  tmrUpdate->SetEnabled(false);
  LayoutWindow();
  FillView();
}

void TfrmDeleteClient::LayoutWindow() {
  const bool groups = DeleteAction() == cdaGroupName;
  lgDeleteClient->setVisible(!groups);
  lgDeleteGroup->setVisible(groups);
  grdClients->setCurrentWidget(groups ? dbtblvwGroups : dbtblvwClients);
  lliSelectedCount->setText(groups ? "Selected Group Count" : "Selected Client Count");
  grdClients->setMinimumHeight(groups ? kGroupGridHeight : kClientGridHeight);
}

void TfrmDeleteClient::FillView() {
  if (DeleteAction() == cdaGroupName) FillGroups();
  else FillClients();
}

void TfrmDeleteClient::WatchSelection(kui::GridView& aGrid) {
  if (QItemSelectionModel* selection = aGrid.selectionModel()) {
    disconnect(selection, nullptr, this, nullptr);
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { SelectionChanged(); });
  }
}

void TfrmDeleteClient::FillClients() {
  {
    TWaitCursor wait;
    const griddata::FilterNode filter = BeginsWithFilter({{"dbtblvwClientsLastName", Text(*edtLastName)},
                                                          {"dbtblvwClientsFirstName", Text(*edtFirstName)},
                                                          {"dbtblvwClientsSSN", Text(*edtSSN)}});
    if (!dsqClientList->Active()) {
      dsqClientList = GetMasterDM().DBAccess().CreateDataset(
          nullptr, "ClientInfo",
          {"Client_id", "LastName", "FirstName", "SSN", "SpouseName", "Encrypted", "Updated_DateTime", "Created_DateTime"},
          ClientsNotInCondition(FRemoveClientIDs));
      dbtblvwClients->setGridModel(nullptr);
      FClientModel.reset();
      FClientRecords.reset();
      dsqClientList->Open();
      FClientRecords = std::make_unique<griddata::DBRecordSet>(*dsqClientList);
      FClientModel = kui::GridModel::recordSet(*FClientRecords, dbtblvwClients->columns());
      dbtblvwClients->setGridModel(FClientModel.get());
      dbtblvwClients->setSortColumn(clmLastName, Qt::AscendingOrder);
      WatchSelection(*dbtblvwClients);
    }
    dbtblvwClients->setFilter(filter);
    UpdateWarningAndCount();
    dsqClientList->First();
  }
  setWindowTitle(QString("Delete Client File(s) (Delete Client Count: %1)")
                     .arg(QString::fromStdString(FormatFloat(",0", dsqClientList->RecordCount()))));
  btnOK->setEnabled(SelectionCount() > 0);
  if (dbtblvwClients->model()->rowCount() > 0 && !dbtblvwClients->currentIndex().isValid())
    FocusGridRow(*dbtblvwClients, 0);
}

void TfrmDeleteClient::FillGroups() {
  const griddata::FilterNode filter = BeginsWithFilter({{"dbtblvwGroupsGROUP_NAME", Text(*edtGroupName)}});
  {
    TWaitCursor wait;
    if (!dsqGroups->Active()) {
      dbtblvwGroups->setGridModel(nullptr);
      FGroupModel.reset();
      FGroupRecords.reset();
      dsqGroups->Open();
      FGroupRecords = std::make_unique<griddata::DBRecordSet>(*dsqGroups);
      FGroupModel = kui::GridModel::recordSet(*FGroupRecords, dbtblvwGroups->columns());
      dbtblvwGroups->setGridModel(FGroupModel.get());
      dbtblvwGroups->setSortColumn(1, Qt::AscendingOrder);
      WatchSelection(*dbtblvwGroups);
    }
    dbtblvwGroups->setFilter(filter);
    UpdateWarningAndCount();
  }
  dsqGroups->First();
  setWindowTitle("Delete Group of Clients");
  btnOK->setEnabled(SelectionCount() > 0);
}

void TfrmDeleteClient::SelectionChanged() {
  btnOK->setEnabled(SelectionCount() > 0);
  UpdateWarningAndCount();
}

void TfrmDeleteClient::UpdateWarningAndCount() {
  const int count = SelectionCount();
  bool show = false;
  if (count > 0 && DeleteAction() == cdaGroupName && chkClientsInGroup->isChecked()) {
    const TIntegerList& groups = GroupIDs();
    show = GetMasterDM().AreClientsInGroups(FRemoveClientIDs, groups);
    lliWarningNotDeleteActiveClient->setText(
        groups.Count() == 1
            ? "Note: The \"Active Client File\" is in the selected group but will not be deleted."
            : "Note: The \"Active Client File\" is in one or more of the selected groups but will not be deleted.");
  }
  lliWarningNotDeleteActiveClient->setVisible(show);
  lliSelectedClientCount->setText(QString::number(count));
}

void TfrmDeleteClient::EditChanged() {
  tmrUpdate->SetEnabled(false);
  tmrUpdate->SetEnabled(true);
}

void TfrmDeleteClient::TimerFired() {
  tmrUpdate->SetEnabled(false);
  FillView();
}

bool TfrmDeleteClient::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::KeyPress &&
      (aWatched == edtFirstName || aWatched == edtLastName || aWatched == edtSSN || aWatched == edtGroupName) &&
      MoveGridByKey(ActiveGrid(), static_cast<QKeyEvent*>(aEvent)->key()))
    return true;
  return TKIVUBaseForm::eventFilter(aWatched, aEvent);
}

}  // namespace kivu
