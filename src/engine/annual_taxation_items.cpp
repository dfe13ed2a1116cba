#include "engine/annual_taxation_items.h"

#include <algorithm>
#include <bit>

#include "engine/annual_taxation_items_book.h"
#include "engine/retire_account_income.h"
#include "engine/retire_values_time_period.h"
#include "engine/retire_values_time_periods.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/income_need/income_need_record.h"
#include "model/tax/tax_rounding.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {
Currency Cents(double aValue) { return tax_detail::RoundToCents(aValue); }
}  // namespace

TAnnualTaxationItem::TAnnualTaxationItem(int aYear, int aYearNo)
    : FFirstMonthDate(EncodeDate(aYear, 1, 31)),
      FLastMonthDate(EncodeDate(aYear, 12, 31)),
      FYear(static_cast<std::int16_t>(aYear)),
      FYearNo(static_cast<std::int16_t>(aYearNo)) {}

TAnnualTaxationItem::~TAnnualTaxationItem() = default;

void TAnnualTaxationItem::Reset() {
  FNeed = Currency();
  FPreTaxNeed = Currency();
  FCustomExpenses.Clear();
  // The tiers wait, as TakeYearTable last left them, for the next one.
  FTaxCalc.TaxTableTiers().Clear();
  FTableStamp = 0;
  FBoundsKnown = false;
  FBracketIncomes.Clear();
  FNeedTiers.Clear();
  FShortfallBrackets.Clear();
  FPayments.Clear();
  FStartIdx = 0;
  FEndIdx = -1;
}

const TRetireAccountIncomes& TAnnualTaxationItem::AccountIncomes() const {
  if (!FAccountIncomes) FAccountIncomes = std::make_unique<TRetireAccountIncomes>();
  FAccountIncomes->Clear();
  FPayments.BookInto(*FAccountIncomes);
  return *FAccountIncomes;
}

void TAnnualTaxationItem::TakeYearTable(const TTaxTableTiers& aYear, std::uint64_t aYearStamp, Currency aDeduction) {
  FBoundsKnown = false;
  TTaxTableTiers& tiers = FTaxCalc.TaxTableTiers();
  // Only Reset, TaxCalc and this write the table: tiers set aside since the
  // copy was noted are that copy, and the same copy again is the same tiers
  // (a deduction's Configure reads the tiers alone).
  if (FTableKept != 0 && FTableSource == &aYear && FTableSourceStamp == aYearStamp && FTableDeduction == aDeduction &&
      tiers.TakeBackLastCleared()) {
    FTableStamp = FTableKept;
    return;
  }
  tiers.Assign(aYear);
  if (aDeduction > Currency()) tiers.AddDeduction(aDeduction);
  FTableSource = &aYear;
  FTableSourceStamp = aYearStamp;
  FTableDeduction = aDeduction;
  // An empty table sets nothing aside when next emptied: no copy is noted.
  FTableKept = tiers.IsEmpty() ? 0 : TTaxTableTiers::NewContentStamp();
  FTableStamp = FTableKept;
}

void TAnnualTaxationItem::AddMonthExpenses(const TRetireCustomExpenseItems& aExpenses) {
  FCustomExpenses.Add(aExpenses);
  FNeed += aExpenses.TotalExpense();
}

void TAnnualTaxationItem::SetSalary(TClientSpouse aCS, Currency aSalary) {
  FBracketIncomes.SetSalary(aCS, aSalary, FTaxCalc);
}

double TAnnualTaxationItem::MarginalBracket() const {
  double bracket;
  Currency low, high;
  FTaxCalc.GetMarginalTaxBracket(GrossBracketIncome(), bracket, low, high);
  return bracket;
}

Currency TAnnualTaxationItem::IncomeUnderBracket(double aBracket) const {
  return FTaxCalc.GetIncomeUnderBracket(GrossBracketIncome(), aBracket);
}

void TAnnualTaxationItem::CalcNeedTiers() {
  FNeedTiers.Clear();
  const Currency salary = TotalSalary();
  const Currency taxed = FCustomExpenses.GetExpense(cettTaxed);
  const Currency untaxed = FCustomExpenses.GetExpense(cettNotTaxed);
  const Currency gross = FTaxCalc.GetPreTaxIncomeNeeded(FNeed + taxed, salary);
  FPreTaxNeed = gross - salary + untaxed;
  const Currency total = salary + FPreTaxNeed;
  for (const TTaxTableTier* tier : FTaxCalc.TaxTableTiers()) {
    const bool open = tier->IsUnbounded();
    // Tiers the salaries already fill, and tiers above the total.
    if (!open && salary > tier->High()) continue;
    if (total < tier->Low()) continue;
    const Currency top = !open && tier->High() > Currency() ? std::min(total, tier->High()) : total;
    const Currency bottom = std::max(salary, tier->Low());
    // Add's own step, inline: a year lists two or three tiers.
    FNeedTiers.AppendNew(tier->Percent(), top - bottom);
    if (open || total <= tier->High()) break;
  }
  FNeedTiers.Sort();
  FShortfallBrackets.Assign(FNeedTiers);
}

