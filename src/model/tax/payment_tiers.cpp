#include "model/tax/payment_tiers.h"

#include <bit>
#include <cstdint>

#include "shared/stable_sort.h"

namespace kivu {

TTaxBracketTier* TPaymentTiers::FindByRates(double aIncomeTaxBracket, double aTaxRate) {
  for (TTaxBracketTier& line : FLines)
    if (line.HasRates(aIncomeTaxBracket, aTaxRate)) return &line;
  return nullptr;
}

void TPaymentTiers::Add(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome, Currency aTaxesPaid) {
  if (TTaxBracketTier* line = FindByRates(aIncomeTaxBracket, aTaxRate)) {
    line->SetAfterTaxIncome(line->AfterTaxIncome() + aAfterTaxIncome);
    line->SetTaxesPaid(line->TaxesPaid() + aTaxesPaid);
    return;
  }
  // The same rates (to the bit: a negative zero is kept as given) make the
  // same line; only the amounts differ.
  if (std::bit_cast<std::uint64_t>(aIncomeTaxBracket) != std::bit_cast<std::uint64_t>(FMadeBracket) ||
      std::bit_cast<std::uint64_t>(aTaxRate) != std::bit_cast<std::uint64_t>(FMadeRate)) {
    FMade = TTaxBracketTier(aIncomeTaxBracket, aTaxRate, Currency(), Currency());
    FMadeBracket = aIncomeTaxBracket;
    FMadeRate = aTaxRate;
  }
  TTaxBracketTier& line = FLines.emplace_back(FMade);
  line.SetAfterTaxIncome(aAfterTaxIncome);
  line.SetTaxesPaid(aTaxesPaid);
}

void TPaymentTiers::AddTiers(const TTaxBracketTiers& aTiers) {
  bool appended = false;
  for (const TTaxBracketTier* tier : aTiers) {
    if (TTaxBracketTier* line = FindByRates(tier->IncomeTaxBracket(), tier->TaxRate())) {
      line->AddValues(*tier);
    } else {
      FLines.push_back(*tier);
      appended = true;
    }
  }
  if (appended)
    StableSort(FLines.begin(), FLines.end(), [](const TTaxBracketTier& a, const TTaxBracketTier& b) {
      return a.IncomeTaxBracket() < b.IncomeTaxBracket();
    });
}

}  // namespace kivu
