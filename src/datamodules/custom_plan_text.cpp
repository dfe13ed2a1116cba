// A custom plan's text (the INI text the custom retirement plan editor
// writes into CustomPlanInfo.Data) turned into a plan object, and the check
// for the years-of-service requirements older plan texts carried per
// employer contribution method.
#include <algorithm>
#include <charconv>
#include <istream>
#include <iterator>

#include "datamodules/custom_pension_plans_dm.h"
#include "gap_core/settings/pension_config.h"
#include "model/contrib/contrib_limit_tables.h"
#include "model/contrib/retire_fund_types.h"
#include "model/model_constants.h"
#include "plans/factory/definition_reader.h"
#include "plans/plan/custom_calc_lookup_table.h"
#include "plans/plan/pension_plan.h"
#include "settings/config.h"
#include "shared/amount_texts.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr const char* kMain = "Main";
constexpr const char* kDC = "DC";
constexpr const char* kRemovalHint =
    " (This message can be removed by opening the Custom Retirement Plan Editor and saving the changes to the "
    "retirement plan).";

// An enumerated key; a value outside 0 ... aLast reads as 0.
template <class E>
E ReadClamped(const TMemIniFile& aIF, const std::string& aSection, const std::string& aKey, int aLast) {
  const int value = aIF.ReadInteger(aSection, aKey, 0);
  return static_cast<E>(value >= 0 && value <= aLast ? value : 0);
}

bool IndexAnnualLimits() {
  if (TConfig* config = GetConfig())
    if (const auto* setup = config->Get<TPensionConfig>("PENSION_CONFIG")) return setup->IndexAnnualLimits();
  return true;
}

// A list section: "Count" and the items "Item0" ... in the same section, each
// split at commas and blanks.
// A count above the section's own lines is damage (ERetirePlanException).
template <class F>
void ForEachListItem(const TMemIniFile& aIF, const std::string& aSection, F&& aItem) {
  const int count = ReadBoundedDefinitionCount(aIF, aSection, "Count", aIF.ReadSection(aSection).size());
  for (int i = 0; i < count; ++i) aItem(SplitListItems(aIF.ReadString(aSection, "Item" + std::to_string(i), "")));
}

