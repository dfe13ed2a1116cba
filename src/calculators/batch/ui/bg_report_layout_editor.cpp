#include "calculators/batch/ui/bg_report_layout_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <sstream>

#include "calculators/batch/ui/new_bp_config_dialog.h"
#include "settings/data_folders.h"
#include "shared/ini_file.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/modal_display.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

// An exchanged layout is a few kilobytes; a larger file is no layout.
constexpr qint64 kMaxExchangeBytes = 1 << 20;
constexpr const char* kExchangeFilter = "Configuration File (*.ini)|*.INI|Any File|*.*";

}  // namespace

TfrmBatchGapReportLayoutEditor::TfrmBatchGapReportLayoutEditor(QWidget* aOwner)
    : TBPLayoutEditorBase(tcitBatchGap, aOwner),
      FShown(std::make_unique<TBatchGapReportLayout>(0, "")),
      FRothDefaultChangeOptions(std::make_unique<TBGRothChangeContribTier>(Currency())),
      FRothContribChangeIncomes(std::make_unique<TBGRothChangeContribTiers>()),
      FRothContribChangeAges(std::make_unique<TBGRothChangeContribTiers>()),
      FCustomTexts(std::make_unique<TBGCustomTexts>()),
      FPropPayStepData(std::make_unique<TBGPaycheckAutoInc>()) {
  setObjectName("frmBatchGapReportLayoutEditor");
  setWindowTitle("Participant Gap Report Configuration Editor");
  setProperty("helpContext", kHelpContext);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  BuildRepositoryItems();
  BuildFrame("Data Modified", false);
  BuildSetupPage(NewPage("Setup"));
  BuildPaycheckPage(NewPage("Paycheck"));
  BuildRetireIncomePage(NewPage("Retirement Income"));
  BuildRetireAgePage(NewPage("Retirement Age"));
  BuildSocialSecurityPage(NewPage("Social Security"));
  BuildRothPage(NewPage("Roth Account"));
  BuildDBAccountPage(NewPage("Defined Benefit Account"));
  BuildChartPage(NewPage("Chart Options"));
  BuildContribLimitsPage(NewPage("Contribution Limits"));
  BuildAdjScenarioPage(NewPage("Adjusting Scenario"));
  BuildAutoIncPage(NewPage("Auto-Escalate as a Solution"));
  BuildTextPage(NewPage("Customize Text"));
  // The ESOP page keeps nothing in the layout and is not offered; the
  // pages after it keep their keys.
  SkipPageHotKey();
  BuildBenchmarkPage(NewPage("Participant Benchmarks"));
  BuildReportsPage(NewPage("Reports"));
  BuildExchangeMenu();
  FinishFrame(QString("Note: Press Control and \"1\" through \"9\", or \"A through \"%1\" to quickly access a new page.")
                  .arg(LastHotKey()));
  resize(600, 610);
}

TfrmBatchGapReportLayoutEditor::~TfrmBatchGapReportLayoutEditor() {
  DisconnectChildSignals();
  FTierGrid->setGridModel(nullptr);
  FPriorityGrid->setGridModel(nullptr);
  for (kui::GridView* grid : FChangeGrids) grid->setGridModel(nullptr);
  for (kui::GridView* grid : FRangeGrids) grid->setGridModel(nullptr);
}

std::unique_ptr<TBaseKIVUConfig> TfrmBatchGapReportLayoutEditor::NewLayout(int aID, const std::string& aName) const {
  return std::make_unique<TBatchGapReportLayout>(aID, aName);
}

void TfrmBatchGapReportLayoutEditor::ShowLayout(const TBaseKIVUConfig& aLayout) {
  LoadSettings(static_cast<const TBatchGapReportLayout&>(aLayout));
}

void TfrmBatchGapReportLayoutEditor::StoreLayout(TBaseKIVUConfig& aLayout) const {
  SaveSettings(static_cast<TBatchGapReportLayout&>(aLayout));
}

void TfrmBatchGapReportLayoutEditor::InitAddedLayout(TBaseKIVUConfig& aLayout, const TfrmNewBPConfig& aDialog) {
  // Nothing stored to copy: the new layout starts from the defaults.
  if (Configs().Count() == 0 || aDialog.SourceLayoutID() == 0) {
    TMemIniFile empty;
    aLayout.LoadSettings(empty);
    return;
  }
  TBPLayoutEditorBase::InitAddedLayout(aLayout, aDialog);
}

