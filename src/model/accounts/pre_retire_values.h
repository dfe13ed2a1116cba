#pragma once
// An account's accumulation from today to retirement: itemized rows, one per
// accumulation period, and the yearly rows derived from them for grids,
// reports and yearly look-ups, with the presence flags and headers that
// tell the grids which columns to show.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/accounts/act_transfers.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TRetireActMgr;
class TPreRetireValues;
class TPreRetireRowsMark;

namespace pre_retire_detail {
// Each thread hands out stamps from a block of its own, taken from one
// count shared by all threads, so that no stamp is ever handed out twice
// in a process (2^24 stamps a block; blocks from 1, so 0 is never one).
struct TStampBlock {
  std::uint64_t Next = 0;
  std::uint64_t End = 0;
};
inline thread_local TStampBlock tStamps;
std::uint64_t StampFromNewBlock();
inline std::uint64_t NewStamp() {
  TStampBlock& block = tStamps;
  return block.Next != block.End ? block.Next++ : StampFromNewBlock();
}
}  // namespace pre_retire_detail

// Every value of a row but its transfers, side by side: a kept row is
// written over another in one block.
struct TPreRetireBalanceValues {
  TDateTime FDate = 0;
  int FMonth = 0;
  int FYear = 0;
  double FROR = 0;
  Currency FEEContrib, FEEInterest, FEEBalance;
  Currency FERContrib, FERInterest, FERBalance;
  Currency FLoanPayment, FInterest, FBalance, FTotalContrib, FFee, FRMD;
  Currency FExtraValue;
};

// A program object, so that a script holding a row sees the row itself
// (and "freed" once its list is gone).
//
// Every write of a row's values gives the row a new stamp, one never given
// before (a row made anew gets one too), so that a memo that put rows back
// knows by their stamps that nothing wrote them since (TPreRetireRowsMark).
// The transfers are reached by reference and are not stamped: the mark
// takes rows without transfers only.
class TPreRetireBalance : public TKIVUObject, private TPreRetireBalanceValues {
public:
  TPreRetireBalance(TDateTime aDate, double aROR, Currency aEEContrib, Currency aEEInterest, Currency aEEBalance,
                    Currency aERContrib, Currency aERInterest, Currency aERBalance, Currency aLoanPayment,
                    Currency aInterest, Currency aBalance, Currency aFee, Currency aRMD);
  explicit TPreRetireBalance(TDateTime aDate, Currency aBalance = Currency());
  // A full copy, transfers included.
  TPreRetireBalance(const TPreRetireBalance& aItem);
  TPreRetireBalance& operator=(const TPreRetireBalance&) = delete;
  std::string ClassName() const override { return "TPreRetireBalance"; }
  // Makes a kept row what the first constructor builds: no transfers and no
  // extra value.
  void Reset(TDateTime aDate, double aROR, Currency aEEContrib, Currency aEEInterest, Currency aEEBalance,
             Currency aERContrib, Currency aERInterest, Currency aERBalance, Currency aLoanPayment,
             Currency aInterest, Currency aBalance, Currency aFee, Currency aRMD);

  // The stamp of the row's last write.
  std::uint64_t Stamp() const { return FStamp; }

  TDateTime Date() const { return FDate; }
  void SetDate(TDateTime aValue);
  int Month() const { return FMonth; }
  int Year() const { return FYear; }
  double ROR() const { return FROR; }
  void SetROR(double aValue) {
    Written();
    FROR = aValue;
  }
  Currency EEContrib() const { return FEEContrib; }
  void SetEEContrib(Currency aValue) {
    Written();
    FEEContrib = aValue;
  }
  Currency EEInterest() const { return FEEInterest; }
  Currency EEBalance() const { return FEEBalance; }
  Currency ERContrib() const { return FERContrib; }
  void SetERContrib(Currency aValue) {
    Written();
    FERContrib = aValue;
  }
  Currency ERInterest() const { return FERInterest; }
  Currency ERBalance() const { return FERBalance; }
  Currency LoanPayment() const { return FLoanPayment; }
  Currency Interest() const { return FInterest; }
  Currency Balance() const { return FBalance; }
  void SetBalance(Currency aValue) {
    Written();
    FBalance = aValue;
  }
  // Fixed when the row is created (and by AddValues).
  Currency TotalContrib() const { return FTotalContrib; }
  Currency Fee() const { return FFee; }
  Currency RMD() const { return FRMD; }
  void SetRMD(Currency aValue) {
    Written();
    FRMD = aValue;
  }
  Currency ExtraValue() const { return FExtraValue; }
  void SetExtraValue(Currency aValue) {
    Written();
    FExtraValue = aValue;
  }
  Currency TotalBalance() const { return FBalance + FERBalance + FEEBalance; }
  TRetireActTransfers& Transfers() { return FTransfers; }
  const TRetireActTransfers& Transfers() const { return FTransfers; }

