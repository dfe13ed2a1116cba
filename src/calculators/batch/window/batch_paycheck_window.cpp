#include "calculators/batch/window/batch_paycheck_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/batch/model/bp_layout_choice.h"
#include "calculators/batch/window/bp_client_picker.h"
#include "calculators/batch/window/bp_group_set_chooser.h"
#include "calculators/batch/window/bp_history_panel.h"
#include "calculators/batch/window/bp_print_config_editor.h"
#include "calculators/batch/window/bp_progress_dlg.h"
#include "datamodules/master_dm.h"
#include "platform/async/ui_queue.h"
#include "settings/config.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/long_run_guard.h"
#include "ui/framework/ribbon.h"

namespace kivu {

namespace {

QString QText(const std::string& aText) { return QString::fromStdString(aText); }

// Raises the window's loading counter for a scope.
struct TBPLoadingScope {
  explicit TBPLoadingScope(int& aCounter) : FCounter(aCounter) { ++FCounter; }
  ~TBPLoadingScope() { --FCounter; }
  int& FCounter;
};

QIcon ResourceIcon(const QString& aName) {
  QPixmap picture;
  kui::LoadPNGResource(picture, aName);
  return picture.isNull() ? QIcon() : QIcon(picture);
}

// Puts aItem right after aAnchor in the anchor's group, when not there yet.
void PlaceAfter(kui::LayoutControl& aLayout, kui::LayoutElement* aItem, kui::LayoutElement* aAnchor) {
  kui::LayoutGroup* group = aAnchor->parentGroup();
  const int anchor = group->indexOf(aAnchor);
  const int own = aItem->parentGroup() == group ? group->indexOf(aItem) : -1;
  if (own == anchor + 1) return;
  aLayout.moveItem(aItem, group, own >= 0 && own < anchor ? anchor : anchor + 1);
}

const char* const kERFilesOne =
    "The data in the Employer File below will be used in the report(s) that are going to be created.  The file "
    "does not";
const char* const kERFilesMany =
    "The data in the Employer Files listed below will be used in the report(s) that are going to be created.  The "
    "files do not";
const char* const kERFilesTail =
    " have a properly configured raise (either the raise check number or raise value is zero).";

}  // namespace

const TCalculateFormClass& TfrmChildBatchPaycheck::Class() {
  static const TCalculateFormClassOf<TfrmChildBatchPaycheck> c("TfrmChildBatchPaycheck");
  return c;
}

TfrmChildBatchPaycheck::TfrmChildBatchPaycheck(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  TBPLoadingScope loading(FLoading);
  setObjectName("frmChildBatchPaycheck");
  setProperty("helpContext", 19700);
  FBPConfig = GetConfig() ? GetConfig()->Get<TBPLayoutConfig>("BP_LAYOUT") : nullptr;
  if (!FBPConfig) {
    FOwnConfig = std::make_unique<TBPLayoutConfig>();
    FBPConfig = FOwnConfig.get();
  }
  FdmBatchPaycheck = std::make_unique<TdmBatchPaycheck>();
  FPrintConfig = new TBatchProcPrintConfigEditor(this);
  FPrintConfig->SetClientsPerFileMethod(FBPConfig->ClientsPerFileMethod);
  FPrintConfig->SetReportsPerFile(FBPConfig->MaxClientsPerFile);
  FPrintConfig->SetIncludeBatchGapBackground(FBPConfig->IncludeBatchGapBackground);
  FPrintConfig->OnEditContribAnalysisReportConfig = [this](QObject*) { EditContribAnalysisLayout(); };
  FPrintConfig->OnEditBatchGapReportConfig = [this](QObject*) { EditBatchGapLayout(); };
  BuildRibbon();
  BuildControls();
  FLayout->beginUpdate();
  ShowReportLog(false);
  LoadReportLayouts();
}

TfrmChildBatchPaycheck::~TfrmChildBatchPaycheck() {
  async::cancelFor(this);
  if (FConfigLoaded) SaveToConfig();
  delete FfrmBPProgressDlg;
}

void TfrmChildBatchPaycheck::AfterCreate() {
  TCalculateForm::AfterCreate();
  if (FLayout->isUpdateLocked()) FLayout->endUpdate();
}

void TfrmChildBatchPaycheck::BuildRibbon() {
  FRibbon = new kui::Ribbon(this);
  FRibbon->setObjectName("rbnBatchProc");
  FRibbon->hide();  // the main window shows its tab as a context of its own ribbon
  kui::RibbonTab* tab = FRibbon->AddTab("rbtBatchProc", QText(ClassGetName()), "B");
  kui::RibbonGroup* group = tab->AddGroup("rbgConfiguration", "Configuration");
  auto makeAction = [this](const char* aName, const QString& aCaption, const QString& aKeyTip, const QString& aImage) {
    auto* action = new QAction(ResourceIcon(aImage), aCaption, this);
    action->setObjectName(aName);
    action->setProperty("keyTip", aKeyTip);
    return action;
  };
  FatContribAnalysisConfig =
      makeAction("atContribAnalysisConfig", "Contribution Analysis Config", "P", "BATCH_PAY_CONFIG_32");
  FatBatchGapConfig = makeAction("atBatchGapConfig", "Participant Gap Config", "G", "BATCH_GAP_CONFIG_32");
  group->AddButton(FatContribAnalysisConfig, "btnContribAnalysisConfig", kui::ButtonSize::Large);
  group->AddButton(FatBatchGapConfig, "btnBatchGapConfig", kui::ButtonSize::Large);
  connect(FatContribAnalysisConfig, &QAction::triggered, this, [this] { EditContribAnalysisLayout(); });
  connect(FatBatchGapConfig, &QAction::triggered, this, [this] { EditBatchGapLayout(); });
}

QWidget* TfrmChildBatchPaycheck::LayoutComboWithEdit(QComboBox*& aCombo, const QString& aName,
                                                     std::function<void()> aEdit) {
  auto* row = new QWidget;
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(0, 0, 0, 0);
  aCombo = new QComboBox(row);
  aCombo->setObjectName(aName);
  aCombo->setMinimumWidth(220);
  aCombo->installEventFilter(this);
  box->addWidget(aCombo, 1);
  auto* edit = new QToolButton(row);
  edit->setObjectName(aName + "Edit");
  edit->setIcon(ResourceIcon("EDIT_16"));
  edit->setText("...");
  edit->setToolTip("Edit");
  connect(edit, &QToolButton::clicked, this, std::move(aEdit));
  box->addWidget(edit);
  connect(aCombo, &QComboBox::activated, this, [this] { ControlChanged(); });
  return row;
}

void TfrmChildBatchPaycheck::BuildControls() {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  FRootTabs = new QTabWidget(this);
  FRootTabs->setObjectName("lcMainGroup_Root");
  layout->addWidget(FRootTabs, 1);
  FLayout = new kui::LayoutControl(nullptr, "lcMain");
  FRootTabs->addTab(FLayout, "Main");
  using Orientation = kui::LayoutGroup::Orientation;
  kui::LayoutGroup& root = FLayout->root();

  auto radio = [](kui::LayoutGroup* aGroup, const QString& aName, const QString& aCaption) {
    auto* button = static_cast<QRadioButton*>(aGroup->addRadio(aName, aCaption)->control());
    button->setObjectName(aName);
    return button;
  };
  auto check = [](kui::LayoutGroup* aGroup, const QString& aName, const QString& aCaption) {
    auto* box = static_cast<QCheckBox*>(aGroup->addCheckBox(aName, aCaption)->control());
    box->setObjectName(aName);
    return box;
  };

  kui::LayoutGroup* process = root.addGroup("lgBatchProcessType", "Batch Process Type", Orientation::Vertical);
  FlrbContribAnalysis = radio(process, "lrbContribAnalysis", "Contribution Analysis");
  process->addItem("liContribAnalysisConfig", "Report Configuration:",
                   LayoutComboWithEdit(FicbContribAnalysisConfig, "icbContribAnalysisConfig",
                                       [this] { EditContribAnalysisLayout(); }));
  FlrbGapAnalysis = radio(process, "lrbGapAnalysis", "Participant Gap");
  process->addItem("liBatchGapConfigs", "Report Configuration",
                   LayoutComboWithEdit(FicbBatchGapConfigs, "icbBatchGapConfigs", [this] { EditBatchGapLayout(); }));
  FlcbIncludeContribAnalysisWithGap =
      check(process, "lcbIncludeContribAnalysisWithGap", "Include \"Contribution Analysis\"");
  FlrbParticipantBM = radio(process, "lrbParticipantBM", "Participant Benchmarks");

  kui::LayoutGroup* clients = root.addGroup("lgClientList", "Client List", Orientation::Vertical);
  FlrbAllPaychecks = radio(clients, "lrbAllPaychecks", "All Paychecks");
  FlrbEmployer = radio(clients, "lrbEmployer", "Select Employer");
  FlcbEmployer = new QComboBox;
  FlcbEmployer->setObjectName("lcbEmployer");
  FlcbEmployer->setMinimumWidth(260);
  connect(FlcbEmployer, &QComboBox::currentIndexChanged, this, [this] { LookupChanged(); });
  clients->addItem("liEmployer", {}, FlcbEmployer);
  FlrbGroup = radio(clients, "lrbGroup", "Select Client Group");
  FGroupChooser = new TBPGroupSetChooser;
  connect(FGroupChooser, &TBPGroupSetChooser::selectionChanged, this, [this] {
    FGroupIDs = FGroupChooser->SelectedGroupIDs();
    LookupChanged();
  });
  clients->addItem("liGroup", {}, FGroupChooser);
  FlrbClient = radio(clients, "lrbClient", "Select Single Client");
  FClientPicker = new TBPClientPicker;
  connect(FClientPicker, &TBPClientPicker::clientChanged, this, [this](int aClientID) {
    FClientID = aClientID;
    if (!FLoading && ClientListType() == biltClient) RefreshCounts();
  });
  clients->addItem("liClients", {}, FClientPicker);
  FlrbAllPaychecks->setChecked(true);

  kui::LayoutGroup* options = root.addGroup("lgOptions", "Options", Orientation::Vertical);
  FicbSortOrder = new QComboBox;
  FicbSortOrder->setObjectName("icbSortOrder");
  FicbSortOrder->addItem("None", bpsoNone);
  FicbSortOrder->addItem("Last Name, First Name", bpsoLastFirstName);
  FicbSortOrder->addItem("Client ID", bpsoID);
  options->addItem("liSortOrder", "Sort Order", FicbSortOrder);
  FlcbIncludeSpouse = check(options, "lcbIncludeSpouse", "Include Spouse Report if Data is Available");
  FlcbExcludeClientWithSpouse = check(options, "lcbExcludeClientWithSpouse", "Exclude Client if They Have a Spouse");
  FlcbExcludeClientWithAccount = check(options, "lcbExcludeClientWithAccount",
                                       "Exclude Client if They Have Other Accounts (Savings, Known Income, Lump Sum)");
  kui::LayoutGroup* gapReports = options->addGroup("lgExcludeGapReports", {}, Orientation::Horizontal);
  gapReports->setShowBorder(false);
  FlcbExcludeClientWithGapReports =
      check(gapReports, "lcbExcludeClientWithGapReports", "Exclude Client if They Have Gap Reports within");
  auto* months = new QWidget;
  auto* monthsBox = new QHBoxLayout(months);
  monthsBox->setContentsMargins(0, 0, 0, 0);
  FspnMonths = new QSpinBox(months);
  FspnMonths->setObjectName("spnExcludeClientWithGapReportMonths");
  FspnMonths->setRange(1, 120);
  FspnMonths->setValue(6);
  monthsBox->addWidget(FspnMonths);
  monthsBox->addWidget(new QLabel("Months", months));
  monthsBox->addStretch(1);
  gapReports->addItem("liExcludeClientWithGapReportMonths", {}, months);
  connect(FspnMonths, &QSpinBox::valueChanged, this, [this] { LookupChanged(); });
  FlcbIncludeReportsWithNoIncome =
      check(options, "lcbIncludeReportsWithNoIncome", "Include Reports That Do Not Have Income");

  kui::LayoutGroup* count = root.addGroup("lgReportCount", {}, Orientation::Horizontal);
  count->setShowBorder(false);
  FlliReportCount = new QLabel("0");
  FlliReportCount->setObjectName("lliReportCount");
  count->addItem("lliReportCount", "Report Count", FlliReportCount);

  kui::LayoutGroup* history =
      root.addGroup("lgGapHistory", "Participant Benchmark Historical Data", Orientation::Vertical);
  FHistory = new TBPHistoryPanel;
  FHistory->SetGapSummary(&FdmBatchPaycheck->GapSummary());
  connect(FHistory, &TBPHistoryPanel::setChanged, this, [this] {
    if (FLoading) return;
    FbtnPrint->setEnabled(PrintAvailable());
    DoPrintStatusChanged();
  });
  history->addItem("liHistoricalData", {}, FHistory);

  FbtnPrint = new QPushButton(ResourceIcon("PRINT_REPORT_32"), "Print...");
  FbtnPrint->setObjectName("btnPrint");
  FbtnPrint->setMinimumHeight(40);
  connect(FbtnPrint, &QPushButton::clicked, this, [this] { RequestPrintDlg(); });
  root.addItem("liPrint", {}, FbtnPrint);

  kui::LayoutGroup* problems = root.addGroup("lgERFiles", "Error(s) in Employer Files", Orientation::Vertical);
  FlliERFilesText = new QLabel;
  FlliERFilesText->setObjectName("lliERFilesText");
  FlliERFilesText->setWordWrap(true);
  problems->addItem("liERFilesText", {}, FlliERFilesText);
  FlbxERFiles = new QListWidget;
  FlbxERFiles->setObjectName("lbxERFiles");
  FlbxERFiles->setMaximumHeight(120);
  connect(FlbxERFiles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* aItem) {
    if (aItem) DoEditEmployer(aItem->data(Qt::UserRole).toInt());
  });
  problems->addItem("liERFiles", {}, FlbxERFiles);
  problems->addLabel("liERFilesHint",
                     "See the Miscellaneous tab in the Employer File Editor to configure this option.");
  problems->setVisible(false);

