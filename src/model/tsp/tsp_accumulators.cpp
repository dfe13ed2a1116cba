#include "model/tsp/tsp_accumulators.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

void TBaseTSPAccumulators::Clear() {
  TOwnedList<TBaseFedActAccum>::Clear();
  FHasLoan = false;
}

void TBaseTSPAccumulators::Initialize(TDateTime aDate) {
  for (TBaseFedActAccum* item : *this) item->Initialize(aDate);
}

void TBaseTSPAccumulators::InitDesiredContribs(const TTSPActContribs& aContribs) {
  for (TBaseFedActAccum* item : *this) item->InitDesiredContribs(aContribs);
}

void TBaseTSPAccumulators::InitContribs(const TTSPActContribs& aContribs) {
  for (TBaseFedActAccum* item : *this) item->InitContribs(aContribs);
}

void TBaseTSPAccumulators::UpdateERContrib(bool aAllowContrib, Currency aERFixedContrib, Currency aTotalERContrib,
                                           Currency aTotalEEContrib) {
  for (TBaseFedActAccum* item : *this)
    item->UpdateERContrib(aAllowContrib, aERFixedContrib, aTotalERContrib, aTotalEEContrib);
}

void TBaseTSPAccumulators::ProcessNextDate(bool aIsLeapYear, int aDays, TDateTime aDate) {
  for (TBaseFedActAccum* item : *this) item->ProcessNextDate(aIsLeapYear, aDays, aDate);
}

void TBaseTSPAccumulators::SetHasERContrib(bool aValue) {
  for (TBaseFedActAccum* item : *this) item->SetHasERContrib(aValue);
}

void TBaseTSPAccumulators::ClearLoanPayments() {
  FHasLoan = false;
  for (TBaseFedActAccum* item : *this) item->SetLoanPayment(Currency());
}

void TBaseTSPAccumulators::InitLoanPayments(double aPercentRoth, Currency aPayment) {
  std::vector<std::pair<TTSPActTaxType, Currency>> parts;
  if (aPercentRoth > 0) {
    const Currency roth = std::min(Currency(MoneyRound(aPayment.ToDouble() * aPercentRoth / 100.0)), aPayment);
    parts.emplace_back(tspattRoth, roth);
    parts.emplace_back(tspattPreTax, std::max(aPayment - roth, Currency()));
  } else {
    parts.emplace_back(tspattPreTax, aPayment);
  }
  ClearLoanPayments();
  FHasLoan = true;
  for (const auto& entry : parts) {
    const auto taxType = entry.first;
    const auto part = entry.second;
    auto it = std::find_if(begin(), end(), [taxType](TBaseFedActAccum* item) { return item->TaxType() == taxType; });
    if (it == end())
      throw EKIVUException(std::string("Unable to locate accumulators for TSP ") +
                           (taxType == tspattRoth ? "Roth Account" : "Pre-Tax Account") + " for loan payments.");
    (*it)->SetLoanPayment(part);
  }
}

Currency TBaseTSPAccumulators::EEContrib() const {
  Currency result;
  for (TBaseFedActAccum* item : *this) result += item->EEContrib();
  return result;
}

Currency TBaseTSPAccumulators::BalanceByTaxType(TTSPActTaxType aTaxType) const {
  Currency result;
  for (TBaseFedActAccum* item : *this)
    if (item->TaxType() == aTaxType) result += item->TotalTotalBalance();
  return result;
}

}  // namespace kivu
