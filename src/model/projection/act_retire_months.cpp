#include "model/projection/act_retire_months.h"
#include "model/projection/act_retire_month_grow.h"
#include "model/projection/whole_cents.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <typeinfo>

#include "shared/money_routines.h"

namespace kivu {

namespace {

// MoneyRound and the conversion to Currency after it. Whole cents of less
// than 10^12 come back unchanged from the round trip through double and the
// conversion, so they are made in integers; only other amounts (and values
// that are not numbers, which raise) take the round trip.
Currency Cents(double aValue) {
  std::int64_t cents = 0;
  if (WholeCentsBelow1e12(aValue, cents)) return Currency::FromRaw(cents * 100);
  return Currency(MoneyRound(aValue));
}

// Cents for the carry of balances through later rows, kept inline there:
// the takes carry in two loops (to the list and to the caller's places),
// where the compiler would otherwise call it for every row.
[[gnu::always_inline]] inline Currency CarriedCents(double aValue) {
  std::int64_t cents = 0;
  if (WholeCentsBelow1e12(aValue, cents)) [[likely]]
    return Currency::FromRaw(cents * 100);
  return Currency(MoneyRound(aValue));
}

// MoneyRound, inline for the loops that discount a balance row by row.
inline double MoneyRoundInline(double aValue) {
  const long double cents = std::rint(static_cast<long double>(aValue) * 100.0L);
  return static_cast<double>(cents * 0.01L);
}

// Trunc, inline for the dates that exist; Trunc itself raises for the rest.
inline int WholeDays(TDateTime aDate) {
  if (std::fabs(aDate) < 9.2e18) return static_cast<int>(static_cast<std::int64_t>(aDate));
  return static_cast<int>(Trunc(aDate));
}

// IsLeapYear, inline for the year-end step of a new row.
bool LeapYearInline(int aYear) { return aYear % 4 == 0 && (aYear % 100 != 0 || aYear % 400 == 0); }

}  // namespace

// ---- TActRetireMonth ----

TActRetireMonth::TActRetireMonth(TActRetireMonths* aOwner, TDateTime aDate, double aAge, Currency aBalance,
                                 Currency aInterest, double aMonthlyRate)
    : FOwner(aOwner) {
  // A spare row made new writes its second cache line alone: every field
  // Reset and JoinedSpare set lies there; the owner and the fields behind
  // the bits lie on the others.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  static_assert(offsetof(TActRetireMonth, FDeposit) + sizeof(FDeposit) <= 64 &&
                    offsetof(TActRetireMonth, FDate) == 64 && offsetof(TActRetireMonth, FRareSet) < 128 &&
                    offsetof(TActRetireMonth, FPosition) + sizeof(FPosition) <= 128 &&
                    offsetof(TActRetireMonth, FDist) == 128 && offsetof(TActRetireMonth, FIncomeBase) >= 128 &&
                    offsetof(TActRetireMonth, FFee) >= 128,
                "a new row's fields fit the second cache line");
#pragma GCC diagnostic pop
  Reset(aDate, aAge, aBalance, aInterest, aMonthlyRate);
}

TActRetireMonth::TCalendarMonth TActRetireMonth::CalendarMonthOf(TDateTime aDate) {
  int y = 0, m = 0, d = 0;
  DecodeDate(aDate, y, m, d);
  TCalendarMonth month;
  month.Year = y;
  month.Month = m;
  month.LeapYear = IsLeapYear(y);
  month.FirstDay = static_cast<int>(Trunc(aDate)) - d + 1;
  month.EndDay = month.FirstDay + DaysInAMonth(y, m);
  return month;
}

void TActRetireMonth::Reset(TDateTime aDate, double aAge, Currency aBalance, Currency aInterest,
                            double aMonthlyRate) {
  Reset(aDate, CalendarMonthOf(aDate), aAge, aBalance, aInterest, aMonthlyRate);
}

void TActRetireMonth::Assign(const TActRetireMonth& aItem) {
  if (&aItem == this) return;
  TActRetireMonths* owner = FOwner;
  const int position = FPosition;
  *this = aItem;
  FOwner = owner;
  FPosition = position;
  // The first row of a list: its date is the list's first date.
  if (owner && position == 0 && owner->FCount > 0 && owner->FRows[0].get() == this) owner->FFirstRowDate = FDate;
}

Currency TActRetireMonth::TotalDist() const { return DistTotal(); }

void TActRetireMonth::SumDistTotal() {
  Currency total;
  for (int t = rartRequired; t <= rartFinalDist; ++t) total += Dist(static_cast<TRetireAccountRequestType>(t));
  FDistTotal = total;
}

