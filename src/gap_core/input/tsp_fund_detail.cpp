#include "gap_core/input/tsp_fund_detail.h"

#include <cmath>

#include <algorithm>
#include <exception>

#include "pension/federal_account.h"
#include "shared/rtl/format.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"

namespace kivu {

bool TSPSideContributes(const TTSPPageValues& aValues, bool aRoth) {
  if (aRoth && !aValues.RothIncluded) return false;
  const TTSPSideValues& side = aRoth ? aValues.Roth : aValues.PreTax;
  switch (aValues.ContribMethod) {
    case kTSPPercentOfPay: return side.Percent > 0;
    case kTSPDollarsPerDeposit: return side.Dollar > 0;
    default: return true;
  }
}

bool TSPHasAllocationValues(const TTSPFundDetail& aDetail, const TTSPPageValues& aValues, bool aCheckFunds,
                            bool aCheckLifeCycle) {
  if (aCheckLifeCycle)
    for (const TTSPLifeCycleRow& row : aDetail.LifeCycles)
      if (row.Balance > 0 || row.Allocation > 0 || (aValues.RothIncluded && row.RothAllocation > 0)) return true;
  if (aCheckFunds) {
    const bool preTax = TSPSideContributes(aValues, false);
    const bool roth = TSPSideContributes(aValues, true);
    for (const TTSPFundRow& row : aDetail.Funds)
      if ((row.Allocation > 0 && preTax) || (row.RothAllocation != 0 && roth)) return true;
  }
  return false;
}

double TSPTotalContribution(const TTSPPageValues& aValues) {
  if (aValues.ContribMethod == kTSPPercentOfPay)
    return aValues.PreTax.Percent + (aValues.RothIncluded ? aValues.Roth.Percent : 0);
  return aValues.PreTax.Dollar + (aValues.RothIncluded ? aValues.Roth.Dollar : 0);
}

TTSPFundCheck CheckTSPFundDetail(const TTSPFundDetail& aDetail, const TTSPPageValues& aValues, bool aCustom,
                                 double aPayPerCheck) {
  TTSPFundCheck check;
  double preTaxSum = 0, rothSum = 0;
  bool preTaxAllocated = false, rothAllocated = false;
  const auto add = [&](double aPreTax, double aRoth) {
    preTaxSum += aPreTax;
    rothSum += aRoth;
    preTaxAllocated = preTaxAllocated || aPreTax > 0;
    rothAllocated = rothAllocated || aRoth > 0;
  };
  for (const TTSPFundRow& row : aDetail.Funds) add(row.Allocation, row.RothAllocation);
  for (const TTSPLifeCycleRow& row : aDetail.LifeCycles) add(row.Allocation, row.RothAllocation);
  const auto amount = [&](const TTSPSideValues& aSide) {
    if (aValues.ContribMethod == kTSPMaximum) return 1.0;
    return aValues.ContribMethod == kTSPDollarsPerDeposit ? aSide.Dollar : aSide.Percent;
  };
  if (aCustom) {
    if (amount(aValues.PreTax) > 0 && !preTaxAllocated)
      check.Errors.push_back("Allocation for the TSP pre-tax contribution not entered.");
    if (aValues.RothIncluded && amount(aValues.Roth) > 0 && !rothAllocated)
      check.Errors.push_back("Allocation for the TSP Roth contribution not entered.");
  }
  const double total = TSPTotalContribution(aValues);
  if (aValues.ContribMethod == kTSPPercentOfPay) {
    if (total > 100) check.Errors.push_back("The total contribution to the TSP plan exceeds 100%.");
  } else if (aPayPerCheck < total) {
    check.Errors.push_back("The total contribution to the TSP plan exceeds income.");
  }
  if (!aCustom) return check;
  const bool noPreTax = preTaxSum <= 0;
  const bool noRoth = aValues.RothIncluded && rothSum <= 0;
  if (noPreTax || noRoth) {
    const char* which = noPreTax && noRoth ? "pre-tax and Roth accounts" : noPreTax ? "pre-tax account" : "Roth account";
    check.WeightNote = std::string("* No values are entered for the allocation of the contribution for the ") + which + ".";
    return check;
  }
  const bool preTaxOff = std::abs(preTaxSum - 100) > 0.0001;
  const bool rothOff = aValues.RothIncluded && std::abs(rothSum - 100) > 0.0001;
  if (preTaxOff || rothOff) {
    std::string subject, verb;
    if (preTaxOff && rothOff) subject = "Pre-Tax, and the sum for the Roth allocations", verb = "does";
    else if (preTaxOff) subject = "Pre-Tax allocation", verb = "do";
    else subject = "Roth allocation", verb = "do";
    check.WeightNote = "* The sum of the " + subject + " " + verb + " not equal 100%, values will be weighted for 100%.";
  }
  return check;
}

bool AssignTSPFundDetail(const TTSPFundDetail& aDetail, const TTSPPageValues& aValues, TFederalAccount& aAccount) {
  TTSPAccount& preTax = aAccount.TSPAct();
  TTSPRothAccount& roth = aAccount.TSPRothAct();
  // Nothing of an earlier hand-over stays behind, also when no fund is found.
  roth.GFCSIFunds().Clear();
  preTax.GFCSIFunds().Clear();
  preTax.FundRates().Clear();
  roth.MixedAllocs().Clear();
  preTax.MixedAllocs().Clear();
  TBaseTSPLifeCycleFund* model = aDetail.ModelID > 0 ? TSPLifeCycleFunds().ByID(aDetail.ModelID) : nullptr;
  preTax.SetLifeCycleFund(model);
  if (!model) return false;

  const bool custom = model->IsCustom();
  const bool rothContributes = TSPSideContributes(aValues, true);
  const bool preTaxContributes = TSPSideContributes(aValues, false);
  for (const TTSPFundRow& row : aDetail.Funds) {
    if (row.FundType < tspG || row.FundType > tspI) continue;
    const auto type = static_cast<TGFCSIFundType>(row.FundType);
    if (custom) {
      if (aValues.RothIncluded && ((row.RothAllocation > 0 && rothContributes) || row.RothBalance > 0))
        roth.GFCSIFunds().Add(type, Currency(row.RothBalance), row.RothAllocation);
      if ((row.Allocation > 0 && preTaxContributes) || row.Balance > 0)
        preTax.GFCSIFunds().Add(type, Currency(row.Balance), row.Allocation);
    }
    if (!preTax.FundRates().ByType(type)) preTax.FundRates().Add(type, row.Rate);
  }
  // A lifecycle fund grows by the quarter mix of all five funds' rates. The
  // page gives every fund its row first; a fund without one takes the
  // account's own rate, so the mix never lacks a rate.
  for (int f = tspG; f <= tspI; ++f)
    if (!preTax.FundRates().ByType(static_cast<TGFCSIFundType>(f)))
      preTax.FundRates().Add(static_cast<TGFCSIFundType>(f), aValues.PreTax.AccumROR);

  if (model->IsMixed()) {
    const bool hasAllocations = TSPHasAllocationValues(aDetail, aValues, model->IsCustom(), model->IsMixed());
    for (const TTSPLifeCycleRow& row : aDetail.LifeCycles) {
      TBaseTSPLifeCycleFund* fund = row.LifeCycleID > 0 ? TSPLifeCycleFunds().ByID(row.LifeCycleID)
                                                        : TSPLifeCycleFunds().GetDefault(aDetail.BirthYear);
      if (!fund) continue;
      bool addedRoth = false;
      if (aValues.RothIncluded && row.RothAllocation * 10000 + row.RothBalance > 0) {
        roth.MixedAllocs().Add(fund, Currency(row.RothAllocation), Currency(row.RothBalance));
        addedRoth = true;
      }
      if (addedRoth || (hasAllocations && row.Allocation * 10000 + row.Balance > 0))
        preTax.MixedAllocs().Add(fund, Currency(row.Allocation), Currency(row.Balance));
    }
  }
  preTax.UpdateGFCSIFunds();
  preTax.Invalidate();
  return true;
}

double TSPLifeCycleShare(const TBaseTSPLifeCycleFund* aModel, int aFundType, TDateTime aDate) {
  if (!aModel || aModel->IsCustom() || aFundType < tspG || aFundType > tspI) return -1;
  try {
    return aModel->GetGFCSIValueForDate(aDate, static_cast<TGFCSIFundType>(aFundType));
  } catch (const std::exception&) {
    // A fund without allocation quarters holds no share.
    return -1;
  }
}

std::string TSPFundAllocationText(double aShare) {
  if (aShare < 0) return "N/A";
  return Format("%.2f%%", {aShare * 100});
}

std::string TSPFundBalanceText(double aBalance, double aShare) {
  if (aShare < 0) return "N/A";
  return Format("%m", {std::round(aBalance * aShare * 100) / 100});
}

bool TSPGFundNoteVisible(bool aAgencyContributes, bool aCustom, double aTotalContribution) {
  return aAgencyContributes && aCustom && aTotalContribution == 0;
}

int TSPFundGridRowsHeight(int aRowHeight, int aRows) { return std::max(50, (aRowHeight + 1) * std::max(0, aRows)); }

}  // namespace kivu