void TAnnualTaxationItem::BookTax(const TRetireAccount& aAccount, Currency& aAfterTax, TPaymentTiers& aTiers,
                                  double aCapGainsRate, Currency aNonTaxable, Currency aTaxable,
                                  TShortfallBracket* aBracket) {
  BookTaxInline(aAccount, aAfterTax, aTiers, aCapGainsRate, aNonTaxable, aTaxable, aBracket);
}

void TAnnualTaxationItem::NoteBounds(double aRate) {
  FTaxCalc.GetBracketIncomeByRate(aRate, FBoundsLow, FBoundsHigh);
  FBoundsRateBits = std::bit_cast<std::uint64_t>(aRate);
  FBoundsKnown = true;
}

void TAnnualTaxationItem::BookCapitalGains(Currency& aAfterTax, TPaymentTiers& aTiers, double aCapGainsRate,
                                           Currency aNonTaxable, Currency aTaxable, TShortfallBracket* aBracket) {
  if (aNonTaxable > Currency()) FBracketIncomes.AddNonTaxableIncome(aNonTaxable);
  if (aTaxable > Currency()) {
    const Currency taxes = Cents(aTaxable.ToDouble() * aCapGainsRate);
    const Currency net = aTaxable - taxes;
    aAfterTax += net;
    FBracketIncomes.AddCapitalGainsIncome(aCapGainsRate * 100, aTaxable, taxes, net);
    aTiers.Add(0, aCapGainsRate * 100, net, taxes);
    if (aBracket) aBracket->ReduceAfterTaxShortfall(net);
  }
  if (aNonTaxable > Currency() && aBracket) aBracket->ReduceAfterTaxShortfall(aNonTaxable);
}

void TAnnualTaxationItem::BookInBracket(Currency& aAfterTax, TPaymentTiers& aTiers, Currency aNonTaxable,
                                        Currency aTaxable, TShortfallBracket& aBracket) {
  if (aNonTaxable > Currency()) FBracketIncomes.AddNonTaxableIncome(aNonTaxable);
  if (aTaxable > Currency()) {
    const Currency taxes = Cents(aTaxable.ToDouble() * aBracket.EffectiveBracket());
    const Currency net = aTaxable - taxes;
    RecordBracketIncome(aBracket.Bracket(), aTaxable, taxes, net);
    aAfterTax += net;
    aTiers.Add(aBracket.Bracket(), aBracket.Bracket(), net, taxes);
    aBracket.ReducePreTaxShortfall(aTaxable);
  }
  if (aNonTaxable > Currency()) aBracket.ReduceAfterTaxShortfall(aNonTaxable);
}

void TAnnualTaxationItem::SpreadTaxed(Currency& aAfterTax, TPaymentTiers& aTiers, Currency aTaxable, bool aHigh,
                                      TPaymentRoundings* aKept) {
  const Currency cent = Currency::FromRaw(Currency::kScale / 100);
  const std::span<const std::unique_ptr<TShortfallBracket>> brackets = FShortfallBrackets.Slots();
  const int n = static_cast<int>(brackets.size());
  Currency left = aTaxable;
  for (int k = 0; k < n && left >= cent; ++k) {
    TShortfallBracket& b = *brackets[static_cast<size_t>(aHigh ? n - 1 - k : k)];
    if (b.PreTaxShortfall() <= Currency()) continue;
    const Currency take = std::min(left, b.PreTaxShortfall());
    TakeInBracket(aAfterTax, aTiers, b, take, aKept);
    left = take == left ? Currency() : tax_detail::WholeCents(left - take);
  }
  if (left >= cent) BookAboveBrackets(aAfterTax, aTiers, left);
}

void TAnnualTaxationItem::SpreadUntaxed(Currency aNonTaxable, int aFrom, TPaymentRoundings* aKept) {
  const Currency cent = Currency::FromRaw(Currency::kScale / 100);
  const std::span<const std::unique_ptr<TShortfallBracket>> brackets = FShortfallBrackets.Slots();
  Currency left = aNonTaxable;
  for (int k = aFrom; k >= 0 && left >= cent; --k) {
    TShortfallBracket& b = *brackets[static_cast<size_t>(k)];
    // A closed bracket nets nothing; its after-tax figure is not worked out.
    if (b.PreTaxShortfall() <= Currency()) continue;
    const Currency take = b.AfterTaxShortfallCovers(left) ? left : std::min(left, b.AfterTaxShortfall());
    if (take <= Currency()) continue;
    if (aKept)
      b.ReduceAfterTaxShortfall(take, aKept->UntaxedReduction);
    else
      b.ReduceAfterTaxShortfall(take);
    left -= take;
  }
}

