// The solvers: a bounded bisection over one input so that the projection
// reaches the future value, and the messages of a search that cannot.
#include <algorithm>
#include <cmath>

#include "calculators/interest_calculator/model/int_calc.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {
constexpr const char* kNotAvailable = "\rCalculation not available.";
}

TIntCalcClass::TSearchStatus TIntCalcClass::Search(void (TIntCalcClass::*aSetter)(double), int aDecimals, double aLow,
                                                   double aHigh, double& aResult) {
  aResult = 0;
  const double target = FFutureValue;
  auto trial = [&](double aValue, double& aBalance) {
    (this->*aSetter)(aValue);
    BuildPeriods();
    return Project(aBalance);
  };
  double low = aLow, high = aHigh, balance = 0;
  if (!trial(low, balance)) return TSearchStatus::failed;
  if (FCalcType == ictAccum && target < balance) return TSearchStatus::tooLow;
  double lowError = target - balance;
  if (!trial(high, balance)) return TSearchStatus::failed;
  if (target > balance) return TSearchStatus::tooHigh;
  double highError = balance - target;
  const double tolerance = std::pow(10.0, -aDecimals);
  double answer = 0;
  bool exact = false;
  for (int round = 0; round <= kIntCalcMaxSearchRounds; ++round) {
    const double mid = RoundToDecimals((low + high) / 2, aDecimals);
    if (!trial(mid, balance)) return TSearchStatus::failed;
    if (target > balance) {
      low = mid;
      lowError = target - balance;
    } else if (target < balance) {
      high = mid;
      highError = balance - target;
    } else {
      answer = mid;
      exact = true;
      break;
    }
    if (std::fabs(high - low) < tolerance) break;
  }
  if (!exact) answer = lowError <= highError ? low : high;
  (this->*aSetter)(answer);
  CalcDeposits(true, true);
  aResult = answer;
  return TSearchStatus::found;
}

std::string TIntCalcClass::TooLowMessage(TIntCalcCalculateInterestField aField) const {
  switch (aField) {
    case cifPresentValue: return std::string("Can not calculate Present Value. Future value too low.") + kNotAvailable;
    case cifInterestRate:
      return Format("Unable to perform calculation: even with an interest rate of %s, the balance will exceed the "
                    "desired Future Value.", {"0%"});
    case cifNumOfYears:
      return "The present value and/or ongoing deposits will grow greater then the desired future value. \rTry "
             "calculating the future value.";
    case cifNumDepPerYear:
      return std::string("Even if there are no deposits, the future value of the accountwould exceed the requred "
                         "future value.") + kNotAvailable;
    case cifAmountOfDeposit:
      return std::string("Future Value is exceeded even without any additional deposits to the account.") +
             kNotAvailable;
    case cifDepositInc:
      return std::string("Future Value is exceeded even without increase the value of the depositsto the account.") +
             kNotAvailable;
    default: return {};
  }
}

std::string TIntCalcClass::TooHighMessage(TIntCalcCalculateInterestField aField) const {
  const bool accum = FCalcType == ictAccum;
  switch (aField) {
    case cifPresentValue:
    case cifInterestRate:
      return accum ? std::string("Can not calculate the Present Value. Future value too high.") + kNotAvailable
                   : std::string("Can not Present Value. Future value too high.") + kNotAvailable;
    case cifNumOfYears:
      return accum ? Format("The current future value can not be attained even in the maximum number of years (%s).",
                            {TrimmedValue(99.9999, 4)})
                   : "Unable to calculate number of years: at the given interest rate \rthe money will last forever. "
                     "The payments requested are less than the interest being \rearned on the account balance.";
    case cifNumDepPerYear:
      return accum ? Format("The future value exceeds the calcaltion even with the maximum number of deposits per year "
                            "(%d).", {52})
                   : Format("Unable to calculate number of payments: event with the maximum number of %s, the desired "
                            "future value of the account is lower than if the maximum number of payemtns were used "
                            "(%d).", {AmountWord(FIsLoan), 52});
    case cifAmountOfDeposit:
      if (accum)
        return std::string("Future Value is too low high even with the maximum depositto the account.") + kNotAvailable;
      if (FIsLoan)
        return std::string("Future Value is exceeded even without any additional payments to the account.") +
               kNotAvailable;
      return std::string("Future Value is exceeded even with the maximum distributions from the account.") +
             kNotAvailable;
    case cifDepositInc:
      if (accum)
        return std::string("Future Value is too low high even with the maximum increase of the depositto the "
                           "account.") + kNotAvailable;
      if (FIsLoan)
        return std::string("Future Value is exceeded even without any increase of the payments to the account.") +
               kNotAvailable;
      return std::string("Future Value is exceeded even with the maximum increase in distributions from the account.") +
             kNotAvailable;
    default: return {};
  }
}

double TIntCalcClass::CalcField(TIntCalcCalculateInterestField aField, std::string& aMessage) {
  FErrorMsg.clear();
  const bool accum = FCalcType == ictAccum;
  double result = 0;
  TSearchStatus status = TSearchStatus::found;
  switch (aField) {
    case cifPresentValue:
      status = Search(&TIntCalcClass::SetCurrentValue, 2, 0, 999999999.99, result);
      break;
    case cifInterestRate:
      status = Search(&TIntCalcClass::SetIntRate, 4, 0, 12, result);
      break;
    case cifNumOfYears:
      status = Search(&TIntCalcClass::SetNumYears, 4, accum ? 0 : 99.9999, accum ? 99.9999 : 0, result);
      break;
    case cifFutureValue: {
      const double final = CalcDeposits(true, true);
      if (!HasError()) result = MoneyRound(final);
      break;
    }
    case cifNumDepPerYear:
      if (FDepValue == 0) {
        FErrorMsg = std::string("Can not calculate number of deposits per year when deposit value is zero.") +
                    kNotAvailable;
        break;
      }
      status = Search(&TIntCalcClass::SetDepPerYearValue, 0, accum ? 0 : 52, accum ? 52 : 0, result);
      result = std::trunc(result);
      break;
    case cifAmountOfDeposit:
      if (FDepPerYear == 0) {
        if (FIsLoan) FErrorMsg = "Number of payments per year must be greater then zero.";
        else if (!accum) FErrorMsg = "Number of distributions per year must be greater then zero.";
        else if (FDepIncMethod == dtPercentPaycheck)
          FErrorMsg = "Number of Paychecks per Year must be greater then zero.";
        else FErrorMsg = "Deposits per Year must be greater then zero.";
        FErrorMsg += kNotAvailable;
        break;
      }
      status = Search(&TIntCalcClass::SetDepValue, 2, accum ? 0 : std::max(FCurrentValue, FFutureValue),
                      accum ? std::fabs(FCurrentValue - FFutureValue) : 0, result);
      break;
    case cifDepositInc:
      if (FDepIncMethod != dtIncPercent && FDepIncMethod != dtIncDollar) {
        FErrorMsg = "Calculation of increase value method not support for this contribution increase method.";
        break;
      }
      status = Search(&TIntCalcClass::SetDepIncValue, FDepIncMethod == dtIncPercent ? 4 : 2, 0,
                      FDepIncMethod == dtIncPercent ? 100 : 99999.99, result);
      break;
  }
  if (status == TSearchStatus::tooLow) FErrorMsg = TooLowMessage(aField);
  else if (status == TSearchStatus::tooHigh) FErrorMsg = TooHighMessage(aField);
  if (HasError()) result = 0;
  aMessage = FErrorMsg;
  return result;
}

}  // namespace kivu
