#pragma once
// The report data of the split annuity: the narrative and notes, the
// glossary footnotes, the personal and account column, the tier table and
// the year and surrender grids, read by the report templates through
// just-in-time pipelines.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "calculators/split_annuity/record/ntier_report_texts.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TNTierAnnuitySetup;
class TNTierCalcClass;

enum TNTierDataRowType { ntdrtHeader, ntdrtSubHeader, ntdrtData };

struct TNTierDataRow {
  TNTierDataRowType RowType = ntdrtData;
  std::string Caption, Value;
};

struct TNTierRowValue {
  std::string Value;
  int TierID = 0;
  bool ShowLeftLine = false;
  bool ShowRightLine = false;
};

struct TNTierTierReportRow {
  std::string Caption;
  std::vector<TNTierRowValue> Values;
  int ID = 0;
  bool IsHeader = false, IsSubHeader = false, IsTeriaryHeader = false;
  int GroupID = 0;
};

class TNTierTierReportRows {
public:
  TNTierTierReportRow& Add(const std::string& aCaption, int aGroup = 0);
  int Count() const { return static_cast<int>(FRows.size()); }
  const TNTierTierReportRow& operator[](int aIndex) const { return FRows.at(static_cast<size_t>(aIndex)); }
  // The values of all rows one after another.
  int DetailValueCount() const;
  const TNTierRowValue* DetailValue(int aFlatIndex) const;
  // The row holding a flat index; −1 when none.
  int DetailRow(int aFlatIndex) const;
  void Clear() { FRows.clear(); }

private:
  // A deque: the row Add returns stays valid while later rows are added (a
  // grid fills its header and sub-header rows together).
  std::deque<TNTierTierReportRow> FRows;
};

class TdmNTierCalcs {
public:
  TdmNTierCalcs(TNTierCalcClass& aCalcs, const TNTierAnnuitySetup* aSetup);
  ~TdmNTierCalcs();

  bool ShowTierYears = false, ShowTierAges = false, ShowMonthlyIncome = false, ShowFutureBalance = false,
       ShowExclusionRatio = false, ShowPreTaxInRpt = false, ShowAfterTaxInRpt = true;

  void PreparePrint();
  std::vector<report::Pipeline*> Pipelines() const;
  static report::PipelineDecls Declarations();

  const std::string& HeaderText() const { return FHeaderText; }
  const std::string& HeaderText2() const { return FHeaderText2; }
  const std::string& TierNotation() const { return FTierNotation; }
  // The tagged texts before they become HTML.
  const std::string& NarrativeTags() const { return FNarrativeTags; }
  const std::string& NotesTags() const { return FNotesTags; }
  const std::string& TierNotationTags() const { return FTierNotationTags; }
  const TSplitAnnuityFootnotes& Footnotes() const { return FFootnotes; }
  const std::vector<TNTierDataRow>& DataColumn() const { return FDataColumn; }
  const TNTierTierReportRows& TierRows() const { return FTierRows; }
  const TNTierTierReportRows& YearRows() const { return FYearRows; }
  const TNTierTierReportRows& ZeroReturnRows() const { return FZeroReturnRows; }
  const TNTierTierReportRows& SurrenderRows() const { return FSurrenderRows; }
  int DetailChartCount() const { return FDetailCharts; }
  // While the detail-chart records print: true on the second, the variable
  // tiers' chart at 0 %.
  bool PrintingDetailChartZeroReturn() const;
  std::string Title() const;

private:
  void BuildDataColumn();
  void BuildNarrative();
  void BuildNotes();
  std::string ZeroReturnNote();
  void BuildTierNotation();
  void BuildTierTable();
  void BuildGrid(TNTierTierReportRows& aRows, int aGroup, bool aFees, bool aIncomes);
  std::string FootnoteMark(const std::string& aFootnote, bool aAlways);
  std::string Mention(const std::string& aProduct, const std::string& aFootnote, bool aAlways);

  TNTierCalcClass& FCalcs;
  const TNTierAnnuitySetup* FSetup;
  TSplitAnnuityFootnotes FFootnotes;
  std::vector<TNTierDataRow> FDataColumn;
  TNTierTierReportRows FTierRows, FYearRows, FZeroReturnRows, FSurrenderRows;
  std::string FHeaderText, FHeaderText2, FTierNotation, FTierNotationTags, FNarrativeTags, FNotesTags, FFootnoteText;
  int FDetailCharts = 1;
  std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

}  // namespace kivu
