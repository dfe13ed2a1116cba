#include "datamodules/gap_fed_report_texts.h"

#include <algorithm>

#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/amount_texts.h"
#include "shared/enum_info.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr int kIncomeFundID = 3;
constexpr int kMaxHighlightedTargetFunds = 5;

const char* const kEmployeeTypeNames[] = {"Regular",           "Firefighter",          "Law Enforcement",
                                          "Air Traffic Control", "Custom & Border Patrol", "Military Reserve Tech."};
const char* const kRetireTypeNames[] = {"Regular",
                                        "Voluntary Early Retirement Authority (VERA)",
                                        "Voluntary Separation Incentive Payment (VSIP)",
                                        "Mandatory",
                                        "20 Year Average",
                                        "Custom"};

template <std::size_t N>
const char* Named(const char* const (&aNames)[N], int aIndex) {
  return aIndex >= 0 && aIndex < static_cast<int>(N) ? aNames[aIndex] : "";
}

}  // namespace

std::string FedReportMoney(Currency aValue) { return Format("%.0m", {aValue}); }

std::string FedTSPContributionText(int aMethod, double aPercent, Currency aDollars, bool aRothActive,
                                   double aPreTaxShareOfMax) {
  switch (aMethod) {
    case 0: return TrimmedPercent(aPercent, 4) + " of Income";
    case 1: return TrimmedDollar(aDollars) + " per Paycheck";
    case 2: return aRothActive ? TrimmedPercent(aPreTaxShareOfMax, 4) + " of Maximum" : "Maximum";
    default: return "Undefined";
  }
}

std::string FedTSPRORSentence(double aPreTaxRate, bool aRothInUse, double aRothRate) {
  if (aRothInUse && ValuesDiffer(aRothRate, aPreTaxRate))
    return "For Accumulation the Hypothetical Rate of Return is " + TrimmedPercent(aPreTaxRate, 4) +
           " for the Pre-Tax Account, and " + TrimmedPercent(aRothRate, 4) + " for the Roth Account.";
  return "For Accumulation the Hypothetical Rate of Return is " + TrimmedPercent(aPreTaxRate, 4) + ".";
}

std::string FedAnnualIncomeText(Currency aAnnualIncome) {
  return Format("%.0m  (%.0m monthly)", {aAnnualIncome, Currency(aAnnualIncome.ToDouble() / 12)});
}

TFedOptionCost FedOptionCost(bool aPrimary, Currency aPrimaryMonthly, Currency aOptionMonthly) {
  if (aPrimary) return {"N/A", "N/A"};
  const Currency monthly(RoundToDecimals(aPrimaryMonthly.ToDouble(), 0) - aOptionMonthly.ToDouble());
  return {FedReportMoney(monthly), FedReportMoney(monthly * 12.0)};
}

std::string FedCSRSOffsetText(Currency aOffset, double aRetireAge) {
  return FedReportMoney(aOffset) + (aRetireAge < 62 ? ", Starting At Age 62" : "");
}

const char* FedEmployeeTypeName(int aType) { return Named(kEmployeeTypeNames, aType); }
const char* FedRetireTypeName(int aType) { return Named(kRetireTypeNames, aType); }
std::string TSPActKindName(TTSPActTaxType aType) { return std::string(EnumText(aType)); }

std::vector<const TBaseTSPLifeCycleFund*> FedFundsToHighlight(const TBaseTSPLifeCycleFunds& aFunds, int aYear) {
  std::vector<const TBaseTSPLifeCycleFund*> chosen;
  const TBaseTSPLifeCycleFund* income = nullptr;
  bool take = true;
  for (int i = aFunds.Count() - 1; i >= 0 && static_cast<int>(chosen.size()) < kMaxHighlightedTargetFunds; --i) {
    const TBaseTSPLifeCycleFund* fund = aFunds.Items(i);
    if (fund->ID() == kIncomeFundID) income = fund;
    if (fund->ID() < aYear || !fund->IsActive()) continue;
    if (take) chosen.insert(chosen.begin(), fund);
    take = !take;
  }
  for (int i = 0; !income && i < aFunds.Count(); ++i)
    if (aFunds.Items(i)->ID() == kIncomeFundID) income = aFunds.Items(i);
  if (income) chosen.insert(chosen.begin(), income);
  return chosen;
}

std::vector<TSSColumn> FedSSColumns(double aCurrentAge, double aFullRetireAge) {
  std::vector<TSSColumn> columns;
  if (aCurrentAge >= 70) return columns;
  if (aCurrentAge < 62) columns.push_back({"Age 62", 62});
  if (aCurrentAge < aFullRetireAge) columns.push_back({"Full Retire. Age", aFullRetireAge});
  columns.push_back({"Age 70", 70});
  return columns;
}

}  // namespace kivu