  // The report log page, shown after a run that logged something.
  auto* logPage = new QWidget;
  logPage->setObjectName("lgReportGenLog");
  auto* logBox = new QVBoxLayout(logPage);
  logBox->addWidget(new QLabel("The following log was generated when creating the reports.", logPage));
  FmemReportGenLog = new QPlainTextEdit(logPage);
  FmemReportGenLog->setObjectName("memReportGenLog");
  FmemReportGenLog->setReadOnly(true);
  logBox->addWidget(FmemReportGenLog, 1);
  FbtnCopyToClipboard = new QPushButton(ResourceIcon("CLIPBOARD_32"), "Copy to Clipboard", logPage);
  FbtnCopyToClipboard->setObjectName("btnCopyToClibboard");
  connect(FbtnCopyToClipboard, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(FmemReportGenLog->toPlainText()); });
  logBox->addWidget(FbtnCopyToClipboard, 0, Qt::AlignLeft);
  FRootTabs->addTab(logPage, "Report Generation Log");

  for (QRadioButton* button : {FlrbContribAnalysis, FlrbGapAnalysis, FlrbParticipantBM, FlrbAllPaychecks, FlrbEmployer,
                               FlrbGroup, FlrbClient})
    connect(button, &QRadioButton::clicked, this, [this] { ControlChanged(); });
  for (QCheckBox* box : {FlcbIncludeContribAnalysisWithGap, FlcbIncludeSpouse, FlcbExcludeClientWithSpouse,
                         FlcbExcludeClientWithAccount, FlcbExcludeClientWithGapReports,
                         FlcbIncludeReportsWithNoIncome})
    connect(box, &QCheckBox::clicked, this, [this] { ControlChanged(); });
  connect(FicbSortOrder, &QComboBox::activated, this, [this] { ControlChanged(); });
}

