#include "ui/report_centre/kivu_print.h"

#include "shared/rtl/clock.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QComboBox>
#include <QWidgetAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "reports/centre/custom_report_merge.h"
#include "reports/centre/default_report_lists.h"
#include "ui/report_centre/debug_window.h"
#include "ui/report_centre/kivu_print_sort.h"
#include "reports/centre/report_db_records.h"
#include "reports/centre/report_output_files.h"
#include "reports/centre/report_tree_rules.h"
#include "ui/report_centre/report_generation.h"
#include "ui/report_centre/report_preview_popup.h"
#include "reports/engine/report_renderer.h"
#include "reports/records/report_icons.h"
#include "reports/records/report_printer_settings.h"
#include "reports/store/report_count_log.h"
#include "settings/data_folders.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/ini_file.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/pdf_viewer.h"
#include "ui/framework/printable_form.h"
#include "ui/framework/report_catalogue.h"

namespace kivu {
namespace {

// The check cell of a report in a radio group looks like a radio button.
class TReportCheckDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override {
    if (!aIndex.data(kRadioRole).toBool()) {
      QStyledItemDelegate::paint(aPainter, aOption, aIndex);
      return;
    }
    QStyleOptionViewItem item = aOption;
    initStyleOption(&item, aIndex);
    const QWidget* widget = aOption.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect check = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
    item.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    style->drawControl(QStyle::CE_ItemViewItem, &item, aPainter, widget);
    QStyleOptionButton radio;
    radio.rect = check;
    radio.state = aOption.state & QStyle::State_Enabled;
    radio.state |= aIndex.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, aPainter, widget);
  }
};

// Space toggles the focused row, unless the tree is searching.
class TReportTreeWidget : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;
  std::function<void(QTreeWidgetItem*)> OnSpace;

protected:
  void keyPressEvent(QKeyEvent* aEvent) override {
    if (aEvent->key() == Qt::Key_Space && OnSpace) {
      OnSpace(currentItem());
      return;
    }
    QTreeWidget::keyPressEvent(aEvent);
  }
};

// Calculator rows bold at 13 pixels, category rows 12 pixels, required
// reports italic; the row under the mouse is bold.
QFont RowFont(QFont aFont, const TReportTreeNode& aNode, bool aHot) {
  if (aNode.IsCalculatorRow()) {
    aFont.setBold(true);
    aFont.setPixelSize(13);
  } else if (aNode.IsCategoryRow()) {
    aFont.setPixelSize(12);
  } else if (aNode.Required()) {
    aFont.setItalic(true);
  }
  if (aHot) aFont.setBold(true);
  return aFont;
}

std::string OutputCaption(TReportCentreOutput aOutput) {
  switch (aOutput) {
    case rcoPrint: return "Print";
    case rcoPDF: return "Save as PDF";
    case rcoUpload: return "Upload to\rWQH Server";
    case rcoReportIcons: return "Create Report Icons";
    default: return "Preview";
  }
}

}  // namespace

