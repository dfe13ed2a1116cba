#include "shell/print/batch_print_groups.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTemporaryFile>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "datamodules/master_dm.h"
#include "ui/framework/qt_text.h"
#include "ui/report_centre/select_files_dir.h"
#include "settings/config.h"
#include "settings/data_folders.h"
#include "shared/client_groups.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/glyph_button.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/track_bar.h"

namespace kivu {

namespace {

constexpr const char* kBatchSection = "BatchPrint";
constexpr const char* kClassSection = "TfrmKIVUPrintGroups";
constexpr int kDefaultSliderPosition = 8;
constexpr int kSortRole = Qt::UserRole + 1;

TMemIniFile* SettingsINI() {
  TConfig* config = GetConfig();
  return config ? &config->INIFile() : nullptr;
}

std::string SortOrderKey(int aColumn) { return "lcbGroups_ClmSortOrder_" + std::to_string(aColumn); }

}  // namespace

QString UnwritableDirectoryText() {
  return "Could not create a file in the target directory.  Directory may not be writable.\n\n"
         "Please select a different directory.";
}

TfrmKIVUPrintGroups::TfrmKIVUPrintGroups(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Tool) {
  setObjectName("frmKIVUPrintGroups");
  setWindowTitle("Batch Print KIVU Calculator");
  setProperty("helpContext", kHelpContext);
  setMinimumWidth(350);

  FGroups = new QStandardItemModel(0, 2, this);
  FGroups->setHorizontalHeaderLabels({"Group Name", "Date/Time"});
  FGroups->setSortRole(kSortRole);
  lcbGroups = new QComboBox(this);
  lcbGroups->setObjectName("lcbGroups");
  lcbGroupsView = new QTreeView(lcbGroups);
  lcbGroupsView->setRootIsDecorated(false);
  lcbGroupsView->setSortingEnabled(true);
  lcbGroupsView->header()->setSortIndicatorShown(true);
  lcbGroups->setView(lcbGroupsView);
  lcbGroups->setModel(FGroups);
  lcbGroups->setModelColumn(kGroupNameColumn);

  icbCalculators = new QComboBox(this);
  icbCalculators->setObjectName("icbCalculators");
  icbOutput = new QComboBox(this);
  icbOutput->setObjectName("icbOutput");
  icbOutput->addItem("Printer", static_cast<int>(tbpoPrinter));
  icbOutput->addItem("Preview", static_cast<int>(tbpoPreview));
  icbOutput->addItem("PDF", static_cast<int>(tbpoPDF));

  edtDirectory = new QLineEdit(this);
  edtDirectory->setObjectName("edtDirectory");
  btnDirectory = new QToolButton(this);
  btnDirectory->setObjectName("btnDirectory");
  btnDirectory->setText("...");
  auto* directoryRow = new QHBoxLayout;
  directoryRow->addWidget(edtDirectory, 1);
  directoryRow->addWidget(btnDirectory);
  auto* chooseKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), edtDirectory);
  chooseKey->setContext(Qt::WidgetShortcut);
  connect(chooseKey, &QShortcut::activated, this, [this] { ChooseDirectory(); });
  connect(btnDirectory, &QToolButton::clicked, this, [this] { ChooseDirectory(); });

  tbrSpeed = new kui::TrackBar(Qt::Horizontal, this);
  tbrSpeed->setObjectName("tbrSpeed");
  tbrSpeed->setRange(1, 10);
  tbrSpeed->setTickPosition(QSlider::TicksBelow);

  auto* form = new QFormLayout;
  form->addRow("Group", lcbGroups);
  form->addRow("Calculator", icbCalculators);
  form->addRow("Output", icbOutput);
  form->addRow("Directory", directoryRow);
  form->addRow("Speed", tbrSpeed);

  btnOK = kui::GlyphButton("btnOK", "&OK", "CHECK_24", this);
  btnOK->setDefault(true);
  btnCancel = kui::GlyphButton("btnCancel", "&Cancel", "CANCEL_24", this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);

  connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(icbOutput, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
  connect(edtDirectory, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
  connect(lcbGroups, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
  connect(lcbGroupsView->header(), &QHeaderView::sortIndicatorChanged, this,
          [this](int aColumn, Qt::SortOrder aOrder) {
            for (int column : {kGroupNameColumn, kDateTimeColumn}) FSortOrders[column] = 0;
            if (aColumn == kGroupNameColumn || aColumn == kDateTimeColumn)
              FSortOrders[aColumn] = aOrder == Qt::AscendingOrder ? 1 : 2;
          });

  edtDirectory->setText(QDir::toNativeSeparators(Q(GetMyDocumentsFolder())));
  RestoreSettings();
  FillGroups();
  FillCalculators();
  UpdateControls();
  adjustSize();
}

TfrmKIVUPrintGroups::~TfrmKIVUPrintGroups() {
  StoreSettings();
}

void TfrmKIVUPrintGroups::RestoreSettings() {
  int output = tbpoPrinter;
  int slider = kDefaultSliderPosition;
  if (TMemIniFile* ini = SettingsINI()) {
    output = ini->ReadInteger(kBatchSection, "PrintOutput", tbpoPrinter);
    if (output < tbpoPrinter || output > tbpoPDF) output = tbpoPrinter;
    slider = ini->ReadInteger(kBatchSection, "PrintSpeed", kDefaultSliderPosition);
    if (slider < tbrSpeed->minimum() || slider > tbrSpeed->maximum()) slider = kDefaultSliderPosition;
    // The older yes/no key meant PDF output whatever it held.
    if (ini->ValueExists(kBatchSection, "PrintToPDF")) {
      ini->DeleteKey(kBatchSection, "PrintToPDF");
      output = tbpoPDF;
    }
    for (int column : {kGroupNameColumn, kDateTimeColumn})
      if (ini->ValueExists(kClassSection, SortOrderKey(column))) {
        const int order = ini->ReadInteger(kClassSection, SortOrderKey(column), 0);
        FSortOrders[column] = order == 1 || order == 2 ? order : 0;
      }
  }
  icbOutput->setCurrentIndex(icbOutput->findData(output));
  tbrSpeed->setValue(slider);
}

void TfrmKIVUPrintGroups::StoreSettings() {
  TMemIniFile* ini = SettingsINI();
  if (!ini) return;
  ini->WriteInteger(kBatchSection, "PrintOutput", static_cast<int>(PrintOutput()));
  // Every opening starts at the default speed, whatever was chosen last.
  ini->WriteInteger(kBatchSection, "PrintSpeed", kDefaultSliderPosition);
  for (int column : {kGroupNameColumn, kDateTimeColumn})
    ini->WriteInteger(kClassSection, SortOrderKey(column), FSortOrders[column]);
}

void TfrmKIVUPrintGroups::FillGroups() {
  FGroups->removeRows(0, FGroups->rowCount());
  int highestID = 0;
  if (MasterDMCreated()) {
    TKIVUGroups groups;
    GetMasterDM().GetGroups(groups);
    for (const TKIVUGroup* group : groups) {
      auto* name = new QStandardItem(Q(group->Name()));
      name->setData(group->ID(), Qt::UserRole);
      name->setData(Q(group->Name()).toCaseFolded(), kSortRole);
      auto* stamp = new QStandardItem(Q(DateTimeToStr(group->DateTime())));
      stamp->setData(static_cast<double>(group->DateTime()), kSortRole);
      FGroups->appendRow({name, stamp});
      highestID = std::max(highestID, group->ID());
    }
  }
  ApplySortOrders();
  SelectGroup(highestID);
}

void TfrmKIVUPrintGroups::ApplySortOrders() {
  for (int column : {kGroupNameColumn, kDateTimeColumn}) {
    if (FSortOrders[column] == 0) continue;
    const Qt::SortOrder order = FSortOrders[column] == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
    const int saved[2] = {FSortOrders[0], FSortOrders[1]};
    lcbGroupsView->sortByColumn(column, order);  // its indicator signal rewrites the orders
    FSortOrders[0] = saved[0];
    FSortOrders[1] = saved[1];
  }
}

int TfrmKIVUPrintGroups::ColumnSortOrder(int aColumn) const {
  return aColumn == kGroupNameColumn || aColumn == kDateTimeColumn ? FSortOrders[aColumn] : 0;
}

void TfrmKIVUPrintGroups::SetColumnSortOrder(int aColumn, int aOrder) {
  if (aColumn != kGroupNameColumn && aColumn != kDateTimeColumn) return;
  const int chosen = GroupID();
  FSortOrders[aColumn] = aOrder == 1 || aOrder == 2 ? aOrder : 0;
  ApplySortOrders();
  SelectGroup(chosen);
}

void TfrmKIVUPrintGroups::SelectGroup(int aGroupID) {
  int row = -1;
  for (int i = 0; i < FGroups->rowCount(); ++i)
    if (FGroups->item(i, kGroupNameColumn)->data(Qt::UserRole).toInt() == aGroupID) row = i;
  lcbGroups->setCurrentIndex(row);
}

void TfrmKIVUPrintGroups::FillCalculators() {
  icbCalculators->clear();
  for (const TCalculateFormClass* cls : CalculateFormClasses())
    if (cls->SupportsBatchPrint())
      icbCalculators->addItem(Q(StripAmpersands(cls->ClassGetName())),
                              QVariant::fromValue(reinterpret_cast<quintptr>(cls)));
  icbCalculators->setCurrentIndex(icbCalculators->count() > 0 ? 0 : -1);
}

bool TfrmKIVUPrintGroups::GetCanRunBatchProcess(bool aShowMessage) {
  if (icbCalculators->count() > 0) return true;
  if (aShowMessage)
    kui::Dialogs::current().message("Unable to run batch process: no calculators are designed for a batch process.",
                                    "No Calculators to Run Batch Process", kui::MsgIcon::Error, kui::mbOK,
                                    kui::mbOK);
  return false;
}

bool TfrmKIVUPrintGroups::Execute() { return kui::ShowModalForm(this) == mrOk; }

TKIVUBatchPrintOutput TfrmKIVUPrintGroups::PrintOutput() const {
  const int output = icbOutput->currentData().toInt();
  return output >= tbpoPrinter && output <= tbpoPDF ? static_cast<TKIVUBatchPrintOutput>(output) : tbpoPrinter;
}

std::string TfrmKIVUPrintGroups::Directory() const {
  return QDir::fromNativeSeparators(edtDirectory->text().trimmed()).toStdString();
}

int TfrmKIVUPrintGroups::PrintSpeed() const { return 11 - tbrSpeed->value(); }

int TfrmKIVUPrintGroups::GroupID() const {
  const int row = lcbGroups->currentIndex();
  if (row < 0 || row >= FGroups->rowCount()) return 0;
  return FGroups->item(row, kGroupNameColumn)->data(Qt::UserRole).toInt();
}

const TCalculateFormClass* TfrmKIVUPrintGroups::CalcClass() const {
  if (icbCalculators->currentIndex() < 0) return nullptr;
  return reinterpret_cast<const TCalculateFormClass*>(icbCalculators->currentData().value<quintptr>());
}

void TfrmKIVUPrintGroups::ChooseDirectory() {
  if (PrintOutput() != tbpoPDF) return;
  TfrmPrintFilesDir dialog(this);
  dialog.SetIncludeFileTypes(false);
  dialog.SetDirectory(edtDirectory->text());
  if (dialog.exec() == QDialog::Accepted && !dialog.Directory().isEmpty())
    edtDirectory->setText(QDir::toNativeSeparators(dialog.Directory()));
}

void TfrmKIVUPrintGroups::UpdateControls() {
  const bool pdf = PrintOutput() == tbpoPDF;
  edtDirectory->setEnabled(pdf);
  btnDirectory->setEnabled(pdf);
  btnOK->setEnabled(GroupID() != 0 && (pdf || QDir(Q(Directory())).exists()));
}

void TfrmKIVUPrintGroups::OKClick() {
  if (!btnOK->isEnabled()) return;
  const QString folder = Q(Directory());
  QTemporaryFile probe(folder + "/kivu-batch-XXXXXX.tmp");
  if (!folder.isEmpty() && QDir(folder).exists() && probe.open()) {
    probe.close();
    SetModalResult(mrOk);
    return;
  }
  kui::Dialogs::current().message(UnwritableDirectoryText(), "Unable to Write to the Directory",
                                  kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
}

}  // namespace kivu
