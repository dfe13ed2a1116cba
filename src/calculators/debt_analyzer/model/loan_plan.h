#pragma once
// One payoff plan of the debt analyzer: the current plan pays every debt on
// its own schedule; the proposed plan pays debts off with loans from the plan
// account. Both project the account month by month and list what to do.
#include <memory>
#include <string>
#include <vector>

#include "calculators/debt_analyzer/model/debt_account.h"
#include "calculators/debt_analyzer/model/plan_loan.h"

namespace kivu {

class TDebtMinimizer;

enum TLoanTransferMethod : int { ltmGreedy, ltmUngreedy };
enum TLoanPlanMethod : int { lpmCurrent, lpmMoveToTSA };

class TTSADeposit {
public:
  TTSADeposit(TDateTime aDate, double aDeposit, double aInterest, double aBalance)
      : FBalance(aBalance), FDeposit(aDeposit), FDate(aDate), FInterest(aInterest) {}
  double Balance() const { return FBalance; }
  double Deposit() const { return FDeposit; }
  TDateTime Date() const { return FDate; }
  double Interest() const { return FInterest; }

private:
  double FBalance, FDeposit;
  TDateTime FDate;
  double FInterest;
};

class TTSADeposits {
public:
  void Add(TDateTime aDate, double aDeposit, double aInterest, double aBalance) {
    FItems.emplace_back(aDate, aDeposit, aInterest, aBalance);
  }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TTSADeposit& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  TDateTime EndDate() const { return FItems.empty() ? 0 : FItems.back().Date(); }

private:
  std::vector<TTSADeposit> FItems;
};

class TLoanAction {
public:
  TLoanAction(std::string aTimePeriod, std::string aDescription)
      : FTimePeriod(std::move(aTimePeriod)), FDescription(std::move(aDescription)) {}
  const std::string& TimePeriod() const { return FTimePeriod; }
  const std::string& Description() const { return FDescription; }

private:
  std::string FTimePeriod, FDescription;
};

class TLoanActions {
public:
  void Add(std::string aTime, std::string aDescription) { FItems.emplace_back(std::move(aTime), std::move(aDescription)); }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TLoanAction& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }

private:
  std::vector<TLoanAction> FItems;
};

// Freed after-tax cash split between a pre-tax plan deposit and income.
struct TFreedCashSplit {
  double DepositIncrease = 0;
  // Per paycheck; negative when the loan payment is above the freed payments.
  double IncomeChange = 0;
};

class TLoanPlan {
public:
  TLoanPlan(const TDebtMinimizer& aModel, TLoanPlanMethod aMethod) : FDMC(aModel), FLoanPlanMethod(aMethod) {}

  void Clear();
  // A hard end date above 0 bounds the first phase and keeps the account
  // projection running to it; -1 lets the plan end with its loans.
  void Calculate(TLoanTransferMethod aTransferMethod, TDateTime aHardEndDate);

  TLoanPlanMethod LoanPlanMethod() const { return FLoanPlanMethod; }
  const TDebtAccounts& Debts() const { return FDebts; }
  const TTSALoans& TSALoans() const { return FTSALoans; }
  const TTSADeposits& TSAAccount() const { return FTSAAccount; }
  const TLoanActions& Actions() const { return FActions; }
  TDateTime EndingCalcDate() const { return FEndingCalcDate; }
  TDateTime MaxDate() const;
  double TotalInterest() const;
  double EndingLoanBalance() const;

  TFreedCashSplit SplitFreedCash(double aFreedMonthly, double aLoanPayment) const;

private:
  struct TRun;
  void ProcessDeposits(TRun& aRun);
  void TakeLoan(TRun& aRun, TLoanTransferMethod aMethod, double aAvailable);
  double SettlePaidOffDebts(TRun& aRun);
  double SettleEndingLoans(TRun& aRun);
  std::string WhenText(const TRun& aRun, TDateTime aDate) const;
  std::string LoanActionText(const std::vector<const TDebtAccount*>& aChosen, double aPayoff, double aFreed,
                             double aLoanPayment, const TFreedCashSplit& aSplit) const;

  TDateTime FEndingCalcDate = 0;
  const TDebtMinimizer& FDMC;
  TTSALoans FTSALoans;
  TTSADeposits FTSAAccount;
  TLoanActions FActions;
  TDebtAccounts FDebts;
  TLoanPlanMethod FLoanPlanMethod;
};

}  // namespace kivu
