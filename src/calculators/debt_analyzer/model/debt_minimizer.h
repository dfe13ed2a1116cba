#pragma once
// The debt analyzer's model: the client's debts and plan account, and the
// current and proposed payoff plans. Setting an input recalculates unless an
// update is open.
#include <memory>
#include <string>

#include "calculators/debt_analyzer/model/debt_account.h"
#include "calculators/debt_analyzer/model/loan_plan.h"

namespace kivu {

class TDebtMinimizer {
public:
  TDebtMinimizer(std::string aPlanName, int aLoanYears, int aMaxMonths);

  void BeginUpdate() { ++FUpdating; }
  void EndUpdate();
  bool Updating() const { return FUpdating > 0; }
  void Calculate();
  void Clear();
  bool Changed() const { return FChanged; }

  double LoanBalance() const { return FLoanBalance; }
  void SetLoanBalance(double aValue);
  double TSARate() const { return FTSARate; }
  void SetTSARate(double aValue);
  double LoanRate() const { return FLoanRate; }
  void SetLoanRate(double aValue);
  double LoanPayment() const { return FLoanPayment; }
  void SetLoanPayment(double aValue);
  double TSAMonthlyDeposit() const { return FTSAMonthlyDeposit; }
  void SetTSAMonthlyDeposit(double aValue);
  double DepGrowth() const { return FDepGrowth; }
  void SetDepGrowth(double aValue);
  double TSABalance() const { return FTSABalance; }
  void SetTSABalance(double aValue);
  int DepPerYear() const { return FDepPerYear; }
  void SetDepPerYear(int aValue);
  double LoanablePercent() const { return FLoanablePercent; }
  void SetLoanablePercent(double aValue);
  int TSALoanYears() const { return FTSALoanYears; }
  void SetTSALoanYears(int aValue);
  double TaxBracket() const { return FTaxBracket; }
  void SetTaxBracket(double aValue);
  double TaxBracketIncrease() const { return FTaxBracketIncrease; }
  double TaxBracketDecrease() const { return FTaxBracketDecrease; }
  const std::string& AccountType() const { return FActType; }
  void SetAccountType(const std::string& aValue) { FActType = aValue; }
  double PercentIncreaseToTSA() const { return FPercentIncreaseToTSA; }
  void SetPercentIncreaseToTSA(double aValue);
  int PayPerYear() const { return FPayPerYear; }
  void SetPayPerYear(int aValue);
  TDateTime MaxDate() const { return FMaxDate; }
  int MaxMonths() const { return FMaxMonths; }
  double LoanBaseRate() const { return FLoanBaseRate; }
  void SetLoanBaseRate(double aValue);
  bool CurrentLoan() const { return FCurrentLoan; }
  void SetCurrentLoan(bool aValue);

  TDebtAccounts& Debts() { return FDebts; }
  const TDebtAccounts& Debts() const { return FDebts; }
  const TLoanPlan& Proposed() const { return *FProposed; }
  const TLoanPlan& Current() const { return *FCurrent; }
  TDateTime EndDate() const { return FProposed->EndingCalcDate(); }

  // What may be borrowed against the balance on a month end of a plan.
  double LoanLimit(double aBalance, const TTSALoans& aLoans, TDateTime aDate) const;

private:
  void MarkChanged();

  bool FChanged = false;
  double FLoanBalance = 0, FTSARate = 0, FLoanRate = 0, FLoanPayment = 0, FTSAMonthlyDeposit = 0, FDepGrowth = 0,
         FTSABalance = 0;
  int FDepPerYear = 12;
  int FUpdating = 0;
  TDebtAccounts FDebts;
  std::unique_ptr<TLoanPlan> FProposed;
  double FLoanablePercent = 50;
  int FTSALoanYears;
  double FTaxBracket = 0, FTaxBracketIncrease = 1;
  std::string FActType;
  double FPercentIncreaseToTSA = 0;
  int FPayPerYear = 12;
  TDateTime FMaxDate;
  int FMaxMonths;
  double FTaxBracketDecrease = 1;
  std::unique_ptr<TLoanPlan> FCurrent;
  double FLoanBaseRate = 0;
  bool FCurrentLoan = false;
};

}  // namespace kivu