void TfrmChildBatchPaycheck::ShowReportLog(bool aShow) {
  FRootTabs->setTabVisible(1, aShow);
  FRootTabs->tabBar()->setVisible(aShow);
  if (!aShow) FRootTabs->setCurrentIndex(0);
}

// ---- the framework's calls ----

void TfrmChildBatchPaycheck::showEvent(QShowEvent* aEvent) {
  TCalculateForm::showEvent(aEvent);
  if (FShownOnce) return;
  FShownOnce = true;
  {
    TBPLoadingScope loading(FLoading);
    FdmBatchPaycheck->OpenTables();
    FillEmployerList();
    LoadFromConfig();
    FClientPicker->LoadClient(MasterDMCreated() ? static_cast<int>(GetMasterDM().ClientID()) : 0);
    FClientID = FClientPicker->ClientID();
  }
  UpdateControls();
}

void TfrmChildBatchPaycheck::LoadClient(bool& aContinue) {
  // The open client is focused in the single-client list; opening is never refused.
  (void)aContinue;
  if (!FShownOnce) return;
  TBPLoadingScope loading(FLoading);
  FClientPicker->LoadClient(MasterDMCreated() ? static_cast<int>(GetMasterDM().ClientID()) : 0);
  FClientID = FClientPicker->ClientID();
}

