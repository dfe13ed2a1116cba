#include "gap_core/results/result_page_texts.h"

#include "engine/retire_calcs.h"
#include "gap_core/results/variable_parameters.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

const char* PersonRoleWord(TClientSpouse aCS) { return aCS == csSpouse ? "Spouse" : "Client"; }

TResultPageTexts::TResultPageTexts(const TRetireCalcs* aCalcs, const TPensionConfig* aPensionConfig,
                                   const IPersonWords* aWords, TTagPlanValuesSource aPlanValues)
    : FCalcs(aCalcs), FPensionConfig(aPensionConfig), FWords(aWords), FPlanValues(std::move(aPlanValues)) {}

TTagPlanValues TResultPageTexts::PlanValues(TClientSpouse aCS) const {
  return FPlanValues ? FPlanValues(aCS) : TTagPlanValues{};
}

TAddSavingsFreq TResultPageTexts::AddSavingsFreq() const {
  return FPensionConfig ? FPensionConfig->AddSavingsFreq() : asfMonthly;
}

std::string TResultPageTexts::GetPersonsFirstName(TClientSpouse aCS) const {
  std::string name;
  if (FWords) name = FWords->GetPersonsFirstName(aCS);
  else if (FCalcs) name = FCalcs->Persons(aCS).FirstName();
  return name.empty() ? PersonRoleWord(aCS) : name;
}

std::string TResultPageTexts::PersonWord(TClientSpouse aCS, const std::string& aText) const {
  const std::string role = PersonRoleWord(aCS);
  return SameText(aText, role) ? "the " + LowerCase(role) : aText;
}

std::string TResultPageTexts::GetTextTagValue(TClientSpouse aPerson, const std::string& aTag,
                                              TVariableParameters& aParameters) const {
  const auto is = [&](const char* aName) { return SameText(aTag, aName); };
  const std::string name = GetPersonsFirstName(aPerson);
  if (is("Person")) return PersonWord(aPerson, name);
  if (is("GenderHeShe")) return PersonWord(aPerson, FWords ? FWords->GetPersonHeShe(aPerson, name) : name);
  if (is("GenderHisHer")) return PersonWord(aPerson, FWords ? FWords->GetPersonHisHer(aPerson, name) : name);
  if (is("GenderHimHer")) return PersonWord(aPerson, FWords ? FWords->GetPersonHimHer(aPerson, name) : name);
  if (is("DCPreROR") || is("DCRetireBalance") || is("DCRetireROR") || is("PlanName")) {
    const TTagPlanValues plan = PlanValues(aPerson);
    if (is("PlanName")) return plan.PlanType != 0 ? plan.PlanName : "Tag Error #2";
    const bool dc = plan.PlanType == 2;
    if (is("DCPreROR")) return dc ? TrimmedPercent(plan.PreRetireROR, 4) : "Tag Error #1C";
    if (is("DCRetireBalance")) return dc ? Format("%.0m", {plan.RetireBalance}) : "Tag Error #1B";
    if (!dc) return "Tag Error #1A";
    const bool defaultRate = FCalcs && FCalcs->Settings().UseDefaultPayoutROR();
    return TrimmedPercent(defaultRate ? FCalcs->Settings().DefaultPayoutROR() : plan.RetireROR, 4);
  }
  if (FCalcs) {
    TRetirePersonBase& person = FCalcs->Persons(aPerson);
    if (is("InflationRate")) return aParameters.FormattedPercent(2, FCalcs->Settings().RetireCOLA());
    if (is("RetireAge")) return GetYearsDescription(person.RetireAgeDbl(), false);
    if (is("LifeExpectDate")) return FormatDateTime("mmmm, yyyy", person.RetireLifeExpectDate());
    if (is("LifeExpectAge")) return GetYearsDescription(person.RetireLifeExpectAgeCalc(), false);
  }
  return Format("Unknown Tag<%s>", {aTag});
}

std::string TResultPageTexts::GetAddSavingsTitle(TClientSpouse aCS) const {
  const int payPerYear = FCalcs ? std::max(1, FCalcs->Persons(aCS).PayPerYear()) : 12;
  if (AddSavingsFreq() == asfPrePaycheck && payPerYear != 12)
    return Format("Additional Savings per %s's Paycheck", {std::string(PersonRoleWord(aCS))});
  return "Additional Monthly Savings";
}

std::string TResultPageTexts::GetAddSavingsCaption(TClientSpouse aCS, bool aIncludeTitle, int aMonths) const {
  std::string text = aIncludeTitle ? GetAddSavingsTitle(aCS) : std::string();
  text += " Starting in ";
  if (aMonths % 12 != 0) {
    text += std::to_string(aMonths) + " Month" + (aMonths == 1 ? "" : "s");
  } else {
    const int years = aMonths / 12;
    text += std::to_string(years) + " Year" + (years == 1 ? "" : "s");
  }
  return text;
}

std::string TResultPageTexts::GetAddSavingsMsg(TClientSpouse aCS) const {
  const bool hasSpouse = FCalcs && FCalcs->HasSpouse();
  const int payPerYear = FCalcs ? FCalcs->Persons(aCS).PayPerYear() : 12;
  return TRetireAddSavingsMsg::AddSavingsMsg(hasSpouse, RetireDatesDiffer(), aCS, payPerYear, AddSavingsFreq());
}

bool TResultPageTexts::RetireDatesDiffer() const {
  return FCalcs && FCalcs->HasSpouse() && FCalcs->Client().RetireDate() != FCalcs->Spouse().RetireDate();
}

}  // namespace kivu