TfrmKIVUPrint::TfrmKIVUPrint(QWidget* aOwner, TKIVUPrintContext aContext)
    : TKIVUBaseForm(aOwner, Qt::FramelessWindowHint), FContext(std::move(aContext)) {
  ++FLoading;
  setObjectName("frmKIVUPrint");
  // The choices on the left; the preview takes the right-hand side once shown.
  auto* sides = new QHBoxLayout(this);
  auto* choices = new QWidget(this);
  choices->setObjectName("lygChoices");
  auto* layout = new QVBoxLayout(choices);
  layout->setContentsMargins(0, 0, 0, 0);
  sides->addWidget(choices);
  auto* tree = new TReportTreeWidget(this);
  treReports = tree;
  treReports->setObjectName("treReports");
  treReports->setColumnCount(2);
  treReports->setHeaderHidden(true);
  treReports->setSortingEnabled(false);
  treReports->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  treReports->setMouseTracking(true);
  treReports->setItemDelegateForColumn(0, new TReportCheckDelegate(treReports));
  treReports->viewport()->installEventFilter(this);
  layout->addWidget(treReports);
  tree->OnSpace = [this](QTreeWidgetItem* aItem) {
    for (auto& [item, node] : FItems)
      if (item == aItem && !FTree.Searching && !node->IsCalculatorRow()) ToggleRow(*node);
  };
  connect(treReports, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* aItem, int aColumn) {
    for (auto& [item, node] : FItems) {
      if (item != aItem) continue;
      const bool reportName = aColumn == 1 && node->IsReportRow();
      const bool check = aColumn == 0 && !node->IsCalculatorRow();
      if (reportName || check) ToggleRow(*node);
    }
  });

  treReports->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(treReports, &QWidget::customContextMenuRequested, this, [this](const QPoint& aPos) {
    for (auto& [item, node] : FItems)
      if (item == treReports->itemAt(aPos) && node->IsReportRow())
        PopupPrinterMenu(node, treReports->viewport()->mapToGlobal(aPos));
  });
  chkCoverPage = new QCheckBox("Cover Page", this);
  chkCoverPage->setObjectName("chkCoverPage");
  chkCoverPage->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chkCoverPage, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& aPos) { PopupPrinterMenu(nullptr, chkCoverPage->mapToGlobal(aPos)); });
  btnSelectCover = new QPushButton("Select Cover...", this);
  btnSelectCover->setObjectName("btnSelectCover");
  connect(btnSelectCover, &QPushButton::clicked, this, [this] { SelectReportCover(); });
  auto* cover = new QHBoxLayout;
  cover->addWidget(chkCoverPage);
  cover->addWidget(btnSelectCover);
  layout->addLayout(cover);
  connect(chkCoverPage, &QCheckBox::toggled, this, [this] {
    if (FLoading > 0) return;
    CancelPrint();
    ResetPreview();
  });
  auto* selection = new QHBoxLayout;
  btnSelectAll = new QPushButton("Select All", this);
  btnSelectAll->setObjectName("btnSelectAll");
  btnClearAll = new QPushButton("Clear All", this);
  btnClearAll->setObjectName("btnClearAll");
  selection->addWidget(btnSelectAll);
  selection->addWidget(btnClearAll);
  layout->addLayout(selection);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
  connect(btnClearAll, &QPushButton::clicked, this, [this] { ClearAll(); });

  lygSettings = new QWidget(this);
  lygSettings->setObjectName("lygSettings");
  auto* settings = new QVBoxLayout(lygSettings);
  // The preview options: shown while no preview is, usable while an optional report is checked.
  lygPreviewOptions = new QWidget(lygSettings);
  lygPreviewOptions->setObjectName("lygPreviewOptions");
  auto* previewOptions = new QVBoxLayout(lygPreviewOptions);
  previewOptions->setContentsMargins(0, 0, 0, 0);
  chkGeneratePreview = new QCheckBox("Generate Preview when Creating Report", lygPreviewOptions);
  chkGeneratePreview->setObjectName("chkGeneratePreview");
  // The preview of the ticked reports on demand, whatever the output.
  btnGeneratePreview = new QPushButton("Preview", lygPreviewOptions);
  btnGeneratePreview->setObjectName("btnGeneratePreview");
  connect(btnGeneratePreview, &QPushButton::clicked, this, [this] { GeneratePreview(); });
  previewOptions->addWidget(chkGeneratePreview);
  previewOptions->addWidget(btnGeneratePreview);
  chkSaveToArchive = new QCheckBox("Save Report to Archive", lygSettings);
  chkSaveToArchive->setObjectName("chkSaveToArchive");
  btnPrinterSetup = new QPushButton("Setup Printer...", lygSettings);
  btnPrinterSetup->setObjectName("btnPrinterSetup");
  connect(btnPrinterSetup, &QPushButton::clicked, this, [this] { EditPrinterSettings(); });
  btnOutput = new QToolButton(lygSettings);
  btnOutput->setObjectName("btnOutput");
  btnOutput->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(btnOutput);
  for (TReportCentreOutput output : {rcoPreview, rcoPrint, rcoPDF, rcoUpload}) {
    QAction* action = menu->addAction(QString::fromStdString(OutputCaption(output)));
    connect(action, &QAction::triggered, this, [this, output] {
      SelectOutput(output);
      UpdateControls(true);
    });
  }
  // The menu drops down as wide as its button.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { menu->setMinimumWidth(btnOutput->width()); });
  btnOutput->setMenu(menu);
  btnPrint = new QPushButton(lygSettings);
  btnPrint->setObjectName("btnPrint");
  connect(btnPrint, &QPushButton::clicked, this, [this] { ExecutePrint(); });
  btnReportConfig = new QToolButton(lygSettings);
  btnReportConfig->setObjectName("btnReportConfig");
  btnReportConfig->setText("Configuration");
  btnReportConfig->setPopupMode(QToolButton::InstantPopup);
  pumReportConfig = new QMenu(btnReportConfig);
  pumReportConfig->setObjectName("pumReportConfig");
  atAutoGenPreview = pumReportConfig->addAction("Auto-&Generate Preview on Open");
  atPrintDirectly = pumReportConfig->addAction("Print Directly to Printer");
  atAlwaysSelectCover = pumReportConfig->addAction("Alwa&ys Select Cover Report on Open");
  atShowReportPreview = pumReportConfig->addAction("Show Report Previe&w");
  for (QAction* toggle : {atAutoGenPreview, atPrintDirectly, atAlwaysSelectCover, atShowReportPreview})
    toggle->setCheckable(true);
  // The hover picture reads its setting as soon as the toggle changes.
  connect(atShowReportPreview, &QAction::toggled, this,
          [this](bool aOn) { FContext.ReportSetup->ShowReportPreview = aOn; });
  pumReportConfig->addSeparator();
  atClearAllPrinterSettings = pumReportConfig->addAction("Clear &All Custom Printer Settings");
  connect(atClearAllPrinterSettings, &QAction::triggered, this, [this] { ClearAllCustomPrinterSettings(); });
  pumReportConfig->addSeparator();
  atSaveDefaultReports = pumReportConfig->addAction("Set Current &Selected Reports as Default Selection");
  atSelectDefaultReports = pumReportConfig->addAction("Select &Default Reports");
  pumReportConfig->addSeparator();
  atReorderReports = pumReportConfig->addAction("&Re-Order Reports...");
  atClearSortOrder = pumReportConfig->addAction("&Clear Customized Sort Order");
  connect(atSaveDefaultReports, &QAction::triggered, this, [this] { SaveDefaultReportList(); });
  connect(atSelectDefaultReports, &QAction::triggered, this, [this] { SelectStoredDefaultReports(); });
  connect(atReorderReports, &QAction::triggered, this, [this] { EditDefaultSortOrder(); });
  connect(atClearSortOrder, &QAction::triggered, this, [this] { ClearSuCustomizedSortOrder(); });
  connect(pumReportConfig, &QMenu::aboutToShow, this, [this] { UpdateConfigMenu(); });
  connect(pumReportConfig, &QMenu::aboutToHide, this, [this] { StoreConfigMenuToggles(); });
  btnReportConfig->setMenu(pumReportConfig);

  btnCoverLayout = new QToolButton(lygSettings);
  btnCoverLayout->setObjectName("btnCoverLayout");
  btnCoverLayout->setText("Cover Layout");
  btnCoverLayout->setPopupMode(QToolButton::InstantPopup);
  pumCoverLayout = new QMenu(btnCoverLayout);
  pumCoverLayout->setObjectName("pumCoverLayout");
  auto* layouts = new QActionGroup(pumCoverLayout);
  for (auto [caption, layout] : std::initializer_list<std::pair<const char*, int>>{
           {"&Automatic", rcplAuto}, {"&Portrait", rcplPortrait}, {"&Landscape", rcplLandscape}}) {
    QAction* action = pumCoverLayout->addAction(caption);
    action->setCheckable(true);
    action->setData(layout);
    layouts->addAction(action);
    connect(action, &QAction::triggered, this, [this, layout = layout] { SelectCoverLayout(layout); });
  }
  connect(pumCoverLayout, &QMenu::aboutToShow, this, [this] {
    for (QAction* action : pumCoverLayout->actions())
      action->setChecked(action->data().toInt() == FContext.ReportSetup->CoverPageLayout);
  });
  btnCoverLayout->setMenu(pumCoverLayout);

  lygCalculatorOptions = new QWidget(lygSettings);
  lygCalculatorOptions->setObjectName("lygCalculatorOptions");
  new QVBoxLayout(lygCalculatorOptions);
  lygCalculatorOptions->layout()->setContentsMargins(0, 0, 0, 0);
  icbColorThemes = new QComboBox(lygSettings);
  icbColorThemes->setObjectName("icbColorThemes");
  connect(icbColorThemes, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
    if (FLoading > 0 || aIndex < 0) return;
    FContext.ReportSetup->ReportDefs().SetActiveReportType(
        static_cast<TReportDefType>(icbColorThemes->itemData(aIndex).toInt()));
  });
  chkFooterShowContinue = new QCheckBox("Show \"Continue...\" in Footer", lygSettings);
  chkFooterShowContinue->setObjectName("chkFooterShowContinue");
  cbxFooterContinueLocation = new QComboBox(lygSettings);
  cbxFooterContinueLocation->setObjectName("cbxFooterContinueLocation");
  for (const char* position : ReportFooterContinuePosNames) cbxFooterContinueLocation->addItem(position);
  chkFooterShowContinue->setChecked(FContext.ReportSetup->FooterShowContinue);
  cbxFooterContinueLocation->setCurrentIndex(FContext.ReportSetup->FooterContinueLocation == rfcpRight ? 1 : 0);
  cbxFooterContinueLocation->setEnabled(chkFooterShowContinue->isChecked());
  connect(chkFooterShowContinue, &QCheckBox::toggled, this, [this](bool aOn) {
    cbxFooterContinueLocation->setEnabled(aOn);
    if (FLoading == 0) FContext.ReportSetup->FooterShowContinue = aOn;
  });
  connect(cbxFooterContinueLocation, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
    if (FLoading == 0 && aIndex >= 0)
      FContext.ReportSetup->FooterContinueLocation = aIndex == 1 ? rfcpRight : rfcpLeft;
  });

  lygPDFSettings = new QWidget(lygSettings);
  lygPDFSettings->setObjectName("lygPDFSettings");
  auto* pdfSettings = new QVBoxLayout(lygPDFSettings);
  pdfSettings->setContentsMargins(0, 0, 0, 0);
  rbOpenPDF = new QRadioButton("Open PDF", lygPDFSettings);
  rbOpenFolder = new QRadioButton("Open Folder", lygPDFSettings);
  rbNoAction = new QRadioButton("Take No Action", lygPDFSettings);
  for (QRadioButton* rb : {rbOpenPDF, rbOpenFolder, rbNoAction}) pdfSettings->addWidget(rb);
  const TAfterCreatePDFAction afterPdf = FContext.ReportSetup->AfterCreatePDFAction;
  (afterPdf == acpaOpenFile ? rbOpenPDF : afterPdf == acpaOpenFolder ? rbOpenFolder : rbNoAction)->setChecked(true);
  chkPersistMainPrinter = new QCheckBox("Remember &Main Printer Settings", lygSettings);
  chkPersistReportSettings = new QCheckBox("Remember &Individual Report Settings", lygSettings);
  bool persistMain = false;
  bool persistReports = true;
  if (TMemIniFile* ini = FContext.SettingsIni) {
    // An older key names the main printer flag; it is read once and removed.
    if (ini->ValueExists("Printer", "RememberMainPrinter")) {
      persistMain = ini->ReadBool("Printer", "RememberMainPrinter", false);
      ini->DeleteKey("Printer", "RememberMainPrinter");
    } else {
      persistMain = ini->ReadBool("Printer", "PersistMainPrinter", false);
    }
    persistReports = ini->ReadBool("Printer", "PersistReportSeetings", true);
  }
  chkPersistMainPrinter->setChecked(persistMain);
  chkPersistReportSettings->setChecked(persistReports);
  for (QWidget* w : std::initializer_list<QWidget*>{lygPreviewOptions, chkSaveToArchive, btnPrinterSetup, btnOutput,
                                                    btnPrint, lygPDFSettings, lygCalculatorOptions, icbColorThemes,
                                                    chkFooterShowContinue,
                                                    cbxFooterContinueLocation, btnCoverLayout, btnReportConfig,
                                                    chkPersistMainPrinter, chkPersistReportSettings})
    settings->addWidget(w);
  // Where the last PDF went, told where the adviser is looking.
  lblPdfSaved = new QLabel(lygSettings);
  lblPdfSaved->setObjectName("lblPdfSaved");
  lblPdfSaved->setWordWrap(true);
  lblPdfSaved->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblPdfSaved->setVisible(false);
  settings->addWidget(lblPdfSaved);
  layout->addWidget(lygSettings);
  lygSettings->installEventFilter(this);

  lygDebug = new QGroupBox("Debug", this);
  lygDebug->setObjectName("lygDebug");
  auto* debug = new QVBoxLayout(lygDebug);
  lblDebugPrintable = new QLabel(lygDebug);
  lblDebugStatus = new QLabel(lygDebug);
  debug->addWidget(lblDebugPrintable);
  debug->addWidget(lblDebugStatus);
  btnShowDebugWindow = new QPushButton("Show Debug Window...", lygDebug);
  btnShowDebugWindow->setObjectName("btnShowDebugWindow");
  connect(btnShowDebugWindow, &QPushButton::clicked, this, [this] { ShowDebugWindow(); });
  debug->addWidget(btnShowDebugWindow);
  lygDebug->setVisible(false);
  layout->addWidget(lygDebug);

  lygPreview = new QWidget(this);
  lygPreview->setObjectName("lygPreview");
  auto* preview = new QVBoxLayout(lygPreview);
  preview->setContentsMargins(0, 0, 0, 0);
  FViewer = new kui::PdfViewer(lygPreview);
  FViewer->setObjectName("pdfPreview");
  FViewer->OnPrint = [this] {
    FContext.Devices->PrintPdf(FViewer->Data().toStdString(), FGeneration->ReportDescriptionText());
  };
  // The preview's Save offers the centre's name and folder, and the file it
  // writes is told of and opened as the after-PDF choice says.
  FViewer->OnPrepareSave = [this](kui::FileDialogSpec& aSpec) {
    aSpec.InitialDir = QString::fromStdString(SuggestedPdfFolder(*FContext.ReportSetup));
    aSpec.FileName = QString::fromStdString(SuggestedPdfName());
  };
  FViewer->OnSaved = [this](const QString& aFileName) {
    const std::string name = aFileName.toStdString();
    FContext.ReportSetup->LastReportPath = ExtractFilePath(name);
    PdfFileWritten(name);
    switch (EffectiveAfterPdfAction(AfterPdfChoice(), FGeneration->CalculatorsSupportOpenPDF())) {
      case acpaOpenFile: FContext.Devices->OpenPdfFile(name); break;
      case acpaOpenFolder: FContext.Devices->OpenPdfFolder(name); break;
      default: FContext.Devices->PdfSaved(name); break;
    }
  };
  preview->addWidget(FViewer);
  lygPreview->setVisible(false);
  sides->addWidget(lygPreview, 1);
  FTmrPDFStreamStatus = new kui::Timer(this, 500, true);
  FTmrPDFStreamStatus->OnTimer = [this] { UpdateDebugStatus(); };

  FfrmPreview = new TfrmReportPreview(this);
  FTmrPreviewReport = new kui::Timer(this, PreviewDelayMs(FContext.ReportSetup->PreviewTime), false);
  FTmrPreviewReport->OnTimer = [this] { ShowReportPreview(); };

  FTmrDisclaimerErrors = new kui::Timer(this, 1000, false);
  FTmrDisclaimerErrors->OnTimer = [this] {
    FTmrDisclaimerErrors->SetEnabled(false);
    ShowDisclaimerErrors();
  };
  FTmrGenPreview = new kui::Timer(this, 100, false);
  FTmrGenPreview->OnTimer = [this] {
    FTmrGenPreview->SetEnabled(false);
    // Holding Shift while the window opens skips the automatic preview.
    if (!kui::IsShiftDown()) GeneratePreview();
  };

  FChecks = std::make_unique<TReportTreeChecks>(FTree);
  FChecks->CheckSelectedReports = [this](const std::string& aType, const TSelectedReport& aChanged,
                                         TSelectedReports& aResult) {
    if (FTree.Roots().empty() || !FTree.Roots()[0]->PrintableForm()) return;
    FTree.Roots()[0]->PrintableForm()->CheckSelectedReports(this, aType, aChanged, aResult);
  };
  FGeneration = std::make_unique<TReportGeneration>(FTree, FReports, *FContext.ReportSetup, *FContext.Services,
                                                    *FContext.Devices);
  FGeneration->DialogOwner = this;
  FGeneration->OnShowPreview = [this](const std::string& aPdf) {
    FViewer->LoadPdf(QByteArray(aPdf.data(), static_cast<qsizetype>(aPdf.size())));
    FViewer->SetPublicationNumber(FGeneration->ReportGenIdx());
    lygPreview->setVisible(true);
    lygPreviewOptions->setVisible(false);
  };
  FGeneration->ReportCentre = this;
  FGeneration->OnPdfFileWritten = [this](const std::string& aFileName) { PdfFileWritten(aFileName); };
  FGeneration->Printers = FContext.Printers;
  if (FContext.LoadTemplate) FGeneration->LoadTemplate = FContext.LoadTemplate;
  FGeneration->AfterPrintReports = [this](bool aPreviewOnly) {
    if (FAfterPrintReports) FAfterPrintReports(this, aPreviewOnly);
  };
  SelectOutput(rcoPreview);
  --FLoading;
}

