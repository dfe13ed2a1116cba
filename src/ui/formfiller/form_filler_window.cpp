#include "ui/formfiller/form_filler_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

#include "data/formfiller/copy_client_to_form.h"
#include "datamodules/master_dm.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/import_windows.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

void Inform(const QString& aText) { kui::Dialogs::current().information(aText); }

void ShowError(const QString& aText) {
  kui::Dialogs::current().message(aText, "Form Filler", kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
}

kui::GridColumn& AddColumn(kui::GridView& aGrid, const char* aName, const char* aCaption, int aItem, int aWidth) {
  kui::GridColumn& c = aGrid.columns().add(aName, aCaption);
  c.Item = aItem;
  c.Width = aWidth;
  return c;
}

void AddCheckColumn(kui::GridView& aGrid, int aItem) {
  kui::GridColumn& c = AddColumn(aGrid, "clmChecked", "", aItem, 30);
  c.Kind = kui::CellKind::Check;
  c.ReadOnly = false;
}

}  // namespace

TfrmFormFiller::TfrmFormFiller(QWidget* aOwner, TDBAccess& aDB, int aAgentID, std::unique_ptr<IFormFillerData> aData,
                               TFormFactory aOpenClientForm)
    : TKIVUBaseForm(aOwner, Qt::Dialog),
      FDB(aDB),
      FAgentID(aAgentID),
      FData(std::move(aData)),
      FOpenClientForm(std::move(aOpenClientForm)),
      FFormFiller(*FData),
      FdsData(LoadProgramClients(aDB)),
      FdsFormFiller(FFormFiller) {
  setObjectName("frmFormFiller");
  setWindowTitle("Form Filler");
  resize(760, 480);
  auto* v = new QVBoxLayout(this);
  pgcMain = new QTabWidget(this);
  v->addWidget(pgcMain);
  BuildFormFillerTab();
  BuildKIVUTab();
  pgcMain->setCurrentIndex(tabKIVUClients);
  UpdateButtons();
}

TfrmFormFiller::~TfrmFormFiller() {
  grdFormFiller->setGridModel(nullptr);
  grdKIVU->setGridModel(nullptr);
}

void TfrmFormFiller::BuildFormFillerTab() {
  auto* page = new QWidget(pgcMain);
  auto* v = new QVBoxLayout(page);
  grdFormFiller = new kui::GridView(page);
  grdFormFiller->setObjectName("grdFormFiller");
  AddCheckColumn(*grdFormFiller, TFormFillerClientsSource::fiChecked);
  AddColumn(*grdFormFiller, "clmLastName", "Last Name", TFormFillerClientsSource::fiLastName, 140);
  AddColumn(*grdFormFiller, "clmFirstName", "First Name", TFormFillerClientsSource::fiFirstName, 120);
  AddColumn(*grdFormFiller, "clmSSN", "SSN", TFormFillerClientsSource::fiSSN, 100);
  AddColumn(*grdFormFiller, "clmSpouseName", "Spouse's Name", TFormFillerClientsSource::fiSpouseName, 120);
  AddColumn(*grdFormFiller, "clmAddress", "Address", TFormFillerClientsSource::fiAddress, 200);
  FFormFillerModel = kui::GridModel::provider(FdsFormFiller, grdFormFiller->columns());
  grdFormFiller->setGridModel(FFormFillerModel.get());
  grdFormFiller->setNavigatorButtons(false, false);
  grdFormFiller->setEditing(true);
  v->addWidget(grdFormFiller, 1);
  connect(FFormFillerModel.get(), &kui::GridModel::cellEdited, this, [this] { UpdateButtons(); });

  auto* row = new QHBoxLayout;
  chkSkipMatching = new QCheckBox("Don't add clients with matching names in KIVU", page);
  chkSkipMatching->setChecked(true);
  pbImport = new QProgressBar(page);
  pbImport->setRange(0, 100);
  pbImport->setVisible(false);
  lblProgress = new QLabel(page);
  btnAddToKIVU = new QPushButton(page);
  btnAddToKIVU->setObjectName("btnAddToKIVU");
  row->addWidget(chkSkipMatching);
  row->addWidget(lblProgress);
  row->addWidget(pbImport, 1);
  row->addStretch(1);
  row->addWidget(btnAddToKIVU);
  v->addLayout(row);
  connect(btnAddToKIVU, &QPushButton::clicked, this, [this] { CopyToKIVU(); });
  pgcMain->addTab(page, "Form Filler Clients");
}