// The number at a position of an item; a missing or unreadable one reads 0.
double ItemValue(const std::vector<std::string>& aParts, std::size_t aIndex) {
  if (aIndex >= aParts.size()) return 0;
  double value = 0;
  const std::string& text = aParts[aIndex];
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

double Capped(double aValue, double aCap) { return std::min(aValue, aCap); }

void LoadERTiers(TDCERContrib& aER, const TMemIniFile& aIF) {
  ForEachListItem(aIF, "DCERTiers", [&](const std::vector<std::string>& aParts) {
    const double first = ItemValue(aParts, 0);
    const double second = ItemValue(aParts, 1);
    switch (aER.TierMethod()) {
      case etmSalary: aER.AddSalaryTier(Currency(Capped(first, 99999999)), second); break;
      case etmAge: aER.AddAgeTier(Capped(first, 99), second); break;
      case etmYOS: aER.AddYOSTier(Capped(first, 100), second); break;
      case etmPercentMatching: aER.AddPercentMatchingTier(Capped(first, 100) / 100, Capped(second, 200) / 100); break;
      case etmYOSPercentMatching:
        aER.AddYOSPercentMachingTier(Capped(first, 100), Capped(second, 400) / 100,
                                     Capped(ItemValue(aParts, 2), 100) / 100);
        break;
      case etmNone: break;
    }
  });
  aER.SortTiers();
}

void LoadProfitSharing(TDCProfitSharing& aPS, const TMemIniFile& aIF) {
  aPS.SetMethod(ReadClamped<TEmployerProfitSharingMethod>(aIF, kDC, "ERProfitSharingMethod", 2));
  aPS.EmployeeClasses().Clear();
  aPS.SetFlatPercent(0);
  aPS.SetSSIMethod(depsssimNone);
  aPS.SetSSICustomPercent(0);
  if (aPS.Method() == epsmFlatRate) aPS.SetFlatPercent(aIF.ReadFloat(kDC, "ERProfitSharing", 0));
  if (aPS.Method() == epsmEmployeeClass)
    ForEachListItem(aIF, "DC_ProfitSharing", [&](const std::vector<std::string>& aParts) {
      if (aParts.size() == 2) aPS.EmployeeClasses().Add(aParts[0], ItemValue(aParts, 1));
    });
  if (aPS.Method() == epsmNone) return;
  aPS.SetMaxDollar(aIF.ReadFloat(kDC, "ERProfitSharingMaxDollar", 0));
  aPS.SetSSIMethod(ReadClamped<TDCERProfitSharingSSIMethod>(aIF, kDC, "ERProfitSharingSSIMethod", 2));
  aPS.SetSSICustomPercent(
      Capped(aIF.ReadFloat(kDC, "ERPRofitSharingSSICustomValue", 0), MAX_ER_PROFIT_SHARING_SSI_PERCENT));
}

void LoadERContrib(TDCPlan& aPlan, const TMemIniFile& aIF) {
  TDCERContrib& er = aPlan.ERContrib();
  er.SetAllowCustomValues(false);
  er.ClearTiers();
  er.SetAllowCustomValues(aIF.ReadBool(kDC, "ERContribEditable", true));
  er.SetEditableMethods(static_cast<std::uint8_t>(ReadClamped<int>(aIF, kDC, "EREditableMethods", 2)));
  er.SetDepositTiming(ReadClamped<TDCERDepositTiming>(aIF, kDC, "ERDepositTiming", 2));
  if (aPlan.FundClass() == TSimpleIRA::Class()) {
    if (ReadClamped<int>(aIF, kDC, "ERSimpleContributionMethod", 1) == 0) {
      er.SetMatchPercent(100);
      er.SetMatchMaxPercent(3);
    } else {
      er.SetPercent(2);
    }
    return;
  }
  er.SetPercent(aIF.ReadFloat(kDC, "ERPercent", 0));
  er.SetDollarContribFreq(ReadClamped<TEmployerDollarContribFreq>(aIF, kDC, "ERDollarContribFreq", 4));
  er.SetDollarContribValue(aIF.ReadCurrency(kDC, "ERDollarContribValue", Currency(0)));
  LoadProfitSharing(er.ProfitSharing(), aIF);
  er.SetMatchPercent(aIF.ReadFloat(kDC, "ERMatchPercent", 0));
  er.SetMatchMaxPercent(aIF.ReadFloat(kDC, "ERMaxPercent", 0));
  er.SetMatchMaxDollar(aIF.ReadFloat(kDC, "ERMaxDollar", 0));
  er.SetMatchHasTrueUp(aIF.ReadBool(kDC, "ERMatchHasTrueUpContrib", false));
  er.SetTierMethod(ReadClamped<TEmployerTierMethod>(aIF, kDC, "DCTierMethod", 5));
  er.SetConditionalEEMin(aIF.ReadFloat(kDC, "ERCondEEMin", 0));
  er.SetConditionalERContrib(aIF.ReadFloat(kDC, "ERCondERContrib", 0));
  if (aIF.ReadInteger("DCERTiers", "Count", 0) > 0 && er.TierMethod() != etmNone) LoadERTiers(er, aIF);
}

void LoadRothMatching(TDCPlan& aPlan, const TMemIniFile& aIF) {
  TDCERRothMatchingContrib& roth = aPlan.ERRothContrib();
  roth.ClearTiers();
  if (!aIF.ReadBool(kDC, "HasRothAccount", false)) {
    roth.SetMatchPercent(0);
    roth.SetMatchMaxPercent(0);
    roth.SetMatchMaxDollar(0);
    return;
  }
  const std::string S = "ERRothContrib";
  roth.SetERMatchesWithPreTaxContrib(aIF.ReadBool(S, "UseERMatchingContrib", false));
  roth.SetMatchPercent(aIF.ReadFloat(S, "ERMatchPercent", 0));
  roth.SetMatchMaxPercent(aIF.ReadFloat(S, "ERMaxPercent", 0));
  roth.SetMatchMaxDollar(aIF.ReadFloat(S, "ERMaxDollar", 0));
  const auto method = ReadClamped<TEmployerTierMethod>(aIF, S, "DCTierMethod", 5);
  if (aIF.ReadInteger("ERRothTier", "Count", 0) <= 0 || method != etmPercentMatching) return;
  ForEachListItem(aIF, "ERRothTier", [&](const std::vector<std::string>& aParts) {
    roth.AddPercentMatchingTier(Capped(ItemValue(aParts, 0), 100) / 100, Capped(ItemValue(aParts, 1), 200) / 100);
  });
  roth.SortTiers();
}

void LoadLimits(TDCPlan& aPlan, const TMemIniFile& aIF) {
  TAnnualContribInfo& limits = aPlan.ContribLimits();
  limits.SetCustomLimits(!aIF.ReadBool(kDC, "UseStandardLimits", true));
  if (!limits.CustomLimits()) {
    limits.SetFundClassID(aPlan.FundClass()->ID());
    return;
  }
  const bool index = IndexAnnualLimits();
  limits.SetIndexContribLimits(aIF.ReadBool(kDC, "IndexContribLimits", index));
  limits.SetIndexERContribLimits(aIF.ReadBool(kDC, "IndexERContribLimits", index));
  const int year = aIF.ReadInteger(kDC, "ContribLimitBaseYear", YearOf(Date()));
  limits.SetCustomContribLimitYear(
      static_cast<std::uint16_t>(std::clamp<int>(year, FirstLimitTableYear, LimitTableYear)));
  limits.SetCustomAllowEEContrib(aIF.ReadBool(kDC, "EEContribAllowed", true));
  limits.SetCustomizeEEContribLimit(true);
  limits.SetCustomEELimit(aIF.ReadCurrency(kDC, "EEAnnualLimit", Currency(0)));
  limits.SetCustomEECatchupLimit(aIF.ReadCurrency(kDC, "EECatchup", Currency(0)));
  limits.SetCustomEECatchUpAge60Dollar(aIF.ReadCurrency(kDC, "EEHigherCatchUpMinDollar", Currency(0)));
  limits.SetCustomEECatchupAge60IncPercent(aIF.ReadFloat(kDC, "EEHigherCatchUpMinPercentOfBase", 150));
  limits.SetCustomContribsStopAfterRMDAge(aIF.ReadBool(kDC, "EEContribsStop70Half", false));
  limits.SetCustomAllowERContrib(aIF.ReadBool(kDC, "ERContribAllowed", true));
  limits.SetCustomERLimit(aIF.ReadBool(kDC, "ERHasDollarLimit", true)
                              ? aIF.ReadCurrency(kDC, "ERDollarLimit", Currency(0))
                              : Currency(-1));
  limits.SetCustomTotalLimit(aIF.ReadCurrency(kDC, "TotalContribAllowed", Currency(0)));
}

std::unique_ptr<TDCPlan> LoadDCPlan(const TMemIniFile& aIF) {
  auto plan = std::make_unique<TDCPlan>();
  TBaseRetireFundTypeClass fund = RetireFunds().GetByID(aIF.ReadInteger(kMain, "DCPlanType", 1));
  if (!fund) fund = RetireFunds().DefaultFundClass();
  plan->SetFundClass(fund);
  plan->SetDCPlanType(fund->FundName());

  plan->SetHasRothAct(aIF.ReadBool(kDC, "HasRothAccount", false));
  plan->SetQualifyingYears(aIF.ReadInteger(kDC, "EEQualifyingYears", 0));
  TEEContrib& ee = plan->EEContrib();
  ee.SetPreTaxMethod(ptmPercent);
  ee.SetMandatory(aIF.ReadBool(kDC, "EEMandatoryContribs", false));
  ee.SetAllowElective(aIF.ReadBool(kDC, "EEAllowElective", true));
  ee.SetRateChanges(false);
  ee.SetPreTaxPercent(0);
  ee.SetAfterTaxPercent(0);
  plan->ERContrib().SetAggregateLimit(plan->HasRothAct() ? aIF.ReadFloat(kDC, "ERAggregatedLimit", 0) : 0);
  if (!ee.AllowElective()) {
    const double percent = aIF.ReadFloat(kDC, "EEContribPercent", 0);
    if (aIF.ReadBool(kDC, "EEContribPreTax", true)) ee.SetPreTaxPercent(percent);
    else ee.SetAfterTaxPercent(percent);
  }
  plan->SetPreTaxAllowsLoans(aIF.ReadBool(kDC, "AllowsPreTaxLoans", true));
  plan->SetRothAllowsLoans(aIF.ReadBool(kDC, "AllowsRothLoans", true));
  plan->SetAllowsPreRetireTx(aIF.ReadBool(kDC, "AllowPreRetireTx", false));

  LoadERContrib(*plan, aIF);
  std::string note;
  if (TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(aIF, plan->ERContrib().ContribTypes(), note))
    plan->SetPlanWarning(note + kRemovalHint);
  if (plan->DCPlanType() != TSimpleIRA::Class()->FundName()) LoadRothMatching(*plan, aIF);
  LoadLimits(*plan, aIF);
  return plan;
}

}  // namespace

