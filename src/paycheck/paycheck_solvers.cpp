// The paycheck's two solvers: the net-pay goal seek on one pay line, and the
// later form's federal entries that give a wanted withholding.
#include <algorithm>
#include <cmath>
#include <functional>

#include "paycheck/paycheck.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

constexpr int kMaxIterations = 100;
const Currency kMaxAddDeduct(99999.99);

double Cents(Currency aValue) { return MoneyRound(aValue.ToDouble()); }

// Bisection between two bounds whose net-pay errors (pay minus target,
// in cents) are known. When the pay rises with the value (gross income) a
// non-negative error lowers the upper bound; when it falls (a deferral) a
// positive error raises the lower bound. An exact hit ends the search; else
// the bound with the smaller error is applied (the upper on a tie).
void Bisect(double aLow, double aErrLow, double aHigh, double aErrHigh, double aStep, int aDecimals,
            bool aPayRisesWithValue, const std::function<double(double)>& aTrial) {
  bool hit = false;
  for (int i = 0; i < kMaxIterations && aHigh - aLow > aStep + 1e-9; ++i) {
    const double mid = RoundToDecimals((aLow + aHigh) / 2, aDecimals);
    const double error = aTrial(mid);
    if (error == 0) {
      hit = true;
      break;
    }
    const bool lowerTheUpper = aPayRisesWithValue ? error >= 0 : error < 0;
    if (lowerTheUpper) {
      aHigh = mid;
      aErrHigh = error;
    } else {
      aLow = mid;
      aErrLow = error;
    }
  }
  if (!hit) aTrial(std::fabs(aErrLow) < std::fabs(aErrHigh) ? aLow : aHigh);
}

}  // namespace

void TPaycheck::Recalculate() {
  FDirty = true;
  Calculate();
}

void TPaycheck::SetNetPay(Currency aTarget) {
  CalculateIfChanged();
  if (!CurrencyDiffers(aTarget, FNetPayCalc) || RetireSysIncome() <= Currency(0)) return;
  switch (FChangeInPayLine) {
    case pciplTSARoth:
    case pcipl457Roth: SeekRothLine(aTarget); break;
    case pciplTSAPreTax:
    case pcipl457PreTax: SeekPreTaxLine(aTarget); break;
    case pciplGrossIncome: SeekGrossIncome(aTarget); break;
  }
  MarkChanged();
}

void TPaycheck::SeekRothLine(Currency aTarget) {
  const bool tsa = FChangeInPayLine == pciplTSARoth;
  if (!EmployerShows(tsa ? TERHiddenFields::kTSARoth : TERHiddenFields::k457Roth)) return;
  // Roth deferrals leave the taxes alone: the new amount is direct.
  const TEEContribMethod method = tsa ? RothTSAContribMethod() : Roth457ContribMethod();
  const Currency gap = FNetPayCalc - aTarget;
  if (method == ecmPercent) {
    const double added = RoundToDecimals(gap / RetireSysIncome() * 100, 4);
    (tsa ? FRothTSAPercent : FRoth457Percent) = (tsa ? FRothTSAPercentCalc : FRoth457PercentCalc) + added;
  } else {
    (tsa ? FRothTSADollar : FRoth457Dollar) = std::max(gap + (tsa ? FRothTSADollarCalc : FRoth457DollarCalc), Currency(0));
  }
  (tsa ? FRothTSAValueMethod : FRoth457ValueMethod) = qpvmTHP;
  Recalculate();
}

void TPaycheck::SeekPreTaxLine(Currency aTarget) {
  const bool tsa = FChangeInPayLine == pciplTSAPreTax;
  const bool percent = (tsa ? TSAContribMethod() : Four57ContribMethod()) == ecmPercent;
  const int decimals = percent ? 4 : 2;
  const double step = percent ? 0.0001 : 0.01;
  auto trial = [&](double aValue) {
    const double v = RoundToDecimals(aValue, decimals);
    if (percent)
      (tsa ? FTSAPercent : FFour57Percent) = v;
    else
      (tsa ? FTSADollar : FFour57Dollar) = Currency(v);
    (tsa ? FTSAValueMethod : FFour57ValueMethod) = qpvmTHP;
    Recalculate();
    return Cents(FNetPayCalc - aTarget);
  };
  const double current = percent ? (tsa ? FTSAPercent : FFour57Percent) : (tsa ? FTSADollar : FFour57Dollar).ToDouble();
  const double currentError = Cents(FNetPayCalc - aTarget);
  if (currentError > 0) {
    const double upper = percent ? 100 : (FIncome + FAddIncome).ToDouble();
    const double upperError = trial(upper);
    if (upperError >= 0) return;  // even the most leaves the pay above the target
    Bisect(current, currentError, upper, upperError, step, decimals, false, trial);
  } else {
    const double lowerError = trial(0);
    if (lowerError <= 0) return;  // even nothing leaves the pay below the target
    Bisect(0, lowerError, current, currentError, step, decimals, false, trial);
  }
}

