#pragma once
// The tax-wise projection's calendar years: each year's tax brackets,
// salaries, income need before tax and the need still open in every
// bracket, the year's taxed income by bracket and the payments booked in
// the year. Every payment of the tax-wise loop is taxed through its year's
// item.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/income_need/custom_expense_items.h"
#include "model/income_need/income_need_record.h"
#include "model/model_enums.h"
#include "model/tax/bracket_incomes.h"
#include "model/tax/payment_tiers.h"
#include "model/tax/retire_tax_calc.h"
#include "model/tax/shortfall_brackets.h"
#include "model/tax/tax_bracket_tiers.h"
#include "model/tax/withdrawal_tiers.h"
#include "engine/year_payments.h"
#include "shared/double_list.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetireAccount;
struct TPaymentRoundings;
class TRetireAccountIncomes;
class TRetireActMgr;
class TRetireValuesTimePeriods;

class TAnnualTaxationItem {
public:
  TAnnualTaxationItem(int aYear, int aYearNo);
  ~TAnnualTaxationItem();
  TAnnualTaxationItem(const TAnnualTaxationItem&) = delete;
  TAnnualTaxationItem& operator=(const TAnnualTaxationItem&) = delete;

  // Back to a new item of the same year, keeping the storage of its lists.
  void Reset();
  // The month's custom expenses join the year's, and its client need plus
  // those expenses join the need. Inline: the set-up adds every month of a
  // run into its year, and most months hold no custom expenses.
  void AddMonth(const TRetireIncomeNeed& aPeriod) {
    FNeed += aPeriod.GetNeed(csClient);
    const TRetireCustomExpenseItems& expenses = aPeriod.CustomExpenses();
    if (!expenses.IsEmpty()) AddMonthExpenses(expenses);
  }
  void SetSalary(TClientSpouse aCS, Currency aSalary);
  Currency TotalSalary() const { return FBracketIncomes.TotalSaray(); }
  Currency GrossBracketIncome() const { return FBracketIncomes.GrossTaxBracketIncome(); }
  Currency GetGrossIncome() const { return FBracketIncomes.GrossIncome1(); }
  Currency GetNetIncome() const { return FBracketIncomes.NetIncome(); }
  Currency GetTotalTaxation() const { return FBracketIncomes.TotalTaxation(); }
  double MarginalBracket() const;
  Currency IncomeUnderBracket(double aBracket) const;

  // Splits the pre-tax need above the salaries by bracket; the shortfall
  // brackets start as a copy. Call after the need, salaries and tiers are set.
  void CalcNeedTiers();
  // Taxes aTaxable of aAccount's payment in aBracket, or spread over the
  // year's open brackets (and above the year's income what none holds);
  // aAfterTax grows by the net and aTiers takes the tiers used.
  void BookTax(const TRetireAccount& aAccount, Currency& aAfterTax, TPaymentTiers& aTiers, double aCapGainsRate,
               Currency aNonTaxable, Currency aTaxable, TShortfallBracket* aBracket);
  // BookTax inline, for the tax-wise loop's booking, which taxes every
  // payment (annual_taxation_items_book.h). With aKept, the roundings of a
  // payment spread over the open brackets go through the payer's kept ones.
  // The capital-gains rate by reference, read only for a capital-gains
  // payment: by value the caller loads it for every payment.
  void BookTaxInline(const TRetireAccount& aAccount, Currency& aAfterTax, TPaymentTiers& aTiers,
                     const double& aCapGainsRate, Currency aNonTaxable, Currency aTaxable,
                     TShortfallBracket* aBracket, TPaymentRoundings* aKept = nullptr);