void TfrmChildBatchPaycheck::EmployerFileChanged(int aEmployerID) {
  TCalculateForm::EmployerFileChanged(aEmployerID);
  if (!FShownOnce) return;
  {
    TBPLoadingScope loading(FLoading);
    FillEmployerList();
  }
  RefreshCounts();
}

void TfrmChildBatchPaycheck::SetupDataChanged(const TSetupChangedDataSet& aChanged) {
  TCalculateForm::SetupDataChanged(aChanged);
  if (!aChanged.Contains(sdcClientGroup)) return;
  {
    TBPLoadingScope loading(FLoading);
    FGroupChooser->FillGroupList();
    FGroupIDs = FGroupChooser->SelectedGroupIDs();
  }
  QueueRefreshCounts();
}

void TfrmChildBatchPaycheck::EnablePrinting() {
  TCalculateForm::EnablePrinting();
  if (FShownOnce && !FRunning) RefreshCounts();
}

int TfrmChildBatchPaycheck::ActiveEmployerFileID() const {
  if (!FlcbEmployer->isEnabled() || FlcbEmployer->currentIndex() < 0) return -1;
  return FlcbEmployer->currentData().toInt();
}

bool TfrmChildBatchPaycheck::CloseQuery() { return !FRunning && !LongRunInProgress(); }

