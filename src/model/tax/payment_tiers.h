#pragma once
// The tax tiers of one payment while it is booked: the tax-wise loop fills
// them for every taxed payment and copies them into the period's entry, the
// period's account taxes and the year's payments. Plain lines in one block,
// emptied in one step: a list of owned lines made and emptied again for
// every payment cost more than taxing it.
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "model/tax/tax_bracket_tiers.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TPaymentTiers {
public:
  bool IsEmpty() const { return FLines.empty(); }
  int Count() const { return static_cast<int>(FLines.size()); }
  const TTaxBracketTier& operator[](int aIndex) const { return FLines[static_cast<size_t>(aIndex)]; }
  auto begin() const { return FLines.begin(); }
  auto end() const { return FLines.end(); }
  std::span<const TTaxBracketTier> Lines() const { return FLines; }

  void Clear() { FLines.clear(); }
  // The first line whose rates match within 0.0001, or null.
  const TTaxBracketTier* FindByRates(double aIncomeTaxBracket, double aTaxRate) const {
    for (const TTaxBracketTier& line : FLines)
      if (line.HasRates(aIncomeTaxBracket, aTaxRate)) return &line;
    return nullptr;
  }
  // As TTaxBracketTiers::Add: adds to the line with the same pair of rates,
  // or appends a new line. A payment's first line, of the rates of the line
  // made last, is appended inline: most taxed payments have one line, in
  // the bracket the payment before was taxed in.
  void Add(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome, Currency aTaxesPaid) {
    if (FLines.empty() && SameBits(aIncomeTaxBracket, FMadeBracket) && SameBits(aTaxRate, FMadeRate)) {
      AppendMade(aAfterTaxIncome, aTaxesPaid);
      return;
    }
    AddLine(aIncomeTaxBracket, aTaxRate, aAfterTaxIncome, aTaxesPaid);
  }
  // As TTaxBracketTiers::AddTiers: merges every line of aTiers and sorts by
  // withdrawal bracket when a new line was appended.
  void AddTiers(const TTaxBracketTiers& aTiers);

private:
  TTaxBracketTier* LineWithRates(double aIncomeTaxBracket, double aTaxRate);
  void AddLine(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome, Currency aTaxesPaid);
  // The same rates (to the bit: a negative zero is kept as given) make the
  // same line; only the amounts differ.
  static bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
  void AppendMade(Currency aAfterTaxIncome, Currency aTaxesPaid) {
    TTaxBracketTier& line = FLines.emplace_back(FMade);
    line.SetAfterTaxIncome(aAfterTaxIncome);
    line.SetTaxesPaid(aTaxesPaid);
  }

  std::vector<TTaxBracketTier> FLines;
  // The line last made new, without amounts, and the rates it was made
  // from: a year's payments are taxed in the same few brackets, and making
  // a line converts its bracket and works out both derived rates.
  TTaxBracketTier FMade{0, 0, Currency(), Currency()};
  double FMadeBracket = 0;
  double FMadeRate = 0;
};

}  // namespace kivu
