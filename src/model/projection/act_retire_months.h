#pragma once
// An account's monthly rows in retirement: date and age, the month's growth
// factor, distributions by request type, deposits, fee, interest and the
// balance left. The engine and the accounts append rows while projecting,
// change distributions and deposits in place and carry the balance forward;
// result pages, reports and scripts read the rows and the list's totals.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "model/model_enums.h"
#include "model/projection/retire_money_type.h"
#include "shared/calendar_month_span.h"
#include "shared/notify_event.h"
#include "shared/owned_list.h"
#include "shared/owned_ptr_iterator.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"
#include "shared/slot_pool.h"

namespace kivu {

class TRetireAccount;
class TActRetireMonths;
class TRetireUpdatedBalances;

inline constexpr int kRequestTypeCount = 8;
inline constexpr int kDepositTypeCount = 2;

// The rows come from a pool of their own: each month of a run appends one
// row to every account, and the rows of a month then lie side by side, each
// on cache lines of its own. A new row writes one line of its four: a run
// appends more rows than the second-level cache holds, so each further line
// a row writes is a miss.
class alignas(64) TActRetireMonth : public TKIVUObject, public TPooled<TActRetireMonth> {
public:
  TActRetireMonth(TActRetireMonths* aOwner, TDateTime aDate, double aAge, Currency aBalance, Currency aInterest,
                  double aMonthlyRate);

  std::string ClassName() const override { return "TActRetireMonth"; }
  // Copies every field except the owner and the position.
  void Assign(const TActRetireMonth& aItem);
  TActRetireMonth(const TActRetireMonth&) = default;

  TActRetireMonths* Owner() const { return FOwner; }
  TDateTime Date() const { return FDate; }
  // Whole days of the date, cut as the row's month was decoded from it.
  int DateInt() const { return static_cast<int>(FDate); }
  int Year() const { return FYear; }
  bool LeapYear() const { return FLeapYear; }
  int Month() const { return FMonth; }
  // Whole days since the previous row of the list, 0 for the first.
  int Days() const { return FDays; }
  void SetDays(int aValue) { FDays = aValue; }
  double Age() const { return FAge; }
  int Position() const { return FPosition; }

  double MonthlyRate() const { return FMonthlyRate; }
  // HasMonthlyRate follows it.
  void SetMonthlyRate(double aValue) { FMonthlyRate = aValue; }
  // 1 / MonthlyRate, 1 for a rate of 0 or below: worked out when asked, as
  // only the walks that discount a balance back read it.
  double MonthlyRateInverse() const { return FMonthlyRate > 0 ? 1.0 / FMonthlyRate : 1.0; }
  bool HasMonthlyRate() const { return FMonthlyRate != 1.0; }

  Currency Dist(TRetireAccountRequestType aRequestType) const {
    return FDistSet & (1u << aRequestType) ? FDist[aRequestType] : Currency();
  }
  Currency Deposit(TRetireActDepositType aDepositType) const {
    return FRareSet & kDepositSet ? FDeposit[aDepositType] : Currency();
  }
  Currency Balance() const { return FBalance; }
  Currency IncomeBase() const { return FRareSet & kIncomeBaseSet ? FIncomeBase : Currency(); }
  void SetIncomeBase(Currency aValue) {
    FIncomeBase = aValue;
    FRareSet |= kIncomeBaseSet;
  }
  // -1 until an account sets it.
  double PercentTaxable() const {
    return FRareSet & kPercentSet    ? FPercentTaxable
           : FRareSet & kPercentZero ? 0.0
           : FRareSet & kPercentOne  ? 1.0
                                     : -1.0;
  }
  // A share of (positive) zero or of one, which most months set, is a bit
  // on the row's line; only another share is written beside the
  // distributions' total.
  void SetPercentTaxable(double aValue) {
    FRareSet &= static_cast<std::uint8_t>(~(kPercentSet | kPercentZero | kPercentOne));
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(aValue);
    if (bits == 0) {
      FRareSet |= kPercentZero;
    } else if (bits == std::bit_cast<std::uint64_t>(1.0)) {
      FRareSet |= kPercentOne;
    } else {
      FPercentTaxable = aValue;
      FRareSet |= kPercentSet;
    }
  }
  Currency Fee() const { return FRareSet & kFeeSet ? FFee : Currency(); }
  Currency Interest() const { return FInterest; }

