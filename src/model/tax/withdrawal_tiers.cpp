#include "model/tax/withdrawal_tiers.h"

#include <algorithm>

#include "model/tax/tax_rounding.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/stable_sort.h"

namespace kivu {

using tax_detail::CentsOf;
using tax_detail::RoundToCents;
using tax_detail::SameRate;

// ---- TRetireIncomeTaxTier ---------------------------------------------------

TRetireIncomeTaxTier::TRetireIncomeTaxTier(double aBracket, Currency aTaxableIncome)
    : FTaxableIncome(aTaxableIncome) {
  SetWithdrawalBracket(aBracket);
}

void TRetireIncomeTaxTier::SetWithdrawalBracket(double aValue) {
  FWithdrawalBracket = aValue;
  FEffectiveBracket = aValue / 100;
  FInverseBracket = 1 / (1 - aValue / 100);
}

Currency TRetireIncomeTaxTier::AfterTaxIncome() const { return CentsOf(FTaxableIncome, 1 - FEffectiveBracket); }

void TRetireIncomeTaxTier::ReduceByAfterTaxIncome(Currency aAfterTaxIncome) {
  const Currency reduction = std::min(aAfterTaxIncome, AfterTaxIncome());
  FTaxableIncome = RoundToCents(FTaxableIncome.ToDouble() - FInverseBracket * reduction.ToDouble());
  if (FTaxableIncome <= Currency(0.02)) FTaxableIncome = Currency();
}

void TRetireIncomeTaxTier::ReduceByTaxableIncome(Currency aTaxableIncome) {
  FTaxableIncome -= std::min(aTaxableIncome, FTaxableIncome);
  if (FTaxableIncome < Currency(0.02)) FTaxableIncome = Currency();
}

// ---- TRetireIncomeTaxTiers --------------------------------------------------


TRetireIncomeTaxTier* TRetireIncomeTaxTiers::Add(double aBracket, Currency aTaxableIncome) {
  return AppendNew(aBracket, aTaxableIncome);
}

TRetireIncomeTaxTier* TRetireIncomeTaxTiers::AddBracket(double aBracket, Currency aTaxableIncome) {
  if (TRetireIncomeTaxTier* tier = FindBracket(aBracket)) {
    tier->SetTaxableIncome(tier->TaxableIncome() + aTaxableIncome);
    return tier;
  }
  return Add(aBracket, aTaxableIncome);
}

void TRetireIncomeTaxTiers::AddTiers(const TRetireIncomeTaxTiers& aTiers) {
  if (&aTiers == this) {  // adding a list to itself reads a copy
    const TRetireIncomeTaxTiers copy(aTiers);
    AddTiers(copy);
    return;
  }
  for (const auto& tier : aTiers.FItems) AddBracket(tier->WithdrawalBracket(), tier->TaxableIncome());
}

void TRetireIncomeTaxTiers::Assign(const TRetireIncomeTaxTiers& aTiers) {
  if (this == &aTiers) return;
  Clear();
  for (const auto& tier : aTiers.FItems) Add(tier->WithdrawalBracket(), tier->TaxableIncome());
}

void TRetireIncomeTaxTiers::Assign(const TRetireIncomeTaxTiers& aTiers, Currency aTaxableIncome,
                                   Currency aNontaxableIncome) {
  const TRetireIncomeTaxTiers source(aTiers);  // safe when assigning from itself
  Clear();
  Currency carry = aTaxableIncome;
  for (const auto& tier : source.FItems) {
    if (tier->TaxableIncome() >= carry) {
      Add(tier->WithdrawalBracket(), tier->TaxableIncome() - carry);
      carry = Currency();
    } else {
      carry -= tier->TaxableIncome();
    }
  }
  if (aNontaxableIncome > Currency()) {
    Currency left = aNontaxableIncome;
    for (auto& tier : FItems) {
      if (left <= Currency()) break;
      const Currency used = std::min(tier->AfterTaxIncome(), left);
      tier->ReduceByAfterTaxIncome(used);
      left -= used;
    }
  }
  std::erase_if(FItems, [](const auto& tier) { return tier->TaxableIncome() <= Currency(); });
}

TRetireIncomeTaxTier* TRetireIncomeTaxTiers::FindBracket(double aValue) const {
  for (const auto& tier : FItems)
    if (SameRate(tier->WithdrawalBracket(), aValue)) return tier.get();
  return nullptr;
}

Currency TRetireIncomeTaxTiers::IncomeByBracket(double aBracket) const {
  const TRetireIncomeTaxTier* tier = FindBracket(aBracket);
  return tier ? tier->TaxableIncome() : Currency(-1);
}

void TRetireIncomeTaxTiers::Sort() {
  kivu::StableSort(FItems.begin(), FItems.end(),
             [](const auto& a, const auto& b) { return a->WithdrawalBracket() < b->WithdrawalBracket(); });
}

void TRetireIncomeTaxTiers::Update() {
  FLoBracket = 100;
  FHiBracket = 0;
  FInverseHighTaxTier = 0;
  for (const auto& tier : FItems) {
    FLoBracket = std::min(FLoBracket, tier->WithdrawalBracket());
    FHiBracket = std::max(FHiBracket, tier->WithdrawalBracket());
  }
  FInverseHighTaxTier = FHiBracket > 0 ? 1 / FHiBracket : 1;
  if (FLoBracket >= 100) FLoBracket = 0;
  Sort();
}

double TRetireIncomeTaxTiers::HighestXBrackets(int aCount) const {
  if (aCount < 1 || Count() < aCount) return 0;
  return FItems[static_cast<size_t>(Count() - aCount)]->WithdrawalBracket();
}

double TRetireIncomeTaxTiers::LowestXBrackets(int aCount) const {
  if (aCount < 1 || Count() < aCount) return 100;
  return FItems[static_cast<size_t>(aCount - 1)]->WithdrawalBracket();
}

void TRetireIncomeTaxTiers::RemoveZeroIncomes() {
  std::erase_if(FItems, [](const auto& tier) { return tier->TaxableIncome() < Currency(0.01); });
}

}  // namespace kivu