TfrmKIVUPrint::~TfrmKIVUPrint() { treReports->viewport()->removeEventFilter(this); }

TAfterCreatePDFAction TfrmKIVUPrint::AfterPdfChoice() const {
  if (rbOpenPDF->isChecked()) return acpaOpenFile;
  if (rbOpenFolder->isChecked()) return acpaOpenFolder;
  return acpaNone;
}

bool TfrmKIVUPrint::GeneratingReport() const { return FGeneration->GeneratingReport(); }

bool TfrmKIVUPrint::PrintersAvailable() const { return FContext.Printers && FContext.Printers->PrintersAvailable(); }

void TfrmKIVUPrint::SelectOutput(TReportCentreOutput aOutput) {
  FSelectedOutput = aOutput;
  const QString caption = QString::fromStdString(OutputCaption(aOutput));
  btnPrint->setText(caption);
  btnOutput->setText("Output: " + caption);
}

TKIVUReportOutputOptions TfrmKIVUPrint::OutputOptions() const {
  TOutputOptionState state;
  state.PreviewOnly = FPreviewOnly;
  state.SelectedOutput = FSelectedOutput;
  state.GeneratePreviewWhenCreating = chkGeneratePreview->isChecked();
  state.SaveToArchive = chkSaveToArchive->isChecked();
  return kivu::OutputOptions(state);
}

TKIVUBatchPrintOutput TfrmKIVUPrint::AutoPrintOutput() const { return AutoPrintOutputOf(OutputOptions()); }

void TfrmKIVUPrint::SetAutoPrintOutput(TKIVUBatchPrintOutput aValue) { SelectOutput(OutputOfBatch(aValue)); }

void TfrmKIVUPrint::PrepareDisplay() {
  ++FLoading;
  lblPdfSaved->setVisible(false);
  FGeneration->ResetPreview();
  FGeneration->PageStylePicture = LoadReportPageStyle();
  if (!FAutoPrint && FContext.SettingsIni) {
    const bool present = FContext.SettingsIni->ValueExists("Printing", "Output");
    SelectOutput(OutputFromStored(FContext.SettingsIni->ReadInteger("Printing", "Output", 0), present));
  }
  if (FReports.Count() == 1) setWindowTitle(QString::fromStdString(FReports.Items(0)->Description()));
  else setWindowTitle("WQH Print");
  SetDebugGroupVisible(DebugMode());
  RebuildCalculatorOptionGroups();
  LoadReportsToDisplay();
  --FLoading;
  show();
}

void TfrmKIVUPrint::ClearReports() {
  StopAutoPreview();
  if (GeneratingReport()) CancelPrint();
  FTree.Clear();
  FReports.Clear();
  ShowTree();
}

void TfrmKIVUPrint::RebuildCalculatorOptionGroups() {
  for (QGroupBox* old : lygCalculatorOptions->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) delete old;
  bool any = false;
  for (int i = 0; i < FReports.Count(); ++i) {
    TKIVUCalculatorReport& entry = *FReports.Items(i);
    if (!entry.Calculator() || !entry.Calculator()->HasPrintConfig()) continue;
    auto* group = new QGroupBox(QString::fromStdString(entry.Description() + " Options"), lygCalculatorOptions);
    group->setObjectName(QString("lygOptions%1").arg(i));
    new QVBoxLayout(group);
    entry.Calculator()->ConfigPrintOptions(group);
    const bool filled = !group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    group->setVisible(filled);
    lygCalculatorOptions->layout()->addWidget(group);
    any = any || filled;
  }
  lygCalculatorOptions->setVisible(any);
}

