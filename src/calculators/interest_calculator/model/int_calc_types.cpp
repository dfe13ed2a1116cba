#include "calculators/interest_calculator/model/int_calc_types.h"

#include <algorithm>

namespace kivu {

namespace {
int Fund(TIntCalcTypeOfFund aFund) { return std::clamp(static_cast<int>(aFund), 0, kFundTypeCount - 1); }
}  // namespace

int AmountKind(TIntCalcTypeOfFund aFund) {
  return aFund == tofDistributions ? 1 : aFund == tofLoan ? 2 : 0;
}

std::string FundTypeName(TIntCalcTypeOfFund aFund) {
  static const char* k[] = {"Accumulation", "Distributions", "Loan", "Accumulation & Distribution"};
  return k[Fund(aFund)];
}

std::string IncreaseMethodName(TIntCalcDepIncMethod aMethod) {
  static const char* k[] = {"Level Deposits", "Annually Increase by Percent", "Annually Increase by Dollar",
                            "Percent of Paycheck"};
  return k[std::clamp(static_cast<int>(aMethod), 0, 3)];
}

std::string LevelAmountName(TIntCalcTypeOfFund aFund) {
  static const char* k[] = {"Level Deposits", "Level Withdrawals", "Level Payments", "Level Deposits"};
  return k[Fund(aFund)];
}

std::string SolvedFieldName(TIntCalcTypeOfFund aFund, TIntCalcCalculateInterestField aField) {
  static const char* k[3][kCalcFieldCount] = {
      {"Current Value", "Interest Rate", "Number of Years", "Future Value", "Deposits Per Year", "Deposit Amount",
       "Deposit Increase"},
      {"Current Value", "Interest Rate", "Number of Years", "Future Value", "Withdraws Per Year", "Withdrawal Amount",
       "Withdrawal Increase"},
      {"Loan Value", "Interest Rate", "Number of Years", "Balloon Payment", "Payments Per Year", "Payment Amount",
       "Payment Increase"}};
  return k[AmountKind(aFund)][std::clamp(static_cast<int>(aField), 0, kCalcFieldCount - 1)];
}

std::string ReportTitle(TIntCalcTypeOfFund aFund) {
  static const char* k[] = {"Hypothetical Future Value Illustration", "Hypothetical Distribution Illustration",
                            "Hypothetical Loan Illustration", "Accumulation and Distribution"};
  return k[Fund(aFund)];
}

std::string PresentValueCaption(TIntCalcTypeOfFund aFund) {
  return aFund == tofLoan ? "Loan Value" : "Current Account Value";
}

std::string TypeCaption(TIntCalcTypeOfFund aFund) {
  static const char* k[] = {"Type of Deposit", "Type of Distribution", "Type of Payment", "Type of Deposit"};
  return k[Fund(aFund)];
}

std::string PerYearCaption(TIntCalcTypeOfFund aFund) {
  static const char* k[] = {"Deposits per Year", "Distributions per Year", "Payments per Year"};
  return k[AmountKind(aFund)];
}

std::string AmountPlural(TIntCalcTypeOfFund aFund) {
  static const char* k[] = {"Deposits", "Distributions", "Payments", "Deposits"};
  return k[Fund(aFund)];
}

std::string AmountCaption(TIntCalcTypeOfFund aFund) {
  static const char* k[] = {"Deposit Amount", "Distribution Amount", "Payment Amount"};
  return k[AmountKind(aFund)];
}

std::string GridCaption(TIntCalcTypeOfFund aFund, int aRow) {
  static const char* k[7][kFundTypeCount] = {
      {"Deposits made at", "Distributions made at", "Payments made at", "Deposits made at"},
      {"Annual Deposits", "Annual Distributions", "Annual Payments", "Annual Deposits"},
      {"Deposit Amount", "Distribution Amount", "Payment Amount", "Deposit Amount"},
      {"Accumulated Deposits", "Accumulated Distributions", "Accumulated Payments", "Accumulated Deposits"},
      {"Estimated Value", "Final Account Value", "Balloon Payment", "Estimated Value"},
      {"", "Distribution Illustration", "Loan Payment Illustration", ""},
      {"Accumulation Values", "Distribution Values", "Loan Values", "Accumulation Values"}};
  return k[std::clamp(aRow, 0, 6)][Fund(aFund)];
}

std::string DistSolveOptionName(TIntCalcDistCalcOption aOption) {
  return aOption == icdcoFutureValue ? "Future Value" : "Distribution Amount";
}

std::string AmountWord(bool aIsLoan) { return aIsLoan ? "payments" : "distributions"; }

}  // namespace kivu
