#include "engine/retire_values_time_periods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

TRetireValuesTimePeriods::TRetireValuesTimePeriods(TRetireMoneyType aMoneyType, TRetireActMgr* aActMgr,
                                                   TRetireSideFundAct* aSideFund)
    : TRetireIncomeBaseNeeds<TRetireValuesTimePeriod>(aMoneyType, aActMgr, aSideFund), FSideFund(aSideFund) {
  UpdateDailyRates();
}

void TRetireValuesTimePeriods::SetCount(int aValue) {
  if (aValue < Count()) Truncate(aValue);
  else AppendNewRecords(aValue - Count());
}

TRetireValuesTimePeriod* TRetireValuesTimePeriods::ByYear(int aYear) const {
  int lo = 0;
  int hi = Count() - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const int year = Items(mid)->Year();
    if (year == aYear) return Items(mid);
    if (year < aYear) lo = mid + 1;
    else hi = mid - 1;
  }
  return nullptr;
}

int TRetireValuesTimePeriods::GetStartOfYearIdx(int aYear) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Year() == aYear) return i;
  return -1;
}

int TRetireValuesTimePeriods::GetYearEndIndex(int aStartIdx, int aYear) const {
  int i = aStartIdx;
  while (i + 1 < Count() && Items(i + 1)->Year() == aYear) ++i;
  return i;
}

void TRetireValuesTimePeriods::GetIndexesForYear(int aYear, int& aStartIdx, int& aEndIdx) const {
  if (IsEmpty()) {
    aStartIdx = 0;
    aEndIdx = -1;
    return;
  }
  const TRetireValuesTimePeriod& first = *Items(0);
  const TRetireValuesTimePeriod& last = *Items(Count() - 1);
  if (aYear < first.Year()) return;
  if (aYear > last.Year())
    throw EKIVUException(Format("The year %d lies after the last year of the projection.", {aYear}));
  if (aYear == first.Year()) {
    aStartIdx = 0;
    aEndIdx = std::min(12 - first.Month(), Count() - 1);
  } else if (aYear == last.Year()) {
    aEndIdx = Count() - 1;
    aStartIdx = aEndIdx - last.Month() + 1;
  } else {
    const int i = std::min((aYear - first.Year()) * 12, Count() - 1);
    aStartIdx = i - Items(i)->Month() + 1;
    aEndIdx = std::min(aStartIdx + 11, Count() - 1);
  }
}

void TRetireValuesTimePeriods::UpdateDailyRates() {
  const double growth = std::log(1 + FRetireRate / 100);
  FRetireRate365 = std::exp(growth / 365);
  FRetireRate366 = std::exp(growth / 366);
  for (int d = 28; d <= 31; ++d) {
    FMonthRate365[static_cast<std::size_t>(d - 28)] = std::pow(FRetireRate365, d);
    FMonthRate366[static_cast<std::size_t>(d - 28)] = std::pow(FRetireRate366, d);
  }
}

void TRetireValuesTimePeriods::SetRetireRate(double aValue) {
  if (aValue != FRetireRate) {
    FRetireRate = aValue;
    UpdateDailyRates();
  }
  // The powers of the month lengths are made with the daily rates, when
  // the rate changes; the periods are walked by their slots.
  const std::array<double, 4>& common = FMonthRate365;
  const std::array<double, 4>& leap = FMonthRate366;
  for (const std::unique_ptr<TRetireIncomeNeed>& slot : RecordSlots()) {
    TRetireValuesTimePeriod& p = static_cast<TRetireValuesTimePeriod&>(*slot);
    const int days = p.Days();
    double rate = 0;
    if (days >= 28 && days <= 31) rate = p.LeapYear() ? leap[days - 28] : common[days - 28];
    else if (days > 0) rate = std::pow(p.LeapYear() ? FRetireRate366 : FRetireRate365, days);
    p.SetMonthlyRate(rate);
  }
}

int TRetireValuesTimePeriods::FirstShortfallIdx() const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Shortfall() > Currency(0.10)) return i;
  return -1;
}

bool TRetireValuesTimePeriods::HasShortfallInRange(int aStartIdx, int aEndIdx) const {
  if (aEndIdx < aStartIdx) return false;
  aStartIdx = std::max(aStartIdx, 0);
  aEndIdx = std::min(aEndIdx, Count() - 1);
  for (int i = aStartIdx; i <= aEndIdx; ++i)
    if (Items(i)->Shortfall() > Currency()) return true;
  return false;
}

Currency TRetireValuesTimePeriods::GetTotalShortfall(bool aIncludeExcess) const {
  Currency total;
  for (int i = 0; i < Count(); ++i) {
    const Currency s = Items(i)->Shortfall();
    total += aIncludeExcess ? s : std::max(s, Currency());
  }
  return aIncludeExcess ? std::max(total, Currency()) : total;
}

