#pragma once
// A bracket breakdown: per (withdrawal bracket, tax rate) pair, the after-tax
// income and the tax of the income drawn. The projection sums these lists
// over months and accounts; the taxation result pages show them.
#include <cstdint>
#include <memory>
#include <span>

#include "shared/recycling_owned_list.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TTaxBracketTier {
public:
  TTaxBracketTier(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome, Currency aTaxesPaid);
  // A line of the bracket as it stands (four decimals) and the rate: the
  // same line as the one these were read from, as the derived rates follow
  // from the rate alone.
  static TTaxBracketTier FromParts(Currency aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome,
                                   Currency aTaxesPaid) {
    TTaxBracketTier line(0, aTaxRate, aAfterTaxIncome, aTaxesPaid);
    line.FIncomeTaxBracket = aIncomeTaxBracket;
    return line;
  }

  double TaxRate() const { return FTaxRate1; }
  void SetTaxRate(double aValue);
  double TaxRateEffective() const { return FTaxRateEffective; }
  double TaxRateInverse() const { return FTaxRateInverse; }
  Currency AfterTaxIncome() const { return FAfterTaxIncome; }
  void SetAfterTaxIncome(Currency aValue) { FAfterTaxIncome = aValue; }
  Currency TaxesPaid() const { return FTaxesPaid; }
  void SetTaxesPaid(Currency aValue) { FTaxesPaid = aValue; }
  // The bracket being filled when the income was drawn (four decimals).
  double IncomeTaxBracket() const { return FIncomeTaxBracket.ToDouble(); }
  Currency IncomeTaxBracketAmount() const { return FIncomeTaxBracket; }
  Currency PreTaxIncome() const { return FAfterTaxIncome + FTaxesPaid; }

  // True when both rates match within 0.0001.
  bool HasRates(double aIncomeTaxBracket, double aTaxRate) const;
  // HasRates of aItem's rates, told apart first by the brackets in their
  // four-decimal form: two more than a unit of the last decimal apart, they
  // are beyond the tolerance, and most lines a merge passes over are.
  bool HasRatesOf(const TTaxBracketTier& aItem) const {
    const std::int64_t apart = FIncomeTaxBracket.Raw() - aItem.FIncomeTaxBracket.Raw();
    return apart >= -2 && apart <= 2 && HasRates(aItem.IncomeTaxBracket(), aItem.TaxRate());
  }
  // True when both rates are exactly aItem's.
  bool SameRatesAs(const TTaxBracketTier& aItem) const {
    return FIncomeTaxBracket == aItem.FIncomeTaxBracket && FTaxRate1 == aItem.FTaxRate1;
  }
  void AddValues(const TTaxBracketTier& aItem) {
    FAfterTaxIncome += aItem.FAfterTaxIncome;
    FTaxesPaid += aItem.FTaxesPaid;
  }
  void Assign(const TTaxBracketTier& aItem);
  // Assign inline, field by field: where a booking lays the copy out among
  // its rarer steps the compiler made the whole-object copy a string move,
  // a dozen steps and more for six fields.
  void CopyFields(const TTaxBracketTier& aItem) {
    FTaxRate1 = aItem.FTaxRate1;
    FTaxRateEffective = aItem.FTaxRateEffective;
    FTaxRateInverse = aItem.FTaxRateInverse;
    FAfterTaxIncome = aItem.FAfterTaxIncome;
    FTaxesPaid = aItem.FTaxesPaid;
    FIncomeTaxBracket = aItem.FIncomeTaxBracket;
  }
  // Taxes × aMultiplier rounded to the cent; the after-tax income stays.
  void AvgTaxes(double aMultiplier);

private:
  double FTaxRate1 = 0;
  double FTaxRateEffective = 1;
  double FTaxRateInverse = 1;
  Currency FAfterTaxIncome;
  Currency FTaxesPaid;
  Currency FIncomeTaxBracket;
};

// CopyFields copies the six fields: a field added must be copied there too.
static_assert(sizeof(TTaxBracketTier) == 6 * sizeof(double));

class TTaxBracketTiers : public TRecyclingOwnedList<TTaxBracketTier> {
public:
  TTaxBracketTiers() = default;
  TTaxBracketTiers(const TTaxBracketTiers& aTiers) : TRecyclingOwnedList() { Assign(aTiers); }
  TTaxBracketTiers& operator=(const TTaxBracketTiers& aTiers) {
    if (this != &aTiers) Assign(aTiers);
    return *this;
  }

