// The values of a defined-benefit account's payment options: the primary
// option from the benefit less the early-retirement penalty and the divorce
// reduction, the survivor options from their factor tables, each with the
// amounts paid while the client or the spouse lives alone, their visibility,
// the default option and the option-table notations.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "model/accounts/act_notations.h"
#include "model/accounts/pension/db_account.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

constexpr int kAnnualMaximumNotation = 1004;

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

std::string JoinNames(const std::vector<std::string>& aNames) {
  if (aNames.empty()) return "<error>";
  std::string text = aNames.front();
  for (std::size_t i = 1; i < aNames.size(); ++i) text += (i + 1 == aNames.size() ? " and " : ", ") + aNames[i];
  return text;
}

std::string StringReplaceAll(std::string aText, const std::string& aFrom, const std::string& aTo) {
  for (std::size_t at = aText.find(aFrom); at != std::string::npos; at = aText.find(aFrom, at + aTo.size()))
    aText.replace(at, aFrom.size(), aTo);
  return aText;
}

std::string AgeText(double aAge) { return FormatFloat("0.##", aAge); }

}  // namespace

const TDBPlanOption* TDBAccount::PlanOptionOf(const TDBActOptionValues& aOption) const {
  if (aOption.Primary || !FDBPlan) return nullptr;
  return FDBPlan->Options().ByID(aOption.OptionID);
}

double TDBAccount::OptionClientPercent(const TDBActOptionValues& aOption) const {
  if (aOption.IsCustomized(dbocfClientPercent)) return aOption.ClientPercent;
  if (aOption.Primary) return 100;
  if (!aOption.IsCustomized(dbocfClientValue)) {
    const TDBPlanOption* plan = PlanOptionOf(aOption);
    return plan ? plan->ClientPercent() : 100;
  }
  return aOption.MonthlyValue > Currency()
             ? RoundToDecimals(aOption.ClientValue.ToDouble() / aOption.MonthlyValue.ToDouble() * 100, 4)
             : 0;
}

double TDBAccount::OptionSpousePercent(const TDBActOptionValues& aOption) const {
  if (aOption.IsCustomized(dbocfSpousePercent)) return aOption.SpousePercent;
  if (aOption.IsCustomized(dbocfSpouseDollar)) return aOption.SpousePercent;
  if (aOption.Primary) return FDBPlan ? FDBPlan->PrimaryOption().SpousePercent() : 0;
  const TDBPlanOption* plan = PlanOptionOf(aOption);
  return plan ? plan->SpousePercent() : 0;
}

Currency TDBAccount::ClientValueFromBothValue(const TDBActOptionValues& aOption, Currency aValue) const {
  const double percent = OptionClientPercent(aOption);
  if (percent < 0) return FOptions.empty() ? Currency() : FOptions.front().MonthlyValue;
  return Currency(RoundToDecimals(percent / 100 * aValue.ToDouble(), 4));
}

Currency TDBAccount::SpouseValueFromBothValue(const TDBActOptionValues& aOption, Currency aValue) const {
  const double percent = OptionSpousePercent(aOption);
  if (percent < 0) return FOptions.empty() ? Currency() : FOptions.front().MonthlyValue;
  return Cents(percent * aValue.ToDouble() / 100);
}

Currency TDBAccount::CalcDivorceReduce(Currency aPreDivorce) const {
  const double value = aPreDivorce.ToDouble();
  switch (FDivorceReduceMethod) {
    case 1: return Cents(value * FDivorceReduceFactor);
    case 2: return Cents(std::min(value, FDivorceReduceDollar.ToDouble()));
    case 3: {
      const double crediting = const_cast<TDBAccount*>(this)->CreditingYOS();
      if (crediting <= 0) return Currency();
      return Cents(std::min(FDivorcePercentYOS / crediting, 1.0) * value * FDivorceReduceFactor);
    }
    default: return Currency();
  }
}