  // Distributions of the first seven request types; the guaranteed-income
  // adjustment is not one.
  virtual Currency TotalDist() const;
  Currency TotalDeposits() const;
  // All eight distributions whose request type is not in aSet.
  Currency DistsExcept(TRetireAccountRequestTypeSet aSet) const;

  // Adds to the request type's distribution. With aAdjustBalance only what
  // the balance holds is taken, the balance falls by it and the later rows
  // of the list are carried forward.
  void IncDist2(TRetireAccountRequestType aRequestType, Currency aValue, bool aAdjustBalance,
                bool aExcludeRequired);
  void SetDistNoBalanceAdj(TRetireAccountRequestType aRequestType, Currency aValue);
  void SetDistAndBalance(TRetireAccountRequestType aRequestType, Currency aDist, Currency aBalance);
  void SetBalance(Currency aValue) { FBalance = aValue; }
  void SetInterest(Currency aValue) { FInterest = aValue; }
  void SetFee(Currency aValue) {
    FFee = aValue;
    FRareSet |= kFeeSet;
  }
  void SetDeposit(TRetireActDepositType aDepositType, Currency aValue) {
    TakeDeposits();
    FDeposit[aDepositType] = aValue;
  }
  // The deposit and the balance both grow by aValue.
  void DepositFunds(TRetireActDepositType aDepositType, Currency aValue);
  // Balance + aChange to the cent, never below 0.
  void ChangeBalance(Currency aChange);
  // With aPercent > 0 charges aPercent % of the balance (to the cent).
  void AssessFee(double aPercent);

private:
  friend class TActRetireMonths;

  // Copies the owner and position too; only Assign, which keeps them, copies
  // a row over another, so that the list sees every change of its first date.
  TActRetireMonth& operator=(const TActRetireMonth&) = default;

  // Whether the request type's distribution counts in TotalDist.
  static bool InDistTotal(TRetireAccountRequestType aRequestType) {
    return aRequestType >= rartRequired && aRequestType <= rartFinalDist;
  }
  // The kept total, none while no distribution is set: a new row leaves it
  // as the row's last use left it.
  Currency DistTotal() const { return FDistSet ? FDistTotal : Currency(); }
  // The deposits' slots become the row's, both none, on the first write.
  void TakeDeposits() {
    if (FRareSet & kDepositSet) return;
    FDeposit = {};
    FRareSet |= kDepositSet;
  }
  // Sets the request type's distribution and keeps the total. Nothing
  // booked where there was none leaves the row as it is: the months that
  // book a payout of nothing then write no line of the distributions.
  void PutDist(TRetireAccountRequestType aRequestType, Currency aValue) {
    const auto bit = static_cast<std::uint8_t>(1u << aRequestType);
    if (!(FDistSet & bit) && aValue == Currency()) return;
    if (FDistSet == 0) FDistTotal = Currency();
    if (InDistTotal(aRequestType)) FDistTotal += aValue - Dist(aRequestType);
    FDist[aRequestType] = aValue;
    FDistSet |= bit;
  }
  // Sets the request type's distribution alone, for a caller that sums the
  // total again afterwards.
  void PutDistOnly(TRetireAccountRequestType aRequestType, Currency aValue) {
    if (FDistSet == 0) FDistTotal = Currency();
    FDist[aRequestType] = aValue;
    FDistSet |= static_cast<std::uint8_t>(1u << aRequestType);
  }
  // The kept total summed again from the distributions.
  void SumDistTotal();

  // The calendar month a row falls in, with the serial days it spans.
  using TCalendarMonth = TCalendarMonthSpan;
  static TCalendarMonth CalendarMonthOf(TDateTime aDate);

