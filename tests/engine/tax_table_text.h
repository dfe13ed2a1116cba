#pragma once
// A table's tiers as text, every field of every tier in order and the rates
// to the last bit, for tests comparing two tables.
#include <cstdio>
#include <string>

#include "model/tax/tax_table_tiers.h"

namespace kivu::test {

inline std::string TableText(const TTaxTableTiers& aTiers) {
  std::string text;
  for (const TTaxTableTier* t : aTiers) {
    char rates[160];
    std::snprintf(rates, sizeof rates, "%a %a %a %a ", t->Percent(), t->EffectivePercent(), t->TakeHomePercent(),
                  t->InverseTakeHome());
    text += rates;
    for (const Currency c : {t->Low(), t->High(), t->BaseTax(), t->AfterTaxLow(), t->AfterTaxHigh(), t->PreTaxIncome(),
                             t->BracketTax(), t->BracketIncome()})
      text += std::to_string(c.Raw()) + " ";
    text += "\n";
  }
  return text;
}

}  // namespace kivu::test