void TfrmChildBatchPaycheck::closeEvent(QCloseEvent* aEvent) {
  // A run works on this window's engine: it stays until the run ends.
  if (FRunning || LongRunInProgress()) {
    aEvent->ignore();
    return;
  }
  TCalculateForm::closeEvent(aEvent);
}

bool TfrmChildBatchPaycheck::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(aEvent);
    const bool ctrlEnter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           key->modifiers().testFlag(Qt::ControlModifier);
    if (ctrlEnter && aWatched == FicbContribAnalysisConfig) {
      EditContribAnalysisLayout();
      return true;
    }
    if (ctrlEnter && aWatched == FicbBatchGapConfigs) {
      EditBatchGapLayout();
      return true;
    }
  }
  return TCalculateForm::eventFilter(aWatched, aEvent);
}

// ---- the choice ----

TBatchProcessType TfrmChildBatchPaycheck::SelectedProcessType() const {
  if (FlrbParticipantBM->isChecked()) return bptGapSummary;
  if (FlrbGapAnalysis->isChecked())
    return FlcbIncludeContribAnalysisWithGap->isChecked() ? bptGapWithPay : bptGap;
  return bptPaycheck;
}

void TfrmChildBatchPaycheck::SetProcessType(TBatchProcessType aValue) {
  if (aValue == bptGapSummary) FlrbParticipantBM->setChecked(true);
  else if (aValue == bptGap || aValue == bptGapWithPay) FlrbGapAnalysis->setChecked(true);
  else FlrbContribAnalysis->setChecked(true);
}

TBatchImportListType TfrmChildBatchPaycheck::ClientListType() const {
  if (FlrbEmployer->isChecked()) return biltEmployer;
  if (FlrbGroup->isChecked()) return biltClientGroup;
  if (FlrbClient->isChecked()) return biltClient;
  return biltAll;
}