  // Every value as a new row of the date has them; owner and position stay.
  void Reset(TDateTime aDate, double aAge, Currency aBalance, Currency aInterest, double aMonthlyRate);
  // As Reset, with the date's calendar month already known (inline, in
  // act_retire_month_grow.h).
  inline void Reset(TDateTime aDate, const TCalendarMonth& aMonth, double aAge, Currency aBalance,
                    Currency aInterest, double aMonthlyRate);

  // The bits of FRareSet: the fee, the income base, the deposits and a
  // taxed share other than 0 are set in few rows, so a new row clears a bit
  // rather than writing the line they lie on.
  static constexpr std::uint8_t kFeeSet = 1;
  static constexpr std::uint8_t kIncomeBaseSet = 2;
  static constexpr std::uint8_t kDepositSet = 4;
  // FPercentTaxable holds the share.
  static constexpr std::uint8_t kPercentSet = 8;
  // The share is 0, or 1, held by the bit alone.
  static constexpr std::uint8_t kPercentZero = 16;
  static constexpr std::uint8_t kPercentOne = 32;

  // The first line, after the object's own header: what few rows set or
  // change (the owner is set once, when the row first joins a list).
  TActRetireMonths* FOwner;
  // The sum of the first seven distributions (TotalDist), kept as they
  // change; read only while FDistSet has a bit.
  Currency FDistTotal;
  // Read only for kPercentSet.
  double FPercentTaxable = -1;
  // Read only for kDepositSet.
  std::array<Currency, kDepositTypeCount> FDeposit{};
  // The second line, all that a new row writes: the date, the balance and
  // what carrying a balance through the later rows reads and writes, and
  // the bits of the rest. The walks over the rows read this line alone.
  alignas(64) TDateTime FDate = 0;
  Currency FBalance;
  Currency FInterest;
  double FMonthlyRate = 1;
  double FAge = 0;
  int FYear = 0;
  int FMonth = 0;
  int FDays = 0;
  // A bit per request type whose slot of FDist holds its distribution; the
  // others are none. Most rows have none, and a new row then writes no
  // line of them.
  std::uint8_t FDistSet = 0;
  bool FLeapYear = false;
  // The kFeeSet... bits; unset, their values are none (the share -1).
  std::uint8_t FRareSet = 0;
  // Apart from the days, the bytes between them: a new row copies its year
  // and month from its month record as they lie there and stores the days
  // and the position alone, where ints written side by side were gathered
  // into one wide store by shuffles that cost more than the stores.
  int FPosition = -1;
  // A line of their own, read only for the types of FDistSet.
  alignas(64) std::array<Currency, kRequestTypeCount> FDist{};
  // Read only for the bits of FRareSet.
  Currency FIncomeBase;
  Currency FFee;
};

class TActRetireMonths : public TKIVUObject {
public:
  // aOnClear is fired with the list as sender by Clear.
  explicit TActRetireMonths(TRetireAccount* aAccount = nullptr, TNotifyEvent aOnClear = {});
  TActRetireMonths(const TActRetireMonths&) = delete;
  TActRetireMonths& operator=(const TActRetireMonths&) = delete;

  std::string ClassName() const override { return "TActRetireMonths"; }

  TRetireAccount* Account() const { return FAccount; }
  void SetAccount(TRetireAccount* aAccount) { FAccount = aAccount; }

  // Walks the rows as plain pointers; the list keeps ownership.
  using const_iterator = TOwnedPtrIterator<TActRetireMonth>;

  int Count() const { return FCount; }
  bool IsEmpty() const { return FCount == 0; }
  // The date of the first row, while the list is not empty: kept with the
  // list, so that the bookings asking it every month read no cold row.
  TDateTime FirstRowDate() const { return FFirstRowDate; }
  // Raises EListError for an index outside the list.
  TActRetireMonth* Items(int aIndex) const {
    if (aIndex < 0 || aIndex >= FCount) RaiseListIndexError(aIndex);
    return FRows[static_cast<size_t>(aIndex)].get();
  }
  // The last row of a list that is not empty, unchecked: the bookings ask
  // for it on every month, right after asking whether there is one.
  TActRetireMonth& Last() const { return *FRows[static_cast<size_t>(FCount - 1)]; }
  // The row aIndex of the list, unchecked (0 <= aIndex < Count()): for the
  // walks over a range of rows they have checked once.
  const TActRetireMonth& RowAt(int aIndex) const { return *FRows[static_cast<size_t>(aIndex)]; }
  const_iterator begin() const { return const_iterator(FRows.data()); }
  const_iterator end() const { return const_iterator(FRows.data() + FCount); }