void TdmCustomPensionPlans::LoadPlan(std::istream& aStream, std::unique_ptr<TPensionPlan>& aPensionPlan) {
  aPensionPlan.reset();
  const std::string text{std::istreambuf_iterator<char>(aStream), std::istreambuf_iterator<char>()};
  if (text.empty()) return;
  TMemIniFile ini;
  LoadDefinitionText(ini, text);
  if (IsLoggingOn()) CodeSiteSendINI("custom pension plan data", ini);
  switch (ini.ReadInteger(kMain, "PlanType", 0)) {
    case pptDB: return;
    case pptDC: aPensionPlan = LoadDCPlan(ini); return;
    default: aPensionPlan = std::make_unique<TPensionPlan>(); return;
  }
}

bool TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(const TMemIniFile& aIF, TERContribTypeSet aContribTypes,
                                                          std::string& aNote) {
  const double qualifying = aIF.ReadFloat(kDC, "EEQualifyingYears", 0);
  struct TOldRequirement {
    TERContribType Type;
    const char* Key;
    const char* Phrase;
  };
  static constexpr TOldRequirement kRequirements[] = {
      {ectERMatching, "ERMatchYOSRequired", "matching (%s YOS)"},
      {ectPercentOfSalary, "ERPercentYOSRequired", "percent of salary (%s YOS)"},
      {ectDollar, "ERDollarContribYOSRequired", "dollar (%s YOS)"},
      {ectProfitSharing, "ERProfitSharingYOSRequired", "profit sharing (%s YOS)"},
  };
  std::vector<std::string> phrases;
  for (const TOldRequirement& r : kRequirements) {
    if (!aContribTypes.Contains(r.Type)) continue;
    const double required = aIF.ReadFloat(kDC, r.Key, 0);
    if (required > qualifying) phrases.push_back(Format(r.Phrase, {TrimmedValue(required, 2)}));
  }
  aNote.clear();
  if (phrases.empty()) return false;
  const bool several = phrases.size() > 1;
  const std::string separator = phrases.size() <= 2 ? " " : ", ";
  std::string joined = phrases.front();
  for (std::size_t i = 1; i < phrases.size(); ++i)
    joined += separator + (i + 1 == phrases.size() ? "and the " : "") + phrases[i];
  const std::string requirement = qualifying > 0 ? TrimmedValue(qualifying, 2) : "no";
  aNote = Format(
      "The retirement plan structure has been changed. It was configured with %syear-of-service (YOS) "
      "requirement%s for %s contribution method%s that has been changed to YOS participation requirement "
      "(which requires %s YOS).",
      {several ? "" : "a ", several ? "s" : "", joined, several ? "s" : "", requirement});
  return true;
}

}  // namespace kivu
