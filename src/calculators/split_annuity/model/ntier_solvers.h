#pragma once
// What a split annuity calculation solves for: one solver per SolveFor
// value. Solvers work only through the tier and phase operations: they set
// allocations, end principals or payments, set what is to be derived to 0
// and read the derived values back.
#include <memory>

#include "calculators/split_annuity/model/ntier_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TNTierCalcClass;

class TSolverBase {
public:
  virtual ~TSolverBase() = default;
  virtual void Solve(TNTierCalcClass& aCalc) = 0;
};

// Allocations that pay incomes of the same real value (each tier's income
// grown by inflation to its start year) out of what the final tier leaves.
class TSolverPrincipal : public TSolverBase {
public:
  void Solve(TNTierCalcClass& aCalc) override;
  virtual Currency StartPrincipal(TNTierCalcClass& aCalc);
  virtual Currency EndPrincipal(TNTierCalcClass& aCalc);
  virtual int LastTier(TNTierCalcClass& aCalc);
  virtual int NumTiers(TNTierCalcClass& aCalc);
  virtual void Init(TNTierCalcClass& aCalc);
  virtual void Done(TNTierCalcClass&) {}
};

// The final tier returns the principal, or ends at the stated balance.
class TSolverIncome : public TSolverPrincipal {
public:
  int LastTier(TNTierCalcClass& aCalc) override;
  void Init(TNTierCalcClass& aCalc) override;
};

// The final tier pays a lifetime income rider too.
class TSolverGLIR : public TSolverPrincipal {
public:
  Currency StartPrincipal(TNTierCalcClass&) override { return Currency(); }
  Currency EndPrincipal(TNTierCalcClass&) override { return Currency(); }
  int LastTier(TNTierCalcClass& aCalc) override;
  int NumTiers(TNTierCalcClass& aCalc) override;
  void Init(TNTierCalcClass& aCalc) override;
  void Done(TNTierCalcClass& aCalc) override;

private:
  int FSavedYears = 0;
};

class TSolverInitialIncome : public TSolverBase {
public:
  void Solve(TNTierCalcClass& aCalc) override;
};

class TSolverAllIncome : public TSolverBase {
public:
  void Solve(TNTierCalcClass& aCalc) override;
};

class TSolverStartPrincipalInitialIncome : public TSolverBase {
public:
  void Solve(TNTierCalcClass& aCalc) override;
};

class TSolverStartPrincipalAllIncome : public TSolverBase {
public:
  void Solve(TNTierCalcClass& aCalc) override;
};

// The solver for the value; null for a value without one.
std::unique_ptr<TSolverBase> CreateSolver(TNTierSolveFor aSolveFor);

// The most rounds of the return-of-principal search for the final tier.
inline constexpr int kMaxReturnOfPrincipalRounds = 100;

inline constexpr const char* kInsufficientFunds = "Insufficient funds for income needs";
inline constexpr const char* kDepletedPrefix = "Insufficient balance for income needs. Principal balance depleted in ";
inline constexpr const char* kInitialIncomeNeeded = "Initial income must be greater then zero.";
inline constexpr const char* kReturnOfPrincipalUnsolved = "Unable to solve for the return of principal.";
inline constexpr const char* kPrincipalBeyondRecord = "The principal needed is more than 1,000,000,000.";
// The most money a saved record holds; a record read back takes anything
// larger to it, so a solved principal beyond it would not survive a save.
inline constexpr double kNTierMaxMoney = 1e9;
inline constexpr const char* kPayoutDurationError = "Error calculating Payout duration from Payout Rate";

}  // namespace kivu
