#include "datamodules/custom_dc_plan_values.h"

#include <charconv>
#include <sstream>

#include "datamodules/custom_pension_plans_dm.h"
#include "model/model_enums.h"
#include "plans/factory/definition_reader.h"
#include "plans/plan/custom_calc_lookup_table.h"
#include "plans/plan/pension_plan.h"
#include "model/plan_enums.h"
#include "shared/ini_file.h"
#include "shared/rtl/currency.h"

namespace kivu {

namespace {
constexpr const char* kMain = "Main";
constexpr const char* kDC = "DC";
constexpr const char* kTiers = "DCERTiers";
constexpr int kLastTierMethod = 5;

double ItemNumber(const std::vector<std::string>& aParts, std::size_t aIndex) {
  if (aIndex >= aParts.size()) return 0;
  double value = 0;
  const std::string& text = aParts[aIndex];
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Shortest "." form, never with group separators: the reader splits at commas.
std::string ItemText(double aValue) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, aValue);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

// Service-and-percent matching tiers read three positions, the others two.
int TierPositions(int aMethod) { return aMethod == 5 ? 3 : 2; }

void WriteTiers(TMemIniFile& aText, const TCustomDCPlanValues& aValues) {
  aText.WriteInteger(kDC, "DCTierMethod", aValues.TierMethod);
  aText.EraseSection(kTiers);
  if (aValues.TierMethod == 0 || aValues.Tiers.empty()) return;
  aText.WriteInteger(kTiers, "Count", static_cast<std::int64_t>(aValues.Tiers.size()));
  const int positions = TierPositions(aValues.TierMethod);
  for (std::size_t i = 0; i < aValues.Tiers.size(); ++i) {
    const TCustomDCPlanTier& t = aValues.Tiers[i];
    std::string item = ItemText(t.First) + "," + ItemText(t.Second);
    if (positions == 3) item += "," + ItemText(t.Third);
    aText.WriteString(kTiers, "Item" + std::to_string(i), item);
  }
}

void WriteERMethod(TMemIniFile& aText, const TCustomDCPlanValues& aValues) {
  aText.WriteFloat(kDC, "ERPercent", aValues.ERMethod == cpmPercentOfSalary ? aValues.ERPercent : 0);
  aText.WriteFloat(kDC, "ERMatchPercent", aValues.ERMethod == cpmMatching ? aValues.MatchPercent : 0);
  aText.WriteFloat(kDC, "ERMaxPercent", aValues.ERMethod == cpmMatching ? aValues.MatchMaxPercent : 0);
}
}  // namespace

std::string CustomDCPlanText(const TCustomDCPlanValues& aValues) {
  TMemIniFile text;
  text.WriteInteger(kMain, "PlanType", pptDC);
  text.WriteInteger(kMain, "DCPlanType", aValues.FundTypeID);
  WriteERMethod(text, aValues);
  text.WriteInteger(kDC, "ERProfitSharingMethod", aValues.ProfitSharing ? epsmFlatRate : epsmNone);
  text.WriteFloat(kDC, "ERProfitSharing", aValues.ProfitSharing ? aValues.ProfitSharingPercent : 0);
  text.WriteBool(kDC, "HasRothAccount", aValues.HasRoth);
  text.WriteBool(kDC, "UseStandardLimits", aValues.StandardLimits);
  if (!aValues.StandardLimits) {
    text.WriteCurrency(kDC, "EEAnnualLimit", Currency(aValues.EEAnnualLimit));
    text.WriteCurrency(kDC, "EECatchup", Currency(aValues.EECatchUp));
  }
  if (aValues.TierMethod != 0) WriteTiers(text, aValues);
  return text.SaveToText();
}

TCustomDCPlanValues CustomDCPlanValues(const TMemIniFile& aText) {
  TCustomDCPlanValues values;
  values.FundTypeID = static_cast<int>(aText.ReadInteger(kMain, "DCPlanType", 1));
  values.ERPercent = aText.ReadFloat(kDC, "ERPercent", 0);
  values.MatchPercent = aText.ReadFloat(kDC, "ERMatchPercent", 0);
  values.MatchMaxPercent = aText.ReadFloat(kDC, "ERMaxPercent", 0);
  values.ERMethod = values.MatchPercent > 0 ? cpmMatching : values.ERPercent > 0 ? cpmPercentOfSalary : cpmNone;
  const int method = aText.ReadInteger(kDC, "DCTierMethod", 0);
  values.TierMethod = method >= 0 && method <= kLastTierMethod ? method : 0;
  if (values.TierMethod != 0) {
    const int count = ReadBoundedDefinitionCount(aText, kTiers, "Count", aText.ReadSection(kTiers).size());
    for (int i = 0; i < count; ++i) {
      const auto parts = SplitListItems(aText.ReadString(kTiers, "Item" + std::to_string(i), ""));
      values.Tiers.push_back({ItemNumber(parts, 0), ItemNumber(parts, 1), ItemNumber(parts, 2)});
    }
  }
  values.ProfitSharing = aText.ReadInteger(kDC, "ERProfitSharingMethod", 0) == epsmFlatRate;
  values.ProfitSharingPercent = aText.ReadFloat(kDC, "ERProfitSharing", 0);
  values.HasRoth = aText.ReadBool(kDC, "HasRothAccount", false);
  values.StandardLimits = aText.ReadBool(kDC, "UseStandardLimits", true);
  values.EEAnnualLimit = aText.ReadCurrency(kDC, "EEAnnualLimit", Currency(0)).ToDouble();
  values.EECatchUp = aText.ReadCurrency(kDC, "EECatchup", Currency(0)).ToDouble();
  return values;
}

std::string EditedCustomDCPlanText(const TMemIniFile& aStored, const TCustomDCPlanValues& aShown,
                                   const TCustomDCPlanValues& aEdited) {
  TMemIniFile text(aStored);
  if (!text.ValueExists(kMain, "PlanType")) text.WriteInteger(kMain, "PlanType", pptDC);
  if (aEdited.FundTypeID != aShown.FundTypeID) text.WriteInteger(kMain, "DCPlanType", aEdited.FundTypeID);
  // The method is read from the percents, so a new method writes all three;
  // otherwise only a percent typed over is written.
  if (aEdited.ERMethod != aShown.ERMethod) WriteERMethod(text, aEdited);
  else {
    if (aEdited.ERPercent != aShown.ERPercent) text.WriteFloat(kDC, "ERPercent", aEdited.ERPercent);
    if (aEdited.MatchPercent != aShown.MatchPercent) text.WriteFloat(kDC, "ERMatchPercent", aEdited.MatchPercent);
    if (aEdited.MatchMaxPercent != aShown.MatchMaxPercent)
      text.WriteFloat(kDC, "ERMaxPercent", aEdited.MatchMaxPercent);
  }
  if (aEdited.TierMethod != aShown.TierMethod || aEdited.Tiers != aShown.Tiers) WriteTiers(text, aEdited);
  // An employee-class profit-sharing rule shows as no flat rate: it is only
  // replaced when the box is ticked.
  if (aEdited.ProfitSharing != aShown.ProfitSharing) {
    text.WriteInteger(kDC, "ERProfitSharingMethod", aEdited.ProfitSharing ? epsmFlatRate : epsmNone);
    text.WriteFloat(kDC, "ERProfitSharing", aEdited.ProfitSharing ? aEdited.ProfitSharingPercent : 0);
  } else if (aEdited.ProfitSharingPercent != aShown.ProfitSharingPercent) {
    text.WriteFloat(kDC, "ERProfitSharing", aEdited.ProfitSharingPercent);
  }
  if (aEdited.HasRoth != aShown.HasRoth) text.WriteBool(kDC, "HasRothAccount", aEdited.HasRoth);
  if (aEdited.StandardLimits != aShown.StandardLimits)
    text.WriteBool(kDC, "UseStandardLimits", aEdited.StandardLimits);
  if (aEdited.EEAnnualLimit != aShown.EEAnnualLimit)
    text.WriteCurrency(kDC, "EEAnnualLimit", Currency(aEdited.EEAnnualLimit));
  if (aEdited.EECatchUp != aShown.EECatchUp) text.WriteCurrency(kDC, "EECatchup", Currency(aEdited.EECatchUp));
  return text.SaveToText();
}

std::string CustomDCPlanTextProblem(std::string_view aText) {
  if (aText.empty()) return "The plan has no settings.";
  TMemIniFile text;
  LoadDefinitionText(text, aText);
  if (!text.SectionExists(kMain)) return "The plan's settings are not a plan text.";
  if (text.ReadInteger(kMain, "PlanType", -1) != pptDC)
    return "The plan's settings are not those of a defined contribution plan.";
  try {
    std::istringstream stream{std::string(aText)};
    std::unique_ptr<TPensionPlan> plan;
    TdmCustomPensionPlans::LoadPlan(stream, plan);
    CustomDCPlanValues(text);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

}  // namespace kivu
