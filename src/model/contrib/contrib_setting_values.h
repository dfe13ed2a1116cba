#pragma once
// The settings of a deposit increase and of a limit record as plain values,
// every field the accumulation rules read: a kept accumulation compares them
// with what they were when it ran, so an edit that notifies no one is seen.
#include <cstdint>

#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/cash_contrib_deposit_inc.h"

namespace kivu {

struct TDepositIncValues {
  TSavingsActDepIncMethod Method = sadimNone;
  TDateTime IncDate = 0;
  Currency IncDollar;
  double IncPercent = 0;
  double IncPercentage = 0;
  double MaxIncValue = 0;
  int IncYears = 0;
  TDateTime EndDate = 0;
  TSavingsActIncLimiitMethod IncLimitMethod = saditYears;
  bool HasMaxContrib = false;
  double MaxContrib = 0;

  explicit TDepositIncValues(const TCashContribDepositInc& aInc)
      : Method(aInc.Method()), IncDate(aInc.IncDate()), IncDollar(aInc.IncDollar()), IncPercent(aInc.IncPercent()),
        IncPercentage(aInc.IncPercentage()), MaxIncValue(aInc.MaxIncValue()), IncYears(aInc.IncYears()),
        EndDate(aInc.EndDate()), IncLimitMethod(aInc.IncLimitMethod()), HasMaxContrib(aInc.HasMaxContrib()),
        MaxContrib(aInc.MaxContrib()) {}
  TDepositIncValues() = default;
  bool operator==(const TDepositIncValues&) const = default;
};

// The year's limits and deposits to date are what the accumulation makes of
// these.
struct TContribLimitValues {
  const void* FundClass = nullptr;
  bool CustomLimits = false;
  std::uint16_t CustomContribLimitYear = 0;
  Currency CustomEELimit, CustomEECatchupLimit, CustomEECatchUpAge60Dollar;
  double CustomEECatchupAge60IncPercent = 0;
  Currency CustomERLimit, CustomTotalLimit;
  bool CustomAllowEEContrib = false, CustomAllowERContrib = false, CustomContribsStopAfterRMDAge = false;
  Currency AnnualSalaryLimit;
  int EOYAge = 0;
  double MaxActValueCOLA = 0;
  bool IndexContribLimits = false, IndexERContribLimits = false, CustomizeEEContribLimit = false;
  Currency CustomERLimitStepValue;

  explicit TContribLimitValues(const TAnnualContribInfo& a)
      : FundClass(a.FundClass()), CustomLimits(a.CustomLimits()), CustomContribLimitYear(a.CustomContribLimitYear()),
        CustomEELimit(a.CustomEELimit()), CustomEECatchupLimit(a.CustomEECatchupLimit()),
        CustomEECatchUpAge60Dollar(a.CustomEECatchUpAge60Dollar()),
        CustomEECatchupAge60IncPercent(a.CustomEECatchupAge60IncPercent()), CustomERLimit(a.CustomERLimit()),
        CustomTotalLimit(a.CustomTotalLimit()), CustomAllowEEContrib(a.CustomAllowEEContrib()),
        CustomAllowERContrib(a.CustomAllowERContrib()), CustomContribsStopAfterRMDAge(a.CustomContribsStopAfterRMDAge()),
        AnnualSalaryLimit(a.AnnualSalaryLimit()), EOYAge(a.EOYAge()), MaxActValueCOLA(a.MaxActValueCOLA()),
        IndexContribLimits(a.IndexContribLimits()), IndexERContribLimits(a.IndexERContribLimits()),
        CustomizeEEContribLimit(a.CustomizeEEContribLimit()), CustomERLimitStepValue(a.CustomERLimitStepValue()) {}
  TContribLimitValues() = default;
  bool operator==(const TContribLimitValues&) const = default;
};

}  // namespace kivu
