#pragma once
// The month row made new and the common case of AddGrownMonth, inline for
// the accounts that grow one row a month: each account-month of a run makes
// a row, and a call and the checks repeated across it cost about as much as
// the row itself. Kept out of act_retire_months.h, which many files include
// that append no rows.
#include <cstdint>

#include "model/projection/act_retire_months.h"
#include "model/projection/whole_cents.h"

namespace kivu {

inline void TActRetireMonth::Reset(TDateTime aDate, const TCalendarMonth& aMonth, double aAge, Currency aBalance,
                                   Currency aInterest, double aMonthlyRate) {
  // The month was decoded from the date, so the date is one that exists and
  // its whole days (DateInt) convert as Trunc would, unchecked.
  FDate = aDate;
  FYear = aMonth.Year;
  FMonth = aMonth.Month;
  FLeapYear = aMonth.LeapYear;
  FDays = 0;
  FAge = aAge;
  // HasMonthlyRate is read from the rate: a new row writes no bit for it.
  FMonthlyRate = aMonthlyRate;
  // The distributions' total, the taxed share and the deposits are none
  // by their bits, their slots left as they were.
  FDistSet = 0;
  FBalance = aBalance;
  FRareSet = 0;
  FInterest = aInterest;
}

inline int TActRetireMonths::JoinedAfter(TActRetireMonth& aRow, const TActRetireMonth& aLast) {
  aRow.FDays = aRow.DateInt() - aLast.DateInt();
  aRow.FPosition = FCount;
  ++FCount;
  FTotalsUpdated = false;
  return aRow.FPosition;
}

inline bool TActRetireMonths::GrowInPlace(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge,
                                          double aFactor) {
  const auto slot = static_cast<size_t>(FCount);
  if (slot == 0 || !HasSpareRow() || !(aDate >= -693593.0 && aDate < 2958466.0)) return false;
  if (!aMonth.Holds(static_cast<int>(aDate))) return false;
  const TActRetireMonth& lastRow = *FRows[slot - 1];
  const Currency last = lastRow.FBalance;
  const double grown = (aFactor - 1) * last.ToDouble();
  // MoneyRound's rounding; whole cents below 10^12 come back unchanged
  // from its round trip through double, so they are made in integers.
  std::int64_t cents = 0;
  if (!WholeCentsBelow1e12(grown, cents)) return false;
  const Currency interest = Currency::FromRaw(cents * 100);
  TActRetireMonth& row = *FRows[slot];
  row.Reset(aDate, aMonth, aAge, last + interest, interest, aFactor);
  JoinedAfter(row, lastRow);
  return true;
}

inline TActRetireMonth* TActRetireMonths::GrowInPlaceInMonth(TDateTime aDate, const TCalendarMonthSpan& aMonth,
                                                              double aAge, double aFactor, bool aUntaxed) {
  const auto slot = static_cast<size_t>(FCount);
  if (slot == 0 || !HasSpareRow()) return nullptr;
  const TActRetireMonth& lastRow = *FRows[slot - 1];
  const Currency last = lastRow.FBalance;
  std::int64_t cents = 0;
  if (!WholeCentsBelow1e12((aFactor - 1) * last.ToDouble(), cents)) return nullptr;
  const Currency interest = Currency::FromRaw(cents * 100);
  TActRetireMonth& row = *FRows[slot];
  row.Reset(aDate, aMonth, aAge, last + interest, interest, aFactor);
  // The new row's rare bits are none: a share of zero is its bit alone.
  if (aUntaxed) row.FRareSet = TActRetireMonth::kPercentZero;
  JoinedAfter(row, lastRow);
  return &row;
}

inline int TActRetireMonths::AppendMonthInCents(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge,
                                                Currency aBalance, Currency aInterest, double aMonthlyRate,
                                                bool aDayHeld) {
  // As AddMonthInCents: only whole cents of less than 2^46 go in as they are.
  constexpr std::int64_t kExactRaw = (std::int64_t{1} << 46) * 100;
  const std::int64_t raw = aInterest.Raw();
  const bool asTheyAre = raw == 0 || (raw % 100 == 0 && raw < kExactRaw && raw > -kExactRaw);
  const auto slot = static_cast<size_t>(FCount);
  if (asTheyAre && slot != 0 && HasSpareRow() &&
      (aDayHeld || (aDate >= -693593.0 && aDate < 2958466.0 && aMonth.Holds(static_cast<int>(aDate))))) {
    TActRetireMonth& row = *FRows[slot];
    row.Reset(aDate, aMonth, aAge, aBalance, aInterest, aMonthlyRate);
    return JoinedAfter(row, *FRows[slot - 1]);
  }
  return AddMonthInCents(aDate, aMonth, aAge, aBalance, aInterest, aMonthlyRate);
}

// Always inline: the month loops' steady lanes append a paid row for most
// pension, annuity and known-income months, and left to the compiler the
// row went out of line once the loop around it grew.
[[gnu::always_inline]] inline TActRetireMonth& TActRetireMonths::AddPaidMonth(TDateTime aDate,
                                                                              const TCalendarMonthSpan& aMonth,
                                                                              double aAge, Currency aPaid,
                                                                              bool aDayHeld) {
  TActRetireMonth& row = Row(AppendMonthInCents(aDate, aMonth, aAge, Currency(), Currency(), 1, aDayHeld));
  row.PutDist(rartRequired, aPaid);
  return row;
}

}  // namespace kivu