  void Clear();
  // Appends the row (the list owns it), sets its Days and position; returns the position.
  int Add(std::unique_ptr<TActRetireMonth> aItem);
  int AddMonth(TDateTime aDate, double aAge, Currency aBalance, double aInterest, double aMonthlyRate);
  // As AddMonth, with the interest as an amount of money: the same row, and
  // no rounding to do for an amount already in whole cents.
  int AddMonthInCents(TDateTime aDate, double aAge, Currency aBalance, Currency aInterest, double aMonthlyRate);
  // The month grown from the last row (the list is not empty) by aFactor:
  // the row AddMonthInCents makes with the interest (aFactor - 1) times
  // the last balance in cents and the balance grown by it.
  int AddGrownMonth(TDateTime aDate, double aAge, double aFactor);
  // These two as above, for a date in aMonth (its calendar month as the
  // projection's month record has it): the row takes the month as it is,
  // rather than working it out from the date. A month that does not hold
  // the date is not taken.
  int AddMonthInCents(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge, Currency aBalance,
                      Currency aInterest, double aMonthlyRate);
  int AddGrownMonth(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge, double aFactor);
  // The common case of that AddGrownMonth, inline (act_retire_month_grow.h)
  // for the accounts that grow a row each month: a list that is not empty,
  // a spare row to make new, a month that holds the date and interest in
  // whole cents below 10^12. True when the row was added, as AddGrownMonth
  // adds it; false, with nothing done, for the caller to call AddGrownMonth.
  inline bool GrowInPlace(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge, double aFactor);
  // GrowInPlace for a month loop that has checked once for the month that
  // aMonth holds the date and the date exists: the grown row, else null
  // with nothing done (no spare row, interest not whole cents below 10^12).
  // With aUntaxed the row is taxed at nothing as well, as SetPercentTaxable(0)
  // on the new row leaves it: the loops answer a plain month's request of
  // nothing so, and the share's bit is then written with the row's others.
  inline TActRetireMonth* GrowInPlaceInMonth(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge,
                                             double aFactor, bool aUntaxed = false);
  // That AddMonthInCents, inline (act_retire_month_grow.h) for the accounts
  // that append a row each month: the same row, made new in place when
  // the list is not empty, a spare row is there, the month holds the date
  // and the interest is whole cents AddMonthInCents takes as they are; any
  // other row the general way. aDayHeld: the caller knows the date to be a
  // day that exists and that aMonth holds, which is then not asked again.
  inline int AppendMonthInCents(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge, Currency aBalance,
                                Currency aInterest, double aMonthlyRate, bool aDayHeld = false);
  // The month of an income without a balance: a row of no balance, no
  // interest and no growth with aPaid as its required distribution (as
  // AddMonthInCents and SetDistNoBalanceAdj make it), inline for the
  // payments booked every month; aDayHeld as for AppendMonthInCents.
  inline TActRetireMonth& AddPaidMonth(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge, Currency aPaid,
                                       bool aDayHeld = false);

