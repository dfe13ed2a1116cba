#pragma once
// The data behind the printed retirement-years grid and its summary: it
// chooses the printed columns from the grid settings and the projection,
// colours them, splits the account columns into bands that fit across the
// printable page, builds the three header lines and serves all of it
// through twelve just-in-time pipelines that the report templates bind to.
#include <functional>
#include <string>
#include <vector>

#include "reports/pipeline/pipeline.h"
#include "gap_core/print_data/retire_record_columns.h"

namespace kivu {

class TPensionConfig;
class TReportsSetup;
class TRetireCalcs;

// The report centre's answer for one report: whether it is in the list,
// chosen for printing, and its printable area (-1 unless found and chosen).
struct TRetireYearsReportInfo {
  bool Found = false;
  bool Selected = false;
  double PrintableHeight = -1;
  double PrintableWidth = -1;
};
using TRetireYearsReportInfoFunc = std::function<TRetireYearsReportInfo(const std::string& aReportID)>;

struct TIncomeReportInfo {
  std::string ReportID;
  bool SummaryValues = false;
};

// What AddHeaderCells gives back.
struct TRetireHeaderCellsResult {
  double TotalWidth = 0;
  double LastWidth = 0;
  std::string Positions;
  std::vector<std::string> SpecialExpenseNames;
};

class TdmPensionMonthlyValuesPrint {
public:
  // The "Reports" settings give the header font colours; null: the defaults.
  TdmPensionMonthlyValuesPrint(TRetireCalcs& aRetireCalcs, TPensionConfig& aSetupPension,
                               TReportsSetup* aReportSetup = nullptr);
  TdmPensionMonthlyValuesPrint(const TdmPensionMonthlyValuesPrint&) = delete;
  TdmPensionMonthlyValuesPrint& operator=(const TdmPensionMonthlyValuesPrint&) = delete;

  // The grid "1364", the edition firm's grid and the summary "1467".
  static const std::vector<TIncomeReportInfo>& Reports();
  static report::PipelineDecls Declarations();
  std::vector<report::Pipeline*> Pipelines();

  // Some report of the module is chosen; false without a function.
  static bool GetNeededForReport(const TRetireYearsReportInfoFunc& aGetReportInfo);
  void PreparePrint(const TRetireYearsReportInfoFunc& aGetReportInfo);
  // aPageWidth is the printable width less 0.4375.
  void BuildPrintLayout(int aCount, bool aRecords, bool aSummary, float aPageWidth);
  TRetireHeaderCellsResult AddHeaderCells(bool aIsSummary, const TRetireRecordReportBaseColumnList& aColumns,
                                          TRetireActBaseHeader& aLine1, TRetireActBaseHeader& aLine2,
                                          TRetireActBaseHeader& aLine3, TColor aHeaderFont);
  // The explanation of the column headers the report had to shorten.
  void UpdateTruncatedNames();
  // The special-expense identifiers of the averages period, ascending with
  // -1 (the life-expectancy balance) last.
  static std::vector<int> SortedCustomExpenseIDs(std::vector<int> aIDs);

  // ---- State, read by the pipelines (and the tests) ----
  TRetireRecordReportBaseColumnList FRecordDescripClms;
  TRetireRecordBaseActColumns FAccountValueItems;
  TRetireRecordReportBaseColumnList FSummaryClms;
  TRetireActGroupRecordInfoList FActGroupInfo;
  TReirtActGroupHeaderInfoList FGroupHeaderLine1, FGroupHeaderLine2, FGroupHeaderLine3;
  TReirtActSummaryHeaderInfoList FSummaryHeaderLine1, FSummaryHeaderLine2, FSummaryHeaderLine3;
  int FRecordCount = 0;
  int FRowDescripClmCount = 0;
  std::string FRowDescripClmWidthsCommaText;
  double FRowDescripTotalWidth = 0;
  double FRowDescripClmWidth = 0;
  // The summary's own positions: its header pass leaves the grid's alone.
  std::string FSummaryClmWidthsCommaText;
  double FSummaryClmWidth = 0;
  TColor FRowBackColor = 0;
  bool FRowBoldFont = false;
  std::string FTrucatedNames;
  int FLastTruncNameCount = 0;
  std::string FReportTitle;
  std::vector<std::string> FActNames;
  std::string FClientFirstName, FSpouseFirstName;
  bool FFelnhartGrid = false;

  report::JitPipeline plRYGConfig{"plRYGConfig"};
  report::JitPipeline plPMVRecords{"plPMVRecords"};
  report::JitPipeline plPMVRowDescrip{"plPMVRowDescrip"};
  report::JitPipeline plPMVActValues{"plPMVActValues"};
  report::JitPipeline plPMVHeaderLine1{"plPMVHeaderLine1"};
  report::JitPipeline plPMVHeaderLine2{"plPMVHeaderLine2"};
  report::JitPipeline plPMVHeaderLine3{"plPMVHeaderLine3"};
  report::JitPipeline plPMSummaryRecords{"plPMSummaryRecords"};
  report::JitPipeline plPMSummaryValues{"plPMSummaryValues"};
  report::JitPipeline plPMSummaryHeader1{"plPMSummaryHeader1"};
  report::JitPipeline plPMSummaryHeader2{"plPMSummaryHeader2"};
  report::JitPipeline plPMSummaryHeader3{"plPMSummaryHeader3"};

private:
  void ClearPrintLists();
  TRetireValuesTimePeriods& GetDisplayPeriods() const;
  void AddGridColumns(TRetireValuesTimePeriods& aPeriods, TRetireIncomeTaxType aTaxType, bool aIncludeExcess);
  void AddSummaryColumns(TRetireValuesTimePeriods& aPeriods, TRetireIncomeTaxType aTaxType, bool aIncludeExcess);
  void ApplyColumnColors();
  void LayoutBands(float aPageWidth, TColor aHeaderFont);
  void AddHeaderLine2(TColor aHeaderFont);
  void AddHeaderLine1(TColor aHeaderFont, TColor aGroupFont);
  bool GetShowIgnoredIncomeColumn() const;
  void SetUpPipelines();

  Variant ConfigField(std::string_view aField);
  Variant RecordsField(int aRecord, std::string_view aField) const;
  Variant RowDescripField(int aRecord, std::string_view aField) const;
  Variant ActValuesField(int aRecord, std::string_view aField) const;
  Variant HeaderLineField(int aLine, int aRecord, std::string_view aField) const;
  Variant SummaryRecordsField(int aRecord, std::string_view aField) const;
  Variant SummaryValuesField(int aRecord, std::string_view aField) const;
  Variant SummaryHeaderField(int aLine, int aRecord, std::string_view aField) const;

  TRetireCalcs& FRetireCalcs;
  TPensionConfig& FSetupPension;
  TReportsSetup* FReportSetup;
  // The line-3 cell of each account column, in column order.
  std::vector<TReirtActGroupHeaderInfo*> FActLine3Cells;
};

}  // namespace kivu