void TfrmChildBatchPaycheck::SetClientListType(TBatchImportListType aValue) {
  switch (aValue) {
    case biltEmployer: FlrbEmployer->setChecked(true); break;
    case biltClientGroup: FlrbGroup->setChecked(true); break;
    case biltClient: FlrbClient->setChecked(true); break;
    default: FlrbAllPaychecks->setChecked(true); break;
  }
}

std::vector<int> TfrmChildBatchPaycheck::SelectedIDs() const {
  switch (ClientListType()) {
    case biltEmployer: return {std::max(ActiveEmployerFileID(), 0)};
    case biltClientGroup: return FGroupIDs;
    case biltClient: return {FClientID};
    default: return {};
  }
}

TBatchParameters TfrmChildBatchPaycheck::BuildBatchParameters() const {
  TBatchParameters params;
  params.BatchListType = ClientListType();
  params.IncludeSpouse = FlcbIncludeSpouse->isChecked();
  const bool several = params.BatchListType != biltClient;
  params.ExcludeZeroIncome = several && !FlcbIncludeReportsWithNoIncome->isChecked();
  params.ExcludeClientWithSpouse = several && FlcbExcludeClientWithSpouse->isChecked();
  params.ExcludeClientWithAccount = several && FlcbExcludeClientWithAccount->isChecked();
  params.ExcludeClientWithGapReportsMonths =
      several && FlcbExcludeClientWithGapReports->isChecked() ? FspnMonths->value() : 0;
  params.IDs = SelectedIDs();
  return params;
}

bool TfrmChildBatchPaycheck::OptionsAtDefaults() const {
  for (const QCheckBox* box : {FlcbIncludeSpouse, FlcbExcludeClientWithSpouse, FlcbExcludeClientWithAccount,
                               FlcbExcludeClientWithGapReports, FlcbIncludeReportsWithNoIncome})
    if (box->isChecked()) return false;
  return true;
}

void TfrmChildBatchPaycheck::SetGroupIDs(const std::vector<int>& aIDs) {
  {
    TBPLoadingScope loading(FLoading);
    std::vector<std::vector<int>> lists = FGroupChooser->GroupLists();
    if (aIDs.size() > 1 && std::find(lists.begin(), lists.end(), aIDs) == lists.end()) lists.push_back(aIDs);
    FGroupChooser->SetGroupLists(lists, aIDs);
    FGroupChooser->SelectGroupFromIDs();
    FGroupIDs = FGroupChooser->SelectedGroupIDs();
  }
  if (!FLoading && ClientListType() == biltClientGroup) QueueRefreshCounts();
}

void TfrmChildBatchPaycheck::SetClientID(int aClientID) {
  {
    TBPLoadingScope loading(FLoading);
    FClientPicker->SetClientID(aClientID);
    FClientID = FClientPicker->ClientID();
  }
  if (!FLoading && ClientListType() == biltClient) QueueRefreshCounts();
}

int TfrmChildBatchPaycheck::HistoricalSetID() const { return FHistory->HistoricalSetID(); }

void TfrmChildBatchPaycheck::SetHistoricalSetID(int aSetID) {
  FHistory->SetHistoricalSetID(aSetID);
  DoPrintStatusChanged();
}

void TfrmChildBatchPaycheck::ControlChanged() {
  if (FLoading) return;
  UpdateControls();
}

void TfrmChildBatchPaycheck::LookupChanged() {
  if (FLoading) return;
  RefreshCounts();
  UpdateControls();
}