  // The row of the date (by whole day), -1 or null when none.
  int IndexOfDate(TDateTime aDate) const;
  // IndexOfDate, the last row, the row found last and the one after it
  // asked inline first by their dates: a year's fills ask an account for its
  // months in turn.
  int IndexOfDateNear(TDateTime aDate) const {
    const int last = FCount - 1;
    if (last < 0) return -1;
    if (FRows[static_cast<size_t>(last)]->FDate == aDate) return last;
    const int found = FFoundRow;
    if (found >= 0 && found < last) {
      // Of the date, and the last row of its day.
      const TActRetireMonth& row = *FRows[static_cast<size_t>(found)];
      const TActRetireMonth& next = *FRows[static_cast<size_t>(found) + 1];
      if (row.FDate == aDate && next.DateInt() != row.DateInt()) return found;
      if (next.FDate == aDate && found + 1 < last && FRows[static_cast<size_t>(found) + 2]->DateInt() != next.DateInt())
        return FFoundRow = found + 1;
    }
    return IndexOfDate(aDate);
  }
  // The row IndexOfDate found last when it is of aDate to the day and the
  // last of that day (as IndexOfDate finds it), else null: the tax-wise
  // fills take from a row of an earlier month and book its balance next,
  // and ask an account for the months of a year in turn.
  const TActRetireMonth* FoundRowOf(TDateTime aDate) const {
    const int found = FFoundRow;
    if (found < 0 || found >= FCount) return nullptr;
    const TActRetireMonth& row = *FRows[static_cast<size_t>(found)];
    if (row.FDate != aDate) return nullptr;
    if (found + 1 < FCount && FRows[static_cast<size_t>(found) + 1]->DateInt() == row.DateInt()) return nullptr;
    return &row;
  }
  // IndexOfDate, row aHint asked first: the caller knows where the row
  // should be.
  int IndexOfDate(TDateTime aDate, int aHint) const;
  TActRetireMonth* ItemByDate(TDateTime aDate) const;
  TActRetireMonth* FindByDate(TDateTime aDate) const { return ItemByDate(aDate); }
  bool DateInRange(TDateTime aDate) const;

  // Works the totals out from the rows; the questions below do so
  // themselves when the rows changed since.
  void UpdateTotals() const;
  bool TotalsUpdated() const { return FTotalsUpdated; }
  // For a caller that changed rows in place: the next question works the
  // totals out again.
  void ForgetTotals() { FTotalsUpdated = false; }
  TDateTime FirstDistDate() const { return Totals().FFirstDistDate; }
  bool HasBalance() const { return Totals().FHasBalance; }
  bool HasDist() const { return Totals().FHasDist; }
  Currency InitialBalance() const { return Totals().FInitialBalance; }
  Currency TotalDist() const { return Totals().FTotalDist; }
  TDateTime DistEndDate() const { return Totals().FDistEndDate; }
  TDateTime BalanceStartDate() const { return Totals().FBalanceStartDate; }
  TDateTime BalanceEndDate() const { return Totals().FBalanceEndDate; }
  bool UsesFixedDistROR() const { return FUsesFixedDistROR; }
  void SetUsesFixedDistROR(bool aValue) { FUsesFixedDistROR = aValue; }

  Currency SumTotalDist() const;
  Currency TotalDistThrough(int aIndex) const;

  Currency TotalDistsForYear(int aYear) const;
  Currency TotalDepForYear(int aYear) const;
  Currency AvgDepForYear(int aYear) const;
  Currency EOYBalance(int aYear) const;
  Currency YTDWithdrawals(int aYear) const;

  // The last balance discounted back to row aIndex.
  Currency GetMaximumWithdrawal(int aIndex) const;
  // The largest extra amount row aIndex can give without a later balance
  // turning negative.
  Currency EstMaxDist(int aIndex, TRetireAccountRequestTypeSet aExcludeSet) const;
  // The balance on a date; between rows, interpolated from the row before.
  Currency BalanceForDate(TDateTime aDate) const;
  Currency DepositedToAct(TRetireMoneyType aTimePeriodType, TDateTime aDate) const;

  // Rewrites interest and balances of the rows after aStartIdx from its
  // balance; distributions and deposits booked stay. aValue takes no part.
  void ChangeBalanceByIdx(int aStartIdx, bool aExcludeRequired, Currency aValue);
  // IncDist2(aRequestType, aValue, true, false) of row aIndex (raises
  // EListError outside the list), reporting each later row's date and new
  // balance to aUpdated as it is carried forward (or writing the balances
  // to aUpdated's targets, when it has room for them all); what the row
  // took.
  Currency TakeDist(int aIndex, TRetireAccountRequestType aRequestType, Currency aValue,
                    TRetireUpdatedBalances& aUpdated);
  void ChangeBalance(TDateTime aDate, bool aExcludeRequired, Currency aValue);
  void DepositFundsByIdx(int aIndex, bool aExcludeRequired, TRetireActDepositType aDepositType, Currency aDeposit);
  void DepositFundsByDate(TDateTime aDate, bool aExcludeRequired, TRetireActDepositType aDepositType,
                          Currency aDeposit);
  // Balance 0 for the row of the date and every later row.
  void ClearBalances(TDateTime aDate);

