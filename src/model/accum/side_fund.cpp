#include "model/accum/side_fund.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/model_exceptions.h"
#include "model/projection/act_retire_month_grow.h"
#include "model/projection/act_retire_months.h"
#include "model/projection/whole_cents.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// MoneyRound of the amount as a double and the conversion to Currency after
// it. Whole cents of less than 10^12 come back unchanged from the round trip
// through double and the conversion, so they are made in integers, as the
// month rows make their interest; only other amounts (and values that are
// not numbers, which raise) take the round trip. A take's carry rounds the
// interest of every later row.
Currency Cents(long double aValue) {
  const double value = static_cast<double>(aValue);
  std::int64_t cents = 0;
  if (WholeCentsBelow1e12(value, cents)) return Currency::FromRaw(cents * 100);
  return Currency(MoneyRound(value));
}

int WholeDaysBetween(TDateTime aFrom, TDateTime aTo) { return static_cast<int>(Trunc(aTo) - Trunc(aFrom)); }

}  // namespace

TRetireSideFundAct::TRetireSideFundAct(TRetireActMgr* aActMgr)
    : TRetireAccount(aActMgr, nullptr),
      FCurrYearDeposits(std::make_unique<TSideFundCurrYearActDeposits>()),
      FDeposits(std::make_unique<TSideFundActDeps>()) {
  SetROR(0);
}

TRetireSideFundAct::~TRetireSideFundAct() = default;

void TRetireSideFundAct::Assign(const TPersistent& aSource) {
  TRetireAccount::Assign(aSource);
  const auto* src = dynamic_cast<const TRetireSideFundAct*>(&aSource);
  if (!src || src == this) return;
  FEarlyBalance = src->FEarlyBalance;
  FROR = src->FROR;
  BuildTables();
}

void TRetireSideFundAct::SetROR(double aValue) {
  if (!(aValue > -100) || !std::isfinite(aValue))
    throw EPensionRangeException(
        Format("The side fund's rate of return must be above -100%% (%s).", {FloatToStr(aValue)}));
  if (!ValuesDiffer(aValue, FROR)) return;
  FROR = aValue;
  BuildTables();
  Changed();
}

void TRetireSideFundAct::BuildTables() {
  const long double base = 1.0L + static_cast<long double>(FROR) / 100.0L;
  const long double daily365 = std::pow(base, 1.0L / 365.0L);
  const long double daily366 = std::pow(base, 1.0L / 366.0L);
  FFactors365[0] = FFactors366[0] = 1.0L;
  FFactors365[1] = daily365;
  FFactors366[1] = daily366;
  for (int n = 2; n <= 366; ++n) {
    FFactors365[n] = std::pow(daily365, static_cast<long double>(n));
    FFactors366[n] = std::pow(daily366, static_cast<long double>(n));
  }
}

long double TRetireSideFundAct::GrowthFactor(int aDays, bool aLeapYear) const {
  const auto& table = aLeapYear ? FFactors366 : FFactors365;
  if (aDays >= 2 && aDays <= 366) return table[aDays];
  return std::pow(table[1], static_cast<long double>(aDays));
}

void TRetireSideFundAct::AddDeposit(const TRetireAccount* aAct, TRetireAccountRequestType aRequestType,
                                    Currency aDeposit, TDateTime aDate) {
  if (aDeposit <= Currency()) return;
  FDeposits->Add(aDate, aAct, aRequestType, aDeposit);
  FCurrYearDeposits->Add(aDate, aAct, aRequestType, aDeposit);
  if (MonthlyValues().IsEmpty())
    FEarlyBalance += aDeposit;
  else
    MonthlyValues().DepositFundsByDate(aDate, false, radtExcessFunds, aDeposit);
}

