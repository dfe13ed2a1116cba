#include "model/tsp/settings/tsp_values.h"

#include <algorithm>

#include "shared/rtl/datetime.h"

namespace kivu {

double TTSPValues::GetRate(TGFCSIFundType aFundType) const {
  switch (aFundType) {
    case tspG: return FGRate;
    case tspF: return FFRate;
    case tspC: return FCRate;
    case tspS: return FSRate;
    case tspI: return FIRate;
  }
  return 0;
}

bool TTSPValues::HasRate(TGFCSIFundType aFundType) const {
  if (aFundType == tspS) return FHasSRate;
  if (aFundType == tspI) return FHasIRate;
  return true;
}

TTSPValues* TTSPValuesList::Add() {
  FItems.push_back(std::make_unique<TTSPValues>());
  return FItems.back().get();
}

TTSPValues* TTSPValuesList::Add(int aDate, double aGRate, double aFRate, double aCRate, double aSRate, double aIRate,
                                bool aHasS, bool aHasI) {
  TTSPValues* v = Add();
  v->FDate = aDate;
  v->FYear = YearOf(aDate);
  v->FGRate = aGRate;
  v->FFRate = aFRate;
  v->FCRate = aCRate;
  v->FSRate = aSRate;
  v->FIRate = aIRate;
  v->FHasSRate = aHasS;
  v->FHasIRate = aHasI;
  return v;
}

void TTSPValuesList::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return a->FDate < b->FDate; });
}

}  // namespace kivu
