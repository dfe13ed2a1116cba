#pragma once
// The defined-contribution value table and the contribution-limit table of
// the gap-analysis report.
#include <array>
#include <string>
#include <vector>

#include "gap_core/print_records/ga_client_report_records.h"
#include "shared/owned_list.h"

namespace kivu {

class TDCData {
public:
  // The first three of aValues (fewer when it has fewer).
  TDCData(TGapDataGroup aCS, bool aIsHeader, const std::string& aPrompt, const std::string& aHeader,
          const std::vector<std::string>& aValues = {});
  bool IsHeader;
  std::string Prompt;
  std::string Header;
  TGapDataGroup CS;
  const std::string& Value1() const { return FValues[0]; }
  const std::string& Value2() const { return FValues[1]; }
  const std::string& Value3() const { return FValues[2]; }
  int ValueCount() const { return FValueCount; }
  // The filled values before the first empty one.
  void UpdateValueCount();

private:
  std::array<std::string, 3> FValues;
  int FValueCount = 0;
};

struct TDCPrintRecordKeys {};

class TDCDataList : public TOwnedList<TDCData, TDCPrintRecordKeys> {
public:
  using TOwnedList::Add;
  TDCData* AddHeader(TGapDataGroup aCS, const std::string& aHeader, const std::vector<std::string>& aValues);
  TDCData* Add(TGapDataGroup aCS, const std::string& aPrompt, const std::vector<std::string>& aValues);
  // An empty row of the client.
  TDCData* Add() { return AddNew(gdgClient, false, "", ""); }
  void UpdateValueCounts();
  int DataColumnCount = 0;  // set by the filler
};

class TRetireContribLimitItem {
public:
  std::string PlanType;
  std::string Descrip;
  double CurrLimit = 0;  // this year's, in currency units
  double PrevLimit = 0;  // last year's
};

class TRetireContribLimitItems : public TOwnedList<TRetireContribLimitItem, TDCPrintRecordKeys> {
public:
  using TOwnedList::Add;
  TRetireContribLimitItem* Add(const std::string& aPlanType, const std::string& aDescrip, double aCurrLimit,
                               double aPrevLimit);
};

}  // namespace kivu