void TfrmKIVUPrint::LoadReportsToDisplay() {
  FCoverRequired = false;
  TKIVUReportIcons* icons = FContext.ReportIcons ? FContext.ReportIcons() : nullptr;
  if (icons) icons->Clear();
  std::unique_ptr<TCalculatorReport> replacedCover;
  bool storeReadable = true;
  for (int e = 0; e < FReports.Count(); ++e) {
    TKIVUCalculatorReport& entry = *FReports.Items(e);
    TfrmKIVUPrintable* window = entry.Calculator();
    if (window) connect(window, &QObject::destroyed, this, &TfrmKIVUPrint::ClearReports, Qt::UniqueConnection);
    if (window && window->CoverRequired()) FCoverRequired = true;
    // After one failure the store is not asked again for this display.
    if (storeReadable) storeReadable = LoadStoreReports(entry);
    MergeCustomReports(entry, WindowReportFilter(window), icons, replacedCover);
    for (int c = 0; c < entry.Categories().Count(); ++c) {
      TKIVUReportCategory& category = *entry.Categories().Items(c);
      std::string type = entry.ReportType();
      std::string name = category.Name();
      if (window) window->FindConfigAlias(type, name);
      const TCalculatorReportConfig* stored = FContext.ReportSetup->DefaultConfigs().GetByTypeAndCat(type, name);
      if (stored && stored->OrderSet()) category.SortReportList(stored->ReportIdOrder);
    }
  }
  BuildReportTree(FTree, FReports, FContext.PrinterSettings);
  if (replacedCover) FCoverRptProperties = std::move(replacedCover);
  else ChooseCoverRecord();
  chkCoverPage->setEnabled(!FCoverRequired);
  if (FCoverRequired || FContext.ReportSetup->AlwaysSelectCoverPage) chkCoverPage->setChecked(true);
  FDisclaimerErrors = RunDisclaimerCheck(FTree);
  if (FDisclaimerErrors.empty()) {
    SelectDefaultReports(
        FTree, FContext.ReportSetup->DefaultConfigs(), FContext.ReportSetup->AutoSelectDefaultReports,
        [](const TReportTreeNode& aRow) {
          std::pair<std::string, std::string> key{aRow.ReportType(), aRow.Category()};
          if (aRow.PrintableForm()) aRow.PrintableForm()->FindConfigAlias(key.first, key.second);
          return key;
        },
        [](const TReportTreeNode& aRow) {
          return aRow.PrintableForm() ? aRow.PrintableForm()->DefaultReportIds() : std::string();
        });
    if (!FAutoPrint && chkPersistReportSettings->isChecked()) RestoreSelection();
  } else {
    FTmrDisclaimerErrors->SetEnabled(true);
  }
  ShowTree();
  UpdateControls(true);
  if (FDisclaimerErrors.empty() && FContext.ReportSetup->AutoGeneratePreview && !FAutoPrint &&
      HasCheckedOptionalReport(FTree)) {
    if (CheckedWindowsSupportAutoGenPreview()) FTmrGenPreview->SetEnabled(true);
  }
}

bool TfrmKIVUPrint::CheckedWindowsSupportAutoGenPreview() const {
  TfrmKIVUPrintables windows;
  for (TReportTreeNode* row : FTree.LeafReportRows())
    if (row->Checked() && row->PrintableForm() &&
        std::find(windows.begin(), windows.end(), row->PrintableForm()) == windows.end())
      windows.push_back(row->PrintableForm());
  return windows.SupportsAutoGenPreview();
}

void TfrmKIVUPrint::UpdateConfigMenu() {
  const TReportsSetup& setup = *FContext.ReportSetup;
  atAutoGenPreview->setEnabled(CheckedWindowsSupportAutoGenPreview());
  atAutoGenPreview->setChecked(setup.AutoGeneratePreview);
  atPrintDirectly->setChecked(setup.PrintDirectlyToPrinter);
  atAlwaysSelectCover->setChecked(setup.AlwaysSelectCoverPage);
  {
    const QSignalBlocker quiet(atShowReportPreview);
    atShowReportPreview->setChecked(setup.ShowReportPreview);
  }
  const bool mainSettings =
      FContext.PrinterSettings && !FContext.PrinterSettings->DefaultPrinterSettings().empty();
  const TPrinterConfigItemsState printers = PrinterConfigItemsState(mainSettings, FTree);
  chkPersistMainPrinter->setEnabled(printers.RememberMainPrinter);
  chkPersistReportSettings->setEnabled(printers.RememberReportSettings);
  atClearAllPrinterSettings->setEnabled(printers.ClearAllCustomPrinterSettings);
  const TConfigPairAlias alias = [this](const std::string& aType, const std::string& aCategory) {
    return AliasedPair(WindowOfReportType(aType), aType, aCategory);
  };
  atSelectDefaultReports->setEnabled(CatalogueHasStoredSelections(FReports, FContext.ReportSetup->DefaultConfigs(), alias));
  atClearSortOrder->setEnabled(CatalogueHasStoredOrders(FReports, FContext.ReportSetup->DefaultConfigs(), alias));
}

std::pair<std::string, std::string> TfrmKIVUPrint::AliasedPair(TfrmKIVUPrintable* aWindow,
                                                               const std::string& aReportType,
                                                               const std::string& aCategory) const {
  std::pair<std::string, std::string> pair{aReportType, aCategory};
  if (aWindow) aWindow->FindConfigAlias(pair.first, pair.second);
  return pair;
}

TfrmKIVUPrintable* TfrmKIVUPrint::WindowOfReportType(const std::string& aReportType) const {
  for (TKIVUCalculatorReport* entry : FReports)
    if (entry->ReportType() == aReportType) return entry->Calculator();
  return nullptr;
}

