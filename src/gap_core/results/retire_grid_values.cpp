#include "gap_core/results/retire_grid_values.h"

#include <cmath>

#include "engine/retire_values_time_periods.h"
#include "model/accounts/retire_account.h"
#include "shared/rtl/format.h"

namespace kivu {

void TRetireGridValueBase::Init(const TRetireGridBaseColumns& aClms) { FIndex = aClms.IndexOf(this); }

const TRetireValuesTimePeriod* TRetireGridValueBase::Period(int aIndex) const {
  if (!FRetireValues || aIndex < 0 || aIndex >= FRetireValues->Count()) return nullptr;
  return (*FRetireValues)[aIndex];
}

Variant TRetireGridValueBase::OutOfRange(const std::string& aLabel, int aIndex) const {
  return Format("%s [index: %d]", {aLabel, aIndex});
}

Variant TRetireGridValueBase::Money(Currency aValue) { return aValue == Currency() ? Variant() : Variant(aValue); }

// ---- Row headers ----

Variant TRetireGridHeaderYear::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Variant(p->Year()) : OutOfRange("Yeaar", aIndex);
}

Variant TRetireGridHeaderDate::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Variant::FromDate(p->Date()) : OutOfRange("Date", aIndex);
}

TRetireGridHeaderBaseAge::TRetireGridHeaderBaseAge(TRetireValuesTimePeriods* aValues, TGridColumnRef aClm,
                                                   int aSigDigits,
                                                   TRetireLifeExpectAgeFunction aClientLifeExpectFunc,
                                                   TRetireLifeExpectAgeFunction aSpouseLifeExpectFunc)
    : TRetireGridBaseHeader(aValues, aClm),
      FAgeFormat("%." + std::to_string(aSigDigits) + "f"),
      FMultiplier(static_cast<int>(std::pow(10.0, aSigDigits))),
      FDivider(1.0 / FMultiplier),
      FClientLifeExpectFunc(std::move(aClientLifeExpectFunc)),
      FSpouseLifeExpectFunc(std::move(aSpouseLifeExpectFunc)) {}

void TRetireGridHeaderBaseAge::Init(const TRetireGridBaseColumns& aClms) {
  TRetireGridBaseHeader::Init(aClms);
  FMaxClientAge = FClientLifeExpectFunc ? FClientLifeExpectFunc() : 0;
  FMaxSpouseAge = FSpouseLifeExpectFunc ? FSpouseLifeExpectFunc() : -1;
}

std::string TRetireGridHeaderBaseAge::AgeText(double aAge, double aMaxAge) const {
  if (aAge > 0 && (aMaxAge == 0 || aAge <= aMaxAge)) {
    // A small nudge keeps a binary 70.99 from cutting to 70.98.
    const double cut = std::trunc(aAge * FMultiplier + 1e-9) * FDivider;
    return Format(FAgeFormat, {cut});
  }
  return "--";
}

std::string TRetireGridHeaderBaseAge::ClientAgeText(const TRetireValuesTimePeriod& aPeriod) const {
  return AgeText(aPeriod.GetAge(csClient), FMaxClientAge);
}

std::string TRetireGridHeaderBaseAge::SpouseAgeText(const TRetireValuesTimePeriod& aPeriod) const {
  if (!FSpouseLifeExpectFunc) return "--";
  return AgeText(aPeriod.GetAge(csSpouse), FMaxSpouseAge);
}

Variant TRetireGridHeaderClientSpouseAge::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  if (!p) return OutOfRange("Client/Spouse Age", aIndex);
  return Format("%s/%s", {ClientAgeText(*p), SpouseAgeText(*p)});
}

Variant TRetireGridHeaderClientAge::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Variant(ClientAgeText(*p)) : OutOfRange("Client Age", aIndex);
}

Variant TRetireGridHeaderSpouseAge::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Variant(SpouseAgeText(*p)) : OutOfRange("Spouse Age", aIndex);
}

Variant TRetireGridHeaderClientNeed::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Money(p->GetNeed(csClient)) : OutOfRange("Client Need", aIndex);
}

Variant TRetireGridHeaderSpouseNeed::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Money(p->GetNeed(csSpouse)) : OutOfRange("Spouse Need", aIndex);
}

Variant TRetireGridHeaderTotalNeedWithoutExcess::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  if (!p) return OutOfRange("Total Need", aIndex);
  Currency need = p->TotalNeed();
  if (!FIncludeSepcailExpesnes) need -= p->CustomExpenses().TotalExpense();
  return Money(need);
}

Variant TRetireGridHeaderTotalCustomExpenses::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Money(p->CustomExpenses().TotalExpense()) : OutOfRange("Custom Expense", aIndex);
}

