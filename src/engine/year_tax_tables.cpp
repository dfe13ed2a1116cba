#include "engine/year_tax_tables.h"

namespace kivu {

namespace {

bool SameTier(const TTaxTableTier& a, const TTaxTableTier& b) {
  return a.InverseTakeHome() == b.InverseTakeHome() && a.TakeHomePercent() == b.TakeHomePercent() &&
         a.Percent() == b.Percent() && a.EffectivePercent() == b.EffectivePercent() && a.Low() == b.Low() &&
         a.High() == b.High() && a.BaseTax() == b.BaseTax() && a.AfterTaxHigh() == b.AfterTaxHigh() &&
         a.AfterTaxLow() == b.AfterTaxLow() && a.BracketTax() == b.BracketTax() &&
         a.BracketIncome() == b.BracketIncome() && a.PreTaxIncome() == b.PreTaxIncome();
}

bool SameTiers(const TTaxTableTiers& a, const TTaxTableTiers& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (!SameTier(*a.Items(i), *b.Items(i))) return false;
  return true;
}

}  // namespace

void TYearTaxTables::Prepare(const TTaxTableTiers& aStart, const TRule& aRule) {
  if (FValid && FRule == aRule && SameTiers(FStart, aStart)) return;
  FValid = false;
  FStamp = TTaxTableTiers::NewContentStamp();
  FStart.Assign(aStart);
  FRule = aRule;
  FYears.resize(static_cast<size_t>(aRule.Count));
  TTaxTableTiers year(aStart);
  for (int i = 0; i < aRule.Count; ++i) {
    if (aRule.FirstYearNo + i == aRule.FactorYearNo) {
      // The scaled rates need every derived tier value computed again.
      year.AdjRates(aRule.FactorPercent, aRule.MaxRate);
      year.Configure();
    }
    std::unique_ptr<TTaxTableTiers>& kept = FYears[static_cast<size_t>(i)];
    if (!kept) kept = std::make_unique<TTaxTableTiers>();
    kept->Assign(year);
    year.InflateBrackets(aRule.Inflation);
  }
  FValid = true;
}

}  // namespace kivu
