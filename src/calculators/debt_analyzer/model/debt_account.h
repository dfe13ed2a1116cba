#pragma once
// One consumer debt with its monthly payoff schedule, and the list of debts.
// Interest compounds daily over each month's days; a debt that needs more
// than 500 payments, or whose payment does not cover a month's interest, is
// never paid off (number of payments -1).
#include <memory>
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

// Stored as its ordinal (0 to 9): the order never changes.
enum TDebtAccountType : int {
  datCreditUnion, datAutomobiel, datDeptStore, datDiscover, datFinanceCompany,
  datMasterCard, datVisa, datAmEx, datOther, datStudentLoan,
};
inline constexpr int kDebtAccountTypeCount = 10;
// The display name of a type; an ordinal outside 0..9 reads as "Other".
std::string DebtAccountTypeName(int aOrdinal);

inline constexpr int kMaxDebtPayments = 500;

class TDebtActMonth {
public:
  TDebtActMonth(TDateTime aDate, double aPayment, double aBalance, double aInterestPaid)
      : FBalance(aBalance), FPayment(aPayment), FInterestPaid(aInterestPaid), FDate(aDate) {}
  double Balance() const { return FBalance; }
  double Payment() const { return FPayment; }
  double InterestPaid() const { return FInterestPaid; }
  TDateTime Date() const { return FDate; }
  bool TransferMonth() const { return FTransferMonth; }
  void SetTransferMonth(bool aValue) { FTransferMonth = aValue; }
  double EffectiveBalance() const { return FTransferMonth ? 0 : FBalance; }

private:
  double FBalance, FPayment, FInterestPaid;
  TDateTime FDate;
  bool FTransferMonth = false;
};

class TDebtActMonths {
public:
  void Add(TDateTime aDate, double aPayment, double aBalance, double aInterestPaid);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TDebtActMonth& Items(int aIndex) { return FItems.at(static_cast<size_t>(aIndex)); }
  const TDebtActMonth& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  // -1 outside the schedule; a date inside it that is no month of it raises
  // EKIVUException (a broken schedule).
  int IndexOfDate(TDateTime aDate) const;
  double BalanceForDate(TDateTime aDate) const;
  std::string CommaText() const;

private:
  std::vector<TDebtActMonth> FItems;
};

class TDebtAccount {
public:
  TDebtAccount(bool aTrackPayments, TDebtAccountType aActType, double aBalance, double aRate, double aPayment);
  void AssignValues(TDebtAccountType aActType, int aPaysPerYear, double aBalance, double aRate, double aPayment);

  TDebtAccountType ActType() const { return FActType; }
  std::string ActName() const { return DebtAccountTypeName(FActType); }
  double Balance() const { return FBalance; }
  double LoanRate() const { return FLoanRate; }
  double Payment() const { return FPayment; }
  double NumPayments() const { return FNumPayments; }
  double NumYears() const { return FNumPayments / 12; }
  double InterestPaid() const { return FTtlInterestPaid; }
  TDebtActMonths& Months() { return FMonths; }
  const TDebtActMonths& Months() const { return FMonths; }
  TDateTime StartDate() const { return FStartDate; }
  TDateTime DeactivationMonth() const { return FDeactivationMonth; }
  void SetDeactivationMonth(TDateTime aValue) { FDeactivationMonth = aValue; }
  bool Active() const { return FDeactivationMonth == -1; }
  bool TrackPayments() const { return FTrackPayments; }
  TDateTime EndDate() const { return FEndDate; }
  bool PaysOff() const { return FNumPayments > -1; }

  double GetInterestThroughMonth(int aCount) const;
  double GetInterestThroughDate(TDateTime aDate) const;
  // The balance between month ends, drawn straight from one month to the next.
  double BalanceByDate(TDateTime aDate) const;
  std::string CommaText() const;

private:
  void CalcSchedule();

  TDateTime FStartDate = 0;
  double FTtlInterestPaid = 0;
  bool FTrackPayments;
  double FLoanRate;
  double FBalance;
  double FPayment;
  TDebtAccountType FActType;
  TDebtActMonths FMonths;
  double FNumPayments = -1;
  TDateTime FDeactivationMonth = -1;
  TDateTime FEndDate = 0;
};

class TDebtAccounts {
public:
  TDebtAccount& Add(TDebtAccountType aActType, double aBalance, double aRate, double aPayment);
  // Tracked copies built from each debt's inputs: fresh schedules, all active.
  void Assign(const TDebtAccounts& aOther);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TDebtAccount& Items(int aIndex) { return *FItems.at(static_cast<size_t>(aIndex)); }
  const TDebtAccount& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }
  // Smallest balance at the month end first; equal balances keep their order.
  void SortByBalanceAt(TDateTime aMonthEnd);

  double TotalDebt() const;
  double TotalPayment() const;
  virtual TDateTime MaxDate() const;
  virtual double TotalInterest() const;
  virtual double GetTotalMonthlyDebt(TDateTime aDate) const;
  int ActiveCount() const;
  bool AllPayOff() const;
  std::string CommaText() const;
  virtual ~TDebtAccounts() = default;

private:
  std::vector<std::unique_ptr<TDebtAccount>> FItems;
};

}  // namespace kivu
