#pragma once
// The interest calculator's kinds of illustration and its display words.
#include <string>

namespace kivu {

enum TDepositsOccur : int { doEndOfPeriod, doBeginningOfPeriod };
enum TIntCalcType : int { ictAccum, ictDist };
enum TIntCalcTypeOfFund : int { tofFutureValue, tofDistributions, tofLoan, tofAccumAndDist };
enum TIntCalcCalculateInterestField : int {
  cifPresentValue, cifInterestRate, cifNumOfYears, cifFutureValue, cifNumDepPerYear, cifAmountOfDeposit, cifDepositInc,
};
enum TIntCalcDepIncMethod : int { dtLevel, dtIncPercent, dtIncDollar, dtPercentPaycheck };
enum TIntCalcGridDisplayType : int { gdtAnnual, gdtIndividual, gdtAllValues };
enum TIntCalcDistCalcOption : int { icdcoPayment, icdcoFutureValue };

inline constexpr int kFundTypeCount = 4;
inline constexpr int kCalcFieldCount = 7;

// The kind of amounts: 0 deposits (accumulation), 1 distributions, 2 loan payments.
int AmountKind(TIntCalcTypeOfFund aFund);

std::string FundTypeName(TIntCalcTypeOfFund aFund);
std::string IncreaseMethodName(TIntCalcDepIncMethod aMethod);
std::string LevelAmountName(TIntCalcTypeOfFund aFund);
std::string SolvedFieldName(TIntCalcTypeOfFund aFund, TIntCalcCalculateInterestField aField);
std::string ReportTitle(TIntCalcTypeOfFund aFund);
std::string PresentValueCaption(TIntCalcTypeOfFund aFund);
std::string TypeCaption(TIntCalcTypeOfFund aFund);
std::string PerYearCaption(TIntCalcTypeOfFund aFund);
std::string AmountPlural(TIntCalcTypeOfFund aFund);
std::string AmountCaption(TIntCalcTypeOfFund aFund);
// Rows: 0 timing, 1 annual, 2 amount, 3 accumulated, 4 final value,
// 5 illustration title, 6 values group.
std::string GridCaption(TIntCalcTypeOfFund aFund, int aRow);
std::string DistSolveOptionName(TIntCalcDistCalcOption aOption);
std::string AmountWord(bool aIsLoan);

}  // namespace kivu
