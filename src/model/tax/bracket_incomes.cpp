#include "model/tax/bracket_incomes.h"

#include <bit>

#include "model/tax/retire_tax_calc.h"
#include "model/tax/tax_rounding.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

using tax_detail::SameRate;

namespace {

TTaxBracetIncomeType SalaryKind(TClientSpouse aCS) {
  return aCS == csSpouse ? tbicSalarySpouse : tbicSalaryClient;
}

}  // namespace

Currency TRetireTaxBracketIncome::GrossIncome() const {
  return FBracketType == tbicNonTaxable ? FAfterTaxIncome : FTaxableIncome;
}

TRetireTaxBracketIncome* TRetireTaxBracketIncomes::ListedItem(TTaxBracetIncomeType aType, double aTaxRate) const {
  for (const auto& item : FItems)
    if (item->BracketType() == aType && SameRate(item->TaxRate(), aTaxRate)) return item.get();
  return nullptr;
}

TRetireTaxBracketIncome& TRetireTaxBracketIncomes::NoteItemFor(TTaxBracetIncomeType aType, double aTaxRate) {
  const auto kind = static_cast<size_t>(aType);
  const bool noted = kind < FLast.size();
  // A kind with no item noted since the list was emptied has none listed,
  // as every item of it is appended here and noted: its first item is
  // appended without the search (a year's first ask of each kind, most of
  // the calls). The one append keeps the list's append inline.
  TRetireTaxBracketIncome* item = !noted || FLast[kind].Item ? ListedItem(aType, aTaxRate) : nullptr;
  if (!item) item = AppendNew(aType, aTaxRate);
  // The same question has the same answer until the list is emptied: the
  // items before the one found stay as they are.
  if (noted) FLast[kind] = {item, std::bit_cast<std::uint64_t>(aTaxRate)};
  return *item;
}

void TRetireTaxBracketIncomes::AddCapitalGainsIncome(double aTaxRate, Currency aTaxableIncome, Currency aTaxesPaid,
                                                     Currency aAfterTaxIncome) {
  ItemFor(tbicCapGains, aTaxRate).AddAmounts(aTaxableIncome, aTaxesPaid, aAfterTaxIncome);
}

void TRetireTaxBracketIncomes::SetSalary(TClientSpouse aCS, Currency aSalary, const TRetireTaxCalc& aTaxInfo) {
  const Currency afterTax = aTaxInfo.GetAfterTaxIncome(aSalary);
  TRetireTaxBracketIncome& item = ItemFor(SalaryKind(aCS), 0);
  item.SetTaxableIncome(aSalary);
  item.SetAfterTaxIncome(afterTax);
  item.SetTaxesPaid(aSalary - afterTax);
}

Currency TRetireTaxBracketIncomes::GetSalary(TClientSpouse aCS) const {
  const TRetireTaxBracketIncome* item = GetItemByType(SalaryKind(aCS));
  return item ? item->TaxableIncome() : Currency();
}

TRetireTaxBracketIncome* TRetireTaxBracketIncomes::GetItemByType(TTaxBracetIncomeType aType) const {
  for (const auto& item : FItems)
    if (item->BracketType() == aType) return item.get();
  return nullptr;
}

template <class F>
Currency TRetireTaxBracketIncomes::Sum(F aSelect) const {
  Currency total;
  for (const auto& item : FItems) total += aSelect(*item);
  return total;
}

Currency TRetireTaxBracketIncomes::NonTaxableIncome() const {
  return Sum([](const TRetireTaxBracketIncome& i) {
    return i.BracketType() == tbicNonTaxable ? i.AfterTaxIncome() : Currency();
  });
}

Currency TRetireTaxBracketIncomes::CapGainsAfterTaxIncome() const {
  return Sum([](const TRetireTaxBracketIncome& i) {
    return i.BracketType() == tbicCapGains ? i.AfterTaxIncome() : Currency();
  });
}

Currency TRetireTaxBracketIncomes::GrossCapGainsIncome() const {
  return Sum([](const TRetireTaxBracketIncome& i) {
    return i.BracketType() == tbicCapGains ? i.TaxableIncome() : Currency();
  });
}

Currency TRetireTaxBracketIncomes::TotalSaray() const { return GetSalary(csClient) + GetSalary(csSpouse); }

Currency TRetireTaxBracketIncomes::GrossTaxBracketIncome() const {
  return TotalSaray() + Sum([](const TRetireTaxBracketIncome& i) {
           return i.BracketType() == tbicBracketIncome ? i.TaxableIncome() : Currency();
         });
}

Currency TRetireTaxBracketIncomes::GrossIncome1() const {
  return Sum([](const TRetireTaxBracketIncome& i) { return i.GrossIncome(); });
}

Currency TRetireTaxBracketIncomes::TotalTaxation() const {
  return Sum([](const TRetireTaxBracketIncome& i) { return i.TaxesPaid(); });
}

Currency TRetireTaxBracketIncomes::AfterTaxIncome() const {
  return Sum([](const TRetireTaxBracketIncome& i) {
    const bool counted = i.BracketType() == tbicCapGains || i.BracketType() == tbicBracketIncome;
    return counted ? i.AfterTaxIncome() : Currency();
  });
}

Currency TRetireTaxBracketIncomes::NetIncome() const {
  return Sum([](const TRetireTaxBracketIncome& i) {
    const bool salary = i.BracketType() == tbicSalaryClient || i.BracketType() == tbicSalarySpouse;
    return salary ? Currency() : i.AfterTaxIncome();
  });
}

}  // namespace kivu