void TfrmKIVUPrint::ShowDebugWindow() {
  if (!DebugMode()) return;
  auto* window = new TfrmDebugWindow(this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (FContext.MasterDataSets) window->SetDataSets(FContext.MasterDataSets());
  FfrmDebug = window;
  window->show();
}

void TfrmKIVUPrint::SaveDefaultReportList() {
  kivu::SaveDefaultReportList(FTree, FContext.ReportSetup->DefaultConfigs(),
                              [this](const std::string& aType, const std::string& aCategory) {
                                return AliasedPair(WindowOfReportType(aType), aType, aCategory);
                              });
}

void TfrmKIVUPrint::SelectStoredDefaultReports() {
  SelectDefaultReports(
      FTree, FContext.ReportSetup->DefaultConfigs(), FContext.ReportSetup->AutoSelectDefaultReports,
      [](const TReportTreeNode& aRow) {
        std::pair<std::string, std::string> key{aRow.ReportType(), ConfigCategoryOfRow(aRow)};
        if (aRow.PrintableForm()) aRow.PrintableForm()->FindConfigAlias(key.first, key.second);
        return key;
      },
      [](const TReportTreeNode& aRow) {
        return aRow.PrintableForm() ? aRow.PrintableForm()->DefaultReportIds() : std::string();
      });
  SyncChecks();
  ResetPreview();
  UpdateControls(true);
  SelectionChanged();
}

void TfrmKIVUPrint::ClearSuCustomizedSortOrder() {
  if (kui::Dialogs::current().message("Do you wish to clear the customized sort order?",
                                      "Clear Customized Sort Order?", kui::MsgIcon::Question, kui::mbYes | kui::mbNo,
                                      kui::mbNo) != mrYes)
    return;
  const bool cleared = ClearCustomizedSortOrders(
      FReports, FContext.ReportSetup->DefaultConfigs(),
      [this](const std::string& aType, const std::string& aCategory) {
        return AliasedPair(WindowOfReportType(aType), aType, aCategory);
      });
  if (cleared) ReloadReportTree();
}

void TfrmKIVUPrint::ReloadReportTree() {
  // The catalogue's categories hold the old order; its windows list their reports afresh.
  std::vector<QPointer<TfrmKIVUPrintable>> windows;
  for (TKIVUCalculatorReport* entry : FReports)
    if (entry->Calculator() && std::find(windows.begin(), windows.end(), entry->Calculator()) == windows.end())
      windows.emplace_back(entry->Calculator());
  StopAutoPreview();
  CancelPrint();
  FTree.Clear();
  FReports.Clear();
  for (const QPointer<TfrmKIVUPrintable>& window : windows)
    if (window) window->GetReportInfo(FReports);
  ++FLoading;
  LoadReportsToDisplay();
  --FLoading;
  SyncChecks();
}

void TfrmKIVUPrint::EditDefaultSortOrder() {
  TfrmKIVUPrintSort window(this);
  for (TKIVUCalculatorReport* entry : FReports) {
    // The window's own reports as it lists them, before the store's and the custom folder's.
    TKIVUCalculatorReports own;
    if (entry->Calculator()) entry->Calculator()->GetReportInfo(own);
    const int ownIndex = own.IndexOfName(entry->ReportType());
    TKIVUCalculatorReport* copy =
        ownIndex >= 0 ? window.Reports().Add(own.Extract(ownIndex))
                      : window.Reports().Add(entry->Calculator(), entry->ReportType(), entry->Description());
    try {
      if (FContext.LoadAllStoreReports) FContext.LoadAllStoreReports(*copy);
    } catch (const std::exception& e) {
      DiagLogger().SendMsgValue("The report store could not be read", e.what());
    }
    std::unique_ptr<TCalculatorReport> cover;
    MergeCustomReports(*copy, {}, nullptr, cover);
    if (copy->Categories().Count() != entry->Categories().Count())
      for (int c = copy->Categories().Count() - 1; c >= 0; --c)
        if (!entry->Categories().CategoryExists(copy->Categories().Items(c)->Name())) copy->Categories().Delete(c);
    for (TKIVUReportCategory* category : copy->Categories()) {
      const auto pair = AliasedPair(entry->Calculator(), copy->ReportType(), category->Name());
      const TCalculatorReportConfig* stored =
          FContext.ReportSetup->DefaultConfigs().GetByTypeAndCat(pair.first, pair.second);
      if (stored && stored->OrderSet()) category->SortReportList(stored->ReportIdOrder);
    }
  }
  const TModalResult result = FRunSortWindow ? FRunSortWindow(window) : kui::ShowModalForm(&window);
  if (result != mrOk) return;
  ResetPreview();
  for (int i = 0; i < window.Configs().Count(); ++i) {
    const TCalculatorReportConfig& order = window.Configs().Items(i);
    const auto pair = AliasedPair(WindowOfReportType(order.ReportType), order.ReportType, order.Category);
    FContext.ReportSetup->DefaultConfigs().Add(pair.first, pair.second).ReportIdOrder = order.ReportIdOrder;
    ReorderReportTree(FTree, order.ReportType, order.Category, order.ReportIdOrder,
                      [](const TReportTreeNode& aRow) { return aRow.ReportType(); });
  }
  ShowTree();
  SyncChecks();
  UpdateControls(true);
}

void TfrmKIVUPrint::StoreConfigMenuToggles() {
  TReportsSetup& setup = *FContext.ReportSetup;
  setup.AutoGeneratePreview = atAutoGenPreview->isChecked();
  setup.PrintDirectlyToPrinter = atPrintDirectly->isChecked();
  setup.AlwaysSelectCoverPage = atAlwaysSelectCover->isChecked();
}

void TfrmKIVUPrint::SelectCoverLayout(int aLayout) {
  TReportsSetup& setup = *FContext.ReportSetup;
  if (setup.CoverPageLayout == aLayout) return;
  setup.CoverPageLayout = static_cast<TReportCoverPageLayout>(aLayout);
  CancelPrint();
  ResetPreview();
  ChooseCoverRecord();
}

bool TfrmKIVUPrint::LoadStoreReports(TKIVUCalculatorReport& aEntry) {
  if (!FContext.LoadStoreReports) return true;
  try {
    FContext.LoadStoreReports(aEntry);
    return true;
  } catch (const std::exception& e) {
    DiagLogger().SendMsgValue("The report store could not be read", e.what());
    kui::Dialogs::current().message(QString::fromStdString(std::string(kReportStoreErrorText) + "\n\n" + e.what()),
                                    kReportStoreErrorCaption, kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return false;
  }
}

void TfrmKIVUPrint::ChooseCoverRecord() {
  const int orientation = CoverOrientation(FTree, FContext.ReportSetup->CoverPageLayout);
  FCoverRptProperties = kivu::ChooseCoverRecord(*FContext.ReportSetup, orientation, FContext.ReportIDExists);
}

void TfrmKIVUPrint::ShowTree() {
  treReports->clear();
  FItems.clear();
  std::function<void(QTreeWidgetItem*, TReportTreeNode&)> add = [&](QTreeWidgetItem* aParent, TReportTreeNode& aNode) {
    auto* item = aParent ? new QTreeWidgetItem(aParent) : new QTreeWidgetItem(treReports);
    const std::string caption = aNode.Caption();
    item->setText(1, QString::fromStdString(caption.empty() && aNode.IsCalculatorRow() ? kGeneralReportsCaption
                                                                                       : caption));
    if (aNode.IsCalculatorRow()) item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    if (aNode.IsReportRow() && !aNode.RadioGroup().empty()) item->setData(0, kRadioRole, true);
    item->setFont(1, RowFont(treReports->font(), aNode, false));
    FItems.emplace_back(item, &aNode);
    for (const auto& child : aNode.Children()) add(item, *child);
  };
  for (const auto& root : FTree.Roots()) add(nullptr, *root);
  FHotItem = nullptr;
  treReports->expandAll();
  // As high as its rows, at most 250 pixels.
  const int rows = static_cast<int>(FItems.size());
  const int rowHeight = rows > 0 ? std::max(treReports->sizeHintForRow(0), treReports->fontMetrics().height()) : 0;
  treReports->setFixedHeight(std::min(250, rows * rowHeight + 2 * treReports->frameWidth()));
  SyncChecks();
}

void TfrmKIVUPrint::SyncChecks() {
  for (auto& [item, node] : FItems) {
    if (node->IsCalculatorRow()) continue;
    const std::string state = CellText(node->Value(rtcPrintReport));
    item->setCheckState(0, state == kMixedCheckState ? Qt::PartiallyChecked
                                                     : node->Checked() ? Qt::Checked : Qt::Unchecked);
  }
}

void TfrmKIVUPrint::ToggleRow(TReportTreeNode& aRow) {
  CancelPrint();
  ResetPreview();
  FChecks->Toggle(aRow);
  SyncChecks();
  UpdateControls(true);
  SelectionChanged();
}

void TfrmKIVUPrint::SelectAll() {
  CancelPrint();
  ResetPreview();
  FChecks->SelectAll();
  FChecks->UpdateParentStates();
  SyncChecks();
  UpdateControls(true);
  SelectionChanged();
}

void TfrmKIVUPrint::ClearAll() {
  CancelPrint();
  ResetPreview();
  FChecks->ClearAll();
  FChecks->UpdateParentStates();
  SyncChecks();
  UpdateControls(true);
  SelectionChanged();
}

void TfrmKIVUPrint::UpdateControls(bool aEnable) {
  const bool printers = PrintersAvailable();
  const bool optional = HasCheckedOptionalReport(FTree);
  lygSettings->setEnabled(FDisclaimerErrors.empty() && !GeneratingReport());
  btnPrinterSetup->setText(printers ? "Setup Printer..." : "No Printers Available");
  btnPrinterSetup->setVisible(!printers || OutputOptions().Contains(trooPrinter));
  // Only the printer needs one: preview, PDF and upload work without.
  const bool outputUsable = printers || FSelectedOutput != rcoPrint;
  lygPDFSettings->setVisible(OutputOptions().Contains(trooPDF) && FGeneration->CalculatorsSupportOpenPDF());
  lygPDFSettings->setEnabled(aEnable && optional);
  lygPreviewOptions->setVisible(lygPreview->isHidden());
  lygPreviewOptions->setEnabled(aEnable && optional);
  btnGeneratePreview->setEnabled(aEnable && optional && !GeneratingReport());
  btnPrint->setEnabled(aEnable && outputUsable && optional && !GeneratingReport());
  btnOutput->setEnabled(aEnable && optional);
  treReports->setEnabled(aEnable);
  chkCoverPage->setEnabled(aEnable && !FCoverRequired);
  btnSelectAll->setEnabled(aEnable && !FReports.HasRadioGroups());
  btnClearAll->setEnabled(aEnable);
  UpdateConfigMenu();
  UpdateColorThemes();
}

bool TfrmKIVUPrint::CalculatorsSupportColorScheme() const {
  for (int i = 0; i < FReports.Count(); ++i) {
    const TfrmKIVUPrintable* window = FReports.Items(i)->Calculator();
    if (!window || !window->SupportsReportColorScheme()) return false;
  }
  return true;
}

void TfrmKIVUPrint::UpdateColorThemes() {
  TReportDefs& defs = FContext.ReportSetup->ReportDefs();
  const auto items = ColorThemeItems(defs.CustomReportDefActive());
  ++FLoading;
  icbColorThemes->clear();
  for (const auto& [value, text] : items) icbColorThemes->addItem(QString::fromStdString(text), value);
  const int shown = ShownColorTheme(items, defs.ActiveReportType(), TReportDefs::DefaultReportType());
  icbColorThemes->setCurrentIndex(icbColorThemes->findData(shown));
  --FLoading;
  icbColorThemes->setVisible(CalculatorsSupportColorScheme());
}

void TfrmKIVUPrint::ShowDisclaimerErrors() {
  std::string text;
  for (const std::string& line : FDisclaimerErrors) text += (text.empty() ? "" : "\n") + line;
  kui::Dialogs::current().message(QString::fromStdString(text), kDisclaimerErrorsCaption, kui::MsgIcon::Error,
                                  kui::mbOK, kui::mbOK);
  RequestClose();
}

void TfrmKIVUPrint::closeEvent(QCloseEvent* aEvent) {
  // A close arriving while a run processes pending events waits for the run.
  if (GeneratingReport()) {
    CancelPrint();
    aEvent->ignore();
    return;
  }
  TKIVUBaseForm::closeEvent(aEvent);
}

bool TfrmKIVUPrint::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == treReports->viewport()) {
    if (aEvent->type() == QEvent::MouseMove) TreeMouseMoved(static_cast<QMouseEvent*>(aEvent)->position().toPoint());
    else if (aEvent->type() == QEvent::Leave) TreeMouseLeft();
  } else if (aWatched == lygSettings && aEvent->type() == QEvent::MouseButtonDblClick) {
    ToggleDebugGroup();
    return true;
  }
  return TKIVUBaseForm::eventFilter(aWatched, aEvent);
}