void TDBAccount::ApplyDivorceReduction(TDBActOptionValues& aOption) {
  aOption.MonthlyDivorceReduct = CalcDivorceReduce(aOption.PreDivorceReductMonthlyValue);
  aOption.MonthlyValue = aOption.PreDivorceReductMonthlyValue - aOption.MonthlyDivorceReduct;
}

void TDBAccount::CalcPrimaryOption() {
  if (FOptions.empty()) return;
  TDBActOptionValues& o = FOptions.front();
  if (!o.IsCustomized(dbocfMonthlyValue)) {
    o.PreDivorceReductMonthlyValue =
        FEarlyRetire->RetireAllowed() ? Cents((FPrePenaltyValue - FEarlyRetire->PenaltyValue()).ToDouble() / 12)
                                      : Currency();
    ApplyDivorceReduction(o);
  } else {
    o.MonthlyDivorceReduct = Currency();
    o.PreDivorceReductMonthlyValue = o.MonthlyValue;
  }
  const Currency limit = FCrediting ? FCrediting->MaxAnnualBenefitDollar() : Currency();
  if (limit > Currency() && limit.ToDouble() < o.MonthlyValue.ToDouble() * 12) {
    AddCustomNotation(kAnnualMaximumNotation,
                      Format("The calculated annual value (%.0m) exceeds the annual maximum dollar limit (%.0m).  "
                             "The income has been set to the maximum monthly value.",
                             {Currency(o.MonthlyValue.ToDouble() * 12), limit}));
    o.MonthlyValue = Cents(limit.ToDouble() / 12);
  }
  o.ClientValue = o.MonthlyValue;
  o.ClientPercent = o.IsCustomized(dbocfClientPercent) ? o.ClientPercent : 100;
  const double monthly = o.MonthlyValue.ToDouble();
  if (o.IsCustomized(dbocfSpouseDollar)) {
    o.SpousePercent = monthly > 0 ? o.SpouseValue.ToDouble() / monthly * 100 : 0;
  } else if (o.IsCustomized(dbocfSpousePercent)) {
    o.SpouseValue = Cents(o.SpousePercent * monthly / 100);
  } else {
    o.SpousePercent = OptionSpousePercent(o);
    o.SpouseValue = FDBPlan && FDBPlan->PrimaryOption().SpouseHasPercent() ? Cents(o.SpousePercent * monthly / 100)
                                                                           : Currency();
  }
}

