#include "gap_core/print_records/ga_client_report_records.h"

namespace kivu {

TGAClientReportRecord* TGAClientReportRecords::NewRow(TGapDataGroup aGDG, TGARecordType aRT) {
  TGAClientReportRecord* row = AddNew(aGDG, aRT);
  row->Header = FHeader;
  row->SubHeader = FSubHeader;
  return row;
}

TGAClientReportRecord* TGAClientReportRecords::Add(TGapDataGroup aGDG, TGARecordType aRT, const std::string& aText) {
  switch (aRT) {
    case gartHeader:
      FHeader = aText;
      return nullptr;
    case gartSubHeader:
      FSubHeader = aText;
      return nullptr;
    case gartTertiaryHeader: {
      TGAClientReportRecord* row = NewRow(aGDG, aRT);
      row->TertiaryHeader = aText;
      return row;
    }
    case gart2TaxData: {
      TGAClientReportRecord* row = NewRow(aGDG, aRT);
      row->Column1 = aText;
      return row;
    }
    case gartPrompt2DataClms:
    case gartNotation: {
      TGAClientReportRecord* row = NewRow(aGDG, aRT);
      row->Notation = aText;
      return row;
    }
    default:
      return nullptr;
  }
}

TGAClientReportRecord* TGAClientReportRecords::Add(TGapDataGroup aGDG, const std::string& aPrompt,
                                                   const std::string& aData) {
  TGAClientReportRecord* row = NewRow(aGDG, gartData);
  row->Prompt = aPrompt;
  row->Data = aData;
  return row;
}

TGAClientReportRecord* TGAClientReportRecords::Add(TGapDataGroup aGDG, const std::string& aPrompt,
                                                   const std::string& aData1, const std::string& aData2) {
  TGAClientReportRecord* row = NewRow(aGDG, gartPrompt2DataClms);
  row->Prompt = aPrompt;
  row->Data = aData1;
  row->Data2 = aData2;
  return row;
}

TGAClientReportRecord* TGAClientReportRecords::Add() { return AddNew(gdgClient, gartData); }

TGAClientReportRecord* TGAClientReportRecords::AddBudgetItem(const std::string& aCategory, const std::string& aItem,
                                                             const std::string& aValues,
                                                             const std::string& aDetails) {
  TGAClientReportRecord* row = NewRow(gdgGeneral, gartBudgetItem);
  row->SubHeader = aCategory;
  row->Column2 = aCategory;
  row->Prompt = aItem;
  row->Data = aValues;
  row->Data2 = aDetails;
  return row;
}

TGAClientReportRecord* TGAClientReportRecords::Add3Column(TGapDataGroup aGDG, const std::string& aColumn1,
                                                          const std::string& aColumn2, const std::string& aColumn3) {
  TGAClientReportRecord* row = NewRow(aGDG, gart3Column);
  row->Column1 = aColumn1;
  row->Column2 = aColumn2;
  row->Column3 = aColumn3;
  row->DrawBottomLine = false;
  return row;
}

TGAClientReportRecord* TGAClientReportRecords::Add4Column(TGapDataGroup aGDG, const std::string& aColumn1,
                                                          const std::string& aColumn2, const std::string& aColumn3,
                                                          const std::string& aColumn4) {
  TGAClientReportRecord* row = NewRow(aGDG, gart4Column);
  row->Column1 = aColumn1;
  row->Column2 = aColumn2;
  row->Data = aColumn3;
  row->Data2 = aColumn4;
  row->DrawBottomLine = false;
  return row;
}

TGAClientReportRecord* TGAClientReportRecords::Add5Column(TGapDataGroup aGDG, const std::string& aClm1,
                                                          const std::string& aClm2, const std::string& aClm3,
                                                          const std::string& aClm4, const std::string& aClm5) {
  TGAClientReportRecord* row = NewRow(aGDG, gart5Column);
  row->Column1 = aClm1;
  row->Column2 = aClm2;
  row->Column3 = aClm3;
  row->Data = aClm4;
  row->Data2 = aClm5;
  row->DrawBottomLine = false;
  return row;
}

TGAClientReportRecord* TGAClientReportRecords::AddTSPContribData(TGapDataGroup aGDG, const std::string& aAccount,
                                                                 const std::string& aContrib,
                                                                 const std::string& aBalance) {
  TGAClientReportRecord* row = NewRow(aGDG, gartTSPContribData);
  row->Column1 = aAccount;
  row->Column2 = aContrib;
  row->Column3 = aBalance;
  row->DrawBottomLine = false;
  return row;
}

void TGAClientReportRecords::Clear() {
  TOwnedList::Clear();
  FHeader.clear();
  FSubHeader.clear();
}

}  // namespace kivu
