#include "shell/main/client_load.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "datamodules/employer_names_source.h"
#include "datamodules/master_dm.h"
#include "plans/employer/employer.h"
#include "settings/config.h"
#include "shared/client_groups.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/framework/qt_text.h"
#include "ui/grid/grid_name_filter.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/image_resources.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/view_state.h"

namespace kivu {

namespace {

constexpr const char* kPersistSortingKey = "PersistColumnSorting";
constexpr const char* kPersistFilteringKey = "PersistColumnFilterig";

struct TColumnSpec {
  const char* Name;
  const char* Caption;
  const char* VisibilityKey;  // nullptr: always shown
  const char* Button;         // menu button caption
  bool Visible;
  bool InMenu;
};

// In the order of TfrmLoadClient::TColumn and of the statement's fields.
constexpr TColumnSpec kColumns[TfrmLoadClient::kColumnCount] = {
    {"tvwClientsClient_ID", "KIVU ID", "KIVUIDVisible", "&KIVU ID", true, true},
    {"tvwClientsFirstName", "First Name", nullptr, nullptr, true, false},
    {"tvwClientsLastName", "Last Name", nullptr, nullptr, true, false},
    {"tvwClientsSpouseName", "Spouse Name", "SpouseNameVisible", "Spouse's &Name", true, true},
    {"tvwClientsAddress", "Address", "AddressVisible", "&Address", false, true},
    {"tvwClientsCity", "City", "CityVisible", "&City", false, true},
    {"tvwClientsState", "State", "StateVisible", "&State", false, true},
    {"tvwClientsZipCode", "Zip Code", "ZipVisible", "&Zip Code", false, true},
    {"tvwClientsHomePhone", "Home Phone", "HomePhoneVisible", "&Home Phone", false, true},
    {"tvwClientsCellPhone", "Cell Phone", "CellPhoneVisible", "Cell &Phone", false, true},
    {"tvwClientsLastUpdated", "Last Updated", "LastUpdatedVisible", "&Last Updated", true, true},
    {"tvwClientsCreated", "", "CreatedVisible", "Created &Date", false, false},
};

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

}  // namespace

std::string LoadClientSQL(bool aByGroup, bool aByEmployer) {
  std::string sql =
      "select ci.Client_Id,ci.Firstname,ci.Lastname,ci.Spousename,\r"
      "ci.Updated_Datetime,ci.Address,ci.City,ci.State,ci.Zip,ci.HomePhone,\r"
      "ci.MobilePhone,ci.Created_DateTime\r"
      "from clientinfo ci\r";
  std::vector<std::string> conditions;
  if (aByGroup) {
    sql += " join ClientGroupList lt on lt.Client_Id=ci.Client_id";
    conditions.push_back("lt.Group_Id=:Group_Id");
  }
  // A client with several paychecks there is still one client.
  if (aByEmployer)
    conditions.push_back(
        "exists (select 1 from PersonInfo pi join PaycheckInfo py on py.Person_Id=pi.Person_Id "
        "where pi.Client_Id=ci.Client_id and py.Employer_Id=:Employer_Id)");
  for (size_t i = 0; i < conditions.size(); ++i) sql += (i == 0 ? " where " : " and ") + conditions[i];
  return sql;
}

TfrmLoadClient::TfrmLoadClient(QWidget* aOwner) : TKIVUBaseLoadForm(aOwner, Qt::Tool) {
  FLoading = 1;
  setObjectName("frmLoadClient");
  setWindowTitle("Load Client File");
  setProperty("helpContext", kHelpContext);
  resize(760, 520);

  auto* layout = new QVBoxLayout(this);
  auto* filters = new QGroupBox("Filters", this);
  auto* grid = new QGridLayout(filters);
  imgGroups = new kui::ImageComboBox(filters);
  imgGroups->setObjectName("imgGroups");
  imgEmployers = new kui::ImageComboBox(filters);
  imgEmployers->setObjectName("imgEmployers");
  edtFirstName = new QLineEdit(filters);
  edtFirstName->setObjectName("edtFirstName");
  edtLastName = new QLineEdit(filters);
  edtLastName->setObjectName("edtLastName");
  btnConfig = new QToolButton(filters);
  btnConfig->setObjectName("btnConfig");
  btnConfig->setAutoRaise(true);
  btnConfig->setIcon(Glyph("CONFIG_32"));
  const auto labelled = [&](const char* aCaption, QWidget* aEditor, int aRow, int aColumn) {
    auto* label = new QLabel(aCaption, filters);
    label->setBuddy(aEditor);
    grid->addWidget(label, aRow, aColumn);
    grid->addWidget(aEditor, aRow, aColumn + 1);
  };
  labelled("&Group Name", imgGroups, 0, 0);
  labelled("&Employer Name", imgEmployers, 1, 0);
  labelled("&First Name", edtFirstName, 0, 2);
  labelled("&Last Name", edtLastName, 1, 2);
  grid->addWidget(btnConfig, 0, 4, 2, 1);
  layout->addWidget(filters);

  tvwClients = new kui::GridView(this);
  tvwClients->setObjectName("tvwClients");
  BuildColumns();
  FModel = kui::GridModel::unbound(tvwClients->columns());
  tvwClients->setGridModel(FModel.get());
  tvwClients->setRowSelect(true);
  tvwClients->setSelectionMode(QAbstractItemView::SingleSelection);
  tvwClients->setColumnSorting(true);
  tvwClients->setColumnFiltering(true);
  tvwClients->setFilterDropDownRows(12);
  tvwClients->setFindPanelMode(kui::GridView::FindPanelMode::Manual);
  tvwClients->setFindExtendedSyntax(true);
  tvwClients->setFindDelay(250);
  tvwClients->setSortColumn(clmLastName, Qt::AscendingOrder);
  layout->addWidget(tvwClients, 1);

  auto* footer = new QHBoxLayout;
  footer->addWidget(new QLabel("Click on the grid and press \"Ctrl-F\" to activate the extended search tool.", this), 1);
  btnOK = new QPushButton("&OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnOK->setIcon(Glyph("CHECK_24"));
  btnCancel = new QPushButton("&Cancel", this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setIcon(Glyph("CANCEL_24"));
  footer->addWidget(btnOK);
  footer->addWidget(btnCancel);
  layout->addLayout(footer);

  BuildColumnMenu();
  if (TMemIniFile* ini = SettingsINI()) RestoreSettings(*ini);

  connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(btnConfig, &QToolButton::clicked, this, [this] { ConfigClicked(); });
  for (QLineEdit* edit : {edtFirstName, edtLastName}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { NameFilterChanged(); });
    edit->installEventFilter(this);
  }
  for (kui::ImageComboBox* combo : {imgGroups, imgEmployers})
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
      if (FLoading == 0) FillList();
    });
  connect(tvwClients->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateCaption(); });
  connect(tvwClients->header(), &QHeaderView::sectionMoved, this, [this] { UpdateCaption(); });
  connect(tvwClients, &QAbstractItemView::doubleClicked, this, [this] { GridDoubleClicked(); });

  FLoading = 0;
  edtLastName->setFocus();
  FillCombos();
  ApplyColumnVisibility();
  UpdateCaption();
}