Currency TRetireSideFundAct::SumDeposits(const TRetireAccount* aAct, int aMode,
                                         TRetireAccountRequestTypeSet aExcludeTypes,
                                         TRetireAccountRequestTypeSet aIncludeTypes, TDateTime aDate) const {
  if (aMode < 0 || aMode > 3) return Currency();
  Currency total;
  for (const TSideFundActDep* dep : *FDeposits) {
    if (dep->Act() != aAct) continue;
    if (aMode == 0 && Trunc(dep->Date()) != Trunc(aDate)) continue;
    if ((aMode == 1 || aMode == 2) && dep->Year() != YearOf(aDate)) continue;
    if (!aIncludeTypes.Empty() && !aIncludeTypes.Contains(dep->RequestType())) continue;
    if (aExcludeTypes.Contains(dep->RequestType())) continue;
    total += dep->Deposit();
  }
  return total;
}

void TRetireSideFundAct::Calculate() {
  TRetireAccount::Calculate();
  FCurrYearDeposits->Clear();
  FDeposits->Clear();
  MonthlyValues().Clear();
  TRetireActMgr* mgr = ActMgr();
  if (mgr && mgr->Client()) SetDistStartDate(mgr->FirstRetireDate());
  FEarlyBalance = Currency();
  UpdateValues();
}

void TRetireSideFundAct::InitMonth(const TRetireMonthPersonInfo& aMonth) {
  // Mostly the fund holds nothing: the month's row is one of nothing, with
  // no growth, as the full step below makes it. A found growth place means
  // the record's span holds its date, a day that exists: the append need
  // not ask again.
  TActRetireMonths& rows = MonthlyValues();
  if (!rows.IsEmpty() && !(rows.Last().Balance() > Currency())) {
    rows.AppendMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1,
                            aMonth.MonthFactorPlace >= 0);
    return;
  }
  InitMonthInFull(aMonth);
}

void TRetireSideFundAct::InitMonthInFull(const TRetireMonthPersonInfo& aMonth) {
  TActRetireMonths& rows = MonthlyValues();
  long double f = 1;
  Currency interest;
  Currency balance;
  if (rows.IsEmpty()) {
    // The money received before the first row opens the fund.
    balance = FEarlyBalance;
  } else {
    const TActRetireMonth& last = *rows.Items(rows.Count() - 1);
    if (aMonth.Date > last.Date() && last.Balance() > Currency()) {
      f = GrowthFactor(WholeDaysBetween(last.Date(), aMonth.Date), aMonth.LeapYear);
      interest = Cents((f - 1) * last.Balance().ToExtended());
      balance = last.Balance() + interest;
    }
  }
  // The interest is in whole cents, which the row takes without a round trip.
  rows.AppendMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, balance, interest, static_cast<double>(f));
}

Currency TRetireSideFundAct::ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate,
                                            Currency aRequested, double, Currency& aBalance,
                                            TRetireUpdatedBalances& aUpdatedBalances) {
  TActRetireMonths& rows = MonthlyValues();
  // The fills ask for the months of a year in turn.
  const int idx = rows.IndexOfDateNear(aDate);
  if (idx < 0) {
    aBalance = Currency();
    return Currency();
  }
  TActRetireMonth& row = *rows.Items(idx);
  Currency amount = std::min(aRequested, row.Balance());
  if (amount <= Currency()) {
    aBalance = row.Balance();
    return amount;
  }
  amount = std::min(amount, rows.EstMaxDist(idx, {}));
  if (amount < Currency()) amount = Currency();
  row.SetDistAndBalance(aRequestType, row.Dist(aRequestType) + amount, row.Balance() - amount);
  aBalance = row.Balance();

  Currency m = row.Balance();
  // Every later row is reported: the room for them taken at once.
  const int count = rows.Count();
  TRetireUpdatedBalance* updated = aUpdatedBalances.Extend(count - idx - 1);
  for (int i = idx + 1; i < count; ++i) {
    TActRetireMonth& next = *rows.Items(i);
    const Currency interest = Cents((static_cast<long double>(next.MonthlyRate()) - 1) * m.ToExtended());
    m = m + interest + next.TotalDeposits() - next.TotalDist();
    next.SetInterest(interest);
    next.SetBalance(m);
    *updated++ = {next.Date(), m};
  }
  return amount;
}

