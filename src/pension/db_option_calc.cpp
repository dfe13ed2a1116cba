// The account's side of its payment options: calculating the survivor
// options with the notations of their factor tables, the default option and
// the choice of the active one.
#include <algorithm>

#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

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

void TDBAccount::CalcAltOptions() {
  if (FOptions->RunningScript()) return;
  for (int i = 1; i < FOptions->Count(); ++i) {
    TDBActBaseOption* o = FOptions->Items(i);
    if (o->PlanOption() && o->PlanOption()->Scripted() && !o->PlanOption()->ScripterInitialized()) o->IniScirpting();
  }
  FOptions->InitVisibility();
  // Room for every option at once: grown one by one, the list took an
  // allocation for the first, second and third option of every calculation.
  std::vector<TDBActOption*> calculated;
  calculated.reserve(static_cast<size_t>(FOptions->Count()));
  for (int i = 1; i < FOptions->Count(); ++i)
    if (auto* o = dynamic_cast<TDBActOption*>(FOptions->Items(i)); o && o->Visible()) calculated.push_back(o);
  for (TDBActOption* o : calculated) o->Calculate();
  if (!RunningScript()) RunHook(cpcDBAfterCalcOptions);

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
    for (const TDBActOption* o : calculated)
      if (o->OptionTableMsg() == msg) names.push_back(o->Name());
    if (names.empty()) continue;
    std::string warning = kWarnings[msg];
    const double clientAge = person ? person->RetireAgeDbl() : 0;
    const double spouseAge = person ? person->RetireSpouseAge() : 0;
    warning = StringReplaceAll(StringReplaceAll(warning, "<cage>", AgeText(clientAge)), "<sage>", AgeText(spouseAge));
    AddCustomNotation(NextCustomNotationCode(),
                      Format("%s the survivor benefit option table for %s. The percent of the primary option's value "
                             "is extrapolated and may be inaccurate.",
                             {warning, JoinNames(names)}));
  }
  // Invalid table values, grouped by the ages, the last such option's group
  // first.
  std::vector<std::pair<int, int>> groups;
  for (auto it = calculated.rbegin(); it != calculated.rend(); ++it) {
    if ((*it)->OptionTableMsg() != dbotwmtDataError) continue;
    const std::pair<int, int> ages{(*it)->OptionTableClientAge(), (*it)->OptionTableSpouseAge()};
    if (std::find(groups.begin(), groups.end(), ages) == groups.end()) groups.push_back(ages);
  }
  for (const auto& ages : groups) {
    std::vector<std::string> names;
    for (const TDBActOption* o : calculated)
      if (o->OptionTableMsg() == dbotwmtDataError && o->OptionTableClientAge() == ages.first &&
          o->OptionTableSpouseAge() == ages.second)
        names.push_back(o->Name());
    const bool several = names.size() > 1;
    AddCustomNotation(NextCustomNotationCode(),
                      Format("For %s the survivor benefit value%s at the client's age of %d and spouse's age of %d %s "
                             "invalid.",
                             {JoinNames(names), std::string(several ? "s" : ""), ages.first, ages.second,
                              std::string(several ? "are" : "is")}));
  }
}

int TDBAccount::DefaultOptionIdx() const {
  if (!FDBPlan || FDBPlan->DefaultOptions().empty()) {
    const int first = FOptions->GetIdxFromVisibleIdx(0);
    return first < 0 ? 0 : first;
  }
  for (const std::string& name : FDBPlan->DefaultOptions()) {
    const int index = FOptions->IndexByFullName(name);
    if (index >= 0 && FOptions->Items(index)->Visible()) return index;
  }
  return 0;
}

void TDBAccount::SetActiveOptionIdx(int aIndex) {
  if (aIndex < 0 || aIndex >= FOptions->Count() || !FOptions->Items(aIndex)->Visible()) aIndex = DefaultOptionIdx();
  if (aIndex == FActiveOptionIdx) return;
  FActiveOptionIdx = aIndex;
  Changed();
  UpdateNotations();
}

std::string TDBAccount::ActiveOptionName() const {
  const TDBActBaseOption* o = ActiveOption();
  return o ? o->Name() : std::string();
}

bool TDBAccount::SetActiveOptionName(const std::string& aName) {
  const int index = FOptions->GetIndexByName(aName, true);
  if (index < 0) return false;
  SetActiveOptionIdx(index);
  return true;
}

int TDBAccount::ActiveOptionVisibleIdx() const {
  if (FActiveOptionIdx < 0 || FActiveOptionIdx >= FOptions->Count() || !FOptions->Items(FActiveOptionIdx)->Visible())
    return 0;
  return FOptions->GetVisibleIdxIdx(FActiveOptionIdx);
}

void TDBAccount::SetActiveOptionVisibleIdx(int aPosition) {
  int index = FActiveOptionIdx;
  if (aPosition < 0 || aPosition >= VisibleCount()) index = DefaultOptionIdx();
  else index = FOptions->HasHiddenOptions() ? FOptions->GetIdxFromVisibleIdx(aPosition) : aPosition;
  if (index == FActiveOptionIdx) return;
  FActiveOptionIdx = index;
  Changed();
}

std::vector<std::pair<std::string, int>> TDBAccount::GetOptionList(bool aOnlyVisible) const {
  std::vector<std::pair<std::string, int>> list;
  for (const TDBActBaseOption* o : *FOptions)
    if (!aOnlyVisible || o->Visible()) list.emplace_back(o->Name(), o->OptionID());
  return list;
}

}  // namespace kivu
