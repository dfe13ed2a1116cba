#include "calculators/lump_sum_transfer/model/rollover_projection.h"

#include <cmath>

#include "model/life_expectancy/time_value.h"
#include "calculators/lump_sum_transfer/model/half_away_rounding.h"

namespace kivu {

namespace {

double PeriodRate(double aAnnualPercent, int aPeriods) {
  return std::pow(1 + aAnnualPercent / 100, 1.0 / aPeriods) - 1;
}

}  // namespace

std::vector<TRolloverRow> CalculateTransfer(const TRolloverInputs& aInputs) {
  std::vector<TRolloverRow> rows;
  const int years = aInputs.NumberOfYears;
  if (years <= 0) return rows;
  const bool noDeposits = aInputs.DepPerYear <= 0;
  const int n = noDeposits ? 1 : aInputs.DepPerYear;
  const double d = noDeposits ? 0 : aInputs.DepAmount;

  double value[2], rate[2], bonusRate[2], bonusDeposit[2];
  for (int k = 0; k < 2; ++k) {
    const TRolloverAccountInputs& a = aInputs.Accounts[k];
    value[k] = a.InitialValue;
    rate[k] = PeriodRate(a.InterestRate, n);
    bonusRate[k] = rate[k];
    bonusDeposit[k] = d;
    switch (a.BonusType) {
      case rbtPremium:
        if (a.BonusTerm > 0) {
          value[k] *= 1 + a.BonusValue / 100;
          bonusDeposit[k] = d * (1 + a.BonusValue / 100);
        }
        break;
      case rbtInterest: bonusRate[k] = PeriodRate(a.InterestRate + a.BonusValue, n); break;
      case rbtDollar: value[k] += a.BonusValue; break;
      default: break;
    }
  }

  double totalDeposit = aInputs.Accounts[0].InitialValue;
  bool passed = false;
  for (int i = 1; i <= years; ++i) {
    totalDeposit += n * d;
    for (int k = 0; k < 2; ++k) {
      const TRolloverAccountInputs& a = aInputs.Accounts[k];
      const bool inBonus = i <= a.BonusTerm;
      const double payment = inBonus && a.BonusType == rbtPremium ? bonusDeposit[k] : d;
      const double r = inBonus && a.BonusType == rbtInterest ? bonusRate[k] : rate[k];
      value[k] = MoneyRoundHalfAway(static_cast<double>(-FutureValue(r, n, payment, value[k], 0)));
      value[k] = value[k] - value[k] * a.AnnualPercentFee / 100 - a.AnnualDollarFee;
    }
    TRolloverRow row;
    row.Year = i;
    row.TtlDep = totalDeposit;
    row.Fund1Value = value[0];
    row.Fund2Value = value[1];
    row.Fund2Gain = value[1] - value[0];
    if (!passed && row.Fund2Gain > 0) {
      row.Highlight = true;
      passed = true;
    }
    rows.push_back(row);
  }
  return rows;
}

double TransferValue(double aInitialValue1, double aSurrenderPercent1, double aSurrenderDollar1) {
  return aInitialValue1 - MoneyRoundHalfAway(aSurrenderPercent1 * aInitialValue1 / 100) - aSurrenderDollar1;
}

}  // namespace kivu