void TfrmFormFiller::BuildKIVUTab() {
  auto* page = new QWidget(pgcMain);
  auto* v = new QVBoxLayout(page);
  grdKIVU = new kui::GridView(page);
  grdKIVU->setObjectName("grdKIVU");
  AddCheckColumn(*grdKIVU, TKIVUClientsDataSource::ciChecked);
  AddColumn(*grdKIVU, "clmClientID", "KIVU ID", TKIVUClientsDataSource::ciClientID, 70);
  AddColumn(*grdKIVU, "clmLastName", "Last Name", TKIVUClientsDataSource::ciLastName, 140);
  AddColumn(*grdKIVU, "clmFirstName", "First Name", TKIVUClientsDataSource::ciFirstName, 120);
  AddColumn(*grdKIVU, "clmSSN", "SSN", TKIVUClientsDataSource::ciSSN, 100);
  AddColumn(*grdKIVU, "clmSpouseName", "Spouse's Name", TKIVUClientsDataSource::ciSpouseName, 120);
  AddColumn(*grdKIVU, "clmAddress", "Address", TKIVUClientsDataSource::ciAddress, 200);
  FKIVUModel = kui::GridModel::provider(FdsData, grdKIVU->columns());
  grdKIVU->setGridModel(FKIVUModel.get());
  grdKIVU->setNavigatorButtons(false, false);
  grdKIVU->setEditing(true);
  v->addWidget(grdKIVU, 1);
  connect(FKIVUModel.get(), &kui::GridModel::cellEdited, this, [this] { UpdateButtons(); });

  auto* row = new QHBoxLayout;
  btnSendOpenClient = new QPushButton("Send the Open Client to a Form", page);
  btnSendOpenClient->setObjectName("btnSendOpenClient");
  btnSendOpenClient->setEnabled(static_cast<bool>(FOpenClientForm));
  btnAddToFormFiller = new QPushButton(page);
  btnAddToFormFiller->setObjectName("btnAddToFormFiller");
  row->addWidget(btnSendOpenClient);
  row->addStretch(1);
  row->addWidget(btnAddToFormFiller);
  v->addLayout(row);
  connect(btnAddToFormFiller, &QPushButton::clicked, this, [this] { CopyToFormFiller(); });
  connect(btnSendOpenClient, &QPushButton::clicked, this, [this] { SendOpenClientToForm(); });
  pgcMain->addTab(page, "KIVU Clients");
}

void TfrmFormFiller::UpdateButtons() {
  FFFSelCount = FdsFormFiller.CheckedCount();
  FKIVUSelCount = FdsData.CheckedCount();
  btnAddToKIVU->setText(FFFSelCount > 0 ? QString("Add selected clients (%1) to KIVU").arg(FFFSelCount)
                                        : QString("Select clients to add to KIVU"));
  btnAddToKIVU->setEnabled(FFFSelCount > 0 && !FBusy);
  btnAddToFormFiller->setText(FKIVUSelCount > 0
                                  ? QString("Add selected clients (%1) to Form Filler").arg(FKIVUSelCount)
                                  : QString("Select clients to add to Form Filler"));
  btnAddToFormFiller->setEnabled(FKIVUSelCount > 0 && !FBusy);
}

void TfrmFormFiller::AfterShow() {
  TKIVUBaseForm::AfterShow();
  if (!FLoaded) LoadFormFillerClients();
}

void TfrmFormFiller::LoadFormFillerClients() {
  FLoaded = true;
  try {
    FFormFiller.LoadRecords();
  } catch (const std::exception& e) {
    ShowError(QString("Form Filler could not be reached: %1").arg(QString::fromStdString(e.what())));
  }
  FdsFormFiller.DataChanged();
  UpdateButtons();
  const auto& skipped = FFormFiller.Skipped();
  if (!skipped.empty()) {
    QString text = QString("%1 Form Filler client record(s) could not be read and are not listed:").arg(skipped.size());
    const std::size_t shown = std::min<std::size_t>(skipped.size(), 10);
    for (std::size_t i = 0; i < shown; ++i) text += "\n" + QString::fromStdString(skipped[i]);
    if (skipped.size() > shown) text += "\n...";
    ShowError(text);
  }
}

