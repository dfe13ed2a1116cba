#include "db/modules/custom_dc_plan_values.h"

#include "model/model_enums.h"
#include "plans/plan_enums.h"
#include "shared/ini_file.h"
#include "shared/rtl/currency.h"

namespace kivu {

namespace {
constexpr const char* kMain = "Main";
constexpr const char* kDC = "DC";
}  // namespace

std::string CustomDCPlanText(const TCustomDCPlanValues& aValues) {
  TMemIniFile text;
  text.WriteInteger(kMain, "PlanType", pptDC);
  text.WriteInteger(kMain, "DCPlanType", aValues.FundTypeID);
  text.WriteFloat(kDC, "ERPercent", aValues.ERMethod == cpmPercentOfSalary ? aValues.ERPercent : 0);
  text.WriteFloat(kDC, "ERMatchPercent", aValues.ERMethod == cpmMatching ? aValues.MatchPercent : 0);
  text.WriteFloat(kDC, "ERMaxPercent", aValues.ERMethod == cpmMatching ? aValues.MatchMaxPercent : 0);
  text.WriteInteger(kDC, "ERProfitSharingMethod", aValues.ProfitSharing ? epsmFlatRate : epsmNone);
  text.WriteFloat(kDC, "ERProfitSharing", aValues.ProfitSharing ? aValues.ProfitSharingPercent : 0);
  text.WriteBool(kDC, "HasRothAccount", aValues.HasRoth);
  text.WriteBool(kDC, "UseStandardLimits", aValues.StandardLimits);
  if (!aValues.StandardLimits) {
    text.WriteCurrency(kDC, "EEAnnualLimit", Currency(aValues.EEAnnualLimit));
    text.WriteCurrency(kDC, "EECatchup", Currency(aValues.EECatchUp));
  }
  return text.SaveToText();
}

TCustomDCPlanValues CustomDCPlanValues(const TMemIniFile& aText) {
  TCustomDCPlanValues values;
  values.FundTypeID = static_cast<int>(aText.ReadInteger(kMain, "DCPlanType", 1));
  values.ERPercent = aText.ReadFloat(kDC, "ERPercent", 0);
  values.MatchPercent = aText.ReadFloat(kDC, "ERMatchPercent", 0);
  values.MatchMaxPercent = aText.ReadFloat(kDC, "ERMaxPercent", 0);
  values.ERMethod = values.MatchPercent > 0 ? cpmMatching : values.ERPercent > 0 ? cpmPercentOfSalary : cpmNone;
  values.ProfitSharing = aText.ReadInteger(kDC, "ERProfitSharingMethod", 0) == epsmFlatRate;
  values.ProfitSharingPercent = aText.ReadFloat(kDC, "ERProfitSharing", 0);
  values.HasRoth = aText.ReadBool(kDC, "HasRothAccount", false);
  values.StandardLimits = aText.ReadBool(kDC, "UseStandardLimits", true);
  values.EEAnnualLimit = aText.ReadCurrency(kDC, "EEAnnualLimit", Currency(0)).ToDouble();
  values.EECatchUp = aText.ReadCurrency(kDC, "EECatchup", Currency(0)).ToDouble();
  return values;
}

}  // namespace kivu
