#pragma once
// The report data of the defined-benefit plan summary: every account's plan
// description, custom texts and custom items as a flat list of report lines,
// served with the accounts and the small grids (in one to three column
// pairs) through five on-demand pipelines.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "plans/report/db_plan_descrip.h"
#include "reports/pipeline/pipeline.h"
#include "shared/owned_list.h"

namespace kivu {

class TParser;
class TRTFTextPreparrer;

enum TDBActReportItemType : int { dbritHeader, dbritSubHeader, dbritText, dbritFormula };

// The line kind of each report item type, in the order of the item types.
extern const std::array<TDBActReportItemType, 15> ReportItemDBType;

inline constexpr const char* kDBPlanReportDisclaimer =
    "Pension plan information and analyses are deemed reliable, but are not guaranteed.  Please refer to the plan "
    "document and/or your specific employer documentation.";

// One grid row: label and value of up to three column pairs.
struct TDBRptClmValues {
  std::string Clm1Value1, Clm1Value2, Clm2Value1, Clm2Value2, Clm3Value1, Clm3Value2;
  int ActInfoID = 0;
  double FirstColumnWidth = 0;
  bool IsHeader = false;
};

class TDBRptClmValuesList : public TOwnedList<TDBRptClmValues> {
public:
  TDBRptClmValues* Add(int aActInfoID, double aFirstColumnWidth, std::string aClm1Value1, std::string aClm1Value2,
                       std::string aClm2Value1, std::string aClm2Value2, std::string aClm3Value1,
                       std::string aClm3Value2);
};

// One report line.
class TDBActReportItem {
public:
  TDBActReportItemType ItemType = dbritText;
  int PlanIdx = 0;
  std::string Text;
  int SubGroupID = 0;
  std::string GroupHeader;
  int Indent = 0;
  int SubClmsCount = 0;
  std::unique_ptr<TDBRptClmValuesList> ColumnSubItems;
  int ItemIdx = 0;

  // Spreads a description grid (header row first) over one, two or three
  // column pairs, filled column by column.
  void SetSubItems(const TPensionPlanSubItems& aItems);
};

class TDBActReportItems : public TOwnedList<TDBActReportItem> {
public:
  TDBActReportItem* Add(int aPlanIdx, int aIndent, const std::string& aGroupHeader, int aSubGroupID,
                        TDBActReportItemType aItemType, const std::string& aText);
};

class TdmDBActReporting {
public:
  TdmDBActReporting();
  ~TdmDBActReporting();
  TdmDBActReporting(const TdmDBActReporting&) = delete;
  TdmDBActReporting& operator=(const TdmDBActReporting&) = delete;

  // The accounts to describe (not owned), in the order the windows add them.
  std::vector<const IDBDescripAccount*>& DBActs() { return FDBActs; }
  // Clears the accounts and lines; the accounts and lines pipelines show no records.
  void Init();
  // The text template parser (not owned) of the account at index aId of DBActs.
  void AddTextParser(int aId, TParser* aParser);
  // Builds the lines and sets every pipeline's record count.
  void PreparePrint();

  const TDBActReportItems& Items() const { return FDBItems; }
  const std::vector<const IDBDescripAccount*>& PrintingActs() const { return FDBPrintingActs; }

  report::JitPipeline plDBRptAccounts{"plDBRptAccounts"};
  report::JitPipeline plDBRptActInfo{"plDBRptActInfo"};
  report::JitPipeline plDBRpt1Column{"plDBRpt1Column"};
  report::JitPipeline plDBRpt2Column{"plDBRpt2Column"};
  report::JitPipeline plDBRpt3Column{"plDBRpt3Column"};
  // The five pipelines for a report run.
  report::PipelineSet Pipelines();

  // The pipelines and fields templates may read.
  static report::PipelineDecls Declarations();

private:
  std::string Parse(int aAccount, const std::string& aText);
  // The line's HTML: tags become formatting and every run is escaped, so
  // plan and person texts never turn into markup.
  std::string RichText(const std::string& aText);
  void AddAccountLines(int aAccount);
  void AddOptionLines(const IDBDescripAccount& aAccount, int aPlanIdx);
  Variant AccountValue(int aRow, std::string_view aField) const;
  Variant LineValue(int aRow, std::string_view aField) const;
  Variant ColumnValue(int aColumns, int aRow, std::string_view aField) const;

  std::vector<const IDBDescripAccount*> FDBActs;
  std::vector<const IDBDescripAccount*> FDBPrintingActs;
  TDBActReportItems FDBItems;
  TDBPensionPlanDescrip FDBDescripts;
  std::map<int, TParser*> FTextParsers;
  std::unique_ptr<TRTFTextPreparrer> FPreparer;
  // The column rows of the 1-, 2- and 3-column pipelines, in line order.
  std::array<std::vector<const TDBRptClmValues*>, 3> FColumnRows;
  int FSubGroup = 0;
  std::string FGroupHeader;
};

// Makes the module's pipelines known to the template contract checks.
void RegisterDBActReportingPipelines();

}  // namespace kivu