  TDateTime FirstMonthDate() const { return FFirstMonthDate; }
  TDateTime LastMonthDate() const { return FLastMonthDate; }
  int Year() const { return FYear; }
  int YearNo() const { return FYearNo; }
  Currency Need() const { return FNeed; }
  void SetNeed(Currency aValue) { FNeed = aValue; }
  Currency PreTaxNeed() const { return FPreTaxNeed; }
  TRetireCustomExpenseItems& CustomExpenses() { return FCustomExpenses; }
  // Handed out for changes: the bounds noted from the table are forgotten,
  // and so is what the table holds.
  TRetireTaxCalc& TaxCalc() {
    FBoundsKnown = false;
    FTableStamp = 0;
    FTableKept = 0;
    return FTaxCalc;
  }
  // The year's table: a copy of aYear (of the year tables numbered
  // aYearStamp) with aDeduction added when above nothing. The tiers the last
  // Reset set aside are taken back whole when they are such a copy of the
  // same table and deduction; else the copy is made.
  void TakeYearTable(const TTaxTableTiers& aYear, std::uint64_t aYearStamp, Currency aDeduction);
  // A number naming what the table holds (a copy noted with it holds the
  // same tiers), or 0 when unknown.
  std::uint64_t TaxTableStamp() const { return FTableStamp; }
  const TRetireTaxCalc& TaxCalc() const { return FTaxCalc; }
  TRetireTaxBracketIncomes& BracketIncomes() { return FBracketIncomes; }
  const TRetireTaxBracketIncomes& BracketIncomes() const { return FBracketIncomes; }
  TRetireIncomeTaxTiers& NeedTiers() { return FNeedTiers; }
  const TRetireIncomeTaxTiers& NeedTiers() const { return FNeedTiers; }
  TShortfallBrackets& ShortfallBrackets() { return FShortfallBrackets; }
  const TShortfallBrackets& ShortfallBrackets() const { return FShortfallBrackets; }
  // Every payment booked in the year.
  TYearPayments& Payments() { return FPayments; }
  const TYearPayments& Payments() const { return FPayments; }
  // Every payment booked in the year, by account (a list of no manager),
  // made from the payments when asked for.
  const TRetireAccountIncomes& AccountIncomes() const;
  int StartIdx() const { return FStartIdx; }
  int EndIdx() const { return FEndIdx; }
  void SetIndexes(int aStartIdx, int aEndIdx) {
    FStartIdx = aStartIdx;
    FEndIdx = aEndIdx;
  }

private:
  // AddMonth's step for a month holding custom expenses.
  void AddMonthExpenses(const TRetireCustomExpenseItems& aExpenses);
  void RecordBracketIncome(double aRate, Currency aTaxable, Currency aTaxes, Currency aNet);
  // aTake of a payment's taxed part into open bracket aBracket: its
  // shortfall reduced, its tax (kept with aKept where given) recorded and
  // the after-tax part noted as a tier line. Inline in both spreads.
  void TakeInBracket(Currency& aAfterTax, TPaymentTiers& aTiers, TShortfallBracket& aBracket, Currency aTake,
                     TPaymentRoundings* aKept);
  // The table's bounds of the rate's tier, noted for the rate.
  void NoteBounds(double aRate);
  // BookTax's rarer cases, out of line: a capital-gains account, a payment
  // into a bracket, and the part of a payment above every open bracket.
  void BookCapitalGains(Currency& aAfterTax, TPaymentTiers& aTiers, double aCapGainsRate, Currency aNonTaxable,
                        Currency aTaxable, TShortfallBracket* aBracket);
  void BookInBracket(Currency& aAfterTax, TPaymentTiers& aTiers, Currency aNonTaxable, Currency aTaxable,
                     TShortfallBracket& aBracket);
  void BookAboveBrackets(Currency& aAfterTax, TPaymentTiers& aTiers, Currency aLeft);
  // BookTaxInline's spreads of a part no one bracket takes whole, out of
  // line so that the common booking inlined in the loop stays short: the
  // taxed part over the open brackets (from the lowest, or with aHigh from
  // the highest) and what none holds above them; the untaxed part over the
  // open brackets from aFrom down (those above it are closed). Parts of a
  // cent or more.
  [[gnu::noinline]] void SpreadTaxed(Currency& aAfterTax, TPaymentTiers& aTiers, Currency aTaxable, bool aHigh,
                                     TPaymentRoundings* aKept);
  [[gnu::noinline]] void SpreadUntaxed(Currency aNonTaxable, int aFrom, TPaymentRoundings* aKept);