bool TfrmBatchGapReportLayoutEditor::HandleKey(QObject* aWatched, QKeyEvent& aEvent) {
  if (HandlePriorityKey(aWatched, aEvent) || HandleBenchmarkKey(aWatched, aEvent) ||
      HandleRangeKey(aWatched, aEvent))
    return true;
  // Ctrl+Enter in the income tier picker opens the tier editor.
  const bool enter = aEvent.key() == Qt::Key_Return || aEvent.key() == Qt::Key_Enter;
  if (enter && (aEvent.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && aWatched == FRothIncomes) {
    EditRothTiers();
    return true;
  }
  return false;
}

// ---- export and import ----

void TfrmBatchGapReportLayoutEditor::BuildExchangeMenu() {
  FExchangeMenu = new QMenu(this);
  FExchangeMenu->setObjectName("pmnuExchange");
  auto add = [this](const QString& aName, const QString& aText, void (TfrmBatchGapReportLayoutEditor::*aCommand)()) {
    QAction* action = FExchangeMenu->addAction(aText);
    action->setObjectName(aName);
    connect(action, &QAction::triggered, this, [this, aCommand] { (this->*aCommand)(); });
  };
  add("actSaveToFile", "&Save Settings to File...", &TfrmBatchGapReportLayoutEditor::SaveToFile);
  add("actLoadFromFile", "&Load Settings from File...", &TfrmBatchGapReportLayoutEditor::LoadFromFile);
  FExchangeMenu->addSeparator();
  add("actSaveToClipboard", "Save Settings &to Clipboard", &TfrmBatchGapReportLayoutEditor::SaveToClipboard);
  add("actLoadFromClipboard", "Load Settings &from Clipboard", &TfrmBatchGapReportLayoutEditor::LoadFromClipboard);
  // Wherever a control has no menu of its own.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& aAt) { FExchangeMenu->popup(mapToGlobal(aAt)); });
}

std::string TfrmBatchGapReportLayoutEditor::ExportText() const {
  TBatchGapReportLayout layout(0, "");
  SaveSettings(layout);
  std::ostringstream text;
  layout.SaveConfig(text);
  return text.str();
}

void TfrmBatchGapReportLayoutEditor::ImportText(const std::string& aText) {
  TBatchGapReportLayout layout(0, "");
  std::istringstream text(aText);
  if (!BPLayoutGuarded([&] { layout.LoadConfig(text); })) return;
  LoadSettings(layout);
  // The imported options are the shown layout's now, and go through the
  // save question like any edit.
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::SaveToFile() {
  kui::FileDialogSpec spec{"Save Configuration", kExchangeFilter, QString::fromStdString(GetMyDocumentsFolder()),
                           icbReportLayout()->currentText() + ".INI", "ini"};
  const std::optional<QString> path = kui::Dialogs::current().saveFile(spec);
  if (!path) return;
  QFile file(*path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    kui::ShowMessage("Unable to create the file " + path->toStdString() + ": " + file.errorString().toStdString());
    return;
  }
  file.write(QByteArray::fromStdString(ExportText()));
}

void TfrmBatchGapReportLayoutEditor::LoadFromFile() {
  kui::FileDialogSpec spec{"Load Configuration", kExchangeFilter, QString::fromStdString(GetMyDocumentsFolder()), {},
                           "ini"};
  const std::optional<QString> path = kui::Dialogs::current().openFile(spec);
  if (!path) return;
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) {
    kui::ShowMessage("Unable to open the file " + path->toStdString() + ": " + file.errorString().toStdString());
    return;
  }
  if (file.size() > kMaxExchangeBytes) {
    kui::ShowMessage("The file " + path->toStdString() + " is too large to be a layout.");
    return;
  }
  ImportText(file.readAll().toStdString());
}

void TfrmBatchGapReportLayoutEditor::SaveToClipboard() {
  QApplication::clipboard()->setText(QString::fromStdString(ExportText()));
}

void TfrmBatchGapReportLayoutEditor::LoadFromClipboard() {
  const QString text = QApplication::clipboard()->text();
  if (text.size() > kMaxExchangeBytes) {
    kui::ShowMessage("The clipboard's text is too large to be a layout.");
    return;
  }
  ImportText(text.toStdString());
}

void EditParticipantGapLayouts(int aLayoutID, TBPRenameLayoutEvent aOnRename) {
  TfrmBatchGapReportLayoutEditor editor;
  editor.SetEnabledSummaryOptions(true);
  editor.SetLayoutID(aLayoutID);
  editor.OnRenameLayout = std::move(aOnRename);
  kui::ShowModalForm(&editor);
}

}  // namespace kivu