Currency TRetireValuesTimePeriods::TaxesPaid() const {
  Currency total;
  for (int i = 0; i < Count(); ++i) total += Items(i)->TaxesPaid();
  return total;
}

Currency TRetireValuesTimePeriods::GrossIncome() const {
  Currency total;
  for (int i = 0; i < Count(); ++i) total += Items(i)->GrossIncome();
  return total;
}

bool TRetireValuesTimePeriods::HasCustomExpenses() const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->CustomExpenses().TotalExpense() > Currency()) return true;
  return false;
}

bool TRetireValuesTimePeriods::HasSidefundIncome() const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->GetSideFundIncome(rittPreTax) > Currency()) return true;
  return false;
}

bool TRetireValuesTimePeriods::HasSideFundBalance() const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->SideFundBalance() > Currency()) return true;
  return false;
}

bool TRetireValuesTimePeriods::ActHasIncome(TClientSpouse aCS, TRetireAccountType aType) const {
  for (int i = 0; i < Count(); ++i)
    if (const TRetireAccount* act = Items(i)->Accounts().GetAccountByType(aCS, aType))
      if (act->HasIncome()) return true;
  return false;
}

bool TRetireValuesTimePeriods::ActHasBalance(TClientSpouse aCS, TRetireAccountType aType) const {
  for (int i = 0; i < Count(); ++i)
    if (TRetireAccount* act = Items(i)->Accounts().GetAccountByType(aCS, aType))
      if (act->HasRetireBalance()) return true;
  return false;
}

void TRetireValuesTimePeriods::RemoveAccount(const TRetireAccount* aAccount) {
  for (int i = 0; i < Count(); ++i) Items(i)->RemoveAccount(aAccount);
}

std::string TRetireValuesTimePeriods::CommaText() const {
  TRetireAccounts acts;
  for (int i = 0; i < Count(); ++i) {
    const TRetireAccountIncomes& entries = Items(i)->Accounts();
    for (int k = 0; k < entries.Count(); ++k) {
      TRetireAccount* act = entries[k]->Account();
      if (act && !acts.Contains(act)) acts.AddRef(act);
    }
  }
  acts.SortByName();
  std::string text =
      "Date,Days,Client's Age,Client Alive, Client Retired, Spouse's Age, Spouse Alive, Spouse Retire, Income "
      "Needed,Monthly ROR";
  for (const TRetireAccount* act : acts) text += Format(",%s Income,%s Balance", {act->Name(), act->Name()});
  text += ",Total Income,Shortfall,Total Need, Client Need, Spouse Need\r\n";
  for (int i = 0; i < Count(); ++i) {
    const TRetireValuesTimePeriod& p = *Items(i);
    text += Format("%s,%d,%.2f,%d,%d,%.2f,%d,%d,%.2f,%.10f",
                   {DateToStr(p.Date()), p.Days(), p.GetAge(csClient), p.GetAlive(csClient) ? 1 : 0,
                    p.RetireStatus().Contains(csClient) ? 1 : 0, p.GetAge(csSpouse), p.GetAlive(csSpouse) ? 1 : 0,
                    p.RetireStatus().Contains(csSpouse) ? 1 : 0, p.TotalNeed(), p.MonthlyRate()});
    for (const TRetireAccount* act : acts)
      text += Format(",%.2f,%.2f", {p.IncomeByAccount(act, {}, {}, rittAfterTax, false), p.BalanceByAccount(act)});
    text += Format(",%.2f,%.2f,%.2f,%.2f,%.2f%s",
                   {p.GetTotalIncome({}, {}, rittAfterTax, {}), p.Shortfall(), p.TotalNeed(), p.GetNeed(csClient),
                    p.GetNeed(csSpouse), std::string("\r\n")});
  }
  return text;
}

Currency TRetireValuesMonthlyMonies::TotalIgnoredIncome() const {
  Currency total;
  for (int i = 0; i < Count(); ++i) total += Items(i)->IgnoredIncome();
  return total;
}

void TRetireValuesMonthlyMonies::GeStartEndIndexes(int aKind, int aFromYear, int& aStartIdx, int& aEndIdx,
                                                    int aToYear) const {
  aStartIdx = -1;
  aEndIdx = -1;
  if (aKind == 1) {
    aStartIdx = aFromYear * 12 + 1;
    aEndIdx = std::min(Count() - 1, aToYear * 12);
  } else if (aKind == 2 && Count() > 1) {
    const int m = Items(1)->Month();
    aStartIdx = aFromYear == 0 ? 1 : aFromYear * 12 - m + 2;
    aEndIdx = std::min(Count() - 1, aToYear * 12 + 1 - m);
  }
  if (Count() - 1 < aStartIdx) {
    aStartIdx = -1;
    aEndIdx = -1;
  }
}

}  // namespace kivu
