#pragma once
// The texts and rules of the federal gap analysis report: contribution and
// rate-of-return sentences, income and option-cost texts, the name tables,
// the lifecycle funds the report highlights, and the Social Security block of
// the summary.
#include <string>
#include <vector>

#include "datamodules/report_row_lists.h"
#include "model/model_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TBaseTSPLifeCycleFund;
class TBaseTSPLifeCycleFunds;

// "%.0m": money without cents.
std::string FedReportMoney(Currency aValue);

// The pre-tax account's contribution under its method: 0 percent of pay,
// 1 dollars per paycheck, 2 the maximum (with the pre-tax share of it when
// the Roth account is active).
std::string FedTSPContributionText(int aMethod, double aPercent, Currency aDollars, bool aRothActive,
                                   double aPreTaxShareOfMax);
// The accumulation rate sentence; both rates only when the Roth account is in
// use and its rate differs.
std::string FedTSPRORSentence(double aPreTaxRate, bool aRothInUse, double aRothRate);
// "$48,000  ($4,000 monthly)".
std::string FedAnnualIncomeText(Currency aAnnualIncome);

// A survivor option's initial monthly and annual cost: "N/A" for the primary
// option, else the primary option's monthly income rounded to whole money
// less the option's, and twelve times that.
struct TFedOptionCost {
  std::string Monthly, Annual;
};
TFedOptionCost FedOptionCost(bool aPrimary, Currency aPrimaryMonthly, Currency aOptionMonthly);

// The CSRS offset row's value: the offset as money, with ", Starting At Age
// 62" when the person retires before 62.
std::string FedCSRSOffsetText(Currency aOffset, double aRetireAge);

const char* FedEmployeeTypeName(int aType);
const char* FedRetireTypeName(int aType);
// "Roth Account" or "Pre-Tax Account".
std::string TSPActKindName(TTSPActTaxType aType);

// The income fund first, then at most five eligible funds in ascending
// order: from the latest active fund at or above the year, every other one.
std::vector<const TBaseTSPLifeCycleFund*> FedFundsToHighlight(const TBaseTSPLifeCycleFunds& aFunds, int aYear);

// The Social Security columns that apply to a person of that age: "Age 62"
// below 62, "Full Retire. Age" below it, "Age 70" below 70.
struct TSSColumn {
  std::string Caption;
  double Age;
};
std::vector<TSSColumn> FedSSColumns(double aCurrentAge, double aFullRetireAge);

// Appends the Social Security block for a person younger than 70: the
// estimator's monthly benefit at each column's age, asked by manual start
// age. The estimator's start method and manual age are restored on every
// path, an exception included.
template <class TEstimator, class TMethod>
void AddFedSSBlock(TGrid4ColumnItems& aRows, TEstimator& aEstimator, TMethod aManualMethod, double aCurrentAge,
                   double aFullRetireAge) {
  const std::vector<TSSColumn> columns = FedSSColumns(aCurrentAge, aFullRetireAge);
  if (columns.empty()) return;
  aRows.Add(std::string());
  aRows.Add(std::string("Social Security"));
  std::vector<std::string> amounts;
  {
    struct TRestore {
      TEstimator& Estimator;
      decltype(aEstimator.StartMethod()) Method;
      double Age;
      ~TRestore() {
        Estimator.SetStartMethod(Method);
        Estimator.SetManualStartAge(Age);
      }
    } restore{aEstimator, aEstimator.StartMethod(), aEstimator.ManualStartAge()};
    aEstimator.SetStartMethod(aManualMethod);
    for (const TSSColumn& column : columns) {
      aEstimator.SetManualStartAge(column.Age);
      amounts.push_back(FedReportMoney(aEstimator.MonthlyValue()));
    }
  }
  std::string headers[3], values[3];
  for (std::size_t i = 0; i < columns.size() && i < 3; ++i) {
    headers[i] = columns[i].Caption;
    values[i] = amounts[i];
  }
  aRows.Add(g4t3ClmHeader, std::string(), headers[0], headers[1], headers[2], std::string());
  aRows.Add(g4t3ClmData, "Est. Monthly Income", values[0], values[1], values[2], std::string());
}

}  // namespace kivu