void TfrmChildBatchPaycheck::UpdateControls() {
  if (FLoading) return;
  TBPLoadingScope loading(FLoading);
  FLayout->beginUpdate();
  const TBatchProcessType t = SelectedProcessType();
  const TBatchImportListType l = ClientListType();
  kui::LayoutControl& lc = *FLayout;
  lc.item("liEmployer")->setVisible(l == biltEmployer);
  lc.item("liGroup")->setVisible(l == biltClientGroup);
  lc.item("liClients")->setVisible(l == biltClient);
  const bool several = l != biltClient;
  for (const char* name : {"lcbIncludeReportsWithNoIncome", "lcbExcludeClientWithSpouse",
                           "lcbExcludeClientWithAccount"})
    lc.item(name)->setVisible(several);
  lc.group("lgExcludeGapReports")->setVisible(several);

  kui::LayoutItem* contribLayout = lc.item("liContribAnalysisConfig");
  contribLayout->setVisible(t != bptGapSummary);
  contribLayout->setEnabled(t == bptPaycheck || FlcbIncludeContribAnalysisWithGap->isChecked());
  if (t == bptPaycheck) PlaceAfter(lc, contribLayout, lc.item("lrbContribAnalysis"));
  else if (t == bptGapWithPay) PlaceAfter(lc, contribLayout, lc.item("lcbIncludeContribAnalysisWithGap"));
  kui::LayoutItem* gapLayout = lc.item("liBatchGapConfigs");
  gapLayout->setVisible(t != bptPaycheck);
  if (t == bptGapSummary) PlaceAfter(lc, gapLayout, lc.item("lrbParticipantBM"));
  else if (t != bptPaycheck) PlaceAfter(lc, gapLayout, lc.item("lrbGapAnalysis"));

  FlcbIncludeContribAnalysisWithGap->setEnabled(t == bptGap || t == bptGapWithPay);
  FatContribAnalysisConfig->setEnabled(t == bptPaycheck || t == bptGapWithPay);
  FatBatchGapConfig->setEnabled(t != bptPaycheck);
  lc.group("lgGapHistory")->setVisible(t == bptGapSummary);
  FHistory->UpdateControls(t == bptGapSummary);

  kui::LayoutGroup* options = lc.group("lgOptions");
  const bool atDefaults = OptionsAtDefaults();
  if (!atDefaults && !options->isExpanded()) options->setExpanded(true);
  options->setExpandable(atDefaults);
  FspnMonths->setEnabled(FlcbExcludeClientWithGapReports->isChecked());
  FLayout->endUpdate();
  update();
  QueueRefreshCounts();
}

void TfrmChildBatchPaycheck::QueueRefreshCounts() {
  if (FRefreshQueued) return;
  FRefreshQueued = true;
  async::enqueueInUiThread([this] {
    FRefreshQueued = false;
    RefreshCounts();
  }, this);
}

void TfrmChildBatchPaycheck::RefreshCounts() {
  if (FRunning) return;
  const TBatchParameters params = BuildBatchParameters();
  FPaycheckCount = PaycheckCountSource ? PaycheckCountSource(params) : FdmBatchPaycheck->GetPaycheckCount(params);
  FlliReportCount->setText(QText(FormatFloat(",0", FPaycheckCount)));
  FlbxERFiles->clear();
  const TBPEmployerItems problems =
      ProblemEmployersSource ? ProblemEmployersSource(params) : FdmBatchPaycheck->GetERsWithProblems(params);
  for (const TBPEmployerItem& employer : problems) {
    auto* item = new QListWidgetItem(QText(employer.Name), FlbxERFiles);
    item->setData(Qt::UserRole, employer.ID);
  }
  kui::LayoutGroup* group = FLayout->group("lgERFiles");
  group->setVisible(FlbxERFiles->count() > 0);
  if (FlbxERFiles->count() > 0)
    FlliERFilesText->setText(QString(FlbxERFiles->count() < 2 ? kERFilesOne : kERFilesMany) + kERFilesTail);
  FbtnPrint->setEnabled(PrintAvailable());
  DoPrintStatusChanged();
}

void TfrmChildBatchPaycheck::FillEmployerList() {
  const int current = FlcbEmployer->currentIndex() >= 0 ? FlcbEmployer->currentData().toInt() : 0;
  FlcbEmployer->clear();
  for (const TBPEmployerItem& employer : FdmBatchPaycheck->EmployerList())
    FlcbEmployer->addItem(QText(employer.Name), employer.ID);
  const int index = FlcbEmployer->findData(current);
  FlcbEmployer->setCurrentIndex(index >= 0 ? index : (FlcbEmployer->count() > 0 ? 0 : -1));
}

