#pragma once
// The printed rows of the client, spouse and general data pages and of the
// risk profile. A row takes the list's current header and subheader when it
// is added.
#include <memory>
#include <string>

#include "shared/owned_list.h"

namespace kivu {

enum TGapDataGroup { gdgClient, gdgSpouse, gdgGeneral, gdgCalcs };

enum TGARecordType {
  gartHeader,
  gartSubHeader,
  gartTertiaryHeader,
  gartData,
  gartPrompt2DataClms,
  gartNotation,
  gart3Column,
  gart4Column,
  gart5Column,
  gartBudgetPriority,
  gartBudgetCategory,
  gartBudgetItem,
  gartTSPContribData,
  gart2TaxData,
};

enum class TGAValueAlignment { taLeftJustify, taRightJustify, taCentered };

class TGAClientReportRecord {
public:
  TGAClientReportRecord(TGapDataGroup aGDG, TGARecordType aRecordType) : GDG(aGDG), RecordType(aRecordType) {}
  std::string Data;
  std::string Prompt;
  std::string Header;
  std::string SubHeader;
  TGapDataGroup GDG;
  TGARecordType RecordType;
  std::string Notation;
  std::string Data2;
  std::string TertiaryHeader;
  bool IsHeaderRow = false;
  bool DrawBottomLine = true;
  std::string Column1;
  std::string Column2;
  bool NotationBold = false;
  std::string Column3;
  bool DrawRightLine = true;
  bool DrawLeftLine = true;
  bool InnerLines = true;
  bool UnderlineValue = false;
  TGAValueAlignment ValueAlignment = TGAValueAlignment::taLeftJustify;
  double PromptWidth = 1.8025;  // in the report's length unit
};

struct TGAClientReportRecordKeys {};

class TGAClientReportRecords : public TOwnedList<TGAClientReportRecord, TGAClientReportRecordKeys> {
public:
  using TOwnedList::Add;
  // A header or subheader sets the list's own and makes no row (null); a
  // tertiary header, a tax row, a two-column prompt or a notation makes a
  // row with the text; any other type makes nothing (null).
  TGAClientReportRecord* Add(TGapDataGroup aGDG, TGARecordType aRT, const std::string& aText);
  TGAClientReportRecord* Add(TGapDataGroup aGDG, const std::string& aPrompt, const std::string& aData);
  TGAClientReportRecord* Add(TGapDataGroup aGDG, const std::string& aPrompt, const std::string& aData1,
                             const std::string& aData2);
  // An empty data row of the client, without header or subheader.
  TGAClientReportRecord* Add();
  TGAClientReportRecord* AddBudgetItem(const std::string& aCategory, const std::string& aItem,
                                       const std::string& aValues, const std::string& aDetails);
  TGAClientReportRecord* Add3Column(TGapDataGroup aGDG, const std::string& aColumn1, const std::string& aColumn2,
                                    const std::string& aColumn3);
  TGAClientReportRecord* Add4Column(TGapDataGroup aGDG, const std::string& aColumn1, const std::string& aColumn2,
                                    const std::string& aColumn3, const std::string& aColumn4);
  TGAClientReportRecord* Add5Column(TGapDataGroup aGDG, const std::string& aClm1, const std::string& aClm2,
                                    const std::string& aClm3, const std::string& aClm4, const std::string& aClm5);
  TGAClientReportRecord* AddTSPContribData(TGapDataGroup aGDG, const std::string& aAccount,
                                           const std::string& aContrib, const std::string& aBalance);

  const std::string& Header() const { return FHeader; }
  void SetHeader(const std::string& aValue) { FHeader = aValue; }
  const std::string& SubHeader() const { return FSubHeader; }
  void SetSubHeader(const std::string& aValue) { FSubHeader = aValue; }
  // The rows, the header and the subheader.
  void Clear();
  void ClearSubHeader() { FSubHeader.clear(); }

private:
  TGAClientReportRecord* NewRow(TGapDataGroup aGDG, TGARecordType aRT);

  std::string FHeader;
  std::string FSubHeader;
};

}  // namespace kivu