void TDBAccount::CalcSurvivorOption(TDBActOptionValues& aOption) {
  const TDBPlanOption* plan = PlanOptionOf(aOption);
  if (!plan) return;
  const TDBActOptionValues& primary = FOptions.front();
  const double primaryMonthly = primary.MonthlyValue.ToDouble();
  TRetirePersonBase* person = Person();
  const bool showSpouse = person && person->ShowSpouse();
  const bool needsSpouse = plan->Table().RequiresSpouseDOB();
  aOption.OptionTableMsg = 0;
  const bool percentCustom = aOption.IsCustomized(dbocfPercentOfPrimary);
  const bool monthlyCustom = aOption.IsCustomized(dbocfMonthlyValue);
  if (!percentCustom && !monthlyCustom) {
    if (FDBPlan->Options().CalcsUsePercentOfPrimary() && (showSpouse || !needsSpouse)) {
      TDBOptionTableWarningMsgType msg = dbotwmtNone;
      float clientProblem = 0;
      float spouseProblem = 0;
      const double factor = plan->GetOptionTablePercent(static_cast<float>(FSurvivorBenefitClientAge),
                                                        needsSpouse ? static_cast<float>(FSurvivorBenefitSpouseAge) : 0,
                                                        msg, clientProblem, spouseProblem);
      aOption.OptionTableMsg = msg;
      aOption.OptionTableClientAge = clientProblem;
      aOption.OptionTableSpouseAge = spouseProblem;
      aOption.PercentOfPrimary = std::max(0.0, RoundToDecimals(factor * 100, 4));
    } else {
      aOption.PercentOfPrimary = 0;
    }
    if (aOption.OptionTableMsg == dbotwmtDataError) return;
  } else if (monthlyCustom && !percentCustom) {
    aOption.PreDivorceReductMonthlyValue = aOption.MonthlyValue;
    aOption.PercentOfPrimary =
        primaryMonthly > 0 ? RoundToDecimals(aOption.MonthlyValue.ToDouble() / primaryMonthly, 4) * 100 : 0;
  }

  if (monthlyCustom) {
    aOption.MonthlyDivorceReduct = Currency();
    aOption.PreDivorceReductMonthlyValue = aOption.MonthlyValue;
  } else {
    const double fraction = aOption.PercentOfPrimary / 100;
    switch (plan->PercentOfOptionCalcMethod()) {
      case 1: {
        const TDBActOptionValues* base = nullptr;
        for (const TDBActOptionValues& o : FOptions)
          if (SameText(o.Name, plan->CalcPercentOfAltOptionName())) base = &o;
        aOption.PreDivorceReductMonthlyValue =
            base ? Cents(base->PreDivorceReductMonthlyValue.ToDouble() * fraction) : Currency();
        break;
      }
      case 2: aOption.PreDivorceReductMonthlyValue = Currency(); break;
      default: aOption.PreDivorceReductMonthlyValue = Cents(primary.PreDivorceReductMonthlyValue.ToDouble() * fraction);
    }
    ApplyDivorceReduction(aOption);
  }

  if (!aOption.IsCustomized(dbocfClientValue)) aOption.ClientValue = ClientValueFromBothValue(aOption, aOption.MonthlyValue);
  if (!aOption.IsCustomized(dbocfClientPercent)) aOption.ClientPercent = OptionClientPercent(aOption);
  const double monthly = aOption.MonthlyValue.ToDouble();
  if (aOption.IsCustomized(dbocfSpouseDollar)) {
    aOption.SpousePercent = monthly > 0 ? aOption.SpouseValue.ToDouble() / monthly * 100 : 0;
  } else {
    if (!aOption.IsCustomized(dbocfSpousePercent)) aOption.SpousePercent = OptionSpousePercent(aOption);
    aOption.SpouseValue = SpouseValueFromBothValue(
        aOption, plan->SpousePercentMethod() == dbspmUmodifiedOption ? primary.MonthlyValue : aOption.MonthlyValue);
  }
}

bool TDBAccount::SurvivorOptionVisible(const TDBActOptionValues& aOption) const {
  const TDBPlanOption* plan = PlanOptionOf(aOption);
  if (!plan || plan->ScriptErrorOccurred()) return false;
  TRetirePersonBase* person = Person();
  const bool spouseOK = !plan->Table().RequiresSpouseDOB() || (person && person->ShowSpouse());
  return plan->Visible() && FEarlyRetire->RetireAllowed() && spouseOK;
}

