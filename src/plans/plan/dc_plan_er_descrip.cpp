// The DC plan's employer contribution paragraph, gathered from its models.
#include "plans/plan/er_contrib_book.h"
#include "plans/plan/pension_plan.h"
#include "shared/text_utils.h"

namespace kivu {

std::string TDCPlan::GetERContribDescrip(const std::string& aProfitSharingClass, bool aAllowBlankDescip) const {
  const TDCERContrib& er = ERContrib();
  const TDCERRothMatchingContrib& roth = ERRothContrib();
  const TDCProfitSharing& sharing = er.ProfitSharing();

  TERContribDescripParams params;
  params.Percent = er.Percent();
  params.DollarContrib = er.HasDollarContrib() ? er.DollarContribValue().ToDouble() : 0;
  params.DollarContribFreq = er.DollarContribFreq();
  params.MatchPercent = er.MatchPercent();
  params.MaxMatchPercent = er.MatchMaxPercent();
  params.MaxMatchDollar = er.MatchMaxDollar();
  params.ConditionalEEMin = er.ConditionalEEMin();
  params.ConditionalERContrib = er.ConditionalERContrib();
  if (sharing.Method() == epsmFlatRate) {
    params.ProfitSharing = sharing.FlatPercent();
  } else if (sharing.Method() == epsmEmployeeClass) {
    if (SameText(aProfitSharingClass, "None"))
      params.ProfitSharingClasses = &sharing.EmployeeClasses();
    else
      params.ProfitSharing = sharing.EmployeeClasses().RateByClass(aProfitSharingClass);
  }
  params.ProfitSharingMaxDollar = sharing.MaxDollar();
  params.ProfitSharingSSOption = sharing.SSIMethod();
  params.ProfitSharingSSCustom = sharing.SSICustomPercent();
  params.TierMethod = er.TierMethod();
  params.Tiers = &er.Tiers();
  params.HasRoth = HasRothAct();
  params.RothMatchPercent = roth.MatchPercent();
  params.RothMaxPercent = roth.MatchMaxPercent();
  params.RothMaxDollar = roth.MatchMaxDollar();
  params.AggregateLimit = er.AggregateLimit();
  params.RothTieredMatching = roth.CalcTiered() && roth.HasTiers();
  params.RothTiers = &roth.Tiers();
  params.RothMatchesWithPreTax = roth.ERMatchesWithPreTaxContrib();
  params.CustomERAnnualLimit = ContribLimits().CustomLimits() ? ContribLimits().CustomERLimit().ToDouble() : 0;
  params.PlanWaitYears = QualifyingYears();
  params.ERDepositTiming = er.DepositTiming();
  params.SSWBActive = er.SSWB().Active();
  params.SSWBPercentBelow = er.SSWB().PercentBelow();
  params.SSWBPercentAbove = er.SSWB().PercentAbove();

  const TERContribBook& book = ActiveERContribBook();
  std::string result = book.GetERContribDescription(params);
  if (result.empty() && !aAllowBlankDescip) result = book.NoERContrib();
  return result;
}

}  // namespace kivu