void TfrmKIVUPrint::SetHotItem(QTreeWidgetItem* aItem) {
  if (aItem == FHotItem) return;
  for (auto& [item, node] : FItems) {
    if (item == FHotItem) item->setFont(1, RowFont(treReports->font(), *node, false));
    if (item == aItem) item->setFont(1, RowFont(treReports->font(), *node, true));
  }
  FHotItem = aItem;
}

void TfrmKIVUPrint::TreeMouseMoved(const QPoint& aViewportPos) {
  FPreviewMousePos = aViewportPos;
  SetHotItem(treReports->itemAt(aViewportPos));
  const bool previews = FContext.ReportSetup->ShowReportPreview && FContext.HasPreviewImages &&
                        FContext.HasPreviewImages();
  TKIVUReportIcons* icons = previews && FContext.ReportIcons ? FContext.ReportIcons() : nullptr;
  const TReportTreeNode* row = nullptr;
  for (auto& [item, node] : FItems)
    if (item == treReports->itemAt(aViewportPos) && node->IsReportRow()) row = node;
  if (icons && row && icons->GetHasReportID(row->ReportID())) {
    if (row->ReportID() == FPreviewReportID) return;
    FPreviewReportID = row->ReportID();
    FTmrPreviewReport->SetInterval(PreviewDelayMs(FContext.ReportSetup->PreviewTime));
    FTmrPreviewReport->SetEnabled(false);
    FTmrPreviewReport->SetEnabled(true);
  }
  if (FfrmPreview->isVisible()) FfrmPreview->Hide();
}

void TfrmKIVUPrint::TreeMouseLeft() {
  SetHotItem(nullptr);
  FTmrPreviewReport->SetEnabled(false);
  FPreviewReportID.clear();
  FfrmPreview->Hide();
}

void TfrmKIVUPrint::ShowReportPreview() {
  FTmrPreviewReport->SetEnabled(false);
  TKIVUReportIcons* icons = FContext.ReportIcons ? FContext.ReportIcons() : nullptr;
  if (!icons) return;
  for (auto& [item, node] : FItems) {
    if (item != treReports->itemAt(FPreviewMousePos) || !node->IsReportRow()) continue;
    if (const TKIVUReportIcon* icon = icons->GetByID(node->ReportID())) {
      const QPoint mouse = treReports->viewport()->mapToGlobal(FPreviewMousePos);
      const int right = treReports->mapToGlobal(QPoint(treReports->width(), 0)).x();
      FfrmPreview->ShowImage(right + 10, mouse.y(), icon->IconStream());
    }
  }
}

void TfrmKIVUPrint::HideReportPreview() { FfrmPreview->Hide(); }

TfrmCoverPagePreview* TfrmKIVUPrint::CoverChooser() const { return FfrmSelectReportCover.data(); }

void TfrmKIVUPrint::SelectReportCover() {
  if (!FfrmSelectReportCover) {
    FfrmSelectReportCover = new TfrmCoverPagePreview(this);
    FfrmSelectReportCover->setAttribute(Qt::WA_DeleteOnClose);
    FfrmSelectReportCover->OnCoverSelected = [this] { CoverSelected(); };
  }
  const QPoint corner = btnSelectCover->mapToGlobal(QPoint(btnSelectCover->width(), btnSelectCover->height()));
  FfrmSelectReportCover->move(corner.x(), corner.y() - 50);
  const int orientation = CoverOrientation(FTree, FContext.ReportSetup->CoverPageLayout);
  TKIVUReportIcons covers;
  if (FContext.GetCoverPageInfo) FContext.GetCoverPageInfo(covers);
  for (int i = covers.Count() - 1; i >= 0; --i)
    if (covers.Items(i)->Orientation() != orientation) covers.Delete(i);
  FfrmSelectReportCover->UpdateCoverIcons(covers);
  FfrmSelectReportCover->SetSelectedCoverID(
      FContext.ReportSetup->GetSelectedCoverID(orientation == 1 ? roLandscape : roPortrait));
  FfrmSelectReportCover->show();
}

void TfrmKIVUPrint::CoverSelected() {
  if (!FfrmSelectReportCover) return;
  const std::string selected = FfrmSelectReportCover->SelectedCoverID();
  const TReportOrientation orientation =
      CoverOrientation(FTree, FContext.ReportSetup->CoverPageLayout) == 1 ? roLandscape : roPortrait;
  TReportsSetup& setup = *FContext.ReportSetup;
  if (FCoverRptProperties && FCoverRptProperties->ReportID != selected && setup.GetSelectedCoverID(orientation) == selected)
    return;
  setup.SetSelectedCoverID(orientation, selected);
  CancelPrint();
  // The pages of the last generation show the old cover.
  ResetPreview();
  ChooseCoverRecord();
  ++FLoading;
  chkCoverPage->setChecked(true);
  --FLoading;
}

void TfrmKIVUPrint::ToggleDebugGroup() { SetDebugGroupVisible(lygDebug->isHidden()); }

void TfrmKIVUPrint::SetDebugGroupVisible(bool aVisible) {
  lygDebug->setVisible(aVisible);
  // The data window shows the database's rows: only for a debug run.
  btnShowDebugWindow->setVisible(DebugMode());
  if (!aVisible) return;
  const QSizeF size = report::PrintableSizeInches(
      FContext.Printers ? FContext.Printers->CurrentPaperName(FContext.Printers->DefaultPrinterName()) : "");
  lblDebugPrintable->setText(QString("Printable Height: %1\"\nPrintable Width: %2\"")
                                 .arg(size.height(), 0, 'f', 2)
                                 .arg(size.width(), 0, 'f', 2));
  UpdateDebugStatus();
}

void TfrmKIVUPrint::UpdateDebugStatus() {
  if (lygDebug->isHidden()) return;
  const long long size = FGeneration->ArchiveSize();
  lblDebugStatus->setText(size > 0 ? QString("Has Data [%1]").arg(size) : QString("Assigned, Empty"));
}

void TfrmKIVUPrint::RequestClose() {
  if (FOnRequestClose) FOnRequestClose();
}

void TfrmKIVUPrint::CancelPrint() { FGeneration->CancelPrint(); }

void TfrmKIVUPrint::ResetPreview() {
  FGeneration->ResetPreview();
  FViewer->Clear();
  if (lygPreview->isHidden()) return;
  // The settings and their preview options take the preview's place again.
  lygPreview->setVisible(false);
  lygSettings->setVisible(true);
  UpdateControls(true);
}

int TfrmKIVUPrint::PreviewPageCount() const { return FViewer->PageCount(); }

