#include "model/tsp/tsp_fund_rates.h"

#include <cmath>

#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

TTSPFundRate::TTSPFundRate(TGFCSIFundType aFundType, TNotifyEvent aOnChanged, double aROR)
    : FFundType(aFundType), FOnChanged(aOnChanged) {
  SetRate(aROR);
}

void TTSPFundRate::SetRate(double aValue) {
  if (!ValuesDiffer(aValue, FRate)) return;
  FRate = aValue;
  FRate365 = std::pow(1.0 + FRate / 100.0, 1.0 / 365.0);
  FRate366 = std::pow(1.0 + FRate / 100.0, 1.0 / 366.0);
  FOnChanged(this);
}

std::size_t TTSPFundRates::SlotOf(TGFCSIFundType aFundType) {
  if (aFundType < tspG || aFundType > tspI)
    throw EKIVUException("Unknown TSP fund type " + std::to_string(static_cast<int>(aFundType)) + ".");
  return static_cast<std::size_t>(aFundType);
}

TTSPFundRate* TTSPFundRates::Add(std::unique_ptr<TTSPFundRate> aItem) {
  TTSPFundRate* item = aItem.get();
  FFunds[SlotOf(item->FundType())] = item;
  item->SetOnChanged(TNotifyEvent::Of<&TTSPFundRates::MemberChanged>(this));
  return FItems.Add(std::move(aItem));
}

TTSPFundRate* TTSPFundRates::Add(TGFCSIFundType aFundType, double aRate) {
  if (TTSPFundRate* item = ByType(aFundType)) {
    item->SetRate(aRate);
    return item;
  }
  // Created with the list's event, so a rate other than 0 is announced.
  return Add(std::make_unique<TTSPFundRate>(aFundType, TNotifyEvent::Of<&TTSPFundRates::MemberChanged>(this), aRate));
}

TTSPFundRate* TTSPFundRates::ByType(TGFCSIFundType aFundType) const { return FFunds[SlotOf(aFundType)]; }

void TTSPFundRates::Clear() {
  FItems.Clear();
  FFunds.fill(nullptr);
}

void TTSPFundRates::Assign(const TTSPFundRates& aRates) {
  if (&aRates == this) return;
  Clear();
  for (TTSPFundRate* item : aRates.FItems)
    Add(std::make_unique<TTSPFundRate>(item->FundType(), TNotifyEvent(), item->Rate()));
}

void TTSPFundRates::MemberChanged(TKIVUObject* /*aSender*/) { FOnChanged(this); }

double TTSPFundRates::GetAllocROR(const TTSPAllocQuarter& aAlloc, bool aLeapYear) const {
  double result = 0;
  for (TGFCSIFundType type : {tspG, tspF, tspC, tspS, tspI}) {
    const TTSPFundRate* rate = ByType(type);
    if (!rate)
      throw EKIVUException(std::string("The rate of return of the TSP ") + kGFCSIFundLetters[type] +
                           " Fund is not set.");
    result += aAlloc.GetAllocByFundType(type) * (aLeapYear ? rate->Rate366() : rate->Rate365());
  }
  return result;
}

}  // namespace kivu