Currency TActRetireMonth::TotalDeposits() const {
  return FRareSet & kDepositSet ? FDeposit[radtExcessFunds] + FDeposit[radtTransfer] : Currency();
}

Currency TActRetireMonth::DistsExcept(TRetireAccountRequestTypeSet aSet) const {
  Currency total;
  for (int t = 0; t < kRequestTypeCount; ++t)
    if (!aSet.Contains(static_cast<TRetireAccountRequestType>(t))) total += Dist(static_cast<TRetireAccountRequestType>(t));
  return total;
}

void TActRetireMonth::IncDist2(TRetireAccountRequestType aRequestType, Currency aValue, bool aAdjustBalance,
                               bool aExcludeRequired) {
  if (!aAdjustBalance) {
    PutDist(aRequestType, Dist(aRequestType) + aValue);
    return;
  }
  const Currency taken = std::min(aValue, FBalance);
  PutDist(aRequestType, Dist(aRequestType) + taken);
  FBalance -= taken;
  if (FOwner && FPosition >= 0 && FPosition < FOwner->Count() - 1)
    FOwner->ChangeBalanceByIdx(FPosition, aExcludeRequired, Currency());
}

void TActRetireMonth::SetDistNoBalanceAdj(TRetireAccountRequestType aRequestType, Currency aValue) {
  PutDist(aRequestType, aValue);
}

void TActRetireMonth::SetDistAndBalance(TRetireAccountRequestType aRequestType, Currency aDist, Currency aBalance) {
  PutDist(aRequestType, aDist);
  FBalance = aBalance;
}

void TActRetireMonth::DepositFunds(TRetireActDepositType aDepositType, Currency aValue) {
  TakeDeposits();
  FDeposit[aDepositType] += aValue;
  FBalance += aValue;
}

void TActRetireMonth::ChangeBalance(Currency aChange) {
  FBalance = MoneyRoundCurrency(FBalance + aChange);
  if (FBalance < Currency()) FBalance = Currency();
}

void TActRetireMonth::AssessFee(double aPercent) {
  if (!(aPercent > 0)) return;
  SetFee(Cents(aPercent / 100.0 * FBalance.ToDouble()));
  FBalance -= FFee;
}

// ---- TActRetireMonths ----

TActRetireMonths::TActRetireMonths(TRetireAccount* aAccount, TNotifyEvent aOnClear)
    : FAccount(aAccount), FOnClear(aOnClear) {}

void TActRetireMonths::Clear() {
  // The rows wait past Count() to be made new again, so the rows of the next
  // run of a projection are not allocated once more.
  if (FHasDerivedRows) {
    const auto live = FRows.begin() + FCount;
    FRows.erase(std::remove_if(FRows.begin(), live,
                               [](const std::unique_ptr<TActRetireMonth>& aRow) {
                                 return typeid(*aRow) != typeid(TActRetireMonth);
                               }),
                live);
    NoteRowsHeld();
    FHasDerivedRows = false;
  }
  FCount = 0;
  FTotalsUpdated = false;
  FOnClear(this);
}

int TActRetireMonths::Joined(TActRetireMonth& aRow) {
  aRow.FOwner = this;
  return JoinedSpare(aRow);
}

int TActRetireMonths::JoinedSpare(TActRetireMonth& aRow) {
  if (FCount == 0) FFirstRowDate = aRow.FDate;
  aRow.FDays = FCount == 0 ? 0 : aRow.DateInt() - Row(FCount - 1).DateInt();
  aRow.FPosition = FCount;
  ++FCount;
  FTotalsUpdated = false;
  return aRow.FPosition;
}

int TActRetireMonths::Add(std::unique_ptr<TActRetireMonth> aItem) {
  TActRetireMonth& row = *aItem;
  if (typeid(row) != typeid(TActRetireMonth)) FHasDerivedRows = true;
  const auto slot = static_cast<size_t>(FCount);
  if (slot < FRows.size()) {
    // The spare row in the way moves to the end of the spares.
    std::unique_ptr<TActRetireMonth> spare = std::move(FRows[slot]);
    FRows[slot] = std::move(aItem);
    FRows.push_back(std::move(spare));
  } else {
    FRows.push_back(std::move(aItem));
  }
  NoteRowsHeld();
  return Joined(row);
}

