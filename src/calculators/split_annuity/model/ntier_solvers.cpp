#include "calculators/split_annuity/model/ntier_solvers.h"

#include <climits>
#include <cmath>

#include "calculators/split_annuity/model/ntier_calc.h"

namespace kivu {

namespace {

const Currency kHalfDollar = Currency(0.5);

Currency Abs(Currency aValue) { return aValue < Currency() ? -aValue : aValue; }

// The allocation from a declared payment, capped by what is left (aLeft);
// a capped tier names itself in the error and pays from what it got.
void AllocateDeclared(TNTierCalcClass& aCalc, TTier& aTier, Currency aPayment, Currency& aLeft, bool aCap) {
  aTier.Dist().SetPayment(aPayment);
  aTier.SetEndPrincipal(Currency());
  aTier.SetStartPrincipal(Currency());
  Currency allocation = aTier.StartPrincipal();
  if (aCap && allocation > aLeft) {
    allocation = aLeft;
    aTier.SetStartPrincipal(allocation);
    aTier.Accum().SetEndPrincipal(Currency());
    aTier.Dist().SetStartPrincipal(aTier.Accum().EndPrincipal());
    aCalc.SetErrorMsg(kDepletedPrefix + aTier.TierName());
  }
  aLeft -= allocation;
}

// The final tier takes what remains and grows it to its end.
void FinalTierTakesRest(TNTierCalcClass& aCalc, Currency aLeft) {
  TTier& final = aCalc.FinalTier();
  final.SetStartPrincipal(aLeft < Currency() ? Currency() : aLeft);
  final.Accum().SetEndPrincipal(Currency());
  final.Dist().SetStartPrincipal(Currency());
  final.Dist().SetEndPrincipal(Currency());
  final.EndPrincipal();
}

bool CheckDeclaredIncomes(TNTierCalcClass& aCalc) {
  for (int i = 0; i + 1 < aCalc.TierCount(); ++i) {
    if (aCalc.Tier(i).RequiredIncome() <= Currency()) {
      aCalc.SetErrorMsg("Income for " + aCalc.Tier(i).TierName() + " must be greater then zero.");
      return false;
    }
  }
  return true;
}

Currency DeclaredPayment(TNTierCalcClass& aCalc, int aIndex, bool aAllDeclared) {
  TTier& tier = aCalc.Tier(aIndex);
  if (aAllDeclared) return -tier.RequiredIncome();
  const int first = aCalc.Tier(0).StartYear;
  return -(aCalc.InitialIncome() * aCalc.InflationFactor(tier.StartYear - first));
}

void SolveFinalBalance(TNTierCalcClass& aCalc, bool aAllDeclared) {
  if (!aAllDeclared && aCalc.InitialIncome() <= Currency()) {
    aCalc.SetErrorMsg(kInitialIncomeNeeded);
    return;
  }
  Currency left = aCalc.FuturePrincipal();
  for (int i = 0; i + 1 < aCalc.TierCount(); ++i) {
    if (aAllDeclared && aCalc.Tier(i).RequiredIncome() <= Currency()) {
      aCalc.SetErrorMsg("Income for " + aCalc.Tier(i).TierName() + " must be greater then zero.");
      return;
    }
    AllocateDeclared(aCalc, aCalc.Tier(i), DeclaredPayment(aCalc, i, aAllDeclared), left, true);
  }
  FinalTierTakesRest(aCalc, left);
}

void SolveCurrentPrincipal(TNTierCalcClass& aCalc, bool aAllDeclared) {
  if (aAllDeclared ? !CheckDeclaredIncomes(aCalc) : aCalc.InitialIncome() <= Currency()) {
    if (!aAllDeclared) aCalc.SetErrorMsg(kInitialIncomeNeeded);
    return;
  }
  // No cap: the principal is what the incomes need.
  Currency left;
  for (int i = 0; i + 1 < aCalc.TierCount(); ++i)
    AllocateDeclared(aCalc, aCalc.Tier(i), DeclaredPayment(aCalc, i, aAllDeclared), left, false);
  Currency needed = -left;

  TTier& final = aCalc.FinalTier();
  if (aCalc.FinalTierBalanceGoal() == ntftbgStatedValue) {
    final.Dist().SetStartPrincipal(Currency(aCalc.FinalPrincipal()));
  } else {
    // The final tier's balance when it starts to pay must equal everything
    // allocated: its own start grown plus the other tiers' allocations. A
    // tier that cannot grow never gets there; the rounds are bounded.
    Currency balance = needed;
    int settled = 2;
    int round = 0;
    for (; settled > 0 && round < kMaxReturnOfPrincipalRounds; ++round) {
      final.Dist().SetStartPrincipal(balance);
      const Currency start = final.Accum().StartPrincipal();
      const Currency growth = final.Accum().EndPrincipal() - start;
      balance += needed - growth;
      final.Dist().SetStartPrincipal(balance);
      final.Accum().SetStartPrincipal(Currency());
      final.Accum().StartPrincipal();
      if (Abs(needed - growth) < kHalfDollar) --settled;
    }
    if (settled > 0) aCalc.SetErrorMsg(kReturnOfPrincipalUnsolved);
  }
  needed += final.Accum().StartPrincipal();
  double today = needed.ToDouble();
  if (aCalc.StartMethod() == ntastFutureAge)
    today = TRate(aCalc.PreDistROR()).PresentValueM(needed, aCalc.StartDeferredMonths(), Currency()).ToDouble();
  const std::string message = aCalc.ErrorMsg();
  if (!(today <= kNTierMaxMoney)) {
    // The principal entered stays: a record saved now reads back as shown.
    aCalc.SetErrorMsg(kPrincipalBeyondRecord);
    return;
  }
  aCalc.SetInitialPrincipal(today);
  if (!message.empty() && aCalc.ErrorMsg().empty()) aCalc.SetErrorMsg(message);
}

}  // namespace

Currency TSolverPrincipal::StartPrincipal(TNTierCalcClass& aCalc) { return aCalc.FinalTier().StartPrincipal(); }

Currency TSolverPrincipal::EndPrincipal(TNTierCalcClass& aCalc) {
  return Currency(aCalc.SolveFor() == ntsfDefinedEndingBalance ? aCalc.FinalPrincipal() : aCalc.FuturePrincipal());
}

int TSolverPrincipal::LastTier(TNTierCalcClass& aCalc) { return aCalc.TierCount() - 1; }
int TSolverPrincipal::NumTiers(TNTierCalcClass& aCalc) { return aCalc.TierCount() - 1; }
void TSolverPrincipal::Init(TNTierCalcClass& aCalc) { aCalc.FinalTier().Dist().SetUsePayoutRate(false); }

void TSolverPrincipal::Solve(TNTierCalcClass& aCalc) {
  TTier& final = aCalc.FinalTier();
  final.SetStartPrincipal(Currency());
  Init(aCalc);
  final.SetEndPrincipal(EndPrincipal(aCalc));
  Currency rest = Currency(aCalc.FuturePrincipal()) - StartPrincipal(aCalc);
  if (rest <= Currency()) {
    aCalc.SetErrorMsg(kInsufficientFunds);
    final.SetEndPrincipal(Currency());
    final.SetStartPrincipal(EndPrincipal(aCalc));
    final.EndPrincipal();
    rest = Currency();
  }
  const int last = LastTier(aCalc);
  Currency base(-1000);
  for (int pass = 0; pass < 2; ++pass) {
    Currency total;
    for (int k = 0; k <= last; ++k) {
      TTier& tier = aCalc.Tier(k);
      tier.SetStartPrincipal(Currency());
      tier.Dist().SetEndPrincipal(Currency());
      tier.Dist().SetPayment(base * aCalc.InflationFactor(tier.StartYear));
      total += tier.StartPrincipal();
    }
    for (int k = 0; k <= last; ++k) {
      TTier& tier = aCalc.Tier(k);
      Currency allocation;
      if (total > Currency()) {
        const long double share = tier.StartPrincipal().ToExtended() * rest.ToExtended() / total.ToExtended();
        if (share > 0) allocation = Currency(static_cast<double>(share));
      }
      tier.SetStartPrincipal(allocation);
      tier.Accum().SetEndPrincipal(Currency());
      tier.Dist().SetStartPrincipal(Currency());
      tier.Dist().SetPayment(Currency());
      const Currency payment = tier.Dist().Payment();
      if (k == 0) base = payment;
    }
    if (base == Currency()) aCalc.SetErrorMsg(kInsufficientFunds);
  }
  Done(aCalc);
}

int TSolverIncome::LastTier(TNTierCalcClass& aCalc) { return aCalc.TierCount() - 2; }

void TSolverIncome::Init(TNTierCalcClass& aCalc) {
  TSolverPrincipal::Init(aCalc);
  aCalc.FinalTier().Dist().SetStartPrincipal(Currency());
  aCalc.ResetTiers();
}

int TSolverGLIR::LastTier(TNTierCalcClass& aCalc) { return aCalc.TierCount() - 1; }
int TSolverGLIR::NumTiers(TNTierCalcClass& aCalc) { return aCalc.TierCount(); }

void TSolverGLIR::Init(TNTierCalcClass& aCalc) {
  TTier& final = aCalc.FinalTier();
  if (final.GLIRPayout <= 0) return;
  FSavedYears = final.DistYears();
  const double months = std::ceil(12 / final.GLIRPayout - 1e-9);
  int period = 0;
  if (months > INT_MAX)
    aCalc.SetErrorMsg(kPayoutDurationError);
  else
    period = static_cast<int>(months);
  final.Dist().SetMonths(period);
  final.Dist().SetUsePayoutRate(true);
  TRate zero(0.0);
  zero.SetCompounding(false);
  final.SetPayoutROR(zero);
}

void TSolverGLIR::Done(TNTierCalcClass& aCalc) {
  if (aCalc.FinalTier().GLIRPayout <= 0) return;
  aCalc.FinalTier().SetDistYears(FSavedYears);
}

void TSolverInitialIncome::Solve(TNTierCalcClass& aCalc) { SolveFinalBalance(aCalc, false); }
void TSolverAllIncome::Solve(TNTierCalcClass& aCalc) { SolveFinalBalance(aCalc, true); }
void TSolverStartPrincipalInitialIncome::Solve(TNTierCalcClass& aCalc) { SolveCurrentPrincipal(aCalc, false); }
void TSolverStartPrincipalAllIncome::Solve(TNTierCalcClass& aCalc) { SolveCurrentPrincipal(aCalc, true); }

std::unique_ptr<TSolverBase> CreateSolver(TNTierSolveFor aSolveFor) {
  switch (aSolveFor) {
    case ntsfIncome:
    case ntsfDefinedEndingBalance: return std::make_unique<TSolverIncome>();
    case ntsfGLIR: return std::make_unique<TSolverGLIR>();
    case ntsfFinalTierInitialDeclaredIncome: return std::make_unique<TSolverInitialIncome>();
    case ntsfFinalTierAllDeclaredIncome: return std::make_unique<TSolverAllIncome>();
    case ntsfCurrentPrincipalDelareInitialIncome: return std::make_unique<TSolverStartPrincipalInitialIncome>();
    case ntsfCurrentPrincipalDelareAllIncome: return std::make_unique<TSolverStartPrincipalAllIncome>();
  }
  return nullptr;
}

}  // namespace kivu
