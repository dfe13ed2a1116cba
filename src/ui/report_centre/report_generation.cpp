#include "ui/report_centre/report_generation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "reports/centre/partner_upload.h"
#include "reports/centre/report_db_records.h"
#include "reports/centre/report_output_files.h"
#include "reports/centre/report_tree_rules.h"
#include "ui/report_centre/cancel_dialog.h"
#include "reports/engine/pdf_device.h"
#include "reports/functions/chart_image_drawer.h"
#include "reports/functions/truncated_names.h"
#include "reports/pipeline/report_errors.h"
#include "reports/engine/report_graphics.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "reports/records/report_catalogue.h"
#include "reports/store/custom_reports.h"
#include "reports/store/kivu_print_dm.h"
#include "settings/data_folders.h"
#include "settings/reports_setup.h"
#include "shared/file_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/printable_form.h"

#ifndef KIVU_VERSION
#define KIVU_VERSION "0.0.0"
#endif

namespace kivu {

std::string ReportReleaseName() { return KIVU_VERSION; }

bool TReportOutputDevices::UploadPDFs(const std::vector<std::string>& aFileNames) {
  TPartnerPdfUpload* upload = GetPartnerPdfUpload();
  if (!upload) {
    ShowError(kNoPartnerUploadText, kUploadCaption);
    return false;
  }
  return upload->UploadPDFs(aFileNames);
}

void TReportOutputDevices::OpenPdfFile(const std::string& aFileName) { ShellOpen(aFileName); }
void TReportOutputDevices::OpenPdfFolder(const std::string& aFileName) { OpenFolderAndSelect(aFileName); }

std::string AdviserStampText(const std::string& aAdviser, const std::string& aDate, const std::string& aRelease) {
  const std::string tail = "Date: " + aDate + "; KIVU Version: " + aRelease;
  // An adviser without a name (a new database) is left out, not printed as "Agent: ;".
  if (aAdviser.find_first_not_of(" \t\r\n") == std::string::npos) return tail;
  return "Agent: " + aAdviser + "; " + tail;
}

void AddAdviserStamp(report::Template& aTemplate, const std::string& aText) {
  report::TemplateNode& root = aTemplate.EditRoot();
  report::TemplateNode* band = nullptr;
  for (const char* tag : {"header", "title", "footer", "page-style", "detail"}) {
    for (report::TemplateNode& child : root.Children)
      if (child.Tag == tag && child.LiteralAttr("visible", "true") != "false") {
        band = &child;
        break;
      }
    if (band) break;
  }
  if (!band)
    for (report::TemplateNode& child : root.Children)
      if (child.Tag == "detail") band = &child;
  if (!band) return;
  auto& children = band->Children;
  children.erase(std::remove_if(children.begin(), children.end(),
                                [](const report::TemplateNode& n) { return n.LiteralAttr("id") == kAdviserStampName; }),
                 children.end());
  report::TemplateNode stamp;
  stamp.Tag = "text";
  for (auto [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"id", kAdviserStampName}, {"x", "0"}, {"y", "0"}, {"w", "9"}, {"h", "0.02"}, {"size", "1"},
           {"color", "16777215"}})
    stamp.Attrs.emplace_back(name, report::TextTemplate::Literal(value));
  stamp.Content = report::TextTemplate::Literal(aText);
  children.insert(children.begin(), std::move(stamp));
}

void DrawRAPChartImage(const TKIVUCalculatorReports& aCatalogue, const std::string& aImageName,
                       TKIVUReportGraphic& aDrawImage) {
  std::string name = aImageName;
  const bool bitmap = name.size() >= 2 && name.compare(name.size() - 2, 2, "_B") == 0;
  if (bitmap) name.erase(name.size() - 2);
  TKIVUReportGraphics one;
  TKIVUReportGraphic& graphic = one.Add(name, QRect(0, 0, aDrawImage.Rect().width(), aDrawImage.Rect().height()));
  graphic.SetUseBitmap(bitmap);
  for (int i = 0; i < aCatalogue.Count(); ++i)
    if (TfrmKIVUPrintable* window = aCatalogue.Items(i)->Calculator()) window->GetReportGraphics(one);
  aDrawImage.SetUseBitmap(bitmap);
  if (bitmap) aDrawImage.Bitmap() = graphic.Bitmap();
  else aDrawImage.Metafile() = graphic.Metafile();
}