  // Adds aItem's period values (compounding the rates), its balances when
  // aAddBalances, and copies of its transfers.
  void AddValues(const TPreRetireBalance& aItem, bool aAddBalances);
  // Takes aItem's date and balances: the state at the end of a period.
  void AssignDateValues(const TPreRetireBalance& aItem);
  // Takes every value of aItem, a row without transfers; the row's own
  // transfers go. Inline: a kept accumulation writes every row over.
  void AssignValues(const TPreRetireBalance& aItem) {
    Written();
    TPreRetireBalanceValues::operator=(aItem);
    if (!FTransfers.IsEmpty()) FTransfers.Clear();
  }
  void SetBalances(Currency aEEBalance, Currency aERBalance) {
    Written();
    FEEBalance = aEEBalance;
    FERBalance = aERBalance;
  }

private:
  void Written() { FStamp = pre_retire_detail::NewStamp(); }

  TRetireActTransfers FTransfers;
  std::uint64_t FStamp = pre_retire_detail::NewStamp();
};

class TPreRetireBalances : public TKIVUObject, public TOwnedList<TPreRetireBalance> {
public:
  explicit TPreRetireBalances(TPreRetireValues* aOwner = nullptr) : FOwner(aOwner) {}
  std::string ClassName() const override { return "TPreRetireBalances"; }
  TPreRetireValues* Owner() const { return FOwner; }

  TPreRetireBalance* AddBalance(TDateTime aDate, double aROR, Currency aEEContrib, Currency aEEInterest,
                                Currency aEEBalance, Currency aERContrib, Currency aERInterest, Currency aERBalance,
                                Currency aLoanPayment, Currency aInterest, Currency aBalance, Currency aFee,
                                Currency aRMD);
  using TOwnedList<TPreRetireBalance>::Add;
  TPreRetireBalance* Add(TDateTime aDate, Currency aBalance);
  // Appends a row with every value of each of aRows, rows without
  // transfers, on the rows kept from the last clearing while there are.
  void AddCopies(std::span<const TPreRetireBalance> aRows);
  TPreRetireBalance* AddEmpty(TDateTime aDate) { return Add(aDate, Currency()); }
  // Frees no rows: every accumulation clears and refills its rows, so the
  // cleared ones are kept for the rows added next.
  void Clear();
  // Into an empty list, the rows aMark names back in their places when the
  // last clearing kept them aside as they were marked: the same rows in the
  // same order (each with its marked stamp) and no transfer, so that they
  // hold what they held then. Nothing is taken, and false, otherwise.
  bool TakeBackMarked(const TPreRetireRowsMark& aMark);
  // Adds each row of aPreRetireValues into the row of the same day, or
  // appends a copy.
  void AddAllValues(const TPreRetireBalances& aPreRetireValues);

  // By whole days; -1 when none.
  int IndexOfDate(TDateTime aDate) const;
  // The row of the date, else the nearest (the earlier on a tie); null when empty.
  TPreRetireBalance* ItemByDate(TDateTime aDate) const;
  TPreRetireBalance* Last() const { return IsEmpty() ? nullptr : Items(Count() - 1); }
  // Interpolated between rows by the period's growth.
  Currency BalanceForDate(TDateTime aDate) const;
  Currency EOYBalance(int aYear) const;
  Currency ContribsForYear(int aYear) const;
  Currency EEContribForYear(int aYear) const;
  int TotalTransferCount() const;

private:
  // The row kept aside to be used next (null when none): the last of the
  // last clearing's rows, then the last of the older ones.
  std::unique_ptr<TPreRetireBalance> TakeSpare();

  TPreRetireValues* FOwner;
  // The rows kept aside: the last clearing's in their order, apart from the
  // older ones, so that they go aside and come back whole.
  std::vector<std::unique_ptr<TPreRetireBalance>> FCleared;
  std::vector<std::unique_ptr<TPreRetireBalance>> FSpare;
};

// The rows a list held when marked, by the stamp each had then. No stamp
// is ever given twice, to one row or two: a row holding the marked stamp
// is the row marked, and nothing wrote its values since.
class TPreRetireRowsMark {
public:
  // Marks nothing when a row holds a transfer.
  void Note(const TPreRetireBalances& aRows);
  void Forget() {
    FStamps.clear();
    FValid = false;
  }

private:
  friend class TPreRetireBalances;
  std::vector<std::uint64_t> FStamps;
  bool FValid = false;
};

