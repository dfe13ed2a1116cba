// A person's income answers, read from the paychecks of the income history:
// the pay at a date, a year's income, the year-to-date income and the
// incomes at retirement.
#include <algorithm>
#include <array>
#include <vector>

#include "model/calc_settings/retire_calc_settings.h"
#include "model/income/income_rounding.h"
#include "model/income/person_income_history.h"
#include "model/person/person_links.h"
#include "model/person/retire_person_base.h"
#include "shared/date_routines.h"
#include "shared/datetime_list.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

// The pay dates after aAfter up to aUpTo (included).
std::vector<TDateTime> PayDatesAfter(int aPayPerYear, TDateTime aAfter, TDateTime aUpTo) {
  std::vector<TDateTime> dates;
  if (aUpTo <= aAfter) return dates;
  TDateTimeList list;
  list.GenerateDateList(std::max(1, aPayPerYear), aAfter, aUpTo);
  for (int i = 1; i < list.Count(); ++i) dates.push_back(list[i]);
  return dates;
}

// How many pay dates PayDatesAfter gives. The dates follow from the three
// arguments alone, and the tax-wise set-up asks for each person's last work
// year on every run, so the last few counts are kept by their arguments.
int PayDateCountAfter(int aPayPerYear, TDateTime aAfter, TDateTime aUpTo) {
  struct TKept {
    int PayPerYear = 0;
    TDateTime After = 0, UpTo = 0;
    int Count = -1;
  };
  thread_local std::array<TKept, 4> kept;
  thread_local std::size_t next = 0;
  for (const TKept& k : kept)
    if (k.Count >= 0 && k.PayPerYear == aPayPerYear && k.After == aAfter && k.UpTo == aUpTo) return k.Count;
  const int count = static_cast<int>(PayDatesAfter(aPayPerYear, aAfter, aUpTo).size());
  kept[next] = {aPayPerYear, aAfter, aUpTo, count};
  next = (next + 1) % kept.size();
  return count;
}

TDateTime FirstOfYear(int aYear) { return EncodeDate(aYear, 1, 1); }

}  // namespace

void TRetirePersonBase::UpdateIncomeHistory() { FIncomeHistory->CheckForUpdate(); }

Currency TRetirePersonBase::PaycheckIncomeForDate(TDateTime aDate) {
  return FIncomeHistory->Paychecks().IncomeForDate(aDate);
}

Currency TRetirePersonBase::RaisedIncomeForDate(TDateTime aDate, Currency aAmount) {
  FIncomeHistory->CheckForUpdate();
  return FState.Raises > 0 ? FIncomeHistory->Raises().RaiseIncome(aDate, aAmount) : aAmount;
}

Currency TRetirePersonBase::AnnualIncome() const { return FState.PayrollIncome * static_cast<double>(FState.PayPerYear); }

Currency TRetirePersonBase::AnnualIncomeForYear(int aYear) {
  const int retireYear = RetireYear();
  if (aYear > retireYear) return Currency();
  Currency pay = PaycheckIncomeForDate(FirstOfYear(aYear));
  const int k = FState.RaiseCheckNo - 1;
  const int perYear = FState.PayPerYear;
  if (aYear == retireYear) {
    // Only the pay dates up to retirement.
    const bool raise = AllowRaiseForYear(aYear);
    Currency total;
    const int count = PayDateCountAfter(perYear, FirstOfYear(aYear), RetireDate());
    for (int i = 0; i < count; ++i) {
      if (raise && i == k) pay = MultiplyToCents(pay, FState.RaiseFactor);
      total += pay;
    }
    return total;
  }
  if (FState.Raises > 0 && AllowRaiseForYear(aYear) && FState.RaiseCheckNo >= 1 && FState.RaiseCheckNo <= perYear) {
    const long double before = static_cast<long double>(k) * pay.ToExtended();
    const long double after = static_cast<long double>(perYear - k) * pay.ToExtended() * FState.RaiseFactor;
    return Currency(MoneyRound(static_cast<double>(before + after)));
  }
  return pay * static_cast<double>(perYear);
}

double TRetirePersonBase::CalendarIncomeAfterDate(TDateTime aStartDate) {
  const TDateTime retireDate = RetireDate();
  if (retireDate < aStartDate) return 0;
  const int year = YearOf(aStartDate);
  const TDateTime end = year == RetireYear() ? retireDate : EncodeDate(year, 12, 31);
  Currency pay = PaycheckIncomeForDate(FirstOfYear(year));
  Currency total;
  const std::vector<TDateTime> dates = PayDatesAfter(FState.PayPerYear, FirstOfYear(year), end);
  for (size_t i = 0; i < dates.size(); ++i) {
    if (static_cast<int>(i) + 1 == FState.RaiseCheckNo) pay = MultiplyToCents(pay, FState.RaiseFactor);
    if (dates[i] >= DateOf(aStartDate)) total += pay;
  }
  return total.ToDouble();
}