  // One row per calendar year into aAnnualValues.
  void AnnualizeValues(TActRetireMonths& aAnnualValues) const;
  void Assign(const TActRetireMonths& aValues);

private:
  friend class TActRetireMonth;

  int FirstRowOfYear(int aYear) const;
  int LastRowOfYear(int aYear) const;
  // Carries row aStartIdx's balance through every later row (interest,
  // distributions, deposits), handing each row to aOnRow once rewritten.
  template <class F>
  void CarryBalancesAfter(int aStartIdx, bool aExcludeRequired, F aOnRow);
  // The last row dated on or before the whole day, -1 when none.
  int IndexAtOrBefore(int aDay) const;
  // The calendar month of a new row's date. Rows come a month apart, so the
  // month of the last row appended or the one after it almost always holds
  // the date and no decoding is needed.
  const TActRetireMonth::TCalendarMonth& CalendarMonthOfNewRow(TDateTime aDate);
  // The row's TotalDist, without the virtual call while every row is of
  // the list's own class.
  Currency RowTotalDist(const TActRetireMonth& aRow) const {
    return FHasDerivedRows ? aRow.TotalDist() : aRow.DistTotal();
  }
  // The list, its totals up to date.
  const TActRetireMonths& Totals() const {
    if (!FTotalsUpdated) UpdateTotals();
    return *this;
  }
  // Row aIndex, known to be in the list.
  TActRetireMonth& Row(int aIndex) const { return *FRows[static_cast<size_t>(aIndex)]; }
  // Appends a row as TActRetireMonth's constructor makes it, a spare row made
  // new when there is one; Days and position as Add sets them.
  TActRetireMonth& AppendRow(TDateTime aDate, double aAge, Currency aBalance, Currency aInterest,
                             double aMonthlyRate);
  // Days and position of the row just placed at Count(), which it joins.
  int Joined(TActRetireMonth& aRow);
  // FRowsHeld after FRows grew or shrank.
  void NoteRowsHeld() { FRowsHeld = static_cast<int>(FRows.size()); }
  // Whether row FCount is a spare row to make new.
  bool HasSpareRow() const { return FCount < FRowsHeld; }
  // Joined for a spare row of the list (its owner already) that follows
  // aLast, the last row: the first date stays.
  inline int JoinedAfter(TActRetireMonth& aRow, const TActRetireMonth& aLast);
  // Joined for a spare row of the list, which owns it already: the row's
  // first line, which holds the owner, is not written.
  int JoinedSpare(TActRetireMonth& aRow);
  // The month row of AddMonth with its interest already in cents.
  int AddMonthRow(TDateTime aDate, double aAge, Currency aBalance, Currency aInterest, double aMonthlyRate);
  // AddMonthRow with the date's calendar month known, when it holds the date.
  int AddMonthRowIn(TDateTime aDate, const TCalendarMonthSpan& aMonth, double aAge, Currency aBalance,
                    Currency aInterest, double aMonthlyRate);
  // CalendarMonthOfNewRow for a date neither in the last month nor in the
  // one after it within the same year.
  const TActRetireMonth::TCalendarMonth& CalendarMonthOfNewRowSlow(TDateTime aDate);

