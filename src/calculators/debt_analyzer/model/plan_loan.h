#pragma once
// Loans taken from the plan account: a level-payment schedule on the plan's
// deposit dates, with interest accrued daily between payments.
#include <memory>
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

class TTSALoanPayment {
public:
  TTSALoanPayment(TDateTime aDate, double aBalance, double aInterest, double aPayment)
      : FBalance(aBalance), FPayment(aPayment), FDate(aDate), FInterest(aInterest) {}
  double Balance() const { return FBalance; }
  double Payment() const { return FPayment; }
  TDateTime Date() const { return FDate; }
  double Interest() const { return FInterest; }

private:
  double FBalance, FPayment;
  TDateTime FDate;
  double FInterest;
};

class TTSALoanPayments {
public:
  void Add(TDateTime aDate, double aBalance, double aInterest, double aPayment) {
    FItems.emplace_back(aDate, aBalance, aInterest, aPayment);
  }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TTSALoanPayment& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  std::string CommaText() const;

private:
  std::vector<TTSALoanPayment> FItems;
};

class TTSALoan {
public:
  TTSALoan(int aLoanYears, TDateTime aStartDate, int aPayPerYear, double aAmount, double aRate);

  double EffectiveRate() const { return FEffectiveRate; }
  int PayPerYear() const { return FPayPerYear; }
  double Payment() const { return FPayment; }
  double Rate() const { return FRate; }
  TDateTime StartDate() const { return FStartDate; }
  TDateTime EndDate() const { return FEndDate; }
  double LoanBalance() const { return FLoanValue; }
  int YearCount() const { return FYearCount; }
  const TTSALoanPayments& Payments() const { return FPayments; }
  double TotalPayments() const { return FTotalPayments; }
  double TotalInterest() const { return FTotalPayments - FLoanValue; }

  // 0 before the start and from the end date on.
  double BalanceByDate(TDateTime aDate) const;
  // 0 outside start..end; a payment date gives the balance after it.
  double BalanceOnDate(TDateTime aDate) const;
  std::string CommaText() const;

private:
  double Grown(double aBalance, double aDays) const;

  double FEffectiveRate = 0;
  int FPayPerYear;
  double FPayment = 0;
  double FRate;
  TDateTime FStartDate, FEndDate = 0;
  double FLoanValue;
  int FYearCount;
  TTSALoanPayments FPayments;
  double FTotalPayments = 0;
};

class TTSALoans {
public:
  TTSALoan& Add(std::unique_ptr<TTSALoan> aLoan);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TTSALoan& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }
  double BalanceForDate(TDateTime aDate) const;
  double OutstandingOnDate(TDateTime aDate) const;
  // The highest total outstanding on any day of the 12 months before aDate.
  double HighestOutstandingInYearBefore(TDateTime aDate) const;
  bool OpenLoans(TDateTime aDate) const;
  std::string CommaText() const;

private:
  std::vector<std::unique_ptr<TTSALoan>> FItems;
};

// What may be borrowed against an account balance of aBalance under
// IRC 72(p)(2)(A): the lesser of $50,000 (reduced by the highest outstanding
// balance of the 12 months before the loan, less what is outstanding on its
// date) and the greater of half the balance and $10,000 (never more than the
// balance), further held to the plan's loanable percent.
double PlanLoanLimit(double aBalance, double aLoanablePercent, double aHighestBalanceInYear,
                     double aOutstandingNow);

}  // namespace kivu