namespace {
class TCatalogueChartDrawer : public IDrawChartImage {
public:
  explicit TCatalogueChartDrawer(const TKIVUCalculatorReports& aCatalogue) : FCatalogue(aCatalogue) {}
  void DrawChartImage(const std::string& aName, TKIVUReportGraphic& aDrawImage) override {
    DrawRAPChartImage(FCatalogue, aName, aDrawImage);
  }

private:
  const TKIVUCalculatorReports& FCatalogue;
};
}  // namespace

std::string LoadReportToStream(int aSource, const std::string& aReportID) {
  if (aSource == trsDBReport) {
    std::ostringstream out;
    TDateTime revised = -1;
    GetKIVUPrintDM().LoadDBReport(std::stoi(aReportID), out, revised);
    return out.str();
  }
  if (aSource == trsFileReport) {
    const std::string file = TKIVUCustomReports::ResolveCustomFile(aReportID);
    if (file.empty()) throw EKIVUException("Custom report not found: " + aReportID);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw EKIVUException("Custom report not found: " + aReportID);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  throw EKIVUException("Report type not supported");
}

QImage LoadReportPageStyle() {
  kui::EnsureProgramResources();
  QImage picture;
  if (QFile::exists(kReportPageStyleResource)) picture.load(kReportPageStyleResource, "JPEG");
  return picture;
}

std::vector<report::PdfOutlineItem> ReportOutline(const report::PageArchive& aArchive) {
  report::PdfOutlineItem report{"Report", 0, {}};
  for (int i = 0; i < aArchive.PageCount(); ++i) {
    const report::PageArchive::Page& page = aArchive.Pages()[i];
    if (page.SectionStart && !page.Outline.empty()) report.Children.push_back({page.Outline, i, {}});
  }
  return {report};
}

struct TReportGeneration::Run {
  std::vector<std::unique_ptr<report::Template>> Templates;
  std::map<std::string, std::unique_ptr<report::Template>> Frames;
  report::Report Main;
  std::vector<TReportTreeNode*> Rows;
  bool WithCover = false;
  TKIVUReportOutputOptions Options;
  std::vector<TfrmKIVUPrintable*> Windows;
  report::PipelineSet Pipelines;
  report::RunCallbacks Callbacks;
  // The pages of the jobs since the last one that started a new archive.
  std::optional<report::PageArchive> Pages;
};

namespace {
TReportLanguageSelector& ReportLanguageSelector() {
  static TReportLanguageSelector selector;
  return selector;
}

void SelectReportLanguage(int aLanguageID) {
  if (ReportLanguageSelector()) ReportLanguageSelector()(aLanguageID);
}

// The run's language from its start to every way out of it.
struct TReportLanguageScope {
  explicit TReportLanguageScope(int aChosen) { SelectReportLanguage(aChosen > 0 ? aChosen : kDefaultReportLanguage); }
  ~TReportLanguageScope() { SelectReportLanguage(kDefaultReportLanguage); }
  TReportLanguageScope(const TReportLanguageScope&) = delete;
  TReportLanguageScope& operator=(const TReportLanguageScope&) = delete;
};

// Clears a flag on every way out of a scope.
struct TFlagScope {
  explicit TFlagScope(bool& aFlag) : Flag(aFlag) { Flag = true; }
  ~TFlagScope() { Flag = false; }
  bool& Flag;
};
}  // namespace

void SetReportLanguageSelector(TReportLanguageSelector aSelector) { ReportLanguageSelector() = std::move(aSelector); }

TReportGeneration::TReportGeneration(TReportTree& aTree, TKIVUCalculatorReports& aCatalogue, TReportsSetup& aSetup,
                                     TReportRunServices& aServices, TReportOutputDevices& aDevices)
    : FTree(aTree), FCatalogue(aCatalogue), FSetup(aSetup), FServices(aServices), FDevices(aDevices) {
  LoadTemplate = &LoadReportToStream;
}

TReportGeneration::~TReportGeneration() { ReleaseArchive(); }

void TReportGeneration::SetStatus(const std::string& aStatus) {
  if (FCancelDlg) FCancelDlg->SetStatus(aStatus);
  if (OnStatus) OnStatus(aStatus);
}

bool TReportGeneration::CheckCancelled() {
  if (FCancelDlg && FCancelDlg->isVisible()) {
    if (ProcessMessages) ProcessMessages();
    else QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return FPrintCancelled;
}

void TReportGeneration::CancelPrint() { FPrintCancelled = true; }

void TReportGeneration::OpenCancelDialog(TKIVUReportOutputOptions aOptions) {
  FCancelDlg = report::ui::CreateCancelDialog(DialogOwner);
  FCancelDlg->setWindowTitle(QString::fromStdString(CancelDialogCaption(aOptions)));
  FCancelDlg->FAllowPrintCancel = true;
  FCancelDlg->FppOnCancel = [this] { CancelPrint(); };
  FCancelDlg->show();
}

void TReportGeneration::ResetPreview() {
  FPdf.clear();
  ReleaseArchive();
}

long long TReportGeneration::ArchiveSize() const {
  if (!FArchiveFile.empty()) return QFileInfo(QString::fromStdString(FArchiveFile)).size();
  if (!FArchive) return 0;
  if (!FArchiveSize) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FArchive->SaveTo(buffer);
    FArchiveSize = buffer.size();
  }
  return *FArchiveSize;
}

bool TReportGeneration::HasArchive() const { return FArchive.has_value() || !FArchiveFile.empty(); }

std::string TReportGeneration::ArchiveFileName() const { return FArchiveFile; }

bool TReportGeneration::Archived(int aGenIdx) const {
  return std::find(FArchiveReportIDs.begin(), FArchiveReportIDs.end(), aGenIdx) != FArchiveReportIDs.end();
}

void TReportGeneration::ReleaseArchive() {
  FArchive.reset();
  FArchiveSize.reset();
  if (!FArchiveFile.empty()) {
    std::remove(FArchiveFile.c_str());
    FArchiveFile.clear();
  }
}

std::string TReportGeneration::ReportDescriptionText() const {
  std::vector<std::string> descriptions;
  for (int i = 0; i < FCatalogue.Count(); ++i) descriptions.push_back(FCatalogue.Items(i)->Description());
  return ReportDescription(descriptions, FServices.Client().ClientName);
}

std::vector<TfrmKIVUPrintable*> TReportGeneration::Windows(const std::vector<TReportTreeNode*>& aRows) const {
  std::vector<TfrmKIVUPrintable*> windows;
  for (TReportTreeNode* row : aRows)
    if (TfrmKIVUPrintable* w = row->PrintableForm(); w && std::find(windows.begin(), windows.end(), w) == windows.end())
      windows.push_back(w);
  return windows;
}

void TReportGeneration::LoadReports(TKIVUReportOutputOptions aOptions) {
  if (FGenerating) return;
  TFlagScope generating(FGenerating);
  // However the run ends, a reserved name it did not write is given back.
  struct TReleaseReserved {
    std::string& Name;
    ~TReleaseReserved() {
      ReleaseBatchPdfFileName(Name);
      Name.clear();
    }
  } release{FReservedReportFile};
  CancelPrint();
  FPrintCancelled = false;
  ResetPreview();
  // A window that prints by itself asks for the dialog per job.
  if (ShowCancelDialog && !CustomPrintingWindow()) OpenCancelDialog(aOptions);
  SetStatus("Loading Reports");
  try {
    bool stopped = false;
    for (TReportTreeNode* row : StandaloneReportRows(FTree)) {
      Run run;
      if (!RunReport(run, {row}, false, aOptions)) {
        stopped = true;
        break;
      }
    }
    if (!stopped) {
      const std::vector<TReportTreeNode*> rows = CombinedReportRows(FTree);
      if (!rows.empty()) {
        Run run;
        RunReport(run, rows, Cover && CoverChecked, aOptions);
      }
    }
  } catch (...) {
    ReleaseArchive();
    FPdf.clear();
    FCancelDlg.reset();
    throw;
  }
  FCancelDlg.reset();
  if (AfterPrintReports) AfterPrintReports(PreviewOnly);
}

// The report store's own pipelines: the cover, with the titles of the
// windows printed, the table of contents and the calculation settings.
void TReportGeneration::AddStorePipelines(report::PipelineSet& aPipelines,
                                          const std::vector<TfrmKIVUPrintable*>& aWindows, bool aWithCover) {
  TdmKIVUPrint& store = GetKIVUPrintDM();
  if (aWithCover) {
    std::vector<std::string> titles;
    for (TfrmKIVUPrintable* window : aWindows) titles.push_back(window->CoverTitle());
    store.SetCoverTitle(JoinCalculatorTitles(titles));
    store.SetCoverSubTitle(aWindows.size() == 1 ? aWindows.front()->CoverSubTitle() : std::string());
  }
  for (report::JitPipeline* pipeline : {&store.plReportCover(), &store.plTableOfContents(), &store.plCalcMethodConfig()})
    if (!aPipelines.Find(pipeline->Name())) aPipelines.Add(*pipeline);
}

bool TReportGeneration::RunReport(Run& aRun, const std::vector<TReportTreeNode*>& aRows, bool aWithCover,
                                  TKIVUReportOutputOptions aOptions) {
  FPrintCancelled = false;
  ClientID = -1;
  const std::string stamp = AdviserStampText(FServices.AdviserFullName(), DateToStr(Now()), ReportReleaseName());
  report::Report& main = aRun.Main;
  if (!PageStylePicture.isNull()) main.SetPageStyle({PageStylePicture, FSetup.AllowTransparentImages});
  const auto parse = [&](int aSource, const std::string& aID) -> report::Template& {
    const std::string bytes = LoadTemplate(aSource, aID);
    aRun.Templates.push_back(std::make_unique<report::Template>(bytes.empty() ? report::Template::Blank()
                                                                              : report::Template::Parse(bytes, aID)));
    return *aRun.Templates.back();
  };
  if (aWithCover) {
    report::Template& cover = parse(Cover->ReportSource, Cover->ReportID);
    AddAdviserStamp(cover, stamp);
    report::SectionOptions options;
    options.Caption = Cover->Caption();
    options.Orientation = Cover->Orientation;
    main.AddSection(cover, options);
  }
  FChildReports.Clear();
  const int firstReportSection = main.SectionCount();
  // What each window is told of the run: its reports with their templates
  // and the width the pages give them.
  struct TRunEntry {
    TReportTreeNode* Row;
    const report::Template* Body;
    double Width;
  };
  std::vector<TRunEntry> runEntries;
  for (TReportTreeNode* row : aRows) {
    const TCalculatorReport* record = row->Report();
    report::Template& body = parse(row->Source(), row->ReportID());
    const bool inTOC = !record || record->IncludeInTOC;
    FChildReports.Add(Variant(row->ReportID()), inTOC, &body, row->Caption(), inTOC ? row->Category() : "");
    AddAdviserStamp(body, stamp);
    report::SectionOptions options;
    options.Caption = row->Caption();
    options.ClearMargins = row->ClearParentMargins();
    const Variant& custom = row->Value(rtcCustomPrinterCfg);
    const Variant& settings = row->Value(rtcPrinterSettings);
    if (Printers && custom.Kind() == Variant::vkBoolean && custom.AsBoolean() && settings.Kind() == Variant::vkString) {
      // Printer and paper of the row's own settings; its orientation and margins stay the template's.
      const TReportPrinterSettingsText text = ReadPrinterSettingsText(*Printers, settings.AsString());
      if (text.Valid) options.Paper = text.PaperName;
    }
    if (record && !record->ParentReportID.empty()) {
      auto& frame = aRun.Frames[record->ParentReportID];
      if (!frame) {
        const std::string bytes = LoadTemplate(trsDBReport, record->ParentReportID);
        frame = std::make_unique<report::Template>(report::Template::Parse(bytes, record->ParentReportID));
        AddAdviserStamp(*frame, stamp);
      }
      options.Frame = frame.get();
    }
    runEntries.push_back({row, &body, report::SectionPrintableWidth(body, options)});
    main.AddSection(body, options);
  }
  const TKIVUReportInfoProc reportInfo = [&runEntries](TKIVUCalculatorReports& aReports) {
    for (const TRunEntry& entry : runEntries) {
      TfrmKIVUPrintable* window = entry.Row->PrintableForm();
      TKIVUCalculatorReport* calculator = nullptr;
      for (TKIVUCalculatorReport* item : aReports)
        if (item->Calculator() == window) calculator = item;
      if (!calculator)
        calculator = aReports.Add(window, window ? window->ReportType() : std::string(),
                                  window ? window->CoverTitle() : std::string());
      auto report = std::make_unique<TRunReport>();
      if (const TCalculatorReport* record = entry.Row->Report()) report->Assign(*record);
      report->ReportID = entry.Row->ReportID();
      report->Name = entry.Row->Caption();
      report->Template = entry.Body;
      report->PrintableWidth = entry.Width;
      calculator->Categories().Add(entry.Row->Category())->Reports().Add(std::move(report));
    }
  };

  const std::vector<TfrmKIVUPrintable*> windows = Windows(aRows);
  SetStatus("Preparing Data");
  TCatalogueChartDrawer drawer(FCatalogue);
  TChartImageDrawerScope drawerScope(drawer);
  FServices.BeforePrint();
  const TReportLanguageScope language(ReportLanguage);
  UnnamedTruncatedNames().Clear();
  NamedTruncatedNamesList().Clear();
  for (TfrmKIVUPrintable* window : windows)
    window->BeforePrint(
        ReportCentre, [this](const std::string& aStatus) { SetStatus(aStatus); }, [this] { return CheckCancelled(); },
        reportInfo);
  const auto afterPrint = [&] {
    for (TfrmKIVUPrintable* window : windows) window->AfterPrint(ReportCentre);
  };
  if (FPrintCancelled) {
    afterPrint();
    return false;
  }

  aRun.Rows = aRows;
  aRun.WithCover = aWithCover;
  aRun.Options = aOptions;
  aRun.Windows = windows;
  FServices.AddCommonPipelines(aRun.Pipelines);
  for (TfrmKIVUPrintable* window : windows) FServices.AddWindowPipelines(window, aRun.Pipelines);
  AddStorePipelines(aRun.Pipelines, windows, aWithCover);
  GetKIVUPrintDM().SetChildReports(&FChildReports);
  GetKIVUPrintDM().plTableOfContents().SetRecordCount(FChildReports.TOCCount());
  // The store reads the entries only while this run prints.
  struct TChildReportsScope {
    ~TChildReportsScope() { GetKIVUPrintDM().SetChildReports(nullptr); }
  } childReportsScope;
  report::RunCallbacks& callbacks = aRun.Callbacks;
  // Each report's first and last page, counted before the pages are drawn.
  callbacks.SectionPagesCounted = [this, firstReportSection](const std::vector<int>& aSectionPages) {
    int page = 1;
    for (int i = 0; i < static_cast<int>(aSectionPages.size()); ++i) {
      const int pages = aSectionPages[static_cast<std::size_t>(i)];
      const int entry = i - firstReportSection;
      if (entry >= 0 && entry < FChildReports.Count() && pages > 0) {
        FChildReports.Items(entry)->UpdatePages(page);
        FChildReports.Items(entry)->UpdatePages(page + pages - 1);
      }
      page += pages;
    }
  };
  callbacks.Status = [this](const std::string& aStatus) { SetStatus(aStatus); };
  callbacks.Cancelled = [this] { return CheckCancelled(); };
  callbacks.GetReportGraphics = [windows](TKIVUReportGraphics& aGraphics) {
    for (TfrmKIVUPrintable* window : windows) window->GetReportGraphics(aGraphics);
  };
  callbacks.GetLiveImage = [this](TKIVUReportGraphic& aGraphic) {
    TKIVUReportGraphics one;
    one.Add(aGraphic.Name(), aGraphic.Rect());
    for (int i = 0; i < FCatalogue.Count(); ++i)
      if (TfrmKIVUPrintable* window = FCatalogue.Items(i)->Calculator(); window && window->HasLiveImages())
        window->GetReportGraphics(one);
    aGraphic.Bitmap() = one.Items(0).Bitmap();
    aGraphic.Metafile() = one.Items(0).Metafile();
    aGraphic.SetUseBitmap(one.Items(0).UseBitmap());
  };
  bool printed = false;
  try {
    if (TfrmKIVUPrintable* custom = CustomPrintingWindow()) {
      // The window runs its jobs through PrintReport; each job that starts
      // one begins a new archive.
      FCurrentRun = &aRun;
      bool cancelled = false;
      custom->HandleCustomPrinting(ReportCentre, PreviewingReport(aOptions), cancelled);
      FCurrentRun = nullptr;
      printed = !cancelled && !FPrintCancelled;
      if (!printed) {
        FPrintCancelled = true;
        ReleaseArchive();
        FPdf.clear();
      }
    } else {
      StartPrintJob = EndPrintJob = true;
      printed = PrintJob(aRun);
    }
  } catch (...) {
    FCurrentRun = nullptr;
    afterPrint();
    throw;
  }
  afterPrint();
  if (!printed) return false;
  const int client = ClientID < 0 ? FServices.Client().ClientID : CustomPrintingWindow() ? 0 : ClientID;
  if (!PreviewingReport(aOptions) && client > 0 && FServices.ClientDB()) {
    std::vector<std::string> types;
    for (TReportTreeNode* row : aRows) types.push_back(row->ReportType());
    SaveReportLog(*FServices.ClientDB(), client, types);
  }
  return true;
}

int TReportGeneration::RunClientID() const {
  if (ClientID < 0) return FServices.Client().ClientID;
  // A window that prints by itself archives job by job.
  return CustomPrintingWindow() ? 0 : ClientID;
}

void TReportGeneration::LogAndArchiveJob(const Run& aRun, const report::PageArchive& aPages) {
  TDBAccess* db = FServices.ClientDB();
  if (!db || ClientID <= 0 || PreviewingReport(aRun.Options)) return;
  std::vector<std::string> types;
  for (TReportTreeNode* row : aRun.Rows) types.push_back(row->ReportType());
  SaveReportLog(*db, ClientID, types);
  TReportArchiveEntry entry;
  entry.ClientID = ClientID;
  for (TReportTreeNode* row : aRun.Rows) {
    entry.CalculatorTitles.push_back(row->PrintableForm() ? row->PrintableForm()->CoverTitle() : "");
    entry.ReportCaptions.push_back(row->Caption());
  }
  report::PdfProperties properties;
  properties.Title = FDocumentName;
  properties.Author = FServices.AdviserFullName();
  properties.Keywords = JoinCalculatorTitles(entry.CalculatorTitles);
  const QByteArray pdf = report::RenderPdf(aPages, properties);
  entry.Pdf.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
  kivu::SendPDFStreamToArchive(*db, entry);
}

void TReportGeneration::EndOpenPrintJob() {
  if (!FCurrentRun || !FCurrentRun->Pages) return;
  PublishJobPages(*FCurrentRun);
}

bool TReportGeneration::RunPrintsToFile() const {
  return FCurrentRun && FCurrentRun->Options.Contains(trooPDF);
}

bool TReportGeneration::RunPreviews() const { return FCurrentRun && PreviewingReport(FCurrentRun->Options); }

void TReportGeneration::PrintReport(const std::string& aDocumentName, bool aShowCancelDialog, bool& aCancelled) {
  aCancelled = false;
  if (!FCurrentRun) return;
  FDocumentName = aDocumentName;
  // A job asked to show the dialog gets one of its own when none is up.
  const bool ownDialog = aShowCancelDialog && !FCancelDlg;
  if (ownDialog) OpenCancelDialog(FCurrentRun->Options);
  struct TDialogScope {
    TReportGeneration& Generation;
    bool Own;
    ~TDialogScope() {
      if (Own) Generation.FCancelDlg.reset();
    }
  } dialogScope{*this, ownDialog};
  aCancelled = !PrintJob(*FCurrentRun);
}

bool TReportGeneration::PrintJob(Run& aRun) {
  FPrintCancelled = false;
  SetStatus("Starting...");
  std::optional<report::PageArchive> archive;
  try {
    archive = aRun.Main.Run(aRun.Pipelines, aRun.Callbacks);
  } catch (const report::Cancelled&) {
    FPrintCancelled = true;
  }
  if (FPrintCancelled) {
    aRun.Pages.reset();
    ReleaseArchive();
    return false;
  }
  SetStatus("Wrapping Up...");
  if (FCurrentRun && ClientID > 0) LogAndArchiveJob(aRun, *archive);
  if (StartPrintJob || !aRun.Pages) {
    aRun.Pages = std::move(archive);
  } else {
    for (const report::PageArchive::Page& page : archive->Pages()) aRun.Pages->Add(page);
  }
  const bool previewing = PreviewingReport(aRun.Options);
  if (EndPrintJob) PublishJobPages(aRun);
  CountReports(aRun.Rows, aRun.WithCover, previewing);
  return !FPrintCancelled;
}

void TReportGeneration::PublishJobPages(Run& aRun) {
  KeepArchive(std::move(*aRun.Pages), aRun.Windows);
  aRun.Pages.reset();
  FLastRows = aRun.Rows;
  std::vector<std::string> titles;
  for (TReportTreeNode* row : aRun.Rows)
    titles.push_back(row->PrintableForm() ? row->PrintableForm()->CoverTitle() : "");
  FCategoryName = JoinCalculatorTitles(titles);
  PublishArchive(aRun.Options);
}

void TReportGeneration::KeepArchive(report::PageArchive aArchive, const std::vector<TfrmKIVUPrintable*>& aWindows) {
  ReleaseArchive();
  if (std::none_of(aWindows.begin(), aWindows.end(),
                   [](TfrmKIVUPrintable* w) { return w->UseFileStreamForCreatingReports(); })) {
    FArchive = std::move(aArchive);
    return;
  }
  // Large runs keep their pages in a private temporary file (removed with the archive).
  FArchiveFile = MakeTempFileName("RPT");
  QFile file(QString::fromStdString(FArchiveFile));
  if (FArchiveFile.empty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    ReleaseArchive();
    throw EKIVUException("Unable to create the report's temporary file");
  }
  aArchive.SaveTo(file);
}

TfrmKIVUPrintable* TReportGeneration::CustomPrintingWindow() const {
  if (FTree.Roots().size() != 1) return nullptr;
  TfrmKIVUPrintable* window = FTree.Roots()[0]->PrintableForm();
  return window && window->CustomHandlePrinting() ? window : nullptr;
}

void TReportGeneration::CountReports(const std::vector<TReportTreeNode*>& aRows, bool aWithCover, bool aPreviewing) {
  TKIVUCalculatorREportCountLog& log = aPreviewing ? FPreviewLog : FPrintLog;
  const std::string coverID = aWithCover && Cover ? Cover->ReportID : std::string();
  for (TReportTreeNode* row : aRows) log.Add(row->ReportType(), coverID, row->ReportID());
}

bool TReportGeneration::Republish(TKIVUReportOutputOptions aOptions) {
  if (Archived(FReportGenIdx)) aOptions.Exclude(trooArchive);
  FPrintCancelled = false;
  if (!FPdf.empty()) {
    PublishPdf(aOptions);
    return true;
  }
  if (HasArchive()) {
    PublishArchive(aOptions);
    return true;
  }
  return false;
}

void TReportGeneration::PublishArchive(TKIVUReportOutputOptions aOptions) {
  FPdf.clear();
  report::PageArchive archive;
  if (FArchive) {
    archive = *FArchive;
  } else if (!FArchiveFile.empty()) {
    QFile file(QString::fromStdString(FArchiveFile));
    if (!file.open(QIODevice::ReadOnly)) throw EKIVUException("Unable to read the report's temporary file");
    archive = report::PageArchive::LoadFrom(file);
  } else {
    return;
  }
  const std::string description = ReportDescriptionText();
  if (aOptions.Contains(trooPrinter) && PrintDirectlyToPrinter) {
    FDevices.PrintArchive(archive, description, std::clamp(Copies, 1, 99));
    aOptions.Exclude(trooPrinter);
  }
  const bool cmdLine = UsablePdfFolder(CmdLinePdfFolder);
  const bool needPdf = aOptions.Contains(trooPreview) || aOptions.Contains(trooPDF) || aOptions.Contains(trooArchive) ||
                       aOptions.Contains(trooPartnerServer) || aOptions.Contains(trooPrinter) || cmdLine;
  if (needPdf && !FPrintCancelled) {
    report::PdfProperties properties;
    properties.Title = description;
    properties.Author = FServices.AdviserFullName();
    properties.Keywords = FCategoryName;
    if (FSetup.OutlineVisible) properties.Outline = ReportOutline(archive);
    const QByteArray pdf = report::RenderPdf(archive, properties);
    FPdf.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
  }
  ++FReportGenIdx;
  if (FPrintCancelled) {
    ReleaseArchive();
    FPdf.clear();
    return;
  }
  if (needPdf) PublishPdf(aOptions);
}

void TReportGeneration::PublishPdf(TKIVUReportOutputOptions aOptions) {
  if (FPdf.empty()) return;
  if (FPreviewLog.Count() > 0 && !PreviewingReport(aOptions)) {
    FPrintLog.Add(FPreviewLog);
    FPreviewLog.Clear();
  }
  if (aOptions.Contains(trooPreview)) {
    if (OnShowPreview) OnShowPreview(FPdf);
    else FDevices.ShowPreview(FPdf);
  }
  if (aOptions.Contains(trooPrinter) && !PrintDirectlyToPrinter) FDevices.PrintPdf(FPdf, ReportDescriptionText());
  if (aOptions.Contains(trooPDF)) WriteReportFile();
  if (aOptions.Contains(trooArchive) && RunClientID() > 0 && !Archived(FReportGenIdx)) SendPDFStreamToArchive();
  if (aOptions.Contains(trooPartnerServer)) SendPDFStreamToUpload();
  if (UsablePdfFolder(CmdLinePdfFolder)) {
    try {
      SaveReportToPDFFolder(CmdLinePdfFolder, FPdf);
    } catch (const std::exception& e) {
      FDevices.ShowError(e.what(), kUnableToSavePdfCaption);
    }
  }
}

void TReportGeneration::WriteReportFile() {
  if (FCancelDlg) FCancelDlg->hide();
  if (ReportFileName.empty()) return;
  std::string name = ReportFileName;
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.rfind('/');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  name += ".pdf";
  try {
    WritePdfFile(name, FPdf);
  } catch (const std::exception& e) {
    FDevices.ShowError(e.what(), kUnableToSavePdfCaption);
    return;
  }
  if (OnPdfFileWritten) OnPdfFileWritten(name);
  switch (EffectiveAfterPdfAction(AfterPdfAction, CalculatorsSupportOpenPDF())) {
    case acpaOpenFile: FDevices.OpenPdfFile(name); break;
    case acpaOpenFolder: FDevices.OpenPdfFolder(name); break;
    default: FDevices.PdfSaved(name); break;
  }
}

bool TReportGeneration::CalculatorsSupportOpenPDF() const {
  // An entry without a window counts against it.
  for (int i = 0; i < FCatalogue.Count(); ++i) {
    const TfrmKIVUPrintable* window = FCatalogue.Items(i)->Calculator();
    if (!window || !window->SupportsOpenPDFReport()) return false;
  }
  return true;
}

void TReportGeneration::SendPDFStreamToArchive() {
  TDBAccess* db = FServices.ClientDB();
  if (!db) return;
  FArchiveReportIDs.push_back(FReportGenIdx);
  TReportArchiveEntry entry;
  entry.ClientID = RunClientID();
  for (TReportTreeNode* row : FLastRows) {
    entry.CalculatorTitles.push_back(row->PrintableForm() ? row->PrintableForm()->CoverTitle() : "");
    entry.ReportCaptions.push_back(row->Caption());
  }
  entry.Pdf = FPdf;
  FCategoryName = JoinCalculatorTitles(entry.CalculatorTitles);
  kivu::SendPDFStreamToArchive(*db, entry);
}

void TReportGeneration::SendPDFStreamToUpload() {
  FCancelDlg.reset();
  const std::string description = FCatalogue.Count() > 0 ? FCatalogue.Items(0)->Description() : std::string();
  try {
    // The partner site sees the file's name; the file itself is private to
    // this user and goes when the upload is over.
    const TUploadPdfFile file(UploadPDFFileName(FServices.Client().ClientName, description), FPdf);
    // The partner upload shows its own result; a second box would repeat it.
    FDevices.UploadPDFs({file.FileName()});
  } catch (const EKIVUException& e) {
    FDevices.ShowError(e.what(), kUnableToSavePdfCaption);
  }
}

}  // namespace kivu
