#pragma once
// The tax tiers of one payment while it is booked: the tax-wise loop fills
// them for every taxed payment, and the period's entry, the period's account
// taxes and the year's payments all read them. Plain lines in one block,
// emptied in one step: a list of owned lines made and emptied again for
// every payment cost more than taxing it. The block may also keep the lines
// of the payments before (Keep): the year's payments hold their lines so,
// and the payment being booked is then the block's tail, read in place
// rather than copied.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/tax/tax_bracket_tiers.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireActTaxes;

class TPaymentTiers {
public:
  TPaymentTiers() = default;
  // The lists reading kept lines later point at this block: a copy would
  // be a block they never noted.
  TPaymentTiers(const TPaymentTiers&) = delete;
  TPaymentTiers& operator=(const TPaymentTiers&) = delete;
  // The lines move; the lists reading those of either block copy them first.
  TPaymentTiers(TPaymentTiers&& aOther) noexcept { MoveFrom(aOther); }
  TPaymentTiers& operator=(TPaymentTiers&& aOther) noexcept {
    if (this != &aOther) MoveFrom(aOther);
    return *this;
  }
  // Its readers copy the lines they read while the kept lines are still here.
  ~TPaymentTiers() {
    if (!FReaders.empty()) TellReaders();
  }

  // The payment's lines: those after the ones kept.
  bool IsEmpty() const { return FEnd == FFirst; }
  int Count() const { return static_cast<int>(FEnd - FFirst); }
  const TTaxBracketTier& operator[](int aIndex) const { return FLines[FFirst + static_cast<size_t>(aIndex)]; }
  const TTaxBracketTier* begin() const { return FLines.data() + FFirst; }
  const TTaxBracketTier* end() const { return FLines.data() + FEnd; }
  // By start and count: a span made from two ends divides their distance.
  std::span<const TTaxBracketTier> Lines() const { return {FLines.data() + FFirst, FEnd - FFirst}; }

  // Empties the payment's lines; the kept ones stay.
  void Clear() { FEnd = FFirst; }
  // The payment's lines join the kept ones, and the next payment starts
  // empty; the count of lines kept.
  int Keep() {
    FFirst = FEnd;
    return static_cast<int>(FFirst);
  }
  // Every line, kept or not, dropped; the lists that would read kept lines
  // later (AddReader) copy them first.
  void ClearAll() {
    if (!FReaders.empty()) [[unlikely]] TellReaders();
    FFirst = 0;
    FEnd = 0;
  }
  // The kept lines, in the order they were kept.
  std::span<const TTaxBracketTier> KeptLines() const { return {FLines.data(), FFirst}; }
  int KeptCount() const { return static_cast<int>(FFirst); }
  // aReader (a list of account taxes) reads kept lines later, until it
  // drops out (DropReader) or is told the lines go
  // (TRetireActTaxes::KeepNotedLines); its place among the readers.
  int AddReader(TRetireActTaxes* aReader) {
    FReaders.push_back(aReader);
    return static_cast<int>(FReaders.size()) - 1;
  }
  // The reader at aIndex gone: its place stays, empty, until the readers
  // are told (every month of a run joins once and leaves as it is made
  // new, and no other reader's place moves).
  void DropReader(int aIndex) { FReaders[static_cast<std::size_t>(aIndex)] = nullptr; }
  // The first line of the payment whose rates match within 0.0001, or null.
  const TTaxBracketTier* FindByRates(double aIncomeTaxBracket, double aTaxRate) const {
    for (const TTaxBracketTier& line : Lines())
      if (line.HasRates(aIncomeTaxBracket, aTaxRate)) return &line;
    return nullptr;
  }
  // As TTaxBracketTiers::Add: adds to the line with the same pair of rates,
  // or appends a new line. A payment's first line, of the rates of the line
  // made last, is appended inline: most taxed payments have one line, in
  // the bracket the payment before was taxed in. Inline wherever a payment
  // is taxed.
  [[gnu::always_inline]] void Add(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome,
                                  Currency aTaxesPaid) {
    if (IsEmpty() && SameBits(aIncomeTaxBracket, FMadeBracket) && SameBits(aTaxRate, FMadeRate)) {
      AppendMade(aAfterTaxIncome, aTaxesPaid);
      return;
    }
    AddLine(aIncomeTaxBracket, aTaxRate, aAfterTaxIncome, aTaxesPaid);
  }
  // As TTaxBracketTiers::AddTiers: merges every line of aTiers and sorts by
  // withdrawal bracket when a new line was appended.
  void AddTiers(const TTaxBracketTiers& aTiers);
  // Appends copies of aLines to the payment's lines, as they stand.
  void AppendLines(std::span<const TTaxBracketTier> aLines) {
    for (const TTaxBracketTier& line : aLines) Append(line);
  }

private:
  // Every reader copies the lines it reads (and drops out).
  [[gnu::noinline]] void TellReaders();
  void MoveFrom(TPaymentTiers& aOther) noexcept;
  TTaxBracketTier* LineWithRates(double aIncomeTaxBracket, double aTaxRate);
  void AddLine(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome, Currency aTaxesPaid);
  // The same rates (to the bit: a negative zero is kept as given) make the
  // same line; only the amounts differ.
  static bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
  // A line written over the next spare one, or appended past them (out of
  // line): the lines a block held before stay as spares, so that filling
  // it again is plain stores.
  [[gnu::always_inline]] TTaxBracketTier& Append(const TTaxBracketTier& aLine) {
    if (FEnd == FHeld) return AppendNew(aLine);
    TTaxBracketTier& line = FLines[FEnd++];
    line = aLine;
    return line;
  }
  [[gnu::noinline]] TTaxBracketTier& AppendNew(const TTaxBracketTier& aLine);
  [[gnu::always_inline]] void AppendMade(Currency aAfterTaxIncome, Currency aTaxesPaid) {
    TTaxBracketTier& line = Append(FMade);
    line.SetAfterTaxIncome(aAfterTaxIncome);
    line.SetTaxesPaid(aTaxesPaid);
  }

  // The lines in use are FLines[0, FEnd): those before FFirst kept, the
  // payment's after them; the lines past FEnd are spares.
  std::vector<TTaxBracketTier> FLines;
  std::size_t FFirst = 0;
  std::size_t FEnd = 0;
  // FLines.size(), kept where it grows (AppendNew): every line appended
  // asks for a spare one, and the vector's size is a division by the
  // line's size.
  std::size_t FHeld = 0;
  // The line last made new, without amounts, and the rates it was made
  // from: a year's payments are taxed in the same few brackets, and making
  // a line converts its bracket and works out both derived rates.
  TTaxBracketTier FMade{0, 0, Currency(), Currency()};
  double FMadeBracket = 0;
  double FMadeRate = 0;
  // The lists whose noted payments read kept lines here, and the places of
  // those gone (null).
  std::vector<TRetireActTaxes*> FReaders;
};

}  // namespace kivu
