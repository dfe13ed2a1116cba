#pragma once
// The records a side fund keeps of what it received: every deposit by
// source account, date and request type; the deposits of the current year
// with what is still held of each; and, at a year end, what each source
// account gets back.
#include <string>

#include "model/model_enums.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetireAccount;

class TSideFundActDep {
public:
  TSideFundActDep(TDateTime aDate, const TRetireAccount* aAct, TRetireAccountRequestType aRequestType,
                  Currency aDeposit);
  TDateTime Date() const { return FDate; }
  int Year() const { return FYear; }
  int Month() const { return FMonth; }
  const TRetireAccount* Act() const { return FAct; }
  Currency Deposit() const { return FDeposit; }
  TRetireAccountRequestType RequestType() const { return FRequestType; }
  void AddDeposit(Currency aAmount) { FDeposit += aAmount; }

private:
  TDateTime FDate;
  int FYear;
  int FMonth;
  const TRetireAccount* FAct;
  Currency FDeposit;
  TRetireAccountRequestType FRequestType;
};

class TSideFundActDeps : public TOwnedList<TSideFundActDep> {
public:
  TSideFundActDep* Add(std::unique_ptr<TSideFundActDep> aItem);
  // Adds to the entry of the same day, account and request type, or appends one.
  TSideFundActDep* Add(TDateTime aDate, const TRetireAccount* aAct, TRetireAccountRequestType aRequestType,
                       Currency aDeposit);
  TSideFundActDep* GetIndexOf(TDateTime aDate, const TRetireAccount* aAct,
                              TRetireAccountRequestType aRequestType) const;
  Currency DepositByDate(TDateTime aDate) const;
  bool Sorted() const { return FSorted; }
  void Clear();

private:
  bool FSorted = false;
  // Every deposit so far came on or after the day of the one before.
  bool FInDateOrder = true;
  TDateTime FLastDay = 0;
};

class TSideFundCurrYearActDeposit {
public:
  TSideFundCurrYearActDeposit(TDateTime aDate, const TRetireAccount* aAct, TRetireAccountRequestType aRequestType,
                              Currency aDeposit)
      : FDate(aDate), FAct(aAct), FDepositOnDate(aDeposit), FRequestType(aRequestType) {}
  TDateTime Date() const { return FDate; }
  const TRetireAccount* Act() const { return FAct; }
  // What is still held of the deposit.
  Currency DepositOnDate() const { return FDepositOnDate; }
  void SetDepositOnDate(Currency aValue) { FDepositOnDate = aValue; }
  TRetireAccountRequestType RequestType() const { return FRequestType; }

private:
  TDateTime FDate;
  const TRetireAccount* FAct;
  Currency FDepositOnDate;
  TRetireAccountRequestType FRequestType;
};

// Kept in date order.
class TSideFundCurrYearActDeposits : public TOwnedList<TSideFundCurrYearActDeposit> {
public:
  TSideFundCurrYearActDeposit* Add(std::unique_ptr<TSideFundCurrYearActDeposit> aItem);
  // Adds to the entry of the same day and account (whatever its request
  // type), or adds one.
  TSideFundCurrYearActDeposit* Add(TDateTime aDate, const TRetireAccount* aAct,
                                   TRetireAccountRequestType aRequestType, Currency aDeposit);
  // Not empty, and aDate on or after the first deposit's date.
  bool HasDepositsForDate(TDateTime aDate) const;
  Currency TotalDeposits() const;
  // Removes the entries holding less than 0.05.
  void ClearLowBalances();
};

class TSideFundActAdjBalance {
public:
  TSideFundActAdjBalance(const TRetireAccount* aAct, Currency aBalance) : FAct(aAct), FBalance(aBalance) {}
  const TRetireAccount* Act() const { return FAct; }
  Currency Balance() const { return FBalance; }
  void AddBalance(Currency aValue) { FBalance += aValue; }

private:
  const TRetireAccount* FAct;
  Currency FBalance;
};

class TSideFundActAdjBalances : public TOwnedList<TSideFundActAdjBalance> {
public:
  TSideFundActAdjBalance* ByAct(const TRetireAccount* aAct) const;
  TSideFundActAdjBalance* Add(const TRetireAccount* aAct, Currency aBalance);
};

}  // namespace kivu