TfrmLoadClient::~TfrmLoadClient() {
  if (TMemIniFile* ini = SettingsINI()) {
    try {
      StoreSettings(*ini);
    } catch (const std::exception&) {
      // Settings that could not be written must not stop the window closing.
    }
  }
  tvwClients->setGridModel(nullptr);
}

void TfrmLoadClient::BuildColumns() {
  kui::GridColumns& columns = tvwClients->columns();
  for (const TColumnSpec& spec : kColumns) {
    kui::GridColumn& c = columns.add(spec.Name, spec.Caption);
    c.Visible = spec.Visible;
    c.Hideable = spec.VisibilityKey != nullptr;
    c.Width = 100;
  }
  columns[clmClientID].Filterable = false;
  columns[clmClientID].Width = 60;
  columns[clmClientID].Alignment = Qt::AlignRight | Qt::AlignVCenter;
  columns[clmAddress].Width = 160;
  for (int c : {clmLastUpdated, clmCreated}) {
    columns[c].Width = 130;
    columns[c].DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
      if (aCell.Value.IsEmpty() || aCell.Value.IsNull()) return QString();
      return Q(DateTimeToStr(aCell.Value.AsDate()));
    };
  }
}

void TfrmLoadClient::BuildColumnMenu() {
  dxpumColumns = new QMenu(this);
  dxpumColumns->setObjectName("dxpumColumns");
  dxpumColumns->addSection("Columns");
  for (int c = 0; c < kColumnCount; ++c) {
    const TColumnSpec& spec = kColumns[c];
    if (!spec.VisibilityKey) continue;
    auto* button = new QAction(spec.Button, this);
    button->setObjectName(QString("dxbbColumn") + spec.VisibilityKey);
    button->setCheckable(true);
    button->setChecked(spec.Visible);
    button->setToolTip(QString(spec.Button).remove('&'));
    if (spec.InMenu) dxpumColumns->addAction(button);
    connect(button, &QAction::triggered, this, [this] { ApplyColumnVisibility(); });
    FColumnButtons[spec.VisibilityKey] = {c, button};
  }
  dxpumColumns->addSection("Config");
  FPersistSorting = dxpumColumns->addAction("Persist Column Sorting");
  FPersistSorting->setCheckable(true);
  FPersistFiltering = dxpumColumns->addAction("Persist Column Filtering");
  FPersistFiltering->setCheckable(true);
}