void TfrmKIVUPrint::PrepareRun() {
  TReportGeneration& generation = *FGeneration;
  generation.Cover = FCoverRptProperties.get();
  generation.CoverChecked = chkCoverPage->isChecked();
  generation.PrintDirectlyToPrinter = FContext.ReportSetup->PrintDirectlyToPrinter;
  generation.AfterPdfAction = AfterPdfChoice();
}

TKIVUReportOutputOptions TfrmKIVUPrint::ArchiveOutput() const {
  return ArchiveOutputFlag(chkSaveToArchive->isChecked(), FGeneration->Archived(FGeneration->ReportGenIdx()));
}

void TfrmKIVUPrint::ExecutePrint() {
  if (GeneratingReport()) return;
  if (FContext.SettingsIni) FContext.SettingsIni->WriteInteger("Printing", "Output", FSelectedOutput);
  switch (ActionOfOutput(FSelectedOutput)) {
    case rcaSaveAsPDF: atSaveAsPDFExecute(); return;
    case rcaUpload: atUploadPDFToWQHExecute(); return;
    default: break;
  }
  TReportGeneration& generation = *FGeneration;
  PrepareRun();
  TKIVUReportOutputOptions options = OutputOptions();
  // A window that prints by itself always prints anew.
  if (FSelectedOutput == rcoPrint && !generation.CustomPrintingWindow() && generation.Republish(options)) {
    UpdateControls(true);
    return;
  }
  generation.LoadReports(options);
  UpdateControls(true);
}

void TfrmKIVUPrint::atSaveAsPDFExecute() {
  if (GeneratingReport()) return;
  const bool multiple = FReports.Count() == 1 && FReports.Items(0)->Calculator() &&
                        FReports.Items(0)->Calculator()->GetPrintMultipleFiles();
  if (multiple) PrintToMultipleFiles();
  else PrintToFile();
}

void TfrmKIVUPrint::PrintToFile() {
  if (GeneratingReport()) return;
  TReportsSetup& setup = *FContext.ReportSetup;
  kui::FileDialogSpec spec;
  spec.Title = "Save Report to PDF";
  spec.DefaultExt = "pdf";
  spec.Filter = QString::fromStdString(GetPDFFileFilter());
  spec.InitialDir = QString::fromStdString(SuggestedPdfFolder(setup));
  spec.FileName = QString::fromStdString(SuggestedPdfName());
  const std::optional<QString> chosen = kui::Dialogs::current().saveFile(spec);
  if (!chosen || chosen->isEmpty()) return;
  TReportGeneration& generation = *FGeneration;
  // Written with the extension ".pdf" (replacing any other).
  generation.ReportFileName = chosen->toStdString();
  setup.LastReportPath = ExtractFilePath(generation.ReportFileName);
  generation.ClearPrintCancelled();
  PrepareRun();
  const TKIVUReportOutputOptions options = TKIVUReportOutputOptions{trooPDF} + ArchiveOutput();
  if (generation.CustomPrintingWindow() || !generation.Republish(options)) generation.LoadReports(options);
  UpdateControls(true);
}

void TfrmKIVUPrint::PrintToMultipleFiles() {
  if (GeneratingReport()) return;
  TReportsSetup& setup = *FContext.ReportSetup;
  std::optional<std::string> folder;
  if (FContext.ChoosePrintDirectory) {
    folder = FContext.ChoosePrintDirectory(setup.ActiveReportPath());
  } else {
    const QString chosen = QFileDialog::getExistingDirectory(this, "Print File Directory",
                                                             QString::fromStdString(setup.ActiveReportPath()));
    if (!chosen.isEmpty()) folder = chosen.toStdString();
  }
  if (!folder || folder->empty()) return;
  TReportGeneration& generation = *FGeneration;
  generation.PrintDirectory = IncludeTrailingPathDelimiter(*folder);
  setup.LastReportPath = generation.PrintDirectory;
  generation.ClearPrintCancelled();
  PrepareRun();
  generation.LoadReports(TKIVUReportOutputOptions{trooPDF} + ArchiveOutput());
  UpdateControls(true);
}

void TfrmKIVUPrint::atUploadPDFToWQHExecute() {
  if (GeneratingReport()) return;
  TReportGeneration& generation = *FGeneration;
  generation.ClearPrintCancelled();
  PrepareRun();
  const TKIVUReportOutputOptions options = TKIVUReportOutputOptions{trooPartnerServer} + ArchiveOutput();
  if (!generation.Republish(options)) generation.LoadReports(options);
  UpdateControls(true);
}

void TfrmKIVUPrint::PrintReport(const std::string& aDocumentName, bool aShowCancelDialog, bool& aCancelled) {
  FGeneration->PrintReport(aDocumentName, aShowCancelDialog, aCancelled);
}

std::string TfrmKIVUPrint::ReportFileName() const { return FGeneration->ReportFileName; }

void TfrmKIVUPrint::SetReportFileName(const std::string& aFileName) { FGeneration->ReportFileName = aFileName; }

bool TfrmKIVUPrint::PrintingToFile() const { return FGeneration->RunPrintsToFile(); }

bool TfrmKIVUPrint::PreviewingReport() const { return FGeneration->RunPreviews(); }

bool TfrmKIVUPrint::StartPrintJob() const { return FGeneration->StartPrintJob; }
void TfrmKIVUPrint::SetStartPrintJob(bool aValue) { FGeneration->StartPrintJob = aValue; }
bool TfrmKIVUPrint::EndPrintJob() const { return FGeneration->EndPrintJob; }
void TfrmKIVUPrint::SetEndPrintJob(bool aValue) { FGeneration->EndPrintJob = aValue; }
void TfrmKIVUPrint::EndOpenPrintJob() { FGeneration->EndOpenPrintJob(); }
std::string TfrmKIVUPrint::PrintDirectory() const { return FGeneration->PrintDirectory; }
int TfrmKIVUPrint::ClientID() const { return FGeneration->ClientID; }
void TfrmKIVUPrint::SetClientID(int aClientID) { FGeneration->ClientID = aClientID; }

void TfrmKIVUPrint::StopAutoPreview() { FTmrGenPreview->SetEnabled(false); }

void TfrmKIVUPrint::SelectionChanged() {
  RememberSelection();
  // With automatic preview on, the preview follows the ticked reports.
  if (FContext.ReportSetup->AutoGeneratePreview && !FAutoPrint && FDisclaimerErrors.empty() &&
      HasCheckedOptionalReport(FTree) && CheckedWindowsSupportAutoGenPreview()) {
    FTmrGenPreview->SetEnabled(false);
    FTmrGenPreview->SetEnabled(true);
  }
}

std::pair<std::string, std::string> TfrmKIVUPrint::SelectionKey(const TReportTreeNode& aRow) const {
  return AliasedPair(aRow.PrintableForm(), aRow.ReportType(), aRow.Category());
}

void TfrmKIVUPrint::RememberSelection() {
  if (FAutoPrint || !FDisclaimerErrors.empty()) return;
  for (TReportTreeNode* row : FTree.LeafReportRows()) {
    std::set<std::string>& checked = FRememberedSelection[SelectionKey(*row)];
    if (row->Checked()) checked.insert(row->ReportID());
    else checked.erase(row->ReportID());
  }
}

void TfrmKIVUPrint::RestoreSelection() {
  bool any = false;
  for (TReportTreeNode* row : FTree.LeafReportRows()) {
    if (row->Required()) continue;
    const auto found = FRememberedSelection.find(SelectionKey(*row));
    if (found == FRememberedSelection.end()) continue;
    row->SetChecked(found->second.count(row->ReportID()) > 0);
    any = true;
  }
  if (any) FChecks->UpdateParentStates();
}

std::string TfrmKIVUPrint::SuggestedPdfName() const {
  if (!FContext.Services) return {};
  const TReportsSetup& setup = *FContext.ReportSetup;
  const TReportClientNames client = FContext.Services->Client();
  if (setup.AutoNameReports) return DefaultReportFileName(setup, client);
  return SuggestedPdfFileName(client.ClientName, FReports.Count() == 1 ? FReports.Items(0)->Description() : "Reports",
                              Date());
}

void TfrmKIVUPrint::PdfFileWritten(const std::string& aFileName) {
  lblPdfSaved->setText("The report was saved as " + QString::fromStdString(aFileName) + ".");
  lblPdfSaved->setToolTip(QString::fromStdString(aFileName));
  lblPdfSaved->setVisible(true);
}

