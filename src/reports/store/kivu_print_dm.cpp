#include "reports/store/kivu_print_dm.h"

#include <ostream>

#include "db/access/db_access.h"
#include "db/access/support_db_file.h"
#include "db/access/transaction_runner.h"
#include "reports/records/report_catalogue.h"
#include "settings/config.h"
#include "settings/reports_setup.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "shared/shared_instance.h"

namespace kivu {

namespace {

constexpr std::uint32_t kLogColor = 0x00808000;

// The statement of the report list: parents never, hidden rows only in debug mode.
std::string GetDefaultReportListSQL() {
  std::string sql = "Select *\rfrom Reports\rwhere TypeOfReport = :ReportType\rand IsParentReport = 'F'\r";
  if (!IsDebugMode()) sql += "and Visible = 'T'\r";
  return sql + "order by ReportOrder";
}

int ReadOrientation(const TDBField& aField) {
  const std::int64_t value = aField.IsNull() ? 0 : aField.AsInteger();
  return value == 1 ? 1 : 0;
}

std::vector<std::string> TextLines(const std::string& aText) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < aText.size(); ++i) {
    const char c = aText[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < aText.size() && aText[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& aLines) {
  std::string text;
  for (const auto& line : aLines) text += line + "\r\n";
  return text;
}

const report::PipelineDecl& ReportCoverDecl() {
  static const report::PipelineDecl decl{
      "plReportCover",
      {{"CoverTitle", report::FieldType::String},          {"ShowTitle", report::FieldType::Boolean},
       {"ShowClientInfo", report::FieldType::Boolean},     {"CoverSubTitle", report::FieldType::String},
       {"CoverDisclaimer", report::FieldType::Memo},       {"HasFooterLeftImage", report::FieldType::Boolean},
       {"FooterLeftImage", report::FieldType::Graphic},    {"FooterLeftImageHeight", report::FieldType::Double},
       {"HasCorpAddress", report::FieldType::Boolean},     {"CorpAddress", report::FieldType::String},
       {"HasFooterLeftSerial", report::FieldType::Boolean}, {"FooterLeftSerialNumber", report::FieldType::String},
       {"FooterLeftImageWidth", report::FieldType::Double}, {"ShowCustomCoverImage", report::FieldType::Boolean},
       {"CustomCoverImage", report::FieldType::Graphic}}};
  return decl;
}

// Category holds the entry's category text, so it is declared as text.
const report::PipelineDecl& TableOfContentsDecl() {
  static const report::PipelineDecl decl{"plTableOfContents",
                                         {{"Category", report::FieldType::String},
                                          {"ReportName", report::FieldType::String},
                                          {"PageDescrip", report::FieldType::String},
                                          {"HasCategory", report::FieldType::Boolean}}};
  return decl;
}

const report::PipelineDecl& CalcMethodConfigDecl() {
  static const report::PipelineDecl decl{"plCalcMethodConfig",
                                         {{"Taxes", report::FieldType::Boolean},
                                          {"MarginalTaxes", report::FieldType::Boolean},
                                          {"CTW", report::FieldType::Boolean},
                                          {"Exclusion", report::FieldType::Boolean},
                                          {"ROR", report::FieldType::Boolean}}};
  return decl;
}

void Declare(report::Pipeline& aPipeline, const report::PipelineDecl& aDecl) {
  for (const auto& field : aDecl.Fields) aPipeline.AddField(field);
}

}  // namespace

TdmKIVUPrint::TdmKIVUPrint(TReportsSetup* aReportSetup, TConnConfigurer aConfigurer)
    : FReportSetup(aReportSetup),
      FConfigurer(aConfigurer ? std::move(aConfigurer) : TConnConfigurer(&ConfigReportStoreConn)),
      FFibConn(std::make_unique<TDBAccess>()) {
  DeclareFields();
  // The program carries no cover disclaimer or cover logo of its own.
  FCoverDisclaimer.clear();
}

TdmKIVUPrint::~TdmKIVUPrint() = default;

void TdmKIVUPrint::DeclareFields() {
  Declare(FReportCover, ReportCoverDecl());
  FReportCover.SetRecordCount(report::kUnboundedRecordCount);
  FReportCover.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) {
    return ReportCoverValue(aField);
  };
  FReportCover.OnGetFieldAsPicture = [this](report::JitPipeline&, std::string_view aField) {
    if (SameText(aField, "FooterLeftImage")) return FCoverImage;
    return report::FieldPicture{};  // the custom cover picture is never filled
  };

  Declare(FTableOfContents, TableOfContentsDecl());
  FTableOfContents.SetRecordCount(0);
  FTableOfContents.OnGetFieldValue = [this](report::JitPipeline& aPipeline, std::string_view aField) {
    return TableOfContentsValue(aPipeline, aField);
  };

  Declare(FCalcMethodConfig, CalcMethodConfigDecl());
  FCalcMethodConfig.SetRecordCount(1);
}

report::PipelineDecls TdmKIVUPrint::Declarations() {
  return {ReportCoverDecl(), TableOfContentsDecl(), CalcMethodConfigDecl()};
}

TReportsSetup* TdmKIVUPrint::ReportSetup() {
  if (!FReportSetup) {
    if (TConfig* config = GetConfig()) FReportSetup = config->Get<TReportsSetup>("Reports");
  }
  return FReportSetup;
}

Variant TdmKIVUPrint::ReportCoverValue(std::string_view aField) {
  if (SameText(aField, "CoverTitle")) return Variant(FCoverTitle);
  if (SameText(aField, "ShowTitle")) {
    TReportsSetup* setup = ReportSetup();
    return Variant(setup ? setup->ShowReportTitleOnCover : true);
  }
  if (SameText(aField, "ShowClientInfo")) return Variant(FShowClientInfoOnCover);
  if (SameText(aField, "CoverSubTitle")) return Variant(FCoverSubTitle);
  if (SameText(aField, "CoverDisclaimer")) return Variant(FCoverDisclaimer);
  if (SameText(aField, "HasFooterLeftImage")) return Variant(!FCoverImage.Empty());
  if (SameText(aField, "FooterLeftImageHeight") || SameText(aField, "FooterLeftImageWidth")) return Variant(0);
  if (SameText(aField, "HasCorpAddress") || SameText(aField, "HasFooterLeftSerial") ||
      SameText(aField, "ShowCustomCoverImage"))
    return Variant(false);
  if (SameText(aField, "CorpAddress") || SameText(aField, "FooterLeftSerialNumber")) return Variant(std::string());
  return Variant::Null();
}

Variant TdmKIVUPrint::TableOfContentsValue(const report::JitPipeline& aPipeline, std::string_view aField) {
  const int index = aPipeline.RecordIndex();
  if (!FChildReports || index < 0 || index >= FChildReports->TOCCount()) return Variant::Null();
  const TChildReportItem* item = FChildReports->TOCItems(index);
  if (!item) return Variant::Null();
  if (SameText(aField, "Category")) return Variant(item->Category());
  if (SameText(aField, "ReportName")) return Variant(item->ReportName());
  if (SameText(aField, "PageDescrip")) return Variant(item->PageDescrip());
  if (SameText(aField, "HasCategory")) return Variant(item->HasCategory());
  return Variant::Null();
}

void TdmKIVUPrint::OpenConnection() {
  if (FFibConn->Connected()) return;
  const TReportStoreConnTarget target = FConfigurer();
  ConnectSupportDatabase(*FFibConn, target);
  if (!FFibConn->Connected())
    throw EReportStoreError("The report store " + target.DatabasePath + " cannot be opened: " + FFibConn->Error());
  if (IsLoggingOn()) DebugMessage("ReportStore", kLogColor, target.Description);
  try {
    FHasPreviewImages = FieldExists("REPORTS", "ICON");
  } catch (...) {
    FFibConn->Disconnect();
    throw;
  }
}

bool TdmKIVUPrint::FieldExists(const std::string& aTable, const std::string& aField) {
  bool found = false;
  RunInTransaction(
      *FFibConn, true,
      [&](TDBTransaction* aTx) {
        auto cursor = FFibConn->CreateCursor(
            aTx,
            "select first 1 RF.RDB$FIELD_NAME\r"
            "from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\r"
            "where RF.RDB$SYSTEM_FLAG = 0 and RF.RDB$BASE_FIELD is null\r"
            "and upper(trim(RF.RDB$RELATION_NAME)) = :TableName and upper(trim(RF.RDB$FIELD_NAME)) = :FieldName");
        cursor->ParamByName("TableName").SetAsString(UpperCase(aTable));
        cursor->ParamByName("FieldName").SetAsString(UpperCase(aField));
        cursor->Open();
        found = !cursor->Eof();
      },
      false);
  return found;
}

void TdmKIVUPrint::LoadDBReports(TKIVUCalculatorReport& aEntry, const TReportEnableFilter& aFilter,
                                 bool aAllReports, const std::string& aReportType) {
  OpenConnection();
  RunInTransaction(*FFibConn, true, [&](TDBTransaction* aTx) {
    auto cursor = FFibConn->CreateCursor(aTx, GetDefaultReportListSQL());
    cursor->ParamByName("ReportType").SetAsString(UpperCase(aEntry.ReportType()));
    const bool withIcons = FHasPreviewImages && cursor->FieldIndex("ICON_UPDATED") >= 0;
    for (cursor->Open(); !cursor->Eof(); cursor->Next()) {
      std::vector<std::string> properties = TextLines(cursor->FieldByName("Properties").AsString());
      std::string reportName = cursor->FieldByName("ReportName").AsString();
      const std::string category = cursor->FieldByName("Category").AsString();
      if (!aAllReports && aFilter && !aFilter(aReportType, category, reportName, properties)) continue;
      if (cursor->FieldByName("IsParentReport").AsString() == "T") continue;

      const std::string reportID = std::to_string(cursor->FieldByName("Report_ID").AsInteger());
      const int orientation = ReadOrientation(cursor->FieldByName("Orientation"));
      const TDBField parent = cursor->FieldByName("ParentReport_ID");
      const std::int64_t parentID = parent.IsNull() ? 0 : parent.AsInteger();
      const TDBField revised = cursor->FieldByName("RevisedDate");
      auto flag = [&](const char* aName) { return cursor->FieldByName(aName).AsString() == "T"; };

      TCalculatorReport* report = aEntry.Categories().Add(category)->Reports().Add();
      report->SetValues(reportID, JoinLines(properties), reportName, cursor->FieldByName("Params").AsString(),
                        revised.IsNull() ? TDateTime(0) : revised.AsDateTime(), false, flag("Standalone"),
                        cursor->FieldByName("GroupName").AsString(), trsDBReport, flag("Visible"),
                        flag("ClearParentMargins"), false, parentID != 0 ? std::to_string(parentID) : std::string(),
                        flag("Fixed_Orientation"), orientation, true);
      if (withIcons && !cursor->FieldByName("ICON_UPDATED").IsNull()) {
        const std::string icon = cursor->FieldByName("Icon").AsBytes();
        FReportIcons.Add(reportID, &icon, orientation);
      }
    }
  });
}

void TdmKIVUPrint::LoadDBReport(int aReportID, std::ostream& aStream, TDateTime& aRevisedDate) {
  OpenConnection();
  RunInTransaction(*FFibConn, false, [&](TDBTransaction* aTx) {
    auto cursor = FFibConn->CreateCursor(aTx, "Select TheReport, RevisedDate from Reports where REPORT_ID = :ReportID");
    cursor->ParamByName("ReportID").SetAsInteger(aReportID);
    std::string bytes;
    TDateTime revised = 0;
    int rows = 0;
    for (cursor->Open(); !cursor->Eof(); cursor->Next(), ++rows) {
      if (rows > 0) continue;
      bytes = cursor->FieldByName("TheReport").AsBytes();
      const TDBField date = cursor->FieldByName("RevisedDate");
      revised = date.IsNull() ? TDateTime(0) : date.AsDateTime();
    }
    if (rows != 1)
      throw EReportStoreError(Format("Unable to load database report. Report_ID not found [%d, %d]", {aReportID, rows}));
    aStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    aRevisedDate = revised;
  });
}

bool TdmKIVUPrint::ReportIDExists(const std::string& aReportID) {
  const int id = StrToInt(aReportID);
  OpenConnection();
  bool exists = false;
  RunInTransaction(*FFibConn, false, [&](TDBTransaction* aTx) {
    auto cursor = FFibConn->CreateCursor(aTx, "Select count(*) from Reports where Report_ID = :ReportID");
    cursor->ParamByName("ReportID").SetAsInteger(id);
    cursor->Open();
    exists = !cursor->Eof() && cursor->Fields(0).AsInteger() > 0;
  });
  return exists;
}

TDateTime TdmKIVUPrint::LastUpdated() {
  TDateTime latest = 0;
  try {
    OpenConnection();
    RunInTransaction(*FFibConn, true, [&](TDBTransaction* aTx) {
      auto cursor = FFibConn->CreateCursor(aTx, "Select Max(RevisedDate) from Reports");
      cursor->Open();
      if (!cursor->Eof() && !cursor->Fields(0).IsNull()) latest = cursor->Fields(0).AsDateTime();
    });
  } catch (const std::exception& e) {
    if (IsLoggingOn()) DebugMessage("ReportStore", kLogColor, std::string("Last update unknown: ") + e.what());
    return 0;
  }
  return latest;
}

void TdmKIVUPrint::GetCoverPageInfo(TKIVUReportIcons& aIcons, bool aIncludeIcons) {
  OpenConnection();
  const bool withIcons = aIncludeIcons && FHasPreviewImages;
  RunInTransaction(
      *FFibConn, true,
      [&](TDBTransaction* aTx) {
        auto cursor = FFibConn->CreateCursor(aTx, std::string("Select Report_ID, ") +
                                                      (FHasPreviewImages ? "Icon, " : "") +
                                                      "Orientation from Reports where REPORT_ID = :ReportID");
        cursor->ParamByName("ReportID").SetAsInteger(StrToInt(kDefaultCoverIDs[1]));
        for (cursor->Open(); !cursor->Eof(); cursor->Next()) {
          const std::string id = std::to_string(cursor->FieldByName("Report_ID").AsInteger());
          const int orientation = ReadOrientation(cursor->FieldByName("Orientation"));
          std::string icon;
          if (withIcons && !cursor->FieldByName("Icon").IsNull()) icon = cursor->FieldByName("Icon").AsBytes();
          aIcons.Add(id, withIcons ? &icon : nullptr, orientation);
        }
      },
      false);
}

std::unique_ptr<TKIVUReportIcon> TdmKIVUPrint::GetCoverPageProp(const std::string& aReportID) {
  TKIVUReportIcons covers;
  GetCoverPageInfo(covers, false);
  const int index = covers.IndexByID(aReportID);
  if (index < 0) return nullptr;
  return covers.Extract(index);
}

bool TdmKIVUPrint::GetValidCoverID(const std::string& aCoverID, int aOrientation) {
  const auto cover = GetCoverPageProp(aCoverID);
  return cover && cover->Orientation() == aOrientation;
}

void TdmKIVUPrint::BeforePrint() { FCustomCoverImage = {}; }

TdmKIVUPrint& GetKIVUPrintDM() { return TSharedInstance<TdmKIVUPrint>::Get(); }

void FreeKIVUPrintDM() { TSharedInstance<TdmKIVUPrint>::Free(); }

}  // namespace kivu
