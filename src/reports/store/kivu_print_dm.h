#pragma once
// TdmKIVUPrint: the report store ("WQHReports.FDB") with its table Reports,
// the preview icons of the listed reports, and the cover and table-of-
// contents data of a merged report, which templates read through three
// pipelines. The store has a connection of its own, apart from the client
// database's, opened by the first statement; it is only ever read, each
// operation in a transaction of its own.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "reports/pipeline/pipeline.h"
#include "reports/records/report_icons.h"
#include "reports/store/child_report_items.h"
#include "reports/store/report_store_conn.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

class TDBAccess;
class TKIVUCalculatorReport;
class TReportsSetup;

class EReportStoreError : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

// A printing window's say on a store report (its GetEnableReport answering
// treTrue): report type, category, the report name (which it may change)
// and the property lines. No filter takes every report.
using TReportEnableFilter = std::function<bool(const std::string& aReportType, const std::string& aCategory,
                                               std::string& aReportName, std::vector<std::string>& aProperties)>;

// The filter of a printing window (any class with GetEnableReport); only
// the answer 1 (treTrue) takes the report. None for no window.
template <class TWindow>
TReportEnableFilter WindowReportFilter(TWindow* aWindow) {
  if (!aWindow) return {};
  return [aWindow](const std::string& aReportType, const std::string& aCategory, std::string& aReportName,
                   std::vector<std::string>& aProperties) {
    return static_cast<int>(aWindow->GetEnableReport(aReportType, aCategory, aReportName, aProperties)) == 1;
  };
}

// The store's default covers by orientation (0 portrait, 1 landscape).
inline constexpr const char* kDefaultCoverIDs[2] = {"1443", "1183"};

class TdmKIVUPrint {
public:
  using TConnConfigurer = std::function<TReportStoreConnTarget()>;
  // Without a settings object the "Reports" settings of the settings root
  // serve; without a configurer the connection settings decide.
  explicit TdmKIVUPrint(TReportsSetup* aReportSetup = nullptr, TConnConfigurer aConfigurer = {});
  ~TdmKIVUPrint();
  TdmKIVUPrint(const TdmKIVUPrint&) = delete;
  TdmKIVUPrint& operator=(const TdmKIVUPrint&) = delete;

  // Adds the store's reports of the entry's report type to its categories,
  // in ReportOrder: rows that are not parents and, outside debug mode, are
  // visible, and that the filter takes (every row with aAllReports or no
  // filter). A row with a preview picture adds its icon. A database error
  // rolls back and reaches the caller.
  void LoadDBReports(TKIVUCalculatorReport& aEntry, const TReportEnableFilter& aFilter, bool aAllReports,
                     const std::string& aReportType);
  // Writes the report's template into the stream and gives its revision
  // date; raises "Unable to load database report. Report_ID not found [id, rows]"
  // unless exactly one row has the ID.
  void LoadDBReport(int aReportID, std::ostream& aStream, TDateTime& aRevisedDate);
  // A row with the ID exists; the text must be a number (EConvertError otherwise).
  bool ReportIDExists(const std::string& aReportID);
  // The latest revision date of the store; 0 when it cannot be read.
  TDateTime LastUpdated();

  // Adds the store's cover pages to the list, with their pictures when asked
  // (without, an existing entry's picture is emptied).
  void GetCoverPageInfo(TKIVUReportIcons& aIcons, bool aIncludeIcons);
  // The cover page entry of the ID, or none when it is no cover page.
  std::unique_ptr<TKIVUReportIcon> GetCoverPageProp(const std::string& aReportID);
  // The ID is a cover page of the store with that orientation.
  bool GetValidCoverID(const std::string& aCoverID, int aOrientation);
  bool ValidCoverID(const std::string& aCoverID, int aOrientation) { return GetValidCoverID(aCoverID, aOrientation); }
  // Before each generation: the custom cover picture is emptied.
  void BeforePrint();

  TKIVUReportIcons& ReportIcons() { return FReportIcons; }
  // The table Reports has the column ICON (known once the connection opened).
  bool HasPreviewImages() const { return FHasPreviewImages; }
  const std::string& CoverTitle() const { return FCoverTitle; }
  void SetCoverTitle(const std::string& aValue) { FCoverTitle = aValue; }
  const std::string& CoverSubTitle() const { return FCoverSubTitle; }
  void SetCoverSubTitle(const std::string& aValue) { FCoverSubTitle = aValue; }
  bool ShowClientInfoOnCover() const { return FShowClientInfoOnCover; }
  void SetShowClientInfoOnCover(bool aValue) { FShowClientInfoOnCover = aValue; }
  const std::string& CoverDisclaimer() const { return FCoverDisclaimer; }
  // The table-of-contents entries of the report being generated; not owned.
  TChildReportItems* ChildReports() const { return FChildReports; }
  void SetChildReports(TChildReportItems* aItems) { FChildReports = aItems; }
  // The custom cover picture: PNG or JPEG bytes, emptied by BeforePrint.
  const report::FieldPicture& CustomCoverImage() const { return FCustomCoverImage; }

  report::JitPipeline& plReportCover() { return FReportCover; }
  report::JitPipeline& plTableOfContents() { return FTableOfContents; }
  report::JitPipeline& plCalcMethodConfig() { return FCalcMethodConfig; }
  // The three pipelines with their fields, for the template contract.
  static report::PipelineDecls Declarations();

  TDBAccess& FibConn() { return *FFibConn; }

private:
  void OpenConnection();
  bool FieldExists(const std::string& aTable, const std::string& aField);
  TReportsSetup* ReportSetup();
  Variant ReportCoverValue(std::string_view aField);
  Variant TableOfContentsValue(const report::JitPipeline& aPipeline, std::string_view aField);
  void DeclareFields();

  TReportsSetup* FReportSetup;
  TConnConfigurer FConfigurer;
  std::unique_ptr<TDBAccess> FFibConn;
  TKIVUReportIcons FReportIcons;
  bool FHasPreviewImages = false;
  std::string FCoverTitle;
  std::string FCoverSubTitle;
  bool FShowClientInfoOnCover = true;
  std::string FCoverDisclaimer;
  report::FieldPicture FCoverImage;
  report::FieldPicture FCustomCoverImage;
  TChildReportItems* FChildReports = nullptr;
  report::JitPipeline FReportCover{"plReportCover"};
  report::JitPipeline FTableOfContents{"plTableOfContents"};
  report::JitPipeline FCalcMethodConfig{"plCalcMethodConfig"};
};

// The one module, made on first use; FreeKIVUPrintDM ends it (program end).
TdmKIVUPrint& GetKIVUPrintDM();
void FreeKIVUPrintDM();

}  // namespace kivu