void TPaycheck::SeekGrossIncome(Currency aTarget) {
  auto trial = [&](double aValue) {
    FIncome = Currency(MoneyRound(aValue));
    Recalculate();
    return Cents(FNetPayCalc - aTarget);
  };
  const double current = FIncome.ToDouble();
  const double currentError = Cents(FNetPayCalc - aTarget);
  if (currentError > 0) {
    const double lowerError = trial(0);
    if (lowerError >= 0) return;
    // A non-negative error lowers the upper bound.
    Bisect(0, lowerError, current, currentError, 0.01, 2, true, trial);
  } else {
    const double upper = current + 3 * (aTarget - FNetPayCalc).ToDouble();
    const double upperError = trial(upper);
    if (upperError <= 0) return;
    Bisect(current, currentError, upper, upperError, 0.01, 2, true, trial);
  }
}

void TPaycheck::AdjustFedWithholding(Currency aWithholding) {
  auto wanted = [&] { return std::min(std::max(aWithholding, Currency(0)), FNetPayCalc + FFedTaxCalc); };
  if (FFedTaxCalc < wanted() && FFedAddDeduct == Currency(0)) {
    FFedAddTx = wanted() - FFedTaxCalc;
    Recalculate();
    return;
  }
  if (FFedTaxBracket <= 0) return;
  FFedAddDeduct = kMaxAddDeduct;
  Recalculate();
  if (FFedTaxCalc > wanted()) {
    FFedAddDeduct = Currency(0);
    Recalculate();
    return;
  }
  Currency low(0), high = kMaxAddDeduct;
  for (int i = 0; i < kMaxIterations + 1 && high - low > Currency(0.01); ++i) {
    const Currency mid = MoneyRoundCurrency((low + high) / 2.0);
    FFedAddDeduct = mid;
    Recalculate();
    if (FFedTaxCalc > wanted())
      low = mid;
    else if (FFedTaxCalc < wanted())
      high = mid;
    else
      break;
  }
}

void TPaycheck::CalcFedWithholding(Currency aWithholding, bool aMultipleJobs, TPayFedWithholdChange aChangeInIncomeTo) {
  if (aChangeInIncomeTo == pfwcRoth && !EmployerShows(TERHiddenFields::kTSARoth)) return;
  if (RetireSysIncome() <= Currency(0)) return;
  CalculateIfChanged();
  const Currency reference = FNetPayCalc;
  FFedUsePre2020W4 = false;
  FFedMultipleJobs = aMultipleJobs;
  FFedAddDeduct = Currency(0);
  FFedAddTx = Currency(0);
  Recalculate();
  switch (aChangeInIncomeTo) {
    case pfwcTHP: AdjustFedWithholding(aWithholding); break;
    case pfwcRoth:
      AdjustFedWithholding(aWithholding);
      FRothTSADollar = std::max(FNetPayCalc - reference + FRothTSADollarCalc, Currency(0));
      Recalculate();
      break;
    case pfwcPreTax: {
      int nearMisses = 0;
      for (int pass = 0; pass < kMaxIterations; ++pass) {
        AdjustFedWithholding(aWithholding);
        SetNetPay(reference);
        CalculateIfChanged();
        const Currency want = std::min(std::max(aWithholding, Currency(0)), FNetPayCalc + FFedTaxCalc);
        if (FFedTaxCalc == want) break;
        const Currency miss = FFedTaxCalc > want ? FFedTaxCalc - want : want - FFedTaxCalc;
        if (miss < Currency(0.03) && ++nearMisses >= 5) break;
      }
      break;
    }
  }
  MarkChanged();
}

}  // namespace kivu
