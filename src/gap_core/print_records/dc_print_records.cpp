#include "gap_core/print_records/dc_print_records.h"

#include <algorithm>

namespace kivu {

TDCData::TDCData(TGapDataGroup aCS, bool aIsHeader, const std::string& aPrompt, const std::string& aHeader,
                 const std::vector<std::string>& aValues)
    : IsHeader(aIsHeader), Prompt(aPrompt), Header(aHeader), CS(aCS) {
  const size_t n = std::min<size_t>(aValues.size(), FValues.size());
  for (size_t i = 0; i < n; ++i) FValues[i] = aValues[i];
}

void TDCData::UpdateValueCount() {
  FValueCount = 0;
  while (FValueCount < static_cast<int>(FValues.size()) && !FValues[static_cast<size_t>(FValueCount)].empty())
    ++FValueCount;
}

TDCData* TDCDataList::AddHeader(TGapDataGroup aCS, const std::string& aHeader,
                                const std::vector<std::string>& aValues) {
  return AddNew(aCS, true, "", aHeader, aValues);
}

TDCData* TDCDataList::Add(TGapDataGroup aCS, const std::string& aPrompt, const std::vector<std::string>& aValues) {
  return AddNew(aCS, false, aPrompt, "", aValues);
}

void TDCDataList::UpdateValueCounts() {
  for (TDCData* row : *this) row->UpdateValueCount();
}

TRetireContribLimitItem* TRetireContribLimitItems::Add(const std::string& aPlanType, const std::string& aDescrip,
                                                       double aCurrLimit, double aPrevLimit) {
  TRetireContribLimitItem* item = AddNew();
  item->PlanType = aPlanType;
  item->Descrip = aDescrip;
  item->CurrLimit = aCurrLimit;
  item->PrevLimit = aPrevLimit;
  return item;
}

}  // namespace kivu