QAction* TfrmLoadClient::ColumnButton(const std::string& aKey) const {
  auto it = FColumnButtons.find(aKey);
  return it == FColumnButtons.end() ? nullptr : it->second.second;
}

void TfrmLoadClient::RestoreSettings(TMemIniFile& aIni) {
  const bool sorting = aIni.ReadBool(kSection, kPersistSortingKey, true);
  const bool filtering = aIni.ReadBool(kSection, kPersistFilteringKey, true);
  FPersistSorting->setChecked(sorting);
  FPersistFiltering->setChecked(filtering);
  FModel->beginUpdate();
  if ((sorting || filtering) && kui::LoadViewStateSetting(*tvwClients, aIni, kSection, kViewName)) {
    if (filtering) {
      const griddata::FilterNode& filter = tvwClients->filter();
      edtFirstName->setText(Q(BeginsWithText(filter, kColumns[clmFirstName].Name)));
      edtLastName->setText(Q(BeginsWithText(filter, kColumns[clmLastName].Name)));
    } else {
      tvwClients->setFilter(griddata::FilterNode{});
    }
    if (!sorting) tvwClients->setSortColumn(clmLastName, Qt::AscendingOrder);
  }
  FModel->endUpdate();
  for (auto& [key, entry] : FColumnButtons)
    entry.second->setChecked(aIni.ReadBool(kColumnSection, key, kColumns[entry.first].Visible));
  kui::LoadFindHistory(*tvwClients, aIni, kSection, kFindHistoryKey);
}

void TfrmLoadClient::StoreSettings(TMemIniFile& aIni) {
  FClientIDs.Clear();
  aIni.EraseSection(kSection);
  const bool sorting = FPersistSorting->isChecked();
  const bool filtering = FPersistFiltering->isChecked();
  aIni.WriteBool(kSection, kPersistSortingKey, sorting);
  aIni.WriteBool(kSection, kPersistFilteringKey, filtering);
  // With both off nothing is stored, so the next opening starts afresh.
  if (sorting || filtering) kui::StoreViewStateSetting(*tvwClients, aIni, kSection, kViewName);
  for (const auto& [key, entry] : FColumnButtons) aIni.WriteBool(kColumnSection, key, entry.second->isChecked());
  kui::StoreFindHistory(*tvwClients, aIni, kSection, kFindHistoryKey);
}