class TPreRetireValues : public TKIVUObject {
public:
  std::string ClassName() const override { return "TPreRetireValues"; }
  explicit TPreRetireValues(const TRetireActMgr* aActMgr = nullptr);
  TPreRetireValues(const TPreRetireValues&) = delete;
  TPreRetireValues& operator=(const TPreRetireValues&) = delete;

  // Null once the manager is gone.
  const TRetireActMgr* ActMgr() const;
  TPreRetireBalances& AnnualValues() { return FAnnualValues; }
  const TPreRetireBalances& AnnualValues() const { return FAnnualValues; }
  TPreRetireBalances& ItemizedValues() { return FItemizedValues; }
  const TPreRetireBalances& ItemizedValues() const { return FItemizedValues; }
  void Clear() {
    FAnnualValues.Clear();
    FItemizedValues.Clear();
  }
  // Rebuilds the yearly rows from the itemized rows.
  void UpdateAnnualizedList(int aPayPerYear);
  bool HasLoanPayment() const;
  Currency RetireBalance() const;

  bool HasEEContrib() const { return FHasEEContrib; }
  void SetHasEEContrib(bool aValue) { FHasEEContrib = FHasEEBalance = aValue; }
  bool HasERContrib() const { return FHasERContrib; }
  void SetHasERContrib(bool aValue) { FHasERContrib = FHasERBalance = aValue; }
  bool HasTotalContrib() const { return FHasEEContrib && FHasERContrib; }
  bool HasContrib() const { return FHasContrib; }
  void SetHasContrib(bool aValue) { FHasContrib = aValue; }
  bool HasRMD() const { return FHasRMD; }
  bool HasAnnualBalance() const { return FHasAnnualBalance; }
  bool HasEEBalance() const { return FHasEEBalance; }
  void SetHasEEBalance(bool aValue) { FHasEEBalance = aValue; }
  bool HasERBalance() const { return FHasERBalance; }
  void SetHasERBalance(bool aValue) { FHasERBalance = aValue; }
  bool ShowBalanceAccum() const { return FShowBalanceAccum; }
  void SetShowBalanceAccum(bool aValue) { FShowBalanceAccum = aValue; }
  bool ShowContribBalance() const { return FShowContribBalance; }
  void SetShowContribBalance(bool aValue) { FShowContribBalance = aValue; }
  bool ShowExtraValue() const { return FShowExtraValue; }
  void SetShowExtraValue(bool aValue) { FShowExtraValue = aValue; }
  bool ExtraValueInDollars() const { return FExtraValueInDollars; }
  void SetExtraValueInDollars(bool aValue) { FExtraValueInDollars = aValue; }
  int Tag() const { return FTag; }
  void SetTag(int aValue) { FTag = aValue; }

  std::string ContribHeader, BalanceGroupHeader, BalanceHeader, ERBalanceHeader, ERContribHeader;
  std::string ContribGroupItemizedHeader, ContribGroupAnnualHeader;
  std::string ExtraValueCaption = "Unassigned";

private:
  void AnnualizeByCalendarYear();
  void AnnualizeByPayPeriods(int aPayPerYear);

  bool FHasEEContrib = true;
  bool FHasContrib = true;
  bool FHasERContrib = true;
  TPreRetireBalances FAnnualValues;
  TPreRetireBalances FItemizedValues;
  bool FHasRMD = false;
  bool FHasAnnualBalance = false;
  TObjectHandle FActMgr;
  int FTag = 0;
  bool FShowBalanceAccum = true;
  bool FShowContribBalance = true;
  bool FHasERBalance = true;
  bool FHasEEBalance = true;
  bool FShowExtraValue = false;
  bool FExtraValueInDollars = false;
};

// A part's rows, itemized and yearly, as an accumulation left them, kept by
// the memos that skip an accumulation whose inputs did not change and put
// back on the rows the lists keep from their clearing.
struct TKeptPreRetireRows {
  std::vector<TPreRetireBalance> Itemized, Annual;
  bool HasRMD = false;
  bool HasAnnualBalance = false;

  // Copies aFrom's rows; false when a row holds transfers, or an extra
  // value unless aWithExtraValues, which a kept copy does not stand for.
  bool Take(const TPreRetireValues& aFrom, bool aWithExtraValues);
  // Into aTo's emptied rows: the itemized rows as the accumulation adds
  // them, then the yearly rows as they are built from them. The yearly
  // flags are not cleared with the rows: while they are the kept ones, the
  // kept yearly rows are what a rebuild would give. Rows that nothing wrote
  // since they were taken or last put into aTo are taken back as they are
  // (TakeBackMarked), in place of copies written over them.
  void PutInto(TPreRetireValues& aTo, int aPayPerYear);

private:
  TPreRetireRowsMark FItemizedMark, FAnnualMark;
};

}  // namespace kivu