// Inline into the general path of AddMonthRow, its one caller.
[[gnu::always_inline]] inline const TActRetireMonth::TCalendarMonth& TActRetireMonths::CalendarMonthOfNewRow(
    TDateTime aDate) {
  // Outside the dates that exist the slow path lets DecodeDate raise its error.
  if (aDate >= -693593.0 && aDate < 2958466.0) {
    const int day = static_cast<int>(aDate);  // as Trunc
    TActRetireMonth::TCalendarMonth& last = FLastRowMonth;
    if (day >= last.FirstDay && day < last.EndDay) return last;
    if (day >= last.EndDay && last.EndDay > last.FirstDay && last.Month < 12) {
      const int endDay = last.EndDay + DaysInCheckedMonth(last.Month + 1, last.LeapYear);
      if (day < endDay) {
        ++last.Month;
        last.FirstDay = last.EndDay;
        last.EndDay = endDay;
        return last;
      }
    }
  }
  return CalendarMonthOfNewRowSlow(aDate);
}

// Out of line, so that the common case above needs no stack frame.
[[gnu::noinline]] const TActRetireMonth::TCalendarMonth& TActRetireMonths::CalendarMonthOfNewRowSlow(
    TDateTime aDate) {
  TActRetireMonth::TCalendarMonth& last = FLastRowMonth;
  if (aDate >= -693593.0 && aDate < 2958466.0 && last.Month == 12 && last.EndDay > last.FirstDay) {
    const int day = static_cast<int>(aDate);
    if (day >= last.EndDay && day < last.EndDay + 31) {  // January of the next year
      last = {last.Year + 1, 1, IsLeapYear(last.Year + 1), last.EndDay, last.EndDay + 31};
      return last;
    }
  }
  last = TActRetireMonth::CalendarMonthOf(aDate);
  return last;
}

// Inline into AddMonth and AddMonthInCents, its callers: a row a month is
// appended per account. The common case, a date in the month of the last
// row or the one after and a spare row to make new, needs no call and no
// stack frame; every other goes the general way, out of line.
[[gnu::always_inline]] inline int TActRetireMonths::AddMonthRow(TDateTime aDate, double aAge, Currency aBalance,
                                                                Currency aInterest, double aMonthlyRate) {
  const auto slot = static_cast<size_t>(FCount);
  if (HasSpareRow() && aDate >= -693593.0 && aDate < 2958466.0) {
    const int day = static_cast<int>(aDate);  // as Trunc
    TActRetireMonth::TCalendarMonth& last = FLastRowMonth;
    bool known = day >= last.FirstDay && day < last.EndDay;
    if (!known && day >= last.EndDay && last.EndDay > last.FirstDay) {
      if (last.Month < 12) {
        const int endDay = last.EndDay + DaysInCheckedMonth(last.Month + 1, last.LeapYear);
        if (day < endDay) {
          ++last.Month;
          last.FirstDay = last.EndDay;
          last.EndDay = endDay;
          known = true;
        }
      } else if (day < last.EndDay + 31) {
        // January of the next year, once a year per list.
        const int year = last.Year + 1;
        last = {year, 1, LeapYearInline(year), last.EndDay, last.EndDay + 31};
        known = true;
      }
    }
    if (known) {
      TActRetireMonth& row = *FRows[slot];
      row.Reset(aDate, last, aAge, aBalance, aInterest, aMonthlyRate);
      return JoinedSpare(row);
    }
  }
  // Members' lambdas share the members' access.
  const auto general = [](TActRetireMonths& aSelf, TDateTime aDate2, double aAge2, Currency aBalance2,
                          Currency aInterest2, double aRate2) __attribute__((noinline)) {
    const TActRetireMonth::TCalendarMonth& month = aSelf.CalendarMonthOfNewRow(aDate2);
    const auto slot2 = static_cast<size_t>(aSelf.FCount);
    if (aSelf.HasSpareRow()) {
      TActRetireMonth& row = *aSelf.FRows[slot2];
      row.Reset(aDate2, month, aAge2, aBalance2, aInterest2, aRate2);
      return aSelf.JoinedSpare(row);
    }
    aSelf.FRows.push_back(std::make_unique<TActRetireMonth>(&aSelf, aDate2, aAge2, aBalance2, aInterest2, aRate2));
    aSelf.NoteRowsHeld();
    return aSelf.Joined(*aSelf.FRows.back());
  };
  return general(*this, aDate, aAge, aBalance, aInterest, aMonthlyRate);
}

