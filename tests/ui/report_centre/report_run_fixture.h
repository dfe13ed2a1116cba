#pragma once
// A report run without the program around it: a printable test window, the
// common pipelines served from a fixture client, recording output devices
// and templates held as texts.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "reports/centre/report_tree_rules.h"
#include "ui/report_centre/report_generation.h"
#include "reports/pipeline/pipeline.h"
#include "reports/records/report_catalogue.h"
#include "settings/reports_setup.h"
#include "ui/framework/printable_form.h"

namespace kivu::test {

class TestPrintable : public TfrmKIVUPrintable {
public:
  explicit TestPrintable(std::string aTitle) : FTitle(std::move(aTitle)) {}
  std::string ReportType() const override { return "PENSION"; }
  std::string CoverTitle() const override { return FTitle; }
  void GetReportInfo(TKIVUCalculatorReports&) override {}
  TKIVUReportEnabled GetEnableReport(const std::string&, const std::string&, std::string&,
                                     std::vector<std::string>&) override {
    return treTrue;
  }
  void RequestPrint(QObject*) override {}
  bool PreparePrint() override { return true; }
  void GetReportGraphics(TKIVUReportGraphics&) override {}
  bool UseFileStreamForCreatingReports() const override { return UseFileStream; }
  void BeforePrint(QObject*, TPrintSetStatus aSetStatus, TPrintGetCancel aCancelled, TKIVUReportInfoProc) override {
    ++BeforePrints;
    if (OnBeforePrint) OnBeforePrint(aSetStatus, aCancelled);
  }
  void AfterPrint(QObject*) override { ++AfterPrints; }
  bool CustomHandlePrinting() const override { return static_cast<bool>(OnHandleCustomPrinting); }
  void HandleCustomPrinting(QObject*, bool aPreview, bool& aCancel) override { OnHandleCustomPrinting(aPreview, aCancel); }

  bool UseFileStream = false;
  int BeforePrints = 0;
  int AfterPrints = 0;
  std::function<void(TPrintSetStatus, TPrintGetCancel)> OnBeforePrint;
  // Set: the window prints by itself, through this.
  std::function<void(bool aPreview, bool& aCancel)> OnHandleCustomPrinting;

private:
  std::string FTitle;
};

// The main data module's part: Jane Doe, client 17, adviser Pat Adviser.
class FixtureServices : public TReportRunServices {
public:
  TReportClientNames ClientNames{17, "", "Jane", "Doe", "Jane Doe"};
  TDBAccess* DB = nullptr;
  int BeforePrints = 0;
  TReportClientNames Client() const override { return ClientNames; }
  std::string AdviserFullName() const override { return "Pat Adviser"; }
  void BeforePrint() override { ++BeforePrints; }
  void AddCommonPipelines(report::PipelineSet& aPipelines) override;
  TDBAccess* ClientDB() override { return DB; }

private:
  report::JitPipeline FClient{"plClient"};
  report::JitPipeline FReportDef{"plReportDef"};
};

class RecordingDevices : public TReportOutputDevices {
public:
  std::vector<std::string> Previews, PrintedPdfs, Uploaded, Errors;
  int ArchivePrints = 0;
  bool PrintArchive(const report::PageArchive&, const std::string&, int) override {
    ++ArchivePrints;
    return true;
  }
  bool PrintPdf(const std::string& aPdf, const std::string&) override {
    PrintedPdfs.push_back(aPdf);
    return true;
  }
  void ShowPreview(const std::string& aPdf) override { Previews.push_back(aPdf); }
  bool UploadPDFs(const std::vector<std::string>& aFiles) override {
    if (ThroughPartnerUpload) return TReportOutputDevices::UploadPDFs(aFiles);
    Uploaded = aFiles;
    return true;
  }
  // The program's own path through the installed partner upload.
  bool ThroughPartnerUpload = false;
  std::vector<std::string> OpenedFiles, OpenedFolders;
  void OpenPdfFile(const std::string& aFileName) override { OpenedFiles.push_back(aFileName); }
  void OpenPdfFolder(const std::string& aFileName) override { OpenedFolders.push_back(aFileName); }
  void ShowError(const std::string& aText, const std::string& aCaption) override {
    Errors.push_back(aCaption + ": " + aText);
  }
  // The setup the dialog was opened with; it answers with Chosen when set.
  std::vector<TMainPrinterSetup> Setups;
  std::optional<TMainPrinterSetup> Chosen;
  bool EditPrinterSettings(TMainPrinterSetup& aSetup) override {
    Setups.push_back(aSetup);
    if (!Chosen) return false;
    aSetup = *Chosen;
    return true;
  }
};

// A section template with one title line; "landscape" or "portrait".
std::string SectionTemplate(const std::string& aTitle, const std::string& aOrientation = "portrait");

// The catalogue, tree and generation of one run.
class ReportRun {
public:
  ReportRun();
  // Into the unnamed category unless one is named.
  TCalculatorReport& AddReport(const std::string& aID, const std::string& aCaption, int aOrientation = 0,
                               const std::string& aCategory = {});
  // Builds the tree and checks the given reports.
  void Check(const std::vector<std::string>& aIDs);
  TReportGeneration& Generation() { return *FGeneration; }

  TestPrintable Window{"Retirement Gap"};
  TKIVUCalculatorReports Catalogue;
  TReportTree Tree;
  TReportsSetup Setup;
  FixtureServices Services;
  RecordingDevices Devices;
  std::map<std::string, std::string> Templates;
  std::vector<std::string> Statuses;
  TCalculatorReport CoverRecord;

private:
  std::unique_ptr<TReportGeneration> FGeneration;
  TKIVUReportCategory* FCategory;
};

}  // namespace kivu::test