Variant TRetireGridHeaderCustomExpense::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Money(p->CustomExpenses().GetByID(FID)) : OutOfRange("Custom Expense", aIndex);
}

// ---- Account columns ----

TRetireGridBaseActIncome::TRetireGridBaseActIncome(TRetireAccount* aAct, TRetireValuesTimePeriods* aValues,
                                                   TGridColumnRef aClm)
    : TRetireGridActBase(aAct, aValues, aClm) {}

Variant TRetireGridBaseActIncome::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  if (!p)
    return OutOfRange(Format("Act Income (%s; Class: %s)", {Act() ? Act()->Name() : std::string(), ClassName()}),
                      aIndex);
  return Money(p->IncomeByAccount(Act(), FIncludeTypes, FExcludeTypes, FTaxType, FIncludeExcessIncome));
}

TRetireGridActIncome::TRetireGridActIncome(TRetireAccount* aAct, TRetireValuesTimePeriods* aValues,
                                           TGridColumnRef aClm)
    : TRetireGridBaseActIncome(aAct, aValues, aClm) {
  FExcludeTypes = {rartTransfer};
}

TGridActIncomeType TRetireGridActIncome::IncomeType() const {
  const TRetireAccountRequestTypeSet transfer{rartTransfer};
  if (FIncludeTypes.Empty() && FExcludeTypes == transfer) return gaitIncome;
  if (FIncludeTypes.Empty() && FExcludeTypes.Empty()) return gaitIncomeAndTx;
  if (FIncludeTypes == transfer && FExcludeTypes.Empty()) return gaitTxOnly;
  return gaitCustom;
}

void TRetireGridActIncome::SetIncomeType(TGridActIncomeType aValue) {
  switch (aValue) {
    case gaitIncome: FIncludeTypes = {}; FExcludeTypes = {rartTransfer}; break;
    case gaitIncomeAndTx: FIncludeTypes = {}; FExcludeTypes = {}; break;
    case gaitTxOnly: FIncludeTypes = {rartTransfer}; FExcludeTypes = {}; break;
    case gaitCustom: break;
  }
}

Variant TRetireGridActBalance::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  if (!p) return OutOfRange("Balance (" + (Act() ? Act()->Name() : std::string()) + ")", aIndex);
  return Money(p->BalanceByAccount(Act()));
}

Variant TRetireGridActAltBalance::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  if (!p) return {};
  const TRetireAccountIncome* entry = p->Accounts().ByAccount(Act());
  if (!entry || entry->AltBalance() <= Currency()) return {};
  return entry->AltBalance();
}

Variant TRetireGridSideFundIncome::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Money(p->GetSideFundIncome(FTaxType)) : OutOfRange("Balance (Sidefund)", aIndex);
}

Variant TRetireGridSideFundBalance::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Money(p->SideFundBalance()) : OutOfRange("Balance (Sidefund)", aIndex);
}

// ---- Totals ----

Variant TRetireGridTotalTaxesPaid::GetValue(int aIndex) const {
  // The grid asks only for its own rows; a stray index is the list's error.
  return Money(RetireValues()->Items(aIndex)->TaxesPaid());
}

Variant TRetireGridTotalIncome::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  if (!p) return OutOfRange("Income", aIndex);
  return Money(p->IncomeByAccountType(TRetireAccountTypeSet{}, FIncludeTypes, FExcludeTypes, FTaxType,
                                      FIncludeExcessIncome));
}

Variant TRetireGridIgnoredIncome::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Money(p->IgnoredIncome()) : OutOfRange("Shortfall", aIndex);
}

Variant TRetireGridShortfall::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Money(p->Shortfall()) : OutOfRange("Shortfall", aIndex);
}

Variant TRetireGridPercentTaxed::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod* p = Period(aIndex);
  return p ? Variant(p->PercentTaxed()) : OutOfRange("% Taxed", aIndex);
}

// ---- The list ----

int TRetireGridBaseColumns::IndexOf(const TRetireGridValueBase* aItem) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == aItem) return static_cast<int>(i);
  return -1;
}

void TRetireGridBaseColumns::SetValues(TRetireValuesTimePeriods* aValues) {
  for (auto& item : FItems) item->SetRetireValues(aValues);
}

void TRetireGridBaseColumns::SetTaxType(TRetireIncomeTaxType aValue) {
  for (auto& item : FItems) {
    if (auto* income = dynamic_cast<TRetireGridBaseActIncome*>(item.get())) income->SetTaxType(aValue);
    else if (auto* side = dynamic_cast<TRetireGridSideFundIncome*>(item.get())) side->SetTaxType(aValue);
  }
}

void TRetireGridBaseColumns::Init1() {
  for (auto& item : FItems) item->Init(*this);
}

}  // namespace kivu