// Inline into the month-record variants of AddMonthInCents and
// AddGrownMonth: a spare row and a month that holds the date need no
// calendar work at all; anything else goes AddMonthRow's way.
[[gnu::always_inline]] inline int TActRetireMonths::AddMonthRowIn(TDateTime aDate, const TCalendarMonthSpan& aMonth,
                                                                  double aAge, Currency aBalance, Currency aInterest,
                                                                  double aMonthlyRate) {
  const auto slot = static_cast<size_t>(FCount);
  if (HasSpareRow() && aDate >= -693593.0 && aDate < 2958466.0 && aMonth.Holds(static_cast<int>(aDate))) {
    TActRetireMonth& row = *FRows[slot];
    row.Reset(aDate, aMonth, aAge, aBalance, aInterest, aMonthlyRate);
    return JoinedSpare(row);
  }
  // Whole cents, which the general way takes as they are.
  return AddMonthInCents(aDate, aAge, aBalance, aInterest, aMonthlyRate);
}

int TActRetireMonths::AddMonth(TDateTime aDate, double aAge, Currency aBalance, double aInterest,
                               double aMonthlyRate) {
  // Most rows open without interest, and no interest rounds to none.
  const Currency interest = aInterest == 0 ? Currency() : Cents(aInterest);
  return AddMonthRow(aDate, aAge, aBalance, interest, aMonthlyRate);
}

int TActRetireMonths::AddMonthInCents(TDateTime aDate, double aAge, Currency aBalance, Currency aInterest,
                                      double aMonthlyRate) {
  // Whole cents of less than 2^46 come back unchanged from the round trip
  // through double that AddMonth makes; only other amounts take it.
  constexpr std::int64_t kExactRaw = (std::int64_t{1} << 46) * 100;
  const std::int64_t raw = aInterest.Raw();
  if (raw != 0 && (raw % 100 != 0 || raw >= kExactRaw || raw <= -kExactRaw))
    return AddMonth(aDate, aAge, aBalance, aInterest.ToDouble(), aMonthlyRate);
  return AddMonthRow(aDate, aAge, aBalance, aInterest, aMonthlyRate);
}

int TActRetireMonths::AddMonthInCents(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge,
                                      Currency aBalance, Currency aInterest, double aMonthlyRate) {
  // As the other AddMonthInCents: only whole cents of less than 2^46 go in directly.
  constexpr std::int64_t kExactRaw = (std::int64_t{1} << 46) * 100;
  const std::int64_t raw = aInterest.Raw();
  if (raw != 0 && (raw % 100 != 0 || raw >= kExactRaw || raw <= -kExactRaw))
    return AddMonth(aDate, aAge, aBalance, aInterest.ToDouble(), aMonthlyRate);
  return AddMonthRowIn(aDate, aMonth, aAge, aBalance, aInterest, aMonthlyRate);
}

int TActRetireMonths::AddGrownMonth(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge, double aFactor) {
  if (GrowInPlace(aDate, aMonth, aAge, aFactor)) return FCount - 1;
  // The other rows go out of line (members' lambdas share the members'
  // access), so that the common row needs no stack frame.
  const auto other = [](TActRetireMonths& aSelf, TDateTime aDate2, const TCalendarMonthSpan& aMonth2, double aAge2,
                        double aFactor2) __attribute__((noinline)) {
    const Currency last = aSelf.Row(aSelf.FCount - 1).FBalance;
    const Currency interest = Cents((aFactor2 - 1) * last.ToDouble());
    return aSelf.AddMonthInCents(aDate2, aMonth2, aAge2, last + interest, interest, aFactor2);
  };
  return other(*this, aDate, aMonth, aAge, aFactor);
}

int TActRetireMonths::AddGrownMonth(TDateTime aDate, double aAge, double aFactor) {
  const Currency last = Row(FCount - 1).FBalance;
  const double grown = (aFactor - 1) * last.ToDouble();
  // Interest in whole cents below 10^12 is exact, as AddMonthInCents would
  // find it: the row goes in directly. Other amounts take its checks.
  std::int64_t cents = 0;
  if (WholeCentsBelow1e12(grown, cents)) {
    const Currency interest = Currency::FromRaw(cents * 100);
    return AddMonthRow(aDate, aAge, last + interest, interest, aFactor);
  }
  const Currency interest = Cents(grown);
  return AddMonthInCents(aDate, aAge, last + interest, interest, aFactor);
}

TActRetireMonth& TActRetireMonths::AppendRow(TDateTime aDate, double aAge, Currency aBalance, Currency aInterest,
                                             double aMonthlyRate) {
  const auto slot = static_cast<size_t>(FCount);
  if (HasSpareRow()) {
    TActRetireMonth& row = *FRows[slot];
    row.Reset(aDate, aAge, aBalance, aInterest, aMonthlyRate);
    JoinedSpare(row);
    return row;
  }
  FRows.push_back(std::make_unique<TActRetireMonth>(this, aDate, aAge, aBalance, aInterest, aMonthlyRate));
  NoteRowsHeld();
  TActRetireMonth& row = *FRows.back();
  Joined(row);
  return row;
}