void TDBAccount::CalcAltOptions() {
  std::vector<TDBActOptionValues*> calculated;
  for (std::size_t i = 1; i < FOptions.size(); ++i) {
    TDBActOptionValues& o = FOptions[i];
    o.Visible = SurvivorOptionVisible(o);
    if (!o.Visible) continue;
    CalcSurvivorOption(o);
    calculated.push_back(&o);
  }
  RunHook(cpcDBAfterCalcOptions);

  TRetirePersonBase* person = Person();
  static const char* const kWarnings[9] = {
      "",
      "The client's age (<cage>) is out of range (below)",
      "The client's age (<cage>) is out of range (above)",
      "The spouse's age (<sage>) is out of range (below)",
      "The spouse's age (<sage>) is out of range (above)",
      "The client's age (<cage>) is below and the spouse's age (<sage>) is above",
      "The client's age (<cage>) is above and the spouse's age (<sage>) is below",
      "The client's (<cage>) and spouse's (<sage>) ages out of range (both below)",
      "The client's (<cage>) and spouse's (<sage>) ages out of range (both above)"};
  for (int msg = 1; msg <= 8; ++msg) {
    std::vector<std::string> names;
    for (const TDBActOptionValues* o : calculated)
      if (o->OptionTableMsg == msg) names.push_back(o->Name);
    if (names.empty()) continue;
    std::string warning = kWarnings[msg];
    const double clientAge = person ? person->RetireAgeDbl() : 0;
    const double spouseAge = person ? person->RetireSpouseAge() : 0;
    warning = StringReplaceAll(StringReplaceAll(warning, "<cage>", AgeText(clientAge)), "<sage>", AgeText(spouseAge));
    AddCustomNotation(NextCustomNotationCode(),
                      Format("%s the survivor benefit option table for %s. The percent of the primary option's value "
                             "is extrapolated and and may be inaccurate.",
                             {warning, JoinNames(names)}));
  }
  // Invalid table values, grouped by the ages, the last such option's group
  // first.
  std::vector<std::pair<double, double>> groups;
  for (auto it = calculated.rbegin(); it != calculated.rend(); ++it) {
    if ((*it)->OptionTableMsg != dbotwmtDataError) continue;
    const std::pair<double, double> ages{(*it)->OptionTableClientAge, (*it)->OptionTableSpouseAge};
    if (std::find(groups.begin(), groups.end(), ages) == groups.end()) groups.push_back(ages);
  }
  for (const auto& ages : groups) {
    std::vector<std::string> names;
    for (const TDBActOptionValues* o : calculated)
      if (o->OptionTableMsg == dbotwmtDataError && o->OptionTableClientAge == ages.first &&
          o->OptionTableSpouseAge == ages.second)
        names.push_back(o->Name);
    const bool several = names.size() > 1;
    AddCustomNotation(NextCustomNotationCode(),
                      Format("For %s the survivor benefit value%s at the client's age of %d and spouse's age of %d %s "
                             "invalid.",
                             {JoinNames(names), std::string(several ? "s" : ""), static_cast<int>(ages.first),
                              static_cast<int>(ages.second), std::string(several ? "are" : "is")}));
  }
}

int TDBAccount::DefaultOptionIdx() const {
  const auto visible = [this](int i) { return FOptions[i].Visible; };
  if (!FDBPlan || FDBPlan->DefaultOptions().empty()) {
    for (int i = 0; i < static_cast<int>(FOptions.size()); ++i)
      if (visible(i)) return i;
    return 0;
  }
  for (const std::string& name : FDBPlan->DefaultOptions()) {
    const int planIndex = FDBPlan->Options().IndexByFullName(name);
    if (planIndex < 0) continue;
    const int id = FDBPlan->Options().Items(planIndex)->OptionID();
    for (int i = 1; i < static_cast<int>(FOptions.size()); ++i)
      if (FOptions[i].OptionID == id && visible(i)) return i;
  }
  return 0;
}

void TDBAccount::SetActiveOptionIdx(int aIndex) {
  if (aIndex < 0 || aIndex >= static_cast<int>(FOptions.size()) || !FOptions[aIndex].Visible)
    aIndex = DefaultOptionIdx();
  if (aIndex == FActiveOptionIdx) return;
  FActiveOptionIdx = aIndex;
  Changed();
  UpdateNotations();
}

std::string TDBAccount::SetOptionSpousePercent(int aIndex, double aValue) {
  TDBActOptionValues& o = FOptions.at(aIndex);
  std::string message;
  if (aValue > 100) {
    aValue = 100;
    message = "The spouse's percent is above the maximum allowed value of 100%. The percentage has been set to the "
              "maximum value.";
  } else if (aValue < 0 && aValue != -1) {
    aValue = 0;
    message = "The spouse's percent is below the minimum allowed value of 0%. The percentage has been set to the "
              "minimum value.";
  }
  o.SetSpousePercent(aValue);
  Changed();
  return message;
}

