#include "calculators/debt_analyzer/model/debt_minimizer.h"

#include <algorithm>
#include <cmath>

#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"

namespace kivu {

TDebtMinimizer::TDebtMinimizer(std::string aPlanName, int aLoanYears, int aMaxMonths)
    : FProposed(std::make_unique<TLoanPlan>(*this, lpmMoveToTSA)), FTSALoanYears(aLoanYears),
      FActType(std::move(aPlanName)), FMaxMonths(aMaxMonths), FCurrent(std::make_unique<TLoanPlan>(*this, lpmCurrent)) {
  FMaxDate = IncMonth(FirstDayOfNextMonth(Date()), aMaxMonths + 1) - 1;
}

void TDebtMinimizer::MarkChanged() {
  FChanged = true;
  if (!Updating()) Calculate();
}

void TDebtMinimizer::EndUpdate() {
  if (FUpdating > 0) --FUpdating;
  if (FUpdating == 0 && FChanged) Calculate();
}

void TDebtMinimizer::Calculate() {
  FProposed->Calculate(ltmGreedy, -1);
  FCurrent->Calculate(ltmGreedy, FProposed->EndingCalcDate());
}

void TDebtMinimizer::Clear() {
  FDebts.Clear();
  FProposed->Clear();
}

double TDebtMinimizer::LoanLimit(double aBalance, const TTSALoans& aLoans, TDateTime aDate) const {
  return PlanLoanLimit(aBalance, FLoanablePercent, aLoans.HighestOutstandingInYearBefore(aDate),
                       aLoans.OutstandingOnDate(aDate));
}

#define KIVU_SET_MONEY(Name, Field) \
  void TDebtMinimizer::Set##Name(double aValue) { \
    if (!CurrencyDiffers(Field, aValue)) return; \
    Field = aValue; \
    MarkChanged(); \
  }
#define KIVU_SET_VALUE(Name, Field) \
  void TDebtMinimizer::Set##Name(double aValue) { \
    if (!ValuesDiffer(Field, aValue)) return; \
    Field = aValue; \
    MarkChanged(); \
  }
#define KIVU_SET_FINE(Name, Field) \
  void TDebtMinimizer::Set##Name(double aValue) { \
    if (std::fabs(Field - aValue) <= 0.0001) return; \
    Field = aValue; \
    MarkChanged(); \
  }

KIVU_SET_MONEY(TSABalance, FTSABalance)
KIVU_SET_MONEY(TSAMonthlyDeposit, FTSAMonthlyDeposit)
KIVU_SET_MONEY(LoanBalance, FLoanBalance)
KIVU_SET_MONEY(LoanPayment, FLoanPayment)
KIVU_SET_VALUE(LoanRate, FLoanRate)
KIVU_SET_VALUE(TSARate, FTSARate)
KIVU_SET_VALUE(DepGrowth, FDepGrowth)
KIVU_SET_FINE(LoanablePercent, FLoanablePercent)
KIVU_SET_FINE(LoanBaseRate, FLoanBaseRate)

#undef KIVU_SET_MONEY
#undef KIVU_SET_VALUE
#undef KIVU_SET_FINE

void TDebtMinimizer::SetTaxBracket(double aValue) {
  if (!ValuesDiffer(FTaxBracket, aValue)) return;
  FTaxBracket = EnsureRangeFloat(aValue, 0, 99);
  FTaxBracketDecrease = 1 - FTaxBracket / 100;
  FTaxBracketIncrease = 1 / FTaxBracketDecrease;
  MarkChanged();
}

void TDebtMinimizer::SetPercentIncreaseToTSA(double aValue) {
  if (!ValuesDiffer(FPercentIncreaseToTSA, aValue)) return;
  FPercentIncreaseToTSA = EnsureRangeFloat(aValue, 0, 100);
  MarkChanged();
}

void TDebtMinimizer::SetDepPerYear(int aValue) {
  if (FDepPerYear == aValue) return;
  FDepPerYear = std::clamp(aValue, 1, 99);
  MarkChanged();
}

void TDebtMinimizer::SetPayPerYear(int aValue) {
  if (FPayPerYear == aValue) return;
  FPayPerYear = std::clamp(aValue, 1, 99);
  MarkChanged();
}

void TDebtMinimizer::SetTSALoanYears(int aValue) {
  if (FTSALoanYears == aValue) return;
  FTSALoanYears = std::max(aValue, 1);
  MarkChanged();
}

void TDebtMinimizer::SetCurrentLoan(bool aValue) {
  if (FCurrentLoan == aValue) return;
  FCurrentLoan = aValue;
  MarkChanged();
}

}  // namespace kivu