void TfrmKIVUPrint::GeneratePreview() {
  if (GeneratingReport()) return;
  FPreviewOnly = true;
  try {
    PrepareRun();
    FGeneration->LoadReports(OutputOptions());
  } catch (...) {
    FPreviewOnly = false;
    UpdateControls(true);
    throw;
  }
  FPreviewOnly = false;
  UpdateControls(true);
}

void TfrmKIVUPrint::PrintReports() {
  if (GeneratingReport()) return;
  PrepareRun();
  if (FAutoPrint && AutoPrintOutput() == tbpoPDF && FContext.Services) {
    TReportClientNames client = FContext.Services->Client();
    FGeneration->UseReservedReportFile(FAutoPrintPath.empty()
                                           ? std::string()
                                           : ReserveBatchPdfFileName(FAutoPrintPath,
                                                                     DefaultReportFileName(*FContext.ReportSetup, client)));
  }
  FGeneration->LoadReports(OutputOptions());
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool TfrmKIVUPrint::PopupPrinterMenu(TReportTreeNode* aRow, const QPoint& aGlobalPos) {
  const TCalculatorReport* report = aRow ? aRow->Report() : FCoverRptProperties.get();
  if (!FContext.Printers) return false;
  const TRowPrinterMenuState state = RowPrinterMenuState(*FContext.Printers, report, aRow);
  if (!state.Opens) return false;
  delete FPrinterMenu;
  FPrinterMenu = new QMenu(this);
  FPrinterMenu->setObjectName("pumReportPrinterSetup");
  FPrinterMenu->addSection(QString::fromStdString(aRow->ReportID()));
  QAction* customize = FPrinterMenu->addAction("Customize Print Settings");
  customize->setCheckable(true);
  customize->setChecked(state.Customize);
  auto* printer = new QComboBox;
  printer->setObjectName("cbxPrinter");
  for (const std::string& name : FContext.Printers->PrinterNames())
    if (name != "Default" && name != "Screen") printer->addItem(QString::fromStdString(name));
  printer->model()->sort(0);
  printer->setCurrentText(QString::fromStdString(state.PrinterName));
  auto* paper = new QComboBox;
  paper->setObjectName("cbxPaper");
  const auto fillPapers = [this, paper](const std::string& aPrinter, const std::string& aSelected) {
    paper->clear();
    for (const std::string& name : FContext.Printers->PaperNames(aPrinter)) paper->addItem(QString::fromStdString(name));
    paper->model()->sort(0);
    paper->setCurrentText(QString::fromStdString(aSelected));
  };
  fillPapers(state.PrinterName, state.PaperName);
  for (QComboBox* box : {printer, paper}) {
    auto* action = new QWidgetAction(FPrinterMenu);
    action->setDefaultWidget(box);
    action->setEnabled(state.ItemsEnabled);
    FPrinterMenu->addAction(action);
  }
  auto* orientation = new QActionGroup(FPrinterMenu);
  QAction* portrait = FPrinterMenu->addAction("Portrait");
  QAction* landscape = FPrinterMenu->addAction("Landscape");
  for (QAction* a : {portrait, landscape}) {
    a->setCheckable(true);
    a->setEnabled(state.ItemsEnabled);
    orientation->addAction(a);
  }
  (state.Portrait ? portrait : landscape)->setChecked(true);
  if (state.ClearVisible) {
    QAction* clear = FPrinterMenu->addAction("Clear Custom Printer Settings");
    clear->setEnabled(state.ClearEnabled);
    connect(clear, &QAction::triggered, this, [aRow] { ClearRowPrinterSettings(*aRow); });
  }
  const auto store = [=] {
    StoreRowPrinterSettings(*aRow, customize->isChecked(), printer->currentText().toStdString(),
                            paper->currentText().toStdString(), portrait->isChecked());
  };
  for (QAction* a : {customize, portrait, landscape})
    connect(a, &QAction::triggered, this, [this, store, aRow, aGlobalPos] {
      store();
      // The menu shows the new state at the same place.
      QMetaObject::invokeMethod(this, [this, aRow, aGlobalPos] { PopupPrinterMenu(aRow, aGlobalPos); },
                                Qt::QueuedConnection);
    });
  connect(printer, &QComboBox::currentTextChanged, this, [this, store, fillPapers, paper, aRow, aGlobalPos](
                                                             const QString& aPrinter) {
    const std::string chosen = paper->currentText().toStdString();
    fillPapers(aPrinter.toStdString(), ValidPaperName(*FContext.Printers, aPrinter.toStdString(), chosen));
    store();
    QMetaObject::invokeMethod(this, [this, aRow, aGlobalPos] { PopupPrinterMenu(aRow, aGlobalPos); },
                              Qt::QueuedConnection);
  });
  connect(paper, &QComboBox::currentTextChanged, this, [store] { store(); });
  FPrinterMenu->popup(aGlobalPos);
  return true;
}

bool TfrmKIVUPrint::SavePrintEventLog(TDBAccess& aDB) {
  try {
    kivu::SavePrintEventLog(aDB, FGeneration->PrintLog());
    return true;
  } catch (const std::exception& e) {
    DiagLogger().SendMsgValue("The print event log could not be written; its counts are kept", e.what());
    return false;
  }
}

bool TfrmKIVUPrint::EditPrinterSettings() {
  if (GeneratingReport()) CancelPrint();
  ResetPreview();
  TMainPrinterSetup setup;
  if (FContext.PrinterSettings) {
    setup.PrinterName = FContext.PrinterSettings->DefaultPrinterName();
    setup.DeviceSettings = FContext.PrinterSettings->DefaultPrinterSettings();
  }
  if (setup.DeviceSettings.empty()) {
    setup.PrinterName = FContext.Printers->DefaultPrinterName();
    const TfrmKIVUPrintable* window = FReports.Count() > 0 ? FReports.Items(0)->Calculator() : nullptr;
    setup.Orientation = window ? window->DefaultOrientation() : 1;
  }
  if (!FContext.Devices->EditPrinterSettings(setup)) return false;
  FGeneration->ResetPreview();
  if (FContext.PrinterSettings) {
    FContext.PrinterSettings->SetDefaultPrinterName(setup.PrinterName);
    FContext.PrinterSettings->SetDefaultPrinterSettings(setup.DeviceSettings);
  }
  return true;
}

void TfrmKIVUPrint::ClearAllCustomPrinterSettings() {
  if (kui::Dialogs::current().message("Do you wish to clear all custom printer settings?",
                                      "Clear Custom Printer Settings", kui::MsgIcon::Question, kui::mbYes | kui::mbNo,
                                      kui::mbNo) != mrYes)
    return;
  for (TReportTreeNode* row : FTree.LeafReportRows())
    if (row->Value(rtcPrinterSettings).Kind() == Variant::vkString) ClearRowPrinterSettings(*row);
  if (FContext.PrinterSettings) {
    FContext.PrinterSettings->Clear();
    FContext.PrinterSettings->SetDefaultPrinterName("");
    FContext.PrinterSettings->SetDefaultPrinterSettings("");
  }
}

void TfrmKIVUPrint::SaveSettings() {
  if (!FCoverRequired) FContext.ReportSetup->PrintCoverPage = chkCoverPage->isChecked();
  // The after-PDF choice is kept only where every calculator lets its PDFs be opened.
  FContext.ReportSetup->AfterCreatePDFAction =
      EffectiveAfterPdfAction(AfterPdfChoice(), FGeneration->CalculatorsSupportOpenPDF());
  if (TMemIniFile* ini = FContext.SettingsIni) {
    ini->WriteBool("Printer", "PersistMainPrinter", chkPersistMainPrinter->isChecked());
    ini->WriteBool("Printer", "PersistReportSeetings", chkPersistReportSettings->isChecked());
  }
  if (!FContext.PrinterSettings) return;
  for (TReportTreeNode* row : FTree.LeafReportRows()) {
    const Variant& text = row->Value(rtcPrinterSettings);
    const Variant& active = row->Value(rtcCustomPrinterCfg);
    if (text.Kind() != Variant::vkString || text.AsString().empty()) {
      const int index = FContext.PrinterSettings->IndexByID(row->ReportID());
      if (index >= 0) FContext.PrinterSettings->Delete(index);
    } else {
      FContext.PrinterSettings->Add(row->ReportID(), active.Kind() == Variant::vkBoolean && active.AsBoolean(),
                                    text.AsString());
    }
  }
}

}  // namespace kivu