  TRetireAccount* FAccount;
  TNotifyEvent FOnClear;
  // The first FCount rows are the list; the rest are rows of earlier runs,
  // kept to be made new by AddMonth, so that a projection run after run
  // appends its months without allocating or moving ownership.
  std::vector<std::unique_ptr<TActRetireMonth>> FRows;
  int FCount = 0;
  // FRows.size(), kept as it changes (NoteRowsHeld): every append asks
  // whether a spare row is there, and a count read beside FCount is one
  // compare where the vector's size is two loads and a division.
  int FRowsHeld = 0;
  // Row 0's date, set as it joins and when Assign rewrites it.
  TDateTime FFirstRowDate = 0;
  // A row of a derived class was added: Clear frees such rows rather than
  // keeping them to be made new.
  bool FHasDerivedRows = false;
  // The month of a row AddMonth appended, most often the last one; it
  // depends on the date alone, so it stays right across Clear and for the
  // rows appended since with their month given (which do not write it): a
  // later date outside it and the month after it is decoded.
  TActRetireMonth::TCalendarMonth FLastRowMonth;
  // The totals, a cache of the rows: none of the run's own steps asks for
  // them, so they are worked out when a report or a sort first does.
  mutable TDateTime FFirstDistDate = -1;
  mutable TDateTime FDistEndDate = -1;
  mutable Currency FTotalDist;
  mutable bool FHasBalance = false;
  mutable bool FHasDist = false;
  mutable TDateTime FBalanceStartDate = -1;
  mutable TDateTime FBalanceEndDate = -1;
  mutable Currency FInitialBalance;
  mutable bool FTotalsUpdated = false;
  bool FUsesFixedDistROR = true;
  // The row IndexOfDate last found before the last row, -1 for none: only
  // a guess, checked against the rows whenever it is read.
  mutable int FFoundRow = -1;
};

// Balance changes an account hands back to the engine when funds are
// requested again.
struct TRetireUpdatedBalance {
  TDateTime Date;
  Currency Balance;
};

class TRetireUpdatedBalances : public TKIVUObject {
public:
  std::string ClassName() const override { return "TRetireUpdatedBalances"; }
  void Add(TDateTime aDate, Currency aBalance) { *Extend(1) = TRetireUpdatedBalance{aDate, aBalance}; }
  int Count() const { return FCount; }
  // Raises EListError outside the list.
  const TRetireUpdatedBalance& Items(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) RaiseListIndexError(aIndex);
    return FItems[static_cast<size_t>(aIndex)];
  }
  // Keeps the storage for the next month.
  void Clear() { FCount = 0; }
  // aCount more balances, for the caller to write in turn through the
  // pointer handed back (a carry reports every later row, and knows how
  // many there are before it starts). They are left unset, as the caller
  // writes each of them: the room is kept from month to month, and a carry
  // with room enough only moves the count.
  TRetireUpdatedBalance* Extend(int aCount) {
    const int old = FCount;
    if (aCount > FRoom - old) MakeRoom(old + aCount);
    FCount = old + aCount;
    return FItems.get() + old;
  }
  // The balances in order, for a caller that walks them all.
  const TRetireUpdatedBalance* Data() const { return FCount == 0 ? nullptr : FItems.get(); }

  // Where a caller would write the later balances from the list, the k-th
  // at *aTargets[k] for k below aCount: a take with no more later rows than
  // that writes each there itself as it carries, and reports nothing in
  // the list; one with more, and any kind that reports its balances
  // otherwise, adds them to the list as before. Set for one take only.
  void WriteTo(Currency* const* aTargets, int aCount) {
    FTargets = aTargets;
    FTargetCount = aCount;
  }
  void ForgetTargets() {
    FTargets = nullptr;
    FTargetCount = 0;
  }
  // The targets for a take of aCount later balances, or null when they go
  // to the list; either way the next take reports to the list again.
  Currency* const* TakeTargets(int aCount) {
    // Most takes (every one of the tax-neutral passes) have none.
    if (!FTargets) [[likely]]
      return nullptr;
    Currency* const* targets = aCount <= FTargetCount ? FTargets : nullptr;
    ForgetTargets();
    return targets;
  }

private:
  // Room for aCount balances or more, the ones held kept.
  void MakeRoom(int aCount);
  std::unique_ptr<TRetireUpdatedBalance[]> FItems;
  int FCount = 0;
  int FRoom = 0;
  Currency* const* FTargets = nullptr;
  int FTargetCount = 0;
};

}  // namespace kivu