void TAnnualTaxationItem::BookAboveBrackets(Currency& aAfterTax, TPaymentTiers& aTiers, Currency aLeft) {
  // What no open bracket holds is taxed above the year's income.
  const Currency base = GrossBracketIncome();
  TTaxBracketTiers& above = FAbove;
  const Currency net = FTaxCalc.CalcIncrementalAfterTaxIncome(base + aLeft, base, above, FAboveTotal, FAboveBefore);
  for (const TTaxBracketTier* t : above)
    RecordBracketIncome(t->TaxRate(), t->PreTaxIncome(), t->TaxesPaid(), t->AfterTaxIncome());
  aAfterTax += net;
  aTiers.AddTiers(above);
}

// ---- The years ----

TAnnualTaxationItems::TAnnualTaxationItems(TRetireActMgr* aActMgr) : FActMgr(aActMgr) {
  FNeedBracketRates.SetDuplicates(dupIgnore);
  FIncomeBracketRates.SetDuplicates(dupIgnore);
}

TAnnualTaxationItems::~TAnnualTaxationItems() = default;

void TAnnualTaxationItems::Rebuild(int aFirstYear, int aLastYear) {
  const int first = FActMgr ? FActMgr->FirstRetireYear() : aFirstYear;
  const bool same = !IsEmpty() && Items(0)->Year() == aFirstYear && Count() == aLastYear - aFirstYear + 1 &&
                    Items(0)->YearNo() == aFirstYear - first + 1;
  if (same) {
    for (TAnnualTaxationItem* item : *this) item->Reset();
    return;
  }
  Clear();
  for (int y = aFirstYear; y <= aLastYear; ++y) AddNew(y, y - first + 1);
}

TAnnualTaxationItem* TAnnualTaxationItems::ItemByYear(int aYear) const {
  for (TAnnualTaxationItem* item : *this)
    if (item->Year() == aYear) return item;
  return nullptr;
}

Currency TAnnualTaxationItems::GetTotalGrossIncome() const {
  Currency total;
  for (const TAnnualTaxationItem* item : *this) total += item->GetGrossIncome();
  return total;
}

Currency TAnnualTaxationItems::GetTotalNetIncome() const {
  Currency total;
  for (const TAnnualTaxationItem* item : *this) total += item->GetNetIncome();
  return total;
}

Currency TAnnualTaxationItems::GetTotalTaxation() const {
  Currency total;
  for (const TAnnualTaxationItem* item : *this) total += item->GetTotalTaxation();
  return total;
}

void TAnnualTaxationItems::ClearCollected() {
  FNeedBracketRates.Clear();
  FIncomeBracketRates.Clear();
  FShortfallBrackets.Clear();
}

void TAnnualTaxationItems::CollectYear(const TAnnualTaxationItem& aItem) {
  FShortfallBrackets.Add(aItem.ShortfallBrackets());
  for (const TRetireIncomeTaxTier* tier : aItem.NeedTiers()) FNeedBracketRates.Add(tier->WithdrawalBracket());
  for (const TRetireTaxBracketIncome* income : aItem.BracketIncomes())
    if (income->BracketType() == tbicBracketIncome) FIncomeBracketRates.Add(income->TaxRate());
}

void TAnnualTaxationItems::SortRates() {
  FNeedBracketRates.Sort();
  FIncomeBracketRates.Sort();
}

const TRetireAccountIncomes& TAnnualTaxationItems::AccountIncomes() const {
  if (!FAccountIncomes) FAccountIncomes = std::make_unique<TRetireAccountIncomes>(FActMgr);
  FAccountIncomes->Clear();
  for (const TAnnualTaxationItem* item : *this) item->Payments().BookInto(*FAccountIncomes);
  FAccountIncomes->TaxRates().Sort();
  FAccountIncomes->WithdrawalRates().Sort();
  return *FAccountIncomes;
}

const TTaxBracketTiers& TAnnualTaxationItems::TaxTiers() const {
  FTaxTiers.Clear();
  for (const TAnnualTaxationItem* item : *this) item->Payments().AddTiersTo(FTaxTiers);
  return FTaxTiers;
}

void TAnnualTaxationItems::CopyTaxTiersToPeriods(TRetireValuesTimePeriods& aPeriods) const {
  for (const TAnnualTaxationItem* item : *this)
    if (TRetireValuesTimePeriod* period = aPeriods.ByYear(item->Year()))
      period->TakeTaxTiers(item->TaxCalc().TaxTableTiers(), item->TaxTableStamp());
}

}  // namespace kivu