void TfrmLoadClient::FillCombos() {
  ++FLoading;
  try {
    imgGroups->clear();
    imgGroups->AddImageItem(-1, "(All Groups)");
    TKIVUGroups groups;
    GetMasterDM().GetGroups(groups);
    for (const TKIVUGroup* group : groups)
      imgGroups->AddImageItem(group->ID(), QString::asprintf("%s [%s]", group->Name().c_str(),
                                                              DateTimeToStr(group->DateTime()).c_str()));
    imgGroups->setCurrentIndex(0);

    imgEmployers->clear();
    TEmployerNames names;
    GetEmployerNames(names, true);
    std::vector<const TEmployerName*> sorted(names.begin(), names.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const TEmployerName* a, const TEmployerName* b) {
      return FoldCase(a->EmployerName) < FoldCase(b->EmployerName);
    });
    imgEmployers->AddImageItem(-1, "(All Employers)");
    for (const TEmployerName* name : sorted) imgEmployers->AddImageItem(name->EmployerID, Q(name->EmployerName));
    imgEmployers->setCurrentIndex(0);
  } catch (...) {
    --FLoading;
    throw;
  }
  --FLoading;
}

void TfrmLoadClient::AfterShow() {
  TKIVUBaseLoadForm::AfterShow();
  if (FShownOnce) return;
  FShownOnce = true;
  FillList();
}

void TfrmLoadClient::FillList() {
  int keep = FocusedClientID();
  if (keep < 0) keep = FClientID;
  const int group = imgGroups->Value().isValid() ? imgGroups->Value().toInt() : -1;
  const int employer = imgEmployers->Value().isValid() ? imgEmployers->Value().toInt() : -1;
  {
    TWaitCursor wait;
    struct TUpdate {
      kui::GridModel& Model;
      explicit TUpdate(kui::GridModel& aModel) : Model(aModel) { Model.beginUpdate(); }
      ~TUpdate() { Model.endUpdate(); }
    } update(*FModel);
    FModel->clear();
    TDBAccess& db = GetMasterDM().DBAccess();
    auto tx = db.CreateTransaction(true);
    auto c = db.CreateCursor(tx.get(), LoadClientSQL(group > 0, employer >= 0));
    if (group > 0) c->ParamByName("Group_Id").SetAsInteger(group);
    if (employer >= 0) c->ParamByName("Employer_Id").SetAsInteger(employer);
    const auto date = [](const TDBField& aField) {
      return aField.IsNull() ? Variant::Null() : Variant::FromDate(aField.AsDateTime());
    };
    for (c->Open(); !c->Eof(); c->Next()) {
      std::vector<Variant> row;
      row.reserve(kColumnCount);
      row.emplace_back(c->Fields(0).AsInteger());
      row.emplace_back(c->Fields(1).AsString());
      row.emplace_back(c->Fields(2).AsString());
      row.emplace_back(c->Fields(3).AsString());
      row.push_back(date(c->Fields(4)));
      for (int f = 5; f <= 10; ++f) row.emplace_back(c->Fields(f).AsString());
      row.push_back(date(c->Fields(11)));
      // The fields come in statement order; the columns want theirs.
      std::vector<Variant> values(kColumnCount);
      values[clmClientID] = row[0];
      values[clmFirstName] = row[1];
      values[clmLastName] = row[2];
      values[clmSpouseName] = row[3];
      values[clmLastUpdated] = row[4];
      values[clmAddress] = row[5];
      values[clmCity] = row[6];
      values[clmState] = row[7];
      values[clmZipCode] = row[8];
      values[clmHomePhone] = row[9];
      values[clmCellPhone] = row[10];
      values[clmCreated] = row[11];
      FModel->appendRecord(std::move(values));
    }
    c.reset();
    tx->Commit();
  }
  int record = -1;
  for (int r = 0; r < FModel->recordCount() && record < 0; ++r)
    if (FModel->value(r, clmClientID).AsInteger() == keep) record = r;
  FocusRecord(record);
  UpdateCaption();
}