int TActRetireMonths::IndexAtOrBefore(int aDay) const {
  int lo = 0, hi = Count() - 1, found = -1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (FRows[mid]->DateInt() <= aDay) {
      found = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return found;
}

int TActRetireMonths::IndexOfDate(TDateTime aDate) const {
  if (IsEmpty()) return -1;
  // The row asked for most while a projection appends months.
  const int last = Count() - 1;
  const TActRetireMonth& lastRow = *FRows[last];
  if (lastRow.FDate == aDate) return last;
  const int day = WholeDays(aDate);
  if (day > lastRow.DateInt()) return -1;
  // The row found last, or the one after it: a year's fills ask the rows of
  // its months in turn. A row with the day whose next row has another is
  // the last on or before the day, the row the search finds.
  const int found = FFoundRow;
  if (found >= 0 && found < last) {
    const int foundDay = FRows[found]->DateInt();
    const int nextDay = FRows[found + 1]->DateInt();
    if (foundDay == day && nextDay != day) return found;
    if (nextDay == day && (found + 1 == last || FRows[found + 2]->DateInt() != day)) return FFoundRow = found + 1;
  }
  // Rows come a month apart, so the row of a day lies as many months before
  // the last row as the days between them make. The guess holds when that
  // row has the day and the next one does not (the rows are in date order,
  // so it is then the last row on or before the day, as the search finds).
  constexpr double kMonthsPerDay = 12 / 365.2425;
  const double back = (static_cast<double>(lastRow.DateInt()) - day) * kMonthsPerDay + 0.5;
  if (back < last + 1.0) {
    const int guess = last - static_cast<int>(back);
    if (FRows[guess]->DateInt() == day && (guess == last || FRows[guess + 1]->DateInt() != day))
      return FFoundRow = guess;
  }
  const int i = IndexAtOrBefore(day);
  if (i < 0 || FRows[i]->DateInt() != day) return -1;
  return FFoundRow = i;
}

int TActRetireMonths::IndexOfDate(TDateTime aDate, int aHint) const {
  // The rows are in date order: a row with the day whose next row has
  // another is the last on or before the day, the row IndexOfDate finds.
  if (aHint >= 0 && aHint < FCount) {
    const int day = WholeDays(aDate);
    if (FRows[aHint]->DateInt() == day && (aHint == FCount - 1 || FRows[aHint + 1]->DateInt() != day)) return aHint;
  }
  return IndexOfDate(aDate);
}

TActRetireMonth* TActRetireMonths::ItemByDate(TDateTime aDate) const {
  const int i = IndexOfDate(aDate);
  return i < 0 ? nullptr : &Row(i);
}

bool TActRetireMonths::DateInRange(TDateTime aDate) const {
  return !IsEmpty() && FFirstRowDate <= aDate && aDate <= FRows[Count() - 1]->FDate;
}

void TActRetireMonths::UpdateTotals() const {
  FFirstDistDate = FDistEndDate = FBalanceStartDate = FBalanceEndDate = -1;
  FTotalDist = FInitialBalance = Currency();
  FHasBalance = false;
  FHasDist = false;
  if (!IsEmpty()) {
    // One walk over the rows for every total, kept in locals until the end.
    const TActRetireMonth* firstDist = nullptr;
    const TActRetireMonth* lastDist = nullptr;
    const TActRetireMonth* firstBalance = nullptr;
    const TActRetireMonth* lastBalance = nullptr;
    Currency total;
    // The walk made once for each way of reading a row's total, so that
    // the loop asks no question of its own.
    const auto walk = [&](auto aDistOf) {
      for (const TActRetireMonth* row : *this) {
        const Currency dist = aDistOf(*row);
        total += dist;
        if (dist > Currency()) {
          if (!firstDist) firstDist = row;
          lastDist = row;
        }
        if (row->FBalance > Currency()) {
          if (!firstBalance) firstBalance = row;
          lastBalance = row;
        }
      }
    };
    if (FHasDerivedRows)
      walk([](const TActRetireMonth& aRow) { return aRow.TotalDist(); });
    else
      walk([](const TActRetireMonth& aRow) { return aRow.DistTotal(); });
    if (firstBalance) {
      FHasBalance = true;
      FBalanceStartDate = firstBalance->FDate;
      FBalanceEndDate = lastBalance->FDate;
    }
    if (firstDist) FFirstDistDate = firstDist->FDate;
    FHasDist = FFirstDistDate > 0;
    if (FHasDist) {
      FDistEndDate = lastDist->FDate;
      FTotalDist = total;
    }
    FInitialBalance = Row(0).FBalance;
  }
  FTotalsUpdated = true;
}

Currency TActRetireMonths::SumTotalDist() const {
  Currency total;
  for (const TActRetireMonth* row : *this) total += RowTotalDist(*row);
  return total;
}

Currency TActRetireMonths::TotalDistThrough(int aIndex) const {
  Currency total;
  const int last = std::min(aIndex, Count() - 1);
  for (int i = 0; i <= last; ++i) total += FRows[i]->TotalDist();
  return total;
}

int TActRetireMonths::FirstRowOfYear(int aYear) const {
  if (IsEmpty()) return -1;
  const TActRetireMonth& first = *FRows[0];
  if (aYear == first.FYear) return 0;
  if (aYear < first.FYear) return -1;
  const int index = (aYear - first.FYear) * 12 - first.FMonth + 1;
  return index < Count() ? index : -1;
}

int TActRetireMonths::LastRowOfYear(int aYear) const {
  const int first = FirstRowOfYear(aYear);
  if (first < 0) return -1;
  return std::min(first - FRows[first]->FMonth + 12, Count() - 1);
}

Currency TActRetireMonths::TotalDistsForYear(int aYear) const {
  Currency total;
  const int first = FirstRowOfYear(aYear);
  if (first < 0) return total;
  for (int i = first; i <= LastRowOfYear(aYear); ++i) total += FRows[i]->TotalDist();
  return total;
}

Currency TActRetireMonths::TotalDepForYear(int aYear) const {
  Currency total;
  const int first = FirstRowOfYear(aYear);
  if (first < 0) return total;
  for (int i = first; i <= LastRowOfYear(aYear); ++i) total += FRows[i]->TotalDeposits();
  return total;
}

Currency TActRetireMonths::AvgDepForYear(int aYear) const {
  const Currency total = TotalDepForYear(aYear);
  const int first = FirstRowOfYear(aYear);
  if (first < 0) return total;
  const int rows = LastRowOfYear(aYear) - first + 1;
  if (total > Currency() && rows > 1) return Cents(total.ToDouble() / rows);
  return total;
}

Currency TActRetireMonths::EOYBalance(int aYear) const {
  const int last = LastRowOfYear(aYear);
  return last < 0 ? Currency() : FRows[last]->FBalance;
}

Currency TActRetireMonths::YTDWithdrawals(int aYear) const {
  Currency total;
  for (int i = Count() - 1; i > 0 && FRows[i]->FYear == aYear; --i) total += FRows[i]->TotalDist();
  return total;
}

Currency TActRetireMonths::GetMaximumWithdrawal(int aIndex) const {
  if (IsEmpty()) return Currency();
  const int last = Count() - 1;
  double balance = FRows[last]->FBalance.ToDouble();
  if (balance > 0 && aIndex < last)
    for (int i = last; i > aIndex && i >= 0; --i) balance = MoneyRoundInline(balance * FRows[i]->MonthlyRateInverse());
  return Currency(balance);
}

Currency TActRetireMonths::EstMaxDist(int aIndex, TRetireAccountRequestTypeSet aExcludeSet) const {
  if (IsEmpty()) return Currency();
  const TActRetireMonth& start = *Items(aIndex);
  const int last = Count() - 1;
  double d = FRows[last]->FBalance.ToDouble();
  for (int i = last; i >= aIndex; --i) {
    if (i > aIndex) d = MoneyRoundInline(d * FRows[i]->MonthlyRateInverse());
    d = std::min(d, FRows[i]->FBalance.ToDouble());
  }
  if (d > 0) {
    double h = start.FBalance.ToDouble() - d;
    for (int i = aIndex + 1; i <= last; ++i) {
      const TActRetireMonth& row = *FRows[i];
      const Currency taken = aExcludeSet == TRetireAccountRequestTypeSet() ? row.TotalDist() : row.DistsExcept(aExcludeSet);
      h = MoneyRoundInline(row.FMonthlyRate * h) + row.TotalDeposits().ToDouble() - taken.ToDouble();
    }
    if (h < 0) d += h;
  }
  return Currency(d);
}

Currency TActRetireMonths::BalanceForDate(TDateTime aDate) const {
  if (IsEmpty()) return Currency();
  // The month a projection has just appended, asked for most.
  const TActRetireMonth& last = Row(FCount - 1);
  if (last.FDate == aDate && FFirstRowDate <= aDate) return last.FBalance;
  if (!DateInRange(aDate)) return Currency();
  const int exact = IndexOfDate(aDate);
  if (exact >= 0) return FRows[exact]->FBalance;
  const int p = IndexAtOrBefore(WholeDays(aDate));
  if (p < 0) return Currency();
  if (p == Count() - 1) return FRows[p]->FBalance;
  const TActRetireMonth& before = *FRows[p];
  const TActRetireMonth& after = *FRows[p + 1];
  const double span = after.FDate - before.FDate;
  if (span <= 0) return before.FBalance;
  const double change = (after.TotalDist() + after.FBalance - before.FBalance).ToDouble();
  return Cents(before.FBalance.ToDouble() + change * (aDate - before.FDate) / span);
}

Currency TActRetireMonths::DepositedToAct(TRetireMoneyType aTimePeriodType, TDateTime aDate) const {
  Currency total;
  switch (aTimePeriodType) {
    case rmtMonthly: {
      const TActRetireMonth* row = ItemByDate(aDate);
      return row ? row->TotalDeposits() : Currency();
    }
    case rmtAnnualTotal:
    case rmtMonthlyAverage: {
      const int year = YearOf(aDate);
      for (const TActRetireMonth* row : *this)
        if (row->FYear == year) total += row->TotalDeposits();
      return total;
    }
    case rmtRetireAverage:
      for (const TActRetireMonth* row : *this) total += row->TotalDeposits();
      return total;
  }
  return total;
}

template <class F>
void TActRetireMonths::CarryBalancesAfter(int aStartIdx, bool aExcludeRequired, F aOnRow) {
  // The rows change, the list does not: its size and storage are read once.
  const int count = FCount;
  const std::unique_ptr<TActRetireMonth>* rows = FRows.data();
  Currency balance = rows[aStartIdx]->FBalance;
  for (int i = aStartIdx + 1; i < count; ++i) {
    TActRetireMonth& row = *rows[i];
    if (row.FMonthlyRate != 1.0) {
      row.FInterest = CarriedCents((row.FMonthlyRate - 1.0) * balance.ToDouble());
      balance += row.FInterest;
    }
    // Every distribution (the kept seven and the guaranteed-income
    // adjustment), less the required one when it is excluded.
    if (row.FDistSet) {
      Currency dists = row.FDistTotal + row.Dist(rartGuaranteedAdj);
      if (aExcludeRequired) dists -= row.Dist(rartRequired);
      balance -= dists;
    }
    if (row.FRareSet & TActRetireMonth::kDepositSet) balance += row.FDeposit[radtExcessFunds] + row.FDeposit[radtTransfer];
    row.FBalance = balance;
    aOnRow(row);
  }
}

void TActRetireMonths::ChangeBalanceByIdx(int aStartIdx, bool aExcludeRequired, Currency /*aValue*/) {
  if (aStartIdx < 0 || aStartIdx >= Count()) return;
  CarryBalancesAfter(aStartIdx, aExcludeRequired, [](const TActRetireMonth&) {});
}

void TRetireUpdatedBalances::MakeRoom(int aCount) {
  // Twice the room at least, so that the lists of a run settle after a few
  // months and the later ones allocate nothing.
  if (aCount < 0) RaiseListIndexError(aCount);
  const int room = std::max(aCount, FRoom * 2);
  auto items = std::make_unique_for_overwrite<TRetireUpdatedBalance[]>(static_cast<size_t>(room));
  std::copy(FItems.get(), FItems.get() + FCount, items.get());
  FItems = std::move(items);
  FRoom = room;
}

Currency TActRetireMonths::TakeDist(int aIndex, TRetireAccountRequestType aRequestType, Currency aValue,
                                    TRetireUpdatedBalances& aUpdated) {
  TActRetireMonth& row = *Items(aIndex);
  const Currency before = row.Dist(aRequestType);
  // IncDist2 and the ChangeBalanceByIdx it makes (every row of the list has
  // the list as owner and its index as position) in one, the new balances
  // reported on the way rather than in a second walk over the later rows.
  const Currency taken = std::min(aValue, row.FBalance);
  // PutDist(aRequestType, before + taken), the kept total moved by the take.
  const auto bit = static_cast<std::uint8_t>(1u << aRequestType);
  if ((row.FDistSet & bit) || taken != Currency()) {
    if (row.FDistSet == 0) row.FDistTotal = Currency();
    if (TActRetireMonth::InDistTotal(aRequestType)) row.FDistTotal += taken;
    row.FDist[aRequestType] = before + taken;
    row.FDistSet |= bit;
  }
  row.FBalance -= taken;
  const int later = FCount - 1 - aIndex;
  if (Currency* const* target = aUpdated.TakeTargets(later)) {
    // Each later balance straight where the caller would write it from
    // the list, in the same order.
    CarryBalancesAfter(aIndex, false, [&target](const TActRetireMonth& aLater) { **target++ = aLater.FBalance; });
  } else {
    TRetireUpdatedBalance* updated = aUpdated.Extend(later);
    CarryBalancesAfter(aIndex, false,
                       [&updated](const TActRetireMonth& aLater) { *updated++ = {aLater.FDate, aLater.FBalance}; });
  }
  // The row's distribution is now before + taken (PutDist leaves a row
  // without one as it is only when both are nothing).
  return taken;
}

void TActRetireMonths::ChangeBalance(TDateTime aDate, bool aExcludeRequired, Currency aValue) {
  const int i = IndexOfDate(aDate);
  if (i >= 0) ChangeBalanceByIdx(i, aExcludeRequired, aValue);
}

void TActRetireMonths::DepositFundsByIdx(int aIndex, bool aExcludeRequired, TRetireActDepositType aDepositType,
                                         Currency aDeposit) {
  if (aIndex < 0 || aIndex >= Count()) return;
  FRows[aIndex]->DepositFunds(aDepositType, aDeposit);
  ChangeBalanceByIdx(aIndex, aExcludeRequired, Currency());
}

void TActRetireMonths::DepositFundsByDate(TDateTime aDate, bool aExcludeRequired, TRetireActDepositType aDepositType,
                                          Currency aDeposit) {
  const int i = IndexOfDate(aDate);
  if (i >= 0) DepositFundsByIdx(i, aExcludeRequired, aDepositType, aDeposit);
}

void TActRetireMonths::ClearBalances(TDateTime aDate) {
  const int start = IndexOfDate(aDate);
  if (start < 0) return;
  for (int i = start; i < Count(); ++i) FRows[i]->FBalance = Currency();
}

void TActRetireMonths::AnnualizeValues(TActRetireMonths& aAnnualValues) const {
  aAnnualValues.Clear();
  int first = 0;
  while (first < Count()) {
    const int year = FRows[first]->FYear;
    int last = first;
    while (last + 1 < Count() && FRows[last + 1]->FYear == year) ++last;
    const TActRetireMonth& end = *FRows[last];
    TActRetireMonth* annual =
        &aAnnualValues.AppendRow(end.FDate, end.FAge, end.FBalance, end.FInterest, end.FMonthlyRate);
    annual->FDist = end.FDist;
    annual->FDistSet = end.FDistSet;
    if (end.FRareSet & TActRetireMonth::kDepositSet) {
      annual->TakeDeposits();
      annual->FDeposit = end.FDeposit;
    }
    Currency fee = end.Fee();
    int days = end.FDays;
    double rate = end.FMonthlyRate;
    for (int i = first; i < last; ++i) {
      const TActRetireMonth& row = *FRows[i];
      annual->FInterest += row.FInterest;
      for (std::uint32_t bits = row.FDistSet; bits != 0; bits &= bits - 1) {
        const auto t = static_cast<TRetireAccountRequestType>(std::countr_zero(bits));
        annual->PutDistOnly(t, annual->Dist(t) + row.FDist[t]);
      }
      fee += row.Fee();
      if (row.FRareSet & TActRetireMonth::kDepositSet) {
        annual->TakeDeposits();
        for (int t = 0; t < kDepositTypeCount; ++t) annual->FDeposit[t] += row.FDeposit[t];
      }
      rate *= row.FMonthlyRate;
      days += row.FDays;
    }
    annual->SumDistTotal();
    if (fee != Currency()) annual->SetFee(fee);
    annual->SetMonthlyRate(rate);
    annual->FDays = days;
    first = last + 1;
  }
}

void TActRetireMonths::Assign(const TActRetireMonths& aValues) {
  if (&aValues == this) return;
  Clear();
  FAccount = aValues.FAccount;
  for (const TActRetireMonth* row : aValues) {
    TActRetireMonth& copy = AppendRow(row->FDate, row->FAge, row->FBalance, row->FInterest, row->FMonthlyRate);
    copy.Assign(*row);
  }
  FFirstDistDate = aValues.FFirstDistDate;
  FDistEndDate = aValues.FDistEndDate;
  FTotalDist = aValues.FTotalDist;
  FHasBalance = aValues.FHasBalance;
  FHasDist = aValues.FHasDist;
  FBalanceStartDate = aValues.FBalanceStartDate;
  FBalanceEndDate = aValues.FBalanceEndDate;
  FInitialBalance = aValues.FInitialBalance;
  FTotalsUpdated = aValues.FTotalsUpdated;
  FUsesFixedDistROR = aValues.FUsesFixedDistROR;
}

}  // namespace kivu