  TDateTime FFirstMonthDate;
  TDateTime FLastMonthDate;
  std::int16_t FYear;
  std::int16_t FYearNo;
  Currency FNeed;
  TRetireCustomExpenseItems FCustomExpenses;
  Currency FPreTaxNeed;
  TRetireTaxCalc FTaxCalc;
  TRetireTaxBracketIncomes FBracketIncomes;
  TRetireIncomeTaxTiers FNeedTiers;
  TShortfallBrackets FShortfallBrackets;
  TYearPayments FPayments;
  mutable std::unique_ptr<TRetireAccountIncomes> FAccountIncomes;
  // The tiers of a payment's part above every open bracket, kept with
  // their lines for the next such part: filled anew each time.
  TTaxBracketTiers FAbove;
  // The two breakdowns that part's tiers are the difference of, their
  // lines' room kept from one such part to the next.
  TPaymentTiers FAboveTotal;
  TPaymentTiers FAboveBefore;
  // The bounds of the table's tier of the rate last recorded (to the bit):
  // a year's payments are taxed in the same few brackets, and the table
  // stays while they are booked. Forgotten whenever the table may change.
  std::uint64_t FBoundsRateBits = 0;
  Currency FBoundsLow;
  Currency FBoundsHigh;
  bool FBoundsKnown = false;
  int FStartIdx = 0;
  int FEndIdx = -1;
  // What TakeYearTable copied last: the year table, its tables' number and
  // the deduction, and the number of the copy (0 for none, or once the table
  // was handed out for changes), which the tiers set aside by Reset keep;
  // FTableStamp names what the table holds now.
  const TTaxTableTiers* FTableSource = nullptr;
  std::uint64_t FTableSourceStamp = 0;
  Currency FTableDeduction;
  std::uint64_t FTableKept = 0;
  std::uint64_t FTableStamp = 0;
};

class TAnnualTaxationItems : public TOwnedList<TAnnualTaxationItem> {
public:
  explicit TAnnualTaxationItems(TRetireActMgr* aActMgr);
  ~TAnnualTaxationItems();

  // One item per year from aFirstYear to aLastYear, numbered from the
  // first retirement year. The items of the same years are reset in place,
  // so a recompute of the same household makes no new ones.
  void Rebuild(int aFirstYear, int aLastYear);
  TAnnualTaxationItem* ItemByYear(int aYear) const;
  Currency GetTotalGrossIncome() const;
  Currency GetTotalNetIncome() const;
  Currency GetTotalTaxation() const;
  // Empties the lists collected over the years.
  void ClearCollected();
  // A year's need-tier and bracket-income rates and shortfall brackets join
  // the collected lists.
  void CollectYear(const TAnnualTaxationItem& aItem);
  // Both rate lists in ascending order, once every year is collected.
  void SortRates();
  // Each year's tax-table tiers into the period of that year.
  void CopyTaxTiersToPeriods(TRetireValuesTimePeriods& aPeriods) const;

  // Every payment of every year (a list on the manager, its rate lists in
  // ascending order) and every tax tier booked in any year, both made from
  // the years' payments when asked for.
  const TRetireAccountIncomes& AccountIncomes() const;
  const TTaxBracketTiers& TaxTiers() const;
  const TDoubleList& NeedBracketRates() const { return FNeedBracketRates; }
  const TDoubleList& IncomeBracketRates() const { return FIncomeBracketRates; }
  TShortfallBrackets& ShortfallBrackets() { return FShortfallBrackets; }
  const TShortfallBrackets& ShortfallBrackets() const { return FShortfallBrackets; }
  TRetireActMgr* ActMgr() const { return FActMgr; }

private:
  TDoubleList FNeedBracketRates;
  TDoubleList FIncomeBracketRates;
  TShortfallBrackets FShortfallBrackets;
  TRetireActMgr* FActMgr;
  mutable std::unique_ptr<TRetireAccountIncomes> FAccountIncomes;
  mutable TTaxBracketTiers FTaxTiers;
};

}  // namespace kivu