bool TRetireSideFundAct::HoldsNothingOn(TDateTime aDate) const {
  const TActRetireMonths& rows = MonthlyValues();
  const int idx = rows.IndexOfDate(aDate);
  return idx < 0 || rows.Items(idx)->Balance() <= Currency();
}

Currency TRetireSideFundAct::WithdrawFromCurrYearDeposits(Currency& aBalance, Currency aNeeded, TDateTime aDate) {
  TActRetireMonths& rows = MonthlyValues();
  if (rows.IsEmpty()) return Currency();
  const Currency b = rows.Items(rows.Count() - 1)->Balance();
  if (b <= Currency()) return Currency();
  const bool leap = IsLeapYear(YearOf(aDate));
  Currency taken;
  for (TSideFundCurrYearActDeposit* dep : *FCurrYearDeposits) {
    const Currency held = dep->DepositOnDate();
    if (Trunc(dep->Date()) > Trunc(aDate) || held <= Currency()) break;
    const bool sameDay = Trunc(dep->Date()) == Trunc(aDate);
    const long double f = sameDay ? 1.0L : GrowthFactor(WholeDaysBetween(dep->Date(), aDate), leap);
    const Currency grown = sameDay ? held : Cents(held.ToExtended() * f);
    // What the fund still holds bounds every further take.
    const Currency x = MoneyRoundCurrency(std::min({aNeeded - taken, grown, b - taken}));
    if (x <= Currency()) break;
    const Currency reduction = x >= grown ? held : Cents(x.ToExtended() / f);
    dep->SetDepositOnDate(held - reduction);
    taken += x;
    if (aNeeded - taken < Currency(0.01)) break;
  }
  // The later balances go unread; their storage is kept from call to call
  // (a call never makes another), so that a take allocates nothing.
  thread_local TRetireUpdatedBalances tIgnored;
  tIgnored.Clear();
  const Currency paid = ReRequestFunds(rartRestrictedNeed, aDate, taken, 0, aBalance, tIgnored);
  tIgnored.Clear();
  return paid;
}

void TRetireSideFundAct::RemoveCurrYearDeposits(TSideFundActAdjBalances& aAdjBalances) {
  TActRetireMonths& rows = MonthlyValues();
  if (rows.IsEmpty()) return;
  TActRetireMonth& last = *rows.Items(rows.Count() - 1);
  for (const TSideFundCurrYearActDeposit* dep : *FCurrYearDeposits) {
    Currency h = std::min(dep->DepositOnDate(), last.Balance());
    if (last.Date() > dep->Date() && FROR > 0) {
      h = Cents(h.ToExtended() *
                GrowthFactor(WholeDaysBetween(dep->Date(), last.Date()), last.LeapYear()));
      // Growth never takes more than the fund holds.
      h = std::min(h, last.Balance());
    }
    if (h < Currency()) h = Currency();
    last.SetBalance(last.Balance() - h);
    aAdjBalances.Add(dep->Act(), h);
  }
  if (last.Balance() > Currency()) last.SetBalance(Currency());
}

bool TRetireSideFundAct::TxHasMonth(TDateTime aDate) const { return MonthlyValues().IndexOfDate(aDate) >= 0; }

void TRetireSideFundAct::TxDeposit(const TRetireAccount* aTarget, TDateTime aDate, Currency aAmount) {
  if (aTarget != this) return;
  TActRetireMonths& rows = MonthlyValues();
  int idx = -1;
  if (!rows.IsEmpty() && rows.Items(rows.Count() - 1)->Date() == aDate)
    idx = rows.Count() - 1;
  else
    idx = rows.IndexOfDate(aDate);
  if (idx < 0)
    throw EKIVUException("Month not found to complete tranfer deposit for date: " + DateToStr(aDate) + " [" +
                         IntToStr(Trunc(aDate)) + "]");
  rows.DepositFundsByIdx(idx, false, radtTransfer, aAmount);
}

}  // namespace kivu