// ---- the stored settings ----

void TfrmChildBatchPaycheck::LoadFromConfig() {
  TBPLoadingScope loading(FLoading);
  const TBPLayoutConfig& c = *FBPConfig;
  FGroupChooser->LoadFromConfig(c);
  if (TConfig* config = GetConfig()) FGroupChooser->LoadSortOrders(config->INIFile());
  FGroupIDs = FGroupChooser->SelectedGroupIDs();
  SetProcessType(c.BatchProcess);
  FlcbIncludeContribAnalysisWithGap->setChecked(c.IncludeContribAnalysisReport);
  SetClientListType(c.ClientListType);
  if (const int index = FlcbEmployer->findData(c.EmployerID); index >= 0) FlcbEmployer->setCurrentIndex(index);
  FicbSortOrder->setCurrentIndex(std::clamp(static_cast<int>(c.SortOrder), 0, 2));
  FlcbIncludeSpouse->setChecked(c.IncludeSpouse);
  FlcbIncludeReportsWithNoIncome->setChecked(!c.RemoveNoIncomeChecks);
  FlcbExcludeClientWithSpouse->setChecked(c.ExcludeClientWithSpouse);
  FlcbExcludeClientWithAccount->setChecked(c.ExcludeClientWithAccount);
  FlcbExcludeClientWithGapReports->setChecked(c.ExcludeClientWithGapReport);
  FspnMonths->setValue(c.ExcludeClientWithGapReportMonths);
  kui::LayoutGroup* options = FLayout->group("lgOptions");
  options->setExpandable(true);
  options->setExpanded(!OptionsAtDefaults());
  auto choose = [](QComboBox& aCombo, const TKIVUConfigItems& aList, int aStoredID) {
    const int index = aCombo.findData(ChooseStoredLayoutID(aList, aStoredID));
    aCombo.setCurrentIndex(index >= 0 ? index : (aCombo.count() > 0 ? 0 : -1));
  };
  choose(*FicbContribAnalysisConfig, FContribAnalysisGapConfigs, c.BatchPayReportLayoutID);
  choose(*FicbBatchGapConfigs, FBatchGapConfigs, c.BatchGapReportLayoutID);
  FConfigLoaded = true;
}

void TfrmChildBatchPaycheck::SaveToConfig() {
  TBPLayoutConfig& c = *FBPConfig;
  c.BatchProcess = SelectedProcessType();
  c.IncludeContribAnalysisReport = FlcbIncludeContribAnalysisWithGap->isChecked();
  c.ClientListType = ClientListType();
  c.EmployerID = ActiveEmployerFileID();
  FGroupChooser->SaveToConfig(c);
  if (TConfig* config = GetConfig()) FGroupChooser->StoreSortOrders(config->INIFile());
  c.ClientID = FClientID;
  c.SortOrder = static_cast<TBPSortOrder>(std::max(FicbSortOrder->currentIndex(), 0));
  c.IncludeSpouse = FlcbIncludeSpouse->isChecked();
  c.RemoveNoIncomeChecks = !FlcbIncludeReportsWithNoIncome->isChecked();
  c.ExcludeClientWithSpouse = FlcbExcludeClientWithSpouse->isChecked();
  c.ExcludeClientWithAccount = FlcbExcludeClientWithAccount->isChecked();
  c.ExcludeClientWithGapReport = FlcbExcludeClientWithGapReports->isChecked();
  c.ExcludeClientWithGapReportMonths = FspnMonths->value();
  c.BatchPayReportLayoutID = ComboValue(*FicbContribAnalysisConfig);
  c.BatchGapReportLayoutID = ComboValue(*FicbBatchGapConfigs);
  c.IncludeBatchGapBackground = FPrintConfig->IncludeBatchGapBackground();
  c.ClientsPerFileMethod = FPrintConfig->ClientsPerFileMethod();
  c.MaxClientsPerFile = FPrintConfig->ReportsPerFile();
}

int TfrmChildBatchPaycheck::ComboValue(const QComboBox& aCombo) {
  return aCombo.currentIndex() >= 0 ? aCombo.currentData().toInt() : 0;
}

}  // namespace kivu
