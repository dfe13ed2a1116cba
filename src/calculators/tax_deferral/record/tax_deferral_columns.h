#pragma once
// The columns of TaxDeferralInfo the calculator keeps its inputs in.
namespace kivu::tdcol {

inline constexpr const char* kKey = "TaxDeferral_Id";
inline constexpr const char* kClient = "Client_Id";
inline constexpr const char* kDepositType = "DepositType_Id";
inline constexpr const char* kDepositsPerYear = "Deposits_Per_Year";
inline constexpr const char* kDepositAmount = "Deposit";
inline constexpr const char* kAccumTaxRate = "Marginal_Tax_Rate";
inline constexpr const char* kPercentOfIncome = "Percent_Of_Income";
inline constexpr const char* kInterestRate = "Rate";
inline constexpr const char* kYears = "Years";
inline constexpr const char* kPresentValue = "Balance";  // kept, not shown
inline constexpr const char* kDistTaxRate = "DistTaxRate";
inline constexpr const char* kIncome = "Income";
inline constexpr const char* kPayPerYear = "PayPerYear";
inline constexpr const char* kRaises = "Raises";
inline constexpr const char* kDollarInc = "Dollar_Inc";
inline constexpr const char* kPercentInc = "Percent_Inc";

}  // namespace kivu::tdcol