void TfrmFormFiller::CopyToFormFiller() {
  if (FBusy) return;
  FFormFiller.Connect();
  if (FFormFiller.HasError()) {
    ShowError(QString("Form Filler could not be reached: %1").arg(QString::fromStdString(FFormFiller.Error())));
    return;
  }
  bool addedAny = false;
  try {
    for (int i = 0; i < FdsData.RecordCount(); ++i) {
      if (!FdsData.GetChecked(i)) continue;
      const TKIVUFullClient client = GetFullClient(FDB, FdsData.GetClient(i));
      if (FFormFiller.AddClientToFormFillers(client)) addedAny = true;
    }
  } catch (const std::exception& e) {
    ShowError(QString("The clients could not be sent to Form Filler: %1").arg(QString::fromStdString(e.what())));
  }
  FFormFiller.Disconnect();
  if (addedAny) FdsFormFiller.DataChanged();
  FdsData.UncheckAll();
  UpdateButtons();
  // Clients the other program refused are reported, not only counted, so
  // none goes missing unnoticed.
  QString text = QString("Added %1 client(s) to Form Filler").arg(FFormFiller.AddedCount());
  if (FFormFiller.ErrorCount() > 0)
    text += QString("\n%1 client(s) could not be written to Form Filler").arg(FFormFiller.ErrorCount());
  Inform(text);
  FFormFiller.ResetCounts();
}

void TfrmFormFiller::CopyToKIVU() {
  if (FBusy || LongRunInProgress()) return;
  std::vector<int> rows;
  std::vector<const TKIVUFullClient*> clients;
  for (int i = 0; i < FdsFormFiller.RecordCount(); ++i) {
    if (!FdsFormFiller.GetChecked(i)) continue;
    const TKIVUFullClient& record = FFormFiller.GetRecord(i);
    if (chkSkipMatching->isChecked() &&
        FdsData.CheckName(record.ClientHH().Lastname, record.ClientHH().Firstname))
      continue;
    rows.push_back(i);
    clients.push_back(&record);
  }
  FBusy = true;
  btnAddToKIVU->setVisible(false);
  chkSkipMatching->setVisible(false);
  pbImport->setValue(0);
  pbImport->setVisible(true);
  std::vector<TFFClient> added;
  {
    // Window messages go through while the clients are written; the guard
    // keeps the main window's commands from freeing what the run uses.
    TLongRunGuard guard;
    QApplication::processEvents();
    try {
      added = AddFormFillerClientsToDB(FDB, FAgentID, clients, [this](int aDone, int aTotal) {
        lblProgress->setText(QString("Adding clients to KIVU (%1/%2)").arg(aDone).arg(aTotal));
        QApplication::processEvents();
        pbImport->setValue(static_cast<int>(std::lround(aDone * 100.0 / aTotal)));
      });
    } catch (const std::exception& e) {
      ShowError(QString("No client was added to the KIVU database: %1").arg(QString::fromStdString(e.what())));
    }
  }
  for (const TFFClient& c : added) FdsData.AddItem(c);
  FdsFormFiller.UncheckAll();
  FBusy = false;
  UpdateButtons();
  if (!added.empty() || clients.empty())
    Inform(QString("Added %1 client(s) to the KIVU database").arg(added.size()));
  btnAddToKIVU->setVisible(true);
  chkSkipMatching->setVisible(true);
  pbImport->setVisible(false);
  lblProgress->clear();
}

void TfrmFormFiller::SendOpenClientToForm() {
  if (!FOpenClientForm) return;
  std::unique_ptr<IFormFillerForm> form = FOpenClientForm();
  if (!form) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TCopyToFormResult result;
  try {
    result = CopyClientToFormFillers(GetMasterDM(), *form);
  } catch (const std::exception& e) {
    result = {false, std::string("There was an error executing Form Filler connection: ") + e.what()};
  }
  QApplication::restoreOverrideCursor();
  if (!result.Ok) ShowError(QString::fromStdString(result.Message));
  else Inform("The open client was handed to Form Filler.");
}

}  // namespace kivu
