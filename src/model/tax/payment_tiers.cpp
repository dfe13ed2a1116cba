#include "model/tax/payment_tiers.h"

#include <utility>

#include "model/tax/retire_act_tax.h"
#include "shared/stable_sort.h"

namespace kivu {

void TPaymentTiers::TellReaders() {
  // Each reader drops out as it copies its lines (its place emptied).
  for (TRetireActTaxes* reader : FReaders)
    if (reader) reader->KeepNotedLines();
  FReaders.clear();
}

void TPaymentTiers::MoveFrom(TPaymentTiers& aOther) noexcept {
  if (!FReaders.empty()) TellReaders();
  if (!aOther.FReaders.empty()) aOther.TellReaders();
  FLines = std::move(aOther.FLines);
  FFirst = std::exchange(aOther.FFirst, 0);
  FEnd = std::exchange(aOther.FEnd, 0);
  FHeld = FLines.size();
  aOther.FLines.clear();
  aOther.FHeld = 0;
  FMade = aOther.FMade;
  FMadeBracket = aOther.FMadeBracket;
  FMadeRate = aOther.FMadeRate;
}

TTaxBracketTier* TPaymentTiers::LineWithRates(double aIncomeTaxBracket, double aTaxRate) {
  return const_cast<TTaxBracketTier*>(std::as_const(*this).FindByRates(aIncomeTaxBracket, aTaxRate));
}

void TPaymentTiers::AddLine(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome,
                           Currency aTaxesPaid) {
  if (TTaxBracketTier* line = LineWithRates(aIncomeTaxBracket, aTaxRate)) {
    line->SetAfterTaxIncome(line->AfterTaxIncome() + aAfterTaxIncome);
    line->SetTaxesPaid(line->TaxesPaid() + aTaxesPaid);
    return;
  }
  if (!SameBits(aIncomeTaxBracket, FMadeBracket) || !SameBits(aTaxRate, FMadeRate)) {
    FMade = TTaxBracketTier(aIncomeTaxBracket, aTaxRate, Currency(), Currency());
    FMadeBracket = aIncomeTaxBracket;
    FMadeRate = aTaxRate;
  }
  AppendMade(aAfterTaxIncome, aTaxesPaid);
}

void TPaymentTiers::AddTiers(const TTaxBracketTiers& aTiers) {
  bool appended = false;
  for (const TTaxBracketTier* tier : aTiers) {
    if (TTaxBracketTier* line = LineWithRates(tier->IncomeTaxBracket(), tier->TaxRate())) {
      line->AddValues(*tier);
    } else {
      Append(*tier);
      appended = true;
    }
  }
  // The payment's lines alone are sorted; the kept ones stay as they were.
  if (appended)
    StableSort(FLines.begin() + static_cast<std::ptrdiff_t>(FFirst), FLines.begin() + static_cast<std::ptrdiff_t>(FEnd),
               [](const TTaxBracketTier& a, const TTaxBracketTier& b) {
                 return a.IncomeTaxBracket() < b.IncomeTaxBracket();
               });
}

TTaxBracketTier& TPaymentTiers::AppendNew(const TTaxBracketTier& aLine) {
  FLines.push_back(aLine);
  FHeld = FLines.size();
  ++FEnd;
  return FLines.back();
}

}  // namespace kivu