std::string TDBAccount::SetOptionSpouseDollar(int aIndex, Currency aValue) {
  TDBActOptionValues& o = FOptions.at(aIndex);
  const TDBPlanOption* plan = PlanOptionOf(o);
  std::string message;
  const TDBActOptionValues& reference =
      plan && plan->SpousePercentMethod() == dbspmUmodifiedOption ? FOptions.front() : o;
  const double base = reference.MonthlyValue.ToDouble();
  if (base > 0) {
    const double minPercent = plan ? plan->MinCustomSpousePercent() : 0;
    const double maxPercent = plan ? plan->MaxCustomSpousePercent() : 0;
    const Currency min = Cents(base * minPercent / 100);
    const Currency max = Cents(base * maxPercent / 100);
    if (max > min && max > Currency() && aValue > max) {
      aValue = max;
      message = Format("The spouse's income is above the maximum values of %.0m (%s of %s's income). The income has "
                       "been set to the maximum value.",
                       {max, FormatFloat("0.####", maxPercent) + "%", reference.Name});
    } else if (aValue < min) {
      aValue = min;
      message = Format("The spouse's income is below the minimum allowed value of %.0m. The income has been set to "
                       "the minimum value.",
                       {min});
    }
  } else {
    aValue = Currency();
  }
  o.SetSpouseDollar(aValue);
  Changed();
  return message;
}

std::string TDBAccount::ActiveOptionName() const {
  const TDBActOptionValues* o = ActiveOption();
  return o ? o->Name : std::string();
}

bool TDBAccount::SetActiveOptionName(const std::string& aName) {
  for (int i = 0; i < static_cast<int>(FOptions.size()); ++i)
    if (FOptions[i].Visible && SameText(FOptions[i].Name, aName)) {
      SetActiveOptionIdx(i);
      return true;
    }
  return false;
}

int TDBAccount::VisibleCount() const {
  return static_cast<int>(
      std::count_if(FOptions.begin(), FOptions.end(), [](const TDBActOptionValues& o) { return o.Visible; }));
}

int TDBAccount::ActiveOptionVisibleIdx() const {
  if (FActiveOptionIdx < 0 || FActiveOptionIdx >= static_cast<int>(FOptions.size()) ||
      !FOptions[FActiveOptionIdx].Visible)
    return 0;
  int position = -1;
  for (int i = 0; i <= FActiveOptionIdx; ++i)
    if (FOptions[i].Visible) ++position;
  return position;
}

void TDBAccount::SetActiveOptionVisibleIdx(int aPosition) {
  int index = -1;
  if (aPosition >= 0 && aPosition < VisibleCount()) {
    for (int i = 0, seen = -1; i < static_cast<int>(FOptions.size()); ++i)
      if (FOptions[i].Visible && ++seen == aPosition) {
        index = i;
        break;
      }
  } else {
    index = DefaultOptionIdx();
  }
  if (index == FActiveOptionIdx) return;
  FActiveOptionIdx = index;
  Changed();
}

std::vector<std::pair<std::string, int>> TDBAccount::GetOptionList(bool aOnlyVisible) const {
  std::vector<std::pair<std::string, int>> list;
  for (const TDBActOptionValues& o : FOptions)
    if (!aOnlyVisible || o.Visible) list.emplace_back(o.Name, o.OptionID);
  return list;
}

Currency TDBAccount::MonthlyCost(int aIndex) const {
  return FOptions.front().MonthlyValue - FOptions.at(aIndex).MonthlyValue;
}

bool TDBAccount::IsHighestMonthlyValue(int aIndex) const {
  const Currency value = FOptions.at(aIndex).MonthlyValue;
  return std::none_of(FOptions.begin(), FOptions.end(),
                      [value](const TDBActOptionValues& o) { return o.MonthlyValue > value; });
}

Currency TDBAccount::MonthlyIncome(int aIndex, TRetireLivingStatus aStatus) const {
  const TDBActOptionValues& o = FOptions.at(aIndex);
  switch (aStatus) {
    case rlsClientAlone: return o.ClientValue;
    case rlsSpouseAlone: return o.SpouseValue;
    default: return o.MonthlyValue;
  }
}

}  // namespace kivu