void TfrmLoadClient::FocusRecord(int aRecord) {
  const QModelIndex index = aRecord >= 0 ? tvwClients->viewIndex(aRecord, 0) : QModelIndex();
  FocusGridRow(*tvwClients, index.isValid() ? index.row() : 0);
}

int TfrmLoadClient::FocusedClientID() const {
  const QModelIndex current = tvwClients->currentIndex();
  const int record = current.isValid() ? tvwClients->sourceRow(current) : -1;
  return record >= 0 ? static_cast<int>(FModel->value(record, clmClientID).AsInteger()) : -1;
}

void TfrmLoadClient::NameFilterChanged() {
  if (FLoading > 0) return;
  tvwClients->setFilter(BeginsWithFilter({{kColumns[clmLastName].Name, edtLastName->text().toStdString()},
                                          {kColumns[clmFirstName].Name, edtFirstName->text().toStdString()}}));
  if (tvwClients->model()->rowCount() > 0 && !tvwClients->currentIndex().isValid()) FocusGridRow(*tvwClients, 0);
  UpdateCaption();
}

void TfrmLoadClient::UpdateCaption() {
  setWindowTitle(QString("Load Client (Client Count: %1)").arg(Q(FormatFloat(",0", FModel->recordCount()))));
  btnOK->setEnabled(tvwClients->selectionModel() && tvwClients->selectionModel()->hasSelection());
}

void TfrmLoadClient::ApplyColumnVisibility() {
  for (const auto& [key, entry] : FColumnButtons)
    tvwClients->setColumnVisible(tvwClients->columns()[entry.first], entry.second->isChecked());
}

const TIntegerList& TfrmLoadClient::ClientIDs() {
  FClientIDs.Clear();
  if (QItemSelectionModel* selection = tvwClients->selectionModel())
    for (const QModelIndex& index : selection->selectedRows()) {
      const int record = tvwClients->sourceRow(index);
      if (record >= 0) FClientIDs.Add(static_cast<int>(FModel->value(record, clmClientID).AsInteger()));
    }
  return FClientIDs;
}

int TfrmLoadClient::ClientID() {
  const TIntegerList& ids = ClientIDs();
  if (ids.Count() != 1)
    throw EKIVUException(QString::asprintf("unable to get single id when %d selected", ids.Count()).toStdString());
  return ids[0];
}

void TfrmLoadClient::SetMultiSelect(bool aOn) {
  tvwClients->setSelectionMode(aOn ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TfrmLoadClient::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if ((aWatched == edtFirstName || aWatched == edtLastName) && aEvent->type() == QEvent::KeyPress &&
      MoveGrid(static_cast<QKeyEvent*>(aEvent)->key()))
    return true;
  return TKIVUBaseLoadForm::eventFilter(aWatched, aEvent);
}

bool TfrmLoadClient::MoveGrid(int aKey) { return MoveGridByKey(*tvwClients, aKey); }

void TfrmLoadClient::GridDoubleClicked() {
  if (tvwClients->selectionMode() == QAbstractItemView::SingleSelection) OKClicked();
}

void TfrmLoadClient::ConfigClicked() { kui::GridView::popupBelow(*dxpumColumns, *btnConfig); }

void TfrmLoadClient::OKClicked() {
  const int focused = FocusedClientID();
  if (focused < 0 || !btnOK->isEnabled()) return;
  FClientID = focused;
  SetModalResult(mrOk);
}

}  // namespace kivu