double TRetirePersonBase::YTDIncome() {
  const TState& s = FState;
  const bool raises = s.Raises > 0;
  int before = 0;
  int after = 0;
  if (s.YOSMethod == rymDateYOS || s.DOEYear != CurrentYear()) {
    const int n = s.NextCheckNo - 1;
    if (s.RaiseCheckNo <= n && raises) before = s.RaiseCheckNo - 1;
    after = n - before;
  } else {
    // Hired this year: only the pay dates from the date of employment.
    const TDateTime today = Date();
    const std::vector<TDateTime> dates = PayDatesAfter(s.PayPerYear, FirstOfYear(YearOf(today)), today);
    const int count = static_cast<int>(dates.size());
    if (raises && count >= s.RaiseCheckNo) before = s.RaiseCheckNo - 1;
    after = count - before;
    for (TDateTime date : dates) {
      if (date >= DateOf(s.DOE)) break;
      if (before > 0) --before;
      else --after;
    }
  }
  const Currency lowered = DivideToCents(s.PayrollIncome, s.RaiseFactor);
  return (lowered * static_cast<double>(before) + s.PayrollIncome * static_cast<double>(after)).ToDouble();
}

int TRetirePersonBase::NumPaychecksLastWorkYear() {
  const TDateTime retireDate = RetireDate();
  const TDateTime start = std::max(Date(), EncodeDate(RetireYear() - 1, 12, 31));
  return static_cast<int>(PayDatesAfter(FState.PayPerYear, start, retireDate).size());
}

int TRetirePersonBase::PaychecksUntilRetire() {
  const int lastYear = NumPaychecksLastWorkYear();
  if (YearOf(Date()) >= RetireYear()) return lastYear;
  return lastYear + FState.PayPerYear * (RetireYear() - CurrentYear()) - FState.NextCheckNo + 1;
}

// Step 3 of the values group. The retirement month is the month of the
// retirement date, which is later than the month setting when the retirement
// age has already passed.
void TRetirePersonBase::CalcRetireIncomes() {
  const TState& s = FState;
  const int perYear = s.PayPerYear;
  Currency annual;
  Currency monthly;
  if (s.Raises == 0) {
    annual = s.PayrollIncome * static_cast<double>(perYear);
    monthly = Currency(MoneyRound(static_cast<double>(annual.ToExtended() / 12)));
  } else {
    const TDateTime retireDate = RetireDate();
    const int retireMonth = MonthOf(retireDate);
    const Currency paycheck = PaycheckIncomeForDate(retireDate);
    const Currency month = perYear == 12 ? paycheck : MultiplyToCents(paycheck, perYear / 12.0);
    const double prorated = 1 + ProratedRaiseFactor(s.RaiseCheckNo, perYear, retireMonth, s.Raises / 100);
    monthly = MultiplyToCents(month, prorated);
    // The last PayPerYear paychecks up to retirement, walked backwards.
    Currency pay = paycheck;
    int checkNo = perYear * retireMonth / 12;
    int year = YearOf(retireDate);
    if (checkNo < 1) {
      checkNo = perYear;
      --year;
    }
    for (int step = 0; step < perYear; ++step) {
      annual += pay;
      if (checkNo == s.RaiseCheckNo && AllowRaiseForYear(year)) pay = DivideToCents(pay, s.RaiseFactor);
      if (--checkNo < 1) {
        checkNo = perYear;
        --year;
      }
    }
  }
  SetRetireIncomes(annual, monthly);
}

double TRetirePersonBase::RetireAnnualProratedIncome() { return 12 * RetireMonthlyProratedIncome().ToDouble(); }

Currency TRetirePersonBase::GetRetireMonthlyIncomeForDate(TDateTime aDate) {
  Currency income = RetireMonthlyProratedIncome();
  const TDateTime retireDate = RetireDate();
  if (aDate < retireDate) return income;
  const TRetireCalcSettings* settings = FActMgr ? FActMgr->CalcSettings() : nullptr;
  const double factor = settings ? settings->EffectiveRetireCOLA() : 1;
  const auto years = Trunc(CalculateAge(retireDate, DateOf(aDate) + 1) + 1e-9);
  for (std::int64_t y = 0; y < years; ++y) income = MultiplyToCents(income, factor);
  return income;
}

}  // namespace kivu