  // Adds to the line with the same pair of rates, or appends a new line.
  TTaxBracketTier* Add(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome, Currency aTaxesPaid);
  // Appends a line; its index.
  int Add(std::unique_ptr<TTaxBracketTier> aItem);
  // Merges every line of aTiers; sorts when a new line was appended. False
  // when a line went into one whose rates are only within the tolerance of
  // its own: a sum of such lists can then merge otherwise than its parts.
  bool AddTiers(const TTaxBracketTiers& aTiers);
  // AddTiers, with a single line merged inline into the first line within
  // the tolerance of its rates when that line has exactly its rates: a
  // roll-up merges every month's lines of every taxed entry, mostly one line
  // into the line of its rates. An account's bracket moves up over a year,
  // so that line is often not the first of the year's list, and a line of
  // a bracket the list lacks is put in its place out of line without the
  // general merge's second search and whole sort.
  bool MergeTiers(const TTaxBracketTiers& aTiers) {
    if (aTiers.FItems.size() == 1) {
      const TTaxBracketTier& line = *aTiers.FItems.front();
      for (const auto& into : FItems) {
        if (into->SameRatesAs(line)) {
          into->AddValues(line);
          return true;
        }
        // A line only near its rates comes first: AddTiers merges into it.
        if (into->HasRatesOf(line)) return AddTiers(aTiers);
      }
      // No line within the tolerance of its rates: AddTiers would append it.
      AppendUnmatched(line);
      return true;
    }
    return AddTiers(aTiers);
  }
  void AddTiers(double aWithdrawalRate, double aTaxRate, Currency aAfterTaxIncome, Currency aTaxation);
  // AddTiers for lines held outside a list (a payment's tiers).
  void AddLines(std::span<const TTaxBracketTier> aLines);
  // Clear followed by AddLines. Inline for one line over one kept line, as
  // a new entry mostly takes a payment's single line over the one it held
  // (forced: the compiler had left it a call in the bookings).
  [[gnu::always_inline]] void ReplaceLines(std::span<const TTaxBracketTier> aLines) {
    if (aLines.size() == 1 && FItems.size() == 1) {
      FItems.front()->CopyFields(aLines.front());
      return;
    }
    ReplaceAllLines(aLines);
  }
  void Assign(const TTaxBracketTiers& aTiers);
  void Assign(Currency aDeduct, const TTaxBracketTiers& aTiers);
  // Assign followed by AvgTaxes: a list of as many lines as the copy, of
  // brackets rising apart, has each written over with its taxes averaged
  // in one walk (an average month's copy of its year mostly does).
  void AssignAveraged(const TTaxBracketTiers& aTiers, double aMultiplier);
  // Ascending by withdrawal bracket.
  void Sort();

  TTaxBracketTier* FindByRates(double aIncomeTaxBracket, double aTaxRate) const;
  // Each line's bracket is above the one before it.
  bool BracketsAscend() const;
  void AvgTaxes(double aMultiplier);
  Currency TaxesPaid() const;
  double HighRate() const;
  Currency IncomeByWithdrawalRate(double aTaxBracket) const;
  Currency IncomeByIncomeTaxBracket(double aTaxBracket) const;
  Currency IncomeByIncomeTaxRate(double aTaxRate) const;
  // Taxes of the lines taxed at aTaxBracket.
  double TaxesPaidByIncomeTaxBracket(double aTaxBracket) const;
  Currency AfterTaxIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const;
  Currency TaxableIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const;
  Currency TaxesPaidByBrackets(double aWithdrawalBracket, double aTaxedBracket) const;

private:
  void ReplaceAllLines(std::span<const TTaxBracketTier> aLines);
  // AddTiers of a list of the one line aLine, none of whose lines has its
  // rates: a copy appended and the lines sorted, the copy moved back past
  // the lines of a higher bracket alone where they were in order already.
  void AppendUnmatched(const TTaxBracketTier& aLine);
  // Merges one line; true when it had to be appended.
  bool Merge(double aIncomeTaxBracket, double aTaxRate, Currency aAfterTaxIncome, Currency aTaxesPaid);
  // How MergeLine took a line in.
  enum class TMerged { SameRates, Appended, NearRates };
  // Merges aLine with aAfterTaxIncome for its after-tax income.
  TMerged MergeLine(const TTaxBracketTier& aLine, Currency aAfterTaxIncome);
  // Each line's bracket is above the one before it by more than the
  // tolerance (so the lines a list is kept in mostly are).
  static bool BracketsRiseApart(const TTaxBracketTiers& aTiers);
  // BracketsRiseApart of the lines from aFirst to aLast, in that order.
  template <class It>
  static bool LinesRiseApart(It aFirst, It aLast);
};

}  // namespace kivu
